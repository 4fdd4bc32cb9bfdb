/*
 * Turns Qt's show, paint and mouse events into the state and drawing that a bitmap skin needs. The
 * mouse handlers update hover, drag, clickPending and pointer, then repaint; paintEvent fills the
 * background and hands the drawing to PaintSkin, falling back to an outline when that returns
 * false. A click reaches the derived class through OnSkinClick, called once the state is settled
 * and the new face is painted.
 */
#include "Forms/Controls/buttons/ImageSkinLabel.h"
#include "Forms/Controls/buttons/ButtonAccessibleDetail.h"

#include "Forms/ControlPaint.h"
#include "host/DesktopServices.h"
#include "platform/PlatformPaint.h"

#include <QMouseEvent>
#include <QPainter>

namespace Orvane::Forms::Controls {

ImageSkinLabel::ImageSkinLabel(QWidget* parent) : QLabel(parent)
{
    ButtonAccessibleDetail::InstallAccessibleFactory();
    setFocusPolicy(Qt::NoFocus);
    setMouseTracking(true);
    // Qt does not erase the area before painting, so paintEvent must fill the whole widget each
    // time.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

ImageSkinLabel::~ImageSkinLabel()
{
    // A label destroyed without ever being shown has no registration to release.
    if (gestureRegistered)
        Application::TouchWindow::ReleaseGestureEvent(this);
}

void ImageSkinLabel::showEvent(QShowEvent* event)
{
    // Shown for the first time: the window the gestures belong to exists now.
    if (!gestureRegistered) {
        gestureRegistered = true;
        Application::TouchWindow::RegisterGestureEvent(this, 0);
    }
    QLabel::showEvent(event);
}

bool ImageSkinLabel::DrawClipped(QPainter& g, const QPixmap& image, const QRect& bounds)
{
    if (image.isNull())
        return false;
    // True here means the bitmap exists, not that pixels were drawn; returning false would bring
    // up the outline for an empty area.
    if (bounds.width() <= 0 || bounds.height() <= 0)
        return true;
    g.save();
    // Intersecting keeps a clip the painter already has. A bitmap 20 pixels wide in bounds 10 wide
    // loses its right half; it is not scaled.
    g.setClipRect(bounds, Qt::IntersectClip);
    g.drawPixmap(bounds.topLeft(), image);
    g.restore();
    return true;
}

bool ImageSkinLabel::DrawDisabled(QPainter& g, const QPixmap& image) const
{
    if (image.isNull())
        return false;
    Platform::PlatformPaint::DrawImageDisabled(g, image, 0, 0, palette().color(backgroundRole()));
    return true;
}

void ImageSkinLabel::paintEvent(QPaintEvent*)
{
    QPainter g(this);
    ControlPaint::FillRectangle(g, QRect(0, 0, width(), height()), palette().color(backgroundRole()));
    if (!PaintSkin(g))
        ControlPaint::DrawRectangle(g, QRect(0, 0, width() - 1, height() - 1), OutlineColor());
}

void ImageSkinLabel::ResetRefresh()
{
    hover = false;
    drag = false;
    // A release that comes after the reset must not count as a click.
    clickPending = false;
    repaint();
}

void ImageSkinLabel::OnSkinClick()
{
}

void ImageSkinLabel::enterEvent(QEnterEvent* event)
{
    hover = true;
    pointer = event->position().toPoint();
    repaint();
    QLabel::enterEvent(event);
}

void ImageSkinLabel::leaveEvent(QEvent* event)
{
    hover = false;
    // A leave that arrives before the release cancels the click, even when the press itself goes
    // on.
    clickPending = false;
    if (LeaveEndsPress())
        drag = false;
    repaint();
    QLabel::leaveEvent(event);
}

void ImageSkinLabel::mousePressEvent(QMouseEvent* event)
{
    event->accept();
    pointer = event->position().toPoint();
    if (event->button() != Qt::LeftButton)
        return;
    drag = true;
    clickPending = true;
    repaint();
}

void ImageSkinLabel::mouseDoubleClickEvent(QMouseEvent* event)
{
    event->accept();
    pointer = event->position().toPoint();
    if (event->button() != Qt::LeftButton)
        return;
    // The second press of a double click: pressed again, and counted as a
    // click of its own at once; its release adds nothing.
    drag = true;
    clickPending = false;
    repaint();
    OnSkinClick();
}

void ImageSkinLabel::mouseReleaseEvent(QMouseEvent* event)
{
    event->accept();
    pointer = event->position().toPoint();
    if (event->button() != Qt::LeftButton)
        return;
    // Decided before the flags are cleared below. A release outside the control ends the press
    // without a click.
    const bool click = clickPending && rect().contains(pointer);
    drag = false;
    clickPending = false;
    repaint();
    if (click)
        OnSkinClick();
}

void ImageSkinLabel::mouseMoveEvent(QMouseEvent* event)
{
    event->accept();
    // Stored before the repaint, because a skin reads the position through Pointer() while it
    // paints.
    pointer = event->position().toPoint();
    if (drag && RepaintWhilePressed())
        repaint();
}

} // namespace Orvane::Forms::Controls
