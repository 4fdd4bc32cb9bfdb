/*
 * Groups fire-compartment parts by type, shows them in a drop-down tree and copies the chosen part
 * into the box. Each tree entry carries a whole Item in a QVariant, and Choose reads it back from
 * the node's tag to fill the type, the certification number and the value. A value change from any
 * source also raises SelectedChanged, while TreeDropDownSelected follows only a choice in the
 * tree. The form's size and collapsed groups are read when it opens and written when it closes.
 */
#include "Forms/Controls/pickers/FireCompartmentPartsTreeComboBox.h"

#include "Forms/Controls/pickers/DropDownFormTreeView.h"
#include "Forms/Controls/pickers/PickerFormDetail.h"
#include "Forms/Controls/trees/TreeView.h"
#include "host/SettingsProvider.h"

#include <QPointer>

namespace Orvane::Forms::Controls {

namespace {

void registerItemText()
{
    // The static local makes the registration run once per process, however many boxes are
    // created. It lets a QVariant holding an Item convert to a string through Item::Text.
    static const bool registered = QMetaType::registerConverter<FireCompartmentPartsTreeComboBox::Item, QString>(
        &FireCompartmentPartsTreeComboBox::Item::Text);
    Q_UNUSED(registered);
}

} // namespace

FireCompartmentPartsTreeComboBox::FireCompartmentPartsTreeComboBox(QWidget* parent) : ValueBox(parent)
{
    registerItemText();
    SetStyle(ValueBoxStyle::ComboBox);
}

FireCompartmentPartsTreeComboBox::~FireCompartmentPartsTreeComboBox() = default;

void FireCompartmentPartsTreeComboBox::SetGroupItems(const Tools::FireCompartmentPartsInfos& infos)
{
    groupItems.clear();
    for (const Tools::FireCompartmentPartsInfo& info : infos.PartsInfos) {
        // Groups keep the order in which their type first appears: types A, B, A give group A with
        // two parts, then B with one.
        auto it = std::find_if(
            groupItems.begin(), groupItems.end(), [&](const auto& g) { return g.first == info.PartsType; });
        if (it == groupItems.end()) {
            groupItems.append({ info.PartsType, {} });
            // Appending can move the list's storage, so the iterator is taken again.
            it = groupItems.end() - 1;
        }
        it->second.append({ info.PartsType, info.PartsName, info.CertificationNumber });
    }
}

void FireCompartmentPartsTreeComboBox::OnDropDown()
{
    auto& settings = Application::Parameters();
    auto* form = new DropDownFormTreeView(this);
    DropDownFormTreeView::GroupItems groups;
    for (const auto& [group, items] : groupItems) {
        QVariantList values;
        for (const Item& item : items)
            values.append(QVariant::fromValue(item));
        groups.append({ group, values });
    }
    // The current choice is rebuilt as an Item from the three fields the box holds.
    form->SetTreeViewNodes(groups, QVariant::fromValue(Item { classification, Value(), certificationNumber }));
    const QRect box = PickerFormDetail::ToScreen(this, BoxBounds());
    form->CalcBounds(box, QSize(box.width() + 210, 0));
    // Read after CalcBounds, so that the computed size does not replace the stored one. A key "K"
    // uses the entry "K.DropSize".
    if (!dropSizeKey.isEmpty())
        settings.GetWindowSize(dropSizeKey + QStringLiteral(".DropSize"), form);
    // Expanding comes before the stored names are collapsed; the other way round it would open
    // those groups again.
    form->ExpandAll();
    if (!collapseNamesKey.isEmpty())
        form->SetCollapseNames(
            PickerFormDetail::ReadIndexedStrings(collapseNamesKey + QStringLiteral(".CollapseNames.Count"),
                collapseNamesKey + QStringLiteral(".CollapseNames."), false));
    form->EnabledSelectFolder = false;
    connect(form, &DropDownFormTreeView::Selected, this,
        [this, form](QObject*, const QString& path) { Choose(*form, path); });
    connect(form, &DropDownForm::Closed, this, [this, form] {
        auto& settings = Application::Parameters();
        if (!dropSizeKey.isEmpty())
            settings.SetWindowSize(dropSizeKey + QStringLiteral(".DropSize"), form);
        if (!collapseNamesKey.isEmpty())
            PickerFormDetail::WriteIndexedStrings(collapseNamesKey + QStringLiteral(".CollapseNames.Count"),
                collapseNamesKey + QStringLiteral(".CollapseNames."), form->GetCollapseNames());
    });
    form->Show(this);
}

void FireCompartmentPartsTreeComboBox::Choose(DropDownFormTreeView& form, const QString& path)
{
    const TreeNode node = form.NodeFind(path);
    // A node whose tag is not an Item, or a path without a node, changes nothing and raises
    // nothing.
    if (node.IsNull() || node.Tag().metaType() != QMetaType::fromType<Item>())
        return;
    const Item item = node.Tag().value<Item>();
    // Both fields are set before SetValue, because listeners to the value change may read them and
    // must find the new part's data.
    certificationNumber = item.CertificationNumber;
    classification = item.Type;
    // Listeners run inside SetValue may delete the box. If it survives, the signal is raised even
    // when the value was already this name.
    QPointer<FireCompartmentPartsTreeComboBox> self(this);
    SetValue(item.Name);
    if (self)
        emit TreeDropDownSelected();
}

void FireCompartmentPartsTreeComboBox::OnValueChanged()
{
    // The base handler may run code that deletes the box, so it is tested before OnSelectedChanged
    // is called.
    QPointer<FireCompartmentPartsTreeComboBox> self(this);
    ValueBox::OnValueChanged();
    if (self)
        OnSelectedChanged();
}

void FireCompartmentPartsTreeComboBox::OnSelectedChanged()
{
    emit SelectedChanged();
}

} // namespace Orvane::Forms::Controls
