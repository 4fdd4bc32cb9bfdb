/*
 * Opens the button's command list on a click and holds on to the popup shown. OnButtonClick leads
 * to OpenCheckModeTypeMenu, which packs the settings into a ListRequest; a menu choice returns
 * through OnMenuClick, while a drop-down form runs its command itself and is only reported on.
 */
#include "Forms/Controls/buttons/CommandListButton.h"

#include "Forms/Controls/buttons/CommandButtonDetail.h"
#include "Forms/Controls/menus/ToolStripMenuItem.h"

#include <QPointer>

namespace Orvane::Forms::Controls {

namespace Detail = CommandButtonDetail;

CommandListButton::CommandListButton(QWidget* parent) : FlatButton(parent)
{
    SetDropDownButton(true);
}

CommandListButton::~CommandListButton()
{
    Detail::ReleasePopup(currentList, this);
}

void CommandListButton::UpdateState()
{
    const bool enabled = Detail::AnyItemEnabled(Items(), window());
    if (isEnabled() != enabled)
        setEnabled(enabled);
}

bool CommandListButton::ContainsCommand(const QString& command) const
{
    return ContainsItemCommand(command);
}

void CommandListButton::OnButtonClick()
{
    // A click handler may delete the button, so the list opens only if it is still there.
    QPointer<CommandListButton> self(this);
    FlatButton::OnButtonClick();
    if (self)
        OpenCheckModeTypeMenu();
}

void CommandListButton::OpenCheckModeTypeMenu()
{
    if (Count() == 0)
        return;
    // The old popup goes first, since currentList is about to be overwritten.
    Detail::ReleasePopup(currentList, this);
    Detail::ListRequest request;
    request.style = static_cast<int>(dropDownStyle);
    request.preview = PreviewMode;
    request.menuAbove = dropDownDirectionAbove;
    request.menuClick = [this](ToolStripMenuItem* item) { OnMenuClick(item); };
    request.formClick = [this](const DropDownFormCmdButtonClickEventArgs& e) { emit DropDownButtonClick(e); };
    currentList = Detail::OpenList(this, Items(), request);
}

void CommandListButton::OnMenuClick(ToolStripMenuItem* item)
{
    if (item && !PreviewMode)
        Detail::RunMenuItem(*item, window());
}

} // namespace Orvane::Forms::Controls
