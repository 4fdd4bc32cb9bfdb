#include "Forms/Controls/buttons/CommandButton.h"

#include "Forms/Controls/buttons/CommandButtonDetail.h"
#include "Forms/Controls/menus/ContextMenuStrip.h"
#include "Forms/Controls/menus/ToolStripMenuItem.h"
#include "Forms/Controls/menus/ToolStripSeparator.h"
#include "host/Images.h"
#include "host/Services.h"

#include <QPointer>

namespace Orvane::Forms::Controls {

namespace Detail = CommandButtonDetail;

CommandButton::CommandButton(QWidget* parent) : FlatButton(parent)
{
}

void CommandButton::SetCommand(const QString& value)
{
    if (command == value)
        return;
    command = value;
    update();
}

QString CommandButton::FullCommand() const
{
    return CommandItem::FullCommandName(command, argument);
}

void CommandButton::SetCommand(const CommandItem& item)
{
    SetCommand(item.Command);
    argument = item.Argument;
    commandOnCurrentForm = item.CommandOnCurrentForm;
    SetButtonText(item.Text);
    SetButtonImageKey(item.ImageKey);
}

void CommandButton::AddShortcutKeyText()
{
    const QString keys = Application::ShortcutKeys::GetDisplayString(command);
    if (!keys.isEmpty())
        SetButtonText(ButtonText() + QStringLiteral(" (") + keys + QLatin1Char(')'));
}

void CommandButton::UpdateState()
{
    const Tools::CommandStatus status = Detail::QueryStatus(FullCommand(), commandOnCurrentForm ? window() : nullptr);
    if (isEnabled() != status.Enabled)
        setEnabled(status.Enabled);
    if (Checked() != status.Checked)
        SetChecked(status.Checked);
}

bool CommandButton::ContainsCommand(const QString& value) const
{
    return command == value;
}

QString CommandButton::GetHelpTopic() const
{
    return Detail::HelpTopicOf(HelpTopic(), command);
}

QString CommandButton::GetButtonText() const
{
    return Detail::TextOf(ButtonText(), command);
}

QPixmap CommandButton::GetButtonImage() const
{
    return Detail::ImageOf(pixmap(), ButtonImageKey(), command, LargeImage());
}

void CommandButton::OnButtonClick()
{
    if (ignoreWhenChecked && Checked())
        return;
    QPointer<CommandButton> self(this);
    FlatButton::OnButtonClick();
    if (!self || PreviewMode)
        return;
    Detail::Run(FullCommand(), commandOnCurrentForm ? window() : nullptr);
}

ContextMenuStrip* CommandButton::CreateContextMenu(
    QWidget* owner, const QList<CommandItem>& items, std::function<void(ToolStripMenuItem*)> menuClickHandler)
{
    auto* menu = new ContextMenuStrip(owner);
    QWidget* form = owner ? owner->window() : nullptr;
    for (const CommandItem& item : items) {
        if (item.IsSeparator() || item.IsBreak()) {
            menu->addAction(new ToolStripSeparator(menu));
            continue;
        }
        auto* entry = new ToolStripMenuItem(menu);
        const QString name = item.FullCommand();
        entry->SetName(name);
        entry->setText(item.Text.isNull() ? Detail::TextOf(QString(), item.Command) : item.Text);
        const QString key = item.ImageKey.isNull() ? item.Command : item.ImageKey;
        if (const QPixmap* image = Application::SmallImages().Item(key))
            entry->SetImage(*image);
        entry->SetTag(QVariant::fromValue(item));
        if (menuClickHandler)
            QObject::connect(
                entry, &ToolStripMenuItem::Click, entry, [entry, menuClickHandler] { menuClickHandler(entry); });
        const Tools::CommandStatus status = Detail::QueryStatus(name, item.CommandOnCurrentForm ? form : nullptr);
        entry->setEnabled(status.Enabled);
        entry->SetChecked(status.Checked);
        menu->addAction(entry);
    }
    return menu;
}

} // namespace Orvane::Forms::Controls
