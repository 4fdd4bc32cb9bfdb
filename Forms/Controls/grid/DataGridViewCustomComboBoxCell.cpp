/*
 * Paints a cell with a drop-down or browse button and turns a press and release on it into the
 * DropDown signal. One cell object can answer for several rows, so the button state is held once,
 * together with the row it belongs to in stateRow_. A mouse press sets buttonClicking_, which
 * blocks editing until the release has been handled or the mouse leaves. Paint fills the
 * background and draws the button and border itself, and leaves the content to whoever handles
 * DrawItem.
 */
#include "Forms/Controls/grid/DataGridViewCustomComboBoxCell.h"

#include "Forms/Controls/grid/DataGridViewCustomComboBoxColumn.h"
#include "Forms/Controls/grid/PlatformDataGridView.h"
#include "host/DpiHelper.h"
#include "platform/Exceptions.h"
#include "platform/Geometry.h"
#include "platform/SystemColors.h"

#include <QPainter>

namespace Orvane::Forms::Controls {

using Orvane::Application::DpiHelper;
using Platform::Right;
using Platform::SystemColors;

DataGridViewCustomComboBoxCell::DataGridViewCustomComboBoxCell()
{
    DataGridViewCellStyle s;
    s.SetForeColor(SystemColors::WindowText());
    s.SetBackColor(SystemColors::Window());
    SetStyle(s);
}

DataGridViewCell* DataGridViewCustomComboBoxCell::CreateInstance() const
{
    return new DataGridViewCustomComboBoxCell;
}

void DataGridViewCustomComboBoxCell::CopySettingsTo(DataGridViewCell& clone) const
{
    DataGridViewTextBoxCell::CopySettingsTo(clone);
    // The button state and the pressed flag are not copied, so a clone does not take over a click
    // in progress.
    if (auto* c = qobject_cast<DataGridViewCustomComboBoxCell*>(&clone))
        c->browseButtonStyle_ = browseButtonStyle_;
}

void DataGridViewCustomComboBoxCell::SetBrowseButtonStyle(bool value)
{
    if (value == browseButtonStyle_)
        return;
    browseButtonStyle_ = value;
    Invalidate();
}

ButtonState DataGridViewCustomComboBoxCell::GetButtonState(int rowIndex) const
{
    // Rows other than the one that holds the state read as Normal.
    return ResolveRow(rowIndex) == stateRow_ ? buttonState : ButtonState::Normal;
}

void DataGridViewCustomComboBoxCell::SetState(int rowIndex, ButtonState state)
{
    // The state is about to move to another row, so the old row must be repainted first or its
    // button would go on looking hot or pressed.
    if (stateRow_ != rowIndex && stateRow_ >= 0 && buttonState != ButtonState::Normal)
        Invalidate(stateRow_);
    const bool changed = stateRow_ != rowIndex || buttonState != state;
    stateRow_ = rowIndex;
    buttonState = state;
    if (changed)
        Invalidate(rowIndex);
}

int DataGridViewCustomComboBoxCell::ButtonWidth() const
{
    if (const auto* c = qobject_cast<const DataGridViewCustomComboBoxColumn*>(OwningColumn()))
        return c->DropDownButtonWidth();
    // A column of another kind gives no width, so 18 scaled to the device is used.
    return DpiHelper::ToDevice(18);
}

QRect DataGridViewCustomComboBoxCell::ButtonBounds(const QRect& cellBounds) const
{
    const int w = ButtonWidth();
    return QRect(Right(cellBounds) - w - 1, cellBounds.y(), w, cellBounds.height() - 1);
}

bool DataGridViewCustomComboBoxCell::IsSoleSelection(int rowIndex) const
{
    const PlatformDataGridView* grid = DataGridView();
    if (!grid)
        return false;
    // With full row selection one selected row counts as a sole selection, however many cells it
    // has; in other modes this must be the one selected cell.
    if (grid->SelectionMode() == DataGridViewSelectionMode::FullRowSelect) {
        const QList<int> rows = grid->SelectedRows();
        return rows.size() == 1 && rows.first() == rowIndex;
    }
    return grid->SelectedCellCount(2) == 1 && IsSelected(rowIndex);
}

bool DataGridViewCustomComboBoxCell::IsButtonShown(int rowIndex) const
{
    const int row = ResolveRow(rowIndex);
    const PlatformDataGridView* grid = DataGridView();
    // The row is resolved first because the tests after it need a real row; a cell without a grid
    // or row shows no button.
    return grid && row >= 0 && IsSelected(row) && !IsReadOnly(row) && IsSoleSelection(row) && !grid->IsNewRow(row);
}

void DataGridViewCustomComboBoxCell::Paint(QPainter& graphics, const QRect& clipBounds, const QRect& cellBounds,
    int rowIndex, DataGridViewElementStates cellState, const QVariant& value, const QVariant& formattedValue,
    const QString& errorText, const DataGridViewCellStyle& cellStyle, DataGridViewPaintParts paintParts)
{
    // A DrawItem handler may delete this cell, so the pointer is tested before any member is used
    // again.
    QPointer<DataGridViewCustomComboBoxCell> self(this);
    const int row = ResolveRow(rowIndex);
    PlatformDataGridView* grid = DataGridView();
    const bool selected = cellState.testFlag(DataGridViewElementState::Selected);
    // A disabled grid overrides both the selection colour and the style's own colour.
    const QColor back = grid && !grid->isEnabled() ? SystemColors::Control()
        : selected                                 ? cellStyle.SelectionBackColor()
                                                   : cellStyle.BackColor();
    if (paintParts & (DataGridViewPaintPart::Background | DataGridViewPaintPart::SelectionBackground))
        ControlPaint::FillRectangle(graphics, InsideBorder(cellBounds), back);
    bool handled = false;
    // An empty cell raises no DrawItem, but the border step below still runs.
    if (cellBounds.width() > 0 && cellBounds.height() > 0) {
        DataGridViewCellPaintingEventArgs e(grid, graphics, clipBounds, cellBounds, row, ColumnIndex(), cellState,
            value, formattedValue, errorText, cellStyle, paintParts);
        OnDrawItem(e);
        if (!self)
            return;
        handled = e.Handled;
    }
    // A handler that sets Handled replaces the button only; the background is already filled and
    // the border still follows.
    if (!handled && IsButtonShown(row) && paintParts.testFlag(DataGridViewPaintPart::ContentForeground)) {
        const QRect r = ButtonBounds(cellBounds);
        if (browseButtonStyle_)
            ControlPaint::DrawButton(graphics, r, QStringLiteral(".."), back, GetButtonState(row));
        else
            ControlPaint::DrawComboButton(graphics, r, GetButtonState(row));
    }
    if (paintParts.testFlag(DataGridViewPaintPart::Border))
        PaintBorder(graphics, clipBounds, cellBounds, cellStyle);
}

bool DataGridViewCustomComboBoxCell::CanBeginEdit(int rowIndex) const
{
    // Refuses editing while a press is under way, including during the DropDown signal.
    return !buttonClicking_ && DataGridViewTextBoxCell::CanBeginEdit(rowIndex);
}

void DataGridViewCustomComboBoxCell::OnMouseDown(DataGridViewCellMouseEventArgs& e)
{
    const int row = e.RowIndex();
    if (e.Button() != Qt::LeftButton || row < 0)
        return;
    if (!IsSelected(row) || IsReadOnly(row) || !IsSoleSelection(row))
        return;
    // Set before the cell is made current, so that CanBeginEdit already refuses if that move tries
    // to start an edit.
    buttonClicking_ = true;
    SetState(row, ButtonState::Pressed);
    if (PlatformDataGridView* grid = DataGridView())
        grid->SetCurrentCellAddress(e.ColumnIndex(), row);
    Invalidate(row);
}

void DataGridViewCustomComboBoxCell::OnMouseMove(DataGridViewCellMouseEventArgs& e)
{
    const int row = e.RowIndex();
    if (row < 0 || IsReadOnly(row) || !IsSelected(row))
        return;
    const int width = GetSize(row).width();
    ButtonState state = ButtonState::Normal;
    // A pressed button stays pressed while the mouse moves within its row; hot applies only
    // without a press. In a cell 100 wide with a button of 18, x from 83 to 99 is hot.
    if (buttonClicking_ && row == stateRow_)
        state = ButtonState::Pressed;
    else if (e.X() > width - ButtonWidth() && e.X() < width)
        state = ButtonState::Hot;
    if (GetButtonState(row) != state)
        SetState(row, state);
}

void DataGridViewCustomComboBoxCell::OnMouseUp(DataGridViewCellMouseEventArgs& e)
{
    const int row = e.RowIndex();
    // Only a release in the row where the press began counts, so a press given up by leaving the
    // cell opens nothing.
    if (row < 0 || IsReadOnly(row) || !buttonClicking_ || row != stateRow_)
        return;
    QPointer<DataGridViewCustomComboBoxCell> self(this);
    // The button goes back to Normal before the signal, so it is not left pressed while a handler
    // shows its list. buttonClicking_ is cleared only afterwards, which keeps editing blocked
    // until the handlers return.
    SetState(row, ButtonState::Normal);
    OnDropDown();
    // A handler may have deleted the cell; its members must not be touched then.
    if (!self)
        return;
    Invalidate(row);
    buttonClicking_ = false;
}

void DataGridViewCustomComboBoxCell::OnMouseLeave(int rowIndex)
{
    if (rowIndex < 0 || IsReadOnly(rowIndex) || !IsSelected(rowIndex))
        return;
    // Leaving cancels the press, so a later release does not raise DropDown.
    buttonClicking_ = false;
    SetState(rowIndex, ButtonState::Normal);
    Invalidate(rowIndex);
}

// Paint reads Handled from this same object afterwards, so an override or handler reports back
// through the reference.
void DataGridViewCustomComboBoxCell::OnDrawItem(DataGridViewCellPaintingEventArgs& e)
{
    emit DrawItem(e);
}

void DataGridViewCustomComboBoxCell::OnDropDown()
{
    emit DropDown();
}

} // namespace Orvane::Forms::Controls
