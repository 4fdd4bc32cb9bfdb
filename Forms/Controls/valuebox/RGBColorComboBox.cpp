/*
 * Adds a zero colour, its text and a change signal to the shared palette colour box. Sets from
 * code and picks in the palette both reach SetSelectedColor, which raises the signal only when
 * StoreColor reports a change. Painting and the accessible value tell the same three cases apart:
 * empty, zero and a real colour.
 */
#include "Forms/Controls/valuebox/RGBColorComboBox.h"

#include "Forms/ControlPaint.h"
#include "Forms/Controls/palettes/DropDownFormRGBColorPalette.h"

namespace Orvane::Forms::Controls {

RGBColorComboBox::RGBColorComboBox(QWidget* parent)
    : PaletteColorComboBox(parent), zeroColorText(QStringLiteral("色なし"))
{
}

RGBColorComboBox::~RGBColorComboBox() = default;

void RGBColorComboBox::SetSelectedColor(std::uint32_t value)
{
    if (StoreColor(value))
        OnSelectedColorChanged();
}

void RGBColorComboBox::SetSelectedEmpty(bool value)
{
    // The stored colour is kept and no signal is raised, so SelectedColor still returns the old
    // value while the box shows nothing.
    StoreEmpty(value);
}

void RGBColorComboBox::OnSelectedColorChanged()
{
    emit SelectedColorChanged();
}

void RGBColorComboBox::SetUpZeroColor(DropDownFormRGBColorPalette& form) const
{
    form.SetEnabledZeroColor(enabledZeroColor);
    form.SetZeroColor(zeroColor);
    form.SetZeroColorText(zeroColorText);
}

void RGBColorComboBox::OnDrawItem(DrawItemEventArgs& e)
{
    // Empty is tested first, since the colour kept beneath it would otherwise be drawn.
    if (SelectedEmpty())
        ControlPaint::FillRectangle(e.Graphics(), e.Bounds(), e.BackColor());
    else if (SelectedColor() != 0)
        ControlPaint::DrawRGBColorItem(
            e.Graphics(), SelectedColor(), e.Font(), e.Bounds(), e.ForeColor(), e.BackColor());
    else
        ControlPaint::DrawRGBColorItem(
            e.Graphics(), zeroColor, zeroColorText, e.Font(), e.Bounds(), e.ForeColor(), e.BackColor());
    e.DrawFocusRectangle();
}

QString RGBColorComboBox::AccessibleDefaultName() const
{
    return QStringLiteral("RGB colour");
}

QString RGBColorComboBox::AccessibleValue() const
{
    if (SelectedEmpty())
        return QString();
    if (SelectedColor() == 0)
        return zeroColorText;
    return ControlPaint::RGBColorToString(SelectedColor());
}

} // namespace Orvane::Forms::Controls
