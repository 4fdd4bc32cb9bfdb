/*
 * Stores an arrow direction and hands it, with the colours and state received from the caption
 * button base, to the shared scroll icon painter, so a new direction needs only a repaint.
 */
#include "Forms/Controls/buttons/FlatOffsetButton.h"

namespace Orvane::Forms::Controls {

FlatOffsetButton::FlatOffsetButton(QWidget* parent) : CaptionIconButton(parent)
{
}

FlatOffsetButton::~FlatOffsetButton() = default;

void FlatOffsetButton::SetDirection(ScrollButton value)
{
    direction = value;
    repaint();
}

void FlatOffsetButton::PaintButton(
    QPainter& painter, const QRect& bounds, const QColor& foreColor, const QColor& backColor, ButtonState state)
{
    ControlPaint::DrawScrollIconButton(painter, bounds, foreColor, backColor, direction, state);
}

} // namespace Orvane::Forms::Controls
