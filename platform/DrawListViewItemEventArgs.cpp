/*
 * Gives handlers of owner-drawn list views ready-made drawing for items, cells and column headers.
 * Each object takes the painter, rectangle, state, font and colours in its constructor, and its
 * drawing methods work from those. Backgrounds go through one shared helper, texts through
 * TextRenderer and focus cues through PlatformPaint. The drawing methods leave the object
 * unchanged, so a handler picks the order, with the background first or it would cover the text.
 */
#include "platform/DrawListViewItemEventArgs.h"

#include "platform/PlatformPaint.h"

#include <QPainter>

namespace Orvane::Platform {

namespace {

// An invalid colour means no fill, so what lies beneath stays visible.
void fill(QPainter& g, const QRect& r, const QColor& c)
{
    if (c.isValid() && !r.isEmpty())
        g.fillRect(r, c);
}

} // namespace

// Painter and item are kept by address, not copied, so both must outlive this object.
DrawListViewItemEventArgs::DrawListViewItemEventArgs(QPainter& graphics, const ListViewItem& item, const QRect& bounds,
    int itemIndex, ListViewItemStates state, const QFont& font, const QColor& foreColor, const QColor& backColor)
    : graphics_(&graphics),
      item_(&item),
      bounds_(bounds),
      itemIndex_(itemIndex),
      state_(state),
      font_(font),
      foreColor_(foreColor),
      backColor_(backColor)
{
}

void DrawListViewItemEventArgs::DrawBackground() const
{
    fill(*graphics_, bounds_, backColor_);
}

void DrawListViewItemEventArgs::DrawText(TextFormatFlags flags) const
{
    TextRenderer::DrawText(*graphics_, item_->Text(), font_, bounds_, foreColor_, flags);
}

void DrawListViewItemEventArgs::DrawFocusRectangle() const
{
    if (state_.testFlag(ListViewItemState::Focused))
        PlatformPaint::DrawFocusRectangle(*graphics_, bounds_, foreColor_, backColor_);
}

DrawListViewSubItemEventArgs::DrawListViewSubItemEventArgs(QPainter& graphics, const QRect& bounds,
    const ListViewItem& item, int itemIndex, int columnIndex, const ColumnHeader& header, ListViewItemStates itemState,
    const QFont& font, const QColor& foreColor, const QColor& backColor)
    : graphics_(&graphics),
      bounds_(bounds),
      item_(&item),
      itemIndex_(itemIndex),
      columnIndex_(columnIndex),
      header_(&header),
      itemState_(itemState),
      font_(font),
      foreColor_(foreColor),
      backColor_(backColor)
{
}

void DrawListViewSubItemEventArgs::DrawBackground() const
{
    fill(*graphics_, bounds_, backColor_);
}

void DrawListViewSubItemEventArgs::DrawText(TextFormatFlags flags) const
{
    // The text is looked up by column at this moment rather than held in the object.
    TextRenderer::DrawText(*graphics_, SubItem(), font_, bounds_, foreColor_, flags);
}

void DrawListViewSubItemEventArgs::DrawFocusRectangle(const QRect& bounds) const
{
    // Tests the state of the whole item but draws in the rectangle the caller passes; bounds_ is
    // not consulted.
    if (itemState_.testFlag(ListViewItemState::Focused))
        PlatformPaint::DrawFocusRectangle(*graphics_, bounds, foreColor_, backColor_);
}

DrawListViewColumnHeaderEventArgs::DrawListViewColumnHeaderEventArgs(QPainter& graphics, const QRect& bounds,
    int columnIndex, const ColumnHeader& header, ListViewItemStates state, const QFont& font, const QColor& foreColor,
    const QColor& backColor)
    : graphics_(&graphics),
      bounds_(bounds),
      columnIndex_(columnIndex),
      header_(&header),
      state_(state),
      font_(font),
      foreColor_(foreColor),
      backColor_(backColor)
{
}

void DrawListViewColumnHeaderEventArgs::DrawBackground() const
{
    fill(*graphics_, bounds_, backColor_);
}

void DrawListViewColumnHeaderEventArgs::DrawText(TextFormatFlags flags) const
{
    // The title is read from the header at the time of the call.
    TextRenderer::DrawText(*graphics_, header_->Text, font_, bounds_, foreColor_, flags);
}

} // namespace Orvane::Platform
