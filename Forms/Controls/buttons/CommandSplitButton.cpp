/*
 * Joins a button part that runs its own command with a drop part that opens a list of others. Both
 * parts let the base class raise its events first, then act if the button survived them. A chosen
 * item comes back through OnMenuClick or OnFormButtonClick, where ChangeCommand can make it the
 * button's own command.
 */
#include "Forms/Controls/buttons/CommandSplitButton.h"

#include "Forms/Controls/buttons/CommandButtonDetail.h"
#include "Forms/Controls/menus/ToolStripMenuItem.h"
#include "host/Services.h"

#include <QPointer>

namespace Orvane::Forms::Controls {

namespace Detail = CommandButtonDetail;

CommandSplitButton::CommandSplitButton(QWidget* parent) : SplitFlatButton(parent)
{
}

CommandSplitButton::~CommandSplitButton()
{
    Detail::ReleasePopup(currentList, this);
}

void CommandSplitButton::UpdateState()
{
    // Two levels are set here: ButtonEnabled for the button part alone, and the widget's own
    // enabled state, which covers the drop part as well.
    const Tools::CommandStatus status = Detail::QueryStatus(FullCommand(), CommandForm());
    if (ButtonEnabled() != status.Enabled)
        SetButtonEnabled(status.Enabled);
    if (Checked() != status.Checked)
        SetChecked(status.Checked);
    // The list is asked only when the main command is disabled. With that command disabled, a Menu
    // style and no items, the whole control is disabled; with style None it stays enabled.
    const bool enabled = !status.Enabled && dropDownStyle != DropDownStyleFlags::None
        ? Detail::AnyItemEnabled(Items(), window())
        : true;
    if (isEnabled() != enabled)
        setEnabled(enabled);
}

bool CommandSplitButton::ContainsCommand(const QString& value) const
{
    return Command() == value || ContainsItemCommand(value);
}

QString CommandSplitButton::GetHelpTopic() const
{
    return Detail::HelpTopicOf(HelpTopic(), Command());
}

QString CommandSplitButton::GetButtonText() const
{
    return Detail::TextOf(ButtonText(), Command());
}

QPixmap CommandSplitButton::GetButtonImage() const
{
    return Detail::ImageOf(pixmap(), ButtonImageKey(), Command(), LargeImage());
}

void CommandSplitButton::OnButtonClick()
{
    QPointer<CommandSplitButton> self(this);
    SplitFlatButton::OnButtonClick();
    if (!self || PreviewMode)
        return;
    Detail::Run(FullCommand(), CommandForm());
}

void CommandSplitButton::OnDropDownButtonClick()
{
    QPointer<CommandSplitButton> self(this);
    SplitFlatButton::OnDropDownButtonClick();
    if (!self)
        return;
    // Without a list of its own the button hands the drop click to the host, with its rectangle in
    // screen coordinates.
    if (Count() == 0 || dropDownStyle == DropDownStyleFlags::None) {
        if (PreviewMode)
            return;
        // The host's own drop-down of the plain command (no argument).
        const QRect screen(mapToGlobal(QPoint(0, 0)), size());
        QWidget* form = window();
        Application::MainForm::OnCommandDropDown(Command(), screen, form, CommandForm());
        return;
    }
    Detail::ReleasePopup(currentList, this);
    Detail::ListRequest request;
    request.style = static_cast<int>(dropDownStyle);
    request.preview = PreviewMode;
    request.menuAbove = dropUp;
    request.formAbove = dropUp;
    request.menuClick = [this](ToolStripMenuItem* item) { OnMenuClick(item); };
    request.formClick = [this](const DropDownFormCmdButtonClickEventArgs& e) { OnFormButtonClick(e); };
    currentList = Detail::OpenList(this, Items(), request);
}

void CommandSplitButton::OnMenuClick(ToolStripMenuItem* item)
{
    if (!item || PreviewMode)
        return;
    // The entry carries its own name and item, so changing the button's command first does not
    // alter what runs below.
    if (changeCommand)
        SetCommand(item->Tag().value<CommandItem>());
    Detail::RunMenuItem(*item, window());
}

void CommandSplitButton::OnFormButtonClick(const DropDownFormCmdButtonClickEventArgs& e)
{
    // The form has already run the command unless previewing, so only the button's own command
    // changes here.
    if (changeCommand)
        SetCommand(e.CmdItem());
    emit DropDownFormButtonClick(e);
}

} // namespace Orvane::Forms::Controls
