/*
 * Shows item texts as a checked list in a drop-down and hands back the checked ones as joined text
 * when it closes. The caller sets the height limits, then calls SetItems, then SetCellData, which
 * measures the rows already present and places the form. Keys reach the list for moving and
 * toggling, while ProcessDialogKey deals with the closing keys. The escape flag links that step to
 * OnClosed, which decides whether to report.
 */
#include "Forms/Controls/pickers/DropDownFormCheckedListBox.h"

#include "Forms/ControlPaint.h"
#include "Forms/Controls/lists/CheckedListBox.h"
#include "Forms/Controls/pickers/PickerFormDetail.h"
#include "host/DpiHelper.h"
#include "platform/PlatformPaint.h"
#include "platform/SystemColors.h"
#include "platform/SystemInformation.h"

#include <QPointer>

#include <algorithm>

namespace Orvane::Forms::Controls {

using Application::DpiHelper;

namespace {

// The checked list with keys: the arrows move the row with the keyboard cue
// (a focus rectangle), Space toggles its check box.
class KeyboardCheckedListBox final : public CheckedListBox {
public:
    using CheckedListBox::CheckedListBox;

protected:
    void keyPressEvent(QKeyEvent* e) override
    {
        const int row = currentIndex().isValid() ? currentIndex().row() : -1;
        if (e->key() == Qt::Key_Space && e->modifiers() == Qt::NoModifier) {
            // Space is accepted even when there is no current row or the row is disabled, so the
            // base class does not act on it.
            if (row >= 0 && !ItemDisabled(row)) {
                SetItemChecked(row, !ItemChecked(row));
                OnCheckBoxClick();
            }
            e->accept();
            return;
        }
        if ((e->key() == Qt::Key_Down || e->key() == Qt::Key_Up) && e->modifiers() == Qt::NoModifier) {
            // The row stops at the ends: in a list of three, Down on row 2 computes 3 and is held
            // at 2. Without a current row, row is -1 and either arrow lands on row 0.
            const int next = std::clamp(row + (e->key() == Qt::Key_Down ? 1 : -1), 0, Items().Count() - 1);
            if (next >= 0) {
                setCurrentIndex(model()->index(next, 0));
                // The whole viewport is repainted so that the focus rectangle also disappears from
                // the row just left.
                viewport()->update();
            }
            e->accept();
            return;
        }
        CheckedListBox::keyPressEvent(e);
    }
    void OnDrawItem(Orvane::Platform::DrawItemEventArgs& e) override
    {
        // The base drawing comes first, otherwise it would paint over the focus rectangle.
        CheckedListBox::OnDrawItem(e);
        if (hasFocus() && currentIndex().isValid() && e.Index() == currentIndex().row())
            Platform::PlatformPaint::DrawFocusRectangle(
                e.Graphics(), e.Bounds(), palette().color(QPalette::Text), palette().color(QPalette::Base));
    }
};

} // namespace

DropDownFormCheckedListBox::DropDownFormCheckedListBox(QWidget* owner)
    : DropDownForm(owner),
      checkedListBox(new KeyboardCheckedListBox(this)),
      maximumWidth(DpiHelper::ToDevice(1000)),
      maximumHeight(DpiHelper::ToDevice(300))
{
    SetFormBorderStyle(BorderStyle::FixedToolWindow);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Platform::SystemColors::Window());
    setPalette(pal);
    checkedListBox->setFrameShape(QFrame::NoFrame);
    checkedListBox->setMinimumSize(0, 0);
    // Without a horizontal scroll bar a long text cannot be scrolled into view, which is why
    // SetCellData sizes the form by its widest row.
    checkedListBox->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    checkedListBox->SetMultiSelectMode(false);
    checkedListBox->SetItemHeight(DpiHelper::ToDevice(16));
    SetClientSize(DpiHelper::ToDevice(QSize(118, 82)));
    PickerFormDetail::FillClientArea(*this, checkedListBox);
}

DropDownFormCheckedListBox::~DropDownFormCheckedListBox() = default;

// Rows are appended without clearing the list, so a second call would add to the first. The checks
// are applied after the rows exist, and row 0 becomes current to give the arrow keys a starting
// point.
void DropDownFormCheckedListBox::SetItems(const QStringList& texts, const QString& itemsText, const QString& sep)
{
    for (const QString& text : texts)
        checkedListBox->Add(text);
    checkedListBox->SetChecked(itemsText, sep, true);
    if (checkedListBox->Items().Count() > 0)
        checkedListBox->setCurrentIndex(checkedListBox->model()->index(0, 0));
    separator = sep;
}

void DropDownFormCheckedListBox::SetCellData(const QRect& cellBounds)
{
    const QSize b = Platform::SystemInformation::BorderSize();
    const int rows = checkedListBox->Items().Count();
    // At least 1, because the height is divided by it below.
    const int itemHeight = std::max(1, checkedListBox->ItemHeight());
    int w = 0;
    for (int i = 0; i < rows; ++i)
        w = std::max(w, ControlPaint::MeasureTextItem(checkedListBox->ItemText(i), checkedListBox->font()).width());
    w += DpiHelper::ToDevice(20);
    QSize size(w + 2 * b.width(), rows * itemHeight + 2 * b.height());
    if (size.height() > maximumHeight) {
        // Cuts the height to whole rows and makes room for the scroll bar. With 25 rows of 16, a
        // border of 1 and a maximum of 300, the wanted 402 becomes 16 * 18 + 2 = 290.
        size.setHeight(itemHeight * (maximumHeight / itemHeight) + 2 * b.height());
        size.rwidth() += Platform::SystemInformation::VerticalScrollBarWidth();
    }
    // The minimum is applied after the cut, so it wins over a smaller maximum height. For the
    // width it is the other way round: the form is at least as wide as the cell, but the maximum
    // has the last word.
    size.setHeight(std::max(size.height(), minimumHeight));
    size.setWidth(std::min(std::max(size.width(), cellBounds.width()), maximumWidth));
    setGeometry(ControlPaint::GetDropDownBounds(cellBounds, size));
}

bool DropDownFormCheckedListBox::ProcessDialogKey(QKeyEvent& e)
{
    return PickerFormDetail::HandleCommitKeys(*this, e, escape, [this] { close(); })
        || DropDownForm::ProcessDialogKey(e);
}

void DropDownFormCheckedListBox::OnClosed()
{
    // Closing may delete the form, so the guard is tested before the escape flag is read.
    QPointer<DropDownFormCheckedListBox> self(this);
    DropDownForm::OnClosed();
    if (!self || escape)
        return;
    emit CheckedItemsChanged(this, SelectedValueEventArgs(checkedListBox->GetCheckedItemsText(separator)));
}

} // namespace Orvane::Forms::Controls
