/*
 * Maps pointer positions to values and values back to a thumb rectangle. A left press or a drag
 * goes through FollowPointer, which gets the value from ValueAt, stores it and announces it;
 * PaintSkin then places the thumb with ThumbBounds. The press, move and release handlers replace
 * the base class's without calling them, so they leave its stored pointer and pending click alone,
 * while hover still comes from the base.
 */
#include "Forms/Controls/buttons/ImageTrackBar.h"

#include "platform/SystemColors.h"

#include <QMouseEvent>
#include <QPointer>

#include <algorithm>
#include <cmath>

namespace Orvane::Forms::Controls {

namespace {

// A pixel offset from a fraction of a length, kept within int range (a value
// far outside the range would otherwise overflow the conversion).
int truncatedPart(int length, double fraction)
{
    // The fraction must not be NaN, which clamp would let through to the cast; ThumbBounds ensures
    // that.
    const double px = std::clamp(length * fraction, -1.0e9, 1.0e9);
    return static_cast<int>(std::trunc(px));
}

} // namespace

ImageTrackBar::ImageTrackBar(QWidget* parent) : ImageSkinLabel(parent)
{
}

ImageTrackBar::~ImageTrackBar() = default;

QColor ImageTrackBar::OutlineColor() const
{
    return Platform::SystemColors::ControlLight();
}

// Vertical positions count up from the bottom: with height 200 and range 0 to 100, y = 50 gives
// (200 - 50) / 200 = 0.75, so 75. At y = 250 the fraction is -0.25 and the result is clamped to 0.
double ImageTrackBar::ValueAt(const QPoint& point, const QSize& size, bool horizontal, double minimum, double maximum)
{
    const int length = horizontal ? size.width() : size.height();
    // A control without size has no fraction: the minimum end.
    double f = 0;
    if (length > 0)
        f = horizontal ? double(point.x()) / length : double(length - point.y()) / length;
    const double v = (maximum - minimum) * f + minimum;
    // Ordering the limits lets a reversed range work, as clamp needs the lower one first.
    return std::clamp(v, std::min(minimum, maximum), std::max(minimum, maximum));
}

QRect ImageTrackBar::ThumbBounds(
    const QSize& size, const QRect& trackSize, bool horizontal, double value, double minimum, double maximum)
{
    const double range = maximum - minimum;
    double r = range != 0 ? (value - minimum) / range : 0.0;
    if (!std::isfinite(r))
        r = 0; // an empty or unusable range: the minimum end
    const int tw = trackSize.width(), th = trackSize.height();
    if (horizontal) {
        // Centres the thumb on the value: width 200, thumb 10 and r = 0.5 give 100 - 5 = 95. At r
        // = 1 the 195 is limited to 190.
        const int x = truncatedPart(size.width(), r) - tw / 2;
        return QRect(std::max(0, std::min(x, size.width() - tw)), trackSize.y(), tw, th);
    }
    const int y = size.height() - th / 2 - truncatedPart(size.height(), r);
    // The outer max wins when the thumb is larger than the control, leaving it at 0.
    return QRect(trackSize.x(), std::max(0, std::min(y, size.height() - th)), tw, th);
}

QRect ImageTrackBar::ThumbBounds() const
{
    return ThumbBounds(size(), TrackSize, IsHorizontal, barValue, Minimum, Maximum);
}

bool ImageTrackBar::PaintSkin(QPainter& g)
{
    const QPixmap& back = hover || drag ? ImageBackHover : ImageBack;
    const QPixmap& thumb = drag ? ImageValHover : ImageVal;
    // Just the two bitmaps of the current state are needed, so a missing hover bitmap shows the
    // outline only in that state.
    if (back.isNull() || thumb.isNull())
        return false;
    DrawClipped(g, back, QRect(0, 0, width(), height()));
    DrawClipped(g, thumb, ThumbBounds());
    return true;
}

void ImageTrackBar::SetBarValue(double value)
{
    // Stored without clamping; ThumbBounds keeps the drawn thumb inside the control.
    barValue = value;
    repaint();
}

void ImageTrackBar::FollowPointer(const QPoint& point)
{
    const double v = ValueAt(point, size(), IsHorizontal, Minimum, Maximum);
    // NaN equals nothing, so without its own test it would be stored and announced on each move.
    if (std::isnan(v) || v == barValue)
        return;
    SetBarValue(v);
    OnValueChanged();
}

void ImageTrackBar::mousePressEvent(QMouseEvent* event)
{
    event->accept();
    if (event->button() != Qt::LeftButton)
        return;
    drag = true;
    // A ValueChanged handler may delete the slider, so it is checked before the repaint. That
    // repaint shows the pressed thumb even when the value stayed the same.
    QPointer<ImageTrackBar> self(this);
    FollowPointer(event->position().toPoint());
    if (self)
        repaint();
}

void ImageTrackBar::mouseMoveEvent(QMouseEvent* event)
{
    event->accept();
    if (drag)
        FollowPointer(event->position().toPoint());
}

void ImageTrackBar::mouseReleaseEvent(QMouseEvent* event)
{
    event->accept();
    if (event->button() != Qt::LeftButton)
        return;
    drag = false;
    repaint();
}

void ImageTrackBar::OnValueChanged()
{
    emit ValueChanged();
}

} // namespace Orvane::Forms::Controls
