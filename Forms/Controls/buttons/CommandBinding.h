#pragma once

#include "Forms/Controls/buttons/CommandItem.h"

#include <QString>
#include <QWidget>

namespace Orvane::Forms::Controls {

// The command a button's click runs: the command, its argument and whether
// it runs on the form that holds the button. Shared by the command button and
// the command split button (Button is the derived button class).
template <class Button> class CommandBinding {
public:
    QString Command() const { return command; }
    // Repaints (the caption and icon may follow the command).
    void SetCommand(const QString& value)
    {
        if (command == value)
            return;
        command = value;
        self().update();
    }
    QString Argument() const { return argument; }
    void SetArgument(const QString& value) { argument = value; }
    bool CommandOnCurrentForm() const { return commandOnCurrentForm; }
    void SetCommandOnCurrentForm(bool value) { commandOnCurrentForm = value; }

    // The command sent to the host: Command, or Command|Argument.
    QString FullCommand() const { return CommandItem::FullCommandName(command, argument); }

    // Takes the item's command, argument and form flag, and its Text and
    // ImageKey as ButtonText and ButtonImageKey.
    void SetCommand(const CommandItem& item)
    {
        SetCommand(item.Command);
        argument = item.Argument;
        commandOnCurrentForm = item.CommandOnCurrentForm;
        self().SetButtonText(item.Text);
        self().SetButtonImageKey(item.ImageKey);
    }

protected:
    ~CommandBinding() = default;

    // The form the command runs on: the holding form when
    // CommandOnCurrentForm, else none.
    QWidget* CommandForm() const { return commandOnCurrentForm ? static_cast<const Button&>(*this).window() : nullptr; }

private:
    Button& self() { return static_cast<Button&>(*this); }

    QString command;
    QString argument;
    bool commandOnCurrentForm = false;
};

} // namespace Orvane::Forms::Controls
