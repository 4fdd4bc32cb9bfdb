/*
 * Builds the command names sent to the host and keeps the ordered list of items, in which
 * separators and breaks are ordinary entries with a reserved command. The other adding methods end
 * in the seven-argument Add.
 */
#include "Forms/Controls/buttons/CommandItem.h"

namespace Orvane::Forms::Controls {

namespace {
const QString kSeparator = QStringLiteral("Separator");
const QString kBreak = QStringLiteral("Break");
} // namespace

QString CommandItem::FullCommandName(const QString& command, const QString& argument)
{
    // Open with argument x gives Open|x; with an empty argument it stays Open, with no trailing
    // bar.
    if (argument.isEmpty())
        return command;
    return command + QLatin1Char('|') + argument;
}

bool CommandItem::IsSeparator() const
{
    return Command == kSeparator;
}

bool CommandItem::IsBreak() const
{
    return Command == kBreak;
}

const CommandItem& CommandItemCollection::Item(int index) const
{
    // Shared and constant, so the returned reference stays valid for a bad index too.
    static const CommandItem none;
    if (index < 0 || index >= items.size())
        return none;
    return items.at(index);
}

void CommandItemCollection::Add(const QString& command, const QString& argument, bool commandOnCurrentForm,
    const QString& text, const QString& imageKey, const QString& toolTipInfoID, int buttonWidth)
{
    items.append(CommandItem { command, argument, commandOnCurrentForm, text, imageKey, toolTipInfoID, buttonWidth });
}

void CommandItemCollection::AddSeparator()
{
    Add(kSeparator);
}

void CommandItemCollection::AddBreak()
{
    Add(kBreak);
}

void CommandItemCollection::Remove(int index)
{
    if (index >= 0 && index < items.size())
        items.removeAt(index);
}

void CommandItemCollection::Clear()
{
    items.clear();
}

bool CommandItemCollection::ContainsItemCommand(const QString& command) const
{
    // Compares the bare command, case-sensitively: an item Open with argument x matches Open, not
    // Open|x.
    for (const CommandItem& item : items)
        if (item.Command == command)
            return true;
    return false;
}

} // namespace Orvane::Forms::Controls
