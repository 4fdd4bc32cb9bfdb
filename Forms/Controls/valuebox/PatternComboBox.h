#pragma once

#include "Forms/Controls/valuebox/LayerItemComboBox.h"

#include <cstdint>

namespace Orvane::Tools {
class PatternsEx;
}

namespace Orvane::Forms::Controls {

// The line-pattern picker. Its items are pattern numbers: 0 (by layer)
// first when ByLayer, then the table's standard patterns in display order,
// then the custom patterns; Value is the number as text.
class PatternComboBox : public LayerItemComboBox {
    Q_OBJECT
    Q_PROPERTY(std::int16_t PatternNo READ PatternNo WRITE SetPatternNo)
    Q_PROPERTY(std::int16_t LayerPatternNo READ LayerPatternNo WRITE SetLayerPatternNo)
    Q_CLASSINFO("LayerPatternNo", "7.レイヤー")

public:
    explicit PatternComboBox(QWidget* parent = nullptr);
    ~PatternComboBox() override;

    // The host's table (not owned); setting it refills the items.
    const Orvane::Tools::PatternsEx* Patterns() const { return patterns; }
    void SetPatterns(const Orvane::Tools::PatternsEx* value);
    // The selected item's number, -1 for none. Setting a number no item
    // holds selects item 0 when the number is positive, else nothing.
    std::int16_t PatternNo() const;
    void SetPatternNo(std::int16_t value);
    void SetByLayer(bool value) override;
    std::int16_t LayerPatternNo() const { return LayerNo(); }
    void SetLayerPatternNo(std::int16_t value) { SetLayerNo(value); }

    // The number an item holds (-1 outside the items).
    int NumberAt(int index) const;

    QString AccessibleDefaultName() const override;
    QString AccessibleValue() const override;

protected:
    void OnDrawItem(DrawItemEventArgs& e) override;
    void OnMeasureItem(MeasureItemEventArgs& e) override;

private:
    void refill();

    const Orvane::Tools::PatternsEx* patterns = nullptr;
};

} // namespace Orvane::Forms::Controls
