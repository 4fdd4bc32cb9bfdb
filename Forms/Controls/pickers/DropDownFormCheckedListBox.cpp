#include "Forms/Controls/pickers/DropDownFormCheckedListBox.h"

#include "Forms/ControlPaint.h"
#include "Forms/Controls/lists/CheckedListBox.h"
#include "Forms/Controls/pickers/PickerFormDetail.h"
#include "host/DpiHelper.h"
#include "platform/SystemColors.h"
#include "platform/SystemInformation.h"

#include <QPointer>

#include <algorithm>

namespace Orvane::Forms::Controls {

using Application::DpiHelper;

DropDownFormCheckedListBox::DropDownFormCheckedListBox(QWidget* owner)
    : DropDownForm(owner),
      checkedListBox(new CheckedListBox(this)),
      maximumWidth(DpiHelper::ToDevice(1000)),
      maximumHeight(DpiHelper::ToDevice(300))
{
    SetFormBorderStyle(BorderStyle::FixedToolWindow);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Platform::SystemColors::Window());
    setPalette(pal);
    checkedListBox->setFrameShape(QFrame::NoFrame);
    checkedListBox->setMinimumSize(0, 0);
    checkedListBox->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    checkedListBox->SetMultiSelectMode(false);
    checkedListBox->SetItemHeight(DpiHelper::ToDevice(16));
    SetClientSize(DpiHelper::ToDevice(QSize(118, 82)));
    PickerFormDetail::FillClientArea(*this, checkedListBox);
}

DropDownFormCheckedListBox::~DropDownFormCheckedListBox() = default;

void DropDownFormCheckedListBox::SetItems(const QStringList& texts, const QString& itemsText, const QString& sep)
{
    for (const QString& text : texts)
        checkedListBox->Add(text);
    checkedListBox->SetChecked(itemsText, sep, true);
    separator = sep;
}

void DropDownFormCheckedListBox::SetCellData(const QRect& cellBounds)
{
    const QSize b = Platform::SystemInformation::BorderSize();
    const int rows = checkedListBox->Items().Count();
    const int itemHeight = std::max(1, checkedListBox->ItemHeight());
    int w = 0;
    for (int i = 0; i < rows; ++i)
        w = std::max(w, ControlPaint::MeasureTextItem(checkedListBox->ItemText(i), checkedListBox->font()).width());
    w += DpiHelper::ToDevice(20);
    QSize size(w + 2 * b.width(), rows * itemHeight + 2 * b.height());
    if (size.height() > maximumHeight) {
        size.setHeight(itemHeight * (maximumHeight / itemHeight) + 2 * b.height());
        size.rwidth() += Platform::SystemInformation::VerticalScrollBarWidth();
    }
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
    QPointer<DropDownFormCheckedListBox> self(this);
    DropDownForm::OnClosed();
    if (!self || escape)
        return;
    emit CheckedItemsChanged(this, SelectedValueEventArgs(checkedListBox->GetCheckedItemsText(separator)));
}

} // namespace Orvane::Forms::Controls
