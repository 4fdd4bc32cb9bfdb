/*
 * Stores the settings of a custom text column and passes its cells' events on to the column's
 * listeners. A setter runs its value through Store and invalidates the column only after a real
 * change, so setting the same value again costs no repaint. Cloning works in two steps:
 * CreateInstance makes a column with default settings, and CopySettingsTo fills it from this one.
 * The On... methods are the entry points for a cell's event, and each of them emits the matching
 * signal.
 */
#include "Forms/Controls/grid/DataGridViewCustomTextColumn.h"

#include "platform/Exceptions.h"

namespace Orvane::Forms::Controls {

namespace {

// Writes a column setting; false when it holds that value already (a null
// text and an empty one differ).
template <typename T> bool Store(T& own, const T& value)
{
    // General form, for the bool and int settings; a QString argument picks the overload below
    // instead.
    if (own == value)
        return false;
    own = value;
    return true;
}
bool Store(QString& own, const QString& value)
{
    // QString's own == calls a null and an empty text equal, hence the extra isNull() test: going
    // from null to "" is stored and repaints.
    if (own == value && own.isNull() == value.isNull())
        return false;
    own = value;
    return true;
}

} // namespace

DataGridViewCustomTextColumn::DataGridViewCustomTextColumn() : DataGridViewTextBoxColumn(new DataGridViewCustomTextCell)
{
}

void DataGridViewCustomTextColumn::SetShowDropDownButton(bool value)
{
    if (Store(showDropDownButton_, value))
        InvalidateColumn();
}

void DataGridViewCustomTextColumn::SetShowImageButton(bool value)
{
    if (Store(showImageButton_, value))
        InvalidateColumn();
}

void DataGridViewCustomTextColumn::SetShowTextButton(bool value)
{
    if (Store(showTextButton_, value))
        InvalidateColumn();
}

void DataGridViewCustomTextColumn::SetButtonImageKey(const QString& value)
{
    if (Store(buttonImageKey_, value))
        InvalidateColumn();
}

void DataGridViewCustomTextColumn::SetButtonText(const QString& value)
{
    if (Store(buttonText_, value))
        InvalidateColumn();
}

void DataGridViewCustomTextColumn::SetButtonWidth(int value)
{
    // Tested before Store, so a refused width leaves the old one in place and nothing is
    // repainted.
    if (value < 0)
        throw Platform::ArgumentOutOfRangeException("ButtonWidth", "the button width must not be negative");
    if (Store(buttonWidth_, value))
        InvalidateColumn();
}

void DataGridViewCustomTextColumn::SetFormatString(const QString& value)
{
    if (Store(formatString_, value))
        InvalidateColumn();
}

void DataGridViewCustomTextColumn::CheckCellTemplate(DataGridViewCell* cellTemplate) const
{
    // Comparing meta-objects demands the exact class, where qobject_cast would also let derived
    // kinds with their own Q_OBJECT through. A null template passes.
    if (cellTemplate && cellTemplate->metaObject() != &DataGridViewCustomTextCell::staticMetaObject)
        throw Platform::InvalidCastException("the cell template must be a DataGridViewCustomTextCell");
}

// Returns an unparented column that the caller must take over. A derived column has to override
// this, or its clones come out as this class.
DataGridViewColumn* DataGridViewCustomTextColumn::CreateInstance() const
{
    return new DataGridViewCustomTextColumn;
}

void DataGridViewCustomTextColumn::CopySettingsTo(DataGridViewColumn& clone) const
{
    // The base class copies its own settings first, and does so even when the clone turns out to
    // be another kind of column and the part below is skipped.
    DataGridViewTextBoxColumn::CopySettingsTo(clone);
    auto* c = qobject_cast<DataGridViewCustomTextColumn*>(&clone);
    if (!c)
        return;
    // The fields are written directly, not through the setters, so no InvalidateColumn runs for
    // the clone. A setting added to the class must be added here too, or clones lose it.
    c->showDropDownButton_ = showDropDownButton_;
    c->showImageButton_ = showImageButton_;
    c->showTextButton_ = showTextButton_;
    c->buttonImageKey_ = buttonImageKey_;
    c->buttonText_ = buttonText_;
    c->buttonWidth_ = buttonWidth_;
    c->formatString_ = formatString_;
    c->ValueList = ValueList;
}

void DataGridViewCustomTextColumn::OnDropDownButtonClicked(
    DataGridViewCustomTextCell* cell, const DataGridViewCellEventArgs& e)
{
    // An override that does not call this version keeps the signal from being emitted.
    emit DropDownButtonClicked(cell, e);
}

void DataGridViewCustomTextColumn::OnImageButtonClicked(
    DataGridViewCustomTextCell* cell, const DataGridViewCellEventArgs& e)
{
    emit ImageButtonClicked(cell, e);
}

void DataGridViewCustomTextColumn::OnTextButtonClicked(
    DataGridViewCustomTextCell* cell, const DataGridViewCellEventArgs& e)
{
    emit TextButtonClicked(cell, e);
}

void DataGridViewCustomTextColumn::OnCellContentPainting(
    DataGridViewCustomTextCell* cell, DataGridViewCellContentPaintingEventArgs& e)
{
    // The arguments go on by reference, so what a directly connected handler changes in them is
    // there for the cell when the call returns.
    emit CellContentPainting(cell, e);
}

void DataGridViewCustomTextColumn::OnCellIndividualAttribute(
    DataGridViewCustomTextCell* cell, DataGridViewCellIndividualAttributeEventArgs& e)
{
    emit CellIndividualAttribute(cell, e);
}

void DataGridViewCustomTextColumn::OnValueListSelecting(DataGridViewCustomTextCell* cell, SelectingIndexEventArgs& e)
{
    emit ValueListSelecting(cell, e);
}

} // namespace Orvane::Forms::Controls
