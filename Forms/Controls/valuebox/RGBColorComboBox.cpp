#include "Forms/Controls/valuebox/RGBColorComboBox.h"

#include "Forms/ControlPaint.h"
#include "Forms/Controls/palettes/DropDownFormRGBColorPalette.h"
#include "Forms/Controls/valuebox/PickerAccessibleDetail.h"
#include "host/DpiHelper.h"

#include <QPointer>

namespace Orvane::Forms::Controls {

RGBColorComboBox::RGBColorComboBox(QWidget* parent) : ValueBox(parent), zeroColorText(QStringLiteral("色なし"))
{
    PickerDetail::InstallAccessibleFactory();
    SetStyle(ValueBoxStyle::ListComboBox);
    SetBoxOnly(true);
    resize(Application::DpiHelper::ToDevice(QSize(120, 20)));
}

RGBColorComboBox::~RGBColorComboBox() = default;

void RGBColorComboBox::SetSelectedColor(std::uint32_t value)
{
    if (!selectedEmpty && selectedColor == value)
        return;
    selectedEmpty = false;
    selectedColor = value;
    update();
    OnSelectedColorChanged();
}

void RGBColorComboBox::SetSelectedEmpty(bool value)
{
    selectedEmpty = value;
    update();
}

void RGBColorComboBox::OnSelectedColorChanged()
{
    emit SelectedColorChanged();
}

void RGBColorComboBox::PaletteSelected(std::uint32_t color)
{
    // Without the zero row an Enter with nothing chosen must not store it.
    if (color == 0 && !enabledZeroColor)
        return;
    SetSelectedColor(color);
}

void RGBColorComboBox::OnDropDown()
{
    auto* form = new DropDownFormRGBColorPalette(this);
    form->SetRecentKey(recentKey);
    if (!selectedEmpty)
        form->SetSelectedColor(selectedColor);
    form->SetEnabledZeroColor(enabledZeroColor);
    form->SetZeroColor(zeroColor);
    form->SetZeroColorText(zeroColorText);
    form->CalcBounds(QRect(mapToGlobal(QPoint(0, 0)), size()));
    QPointer<RGBColorComboBox> self(this);
    connect(form, &DropDownFormRGBColorPalette::Selected, this, [self](std::uint32_t color) {
        if (self)
            self->PaletteSelected(color);
    });
    form->Show(this);
}

void RGBColorComboBox::OnDrawItem(DrawItemEventArgs& e)
{
    if (selectedEmpty)
        ControlPaint::FillRectangle(e.Graphics(), e.Bounds(), e.BackColor());
    else if (selectedColor != 0)
        ControlPaint::DrawRGBColorItem(e.Graphics(), selectedColor, e.Font(), e.Bounds(), e.ForeColor(), e.BackColor());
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
    if (selectedEmpty)
        return QString();
    if (selectedColor == 0)
        return zeroColorText;
    return ControlPaint::RGBColorToString(selectedColor);
}

} // namespace Orvane::Forms::Controls
