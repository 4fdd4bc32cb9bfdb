/*
 * Keeps the picked items as one joined string and converts it where a list or a display text is
 * needed. OnDropDown hands the item texts, that string and the separator to a drop-down form,
 * whose report comes back through SetCheckedItemsText; a differing text is stored, repainted and
 * signalled. Painting goes through DisplayText, which works on a copy, so swapping separators for
 * display leaves the stored string alone.
 */
#include "Forms/Controls/pickers/CheckedListComboBox.h"

#include "Forms/ControlPaint.h"
#include "Forms/Controls/lists/PlatformListBox.h"
#include "Forms/Controls/pickers/DropDownFormCheckedListBox.h"
#include "Forms/Controls/pickers/PickerFormDetail.h"
#include "Forms/Controls/valuebox/PickerAccessibleDetail.h"

#include <QPointer>

namespace Orvane::Forms::Controls {

CheckedListComboBox::CheckedListComboBox(QWidget* parent) : ValueBox(parent)
{
    PickerDetail::InstallAccessibleFactory();
    SetStyle(ValueBoxStyle::ListComboBox);
    SetOwnerDropDown(true);
    SetDropDownMinimumHeight(80);
}

CheckedListComboBox::~CheckedListComboBox() = default;

void CheckedListComboBox::SetCheckedItemsText(const QString& value)
{
    const QString v = value.isNull() ? QString(QLatin1String("")) : value;
    if (v == checkedItemsText)
        return;
    checkedItemsText = v;
    update();
    emit CheckedItemsTextChanged();
}

// The stored text is not rejoined: text built with the old separator is from now on split and
// displayed with the new one.
void CheckedListComboBox::SetSeparator(const QString& value)
{
    separator = value;
    update();
}

void CheckedListComboBox::SetDisplaySeparator(const QString& value)
{
    displaySeparator = value;
    update();
}

QStringList CheckedListComboBox::GetCheckedItems() const
{
    QStringList parts;
    QString current;
    // With separator ", " the text "a b, c" gives a, b and c, because the space splits too;
    // DisplayText replaces just the whole ", ".
    for (const QChar c : checkedItemsText) {
        if (separator.contains(c)) {
            if (!current.isEmpty())
                parts.append(current);
            current.clear();
        } else {
            current.append(c);
        }
    }
    if (!current.isEmpty())
        parts.append(current);
    return parts;
}

QString CheckedListComboBox::DisplayText() const
{
    // An empty separator would put the display separator between every
    // character; it has no meaning, so the text is shown as it is.
    if (separator.isEmpty())
        return checkedItemsText;
    QString text = checkedItemsText;
    return text.replace(separator, displaySeparator);
}

void CheckedListComboBox::OnDropDown()
{
    // A DropDown handler may delete this box, so the guard is tested before any member is used
    // again.
    QPointer<CheckedListComboBox> self(this);
    ValueBox::OnDropDown(); // hides an overflow tip and raises DropDown
    if (!self)
        return;
    QStringList texts;
    for (int i = 0; i < Items().Count(); ++i)
        texts.append(ListItemText(Items().Item(i)));
    auto* form = new DropDownFormCheckedListBox(this);
    // The height limits and rows must be set before SetCellData, which computes the form's size
    // from them.
    form->SetMinimumHeight(DropDownMinimumHeight());
    form->SetMaximumHeight(DropDownMaximumHeight());
    form->SetItems(texts, checkedItemsText, separator);
    form->SetCellData(PickerFormDetail::ToScreen(this, BoxBounds()));
    connect(form, &DropDownFormCheckedListBox::CheckedItemsChanged, this,
        [this](QObject*, const SelectedValueEventArgs& e) { SetCheckedItemsText(e.Value()); });
    form->Show(this);
}

void CheckedListComboBox::OnDrawItem(DrawItemEventArgs& e)
{
    ControlPaint::DrawTextItem(e.Graphics(), DisplayText(), e.Font(), e.Bounds(), e.ForeColor(), e.BackColor());
    e.DrawFocusRectangle();
}

} // namespace Orvane::Forms::Controls
