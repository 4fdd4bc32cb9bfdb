/*
 * Picks one of six bitmaps from the checked flag and the pointer state, and inverts the flag on a
 * click. Hover and press come from the skin base class.
 */
#include "Forms/Controls/buttons/ImageCheckButton.h"

#include "platform/SystemColors.h"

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
    // The order sets the precedence: disabled, then pressed, then hover, then up.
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

void ImageCheckButton::OnSkinClick()
{
    // Inverted before the event, so handlers read the new state; the repaint follows only if they
    // left this control alive.
    checked = !checked;
    QPointer<ImageCheckButton> self(this);
    OnCheckChanged();
    if (self)
        repaint();
}

void ImageCheckButton::OnCheckChanged()
{
    emit CheckChanged();
}

} // namespace Orvane::Forms::Controls
