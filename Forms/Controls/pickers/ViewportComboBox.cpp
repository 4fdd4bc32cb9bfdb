/*
 * Shows, steps through and drops down a list of layouts or of their viewports, depending on
 * layoutMode. The arrow steps work on the flat list from StepOrder, while the drop-down reports an
 * identifier to SetSelectedID, which checks it against the layouts. Both paths end in
 * StoreSelection, the one place that writes selectedID and raises the signal.
 */
#include "Forms/Controls/pickers/ViewportComboBox.h"

#include "Forms/ControlPaint.h"
#include "Forms/Controls/pickers/DropDownFormLayoutTree.h"
#include "Forms/Controls/pickers/PickerFormDetail.h"
#include "Forms/Controls/valuebox/PickerAccessibleDetail.h"

#include <QPointer>

namespace Orvane::Forms::Controls {

ViewportComboBox::ViewportComboBox(QWidget* parent) : ValueBox(parent)
{
    PickerDetail::InstallAccessibleFactory();
    SetStyle(ValueBoxStyle::ListComboBox);
}

ViewportComboBox::~ViewportComboBox() = default;

void ViewportComboBox::SetItems(const std::optional<QList<Layout>>& value)
{
    // selectedID stays as it was. If the new layouts do not list it, DisplayText is empty until
    // another selection is stored.
    layouts = value;
}

QList<std::uint32_t> ViewportComboBox::StepOrder() const
{
    QList<std::uint32_t> ids;
    if (!layouts)
        return ids;
    for (const Layout& layout : *layouts) {
        if (layoutMode) {
            ids.append(layout.ID);
            continue;
        }
        // Viewports run backwards within their layout: layouts holding 1, 2, 3 and 4, 5 give the
        // order 3, 2, 1, 5, 4.
        for (auto it = layout.Viewports.crbegin(); it != layout.Viewports.crend(); ++it)
            ids.append(it->ID);
    }
    return ids;
}

void ViewportComboBox::SetSelectedID(std::uint32_t value)
{
    if (!HasLayouts())
        return;
    if (layoutMode) {
        bool listed = false;
        for (const Layout& layout : *layouts)
            listed = listed || layout.ID == value;
        StoreSelection(listed ? value : layouts->first().ID);
        return;
    }
    for (const Layout& layout : *layouts)
        for (const auto& vp : layout.Viewports)
            if (vp.ID == value) {
                StoreSelection(value);
                // Leaves both loops at once, so the layouts are not walked further after a
                // SelectedChanged handler may have replaced them.
                return;
            }
    for (const Layout& layout : *layouts)
        if (!layout.Viewports.isEmpty()) {
            // The last viewport of the first layout that has one is also the first entry of
            // StepOrder.
            StoreSelection(layout.Viewports.last().ID);
            return;
        }
}

void ViewportComboBox::StoreSelection(std::uint32_t id)
{
    selectedID = id;
    repaint();
    // Comes last, so handlers see the new selection and no member is used after they run.
    emit SelectedChanged();
}

void ViewportComboBox::OnNextItem()
{
    const QList<std::uint32_t> order = StepOrder();
    const qsizetype i = order.indexOf(selectedID);
    // No wrap at the end, and an unlisted selection stays put here, whereas OnPrevItem moves it to
    // the last entry.
    if (i >= 0 && i + 1 < order.size())
        StoreSelection(order.at(i + 1));
}

void ViewportComboBox::OnPrevItem()
{
    const QList<std::uint32_t> order = StepOrder();
    if (order.isEmpty())
        return;
    const qsizetype i = order.indexOf(selectedID);
    if (i < 0)
        StoreSelection(order.last());
    else if (i > 0)
        StoreSelection(order.at(i - 1));
}

QString ViewportComboBox::DisplayText() const
{
    QString text;
    if (!layouts)
        return text;
    for (const Layout& layout : *layouts) {
        if (layoutMode) {
            if (layout.ID == selectedID)
                text = layout.Name;
            continue;
        }
        // The scan does not stop at a match, so of several entries with the same identifier the
        // last one supplies the text.
        for (const auto& vp : layout.Viewports)
            if (vp.ID == selectedID)
                text = vp.Title;
    }
    return text;
}

void ViewportComboBox::OnDrawItem(DrawItemEventArgs& e)
{
    ControlPaint::FillRectangle(e.Graphics(), e.Bounds(), e.BackColor());
    if (!HasLayouts())
        return;
    ControlPaint::DrawTextItem(e.Graphics(), DisplayText(), e.Font(), e.Bounds(), e.ForeColor());
    e.DrawFocusRectangle();
}

void ViewportComboBox::OnDropDown()
{
    if (!HasLayouts())
        return;
    auto* form = new DropDownFormLayoutTree(layoutMode, *layouts, this);
    form->ExpandAll();
    form->SetSelectedNode(selectedID);
    form->CalcBounds(PickerFormDetail::ToScreen(this, BoxBounds()));
    // With the box as context object, the connection ends when the box is destroyed.
    connect(form, &DropDownFormLayoutTree::Selected, this, [this](QObject*, std::uint32_t id) { SetSelectedID(id); });
    form->Show(this);
}

} // namespace Orvane::Forms::Controls
