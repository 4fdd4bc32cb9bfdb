#pragma once

#include "Forms/Controls/valuebox/IAccessibleValue.h"
#include "Forms/Controls/valuebox/ValueBox.h"

#include <cstdint>

namespace Orvane::Forms::Controls {

// The CG (true) colour picker: CGColor is a 32-bit ARGB value, 0 the
// by-layer entry; CGColorEmpty shows nothing chosen. Opens the RGB colour
// palette with its own recent list ("CGColor"). F4 or Alt+Down open it;
// the arrow keys do not step.
class CGColorComboBox : public ValueBox, public IAccessibleValue {
    Q_OBJECT
    Q_PROPERTY(std::uint32_t CGColor READ CGColor WRITE SetCGColor NOTIFY SelectedCGColorChanged)
    Q_CLASSINFO("CGColor", "CGColorComboBox")
    Q_PROPERTY(bool CGColorEmpty READ CGColorEmpty WRITE SetCGColorEmpty)
    Q_CLASSINFO("CGColorEmpty", "CGColorComboBox")
    Q_PROPERTY(bool ByLayer READ ByLayer WRITE SetByLayer)
    Q_CLASSINFO("ByLayer", "CGColorComboBox")
    Q_PROPERTY(bool ByLayerColor READ ByLayerColor WRITE SetByLayerColor)
    Q_CLASSINFO("ByLayerColor", "CGColorComboBox")
    Q_PROPERTY(std::uint32_t LayerCGColor READ LayerCGColor WRITE SetLayerCGColor)
    Q_CLASSINFO("LayerCGColor", "CGColorComboBox")

public:
    static inline const QString RecentKeyName = QStringLiteral("CGColor");

    explicit CGColorComboBox(QWidget* parent = nullptr);
    ~CGColorComboBox() override;

    std::uint32_t CGColor() const { return cgColor; }
    void SetCGColor(std::uint32_t value);
    bool CGColorEmpty() const { return cgColorEmpty; }
    void SetCGColorEmpty(bool value);
    bool ByLayer() const { return byLayer; }
    void SetByLayer(bool value) { byLayer = value; }
    bool ByLayerColor() const { return byLayerColor; }
    void SetByLayerColor(bool value)
    {
        byLayerColor = value;
        update();
    }
    std::uint32_t LayerCGColor() const { return layerCGColor; }
    void SetLayerCGColor(std::uint32_t value);

    // A colour chosen in the palette; the by-layer 0 only when offered.
    void PaletteSelected(std::uint32_t color);

    QString AccessibleDefaultName() const override;
    QString AccessibleValue() const override;

signals:
    void SelectedCGColorChanged();

protected:
    virtual void OnSelectedCGColorChanged();
    void OnDropDown() override;
    void OnNextItem() override { }
    void OnPrevItem() override { }
    void OnDrawItem(DrawItemEventArgs& e) override;

private:
    std::uint32_t cgColor = 0;
    bool cgColorEmpty = false;
    bool byLayer = true;
    bool byLayerColor = false;
    std::uint32_t layerCGColor = 0;
};

} // namespace Orvane::Forms::Controls
