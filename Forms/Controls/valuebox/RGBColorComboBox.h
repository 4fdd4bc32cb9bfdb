/*
 * Declares a colour box in which a stored 0 is shown as a configurable colour with its own text.
 * Setting that colour or text repaints the box, while RecentKey and EnabledZeroColor concern the
 * palette and do not. The protected overrides hand these settings to the base class, which opens
 * the palette and returns the choice through SelectColor.
 */
#pragma once

#include "Forms/Controls/valuebox/PaletteColorComboBox.h"

#include <cstdint>

namespace Orvane::Forms::Controls {

// The RGB colour picker: SelectedColor is a 32-bit ARGB value, 0 the zero
// colour (ZeroColorText, standing for ZeroColor); SelectedEmpty shows
// nothing chosen. Opens the RGB colour palette; RecentKey names its recent
// list.
class RGBColorComboBox : public PaletteColorComboBox {
    Q_OBJECT
    Q_PROPERTY(std::uint32_t SelectedColor READ SelectedColor WRITE SetSelectedColor NOTIFY SelectedColorChanged)
    Q_CLASSINFO("SelectedColor", "4.値")
    Q_PROPERTY(bool SelectedEmpty READ SelectedEmpty WRITE SetSelectedEmpty)
    Q_CLASSINFO("SelectedEmpty", "4.値")
    Q_PROPERTY(QString RecentKey READ RecentKey WRITE SetRecentKey)
    Q_CLASSINFO("RecentKey", "4.値")
    Q_PROPERTY(std::uint32_t ZeroColor READ ZeroColor WRITE SetZeroColor)
    Q_CLASSINFO("ZeroColor", "4.値")
    Q_PROPERTY(QString ZeroColorText READ ZeroColorText WRITE SetZeroColorText)
    Q_CLASSINFO("ZeroColorText", "4.値")
    Q_PROPERTY(bool EnabledZeroColor READ EnabledZeroColor WRITE SetEnabledZeroColor)
    Q_CLASSINFO("EnabledZeroColor", "4.値")

public:
    explicit RGBColorComboBox(QWidget* parent = nullptr);
    ~RGBColorComboBox() override;

    std::uint32_t SelectedColor() const { return PaletteColor(); }
    // Clears the empty state too. Setting the colour already held raises the signal only if the
    // box was empty.
    void SetSelectedColor(std::uint32_t value);
    bool SelectedEmpty() const { return PaletteColorEmpty(); }
    void SetSelectedEmpty(bool value);
    QString RecentKey() const { return recentKey; }
    void SetRecentKey(const QString& value) { recentKey = value; }
    std::uint32_t ZeroColor() const { return zeroColor; }
    void SetZeroColor(std::uint32_t value)
    {
        zeroColor = value;
        update();
    }
    QString ZeroColorText() const { return zeroColorText; }
    void SetZeroColorText(const QString& value)
    {
        zeroColorText = value;
        update();
    }
    bool EnabledZeroColor() const { return enabledZeroColor; }
    // Leaves the selection alone: a SelectedColor of 0 stays and can still be set from code. Only
    // a 0 coming from the palette is refused while this is off.
    void SetEnabledZeroColor(bool value) { enabledZeroColor = value; }

    QString AccessibleDefaultName() const override;
    QString AccessibleValue() const override;

signals:
    void SelectedColorChanged();

protected:
    // Emits SelectedColorChanged, so an override must call this one or the signal is lost.
    virtual void OnSelectedColorChanged();
    void OnDrawItem(DrawItemEventArgs& e) override;
    bool ZeroColorOffered() const override { return enabledZeroColor; }
    QString PaletteRecentKey() const override { return recentKey; }
    void SetUpZeroColor(DropDownFormRGBColorPalette& form) const override;
    // Goes through the public setter, so a pick in the palette raises the same signal as a set
    // from code.
    void SelectColor(std::uint32_t value) override { SetSelectedColor(value); }

private:
    QString recentKey;
    // Drawn in place of a selected 0 and passed to the palette; SelectedColor itself still returns
    // 0.
    std::uint32_t zeroColor = 0;
    QString zeroColorText;
    bool enabledZeroColor = true;
};

} // namespace Orvane::Forms::Controls
