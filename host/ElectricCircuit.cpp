/*
 * Both functions share one static name table, which ToString searches in order; a value without an
 * entry comes out as its number, so 9 gives "9".
 */
#include "host/ElectricCircuit.h"

namespace Orvane::Tools {

// The argument only selects the overload by its type; its value is not used.
const QList<QPair<QString, ElectricCircuitType>>& EnumNames(ElectricCircuitType)
{
    using T = ElectricCircuitType;
    static const QList<QPair<QString, ElectricCircuitType>> names = {
        { QStringLiteral("None"), T::None },
        { QStringLiteral("Lighting"), T::Lighting },
        { QStringLiteral("Outlet"), T::Outlet },
        { QStringLiteral("Power"), T::Power },
        { QStringLiteral("EmergencyLighting"), T::EmergencyLighting },
        { QStringLiteral("GuideLight"), T::GuideLight },
        { QStringLiteral("Spare"), T::Spare },
    };
    return names;
}

QString ToString(ElectricCircuitType type)
{
    for (const auto& member : EnumNames(type)) {
        if (member.second == type)
            return member.first;
    }
    return QString::number(static_cast<std::int32_t>(type));
}

} // namespace Orvane::Tools
