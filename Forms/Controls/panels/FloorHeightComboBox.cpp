/*
 * Pairs a numeric height box with a floor selector and converts between a height relative to the
 * chosen floor and an absolute one. The two inner controls hold the state and this class keeps no
 * copy: reads go straight to them, writes go through their setters, and their signals are
 * forwarded. Calls into the host's floor table go through TryTable, so an exception there turns
 * into a fallback value. Installing a table with SetFloorHeightSetting fills the selector, and the
 * floor name and base height methods then work on that list.
 */
#include "Forms/Controls/panels/FloorHeightComboBox.h"
#include "Forms/Controls/panels/PanelAccessibleDetail.h"

#include "Forms/Controls/buttons/FlatComboBox.h"
#include "Forms/Controls/valuebox/ValueBox.h"
#include "host/DpiHelper.h"
#include "host/FloorHeightSetting.h"
#include "host/Services.h"

#include <cmath>
#include <exception>
#include <limits>

namespace Orvane::Forms::Controls {

namespace {

using Orvane::Application::DpiHelper;

// Runs a call into the host's floor table; a table that throws counts as a
// failed call (reported to the host's debug log), never as a crash.
template <typename F> bool TryTable(F&& call)
{
    try {
        call();
        return true;
    } catch (const std::exception& e) {
        Orvane::Application::Message::Debug(
            QStringLiteral("FloorHeightComboBox"), QStringLiteral("floor table failed: %1").arg(e.what()));
    } catch (...) {
        Orvane::Application::Message::Debug(
            QStringLiteral("FloorHeightComboBox"), QStringLiteral("floor table failed"));
    }
    // Both handlers end up here. Anything the call assigned before it threw stays in the captured
    // variables, so callers ignore those variables on false or write their real result as the last
    // step.
    return false;
}

} // namespace

FloorHeightComboBox::FloorHeightComboBox(QWidget* parent) : QWidget(parent)
{
    PanelAccessibleDetail::InstallAccessibleFactory();
    heightBox = new ValueBox(this);
    heightBox->setObjectName(QStringLiteral("comboBoxHeight"));
    heightBox->setGeometry(DpiHelper::ToDevice(QRect(0, 0, 90, 22)));
    heightBox->SetStyle(ValueBoxStyle::ComboBox);
    heightBox->SetValueType(ValueType::Double);
    heightBox->SetFormatString(QStringLiteral("{0} mm"));
    floorSelector = new FlatComboBox(this);
    floorSelector->setObjectName(QStringLiteral("comboBoxFloor"));
    // Starts at x 90, where the height box ends; 90 + 65 gives the 155 that sizeHint reports, so
    // the three sizes must change together.
    floorSelector->setGeometry(DpiHelper::ToDevice(QRect(90, 0, 65, 22)));
    floorSelector->SetItemWidth(60);
    setFocusProxy(heightBox);
    connect(heightBox, &ValueBox::ValueChanged, this, &FloorHeightComboBox::SelectedChanged);
    connect(floorSelector, &FlatComboBox::SelectedChanged, this, &FloorHeightComboBox::SelectedChanged);
    connect(floorSelector, &FlatComboBox::DropDownSelected, this, &FloorHeightComboBox::SelectedFloor);
    resize(sizeHint());
}

FloorHeightComboBox::~FloorHeightComboBox() = default;

QSize FloorHeightComboBox::sizeHint() const
{
    return DpiHelper::ToDevice(QSize(155, 22));
}

double FloorHeightComboBox::FloorHeight() const
{
    return heightBox->ValueDouble();
}

void FloorHeightComboBox::SetFloorHeight(double value)
{
    // A NaN or infinity leaves the previous height in the box.
    if (std::isfinite(value))
        heightBox->SetValueDouble(value);
}

QString FloorHeightComboBox::FloorName() const
{
    const int index = floorSelector->Selected();
    // The index is negative when no floor is selected, so it is checked before the list is read.
    return index >= 0 && index < floorSelector->ItemArray().size() ? floorSelector->ItemArray().at(index) : QString();
}

void FloorHeightComboBox::SetFloorName(const QString& name)
{
    const QStringList entries = floorSelector->ItemArray();
    int index = static_cast<int>(entries.indexOf(name));
    // The fallbacks run in order: the given name, the table's current floor, the first entry. A
    // table that throws leaves index negative and so leads to the first entry; only an empty list
    // ends with -1.
    if (index < 0 && setting) {
        QString current;
        if (TryTable([&] { current = setting->CurrentFloorName(); }))
            index = static_cast<int>(entries.indexOf(current));
    }
    if (index < 0)
        index = entries.isEmpty() ? -1 : 0;
    floorSelector->SetSelected(index);
}

double FloorHeightComboBox::BaseHeight() const
{
    double level = 0;
    const int index = floorSelector->Selected();
    if (setting && index >= 0 && index < floorSelector->ItemArray().size()) {
        const QString name = floorSelector->ItemArray().at(index);
        double found = 0;
        // The result of TryTable can be ignored because level is written only after the lookup has
        // succeeded with a finite number. With a level of 3000 and 250 in the box the sum is 3250;
        // after a failed lookup it is 250.
        TryTable([&] {
            if (setting->GetFloorLevel(name, found) >= 0 && std::isfinite(found))
                level = found;
        });
    }
    return FloorHeight() + level;
}

void FloorHeightComboBox::SetBaseHeight(double value)
{
    if (!std::isfinite(value))
        return;
    QString name;
    // The relative height starts as the value itself: a failed lookup leaves
    // it so, as without a floor table.
    double height = value;
    int result = -1;
    if (setting) {
        QString foundName;
        double foundHeight = 0;
        if (TryTable([&] { result = setting->GetReviceHeight(value, foundName, foundHeight); }) && result >= 0
            && std::isfinite(foundHeight)) {
            name = foundName;
            height = foundHeight;
        } else {
            // A lookup can report success and still give a height that is not finite; resetting
            // result makes that case deselect the floor too.
            result = -1;
        }
    }
    floorSelector->SetSelected(result >= 0 ? static_cast<int>(floorSelector->ItemArray().indexOf(name)) : -1);
    SetFloorHeight(height);
}

void FloorHeightComboBox::SetBaseHeightFloorLock(double value)
{
    if (!std::isfinite(value))
        return;
    if (setting) {
        // With no floor selected this is an empty name, and the table is still asked; a finite
        // answer is used, otherwise the value is stored unchanged.
        const QString floor = FloorName();
        double relative = value;
        if (TryTable([&] { relative = setting->GetReviceHeightFromFloor(value, floor); }) && std::isfinite(relative))
            value = relative;
    }
    SetFloorHeight(value);
}

void FloorHeightComboBox::SetFloorHeightSetting(std::shared_ptr<Orvane::Tools::FloorHeightSetting> value)
{
    // The old selection and list go first, so each early return below leaves an empty selector and
    // not the floors of the previous table.
    floorSelector->SetSelected(-1);
    floorSelector->SetItemArray({});
    setting = std::move(value);
    if (!setting)
        return;
    int count = 0;
    QStringList names;
    int current = -1;
    // All three reads share one guarded call: if one of them throws, the selector is not filled
    // from a partial answer.
    if (!TryTable([&] {
            count = setting->FloorCount();
            if (count > 0) {
                names = setting->GetNamesArray();
                current = setting->CurrentFloorNo();
            }
        }))
        return;
    if (count <= 0)
        return;
    floorSelector->SetItemArray(names);
    // Floor numbers run opposite to the list, which has the highest floor first: with 5 floors and
    // current number 1 the entry is 5 - 1 - 1 = 3.
    const int entry = count - current - 1;
    if (current >= 0 && entry >= 0 && entry < names.size())
        floorSelector->SetSelected(entry);
}

void FloorHeightComboBox::FillItems()
{
    ValueBoxItems& items = heightBox->Items();
    items.Clear();
    items.AddRange(history.ItemTexts());
}

void FloorHeightComboBox::AddHeightHistory(double height)
{
    // Whole heights only; the range check keeps the integer conversion defined.
    if (!std::isfinite(height) || height < std::numeric_limits<std::int32_t>::min()
        || height > std::numeric_limits<std::int32_t>::max())
        return;
    // The cast drops the fraction, so 2500.0 compares equal and is recorded while 2500.5 is not.
    if (height != static_cast<double>(static_cast<std::int32_t>(height)))
        return;
    if (history.Add(height))
        FillItems();
}

void FloorHeightComboBox::SetHeightHistory(const QList<double>& heights)
{
    history.Set(heights);
    FillItems();
}

} // namespace Orvane::Forms::Controls
