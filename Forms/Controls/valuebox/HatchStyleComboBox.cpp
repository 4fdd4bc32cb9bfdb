/*
 * Shows hatch numbers as items and looks up their drawing and names in a table it does not own.
 * SetHatchStyles fills the items, and NumberAt turns an item index into a number for selecting,
 * painting, measuring and the accessible text.
 */
#include "Forms/Controls/valuebox/HatchStyleComboBox.h"

#include "Forms/ControlPaint.h"
#include "Forms/Controls/valuebox/ListPickerDetail.h"
#include "host/DpiHelper.h"
#include "host/HatchStyles.h"

namespace Orvane::Forms::Controls {

HatchStyleComboBox::HatchStyleComboBox(QWidget* parent) : ValueBox(parent)
{
    PickerDetail::SetUpListPicker(*this, 120);
}

HatchStyleComboBox::~HatchStyleComboBox() = default;

void HatchStyleComboBox::SetHatchStyles(const Orvane::Tools::HatchStyles* value)
{
    // The pointer is used again when painting and measuring, so the table must stay alive while it
    // is set here. Keys added to it later are not listed until it is set again.
    hatchStyles = value;
    Items().Clear();
    Items().Add(QVariant::fromValue<std::int16_t>(0));
    if (hatchStyles)
        for (int key : hatchStyles->Keys())
            if (key != 0)
                Items().Add(QVariant::fromValue(static_cast<std::int16_t>(key)));
    update();
}

int HatchStyleComboBox::NumberAt(int index) const
{
    // Callers take -1 to mean no item.
    if (index < 0 || index >= Items().Count())
        return -1;
    return Items().Item(index).toInt();
}

std::int16_t HatchStyleComboBox::HatchStyleIndex() const
{
    return static_cast<std::int16_t>(NumberAt(SelectedIndex()));
}

void HatchStyleComboBox::SetHatchStyleIndex(std::int16_t value)
{
    for (int i = 0; i < Items().Count(); ++i) {
        if (NumberAt(i) == value) {
            SetSelectedIndex(i);
            return;
        }
    }
    // With items 0, 3 and 7, setting 7 selects index 2 in the loop, while 5 is not found and
    // selects index 0, and -1 clears the selection.
    SetSelectedIndex(value >= 0 && Items().Count() > 0 ? 0 : -1);
}

void HatchStyleComboBox::OnDrawItem(DrawItemEventArgs& e)
{
    const int n = NumberAt(e.Index());
    if (n < 0)
        e.DrawBackground();
    else
        ControlPaint::DrawHatchStyleItem(
            e.Graphics(), hatchStyles, n, e.Font(), e.Bounds(), e.ForeColor(), e.BackColor());
    if (e.State().testFlag(Platform::DrawItemState::ComboBoxEdit))
        e.DrawFocusRectangle();
}

void HatchStyleComboBox::OnMeasureItem(MeasureItemEventArgs& e)
{
    e.SetItemWidth(ControlPaint::MeasureHatchStyleItem(hatchStyles, NumberAt(e.Index()), font()).width());
}

QString HatchStyleComboBox::AccessibleDefaultName() const
{
    return QStringLiteral("Hatch");
}

QString HatchStyleComboBox::AccessibleValue() const
{
    const int n = HatchStyleIndex();
    if (n < 0)
        return QString();
    if (n == 0)
        return QStringLiteral("Nothing");
    return hatchStyles && hatchStyles->Contains(n) ? hatchStyles->Item(n).Name : QString::number(n);
}

} // namespace Orvane::Forms::Controls
