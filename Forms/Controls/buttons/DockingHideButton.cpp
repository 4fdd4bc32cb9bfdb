/*
 * Paints a caption button as a close icon, passing the bounds, colours and state on to
 * ControlPaint; all other behaviour comes from CaptionIconButton.
 */
#include "Forms/Controls/buttons/DockingHideButton.h"

namespace Orvane::Forms::Controls {

DockingHideButton::DockingHideButton(QWidget* parent) : CaptionIconButton(parent)
{
}

DockingHideButton::~DockingHideButton() = default;

void DockingHideButton::PaintButton(
    QPainter& painter, const QRect& bounds, const QColor& foreColor, const QColor& backColor, ButtonState state)
{
    ControlPaint::DrawCloseIconButton(painter, bounds, foreColor, backColor, state);
}

} // namespace Orvane::Forms::Controls
