/*
 * Slides a text to the left under a timer while the pointer is inside the label. Entering starts
 * the timer, each tick raises offset until the end of the text is in view, and leaving stops the
 * timer and puts offset back to 0. Measuring and painting both use ShownText, so scrolling ends
 * where the drawn text does.
 */
#include "Forms/Controls/buttons/ScrollLabel.h"

#include "Forms/ControlPaint.h"
#include "Forms/Controls/buttons/LabelDetail.h"
#include "host/DpiHelper.h"

#include <QPainter>
#include <QTimer>

namespace Orvane::Forms::Controls {

ScrollLabel::ScrollLabel(QWidget* parent) : QLabel(parent), timer(new QTimer(this))
{
    setFocusPolicy(Qt::NoFocus);
    setTextFormat(Qt::PlainText);
    timer->setInterval(10);
    connect(timer, &QTimer::timeout, this, &ScrollLabel::Tick);
}

ScrollLabel::~ScrollLabel() = default;

QString ScrollLabel::ShownText() const
{
    // A huge text shows its start only (scrolling to its very end would take
    // hours): enough of it to fill the label many times over.
    return LabelDetail::HeadForWidth(text(), 16 * std::max(width(), 1));
}

int ScrollLabel::TextWidth() const
{
    const QString shown = ShownText();
    // Ticks come every 10 ms, so the text is measured again only when it or the font differs; the
    // initial -1 forces the first measurement.
    if (measuredWidth < 0 || shown != measuredText || font() != measuredFont) {
        measuredText = shown;
        measuredFont = font();
        measuredWidth = ControlPaint::MeasureTextItem(shown, font()).width();
    }
    return measuredWidth;
}

void ScrollLabel::Tick()
{
    // At scale 1, a 300-pixel text in a 100-pixel label stops at offset 200.
    if (TextWidth() > width() + offset) {
        offset += Application::DpiHelper::ToDevice(1);
        repaint();
    } else {
        timer->stop();
    }
}

void ScrollLabel::enterEvent(QEnterEvent* event)
{
    QLabel::enterEvent(event);
    timer->start();
}

void ScrollLabel::leaveEvent(QEvent* event)
{
    timer->stop();
    offset = 0;
    repaint();
    QLabel::leaveEvent(event);
}

void ScrollLabel::paintEvent(QPaintEvent*)
{
    const QRect c = rect();
    if (c.isEmpty())
        return;
    QPainter painter(this);
    ControlPaint::FillRectangle(painter, c, LabelDetail::BackColor(*this));
    const QColor fore = LabelDetail::TextColor(*this);
    // Widening by offset keeps the right edge at the label's own.
    const QRect bounds(c.x() - offset, c.y(), c.width() + offset, c.height());
    ControlPaint::DrawTextItem(painter, ShownText(), font(), bounds, fore);
}

} // namespace Orvane::Forms::Controls
