/*
 * Settles an owner-drawn item's colours once, in the constructor, and paints its background and
 * focus cue with them through the caller's painter.
 */
#include "platform/DrawItemEventArgs.h"

#include "platform/PlatformPaint.h"
#include "platform/SystemColors.h"

#include <QPainter>

namespace Orvane::Platform {

DrawItemEventArgs::DrawItemEventArgs(
    QPainter& graphics, const QFont& font, const QRect& bounds, int index, DrawItemStates state)
    : DrawItemEventArgs(graphics, font, bounds, index, state, SystemColors::WindowText(), SystemColors::Window())
{
}

DrawItemEventArgs::DrawItemEventArgs(QPainter& graphics, const QFont& font, const QRect& bounds, int index,
    DrawItemStates state, const QColor& foreColor, const QColor& backColor)
    : graphics_(&graphics),
      font_(font),
      bounds_(bounds),
      index_(index),
      state_(state),
      foreColor_(foreColor),
      backColor_(backColor)
{
    // Runs after the initialisers, so the highlight pair replaces whatever colours were passed in,
    // while state_ itself stays as given.
    if (state_.testFlag(DrawItemState::Selected)) {
        foreColor_ = SystemColors::HighlightText();
        backColor_ = SystemColors::Highlight();
    }
}

void DrawItemEventArgs::DrawBackground() const
{
    // An invalid colour or an empty rectangle leaves what is already painted.
    if (backColor_.isValid() && !bounds_.isEmpty())
        graphics_->fillRect(bounds_, backColor_);
}

void DrawItemEventArgs::DrawFocusRectangle() const
{
    // NoFocusRect wins when both flags are set.
    if (state_.testFlag(DrawItemState::Focus) && !state_.testFlag(DrawItemState::NoFocusRect))
        PlatformPaint::DrawFocusRectangle(*graphics_, bounds_, foreColor_, backColor_);
}

} // namespace Orvane::Platform
