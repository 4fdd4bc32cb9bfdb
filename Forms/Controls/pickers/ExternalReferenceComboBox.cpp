/*
 * Keeps a list of external references and one selected identifier, and lets the user change the
 * selection from a drop-down, by stepping, or through the setter. The drop-down and the setter go
 * through SetSelectedExternalID, which applies the fallback rule. Stepping takes identifiers
 * straight from the list and calls StoreSelection, the place where the event is raised and the
 * repaint asked for. Drawing turns the selection back into text through DisplayText.
 */
#include "Forms/Controls/pickers/ExternalReferenceComboBox.h"

#include "Forms/ControlPaint.h"
#include "Forms/Controls/pickers/DropDownFormExternalReference.h"
#include "Forms/Controls/pickers/PickerFormDetail.h"
#include "Forms/Controls/valuebox/PickerAccessibleDetail.h"

#include <QPointer>

namespace Orvane::Forms::Controls {

ExternalReferenceComboBox::ExternalReferenceComboBox(QWidget* parent) : ValueBox(parent)
{
    PickerDetail::InstallAccessibleFactory();
    SetStyle(ValueBoxStyle::ListComboBox);
}

ExternalReferenceComboBox::~ExternalReferenceComboBox() = default;

// A linear search that returns the first match, or -1 when the identifier is not listed.
int ExternalReferenceComboBox::IndexOfID(std::uint32_t id) const
{
    for (int i = 0; i < externalReferenceItems.size(); ++i)
        if (externalReferenceItems.at(i).ExternalID == id)
            return i;
    return -1;
}

void ExternalReferenceComboBox::SetSelectedExternalID(std::uint32_t value)
{
    // An unchanged identifier returns before the fallback rule, so setting the current value again
    // does not check it against the list.
    if (value == selectedExternalID)
        return;
    std::uint32_t candidate = 0;
    if (showAllExternal && value == AllExternalID) {
        candidate = AllExternalID;
    } else if (!externalReferenceItems.isEmpty()) {
        // The fallback is set first and replaced only when the value is listed. With references 3
        // and 7, asking for 5 selects 3, or AllExternalID when the whole-list entry is shown;
        // asking for 7 selects 7.
        candidate = showAllExternal ? AllExternalID : externalReferenceItems.first().ExternalID;
        if (IndexOfID(value) >= 0)
            candidate = value;
    } else {
        candidate = showAllExternal ? AllExternalID : 0;
    }
    if (candidate != selectedExternalID)
        StoreSelection(candidate);
}

void ExternalReferenceComboBox::StoreSelection(std::uint32_t id)
{
    selectedExternalID = id;
    // A SelectedChanged listener may delete the box, so the guarded pointer is tested before
    // update() touches it.
    QPointer<ExternalReferenceComboBox> self(this);
    emit SelectedChanged();
    if (self)
        update();
}

void ExternalReferenceComboBox::SetItems(const Tools::ExternalReferenceSetting& setting, bool enableOnly)
{
    for (const auto& item : setting)
        if (!enableOnly || item.Enabled)
            AddItem(item);
}

void ExternalReferenceComboBox::AddItem(std::uint32_t id, const QString& groupName, const QString& name)
{
    // An empty group name is replaced here, so the list and the drop-down built from it both hold
    // the substitute.
    externalReferenceItems.append(
        { id, groupName.isEmpty() ? DropDownFormExternalReference::UnsetGroup : groupName, name });
}

void ExternalReferenceComboBox::AddItem(const Tools::ExternalReferenceSetting::Item& item)
{
    AddItem(item.ID, item.GroupName, item.Name);
}

void ExternalReferenceComboBox::ClearItems()
{
    externalReferenceItems.clear();
    // Written directly, not through StoreSelection, which would raise SelectedChanged.
    selectedExternalID = 0;
}

QString ExternalReferenceComboBox::DisplayText() const
{
    if (selectedExternalID == AllExternalID)
        return showAllExternal ? QStringLiteral("List") : QString();
    // An identifier without a list entry, such as 0 after ClearItems, gives an empty text.
    const int i = IndexOfID(selectedExternalID);
    if (i < 0)
        return QString();
    const ExternalReferenceItem& item = externalReferenceItems.at(i);
    if (item.GroupName.isEmpty())
        return item.Name;
    return item.Name + QStringLiteral(" (") + item.GroupName + QLatin1Char(')');
}

void ExternalReferenceComboBox::OnDropDown()
{
    auto* form = new DropDownFormExternalReference(showAllExternal, this);
    for (const ExternalReferenceItem& item : externalReferenceItems)
        form->AddItem(item.ExternalID, item.GroupName, item.Name);
    form->SetSelectedExternalID(selectedExternalID);
    form->ExpandAll();
    form->CalcBounds(PickerFormDetail::ToScreen(this, BoxBounds()));
    // With the box as context object, Qt drops the connection when the box is destroyed. Choosing
    // the entry that is already selected raises no event, because the setter returns early.
    connect(form, &DropDownFormExternalReference::Selected, this,
        [this](QObject*, std::uint32_t id) { SetSelectedExternalID(id); });
    form->Show(this);
}

void ExternalReferenceComboBox::OnNextItem()
{
    std::uint32_t next = selectedExternalID;
    // The whole-list entry sits before the first reference: with references 3 and 7, stepping goes
    // from AllExternalID to 3, then 7, and stays there.
    if (selectedExternalID == AllExternalID && !externalReferenceItems.isEmpty()) {
        next = externalReferenceItems.first().ExternalID;
    } else {
        const int i = IndexOfID(selectedExternalID);
        if (i >= 0 && i + 1 < externalReferenceItems.size())
            next = externalReferenceItems.at(i + 1).ExternalID;
    }
    if (next != selectedExternalID)
        StoreSelection(next);
}

void ExternalReferenceComboBox::OnPrevItem()
{
    std::uint32_t prev = selectedExternalID;
    int i = -1;
    // Searches from the end, so i is the last match, while IndexOfID gives the first.
    // AllExternalID as the selection is normally unlisted, which leaves i at -1 and the selection
    // where it is.
    for (int k = static_cast<int>(externalReferenceItems.size()) - 1; k >= 0; --k) {
        if (externalReferenceItems.at(k).ExternalID == selectedExternalID) {
            i = k;
            break;
        }
    }
    if (i > 0)
        prev = externalReferenceItems.at(i - 1).ExternalID;
    else if (i == 0 && showAllExternal)
        prev = AllExternalID;
    if (prev != selectedExternalID)
        StoreSelection(prev);
}

void ExternalReferenceComboBox::OnDrawItem(DrawItemEventArgs& e)
{
    ControlPaint::FillRectangle(e.Graphics(), e.Bounds(), e.BackColor());
    const QString text = DisplayText();
    ControlPaint::DrawTextItem(e.Graphics(), text, e.Font(), e.Bounds(), e.ForeColor());
    e.DrawFocusRectangle();
    if (ShowToolTipWhenOverflow()) {
        // The tooltip carries the text when it is wider than the item; otherwise it is cleared, so
        // that an earlier, longer text does not linger.
        if (ControlPaint::MeasureTextItem(text, font()).width() > e.Bounds().width())
            SetToolTipText(text);
        else
            SetToolTipText(QString());
    }
}

} // namespace Orvane::Forms::Controls
