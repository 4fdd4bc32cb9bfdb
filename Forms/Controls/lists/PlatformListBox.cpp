/*
 * Builds a list box on QListView with its rows held as QVariants in a private model. Edits pass
 * through the item collection into the model, while nested SelectionEvents scopes gather the
 * selection changes into one notification, sent when the outermost scope ends. Drawing and
 * measuring are handed to the host through signals. A single column of equal rows is laid out,
 * hit-tested, scrolled and painted here by arithmetic on row numbers; other arrangements fall back
 * to QListView. That arithmetic uses a row size taken during layout, so the public position
 * queries run a pending layout first.
 */
#include "Forms/Controls/lists/PlatformListBox.h"

#include "host/ValueLists.h"

#include <QAbstractItemDelegate>
#include <QAbstractListModel>
#include <QMetaMethod>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>

#include <algorithm>

namespace Orvane::Forms::Controls {

QString ListItemText(const QVariant& item)
{
    if (!item.isValid())
        return {};
    // Tested before the general conversion, so that such an item is shown by its Name.
    if (item.metaType() == QMetaType::fromType<Tools::ValueListItem>())
        return item.value<Tools::ValueListItem>().Name;
    if (item.canConvert<QString>())
        return item.toString();
    return {};
}

namespace Detail {

// The rows as values. Index rows (SetIndexRows) are only counted until an
// edit needs them stored.
class ListBoxModel : public QAbstractListModel {
public:
    using QAbstractListModel::QAbstractListModel;

    // The sign of indexRows picks the store: from 0 up the rows are only numbers and the list of
    // values stays empty; at -1 the values in rows count.
    int Count() const { return indexRows >= 0 ? indexRows : static_cast<int>(rows.size()); }
    // No range check on stored rows: the caller must pass 0 to Count() - 1.
    QVariant Row(int i) const { return indexRows >= 0 ? QVariant(i) : rows[i]; }
    // Stores the index rows as values, before an edit.
    void Materialize()
    {
        // Three index rows become the values 0, 1 and 2, the same that Row gave before, so the
        // views need no signal. The marker is reset last because the loop still reads the count.
        if (indexRows < 0)
            return;
        rows.clear();
        rows.reserve(indexRows);
        for (int i = 0; i < indexRows; ++i)
            rows.append(i);
        indexRows = -1;
    }

    int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : Count(); }
    QVariant data(const QModelIndex& index, int role) const override
    {
        if (!index.isValid() || index.row() >= Count())
            return {};
        // The delegate passes on only the row number, so this text serves Qt's own readers, such
        // as type-ahead search.
        if (role == Qt::DisplayRole)
            return ListItemText(Row(index.row()));
        return {};
    }
    Qt::ItemFlags flags(const QModelIndex& index) const override
    {
        return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
    }

    void Insert(int at, const QVariantList& values)
    {
        // Qt wants an inclusive last row, so three values at 5 are announced as 5 to 7. With no
        // values the last row would lie before the first, hence the early return.
        if (values.isEmpty())
            return;
        Materialize();
        beginInsertRows({}, at, at + static_cast<int>(values.size()) - 1);
        // Appending goes in one piece. In the middle each value lands one place after the one
        // before it, which keeps their order.
        if (at == rows.size())
            rows.append(values);
        else
            for (int i = 0; i < values.size(); ++i)
                rows.insert(at + i, values[i]);
        endInsertRows();
    }
    void Remove(int at)
    {
        Materialize();
        // Announced before the row goes, so that the selection model and persistent indexes can
        // adjust while it still exists.
        beginRemoveRows({}, at, at);
        rows.removeAt(at);
        endRemoveRows();
    }
    void Clear()
    {
        // A reset tells the views to forget indexes and selection. Both stores are emptied,
        // whichever of them was in use.
        beginResetModel();
        rows.clear();
        indexRows = -1;
        endResetModel();
    }
    void SetIndexRows(int count)
    {
        beginResetModel();
        rows.clear();
        // A negative count becomes 0, since a value below zero would mean stored rows.
        indexRows = std::max(count, 0);
        endResetModel();
    }
    void Set(int at, const QVariant& v)
    {
        Materialize();
        rows[at] = v;
        const QModelIndex i = index(at);
        emit dataChanged(i, i);
    }
    void Reorder(const std::vector<int>& order)
    {
        // order[k] is the old position of the row that ends at k: {2, 0, 1} turns A, B, C into C,
        // A, B. Each old position must occur exactly once, because its value is moved out and the
        // new list replaces the old.
        Materialize();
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
        // No row changes or moves; the pair of signals just makes the attached views lay out
        // again.
        emit layoutAboutToBeChanged();
        emit layoutChanged();
    }

    QVariantList rows;
    int indexRows = -1; // >= 0: that many index rows, none stored
};

class ListBoxDelegate : public QAbstractItemDelegate {
public:
    // The list is also the QObject parent and so owns the delegate.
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
    return owner_->model_->Count();
}

// An index out of range gives an invalid QVariant. SelectedItem counts on this when nothing is
// selected and the index is -1, and GetItemText gets an empty text from it.
QVariant PlatformListBox::ObjectCollection::Item(int index) const
{
    if (index < 0 || index >= Count())
        return {};
    return owner_->model_->Row(index);
}

void PlatformListBox::ObjectCollection::SetItem(int index, const QVariant& value)
{
    if (index < 0 || index >= Count())
        return;
    // Opened before the model is touched, so that a selection change caused by the edit is
    // reported only when the edit is complete.
    SelectionEvents events(*owner_);
    owner_->model_->Set(index, value);
}

int PlatformListBox::ObjectCollection::Add(const QVariant& value)
{
    int at = Count();
    // The binary search needs stored rows already in order, hence Materialize first. upper_bound
    // places a new text after equal ones: adding "b" to a, b, c returns 2. Without sorting the row
    // goes to the end.
    if (owner_->sorted_) {
        owner_->model_->Materialize();
        const QString text = ListItemText(value);
        const auto& rows = owner_->model_->rows;
        at = static_cast<int>(std::upper_bound(rows.begin(), rows.end(), text, [](const QString& t, const QVariant& r) {
            return QString::localeAwareCompare(t, ListItemText(r)) < 0;
        }) - rows.begin());
    }
    SelectionEvents events(*owner_);
    owner_->model_->Insert(at, { value });
    return at;
}

void PlatformListBox::ObjectCollection::AddRange(const QVariantList& values)
{
    // Add opens scopes of its own inside this one; holding the outer scope over the loop leaves at
    // most one notification for the whole range.
    SelectionEvents events(*owner_);
    if (owner_->sorted_) {
        // Values go in one at a time, so each search already sees those placed before it.
        for (const QVariant& v : values)
            Add(v);
        return;
    }
    owner_->model_->Insert(Count(), values);
}

void PlatformListBox::ObjectCollection::Insert(int index, const QVariant& value)
{
    SelectionEvents events(*owner_);
    // The position is clamped: in a list of three rows, -4 inserts at 0 and 99 appends at 3.
    owner_->model_->Insert(std::clamp(index, 0, Count()), { value });
}

void PlatformListBox::ObjectCollection::RemoveAt(int index)
{
    if (index < 0 || index >= Count())
        return;
    SelectionEvents events(*owner_);
    owner_->model_->Remove(index);
}

void PlatformListBox::ObjectCollection::Remove(const QVariant& value)
{
    // Removes the first equal row. A value not found gives -1, which RemoveAt ignores.
    RemoveAt(IndexOf(value));
}

void PlatformListBox::ObjectCollection::Clear()
{
    SelectionEvents events(*owner_);
    owner_->model_->Clear();
}

void PlatformListBox::ObjectCollection::SetIndexRows(int count)
{
    SelectionEvents events(*owner_);
    owner_->model_->SetIndexRows(count);
}

int PlatformListBox::ObjectCollection::IndexOf(const QVariant& value) const
{
    const Detail::ListBoxModel& m = *owner_->model_;
    // Index rows are compared as int variants without being stored, so a lookup leaves the model
    // as it is.
    if (m.indexRows >= 0) {
        for (int i = 0; i < m.indexRows; ++i)
            if (QVariant(i) == value)
                return i;
        return -1;
    }
    return static_cast<int>(m.rows.indexOf(value));
}

QVariantList PlatformListBox::ObjectCollection::ToList() const
{
    const Detail::ListBoxModel& m = *owner_->model_;
    // Stored rows are returned as an implicitly shared copy; index rows are written out into a new
    // list, and the model keeps them unstored.
    if (m.indexRows < 0)
        return m.rows;
    QVariantList rows;
    rows.reserve(m.indexRows);
    for (int i = 0; i < m.indexRows; ++i)
        rows.append(i);
    return rows;
}

// --- Selection events ---

PlatformListBox::SelectionEvents::~SelectionEvents()
{
    // Only the outermost scope reports, and only if a change was noted: going from depth 2 to 1
    // returns here, going from 1 to 0 carries on.
    if (--list_.selectionEventDepth_ > 0 || !list_.selectionEventPending_)
        return;
    // Cleared before the call, so that a handler that changes the selection again has that change
    // noted afresh.
    list_.selectionEventPending_ = false;
    // The last thing done: a handler may delete the list.
    list_.OnSelectedIndexChanged();
}

void PlatformListBox::OnSelectionChanged()
{
    // Three outcomes: the change is dropped while ApplyPermutation reorders the rows, noted as a
    // flag inside a scope, however many changes there are, or reported at once.
    if (selectionSignalsSuppressed_)
        return;
    if (selectionEventDepth_ > 0) {
        selectionEventPending_ = true;
        return;
    }
    // A change from outside the list's own calls (the selection model used
    // directly): nothing of the list's runs after the handlers.
    OnSelectedIndexChanged();
}

// --- PlatformListBox ---

PlatformListBox::PlatformListBox(QWidget* parent)
    : QListView(parent),
      model_(new Detail::ListBoxModel(this)),
      delegate_(new Detail::ListBoxDelegate(this)),
      items_(this)
{
    // A name for assistive technology until the host gives its own.
    setAccessibleName(QStringLiteral("List"));
    // model_ must exist by now, as the override compares against it. Qt then creates the selection
    // model and passes it to setSelectionModel, where the list connects to it.
    setModel(model_);
    QAbstractItemView::setItemDelegate(delegate_);
    // List mode, top to bottom and no wrapping are among the conditions OwnLayout tests; changing
    // one of them hands the layout to QListView.
    QListView::setViewMode(QListView::ListMode);
    QListView::setMovement(QListView::Static);
    QListView::setFlow(QListView::TopToBottom);
    QListView::setWrapping(false);
    QListView::setResizeMode(QListView::Adjust);
    QListView::setLayoutMode(QListView::SinglePass);
    setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    // HorizontalScrollbar reads this policy in a single column, so a new list answers false.
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QListView::setUniformItemSizes(true);
    setSelectionRectVisible(false);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setDragDropMode(QAbstractItemView::NoDragDrop);
    setMouseTracking(true);
    SetSelectionMode(SelectionMode::One);
}

PlatformListBox::~PlatformListBox() = default;

void PlatformListBox::setModel(QAbstractItemModel* model)
{
    // ObjectCollection works on model_ directly, so a different model in the view would show rows
    // that Items() does not hold.
    if (model != model_) {
        qWarning("PlatformListBox: the rows live in Items(); another model is not used");
        return;
    }
    QListView::setModel(model);
}

void PlatformListBox::setSelectionModel(QItemSelectionModel* selectionModel)
{
    // The first one comes from setModel; the list listens to it alone.
    if (selectionModel_ || !selectionModel || selectionModel->model() != model_) {
        // Handing back the selection model already in use is ignored without a warning.
        if (selectionModel != selectionModel_)
            qWarning("PlatformListBox: the list keeps its own selection model");
        return;
    }
    QListView::setSelectionModel(selectionModel);
    selectionModel_ = selectionModel;
    // Connected once only, since the test above turns away later models.
    connect(selectionModel, &QItemSelectionModel::selectionChanged, this, [this] { OnSelectionChanged(); });
}

QString PlatformListBox::GetItemText(int index) const
{
    return ListItemText(items_.Item(index));
}

void PlatformListBox::SetItemHeight(int value)
{
    // The range is 1 to 4080: 0 becomes 1 and 5000 becomes 4080. A height of at least one pixel
    // keeps the row arithmetic free of division by zero.
    value = std::clamp(value, 1, 255 * 16);
    if (value == itemHeight_)
        return;
    itemHeight_ = value;
    Relayout();
    // A new row height changes how many whole rows fit, so the control's own height is worked out
    // again.
    ApplyIntegralHeight();
}

PlatformListBox::SelectionMode PlatformListBox::GetSelectionMode() const
{
    // Read from the view, so that its own setter cannot disagree.
    switch (selectionMode()) {
    case QAbstractItemView::NoSelection:
        return SelectionMode::None;
    case QAbstractItemView::SingleSelection:
        return SelectionMode::One;
    case QAbstractItemView::MultiSelection:
        return SelectionMode::MultiSimple;
    // Contiguous selection has no mode of its own here and is reported as MultiExtended.
    case QAbstractItemView::ExtendedSelection:
    case QAbstractItemView::ContiguousSelection:
        break;
    }
    return SelectionMode::MultiExtended;
}

void PlatformListBox::SetSelectionMode(SelectionMode mode)
{
    SelectionEvents events(*this);
    switch (mode) {
    case SelectionMode::None:
        // None drops the present selection. The scope above delays the notification, so a handler
        // already sees the new mode.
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
    // The indexes come in no promised order, so the lowest row is searched for: with 7 and 3
    // selected the answer is 3, and with nothing selected -1.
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
    SelectionEvents events(*this);
    // An index out of range, such as -1, is the way to deselect; with nothing selected it does
    // nothing.
    if (index < 0 || index >= items_.Count()) {
        if (selectionModel()->hasSelection())
            selectionModel()->clearSelection();
        return;
    }
    if (GetSelectionMode() == SelectionMode::None)
        return;
    const QModelIndex i = model_->index(index);
    // The row is already the whole selection: it is only brought into view, and no event follows.
    if (selectionModel()->isSelected(i) && selectionModel()->selectedIndexes().size() == 1) {
        scrollTo(i);
        return;
    }
    // Moves the current index along with the selection, so that arrow keys go on from this row.
    selectionModel()->setCurrentIndex(i, QItemSelectionModel::ClearAndSelect);
}

QList<int> PlatformListBox::SelectedIndices() const
{
    QList<int> result;
    const QItemSelection sel = selectionModel()->selection();
    // Ranges come in the order they were made and are flattened, sorted and stripped of repeats: 5
    // to 6 and 2 to 3 give 2, 3, 5, 6.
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
    const SelectionMode mode = GetSelectionMode();
    if (index < 0 || index >= items_.Count() || mode == SelectionMode::None)
        return;
    SelectionEvents events(*this);
    const QModelIndex i = model_->index(index);
    // In One mode selecting a row replaces the previous one; in the multiple modes it is added.
    // Unlike SetSelectedIndex, this leaves the current index where it is.
    if (mode == SelectionMode::One)
        selectionModel()->select(i, value ? QItemSelectionModel::ClearAndSelect : QItemSelectionModel::Deselect);
    else
        selectionModel()->select(i, value ? QItemSelectionModel::Select : QItemSelectionModel::Deselect);
}

void PlatformListBox::ClearSelected()
{
    SelectionEvents events(*this);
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
    // A pending layout may still change the scroll bar's range, and with it the value read below.
    EnsureLayout();
    if (!MultiColumnMode()) {
        // The bar counts rows when scrolling per item and pixels in the list's own layout
        // otherwise: value 60 with rows of 20 gives row 3.
        const int value = verticalScrollBar()->value();
        return std::clamp(ScrollsPerItem() || !OwnLayout() ? value : value / RowHeight(), 0, items_.Count() - 1);
    }
    // Columns scroll sideways, so the row just inside the top left corner is asked for; if none is
    // there the answer is 0.
    const QModelIndex i = indexAt(QPoint(1, 1));
    return i.isValid() ? i.row() : 0;
}

void PlatformListBox::SetTopIndex(int index)
{
    if (items_.Count() == 0)
        return;
    index = std::clamp(index, 0, items_.Count() - 1);
    // Setting a scroll bar is limited by its range, so the layout must be up to date. Ten rows
    // with four in view allow 0 to 6, and asking for row 9 then stops at 6.
    EnsureLayout();
    if (MultiColumnMode())
        scrollTo(model_->index(index), QAbstractItemView::PositionAtTop);
    else if (OwnLayout() && !ScrollsPerItem())
        verticalScrollBar()->setValue(index * RowHeight());
    else
        verticalScrollBar()->setValue(index);
}

QRect PlatformListBox::GetItemRectangle(int index) const
{
    if (index < 0 || index >= items_.Count())
        return {};
    // The rectangle is in viewport coordinates, so a row scrolled out of view can lie above or
    // below the visible area.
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
    if (value == MultiColumnMode())
        return;
    // Must run before the wrapping changes: the present mode decides which bar's policy holds
    // which flag.
    SyncScrollBarFlags();
    QListView::setWrapping(value);
    UpdateLayoutMode();
}

void PlatformListBox::SetColumnWidthValue(int value)
{
    // 0 means no width was chosen, and MeasureRow then uses 120 for a column; negative values
    // count as 0.
    value = std::max(value, 0);
    if (value == columnWidth_)
        return;
    columnWidth_ = value;
    Relayout();
    viewport()->update();
}

void PlatformListBox::SetIntegralHeight(bool value)
{
    if (value == integralHeight_)
        return;
    integralHeight_ = value;
    if (!integralHeight_ && requestedHeight_ >= 0 && requestedHeight_ != height()) {
        // Back to the height asked for.
        adjustedHeight_ = requestedHeight_;
        resize(width(), requestedHeight_);
    }
    ApplyIntegralHeight();
}

void PlatformListBox::ApplyIntegralHeight()
{
    if (!integralHeight_ || MultiColumnMode())
        return;
    // No height has been recorded yet, so the present one counts as the request.
    if (requestedHeight_ < 0)
        requestedHeight_ = height();
    // The frame (and a horizontal scroll bar) around the rows stays.
    const int chrome = height() - viewport()->height();
    // With 100 requested, 2 of frame and rows of 15, six rows fit and the height becomes 92.
    // Working from the request and not the present height lets the list grow back: rows of 14 then
    // give seven rows and 100 again. At least one row is kept.
    const int rows = std::max(1, (requestedHeight_ - chrome) / std::max(itemHeight_, 1));
    const int integral = chrome + rows * std::max(itemHeight_, 1);
    // Also ends the recursion: the resize below comes back here through resizeEvent and finds the
    // height already right.
    if (integral == height())
        return;
    // Recorded before the resize, because resizeEvent compares against it and would otherwise take
    // the rounded height for a new request.
    adjustedHeight_ = integral;
    resize(width(), integral);
}

void PlatformListBox::SetSorted(bool value)
{
    if (value == sorted_)
        return;
    sorted_ = value;
    // Turning sorting off leaves the rows in the order they have.
    if (!sorted_ || items_.Count() < 2)
        return;
    model_->Materialize();
    std::vector<int> order(static_cast<size_t>(items_.Count()));
    for (int i = 0; i < items_.Count(); ++i)
        order[static_cast<size_t>(i)] = i;
    // The texts are taken once, so that the comparisons do not convert the values again and again.
    QStringList texts;
    texts.reserve(items_.Count());
    for (const QVariant& v : model_->rows)
        texts.append(ListItemText(v));
    // Sorts positions, not values: texts c, a, b give the order 1, 2, 0, the form ApplyPermutation
    // takes. Being stable, it keeps rows of equal text in their former order.
    std::stable_sort(
        order.begin(), order.end(), [&](int a, int b) { return QString::localeAwareCompare(texts[a], texts[b]) < 0; });
    ApplyPermutation(order);
}

void PlatformListBox::SyncScrollBarFlags()
{
    // Take over what the policies say now, so that a policy set on the view
    // directly survives a change of layout.
    if (MultiColumnMode()) {
        // With several columns the horizontal bar carries the always-visible flag. Its policy then
        // says nothing about horizontalScrollbar_, which keeps its value for the return to one
        // column.
        scrollAlwaysVisible_ = horizontalScrollBarPolicy() == Qt::ScrollBarAlwaysOn;
    } else {
        horizontalScrollbar_ = horizontalScrollBarPolicy() != Qt::ScrollBarAlwaysOff;
        scrollAlwaysVisible_ = verticalScrollBarPolicy() == Qt::ScrollBarAlwaysOn;
    }
}

bool PlatformListBox::HorizontalScrollbar() const
{
    return MultiColumnMode() ? horizontalScrollbar_ : horizontalScrollBarPolicy() != Qt::ScrollBarAlwaysOff;
}

void PlatformListBox::SetHorizontalScrollbar(bool value)
{
    // The flags are read back first and the new value stored after; in the other order, the sync
    // would overwrite it with the old policy in a single column. SetScrollAlwaysVisible follows
    // the same order.
    SyncScrollBarFlags();
    horizontalScrollbar_ = value;
    UpdateLayoutMode();
}

bool PlatformListBox::ScrollAlwaysVisible() const
{
    return (MultiColumnMode() ? horizontalScrollBarPolicy() : verticalScrollBarPolicy()) == Qt::ScrollBarAlwaysOn;
}

void PlatformListBox::SetScrollAlwaysVisible(bool value)
{
    SyncScrollBarFlags();
    scrollAlwaysVisible_ = value;
    UpdateLayoutMode();
}

void PlatformListBox::BeginUpdate()
{
    // Calls nest: only the first one turns painting off, and only the matching last EndUpdate
    // turns it on.
    if (updateDepth_++ == 0)
        setUpdatesEnabled(false);
}

void PlatformListBox::EndUpdate()
{
    // An EndUpdate without a BeginUpdate is ignored, so the depth cannot fall below zero.
    if (updateDepth_ == 0)
        return;
    if (--updateDepth_ == 0) {
        setUpdatesEnabled(true);
        viewport()->update();
    }
}

void PlatformListBox::ApplyPermutation(const std::vector<int>& order)
{
    // An order that does not cover the rows exactly is refused, as Reorder indexes by it without a
    // check.
    if (static_cast<int>(order.size()) != items_.Count())
        return;
    // Read before the model is reset, since the reset loses the scroll position.
    const int top = TopIndex();
    const int hscroll = horizontalScrollBar()->value();
    const bool suppressed = selectionSignalsSuppressed_;
    selectionSignalsSuppressed_ = true;
    model_->Reorder(order);
    // The former value is put back, not false, so a caller that already suppressed the signals
    // stays suppressed.
    selectionSignalsSuppressed_ = suppressed;
    // The scroll bars need their ranges again before the old positions can be set.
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
        // Ends the list's own layout, since OwnLayout tests this flag; QListView then asks the
        // delegate for the size of each row in a single column.
        measured_ = true;
        UpdateLayoutMode();
    }
}

void PlatformListBox::resizeEvent(QResizeEvent* e)
{
    QListView::resizeEvent(e);
    // A height other than the one the list gave itself was asked for.
    if (height() != adjustedHeight_)
        requestedHeight_ = height();
    if (!MultiColumnMode())
        Relayout(); // rows span the client width
    ApplyIntegralHeight();
}

// --- Input: the selection events come after Qt's handling ---

void PlatformListBox::mousePressEvent(QMouseEvent* e)
{
    // Handling a press can deselect one row and select another. The scope outlives Qt's handler,
    // so this arrives as one event, after Qt has finished with the list.
    SelectionEvents events(*this);
    QListView::mousePressEvent(e);
}

void PlatformListBox::mouseMoveEvent(QMouseEvent* e)
{
    SelectionEvents events(*this);
    QListView::mouseMoveEvent(e);
}

void PlatformListBox::mouseReleaseEvent(QMouseEvent* e)
{
    SelectionEvents events(*this);
    QListView::mouseReleaseEvent(e);
}

void PlatformListBox::mouseDoubleClickEvent(QMouseEvent* e)
{
    SelectionEvents events(*this);
    QListView::mouseDoubleClickEvent(e);
}

void PlatformListBox::keyPressEvent(QKeyEvent* e)
{
    SelectionEvents events(*this);
    QListView::keyPressEvent(e);
}

void PlatformListBox::timerEvent(QTimerEvent* e)
{
    // Drag selection auto-scrolls (and selects) from a timer.
    SelectionEvents events(*this);
    QListView::timerEvent(e);
}

// --- Painting and measuring ---

void PlatformListBox::PaintRow(QPainter& painter, const QStyleOptionViewItem& option, int index)
{
    using Orvane::Platform::DrawItemState;
    Orvane::Platform::DrawItemStates state;
    if (option.state & QStyle::State_Selected)
        state |= DrawItemState::Selected;
    // The option marks the current row; the focus frame also needs the list itself to hold the
    // keyboard focus.
    if ((option.state & QStyle::State_HasFocus) && hasFocus())
        state |= DrawItemState::Focus;
    if (!isEnabled())
        state |= DrawItemState::Disabled;
    const QPalette& pal = palette();
    // The colours are the plain text and base colours, even for a selected row; the handler learns
    // of the selection from the state. An enabled list uses the Active group even when its window
    // is inactive.
    Orvane::Platform::DrawItemEventArgs e(painter, font(), option.rect, index, state,
        pal.color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::Text), pal.color(QPalette::Base));
    // One painter serves the rows of a paint pass, so a pen, font or clip left by a handler must
    // not reach the next row.
    painter.save();
    OnDrawItem(e);
    painter.restore();
}

QSize PlatformListBox::MeasureRow(int index)
{
    // The handler starts from the list's item height and may replace it. The result is kept at 1
    // or more because row heights are divided by.
    Orvane::Platform::MeasureItemEventArgs e(index, itemHeight_);
    OnMeasureItem(e);
    const int height = std::max(e.ItemHeight(), 1);
    int width;
    // Columns have a fixed width. A single column fills the viewport or goes beyond it: an item
    // width of 300 in a viewport of 200 gives 300, and updateGeometries turns the excess into a
    // scroll range of 100.
    if (MultiColumnMode())
        width = columnWidth_ > 0 ? columnWidth_ : 120;
    else
        width = std::max(viewport()->width(), e.ItemWidth());
    return QSize(width, height);
}

void PlatformListBox::EnsureLayout() const
{
    // The const queries need this too, hence the cast. It acts only on a layout still pending,
    // which would otherwise leave them with an old row size and scroll range.
    const_cast<PlatformListBox*>(this)->executeDelayedItemsLayout();
}

void PlatformListBox::Relayout()
{
    // QListView keeps row sizes it measured; the list's own layout measures
    // again on every layout.
    if (!OwnLayout())
        model_->Relayout();
    // Scheduled and not run at once, so that several changes in a row can share one pass.
    scheduleDelayedItemsLayout();
}

void PlatformListBox::UpdateLayoutMode()
{
    // Multi-column rows all share one height; a single column measures each
    // row once someone handles MeasureItem.
    const bool multi = MultiColumnMode();
    QListView::setUniformItemSizes(multi || !measured_);
    QListView::setFlow(QListView::TopToBottom);
    // Several columns scroll sideways, so the always-visible flag moves to the horizontal bar and
    // the vertical one is off. The flags are kept apart from the policies so that they survive the
    // switch.
    if (multi) {
        setHorizontalScrollBarPolicy(scrollAlwaysVisible_ ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAsNeeded);
        setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    } else {
        setHorizontalScrollBarPolicy(horizontalScrollbar_ ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
        setVerticalScrollBarPolicy(scrollAlwaysVisible_ ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAsNeeded);
    }
    model_->Relayout();
    scheduleDelayedItemsLayout();
    // Comes after the policies, because a horizontal bar takes part of the height that is left for
    // rows.
    ApplyIntegralHeight();
}

// --- The list's own layout: a single column of rows of one height ---

bool PlatformListBox::OwnLayout() const
{
    // The arithmetic places row n at n times the row height, which holds only without wrapping,
    // grid, spacing or rows measured one by one.
    return !measured_ && !isWrapping() && flow() == QListView::TopToBottom && viewMode() == QListView::ListMode
        && !gridSize().isValid() && spacing() == 0;
}

int PlatformListBox::FullRowsVisible() const
{
    // A row cut off at the bottom does not count: 95 pixels with rows of 20 give 4. At least 1 is
    // returned, so that paging still moves.
    return std::max(1, viewport()->height() / RowHeight());
}

void PlatformListBox::doItemsLayout()
{
    if (!OwnLayout()) {
        QListView::doItemsLayout();
        return;
    }
    // One measure stands for every row.
    rowSize_ = items_.Count() > 0 ? MeasureRow(0) : QSize(viewport()->width(), itemHeight_);
    // Calls the grandparent on purpose, skipping QListView's pass over the rows. It goes on to
    // updateGeometries, which reads rowSize_, so the measure must come first.
    QAbstractItemView::doItemsLayout();
}

void PlatformListBox::updateGeometries()
{
    if (!OwnLayout()) {
        QListView::updateGeometries();
        return;
    }
    const int count = items_.Count();
    const int h = RowHeight();
    const int viewportHeight = viewport()->height();
    QScrollBar* vertical = verticalScrollBar();
    // The bar's unit is a row or a pixel. Ten rows with four whole ones in view end at 6; in
    // pixels, rows of 20 in a viewport of 95 end at 200 - 95 = 105.
    if (ScrollsPerItem()) {
        const int full = FullRowsVisible();
        vertical->setSingleStep(1);
        vertical->setPageStep(full);
        vertical->setRange(0, std::max(0, count - full));
    } else {
        vertical->setSingleStep(h);
        vertical->setPageStep(viewportHeight);
        vertical->setRange(0, std::max(0, count * h - viewportHeight));
    }
    QScrollBar* horizontal = horizontalScrollBar();
    horizontal->setSingleStep(std::max(1, h));
    horizontal->setPageStep(viewport()->width());
    horizontal->setRange(0, std::max(0, rowSize_.width() - viewport()->width()));
    QAbstractItemView::updateGeometries();
}

int PlatformListBox::horizontalOffset() const
{
    if (!OwnLayout())
        return QListView::horizontalOffset();
    return horizontalScrollBar()->value();
}

int PlatformListBox::verticalOffset() const
{
    if (!OwnLayout())
        return QListView::verticalOffset();
    const int value = verticalScrollBar()->value();
    // Given in pixels in either scroll mode, so that callers need not know the bar's unit: row 3
    // with rows of 20 is 60.
    return ScrollsPerItem() ? value * RowHeight() : value;
}

QRect PlatformListBox::visualRect(const QModelIndex& index) const
{
    if (!OwnLayout())
        return QListView::visualRect(index);
    if (!index.isValid() || index.model() != model_ || index.row() >= items_.Count())
        return {};
    const int h = RowHeight();
    // Row 5 at height 20 with an offset of 60 starts at y = 40. The width covers at least the
    // viewport, so a click beside a short text still hits the row.
    return QRect(
        -horizontalOffset(), index.row() * h - verticalOffset(), std::max(rowSize_.width(), viewport()->width()), h);
}

QModelIndex PlatformListBox::indexAt(const QPoint& point) const
{
    if (!OwnLayout())
        return QListView::indexAt(point);
    const int y = point.y() + verticalOffset();
    const int x = point.x() + horizontalOffset();
    // Negative positions must be caught before the division, which rounds toward zero: -5 / 20 is
    // 0 and would hit the first row.
    if (y < 0 || x < 0 || x >= std::max(rowSize_.width(), viewport()->width()))
        return {};
    const int row = y / RowHeight();
    // The space below the last row belongs to no row.
    return row < items_.Count() ? model_->index(row) : QModelIndex();
}

void PlatformListBox::scrollTo(const QModelIndex& index, ScrollHint hint)
{
    if (!OwnLayout()) {
        QListView::scrollTo(index, hint);
        return;
    }
    if (!index.isValid() || index.model() != model_ || index.row() >= items_.Count())
        return;
    // Rows just added may not be in the scroll range yet, and setValue would stop short of them.
    EnsureLayout();
    const int row = index.row();
    const int h = RowHeight();
    QScrollBar* vertical = verticalScrollBar();
    if (ScrollsPerItem()) {
        const int full = FullRowsVisible();
        const int top = vertical->value();
        int to = top;
        switch (hint) {
        // Moves no further than needed. With rows 3 to 6 in view, row 8 gives 8 - 4 + 1 = 5, which
        // shows 5 to 8; a row already in view leaves the bar alone.
        case EnsureVisible:
            if (row < top)
                to = row;
            else if (row >= top + full)
                to = row - full + 1;
            break;
        case PositionAtTop:
            to = row;
            break;
        case PositionAtBottom:
            to = row - full + 1;
            break;
        case PositionAtCenter:
            // With five rows in view, row 10 gives 8, so that two rows show on either side.
            to = row - (full - 1) / 2;
            break;
        }
        // The target may lie outside the range, such as row 1 at the bottom of four, which gives
        // -2; the bar stops it at 0.
        vertical->setValue(to);
    } else {
        const int viewportHeight = viewport()->height();
        const int rowTop = row * h;
        const int top = vertical->value();
        int to = top;
        switch (hint) {
        // The same in pixels: row 10 of height 20 ends at 220, so a viewport of 95 that starts at
        // 0 moves to 125.
        case EnsureVisible:
            if (rowTop < top)
                to = rowTop;
            else if (rowTop + h > top + viewportHeight)
                to = rowTop + h - viewportHeight;
            break;
        case PositionAtTop:
            to = rowTop;
            break;
        case PositionAtBottom:
            to = rowTop + h - viewportHeight;
            break;
        case PositionAtCenter:
            to = rowTop - (viewportHeight - h) / 2;
            break;
        }
        vertical->setValue(to);
    }
}

QModelIndex PlatformListBox::moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers)
{
    if (!OwnLayout())
        return QListView::moveCursor(cursorAction, modifiers);
    const int count = items_.Count();
    if (count == 0)
        return {};
    EnsureLayout();
    const QModelIndex current = currentIndex();
    // With no current row, End goes to the last row and the other actions start at the first.
    if (!current.isValid())
        return model_->index(cursorAction == MoveEnd ? count - 1 : 0);
    const int row = current.row();
    const int page = FullRowsVisible();
    int to = row;
    switch (cursorAction) {
    case MoveUp:
    case MovePrevious:
        to = row - 1;
        break;
    case MoveDown:
    case MoveNext:
        to = row + 1;
        break;
    case MovePageUp:
        to = row - page;
        break;
    case MovePageDown:
        to = row + page;
        break;
    case MoveHome:
        to = 0;
        break;
    case MoveEnd:
        to = count - 1;
        break;
    case MoveLeft:
    case MoveRight:
        break; // one column: nothing beside
    }
    // Moves stop at the ends and do not wrap: Up on row 0 stays there, and a page of 4 down from
    // row 8 of ten lands on 9.
    return model_->index(std::clamp(to, 0, count - 1));
}

void PlatformListBox::setSelection(const QRect& rect, QItemSelectionModel::SelectionFlags command)
{
    if (!OwnLayout()) {
        QListView::setSelection(rect, command);
        return;
    }
    const int count = items_.Count();
    // A drag up or to the left gives a rectangle of negative size, which must be turned round
    // first.
    const QRect r = rect.normalized();
    // The right edge of the rows in viewport coordinates, to compare with the rectangle.
    const int width = std::max(rowSize_.width(), viewport()->width()) - horizontalOffset();
    const int h = RowHeight();
    // From 30 to 75 with an offset of 60 and rows of 20, this is 90 / 20 = 4 to 135 / 20 = 6; rows
    // touched only in part are included.
    const int first = std::max(0, (r.top() + verticalOffset()) / h);
    const int last = std::min(count - 1, (r.bottom() + verticalOffset()) / h);
    QItemSelection selection;
    // The test on the bottom edge is needed because a rectangle just above the first row would
    // also divide to row 0.
    if (count > 0 && r.bottom() + verticalOffset() >= 0 && first <= last && r.left() < width
        && r.right() >= -horizontalOffset())
        selection.select(model_->index(first), model_->index(last));
    // Applied even when no row was hit, so that a command that clears first still empties the
    // selection.
    selectionModel()->select(selection, command);
}

QRegion PlatformListBox::visualRegionForSelection(const QItemSelection& selection) const
{
    if (!OwnLayout())
        return QListView::visualRegionForSelection(selection);
    QRegion region;
    const QRect visible = viewport()->rect();
    for (const QItemSelectionRange& range : selection) {
        if (!range.isValid() || range.model() != model_)
            continue;
        // Rows of a range follow one another without gaps, so the first and last rectangles united
        // cover those between, without a visit to each.
        const QRect top = visualRect(model_->index(range.top()));
        const QRect bottom = visualRect(model_->index(range.bottom()));
        region += top.united(bottom).intersected(visible);
    }
    return region;
}

void PlatformListBox::scrollContentsBy(int dx, int dy)
{
    if (!OwnLayout()) {
        QListView::scrollContentsBy(dx, dy);
        return;
    }
    // Per-item scroll bar steps are rows.
    QAbstractItemView::scrollContentsBy(dx, ScrollsPerItem() ? dy * RowHeight() : dy);
}

void PlatformListBox::paintEvent(QPaintEvent* e)
{
    if (!OwnLayout()) {
        QListView::paintEvent(e);
        return;
    }
    const int count = items_.Count();
    if (count == 0)
        return;
    QPainter painter(viewport());
    const QRect area = e->rect();
    const int h = RowHeight();
    // Only the rows that touch the area to repaint are drawn, so the cost does not grow with the
    // length of the list.
    const int first = std::max(0, (area.top() + verticalOffset()) / h);
    const int last = std::min(count - 1, (area.bottom() + verticalOffset()) / h);
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    const QModelIndex current = currentIndex();
    const bool focus = hasFocus() || viewport()->hasFocus();
    const QStyle::State base = option.state;
    for (int row = first; row <= last; ++row) {
        const QModelIndex index = model_->index(row);
        option.rect = visualRect(index);
        option.index = index;
        // Starts again from the common state for each row; otherwise the selected or focus flag of
        // one row would carry over to the next.
        option.state = base;
        if (selectionModel()->isSelected(index))
            option.state |= QStyle::State_Selected;
        if (focus && index == current)
            option.state |= QStyle::State_HasFocus;
        delegate_->paint(&painter, option, index);
    }
}

} // namespace Orvane::Forms::Controls
