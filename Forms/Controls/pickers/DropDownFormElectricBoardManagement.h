#pragma once

#include "Forms/Controls/dropdown/DropDownForm.h"
#include "Forms/ValueChangedEventHandler.h"
#include "host/ElectricBoardManagementInfo.h"

#include <memory>

class QLabel;

namespace Orvane::Forms::Controls {

class ElectricBoardManagementTreeView;

// The main line a board connects to, picked in the board-management tree
// (boards themselves cannot be selected). A click on a main line, Enter and
// a dismissal close the form and report the selected main line's ID as
// unsigned decimal text to the handler in Selected; Escape reports nothing.
// The form's size is kept in the host settings.
class DropDownFormElectricBoardManagement : public DropDownForm {
    Q_OBJECT
public:
    static const QString WindowSizeKey;

    explicit DropDownFormElectricBoardManagement(
        const std::shared_ptr<const Tools::ElectricBoardManagementInfo>& info, QWidget* owner = nullptr);
    ~DropDownFormElectricBoardManagement() override;

    // Free for the host.
    quint32 StartSelectedID = 0;

    const ValueChangedEventHandler& Selected() const { return eventHandler; }
    void SetSelected(const ValueChangedEventHandler& handler) { eventHandler = handler; }
    // The selected main line's ID; 0 for none.
    quint32 MainLineID() const;
    // Selects the main line whose ID the text holds.
    void SetData(const QString& value);
    void CalcBounds(const QRect& cellBounds);

    ElectricBoardManagementTreeView* Tree() const { return treeView; }

protected:
    void OnClosed() override;
    bool ProcessDialogKey(QKeyEvent& e) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QLabel* label;
    ElectricBoardManagementTreeView* treeView;
    bool escape = false;
    ValueChangedEventHandler eventHandler;
};

} // namespace Orvane::Forms::Controls
