#pragma once

// What the command buttons share. Private to their sources: not installed,
// not in the umbrella header.

#include "Forms/Controls/buttons/CommandItem.h"
#include "host/Commands.h"

#include <QList>
#include <QPixmap>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>

namespace Orvane::Forms::Controls {
class ToolStripMenuItem;
}

namespace Orvane::Forms::Controls::CommandButtonDetail {

// The host's status of a command, asked with a reset status; on `form` when
// one is given.
Tools::CommandStatus QueryStatus(const QString& fullCommand, QWidget* form);
// Runs a command through the host; on `form` when one is given.
void Run(const QString& fullCommand, QWidget* form);

// The caption, help topic and image a command button falls back to: its
// own, else the registered command's, else the command itself.
QString TextOf(const QString& buttonText, const QString& command);
QString HelpTopicOf(const QString& helpTopic, const QString& command);
QPixmap ImageOf(const QPixmap& own, const QString& imageKey, const QString& command, bool large);

// Whether the host reports some item that is neither a separator nor a
// break enabled (asked in order, stopping at the first enabled one).
bool AnyItemEnabled(const QList<CommandItem>& items, QWidget* holdingForm);

// A chosen entry of a command menu: runs the item's command (on the holding
// form when the item asks for it).
void RunMenuItem(const ToolStripMenuItem& entry, QWidget* holdingForm);

// How a command list opens: as a menu (style 0) or as a drop-down form of
// the given style (the values of the buttons' DropDownStyleFlags).
struct ListRequest {
    int style = 0;
    bool preview = false;
    bool menuAbove = false; // the menu opens upward from the button's top
    bool formAbove = false; // the form opens above the button
    std::function<void(ToolStripMenuItem*)> menuClick;
    std::function<void(const DropDownFormCmdButtonClickEventArgs&)> formClick;
};
// Opens the list for `button` and returns the menu or form shown.
QWidget* OpenList(QWidget* button, const QList<CommandItem>& items, const ListRequest& request);

// Lets go of a menu or drop-down form a button opened, without deleting it
// now: it may be running the event that destroys the button.
void ReleasePopup(QPointer<QWidget>& popup, QObject* owner);

} // namespace Orvane::Forms::Controls::CommandButtonDetail
