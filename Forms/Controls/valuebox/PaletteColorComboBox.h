#pragma once

#include "Forms/Controls/valuebox/IAccessibleValue.h"
#include "Forms/Controls/valuebox/ValueBox.h"

#include <QString>

#include <cstdint>

namespace Orvane::Forms::Controls {

class DropDownFormRGBColorPalette;

// What the RGB and CG colour pickers share: one 32-bit ARGB value (or
// nothing chosen), picked in the RGB colour palette, whose zero box stands
// for a value of 0 when the picker offers it. F4 or Alt+Down open the
// palette; the arrow keys do not step. Each picker declares its own Qt
// properties and change signal.
class PaletteColorComboBox : public ValueBox, public IAccessibleValue {
public:
    // A colour chosen in the palette; 0 only when the zero box is offered.
    void PaletteSelected(std::uint32_t color);

protected:
    explicit PaletteColorComboBox(QWidget* parent);
    ~PaletteColorComboBox() override;

    std::uint32_t PaletteColor() const { return color; }
    bool PaletteColorEmpty() const { return empty; }
    // Stores a colour (clearing the empty state) and repaints; false, with
    // nothing done, when that is what the box already shows.
    bool StoreColor(std::uint32_t value);
    void StoreEmpty(bool value);

    // Whether the palette offers the zero box.
    virtual bool ZeroColorOffered() const = 0;
    // The palette's recent list.
    virtual QString PaletteRecentKey() const = 0;
    // Sets up the palette's zero box before it opens.
    virtual void SetUpZeroColor(DropDownFormRGBColorPalette& form) const = 0;
    // Stores the colour through the picker's own setter, which raises its
    // change event.
    virtual void SelectColor(std::uint32_t value) = 0;

    void OnDropDown() override;
    void OnNextItem() override { }
    void OnPrevItem() override { }

private:
    std::uint32_t color = 0;
    bool empty = false;
};

} // namespace Orvane::Forms::Controls
