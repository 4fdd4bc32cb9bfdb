#pragma once

#include "Forms/Controls/valuebox/IAccessibleValue.h"
#include "Forms/Controls/valuebox/ValueBox.h"

#include <cstdint>

namespace Orvane::Tools {
class PatternsEx;
}

namespace Orvane::Forms::Controls {

// The line-pattern picker. Its items are pattern numbers: 0 (by layer)
// first when ByLayer, then the table's standard patterns in display order,
// then the custom patterns; Value is the number as text.
class PatternComboBox : public ValueBox, public IAccessibleValue {
    Q_OBJECT
    Q_PROPERTY(std::int16_t PatternNo READ PatternNo WRITE SetPatternNo)
    Q_PROPERTY(bool ByLayer READ ByLayer WRITE SetByLayer)
    Q_CLASSINFO("ByLayer", "7.レイヤー")
    Q_PROPERTY(QString ByLayerText READ ByLayerText WRITE SetByLayerText)
    Q_CLASSINFO("ByLayerText", "7.レイヤー")
    Q_PROPERTY(std::int16_t LayerPatternNo READ LayerPatternNo WRITE SetLayerPatternNo)
    Q_CLASSINFO("LayerPatternNo", "7.レイヤー")
    Q_CLASSINFO("BoxOnly", "2.スタイル")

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
    bool ByLayer() const { return byLayer; }
    void SetByLayer(bool value);
    QString ByLayerText() const { return byLayerText; }
    void SetByLayerText(const QString& value) { byLayerText = value; }
    std::int16_t LayerPatternNo() const { return layerPatternNo; }
    void SetLayerPatternNo(std::int16_t value);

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
    bool byLayer = true;
    QString byLayerText;
    std::int16_t layerPatternNo = 0;
};

} // namespace Orvane::Forms::Controls
