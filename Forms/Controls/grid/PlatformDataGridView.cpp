/*
 * Runs an editable grid on top of QTableView: rows are plain value lists, and a column's template
 * cell stands for its positions until a row needs a cell of its own. GridModel reports the rows to
 * Qt, while GridDelegate and GridHeaderView send painting, editing and header presses back to
 * PlatformDataGridView. A press on a cell goes to the cell, then to listeners, then to the table;
 * a release takes the opposite way. Much host code runs inside Guard, which turns exceptions into
 * data errors, and QPointer checks follow calls whose handlers may delete the grid.
 */
#include "Forms/Controls/grid/PlatformDataGridView.h"

#include "Forms/ControlPaint.h"
#include "Forms/Controls/grid/GridDetail.h"
#include "Forms/Controls/lists/RowMoveEngine.h"
#include "host/DpiHelper.h"
#include "host/Services.h"
#include "platform/Exceptions.h"
#include "platform/FocusKeys.h"
#include "platform/Geometry.h"
#include "platform/SystemColors.h"
#include "platform/SystemInformation.h"
#include "platform/TextRenderer.h"

#include <QAbstractTableModel>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMetaProperty>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyleOptionHeader>
#include <QStyledItemDelegate>

#include <algorithm>
#include <numeric>
#include <set>

namespace Orvane::Forms::Controls {

using Platform::Bottom;
using Platform::Right;
using Platform::TextFormatFlags;

namespace Detail {

// What a row keeps beyond its values; only rows that need it have one.
struct GridRowExtra {
    // This list and readOnly may be shorter than the column count, or empty: an index past the end
    // means no own cell and not read-only. Readers check the size first, and Cell and
    // SetCellReadOnly grow the list to the column count before they store.
    std::vector<std::unique_ptr<DataGridViewCell>> cells; // own cells by column
    std::vector<char> readOnly; // per-cell read-only flags by column
    QVariant headerValue;
    QVariant tag;
    // Kept after the values are read, so that InsertColumn can fill a column added later from the
    // same item. An invalid variant means the row is not data-bound.
    QVariant dataBoundItem;
    // A height equal to the template is stored as -1 too, so that the row follows a later change
    // of the template height.
    int height = -1; // -1: the template height
    bool hidden = false;
};

// The unique_ptr makes a row movable but not copyable, which is why inserts and removals below use
// move iterators.
struct GridRow {
    QVariantList values;
    std::unique_ptr<GridRowExtra> extra;
    // Creates the extra data on first use, so call it to write. Code that reads tests the pointer
    // instead, otherwise painting and measuring would allocate a GridRowExtra for rows that have
    // nothing to keep.
    GridRowExtra& Extra()
    {
        if (!extra)
            extra = std::make_unique<GridRowExtra>();
        return *extra;
    }
};

// Rows as values; the new-row placeholder is a row past the stored ones.
class GridModel : public QAbstractTableModel {
public:
    explicit GridModel(PlatformDataGridView* grid) : QAbstractTableModel(grid), grid_(grid) { }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override
    {
        // The placeholder counts as a row here: with 5 stored rows and newRow set the views see 6,
        // and index 5 is the placeholder. Code that indexes the rows vector has to check against
        // RealRowCount, not this count. A valid parent gets 0, as a table has no child rows.
        return parent.isValid() ? 0 : static_cast<int>(rows.size()) + (newRow ? 1 : 0);
    }
    int columnCount(const QModelIndex& parent = QModelIndex()) const override { return parent.isValid() ? 0 : columns; }
    QVariant data(const QModelIndex& index, int role) const override
    {
        if (!index.isValid())
            return {};
        // The text is worked out on request and not cached. The style is a local copy because
        // formatting takes it by reference and can change it.
        if (role == Qt::DisplayRole) {
            DataGridViewCellStyle style = grid_->InheritedStyle(index.column(), index.row());
            return grid_->FormattedValue(index.column(), index.row(), style);
        }
        if (role == Qt::EditRole)
            return grid_->Value(index.column(), index.row());
        return {};
    }
    // Read-only cells are reported as editable too. The read-only rules are applied in the grid's
    // edit override, which asks IsCellReadOnly before an editor opens.
    Qt::ItemFlags flags(const QModelIndex& index) const override
    {
        if (!index.isValid())
            return Qt::NoItemFlags;
        return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable;
    }
    // Empty because GridHeaderView paints the headers from the column and row data itself.
    QVariant headerData(int, Qt::Orientation, int) const override { return {}; }

    // These wrappers open the base model's protected notifications to the grid. The rows, columns
    // or newRow member must change between the begin and the end call of a pair, because the views
    // rely on the old counts at the begin and read the new ones at the end.
    void BeginInsert(int first, int last) { beginInsertRows(QModelIndex(), first, last); }
    void EndInsert() { endInsertRows(); }
    void BeginRemove(int first, int last) { beginRemoveRows(QModelIndex(), first, last); }
    void EndRemove() { endRemoveRows(); }
    void BeginInsertColumn(int c) { beginInsertColumns(QModelIndex(), c, c); }
    void EndInsertColumn() { endInsertColumns(); }
    void BeginRemoveColumn(int c) { beginRemoveColumns(QModelIndex(), c, c); }
    void EndRemoveColumn() { endRemoveColumns(); }
    void BeginReset() { beginResetModel(); }
    void EndReset() { endResetModel(); }

    std::vector<GridRow> rows;
    int columns = 0;
    bool newRow = true;

private:
    PlatformDataGridView* grid_;
};

// Paints every cell through the grid and makes the editing controls.
class GridDelegate : public QStyledItemDelegate {
public:
    explicit GridDelegate(PlatformDataGridView* grid) : QStyledItemDelegate(grid), grid_(grid) { }

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        // A painter without clipping has no useful clip bounds, so the cell's own rectangle stands
        // in for them.
        const QRect clip = painter->hasClipping() ? painter->clipBoundingRect().toAlignedRect() : option.rect;
        grid_->PaintCell(*painter, clip, option.rect, index.column(), index.row());
    }
    QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex& index) const override
    {
        // 100 is the fallback when the index names no column, the same as the header's default
        // section size.
        const DataGridViewColumn* c = grid_->Columns().Item(index.column());
        return QSize(c ? c->Width() : 100, grid_->RowHeight(index.row()));
    }
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex& index) const override
    {
        return grid_->CreateEditingControl(parent, index.column(), index.row());
    }
    void setEditorData(QWidget* editor, const QModelIndex& index) const override
    {
        grid_->SetEditorData(editor, index.column(), index.row());
    }
    void setModelData(QWidget* editor, QAbstractItemModel*, const QModelIndex& index) const override
    {
        grid_->CommitEditorData(editor, index.column(), index.row());
    }
    // Places the editor where the cell wants it instead of over the whole item, in viewport
    // coordinates.
    void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem&, const QModelIndex& index) const override
    {
        editor->setGeometry(grid_->EditorGeometry(index.column(), index.row()));
    }

private:
    PlatformDataGridView* grid_;
};

// Column and row headers painted as the grid's header cells, with the
// sizes the grid sets.
class GridHeaderView : public QHeaderView {
public:
    GridHeaderView(Qt::Orientation o, PlatformDataGridView* grid) : QHeaderView(o, grid), grid_(grid)
    {
        // One pixel is the lowest size the header accepts, so narrow columns and low rows set by
        // the grid are not widened to the style's own minimum.
        setMinimumSectionSize(1);
        setHighlightSections(false);
        setSectionsClickable(true);
        setMinimumWidth(0);
        setMinimumHeight(0);
    }
    QSize sizeHint() const override
    {
        // The grid's own size replaces the base hint in the one direction that the orientation
        // leaves open. In AutoSize mode the height is the font height plus a scaled 8, so a font
        // 16 pixels high gives 24 when nothing is scaled.
        QSize s = QHeaderView::sizeHint();
        if (orientation() == Qt::Horizontal) {
            int h = grid_->ColumnHeadersHeight();
            if (grid_->ColumnHeadersHeightSizeMode() == DataGridViewColumnHeadersHeightSizeMode::AutoSize)
                h = fontMetrics().height() + Orvane::Application::DpiHelper::ToDevice(8);
            s.setHeight(h);
        } else {
            s.setWidth(grid_->RowHeadersWidth());
        }
        return s;
    }

protected:
    void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override
    {
        if (!rect.isValid())
            return;
        if (orientation() == Qt::Horizontal)
            grid_->PaintColumnHeaderCell(*painter, rect, logicalIndex);
        else
            grid_->PaintRowHeader(*painter, rect, logicalIndex);
    }
    void paintEvent(QPaintEvent* e) override
    {
        QHeaderView::paintEvent(e);
        // The band past the last section shows the grid's background.
        const int end = length() - offset();
        // Sections 300 long and scrolled by 40 end at 260, so in a viewport 400 wide the fill
        // covers the last 140 pixels. It comes after the base call in order to cover what was
        // painted there.
        QPainter p(viewport());
        if (orientation() == Qt::Horizontal) {
            if (end < viewport()->width())
                p.fillRect(QRect(end, 0, viewport()->width() - end, viewport()->height()), grid_->BackgroundColor());
        } else if (end < viewport()->height()) {
            p.fillRect(QRect(0, end, viewport()->width(), viewport()->height() - end), grid_->BackgroundColor());
        }
    }
    void mousePressEvent(QMouseEvent* e) override
    {
        // The grid goes first, so its selection is made before the base class starts to track the
        // press for a click or a resize. A handler run by the grid may delete the header, hence
        // the check before the base call.
        QPointer<GridHeaderView> self(this);
        grid_->HeaderPressed(orientation(), e, this);
        if (self)
            QHeaderView::mousePressEvent(e);
    }
    void mouseReleaseEvent(QMouseEvent* e) override
    {
        QPointer<GridHeaderView> self(this);
        // The base class goes first here: it emits sectionClicked, which may sort the grid, and
        // the mouse-up event follows once that is done.
        QHeaderView::mouseReleaseEvent(e);
        if (self)
            grid_->HeaderReleased(orientation(), e, this);
    }

private:
    PlatformDataGridView* grid_;
};

} // namespace Detail

namespace {

// A stable merge sort of indexes that stays in bounds even when the
// comparer is not a consistent order (a host comparer may not be).
void StableSortIndexes(std::vector<int>& order, const std::function<bool(int, int)>& less)
{
    // Runs of the given width are merged in pairs into the buffer, and the two vectors swap after
    // a pass, so order holds the latest result. Five indexes take passes of width 1, 2 and 4. The
    // loop limits come from lo, mid and hi and not from the comparer, so a comparer that
    // contradicts itself gives an odd order but no access outside the vectors.
    const size_t n = order.size();
    std::vector<int> buffer(n);
    for (size_t width = 1; width < n; width *= 2) {
        for (size_t lo = 0; lo < n; lo += 2 * width) {
            const size_t mid = std::min(lo + width, n);
            const size_t hi = std::min(lo + 2 * width, n);
            size_t i = lo, j = mid, k = lo;
            // The right-hand element is taken when it is strictly less, so equal elements keep
            // their order. Testing for less-or-equal would lose the stability.
            while (i < mid && j < hi)
                buffer[k++] = less(order[j], order[i]) ? order[j++] : order[i++];
            while (i < mid)
                buffer[k++] = order[i++];
            while (j < hi)
                buffer[k++] = order[j++];
        }
        order.swap(buffer);
    }
}

// Invalid and null values come first and equal each other. Two numbers are compared as doubles, so
// 9 comes before 10, while a number against a text is compared as strings, where 10 comes before
// 9.
int CompareValues(const QVariant& a, const QVariant& b)
{
    const bool na = !a.isValid() || a.isNull();
    const bool nb = !b.isValid() || b.isNull();
    if (na || nb)
        return na == nb ? 0 : (na ? -1 : 1);
    if (Detail::IsNumberValue(a) && Detail::IsNumberValue(b)) {
        const double x = a.toDouble(), y = b.toDouble();
        return x < y ? -1 : (x > y ? 1 : 0);
    }
    const QString x = a.toString(), y = b.toString();
    const int c = QString::compare(x, y, Qt::CaseInsensitive);
    // Case decides between strings that are otherwise equal, which keeps apple and Apple side by
    // side but in a fixed order.
    return c != 0 ? c : QString::compare(x, y, Qt::CaseSensitive);
}

// Finds the value for a bound column: by key in a map or hash, otherwise by property name through
// the type's meta-object. An empty name, an unknown key or property and a type without a
// meta-object give an invalid variant, which the grid treats as an empty cell.
QVariant ReadProperty(const QVariant& item, const QString& name)
{
    if (name.isEmpty())
        return {};
    if (item.typeId() == QMetaType::QVariantMap)
        return item.toMap().value(name);
    if (item.typeId() == QMetaType::QVariantHash)
        return item.toHash().value(name);
    const QMetaObject* mo = item.metaType().metaObject();
    if (!mo)
        return {};
    const int p = mo->indexOfProperty(name.toUtf8().constData());
    if (p < 0)
        return {};
    return mo->property(p).readOnGadget(item.constData());
}

constexpr int kNoLimit = INT_MAX;

} // namespace

// --- Collections ---

int PlatformDataGridView::ColumnCollection::Count() const
{
    return static_cast<int>(owner_->columnList_.size());
}

// An index out of range gives null rather than an exception, and the painting and style code
// relies on that to skip. The grid keeps ownership of the column.
DataGridViewColumn* PlatformDataGridView::ColumnCollection::Item(int index) const
{
    if (index < 0 || index >= Count())
        return nullptr;
    return owner_->columnList_[static_cast<size_t>(index)].get();
}

// Names need not be unique: the first match in list order wins, with case ignored.
DataGridViewColumn* PlatformDataGridView::ColumnCollection::Item(const QString& name) const
{
    for (const auto& c : owner_->columnList_) {
        if (c->Name().compare(name, Qt::CaseInsensitive) == 0)
            return c.get();
    }
    return nullptr;
}

int PlatformDataGridView::ColumnCollection::Add(DataGridViewColumn* column)
{
    Insert(Count(), column);
    return Count() - 1;
}

int PlatformDataGridView::ColumnCollection::Add(const QString& name, const QString& headerText)
{
    auto* c = new DataGridViewTextBoxColumn;
    c->SetName(name);
    c->SetHeaderText(headerText);
    return Add(c);
}

// Columns go in one at a time through Insert, so a null or already owned column throws after the
// ones before it have been added.
void PlatformDataGridView::ColumnCollection::AddRange(const QList<DataGridViewColumn*>& columns)
{
    for (DataGridViewColumn* c : columns)
        Add(c);
}

// Takes ownership of the column once both checks pass; when one throws, the pointer still belongs
// to the caller. The index is clamped, so 10 in a grid of 3 columns appends at 3.
void PlatformDataGridView::ColumnCollection::Insert(int index, DataGridViewColumn* column)
{
    if (!column)
        throw Platform::ArgumentNullException("dataGridViewColumn");
    if (column->DataGridView())
        throw Platform::ArgumentException("the column already belongs to a grid", "dataGridViewColumn");
    owner_->InsertColumn(std::clamp(index, 0, Count()), column);
}

void PlatformDataGridView::ColumnCollection::Remove(DataGridViewColumn* column)
{
    const int i = IndexOf(column);
    if (i < 0)
        throw Platform::ArgumentException("the column does not belong to this grid", "dataGridViewColumn");
    owner_->RemoveColumn(i);
}

void PlatformDataGridView::ColumnCollection::RemoveAt(int index)
{
    if (index < 0 || index >= Count())
        throw Platform::ArgumentOutOfRangeException("index", "no column at that index");
    owner_->RemoveColumn(index);
}

void PlatformDataGridView::ColumnCollection::Clear()
{
    // Removing from the end keeps the indexes of the remaining columns from shifting.
    // ColumnRemoved is raised once per column.
    while (Count() > 0)
        owner_->RemoveColumn(Count() - 1);
}

int PlatformDataGridView::ColumnCollection::IndexOf(const DataGridViewColumn* column) const
{
    for (int i = 0; i < Count(); ++i) {
        if (owner_->columnList_[static_cast<size_t>(i)].get() == column)
            return i;
    }
    return -1;
}

QList<DataGridViewColumn*> PlatformDataGridView::ColumnCollection::ToList() const
{
    QList<DataGridViewColumn*> list;
    for (const auto& c : owner_->columnList_)
        list.append(c.get());
    return list;
}

// Includes the new-row placeholder when there is one, so the last valid index here may be a row
// that is not stored yet.
int PlatformDataGridView::RowCollection::Count() const
{
    return owner_->RowCount();
}

int PlatformDataGridView::RowCollection::Add()
{
    return Add(1);
}

// New rows go in at RealRowCount, ahead of the placeholder, so the placeholder stays last. The
// result is the index of the first new row; a count of zero or less adds nothing and still returns
// that position.
int PlatformDataGridView::RowCollection::Add(int count)
{
    const int at = owner_->RealRowCount();
    owner_->InsertRows(at, std::max(count, 0), nullptr);
    return at;
}

int PlatformDataGridView::RowCollection::Add(const QVariantList& values)
{
    const int at = owner_->RealRowCount();
    const QList<QVariantList> rows { values };
    owner_->InsertRows(at, 1, &rows);
    return at;
}

int PlatformDataGridView::RowCollection::AddRange(const QList<QVariantList>& rows)
{
    const int at = owner_->RealRowCount();
    owner_->InsertRows(at, static_cast<int>(rows.size()), &rows);
    return at;
}

void PlatformDataGridView::RowCollection::Insert(int index, const QVariantList& values)
{
    const QList<QVariantList> rows { values };
    owner_->InsertRows(std::clamp(index, 0, owner_->RealRowCount()), 1, &rows);
}

void PlatformDataGridView::RowCollection::Insert(int index, int count)
{
    owner_->InsertRows(std::clamp(index, 0, owner_->RealRowCount()), std::max(count, 0), nullptr);
}

void PlatformDataGridView::RowCollection::RemoveAt(int index)
{
    RemoveRange(index, 1);
}

// A bad start index or count is ignored, and a count that runs past the end is cut: with 5 stored
// rows, index 3 and count 10 remove 2. The limit is the stored rows, so the placeholder cannot be
// removed this way. RemoveRows itself does not check its range.
void PlatformDataGridView::RowCollection::RemoveRange(int index, int count)
{
    const int real = owner_->RealRowCount();
    if (index < 0 || index >= real || count <= 0)
        return;
    owner_->RemoveRows(index, std::min(count, real - index));
}

void PlatformDataGridView::RowCollection::Clear()
{
    owner_->ClearRows();
}

// --- Construction ---

PlatformDataGridView::PlatformDataGridView(QWidget* parent)
    : QTableView(parent),
      model_(new Detail::GridModel(this)),
      delegate_(new Detail::GridDelegate(this)),
      columnHeader_(new Detail::GridHeaderView(Qt::Horizontal, this)),
      rowHeader_(new Detail::GridHeaderView(Qt::Vertical, this)),
      columns_(this),
      rows_(this)
{
    // A name for assistive technology until the host gives its own.
    setAccessibleName(QStringLiteral("Grid"));
    // Tab moves between cells; Ctrl+Tab leaves the grid.
    Platform::LeaveWithControlTab(this);
    using Platform::SystemColors;
    backgroundColor_ = SystemColors::ControlDark();
    gridColor_ = SystemColors::ControlDark();
    defaultCellStyle_.SetBackColor(SystemColors::Window());
    defaultCellStyle_.SetForeColor(SystemColors::ControlText());
    defaultCellStyle_.SetSelectionBackColor(SystemColors::Highlight());
    defaultCellStyle_.SetSelectionForeColor(SystemColors::HighlightText());
    defaultCellStyle_.SetAlignment(DataGridViewContentAlignment::MiddleLeft);
    defaultCellStyle_.SetWrapMode(DataGridViewTriState::False);
    defaultCellStyle_.SetHasPadding(true);
    columnHeadersDefaultCellStyle_.SetBackColor(SystemColors::Control());
    columnHeadersDefaultCellStyle_.SetForeColor(SystemColors::WindowText());
    columnHeadersDefaultCellStyle_.SetSelectionBackColor(SystemColors::Highlight());
    columnHeadersDefaultCellStyle_.SetSelectionForeColor(SystemColors::HighlightText());
    columnHeadersDefaultCellStyle_.SetAlignment(DataGridViewContentAlignment::MiddleLeft);
    columnHeadersDefaultCellStyle_.SetWrapMode(DataGridViewTriState::True);
    rowHeadersDefaultCellStyle_ = columnHeadersDefaultCellStyle_;

    setFrameStyle(QFrame::Box | QFrame::Plain);
    setLineWidth(1);
    setHorizontalHeader(columnHeader_);
    setVerticalHeader(rowHeader_);
    setModel(model_);
    setItemDelegate(delegate_);
    setShowGrid(false);
    setWordWrap(false);
    // Scrolling by item makes the vertical scroll bar's value a count of shown rows, which
    // SetFirstDisplayedScrollingRowIndex relies on. The horizontal value is in pixels.
    setVerticalScrollMode(ScrollPerItem);
    setHorizontalScrollMode(ScrollPerPixel);
    // Moves have to arrive without a button held, because UpdateMouseCell derives the enter, leave
    // and move events from them.
    setMouseTracking(true);
    viewport()->setMouseTracking(true);
    viewport()->setAutoFillBackground(true);
    {
        // The area not covered by cells shows the viewport's palette, so both roles get the
        // background colour. SetBackgroundColor repeats this when the colour changes.
        QPalette p = viewport()->palette();
        p.setColor(QPalette::Base, backgroundColor_);
        p.setColor(QPalette::Window, backgroundColor_);
        viewport()->setPalette(p);
    }
    rowHeader_->setDefaultSectionSize(rowTemplateHeight_);
    rowHeader_->setSectionResizeMode(QHeaderView::Interactive);
    columnHeader_->setDefaultSectionSize(100);
    columnHeader_->setSectionResizeMode(QHeaderView::Interactive);
    columnHeader_->setStretchLastSection(false);

    // Header presses select by the grid's own rules, not the table's.
    disconnect(columnHeader_, &QHeaderView::sectionPressed, this, nullptr);
    // Without these disconnects QTableView would select a whole row or column on a header press,
    // on top of what HeaderPressed selects.
    disconnect(columnHeader_, &QHeaderView::sectionEntered, this, nullptr);
    disconnect(rowHeader_, &QHeaderView::sectionPressed, this, nullptr);
    disconnect(rowHeader_, &QHeaderView::sectionEntered, this, nullptr);
    connect(columnHeader_, &QHeaderView::sectionClicked, this,
        [this](int section) { HeaderClicked(Qt::Horizontal, section, QApplication::keyboardModifiers()); });
    // Resizes arrive here from the user's drag as well as from the grid's own layout; a raised
    // fillLayoutDepth_ marks the latter. Ignoring a size of zero keeps the hiding of a column from
    // being stored as its width.
    connect(columnHeader_, &QHeaderView::sectionResized, this, [this](int logical, int, int newSize) {
        DataGridViewColumn* c = columns_.Item(logical);
        if (!c || newSize <= 0)
            return;
        const bool byUser = fillLayoutDepth_ == 0 && !columnHeader_->isSectionHidden(logical);
        // A filling column has no width of its own to set: ColumnWidthSet turns the dragged size
        // into weights and lays out again, which also moves the section to the size it finally
        // gets.
        if (byUser && c->IsFill()) {
            ColumnWidthSet(c, newSize);
            return;
        }
        // LayoutFillColumns stores the new width before it resizes the section, so its resizes end
        // here and the event is not raised twice.
        if (c->width_ == newSize)
            return;
        c->width_ = newSize;
        DataGridViewColumnEventArgs e(c);
        OnColumnWidthChanged(e);
        if (byUser)
            LayoutFillColumns();
    });
    connect(rowHeader_, &QHeaderView::sectionResized, this, [this](int logical, int, int newSize) {
        // Only the user's resizing is stored; the grid's own geometry
        // changes come from the stored heights.
        if (applyingRowGeometry_ > 0 || logical < 0 || logical >= RealRowCount() || newSize <= 0)
            return;
        Detail::GridRow& r = model_->rows[static_cast<size_t>(logical)];
        // A row dragged back to the template height drops its own height, and a row without extra
        // data does not get any just to say so.
        if (newSize == rowTemplateHeight_ && !r.extra)
            return;
        r.Extra().height = newSize == rowTemplateHeight_ ? -1 : newSize;
    });
    // The table starts with its own selection behaviour and edit triggers, so the initial values
    // of these fields are applied once here.
    ApplySelectionMode();
    SetEditMode(editMode_);
}

PlatformDataGridView::~PlatformDataGridView()
{
    // An editor still open must not report to a grid half destroyed.
    if (editingControl_)
        editingControl_->removeEventFilter(this);
}

int PlatformDataGridView::RowCount() const
{
    return model_->rowCount();
}

int PlatformDataGridView::RealRowCount() const
{
    return static_cast<int>(model_->rows.size());
}

int PlatformDataGridView::ColumnCount() const
{
    return columns_.Count();
}

// --- Columns ---

void PlatformDataGridView::InsertColumn(int index, DataGridViewColumn* column)
{
    // An open editor is tied to a column index, which the insertion may shift, so the edit is
    // committed and closed first.
    EndEdit();
    column->grid_ = this;
    // A column without a template gets a text cell, so that SharedCell has something to return for
    // its positions.
    if (!column->cellTemplate_)
        column->cellTemplate_ = std::make_unique<DataGridViewTextBoxCell>();
    column->AttachTemplate();
    model_->BeginInsertColumn(index);
    columnList_.insert(columnList_.begin() + index, std::unique_ptr<DataGridViewColumn>(column));
    // Row lists may be shorter than the column count, so a gap is opened only where a list reaches
    // past the index. With values A and B, an insertion at 1 gives A, empty, B; a row holding A
    // alone is left as it is, since its missing end reads as empty.
    for (auto& row : model_->rows) {
        if (row.values.size() > index)
            row.values.insert(index, QVariant());
        if (row.extra) {
            if (static_cast<int>(row.extra->cells.size()) > index)
                row.extra->cells.insert(row.extra->cells.begin() + index, nullptr);
            if (static_cast<int>(row.extra->readOnly.size()) > index)
                row.extra->readOnly.insert(row.extra->readOnly.begin() + index, 0);
        }
    }
    model_->columns = static_cast<int>(columnList_.size());
    model_->EndInsertColumn();
    // Data-bound rows show the new column's property at once.
    if (!column->DataPropertyName().isEmpty()) {
        for (auto& row : model_->rows) {
            if (row.extra && row.extra->dataBoundItem.isValid()) {
                while (row.values.size() <= index)
                    row.values.append(QVariant());
                row.values[index] = ReadProperty(row.extra->dataBoundItem, column->DataPropertyName());
            }
        }
    }
    // Geometry comes after the model's end call, because the header has no section for the column
    // until then.
    ApplyColumnGeometry(column);
    LayoutFillColumns();
    DataGridViewColumnEventArgs e(column);
    OnColumnAdded(e);
}

void PlatformDataGridView::RemoveColumn(int index)
{
    EndEdit();
    // The column leaves the list but lives until this method returns, so ColumnRemoved handlers
    // can still read it. They must not keep the pointer, as the column is deleted right after.
    std::unique_ptr<DataGridViewColumn> column = std::move(columnList_[static_cast<size_t>(index)]);
    model_->BeginRemoveColumn(index);
    columnList_.erase(columnList_.begin() + index);
    // Values, own cells and read-only flags are parallel lists by column index, so the same
    // position is dropped from all three. One left behind would shift onto the neighbouring
    // column.
    for (auto& row : model_->rows) {
        if (row.values.size() > index)
            row.values.removeAt(index);
        if (row.extra) {
            if (static_cast<int>(row.extra->cells.size()) > index)
                row.extra->cells.erase(row.extra->cells.begin() + index);
            if (static_cast<int>(row.extra->readOnly.size()) > index)
                row.extra->readOnly.erase(row.extra->readOnly.begin() + index);
        }
    }
    model_->columns = static_cast<int>(columnList_.size());
    model_->EndRemoveColumn();
    // sortedColumn_ is a plain pointer and would dangle once the column is deleted. The remembered
    // press is dropped as well, because its column index may now name another column.
    if (sortedColumn_ == column.get())
        sortedColumn_ = nullptr;
    if (mouseCell_.ColumnIndex >= ColumnCount())
        mouseCell_ = {};
    pressCell_ = {};
    column->grid_ = nullptr;
    column->AttachTemplate();
    LayoutFillColumns();
    DataGridViewColumnEventArgs e(column.get());
    OnColumnRemoved(e);
}

void PlatformDataGridView::ApplyColumnGeometry(DataGridViewColumn* column)
{
    const int i = columns_.IndexOf(column);
    if (i < 0)
        return;
    // The raised depth tells the sectionResized handler that the grid, not the user, is resizing,
    // and makes LayoutFillColumns return at once if the resize leads back to it. A hidden section
    // is not resized; its width is applied when it is shown again.
    ++fillLayoutDepth_;
    columnHeader_->setSectionHidden(i, !column->Visible());
    if (column->Visible() && columnHeader_->sectionSize(i) != column->Width())
        columnHeader_->resizeSection(i, column->Width());
    columnHeader_->setSectionResizeMode(
        i, allowUserToResizeColumns_ && column->Resizable() ? QHeaderView::Interactive : QHeaderView::Fixed);
    --fillLayoutDepth_;
}

void PlatformDataGridView::ColumnChanged(DataGridViewColumn* column)
{
    ApplyColumnGeometry(column);
    LayoutFillColumns();
    columnHeader_->viewport()->update();
    InvalidateColumn(columns_.IndexOf(column));
}

void PlatformDataGridView::ColumnWidthSet(DataGridViewColumn* column, int width)
{
    const int index = columns_.IndexOf(column);
    if (index < 0)
        return;
    width = std::max(width, column->MinimumWidth());
    // A fixed or hidden column takes the width as given, and the filling columns then share what
    // is left. No weights change on this path.
    if (!column->IsFill() || !column->Visible()) {
        if (width == column->width_ && columnHeader_->sectionSize(index) == width)
            return;
        column->width_ = width;
        ApplyColumnGeometry(column);
        DataGridViewColumnEventArgs e(column);
        OnColumnWidthChanged(e);
        LayoutFillColumns();
        return;
    }
    // A filling column given a width: its share and the shares of the
    // filling columns after it change so that it takes that width and they
    // divide the rest; the columns before it keep theirs.
    std::vector<DataGridViewColumn*> fill;
    int fixed = 0;
    for (const auto& c : columnList_) {
        if (!c->Visible())
            continue;
        if (c->IsFill())
            fill.push_back(c.get());
        else
            fixed += c->width_;
    }
    // At least 1, because perPixel divides by it.
    const int available = std::max(viewport()->width() - fixed, 1);
    double totalWeight = 0;
    for (auto* c : fill)
        totalWeight += c->fillWeight_;
    // The column is visible and filling at this point, so it is in the list and self is a valid
    // position.
    const auto self = std::find(fill.begin(), fill.end(), column);
    int before = 0;
    for (auto it = fill.begin(); it != self; ++it)
        before += (*it)->width_;
    double afterWeight = 0;
    for (auto it = self + 1; it != fill.end(); ++it)
        afterWeight += (*it)->fillWeight_;
    // One pixel is held back for each filling column to the right, so that they keep a share. With
    // 400 pixels available, 134 taken before and one column after, the limit is 400 - 134 - 1 =
    // 265.
    const bool hasAfter = self + 1 != fill.end();
    const int maxWidth
        = hasAfter ? available - before - static_cast<int>(std::distance(self + 1, fill.end())) : available - before;
    width = std::clamp(width, column->MinimumWidth(), std::max(maxWidth, column->MinimumWidth()));
    // Widths times this factor become the new weights, which keeps their sum. Three columns of
    // weight 100 in 400 pixels are 134, 133 and 133 wide; setting the middle one to 200 gives 0.75
    // per pixel and weights of 100.5, 150 and 49.5, which lay out as 134, 200 and 66. The lower
    // bound of 0.001 keeps a weight above zero, so that the column can grow again.
    const double perPixel = totalWeight / available;
    for (auto it = fill.begin(); it != self; ++it)
        (*it)->fillWeight_ = static_cast<float>(std::max((*it)->width_ * perPixel, 1e-3));
    column->fillWeight_ = static_cast<float>(std::max(width * perPixel, 1e-3));
    if (hasAfter && afterWeight > 0) {
        const double rest = std::max(available - before - width, 0) * perPixel;
        for (auto it = self + 1; it != fill.end(); ++it)
            (*it)->fillWeight_ = static_cast<float>(std::max((*it)->fillWeight_ / afterWeight * rest, 1e-3));
    }
    // An impossible width makes updateGeometries lay out again later, in case the call below
    // returns early because a layout is already running.
    lastFillWidth_ = -1;
    LayoutFillColumns();
}

void PlatformDataGridView::LayoutFillColumns()
{
    // Resizing a section can lead back here through the header's signals or updateGeometries; the
    // depth stops that recursion.
    if (fillLayoutDepth_ > 0)
        return;
    std::vector<DataGridViewColumn*> fill;
    int fixed = 0;
    double totalWeight = 0;
    for (const auto& c : columnList_) {
        if (!c->Visible())
            continue;
        if (c->IsFill()) {
            fill.push_back(c.get());
            totalWeight += c->fillWeight_;
        } else {
            fixed += c->width_;
        }
    }
    // Recorded even when no column fills, so that updateGeometries sees an unchanged width and
    // does not keep calling.
    lastFillWidth_ = viewport()->width();
    if (fill.empty() || totalWeight <= 0)
        return;
    // Negative when the fixed columns are wider than the viewport. The shares are then worked out
    // from 0, and the filling columns shrink to their minimum widths.
    const int available = viewport()->width() - fixed;
    std::vector<int> widths(fill.size());
    int used = 0;
    for (size_t i = 0; i < fill.size(); ++i) {
        // Three equal weights in 400 pixels give 133 each, 399 in total, and the loop further down
        // hands the leftover pixel to the first. If minimum widths push the sum past the available
        // width, there is nothing to hand out and the columns run beyond the right edge.
        const int w = static_cast<int>(std::floor(std::max(available, 0) * fill[i]->fillWeight_ / totalWeight));
        widths[i] = std::max(w, fill[i]->MinimumWidth());
        used += widths[i];
    }
    // Pixels left by rounding down go to the columns from the left, so the
    // filling columns end exactly at the right edge.
    for (size_t i = 0; used < available && i < fill.size(); ++i, ++used)
        ++widths[i];
    // A width is stored before its section is resized, so the resize handler finds no difference.
    // The events wait in the changed list until the widths are final, otherwise a handler could
    // read a half-finished layout.
    ++fillLayoutDepth_;
    std::vector<DataGridViewColumn*> changed;
    for (size_t i = 0; i < fill.size(); ++i) {
        const int index = columns_.IndexOf(fill[i]);
        if (fill[i]->width_ != widths[i])
            changed.push_back(fill[i]);
        fill[i]->width_ = widths[i];
        if (columnHeader_->sectionSize(index) != widths[i])
            columnHeader_->resizeSection(index, widths[i]);
    }
    --fillLayoutDepth_;
    QPointer<PlatformDataGridView> self(this);
    for (DataGridViewColumn* c : changed) {
        DataGridViewColumnEventArgs e(c);
        OnColumnWidthChanged(e);
        if (!self)
            return;
    }
}

// --- Rows ---

void PlatformDataGridView::InsertRows(int index, int count, const QList<QVariantList>* values)
{
    // A count of zero has to return early, because beginInsertRows expects a last row that is not
    // before the first. The index is not checked here; callers pass one from 0 to RealRowCount.
    if (count <= 0)
        return;
    model_->BeginInsert(index, index + count - 1);
    std::vector<Detail::GridRow> added(static_cast<size_t>(count));
    if (values) {
        for (int i = 0; i < count && i < values->size(); ++i) {
            // A list longer than the column count is cut. A shorter one is kept short, and Value
            // reads its missing end as invalid.
            QVariantList v = values->at(i);
            if (v.size() > ColumnCount())
                v.resize(ColumnCount());
            added[static_cast<size_t>(i)].values = std::move(v);
        }
    }
    model_->rows.insert(
        model_->rows.begin() + index, std::make_move_iterator(added.begin()), std::make_move_iterator(added.end()));
    model_->EndInsert();
    // Rows behind the new ones have moved, and their own cells carry a row index. An append moves
    // nothing: 1 row added at 3 gives 4 rows, and 3 is not below 4 - 1, so the pass is skipped.
    // The new rows themselves have no own cells yet.
    if (index < RealRowCount() - count)
        ReindexOwnCells(index);
    DataGridViewRowsEventArgs e(index, count);
    OnRowsAdded(e);
}

void PlatformDataGridView::RemoveRows(int index, int count)
{
    // The edit is committed before the rows go, because afterwards its row index could name
    // another row.
    EndEdit();
    model_->BeginRemove(index, index + count - 1);
    // Move the rows out first: their own cells are deleted after the model
    // no longer lists them.
    std::vector<Detail::GridRow> removed(std::make_move_iterator(model_->rows.begin() + index),
        std::make_move_iterator(model_->rows.begin() + index + count));
    model_->rows.erase(model_->rows.begin() + index, model_->rows.begin() + index + count);
    model_->EndRemove();
    ReindexOwnCells(index);
    // The hovered cell is forgotten when its row index no longer exists. The pressed cell is
    // forgotten in either case, so that a release after the removal is not taken for a click on
    // the row that moved up.
    if (mouseCell_.RowIndex >= RowCount())
        mouseCell_ = {};
    pressCell_ = {};
    // The own cells are deleted before the event, so RowsRemoved handlers run when they are
    // already gone.
    removed.clear();
    DataGridViewRowsEventArgs e(index, count);
    OnRowsRemoved(e);
}

void PlatformDataGridView::ClearRows()
{
    const int count = RealRowCount();
    if (count == 0)
        return;
    RemoveRows(0, count);
}

void PlatformDataGridView::ReindexOwnCells(int firstRow)
{
    const int n = RealRowCount();
    // Rows above the first changed one keep their index. Rows without own cells need nothing,
    // since a template cell is told the row index in the calls made to it.
    for (int r = std::max(firstRow, 0); r < n; ++r) {
        auto& extra = model_->rows[static_cast<size_t>(r)].extra;
        if (!extra)
            continue;
        for (auto& cell : extra->cells) {
            if (cell)
                cell->rowIndex_ = r;
        }
    }
}

void PlatformDataGridView::ApplyRowGeometry()
{
    // While this count is raised, the resize handler does not take the sizes set here for the
    // user's. Rows without extra data use the header's default size and are skipped.
    ++applyingRowGeometry_;
    const int n = RealRowCount();
    for (int r = 0; r < n; ++r) {
        const auto& extra = model_->rows[static_cast<size_t>(r)].extra;
        if (!extra)
            continue;
        if (extra->height > 0)
            rowHeader_->resizeSection(r, extra->height);
        if (extra->hidden)
            rowHeader_->setSectionHidden(r, true);
    }
    --applyingRowGeometry_;
}

bool PlatformDataGridView::IsNewRow(int rowIndex) const
{
    return model_->newRow && rowIndex == RealRowCount();
}

int PlatformDataGridView::RowHeight(int rowIndex) const
{
    if (rowIndex < 0 || rowIndex >= RowCount())
        return 0;
    // The answer comes from the stored data and not from the header, so a hidden row gives the
    // height it will have when shown.
    if (rowIndex < RealRowCount()) {
        const auto& extra = model_->rows[static_cast<size_t>(rowIndex)].extra;
        if (extra && extra->height > 0)
            return extra->height;
    }
    return rowTemplateHeight_;
}

void PlatformDataGridView::SetRowHeight(int rowIndex, int height)
{
    if (rowIndex < 0 || rowIndex >= RealRowCount() || height <= 0)
        return;
    model_->rows[static_cast<size_t>(rowIndex)].Extra().height = height == rowTemplateHeight_ ? -1 : height;
    // The row's height is already stored, so the resize handler is told to stay out of this one.
    ++applyingRowGeometry_;
    rowHeader_->resizeSection(rowIndex, height);
    --applyingRowGeometry_;
}

bool PlatformDataGridView::IsRowVisible(int rowIndex) const
{
    if (rowIndex < 0 || rowIndex >= RowCount())
        return false;
    if (rowIndex < RealRowCount()) {
        const auto& extra = model_->rows[static_cast<size_t>(rowIndex)].extra;
        return !(extra && extra->hidden);
    }
    return true;
}

void PlatformDataGridView::SetRowVisible(int rowIndex, bool visible)
{
    if (rowIndex < 0 || rowIndex >= RealRowCount())
        return;
    model_->rows[static_cast<size_t>(rowIndex)].Extra().hidden = !visible;
    // Hiding a section gives it the size zero, which the resize handler ignores, so the row's
    // stored height survives until it is shown again.
    rowHeader_->setSectionHidden(rowIndex, !visible);
}

QVariant PlatformDataGridView::RowHeaderValue(int rowIndex) const
{
    if (rowIndex < 0 || rowIndex >= RealRowCount())
        return {};
    const auto& extra = model_->rows[static_cast<size_t>(rowIndex)].extra;
    return extra ? extra->headerValue : QVariant();
}

void PlatformDataGridView::SetRowHeaderValue(int rowIndex, const QVariant& value)
{
    if (rowIndex < 0 || rowIndex >= RealRowCount())
        return;
    model_->rows[static_cast<size_t>(rowIndex)].Extra().headerValue = value;
    rowHeader_->headerDataChanged(Qt::Vertical, rowIndex, rowIndex);
    rowHeader_->viewport()->update();
}

QVariant PlatformDataGridView::RowTag(int rowIndex) const
{
    if (rowIndex < 0 || rowIndex >= RealRowCount())
        return {};
    const auto& extra = model_->rows[static_cast<size_t>(rowIndex)].extra;
    return extra ? extra->tag : QVariant();
}

void PlatformDataGridView::SetRowTag(int rowIndex, const QVariant& tag)
{
    if (rowIndex >= 0 && rowIndex < RealRowCount())
        model_->rows[static_cast<size_t>(rowIndex)].Extra().tag = tag;
}

QVariant PlatformDataGridView::RowDataBoundItem(int rowIndex) const
{
    if (rowIndex < 0 || rowIndex >= RealRowCount())
        return {};
    const auto& extra = model_->rows[static_cast<size_t>(rowIndex)].extra;
    return extra ? extra->dataBoundItem : QVariant();
}

void PlatformDataGridView::SetDataSource(const QVariantList& items)
{
    // Old rows go first, with their own RowsRemoved event, so that the resize below fills an empty
    // list. An empty source therefore clears the grid and stops.
    EndEdit();
    ClearRows();
    dataSource_ = items;
    if (items.isEmpty())
        return;
    const int n = static_cast<int>(items.size());
    model_->BeginInsert(0, n - 1);
    model_->rows.resize(static_cast<size_t>(n));
    for (int r = 0; r < n; ++r) {
        Detail::GridRow& row = model_->rows[static_cast<size_t>(r)];
        // The item is kept and its properties are copied into the row's values once. SetValue
        // later changes that copy and not the item.
        row.Extra().dataBoundItem = items[r];
        row.values.reserve(ColumnCount());
        for (int c = 0; c < ColumnCount(); ++c)
            row.values.append(ReadProperty(items[r], columns_.Item(c)->DataPropertyName()));
    }
    model_->EndInsert();
    DataGridViewRowsEventArgs e(0, n);
    OnRowsAdded(e);
}

// --- Values and cells ---

QVariant PlatformDataGridView::Value(int columnIndex, int rowIndex) const
{
    // The placeholder fails the row test and reads as invalid, the same as a column past the end
    // of a short row.
    if (columnIndex < 0 || columnIndex >= ColumnCount() || rowIndex < 0 || rowIndex >= RealRowCount())
        return {};
    const QVariantList& values = model_->rows[static_cast<size_t>(rowIndex)].values;
    return columnIndex < values.size() ? values[columnIndex] : QVariant();
}

bool PlatformDataGridView::SetValue(int columnIndex, int rowIndex, const QVariant& value)
{
    // The limit is RowCount and not RealRowCount, because the placeholder accepts a value. The
    // read-only state is not looked at here: it binds the user's edits, in edit and
    // CommitEditorData, and not calls from code.
    if (columnIndex < 0 || columnIndex >= ColumnCount() || rowIndex < 0 || rowIndex >= RowCount())
        return false;
    if (IsNewRow(rowIndex)) {
        // A value for the placeholder makes it a row; a new placeholder follows.
        InsertRows(rowIndex, 1, nullptr);
        // Handlers of RowsAdded and UserAddedRow can remove the row again, so its index is tested
        // after both.
        if (rowIndex >= RealRowCount())
            return false;
        QPointer<PlatformDataGridView> self(this);
        emit UserAddedRow(rowIndex);
        if (!self || rowIndex >= RealRowCount())
            return false;
    }
    // Fetched after the events above, because adding or removing rows can move them in memory.
    QVariantList& values = model_->rows[static_cast<size_t>(rowIndex)].values;
    while (values.size() <= columnIndex)
        values.append(QVariant());
    // QVariant equality can hold across types, so the int 1 equals the double 1.0; the type test
    // makes such a change count. A value that is the same in both respects returns true without an
    // event.
    if (values[columnIndex] == value && values[columnIndex].metaType() == value.metaType())
        return true;
    values[columnIndex] = value;
    InvalidateCell(columnIndex, rowIndex);
    DataGridViewCellEventArgs e(columnIndex, rowIndex);
    OnCellValueChanged(e);
    return true;
}

DataGridViewCell* PlatformDataGridView::Cell(int columnIndex, int rowIndex)
{
    if (columnIndex < 0 || columnIndex >= ColumnCount() || rowIndex < 0 || rowIndex >= RealRowCount())
        return nullptr;
    // Gives this position a cell of its own, cloned from the column's template on first use, so
    // that it can be changed without touching other rows. That costs an allocation, so code that
    // only reads goes through SharedCell. The placeholder cannot have one and gives null.
    auto& extra = model_->rows[static_cast<size_t>(rowIndex)].Extra();
    if (static_cast<int>(extra.cells.size()) <= columnIndex)
        extra.cells.resize(static_cast<size_t>(ColumnCount()));
    auto& cell = extra.cells[static_cast<size_t>(columnIndex)];
    if (!cell) {
        DataGridViewColumn* column = columns_.Item(columnIndex);
        cell.reset(column->CellTemplate()->Clone());
        cell->grid_ = this;
        cell->column_ = column;
        cell->rowIndex_ = rowIndex;
    }
    return cell.get();
}

// The row's own cell wins, otherwise the column's template stands for the position. The template
// serves many rows, so it has to be told the row index and must not be changed on behalf of a
// single row. The grid or column owns the result. Placeholder rows also end up at the template.
DataGridViewCell* PlatformDataGridView::SharedCell(int columnIndex, int rowIndex) const
{
    DataGridViewColumn* column = columns_.Item(columnIndex);
    if (!column)
        return nullptr;
    if (rowIndex >= 0 && rowIndex < RealRowCount()) {
        const auto& extra = model_->rows[static_cast<size_t>(rowIndex)].extra;
        if (extra && static_cast<int>(extra->cells.size()) > columnIndex
            && extra->cells[static_cast<size_t>(columnIndex)])
            return extra->cells[static_cast<size_t>(columnIndex)].get();
    }
    return column->CellTemplate();
}

bool PlatformDataGridView::HasOwnCell(int columnIndex, int rowIndex) const
{
    DataGridViewCell* c = SharedCell(columnIndex, rowIndex);
    return c && !c->IsShared();
}

void PlatformDataGridView::SetCell(int columnIndex, int rowIndex, DataGridViewCell* cell)
{
    std::unique_ptr<DataGridViewCell> taken(cell);
    if (!cell || columnIndex < 0 || columnIndex >= ColumnCount() || rowIndex < 0 || rowIndex >= RealRowCount())
        return;
    if (cell->grid_)
        throw Platform::ArgumentException("the cell already belongs to a grid", "cell");
    auto& extra = model_->rows[static_cast<size_t>(rowIndex)].Extra();
    if (static_cast<int>(extra.cells.size()) <= columnIndex)
        extra.cells.resize(static_cast<size_t>(ColumnCount()));
    // The cell learns its grid, column and row before it is stored, as a clone does in Cell.
    // Storing it destroys an own cell that was there before.
    cell->grid_ = this;
    cell->column_ = columns_.Item(columnIndex);
    cell->rowIndex_ = rowIndex;
    extra.cells[static_cast<size_t>(columnIndex)] = std::move(taken);
    InvalidateCell(columnIndex, rowIndex);
}

QList<DataGridViewCellAddress> PlatformDataGridView::AllCellAddresses() const
{
    QList<DataGridViewCellAddress> all;
    const int rows = RowCount(), cols = ColumnCount();
    // The product is taken in qsizetype, because rows times columns can exceed an int. The
    // placeholder's cells are part of the list.
    all.reserve(static_cast<qsizetype>(rows) * cols);
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < cols; ++c)
            all.append({ c, r });
    }
    return all;
}

QList<DataGridViewCellAddress> PlatformDataGridView::SelectedCells() const
{
    QList<DataGridViewCellAddress> cells;
    const QItemSelection sel = selectionModel()->selection();
    std::set<std::pair<int, int>> seen;
    for (const QItemSelectionRange& range : sel) {
        for (int r = range.top(); r <= range.bottom(); ++r) {
            for (int c = range.left(); c <= range.right(); ++c) {
                // Selection ranges can overlap, so a cell could turn up twice and the set filters
                // repeats. A single range cannot repeat a cell, and the test then skips the set,
                // which saves a lot for a large block.
                if (sel.size() == 1 || seen.insert({ r, c }).second)
                    cells.append({ c, r });
            }
        }
    }
    // Ranges come in the order they were selected; the sort turns that into row by row, left to
    // right.
    std::sort(cells.begin(), cells.end(), [](const auto& a, const auto& b) {
        return a.RowIndex != b.RowIndex ? a.RowIndex < b.RowIndex : a.ColumnIndex < b.ColumnIndex;
    });
    return cells;
}

// Counting stops at the limit. One range of 1000 rows by 10 columns has an area of 10000, and with
// a limit of 2 the answer is 2; the area is 64-bit so that it cannot overflow. Several ranges may
// overlap, so their areas cannot be added, and distinct cells are gathered until the limit is
// reached.
int PlatformDataGridView::SelectedCellCount(int limit) const
{
    const QItemSelection sel = selectionModel()->selection();
    if (sel.isEmpty())
        return 0;
    if (sel.size() == 1) {
        const qint64 area = static_cast<qint64>(sel.first().width()) * sel.first().height();
        return static_cast<int>(std::min<qint64>(area, limit));
    }
    std::set<std::pair<int, int>> seen;
    for (const QItemSelectionRange& range : sel) {
        for (int r = range.top(); r <= range.bottom(); ++r) {
            for (int c = range.left(); c <= range.right(); ++c) {
                seen.insert({ r, c });
                if (static_cast<int>(seen.size()) >= limit)
                    return limit;
            }
        }
    }
    return static_cast<int>(seen.size());
}

DataGridViewCellStyle PlatformDataGridView::InheritedStyle(int columnIndex, int rowIndex) const
{
    // Four layers, the later laid over the earlier: the grid's default, the column, the rows
    // default and the cell. The widget's font goes in at the bottom, so there is one to fall back
    // on when the styles name none.
    DataGridViewCellStyle s = defaultCellStyle_;
    if (!s.Font())
        s.SetFont(font());
    if (const DataGridViewColumn* c = columns_.Item(columnIndex))
        s = c->DefaultCellStyle().Over(s);
    s = rowsDefaultCellStyle_.Over(s);
    if (const DataGridViewCell* cell = SharedCell(columnIndex, rowIndex))
        s = cell->Style().Over(s);
    return s;
}

// The wider setting wins: the grid, then the column, then the flag of the single cell, so a
// cleared flag cannot open a cell in a read-only column. An index outside the grid counts as
// read-only, which keeps an edit from starting there. The placeholder has no flags of its own.
bool PlatformDataGridView::IsCellReadOnly(int columnIndex, int rowIndex) const
{
    const DataGridViewColumn* c = columns_.Item(columnIndex);
    if (!c || rowIndex < 0 || rowIndex >= RowCount())
        return true;
    if (readOnly_ || c->ReadOnly())
        return true;
    if (rowIndex < RealRowCount()) {
        const auto& extra = model_->rows[static_cast<size_t>(rowIndex)].extra;
        if (extra && static_cast<int>(extra->readOnly.size()) > columnIndex
            && extra->readOnly[static_cast<size_t>(columnIndex)])
            return true;
    }
    return false;
}

void PlatformDataGridView::SetCellReadOnly(int columnIndex, int rowIndex, bool value)
{
    if (columnIndex < 0 || columnIndex >= ColumnCount() || rowIndex < 0 || rowIndex >= RealRowCount())
        return;
    auto& extra = model_->rows[static_cast<size_t>(rowIndex)].Extra();
    if (static_cast<int>(extra.readOnly.size()) <= columnIndex)
        extra.readOnly.resize(static_cast<size_t>(ColumnCount()), 0);
    extra.readOnly[static_cast<size_t>(columnIndex)] = value ? 1 : 0;
    InvalidateCell(columnIndex, rowIndex);
}

bool PlatformDataGridView::IsCellSelected(int columnIndex, int rowIndex) const
{
    if (columnIndex < 0 || columnIndex >= ColumnCount() || rowIndex < 0 || rowIndex >= RowCount())
        return false;
    return selectionModel()->isSelected(model_->index(rowIndex, columnIndex));
}

void PlatformDataGridView::SetCellSelected(int columnIndex, int rowIndex, bool value)
{
    if (columnIndex < 0 || columnIndex >= ColumnCount() || rowIndex < 0 || rowIndex >= RowCount())
        return;
    // Select and Deselect carry no Clear part, so the rest of the selection stays as it is.
    selectionModel()->select(
        model_->index(rowIndex, columnIndex), value ? QItemSelectionModel::Select : QItemSelectionModel::Deselect);
}

bool PlatformDataGridView::IsRowSelected(int rowIndex) const
{
    if (rowIndex < 0 || rowIndex >= RowCount() || ColumnCount() == 0)
        return false;
    return selectionModel()->isRowSelected(rowIndex, QModelIndex());
}

void PlatformDataGridView::SetRowSelected(int rowIndex, bool value)
{
    if (rowIndex < 0 || rowIndex >= RowCount() || ColumnCount() == 0)
        return;
    const QItemSelection row(model_->index(rowIndex, 0), model_->index(rowIndex, ColumnCount() - 1));
    selectionModel()->select(row, value ? QItemSelectionModel::Select : QItemSelectionModel::Deselect);
}

QList<int> PlatformDataGridView::SelectedRows() const
{
    QList<int> rows;
    const int cols = ColumnCount();
    if (cols == 0)
        return rows;
    // A range over the full width proves its rows at once. Rows reached in pieces, such as columns
    // 0 to 1 and 2 to 3 of four, are collected and then checked through the selection model. The
    // ordered set gives ascending indexes without repeats, and the Delete key handling relies on
    // that order.
    std::set<int> whole, partial;
    for (const QItemSelectionRange& range : selectionModel()->selection()) {
        for (int r = range.top(); r <= range.bottom(); ++r) {
            if (range.left() == 0 && range.right() == cols - 1)
                whole.insert(r);
            else
                partial.insert(r);
        }
    }
    for (int r : partial) {
        if (!whole.count(r) && selectionModel()->isRowSelected(r, QModelIndex()))
            whole.insert(r);
    }
    rows.reserve(static_cast<qsizetype>(whole.size()));
    for (int r : whole)
        rows.append(r);
    return rows;
}

QList<int> PlatformDataGridView::RowsWithSelectedCells() const
{
    // Spans are sorted by their top row, and next is the first row not listed yet. Spans 2 to 5
    // and 4 to 8 give 2 to 5 and then 6 to 8, and a span inside an earlier one adds nothing. The
    // result is ascending and without repeats, and no set of rows is needed.
    std::vector<std::pair<int, int>> spans;
    for (const QItemSelectionRange& range : selectionModel()->selection())
        spans.emplace_back(range.top(), range.bottom());
    std::sort(spans.begin(), spans.end());
    QList<int> rows;
    int next = INT_MIN;
    for (const auto& [top, bottom] : spans) {
        for (int r = std::max(top, next); r <= bottom; ++r)
            rows.append(r);
        next = std::max(next, bottom + 1);
    }
    return rows;
}

QList<int> PlatformDataGridView::SelectedColumns() const
{
    QList<int> cols;
    for (int c = 0; c < ColumnCount(); ++c) {
        if (IsColumnSelected(c))
            cols.append(c);
    }
    return cols;
}

bool PlatformDataGridView::IsColumnSelected(int columnIndex) const
{
    if (columnIndex < 0 || columnIndex >= ColumnCount() || RowCount() == 0)
        return false;
    // One range from the first row to the last answers at once; a column selected in pieces is
    // left to the slower check below. The last row includes the placeholder, so a range that stops
    // at the last stored row is not a whole column.
    for (const QItemSelectionRange& range : selectionModel()->selection()) {
        if (range.left() <= columnIndex && range.right() >= columnIndex && range.top() == 0
            && range.bottom() == RowCount() - 1)
            return true;
    }
    return selectionModel()->isColumnSelected(columnIndex, QModelIndex());
}

// --- Selection and current cell ---

void PlatformDataGridView::SetSelectionMode(DataGridViewSelectionMode mode)
{
    if (mode == selectionMode_)
        return;
    selectionMode_ = mode;
    // A selection made under the old mode may not fit the new one, for example single cells once
    // full rows are selected.
    ClearSelection();
    ApplySelectionMode();
}

void PlatformDataGridView::SetMultiSelect(bool value)
{
    if (value == multiSelect_)
        return;
    multiSelect_ = value;
    ApplySelectionMode();
}

void PlatformDataGridView::ApplySelectionMode()
{
    switch (selectionMode_) {
    case DataGridViewSelectionMode::FullRowSelect:
        setSelectionBehavior(SelectRows);
        break;
    case DataGridViewSelectionMode::FullColumnSelect:
        setSelectionBehavior(SelectColumns);
        break;
    // RowHeaderSelect and ColumnHeaderSelect end here as well: cells are picked one by one, and
    // whole rows or columns come from HeaderPressed.
    default:
        setSelectionBehavior(SelectItems);
        break;
    }
    QAbstractItemView::setSelectionMode(multiSelect_ ? ExtendedSelection : SingleSelection);
}

DataGridViewCellAddress PlatformDataGridView::CurrentCellAddress() const
{
    const QModelIndex i = selectionModel()->currentIndex();
    if (!i.isValid())
        return {};
    return { i.column(), i.row() };
}

void PlatformDataGridView::SetCurrentCellAddress(int columnIndex, int rowIndex)
{
    if (columnIndex < 0 || columnIndex >= ColumnCount() || rowIndex < 0 || rowIndex >= RowCount()) {
        // An address outside the grid means no current cell. The selection is left alone, as it is
        // on the path below.
        selectionModel()->clearCurrentIndex();
        return;
    }
    // Through the view, so that the cell is also where Shift extends from.
    noSelectCommand_ = true;
    setCurrentIndex(model_->index(rowIndex, columnIndex));
    noSelectCommand_ = false;
}

QItemSelectionModel::SelectionFlags PlatformDataGridView::selectionCommand(
    const QModelIndex& index, const QEvent* event) const
{
    // setCurrentIndex asks this method what to select. While SetCurrentCellAddress runs the answer
    // is nothing, so moving the current cell from code keeps the selection; otherwise the table's
    // own rules for mouse and keys apply.
    if (noSelectCommand_)
        return QItemSelectionModel::NoUpdate;
    return QTableView::selectionCommand(index, event);
}

void PlatformDataGridView::ClearSelection()
{
    selectionModel()->clearSelection();
}

void PlatformDataGridView::SelectAll()
{
    if (!multiSelect_ || RowCount() == 0 || ColumnCount() == 0)
        return;
    selectionModel()->select(QItemSelection(model_->index(0, 0), model_->index(RowCount() - 1, ColumnCount() - 1)),
        QItemSelectionModel::ClearAndSelect);
}

void PlatformDataGridView::BatchSelection(const std::function<void()>& f)
{
    // Batches may nest. Changes made inside are noted by selectionChanged, and the outermost batch
    // raises a single event at its end if there was one. The callback can run handlers that delete
    // the grid, and the counter is then left alone.
    ++selectionBatchDepth_;
    QPointer<PlatformDataGridView> self(this);
    f();
    if (!self)
        return;
    if (--selectionBatchDepth_ == 0 && selectionChangedPending_) {
        selectionChangedPending_ = false;
        OnSelectionChanged();
    }
}

void PlatformDataGridView::selectionChanged(const QItemSelection& selected, const QItemSelection& deselected)
{
    QTableView::selectionChanged(selected, deselected);
    if (selectionBatchDepth_ > 0) {
        selectionChangedPending_ = true;
        return;
    }
    Guard(-1, -1, [this] { OnSelectionChanged(); });
}

void PlatformDataGridView::currentChanged(const QModelIndex& current, const QModelIndex& previous)
{
    QTableView::currentChanged(current, previous);
    // The old and the new cell are repainted so that no mark of the current cell stays behind, and
    // the row headers because the arrow moves with it.
    if (previous.isValid())
        InvalidateCell(previous.column(), previous.row());
    if (current.isValid())
        InvalidateCell(current.column(), current.row());
    rowHeader_->viewport()->update();
    Guard(current.column(), current.row(), [this] { OnCurrentCellChanged(); });
}

// --- Look and behaviour ---

void PlatformDataGridView::SetAllowUserToAddRows(bool value)
{
    if (value == allowUserToAddRows_)
        return;
    EndEdit();
    allowUserToAddRows_ = value;
    // The placeholder's index equals the number of stored rows. rowCount reads the newRow flag, so
    // the flag changes between the begin and the end call: with 5 stored rows the count goes from
    // 5 to 6 inside the pair.
    const int at = RealRowCount();
    if (value) {
        model_->BeginInsert(at, at);
        model_->newRow = true;
        model_->EndInsert();
    } else {
        model_->BeginRemove(at, at);
        model_->newRow = false;
        model_->EndRemove();
    }
}

void PlatformDataGridView::SetAllowUserToResizeRows(bool value)
{
    allowUserToResizeRows_ = value;
    rowHeader_->setSectionResizeMode(value ? QHeaderView::Interactive : QHeaderView::Fixed);
}

void PlatformDataGridView::SetAllowUserToResizeColumns(bool value)
{
    allowUserToResizeColumns_ = value;
    for (const auto& c : columnList_)
        ApplyColumnGeometry(c.get());
}

void PlatformDataGridView::SetReadOnly(bool value)
{
    if (value == readOnly_)
        return;
    // Must come before the flag is set, because CommitEditorData drops the typed text of a
    // read-only cell.
    if (value)
        EndEdit();
    readOnly_ = value;
    viewport()->update();
}

void PlatformDataGridView::SetEditMode(EditMode mode)
{
    editMode_ = mode;
    // A double click starts an edit in all modes but the last, though edit can still refuse it for
    // a cell that keeps its clicks. EditProgrammatically leaves no trigger at all; BeginEdit works
    // even then, because it passes AllEditTriggers.
    EditTriggers t = NoEditTriggers;
    switch (mode) {
    case EditMode::EditOnEnter:
        t = CurrentChanged | DoubleClicked | AnyKeyPressed | EditKeyPressed;
        break;
    case EditMode::EditOnKeystroke:
        t = AnyKeyPressed | DoubleClicked;
        break;
    case EditMode::EditOnKeystrokeOrF2:
        t = AnyKeyPressed | EditKeyPressed | DoubleClicked;
        break;
    case EditMode::EditOnF2:
        t = EditKeyPressed | DoubleClicked;
        break;
    case EditMode::EditProgrammatically:
        break;
    }
    setEditTriggers(t);
}

bool PlatformDataGridView::RowHeadersVisible() const
{
    return !rowHeader_->isHidden();
}

void PlatformDataGridView::SetRowHeadersVisible(bool value)
{
    rowHeader_->setVisible(value);
    // The space kept for the header depends on whether it is shown, so the viewport is placed
    // again at once.
    updateGeometries();
}

bool PlatformDataGridView::ColumnHeadersVisible() const
{
    return !columnHeader_->isHidden();
}

void PlatformDataGridView::SetColumnHeadersVisible(bool value)
{
    columnHeader_->setVisible(value);
    updateGeometries();
}

void PlatformDataGridView::SetRowHeadersWidth(int value)
{
    value = std::max(value, 4);
    if (value == rowHeadersWidth_)
        return;
    // GridHeaderView takes its size hint from this field. The first call below makes the old hint
    // invalid, and the second places the header and the viewport by the new one; the column
    // header's height works the same way.
    rowHeadersWidth_ = value;
    rowHeader_->updateGeometry();
    updateGeometries();
}

void PlatformDataGridView::SetColumnHeadersHeight(int value)
{
    value = std::max(value, 4);
    if (value == columnHeadersHeight_)
        return;
    columnHeadersHeight_ = value;
    columnHeader_->updateGeometry();
    updateGeometries();
}

void PlatformDataGridView::SetColumnHeadersHeightSizeMode(DataGridViewColumnHeadersHeightSizeMode mode)
{
    columnHeadersHeightSizeMode_ = mode;
    columnHeader_->updateGeometry();
    updateGeometries();
}

void PlatformDataGridView::SetRowTemplateHeight(int value)
{
    value = std::max(value, 1);
    if (value == rowTemplateHeight_)
        return;
    rowTemplateHeight_ = value;
    // rowTemplateHeight_ already holds the new value here. A resize signal that carries it would
    // make the handler store -1 and wipe out a row's own height, so the handler is switched off.
    // ApplyRowGeometry then puts those heights back on the sections.
    ++applyingRowGeometry_;
    rowHeader_->setDefaultSectionSize(value);
    --applyingRowGeometry_;
    ApplyRowGeometry();
}

void PlatformDataGridView::SetAutoSizeColumnsMode(DataGridViewAutoSizeColumnMode mode)
{
    autoSizeColumnsMode_ = mode;
    LayoutFillColumns();
}

void PlatformDataGridView::SetScrollBars(bool horizontal, bool vertical)
{
    showHorizontalScrollBar_ = horizontal;
    showVerticalScrollBar_ = vertical;
    setHorizontalScrollBarPolicy(horizontal ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(vertical ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
}

void PlatformDataGridView::SetDefaultCellStyle(const DataGridViewCellStyle& style)
{
    defaultCellStyle_ = style;
    viewport()->update();
}

void PlatformDataGridView::SetColumnHeadersDefaultCellStyle(const DataGridViewCellStyle& style)
{
    columnHeadersDefaultCellStyle_ = style;
    columnHeader_->viewport()->update();
}

void PlatformDataGridView::SetRowHeadersDefaultCellStyle(const DataGridViewCellStyle& style)
{
    rowHeadersDefaultCellStyle_ = style;
    rowHeader_->viewport()->update();
}

void PlatformDataGridView::SetRowsDefaultCellStyle(const DataGridViewCellStyle& style)
{
    rowsDefaultCellStyle_ = style;
    viewport()->update();
}

void PlatformDataGridView::SetEnableHeadersVisualStyles(bool value)
{
    enableHeadersVisualStyles_ = value;
    columnHeader_->viewport()->update();
    rowHeader_->viewport()->update();
}

void PlatformDataGridView::SetBackgroundColor(const QColor& color)
{
    backgroundColor_ = color;
    QPalette p = viewport()->palette();
    p.setColor(QPalette::Base, color);
    p.setColor(QPalette::Window, color);
    viewport()->setPalette(p);
    viewport()->update();
}

void PlatformDataGridView::SetGridColor(const QColor& color)
{
    gridColor_ = color;
    viewport()->update();
}

// --- Geometry ---

QPoint PlatformDataGridView::ClientToViewport(const QPoint& p) const
{
    // Two coordinate systems are in use: client positions count from the grid's own corner,
    // headers included, and viewport positions from the corner of the cells area. Mouse events and
    // Qt's table methods use the viewport, HitTest and the display rectangles the client. With the
    // viewport at (41, 23), client (50, 30) is viewport (9, 7).
    return p - viewport()->pos();
}

QPoint PlatformDataGridView::ViewportToClient(const QPoint& p) const
{
    return p + viewport()->pos();
}

QRect PlatformDataGridView::CellsArea() const
{
    return viewport()->geometry();
}

QRect PlatformDataGridView::GetCellDisplayRectangle(int columnIndex, int rowIndex, bool cutOverflow) const
{
    if (columnIndex < 0 || columnIndex >= ColumnCount() || rowIndex < 0 || rowIndex >= RowCount())
        return {};
    if (columnHeader_->isSectionHidden(columnIndex) || rowHeader_->isSectionHidden(rowIndex))
        return {};
    const QRect r(ViewportToClient(QPoint(columnViewportPosition(columnIndex), rowViewportPosition(rowIndex))),
        QSize(columnWidth(columnIndex), rowHeight(rowIndex)));
    // A cell scrolled out of view gives an empty rectangle. One partly in view is returned whole,
    // or cut to the visible part when cutOverflow is set.
    const QRect area = CellsArea();
    if (!r.intersects(area))
        return {};
    return cutOverflow ? r.intersected(area) : r;
}

QRect PlatformDataGridView::GetRowDisplayRectangle(int rowIndex, bool cutOverflow) const
{
    if (rowIndex < 0 || rowIndex >= RowCount() || rowHeader_->isSectionHidden(rowIndex))
        return {};
    const QRect area = CellsArea();
    // The row ends at its last column or at the edge of the area, whichever comes first. Columns
    // 300 long and scrolled by 50 in an area 400 wide give a width of 250.
    const int width = std::min(columnHeader_->length() - columnHeader_->offset(), area.width());
    const QRect r(ViewportToClient(QPoint(0, rowViewportPosition(rowIndex))), QSize(width, rowHeight(rowIndex)));
    if (!r.intersects(area))
        return {};
    return cutOverflow ? r.intersected(area) : r;
}

QRect PlatformDataGridView::GetColumnDisplayRectangle(int columnIndex, bool cutOverflow) const
{
    if (columnIndex < 0 || columnIndex >= ColumnCount() || columnHeader_->isSectionHidden(columnIndex))
        return {};
    const QRect area = CellsArea();
    const int height = std::min(rowHeader_->length() - rowHeader_->offset(), area.height());
    const QRect r(
        ViewportToClient(QPoint(columnViewportPosition(columnIndex), 0)), QSize(columnWidth(columnIndex), height));
    if (!r.intersects(area))
        return {};
    return cutOverflow ? r.intersected(area) : r;
}

// Tests the cells first, then the column headers, the row headers, the corner and the scroll bars.
// The position is in client coordinates, and so are the cell or header edges in the result; -1
// marks a value that does not apply. The band past the last row or column gives a default result,
// which the mouse code treats as no cell.
DataGridViewHitTestInfo PlatformDataGridView::HitTest(int x, int y) const
{
    using T = DataGridViewHitTestInfo::HitTestType;
    const QPoint p(x, y);
    const QRect area = CellsArea();
    if (area.contains(p)) {
        const QPoint v = ClientToViewport(p);
        const int row = rowAt(v.y());
        const int col = columnAt(v.x());
        if (row >= 0 && col >= 0) {
            return DataGridViewHitTestInfo(
                T::Cell, col, row, columnViewportPosition(col) + area.x(), rowViewportPosition(row) + area.y());
        }
        return {};
    }
    if (!columnHeader_->isHidden() && columnHeader_->geometry().contains(p) && x >= area.x()) {
        const int col = columnHeader_->logicalIndexAt(x - columnHeader_->x());
        if (col >= 0)
            return DataGridViewHitTestInfo(T::ColumnHeader, col, -1, columnViewportPosition(col) + area.x(), -1);
        return {};
    }
    if (!rowHeader_->isHidden() && rowHeader_->geometry().contains(p) && y >= area.y()) {
        const int row = rowHeader_->logicalIndexAt(y - rowHeader_->y());
        if (row >= 0)
            return DataGridViewHitTestInfo(T::RowHeader, -1, row, -1, rowViewportPosition(row) + area.y());
        return {};
    }
    if (x < area.x() && y < area.y() && x >= 0 && y >= 0)
        return DataGridViewHitTestInfo(T::TopLeftHeader, -1, -1, -1, -1);
    if (horizontalScrollBar()->isVisible() && horizontalScrollBar()->geometry().contains(p))
        return DataGridViewHitTestInfo(T::HorizontalScrollBar, -1, -1, -1, -1);
    if (verticalScrollBar()->isVisible() && verticalScrollBar()->geometry().contains(p))
        return DataGridViewHitTestInfo(T::VerticalScrollBar, -1, -1, -1, -1);
    return {};
}

int PlatformDataGridView::FirstDisplayedScrollingRowIndex() const
{
    if (RowCount() == 0)
        return -1;
    return rowHeader_->logicalIndexAt(0);
}

void PlatformDataGridView::SetFirstDisplayedScrollingRowIndex(int rowIndex)
{
    if (rowIndex < 0 || rowIndex >= RowCount() || rowHeader_->isSectionHidden(rowIndex))
        return;
    // Pending layout work is done first, otherwise the scroll bar could still have an old range
    // and cut the value.
    executeDelayedItemsLayout();
    // Scrolling by rows counts the shown rows only.
    int value = rowHeader_->visualIndex(rowIndex);
    // Hidden rows ahead of the target are taken off: for row 10 with rows 2 and 3 hidden the value
    // is 8. The loop over the rows is skipped when nothing is hidden.
    if (rowHeader_->hiddenSectionCount() > 0) {
        const int visual = value;
        for (int v = 0; v < visual; ++v) {
            if (rowHeader_->isSectionHidden(rowHeader_->logicalIndex(v)))
                --value;
        }
    }
    verticalScrollBar()->setValue(value);
}

int PlatformDataGridView::FirstDisplayedScrollingColumnIndex() const
{
    if (ColumnCount() == 0)
        return -1;
    return columnHeader_->logicalIndexAt(0);
}

void PlatformDataGridView::SetFirstDisplayedScrollingColumnIndex(int columnIndex)
{
    if (columnIndex < 0 || columnIndex >= ColumnCount() || columnHeader_->isSectionHidden(columnIndex))
        return;
    executeDelayedItemsLayout();
    // The value is a pixel distance here, so hidden columns need no correction: they add no length
    // to the position.
    horizontalScrollBar()->setValue(columnHeader_->sectionPosition(columnIndex));
}

namespace {
// How many sections from `first` on are shown in a viewport `extent` long
// (whole ones, or also a part-shown last one).
int DisplayedSections(const QHeaderView* header, int first, int extent, bool includePartial)
{
    // Sections 30 long in an extent of 100 start at 0, 30, 60 and 90. The last one would end at
    // 120, so the count is 4 with part-shown sections and 3 without. A first index of -1 means
    // there is nothing to show.
    if (first < 0)
        return 0;
    int count = 0;
    for (int v = header->visualIndex(first); v < header->count(); ++v) {
        const int logical = header->logicalIndex(v);
        if (header->isSectionHidden(logical))
            continue;
        const int start = header->sectionViewportPosition(logical);
        if (start >= extent)
            break;
        if (start + header->sectionSize(logical) > extent && !includePartial)
            break;
        ++count;
    }
    return count;
}
} // namespace

int PlatformDataGridView::DisplayedRowCount(bool includePartial) const
{
    return DisplayedSections(rowHeader_, FirstDisplayedScrollingRowIndex(), viewport()->height(), includePartial);
}

int PlatformDataGridView::DisplayedColumnCount(bool includePartial) const
{
    return DisplayedSections(columnHeader_, FirstDisplayedScrollingColumnIndex(), viewport()->width(), includePartial);
}

bool PlatformDataGridView::HorizontalScrollBarVisible() const
{
    return horizontalScrollBar()->isVisible();
}

bool PlatformDataGridView::VerticalScrollBarVisible() const
{
    return verticalScrollBar()->isVisible();
}

int PlatformDataGridView::HorizontalScrollingOffset() const
{
    return horizontalScrollBar()->value();
}

void PlatformDataGridView::updateGeometries()
{
    QTableView::updateGeometries();
    // A scroll bar that appears or goes changes the viewport's width although the grid keeps its
    // size. The comparison stops the layout, whose section resizes can lead back here, from
    // repeating itself at the same width.
    if (viewport()->width() != lastFillWidth_)
        LayoutFillColumns();
}

void PlatformDataGridView::resizeEvent(QResizeEvent* e)
{
    QTableView::resizeEvent(e);
    LayoutFillColumns();
}

void PlatformDataGridView::changeEvent(QEvent* e)
{
    QTableView::changeEvent(e);
    if (e->type() == QEvent::FontChange)
        viewport()->update();
}

// --- Painting ---

QVariant PlatformDataGridView::FormattedValue(int columnIndex, int rowIndex, DataGridViewCellStyle& style) const
{
    const DataGridViewCell* cell = SharedCell(columnIndex, rowIndex);
    if (!cell)
        return {};
    // The style goes on by reference, so that the cell can adjust it together with the text.
    // Callers pass their own copy.
    return cell->GetFormattedValue(Value(columnIndex, rowIndex), rowIndex, style);
}

void PlatformDataGridView::PaintCell(QPainter& graphics, const QRect& clipBounds, const QRect& cellBounds,
    int columnIndex, int rowIndex, DataGridViewPaintParts paintParts)
{
    DataGridViewCell* cell = SharedCell(columnIndex, rowIndex);
    if (!cell)
        return;
    // Formatting and painting run host code, which can delete the cell or the grid in the middle
    // of the paint. Both are watched, and the paint stops when one is gone.
    QPointer<DataGridViewCell> alive(cell);
    QPointer<PlatformDataGridView> self(this);
    DataGridViewCellStyle style = InheritedStyle(columnIndex, rowIndex);
    const QVariant value = Value(columnIndex, rowIndex);
    QVariant formatted;
    DataGridViewElementStates state = DataGridViewElementState::Displayed | DataGridViewElementState::Visible;
    if (IsCellSelected(columnIndex, rowIndex))
        state |= DataGridViewElementState::Selected;
    if (IsCellReadOnly(columnIndex, rowIndex))
        state |= DataGridViewElementState::ReadOnly;
    // Saved and restored outside the guarded part, so a handler that throws, or that changes the
    // pen or the clip, does not affect the next cell.
    graphics.save();
    Guard(columnIndex, rowIndex, [&] {
        // The order matters: formatting can change the style, the event then carries the result,
        // and the cell finally paints with the style held by the event, so a CellPainting handler
        // can still alter it. Setting Handled skips the cell's own painting.
        formatted = cell->GetFormattedValue(value, rowIndex, style);
        if (!self || !alive)
            return;
        DataGridViewCellPaintingEventArgs e(this, graphics, clipBounds, cellBounds, rowIndex, columnIndex, state, value,
            formatted, QString(), style, paintParts);
        OnCellPainting(e);
        if (!self || !alive || e.Handled)
            return;
        cell->Paint(
            graphics, clipBounds, cellBounds, rowIndex, state, value, formatted, QString(), e.CellStyle(), paintParts);
    });
    graphics.restore();
}

void PlatformDataGridView::paintEvent(QPaintEvent* e)
{
    QTableView::paintEvent(e);
    QPainter p(viewport());
    // OnPaint works in client coordinates, so the painter is shifted back by the viewport's
    // position and the clip rectangle forward. It runs after the table's painting and thus draws
    // over the cells, and the clip limits it to the part being repainted.
    p.translate(-viewport()->pos());
    const QRect clip = e->rect().translated(viewport()->pos());
    p.setClipRect(clip);
    OnPaint(p, clip);
}

void PlatformDataGridView::OnPaint(QPainter&, const QRect&)
{
}

void PlatformDataGridView::PaintHeaderBackground(QPainter& graphics, const QRect& bounds,
    const DataGridViewCellStyle& cellStyle, bool selected, bool rowHeader) const
{
    // With visual styles on, the platform style draws the section and the colours of the cell
    // style are not used.
    if (enableHeadersVisualStyles_) {
        QStyleOptionHeader opt;
        opt.initFrom(this);
        opt.rect = bounds;
        opt.orientation = rowHeader ? Qt::Vertical : Qt::Horizontal;
        opt.state = QStyle::State_Raised | (rowHeader ? QStyle::State_None : QStyle::State_Horizontal);
        if (isEnabled())
            opt.state |= QStyle::State_Enabled;
        if (selected)
            opt.state |= QStyle::State_Sunken;
        opt.position = QStyleOptionHeader::Middle;
        style()->drawControl(QStyle::CE_HeaderSection, &opt, &graphics, this);
        return;
    }
    // The flat look fills the bounds and adds one-pixel lines along the right and bottom edges
    // only, so that neighbouring headers share a single dividing line.
    ControlPaint::FillRectangle(graphics, bounds, selected ? cellStyle.SelectionBackColor() : cellStyle.BackColor());
    const QColor border = Platform::SystemColors::ControlDark();
    ControlPaint::FillRectangle(graphics, QRect(Right(bounds) - 1, bounds.y(), 1, bounds.height()), border);
    ControlPaint::FillRectangle(graphics, QRect(bounds.x(), Bottom(bounds) - 1, bounds.width(), 1), border);
}

void PlatformDataGridView::PaintColumnHeaderCell(QPainter& graphics, const QRect& bounds, int columnIndex)
{
    DataGridViewColumn* column = columns_.Item(columnIndex);
    if (!column)
        return;
    const DataGridViewCellStyle headerStyle = column->HeaderCellStyle().Over(columnHeadersDefaultCellStyle_);
    // A header shows as selected only in the modes where pressing it selects the column. A column
    // whose cells happen to be selected in another mode keeps a plain header.
    const bool selected = (selectionMode_ == DataGridViewSelectionMode::FullColumnSelect
                              || selectionMode_ == DataGridViewSelectionMode::ColumnHeaderSelect)
        && IsColumnSelected(columnIndex);
    graphics.save();
    PaintHeaderBackground(graphics, bounds, headerStyle, selected && !enableHeadersVisualStyles_, false);
    const int pad = Orvane::Application::DpiHelper::ToDevice(4);
    QRect text = bounds.adjusted(pad, 0, -pad, -1);
    // The arrow takes its room from the right end of the text. Without scaling, a header 100 wide
    // leaves 92 for the text, and 80 once the arrow of 8 and a padding of 4 are taken off.
    if (sortedColumn_ == column) {
        const int arrow = Orvane::Application::DpiHelper::ToDevice(8);
        QStyleOption o;
        o.initFrom(this);
        o.rect = QRect(Right(text) - arrow, bounds.y() + (bounds.height() - arrow) / 2, arrow, arrow);
        style()->drawPrimitive(
            sortOrder_ == Qt::AscendingOrder ? QStyle::PE_IndicatorArrowUp : QStyle::PE_IndicatorArrowDown, &o,
            &graphics, this);
        text.setWidth(text.width() - arrow - pad);
    }
    const QColor fore = !isEnabled()              ? Platform::SystemColors::GrayText()
        : selected && !enableHeadersVisualStyles_ ? headerStyle.SelectionForeColor()
                                                  : headerStyle.ForeColor();
    Platform::TextRenderer::DrawText(graphics, column->HeaderText(), headerStyle.Font().value_or(font()), text, fore,
        Detail::StyleTextFlags(headerStyle));
    graphics.restore();
}

void PlatformDataGridView::PaintRowHeader(QPainter& graphics, const QRect& bounds, int rowIndex)
{
    QPointer<PlatformDataGridView> self(this);
    // A copy, so that a handler which sets a new row header style does not change the one this
    // event refers to.
    const DataGridViewCellStyle style = rowHeadersDefaultCellStyle_;
    const QVariant value = RowHeaderValue(rowIndex);
    DataGridViewElementStates state = DataGridViewElementState::Displayed | DataGridViewElementState::Visible;
    if (IsRowSelected(rowIndex))
        state |= DataGridViewElementState::Selected;
    graphics.save();
    // Row headers use the same painting event as cells, with -1 as the column index. A handler
    // that sets Handled replaces the default drawing.
    Guard(-1, rowIndex, [&] {
        DataGridViewCellPaintingEventArgs e(this, graphics, bounds, bounds, rowIndex, -1, state, value,
            value.isValid() ? QVariant(value.toString()) : QVariant(QString()), QString(), style,
            DataGridViewPaintPart::All);
        OnCellPainting(e);
        if (!self || e.Handled)
            return;
        PaintRowHeaderCell(graphics, bounds, rowIndex);
    });
    graphics.restore();
}

void PlatformDataGridView::PaintRowHeaderCell(QPainter& graphics, const QRect& bounds, int rowIndex)
{
    const DataGridViewCellStyle& style = rowHeadersDefaultCellStyle_;
    const bool selected = IsRowSelected(rowIndex)
        && (selectionMode_ == DataGridViewSelectionMode::FullRowSelect
            || selectionMode_ == DataGridViewSelectionMode::RowHeaderSelect);
    PaintHeaderBackground(graphics, bounds, style, selected && !enableHeadersVisualStyles_, true);
    // The mark: the current row (a pencil while its cell is edited), the
    // placeholder for a new row.
    const int s = Orvane::Application::DpiHelper::ToDevice(1);
    const int markWidth = 12 * s;
    const QRect mark(bounds.x() + Orvane::Application::DpiHelper::ToDevice(4), bounds.y(), markWidth, bounds.height());
    const QColor fore = isEnabled() ? style.ForeColor() : Platform::SystemColors::GrayText();
    // One mark at most is drawn, and the current row comes first: when the placeholder is the
    // current row it shows the arrow or the pencil and not the star.
    const bool current = CurrentCellAddress().RowIndex == rowIndex;
    graphics.save();
    graphics.setRenderHint(QPainter::Antialiasing, false);
    if (current && IsCurrentCellInEditMode()) {
        const int cy = mark.y() + mark.height() / 2;
        graphics.setPen(QPen(fore, s));
        graphics.drawLine(mark.x() + 2 * s, cy + 3 * s, mark.x() + 8 * s, cy - 3 * s);
        graphics.drawLine(mark.x() + 1 * s, cy + 4 * s, mark.x() + 3 * s, cy + 4 * s);
    } else if (current) {
        const int cy = mark.y() + mark.height() / 2;
        const int x = mark.x() + 3 * s;
        ControlPaint::FillPolygon(
            graphics, QPolygon({ QPoint(x, cy - 4 * s), QPoint(x + 4 * s, cy), QPoint(x, cy + 4 * s) }), fore);
    } else if (IsNewRow(rowIndex)) {
        Platform::TextRenderer::DrawText(graphics, QStringLiteral("*"), style.Font().value_or(font()), mark, fore,
            TextFormatFlags::HorizontalCenter | TextFormatFlags::VerticalCenter | TextFormatFlags::SingleLine);
    }
    graphics.restore();
    const QVariant value = RowHeaderValue(rowIndex);
    // The text starts to the right of the mark's space whether or not a mark is drawn, so the
    // texts of different rows line up.
    if (value.isValid()) {
        const QRect text(Right(mark), bounds.y(), Right(bounds) - Right(mark) - 2 * s, bounds.height() - 1);
        Platform::TextRenderer::DrawText(
            graphics, value.toString(), style.Font().value_or(font()), text, fore, Detail::StyleTextFlags(style));
    }
}

void PlatformDataGridView::InvalidateCell(int columnIndex, int rowIndex)
{
    if (columnIndex < 0 || columnIndex >= ColumnCount() || rowIndex < 0 || rowIndex >= RowCount())
        return;
    viewport()->update(visualRect(model_->index(rowIndex, columnIndex)));
}

void PlatformDataGridView::InvalidateRow(int rowIndex)
{
    if (rowIndex < 0 || rowIndex >= RowCount())
        return;
    viewport()->update(QRect(0, rowViewportPosition(rowIndex), viewport()->width(), rowHeight(rowIndex)));
    rowHeader_->viewport()->update();
}

void PlatformDataGridView::InvalidateColumn(int columnIndex)
{
    if (columnIndex < 0 || columnIndex >= ColumnCount())
        return;
    viewport()->update(QRect(columnViewportPosition(columnIndex), 0, columnWidth(columnIndex), viewport()->height()));
}

// --- Mouse ---

DataGridViewCellMouseEventArgs PlatformDataGridView::MakeMouseArgs(
    QMouseEvent* e, int columnIndex, int rowIndex, int clicks) const
{
    // Positions in the event count from the cell's own corner. A press at viewport (130, 45) on a
    // cell that starts at (100, 40) gives (30, 5); the shift to client coordinates applies to both
    // points and cancels out.
    const QPoint client = ViewportToClient(e->position().toPoint());
    const QRect cell(
        ViewportToClient(QPoint(columnViewportPosition(columnIndex), rowViewportPosition(rowIndex))), QSize(1, 1));
    return DataGridViewCellMouseEventArgs(columnIndex, rowIndex, client.x() - cell.x(), client.y() - cell.y(),
        e->button(), clicks, e->buttons(), e->modifiers());
}

// Passes the current press to QTableView, at most once: platformPressed_ blocks a second call, so
// code that needs the selection done early can call this before OnCellMouseDown gets to it.
// Outside a mouse event currentMouseEvent_ is null and nothing happens.
void PlatformDataGridView::PlatformMouseDown()
{
    if (!currentMouseEvent_ || platformPressed_)
        return;
    platformPressed_ = true;
    if (currentMouseEvent_->type() == QEvent::MouseButtonDblClick)
        QTableView::mouseDoubleClickEvent(currentMouseEvent_);
    else
        QTableView::mousePressEvent(currentMouseEvent_);
}

void PlatformDataGridView::PlatformMouseUp()
{
    // The table gets the release only if it got the press, so the two stay paired and a second
    // call for the same release does nothing.
    if (!currentMouseEvent_ || !platformPressed_)
        return;
    platformPressed_ = false;
    QTableView::mouseReleaseEvent(currentMouseEvent_);
}

// Makes the table forget a press it was given. The later PlatformMouseUp finds the flag cleared
// and passes no release, while the table stops its automatic scrolling and leaves its drag or
// selection state.
void PlatformDataGridView::AbandonPlatformPress()
{
    platformPressed_ = false;
    stopAutoScroll();
    setState(NoState);
}

void PlatformDataGridView::mousePressEvent(QMouseEvent* e)
{
    CellPress(e, 1);
}

void PlatformDataGridView::mouseDoubleClickEvent(QMouseEvent* e)
{
    CellPress(e, 2);
}

// Single and double presses share this path. On a cell, OnCellMouseDown tells the cell and the
// listeners and then hands the press to the table, and a second press adds the double-click event
// after that.
void PlatformDataGridView::CellPress(QMouseEvent* e, int clicks)
{
    QPointer<PlatformDataGridView> self(this);
    // A flag left over from a press whose release did not arrive would keep this press from the
    // table.
    platformPressed_ = false;
    pressButton_ = e->button();
    const QPoint client = ViewportToClient(e->position().toPoint());
    const DataGridViewHitTestInfo hit = HitTest(client.x(), client.y());
    if (hit.Type() != DataGridViewHitTestInfo::HitTestType::Cell) {
        // Headers, scroll bars and the empty band go to the platform.
        pressCell_ = {};
        currentMouseEvent_ = e;
        PlatformMouseDown();
        if (self)
            currentMouseEvent_ = nullptr;
        return;
    }
    pressCell_ = { hit.ColumnIndex(), hit.RowIndex() };
    DataGridViewCellMouseEventArgs args = MakeMouseArgs(e, hit.ColumnIndex(), hit.RowIndex(), clicks);
    currentMouseEvent_ = e;
    Guard(hit.ColumnIndex(), hit.RowIndex(), [&] { OnCellMouseDown(args); });
    if (self && clicks == 2)
        Guard(hit.ColumnIndex(), hit.RowIndex(), [&] { OnCellMouseDoubleClick(args); });
    // The event object ends with the Qt call, so the pointer must not outlast it.
    if (self)
        currentMouseEvent_ = nullptr;
}

void PlatformDataGridView::mouseMoveEvent(QMouseEvent* e)
{
    QPointer<PlatformDataGridView> self(this);
    // A press that the table did not get must not become a drag selection there, so moves with a
    // button held are kept from it. Moves without a button go through.
    if (platformPressed_ || e->buttons() == Qt::NoButton)
        QTableView::mouseMoveEvent(e);
    if (!self)
        return;
    UpdateMouseCell(e->position().toPoint(), e);
}

void PlatformDataGridView::UpdateMouseCell(const QPoint& viewportPos, QMouseEvent* e)
{
    QPointer<PlatformDataGridView> self(this);
    const QPoint client = ViewportToClient(viewportPos);
    const DataGridViewHitTestInfo hit = HitTest(client.x(), client.y());
    DataGridViewCellAddress now;
    if (hit.Type() == DataGridViewHitTestInfo::HitTestType::Cell)
        now = { hit.ColumnIndex(), hit.RowIndex() };
    if (now != mouseCell_) {
        const DataGridViewCellAddress old = mouseCell_;
        // Stored before the events are raised, so that a handler which leads back here does not
        // raise the same pair again. Leave comes before enter, and the enter is dropped if the
        // leave handler caused the mouse cell to change in the meantime.
        mouseCell_ = now;
        if (old.ColumnIndex >= 0) {
            DataGridViewCellEventArgs leave(old.ColumnIndex, old.RowIndex);
            Guard(old.ColumnIndex, old.RowIndex, [&] { OnCellMouseLeave(leave); });
            if (!self)
                return;
        }
        if (now.ColumnIndex >= 0 && now == mouseCell_) {
            DataGridViewCellEventArgs enter(now.ColumnIndex, now.RowIndex);
            Guard(now.ColumnIndex, now.RowIndex, [&] { OnCellMouseEnter(enter); });
            if (!self)
                return;
        }
    }
    // The upper bounds are tested again, since the handlers above may have removed rows or
    // columns.
    if (e && now.ColumnIndex >= 0 && now.ColumnIndex < ColumnCount() && now.RowIndex < RowCount()) {
        DataGridViewCellMouseEventArgs args = MakeMouseArgs(e, now.ColumnIndex, now.RowIndex, 0);
        Guard(now.ColumnIndex, now.RowIndex, [&] { OnCellMouseMove(args); });
    }
}

void PlatformDataGridView::mouseReleaseEvent(QMouseEvent* e)
{
    QPointer<PlatformDataGridView> self(this);
    const QPoint client = ViewportToClient(e->position().toPoint());
    const DataGridViewHitTestInfo hit = HitTest(client.x(), client.y());
    currentMouseEvent_ = e;
    if (hit.Type() == DataGridViewHitTestInfo::HitTestType::Cell) {
        const DataGridViewCellAddress here { hit.ColumnIndex(), hit.RowIndex() };
        // A click needs press and release on the same cell with the same button. A press dragged
        // to another cell gives a mouse-up there and no click.
        const bool click = here == pressCell_ && e->button() == pressButton_;
        DataGridViewCellMouseEventArgs args = MakeMouseArgs(e, here.ColumnIndex, here.RowIndex, 1);
        Guard(here.ColumnIndex, here.RowIndex, [&] { OnCellMouseUp(args); });
        if (!self)
            return;
        // Mouse-up handlers may have removed the cell, so its indexes are checked before the click
        // is raised.
        if (click && here.ColumnIndex < ColumnCount() && here.RowIndex < RowCount()) {
            Guard(here.ColumnIndex, here.RowIndex, [&] { OnCellMouseClick(args); });
            if (!self)
                return;
        }
    }
    // OnCellMouseUp has normally done this already; the call here covers a release outside the
    // cells, where no cell event is raised.
    PlatformMouseUp();
    if (!self)
        return;
    currentMouseEvent_ = nullptr;
    platformPressed_ = false;
    pressCell_ = {};
}

void PlatformDataGridView::leaveEvent(QEvent* e)
{
    QPointer<PlatformDataGridView> self(this);
    QTableView::leaveEvent(e);
    if (!self || mouseCell_.ColumnIndex < 0)
        return;
    const DataGridViewCellAddress old = mouseCell_;
    // Once the pointer is outside, no further move arrives to compare against, so the last leave
    // has to come from here. The field is cleared ahead of the event, as in UpdateMouseCell.
    mouseCell_ = {};
    DataGridViewCellEventArgs leave(old.ColumnIndex, old.RowIndex);
    Guard(old.ColumnIndex, old.RowIndex, [&] { OnCellMouseLeave(leave); });
}

// The cell hears of the press first, then the listeners, and the table last. Handlers therefore
// see the selection and the current cell as they were before the press, unless one of them calls
// PlatformMouseDown itself.
void PlatformDataGridView::OnCellMouseDown(DataGridViewCellMouseEventArgs& e)
{
    QPointer<PlatformDataGridView> self(this);
    QPointer<DataGridViewCell> cell = SharedCell(e.ColumnIndex(), e.RowIndex());
    if (cell)
        cell->OnMouseDown(e);
    if (!self)
        return;
    emit CellMouseDown(e);
    if (!self)
        return;
    PlatformMouseDown();
}

void PlatformDataGridView::OnCellMouseMove(DataGridViewCellMouseEventArgs& e)
{
    QPointer<PlatformDataGridView> self(this);
    QPointer<DataGridViewCell> cell = SharedCell(e.ColumnIndex(), e.RowIndex());
    if (cell)
        cell->OnMouseMove(e);
    if (self)
        emit CellMouseMove(e);
}

// The table finishes first here, so that the cell and the listeners see the selection the release
// leaves behind.
void PlatformDataGridView::OnCellMouseUp(DataGridViewCellMouseEventArgs& e)
{
    QPointer<PlatformDataGridView> self(this);
    PlatformMouseUp();
    if (!self)
        return;
    QPointer<DataGridViewCell> cell = SharedCell(e.ColumnIndex(), e.RowIndex());
    if (cell)
        cell->OnMouseUp(e);
    if (self)
        emit CellMouseUp(e);
}

// The cell reacts before the listeners, and CellClick comes last with the position alone. Any of
// the three may delete the grid, hence the checks between them.
void PlatformDataGridView::OnCellMouseClick(DataGridViewCellMouseEventArgs& e)
{
    QPointer<PlatformDataGridView> self(this);
    QPointer<DataGridViewCell> cell = SharedCell(e.ColumnIndex(), e.RowIndex());
    if (cell)
        cell->OnMouseClick(e);
    if (!self)
        return;
    emit CellMouseClick(e);
    if (!self)
        return;
    emit CellClick(DataGridViewCellEventArgs(e.ColumnIndex(), e.RowIndex()));
}

void PlatformDataGridView::OnCellMouseDoubleClick(DataGridViewCellMouseEventArgs& e)
{
    emit CellMouseDoubleClick(e);
}

void PlatformDataGridView::OnCellMouseEnter(DataGridViewCellEventArgs& e)
{
    QPointer<PlatformDataGridView> self(this);
    QPointer<DataGridViewCell> cell = SharedCell(e.ColumnIndex(), e.RowIndex());
    if (cell)
        cell->OnMouseEnter(e.RowIndex());
    if (self)
        emit CellMouseEnter(e);
}

// The row may be gone by the time the leave is raised, as rows can be removed under the pointer.
// SharedCell then gives the column's template, and for a column that no longer exists null, which
// is skipped.
void PlatformDataGridView::OnCellMouseLeave(DataGridViewCellEventArgs& e)
{
    QPointer<PlatformDataGridView> self(this);
    QPointer<DataGridViewCell> cell = SharedCell(e.ColumnIndex(), e.RowIndex());
    if (cell)
        cell->OnMouseLeave(e.RowIndex());
    if (self)
        emit CellMouseLeave(e);
}

void PlatformDataGridView::OnHeaderMouseDown(DataGridViewCellMouseEventArgs& e)
{
    emit CellMouseDown(e);
}

void PlatformDataGridView::OnHeaderMouseUp(DataGridViewCellMouseEventArgs& e)
{
    emit CellMouseUp(e);
}

// Runs before QHeaderView handles the press. The mouse-down event goes out for whichever button
// was pressed, with -1 for the index that does not apply. After that, a left press away from a
// divider selects rows or columns if the selection mode allows it.
void PlatformDataGridView::HeaderPressed(Qt::Orientation orientation, QMouseEvent* e, QHeaderView* header)
{
    QPointer<PlatformDataGridView> self(this);
    const QPoint p = e->position().toPoint();
    const int section = header->logicalIndexAt(orientation == Qt::Horizontal ? p.x() : p.y());
    if (section < 0)
        return;
    const QPoint origin = orientation == Qt::Horizontal ? QPoint(header->sectionViewportPosition(section), 0)
                                                        : QPoint(0, header->sectionViewportPosition(section));
    DataGridViewCellMouseEventArgs args(orientation == Qt::Horizontal ? section : -1,
        orientation == Qt::Horizontal ? -1 : section, p.x() - origin.x(), p.y() - origin.y(), e->button(), 1,
        e->buttons(), e->modifiers());
    Guard(args.ColumnIndex(), args.RowIndex(), [&] { OnHeaderMouseDown(args); });
    if (!self || e->button() != Qt::LeftButton)
        return;
    // A press on a section (not on its divider) selects by the mode.
    const bool nearDivider = header->sectionResizeMode(section) == QHeaderView::Interactive
        && (std::abs((orientation == Qt::Horizontal ? p.x() : p.y())
                - (header->sectionViewportPosition(section) + header->sectionSize(section)))
                <= style()->pixelMetric(QStyle::PM_HeaderGripMargin, nullptr, this)
            || std::abs((orientation == Qt::Horizontal ? p.x() : p.y()) - header->sectionViewportPosition(section))
                <= style()->pixelMetric(QStyle::PM_HeaderGripMargin, nullptr, this));
    // Within the grip margin of either edge of a resizable section the press is left to the base
    // class, so dragging a divider does not change the selection.
    if (nearDivider)
        return;
    // The edit is committed before the selection and the current cell move away from it.
    EndEdit();
    const Qt::KeyboardModifiers m = e->modifiers();
    // Ctrl toggles the pressed section and leaves the rest of the selection, provided that several
    // may be selected. Otherwise the press starts a new selection.
    const auto flags = [&](Qt::KeyboardModifiers mods) {
        if (multiSelect_ && (mods & Qt::ControlModifier))
            return QItemSelectionModel::Toggle;
        return QItemSelectionModel::ClearAndSelect;
    };
    if (orientation == Qt::Vertical && section < RowCount() && ColumnCount() > 0
        && (selectionMode_ == DataGridViewSelectionMode::FullRowSelect
            || selectionMode_ == DataGridViewSelectionMode::RowHeaderSelect)) {
        // Shift extends from the last header pressed without it. After a press on row 2, Shift on
        // row 5 selects 2 to 5, and Shift on row 3 then selects 2 to 3, because the anchor stays
        // at 2. An anchor beyond the current rows is not used, and the pressed section replaces
        // it.
        int first = section;
        if (multiSelect_ && (m & Qt::ShiftModifier) && headerAnchor_ >= 0 && headerAnchor_ < RowCount())
            first = headerAnchor_;
        else
            headerAnchor_ = section;
        const QItemSelection sel(
            model_->index(std::min(first, section), 0), model_->index(std::max(first, section), ColumnCount() - 1));
        selectionModel()->select(sel,
            (m & Qt::ShiftModifier) && !(m & Qt::ControlModifier) ? QItemSelectionModel::ClearAndSelect : flags(m));
        // The current cell moves to the pressed row without touching the selection just made. It
        // goes to the first column in view, so that the grid does not jump sideways.
        if (self)
            SetCurrentCellAddress(std::max(FirstDisplayedScrollingColumnIndex(), 0), section);
    } else if (orientation == Qt::Horizontal && section < ColumnCount() && RowCount() > 0
        && (selectionMode_ == DataGridViewSelectionMode::FullColumnSelect
            || selectionMode_ == DataGridViewSelectionMode::ColumnHeaderSelect)) {
        // The same rules for columns. Both directions share one anchor, since a selection mode
        // lets either rows or columns be selected by their headers, not both.
        int first = section;
        if (multiSelect_ && (m & Qt::ShiftModifier) && headerAnchor_ >= 0 && headerAnchor_ < ColumnCount())
            first = headerAnchor_;
        else
            headerAnchor_ = section;
        const QItemSelection sel(
            model_->index(0, std::min(first, section)), model_->index(RowCount() - 1, std::max(first, section)));
        selectionModel()->select(sel,
            (m & Qt::ShiftModifier) && !(m & Qt::ControlModifier) ? QItemSelectionModel::ClearAndSelect : flags(m));
        if (self)
            SetCurrentCellAddress(section, std::max(FirstDisplayedScrollingRowIndex(), 0));
    }
}

void PlatformDataGridView::HeaderReleased(Qt::Orientation orientation, QMouseEvent* e, QHeaderView* header)
{
    const QPoint p = e->position().toPoint();
    const int section = header->logicalIndexAt(orientation == Qt::Horizontal ? p.x() : p.y());
    // A release past the last section has the section -1, so both indexes are -1 and the position
    // counts from the header's corner.
    const QPoint origin = section < 0   ? QPoint()
        : orientation == Qt::Horizontal ? QPoint(header->sectionViewportPosition(section), 0)
                                        : QPoint(0, header->sectionViewportPosition(section));
    DataGridViewCellMouseEventArgs args(orientation == Qt::Horizontal ? section : -1,
        orientation == Qt::Horizontal ? -1 : section, p.x() - origin.x(), p.y() - origin.y(), e->button(), 1,
        e->buttons(), e->modifiers());
    Guard(args.ColumnIndex(), args.RowIndex(), [&] { OnHeaderMouseUp(args); });
}

void PlatformDataGridView::HeaderClicked(Qt::Orientation orientation, int section, Qt::KeyboardModifiers)
{
    if (orientation != Qt::Horizontal)
        return;
    DataGridViewColumn* column = columns_.Item(section);
    if (!column || column->SortMode() != DataGridViewColumnSortMode::Automatic)
        return;
    // In these modes the header press has already selected the column, so the click does not sort
    // as well.
    if (selectionMode_ == DataGridViewSelectionMode::FullColumnSelect
        || selectionMode_ == DataGridViewSelectionMode::ColumnHeaderSelect)
        return;
    // The first click on a column sorts ascending, the next descending and a third ascending
    // again. Another column starts at ascending.
    const Qt::SortOrder order
        = sortedColumn_ == column && sortOrder_ == Qt::AscendingOrder ? Qt::DescendingOrder : Qt::AscendingOrder;
    Guard(section, -1, [&] { Sort(column, order); });
}

// --- Keys ---

void PlatformDataGridView::keyPressEvent(QKeyEvent* e)
{
    QPointer<PlatformDataGridView> self(this);
    // The current cell is offered the key first and can use it up. While an editor is open none of
    // these rules apply, and the key goes on to the table.
    if (state() != EditingState) {
        const DataGridViewCellAddress current = CurrentCellAddress();
        if (current.ColumnIndex >= 0) {
            QPointer<DataGridViewCell> cell = SharedCell(current.ColumnIndex, current.RowIndex);
            bool used = false;
            Guard(current.ColumnIndex, current.RowIndex, [&] { used = cell && cell->OnKeyDown(*e, current.RowIndex); });
            if (!self)
                return;
            if (used) {
                e->accept();
                return;
            }
        }
        if (e->matches(QKeySequence::Copy)) {
            // The clipboard takes ownership, hence the release. Without selected cells there is
            // nothing to set, and the old clipboard content stays.
            std::unique_ptr<QMimeData> data(GetClipboardContent());
            if (data)
                QGuiApplication::clipboard()->setMimeData(data.release());
            e->accept();
            return;
        }
        if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) && e->modifiers() == Qt::NoModifier) {
            MoveCurrentDown();
            e->accept();
            return;
        }
        if (e->key() == Qt::Key_Delete && e->modifiers() == Qt::NoModifier && allowUserToDeleteRows_ && !readOnly_) {
            // Only rows selected over their whole width are deleted, and the placeholder is left
            // out. Going from the highest index down keeps the others valid: with rows 2 and 5,
            // removing 2 first would turn 5 into 4. The count is tested again because RowsRemoved
            // handlers can remove rows too.
            QList<int> rows = SelectedRows();
            rows.removeIf([this](int r) { return IsNewRow(r); });
            if (!rows.isEmpty()) {
                for (qsizetype i = rows.size() - 1; i >= 0 && self; --i) {
                    if (rows[i] < RealRowCount())
                        RemoveRows(rows[i], 1);
                }
                e->accept();
                return;
            }
        }
    }
    QTableView::keyPressEvent(e);
}

void PlatformDataGridView::MoveCurrentDown()
{
    const DataGridViewCellAddress c = CurrentCellAddress();
    if (c.RowIndex < 0)
        return;
    // Hidden rows are passed over, and from the last shown row the current cell does not move. The
    // placeholder counts as a row to move to.
    int next = c.RowIndex + 1;
    while (next < RowCount() && !IsRowVisible(next))
        ++next;
    if (next >= RowCount())
        return;
    const QModelIndex index = model_->index(next, c.ColumnIndex);
    // NoUpdate has the value zero and adds nothing to the flags. In row mode the Rows flag widens
    // the selection from the cell to its row.
    selectionModel()->setCurrentIndex(index,
        QItemSelectionModel::ClearAndSelect
            | (selectionBehavior() == SelectRows ? QItemSelectionModel::Rows : QItemSelectionModel::NoUpdate));
    scrollTo(index);
}

// --- Editing ---

bool PlatformDataGridView::edit(const QModelIndex& index, EditTrigger trigger, QEvent* event)
{
    // Qt also calls this for events that match no trigger in force. Such a call, or one made
    // during an edit, goes straight to the table, so the checks and the CellBeginEdit event below
    // run for an edit that would really start.
    const bool editing = trigger == AllEditTriggers || (editTriggers() & trigger);
    if (!index.isValid() || !editing || state() == EditingState)
        return QTableView::edit(index, trigger, event);
    const int col = index.column(), row = index.row();
    if (IsCellReadOnly(col, row))
        return false;
    DataGridViewCell* cell = SharedCell(col, row);
    if (!cell || !cell->CanBeginEdit(row))
        return false;
    // A cell that keeps its clicks to itself is not opened by a click, but a key or BeginEdit
    // still opens it.
    if ((trigger == DoubleClicked || trigger == SelectedClicked) && !cell->ClickReachesPlatform(row))
        return false;
    bool cancel = false;
    QPointer<PlatformDataGridView> self(this);
    DataGridViewCellEventArgs e(col, row);
    // A handler stops the edit by setting cancel, and also by throwing, since Guard then returns
    // false.
    if (!Guard(col, row, [&] { OnCellBeginEdit(e, cancel); }) || !self || cancel)
        return false;
    editingCell_ = { col, row };
    return QTableView::edit(index, trigger, event);
}

QWidget* PlatformDataGridView::CreateEditingControl(QWidget* parent, int columnIndex, int rowIndex)
{
    DataGridViewCell* cell = SharedCell(columnIndex, rowIndex);
    if (!cell)
        return nullptr;
    const DataGridViewCellStyle style = InheritedStyle(columnIndex, rowIndex);
    QWidget* editor = nullptr;
    if (cell->EditType() == DataGridViewCell::EditKind::ComboBox) {
        auto* combo = new QComboBox(parent);
        combo->setFrame(false);
        if (auto* c = qobject_cast<DataGridViewComboBoxCell*>(cell)) {
            combo->addItems(c->Items());
            if (c->DropDownWidth() > 0)
                combo->view()->setMinimumWidth(c->DropDownWidth());
        }
        editor = combo;
    } else {
        auto* line = new QLineEdit(parent);
        line->setFrame(false);
        if (auto* t = qobject_cast<DataGridViewTextBoxCell*>(cell))
            line->setMaxLength(std::max(t->MaxInputLength(), 1));
        editor = line;
    }
    // The editor takes over the cell's font and colours, and its filled background hides the
    // cell's text beneath it.
    editor->setFont(style.Font().value_or(font()));
    QPalette p = editor->palette();
    p.setColor(QPalette::Base, style.BackColor());
    p.setColor(QPalette::Text, style.ForeColor());
    editor->setPalette(p);
    editor->setAutoFillBackground(true);
    // CommitEdit, EndEdit and CancelEdit work from these two fields, so they are set before
    // handlers of EditingControlShowing run. The row header is repainted for the pencil mark.
    editingControl_ = editor;
    editingCell_ = { columnIndex, rowIndex };
    rowHeader_->viewport()->update();
    QPointer<PlatformDataGridView> self(this);
    QPointer<QWidget> alive(editor);
    Guard(columnIndex, rowIndex, [&] { OnEditingControlShowing(editor); });
    // A handler may have deleted the editor or the grid; null then tells the view that there is
    // nothing to open.
    if (!self || !alive)
        return nullptr;
    return editor;
}

void PlatformDataGridView::SetEditorData(QWidget* editor, int columnIndex, int rowIndex)
{
    DataGridViewCellStyle style = InheritedStyle(columnIndex, rowIndex);
    const QVariant formatted = FormattedValue(columnIndex, rowIndex, style);
    // A text editor gets the formatted text, selected whole so that typing replaces it. A combo
    // box is matched by the text of the raw value; a value that is not in the list gives -1 and
    // leaves nothing chosen.
    if (auto* line = qobject_cast<QLineEdit*>(editor)) {
        line->setText(formatted.toString());
        line->selectAll();
    } else if (auto* combo = qobject_cast<QComboBox*>(editor)) {
        const int i = combo->findText(Value(columnIndex, rowIndex).toString());
        combo->setCurrentIndex(i);
    }
}

void PlatformDataGridView::CommitEditorData(QWidget* editor, int columnIndex, int rowIndex)
{
    // CommitEdit takes its result from this flag, so an earlier failure has to be cleared first.
    editCommitFailed_ = false;
    DataGridViewCell* cell = SharedCell(columnIndex, rowIndex);
    if (!cell || IsCellReadOnly(columnIndex, rowIndex))
        return;
    QString text;
    if (auto* line = qobject_cast<QLineEdit*>(editor))
        text = line->text();
    else if (auto* combo = qobject_cast<QComboBox*>(editor))
        text = combo->currentText();
    else
        return;
    const QVariant old = Value(columnIndex, rowIndex);
    DataGridViewCellStyle style = InheritedStyle(columnIndex, rowIndex);
    // Compared as shown text and not as values. A number that holds 1.2345 but is shown as 1.23
    // would lose digits if an untouched editor stored its text.
    if (!IsNewRow(rowIndex) && FormattedValue(columnIndex, rowIndex, style).toString() == text)
        return; // nothing edited
    // Leaving the placeholder without typing must not turn it into a row.
    if (IsNewRow(rowIndex) && text.isEmpty())
        return;
    bool ok = true;
    const QVariant value = cell->ParseFormattedValue(text, old, ok);
    if (!ok) {
        // A text that does not parse leaves the old value in place and is reported as a data error
        // for this cell.
        editCommitFailed_ = true;
        DataGridViewDataErrorEventArgs e(columnIndex, rowIndex, tr("The value is not valid for this cell."));
        OnDataError(e);
        return;
    }
    // SetValue runs host handlers, and an exception from one counts as a failed commit, although
    // the new value may already be stored by then.
    if (!Guard(columnIndex, rowIndex, [&] { SetValue(columnIndex, rowIndex, value); }))
        editCommitFailed_ = true;
}

QRect PlatformDataGridView::EditorGeometry(int columnIndex, int rowIndex) const
{
    const DataGridViewCell* cell = SharedCell(columnIndex, rowIndex);
    // In viewport coordinates, because the editor is a child of the viewport.
    // GetCellDisplayRectangle gives client coordinates and would be off by the size of the
    // headers.
    const QRect bounds(QPoint(columnViewportPosition(columnIndex), rowViewportPosition(rowIndex)),
        QSize(columnWidth(columnIndex), rowHeight(rowIndex)));
    return cell ? cell->GetEditingPanelBounds(bounds, rowIndex) : bounds;
}

bool PlatformDataGridView::IsCurrentCellInEditMode() const
{
    return state() == EditingState && editingControl_;
}

bool PlatformDataGridView::BeginEdit(bool selectAll)
{
    const QModelIndex i = currentIndex();
    if (!i.isValid())
        return false;
    // AllEditTriggers starts the edit whatever the edit mode is. The read-only rules and
    // CellBeginEdit handlers can still refuse it, so the result is read from the state at the end.
    if (!IsCurrentCellInEditMode())
        edit(i, AllEditTriggers, nullptr);
    if (auto* line = qobject_cast<QLineEdit*>(editingControl_.data())) {
        if (selectAll)
            line->selectAll();
        else
            line->deselect();
    }
    return IsCurrentCellInEditMode();
}

bool PlatformDataGridView::CommitEdit()
{
    // Without an editor there is nothing to commit, which counts as success. Otherwise the text is
    // stored and the editor stays open.
    if (!editingControl_)
        return true;
    CommitEditorData(editingControl_, editingCell_.ColumnIndex, editingCell_.RowIndex);
    return !editCommitFailed_;
}

bool PlatformDataGridView::EndEdit()
{
    if (!editingControl_)
        return true;
    // The editor closes even when the commit fails; the typed text is then lost, and the caller
    // learns of it from the result. Handlers run by the commit may have closed the editor already,
    // so the pointer is tested again.
    const bool ok = CommitEdit();
    if (editingControl_)
        closeEditor(editingControl_, QAbstractItemDelegate::NoHint);
    return ok;
}

bool PlatformDataGridView::CancelEdit()
{
    if (!editingControl_)
        return true;
    // Nothing on this path calls CommitEditorData, so the text typed since the last commit is
    // dropped.
    closeEditor(editingControl_, QAbstractItemDelegate::RevertModelCache);
    return true;
}

void PlatformDataGridView::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint)
{
    QPointer<PlatformDataGridView> self(this);
    // Kept apart because editingCell_ is cleared before the CellEndEdit event needs the address.
    const DataGridViewCellAddress cell = editingCell_;
    const bool wasEditing = editor && editor == editingControl_;
    // Enter in a text editor arrives as SubmitModelCache, after the delegate has committed the
    // text. The table is told NoHint instead, and the original hint is used at the end to move the
    // current cell down.
    QTableView::closeEditor(
        editor, hint == QAbstractItemDelegate::SubmitModelCache ? QAbstractItemDelegate::NoHint : hint);
    if (!self || !wasEditing)
        return;
    editingControl_ = nullptr;
    editingCell_ = {};
    rowHeader_->viewport()->update();
    InvalidateCell(cell.ColumnIndex, cell.RowIndex);
    DataGridViewCellEventArgs e(cell.ColumnIndex, cell.RowIndex);
    Guard(cell.ColumnIndex, cell.RowIndex, [&] { OnCellEndEdit(e); });
    if (self && hint == QAbstractItemDelegate::SubmitModelCache)
        MoveCurrentDown();
}

// --- Sorting ---

void PlatformDataGridView::Sort(DataGridViewColumn* column, Qt::SortOrder order)
{
    const int c = columns_.IndexOf(column);
    if (c < 0)
        throw Platform::ArgumentException("the column does not belong to this grid", "dataGridViewColumn");
    const bool descending = order == Qt::DescendingOrder;
    // Negating the comparison, rather than reversing the finished order, keeps equal rows in their
    // previous order in both directions.
    Sort([&](int a, int b) {
        const int r = CompareValues(Value(c, a), Value(c, b));
        return descending ? -r : r;
    });
    // Set after the sort, because the overload with a comparer clears sortedColumn_. The arrow in
    // the header is drawn from these two fields.
    sortedColumn_ = column;
    sortOrder_ = order;
    columnHeader_->viewport()->update();
}

void PlatformDataGridView::Sort(const std::function<int(int, int)>& compare)
{
    if (!compare)
        throw Platform::ArgumentNullException("comparer");
    // Committed first, so that the comparison sees the edited value and no editor is left on a row
    // that moves.
    EndEdit();
    const int n = RealRowCount();
    std::vector<int> order(static_cast<size_t>(n));
    std::iota(order.begin(), order.end(), 0);
    StableSortIndexes(order, [&](int a, int b) { return compare(a, b) < 0; });

    // Selected rows stay selected and the current cell stays on its row.
    std::vector<int> newIndexOf(static_cast<size_t>(n));
    // order gives the old index for a new place, and this table the new place for an old index.
    // Rows holding C, A and B give an order of 1, 2, 0 and a table of 2, 0, 1, so a current cell
    // on row 0 goes to row 2.
    for (int i = 0; i < n; ++i)
        newIndexOf[static_cast<size_t>(order[static_cast<size_t>(i)])] = i;
    // Only stored rows are sorted. The placeholder's index equals n, lies outside the table and
    // maps to itself.
    const auto map = [&](int r) { return r < n ? newIndexOf[static_cast<size_t>(r)] : r; };
    const QItemSelection old = selectionModel()->selection();
    const DataGridViewCellAddress current = CurrentCellAddress();
    QItemSelection mapped;
    for (const QItemSelectionRange& range : old) {
        if (range.top() == 0 && range.bottom() >= n - 1) {
            mapped.append(range);
            continue;
        }
        std::vector<int> rows;
        for (int r = range.top(); r <= range.bottom(); ++r)
            rows.push_back(map(r));
        std::sort(rows.begin(), rows.end());
        for (size_t i = 0; i < rows.size();) {
            size_t j = i;
            while (j + 1 < rows.size() && rows[j + 1] == rows[j] + 1)
                ++j;
            mapped.append(
                QItemSelectionRange(model_->index(rows[i], range.left()), model_->index(rows[j], range.right())));
            i = j + 1;
        }
    }
    ApplyRowOrder(order);
    QPointer<PlatformDataGridView> self(this);
    BatchSelection([&] {
        if (current.RowIndex >= 0)
            SetCurrentCellAddress(current.ColumnIndex, map(current.RowIndex));
        selectionModel()->select(mapped, QItemSelectionModel::ClearAndSelect);
    });
    if (!self)
        return;
    // An order made by a comparer belongs to no column, so the arrow goes away. The overload for a
    // column sets it again afterwards.
    sortedColumn_ = nullptr;
    OnSorted();
}

void PlatformDataGridView::ApplyRowOrder(const std::vector<int>& order)
{
    EndEdit();
    // Noted before the reset, because the reset clears the selection model without signals. The
    // two events at the end are raised by hand from these notes.
    const bool hadSelection = selectionModel()->hasSelection();
    const bool hadCurrent = selectionModel()->currentIndex().isValid();
    const int hOffset = horizontalScrollBar()->value();
    const int first = FirstDisplayedScrollingRowIndex();
    model_->BeginReset();
    RowMove::ApplyPermutation(model_->rows, order);
    model_->EndReset();
    // Own cells moved along with their rows but still hold the old index. The stored widths,
    // heights and hidden flags are then applied to the header sections again, as a row's height
    // and visibility have to follow it to its new place.
    ReindexOwnCells(0);
    for (const auto& c : columnList_)
        ApplyColumnGeometry(c.get());
    ApplyRowGeometry();
    mouseCell_ = {};
    pressCell_ = {};
    // The scroll position is restored by index and not by content: the view stays at the same
    // place, and other rows may now be shown there.
    if (first >= 0 && first < RowCount())
        SetFirstDisplayedScrollingRowIndex(first);
    horizontalScrollBar()->setValue(hOffset);
    viewport()->update();
    rowHeader_->viewport()->update();
    QPointer<PlatformDataGridView> self(this);
    if (hadCurrent)
        Guard(-1, -1, [this] { OnCurrentCellChanged(); });
    if (self && hadSelection) {
        if (selectionBatchDepth_ > 0)
            selectionChangedPending_ = true;
        else
            Guard(-1, -1, [this] { OnSelectionChanged(); });
    }
}

// --- Clipboard ---

QMimeData* PlatformDataGridView::GetClipboardContent()
{
    const QList<DataGridViewCellAddress> cells = SelectedCells();
    // Null means that nothing is selected. Otherwise the caller owns the returned object.
    if (cells.isEmpty())
        return nullptr;
    // The text covers the smallest rectangle around the selected cells, and unselected cells
    // inside it stay empty so that the columns line up. With a in column 0 of one row and b in
    // column 2 of the next, the text is a, tab, tab, line end, tab, tab, b, line end.
    int top = INT_MAX, bottom = INT_MIN, left = INT_MAX, right = INT_MIN;
    for (const auto& c : cells) {
        top = std::min(top, c.RowIndex);
        bottom = std::max(bottom, c.RowIndex);
        left = std::min(left, c.ColumnIndex);
        right = std::max(right, c.ColumnIndex);
    }
    QString text;
    for (int r = top; r <= bottom; ++r) {
        for (int c = left; c <= right; ++c) {
            if (c > left)
                text += u'\t';
            if (IsCellSelected(c, r)) {
                DataGridViewCellStyle style = InheritedStyle(c, r);
                text += FormattedValue(c, r, style).toString();
            }
        }
        text += QStringLiteral("\r\n");
    }
    auto* data = new QMimeData;
    data->setText(text);
    return data;
}

// --- Errors ---

bool PlatformDataGridView::Guard(int columnIndex, int rowIndex, const std::function<void()>& f)
{
    // Exceptions must not travel through Qt's event handling, so calls into host code are caught
    // here and passed to OnDataError with the cell concerned, or -1 where an index does not apply.
    // A false result tells the caller that the function did not finish.
    QString message;
    try {
        f();
        return true;
    } catch (const std::exception& ex) {
        message = QString::fromUtf8(ex.what());
    } catch (...) {
        message = tr("An unknown error occurred.");
    }
    DataGridViewDataErrorEventArgs e(columnIndex, rowIndex, message);
    OnDataError(e);
    return false;
}

// --- Raising events ---

void PlatformDataGridView::OnCellPainting(DataGridViewCellPaintingEventArgs& e)
{
    emit CellPainting(e);
}
void PlatformDataGridView::OnCellFormatting(DataGridViewCellFormattingEventArgs& e)
{
    emit CellFormatting(e);
}
void PlatformDataGridView::OnCellValueChanged(DataGridViewCellEventArgs& e)
{
    emit CellValueChanged(e);
}
// cancel travels by reference, so a directly connected slot can set it and edit reads it as soon
// as the signal returns. A queued slot would run too late.
void PlatformDataGridView::OnCellBeginEdit(DataGridViewCellEventArgs& e, bool& cancel)
{
    emit CellBeginEdit(e, cancel);
}
void PlatformDataGridView::OnCellEndEdit(DataGridViewCellEventArgs& e)
{
    emit CellEndEdit(e);
}
void PlatformDataGridView::OnEditingControlShowing(QWidget* control)
{
    emit EditingControlShowing(control);
}
void PlatformDataGridView::OnCurrentCellChanged()
{
    emit CurrentCellChanged();
}
void PlatformDataGridView::OnSelectionChanged()
{
    emit SelectionChanged();
}
void PlatformDataGridView::OnRowsAdded(DataGridViewRowsEventArgs& e)
{
    emit RowsAdded(e);
}
void PlatformDataGridView::OnRowsRemoved(DataGridViewRowsEventArgs& e)
{
    emit RowsRemoved(e);
}
void PlatformDataGridView::OnColumnAdded(DataGridViewColumnEventArgs& e)
{
    emit ColumnAdded(e);
}
void PlatformDataGridView::OnColumnRemoved(DataGridViewColumnEventArgs& e)
{
    emit ColumnRemoved(e);
}
void PlatformDataGridView::OnColumnWidthChanged(DataGridViewColumnEventArgs& e)
{
    emit ColumnWidthChanged(e);
}
void PlatformDataGridView::OnDataError(DataGridViewDataErrorEventArgs& e)
{
    // Nobody listening: the user still hears of it, through the host.
    if (isSignalConnected(QMetaMethod::fromSignal(&PlatformDataGridView::DataError))) {
        // A connected handler takes over completely. No message box follows, so it has to tell the
        // user itself where that is wanted.
        emit DataError(e);
        return;
    }
    Orvane::Application::MessageBox::ShowError(e.Message(), tr("Data grid"));
}
void PlatformDataGridView::OnSorted()
{
    emit Sorted();
}

} // namespace Orvane::Forms::Controls
