/*
 * Keeps a fixed list of names as the box's items and converts between name and index, so that a
 * selection is read and set as text. Painting checks the row's index and leaves the mark itself to
 * the subclass's DrawMark.
 */
#include "Forms/Controls/valuebox/MarkNameComboBox.h"

#include "Forms/Controls/valuebox/PickerAccessibleDetail.h"
#include "host/DpiHelper.h"

namespace Orvane::Forms::Controls {

MarkNameComboBox::MarkNameComboBox(const QStringList& names, bool boxOnly, QWidget* parent) : ValueBox(parent)
{
    PickerDetail::InstallAccessibleFactory();
    SetStyle(ValueBoxStyle::ListComboBox);
    if (boxOnly)
        SetBoxOnly(true);
    resize(Application::DpiHelper::ToDevice(QSize(120, 20)));
    Items().AddRange(names);
}

QString MarkNameComboBox::SelectedName() const
{
    const int i = SelectedIndex();
    return i >= 0 && i < Items().Count() ? Items().Item(i).toString() : QString();
}

void MarkNameComboBox::SelectName(const QString& name)
{
    for (int i = 0; i < Items().Count(); ++i) {
        // The match is exact, case included, and the first row wins: "arrow" does not find
        // "Arrow".
        if (Items().Item(i).toString() == name) {
            SetSelectedIndex(i);
            return;
        }
    }
    SetSelectedIndex(-1);
}

void MarkNameComboBox::OnMeasureItem(MeasureItemEventArgs& e)
{
    // Not measured: the list is as wide as the box.
    e.SetItemWidth(0);
}

void MarkNameComboBox::OnDrawItem(DrawItemEventArgs& e)
{
    // An index outside the items gets the background alone, so DrawMark is called only with a name
    // from the list.
    if (e.Index() < 0 || e.Index() >= Items().Count())
        e.DrawBackground();
    else
        DrawMark(e, Items().Item(e.Index()).toString());
    if (e.State().testFlag(Platform::DrawItemState::ComboBoxEdit))
        e.DrawFocusRectangle();
}

} // namespace Orvane::Forms::Controls
