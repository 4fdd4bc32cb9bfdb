#pragma once

#include "Forms/ValueEditor.h"

namespace Orvane::Forms::Controls {

// The value editor of a cell holding a format string: it drops a
// DropDownFormTextBox under the cell and shows the value's plain text.
class DropDownTextEditor : public Forms::ValueEditor {
public:
    // The texts of the format string, without its links' ids.
    QString ValueToDisplayText(const QString& value) const override;
    bool IsDialog() const override { return false; }
    void ShowDropDown(QWidget* owner, const QRect& cellBounds, const QString& value,
        Forms::ValueChangedEventHandler eventHandler) override;
};

} // namespace Orvane::Forms::Controls
