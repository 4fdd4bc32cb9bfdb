#include "Forms/Controls/dropdown/DropDownFormListBoxWithCategory.h"

#include "Forms/ControlPaint.h"
#include "Forms/Controls/dropdown/DropDownFormDetail.h"
#include "Forms/Controls/dropdown/TextItemWidthBatch.h"
#include "Forms/Controls/lists/ListBox.h"
#include "Forms/Controls/valuebox/ValueBox.h"
#include "host/DpiHelper.h"
#include "platform/SystemInformation.h"

#include <QEvent>
#include <QKeyEvent>

#include <algorithm>

namespace Orvane::Forms::Controls {

namespace {

using Application::DpiHelper;

// The designer layout at 96 DPI: a 200 x 300 client area, the category box
// along the top and the list below it with a one-pixel margin.
constexpr int kClientWidth = 200;
constexpr int kClientHeight = 300;
constexpr int kBoxHeight = 22;
constexpr int kListTop = 23;
constexpr int kListMargin = 1;

} // namespace

DropDownFormListBoxWithCategory::DropDownFormListBoxWithCategory(QWidget* owner)
    : DropDownForm(owner),
      // The list comes first in tab order: it takes the keyboard on opening.
      listBox_(new ListBox(this)),
      valueBox_(new ValueBox(this)),
      maximumHeight_(DpiHelper::ToDevice(300)),
      maximumWidth_(DpiHelper::ToDevice(1000))
{
    SetFormBorderStyle(BorderStyle::FixedToolWindow);
    valueBox_->SetStyle(ValueBoxStyle::ListComboBox);
    listBox_->setFrameShape(QFrame::NoFrame);
    listBox_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    listBox_->SetSelectedByMouseMove(true);
    DropDownFormDetail::FitRowsToFont(*listBox_, DpiHelper::ToDevice(16));
    setTabOrder(listBox_, valueBox_);
    listBox_->installEventFilter(this);
    SetClientSize(DpiHelper::ToDevice(QSize(kClientWidth, kClientHeight)));
    layoutChildren();

    connect(valueBox_, &ValueBox::SelectedIndexChanged, this, [this] { onCategoryChanged(); });
    connect(listBox_, &ListBox::ItemClick, this, [this] { commit(); });
}

DropDownFormListBoxWithCategory::~DropDownFormListBoxWithCategory() = default;

void DropDownFormListBoxWithCategory::AddItem(const QString& category, const QString& item)
{
    ValueBoxItems& categories = valueBox_->Items();
    if (categories.Count() == 0 || ValueBox::GetItemValue(categories.Item(categories.Count() - 1)) != category) {
        categories.Add(category);
        itemsList_.append(QStringList());
    }
    itemsList_.last().append(item);
    // The list shows the current category; an item added to it shows at once.
    if (valueBox_->SelectedIndex() == categories.Count() - 1)
        listBox_->Items().Add(item);
}

QStringList DropDownFormListBoxWithCategory::Categories() const
{
    QStringList names;
    const ValueBoxItems& categories = valueBox_->Items();
    for (int i = 0; i < categories.Count(); ++i)
        names.append(ValueBox::GetItemValue(categories.Item(i)));
    return names;
}

void DropDownFormListBoxWithCategory::onCategoryChanged()
{
    listBox_->BeginUpdate();
    listBox_->Items().Clear();
    const int c = valueBox_->SelectedIndex();
    if (c >= 0 && c < itemsList_.size()) {
        QVariantList rows;
        rows.reserve(itemsList_.at(c).size());
        for (const QString& text : itemsList_.at(c))
            rows.append(text);
        listBox_->Items().AddRange(rows);
    }
    listBox_->EndUpdate();
}

int DropDownFormListBoxWithCategory::SelectedIndex() const
{
    const int c = valueBox_->SelectedIndex();
    const int r = listBox_->SelectedIndex();
    if (c < 0 || c >= itemsList_.size() || r < 0 || r >= itemsList_.at(c).size())
        return -1;
    int index = r;
    for (int i = 0; i < c; ++i)
        index += static_cast<int>(itemsList_.at(i).size());
    return index;
}

void DropDownFormListBoxWithCategory::SetSelectedIndex(int index)
{
    int category = -1;
    if (index < 0) {
        category = 0;
    } else {
        for (int i = 0; i < itemsList_.size(); ++i) {
            const int count = static_cast<int>(itemsList_.at(i).size());
            if (index < count) {
                category = i;
                break;
            }
            index -= count;
        }
    }
    if (category >= itemsList_.size())
        category = -1; // no categories at all
    // Selecting the category refills the list (also when it stays the same
    // category, so the list always matches it).
    if (valueBox_->SelectedIndex() == category)
        onCategoryChanged();
    else
        valueBox_->SetSelectedIndex(category);
    if (index >= 0 && index < listBox_->Items().Count())
        listBox_->SetSelectedIndex(index);
}

void DropDownFormListBoxWithCategory::CalcBounds(const QRect& cellBounds)
{
    CalcBounds(cellBounds, false);
}

void DropDownFormListBoxWithCategory::CalcBounds(const QRect& cellBounds, bool dropup)
{
    const QSize b = Platform::SystemInformation::BorderSize();
    const int h = std::max(listBox_->ItemHeight(), 1);
    // The widest item, measured together (a long list does not cost a text
    // layout per item), plus the margins the list's rows keep round their
    // text, so that no item is cut.
    TextItemWidthBatch batch(listBox_->font());
    int n = 0;
    int index = 0;
    for (const QStringList& items : std::as_const(itemsList_)) {
        n = std::max(n, static_cast<int>(items.size()));
        for (const QString& text : items) {
            batch.Report(index, batch.Add(index, text));
            ++index;
        }
    }
    const int tw = index > 0 ? batch.MaxWidth() + 2 * DpiHelper::ToDevice(5) : 0;
    // The frame, the category box and the margins stay as laid out; only
    // the list's own area changes.
    const int frame = 2 * listBox_->frameWidth();
    const int listClientWidth = listBox_->width() - frame;
    const int listClientHeight = listBox_->height() - frame;
    QSize size = DropDownFormDetail::LimitFormSize(
        QSize(this->width() + (tw - listClientWidth), this->height() + (h * n - listClientHeight)), h, minimumHeight_,
        maximumHeight_, cellBounds.width(), b, Platform::SystemInformation::VerticalScrollBarWidth());
    size.setWidth(std::min(size.width(), maximumWidth_));
    setGeometry(
        dropup ? ControlPaint::GetDropUpBounds(cellBounds, size) : ControlPaint::GetDropDownBounds(cellBounds, size));
}

void DropDownFormListBoxWithCategory::layoutChildren()
{
    const QRect c = ClientRectangle();
    const int boxHeight = DpiHelper::ToDevice(kBoxHeight);
    const int listTop = DpiHelper::ToDevice(kListTop);
    const int margin = DpiHelper::ToDevice(kListMargin);
    valueBox_->setGeometry(c.x(), c.y(), c.width(), boxHeight);
    listBox_->setGeometry(c.x() + margin, c.y() + listTop, std::max(c.width() - 2 * margin, 0),
        std::max(c.height() - listTop - margin, 0));
}

void DropDownFormListBoxWithCategory::resizeEvent(QResizeEvent* event)
{
    DropDownForm::resizeEvent(event);
    layoutChildren();
}

bool DropDownFormListBoxWithCategory::eventFilter(QObject* watched, QEvent* event)
{
    // The pointer over the list gives it the keys, away from the category box.
    if (watched == listBox_ && event->type() == QEvent::Enter && !IsClosed())
        listBox_->setFocus(Qt::MouseFocusReason);
    return DropDownForm::eventFilter(watched, event);
}

void DropDownFormListBoxWithCategory::OnSelected(const SelectedIndexEventArgs& e)
{
    emit Selected(e);
}

void DropDownFormListBoxWithCategory::commit()
{
    DropDownFormDetail::CommitSelection(*this, [this](int index) { OnSelected(SelectedIndexEventArgs(index)); });
}

bool DropDownFormListBoxWithCategory::ProcessDialogKey(QKeyEvent& e)
{
    return DropDownFormDetail::HandleListDialogKey(*this, e, [this] { commit(); }) || DropDownForm::ProcessDialogKey(e);
}

} // namespace Orvane::Forms::Controls
