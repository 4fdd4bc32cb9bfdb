/*
 * Shows items as details rows, icons, small icons, lists or tiles, with its own layout, painting,
 * hit testing and column header on top of QAbstractItemView. Items live in a small table model,
 * while columns and groups live in the view; structural changes mark one cached layout invalid,
 * and the next read rebuilds it and then sets the scroll bar ranges. A position passes from model
 * index to display index (the order after grouping) to content pixels, and becomes viewport pixels
 * by subtracting the scroll offsets and adding the header height. Painting, mouse, keyboard and
 * selection code share these conversions, so a change to the cell geometry has to be made alike in
 * the forward, inverse and range lookups. Event handlers can run in the middle of painting or
 * resizing a column and may delete the view, hence the QPointer checks after such calls.
 */
#include "Forms/Controls/lists/PlatformListView.h"

#include "host/DpiHelper.h"
#include "platform/Geometry.h"
#include "platform/PlatformPaint.h"
#include "platform/SystemColors.h"
#include "platform/TextRenderer.h"

#include <QAbstractTableModel>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QScrollBar>
#include <QStyleOptionHeader>

#include <algorithm>

namespace Orvane::Forms::Controls {

using Orvane::Application::DpiHelper;
using Orvane::Platform::Bottom;
using Orvane::Platform::ListViewItemState;
using Orvane::Platform::ListViewItemStates;
using Orvane::Platform::Right;
using Orvane::Platform::TextFormatFlags;
using ViewKind = Orvane::Platform::View;

namespace Detail {

// Reports the items as a flat table, one row per item. The item list is public and the view edits
// Group in it directly, without a signal, because data() does not expose the group; changes to the
// rows themselves go through the methods here so that Qt's selection and persistent indexes stay
// in step.
class ListViewModel : public QAbstractTableModel {
public:
    using QAbstractTableModel::QAbstractTableModel;

    // A valid parent means a child of a cell, and a table has none. Answering the item count there
    // would make the model look like an endless tree.
    int rowCount(const QModelIndex& parent = {}) const override
    {
        return parent.isValid() ? 0 : static_cast<int>(items.size());
    }
    int columnCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : columns; }
    QVariant data(const QModelIndex& index, int role) const override
    {
        if (!index.isValid() || index.row() >= items.size())
            return {};
        // Accessibility tools read the same text as the display role. Other roles get an empty
        // value; the item's colours are read straight from the item when it is painted.
        if (role == Qt::DisplayRole || role == Qt::AccessibleTextRole)
            return items[index.row()].SubItemText(index.column());
        return {};
    }
    Qt::ItemFlags flags(const QModelIndex& index) const override
    {
        // Neither editable nor draggable, in line with the edit and drag modes the view sets.
        return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
    }

    // `at` must lie in 0 to items.size(); the collection methods clamp it or pass the count.
    void Insert(int at, const QList<Platform::ListViewItem>& values)
    {
        // The signal's last row is inclusive, so an empty list would announce a range that ends
        // before it starts.
        if (values.isEmpty())
            return;
        // Three values at row 5 announce rows 5 to 7.
        beginInsertRows({}, at, at + static_cast<int>(values.size()) - 1);
        // At the end the whole list is appended at once. In the middle each insert shifts the
        // tail, and at + i keeps the values in the order given.
        if (at == items.size())
            items.append(values);
        else
            for (int i = 0; i < values.size(); ++i)
                items.insert(at + i, values[i]);
        // This emits rowsInserted, on which the view drops its layout and text width, so the items
        // have to be complete by now.
        endInsertRows();
    }
    // `at` must be an existing row; it is checked by the collection's RemoveAt, not here.
    void Remove(int at)
    {
        beginRemoveRows({}, at, at);
        items.removeAt(at);
        endRemoveRows();
    }
    // A reset makes the selection model forget the selected rows and the current item, which is
    // why ApplyPermutation saves and restores both around it.
    void Reset(QList<Platform::ListViewItem> values)
    {
        beginResetModel();
        items = std::move(values);
        endResetModel();
    }
    // Keeps the row in place, so the selection and current item survive, unlike after a reset.
    // `at` must be an existing row.
    void Set(int at, const Platform::ListViewItem& v)
    {
        items[at] = v;
        emit dataChanged(index(at, 0), index(at, columns - 1));
    }
    // order[newIndex] = oldIndex: {2, 0, 1} turns A B C into C A B. Each old index must occur
    // exactly once, because the items are moved out of the old list and a repeated index would
    // pick up one that has already been emptied.
    void Reorder(const std::vector<int>& order)
    {
        QList<Platform::ListViewItem> moved;
        moved.reserve(items.size());
        for (int old : order)
            moved.append(std::move(items[old]));
        Reset(std::move(moved));
    }
    // Grows or shrinks at the right end whichever list column came or went: the model needs just
    // the count, since texts are looked up by column position.
    void SetColumns(int n)
    {
        // A list without columns keeps one model column, because selection and the current item
        // are addressed through column 0.
        n = std::max(n, 1);
        // Going from 2 to 4 announces columns 2 to 3 as inserted, going from 4 to 2 announces the
        // same two as removed, and an equal count announces nothing.
        if (n > columns) {
            beginInsertColumns({}, columns, n - 1);
            columns = n;
            endInsertColumns();
        } else if (n < columns) {
            beginRemoveColumns({}, n, columns - 1);
            columns = n;
            endRemoveColumns();
        }
    }

    QList<Platform::ListViewItem> items;
    int columns = 1;
};

} // namespace Detail

namespace {

// Scales a design length to device pixels. Layout and painting have to pass the same lengths
// through it, or the drawing no longer fits the cells.
int U(int n)
{
    return DpiHelper::ToDevice(n);
}

// A shared blank item, so that Item() can return a reference even for an index outside the rows.
const Platform::ListViewItem& emptyItem()
{
    static const Platform::ListViewItem item;
    return item;
}

// Rounds up: 7 items at 3 per row need (7 + 2) / 3 = 3 rows, and 0 items need none. A divisor of
// zero or less gives 0 instead of a division by zero.
int ceilDiv(int a, int b)
{
    return b <= 0 ? 0 : (a + b - 1) / b;
}

// Rounds towards minus infinity, where plain C++ division rounds towards zero: floorDiv(-1, 20) is
// -((1 + 19) / 20) = -1, while -1 / 20 is 0. ItemsIn needs this so that an area ending above the
// first row yields row -1 and not row 0. b must be positive.
int floorDiv(int a, int b)
{
    return a >= 0 ? a / b : -((-a + b - 1) / b);
}

} // namespace

// --- Collections ---

int PlatformListView::ListViewItemCollection::Count() const
{
    return static_cast<int>(owner_->model_->items.size());
}

// The reference points into the model's list and may dangle after the next change to the items;
// copy the item to keep it across calls that can run handlers.
const Platform::ListViewItem& PlatformListView::ListViewItemCollection::Item(int index) const
{
    if (index < 0 || index >= Count())
        return emptyItem();
    return owner_->model_->items[index];
}

void PlatformListView::ListViewItemCollection::SetItem(int index, const ListViewItem& item)
{
    if (index < 0 || index >= Count())
        return;
    // Compared before the write, while the old group is still there: another group moves the item
    // to another band.
    const bool regroup = owner_->model_->items[index].Group != item.Group;
    owner_->model_->Set(index, item);
    // The replaced text may have been the widest one, so the cached width can be too large as well
    // as too small.
    owner_->textWidthForCells_ = -1;
    // Small-icon and list cells take their width from the item texts. In the other views cell
    // sizes come from the font, images, columns or tile size, so a repaint is enough.
    if (regroup || owner_->view_ == ViewKind::SmallIcon || owner_->view_ == ViewKind::List)
        owner_->InvalidateLayout();
    owner_->viewport()->update();
}

// The count before the insert is the new item's index. The relayout follows from the model's
// rowsInserted signal, not from here.
int PlatformListView::ListViewItemCollection::Add(const ListViewItem& item)
{
    const int at = Count();
    owner_->model_->Insert(at, { item });
    return at;
}

// One model insert for the whole list, so Qt's selection handling and the relayout are triggered
// once and not per item. An empty list does nothing.
void PlatformListView::ListViewItemCollection::AddRange(const QList<ListViewItem>& items)
{
    owner_->model_->Insert(Count(), items);
}

// A bad index is clamped, not ignored as in RemoveAt: -1 inserts at the front and anything past
// the end appends.
void PlatformListView::ListViewItemCollection::Insert(int index, const ListViewItem& item)
{
    owner_->model_->Insert(std::clamp(index, 0, Count()), { item });
}

void PlatformListView::ListViewItemCollection::RemoveAt(int index)
{
    if (index < 0 || index >= Count())
        return;
    owner_->model_->Remove(index);
}

// Done as a reset, so the selection and the current item go with the rows.
void PlatformListView::ListViewItemCollection::Clear()
{
    owner_->model_->Reset({});
}

// The live list, not a copy: it follows later changes.
const QList<Platform::ListViewItem>& PlatformListView::ListViewItemCollection::ToList() const
{
    return owner_->model_->items;
}

Platform::ColumnHeader PlatformListView::ColumnHeaderCollection::Item(int index) const
{
    if (index < 0 || index >= Count())
        return {};
    return owner_->columns_[index];
}

int PlatformListView::ColumnHeaderCollection::Add(const QString& text, int width, Qt::Alignment align)
{
    return Add(ColumnHeader { text, width, align });
}

int PlatformListView::ColumnHeaderCollection::Add(const ColumnHeader& column)
{
    Insert(Count(), column);
    return Count() - 1;
}

void PlatformListView::ColumnHeaderCollection::Insert(int index, const ColumnHeader& column)
{
    ColumnHeader c = column;
    // A negative width would make the running sums in ColumnLeft go backwards; 0 keeps the column
    // but hides it.
    c.Width = std::max(c.Width, 0);
    owner_->columns_.insert(std::clamp(index, 0, Count()), c);
    // The model follows at once, because row selections span from column 0 to its last column.
    owner_->model_->SetColumns(Count());
    // The constructor connects the model's row signals to a relayout but not its column signals,
    // so column changes drop the layout themselves.
    owner_->InvalidateLayout();
}

// Only the header entry goes; the items keep their sub-item texts. After column 1 is removed, the
// former column 2 stands over sub-item 1.
void PlatformListView::ColumnHeaderCollection::RemoveAt(int index)
{
    if (index < 0 || index >= Count())
        return;
    owner_->columns_.removeAt(index);
    owner_->model_->SetColumns(Count());
    owner_->InvalidateLayout();
}

void PlatformListView::ColumnHeaderCollection::Clear()
{
    owner_->columns_.clear();
    owner_->model_->SetColumns(1);
    owner_->InvalidateLayout();
}

Platform::ListViewGroup PlatformListView::ListViewGroupCollection::Item(int index) const
{
    if (index < 0 || index >= Count())
        return {};
    return owner_->groups_[index];
}

// A repaint is enough: the band height depends on the font and not on the group's header text.
void PlatformListView::ListViewGroupCollection::SetItem(int index, const ListViewGroup& group)
{
    if (index < 0 || index >= Count())
        return;
    owner_->groups_[index] = group;
    owner_->viewport()->update();
}

int PlatformListView::ListViewGroupCollection::Add(const ListViewGroup& group)
{
    owner_->groups_.append(group);
    // Items may already carry this index. Until now they counted as ungrouped, so the new group
    // can pull them out of the last band.
    owner_->InvalidateLayout();
    return Count() - 1;
}

void PlatformListView::ListViewGroupCollection::RemoveAt(int index)
{
    if (index < 0 || index >= Count())
        return;
    owner_->groups_.removeAt(index);
    // Items name their group by position, so indexes behind the removed group move down: with
    // group 1 removed, its items become ungrouped and items of group 3 now belong to group 2.
    for (auto& item : owner_->model_->items) {
        if (item.Group == index)
            item.Group = -1;
        else if (item.Group > index)
            --item.Group;
    }
    owner_->InvalidateLayout();
}

void PlatformListView::ListViewGroupCollection::Clear()
{
    owner_->groups_.clear();
    // Old indexes left in the items would attach them to whatever groups are added next.
    for (auto& item : owner_->model_->items)
        item.Group = -1;
    owner_->InvalidateLayout();
}

// --- The view ---

PlatformListView::PlatformListView(QWidget* parent)
    : QAbstractItemView(parent),
      model_(new Detail::ListViewModel(this)),
      items_(this),
      columnsApi_(this),
      groupsApi_(this)
{
    // A name for assistive technology until the host gives its own.
    setAccessibleName(QStringLiteral("List view"));
    // The model is a child of the view and is deleted with it. setModel also creates the selection
    // model used throughout, and connects Qt's own handlers to the model before the relayout
    // connections below.
    setModel(model_);
    // RowsSelection builds ranges over the full width to match this behaviour.
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setDragDropMode(QAbstractItemView::NoDragDrop);
    // Move events are needed with no button held, to show the resize cursor over the header
    // dividers.
    setMouseTracking(true);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    // Despite this mode the vertical bar counts whole rows in an ungrouped details view:
    // RangeChanged sets its range in rows and verticalOffset converts the value to pixels.
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // Qt no longer clears the viewport before painting, so paintEvent has to fill the area it is
    // given before drawing anything else.
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    auto relayout = [this] {
        textWidthForCells_ = -1;
        InvalidateLayout();
    };
    // dataChanged is left out: the collection's SetItem decides for itself whether a new item
    // needs a layout or just a repaint.
    connect(model_, &QAbstractItemModel::rowsInserted, this, relayout);
    connect(model_, &QAbstractItemModel::rowsRemoved, this, relayout);
    connect(model_, &QAbstractItemModel::modelReset, this, relayout);
}

PlatformListView::~PlatformListView() = default;

void PlatformListView::SetView(Platform::View value)
{
    if (value == view_)
        return;
    view_ = value;
    // A bar value means rows in one view and pixels in another, so a kept value would land at an
    // unrelated place.
    horizontalScrollBar()->setValue(0);
    verticalScrollBar()->setValue(0);
    InvalidateLayout();
}

void PlatformListView::SetOwnerDraw(bool value)
{
    if (value == ownerDraw_)
        return;
    ownerDraw_ = value;
    viewport()->update();
}

void PlatformListView::SetShowGroups(bool value)
{
    if (value == showGroups_)
        return;
    showGroups_ = value;
    InvalidateLayout();
}

void PlatformListView::SetGridLines(bool value)
{
    gridLines_ = value;
    viewport()->update();
}

void PlatformListView::SetFullRowSelect(bool value)
{
    fullRowSelect_ = value;
    viewport()->update();
}

void PlatformListView::SetHideSelection(bool value)
{
    hideSelection_ = value;
    viewport()->update();
}

void PlatformListView::SetMultiSelect(bool value)
{
    multiSelect_ = value;
    // In single mode SetSelected also has to replace the selection itself, because selecting
    // through the selection model ignores this setting.
    setSelectionMode(value ? QAbstractItemView::ExtendedSelection : QAbstractItemView::SingleSelection);
}

// A size whose width or height is zero or less is accepted and makes EnsureLayout work out a
// default tile from the icon and font.
void PlatformListView::SetTileSize(const QSize& value)
{
    if (value == tileSize_)
        return;
    tileSize_ = value;
    InvalidateLayout();
}

// The image size feeds the row height in details and the cell size in small-icon and list views,
// so a repaint alone would leave old geometry.
void PlatformListView::SetSmallImageList(const Application::ImageList& images)
{
    smallImages_ = images;
    InvalidateLayout();
}

void PlatformListView::ClearSmallImageList()
{
    smallImages_.reset();
    InvalidateLayout();
}

void PlatformListView::SetLargeImageList(const Application::ImageList& images)
{
    largeImages_ = images;
    InvalidateLayout();
}

void PlatformListView::ClearLargeImageList()
{
    largeImages_.reset();
    InvalidateLayout();
}

// Groups count only when switched on and present, and the list view ignores them. The layout,
// scroll unit and hit testing all branch on this answer, so they agree.
bool PlatformListView::IsGrouped() const
{
    return showGroups_ && !groups_.isEmpty() && view_ != ViewKind::List;
}

// Zero without an image list, so that callers can add it to sizes without a special case.
QSize PlatformListView::SmallImageSize() const
{
    return smallImages_ ? smallImages_->ImageSize() : QSize(0, 0);
}

QSize PlatformListView::LargeImageSize() const
{
    return largeImages_ ? largeImages_->ImageSize() : QSize(0, 0);
}

QPixmap PlatformListView::ItemImage(const ListViewItem& item, bool large) const
{
    const auto& list = large ? largeImages_ : smallImages_;
    if (!list)
        return {};
    // A non-empty key wins over the index: the looked-up position is used even when ImageIndex is
    // set.
    int index = item.ImageIndex;
    if (!item.ImageKey.isEmpty())
        index = list->IndexOfKey(item.ImageKey);
    return list->Item(index);
}

// --- Layout ---

void PlatformListView::InvalidateLayout()
{
    // Anything that affects geometry must come through here or clear this flag; readers trust the
    // cached layout while it is set.
    layout_.valid = false;
    // Within BeginUpdate the repaint is left to the final EndUpdate, which updates the viewport
    // itself.
    if (updateDepth_ == 0)
        viewport()->update();
    // One range update per batch of changes; reads rebuild at once.
    if (rangesPending_)
        return;
    // Stays set until the event loop runs the lambda, so 1,000 changes in a row queue one rebuild.
    // With `this` as the context object, the queued call is dropped if the view is destroyed
    // first.
    rangesPending_ = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            // Cleared before the rebuild, so that an invalidation during it can queue another.
            rangesPending_ = false;
            EnsureLayout();
        },
        Qt::QueuedConnection);
}

// True when the vertical bar counts rows, which works because the rows then share one height and
// follow without gaps. Group bands break that regularity, so a grouped details view scrolls by
// pixels.
bool PlatformListView::RowScrolling() const
{
    return view_ == ViewKind::Details && !IsGrouped();
}

int PlatformListView::TotalColumnWidth() const
{
    int w = 0;
    for (const ColumnHeader& c : columns_)
        w += c.Width;
    return w;
}

// The left edge in content pixels: with widths 100, 50 and 80, column 2 starts at 150. An index
// past the end gives the total width.
int PlatformListView::ColumnLeft(int column) const
{
    int x = 0;
    for (int c = 0; c < column && c < columns_.size(); ++c)
        x += columns_[c].Width;
    return x;
}

int PlatformListView::ColumnWidth(int column) const
{
    return column >= 0 && column < columns_.size() ? columns_[column].Width : 0;
}

int PlatformListView::HeaderHeight() const
{
    if (view_ != ViewKind::Details)
        return 0;
    // A negative value means not measured yet; changeEvent sets it back when the font or style
    // changes.
    if (headerHeight_ < 0) {
        QStyleOptionHeader opt;
        opt.initFrom(this);
        // A fixed sample with a capital and a descender, so the height does not depend on the
        // column titles.
        opt.text = QStringLiteral("Xg");
        opt.fontMetrics = fontMetrics();
        const QSize s = style()->sizeFromContents(QStyle::CT_HeaderSection, &opt, QSize(), this);
        // The style's height is used unless it is less than a text line plus a small gap.
        headerHeight_ = std::max(s.height(), fontMetrics().height() + U(6));
    }
    return headerHeight_;
}

// The text part of a small-icon or list cell, cached until texts, rows, font or style change.
int PlatformListView::TextWidthForCells() const
{
    if (textWidthForCells_ >= 0)
        return textWidthForCells_;
    const QFontMetrics fm(font());
    int widest = 0;
    const int cap = U(200);
    for (const ListViewItem& item : model_->items) {
        // Measuring at most 256 characters bounds the cost of a very long text. The scan stops
        // once an item reaches the cap, since wider texts could not change the result.
        widest = std::max(widest, fm.horizontalAdvance(item.Text().left(256)));
        if (widest >= cap)
            break;
    }
    // The lower bound keeps empty or very short texts from making cells too narrow to click, and
    // the upper one leaves longer texts to be cut with an ellipsis.
    textWidthForCells_ = std::clamp(widest, U(50), cap);
    return textWidthForCells_;
}

// Returns the cached layout, rebuilding it first if it was invalidated. The new layout is built in
// a local and stored when complete. The reference is to the cache itself, so a later rebuild
// changes what it shows.
const PlatformListView::Layout& PlatformListView::EnsureLayout() const
{
    if (layout_.valid)
        return layout_;
    Layout l;
    l.valid = true;
    l.grouped = IsGrouped();
    const int n = items_.Count();
    const QFontMetrics fm(font());
    const int th = fm.height();
    const QSize small = SmallImageSize();
    const QSize large = LargeImageSize();
    // At least 1 even before the view has a real size.
    const int clientW = std::max(viewport()->width(), 1);
    const int clientH = std::max(viewport()->height() - HeaderHeight(), 1);
    switch (view_) {
    case ViewKind::Details:
        // The small image decides the row height when it is taller than the text, so images are
        // not cut off.
        l.rowHeight = std::max(th + U(3), small.height() + U(1));
        l.cellWidth = std::max(TotalColumnWidth(), 1);
        l.cellHeight = l.rowHeight;
        break;
    case ViewKind::LargeIcon: {
        // Without a large image list the cell still reserves the default icon space;
        // DrawItemDefault assumes the same size when it places the text.
        const QSize icon = largeImages_ ? large : QSize(U(32), U(32));
        l.cellWidth = std::max(icon.width() + U(16), U(75));
        // Room for the icon and two wrapped text lines.
        l.cellHeight = icon.height() + 2 * th + U(10);
        l.margin = U(2);
        break;
    }
    case ViewKind::SmallIcon:
    case ViewKind::List:
        l.cellWidth = small.width() + U(6) + TextWidthForCells();
        l.cellHeight = std::max(th, small.height()) + U(4);
        l.rowHeight = l.cellHeight;
        break;
    case ViewKind::Tile: {
        QSize tile = tileSize_;
        // The default height holds the icon or three text lines, whichever is taller.
        if (tile.width() <= 0 || tile.height() <= 0) {
            const QSize icon = largeImages_ ? large : QSize(U(32), U(32));
            tile = QSize(U(180), std::max(icon.height() + U(8), 3 * th + U(8)));
        }
        l.cellWidth = tile.width();
        l.cellHeight = tile.height();
        break;
    }
    }
    // These are divisors in the lookups below and elsewhere, so none may be zero. Views that set
    // no row height get 1.
    l.cellWidth = std::max(l.cellWidth, 1);
    l.cellHeight = std::max(l.cellHeight, 1);
    l.rowHeight = std::max(l.rowHeight, 1);
    // A 400 px client with a 2 px margin and 75 px cells fits 398 / 75 = 5 columns. A client
    // narrower than one cell still gets one, and the horizontal bar covers the rest.
    l.columns = std::max(1, (clientW - l.margin) / l.cellWidth);
    l.rowsPerColumn = std::max(1, clientH / l.cellHeight);
    l.groupHeaderHeight = th + U(12);

    if (l.grouped) {
        // Items by group, in group order; items without a group last.
        const int groups = static_cast<int>(groups_.size());
        // The extra slot at the end takes items whose group index is negative or past the last
        // group.
        std::vector<int> counts(static_cast<size_t>(groups) + 1, 0);
        auto slot = [groups](int g) { return g >= 0 && g < groups ? g : groups; };
        for (const ListViewItem& item : model_->items)
            ++counts[static_cast<size_t>(slot(item.Group))];
        std::vector<int> starts(counts.size(), 0);
        // A counting sort, linear in the items: counts 2, 0 and 3 make the groups start at display
        // positions 0, 2 and 2.
        for (size_t g = 1; g < counts.size(); ++g)
            starts[g] = starts[g - 1] + counts[g - 1];
        l.order.assign(static_cast<size_t>(n), 0);
        l.displayOf.assign(static_cast<size_t>(n), 0);
        std::vector<int> next = starts;
        // Going through the items in order keeps that order within each group. `order` maps
        // display to item and `displayOf` is its inverse: three items in groups 1, 1 and 0 give
        // order {2, 0, 1} and displayOf {1, 2, 0}.
        for (int i = 0; i < n; ++i) {
            const int d = next[static_cast<size_t>(slot(model_->items[i].Group))]++;
            l.order[static_cast<size_t>(d)] = i;
            l.displayOf[static_cast<size_t>(i)] = d;
        }
        const bool details = view_ == ViewKind::Details;
        const int perRow = details ? 1 : l.columns;
        int y = l.margin;
        for (size_t g = 0; g < counts.size(); ++g) {
            // Empty groups get no band, so the bands' first display positions strictly increase,
            // as the binary search in BandOfDisplay needs.
            if (counts[g] == 0)
                continue;
            Band b;
            b.group = static_cast<int>(g) < groups ? static_cast<int>(g) : -1;
            b.firstDisplay = starts[g];
            b.count = counts[g];
            b.top = y;
            b.itemsTop = y + l.groupHeaderHeight;
            // The header runs from top to itemsTop and the items from there to bottom, with a
            // partly filled last row counted as a full one.
            b.bottom = b.itemsTop + ceilDiv(b.count, perRow) * (details ? l.rowHeight : l.cellHeight);
            l.bands.push_back(b);
            // The gap after a band belongs to no band; ItemAtContent treats it as empty.
            y = b.bottom + U(4);
        }
        l.contentHeight = y;
        l.contentWidth = details ? TotalColumnWidth() : l.columns * l.cellWidth + l.margin;
    } else {
        switch (view_) {
        case ViewKind::Details:
            l.contentHeight = n * l.rowHeight;
            l.contentWidth = TotalColumnWidth();
            break;
        case ViewKind::List:
            // The list view fills columns from top to bottom and grows sideways: 25 items at 10
            // per column make 3 columns, and the height fits the client.
            l.contentHeight = l.rowsPerColumn * l.cellHeight;
            l.contentWidth = ceilDiv(n, l.rowsPerColumn) * l.cellWidth;
            break;
        default:
            l.contentHeight = l.margin + ceilDiv(n, l.columns) * l.cellHeight;
            l.contentWidth = l.margin + l.columns * l.cellWidth;
            break;
        }
    }
    // Stored before the bars are set: a changed range can move a bar and call scrollContentsBy,
    // which asks for the layout again and must find a valid one instead of starting another
    // rebuild.
    layout_ = std::move(l);
    const_cast<PlatformListView*>(this)->RangeChanged();
    return layout_;
}

int PlatformListView::VisibleRows() const
{
    const Layout& l = EnsureLayout();
    // Counts whole rows and gives at least 1, so that paging moves even in a very low view.
    return std::max(1, (viewport()->height() - HeaderHeight()) / l.rowHeight);
}

void PlatformListView::RangeChanged()
{
    const Layout& l = layout_;
    const int n = items_.Count();
    const int clientW = viewport()->width();
    const int clientH = viewport()->height() - HeaderHeight();
    QScrollBar* v = verticalScrollBar();
    QScrollBar* h = horizontalScrollBar();
    // Here the bar's value is the index of the top row: 100 rows with 20 visible give the range 0
    // to 80, so the last page ends with the last row.
    if (RowScrolling()) {
        const int rows = std::max(1, clientH / l.rowHeight);
        v->setRange(0, std::max(0, n - rows));
        v->setPageStep(rows);
        v->setSingleStep(1);
    } else {
        v->setRange(0, std::max(0, l.contentHeight - clientH));
        v->setPageStep(std::max(clientH, 1));
        v->setSingleStep(view_ == ViewKind::Details ? l.rowHeight : std::max(l.cellHeight / 2, 1));
    }
    h->setRange(0, std::max(0, l.contentWidth - clientW));
    h->setPageStep(std::max(clientW, 1));
    // One step in the list view is a whole column, as it scrolls sideways.
    h->setSingleStep(view_ == ViewKind::List ? l.cellWidth : U(20));
}

void PlatformListView::updateGeometries()
{
    // Qt calls this when the viewport or its contents change, and the number of cells per row
    // depends on the viewport size.
    layout_.valid = false;
    EnsureLayout();
    QAbstractItemView::updateGeometries();
}

// Finds the last band that starts at or before the position: with bands starting at 0, 5 and 9,
// position 7 is in band 1. It reads layout_ as it stands, so the caller must have called
// EnsureLayout. Without bands, or for a negative position, the answer is -1.
int PlatformListView::BandOfDisplay(int display) const
{
    const auto& bands = layout_.bands;
    auto it = std::upper_bound(
        bands.begin(), bands.end(), display, [](int d, const Band& b) { return d < b.firstDisplay; });
    if (it == bands.begin())
        return -1;
    return static_cast<int>(it - bands.begin()) - 1;
}

// In a grouped view the index is looked up unchecked, so it must be an existing row.
int PlatformListView::DisplayIndex(int index) const
{
    const Layout& l = EnsureLayout();
    return l.grouped ? l.displayOf[static_cast<size_t>(index)] : index;
}

int PlatformListView::ItemAtDisplay(int display) const
{
    const Layout& l = EnsureLayout();
    if (display < 0 || display >= items_.Count())
        return -1;
    return l.grouped ? l.order[static_cast<size_t>(display)] : display;
}

// The item's cell in content pixels, measured from the top left of the scrolled content with the
// header left out. ItemAtContent is its inverse and must change with it. An index outside the rows
// gives a null rectangle.
QRect PlatformListView::ContentRect(int index) const
{
    const Layout& l = EnsureLayout();
    if (index < 0 || index >= items_.Count())
        return {};
    if (l.grouped) {
        const int d = l.displayOf[static_cast<size_t>(index)];
        // Each item has been counted into a band, so for a valid index the search cannot give -1.
        const Band& b = l.bands[static_cast<size_t>(BandOfDisplay(d))];
        // The position within the band: k = 7 with 3 columns is row 2, column 1 below the band's
        // header.
        const int k = d - b.firstDisplay;
        if (view_ == ViewKind::Details)
            return QRect(0, b.itemsTop + k * l.rowHeight, std::max(TotalColumnWidth(), 1), l.rowHeight);
        return QRect(l.margin + (k % l.columns) * l.cellWidth, b.itemsTop + (k / l.columns) * l.cellHeight, l.cellWidth,
            l.cellHeight);
    }
    switch (view_) {
    case ViewKind::Details:
        return QRect(0, index * l.rowHeight, std::max(TotalColumnWidth(), 1), l.rowHeight);
    case ViewKind::List:
        // Filled column by column: index 13 with 10 rows per column is column 1, row 3.
        return QRect((index / l.rowsPerColumn) * l.cellWidth, (index % l.rowsPerColumn) * l.cellHeight, l.cellWidth,
            l.cellHeight);
    default:
        return QRect(l.margin + (index % l.columns) * l.cellWidth, l.margin + (index / l.columns) * l.cellHeight,
            l.cellWidth, l.cellHeight);
    }
}

int PlatformListView::horizontalOffset() const
{
    return horizontalScrollBar()->value();
}

int PlatformListView::verticalOffset() const
{
    // The bar's value is a row count here and callers expect pixels: value 5 with 20 px rows is
    // 100.
    if (RowScrolling())
        return verticalScrollBar()->value() * EnsureLayout().rowHeight;
    return verticalScrollBar()->value();
}

QRect PlatformListView::GetItemRect(int index) const
{
    const QRect c = ContentRect(index);
    // Cells are at least 1 by 1, so a null rectangle can only mean an index outside the rows.
    if (c.isNull())
        return {};
    return c.translated(-horizontalOffset(), HeaderHeight() - verticalOffset());
}

QRect PlatformListView::GetSubItemRect(int index, int column) const
{
    const QRect r = GetItemRect(index);
    if (r.isNull() || column < 0 || column >= columns_.size())
        return {};
    // The position across comes from the column and the height from the row, so a zero-width
    // column gives an empty rectangle and not an error.
    return QRect(ColumnLeft(column) - horizontalOffset(), r.y(), columns_[column].Width, r.height());
}

QRect PlatformListView::GetColumnHeaderRect(int column) const
{
    if (view_ != ViewKind::Details || column < 0 || column >= columns_.size())
        return {};
    // The header moves sideways with the columns but stays at the top, so the vertical offset is
    // left out.
    return QRect(ColumnLeft(column) - horizontalOffset(), 0, columns_[column].Width, HeaderHeight());
}

// Turns a content point into an item index by division, without walking the items; -1 for margins,
// group headers, gaps and empty cells.
int PlatformListView::ItemAtContent(const QPoint& c) const
{
    const Layout& l = EnsureLayout();
    const int n = items_.Count();
    if (n == 0 || c.x() < 0 || c.y() < 0)
        return -1;
    if (l.grouped) {
        const auto& bands = l.bands;
        // Finds the first band that starts below the point, so the one before it is the only
        // candidate.
        auto it = std::upper_bound(bands.begin(), bands.end(), c.y(), [](int y, const Band& b) { return y < b.top; });
        if (it == bands.begin())
            return -1;
        const Band& b = *(it - 1);
        if (c.y() < b.itemsTop || c.y() >= b.bottom)
            return -1;
        int k;
        if (view_ == ViewKind::Details) {
            if (c.x() >= TotalColumnWidth())
                return -1;
            k = (c.y() - b.itemsTop) / l.rowHeight;
        } else {
            const int col = (c.x() - l.margin) / l.cellWidth;
            // The point itself is compared with the margin because division rounds towards zero: a
            // point 1 px left of the margin would otherwise count as column 0.
            if (c.x() < l.margin || col >= l.columns)
                return -1;
            k = ((c.y() - b.itemsTop) / l.cellHeight) * l.columns + col;
        }
        // The last row of a band may be partly filled; its empty cells would otherwise hit items
        // of the next group.
        if (k < 0 || k >= b.count)
            return -1;
        return l.order[static_cast<size_t>(b.firstDisplay + k)];
    }
    int i = -1;
    switch (view_) {
    case ViewKind::Details:
        if (c.x() >= TotalColumnWidth())
            return -1;
        i = c.y() / l.rowHeight;
        break;
    case ViewKind::List: {
        const int row = c.y() / l.cellHeight;
        // Space can remain below the last whole row. Without this test, row 10 of a list with 10
        // rows per column would hit the first item of the next column.
        if (row >= l.rowsPerColumn)
            return -1;
        i = (c.x() / l.cellWidth) * l.rowsPerColumn + row;
        break;
    }
    default: {
        if (c.x() < l.margin || c.y() < l.margin)
            return -1;
        const int col = (c.x() - l.margin) / l.cellWidth;
        if (col >= l.columns)
            return -1;
        i = ((c.y() - l.margin) / l.cellHeight) * l.columns + col;
        break;
    }
    }
    // Cells after the last item are empty.
    return i >= 0 && i < n ? i : -1;
}

int PlatformListView::GetItemAt(int x, int y) const
{
    // Content scrolled up lies behind the header, so a point there must not hit the item
    // underneath.
    if (y < HeaderHeight())
        return -1;
    return ItemAtContent(QPoint(x + horizontalOffset(), y - HeaderHeight() + verticalOffset()));
}

QRect PlatformListView::ClientRectangle() const
{
    return viewport()->rect();
}

QPoint PlatformListView::ScrollPosition() const
{
    return QPoint(horizontalOffset(), verticalOffset());
}

// dx and dy are pixels; the bars clamp the result to their ranges.
void PlatformListView::ScrollBy(int dx, int dy)
{
    EnsureLayout();
    if (dx != 0)
        horizontalScrollBar()->setValue(horizontalScrollBar()->value() + dx);
    if (dy != 0) {
        if (RowScrolling()) {
            const int h = layout_.rowHeight;
            // Rounds to the nearest row for either sign: with 20 px rows, 25 px is (25 + 10) / 20
            // = 1 row and -30 px is -((30 + 10) / 20) = -2. Less than half a row does not scroll.
            const int rows = dy >= 0 ? (dy + h / 2) / h : -((-dy + h / 2) / h);
            verticalScrollBar()->setValue(verticalScrollBar()->value() + rows);
        } else {
            verticalScrollBar()->setValue(verticalScrollBar()->value() + dy);
        }
    }
}

// Scrolls by the least amount that shows the item, and not at all if it is already visible.
void PlatformListView::EnsureVisible(int index)
{
    if (index < 0 || index >= items_.Count())
        return;
    EnsureLayout();
    QScrollBar* v = verticalScrollBar();
    if (RowScrolling()) {
        const int rows = VisibleRows();
        // An item above becomes the top row and one below the bottom row: with 20 rows visible
        // from row 10, index 35 makes row 16 the top.
        if (index < v->value())
            v->setValue(index);
        else if (index >= v->value() + rows)
            v->setValue(index - rows + 1);
        return;
    }
    const QRect r = GetItemRect(index);
    const int top = HeaderHeight();
    const int bottom = viewport()->height();
    // The smaller of the two distances is taken for an item below, so that one taller than the
    // viewport shows its top and not its end.
    if (r.y() < top)
        v->setValue(v->value() - (top - r.y()));
    else if (Bottom(r) > bottom)
        v->setValue(v->value() + std::min(Bottom(r) - bottom, r.y() - top));
    // A details row spans the columns, so the sideways position is left as the user set it.
    if (view_ != ViewKind::Details) {
        QScrollBar* h = horizontalScrollBar();
        const int right = viewport()->width();
        const QRect now = GetItemRect(index);
        if (now.x() < 0)
            h->setValue(h->value() + now.x());
        else if (Right(now) > right)
            h->setValue(h->value() + std::min(Right(now) - right, now.x()));
    }
}

// The first item at the top edge, or 0 when there are none, so a caller has to check the count as
// well.
int PlatformListView::TopItem() const
{
    const int n = items_.Count();
    if (n == 0)
        return 0;
    const Layout& l = EnsureLayout();
    if (RowScrolling())
        return std::clamp(verticalScrollBar()->value(), 0, n - 1);
    // The list view scrolls sideways, so its top item is the first one in the leftmost column.
    if (view_ == ViewKind::List)
        return std::clamp((horizontalOffset() / l.cellWidth) * l.rowsPerColumn, 0, n - 1);
    const int y = verticalOffset();
    int display = 0;
    if (l.grouped) {
        // The first band that still reaches below the top edge. If the content is scrolled past
        // the last band, the last displayed item stands in.
        auto it = std::find_if(l.bands.begin(), l.bands.end(), [y](const Band& b) { return b.bottom > y; });
        if (it == l.bands.end())
            return l.order.back();
        const int h = view_ == ViewKind::Details ? l.rowHeight : l.cellHeight;
        const int perRow = view_ == ViewKind::Details ? 1 : l.columns;
        // With a group header at the top edge, y lies above the items and the difference is
        // negative; the band's first row is used then.
        const int row = std::max(0, (y - it->itemsTop) / h);
        // The last row may be partly filled, so the result is held within the band.
        display = std::min(it->firstDisplay + row * perRow, it->firstDisplay + it->count - 1);
    } else {
        display = std::min(std::max(0, (y - l.margin) / l.cellHeight) * l.columns, n - 1);
    }
    return ItemAtDisplay(display);
}

void PlatformListView::SetTopItem(int index)
{
    if (index < 0 || index >= items_.Count())
        return;
    EnsureLayout();
    if (RowScrolling()) {
        // The bar clamps the value, so an item near the end may come to rest below the top.
        verticalScrollBar()->setValue(index);
        return;
    }
    const QRect c = ContentRect(index);
    if (view_ == ViewKind::List)
        horizontalScrollBar()->setValue(c.x());
    else
        verticalScrollBar()->setValue(c.y());
}

// Collects the items that touch a viewport area, in display order. Candidate rows are computed
// from the layout, so the cost follows the size of the area and the number of bands, not the
// number of items.
std::vector<int> PlatformListView::ItemsIn(const QRect& area) const
{
    std::vector<int> result;
    const int n = items_.Count();
    if (n == 0 || area.isEmpty())
        return result;
    const Layout& l = EnsureLayout();
    const int header = HeaderHeight();
    // Cuts off the header strip. The bounds stretch to the right and down when the area goes
    // beyond the viewport, so a rectangle that reaches outside still finds its items there.
    const QRect visible = area.intersected(QRect(0, header, std::max(viewport()->width(), area.right() + 1),
        std::max(viewport()->height(), area.bottom() + 1) - header));
    if (visible.isEmpty())
        return result;
    const int top = visible.y() - header + verticalOffset();
    const int bottom = Bottom(visible) - header + verticalOffset(); // exclusive
    const int left = visible.x() + horizontalOffset();
    const int right = Right(visible) + horizontalOffset();
    // The ranges passed in are whole rows or columns of cells, so each cell is tested again: a
    // narrow area must not pick up its neighbours in the same row.
    auto addDisplays = [&](int from, int to) { // inclusive display range
        from = std::max(from, 0);
        to = std::min(to, n - 1);
        for (int d = from; d <= to; ++d) {
            const int i = l.grouped ? l.order[static_cast<size_t>(d)] : d;
            if (GetItemRect(i).intersects(visible))
                result.push_back(i);
        }
    };
    if (l.grouped) {
        const bool details = view_ == ViewKind::Details;
        const int h = details ? l.rowHeight : l.cellHeight;
        const int perRow = details ? 1 : l.columns;
        for (const Band& b : l.bands) {
            // Skips bands wholly above the area and those of which at most the header is in it.
            if (b.bottom <= top || b.itemsTop >= bottom)
                continue;
            // An area that starts in the group header gives a negative row; it then begins with
            // the first one.
            const int r0 = std::max(0, floorDiv(top - b.itemsTop, h));
            const int r1 = floorDiv(bottom - 1 - b.itemsTop, h);
            // Whole rows: rows 1 to 2 at 3 per row are positions 3 to 8 of the band. The cap keeps
            // a partly filled last row from running into the next band.
            addDisplays(b.firstDisplay + r0 * perRow,
                std::min(b.firstDisplay + (r1 + 1) * perRow - 1, b.firstDisplay + b.count - 1));
        }
        return result;
    }
    switch (view_) {
    case ViewKind::Details:
        addDisplays(floorDiv(top, l.rowHeight), floorDiv(bottom - 1, l.rowHeight));
        break;
    case ViewKind::List: {
        const int c0 = std::max(0, floorDiv(left, l.cellWidth));
        const int c1 = floorDiv(right - 1, l.cellWidth);
        // Stops at the first column without items, however far the area extends to the right.
        for (int c = c0; c <= c1 && c * l.rowsPerColumn < n; ++c)
            addDisplays(c * l.rowsPerColumn, (c + 1) * l.rowsPerColumn - 1);
        break;
    }
    default: {
        const int r0 = std::max(0, floorDiv(top - l.margin, l.cellHeight));
        const int r1 = floorDiv(bottom - 1 - l.margin, l.cellHeight);
        addDisplays(r0 * l.columns, (r1 + 1) * l.columns - 1);
        break;
    }
    }
    return result;
}

// --- Item view protocol ---

QRect PlatformListView::visualRect(const QModelIndex& index) const
{
    return index.isValid() ? GetItemRect(index.row()) : QRect();
}

void PlatformListView::scrollTo(const QModelIndex& index, ScrollHint hint)
{
    if (!index.isValid())
        return;
    // The other hints, centring included, scroll by the least amount.
    if (hint == PositionAtTop)
        SetTopItem(index.row());
    else
        EnsureVisible(index.row());
}

QModelIndex PlatformListView::indexAt(const QPoint& point) const
{
    const int i = GetItemAt(point.x(), point.y());
    // Column 0 stands for the whole row, whichever sub-item lies under the point.
    return i >= 0 ? model_->index(i, 0) : QModelIndex();
}

bool PlatformListView::isIndexHidden(const QModelIndex&) const
{
    return false;
}

// Works on display positions, so that in a grouped view the keys follow what is on screen and not
// the model order.
QModelIndex PlatformListView::moveCursor(CursorAction action, Qt::KeyboardModifiers)
{
    const int n = items_.Count();
    if (n == 0)
        return {};
    const Layout& l = EnsureLayout();
    const QModelIndex current = currentIndex();
    // Without a current item, whichever key is pressed goes to the first displayed item.
    if (!current.isValid())
        return model_->index(ItemAtDisplay(0), 0);
    const int index = current.row();
    const int d = DisplayIndex(index);
    // Clamped, so moves past either end stop at the first or last item.
    auto atDisplay = [&](int display) { return model_->index(ItemAtDisplay(std::clamp(display, 0, n - 1)), 0); };
    // A neighbour by position: the item one cell away, else the next in order.
    auto byPoint = [&](int dx, int dy, int fallback) {
        // Going by the cell's centre keeps the column when moving between groups. The point can
        // miss, for example on a group header or above the visible rows; then the fallback counts
        // a row's worth of items in display order.
        const QRect r = GetItemRect(index);
        const int found = GetItemAt(r.center().x() + dx, r.center().y() + dy);
        if (found >= 0)
            return model_->index(found, 0);
        return atDisplay(d + fallback);
    };
    const bool details = view_ == ViewKind::Details;
    const bool list = view_ == ViewKind::List;
    // A page is the visible rows in details, elsewhere the rows that fit times the items per row.
    // The list view uses a whole column instead.
    const int page = details ? VisibleRows() : std::max(1, viewport()->height() / l.cellHeight) * l.columns;
    switch (action) {
    case MoveUp:
        if (details || list)
            return atDisplay(d - 1);
        return byPoint(0, -l.cellHeight, -l.columns);
    case MoveDown:
        if (details || list)
            return atDisplay(d + 1);
        return byPoint(0, l.cellHeight, l.columns);
    case MoveLeft:
        if (details)
            return current;
        // Items run down the columns, so a sideways move is a column's length: index 13 with 10
        // rows per column goes to 3.
        if (list)
            return atDisplay(d - l.rowsPerColumn);
        return atDisplay(d - 1);
    case MoveRight:
        if (details)
            return current;
        if (list)
            return atDisplay(d + l.rowsPerColumn);
        return atDisplay(d + 1);
    case MoveHome:
        return atDisplay(0);
    case MoveEnd:
        return atDisplay(n - 1);
    case MovePageUp:
        return atDisplay(d - (list ? l.rowsPerColumn : page));
    case MovePageDown:
        return atDisplay(d + (list ? l.rowsPerColumn : page));
    case MoveNext:
        return atDisplay(d + 1);
    case MovePrevious:
        return atDisplay(d - 1);
    }
    return current;
}

QItemSelection PlatformListView::RowsSelection(const std::vector<int>& rows) const
{
    // Rows come in display order, which in a grouped view is not the index order, and neighbours
    // can be joined only when sorted.
    std::vector<int> sorted = rows;
    std::sort(sorted.begin(), sorted.end());
    sorted.erase(std::unique(sorted.begin(), sorted.end()), sorted.end());
    QItemSelection selection;
    const int last = model_->columns - 1;
    for (size_t i = 0; i < sorted.size();) {
        size_t j = i;
        // Runs of adjacent rows become one range: 3, 4, 5 and 9 give 3 to 5 and 9. A large
        // selection then stays a few ranges instead of one per row.
        while (j + 1 < sorted.size() && sorted[j + 1] == sorted[j] + 1)
            ++j;
        selection.select(model_->index(sorted[i], 0), model_->index(sorted[j], last));
        i = j + 1;
    }
    return selection;
}

void PlatformListView::setSelection(const QRect& rect, QItemSelectionModel::SelectionFlags command)
{
    QRect area = rect.normalized();
    // A click can arrive as a rectangle without width or height, for which ItemsIn would find
    // nothing; one pixel is enough to hit the item below it.
    if (area.width() <= 0)
        area.setWidth(1);
    if (area.height() <= 0)
        area.setHeight(1);
    // Selects even when nothing was hit, so that a command that clears first empties the selection
    // on a click in free space.
    selectionModel()->select(RowsSelection(ItemsIn(area)), command);
}

QRegion PlatformListView::visualRegionForSelection(const QItemSelection& selection) const
{
    QRegion region;
    // Items scrolled out of sight need no repaint, so only those in the viewport are looked at.
    for (int i : ItemsIn(viewport()->rect())) {
        if (selection.contains(model_->index(i, 0)))
            region += GetItemRect(i);
    }
    return region;
}

void PlatformListView::selectionChanged(const QItemSelection& selected, const QItemSelection& deselected)
{
    // Qt's own handling repaints the changed rows first, and listeners are told afterwards. A
    // reorder does not get here, as ApplyPermutation blocks the selection model's signals.
    QAbstractItemView::selectionChanged(selected, deselected);
    OnSelectedIndexChanged();
}

void PlatformListView::currentChanged(const QModelIndex& current, const QModelIndex& previous)
{
    QAbstractItemView::currentChanged(current, previous);
    // The focus rectangle leaves one item and appears on another, so both are repainted.
    if (previous.isValid())
        viewport()->update(GetItemRect(previous.row()));
    if (current.isValid())
        viewport()->update(GetItemRect(current.row()));
}

void PlatformListView::scrollContentsBy(int dx, int dy)
{
    // The header is painted in the viewport, so nothing can be blitted.
    viewport()->update();
    // The movement arrives in bar units, which are rows here; OnScroll gets pixels, so 3 rows of
    // 20 px become 60.
    if (RowScrolling())
        dy *= EnsureLayout().rowHeight;
    OnScroll(dx, dy);
}

QList<int> PlatformListView::SelectedIndices() const
{
    QList<int> result;
    for (const QItemSelectionRange& r : selectionModel()->selection()) {
        // A range covers several rows and ranges may overlap, so the rows are sorted and
        // duplicates dropped before they are returned in ascending order.
        for (int row = r.top(); row <= r.bottom(); ++row)
            result.append(row);
    }
    std::sort(result.begin(), result.end());
    result.erase(std::unique(result.begin(), result.end()), result.end());
    return result;
}

bool PlatformListView::GetSelected(int index) const
{
    if (index < 0 || index >= items_.Count())
        return false;
    return selectionModel()->isSelected(model_->index(index, 0));
}

void PlatformListView::SetSelected(int index, bool value)
{
    if (index < 0 || index >= items_.Count())
        return;
    QItemSelectionModel::SelectionFlags flags = value ? QItemSelectionModel::Select : QItemSelectionModel::Deselect;
    // With single selection, choosing a row has to drop the one selected before.
    if (value && !multiSelect_)
        flags = QItemSelectionModel::ClearAndSelect;
    // The Rows flag widens the one cell to the full row, as the selection is kept elsewhere.
    selectionModel()->select(model_->index(index, 0), flags | QItemSelectionModel::Rows);
}

void PlatformListView::ClearSelected()
{
    selectionModel()->clearSelection();
}

int PlatformListView::FocusedItem() const
{
    const QModelIndex i = currentIndex();
    return i.isValid() ? i.row() : -1;
}

// NoUpdate moves the focus without touching the selection. An index outside the rows leaves no
// item focused.
void PlatformListView::SetFocusedItem(int index)
{
    if (index < 0 || index >= items_.Count())
        selectionModel()->setCurrentIndex({}, QItemSelectionModel::NoUpdate);
    else
        selectionModel()->setCurrentIndex(model_->index(index, 0), QItemSelectionModel::NoUpdate);
}

void PlatformListView::SetColumnWidth(int column, int width)
{
    if (column < 0 || column >= columns_.size())
        return;
    // Handlers are asked before anything changes, and may cancel or set another width;
    // SetColumnWidthDirect skips that question.
    Platform::ColumnWidthChangingEventArgs e(column, std::max(width, 0));
    QPointer<PlatformListView> self(this);
    OnColumnWidthChanging(e);
    // The handler may have deleted the view or removed columns, so what was checked on entry has
    // to be checked again.
    if (!self || e.Cancel() || column >= columns_.size())
        return;
    SetColumnWidthDirect(column, e.NewWidth());
}

void PlatformListView::SetColumnWidthDirect(int column, int width)
{
    if (column < 0 || column >= columns_.size())
        return;
    width = std::max(width, 0);
    // An unchanged width raises no event, so a handler that sets the same width again does not
    // start a loop.
    if (columns_[column].Width == width)
        return;
    columns_[column].Width = width;
    InvalidateLayout();
    OnColumnWidthChanged(column);
}

// Calls nest: painting stops with the first BeginUpdate and resumes with the EndUpdate that
// matches it.
void PlatformListView::BeginUpdate()
{
    if (updateDepth_++ == 0)
        setUpdatesEnabled(false);
}

void PlatformListView::EndUpdate()
{
    // A surplus call is ignored; a negative depth would make the next BeginUpdate fail to suspend
    // painting.
    if (updateDepth_ == 0)
        return;
    if (--updateDepth_ == 0) {
        setUpdatesEnabled(true);
        viewport()->update();
    }
}

void PlatformListView::ApplyPermutation(const std::vector<int>& order)
{
    const int n = items_.Count();
    // Only the length is checked. The caller must pass each index from 0 to n - 1 exactly once,
    // because the values are used as positions without a test.
    if (static_cast<int>(order.size()) != n)
        return;
    std::vector<int> newIndexOf(static_cast<size_t>(n), -1);
    // The inverse of the permutation, from old index to new: {2, 0, 1} gives {1, 2, 0}.
    for (int j = 0; j < n; ++j)
        newIndexOf[static_cast<size_t>(order[static_cast<size_t>(j)])] = j;
    std::vector<int> selected;
    // Translated to new indexes now, as the reorder resets the model and the selection with it.
    for (int r : SelectedIndices())
        selected.push_back(newIndexOf[static_cast<size_t>(r)]);
    const int current = FocusedItem();
    const int h = horizontalScrollBar()->value();
    const int v = verticalScrollBar()->value();
    // The same items stay selected and just their rows change, so listeners hear nothing. The
    // block lasts to the end of the method and also keeps back currentChanged, so the final update
    // has to repaint everything.
    const QSignalBlocker block(selectionModel());
    model_->Reorder(order);
    // The bar ranges must be current before the old positions are put back, or they could be
    // clamped to a stale range.
    EnsureLayout();
    selectionModel()->select(RowsSelection(selected), QItemSelectionModel::ClearAndSelect);
    if (current >= 0)
        selectionModel()->setCurrentIndex(
            model_->index(newIndexOf[static_cast<size_t>(current)], 0), QItemSelectionModel::NoUpdate);
    // The scroll position is kept by place, not by item, so other items may now be at the top.
    horizontalScrollBar()->setValue(h);
    verticalScrollBar()->setValue(v);
    viewport()->update();
}

void PlatformListView::ResetItems(QList<ListViewItem> items)
{
    model_->Reset(std::move(items));
}

// --- Colours and states ---

void PlatformListView::ItemColors(int index, QColor& fore, QColor& back) const
{
    const ListViewItem& item = items_.Item(index);
    const QPalette& pal = palette();
    // An item's own text colour applies even while the view is disabled; greying affects just the
    // palette default.
    fore = item.ForeColor.isValid() ? item.ForeColor
                                    : pal.color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::Text);
    back = item.BackColor.isValid() ? item.BackColor : pal.color(QPalette::Base);
}

Platform::ListViewItemStates PlatformListView::ItemState(int index) const
{
    ListViewItemStates s;
    if (GetSelected(index))
        s |= ListViewItemState::Selected;
    // The current item counts as focused only while the view has the keyboard focus.
    if (FocusedItem() == index && hasFocus())
        s |= ListViewItemState::Focused;
    if (!isEnabled())
        s |= ListViewItemState::Grayed;
    return s;
}

// --- Painting ---

void PlatformListView::paintEvent(QPaintEvent* e)
{
    QPainter g(viewport());
    const QRect area = e->rect();
    g.fillRect(area, palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::Base));
    QPointer<PlatformListView> self(this);
    // Drawn after the background and before the items.
    if (IsGrouped())
        PaintGroupHeaders(g, area);
    // Handlers may delete the view while an item is drawn, so nothing of the view may be touched
    // before this check.
    for (int i : ItemsIn(area)) {
        PaintItem(g, i);
        if (!self)
            return;
    }
    // The header comes last because rows scrolled partly beneath it are painted over its strip.
    if (view_ == ViewKind::Details) {
        if (gridLines_)
            PaintGridLines(g, area);
        PaintHeader(g);
    }
}

void PlatformListView::PaintItem(QPainter& g, int index)
{
    // A copy: a drawing handler may change the items.
    const ListViewItem item = items_.Item(index);
    const QRect bounds = GetItemRect(index);
    QColor fore, back;
    ItemColors(index, fore, back);
    const ListViewItemStates state = ItemState(index);
    if (!ownerDraw_) {
        DrawItemDefault(g, index, bounds);
        return;
    }
    QPointer<PlatformListView> self(this);
    Platform::DrawListViewItemEventArgs e(g, item, bounds, index, state, font(), fore, back);
    // Saving the painter keeps a handler's pen, font, clip or transform from leaking into what is
    // drawn next.
    g.save();
    OnDrawItem(e);
    g.restore();
    if (!self)
        return;
    // The handler asked for the standard drawing of the whole item, so no sub-item events follow.
    if (e.DrawDefault()) {
        DrawItemDefault(g, index, bounds);
        return;
    }
    if (view_ != ViewKind::Details)
        return;
    // A copy, as a sub-item handler may change the columns while the loop runs.
    const QList<ColumnHeader> columns = columns_;
    for (int c = 0; c < columns.size(); ++c) {
        const QRect cell = GetSubItemRect(index, c);
        // Zero-width cells and cells scrolled out of sight raise no event.
        if (cell.isEmpty() || !cell.intersects(viewport()->rect()))
            continue;
        Platform::DrawListViewSubItemEventArgs s(g, cell, item, index, c, columns[c], state, font(), fore, back);
        g.save();
        OnDrawSubItem(s);
        g.restore();
        if (!self)
            return;
        if (s.DrawDefault())
            DrawSubItemDefault(g, index, c, cell);
    }
}

void PlatformListView::DrawItemDefault(QPainter& g, int index, const QRect& b)
{
    const ListViewItem& item = items_.Item(index);
    const bool selected = GetSelected(index);
    // The selection is hidden only when the view lacks the focus and hideSelection_ is set;
    // without focus it otherwise shows in a muted colour.
    const bool showSelection = selected && (hasFocus() || !hideSelection_);
    const QColor highlight = hasFocus() ? Platform::SystemColors::Highlight() : Platform::SystemColors::Control();
    QColor fore, back;
    ItemColors(index, fore, back);
    if (showSelection && hasFocus())
        fore = Platform::SystemColors::HighlightText();
    const int u = U(1);
    const int th = fontMetrics().height();
    switch (view_) {
    case ViewKind::Details:
        // Each cell draws its own highlight and text, since the highlight may cover just the first
        // column.
        for (int c = 0; c < columns_.size(); ++c)
            DrawSubItemDefault(g, index, c, GetSubItemRect(index, c));
        break;
    case ViewKind::LargeIcon: {
        const QPixmap image = ItemImage(item, true);
        // The same icon size as in EnsureLayout, so the text below starts at the same height
        // whether or not the item has an image.
        const QSize is = largeImages_ ? LargeImageSize() : QSize(U(32), U(32));
        if (!image.isNull())
            g.drawPixmap(QRect(b.x() + (b.width() - is.width()) / 2, b.y() + 2 * u, is.width(), is.height()), image);
        const QRect text(b.x() + 2 * u, b.y() + is.height() + 4 * u, b.width() - 4 * u, 2 * th + 2 * u);
        if (showSelection)
            g.fillRect(text, highlight);
        Platform::TextRenderer::DrawText(g, Platform::TextRenderer::CutToBounds(item.Text(), font(), text), font(),
            text, fore,
            TextFormatFlags::HorizontalCenter | TextFormatFlags::WordBreak | TextFormatFlags::EndEllipsis
                | TextFormatFlags::NoPrefix);
        break;
    }
    case ViewKind::SmallIcon:
    case ViewKind::List: {
        const QPixmap image = ItemImage(item, false);
        const QSize is = SmallImageSize();
        int x = b.x() + 2 * u;
        if (smallImages_) {
            if (!image.isNull())
                g.drawPixmap(QRect(x, b.y() + (b.height() - is.height()) / 2, is.width(), is.height()), image);
            // Advances even for an item without an image, so that texts line up.
            x += is.width() + 2 * u;
        }
        const QRect text(x, b.y(), Right(b) - x, b.height());
        if (showSelection)
            g.fillRect(text, highlight);
        Platform::TextRenderer::DrawText(g, Platform::TextRenderer::CutToBounds(item.Text(), font(), text), font(),
            text, fore,
            TextFormatFlags::VerticalCenter | TextFormatFlags::SingleLine | TextFormatFlags::EndEllipsis
                | TextFormatFlags::NoPrefix);
        break;
    }
    case ViewKind::Tile: {
        const QRect inner = b.adjusted(u, u, -u, -u);
        if (showSelection)
            g.fillRect(inner, highlight);
        const QPixmap image = ItemImage(item, true);
        int x = inner.x() + 3 * u;
        if (largeImages_) {
            const QSize is = LargeImageSize();
            if (!image.isNull())
                g.drawPixmap(QRect(x, inner.y() + (inner.height() - is.height()) / 2, is.width(), is.height()), image);
            x += is.width() + 4 * u;
        }
        // As many sub-item texts as fit in whole lines, at least one: 5 texts in 50 px at 16 px a
        // line give 3.
        const int lines = std::max(1, std::min<int>(static_cast<int>(item.SubItems.size()), inner.height() / th));
        // Centres the block of lines: 3 lines of 16 px in 50 px start 1 px down.
        int y = inner.y() + (inner.height() - lines * th) / 2;
        for (int k = 0; k < lines; ++k) {
            const QRect line(x, y, Right(inner) - x, th);
            // The first line has the item's colour and the others are grey, except on a focused
            // selection, where grey would be hard to read against the highlight.
            Platform::TextRenderer::DrawText(g, Platform::TextRenderer::CutToBounds(item.SubItemText(k), font(), line),
                font(), line, k == 0 ? fore : (showSelection && hasFocus() ? fore : Platform::SystemColors::GrayText()),
                TextFormatFlags::SingleLine | TextFormatFlags::EndEllipsis | TextFormatFlags::NoPrefix);
            y += th;
        }
        break;
    }
    }
    // In details the first cell draws the focus rectangle, because it depends on full-row
    // selection.
    if (FocusedItem() == index && hasFocus() && view_ != ViewKind::Details)
        Platform::PlatformPaint::DrawFocusRectangle(g, b.adjusted(u, u, -u, -u));
}

void PlatformListView::DrawSubItemDefault(QPainter& g, int index, int column, const QRect& cell)
{
    if (cell.isEmpty())
        return;
    const ListViewItem& item = items_.Item(index);
    const bool selected = GetSelected(index) && (hasFocus() || !hideSelection_);
    QColor fore, back;
    ItemColors(index, fore, back);
    const int u = U(1);
    int x = cell.x();
    if (column == 0) {
        if (smallImages_) {
            // The indent is counted in image widths, so it has no effect without a small image
            // list.
            x += item.IndentCount * SmallImageSize().width();
            const QPixmap image = ItemImage(item, false);
            const QSize is = SmallImageSize();
            if (!image.isNull())
                g.drawPixmap(
                    QRect(x + u, cell.y() + (cell.height() - is.height()) / 2, is.width(), is.height()), image);
            x += is.width() + u;
        }
    }
    const QRect text(x, cell.y(), Right(cell) - x, cell.height());
    // In the first column the highlight starts after the image and indent. The other columns take
    // part only with full-row selection, and then with the whole cell.
    if (selected && (column == 0 || fullRowSelect_)) {
        g.fillRect(column == 0 ? text : cell,
            hasFocus() ? Platform::SystemColors::Highlight() : Platform::SystemColors::Control());
        if (hasFocus())
            fore = Platform::SystemColors::HighlightText();
    } else if (item.BackColor.isValid()) {
        // An item's own background yields to the highlight. The default background needs no fill,
        // as paintEvent has already laid it down.
        g.fillRect(cell, back);
    }
    const Qt::Alignment align = columns_.value(column).TextAlign;
    TextFormatFlags flags = TextFormatFlags::VerticalCenter | TextFormatFlags::SingleLine | TextFormatFlags::EndEllipsis
        | TextFormatFlags::NoPrefix;
    if (align & Qt::AlignRight)
        flags |= TextFormatFlags::Right;
    else if (align & Qt::AlignHCenter)
        flags |= TextFormatFlags::HorizontalCenter;
    Platform::TextRenderer::DrawText(
        g, Platform::TextRenderer::CutToBounds(item.SubItemText(column), font(), text), font(), text, fore, flags);
    if (column == 0 && FocusedItem() == index && hasFocus())
        Platform::PlatformPaint::DrawFocusRectangle(g, fullRowSelect_ ? GetItemRect(index) : text);
}

// Column -1 draws the blank filler to the right of the last column.
void PlatformListView::DrawColumnHeaderDefault(QPainter& g, int column, const QRect& bounds)
{
    QStyleOptionHeader opt;
    opt.initFrom(this);
    opt.rect = bounds;
    opt.state = QStyle::State_Raised | QStyle::State_Horizontal;
    if (isEnabled())
        opt.state |= QStyle::State_Enabled;
    // headerPress_ is -1 when no section is pressed, the same value the filler passes; without the
    // first test the filler would look pressed.
    if (column >= 0 && column == headerPress_)
        opt.state |= QStyle::State_Sunken;
    opt.section = column;
    opt.orientation = Qt::Horizontal;
    if (column >= 0 && column < columns_.size()) {
        opt.text = columns_[column].Text;
        opt.textAlignment = columns_[column].TextAlign | Qt::AlignVCenter;
        const int n = static_cast<int>(columns_.size());
        opt.position = n == 1 ? QStyleOptionHeader::OnlyOneSection
            : column == 0     ? QStyleOptionHeader::Beginning
            : column == n - 1 ? QStyleOptionHeader::End
                              : QStyleOptionHeader::Middle;
    }
    style()->drawControl(QStyle::CE_Header, &opt, &g, this);
}

void PlatformListView::PaintHeader(QPainter& g)
{
    const int h = HeaderHeight();
    // A copy, since a header handler may change the columns during the loop.
    const QList<ColumnHeader> columns = columns_;
    QPointer<PlatformListView> self(this);
    int right = -horizontalOffset();
    for (int c = 0; c < columns.size(); ++c) {
        const QRect r = GetColumnHeaderRect(c);
        // Updated before the visibility test, so the filler starts after the last column even if
        // that column is skipped.
        right = Right(r);
        if (r.width() <= 0 || Right(r) < 0 || r.x() > viewport()->width())
            continue;
        if (ownerDraw_) {
            Platform::DrawListViewColumnHeaderEventArgs e(g, r, c, columns[c], {}, font(),
                palette().color(QPalette::ButtonText), palette().color(QPalette::Button));
            g.save();
            OnDrawColumnHeader(e);
            g.restore();
            if (!self)
                return;
            if (!e.DrawDefault())
                continue;
        }
        DrawColumnHeaderDefault(g, c, r);
    }
    if (right < viewport()->width())
        DrawColumnHeaderDefault(g, -1, QRect(right, 0, viewport()->width() - right, h));
}

void PlatformListView::PaintGroupHeaders(QPainter& g, const QRect& area)
{
    const Layout& l = EnsureLayout();
    const int dy = HeaderHeight() - verticalOffset();
    const int dx = -horizontalOffset();
    const int u = U(1);
    for (const Band& b : l.bands) {
        // As wide as the viewport or the content, whichever is more, so the line reaches the edge
        // when scrolled sideways.
        const QRect band(
            dx + U(4), b.top + dy, std::max(viewport()->width(), l.contentWidth) - U(8), l.groupHeaderHeight);
        if (!band.intersects(area))
            continue;
        // Items without a valid group share the band with index -1, which has no entry in groups_.
        const QString header = b.group >= 0 ? groups_[b.group].Header : QStringLiteral("Default");
        QFont bold = font();
        bold.setBold(true);
        const QRect text(band.x(), band.y() + 3 * u, band.width(), band.height() - 6 * u);
        Platform::TextRenderer::DrawText(g, header, bold, text, Platform::SystemColors::HotTrack(),
            TextFormatFlags::VerticalCenter | TextFormatFlags::SingleLine | TextFormatFlags::EndEllipsis
                | TextFormatFlags::NoPrefix);
        const int textWidth = Platform::TextRenderer::MeasureText(header, bold).width();
        const int y = text.center().y();
        g.setPen(Platform::SystemColors::ControlDark());
        // The line fills what the text leaves and is left out when a long title takes the full
        // width.
        if (band.x() + textWidth + 6 * u < Right(band))
            g.drawLine(band.x() + textWidth + 6 * u, y, Right(band) - 1, y);
    }
}

void PlatformListView::PaintGridLines(QPainter& g, const QRect& area)
{
    const QColor color = Platform::SystemColors::Control();
    g.setPen(color);
    for (int i : ItemsIn(area)) {
        const QRect r = GetItemRect(i);
        // Bottom and Right are exclusive edges, so the last pixel inside the row is one less.
        g.drawLine(r.x(), Bottom(r) - 1, Right(r) - 1, Bottom(r) - 1);
    }
    const int top = HeaderHeight();
    for (int c = 0; c < columns_.size(); ++c) {
        const int x = Right(GetColumnHeaderRect(c)) - 1;
        // Column lines run down to the viewport's end, also below the last row; only those within
        // the repainted area are drawn.
        if (x >= area.x() && x < Right(area))
            g.drawLine(x, top, x, viewport()->height());
    }
}

// --- Mouse and keys ---

bool PlatformListView::IsOnHeader(const QPoint& p) const
{
    return view_ == ViewKind::Details && p.y() >= 0 && p.y() < HeaderHeight();
}

int PlatformListView::HeaderDividerAt(const QPoint& p) const
{
    if (!IsOnHeader(p))
        return -1;
    // The grip reaches to both sides of the edge and so into the next column, which is why a press
    // looks for a divider before it looks for a section.
    const int grip = U(3);
    int found = -1;
    for (int c = 0; c < columns_.size(); ++c) {
        const int right = Right(GetColumnHeaderRect(c));
        if (std::abs(p.x() - right) <= grip)
            found = c; // the last of stacked dividers: zero-width columns stay reachable
    }
    return found;
}

int PlatformListView::HeaderSectionAt(const QPoint& p) const
{
    if (!IsOnHeader(p))
        return -1;
    for (int c = 0; c < columns_.size(); ++c) {
        if (Platform::Contains(GetColumnHeaderRect(c), p))
            return c;
    }
    return -1;
}

void PlatformListView::mousePressEvent(QMouseEvent* e)
{
    const QPoint p = e->position().toPoint();
    // Header presses are kept from the base class, which would take them for a click on the items
    // and change the selection.
    if (IsOnHeader(p)) {
        e->accept();
        if (e->button() != Qt::LeftButton)
            return;
        const int divider = HeaderDividerAt(p);
        if (divider >= 0) {
            // The starting point and width are kept, as each move computes the width from them.
            trackingColumn_ = divider;
            trackingStartX_ = p.x();
            trackingStartWidth_ = columns_[divider].Width;
            OnColumnTrack(divider, true);
            return;
        }
        // Stays -1 to the right of the last column, so a press on the filler leads to no click.
        headerPress_ = HeaderSectionAt(p);
        viewport()->update(0, 0, viewport()->width(), HeaderHeight());
        return;
    }
    QAbstractItemView::mousePressEvent(e);
}

void PlatformListView::mouseMoveEvent(QMouseEvent* e)
{
    const QPoint p = e->position().toPoint();
    if (trackingColumn_ >= 0) {
        e->accept();
        // Measured from the start of the drag, so cancelled or adjusted steps do not add up: width
        // 100, pressed at 250 and now at 270, gives 120. Dragging past the left edge ends at 0.
        SetColumnWidth(trackingColumn_, trackingStartWidth_ + (p.x() - trackingStartX_));
        return;
    }
    // Swallowed while a section is held, or the base class could start selecting items.
    if (headerPress_ >= 0) {
        e->accept();
        return;
    }
    if (IsOnHeader(p) && e->buttons() == Qt::NoButton) {
        if (HeaderDividerAt(p) >= 0)
            viewport()->setCursor(Qt::SplitHCursor);
        else
            viewport()->unsetCursor();
        e->accept();
        return;
    }
    // The pointer has left the header, so its resize cursor must not stay over the items.
    if (viewport()->cursor().shape() == Qt::SplitHCursor)
        viewport()->unsetCursor();
    QAbstractItemView::mouseMoveEvent(e);
}

void PlatformListView::mouseReleaseEvent(QMouseEvent* e)
{
    const QPoint p = e->position().toPoint();
    if (trackingColumn_ >= 0) {
        e->accept();
        const int column = trackingColumn_;
        // Cleared before the call, so that OnColumnTrack finds the drag already over.
        trackingColumn_ = -1;
        OnColumnTrack(column, false);
        return;
    }
    if (headerPress_ >= 0) {
        e->accept();
        const int pressed = headerPress_;
        headerPress_ = -1;
        viewport()->update(0, 0, viewport()->width(), HeaderHeight());
        // A click counts only if the button is released over the section it was pressed on;
        // sliding off cancels it.
        if (HeaderSectionAt(p) == pressed)
            emit ColumnClick(pressed);
        return;
    }
    QAbstractItemView::mouseReleaseEvent(e);
}

void PlatformListView::mouseDoubleClickEvent(QMouseEvent* e)
{
    const QPoint p = e->position().toPoint();
    if (IsOnHeader(p)) {
        e->accept();
        const int divider = HeaderDividerAt(p);
        if (divider < 0)
            return;
        // A double click on a divider fits the column to its widest text.
        const QFontMetrics fm(font());
        int widest = fm.horizontalAdvance(columns_[divider].Text);
        // Looks at all items, not just the visible ones, and at no more than 512 characters of
        // each.
        for (const ListViewItem& item : model_->items)
            widest = std::max(widest, fm.horizontalAdvance(item.SubItemText(divider).left(512)));
        int extra = 2 * Platform::TextRenderer::HorizontalPadding(font(), TextFormatFlags::Default) + U(4);
        // The first column also holds the small image; an item's indent is not counted.
        if (divider == 0 && smallImages_)
            extra += SmallImageSize().width() + U(1);
        // Goes through SetColumnWidth, so handlers can cancel or adjust this change as they can a
        // drag.
        SetColumnWidth(divider, widest + extra);
        return;
    }
    // The base class raises its own double-click signals, and a handler of those may delete the
    // view.
    QPointer<PlatformListView> self(this);
    QAbstractItemView::mouseDoubleClickEvent(e);
    if (self && e->button() == Qt::LeftButton && GetItemAt(p.x(), p.y()) >= 0)
        emit ItemActivate();
}

void PlatformListView::keyPressEvent(QKeyEvent* e)
{
    // Enter activates only when an item is focused; otherwise the base class gets the key.
    if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) && FocusedItem() >= 0) {
        e->accept();
        emit ItemActivate();
        return;
    }
    QAbstractItemView::keyPressEvent(e);
}

void PlatformListView::resizeEvent(QResizeEvent* e)
{
    QAbstractItemView::resizeEvent(e);
    // The cells per row and per column follow from the viewport size.
    InvalidateLayout();
}

void PlatformListView::changeEvent(QEvent* e)
{
    QAbstractItemView::changeEvent(e);
    if (e->type() == QEvent::FontChange || e->type() == QEvent::StyleChange) {
        // Both cached measurements come from the font or style and are reset to -1, their
        // unmeasured mark.
        textWidthForCells_ = -1;
        headerHeight_ = -1;
        InvalidateLayout();
    }
}

void PlatformListView::focusInEvent(QFocusEvent* e)
{
    QAbstractItemView::focusInEvent(e);
    viewport()->update(); // the selection colours follow the focus
}

void PlatformListView::focusOutEvent(QFocusEvent* e)
{
    QAbstractItemView::focusOutEvent(e);
    viewport()->update();
}

// --- Events ---

void PlatformListView::OnDrawItem(Orvane::Platform::DrawListViewItemEventArgs& e)
{
    // This and the methods below raise the public signals, each called at one point of the work,
    // so code placed here runs before the listeners.
    emit DrawItem(e);
}
void PlatformListView::OnDrawSubItem(Orvane::Platform::DrawListViewSubItemEventArgs& e)
{
    emit DrawSubItem(e);
}
void PlatformListView::OnDrawColumnHeader(Orvane::Platform::DrawListViewColumnHeaderEventArgs& e)
{
    emit DrawColumnHeader(e);
}
void PlatformListView::OnColumnWidthChanging(Orvane::Platform::ColumnWidthChangingEventArgs& e)
{
    emit ColumnWidthChanging(e);
}
void PlatformListView::OnColumnWidthChanged(int columnIndex)
{
    emit ColumnWidthChanged(columnIndex);
}
void PlatformListView::OnSelectedIndexChanged()
{
    emit SelectedIndexChanged();
}
// An empty hook: called with true when a divider drag starts and with false when it ends.
void PlatformListView::OnColumnTrack(int, bool)
{
}
// An empty hook that gets each scroll movement in pixels, whatever unit the bar uses.
void PlatformListView::OnScroll(int, int)
{
}

} // namespace Orvane::Forms::Controls
