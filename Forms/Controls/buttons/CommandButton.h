#pragma once

#include "Forms/Controls/buttons/CommandBinding.h"
#include "Forms/Controls/buttons/CommandItem.h"
#include "Forms/Controls/buttons/FlatButton.h"

#include <QList>
#include <QString>

#include <functional>

namespace Orvane::Forms::Controls {

class ContextMenuStrip;
class ToolStripMenuItem;

// A flat button bound to a host command: a click runs the command through
// the host's main form (on the form holding the button when
// CommandOnCurrentForm), and the caption, icon and help topic default to the
// command's registered ones. Enabled and checked follow the host only when
// UpdateState is called.
class CommandButton : public FlatButton, public IContainsCommand, public CommandBinding<CommandButton> {
    Q_OBJECT
    Q_PROPERTY(QString Command READ Command WRITE SetCommand)
    Q_CLASSINFO("Command", "CommandButton")
    Q_PROPERTY(QString Argument READ Argument WRITE SetArgument)
    Q_CLASSINFO("Argument", "CommandButton")
    Q_PROPERTY(bool CommandOnCurrentForm READ CommandOnCurrentForm WRITE SetCommandOnCurrentForm)
    Q_CLASSINFO("CommandOnCurrentForm", "CommandButton")
    Q_PROPERTY(bool IgnoreWhenChecked READ IgnoreWhenChecked WRITE SetIgnoreWhenChecked)
    Q_CLASSINFO("IgnoreWhenChecked", "CommandButton")
public:
    explicit CommandButton(QWidget* parent = nullptr);

    // Clicks still raise ButtonClick, but run no command.
    bool PreviewMode = false;

    // A click on a checked button does nothing at all.
    bool IgnoreWhenChecked() const { return ignoreWhenChecked; }
    void SetIgnoreWhenChecked(bool value) { ignoreWhenChecked = value; }

    // Appends " (" + shortcut + ")" to ButtonText when the host has a
    // shortcut text for the command.
    void AddShortcutKeyText();
    // Copies the host's enabled and checked state of the command (a change
    // of Checked raises CheckedChange).
    void UpdateState();

    bool ContainsCommand(const QString& value) const override;

    // HelpTopic, else the registered command's, else the command.
    QString GetHelpTopic() const override;
    // ButtonText, else the registered command's name, else the command.
    QString GetButtonText() const override;
    // The label's pixmap, else the image of ButtonImageKey, else the image
    // keyed by the command itself; regardless of ShowImage.
    QPixmap GetButtonImage() const override;

    // A menu of commands for `owner` (its parent): separators for
    // "Separator" and "Break", entries named by the full command, showing
    // the item's text (or the registered name, or the command) and the small
    // image of its key (or of the command), enabled and checked as the host
    // says right now, carrying the item as Tag and calling menuClickHandler
    // when chosen.
    static ContextMenuStrip* CreateContextMenu(
        QWidget* owner, const QList<CommandItem>& items, std::function<void(ToolStripMenuItem*)> menuClickHandler);

protected:
    // Nothing when IgnoreWhenChecked and checked; else the flat button's
    // handling (toggle, ButtonClick), then the command unless PreviewMode.
    void OnButtonClick() override;

private:
    bool ignoreWhenChecked = false;
};

} // namespace Orvane::Forms::Controls
