#pragma once

#include "Forms/Controls/richtext/TagTypes.h"

#include <QList>

#include <functional>

namespace Orvane::Forms::Controls {

// Orders two tags: negative, zero or positive.
class TagComparer {
public:
    virtual ~TagComparer() = default;
    virtual int Compare(const TagPtr& a, const TagPtr& b) const = 0;
};

// The ordered tags of one tag editor. Indexes outside the list are ignored
// (reads give none). Every change is reported to the owner, which keeps its
// chip measurements and layout in step.
class TagCollection {
public:
    using Comparison = std::function<int(const TagPtr& a, const TagPtr& b)>;

    enum class Change { Inserted, Replaced, Removed, Cleared, Sorted };
    // index: the position concerned (-1 for Cleared and Sorted).
    using Observer = std::function<void(Change change, int index)>;

    TagCollection() = default;
    explicit TagCollection(Observer observer) : observer_(std::move(observer)) { }
    TagCollection(const TagCollection&) = delete;
    TagCollection& operator=(const TagCollection&) = delete;

    int Count() const { return static_cast<int>(tags_.size()); }
    TagPtr Item(int index) const;
    void SetItem(int index, const TagPtr& tag);
    void Add(const TagPtr& tag);
    void AddRange(const QList<TagPtr>& tags);
    // An index past the end appends; a negative one is ignored.
    void Insert(int index, const TagPtr& tag);
    void RemoveAt(int index);
    // Removes the first occurrence of that very tag; false when absent.
    bool Remove(const TagPtr& tag);
    void Clear();
    int IndexOf(const TagPtr& tag) const;
    bool Contains(const TagPtr& tag) const { return IndexOf(tag) >= 0; }
    const QList<TagPtr>& ToList() const { return tags_; }

    // Missing tags first, then by the ordinal comparison of the texts.
    void Sort();
    void Sort(const Comparison& comparison);
    void Sort(const TagComparer& comparer);
    // The built-in order.
    static int CompareDefault(const TagPtr& a, const TagPtr& b);

private:
    void Notify(Change change, int index);

    QList<TagPtr> tags_;
    Observer observer_;
};

} // namespace Orvane::Forms::Controls
