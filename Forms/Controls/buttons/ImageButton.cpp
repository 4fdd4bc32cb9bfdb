#include "Forms/Controls/buttons/ImageButton.h"

#include "platform/SystemColors.h"

#include <QMouseEvent>

#include <algorithm>

namespace Orvane::Forms::Controls {

ImageButton::ImageButton(QWidget* parent) : ImageSkinLabel(parent)
{
}

ImageButton::~ImageButton() = default;

QColor ImageButton::OutlineColor() const
{
    return Platform::SystemColors::WindowFrame();
}

bool ImageButton::PaintSkin(QPainter& g)
{
    const QRect client(0, 0, width(), height());
    if (!isEnabled())
        return DrawDisabled(g, ImageUp);
    if (drag && !ImageDowns.isEmpty()) {
        const QPoint p(
            std::clamp(pointer.x(), 0, std::max(0, width())), std::clamp(pointer.y(), 0, std::max(0, height())));
        // The pressed images under the pointer; edges included, so a point on
        // the right or bottom edge belongs too. A missing image or rectangle
        // fails the whole face before anything is drawn.
        QList<int> pressed;
        for (int i = 0; i < ImageDowns.size(); ++i) {
            if (i >= RectDowns.size())
                return false;
            const QRect& r = RectDowns[i];
            if (p.x() >= r.x() && p.x() <= r.x() + r.width() && p.y() >= r.y() && p.y() <= r.y() + r.height()) {
                if (ImageDowns[i].isNull())
                    return false;
                pressed.append(i);
            }
        }
        for (int i : pressed)
            DrawClipped(g, ImageDowns[i], client);
        return true;
    }
    if (hover && !ImageHover.isNull())
        return DrawClipped(g, ImageHover, client);
    return DrawClipped(g, ImageUp, client);
}

void ImageButton::ResetRefresh()
{
    hover = false;
    drag = false;
    clickPending = false;
    repaint();
}

void ImageButton::enterEvent(QEnterEvent* event)
{
    hover = true;
    pointer = event->position().toPoint();
    repaint();
    ImageSkinLabel::enterEvent(event);
}

void ImageButton::leaveEvent(QEvent* event)
{
    hover = false;
    drag = false;
    clickPending = false;
    repaint();
    ImageSkinLabel::leaveEvent(event);
}

void ImageButton::mousePressEvent(QMouseEvent* event)
{
    event->accept();
    pointer = event->position().toPoint();
    if (event->button() != Qt::LeftButton)
        return;
    drag = true;
    clickPending = true;
    repaint();
}

void ImageButton::mouseDoubleClickEvent(QMouseEvent* event)
{
    event->accept();
    pointer = event->position().toPoint();
    if (event->button() != Qt::LeftButton)
        return;
    // The second press of a double click: pressed again, and reported as a
    // click of its own at once; its release adds nothing.
    drag = true;
    clickPending = false;
    repaint();
    OnButtonClick();
}

void ImageButton::mouseReleaseEvent(QMouseEvent* event)
{
    event->accept();
    pointer = event->position().toPoint();
    if (event->button() != Qt::LeftButton)
        return;
    const bool click = clickPending && rect().contains(pointer);
    drag = false;
    clickPending = false;
    repaint();
    if (click)
        OnButtonClick();
}

void ImageButton::mouseMoveEvent(QMouseEvent* event)
{
    event->accept();
    pointer = event->position().toPoint();
    if (drag && ImageDowns.size() > 1)
        repaint();
}

void ImageButton::OnButtonClick()
{
    emit ButtonClick();
}

} // namespace Orvane::Forms::Controls
