/*
 * Declares a colour picker whose selected value lives in the base class, while the layer settings
 * live here. The base reaches this class through the protected overrides, which tell it whether a
 * zero entry exists, which recent list to use and how to store a pick. Picks and property writes
 * therefore meet in SetCGColor.
 */
#pragma once

#include "Forms/Controls/valuebox/PaletteColorComboBox.h"

#include <cstdint>

namespace Orvane::Forms::Controls {

// The CG (true) colour picker: CGColor is a 32-bit ARGB value, 0 the
// by-layer entry; CGColorEmpty shows nothing chosen. Opens the RGB colour
// palette with its own recent list ("CGColor"), whose zero box is the
// by-layer entry when ByLayer.
class CGColorComboBox : public PaletteColorComboBox {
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
    // Doubles as the key PaletteRecentKey returns, so changing the text would point the picker at
    // another recent list.
    static inline const QString RecentKeyName = QStringLiteral("CGColor");

    explicit CGColorComboBox(QWidget* parent = nullptr);
    ~CGColorComboBox() override;

    std::uint32_t CGColor() const { return PaletteColor(); }
    void SetCGColor(std::uint32_t value);
    bool CGColorEmpty() const { return PaletteColorEmpty(); }
    void SetCGColorEmpty(bool value);
    bool ByLayer() const { return byLayer; }
    // Needs no repaint, because OnDrawItem does not read this flag; SetUpZeroColor and
    // ZeroColorOffered do.
    void SetByLayer(bool value) { byLayer = value; }
    bool ByLayerColor() const { return byLayerColor; }
    void SetByLayerColor(bool value)
    {
        byLayerColor = value;
        // The caption drawn for a zero colour depends on this flag, so the box must repaint.
        update();
    }
    std::uint32_t LayerCGColor() const { return layerCGColor; }
    void SetLayerCGColor(std::uint32_t value);

    QString AccessibleDefaultName() const override;
    QString AccessibleValue() const override;

signals:
    void SelectedCGColorChanged();

protected:
    // Raises the signal; an override that does not call this version silences
    // SelectedCGColorChanged.
    virtual void OnSelectedCGColorChanged();
    void OnDrawItem(DrawItemEventArgs& e) override;
    bool ZeroColorOffered() const override { return byLayer; }
    QString PaletteRecentKey() const override { return RecentKeyName; }
    void SetUpZeroColor(DropDownFormRGBColorPalette& form) const override;
    // Goes through the public setter, so a colour delivered here raises the same signal as one set
    // by code.
    void SelectColor(std::uint32_t value) override { SetCGColor(value); }

private:
    bool byLayer = true;
    bool byLayerColor = false;
    // Drawn in place of the selected colour while that is 0. In ARGB opaque black is 0xFF000000,
    // so it does not collide with 0.
    std::uint32_t layerCGColor = 0;
};

} // namespace Orvane::Forms::Controls
