#pragma once

#include "Forms/Controls/buttons/CommandItem.h"
#include "Forms/Controls/dropdown/DropDownForm.h"

#include <QList>
#include <QRect>

namespace Orvane::Forms::Controls {

class CommandButton;

// The drop-down of a command list shown as buttons: a grid of vertical
// icon buttons (rows split by "Break" items, vertical lines for
// "Separator"), or one or more columns of small-icon buttons with text that
// look like a menu ("Break" starts a new column). Every button is a
// CommandButton; a click runs its command (unless preview), then the form
// raises ButtonClick with the button's item and closes.
//
// When shown it registers with the host's form manager and asks the host
// for the state of each of its buttons. Enter and Escape close it.
class DropDownFormCommand : public DropDownForm {
    Q_OBJECT
public:
    explicit DropDownFormCommand(QWidget* owner = nullptr);

    // The grid: cells of 60 x 66 (large icons with text), 40 x 40 (large
    // icons) or 24 x 22 (small icons). Without large icons or icon-only
    // buttons it lays out as the column instead.
    void SetCommands(bool preview, const QList<CommandItem>& items, bool largeImage, bool imageOnly);
    // The column layout, each column at least minimunWidth wide.
    void SetCommandsMenuStyle(bool preview, const QList<CommandItem>& items, int minimunWidth);
    // Places the form, at its current size, under (or above, `dropup`) the
    // screen rectangle of the button that opens it.
    void CalcBounds(const QRect& cellBounds, bool dropup = false);

    // The command buttons, in item order.
    QList<CommandButton*> CommandButtons() const;
    // The item a button of this form stands for.
    static CommandItem ItemOf(const CommandButton* button);

signals:
    void ButtonClick(const DropDownFormCmdButtonClickEventArgs& e);

protected:
    void OnShown() override;
    bool ProcessDialogKey(QKeyEvent& e) override;

private:
    friend class DropDownFormCommandButton;
    CommandButton* AddButton(bool preview, const CommandItem& item);
    QWidget* AddLine(const QString& name, const QRect& bounds, const QColor& color);
    void FinishLayout(const QList<QWidget*>& children);
    void OnCommandButtonClick(CommandButton* button);
    void ClearContent();
};

} // namespace Orvane::Forms::Controls
