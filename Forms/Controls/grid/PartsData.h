#pragma once

#include "host/PartsID.h"

#include <QHash>
#include <QImage>
#include <QList>
#include <QMetaType>
#include <QString>

#include <memory>
#include <vector>

namespace Orvane::Forms::Controls {

// One row of a part's property table.
class PropertyData {
    Q_GADGET
    Q_PROPERTY(QString Name MEMBER Name)
    Q_PROPERTY(QString Value MEMBER Value)
    Q_PROPERTY(bool HighlightName MEMBER HighlightName)
    Q_PROPERTY(bool HighlightValue MEMBER HighlightValue)
public:
    QString Name;
    QString Value;
    bool HighlightName = false;
    bool HighlightValue = false;
    friend bool operator==(const PropertyData&, const PropertyData&) = default;
};

// A part the parts list shows: its identifiers, its properties (all of them,
// and the first three for table mode), its image and the share of the name
// column in its property table (per cent).
class PartsData {
public:
    Orvane::Tools::PartsID PartsID;
    Orvane::Tools::PartsID BasePartsID;
    QList<PropertyData> Properties;
    QList<PropertyData> PropertiesForTableMode;
    QImage Image;
    float PropertyNameFillWeight = 50.0f;
};

// The parts in insertion order, keyed by PartsID.FullID().
class PartsDataCollection {
public:
    int Count() const { return static_cast<int>(items_.size()); }
    // Takes the part; a second part with the same key is refused
    // (ArgumentException) and the collection is left as it was.
    void Add(std::unique_ptr<PartsData> part);
    bool Remove(const QString& key);
    void Clear();
    bool Contains(const QString& key) const { return index_.contains(key); }
    int IndexOf(const QString& key) const { return index_.value(key, -1); }
    // nullptr outside the collection.
    PartsData* Item(int index) const;
    PartsData* Item(const QString& key) const { return Item(IndexOf(key)); }

private:
    std::vector<std::unique_ptr<PartsData>> items_;
    QHash<QString, int> index_;
};

} // namespace Orvane::Forms::Controls

Q_DECLARE_METATYPE(Orvane::Forms::Controls::PropertyData)
