/*
 * Gives grid cells their look, text conversion and input handling, while values, selection and the
 * current position stay in the grid. Calls that take a row resolve it first, then ask the grid;
 * without a grid they return an empty result, false or do nothing. The raw value goes through
 * formatting before display, and edited text comes back through parsing with the old value as a
 * guide to its type. Painting is layered from background to border, so derived kinds can replace
 * the content and reuse the shared steps. Text and combo cells name an editing control, whereas
 * check box cells write the flipped value straight to the grid. Cloning creates an object of the
 * right kind and then copies settings level by level.
 */
#include "Forms/Controls/grid/DataGridViewCell.h"

#include "Forms/ControlPaint.h"
#include "Forms/Controls/grid/DataGridViewColumn.h"
#include "Forms/Controls/grid/GridDetail.h"
#include "Forms/Controls/grid/PlatformDataGridView.h"
#include "host/MathFunctions.h"
#include "platform/Format.h"
#include "platform/Geometry.h"
#include "platform/PlatformPaint.h"
#include "platform/SystemColors.h"
#include "platform/TextRenderer.h"

#include <QKeyEvent>
#include <QPainter>

namespace Orvane::Forms::Controls {

using Platform::Bottom;
using Platform::Right;
using Platform::TextFormatFlags;

using Detail::IsIntegerValue;
using Detail::IsNumberValue;

// --- DataGridViewCell ---

DataGridViewCell::DataGridViewCell() = default;
DataGridViewCell::~DataGridViewCell() = default;

// Gives -1 while the cell belongs to no column, so callers must be ready for a negative index.
int DataGridViewCell::ColumnIndex() const
{
    return column_ ? column_->Index() : -1;
}

// An equal style returns early and causes no repaint. A cell with its own row repaints only
// itself, but a column's template repaints the whole column because its style shows in many rows.
// With neither a row nor a column, the style is just stored.
void DataGridViewCell::SetStyle(const DataGridViewCellStyle& style)
{
    if (style == style_)
        return;
    style_ = style;
    if (rowIndex_ >= 0)
        Invalidate();
    else if (column_)
        column_->InvalidateColumn();
}

// The virtual CreateInstance picks the class and the virtual CopySettingsTo fills it. The copy has
// no grid, column or row yet, and no QObject parent, so the caller has to take ownership of it.
DataGridViewCell* DataGridViewCell::Clone() const
{
    DataGridViewCell* c = CreateInstance();
    CopySettingsTo(*c);
    return c;
}

// A derived kind must override this, or its clones would come out as plain base cells.
DataGridViewCell* DataGridViewCell::CreateInstance() const
{
    return new DataGridViewCell;
}

// Copies the style but deliberately not the grid, column or row: those say where a cell sits, not
// how it is set up. Overrides call this first and then add their own settings.
void DataGridViewCell::CopySettingsTo(DataGridViewCell& clone) const
{
    clone.style_ = style_;
}

QMetaType DataGridViewCell::ValueType() const
{
    return QMetaType::fromType<QString>();
}

QVariant DataGridViewCell::GetValue(int rowIndex) const
{
    return grid_ ? grid_->Value(ColumnIndex(), ResolveRow(rowIndex)) : QVariant();
}

bool DataGridViewCell::SetValue(const QVariant& value, int rowIndex)
{
    return grid_ && grid_->SetValue(ColumnIndex(), ResolveRow(rowIndex), value);
}

bool DataGridViewCell::IsSelected(int rowIndex) const
{
    return grid_ && grid_->IsCellSelected(ColumnIndex(), ResolveRow(rowIndex));
}

bool DataGridViewCell::IsReadOnly(int rowIndex) const
{
    return grid_ && grid_->IsCellReadOnly(ColumnIndex(), ResolveRow(rowIndex));
}

// A template asked without a row resolves to -1, and the final test keeps that from matching a
// current address whose row is also negative.
bool DataGridViewCell::IsCurrent(int rowIndex) const
{
    if (!grid_)
        return false;
    const DataGridViewCellAddress c = grid_->CurrentCellAddress();
    return c.ColumnIndex == ColumnIndex() && c.RowIndex == ResolveRow(rowIndex) && c.RowIndex >= 0;
}

// With no grid or column, or a row outside 0 to RowCount() - 1, the result is a default QSize,
// which Qt treats as invalid (-1 by -1), not as zero. A column 80 wide and a row 22 high give 80
// by 22.
QSize DataGridViewCell::GetSize(int rowIndex) const
{
    if (!grid_ || !column_)
        return {};
    const int row = ResolveRow(rowIndex);
    if (row < 0 || row >= grid_->RowCount())
        return {};
    return QSize(column_->Width(), grid_->RowHeight(row));
}

void DataGridViewCell::Invalidate(int rowIndex) const
{
    if (grid_)
        grid_->InvalidateCell(ColumnIndex(), ResolveRow(rowIndex));
}

// The style is passed by reference to the formatting event and read only afterwards, so the order
// of these steps matters.
QVariant DataGridViewCell::GetFormattedValue(
    const QVariant& rawValue, int rowIndex, DataGridViewCellStyle& cellStyle) const
{
    QVariant value = rawValue;
    if (grid_) {
        DataGridViewCellFormattingEventArgs e(ColumnIndex(), ResolveRow(rowIndex), value, cellStyle);
        grid_->OnCellFormatting(e);
        // A handler that sets FormattingApplied has the last word: neither the null value nor the
        // number format touches its result.
        if (e.FormattingApplied)
            return e.Value;
        value = e.Value;
    }
    // Comes before the number format, so an empty value shows the style's null value, or an empty
    // string when none is set.
    if (!value.isValid() || value.isNull())
        return cellStyle.NullValue().isValid() ? cellStyle.NullValue() : QVariant(QString());
    if (!cellStyle.Format().isEmpty() && IsNumberValue(value)) {
        // Integers go through a 64-bit integer rather than a double, which could not hold every
        // digit above 2^53.
        if (IsIntegerValue(value))
            return Platform::FormatNumber(value.toLongLong(), cellStyle.Format());
        return Platform::FormatNumber(value.toDouble(), cellStyle.Format());
    }
    if (value.canConvert<QString>())
        return value.toString();
    return QString();
}

QVariant DataGridViewCell::ParseFormattedValue(const QString& text, const QVariant& oldValue, bool& ok) const
{
    ok = true;
    // Numbers stay numbers when the text is one; other texts replace them
    // as text only when the old value was text or empty.
    if (IsNumberValue(oldValue)) {
        // Clearing a number is accepted: the result is an invalid QVariant with `ok` still true.
        if (text.trimmed().isEmpty())
            return QVariant();
        // Qt's plain number conversions reject group separators, so commas go first: "1,234"
        // becomes 1234.
        const QString plain = text.trimmed().remove(u',');
        bool converted = false;
        if (IsIntegerValue(oldValue)) {
            const qlonglong n = plain.toLongLong(&converted);
            if (converted)
                return n;
        }
        // Integer cells get here too when the text is no 64-bit integer, so "2.5" typed over 7
        // yields the double 2.5. Text such as "abc" fails here as well, and the old value is
        // returned with `ok` false.
        const double d = plain.toDouble(&converted);
        if (converted)
            return d;
        ok = false;
        return oldValue;
    }
    return text;
}

// A selected cell painted without the SelectionBackground part falls back to its ordinary back
// colour if Background is requested. With neither part nothing is filled.
void DataGridViewCell::PaintCellBackground(QPainter& graphics, const QRect& bounds, DataGridViewElementStates cellState,
    const DataGridViewCellStyle& cellStyle, DataGridViewPaintParts paintParts)
{
    const bool selected = cellState.testFlag(DataGridViewElementState::Selected);
    if (selected && paintParts.testFlag(DataGridViewPaintPart::SelectionBackground))
        ControlPaint::FillRectangle(graphics, bounds, cellStyle.SelectionBackColor());
    else if (paintParts.testFlag(DataGridViewPaintPart::Background))
        ControlPaint::FillRectangle(graphics, bounds, cellStyle.BackColor());
}

void DataGridViewCell::PaintCellText(QPainter& graphics, const QRect& bounds, const QString& text,
    DataGridViewElementStates cellState, const DataGridViewCellStyle& cellStyle) const
{
    if (text.isEmpty() || bounds.width() <= 0 || bounds.height() <= 0)
        return;
    const QMargins pad = cellStyle.Padding();
    // Padding shrinks the rectangle from each side: a width of 99 with 4 left and 2 right leaves
    // 93 for the text.
    const QRect r(bounds.x() + pad.left(), bounds.y() + pad.top(), bounds.width() - pad.left() - pad.right(),
        bounds.height() - pad.top() - pad.bottom());
    const TextFormatFlags flags = Detail::StyleTextFlags(cellStyle);
    const bool selected = cellState.testFlag(DataGridViewElementState::Selected);
    const QColor fore = selected ? cellStyle.SelectionForeColor() : cellStyle.ForeColor();
    // The font comes from the style, then from the grid, then from the application default.
    const QFont font = cellStyle.Font().value_or(grid_ ? grid_->font() : QFont());
    Platform::TextRenderer::DrawText(graphics, text, font, r, fore, flags);
}

// Removes the last pixel column and row, where the border goes: a 100 by 22 cell has a 99 by 21
// interior. The origin stays put because there is no left or top border.
QRect DataGridViewCell::InsideBorder(const QRect& cellBounds)
{
    return QRect(cellBounds.x(), cellBounds.y(), cellBounds.width() - 1, cellBounds.height() - 1);
}

// Background, text, focus and border are drawn in that order, each only if its part is requested.
// The first three stay in the interior, while the border gets the full cell bounds. The focus
// rectangle is left out during editing.
void DataGridViewCell::Paint(QPainter& graphics, const QRect& clipBounds, const QRect& cellBounds, int rowIndex,
    DataGridViewElementStates cellState, const QVariant& value, const QVariant& formattedValue,
    const QString& errorText, const DataGridViewCellStyle& cellStyle, DataGridViewPaintParts paintParts)
{
    Q_UNUSED(rowIndex);
    Q_UNUSED(value);
    Q_UNUSED(errorText);
    const QRect inside = InsideBorder(cellBounds);
    PaintCellBackground(graphics, inside, cellState, cellStyle, paintParts);
    if (paintParts.testFlag(DataGridViewPaintPart::ContentForeground))
        PaintCellText(graphics, inside, formattedValue.toString(), cellState, cellStyle);
    if (paintParts.testFlag(DataGridViewPaintPart::Focus) && grid_ && grid_->hasFocus() && IsCurrent(rowIndex)
        && !grid_->IsCurrentCellInEditMode())
        Platform::PlatformPaint::DrawFocusRectangle(graphics, inside.adjusted(0, 0, -1, -1));
    if (paintParts.testFlag(DataGridViewPaintPart::Border))
        PaintBorder(graphics, clipBounds, cellBounds, cellStyle);
}

// Only the right and bottom lines are drawn, so neighbouring cells share a single line between
// them. The bounds must be those of the whole cell, not the interior.
void DataGridViewCell::PaintBorder(
    QPainter& graphics, const QRect& clipBounds, const QRect& bounds, const DataGridViewCellStyle& cellStyle)
{
    Q_UNUSED(clipBounds);
    Q_UNUSED(cellStyle);
    const QColor grid = grid_ ? grid_->GridColor() : Platform::SystemColors::ControlDark();
    ControlPaint::FillRectangle(graphics, QRect(Right(bounds) - 1, bounds.y(), 1, bounds.height()), grid);
    ControlPaint::FillRectangle(graphics, QRect(bounds.x(), Bottom(bounds) - 1, bounds.width(), 1), grid);
}

QRect DataGridViewCell::GetEditingPanelBounds(const QRect& cellBounds, int rowIndex) const
{
    Q_UNUSED(rowIndex);
    return InsideBorder(cellBounds);
}

// Depends on the virtual EditType alone, so a kind that returns None cannot be edited without
// overriding this as well. Read-only state is not considered here.
bool DataGridViewCell::CanBeginEdit(int rowIndex) const
{
    Q_UNUSED(rowIndex);
    return EditType() != EditKind::None;
}

bool DataGridViewCell::ClickReachesPlatform(int rowIndex) const
{
    Q_UNUSED(rowIndex);
    return true;
}

void DataGridViewCell::OnMouseDown(DataGridViewCellMouseEventArgs&)
{
}
void DataGridViewCell::OnMouseMove(DataGridViewCellMouseEventArgs&)
{
}
void DataGridViewCell::OnMouseUp(DataGridViewCellMouseEventArgs&)
{
}
void DataGridViewCell::OnMouseClick(DataGridViewCellMouseEventArgs&)
{
}
void DataGridViewCell::OnMouseEnter(int)
{
}
void DataGridViewCell::OnMouseLeave(int)
{
}
// False tells the caller that the key was not used.
bool DataGridViewCell::OnKeyDown(QKeyEvent&, int)
{
    return false;
}

// --- DataGridViewTextBoxCell ---

DataGridViewTextBoxCell::DataGridViewTextBoxCell() = default;

DataGridViewCell* DataGridViewTextBoxCell::CreateInstance() const
{
    return new DataGridViewTextBoxCell;
}

void DataGridViewTextBoxCell::CopySettingsTo(DataGridViewCell& clone) const
{
    DataGridViewCell::CopySettingsTo(clone);
    // The cast checks the kind of the target; one of another kind receives only the base settings.
    if (auto* c = qobject_cast<DataGridViewTextBoxCell*>(&clone))
        c->maxInputLength_ = maxInputLength_;
}

// --- DataGridViewCheckBoxCell ---

DataGridViewCheckBoxCell::DataGridViewCheckBoxCell() = default;

DataGridViewCell* DataGridViewCheckBoxCell::CreateInstance() const
{
    return new DataGridViewCheckBoxCell;
}

void DataGridViewCheckBoxCell::CopySettingsTo(DataGridViewCell& clone) const
{
    DataGridViewCell::CopySettingsTo(clone);
    if (auto* c = qobject_cast<DataGridViewCheckBoxCell*>(&clone)) {
        c->trueValue_ = trueValue_;
        c->falseValue_ = falseValue_;
        c->threeState_ = threeState_;
    }
}

// Follows the type of the configured true value, so a cell using "Y" and "N" holds strings. It is
// bool when none is set.
QMetaType DataGridViewCheckBoxCell::ValueType() const
{
    return trueValue_.isValid() ? trueValue_.metaType() : QMetaType::fromType<bool>();
}

// The configured values are tested before the plain bool, so a cell whose true value is `false`
// reads inverted as intended. With "Y" and "N" configured, a stored `true` still counts as
// checked.
Qt::CheckState DataGridViewCheckBoxCell::CheckStateOf(const QVariant& value) const
{
    if (trueValue_.isValid() && value == trueValue_)
        return Qt::Checked;
    if (falseValue_.isValid() && value == falseValue_)
        return Qt::Unchecked;
    if (value.typeId() == QMetaType::Bool)
        return value.toBool() ? Qt::Checked : Qt::Unchecked;
    if (value.typeId() == QMetaType::Int && threeState_) {
        const int v = value.toInt();
        // Stored integers use 0 unchecked, 1 checked and 2 indeterminate. Qt's enum numbers the
        // last two the other way round, so the value must be mapped and not cast directly.
        if (v >= 0 && v <= 2)
            return static_cast<Qt::CheckState>(v == 1 ? Qt::Checked : v == 2 ? Qt::PartiallyChecked : Qt::Unchecked);
    }
    return Qt::Unchecked;
}

// Anything not fully checked, including empty and indeterminate values, turns into the true value.
// With "Y" and "N", "N" gives "Y" and "Y" gives "N".
QVariant DataGridViewCheckBoxCell::ToggledValue(const QVariant& value) const
{
    const bool checked = CheckStateOf(value) == Qt::Checked;
    if (checked)
        return falseValue_.isValid() ? falseValue_ : QVariant(false);
    return trueValue_.isValid() ? trueValue_ : QVariant(true);
}

// Draws from the raw value and ignores the formatted one, since the state comes from CheckStateOf.
void DataGridViewCheckBoxCell::Paint(QPainter& graphics, const QRect& clipBounds, const QRect& cellBounds, int rowIndex,
    DataGridViewElementStates cellState, const QVariant& value, const QVariant& formattedValue,
    const QString& errorText, const DataGridViewCellStyle& cellStyle, DataGridViewPaintParts paintParts)
{
    Q_UNUSED(formattedValue);
    Q_UNUSED(errorText);
    const QRect inside = InsideBorder(cellBounds);
    PaintCellBackground(graphics, inside, cellState, cellStyle, paintParts);
    if (paintParts.testFlag(DataGridViewPaintPart::ContentForeground)) {
        const QSize glyph = Platform::CheckBoxRenderer::GetGlyphSize(Platform::CheckBoxState::UncheckedNormal);
        // Centres the glyph in the interior: a 13 by 13 glyph in 99 by 21 is offset by 43 and 4.
        const QRect box(inside.x() + (inside.width() - glyph.width()) / 2,
            inside.y() + (inside.height() - glyph.height()) / 2, glyph.width(), glyph.height());
        const bool enabled = DataGridView() ? DataGridView()->isEnabled() : true;
        ControlPaint::DrawCheckBox(
            graphics, box, CheckStateOf(value), enabled ? ButtonState::Normal : ButtonState::Disabled);
    }
    if (paintParts.testFlag(DataGridViewPaintPart::Focus) && DataGridView() && DataGridView()->hasFocus()
        && IsCurrent(rowIndex))
        Platform::PlatformPaint::DrawFocusRectangle(graphics, inside.adjusted(0, 0, -1, -1));
    if (paintParts.testFlag(DataGridViewPaintPart::Border))
        PaintBorder(graphics, clipBounds, cellBounds, cellStyle);
}

// The row is resolved once, so the read-only test, the read and the write all concern the same
// cell. A template called without a row does nothing.
void DataGridViewCheckBoxCell::Toggle(int rowIndex)
{
    const int row = ResolveRow(rowIndex);
    if (!DataGridView() || row < 0 || IsReadOnly(row))
        return;
    SetValue(ToggledValue(GetValue(row)), row);
}

// One template may serve many rows, so the pressed row is remembered rather than a simple flag.
// Pressing another button clears it.
void DataGridViewCheckBoxCell::OnMouseDown(DataGridViewCellMouseEventArgs& e)
{
    pressedRow_ = e.Button() == Qt::LeftButton ? e.RowIndex() : -1;
}

void DataGridViewCheckBoxCell::OnMouseClick(DataGridViewCellMouseEventArgs& e)
{
    const bool pressedHere = pressedRow_ == e.RowIndex();
    // Cleared before the button test, so one press can toggle at most once. Pressing in row 3 and
    // clicking in row 4 changes neither.
    pressedRow_ = -1;
    if (e.Button() == Qt::LeftButton && pressedHere)
        Toggle(e.RowIndex());
}

// Space with any modifier is left unused. Plain Space counts as used even when Toggle declines, as
// in a read-only cell.
bool DataGridViewCheckBoxCell::OnKeyDown(QKeyEvent& e, int rowIndex)
{
    if (e.key() != Qt::Key_Space || e.modifiers() != Qt::NoModifier)
        return false;
    Toggle(rowIndex);
    return true;
}

// --- DataGridViewComboBoxCell ---

DataGridViewComboBoxCell::DataGridViewComboBoxCell() = default;

DataGridViewCell* DataGridViewComboBoxCell::CreateInstance() const
{
    return new DataGridViewComboBoxCell;
}

void DataGridViewComboBoxCell::CopySettingsTo(DataGridViewCell& clone) const
{
    DataGridViewCell::CopySettingsTo(clone);
    if (auto* c = qobject_cast<DataGridViewComboBoxCell*>(&clone)) {
        // QStringList has value semantics, so later changes to one cell's items do not reach the
        // other.
        c->items_ = items_;
        c->dropDownWidth_ = dropDownWidth_;
    }
}

// The border is withheld from the base call and painted last, after the button. The button is
// drawn after the text and so lies over it where they overlap.
void DataGridViewComboBoxCell::Paint(QPainter& graphics, const QRect& clipBounds, const QRect& cellBounds, int rowIndex,
    DataGridViewElementStates cellState, const QVariant& value, const QVariant& formattedValue,
    const QString& errorText, const DataGridViewCellStyle& cellStyle, DataGridViewPaintParts paintParts)
{
    // The text as a text cell shows it, with the drop-down arrow at the right.
    DataGridViewCell::Paint(graphics, clipBounds, cellBounds, rowIndex, cellState, value, formattedValue, errorText,
        cellStyle, paintParts & ~DataGridViewPaintParts(DataGridViewPaintPart::Border));
    if (paintParts.testFlag(DataGridViewPaintPart::ContentForeground)) {
        const QRect inside = InsideBorder(cellBounds);
        // Makes the button as wide as the interior is high, but never wider than the cell: 99 by
        // 21 gives 21, and 10 by 21 gives 10. An interior with no area gets no button.
        const int w = std::min(inside.height(), inside.width());
        if (w > 0) {
            const QRect button(Right(inside) - w, inside.y(), w, inside.height());
            ControlPaint::DrawComboButton(graphics, button,
                DataGridView() && !DataGridView()->isEnabled() ? ButtonState::Disabled : ButtonState::Normal);
        }
    }
    if (paintParts.testFlag(DataGridViewPaintPart::Border))
        PaintBorder(graphics, clipBounds, cellBounds, cellStyle);
}

} // namespace Orvane::Forms::Controls
