#pragma once

#include <QHash>
#include <QList>
#include <QPair>
#include <QString>

#include <cstdint>

namespace Orvane::Tools {

// The kind of an electric circuit, as the host's electrical tables know it.
enum class ElectricCircuitType : std::int32_t {
    None = 0,
    Lighting = 1,
    Outlet = 2,
    Power = 3,
    EmergencyLighting = 4,
    GuideLight = 5,
    Spare = 6,
};

// The members with their names, in ascending order of value (the names are
// what value lists and settings store).
const QList<QPair<QString, ElectricCircuitType>>& EnumNames(ElectricCircuitType);
QString ToString(ElectricCircuitType type);

// The names the user gave the circuit types; an empty name for a type the
// setting leaves to the host's defaults.
class ElectricCircuitTypeSetting {
public:
    QString Name(ElectricCircuitType type) const { return names_.value(static_cast<std::int32_t>(type)); }
    void SetName(ElectricCircuitType type, const QString& name)
    {
        names_.insert(static_cast<std::int32_t>(type), name);
    }

private:
    QHash<std::int32_t, QString> names_;
};

// The circuit number of a circuit: its parent board, its type, its number
// and up to three additional characters.
struct ElectricCircuitNumberInfoEx {
    QString ParentBoardName;
    ElectricCircuitType CircuitType = ElectricCircuitType::None;
    QString CircuitNumberName;
    QString CircuitNumberSubScript;
    QString CircuitNumberSubScript2;
    QString CircuitNumberSubScript3;
    bool operator==(const ElectricCircuitNumberInfoEx&) const = default;
};

} // namespace Orvane::Tools
