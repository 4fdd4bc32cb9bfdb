/*
 * Keeps a zone index next to an optional zone category and derives the button's text and swatch
 * from the pair. Changes to either refresh the swatch through UpdateIconColor; only SetSelected
 * raises SelectedChanged. A click opens the zone form, whose choice comes back through
 * SetSelected.
 */
#include "Forms/Controls/pickers/ZoneComboBox.h"

#include "Forms/Controls/pickers/DropDownFormZone.h"
#include "Forms/Controls/pickers/PickerFormDetail.h"
#include "Forms/Controls/valuebox/PickerAccessibleDetail.h"

#include <QPointer>

namespace Orvane::Forms::Controls {

ZoneComboBox::ZoneComboBox(QWidget* parent) : FlatButton(parent)
{
    PickerDetail::InstallAccessibleFactory();
    SetShowColorIcon(true);
    SetDropDownButton(true);
    SetFlatStyle(false);
}

ZoneComboBox::~ZoneComboBox() = default;

void ZoneComboBox::SetZoneCategory(const std::optional<Tools::ZoneCategory>& value)
{
    // The index is kept and now applies to the new category: with 2 selected, the box shows
    // whatever zone has index 2 there.
    zoneCategory = value;
    UpdateIconColor();
    update();
}

void ZoneComboBox::SetSelected(int value)
{
    if (value == selected)
        return;
    selected = value;
    UpdateIconColor();
    update();
    emit SelectedChanged();
}

QString ZoneComboBox::SelectedText() const
{
    const auto zone = SelectedZoneData();
    return zone ? zone->Name : QString();
}

void ZoneComboBox::SetSelectedText(const QString& value)
{
    selected = zoneCategory ? zoneCategory->IndexOf(value) : -1;
    UpdateIconColor();
    update();
}

std::optional<Tools::ZoneData> ZoneComboBox::SelectedZoneData() const
{
    if (!zoneCategory)
        return std::nullopt;
    const Tools::ZoneData* zone = zoneCategory->Item(selected);
    // Returns a copy, so the result stays valid when the category is replaced.
    return zone ? std::optional<Tools::ZoneData>(*zone) : std::nullopt;
}

void ZoneComboBox::UpdateIconColor()
{
    const auto zone = SelectedZoneData();
    SetIconColor(zone ? zone->Color : QColor());
}

void ZoneComboBox::OnButtonClick()
{
    // The base class click may run handlers that delete the box, so the pointer is tested before
    // any member is used.
    QPointer<ZoneComboBox> self(this);
    FlatButton::OnButtonClick();
    if (!self || Count() == 0)
        return;
    auto* form = new DropDownFormZone(this);
    form->resize(width(), form->height());
    // Count() is 0 without a category, so the optional holds a value here.
    form->SetItems(*zoneCategory, selected);
    connect(form, &DropDownFormZone::Selected, this, [this](int index) {
        QPointer<ZoneComboBox> self(this);
        // Returns early when the same zone is picked again; no signal is raised then.
        SetSelected(index);
        if (self) // a SelectedChanged handler may have deleted the box
            UpdateIconColor();
    });
    form->CalcBounds(PickerFormDetail::ToScreen(this, rect()));
    form->Show(this);
}

} // namespace Orvane::Forms::Controls
