/*
 * Finds floors by name or by height and turns absolute heights into heights above a floor. Lookups
 * that can fail return 0 on success and -1 otherwise, leaving their output arguments untouched.
 */
#include "host/FloorHeightSetting.h"

#include <cmath>

namespace Orvane::Tools {

FloorHeightSetting::FloorHeightSetting(QList<FloorLevel> floors, int currentFloorNo)
    : floors_(std::move(floors)), currentFloorNo_(currentFloorNo)
{
}

int FloorHeightSetting::FloorCount() const
{
    return static_cast<int>(floors_.size());
}

QStringList FloorHeightSetting::GetNamesArray() const
{
    // Names come out in reverse, so a position here is not a floor number: of three floors, number
    // 0 is last.
    QStringList names;
    for (auto it = floors_.crbegin(); it != floors_.crend(); ++it)
        names.append(it->Name);
    return names;
}

int FloorHeightSetting::CurrentFloorNo() const
{
    return currentFloorNo_ < FloorCount() ? currentFloorNo_ : -1;
}

QString FloorHeightSetting::CurrentFloorName() const
{
    const int n = CurrentFloorNo();
    return n >= 0 ? floors_[n].Name : QString();
}

int FloorHeightSetting::GetFloorLevel(const QString& name, double& level) const
{
    for (const FloorLevel& floor : floors_) {
        if (floor.Name == name) {
            level = floor.Level;
            return 0;
        }
    }
    return -1;
}

int FloorHeightSetting::GetReviceHeight(double value, QString& name, double& height) const
{
    if (floors_.isEmpty() || !std::isfinite(value))
        return -1;
    const FloorLevel* on = nullptr;
    const FloorLevel* lowest = &floors_.first();
    // Picks the highest floor at or below the value, in any list order. With levels 0 and 4000,
    // 5000 gives 1000 above the second; -500 falls back to the lowest floor and gives -500.
    for (const FloorLevel& floor : floors_) {
        if (floor.Level <= value && (!on || floor.Level > on->Level))
            on = &floor;
        if (floor.Level < lowest->Level)
            lowest = &floor;
    }
    if (!on)
        on = lowest;
    name = on->Name;
    height = value - on->Level;
    return 0;
}

double FloorHeightSetting::GetReviceHeightFromFloor(double height, const QString& name) const
{
    double level = 0;
    if (GetFloorLevel(name, level) < 0)
        return height;
    return height - level;
}

} // namespace Orvane::Tools
