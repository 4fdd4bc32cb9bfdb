#pragma once

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

namespace Orvane::Tools {

struct ValueListItem {
    QString Name;  // the text shown
    QString Value; // the text stored
};

class ValueList {
public:
    ValueList() = default;
    explicit ValueList(QList<ValueListItem> items) : items_(std::move(items)) {}

    int Count() const { return static_cast<int>(items_.size()); }
    const ValueListItem& Item(int index) const;
    void Add(const ValueListItem& item) { items_.append(item); }
    const QList<ValueListItem>& Items() const { return items_; }

    QStringList GetValueArray() const;
    QStringList GetNameArray() const;
    // The name shown for a stored value; empty when absent.
    QString NameOfValue(const QString& value) const;
    int IndexOfValue(const QString& value) const; // -1 when absent

private:
    QList<ValueListItem> items_;
};

class ValueLists {
public:
    bool Contains(const QString& name) const { return lists_.contains(name); }
    // The list by name; an empty list for an unknown name.
    const ValueList& Item(const QString& name) const;
    void Add(const QString& name, const ValueList& list) { lists_.insert(name, list); }
    QStringList Names() const { return lists_.keys(); }

private:
    QMap<QString, ValueList> lists_;
};

} // namespace Orvane::Tools
