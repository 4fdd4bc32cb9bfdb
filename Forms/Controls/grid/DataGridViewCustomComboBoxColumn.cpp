/*
 * Supplies a grid column with custom combo cells: the constructor hands the base a new cell as
 * template, and the template check refuses cells of other types.
 */
#include "Forms/Controls/grid/DataGridViewCustomComboBoxColumn.h"

#include "host/DpiHelper.h"
#include "platform/Exceptions.h"

namespace Orvane::Forms::Controls {

using Orvane::Application::DpiHelper;

DataGridViewCustomComboBoxColumn::DataGridViewCustomComboBoxColumn()
    : DataGridViewTextBoxColumn(new DataGridViewCustomComboBoxCell), dropDownButtonWidth_(DpiHelper::ToDevice(18))
{
}

void DataGridViewCustomComboBoxColumn::CheckCellTemplate(DataGridViewCell* cellTemplate) const
{
    // A null template passes, since only a non-null one is cast.
    if (cellTemplate && !qobject_cast<DataGridViewCustomComboBoxCell*>(cellTemplate))
        throw Platform::InvalidCastException("DataGridViewCustomComboBoxCellオブジェクトを指定してください。)");
}

DataGridViewColumn* DataGridViewCustomComboBoxColumn::CreateInstance() const
{
    // The new column scales its own button width again.
    return new DataGridViewCustomComboBoxColumn;
}

} // namespace Orvane::Forms::Controls
