#pragma once

#include "Forms/Controls/grid/DataGridViewCell.h"
#include "Forms/Controls/grid/DataGridViewColumn.h"
#include "Forms/Controls/grid/DataGridViewTypes.h"

#include <QList>
#include <QPointer>
#include <QTableView>
#include <QVariant>

#include <climits>
#include <functional>
#include <memory>
#include <vector>

class QMimeData;

namespace Orvane::Forms::Controls {

namespace Detail {
class GridModel;
class GridDelegate;
class GridHeaderView;
} // namespace Detail

// The window system's grid on Qt: a QTableView over a light model that
// holds every row as a list of values (no object per cell), so that 100,000
// rows fill, sort and move in linear or n log n time. Columns are objects
// with a cell template that gives their cells a kind (text, check box,
// combo box, or the library's custom cells); a cell gets an object of its
// own only when asked for one.
//
// Client coordinates are the widget's: a one-pixel border, the column
// headers along the top, the row headers down the left, and the cells in
// the viewport between them. Cell bounds include the one-pixel grid line at
// their right and bottom edges. The last row is a placeholder for a new row
// while AllowUserToAddRows is set; typing into it adds a row.
class PlatformDataGridView : public QTableView {
    Q_OBJECT
public:
    enum class EditMode : std::int32_t {
        EditOnEnter = 0,
        EditOnKeystroke = 1,
        EditOnKeystrokeOrF2 = 2,
        EditOnF2 = 3,
        EditProgrammatically = 4,
    };

    // The grid's columns, with the window system's collection operations.
    // The grid owns the columns it holds.
    class ColumnCollection {
    public:
        int Count() const;
        DataGridViewColumn* Item(int index) const; // nullptr outside
        DataGridViewColumn* Item(const QString& name) const;
        // Takes the column; a column of another grid (or already here) is
        // refused with an argument error.
        int Add(DataGridViewColumn* column);
        // A text column with that name and header text.
        int Add(const QString& name, const QString& headerText);
        void AddRange(const QList<DataGridViewColumn*>& columns);
        void Insert(int index, DataGridViewColumn* column);
        // Removes and deletes the column.
        void Remove(DataGridViewColumn* column);
        void RemoveAt(int index);
        void Clear();
        int IndexOf(const DataGridViewColumn* column) const;
        bool Contains(const DataGridViewColumn* column) const { return IndexOf(column) >= 0; }
        bool Contains(const QString& name) const { return Item(name) != nullptr; }
        QList<DataGridViewColumn*> ToList() const;

    private:
        friend class PlatformDataGridView;
        explicit ColumnCollection(PlatformDataGridView* owner) : owner_(owner) { }
        PlatformDataGridView* owner_;
    };

    // The grid's rows, the new-row placeholder counted as the last.
    class RowCollection {
    public:
        int Count() const;
        // Rows are added before the placeholder. Each returns the index of
        // the first added row.
        int Add();
        int Add(int count);
        int Add(const QVariantList& values);
        int AddRange(const QList<QVariantList>& rows);
        void Insert(int index, const QVariantList& values);
        void Insert(int index, int count);
        // The placeholder cannot be removed; an index outside the rows is
        // ignored.
        void RemoveAt(int index);
        void RemoveRange(int index, int count);
        void Clear();

    private:
        friend class PlatformDataGridView;
        explicit RowCollection(PlatformDataGridView* owner) : owner_(owner) { }
        PlatformDataGridView* owner_;
    };

    explicit PlatformDataGridView(QWidget* parent = nullptr);
    ~PlatformDataGridView() override;

    ColumnCollection& Columns() { return columns_; }
    const ColumnCollection& Columns() const { return columns_; }
    RowCollection& Rows() { return rows_; }
    const RowCollection& Rows() const { return rows_; }
    int RowCount() const;
    int ColumnCount() const;

    // --- Values and cells ---
    // An invalid value outside the grid and for cells never set.
    QVariant Value(int columnIndex, int rowIndex) const;
    // Stores the value (raising CellValueChanged when it changed); false
    // outside the grid. A value for the placeholder adds a row first.
    bool SetValue(int columnIndex, int rowIndex, const QVariant& value);
    // The cell's own object, created from the column's template when it has
    // none (nullptr outside the grid or for the placeholder).
    DataGridViewCell* Cell(int columnIndex, int rowIndex);
    // The cell's own object, or the column's template when it has none.
    DataGridViewCell* SharedCell(int columnIndex, int rowIndex) const;
    bool HasOwnCell(int columnIndex, int rowIndex) const;
    // Gives a cell an object of its own (taken; the old one is deleted).
    void SetCell(int columnIndex, int rowIndex, DataGridViewCell* cell);
    // Every cell row by row / the selected cells, as addresses.
    QList<DataGridViewCellAddress> AllCellAddresses() const;
    QList<DataGridViewCellAddress> SelectedCells() const;
    // How many distinct cells are selected, counting no further than `limit`
    // (cheap for large selections).
    int SelectedCellCount(int limit = INT_MAX) const;
    // The style a cell is painted in: its own over the row defaults, the
    // column's and the grid's.
    DataGridViewCellStyle InheritedStyle(int columnIndex, int rowIndex) const;
    bool IsCellReadOnly(int columnIndex, int rowIndex) const;
    void SetCellReadOnly(int columnIndex, int rowIndex, bool value);
    bool IsCellSelected(int columnIndex, int rowIndex) const;
    void SetCellSelected(int columnIndex, int rowIndex, bool value);

    // --- Rows ---
    bool IsNewRow(int rowIndex) const;
    int RowHeight(int rowIndex) const;
    void SetRowHeight(int rowIndex, int height);
    bool IsRowVisible(int rowIndex) const;
    void SetRowVisible(int rowIndex, bool visible);
    QVariant RowHeaderValue(int rowIndex) const;
    void SetRowHeaderValue(int rowIndex, const QVariant& value);
    QVariant RowTag(int rowIndex) const;
    void SetRowTag(int rowIndex, const QVariant& tag);
    // The item a bound row shows (invalid for rows not bound).
    QVariant RowDataBoundItem(int rowIndex) const;
    // Whether every cell of the row is selected.
    bool IsRowSelected(int rowIndex) const;
    void SetRowSelected(int rowIndex, bool value);
    // Rows whose every cell is selected, ascending.
    QList<int> SelectedRows() const;
    // Rows with at least one selected cell, ascending.
    QList<int> RowsWithSelectedCells() const;
    QList<int> SelectedColumns() const;
    bool IsColumnSelected(int columnIndex) const;

    // Rows from the items: one row per item, each column showing the item's
    // property named by its DataPropertyName (maps by key, gadgets by
    // property). An empty list leaves the grid without rows.
    void SetDataSource(const QVariantList& items);
    const QVariantList& DataSource() const { return dataSource_; }

    // --- Selection and current cell ---
    DataGridViewSelectionMode SelectionMode() const { return selectionMode_; }
    void SetSelectionMode(DataGridViewSelectionMode mode);
    bool MultiSelect() const { return multiSelect_; }
    void SetMultiSelect(bool value);
    DataGridViewCellAddress CurrentCellAddress() const;
    // Makes the cell current (no selection change); an address outside the
    // grid clears the current cell.
    void SetCurrentCellAddress(int columnIndex, int rowIndex);
    void ClearSelection();
    void SelectAll();

    // --- Look and behaviour ---
    bool AllowUserToAddRows() const { return allowUserToAddRows_; }
    void SetAllowUserToAddRows(bool value);
    bool AllowUserToDeleteRows() const { return allowUserToDeleteRows_; }
    void SetAllowUserToDeleteRows(bool value) { allowUserToDeleteRows_ = value; }
    bool AllowUserToResizeRows() const { return allowUserToResizeRows_; }
    void SetAllowUserToResizeRows(bool value);
    bool AllowUserToResizeColumns() const { return allowUserToResizeColumns_; }
    void SetAllowUserToResizeColumns(bool value);
    bool ReadOnly() const { return readOnly_; }
    void SetReadOnly(bool value);
    EditMode GetEditMode() const { return editMode_; }
    void SetEditMode(EditMode mode);
    bool RowHeadersVisible() const;
    void SetRowHeadersVisible(bool value);
    bool ColumnHeadersVisible() const;
    void SetColumnHeadersVisible(bool value);
    int RowHeadersWidth() const { return rowHeadersWidth_; }
    void SetRowHeadersWidth(int value);
    int ColumnHeadersHeight() const { return columnHeadersHeight_; }
    void SetColumnHeadersHeight(int value);
    DataGridViewColumnHeadersHeightSizeMode ColumnHeadersHeightSizeMode() const { return columnHeadersHeightSizeMode_; }
    void SetColumnHeadersHeightSizeMode(DataGridViewColumnHeadersHeightSizeMode mode);
    // The height of new rows (the row template).
    int RowTemplateHeight() const { return rowTemplateHeight_; }
    void SetRowTemplateHeight(int value);
    // Fill for every column whose own mode is NotSet.
    DataGridViewAutoSizeColumnMode AutoSizeColumnsMode() const { return autoSizeColumnsMode_; }
    void SetAutoSizeColumnsMode(DataGridViewAutoSizeColumnMode mode);
    bool ShowVerticalScrollBar() const { return showVerticalScrollBar_; }
    bool ShowHorizontalScrollBar() const { return showHorizontalScrollBar_; }
    // Which scroll bars may show.
    void SetScrollBars(bool horizontal, bool vertical);

    const DataGridViewCellStyle& DefaultCellStyle() const { return defaultCellStyle_; }
    void SetDefaultCellStyle(const DataGridViewCellStyle& style);
    const DataGridViewCellStyle& ColumnHeadersDefaultCellStyle() const { return columnHeadersDefaultCellStyle_; }
    void SetColumnHeadersDefaultCellStyle(const DataGridViewCellStyle& style);
    const DataGridViewCellStyle& RowHeadersDefaultCellStyle() const { return rowHeadersDefaultCellStyle_; }
    void SetRowHeadersDefaultCellStyle(const DataGridViewCellStyle& style);
    const DataGridViewCellStyle& RowsDefaultCellStyle() const { return rowsDefaultCellStyle_; }
    void SetRowsDefaultCellStyle(const DataGridViewCellStyle& style);
    // Headers drawn by the theme (true) or flat in their style's colours.
    bool EnableHeadersVisualStyles() const { return enableHeadersVisualStyles_; }
    void SetEnableHeadersVisualStyles(bool value);
    // The area below and right of the cells.
    QColor BackgroundColor() const { return backgroundColor_; }
    void SetBackgroundColor(const QColor& color);
    QColor GridColor() const { return gridColor_; }
    void SetGridColor(const QColor& color);

    // --- Geometry (client coordinates) ---
    // The cell's rectangle when any of it is displayed, else empty. With
    // `cutOverflow` only the displayed part.
    QRect GetCellDisplayRectangle(int columnIndex, int rowIndex, bool cutOverflow = false) const;
    QRect GetRowDisplayRectangle(int rowIndex, bool cutOverflow = false) const;
    QRect GetColumnDisplayRectangle(int columnIndex, bool cutOverflow = false) const;
    DataGridViewHitTestInfo HitTest(int x, int y) const;
    // The rectangle of the cells (inside the headers and scroll bars).
    QRect CellsArea() const;
    // Client rectangle <-> viewport.
    QPoint ClientToViewport(const QPoint& p) const;
    QPoint ViewportToClient(const QPoint& p) const;
    int FirstDisplayedScrollingRowIndex() const;
    // Scrolls so that the row is the first displayed (as far as the rows
    // below allow); a hidden row or one outside the grid is ignored.
    void SetFirstDisplayedScrollingRowIndex(int rowIndex);
    int FirstDisplayedScrollingColumnIndex() const;
    void SetFirstDisplayedScrollingColumnIndex(int columnIndex);
    // Displayed rows (only whole ones unless `includePartial`).
    int DisplayedRowCount(bool includePartial) const;
    int DisplayedColumnCount(bool includePartial) const;
    // Whether a horizontal / vertical scroll bar shows.
    bool HorizontalScrollBarVisible() const;
    bool VerticalScrollBarVisible() const;
    int HorizontalScrollingOffset() const;

    // --- Editing ---
    bool IsCurrentCellInEditMode() const;
    // The control that edits the current cell, while one does.
    QWidget* EditingControl() const { return editingControl_; }
    bool BeginEdit(bool selectAll);
    // Commits the edited value (true when stored or nothing was edited).
    bool CommitEdit();
    // Commits and leaves editing.
    bool EndEdit();
    bool CancelEdit();

    // --- Sorting ---
    // Rows in the column's value order (numbers as numbers, others as text).
    void Sort(DataGridViewColumn* column, Qt::SortOrder order);
    // Rows by a comparer of two row indexes (negative, zero, positive). Equal
    // rows keep their order; the placeholder stays last. O(n log n).
    void Sort(const std::function<int(int rowA, int rowB)>& compare);
    DataGridViewColumn* SortedColumn() const { return sortedColumn_; }
    Qt::SortOrder SortOrder() const { return sortOrder_; }

    // What Ctrl+C copies: the selected cells as tab-separated rows (nullptr
    // when nothing is selected). The caller owns the result.
    virtual QMimeData* GetClipboardContent();

    // Repaints.
    void InvalidateCell(int columnIndex, int rowIndex);
    void InvalidateRow(int rowIndex);
    void InvalidateColumn(int columnIndex);

    // Paints one cell the way the grid does (CellPainting, then the cell), in
    // viewport coordinates; used by the cells' own paint and by tests.
    void PaintCell(QPainter& graphics, const QRect& clipBounds, const QRect& cellBounds, int columnIndex, int rowIndex,
        DataGridViewPaintParts paintParts = DataGridViewPaintPart::All);
    // The grid's current mouse position over a cell (-1, -1 outside).
    DataGridViewCellAddress MouseCell() const { return mouseCell_; }

signals:
    void CellPainting(Orvane::Forms::Controls::DataGridViewCellPaintingEventArgs& e);
    void CellFormatting(Orvane::Forms::Controls::DataGridViewCellFormattingEventArgs& e);
    void CellMouseDown(const Orvane::Forms::Controls::DataGridViewCellMouseEventArgs& e);
    void CellMouseMove(const Orvane::Forms::Controls::DataGridViewCellMouseEventArgs& e);
    void CellMouseUp(const Orvane::Forms::Controls::DataGridViewCellMouseEventArgs& e);
    void CellMouseClick(const Orvane::Forms::Controls::DataGridViewCellMouseEventArgs& e);
    void CellMouseDoubleClick(const Orvane::Forms::Controls::DataGridViewCellMouseEventArgs& e);
    void CellMouseEnter(const Orvane::Forms::Controls::DataGridViewCellEventArgs& e);
    void CellMouseLeave(const Orvane::Forms::Controls::DataGridViewCellEventArgs& e);
    void CellClick(const Orvane::Forms::Controls::DataGridViewCellEventArgs& e);
    void CellValueChanged(const Orvane::Forms::Controls::DataGridViewCellEventArgs& e);
    void CellBeginEdit(const Orvane::Forms::Controls::DataGridViewCellEventArgs& e, bool& cancel);
    void CellEndEdit(const Orvane::Forms::Controls::DataGridViewCellEventArgs& e);
    void EditingControlShowing(QWidget* control);
    void CurrentCellChanged();
    void SelectionChanged();
    void RowsAdded(const Orvane::Forms::Controls::DataGridViewRowsEventArgs& e);
    void RowsRemoved(const Orvane::Forms::Controls::DataGridViewRowsEventArgs& e);
    void UserAddedRow(int rowIndex);
    void ColumnAdded(const Orvane::Forms::Controls::DataGridViewColumnEventArgs& e);
    void ColumnRemoved(const Orvane::Forms::Controls::DataGridViewColumnEventArgs& e);
    void ColumnWidthChanged(const Orvane::Forms::Controls::DataGridViewColumnEventArgs& e);
    void DataError(Orvane::Forms::Controls::DataGridViewDataErrorEventArgs& e);
    void Sorted();

protected:
    // Cell mouse input; the base runs the cell's handler, raises the event
    // and (for a press or a release) lets the platform select. An override
    // that does not call the base keeps the press from the platform.
    virtual void OnCellMouseDown(DataGridViewCellMouseEventArgs& e);
    virtual void OnCellMouseMove(DataGridViewCellMouseEventArgs& e);
    virtual void OnCellMouseUp(DataGridViewCellMouseEventArgs& e);
    virtual void OnCellMouseClick(DataGridViewCellMouseEventArgs& e);
    virtual void OnCellMouseDoubleClick(DataGridViewCellMouseEventArgs& e);
    virtual void OnCellMouseEnter(DataGridViewCellEventArgs& e);
    virtual void OnCellMouseLeave(DataGridViewCellEventArgs& e);
    // Header presses and releases (row -1 for a column header, column -1
    // for a row header) come here too, before the header acts.
    virtual void OnHeaderMouseDown(DataGridViewCellMouseEventArgs& e);
    virtual void OnHeaderMouseUp(DataGridViewCellMouseEventArgs& e);
    virtual void OnCellPainting(DataGridViewCellPaintingEventArgs& e);
    virtual void OnCellFormatting(DataGridViewCellFormattingEventArgs& e);
    virtual void OnCellValueChanged(DataGridViewCellEventArgs& e);
    // Editing starts unless `cancel` is set.
    virtual void OnCellBeginEdit(DataGridViewCellEventArgs& e, bool& cancel);
    virtual void OnCellEndEdit(DataGridViewCellEventArgs& e);
    virtual void OnEditingControlShowing(QWidget* control);
    virtual void OnCurrentCellChanged();
    virtual void OnSelectionChanged();
    virtual void OnRowsAdded(DataGridViewRowsEventArgs& e);
    virtual void OnRowsRemoved(DataGridViewRowsEventArgs& e);
    virtual void OnColumnAdded(DataGridViewColumnEventArgs& e);
    virtual void OnColumnRemoved(DataGridViewColumnEventArgs& e);
    virtual void OnColumnWidthChanged(DataGridViewColumnEventArgs& e);
    virtual void OnDataError(DataGridViewDataErrorEventArgs& e);
    virtual void OnSorted();
    // Painting after the cells, with a painter in client coordinates clipped
    // to the cells' area.
    virtual void OnPaint(QPainter& graphics, const QRect& clipRectangle);
    // The header cells' look.
    virtual void PaintColumnHeaderCell(QPainter& graphics, const QRect& bounds, int columnIndex);
    virtual void PaintRowHeaderCell(QPainter& graphics, const QRect& bounds, int rowIndex);
    // Paints a row header: CellPainting (column -1) and, unless handled,
    // PaintRowHeaderCell.
    virtual void PaintRowHeader(QPainter& graphics, const QRect& bounds, int rowIndex);
    // Paints the header band's background and border, as the header cells do.
    void PaintHeaderBackground(QPainter& graphics, const QRect& bounds, const DataGridViewCellStyle& style,
        bool selected, bool rowHeader) const;
    // The platform's own handling of the current mouse event (selection and
    // the current cell for a press); callable from the OnCellMouse...
    // overrides while they run.
    void PlatformMouseDown();
    void PlatformMouseUp();
    bool PlatformSawPress() const { return platformPressed_; }
    // Forgets a press the platform saw, when a gesture of the grid's own
    // takes the mouse over (the release will not reach the platform).
    void AbandonPlatformPress();
    // Runs `f`, turning an exception thrown by a handler into DataError
    // (the grid keeps working and keeps its rows).
    bool Guard(int columnIndex, int rowIndex, const std::function<void()>& f);
    // Runs `f` with selection-change signals held back; one SelectionChanged
    // follows when the selection changed.
    void BatchSelection(const std::function<void()>& f);
    // The model row reorder: order[newIndex] = oldIndex over the real rows
    // (the placeholder stays last); selection and current cell are cleared.
    void ApplyRowOrder(const std::vector<int>& order);

    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void leaveEvent(QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void changeEvent(QEvent* e) override;
    bool edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) override;
    void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    void selectionChanged(const QItemSelection& selected, const QItemSelection& deselected) override;
    void updateGeometries() override;
    QItemSelectionModel::SelectionFlags selectionCommand(
        const QModelIndex& index, const QEvent* event = nullptr) const override;

private:
    friend class Detail::GridModel;
    friend class Detail::GridDelegate;
    friend class Detail::GridHeaderView;
    friend class DataGridViewCell;
    friend class DataGridViewColumn;
    friend class DataGridViewCellPaintingEventArgs;

    // Columns
    void InsertColumn(int index, DataGridViewColumn* column);
    void RemoveColumn(int index);
    void ColumnChanged(DataGridViewColumn* column);
    void ColumnWidthSet(DataGridViewColumn* column, int width);
    void LayoutFillColumns();
    void ApplyColumnGeometry(DataGridViewColumn* column);
    void ApplySelectionMode();
    // Rows
    void InsertRows(int index, int count, const QList<QVariantList>* values);
    void RemoveRows(int index, int count);
    void ClearRows();
    void ReindexOwnCells(int firstRow);
    void ApplyRowGeometry();
    int RealRowCount() const;
    // Mouse
    DataGridViewCellMouseEventArgs MakeMouseArgs(QMouseEvent* e, int columnIndex, int rowIndex, int clicks) const;
    void CellPress(QMouseEvent* e, int clicks);
    void UpdateMouseCell(const QPoint& viewportPos, QMouseEvent* e);
    void HeaderPressed(Qt::Orientation orientation, QMouseEvent* e, QHeaderView* header);
    void HeaderReleased(Qt::Orientation orientation, QMouseEvent* e, QHeaderView* header);
    void HeaderClicked(Qt::Orientation orientation, int section, Qt::KeyboardModifiers modifiers);
    // Editing
    QWidget* CreateEditingControl(QWidget* parent, int columnIndex, int rowIndex);
    void SetEditorData(QWidget* editor, int columnIndex, int rowIndex);
    void CommitEditorData(QWidget* editor, int columnIndex, int rowIndex);
    QRect EditorGeometry(int columnIndex, int rowIndex) const;
    void MoveCurrentDown();
    QVariant FormattedValue(int columnIndex, int rowIndex, DataGridViewCellStyle& style) const;

    Detail::GridModel* model_;
    Detail::GridDelegate* delegate_;
    Detail::GridHeaderView* columnHeader_;
    Detail::GridHeaderView* rowHeader_;
    ColumnCollection columns_;
    RowCollection rows_;
    std::vector<std::unique_ptr<DataGridViewColumn>> columnList_;
    QVariantList dataSource_;

    DataGridViewSelectionMode selectionMode_ = DataGridViewSelectionMode::RowHeaderSelect;
    bool multiSelect_ = true;
    bool allowUserToAddRows_ = true;
    bool allowUserToDeleteRows_ = true;
    bool allowUserToResizeRows_ = true;
    bool allowUserToResizeColumns_ = true;
    bool readOnly_ = false;
    EditMode editMode_ = EditMode::EditOnKeystrokeOrF2;
    int rowHeadersWidth_ = 41;
    int columnHeadersHeight_ = 23;
    DataGridViewColumnHeadersHeightSizeMode columnHeadersHeightSizeMode_
        = DataGridViewColumnHeadersHeightSizeMode::EnableResizing;
    int rowTemplateHeight_ = 22;
    DataGridViewAutoSizeColumnMode autoSizeColumnsMode_ = DataGridViewAutoSizeColumnMode::None;
    bool showVerticalScrollBar_ = true;
    bool showHorizontalScrollBar_ = true;
    DataGridViewCellStyle defaultCellStyle_;
    DataGridViewCellStyle columnHeadersDefaultCellStyle_;
    DataGridViewCellStyle rowHeadersDefaultCellStyle_;
    DataGridViewCellStyle rowsDefaultCellStyle_;
    bool enableHeadersVisualStyles_ = true;
    QColor backgroundColor_;
    QColor gridColor_;
    DataGridViewColumn* sortedColumn_ = nullptr;
    Qt::SortOrder sortOrder_ = Qt::AscendingOrder;

    // Mouse state
    QMouseEvent* currentMouseEvent_ = nullptr;
    bool platformPressed_ = false;
    DataGridViewCellAddress pressCell_;
    DataGridViewCellAddress mouseCell_;
    Qt::MouseButton pressButton_ = Qt::NoButton;
    bool clickReachesPlatform_ = true;
    int fillLayoutDepth_ = 0;
    int lastFillWidth_ = -1;
    int selectionBatchDepth_ = 0;
    bool selectionChangedPending_ = false;
    bool inSelectionChanged_ = false;
    QPointer<QWidget> editingControl_;
    DataGridViewCellAddress editingCell_;
    bool editCommitFailed_ = false;
    bool noSelectCommand_ = false;
    int headerAnchor_ = -1;
    int applyingRowGeometry_ = 0;
};

} // namespace Orvane::Forms::Controls
