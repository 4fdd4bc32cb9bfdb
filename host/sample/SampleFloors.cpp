// The sample building's floor table: a basement, four storeys and the roof,
// with the floor levels of a typical office building (mm).
#include "OrvaneSampleHost.h"
#include "host/FloorHeightSetting.h"

namespace Orvane::SampleHost {

std::shared_ptr<Orvane::Tools::FloorHeightSetting> FloorHeights()
{
    using Orvane::Tools::FloorLevel;
    return std::make_shared<Orvane::Tools::FloorHeightSetting>(
        QList<FloorLevel> {
            { QStringLiteral("B1F"), -4200 },
            { QStringLiteral("1F"), 0 },
            { QStringLiteral("2F"), 4500 },
            { QStringLiteral("3F"), 8300 },
            { QStringLiteral("4F"), 12100 },
            { QStringLiteral("RF"), 15900 },
        },
        1);
}

} // namespace Orvane::SampleHost
