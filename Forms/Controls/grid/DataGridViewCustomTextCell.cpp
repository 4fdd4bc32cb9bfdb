/*
 * Draws and runs a text cell with small buttons at its right edge. A setting comes from the cell,
 * else from its column, and one layout routine turns the settings into rectangles for painting,
 * hit testing and the editing panel. The mouse handlers keep hover and press state for a single
 * tracked row, and painting reads it back for the row it draws. A release over a button raises an
 * event on the cell, then on the column; the drop-down button also opens the value list. Handlers
 * may destroy the cell, so guarded pointers are tested before it is used again.
 */
#include "Forms/Controls/grid/DataGridViewCustomTextCell.h"

#include "Forms/Controls/dropdown/DropDownFormListBox.h"
#include "Forms/Controls/grid/DataGridViewCustomTextColumn.h"
#include "Forms/Controls/grid/PlatformDataGridView.h"
#include "host/DpiHelper.h"
#include "host/Services.h"
#include "platform/Exceptions.h"
#include "platform/Format.h"
#include "platform/Geometry.h"
#include "platform/SystemColors.h"

#include <QPainter>

namespace Orvane::Forms::Controls {

using Orvane::Application::DpiHelper;
using Platform::Right;

namespace {

// Writes a per-cell setting: the same value as the cell's own does nothing.
template <typename T> bool Store(std::optional<T>& own, const T& value)
{
    // An unset setting counts as changed even if the value equals the column's: with a column
    // width of 20, writing 20 pins the cell, and a later column width of 30 no longer reaches it.
    // The result tells the setter whether to repaint.
    if (own && *own == value)
        return false;
    own = value;
    return true;
}

// A setting of the cell's own, else the column's; the type's default
// without a custom column.
template <typename T>
T OwnOrColumn(const std::optional<T>& own, const DataGridViewCustomTextColumn* column,
    T (DataGridViewCustomTextColumn::*columnSetting)() const)
{
    // A stored false, empty text or 0 still wins over the column, because the test is whether a
    // value was written, not what it is.
    if (own)
        return *own;
    return column ? (column->*columnSetting)() : T();
}

} // namespace

DataGridViewCustomTextCell::DataGridViewCustomTextCell() = default;

DataGridViewCell* DataGridViewCustomTextCell::CreateInstance() const
{
    return new DataGridViewCustomTextCell;
}

void DataGridViewCustomTextCell::CopySettingsTo(DataGridViewCell& clone) const
{
    DataGridViewTextBoxCell::CopySettingsTo(clone);
    auto* c = qobject_cast<DataGridViewCustomTextCell*>(&clone);
    // A clone of another type keeps just what the base copied.
    if (!c)
        return;
    // The optionals are copied as they are, not resolved through the column, so a setting unset
    // here is unset in the clone too and follows the column the clone ends up in.
    c->showDropDownButton_ = showDropDownButton_;
    c->showImageButton_ = showImageButton_;
    c->showTextButton_ = showTextButton_;
    c->buttonImageKey_ = buttonImageKey_;
    c->buttonText_ = buttonText_;
    c->buttonWidth_ = buttonWidth_;
    c->formatString_ = formatString_;
}

DataGridViewCustomTextColumn* DataGridViewCustomTextCell::CustomColumn() const
{
    // Null without an owning column or in a column of another type; callers then use defaults or
    // do nothing.
    return qobject_cast<DataGridViewCustomTextColumn*>(OwningColumn());
}

// --- Settings ---

bool DataGridViewCustomTextCell::ShowDropDownButton() const
{
    return OwnOrColumn(showDropDownButton_, CustomColumn(), &DataGridViewCustomTextColumn::ShowDropDownButton);
}
void DataGridViewCustomTextCell::SetShowDropDownButton(bool value)
{
    if (Store(showDropDownButton_, value))
        Invalidate();
}
bool DataGridViewCustomTextCell::ShowImageButton() const
{
    return OwnOrColumn(showImageButton_, CustomColumn(), &DataGridViewCustomTextColumn::ShowImageButton);
}
void DataGridViewCustomTextCell::SetShowImageButton(bool value)
{
    if (Store(showImageButton_, value))
        Invalidate();
}
bool DataGridViewCustomTextCell::ShowTextButton() const
{
    return OwnOrColumn(showTextButton_, CustomColumn(), &DataGridViewCustomTextColumn::ShowTextButton);
}
void DataGridViewCustomTextCell::SetShowTextButton(bool value)
{
    if (Store(showTextButton_, value))
        Invalidate();
}
QString DataGridViewCustomTextCell::ButtonImageKey() const
{
    return OwnOrColumn(buttonImageKey_, CustomColumn(), &DataGridViewCustomTextColumn::ButtonImageKey);
}
void DataGridViewCustomTextCell::SetButtonImageKey(const QString& value)
{
    if (Store(buttonImageKey_, value))
        Invalidate();
}
QString DataGridViewCustomTextCell::ButtonText() const
{
    return OwnOrColumn(buttonText_, CustomColumn(), &DataGridViewCustomTextColumn::ButtonText);
}
void DataGridViewCustomTextCell::SetButtonText(const QString& value)
{
    if (Store(buttonText_, value))
        Invalidate();
}
int DataGridViewCustomTextCell::ButtonWidth() const
{
    return OwnOrColumn(buttonWidth_, CustomColumn(), &DataGridViewCustomTextColumn::ButtonWidth);
}
void DataGridViewCustomTextCell::SetButtonWidth(int value)
{
    // Checked before storing, so a refused width leaves the old one in place. 0 is a setting like
    // any other: it gives square buttons even if the column's width is 30.
    if (value < 0)
        throw Platform::ArgumentOutOfRangeException("ButtonWidth", "the button width must not be negative");
    if (Store(buttonWidth_, value))
        Invalidate();
}
QString DataGridViewCustomTextCell::FormatString() const
{
    return OwnOrColumn(formatString_, CustomColumn(), &DataGridViewCustomTextColumn::FormatString);
}
void DataGridViewCustomTextCell::SetFormatString(const QString& value)
{
    if (Store(formatString_, value))
        Invalidate();
}

// --- Layout and hit test ---

DataGridViewCustomTextCell::ButtonLayout DataGridViewCustomTextCell::LayoutButtons(
    const QSize& cellSize, bool textButton, bool imageButton, bool dropDownButton, int buttonWidth)
{
    // Slots are handed out from the right edge in a fixed order: text, image, drop-down. In a 100
    // by 21 cell with a scaled 1 of 1 and a width of 0, buttons are 20 square; the three start at
    // x = 79, 59 and 39, and the content is 39 wide.
    ButtonLayout l;
    const int d = DpiHelper::ToDevice(1);
    const int h = cellSize.height() - d;
    const int w = buttonWidth > 0 ? buttonWidth : h;
    const int right = cellSize.width();
    auto slot = [&](QRect& r) {
        // A hidden button takes no slot, so those after it move right: a lone drop-down button
        // starts at 79 in the same example. The count is raised first because it is also the
        // multiplier for the position.
        ++l.Slots;
        r = QRect(right - l.Slots * w - d, 0, w, h);
    };
    if (textButton)
        slot(l.TextButton);
    if (imageButton)
        slot(l.ImageButton);
    if (dropDownButton)
        slot(l.DropDownButton);
    // Without buttons the content runs to the right edge. Three buttons of width 40 in a cell 100
    // wide give 100 - 120 - 1 = -21, which the clamp turns into a content width of 0.
    const int contentRight = l.Slots > 0 ? right - l.Slots * w - d : right;
    l.Content = QRect(0, 0, std::max(contentRight, 0), cellSize.height());
    return l;
}

DataGridViewCustomTextCell::ButtonLayout DataGridViewCustomTextCell::Layout(int rowIndex) const
{
    // Works from the settings and the size alone; whether the buttons show at the moment is a
    // separate question for IsButtonShow.
    return LayoutButtons(GetSize(rowIndex), ShowTextButton(), ShowImageButton(), ShowDropDownButton(), ButtonWidth());
}

bool DataGridViewCustomTextCell::IsButtonShow(int rowIndex) const
{
    const PlatformDataGridView* grid = DataGridView();
    const int row = ResolveRow(rowIndex);
    const int col = ColumnIndex();
    if (!grid || row < 0 || col < 0)
        return false;
    // In the full row and column modes every selected row or column shows its buttons, so several
    // cells can show them at once. The two header modes also accept the current cell, which may
    // lie outside a selected row or column.
    switch (grid->SelectionMode()) {
    case DataGridViewSelectionMode::CellSelect:
        return IsCurrent(row);
    case DataGridViewSelectionMode::FullRowSelect:
        return grid->IsRowSelected(row);
    case DataGridViewSelectionMode::FullColumnSelect:
        return grid->IsColumnSelected(col);
    case DataGridViewSelectionMode::RowHeaderSelect:
        return grid->IsRowSelected(row) || IsCurrent(row);
    case DataGridViewSelectionMode::ColumnHeaderSelect:
        return grid->IsColumnSelected(col) || IsCurrent(row);
    }
    return false;
}

bool DataGridViewCustomTextCell::ButtonsReadOnly(int rowIndex)
{
    const int row = ResolveRow(rowIndex);
    // The event starts with the cell's own read-only flag, but that flag alone hides nothing: a
    // read-only cell keeps its buttons until a handler sets Handled.
    DataGridViewCellIndividualAttributeEventArgs e(IsReadOnly(row), ColumnIndex(), row);
    OnCellIndividualAttribute(e);
    // Reads just the local arguments, because a handler may have destroyed the cell by now.
    return e.Handled && e.ReadOnly();
}

DataGridViewCustomTextCell::HitTestResult DataGridViewCustomTextCell::HitTest(
    int columnIndex, int rowIndex, const QPoint& point)
{
    Q_UNUSED(columnIndex);
    const int row = ResolveRow(rowIndex);
    const QSize size = GetSize(row);
    // The point is relative to the cell, so a drag that has left the cell gives None rather than
    // Text.
    if (!QRect(QPoint(0, 0), size).contains(point))
        return HitTestResult::None;
    const bool any = ShowTextButton() || ShowImageButton() || ShowDropDownButton();
    // Tested before ButtonsReadOnly, so the host is not asked about buttons that do not show
    // anyway.
    if (!any || !IsButtonShow(row))
        return HitTestResult::Text;
    QPointer<DataGridViewCustomTextCell> self(this);
    // The question raises an event, so self is tested after it. A destroyed cell answers Text, and
    // the mouse handlers then find out through their own guards.
    if (ButtonsReadOnly(row) || !self)
        return HitTestResult::Text;
    const ButtonLayout l = Layout(row);
    if (!l.TextButton.isEmpty() && l.TextButton.contains(point))
        return HitTestResult::TextButton;
    if (!l.ImageButton.isEmpty() && l.ImageButton.contains(point))
        return HitTestResult::ImageButton;
    // In a read-only cell all the area not taken by the other two buttons acts as the drop-down
    // button, text included. This test therefore has to follow theirs.
    if (!l.DropDownButton.isEmpty() && IsReadOnly(row))
        return HitTestResult::DropDownButton;
    if (!l.DropDownButton.isEmpty() && l.DropDownButton.contains(point))
        return HitTestResult::DropDownButton;
    return HitTestResult::Text;
}

ButtonState DataGridViewCustomTextCell::DropDownButtonState(int rowIndex) const
{
    // The state fields describe the tracked row alone. With the pointer on a button in row 3,
    // painting row 4 asks the same object and gets Normal.
    return ResolveRow(rowIndex) == trackRow_ ? dropDownButtonState : ButtonState::Normal;
}
ButtonState DataGridViewCustomTextCell::ImageButtonState(int rowIndex) const
{
    return ResolveRow(rowIndex) == trackRow_ ? imageButtonState : ButtonState::Normal;
}
ButtonState DataGridViewCustomTextCell::TextButtonState(int rowIndex) const
{
    return ResolveRow(rowIndex) == trackRow_ ? textButtonState : ButtonState::Normal;
}
bool DataGridViewCustomTextCell::IsMouseDowning(int rowIndex) const
{
    return ResolveRow(rowIndex) == trackRow_ && mouseDowning;
}

// --- Formatting and painting ---

QVariant DataGridViewCustomTextCell::GetFormattedValue(
    const QVariant& value, int rowIndex, DataGridViewCellStyle& cellStyle) const
{
    const QString format = FormatString();
    // A format replaces the base formatting altogether, so cellStyle plays no part then. Invalid
    // and null values take the base path even when a format is set.
    if (!format.isEmpty() && value.isValid() && !value.isNull())
        return Platform::FormatComposite(format, value);
    return DataGridViewTextBoxCell::GetFormattedValue(value, rowIndex, cellStyle);
}

void DataGridViewCustomTextCell::Paint(QPainter& graphics, const QRect& clipBounds, const QRect& cellBounds,
    int rowIndex, DataGridViewElementStates cellState, const QVariant& value, const QVariant& formattedValue,
    const QString& errorText, const DataGridViewCellStyle& cellStyle, DataGridViewPaintParts paintParts)
{
    // Two events may be raised below, and either handler can destroy the cell, so self is tested
    // after each.
    QPointer<DataGridViewCustomTextCell> self(this);
    const int row = ResolveRow(rowIndex);
    // The platform paints all but the content and the border.
    DataGridViewTextBoxCell::Paint(graphics, clipBounds, cellBounds, row, cellState, value, formattedValue, errorText,
        cellStyle,
        paintParts & ~DataGridViewPaintParts(DataGridViewPaintPart::ContentForeground | DataGridViewPaintPart::Border));
    // The content is the whole cell unless buttons are drawn, so text uses the full width where
    // the host hides them.
    QRect content = cellBounds;
    const bool any = ShowTextButton() || ShowImageButton() || ShowDropDownButton();
    if (any && IsButtonShow(row) && paintParts.testFlag(DataGridViewPaintPart::ContentForeground)) {
        const bool readOnlyButtons = ButtonsReadOnly(row);
        if (!self)
            return;
        if (!readOnlyButtons) {
            // Laid out from the bounds being painted, in cell coordinates, then moved by the
            // cell's top left corner.
            const ButtonLayout l = LayoutButtons(
                cellBounds.size(), ShowTextButton(), ShowImageButton(), ShowDropDownButton(), ButtonWidth());
            const QPoint o = cellBounds.topLeft();
            const bool enabled = DataGridView() && DataGridView()->isEnabled();
            // A disabled grid overrides hover and press for all three buttons.
            auto state = [&](ButtonState s) { return enabled ? s : ButtonState::Disabled; };
            if (!l.TextButton.isEmpty())
                ControlPaint::DrawButton(graphics, l.TextButton.translated(o), ButtonText(),
                    cellStyle.SelectionBackColor(), state(TextButtonState(row)));
            if (!l.ImageButton.isEmpty())
                ControlPaint::DrawImageButton(graphics, l.ImageButton.translated(o), ButtonImageKey(),
                    cellStyle.SelectionBackColor(), state(ImageButtonState(row)));
            if (!l.DropDownButton.isEmpty()) {
                const QRect r = l.DropDownButton.translated(o);
                // The fill comes first because the button is drawn over it.
                if (Orvane::Application::MachineSpec::IsWindows10Later())
                    ControlPaint::FillRectangle(graphics, r, Platform::SystemColors::Control());
                ControlPaint::DrawComboButton(graphics, r, state(DropDownButtonState(row)));
            }
            content = l.Content.translated(o);
        }
    }
    if (paintParts.testFlag(DataGridViewPaintPart::ContentForeground)) {
        // The content has three sources, tried in turn: a handler that sets Handled, the value
        // list's name for the value, and the formatted text.
        DataGridViewCellContentPaintingEventArgs e(graphics, ColumnIndex(), row, content, cellBounds, clipBounds,
            cellStyle, cellState, value, formattedValue, errorText);
        OnCellContentPainting(e);
        if (!self)
            return;
        if (!e.Handled) {
            // The name of a value-list value stands for the value.
            const auto* column = CustomColumn();
            // The lookup takes the raw value, not the formatted one, so a format string cannot
            // spoil the match. A value without a name falls through to the formatted text.
            if (column && column->ValueList && value.isValid() && value.canConvert<QString>()) {
                const QString name = column->ValueList->NameOfValue(value.toString());
                if (!name.isEmpty()) {
                    const bool selected = cellState.testFlag(DataGridViewElementState::Selected);
                    const QRect r = InsideBorder(content);
                    ControlPaint::DrawTextItem(graphics, name,
                        cellStyle.Font().value_or(DataGridView() ? DataGridView()->font() : QFont()), r,
                        selected ? cellStyle.SelectionForeColor() : cellStyle.ForeColor(),
                        selected ? cellStyle.SelectionBackColor() : cellStyle.BackColor(),
                        ControlPaint::HorizontalAlignment::Left);
                    // Keeps the formatted text from being drawn over the name.
                    e.Handled = true;
                }
            }
        }
        if (!e.Handled)
            PaintCellText(graphics, InsideBorder(content), formattedValue.toString(), cellState, cellStyle);
    }
    // Drawn last so that the border lies on top of buttons and content.
    if (paintParts.testFlag(DataGridViewPaintPart::Border))
        PaintBorder(graphics, clipBounds, cellBounds, cellStyle);
}

QRect DataGridViewCustomTextCell::GetEditingPanelBounds(const QRect& cellBounds, int rowIndex) const
{
    QRect r = DataGridViewTextBoxCell::GetEditingPanelBounds(cellBounds, rowIndex);
    if (!IsButtonShow(rowIndex))
        return r;
    const ButtonLayout l
        = LayoutButtons(cellBounds.size(), ShowTextButton(), ShowImageButton(), ShowDropDownButton(), ButtonWidth());
    if (l.Slots == 0)
        return r;
    // Repeats the width rule of LayoutButtons and must change along with it. An editor 98 wide
    // next to three buttons of 20 shrinks to 38; the clamp covers buttons that need more than the
    // editor has.
    const int w = ButtonWidth() > 0 ? ButtonWidth() : cellBounds.height() - DpiHelper::ToDevice(1);
    r.setWidth(std::max(r.width() - l.Slots * w, 0));
    return r;
}

// --- Mouse ---

bool DataGridViewCustomTextCell::ClickReachesPlatform(int rowIndex) const
{
    // Relies on the flag OnMouseDown sets, so the answer changes only once that handler has seen
    // the press on a button.
    return !IsMouseDowning(rowIndex);
}

void DataGridViewCustomTextCell::ResetStates(int rowIndex)
{
    // Remembered before the reset, so a row is repainted only if a button in it looked different.
    // A negative row, as before the first tracking, has nothing to repaint. The press flag and the
    // tracked row are left to the callers.
    const bool changed = dropDownButtonState != ButtonState::Normal || imageButtonState != ButtonState::Normal
        || textButtonState != ButtonState::Normal;
    dropDownButtonState = imageButtonState = textButtonState = ButtonState::Normal;
    if (changed && rowIndex >= 0)
        Invalidate(rowIndex);
}

void DataGridViewCustomTextCell::OnMouseDown(DataGridViewCellMouseEventArgs& e)
{
    if (e.Button() != Qt::LeftButton || !Orvane::Application::ModifierKeys::None())
        return;
    QPointer<DataGridViewCustomTextCell> self(this);
    const HitTestResult hit = HitTest(e.ColumnIndex(), e.RowIndex(), e.Location());
    if (!self)
        return;
    if (hit != HitTestResult::DropDownButton && hit != HitTestResult::ImageButton && hit != HitTestResult::TextButton)
        return;
    // The old row is reset while trackRow_ still names it; after the switch its highlighted button
    // would not be repainted.
    if (trackRow_ != e.RowIndex())
        ResetStates(trackRow_);
    trackRow_ = e.RowIndex();
    mouseDowning = true;
    // Exactly one button becomes Pressed, as the earlier return leaves only the three button hits.
    dropDownButtonState = hit == HitTestResult::DropDownButton ? ButtonState::Pressed : ButtonState::Normal;
    imageButtonState = hit == HitTestResult::ImageButton ? ButtonState::Pressed : ButtonState::Normal;
    textButtonState = hit == HitTestResult::TextButton ? ButtonState::Pressed : ButtonState::Normal;
    Invalidate(e.RowIndex());
}

void DataGridViewCustomTextCell::OnMouseMove(DataGridViewCellMouseEventArgs& e)
{
    QPointer<DataGridViewCustomTextCell> self(this);
    // Entering another row also ends a press, so holding a button in row 2 and releasing in row 3
    // clicks nothing.
    if (trackRow_ != e.RowIndex()) {
        ResetStates(trackRow_);
        mouseDowning = false;
        trackRow_ = e.RowIndex();
    }
    const HitTestResult hit = HitTest(e.ColumnIndex(), e.RowIndex(), e.Location());
    if (!self)
        return;
    // During a press the button under the pointer looks pressed, not hot: dragging off it shows
    // Normal, and dragging back shows Pressed again.
    const ButtonState on = mouseDowning ? ButtonState::Pressed : ButtonState::Hot;
    const ButtonState drop = hit == HitTestResult::DropDownButton ? on : ButtonState::Normal;
    const ButtonState image = hit == HitTestResult::ImageButton ? on : ButtonState::Normal;
    const ButtonState text = hit == HitTestResult::TextButton ? on : ButtonState::Normal;
    // Moves within the same button change nothing, and leaving here avoids a repaint for each of
    // them.
    if (drop == dropDownButtonState && image == imageButtonState && text == textButtonState)
        return;
    dropDownButtonState = drop;
    imageButtonState = image;
    textButtonState = text;
    Invalidate(e.RowIndex());
}

void DataGridViewCustomTextCell::OnMouseLeave(int rowIndex)
{
    // A leave for an old row can arrive after a move has begun tracking the new one; it must not
    // wipe the new row's state.
    if (rowIndex != trackRow_)
        return;
    mouseDowning = false;
    ResetStates(rowIndex);
    Invalidate(rowIndex);
}

void DataGridViewCustomTextCell::OnMouseUp(DataGridViewCellMouseEventArgs& e)
{
    // A release counts only if the press began on a button and tracking has not moved to another
    // row or been ended by a leave.
    if (e.Button() != Qt::LeftButton || !IsMouseDowning(e.RowIndex()))
        return;
    QPointer<DataGridViewCustomTextCell> self(this);
    // Cleared before the hit test, which raises an event: a handler that asks about the cell then
    // no longer sees a press.
    mouseDowning = false;
    dropDownButtonState = imageButtonState = textButtonState = ButtonState::Normal;
    const HitTestResult hit = HitTest(e.ColumnIndex(), e.RowIndex(), e.Location());
    if (!self)
        return;
    // The button under the pointer at release becomes Hot, and that state also picks the event
    // below. A release over text or outside the cell leaves all three Normal and raises nothing.
    if (hit == HitTestResult::DropDownButton)
        dropDownButtonState = ButtonState::Hot;
    else if (hit == HitTestResult::ImageButton)
        imageButtonState = ButtonState::Hot;
    else if (hit == HitTestResult::TextButton)
        textButtonState = ButtonState::Hot;
    Invalidate(e.RowIndex());
    // A modifier key held at release cancels the click, but the pressed look has already been
    // cleared.
    if (!Orvane::Application::ModifierKeys::None())
        return;
    const DataGridViewCellEventArgs a(e.ColumnIndex(), e.RowIndex());
    if (dropDownButtonState == ButtonState::Hot) {
        OnDropDownButtonClicked(a);
        // The host's handler runs before the list opens and may have destroyed the cell.
        if (self)
            OpenValueList(e.RowIndex());
    } else if (imageButtonState == ButtonState::Hot) {
        OnImageButtonClicked(a);
    } else if (textButtonState == ButtonState::Hot) {
        OnTextButtonClicked(a);
    }
}

void DataGridViewCustomTextCell::OpenValueList(int rowIndex)
{
    DataGridViewCustomTextColumn* column = CustomColumn();
    PlatformDataGridView* grid = DataGridView();
    // The row is checked against the count because the click handler that ran just before may have
    // removed rows.
    if (!column || !column->ValueList || !grid || rowIndex < 0 || rowIndex >= grid->RowCount())
        return;
    // A copy, also captured by the handler below, so the index the user picks refers to the items
    // displayed even if the column's list changes while the form is open.
    const Orvane::Tools::ValueList list = *column->ValueList;
    QVariantList items;
    items.reserve(list.Count());
    for (const Orvane::Tools::ValueListItem& item : list.Items())
        items.append(QVariant::fromValue(item));
    auto* form = new DropDownFormListBox(grid);
    form->SetDropDownItems(items);
    // Starts the list at the entry for the cell's present value.
    form->SetSelectedIndex(list.IndexOfValue(GetValue(rowIndex).toString()));
    const QRect cell = grid->GetCellDisplayRectangle(ColumnIndex(), rowIndex);
    // The form is placed in screen coordinates, so the cell's corner is mapped from the grid
    // first.
    form->CalcBounds(QRect(grid->mapToGlobal(cell.topLeft()), cell.size()));
    QPointer<PlatformDataGridView> gridAlive(grid);
    QPointer<DataGridViewCustomTextColumn> columnAlive(column);
    QPointer<DataGridViewCustomTextCell> self(this);
    const int col = ColumnIndex();
    // The choice comes later, when grid, column or cell may be gone, hence the guarded pointers.
    // With the grid as context, Qt also drops the connection when the grid is destroyed.
    connect(form, &DropDownFormListBox::Selected, grid,
        [gridAlive, columnAlive, self, list, col, rowIndex](const SelectedIndexEventArgs& e) {
            if (!gridAlive || !columnAlive || !self || e.Index() < 0 || e.Index() >= list.Count())
                return;
            // Columns may have been moved or removed and rows deleted meanwhile. The value is
            // written only if the same column still sits at that index and the row exists.
            if (col >= gridAlive->ColumnCount() || gridAlive->Columns().Item(col) != columnAlive
                || rowIndex >= gridAlive->RowCount())
                return;
            // The column can cancel the choice or change it: the value written is the one the
            // arguments hold after the call.
            SelectingIndexEventArgs a(e.Index(), list.Item(e.Index()).Value);
            columnAlive->OnValueListSelecting(self, a);
            // The grid is tested again because the column's handler may have closed it.
            if (gridAlive && !a.Cancel)
                gridAlive->SetValue(col, rowIndex, a.Value());
        });
    // Stored before Show, so OpenDropDown already returns the form while it is being shown. The
    // guarded pointer clears itself when the form is destroyed.
    dropDown_ = form;
    form->Show(grid);
}

// --- Raising events ---

void DataGridViewCustomTextCell::OnDropDownButtonClicked(const DataGridViewCellEventArgs& e)
{
    QPointer<DataGridViewCustomTextCell> self(this);
    // The column is fetched before the event, so the arguments go to the one that owned the cell
    // at the click, or to none if a handler destroyed it.
    QPointer<DataGridViewCustomTextColumn> column = CustomColumn();
    emit DropDownButtonClicked(e);
    if (self && column)
        column->OnDropDownButtonClicked(this, e);
}

void DataGridViewCustomTextCell::OnImageButtonClicked(const DataGridViewCellEventArgs& e)
{
    QPointer<DataGridViewCustomTextCell> self(this);
    QPointer<DataGridViewCustomTextColumn> column = CustomColumn();
    emit ImageButtonClicked(e);
    if (self && column)
        column->OnImageButtonClicked(this, e);
}

void DataGridViewCustomTextCell::OnTextButtonClicked(const DataGridViewCellEventArgs& e)
{
    QPointer<DataGridViewCustomTextCell> self(this);
    QPointer<DataGridViewCustomTextColumn> column = CustomColumn();
    emit TextButtonClicked(e);
    if (self && column)
        column->OnTextButtonClicked(this, e);
}

void DataGridViewCustomTextCell::OnCellContentPainting(DataGridViewCellContentPaintingEventArgs& e)
{
    QPointer<DataGridViewCustomTextCell> self(this);
    QPointer<DataGridViewCustomTextColumn> column = CustomColumn();
    emit CellContentPainting(e);
    // Unlike the click events, this one stops at the cell when its handler has painted the
    // content; the column would otherwise paint over it.
    if (self && column && !e.Handled)
        column->OnCellContentPainting(this, e);
}

void DataGridViewCustomTextCell::OnCellIndividualAttribute(DataGridViewCellIndividualAttributeEventArgs& e)
{
    QPointer<DataGridViewCustomTextCell> self(this);
    QPointer<DataGridViewCustomTextColumn> column = CustomColumn();
    emit CellIndividualAttribute(e);
    // Passed on even when Handled is set, so the column's handlers see the cell's answer and have
    // the last word on it.
    if (self && column)
        column->OnCellIndividualAttribute(this, e);
}

} // namespace Orvane::Forms::Controls
