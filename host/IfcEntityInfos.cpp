/*
 * Looks a schema version up among the installed providers by its integer value and returns a
 * pointer they still own.
 */
#include "host/IfcEntityInfos.h"

#include "host/Providers.h"

namespace Orvane::Application {

const Tools::IfcEntityInfos* IfcEntityInfosDic(Tools::IfcSchemaVersionInfo::Versions version)
{
    const auto& infos = InstalledProviders().ifcEntityInfos;
    const auto it = infos.constFind(static_cast<int>(version));
    return it == infos.constEnd() ? nullptr : it.value().get();
}

} // namespace Orvane::Application
