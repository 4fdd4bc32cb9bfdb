#pragma once

#include <QHash>
#include <QList>
#include <QMetaType>
#include <QString>

#include <optional>

namespace Orvane::Tools {

// A main line of the electrical distribution structure: the boards it feeds.
struct ElectricBoardManagementInfoMainLineItem {
    quint32 ID = 0;
    QString Name;
    QList<quint32> ChildBoardIDs;
    QList<quint32> GetChildBoardIDs() const { return ChildBoardIDs; }
};

// A distribution board: the main lines leaving it.
struct ElectricBoardManagementInfoBoardItem {
    quint32 ID = 0;
    QString Name;
    quint32 BoardClassificationID = 0;
    bool IsLinkEntity = false; // linked to a drawing entity
    bool IsSwitchBoardType = false;
    QList<quint32> ChildMainLineIDs;
    QList<quint32> GetChildMainLineIDs() const { return ChildMainLineIDs; }
};

struct ElectricBoardManagementInfoCircuitItem {
    quint32 ID = 0;
    QString Name;
};

struct ElectricBoardClassificationItem {
    quint32 ID = 0;
    QString Name;
};

// The host's board-management structure: a root board, main lines and
// boards by ID, and the board classifications.
class ElectricBoardManagementInfo {
public:
    ElectricBoardManagementInfoBoardItem RootBoardItem;

    bool TryGetMainLineItem(quint32 id, ElectricBoardManagementInfoMainLineItem& item) const;
    bool TryGetBoardItem(quint32 id, ElectricBoardManagementInfoBoardItem& item) const;
    bool TryGetCircuitItem(quint32 id, ElectricBoardManagementInfoCircuitItem& item) const;
    // The classification with that ID, none when it does not exist.
    std::optional<ElectricBoardClassificationItem> BoardClassificationItem(quint32 id) const;

    void AddMainLine(const ElectricBoardManagementInfoMainLineItem& item) { mainLines_.insert(item.ID, item); }
    void AddBoard(const ElectricBoardManagementInfoBoardItem& item) { boards_.insert(item.ID, item); }
    void AddCircuit(const ElectricBoardManagementInfoCircuitItem& item) { circuits_.insert(item.ID, item); }
    void AddClassification(const ElectricBoardClassificationItem& item) { classifications_.insert(item.ID, item); }

private:
    QHash<quint32, ElectricBoardManagementInfoMainLineItem> mainLines_;
    QHash<quint32, ElectricBoardManagementInfoBoardItem> boards_;
    QHash<quint32, ElectricBoardManagementInfoCircuitItem> circuits_;
    QHash<quint32, ElectricBoardClassificationItem> classifications_;
};

} // namespace Orvane::Tools

Q_DECLARE_METATYPE(Orvane::Tools::ElectricBoardManagementInfoMainLineItem)
Q_DECLARE_METATYPE(Orvane::Tools::ElectricBoardManagementInfoBoardItem)
Q_DECLARE_METATYPE(Orvane::Tools::ElectricBoardManagementInfoCircuitItem)
