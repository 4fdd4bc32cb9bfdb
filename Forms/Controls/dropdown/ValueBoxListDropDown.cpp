#include "Forms/Controls/dropdown/ValueBoxListDropDown.h"

#include "Forms/ControlPaint.h"
#include "Forms/Controls/dropdown/DropDownFormListBox.h"
#include "Forms/Controls/dropdown/DropDownFormListBoxWithCategory.h"
#include "Forms/Controls/dropdown/TextItemWidthBatch.h"
#include "Forms/Controls/valuebox/ValueBox.h"
#include "Forms/Controls/valuebox/ValueBoxItemWithCategory.h"

namespace Orvane::Forms::Controls {

namespace {

bool isCategoryItem(const QVariant& item)
{
    return item.metaType() == QMetaType::fromType<ValueBoxItemWithCategory>();
}

} // namespace

int ValueBoxListDropDown::MeasureItems(ValueBox& box)
{
    TextItemWidthBatch batch(box.font());
    box.textWidthBatch = &batch;
    const int count = box.Items().Count();
    for (int i = 0; i < count; ++i) {
        Platform::MeasureItemEventArgs e(i, box.ItemHeight());
        box.OnMeasureItem(e);
        batch.Report(i, e.ItemWidth());
    }
    box.textWidthBatch = nullptr;
    return batch.MaxWidth();
}

DropDownForm* ValueBoxListDropDown::Open(ValueBox& box)
{
    const QRect boxBounds = box.BoxBounds();
    const QRect cellBounds(box.mapToGlobal(boxBounds.topLeft()), boxBounds.size());
    const ValueBoxItems& items = box.Items();
    ValueBox* opener = &box;
    DropDownForm* opened = nullptr;

    if (items.Count() > 0 && isCategoryItem(items.Item(0))) {
        auto* form = new DropDownFormListBoxWithCategory(opener);
        QString category;
        for (int i = 0; i < items.Count(); ++i) {
            const QVariant item = items.Item(i);
            if (isCategoryItem(item)) {
                const auto entry = item.value<ValueBoxItemWithCategory>();
                category = entry.Category;
                form->AddItem(entry.Category, entry.Name);
            } else {
                // An item of another kind in a category list stays in the
                // current category, so that flat indexes keep matching the
                // box's items.
                form->AddItem(category, ValueBox::GetItemValue(item));
            }
        }
        form->SetSelectedIndex(box.SelectedIndex());
        QObject::connect(form, &DropDownFormListBoxWithCategory::Selected, opener,
            [opener](const SelectedIndexEventArgs& e) { opener->DropDownListSelected(e.Index()); });
        form->CalcBounds(cellBounds);
        opened = form;
    } else {
        auto* form = new DropDownFormListBox(opener);
        form->SetMinimumHeight(box.DropDownMinimumHeight());
        form->SetMaximumHeight(box.DropDownMaximumHeight());
        form->SetDropDownOwnerDrawItems(items.Count(), box.DropDownListItemWidth(), box.ItemHeight());
        form->SetSelectedIndex(box.DropDownListSelectedIndex());
        // The rows are the box's own list items (no ComboBoxEdit state).
        QObject::connect(form, &DropDownFormListBox::DrawItem, opener,
            [opener](Platform::DrawItemEventArgs& e) { opener->OnDrawItem(e); });
        QObject::connect(form, &DropDownFormListBox::Selected, opener,
            [opener](const SelectedIndexEventArgs& e) { opener->DropDownListSelected(e.Index()); });
        form->CalcBounds(cellBounds);
        opened = form;
    }
    QObject::connect(opened, &DropDownForm::Closed, opener, [opener] { opener->DropDownListClosed(); });
    // A list combo box is all button; the other styles open from the button part.
    opened->SetOpenerButton(opener,
        box.Style() == ValueBoxStyle::ListComboBox ? boxBounds : ControlPaint::GetComboBoxButtonBounds(boxBounds));
    opened->Show(opener);
    box.DropDownListShown();
    return opened;
}

} // namespace Orvane::Forms::Controls
