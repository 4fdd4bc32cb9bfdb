#pragma once

#include <QRect>
#include <QString>

#include "Forms/ValueChangedEventHandler.h"

class QWidget;

namespace Orvane::Forms {

// Edits a value held as text in a cell of a host grid or property sheet,
// either through a modal dialog or through a drop-down under the cell.
class ValueEditor {
public:
    virtual ~ValueEditor();

    // The text shown for a stored value; the value itself by default.
    virtual QString ValueToDisplayText(const QString& value) const;
    // True when the editor works through ShowDialog, false for ShowDropDown.
    virtual bool IsDialog() const = 0;
    // Shows a modal dialog for the cell (screen coordinates) and returns the
    // new value; the value unchanged by default.
    virtual QString ShowDialog(QWidget* owner, const QRect& cellBounds, const QString& value);
    // Opens a drop-down under the cell and returns at once; the drop-down
    // calls eventHandler with the chosen value. Does nothing by default.
    virtual void ShowDropDown(
        QWidget* owner, const QRect& cellBounds, const QString& value, ValueChangedEventHandler eventHandler);
};

} // namespace Orvane::Forms
