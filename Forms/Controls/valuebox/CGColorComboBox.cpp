/*
 * Keeps one 32-bit colour in the base class's store and turns it into the painted item, the
 * accessible text and the zero box of the palette. A stored zero is shown as the layer's colour,
 * with byLayerColor choosing between two captions. SetCGColor stores first and notifies
 * afterwards, so handlers already read the new colour.
 */
#include "Forms/Controls/valuebox/CGColorComboBox.h"

#include "Forms/ControlPaint.h"
#include "Forms/Controls/palettes/DropDownFormRGBColorPalette.h"
#include "host/RGBColorNames.h"
#include "host/Services.h"

namespace Orvane::Forms::Controls {

CGColorComboBox::CGColorComboBox(QWidget* parent) : PaletteColorComboBox(parent)
{
}

CGColorComboBox::~CGColorComboBox() = default;

void CGColorComboBox::SetCGColor(std::uint32_t value)
{
    // StoreColor's result decides the notification, so a false return leaves handlers uncalled.
    if (StoreColor(value))
        OnSelectedCGColorChanged();
}

void CGColorComboBox::SetCGColorEmpty(bool value)
{
    StoreEmpty(value);
}

void CGColorComboBox::SetLayerCGColor(std::uint32_t value)
{
    // Only the look of the zero entry depends on this, so it repaints and raises no change signal.
    layerCGColor = value;
    update();
}

void CGColorComboBox::OnSelectedCGColorChanged()
{
    emit SelectedCGColorChanged();
}

void CGColorComboBox::SetUpZeroColor(DropDownFormRGBColorPalette& form) const
{
    // The zero box is the by-layer entry; without ByLayer there is none.
    if (byLayer) {
        form.SetZeroColorText(byLayerColor ? QStringLiteral("Layer color") : QStringLiteral("Layer CG color"));
        form.SetZeroColor(layerCGColor);
    } else {
        form.SetEnabledZeroColor(false);
    }
}

void CGColorComboBox::OnDrawItem(DrawItemEventArgs& e)
{
    // Emptiness is tested before the number, so an empty box draws neither a colour nor the layer
    // entry.
    if (CGColorEmpty())
        e.DrawBackground();
    else if (CGColor() != 0)
        ControlPaint::DrawCGColorItem(e.Graphics(), CGColor(), e.Font(), e.Bounds(), e.ForeColor(), e.BackColor());
    else
        ControlPaint::DrawCGColorItem(
            e.Graphics(), byLayerColor, layerCGColor, e.Font(), e.Bounds(), e.ForeColor(), e.BackColor());
    e.DrawFocusRectangle();
}

QString CGColorComboBox::AccessibleDefaultName() const
{
    return QStringLiteral("CG colour");
}

QString CGColorComboBox::AccessibleValue() const
{
    // Tests in the same order as OnDrawItem, so the spoken value matches the painted one.
    if (CGColorEmpty())
        return QString();
    if (CGColor() == 0)
        return byLayerColor ? QStringLiteral("Layer color") : QStringLiteral("Layer CG color");
    return ControlPaint::CGColorToString(CGColor());
}

} // namespace Orvane::Forms::Controls
