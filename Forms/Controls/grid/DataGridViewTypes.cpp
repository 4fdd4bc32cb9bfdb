/*
 * Merges cell styles and lets a painting handler have the grid's own cell draw chosen parts. Over
 * lays one style on another, part by part, which is how inherited styles can be built up.
 * PaintBackground and PaintContent only choose flags and hand over to Paint, which looks up the
 * cell and calls it with the values held in the event.
 */
#include "Forms/Controls/grid/DataGridViewTypes.h"

#include "Forms/Controls/grid/PlatformDataGridView.h"

namespace Orvane::Forms::Controls {

DataGridViewCellStyle DataGridViewCellStyle::Over(const DataGridViewCellStyle& base) const
{
    // Starts from the base and replaces what is set here: a red back colour over a base with blue
    // and "N2" gives red with "N2". An empty format counts as unset, so it cannot clear the
    // base's.
    DataGridViewCellStyle s = base;
    if (backColor_.isValid())
        s.backColor_ = backColor_;
    if (foreColor_.isValid())
        s.foreColor_ = foreColor_;
    if (selectionBackColor_.isValid())
        s.selectionBackColor_ = selectionBackColor_;
    if (selectionForeColor_.isValid())
        s.selectionForeColor_ = selectionForeColor_;
    if (font_)
        s.font_ = font_;
    if (alignment_ != DataGridViewContentAlignment::NotSet)
        s.alignment_ = alignment_;
    if (wrapMode_ != DataGridViewTriState::NotSet)
        s.wrapMode_ = wrapMode_;
    // Zero margins are a valid padding, so a flag tells whether it is set, not the value.
    if (paddingSet_) {
        s.padding_ = padding_;
        s.paddingSet_ = true;
    }
    if (!format_.isEmpty())
        s.format_ = format_;
    if (nullValue_.isValid())
        s.nullValue_ = nullValue_;
    return s;
}

bool DataGridViewCellStyle::IsEmpty() const
{
    return *this == DataGridViewCellStyle();
}

void DataGridViewCellPaintingEventArgs::Paint(const QRect& clipBounds, DataGridViewPaintParts paintParts)
{
    if (!grid_)
        return;
    if (rowIndex_ < 0 || columnIndex_ < 0) {
        // Header cells paint as a whole.
        return;
    }
    DataGridViewCell* cell = grid_->SharedCell(columnIndex_, rowIndex_);
    // cellStyle_ is the event's own copy, so changes a handler made through CellStyle() show here.
    if (cell)
        cell->Paint(graphics_, clipBounds, cellBounds_, rowIndex_, cellState_, value_, formattedValue_, errorText_,
            cellStyle_, paintParts);
}

void DataGridViewCellPaintingEventArgs::PaintBackground(const QRect& clipBounds, bool cellsPaintSelectionBackground)
{
    DataGridViewPaintParts parts = DataGridViewPaintPart::Background | DataGridViewPaintPart::Border;
    if (cellsPaintSelectionBackground)
        parts |= DataGridViewPaintPart::SelectionBackground;
    Paint(clipBounds, parts);
}

void DataGridViewCellPaintingEventArgs::PaintContent(const QRect& clipBounds)
{
    Paint(clipBounds, DataGridViewPaintPart::ContentForeground | DataGridViewPaintPart::ContentBackground);
}

} // namespace Orvane::Forms::Controls
