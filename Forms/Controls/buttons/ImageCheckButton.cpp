#include "Forms/Controls/buttons/ImageCheckButton.h"

#include "platform/SystemColors.h"

#include <QMouseEvent>
#include <QPointer>

namespace Orvane::Forms::Controls {

ImageCheckButton::ImageCheckButton(QWidget* parent) : ImageSkinLabel(parent)
{
}

ImageCheckButton::~ImageCheckButton() = default;

QColor ImageCheckButton::OutlineColor() const
{
    return Platform::SystemColors::ControlLight();
}

bool ImageCheckButton::PaintSkin(QPainter& g)
{
    const QRect client(0, 0, width(), height());
    if (!isEnabled())
        return DrawDisabled(g, checked ? ImageCheckUp : ImageUp);
    if (drag)
        return DrawClipped(g, checked ? ImageCheckDown : ImageDown, client);
    if (hover)
        return DrawClipped(g, checked ? ImageCheckHover : ImageHover, client);
    return DrawClipped(g, checked ? ImageCheckUp : ImageUp, client);
}

void ImageCheckButton::SetChecked(bool value)
{
    checked = value;
    ResetRefresh();
}

void ImageCheckButton::ResetRefresh()
{
    hover = false;
    drag = false;
    clickPending = false;
    repaint();
}

void ImageCheckButton::Toggle()
{
    checked = !checked;
    QPointer<ImageCheckButton> self(this);
    OnCheckChanged();
    if (self)
        repaint();
}

void ImageCheckButton::enterEvent(QEnterEvent* event)
{
    hover = true;
    repaint();
    ImageSkinLabel::enterEvent(event);
}

void ImageCheckButton::leaveEvent(QEvent* event)
{
    hover = false;
    clickPending = false;
    repaint();
    ImageSkinLabel::leaveEvent(event);
}

void ImageCheckButton::mousePressEvent(QMouseEvent* event)
{
    event->accept();
    if (event->button() != Qt::LeftButton)
        return;
    drag = true;
    clickPending = true;
    repaint();
}

void ImageCheckButton::mouseDoubleClickEvent(QMouseEvent* event)
{
    event->accept();
    if (event->button() != Qt::LeftButton)
        return;
    drag = true;
    clickPending = false;
    repaint();
    Toggle();
}

void ImageCheckButton::mouseReleaseEvent(QMouseEvent* event)
{
    event->accept();
    if (event->button() != Qt::LeftButton)
        return;
    const bool click = clickPending && rect().contains(event->position().toPoint());
    drag = false;
    clickPending = false;
    repaint();
    if (click)
        Toggle();
}

void ImageCheckButton::mouseMoveEvent(QMouseEvent* event)
{
    event->accept();
    if (drag)
        repaint();
}

void ImageCheckButton::OnCheckChanged()
{
    emit CheckChanged();
}

} // namespace Orvane::Forms::Controls
