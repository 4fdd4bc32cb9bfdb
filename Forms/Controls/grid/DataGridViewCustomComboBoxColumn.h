#pragma once

#include "Forms/Controls/grid/DataGridViewColumn.h"
#include "Forms/Controls/grid/DataGridViewCustomComboBoxCell.h"

namespace Orvane::Forms::Controls {

// A column of custom combo cells.
class DataGridViewCustomComboBoxColumn : public DataGridViewTextBoxColumn {
    Q_OBJECT
public:
    DataGridViewCustomComboBoxColumn();
    // Scaled 18 at construction.
    int DropDownButtonWidth() const { return dropDownButtonWidth_; }

protected:
    // Anything but a DataGridViewCustomComboBoxCell is refused
    // (InvalidCastException).
    void CheckCellTemplate(DataGridViewCell* cellTemplate) const override;
    DataGridViewColumn* CreateInstance() const override;

private:
    int dropDownButtonWidth_;
};

} // namespace Orvane::Forms::Controls
