#include "Forms/Controls/valuebox/CGColorComboBox.h"

#include "Forms/ControlPaint.h"
#include "Forms/Controls/palettes/DropDownFormRGBColorPalette.h"
#include "Forms/Controls/valuebox/PickerAccessibleDetail.h"
#include "host/DpiHelper.h"
#include "host/RGBColorNames.h"
#include "host/Services.h"

#include <QPointer>

namespace Orvane::Forms::Controls {

CGColorComboBox::CGColorComboBox(QWidget* parent) : ValueBox(parent)
{
    PickerDetail::InstallAccessibleFactory();
    SetStyle(ValueBoxStyle::ListComboBox);
    SetBoxOnly(true);
    resize(Application::DpiHelper::ToDevice(QSize(120, 20)));
}

CGColorComboBox::~CGColorComboBox() = default;

void CGColorComboBox::SetCGColor(std::uint32_t value)
{
    if (!cgColorEmpty && cgColor == value)
        return;
    cgColorEmpty = false;
    cgColor = value;
    update();
    OnSelectedCGColorChanged();
}

void CGColorComboBox::SetCGColorEmpty(bool value)
{
    cgColorEmpty = value;
    update();
}

void CGColorComboBox::SetLayerCGColor(std::uint32_t value)
{
    layerCGColor = value;
    update();
}

void CGColorComboBox::OnSelectedCGColorChanged()
{
    emit SelectedCGColorChanged();
}

void CGColorComboBox::PaletteSelected(std::uint32_t color)
{
    // Without the by-layer row the palette has no zero box; an Enter with
    // nothing chosen must not turn into "by layer".
    if (color == 0 && !byLayer)
        return;
    SetCGColor(color);
}

void CGColorComboBox::OnDropDown()
{
    auto* form = new DropDownFormRGBColorPalette(this);
    form->SetRecentKey(RecentKeyName);
    if (!cgColorEmpty)
        form->SetSelectedColor(cgColor);
    if (byLayer) {
        form->SetZeroColorText(byLayerColor ? QStringLiteral("Layer color") : QStringLiteral("Layer CG color"));
        form->SetZeroColor(layerCGColor);
    } else {
        form->SetEnabledZeroColor(false);
    }
    form->CalcBounds(QRect(mapToGlobal(QPoint(0, 0)), size()));
    QPointer<CGColorComboBox> self(this);
    connect(form, &DropDownFormRGBColorPalette::Selected, this, [self](std::uint32_t color) {
        if (self)
            self->PaletteSelected(color);
    });
    form->Show(this);
}

void CGColorComboBox::OnDrawItem(DrawItemEventArgs& e)
{
    if (cgColorEmpty)
        e.DrawBackground();
    else if (cgColor != 0)
        ControlPaint::DrawCGColorItem(e.Graphics(), cgColor, e.Font(), e.Bounds(), e.ForeColor(), e.BackColor());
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
    if (cgColorEmpty)
        return QString();
    if (cgColor == 0)
        return byLayerColor ? QStringLiteral("Layer color") : QStringLiteral("Layer CG color");
    return ControlPaint::CGColorToString(cgColor);
}

} // namespace Orvane::Forms::Controls
