#include "Forms/Controls/buttons/ImageSkinLabel.h"

#include "Forms/ControlPaint.h"
#include "host/DesktopServices.h"
#include "platform/PlatformPaint.h"

#include <QPainter>

namespace Orvane::Forms::Controls {

ImageSkinLabel::ImageSkinLabel(QWidget* parent) : QLabel(parent)
{
    setFocusPolicy(Qt::NoFocus);
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

ImageSkinLabel::~ImageSkinLabel()
{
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
    if (bounds.width() <= 0 || bounds.height() <= 0)
        return true;
    g.save();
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

} // namespace Orvane::Forms::Controls
