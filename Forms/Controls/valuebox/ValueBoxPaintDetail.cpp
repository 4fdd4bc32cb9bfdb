#include "Forms/Controls/valuebox/ValueBoxPaintDetail.h"

#include "host/DpiHelper.h"
#include "platform/Renderers.h"
#include "platform/SystemColors.h"

#include <QApplication>
#include <QGuiApplication>
#include <QImage>
#include <QPaintDevice>
#include <QPainter>
#include <QPalette>
#include <QStyle>
#include <QTransform>

#include <cmath>
#include <utility>

namespace Orvane::Forms::Controls::ValueBoxPaintDetail {

namespace {

// A picture this large would cost more memory than it saves time (and the
// painting core cuts parts this large to the visible area).
constexpr int kLargest = 4096;

bool isWhole(qreal v)
{
    return v == std::floor(v);
}

// The whole-number scale at which a picture of `area` lands pixel for pixel
// on the painter's device and composes as the painting itself would, or 0.
int exactRatio(const QPainter& g, const QRect& area)
{
    if (area.isEmpty() || area.width() > kLargest || area.height() > kLargest)
        return 0;
    if (g.opacity() != 1.0 || g.compositionMode() != QPainter::CompositionMode_SourceOver)
        return 0;
    const QTransform t = g.deviceTransform();
    if (t.type() > QTransform::TxScale || t.m11() != t.m22() || t.m11() < 1 || t.m11() > 8 || !isWhole(t.m11()))
        return 0;
    const QPointF origin = t.map(QPointF(area.topLeft()));
    if (!isWhole(origin.x()) || !isWhole(origin.y()))
        return 0;
    return static_cast<int>(t.m11());
}

// The logical resolution fonts are sized with on the painter's device.
int deviceDpi(const QPainter& g)
{
    const QPaintDevice* device = g.device();
    return device ? device->logicalDpiY() : 0;
}

// A transparent image of `area` at `ratio` that sizes fonts as a device of
// that logical resolution does.
QImage blankPicture(const QRect& area, int ratio, int dpi)
{
    QImage image(area.size() * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    if (dpi > 0) {
        const int dotsPerMeter = qRound(dpi / 0.0254);
        image.setDotsPerMeterX(dotsPerMeter);
        image.setDotsPerMeterY(dotsPerMeter);
    }
    image.fill(Qt::transparent);
    return image;
}

// Starts a picture's painter where the device's painter stands, in its
// coordinates.
void copyState(const QPainter& from, QPainter& to, const QRect& area)
{
    to.translate(-area.topLeft());
    to.setFont(from.font());
    to.setPen(from.pen());
    to.setBrush(from.brush());
    to.setBrushOrigin(from.brushOrigin());
    to.setBackground(from.background());
    to.setBackgroundMode(from.backgroundMode());
    to.setRenderHints(from.renderHints());
    to.setLayoutDirection(from.layoutDirection());
}

// Where the chrome paints: the frame, and the step buttons, whose halves
// reach one pixel round the button rectangle.
QRect buttonReach(const Chrome& chrome)
{
    if (chrome.ButtonKind != Chrome::Button::UpDown)
        return QRect();
    return ControlPaint::GetComboBoxButtonBounds(chrome.Frame).adjusted(-1, -1, 1, 1);
}

} // namespace

void PaintChrome(QPainter& graphics, const Chrome& chrome)
{
    ControlPaint::DrawTextBox(graphics, chrome.Frame, chrome.BoxState);
    ControlPaint::FillRectangle(
        graphics, ControlPaint::GetTextBoxItemBounds(chrome.Frame), Platform::SystemColors::Control());
    if (chrome.ButtonKind == Chrome::Button::None)
        return;
    const QRect button = ControlPaint::GetComboBoxButtonBounds(chrome.Frame);
    if (chrome.ButtonKind == Chrome::Button::UpDown)
        ControlPaint::DrawUpDownBoxButton(graphics, button, chrome.ButtonPartState, chrome.HotUp);
    else
        ControlPaint::DrawComboBoxButton(graphics, button, chrome.ButtonPartState);
}

// --- KeptPicture ---

template <class Key>
template <class Prepare, class PaintLayer>
void KeptPicture<Key>::Paint(
    QPainter& graphics, const QRect& area, int ratio, const Key& key, Prepare prepare, PaintLayer paint)
{
    if (shown_ && *shown_ == key) {
        if (!pictured_) {
            QImage image = blankPicture(area, ratio, deviceDpi(graphics));
            {
                QPainter p(&image);
                copyState(graphics, p, area);
                prepare(p);
                paint(p);
            }
            picture_ = QPixmap::fromImage(std::move(image));
            pictured_ = true;
        }
        graphics.drawPixmap(area.topLeft(), picture_);
        return;
    }
    paint(graphics);
    shown_ = key;
    pictured_ = false;
    picture_ = QPixmap();
}

// --- ChromeLayer ---

void ChromeLayer::Paint(QPainter& graphics, const Chrome& chrome, const QColor& underlay, bool underlayKnown)
{
    const QRect button = buttonReach(chrome);
    const QRect reach = chrome.Frame.united(button);
    const int ratio = underlayKnown && underlay.alpha() == 255 ? exactRatio(graphics, reach) : 0;
    if (ratio == 0) {
        PaintChrome(graphics, chrome);
        return;
    }
    const Key key { chrome.Frame.size(), chrome.BoxState, chrome.ButtonKind, chrome.ButtonPartState, chrome.HotUp,
        underlay.rgba(), QGuiApplication::palette().cacheKey(), QApplication::style(),
        Platform::VisualStyles::IsEnabled(), Application::DpiHelper::Scale(), ratio };
    // Under the parts the chrome paints the picture holds the underlay, as
    // the device does; elsewhere it stays clear and leaves the device as it is.
    picture_.Paint(
        graphics, reach, ratio, key,
        [&](QPainter& p) {
            p.fillRect(chrome.Frame, underlay);
            if (!button.isEmpty())
                p.fillRect(button, underlay);
        },
        [&](QPainter& p) { PaintChrome(p, chrome); });
}

// --- TextItemLayer ---

void TextItemLayer::Paint(QPainter& graphics, const QString& text, const QFont& font, const QRect& bounds,
    const QColor& foreColor, const QColor& backColor, ControlPaint::HorizontalAlignment align)
{
    int ratio = backColor.alpha() == 255 ? exactRatio(graphics, bounds) : 0;
    // Glyphs may overhang their layout box; the picture keeps them to the
    // bounds, so it stands in only where the painter's clip does that too.
    if (ratio != 0 && !(graphics.hasClipping() && QRectF(bounds).contains(graphics.clipBoundingRect())))
        ratio = 0;
    auto paint = [&](QPainter& p) { ControlPaint::DrawTextItem(p, text, font, bounds, foreColor, backColor, align); };
    if (ratio == 0) {
        paint(graphics);
        return;
    }
    const Key key { text, font, bounds.size(), foreColor.rgba(), backColor.rgba(), align, ratio, deviceDpi(graphics) };
    picture_.Paint(
        graphics, bounds, ratio, key, [](QPainter&) {}, paint);
}

} // namespace Orvane::Forms::Controls::ValueBoxPaintDetail
