/*
 * Keeps parts in insertion order in a vector that owns them, with a hash from key to position for
 * lookup. Both must change together: index_ holds the current position of each part. A part's
 * PartsID must not change while it is in here, since Remove derives keys from it again.
 */
#include "Forms/Controls/grid/PartsData.h"

#include "platform/Exceptions.h"

namespace Orvane::Forms::Controls {

void PartsDataCollection::Add(std::unique_ptr<PartsData> part)
{
    if (!part)
        throw Platform::ArgumentNullException("item");
    const QString key = part->PartsID.FullID();
    if (index_.contains(key))
        throw Platform::ArgumentException(
            "a part with the same key has already been added: " + key.toStdString(), "key");
    // Count() is still the old size here, which is the position the part gets on the next line.
    index_.insert(key, Count());
    items_.push_back(std::move(part));
}

bool PartsDataCollection::Remove(const QString& key)
{
    const int i = IndexOf(key);
    if (i < 0)
        return false;
    items_.erase(items_.begin() + i);
    index_.remove(key);
    // Parts behind the gap moved down by one: removing position 1 of 4 renumbers 2 and 3 to 1 and
    // 2.
    for (int j = i; j < Count(); ++j)
        index_[items_[static_cast<size_t>(j)]->PartsID.FullID()] = j;
    return true;
}

void PartsDataCollection::Clear()
{
    items_.clear();
    index_.clear();
}

PartsData* PartsDataCollection::Item(int index) const
{
    if (index < 0 || index >= Count())
        return nullptr;
    return items_[static_cast<size_t>(index)].get();
}

} // namespace Orvane::Forms::Controls
