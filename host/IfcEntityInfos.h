#pragma once

#include <QList>
#include <QMetaType>
#include <QString>

#include <memory>

namespace Orvane::Tools {

class IfcSchemaVersionInfo {
public:
    enum class Versions { IFC2X3 = 0, IFC4 = 1 };
};

// One class (EntityType 0) or type (EntityType 1) of the IFC schema, with
// its sub-classes and types in schema order.
struct IfcEntityInfo {
    QString Id;
    bool IsAbstract = false;
    int EntityType = 0;
    int ChildClassCount = 0;
    QList<IfcEntityInfo> Values;
};

// The top-level records of one schema version, in schema order.
struct IfcEntityInfos {
    QList<IfcEntityInfo> Values;
};

} // namespace Orvane::Tools

namespace Orvane::Application {

// The host's schema records for a version; none when the host has none.
const Tools::IfcEntityInfos* IfcEntityInfosDic(Tools::IfcSchemaVersionInfo::Versions version);

} // namespace Orvane::Application

Q_DECLARE_METATYPE(Orvane::Tools::IfcEntityInfo)
