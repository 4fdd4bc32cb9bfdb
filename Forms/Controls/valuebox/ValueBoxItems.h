#pragma once

#include <QList>
#include <QObject>
#include <QStringList>
#include <QVariant>

namespace Orvane::Forms::Controls {

// The item list of a value box: any value may be an item (texts, numbers,
// Orvane::Tools::ValueListItem, ValueBoxItemWithCategory, or a registered
// type with a text conversion). An invalid QVariant is a null item; its
// value is the empty text.
//
// Items are compared by value (QVariant equality), so IndexOf finds the
// first item equal to the one given. Indexes outside the list are ignored by
// the editing operations and give a null item on reading.
class ValueBoxItems : public QObject {
    Q_OBJECT

public:
    explicit ValueBoxItems(QObject* parent = nullptr);

    int Count() const { return static_cast<int>(items_.size()); }
    // The item at index, or a null item outside the list.
    QVariant Item(int index) const;
    void SetItem(int index, const QVariant& item);

    // Appends and returns the new item's index.
    int Add(const QVariant& item);
    void AddRange(const QVariantList& items);
    void AddRange(const QStringList& items);
    // An index past the end appends; a negative one inserts at the start.
    void Insert(int index, const QVariant& item);
    // Removes the first item equal to `item`, if any.
    void Remove(const QVariant& item);
    void RemoveAt(int index);
    // Empties the list and then raises Cleared (also when it was empty).
    void Clear();

    int IndexOf(const QVariant& item) const;
    bool Contains(const QVariant& item) const { return IndexOf(item) >= 0; }
    const QVariantList& ToList() const { return items_; }
    // Counts every change of the list, so that lookups built on it can tell
    // when they are stale.
    quint64 Revision() const { return revision_; }

signals:
    void Cleared();

private:
    QVariantList items_;
    quint64 revision_ = 0;
};

} // namespace Orvane::Forms::Controls
