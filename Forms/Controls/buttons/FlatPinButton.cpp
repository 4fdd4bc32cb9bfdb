/*
 * Stores a pushed flag and passes it, with the colours and state received from the caption button
 * base, to the shared pin icon painter; painting never changes the flag.
 */
#include "Forms/Controls/buttons/FlatPinButton.h"

namespace Orvane::Forms::Controls {

FlatPinButton::FlatPinButton(QWidget* parent) : CaptionIconButton(parent)
{
}

FlatPinButton::~FlatPinButton() = default;

void FlatPinButton::SetPushed(bool value)
{
    pushed = value;
    repaint();
}

void FlatPinButton::PaintButton(
    QPainter& painter, const QRect& bounds, const QColor& foreColor, const QColor& backColor, ButtonState state)
{
    ControlPaint::DrawPinIconButton(painter, bounds, foreColor, backColor, pushed, state);
}

} // namespace Orvane::Forms::Controls
