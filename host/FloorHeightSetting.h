#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace Orvane::Tools {

// One floor of a building: its name and its level, the absolute height of
// its floor line (mm).
struct FloorLevel {
    QString Name;
    double Level = 0;
};

// The host's floor table: the floors of the drawing's building, numbered from
// the lowest (0) up, and the current floor. Height inputs convert between an
// absolute height and a height relative to a floor through it.
//
// The members are virtual so that a host can serve them from its own data;
// this class answers them from a list of floors.
class FloorHeightSetting {
public:
    FloorHeightSetting() = default;
    // Floors from the lowest up; currentFloorNo negative for none.
    FloorHeightSetting(QList<FloorLevel> floors, int currentFloorNo);
    virtual ~FloorHeightSetting() = default;

    virtual int FloorCount() const;
    // The floor names as a selector lists them: the highest floor first, so
    // floor number n is entry FloorCount() - n - 1.
    virtual QStringList GetNamesArray() const;
    // The current floor's number, negative for none.
    virtual int CurrentFloorNo() const;
    virtual QString CurrentFloorName() const;
    // The named floor's level in `level`; 0 when found, -1 (level untouched)
    // when not.
    virtual int GetFloorLevel(const QString& name, double& level) const;
    // For an absolute height: the floor it stands on (the highest floor whose
    // level is at or below it; the lowest floor for a height below every
    // floor) in `name`, and the height relative to that floor in `height`.
    // 0 on success; -1 (outputs untouched) without floors or for a height
    // that is not a finite number.
    virtual int GetReviceHeight(double value, QString& name, double& height) const;
    // An absolute height made relative to the named floor (unchanged for a
    // floor that is not in the table).
    virtual double GetReviceHeightFromFloor(double height, const QString& name) const;

    const QList<FloorLevel>& Floors() const { return floors_; }
    void SetCurrentFloorNo(int value) { currentFloorNo_ = value; }

private:
    QList<FloorLevel> floors_;
    int currentFloorNo_ = -1;
};

} // namespace Orvane::Tools
