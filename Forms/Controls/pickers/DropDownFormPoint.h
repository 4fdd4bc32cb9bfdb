#pragma once

#include "Forms/Controls/dropdown/DropDownForm.h"
#include "Forms/IMoveFocusByEnterKey.h"
#include "Forms/ValueChangedEventHandler.h"

namespace Orvane::Forms::Controls {

class TextBoxWithHeadline;

// A three-dimensional point as X, Y and Z numbers, for a grid cell or a box.
// Enter closes the form and reports the point to the handler given to
// SetCellData as "x,y,z" (when all three are given, or with EnabledEmpty
// when at least one is: an empty coordinate stays empty); Escape closes
// without a report, and so does a dismissal after Escape only.
class DropDownFormPoint : public DropDownForm, public IMoveFocusByEnterKey {
    Q_OBJECT
public:
    explicit DropDownFormPoint(QWidget* owner = nullptr);
    ~DropDownFormPoint() override;

    // Coordinates may be left empty.
    bool EnabledEmpty = false;

    // Places the form under the cell (at least as wide as it) and shows the
    // point of `value` (empty boxes for an empty value).
    void SetCellData(const QRect& cellBounds, const QString& value, const ValueChangedEventHandler& eventHandler);
    // The same, leaving empty the coordinates the value does not give.
    void SetCellDataForEmpty(
        const QRect& cellBounds, const QString& value, const ValueChangedEventHandler& eventHandler);
    void MoveFocusByEnterKey(MoveFocusByEnterKeyGroupList& list) override;

    TextBoxWithHeadline* XValue() const { return xValue; }
    TextBoxWithHeadline* YValue() const { return yValue; }
    TextBoxWithHeadline* ZValue() const { return zValue; }

protected:
    void OnClosed() override;
    bool ProcessDialogKey(QKeyEvent& e) override;

private:
    TextBoxWithHeadline* xValue;
    TextBoxWithHeadline* yValue;
    TextBoxWithHeadline* zValue;
    bool escape = false;
    ValueChangedEventHandler eventHandler;
};

} // namespace Orvane::Forms::Controls
