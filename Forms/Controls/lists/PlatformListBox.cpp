#include "Forms/Controls/lists/PlatformListBox.h"

#include "host/ValueLists.h"

#include <QAbstractItemDelegate>
#include <QAbstractListModel>
#include <QMetaMethod>
#include <QPainter>
#include <QScrollBar>

#include <algorithm>

namespace Orvane::Forms::Controls {

QString ListItemText(const QVariant& item)
{
    if (!item.isValid())
        return {};
    if (item.metaType() == QMetaType::fromType<Tools::ValueListItem>())
        return item.value<Tools::ValueListItem>().Name;
    if (item.canConvert<QString>())
        return item.toString();
    return {};
}

namespace Detail {

class ListBoxModel : public QAbstractListModel {
public:
    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex& parent = {}) const override
    {
        return parent.isValid() ? 0 : static_cast<int>(rows.size());
    }
    QVariant data(const QModelIndex& index, int role) const override
    {
        if (!index.isValid() || index.row() >= rows.size())
            return {};
        if (role == Qt::DisplayRole)
            return ListItemText(rows[index.row()]);
        return {};
    }
    Qt::ItemFlags flags(const QModelIndex& index) const override
    {
        return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
    }

    void Insert(int at, const QVariantList& values)
    {
        if (values.isEmpty())
            return;
        beginInsertRows({}, at, at + static_cast<int>(values.size()) - 1);
        if (at == rows.size())
            rows.append(values);
        else
            for (int i = 0; i < values.size(); ++i)
                rows.insert(at + i, values[i]);
        endInsertRows();
    }
    void Remove(int at)
    {
        beginRemoveRows({}, at, at);
        rows.removeAt(at);
        endRemoveRows();
    }
    void Clear()
    {
        beginResetModel();
        rows.clear();
        endResetModel();
    }
    void Set(int at, const QVariant& v)
    {
        rows[at] = v;
        const QModelIndex i = index(at);
        emit dataChanged(i, i);
    }
    void Reorder(const std::vector<int>& order)
    {
        beginResetModel();
        QVariantList moved;
        moved.reserve(rows.size());
        for (int old : order)
            moved.append(std::move(rows[old]));
        rows = std::move(moved);
        endResetModel();
    }
    void Relayout()
    {
        emit layoutAboutToBeChanged();
        emit layoutChanged();
    }

    QVariantList rows;
};

class ListBoxDelegate : public QAbstractItemDelegate {
public:
    explicit ListBoxDelegate(PlatformListBox* owner) : QAbstractItemDelegate(owner), owner_(owner) { }
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        owner_->PaintRow(*painter, option, index.row());
    }
    QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex& index) const override
    {
        return owner_->MeasureRow(index.row());
    }

private:
    PlatformListBox* owner_;
};

} // namespace Detail

// --- ObjectCollection ---

int PlatformListBox::ObjectCollection::Count() const
{
    return static_cast<int>(owner_->model_->rows.size());
}

QVariant PlatformListBox::ObjectCollection::Item(int index) const
{
    if (index < 0 || index >= Count())
        return {};
    return owner_->model_->rows[index];
}

void PlatformListBox::ObjectCollection::SetItem(int index, const QVariant& value)
{
    if (index < 0 || index >= Count())
        return;
    owner_->model_->Set(index, value);
}

int PlatformListBox::ObjectCollection::Add(const QVariant& value)
{
    int at = Count();
    if (owner_->sorted_) {
        const QString text = ListItemText(value);
        const auto& rows = owner_->model_->rows;
        at = static_cast<int>(std::upper_bound(rows.begin(), rows.end(), text, [](const QString& t, const QVariant& r) {
            return QString::localeAwareCompare(t, ListItemText(r)) < 0;
        }) - rows.begin());
    }
    owner_->model_->Insert(at, { value });
    return at;
}

void PlatformListBox::ObjectCollection::AddRange(const QVariantList& values)
{
    if (owner_->sorted_) {
        for (const QVariant& v : values)
            Add(v);
        return;
    }
    owner_->model_->Insert(Count(), values);
}

void PlatformListBox::ObjectCollection::Insert(int index, const QVariant& value)
{
    owner_->model_->Insert(std::clamp(index, 0, Count()), { value });
}

void PlatformListBox::ObjectCollection::RemoveAt(int index)
{
    if (index < 0 || index >= Count())
        return;
    owner_->model_->Remove(index);
}

void PlatformListBox::ObjectCollection::Remove(const QVariant& value)
{
    RemoveAt(IndexOf(value));
}

void PlatformListBox::ObjectCollection::Clear()
{
    owner_->model_->Clear();
}

int PlatformListBox::ObjectCollection::IndexOf(const QVariant& value) const
{
    return static_cast<int>(owner_->model_->rows.indexOf(value));
}

QVariantList PlatformListBox::ObjectCollection::ToList() const
{
    return owner_->model_->rows;
}

// --- PlatformListBox ---

PlatformListBox::PlatformListBox(QWidget* parent)
    : QListView(parent),
      model_(new Detail::ListBoxModel(this)),
      delegate_(new Detail::ListBoxDelegate(this)),
      items_(this)
{
    setModel(model_);
    setItemDelegate(delegate_);
    setViewMode(QListView::ListMode);
    setMovement(QListView::Static);
    setFlow(QListView::TopToBottom);
    setWrapping(false);
    setResizeMode(QListView::Adjust);
    setLayoutMode(QListView::SinglePass);
    setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setUniformItemSizes(true);
    setSelectionRectVisible(false);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setDragDropMode(QAbstractItemView::NoDragDrop);
    setMouseTracking(true);
    SetSelectionMode(SelectionMode::One);
    connect(selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] {
        if (!selectionSignalsSuppressed_)
            OnSelectedIndexChanged();
    });
}

PlatformListBox::~PlatformListBox() = default;

QString PlatformListBox::GetItemText(int index) const
{
    return ListItemText(items_.Item(index));
}

void PlatformListBox::SetItemHeight(int value)
{
    value = std::clamp(value, 1, 255 * 16);
    if (value == itemHeight_)
        return;
    itemHeight_ = value;
    Relayout();
}

void PlatformListBox::SetSelectionMode(SelectionMode mode)
{
    selectionMode_ = mode;
    switch (mode) {
    case SelectionMode::None:
        clearSelection();
        setSelectionMode(QAbstractItemView::NoSelection);
        break;
    case SelectionMode::One:
        setSelectionMode(QAbstractItemView::SingleSelection);
        break;
    case SelectionMode::MultiSimple:
        setSelectionMode(QAbstractItemView::MultiSelection);
        break;
    case SelectionMode::MultiExtended:
        setSelectionMode(QAbstractItemView::ExtendedSelection);
        break;
    }
}

int PlatformListBox::SelectedIndex() const
{
    const QModelIndexList rows = selectionModel()->selectedIndexes();
    int best = -1;
    for (const QModelIndex& i : rows) {
        if (best < 0 || i.row() < best)
            best = i.row();
    }
    return best;
}

void PlatformListBox::SetSelectedIndex(int index)
{
    if (index < 0 || index >= items_.Count()) {
        if (selectionModel()->hasSelection())
            selectionModel()->clearSelection();
        return;
    }
    if (selectionMode_ == SelectionMode::None)
        return;
    const QModelIndex i = model_->index(index);
    if (selectionModel()->isSelected(i) && selectionModel()->selectedIndexes().size() == 1) {
        scrollTo(i);
        return;
    }
    selectionModel()->setCurrentIndex(i, QItemSelectionModel::ClearAndSelect);
}

QList<int> PlatformListBox::SelectedIndices() const
{
    QList<int> result;
    const QItemSelection sel = selectionModel()->selection();
    for (const QItemSelectionRange& r : sel) {
        for (int row = r.top(); row <= r.bottom(); ++row)
            result.append(row);
    }
    std::sort(result.begin(), result.end());
    result.erase(std::unique(result.begin(), result.end()), result.end());
    return result;
}

bool PlatformListBox::GetSelected(int index) const
{
    if (index < 0 || index >= items_.Count())
        return false;
    return selectionModel()->isSelected(model_->index(index));
}

void PlatformListBox::SetSelected(int index, bool value)
{
    if (index < 0 || index >= items_.Count() || selectionMode_ == SelectionMode::None)
        return;
    const QModelIndex i = model_->index(index);
    if (selectionMode_ == SelectionMode::One)
        selectionModel()->select(i, value ? QItemSelectionModel::ClearAndSelect : QItemSelectionModel::Deselect);
    else
        selectionModel()->select(i, value ? QItemSelectionModel::Select : QItemSelectionModel::Deselect);
}

void PlatformListBox::ClearSelected()
{
    selectionModel()->clearSelection();
}

QVariant PlatformListBox::SelectedItem() const
{
    return items_.Item(SelectedIndex());
}

int PlatformListBox::TopIndex() const
{
    if (items_.Count() == 0)
        return 0;
    EnsureLayout();
    if (!multiColumn_)
        return std::clamp(verticalScrollBar()->value(), 0, items_.Count() - 1);
    const QModelIndex i = indexAt(QPoint(1, 1));
    return i.isValid() ? i.row() : 0;
}

void PlatformListBox::SetTopIndex(int index)
{
    if (items_.Count() == 0)
        return;
    index = std::clamp(index, 0, items_.Count() - 1);
    EnsureLayout();
    if (!multiColumn_)
        verticalScrollBar()->setValue(index);
    else
        scrollTo(model_->index(index), QAbstractItemView::PositionAtTop);
}

QRect PlatformListBox::GetItemRectangle(int index) const
{
    if (index < 0 || index >= items_.Count())
        return {};
    EnsureLayout();
    return visualRect(model_->index(index));
}

int PlatformListBox::IndexFromPoint(const QPoint& p) const
{
    EnsureLayout();
    const QModelIndex i = indexAt(p);
    return i.isValid() ? i.row() : -1;
}

QRect PlatformListBox::ClientRectangle() const
{
    return viewport()->rect();
}

void PlatformListBox::SetMultiColumnMode(bool value)
{
    if (value == multiColumn_)
        return;
    multiColumn_ = value;
    UpdateLayoutMode();
}

void PlatformListBox::SetColumnWidthValue(int value)
{
    value = std::max(value, 0);
    if (value == columnWidth_)
        return;
    columnWidth_ = value;
    Relayout();
    viewport()->update();
}

void PlatformListBox::SetSorted(bool value)
{
    if (value == sorted_)
        return;
    sorted_ = value;
    if (!sorted_ || items_.Count() < 2)
        return;
    std::vector<int> order(static_cast<size_t>(items_.Count()));
    for (int i = 0; i < items_.Count(); ++i)
        order[static_cast<size_t>(i)] = i;
    QStringList texts;
    texts.reserve(items_.Count());
    for (const QVariant& v : model_->rows)
        texts.append(ListItemText(v));
    std::stable_sort(
        order.begin(), order.end(), [&](int a, int b) { return QString::localeAwareCompare(texts[a], texts[b]) < 0; });
    ApplyPermutation(order);
}

void PlatformListBox::SetHorizontalScrollbar(bool value)
{
    horizontalScrollbar_ = value;
    UpdateLayoutMode();
}

void PlatformListBox::SetScrollAlwaysVisible(bool value)
{
    scrollAlwaysVisible_ = value;
    UpdateLayoutMode();
}

void PlatformListBox::BeginUpdate()
{
    if (updateDepth_++ == 0)
        setUpdatesEnabled(false);
}

void PlatformListBox::EndUpdate()
{
    if (updateDepth_ == 0)
        return;
    if (--updateDepth_ == 0) {
        setUpdatesEnabled(true);
        viewport()->update();
    }
}

void PlatformListBox::ApplyPermutation(const std::vector<int>& order)
{
    if (static_cast<int>(order.size()) != items_.Count())
        return;
    const int top = TopIndex();
    const int hscroll = horizontalScrollBar()->value();
    const bool suppressed = selectionSignalsSuppressed_;
    selectionSignalsSuppressed_ = true;
    model_->Reorder(order);
    selectionSignalsSuppressed_ = suppressed;
    EnsureLayout();
    SetTopIndex(top);
    horizontalScrollBar()->setValue(hscroll);
}

void PlatformListBox::OnDrawItem(Orvane::Platform::DrawItemEventArgs& e)
{
    emit DrawItem(e);
}

void PlatformListBox::OnMeasureItem(Orvane::Platform::MeasureItemEventArgs& e)
{
    emit MeasureItem(e);
}

void PlatformListBox::OnSelectedIndexChanged()
{
    emit SelectedIndexChanged();
}

void PlatformListBox::connectNotify(const QMetaMethod& signal)
{
    QListView::connectNotify(signal);
    // Rows can only differ in height when someone measures them; until then
    // one height serves every row, which keeps huge lists cheap.
    if (signal == QMetaMethod::fromSignal(&PlatformListBox::MeasureItem) && !measured_) {
        measured_ = true;
        UpdateLayoutMode();
    }
}

void PlatformListBox::resizeEvent(QResizeEvent* e)
{
    QListView::resizeEvent(e);
    if (!multiColumn_)
        Relayout(); // rows span the client width
}

void PlatformListBox::PaintRow(QPainter& painter, const QStyleOptionViewItem& option, int index)
{
    using Orvane::Platform::DrawItemState;
    Orvane::Platform::DrawItemStates state;
    if (option.state & QStyle::State_Selected)
        state |= DrawItemState::Selected;
    if ((option.state & QStyle::State_HasFocus) && hasFocus())
        state |= DrawItemState::Focus;
    if (!isEnabled())
        state |= DrawItemState::Disabled;
    const QPalette& pal = palette();
    Orvane::Platform::DrawItemEventArgs e(painter, font(), option.rect, index, state,
        pal.color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::Text), pal.color(QPalette::Base));
    painter.save();
    OnDrawItem(e);
    painter.restore();
}

QSize PlatformListBox::MeasureRow(int index)
{
    Orvane::Platform::MeasureItemEventArgs e(index, itemHeight_);
    OnMeasureItem(e);
    const int height = std::max(e.ItemHeight(), 1);
    int width;
    if (multiColumn_)
        width = columnWidth_ > 0 ? columnWidth_ : 120;
    else
        width = std::max(viewport()->width(), e.ItemWidth());
    return QSize(width, height);
}

void PlatformListBox::EnsureLayout() const
{
    const_cast<PlatformListBox*>(this)->executeDelayedItemsLayout();
}

void PlatformListBox::Relayout()
{
    model_->Relayout();
    scheduleDelayedItemsLayout();
}

void PlatformListBox::UpdateLayoutMode()
{
    // Multi-column rows all share one height; a single column measures each
    // row once someone handles MeasureItem.
    setUniformItemSizes(multiColumn_ || !measured_);
    if (multiColumn_) {
        setFlow(QListView::TopToBottom);
        setWrapping(true);
        setHorizontalScrollBarPolicy(scrollAlwaysVisible_ ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAsNeeded);
        setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    } else {
        setWrapping(false);
        setFlow(QListView::TopToBottom);
        setHorizontalScrollBarPolicy(horizontalScrollbar_ ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
        setVerticalScrollBarPolicy(scrollAlwaysVisible_ ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAsNeeded);
    }
    Relayout();
}

} // namespace Orvane::Forms::Controls
