/*
 * Works out the size of a tag chip and paints chips into given bounds. Measuring and painting
 * share one set of margins: chipSize adds what TextBounds and IconBounds later take away, so a
 * change to one needs the same change in the others. The DrawTag overloads come down to the same
 * order, outline, text, icon, each placed from the chip's bounds alone. Overloads without a
 * ChipText build one for a single call, while the others draw through the one the caller keeps.
 * The outline and icon functions put back the painter state they change.
 */
#include "Forms/Controls/richtext/TagRender.h"

#include "host/DpiHelper.h"
#include "host/Images.h"
#include "platform/Geometry.h"
#include "platform/PlatformPaint.h"
#include "platform/Renderers.h"
#include "platform/TextRenderer.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace Orvane::Forms::Controls {

using Orvane::Application::DpiHelper;
using Orvane::Platform::TextFormatFlags;

namespace {

// The unit of the margins, one logical pixel in device pixels. Measuring and painting must see the
// same value, or a text measured at one scale is cut at another.
int U()
{
    return DpiHelper::ToDevice(1);
}

// NoPadding, NoPrefix and SingleLine must stay the same as in kMeasureFlags. If they differed, a
// text could need more room than was measured for it and end in an ellipsis.
constexpr TextFormatFlags kTextFlags = TextFormatFlags::HorizontalCenter | TextFormatFlags::VerticalCenter
    | TextFormatFlags::SingleLine | TextFormatFlags::EndEllipsis | TextFormatFlags::NoPrefix
    | TextFormatFlags::NoPadding | TextFormatFlags::PreserveGraphicsClipping
    | TextFormatFlags::PreserveGraphicsTranslateTransform;

// Outlines are drawn with pixel centres on the integer coordinates, so a
// one-pixel stroke along an edge covers exactly that row of pixels.
class CentredPixels {
public:
    explicit CentredPixels(QPainter& g) : g_(g)
    {
        // Saved before anything is set, so the restore in the destructor also undoes a pen or
        // brush set while this object lives.
        g_.save();
        g_.setRenderHint(QPainter::Antialiasing, true);
        // With antialiasing, a one-pixel stroke on whole coordinates would spread over two
        // half-covered rows; half a pixel of shift puts it into one.
        g_.translate(0.5, 0.5);
    }
    ~CentredPixels() { g_.restore(); }
    CentredPixels(const CentredPixels&) = delete;
    CentredPixels& operator=(const CentredPixels&) = delete;

private:
    QPainter& g_;
};

QPen OutlinePen()
{
    QPen pen(TagRender::BorderColor(), 1.0);
    // Keeps the corners of the label shape pointed, where Qt's default bevel join would cut them
    // off.
    pen.setJoinStyle(Qt::MiterJoin);
    return pen;
}

} // namespace

int TagRender::FontHeight(const QFont& font)
{
    return static_cast<int>(std::ceil(QFontMetricsF(font).height()));
}

QColor TagRender::BorderColor()
{
    return Platform::VisualStyleInformation::TextControlBorder();
}

namespace {

// Measured as it is drawn: ampersands stay, no padding, no width limit.
constexpr TextFormatFlags kMeasureFlags
    = TextFormatFlags::NoPadding | TextFormatFlags::NoPrefix | TextFormatFlags::SingleLine;

// The inverse of TextBounds. With u = 1, a font height of 16 and a text 40 wide, a plain chip is
// 44 x 20 and one with an icon 40 + 15 + 4 = 59 x 20. TextBounds then takes 4, or the icon side of
// 14 plus 5, and is back at 40.
QSize chipSize(int textWidth, const QFont& font, bool drawIcon)
{
    const int u = U();
    const int fontHeight = TagRender::FontHeight(font);
    return QSize(textWidth + (drawIcon ? fontHeight - u : 0) + 4 * u, fontHeight + 4 * u);
}

} // namespace

QSize TagRender::MeasureTag(const QString& text, const QFont& font, bool drawIcon)
{
    ChipText chip;
    return chipSize(chip.Width(text, font), font, drawIcon);
}

QSize TagRender::MeasureTag(const ITag* tag, const QFont& font)
{
    ChipText chip;
    return MeasureTag(tag, font, chip);
}

QSize TagRender::MeasureTag(const ITag* tag, const QFont& font, ChipText& text)
{
    if (!tag)
        return chipSize(text.Width(QString(), font), font, false);
    return chipSize(text.Width(tag->Text(), font), font, tag->Icon() != nullptr);
}

int TagRender::ChipText::Width(const QString& text, const QFont& font)
{
    return caption_.MeasureWidth(text, font, kMeasureFlags);
}

// A square set in by 3u on the left, top and bottom: 14 for a chip 20 high with u = 1. Bounds
// lower than 6u give a negative side, for which the icon functions below draw nothing.
QRect TagRender::IconBounds(const QRect& bounds)
{
    const int u = U();
    const int side = bounds.height() - 6 * u;
    return QRect(bounds.x() + 3 * u, bounds.y() + 3 * u, side, side);
}

QRect TagRender::TextBounds(const QRect& bounds, bool withIcon)
{
    const int u = U();
    if (!withIcon)
        return QRect(bounds.x() + 2 * u, bounds.y() + 2 * u, bounds.width() - 4 * u, bounds.height() - 4 * u);
    // The same side as in IconBounds. The text starts 4u after it, 3u for the icon's inset and u
    // as a gap, and leaves u at the right: in a chip 59 wide with a side of 14 it runs from 18 to
    // 58.
    const int side = bounds.height() - 6 * u;
    return QRect(bounds.x() + side + 4 * u, bounds.y() + 2 * u, bounds.width() - side - 5 * u, bounds.height() - 4 * u);
}

void TagRender::DrawTag(QPainter& graphics, const QRect& bounds, const QString& text, const QFont& font,
    const QColor& foreColor, const QColor& backColor)
{
    DrawTag(graphics, bounds, text, font, foreColor, backColor, static_cast<const ITagIcon*>(nullptr));
}

void TagRender::DrawTag(QPainter& graphics, const QRect& bounds, const QString& text, const QFont& font,
    const QColor& foreColor, const QColor& backColor, const ITagIcon* icon)
{
    DrawBorder(graphics, bounds, BorderColor(), backColor);
    DrawText(graphics, TextBounds(bounds, icon != nullptr), text, font, foreColor);
    if (icon)
        icon->Draw(graphics, IconBounds(bounds));
}

void TagRender::DrawTag(QPainter& graphics, const QRect& bounds, const ITag* tag, const QFont& font,
    const QColor& foreColor, const QColor& backColor)
{
    ChipText text;
    DrawTag(graphics, bounds, tag, font, foreColor, backColor, text);
}

void TagRender::DrawTag(QPainter& graphics, const QRect& bounds, const ITag* tag, const QFont& font,
    const QColor& foreColor, const QColor& backColor, ChipText& text)
{
    DrawBorder(graphics, bounds, BorderColor(), backColor);
    DrawTagContent(graphics, bounds, tag, font, foreColor, text);
}

// Leaves the outline out, so that a control can draw the outlines of many chips in one DrawBorders
// call and then fill in each chip with this. A null tag draws an empty text and no icon.
void TagRender::DrawTagContent(QPainter& graphics, const QRect& bounds, const ITag* tag, const QFont& font,
    const QColor& foreColor, ChipText& text)
{
    const ITagIcon* icon = tag ? tag->Icon() : nullptr;
    text.Draw(graphics, TextBounds(bounds, icon != nullptr), tag ? tag->Text() : QString(), font, foreColor);
    if (icon)
        icon->Draw(graphics, IconBounds(bounds));
}

void TagRender::DrawColorTag(QPainter& graphics, const QRect& bounds, const QString& text, const QFont& font,
    const QColor& foreColor, const QColor& backColor, const QColor& iconColor)
{
    const ColorTagIcon icon(iconColor);
    DrawTag(graphics, bounds, text, font, foreColor, backColor, &icon);
}

void TagRender::DrawLabelTag(QPainter& graphics, const QRect& bounds, const QString& text, const QFont& font,
    const QColor& foreColor, const QColor& backColor, const QColor& iconColor)
{
    const LabelTagIcon icon(iconColor);
    DrawTag(graphics, bounds, text, font, foreColor, backColor, &icon);
}

void TagRender::DrawLabelTag(QPainter& graphics, const QRect& bounds, const QString& text, const QFont& font,
    const QColor& foreColor, const QColor& backColor)
{
    DrawLabelTag(graphics, bounds, text, font, foreColor, backColor, LabelTagIcon::DefaultColor());
}

void TagRender::DrawImageTag(QPainter& graphics, const QRect& bounds, const QString& text, const QFont& font,
    const QColor& foreColor, const QColor& backColor, const QString& iconImageKey, bool largeIcon, bool scaleIcon)
{
    // Tested before the icon is built, because the ImageTagIcon constructor throws for a null or
    // empty key; isEmpty() is true for both.
    if (iconImageKey.isEmpty()) {
        // No key, no icon; the chip keeps the place an icon would take.
        DrawBorder(graphics, bounds, BorderColor(), backColor);
        // The `true` reserves the icon's square; DrawTag with a null icon would give that room to
        // the text.
        DrawText(graphics, TextBounds(bounds, true), text, font, foreColor);
        return;
    }
    const ImageTagIcon icon(iconImageKey, largeIcon, scaleIcon);
    DrawTag(graphics, bounds, text, font, foreColor, backColor, &icon);
}

namespace {

// One chip's outline: arcs of diameter 2r at the corners, joined by
// straight edges; a chip smaller than the corners shrinks them.
void addBorder(QPainterPath& path, const QRect& bounds)
{
    const qreal r = DpiHelper::ToDevice(4);
    const qreal left = bounds.x(), top = bounds.y();
    // The outline runs through the centres of the last column and row, hence the 1 taken off;
    // without it the stroke would fall just outside the bounds.
    const qreal right = Platform::Right(bounds) - 1, bottom = Platform::Bottom(bounds) - 1;
    // The corner diameter is capped by the shorter side. If ToDevice(4) is 4, a chip 20 high gets
    // 8 and one 6 high gets 5, so that opposite arcs meet instead of crossing.
    const qreal d = std::min({ 2 * r, right - left, bottom - top });
    // A chip one pixel wide or high has no room for arcs and becomes a flat rectangle, which is
    // stroked as a line.
    if (d <= 0) {
        path.addRect(QRectF(left, top, right - left, bottom - top));
        return;
    }
    // Clockwise from the left edge: each negative sweep turns a quarter, and arcTo adds the
    // straight line from the end of the arc before. closeSubpath draws the left edge.
    path.arcMoveTo(QRectF(left, top, d, d), 180);
    path.arcTo(QRectF(left, top, d, d), 180, -90);
    path.arcTo(QRectF(right - d, top, d, d), 90, -90);
    path.arcTo(QRectF(right - d, bottom - d, d, d), 0, -90);
    path.arcTo(QRectF(left, bottom - d, d, d), 270, -90);
    path.closeSubpath();
}

} // namespace

void TagRender::DrawBorder(QPainter& graphics, const QRect& bounds, const QColor& borderColor, const QColor& backColor)
{
    DrawBorders(graphics, { bounds }, borderColor, backColor);
}

void TagRender::DrawBorders(
    QPainter& graphics, const QList<QRect>& bounds, const QColor& borderColor, const QColor& backColor)
{
    // Outlines apart from each other cover apart pixels, so one path for all
    // of them fills and strokes each pixel as a path of its own would, at a
    // fraction of the cost of a path each.
    QPainterPath path;
    // The chips must not overlap: a QPainterPath fills by the odd-even rule unless told otherwise,
    // so an area shared by two outlines would stay unfilled. Empty rectangles are skipped.
    for (const QRect& chip : bounds)
        if (chip.width() > 0 && chip.height() > 0)
            addBorder(path, chip);
    if (path.isEmpty())
        return;
    CentredPixels centred(graphics);
    // Filled before the stroke, as the fill reaches to the middle of the outline and would
    // otherwise cover its inner half. An invalid or fully transparent colour leaves the outline
    // alone.
    if (backColor.isValid() && backColor.alpha() > 0)
        graphics.fillPath(path, backColor);
    QPen pen(borderColor, 1.0);
    graphics.strokePath(path, pen);
}

void TagRender::DrawText(
    QPainter& graphics, const QRect& bounds, const QString& text, const QFont& font, const QColor& color)
{
    ChipText chip;
    chip.Draw(graphics, bounds, text, font, color);
}

void TagRender::ChipText::Draw(
    QPainter& graphics, const QRect& bounds, const QString& text, const QFont& font, const QColor& color)
{
    // A chip that shows whole goes through caption_, which keeps its shaped text; one that is
    // partly hidden is drawn directly and leaves caption_ untouched.
    const QRect visible = Platform::PlatformPaint::VisiblePart(graphics, bounds);
    if (visible != bounds) {
        // A chip far wider than any screen holds a text that fills it from
        // its left edge: draw the part that shows, cut before it is laid out.
        const QRect shown(bounds.x(), bounds.y(), Platform::Right(visible) - bounds.x(), bounds.height());
        Platform::TextRenderer::DrawText(graphics, Platform::TextRenderer::CutToBounds(text, font, shown), font, shown,
            color, (kTextFlags & ~TextFormatFlags::HorizontalCenter) | TextFormatFlags::Left);
        return;
    }
    ButtonFace::TextFormat format;
    format.flags = kTextFlags;
    format.centred = true;
    caption_.Draw(graphics, Platform::TextRenderer::CutToBounds(text, font, bounds), font, bounds, color, format, 0);
}

void TagRender::DrawColorIcon(QPainter& graphics, const QRect& bounds, const QColor& color)
{
    // One less than the shorter side, because the outline adds half a pixel all round: in a 14 x
    // 14 square the circle is 13 across and its stroke covers 14 pixels.
    const int d = std::min(bounds.width(), bounds.height()) - 1;
    if (d <= 0)
        return;
    const QRectF circle(bounds.x() + (bounds.width() - d) / 2, bounds.y() + (bounds.height() - d) / 2, d, d);
    CentredPixels centred(graphics);
    graphics.setPen(OutlinePen());
    graphics.setBrush(color);
    graphics.drawEllipse(circle);
}

void TagRender::DrawLabelIcon(QPainter& graphics, const QRect& bounds, const QColor& color)
{
    const double s = std::min(bounds.width(), bounds.height());
    if (s <= 1)
        return;
    const double x0 = bounds.x() + (bounds.width() - s) * 0.5;
    const double y0 = bounds.y() + (bounds.height() - s) * 0.5;
    const double x1 = x0 + s - 1, y1 = y0 + s - 1;
    // Both scale with the square. For s = 14, c is 5.6, the length of the two straight edges at
    // the top left corner, and e is 2.52, both the hole's diameter and its distance from those
    // edges.
    const double c = 0.4 * s, e = 0.18 * s;
    QPainterPath path;
    // The hole lies inside the outline, so by this rule it counts twice and stays unfilled, and
    // what is behind the icon shows through.
    path.setFillRule(Qt::OddEvenFill);
    path.moveTo(x0, y0);
    path.lineTo(x0 + c, y0);
    path.lineTo(x1, y1 - c);
    path.lineTo(x1 - c, y1);
    path.lineTo(x0, y0 + c);
    path.closeSubpath();
    path.addEllipse(QRectF(x0 + e, y0 + e, e, e)); // the hole
    CentredPixels centred(graphics);
    graphics.setPen(OutlinePen());
    graphics.setBrush(color);
    graphics.drawPath(path);
}

void TagRender::DrawImageIcon(QPainter& graphics, const QRect& bounds, const QPixmap* image, bool scale)
{
    if (!image || image->isNull() || bounds.width() <= 0 || bounds.height() <= 0)
        return;
    const qreal dpr = image->devicePixelRatio();
    const QSizeF logical = image->deviceIndependentSize();
    graphics.save();
    graphics.setRenderHint(QPainter::SmoothPixmapTransform, true);
    if (scale) {
        // The whole image is stretched into a square, so one that is not square loses its
        // proportions. A shorter side of 1 leaves nothing to draw.
        const int side = std::min(bounds.width(), bounds.height()) - 1;
        if (side > 0) {
            const QRect target(
                bounds.x() + (bounds.width() - side) / 2, bounds.y() + (bounds.height() - side) / 2, side, side);
            graphics.drawPixmap(QRectF(target), *image, QRectF(QPointF(0, 0), QSizeF(image->size())));
        }
    } else {
        // The top-left part that fits, at the image's own size, centred.
        const qreal w = std::min<qreal>(logical.width(), bounds.width());
        const qreal h = std::min<qreal>(logical.height(), bounds.height());
        // Rounded down to whole units, because a half-unit offset would blur an image drawn at its
        // own size.
        const QPointF at(
            bounds.x() + std::floor((bounds.width() - w) / 2), bounds.y() + std::floor((bounds.height() - h) / 2));
        // The source rectangle counts the pixmap's own pixels. At a ratio of 2, a pixmap of 32
        // pixels is 16 units wide; in bounds of 14 units, 28 of its pixels are taken.
        graphics.drawPixmap(QRectF(at, QSizeF(w, h)), *image, QRectF(0, 0, w * dpr, h * dpr));
    }
    graphics.restore();
}

void TagRender::DrawImageIcon(
    QPainter& graphics, const QRect& bounds, const QString& imageKey, bool largeIcon, bool scale)
{
    // Held in a local because the call below takes a pointer to it. A key without an image gives a
    // null pixmap, and nothing is drawn.
    const QPixmap image
        = largeIcon ? Application::Images::GetLargeIcon(imageKey) : Application::Images::GetSmallIcon(imageKey);
    DrawImageIcon(graphics, bounds, image.isNull() ? nullptr : &image, scale);
}

} // namespace Orvane::Forms::Controls
