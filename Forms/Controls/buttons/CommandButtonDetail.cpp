/*
 * Serves the command buttons as the one place that talks to the host about a command: asking its
 * status, running it, and finding a caption, help topic or image for it. OpenList turns a request
 * into a menu or a drop-down form and returns it. The caller keeps that widget and passes it to
 * ReleasePopup before opening the next one or when it is itself destroyed.
 */
#include "Forms/Controls/buttons/CommandButtonDetail.h"

#include "Forms/ControlPaintDetail.h"
#include "Forms/Controls/buttons/CommandButton.h"
#include "Forms/Controls/buttons/DropDownFormCommand.h"
#include "Forms/Controls/menus/ContextMenuStrip.h"
#include "Forms/Controls/menus/ToolStripMenuItem.h"
#include "host/Services.h"

#include <QMenu>

namespace Orvane::Forms::Controls::CommandButtonDetail {

Tools::CommandStatus QueryStatus(const QString& fullCommand, QWidget* form)
{
    Tools::CommandStatus status;
    // Reset before the call, so a field the host leaves untouched reads as its reset value.
    status.Reset();
    Application::MainForm::OnCommandStatus(fullCommand, status, form);
    return status;
}

void Run(const QString& fullCommand, QWidget* form)
{
    Application::MainForm::OnCommand(fullCommand, form);
}

QString TextOf(const QString& buttonText, const QString& command)
{
    if (!buttonText.isEmpty())
        return buttonText;
    // A registered command ends the search even when its name is empty; the bare command is
    // returned only when it is not registered.
    if (const Tools::CommandInfo* info = Application::CommandInfos().Item(command))
        return info->Name;
    return command;
}

QString HelpTopicOf(const QString& helpTopic, const QString& command)
{
    if (!helpTopic.isEmpty())
        return helpTopic;
    if (const Tools::CommandInfo* info = Application::CommandInfos().Item(command))
        return info->HelpTopic;
    return command;
}

QPixmap ImageOf(const QPixmap& own, const QString& imageKey, const QString& command, bool large)
{
    if (!own.isNull())
        return own;
    // With neither a key nor a command there is nothing to look up, and the result is a null
    // pixmap.
    const QString key = imageKey.isEmpty() ? command : imageKey;
    return key.isEmpty() ? QPixmap() : ControlPaintDetail::StoreImage(key, large);
}

bool AnyItemEnabled(const QList<CommandItem>& items, QWidget* holdingForm)
{
    for (const CommandItem& item : items) {
        if (item.IsSeparator() || item.IsBreak())
            continue;
        if (QueryStatus(item.FullCommand(), item.CommandOnCurrentForm ? holdingForm : nullptr).Enabled)
            return true;
    }
    return false;
}

void RunMenuItem(const ToolStripMenuItem& entry, QWidget* holdingForm)
{
    // The entry's name is already the full command, such as Open|x; the item in its Tag is needed
    // only for CommandOnCurrentForm.
    const CommandItem item = entry.Tag().value<CommandItem>();
    Run(entry.Name(), item.CommandOnCurrentForm ? holdingForm : nullptr);
}

QWidget* OpenList(QWidget* button, const QList<CommandItem>& items, const ListRequest& request)
{
    if (request.style == 0) {
        ContextMenuStrip* menu = CommandButton::CreateContextMenu(button, items, request.menuClick);
        menu->SetOpener(button);
        // Built afresh at each opening; a closed one is done with.
        QObject::connect(menu, &QMenu::aboutToHide, menu, &QObject::deleteLater);
        if (request.menuAbove)
            Application::ContextMenu::Show(menu, button, QPoint(0, 0), Application::ContextMenu::Direction::AboveRight);
        else
            Application::ContextMenu::Show(menu, button, QPoint(0, button->height()));
        return menu;
    }
    auto* form = new DropDownFormCommand(button);
    constexpr int kButton = 1, kLargeImageButton = 2, kSmallImageButton = 3, kMenuButton = 4;
    // The two flags are large image and image only: style 1 gives true and false, 2 gives both
    // true, 3 gives false and true.
    if (request.style == kMenuButton)
        form->SetCommandsMenuStyle(request.preview, items, button->width());
    else
        form->SetCommands(request.preview, items, request.style == kButton || request.style == kLargeImageButton,
            request.style == kLargeImageButton || request.style == kSmallImageButton);
    if (request.formClick)
        QObject::connect(form, &DropDownFormCommand::ButtonClick, button, request.formClick);
    // Placement uses the form's size, so it has to follow the filling above.
    form->CalcBounds(QRect(button->mapToGlobal(QPoint(0, 0)), button->size()), request.formAbove);
    form->Show(button);
    return form;
}

void ReleasePopup(QPointer<QWidget>& popup, QObject* owner)
{
    // The pointer is cleared and the owner disconnected before close, so nothing that closing sets
    // off reaches the owner or finds the old popup. Dropping the parent keeps the owner's
    // destructor from deleting the widget as a child.
    QWidget* widget = popup;
    popup.clear();
    if (!widget)
        return;
    QObject::disconnect(widget, nullptr, owner, nullptr);
    widget->close();
    widget->setParent(nullptr);
    widget->deleteLater();
}

} // namespace Orvane::Forms::Controls::CommandButtonDetail
