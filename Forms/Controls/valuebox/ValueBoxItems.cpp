/*
 * Edits and searches the item list, raising the revision with each edit carried out, even one that
 * stores an equal value. Edits skipped for their index leave it unchanged. Only Clear also
 * signals.
 */
#include "Forms/Controls/valuebox/ValueBoxItems.h"

#include <algorithm>

namespace Orvane::Forms::Controls {

ValueBoxItems::ValueBoxItems(QObject* parent) : QObject(parent)
{
}

QVariant ValueBoxItems::Item(int index) const
{
    return index >= 0 && index < Count() ? items_.at(index) : QVariant();
}

void ValueBoxItems::SetItem(int index, const QVariant& item)
{
    if (index >= 0 && index < Count()) {
        items_[index] = item;
        ++revision_;
    }
}

int ValueBoxItems::Add(const QVariant& item)
{
    items_.append(item);
    ++revision_;
    return Count() - 1;
}

void ValueBoxItems::AddRange(const QVariantList& items)
{
    items_.append(items);
    ++revision_;
}

void ValueBoxItems::AddRange(const QStringList& items)
{
    items_.reserve(items_.size() + items.size());
    for (const QString& s : items)
        items_.append(QVariant(s));
    // One step for the whole batch, even an empty one.
    ++revision_;
}

void ValueBoxItems::Insert(int index, const QVariant& item)
{
    // With three items, 9 is clamped to 3 and appends.
    items_.insert(std::clamp(index, 0, Count()), item);
    ++revision_;
}

void ValueBoxItems::Remove(const QVariant& item)
{
    // Without a match IndexOf gives -1, which RemoveAt ignores.
    RemoveAt(IndexOf(item));
}

void ValueBoxItems::RemoveAt(int index)
{
    if (index >= 0 && index < Count()) {
        items_.removeAt(index);
        ++revision_;
    }
}

void ValueBoxItems::Clear()
{
    items_.clear();
    ++revision_;
    // Emitted last, so directly connected slots find the list already empty.
    emit Cleared();
}

int ValueBoxItems::IndexOf(const QVariant& item) const
{
    return static_cast<int>(items_.indexOf(item));
}

} // namespace Orvane::Forms::Controls
