#pragma once

#include <QColor>
#include <QList>
#include <QMetaType>
#include <QString>

#include <cstdint>

// Objects of the open drawing and of its settings that the document pickers
// choose from: attached drawings, layouts with their viewports, zones.
namespace Orvane::Tools {

// The drawings attached to the document as external references.
class ExternalReferenceSetting {
public:
    struct Item {
        std::uint32_t ID = 0;
        QString GroupName;
        QString Name; // the file name
        bool Enabled = true;
    };

    ExternalReferenceSetting() = default;
    explicit ExternalReferenceSetting(QList<Item> items) : items_(std::move(items)) { }

    const QList<Item>& Items() const { return items_; }
    void Add(const Item& item) { items_.append(item); }
    QList<Item>::const_iterator begin() const { return items_.begin(); }
    QList<Item>::const_iterator end() const { return items_.end(); }

private:
    QList<Item> items_;
};

class DocumentInformation {
public:
    struct Viewport {
        std::uint32_t ID = 0;
        QString Title;
    };
    // A layout (paper space) of the document; Viewports is never null, at
    // most empty.
    struct Layout {
        std::uint32_t ID = 0;
        QString Name;
        QString TabGroup;
        std::uint32_t TabColor = 0; // 0xRRGGBB
        QList<Viewport> Viewports;
    };
};

struct ZoneData {
    QString Name;
    QColor Color;
};

// The zones of one zone category, in index order; and the host's special
// category names.
class ZoneCategory {
public:
    static bool IsRoomCategoryName(const QString& name);
    static bool IsBoardTerritoryCategoryName(const QString& name);

    ZoneCategory() = default;
    explicit ZoneCategory(QList<ZoneData> zones) : zones_(std::move(zones)) { }

    int Count() const { return static_cast<int>(zones_.size()); }
    // The zone at an index; none outside the zones (-1 included).
    const ZoneData* Item(int index) const { return index >= 0 && index < zones_.size() ? &zones_.at(index) : nullptr; }
    int IndexOf(const QString& name) const
    {
        for (int i = 0; i < zones_.size(); ++i)
            if (zones_.at(i).Name == name)
                return i;
        return -1;
    }
    void Add(const ZoneData& zone) { zones_.append(zone); }
    QList<ZoneData>::const_iterator begin() const { return zones_.begin(); }
    QList<ZoneData>::const_iterator end() const { return zones_.end(); }

private:
    QList<ZoneData> zones_;
};

} // namespace Orvane::Tools

Q_DECLARE_METATYPE(Orvane::Tools::DocumentInformation::Layout)
Q_DECLARE_METATYPE(Orvane::Tools::DocumentInformation::Viewport)
