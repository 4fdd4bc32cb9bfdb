#pragma once

#include "Forms/Controls/valuebox/IAccessibleValue.h"
#include "Forms/Controls/valuebox/ValueBox.h"

#include <cstdint>

namespace Orvane::Tools {
class HatchStyles;
}

namespace Orvane::Forms::Controls {

// The hatch picker. Its items are hatch numbers: always 0 ("Nothing")
// first, then the numbers of the table.
class HatchStyleComboBox : public ValueBox, public IAccessibleValue {
    Q_OBJECT
    Q_PROPERTY(std::int16_t HatchStyleIndex READ HatchStyleIndex WRITE SetHatchStyleIndex)
    Q_CLASSINFO("BoxOnly", "2.スタイル")

public:
    explicit HatchStyleComboBox(QWidget* parent = nullptr);
    ~HatchStyleComboBox() override;

    // The host's table (not owned); setting it refills the items.
    const Orvane::Tools::HatchStyles* HatchStyles() const { return hatchStyles; }
    void SetHatchStyles(const Orvane::Tools::HatchStyles* value);
    // The selected item's number, -1 for none. Setting a number no item
    // holds selects item 0 unless the number is negative.
    std::int16_t HatchStyleIndex() const;
    void SetHatchStyleIndex(std::int16_t value);
    int NumberAt(int index) const;

    QString AccessibleDefaultName() const override;
    QString AccessibleValue() const override;

protected:
    void OnDrawItem(DrawItemEventArgs& e) override;
    void OnMeasureItem(MeasureItemEventArgs& e) override;

private:
    const Orvane::Tools::HatchStyles* hatchStyles = nullptr;
};

} // namespace Orvane::Forms::Controls
