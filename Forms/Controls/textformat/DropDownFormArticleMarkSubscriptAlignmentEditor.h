#pragma once

#include "Forms/ValueEditor.h"

namespace Orvane::Forms::Controls {

// Edits where an article mark's subscript stands: the top and bottom
// rows of the grid, no automatic button. Other values show nothing.
class DropDownFormArticleMarkSubscriptAlignmentEditor : public Orvane::Forms::ValueEditor {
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
