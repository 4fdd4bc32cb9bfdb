/*
 * Keeps a list of tags and, once a change to it is done, calls the observer with the kind of
 * change and the position. Add, AddRange and Remove go through Insert and RemoveAt, and the Sort
 * overloads meet in the one taking a Comparison. The observer therefore sees the list in its new
 * state.
 */
#include "Forms/Controls/richtext/TagCollection.h"

#include <algorithm>

namespace Orvane::Forms::Controls {

TagPtr TagCollection::Item(int index) const
{
    if (index < 0 || index >= Count())
        return nullptr;
    return tags_[index];
}

void TagCollection::SetItem(int index, const TagPtr& tag)
{
    if (index < 0 || index >= Count())
        return;
    tags_[index] = tag;
    Notify(Change::Replaced, index);
}

void TagCollection::Add(const TagPtr& tag)
{
    Insert(Count(), tag);
}

void TagCollection::AddRange(const QList<TagPtr>& tags)
{
    // A copy: an observer may change the list the tags came from.
    const QList<TagPtr> copy = tags;
    for (const TagPtr& tag : copy)
        Add(tag);
}

void TagCollection::Insert(int index, const TagPtr& tag)
{
    if (index < 0)
        return;
    // The clamped index is also the one reported: with 3 tags, 10 becomes 3.
    index = std::min(index, Count());
    tags_.insert(index, tag);
    Notify(Change::Inserted, index);
}

void TagCollection::RemoveAt(int index)
{
    if (index < 0 || index >= Count())
        return;
    tags_.removeAt(index);
    Notify(Change::Removed, index);
}

bool TagCollection::Remove(const TagPtr& tag)
{
    const int index = IndexOf(tag);
    if (index < 0)
        return false;
    RemoveAt(index);
    return true;
}

void TagCollection::Clear()
{
    tags_.clear();
    Notify(Change::Cleared, -1);
}

// Compares pointers, not texts, so two separate tags with equal text are different here.
int TagCollection::IndexOf(const TagPtr& tag) const
{
    return static_cast<int>(tags_.indexOf(tag));
}

int TagCollection::CompareDefault(const TagPtr& a, const TagPtr& b)
{
    if (!a)
        return b ? -1 : 0;
    if (!b)
        return 1;
    return QString::compare(a->Text(), b->Text(), Qt::CaseSensitive);
}

void TagCollection::Sort()
{
    Sort(Comparison(&TagCollection::CompareDefault));
}

void TagCollection::Sort(const Comparison& comparison)
{
    if (!comparison)
        return;
    // Stable, so tags that compare equal keep their relative order.
    std::stable_sort(
        tags_.begin(), tags_.end(), [&](const TagPtr& a, const TagPtr& b) { return comparison(a, b) < 0; });
    Notify(Change::Sorted, -1);
}

void TagCollection::Sort(const TagComparer& comparer)
{
    Sort([&comparer](const TagPtr& a, const TagPtr& b) { return comparer.Compare(a, b); });
}

void TagCollection::Notify(Change change, int index)
{
    if (observer_)
        observer_(change, index);
}

} // namespace Orvane::Forms::Controls
