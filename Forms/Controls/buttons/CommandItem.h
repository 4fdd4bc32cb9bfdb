#pragma once

#include <QList>
#include <QMetaType>
#include <QString>

#include <concepts>

namespace Orvane::Forms::Controls {

// One entry of a command list. "Separator" and "Break" are reserved
// commands for the list's structure. A null Text means the command's
// registered name, a null ImageKey the command itself as the icon key.
struct CommandItem {
    QString Command;
    QString Argument; // may be empty or null
    bool CommandOnCurrentForm = false; // run on the form holding the button
    QString Text;
    QString ImageKey;
    QString ToolTipInfoID; // a tooltip for the host; none when empty
    int ButtonWidth = 0; // width of the item's button in a grid; 0: the cell's

    // The name sent to the host: the command alone without an argument,
    // else command + "|" + argument.
    static QString FullCommandName(const QString& command, const QString& argument);
    QString FullCommand() const { return FullCommandName(Command, Argument); }
    bool IsSeparator() const;
    bool IsBreak() const;
};

// A control that runs or lists commands; the host finds a command's
// controls through it.
class IContainsCommand {
public:
    virtual ~IContainsCommand() = default;
    virtual bool ContainsCommand(const QString& command) const = 0;
};

// The item chosen on a command drop-down form.
class DropDownFormCmdButtonClickEventArgs {
public:
    explicit DropDownFormCmdButtonClickEventArgs(CommandItem item) : item_(std::move(item)) { }
    const CommandItem& CmdItem() const { return item_; }

private:
    CommandItem item_;
};

// The command list of the list and split buttons, with the list
// operations they share. The bool of the shorter Add forms must be a real
// bool: a text literal never turns into one by accident.
class CommandItemCollection {
public:
    int Count() const { return static_cast<int>(items.size()); }
    // The item at an index; an empty item outside the list.
    const CommandItem& Item(int index) const;
    const QList<CommandItem>& Items() const { return items; }

    void Add(const QString& command, const QString& argument, bool commandOnCurrentForm, const QString& text,
        const QString& imageKey, const QString& toolTipInfoID, int buttonWidth);
    void Add(const QString& command) { Add(command, QString(), false, QString(), QString(), QString(), 0); }
    template <std::same_as<bool> Bool> void Add(const QString& command, Bool commandOnCurrentForm)
    {
        Add(command, QString(), commandOnCurrentForm, QString(), QString(), QString(), 0);
    }
    void Add(const QString& command, const QString& argument)
    {
        Add(command, argument, false, QString(), QString(), QString(), 0);
    }
    template <std::same_as<bool> Bool>
    void Add(const QString& command, const QString& argument, Bool commandOnCurrentForm)
    {
        Add(command, argument, commandOnCurrentForm, QString(), QString(), QString(), 0);
    }
    void Add(const QString& command, const QString& argument, const QString& text)
    {
        Add(command, argument, false, text, QString(), QString(), 0);
    }
    template <std::same_as<bool> Bool>
    void Add(const QString& command, const QString& argument, Bool commandOnCurrentForm, const QString& text)
    {
        Add(command, argument, commandOnCurrentForm, text, QString(), QString(), 0);
    }
    void Add(const QString& command, const QString& argument, const QString& text, int buttonWidth)
    {
        Add(command, argument, false, text, QString(), QString(), buttonWidth);
    }
    template <std::same_as<bool> Bool>
    void Add(const QString& command, const QString& argument, Bool commandOnCurrentForm, const QString& text,
        int buttonWidth)
    {
        Add(command, argument, commandOnCurrentForm, text, QString(), QString(), buttonWidth);
    }
    void Add(const QString& command, const QString& argument, const QString& text, const QString& imageKey)
    {
        Add(command, argument, false, text, imageKey, QString(), 0);
    }
    template <std::same_as<bool> Bool>
    void Add(const QString& command, const QString& argument, Bool commandOnCurrentForm, const QString& text,
        const QString& imageKey)
    {
        Add(command, argument, commandOnCurrentForm, text, imageKey, QString(), 0);
    }
    void Add(const QString& command, const QString& argument, const QString& text, const QString& imageKey,
        const QString& toolTipInfoID)
    {
        Add(command, argument, false, text, imageKey, toolTipInfoID, 0);
    }
    template <std::same_as<bool> Bool>
    void Add(const QString& command, const QString& argument, Bool commandOnCurrentForm, const QString& text,
        const QString& imageKey, const QString& toolTipInfoID)
    {
        Add(command, argument, commandOnCurrentForm, text, imageKey, toolTipInfoID, 0);
    }
    void Add(const QString& command, const QString& argument, const QString& text, const QString& imageKey,
        const QString& toolTipInfoID, int buttonWidth)
    {
        Add(command, argument, false, text, imageKey, toolTipInfoID, buttonWidth);
    }

    void AddSeparator();
    void AddBreak();
    // Out-of-range indexes are ignored.
    void Remove(int index);
    void Clear();

    // Whether an item runs that command.
    bool ContainsItemCommand(const QString& command) const;

protected:
    ~CommandItemCollection() = default;

private:
    QList<CommandItem> items;
};

} // namespace Orvane::Forms::Controls

Q_DECLARE_METATYPE(Orvane::Forms::Controls::CommandItem)
