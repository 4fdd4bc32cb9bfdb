#pragma once

#include "Forms/ValueEditor.h"

namespace Orvane::Forms::Controls {

// Edits a text's base point with the automatic button and the whole grid.
// The value is a name followed by ":Manualed" for a point placed by hand;
// every other value shows as automatic.
class DropDownFormTextAlignmentEditor : public Orvane::Forms::ValueEditor {
public:
    QString ValueToDisplayText(const QString& value) const override;
    bool IsDialog() const override { return false; }
    // Opens a DropDownFormTextAlignment under the cell (screen coordinates),
    // shown on `value` (a null text: no choice), and returns at once; the
    // form reports the chosen value text to `eventHandler`.
    void ShowDropDown(QWidget* owner, const QRect& cellBounds, const QString& value,
        Orvane::Forms::ValueChangedEventHandler eventHandler) override;
};

} // namespace Orvane::Forms::Controls
