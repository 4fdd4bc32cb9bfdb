#pragma once

#include "Forms/Controls/valuebox/LayerItemComboBox.h"

#include <cstdint>

namespace Orvane::Tools {
class Widths;
}

namespace Orvane::Forms::Controls {

// The line-width picker. Rows: "No decoration line" first when ByBarb
// (WidthNo -1), "Layer thickness" next when ByLayer (WidthNo 0), then the
// widths 1..Count of the table (WidthNo k). Every combination of the two
// flags keeps that numbering, both ways.
class WidthComboBox : public LayerItemComboBox {
    Q_OBJECT
    Q_PROPERTY(std::int16_t WidthNo READ WidthNo WRITE SetWidthNo)
    Q_PROPERTY(std::int16_t LayerWidthNo READ LayerWidthNo WRITE SetLayerWidthNo)
    Q_CLASSINFO("LayerWidthNo", "7.レイヤー")
    Q_PROPERTY(bool ByBarb READ ByBarb WRITE SetByBarb)
    Q_CLASSINFO("ByBarb", "7.レイヤー")

public:
    static inline const QString NoDecorationText = QStringLiteral("No decoration line");
    static inline const QString ByLayerItemText = QStringLiteral("Layer thickness");

    explicit WidthComboBox(QWidget* parent = nullptr);
    ~WidthComboBox() override;

    // The host's table (not owned); setting one refills the rows, nullptr is
    // ignored.
    const Orvane::Tools::Widths* Widths() const { return widths; }
    void SetWidths(const Orvane::Tools::Widths* value);
    std::int16_t WidthNo() const;
    void SetWidthNo(std::int16_t value);
    void SetByLayer(bool value) override;
    std::int16_t LayerWidthNo() const { return LayerNo(); }
    void SetLayerWidthNo(std::int16_t value) { SetLayerNo(value); }
    bool ByBarb() const { return byBarb; }
    void SetByBarb(bool value);

    // The width number of a row (-1 no decoration, 0 by layer), and the row
    // of a width number (-1 for none).
    int WidthNoOfIndex(int index) const;
    int IndexOfWidthNo(int widthNo) const;

    QString AccessibleDefaultName() const override;
    QString AccessibleValue() const override;

protected:
    void OnDrawItem(DrawItemEventArgs& e) override;
    void OnMeasureItem(MeasureItemEventArgs& e) override;

private:
    const Orvane::Tools::Widths* widths = nullptr;
    bool byBarb = false;
};

} // namespace Orvane::Forms::Controls
