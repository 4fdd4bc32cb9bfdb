#pragma once

#include "Forms/Controls/panels/HeightHistory.h"

#include <QList>
#include <QWidget>

#include <memory>

namespace Orvane::Tools {
class FloorHeightSetting;
}

namespace Orvane::Forms::Controls {

class FlatComboBox;
class ValueBox;

// A height relative to a floor chosen from the host's floor table, converting
// between that relative height and the absolute base height.
//
// Without a floor table, or when the table fails (an error result or an
// exception), the height is taken as it is and no floor is selected; heights
// that are not finite numbers are refused.
//
// The events are the inner controls': SelectedChanged is raised by both the
// height box's ValueChanged and the floor selector's SelectedChanged,
// SelectedFloor by the selector's DropDownSelected (a floor picked, also the
// same one again).
class FloorHeightComboBox : public QWidget {
    Q_OBJECT
public:
    explicit FloorHeightComboBox(QWidget* parent = nullptr);
    ~FloorHeightComboBox() override;

    // The height relative to the selected floor.
    double FloorHeight() const;
    void SetFloorHeight(double value);
    // The selected floor's name, "" for none. Writing a name that is not
    // listed selects the current floor, or else the first entry.
    QString FloorName() const;
    void SetFloorName(const QString& name);
    // The absolute height: FloorHeight plus the selected floor's level.
    double BaseHeight() const;
    // Selects the floor the height belongs to and stores the height relative
    // to it.
    void SetBaseHeight(double value);
    // Stores an absolute height relative to the floor already selected.
    void SetBaseHeightFloorLock(double value);

    // Lists the table's floors (highest first) and selects the current one.
    void SetFloorHeightSetting(std::shared_ptr<Orvane::Tools::FloorHeightSetting> setting);
    std::shared_ptr<Orvane::Tools::FloorHeightSetting> FloorHeightSetting() const { return setting; }

    // Records whole heights only (equal to their 32-bit integer).
    void AddHeightHistory(double height);
    QList<double> GetHeightHistory() const { return history.Values(); }
    void SetHeightHistory(const QList<double>& heights);

    ValueBox* HeightBox() const { return heightBox; }
    FlatComboBox* FloorSelector() const { return floorSelector; }

    QSize sizeHint() const override;

signals:
    void SelectedChanged();
    void SelectedFloor();

private:
    void FillItems();

    ValueBox* heightBox = nullptr;
    FlatComboBox* floorSelector = nullptr;
    std::shared_ptr<Orvane::Tools::FloorHeightSetting> setting;
    HeightHistory history;
};

} // namespace Orvane::Forms::Controls
