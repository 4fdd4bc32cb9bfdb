/*
 * Holds a colour and an empty flag, and opens the palette that changes them. OnDropDown loads a
 * new palette form with the current state; its Selected signal returns through PaletteSelected,
 * which passes the colour to the picker's SelectColor.
 */
#include "Forms/Controls/valuebox/PaletteColorComboBox.h"

#include "Forms/Controls/palettes/DropDownFormRGBColorPalette.h"
#include "Forms/Controls/valuebox/ListPickerDetail.h"

#include <QPointer>

namespace Orvane::Forms::Controls {

PaletteColorComboBox::PaletteColorComboBox(QWidget* parent) : ValueBox(parent)
{
    PickerDetail::SetUpListPicker(*this, 120);
}

PaletteColorComboBox::~PaletteColorComboBox() = default;

bool PaletteColorComboBox::StoreColor(std::uint32_t value)
{
    // The empty flag is part of the comparison: storing the colour already held still counts as a
    // change while the box is empty.
    if (!empty && color == value)
        return false;
    empty = false;
    color = value;
    update();
    return true;
}

void PaletteColorComboBox::StoreEmpty(bool value)
{
    empty = value;
    update();
}

void PaletteColorComboBox::PaletteSelected(std::uint32_t value)
{
    // Without the zero box an Enter with nothing chosen comes back as 0; it
    // must not be stored.
    if (value == 0 && !ZeroColorOffered())
        return;
    SelectColor(value);
}

void PaletteColorComboBox::OnDropDown()
{
    auto* form = new DropDownFormRGBColorPalette(this);
    form->SetRecentKey(PaletteRecentKey());
    if (!empty)
        form->SetSelectedColor(color);
    SetUpZeroColor(*form);
    form->CalcBounds(QRect(mapToGlobal(QPoint(0, 0)), size()));
    // A weak pointer, so a selection arriving after the box is destroyed does nothing.
    QPointer<PaletteColorComboBox> self(this);
    connect(form, &DropDownFormRGBColorPalette::Selected, this, [self](std::uint32_t selected) {
        if (self)
            self->PaletteSelected(selected);
    });
    form->Show(this);
}

} // namespace Orvane::Forms::Controls
