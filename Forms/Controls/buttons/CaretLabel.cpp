/*
 * Paints a line of text with a caret on its right edge and blinks that caret with a timer.
 * SetShowCaret() starts or stops the blinking, Blink() flips caretPhase, and the paint event draws
 * the caret when the label is enabled and both flags are set. The text rectangle is computed
 * afresh at each paint, and the caret's position follows from it.
 */
#include "Forms/Controls/buttons/CaretLabel.h"

#include "Forms/ControlPaint.h"
#include "Forms/ControlPaintDetail.h"
#include "Forms/Controls/buttons/LabelDetail.h"
#include "host/DpiHelper.h"
#include "platform/Geometry.h"
#include "platform/SystemInformation.h"
#include "platform/TextRenderer.h"

#include <QLine>
#include <QPainter>
#include <QTimer>

#include <climits>

namespace Orvane::Forms::Controls {

using Platform::TextFormatFlags;

namespace {

// Shared by measuring and drawing, so that the measured right edge, where the caret goes, matches
// the drawn text.
constexpr TextFormatFlags kTextFlags = TextFormatFlags::SingleLine | TextFormatFlags::VerticalCenter;

} // namespace

CaretLabel::CaretLabel(QWidget* parent) : QLabel(parent)
{
    LabelDetail::SetUpOwnerDrawn(*this, QSize(80, 22), 0);
    const int blink = Platform::SystemInformation::CaretBlinkTime();
    // Without a positive blink time the timer stays null, which SetShowCaret() takes as the sign
    // for a steady caret.
    if (blink > 0) {
        timer = new QTimer(this);
        timer->setInterval(blink);
        connect(timer, &QTimer::timeout, this, &CaretLabel::Blink);
    }
}

CaretLabel::~CaretLabel() = default;

QSize CaretLabel::sizeHint() const
{
    return Application::DpiHelper::ToDevice(QSize(80, 22));
}

void CaretLabel::SetShowCaret(bool value)
{
    if (showCaret == value)
        return;
    showCaret = value;
    if (!timer) {
        // No tick will ever flip the phase, so it follows the setting directly.
        caretPhase = value;
    } else if (value) {
        timer->start();
        return; // the first tick shows the caret
    } else {
        timer->stop();
        // Leaves the phase hidden, so the first tick after the next start turns the caret on, not
        // off.
        caretPhase = false;
    }
    update();
}

void CaretLabel::Blink()
{
    caretPhase = !caretPhase;
    update();
}

QString CaretLabel::ShownText() const
{
    return LabelDetail::TailForWidth(text(), width());
}

QRect CaretLabel::TextBounds() const
{
    const QRect c = rect();
    const QString shown = ShownText();
    const int textWidth
        = Platform::TextRenderer::MeasureText(shown, font(), QSize(INT_MAX, INT_MAX), kTextFlags).width();
    QRect r(c.x(), c.y(), textWidth, c.height());
    // A text 120 wide in a label 80 wide starts at 80 - 120 = -40, so its beginning is cut off and
    // its end stays visible.
    if (textWidth > c.width())
        r.moveLeft(c.x() + c.width() - textWidth);
    return r;
}

QLine CaretLabel::CaretLine(const QRect& r)
{
    const int x = Platform::Right(r) - 1;
    return QLine(x, r.y() + 2, x, Platform::Bottom(r) - 3);
}

void CaretLabel::paintEvent(QPaintEvent*)
{
    const QRect c = rect();
    if (c.isEmpty())
        return;
    QPainter painter(this);
    ControlPaint::FillRectangle(painter, c, LabelDetail::BackColor(*this));
    const QColor fore = LabelDetail::TextColor(*this);
    const QRect bounds = TextBounds();
    Platform::TextRenderer::DrawText(painter, ShownText(), font(), bounds, fore, kTextFlags);
    // Disabling the label hides the caret without stopping the timer, so it blinks on once enabled
    // again.
    if (isEnabled() && showCaret && caretPhase) {
        painter.setPen(ControlPaintDetail::OnePixelPen(LabelDetail::ForeColor(*this)));
        painter.drawLine(CaretLine(bounds));
    }
}

} // namespace Orvane::Forms::Controls
