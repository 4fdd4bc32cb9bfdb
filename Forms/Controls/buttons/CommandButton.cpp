/*
 * Ties a flat button to a host command: the command supplies its enabled and checked states, helps
 * to determine its caption, icon and help topic, and runs on a click. The getters combine the
 * button's own values with the command at each call, while the states change when UpdateState() is
 * called. CreateContextMenu() builds menu entries from command items with the same caption and
 * status lookups, but hands their clicks to the caller's handler.
 */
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

void CommandButton::AddShortcutKeyText()
{
    const QString keys = Application::ShortcutKeys::GetDisplayString(Command());
    // "Save" with the keys "Ctrl+S" becomes "Save (Ctrl+S)". The result is stored as the new
    // ButtonText, so a second call would append the keys again.
    if (!keys.isEmpty())
        SetButtonText(ButtonText() + QStringLiteral(" (") + keys + QLatin1Char(')'));
}

void CommandButton::UpdateState()
{
    // Asks with the same full command and form that a click runs, so the state shown belongs to
    // that very call.
    const Tools::CommandStatus status = Detail::QueryStatus(FullCommand(), CommandForm());
    if (isEnabled() != status.Enabled)
        setEnabled(status.Enabled);
    if (Checked() != status.Checked)
        SetChecked(status.Checked);
}

bool CommandButton::ContainsCommand(const QString& value) const
{
    return Command() == value;
}

QString CommandButton::GetHelpTopic() const
{
    return Detail::HelpTopicOf(HelpTopic(), Command());
}

QString CommandButton::GetButtonText() const
{
    return Detail::TextOf(ButtonText(), Command());
}

QPixmap CommandButton::GetButtonImage() const
{
    return Detail::ImageOf(pixmap(), ButtonImageKey(), Command(), LargeImage());
}

void CommandButton::OnButtonClick()
{
    if (ignoreWhenChecked && Checked())
        return;
    // A handler run by the base click may delete this button; the guard turns null then, and no
    // member is read afterwards.
    QPointer<CommandButton> self(this);
    FlatButton::OnButtonClick();
    if (!self || PreviewMode)
        return;
    Detail::Run(FullCommand(), CommandForm());
}

ContextMenuStrip* CommandButton::CreateContextMenu(
    QWidget* owner, const QList<CommandItem>& items, std::function<void(ToolStripMenuItem*)> menuClickHandler)
{
    auto* menu = new ContextMenuStrip(owner);
    // Without an owner there is no form to pass, even for items with CommandOnCurrentForm set.
    QWidget* form = owner ? owner->window() : nullptr;
    for (const CommandItem& item : items) {
        if (item.IsSeparator() || item.IsBreak()) {
            menu->addAction(new ToolStripSeparator(menu));
            continue;
        }
        auto* entry = new ToolStripMenuItem(menu);
        const QString name = item.FullCommand();
        entry->SetName(name);
        // Only a null text falls back to the command's; an empty one that is not null is kept, and
        // the image key below works the same way.
        entry->setText(item.Text.isNull() ? Detail::TextOf(QString(), item.Command) : item.Text);
        const QString key = item.ImageKey.isNull() ? item.Command : item.ImageKey;
        if (const QPixmap* image = Application::SmallImages().Item(key))
            entry->SetImage(*image);
        // Carries the whole item, so the click handler can get the command back from the entry.
        entry->SetTag(QVariant::fromValue(item));
        // The entry is also the connection's context, so the connection ends with it; the handler
        // is captured by value because the parameter is gone by the time of a click.
        if (menuClickHandler)
            QObject::connect(
                entry, &ToolStripMenuItem::Click, entry, [entry, menuClickHandler] { menuClickHandler(entry); });
        // Queried once, while the menu is built, so the entries show the state at that moment.
        const Tools::CommandStatus status = Detail::QueryStatus(name, item.CommandOnCurrentForm ? form : nullptr);
        entry->setEnabled(status.Enabled);
        entry->SetChecked(status.Checked);
        menu->addAction(entry);
    }
    return menu;
}

} // namespace Orvane::Forms::Controls
