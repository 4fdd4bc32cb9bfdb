#include "Forms/Controls/grid/DataGridViewCustomTextColumn.h"

#include "platform/Exceptions.h"

namespace Orvane::Forms::Controls {

DataGridViewCustomTextColumn::DataGridViewCustomTextColumn() : DataGridViewTextBoxColumn(new DataGridViewCustomTextCell)
{
}

void DataGridViewCustomTextColumn::SetShowDropDownButton(bool value)
{
    if (value == showDropDownButton_)
        return;
    showDropDownButton_ = value;
    InvalidateColumn();
}

void DataGridViewCustomTextColumn::SetShowImageButton(bool value)
{
    if (value == showImageButton_)
        return;
    showImageButton_ = value;
    InvalidateColumn();
}

void DataGridViewCustomTextColumn::SetShowTextButton(bool value)
{
    if (value == showTextButton_)
        return;
    showTextButton_ = value;
    InvalidateColumn();
}

void DataGridViewCustomTextColumn::SetButtonImageKey(const QString& value)
{
    if (value == buttonImageKey_ && value.isNull() == buttonImageKey_.isNull())
        return;
    buttonImageKey_ = value;
    InvalidateColumn();
}

void DataGridViewCustomTextColumn::SetButtonText(const QString& value)
{
    if (value == buttonText_ && value.isNull() == buttonText_.isNull())
        return;
    buttonText_ = value;
    InvalidateColumn();
}

void DataGridViewCustomTextColumn::SetButtonWidth(int value)
{
    if (value < 0)
        throw Platform::ArgumentOutOfRangeException("ButtonWidth", "the button width must not be negative");
    if (value == buttonWidth_)
        return;
    buttonWidth_ = value;
    InvalidateColumn();
}

void DataGridViewCustomTextColumn::SetFormatString(const QString& value)
{
    if (value == formatString_ && value.isNull() == formatString_.isNull())
        return;
    formatString_ = value;
    InvalidateColumn();
}

void DataGridViewCustomTextColumn::CheckCellTemplate(DataGridViewCell* cellTemplate) const
{
    if (cellTemplate && cellTemplate->metaObject() != &DataGridViewCustomTextCell::staticMetaObject)
        throw Platform::InvalidCastException("the cell template must be a DataGridViewCustomTextCell");
}

DataGridViewColumn* DataGridViewCustomTextColumn::CreateInstance() const
{
    return new DataGridViewCustomTextColumn;
}

void DataGridViewCustomTextColumn::CopySettingsTo(DataGridViewColumn& clone) const
{
    DataGridViewTextBoxColumn::CopySettingsTo(clone);
    auto* c = qobject_cast<DataGridViewCustomTextColumn*>(&clone);
    if (!c)
        return;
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
