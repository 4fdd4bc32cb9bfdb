#pragma once

#include "Forms/Controls/buttons/FlatButton.h"
#include "Forms/Controls/grid/DataGridViewColumnCollection.h"
#include "Forms/Controls/grid/PlatformDataGridView.h"
#include "Forms/Controls/lists/RowDragSession.h"
#include "Forms/Controls/lists/RowMoveButtons.h"
#include "Forms/Controls/lists/RowMoveEngine.h"

#include <QList>
#include <QPoint>

#include <cstdint>
#include <functional>

namespace Orvane::Forms::Controls {

// Which ways the selected area may be extended by dragging its handle.
enum class DataGridViewDragAutoFillMode : std::int32_t { Off = 0, Row = 1, Column = 2, Both = 3 };
enum class DataGridViewDragAutoFillDirection : std::int32_t { Up = 0, Down = 1, Left = 2, Right = 3 };

// The rectangle of a selection that is one: first row, row count, first
// column, column count; all -1 when the selection is no rectangle.
class DataGridViewSelectedArea {
public:
    DataGridViewSelectedArea() = default;
    DataGridViewSelectedArea(int rowIndex, int rowCount, int columnIndex, int columnCount)
        : rowIndex_(rowIndex), rowCount_(rowCount), columnIndex_(columnIndex), columnCount_(columnCount)
    {
    }
    int RowIndex() const { return rowIndex_; }
    int RowCount() const { return rowCount_; }
    int ColumnIndex() const { return columnIndex_; }
    int ColumnCount() const { return columnCount_; }
    bool IsEmpty() const { return rowIndex_ == -1 || rowCount_ == -1 || columnIndex_ == -1 || columnCount_ == -1; }
    friend bool operator==(const DataGridViewSelectedArea&, const DataGridViewSelectedArea&) = default;

private:
    int rowIndex_ = -1;
    int rowCount_ = -1;
    int columnIndex_ = -1;
    int columnCount_ = -1;
};

// Before a row drag starts (and as a probe for the move buttons).
class DataGridViewRowsMoveStartEventArgs {
public:
    explicit DataGridViewRowsMoveStartEventArgs(QList<int> rowIndexes) : rowIndexes_(std::move(rowIndexes)) { }
    const QList<int>& RowIndexes() const { return rowIndexes_; }
    bool Cancel() const { return cancel_; }
    void SetCancel(bool value) { cancel_ = value; }

private:
    QList<int> rowIndexes_;
    bool cancel_ = false;
};

// A proposed insert position; a handler may move it, put the marker below
// the target row, or refuse the drop there. TargetPoint is empty for
// button moves and probes.
class DataGridViewRowsMoveEventArgs {
public:
    DataGridViewRowsMoveEventArgs(QList<int> rowIndexes, int targetRowIndex, const QPoint& targetPoint)
        : rowIndexes_(std::move(rowIndexes)), targetRowIndex_(targetRowIndex), targetPoint_(targetPoint)
    {
    }
    const QList<int>& RowIndexes() const { return rowIndexes_; }
    int TargetRowIndex() const { return targetRowIndex_; }
    void SetTargetRowIndex(int value) { targetRowIndex_ = value; }
    QPoint TargetPoint() const { return targetPoint_; }
    bool RowsMove() const { return rowsMove_; }
    void SetRowsMove(bool value) { rowsMove_ = value; }
    bool DropToLower() const { return dropToLower_; }
    void SetDropToLower(bool value) { dropToLower_ = value; }

private:
    QList<int> rowIndexes_;
    int targetRowIndex_;
    QPoint targetPoint_;
    bool rowsMove_ = true;
    bool dropToLower_ = false;
};

// The rows about to move and where to; a handler that moved them itself
// sets Manually and the grid leaves them alone.
class DataGridViewRowsMoveInsertEventArgs {
public:
    DataGridViewRowsMoveInsertEventArgs(QList<int> rowIndexes, int targetRowIndex, bool dropToLower)
        : rowIndexes_(std::move(rowIndexes)), targetRowIndex_(targetRowIndex), dropToLower_(dropToLower)
    {
    }
    const QList<int>& RowIndexes() const { return rowIndexes_; }
    void SetRowIndexes(const QList<int>& value) { rowIndexes_ = value; }
    int TargetRowIndex() const { return targetRowIndex_; }
    void SetTargetRowIndex(int value) { targetRowIndex_ = value; }
    bool Manually() const { return manually_; }
    void SetManually(bool value) { manually_ = value; }
    bool DropToLower() const { return dropToLower_; }

private:
    QList<int> rowIndexes_;
    int targetRowIndex_;
    bool dropToLower_;
    bool manually_ = false;
};

// The selected area was extended by Count rows or columns in Direction; the
// host fills the new cells.
class DataGridViewDragAutoFillEventArgs {
public:
    DataGridViewDragAutoFillEventArgs(int rowIndex, int rowCount, int columnIndex, int columnCount,
        DataGridViewDragAutoFillDirection direction, int count)
        : rowIndex_(rowIndex),
          rowCount_(rowCount),
          columnIndex_(columnIndex),
          columnCount_(columnCount),
          direction_(direction),
          count_(count)
    {
    }
    int RowIndex() const { return rowIndex_; }
    int RowCount() const { return rowCount_; }
    int ColumnIndex() const { return columnIndex_; }
    int ColumnCount() const { return columnCount_; }
    DataGridViewDragAutoFillDirection Direction() const { return direction_; }
    int Count() const { return count_; }
    bool Handled() const { return handled_; }
    void SetHandled(bool value) { handled_ = value; }

private:
    int rowIndex_;
    int rowCount_;
    int columnIndex_;
    int columnCount_;
    DataGridViewDragAutoFillDirection direction_;
    int count_;
    bool handled_ = false;
};

// A left press on a selectable cell, before anything else happens; Cancel
// drops the press.
class DataGridViewBeforeSelectCancelEventArgs : public DataGridViewCellMouseEventArgs {
public:
    explicit DataGridViewBeforeSelectCancelEventArgs(const DataGridViewCellMouseEventArgs& e)
        : DataGridViewCellMouseEventArgs(e)
    {
    }
    bool Cancel = false;
};

using DataGridViewRowsMoveStartEventHandler
    = std::function<void(QObject* sender, DataGridViewRowsMoveStartEventArgs& e)>;
using DataGridViewRowsMoveEventHandler = std::function<void(QObject* sender, DataGridViewRowsMoveEventArgs& e)>;
using DataGridViewRowsMoveInsertEventHandler
    = std::function<void(QObject* sender, DataGridViewRowsMoveInsertEventArgs& e)>;
using DataGridViewDragAutoFillEventHandler = std::function<void(QObject* sender, DataGridViewDragAutoFillEventArgs& e)>;
using DataGridViewBeforeSelectEventHandler
    = std::function<void(QObject* sender, DataGridViewBeforeSelectCancelEventArgs& e)>;

// The library's table control: the platform grid plus a selected area with
// its frame and fill handle (dragging the handle extends the area and asks
// the host to fill it), row moves by drag and drop or by two external
// buttons with an insert marker and auto-scroll, a hook before a press
// selects, columns whose cells a click never selects, cell drags handed to
// the host, the divide-number sort, fixed colours when disabled, row headers
// without the current-row mark, copying the edited text and scaling.
class DataGridView : public PlatformDataGridView, protected RowDragTarget {
    Q_OBJECT
    Q_CLASSINFO("objectName", "0.名前")
    Q_CLASSINFO("geometry", "1.配置")
    Q_PROPERTY(Orvane::Forms::Controls::DataGridViewDragAutoFillMode EnabledDragAutoFillMode READ
            EnabledDragAutoFillMode WRITE SetEnabledDragAutoFillMode)
    Q_CLASSINFO("EnabledDragAutoFillMode", "4.並び替え")
    Q_PROPERTY(bool EnabledRowsMoveInsertByDragDrop READ EnabledRowsMoveInsertByDragDrop WRITE
            SetEnabledRowsMoveInsertByDragDrop)
    Q_CLASSINFO("EnabledRowsMoveInsertByDragDrop", "4.並び替え")
    Q_PROPERTY(bool EnabledCellDrag READ EnabledCellDrag WRITE SetEnabledCellDrag)
    Q_CLASSINFO("EnabledCellDrag", "4.並び替え")
    Q_PROPERTY(int IntervalScrollByDragDrop READ IntervalScrollByDragDrop WRITE SetIntervalScrollByDragDrop)
    Q_CLASSINFO("IntervalScrollByDragDrop", "4.並び替え")
    Q_CLASSINFO("RowsUpButton", "4.並び替え")
    Q_CLASSINFO("RowsDownButton", "4.並び替え")
    Q_PROPERTY(QList<int> NotSelectColumns READ NotSelectColumns WRITE SetNotSelectColumns)
    Q_CLASSINFO("NotSelectColumns", "3.アイテム")
    Q_PROPERTY(bool ChangeCheckOnNotSelectColumnCellClick READ ChangeCheckOnNotSelectColumnCellClick WRITE
            SetChangeCheckOnNotSelectColumnCellClick)
    Q_CLASSINFO("ChangeCheckOnNotSelectColumnCellClick", "3.アイテム")
    Q_PROPERTY(bool NotClearLastSelectByEnter READ NotClearLastSelectByEnter WRITE SetNotClearLastSelectByEnter)
    Q_CLASSINFO("NotClearLastSelectByEnter", "3.アイテム")
    Q_PROPERTY(bool DisplayDisabled READ DisplayDisabled WRITE SetDisplayDisabled)
    Q_CLASSINFO("DisplayDisabled", "2.スタイル")
    Q_PROPERTY(bool ShowMarkOnRowHeader READ ShowMarkOnRowHeader WRITE SetShowMarkOnRowHeader)
    Q_CLASSINFO("ShowMarkOnRowHeader", "2.スタイル")
    Q_PROPERTY(Orvane::Forms::Controls::DataGridViewTriState ColumnHeadersWrapMode READ ColumnHeadersWrapMode WRITE
            SetColumnHeadersWrapMode)
    Q_CLASSINFO("ColumnHeadersWrapMode", "2.スタイル")
    Q_PROPERTY(int RowHeightTemplate READ RowHeightTemplate WRITE SetRowHeightTemplate)
    Q_CLASSINFO("RowHeightTemplate", "2.スタイル")
    Q_PROPERTY(int ColumnHeadersHeight READ ColumnHeadersHeight WRITE SetColumnHeadersHeight)
    Q_CLASSINFO("ColumnHeadersHeight", "2.スタイル")
    Q_CLASSINFO("ColumnHeadersHeightSizeMode", "2.スタイル")

public:
    explicit DataGridView(QWidget* parent = nullptr);
    ~DataGridView() override;

    DataGridViewDragAutoFillMode EnabledDragAutoFillMode() const { return dragAutoFillMode; }
    void SetEnabledDragAutoFillMode(DataGridViewDragAutoFillMode mode);
    bool EnabledRowsMoveInsertByDragDrop() const { return enabledRowsMoveInsertByDragDrop; }
    void SetEnabledRowsMoveInsertByDragDrop(bool value) { enabledRowsMoveInsertByDragDrop = value; }
    bool EnabledCellDrag() const { return enabledCellDrag; }
    void SetEnabledCellDrag(bool value) { enabledCellDrag = value; }
    int IntervalScrollByDragDrop() const { return drag.Interval(); }
    void SetIntervalScrollByDragDrop(int ms) { drag.SetInterval(ms); }
    FlatButton* RowsUpButton() const { return moveButtons.Up(); }
    void SetRowsUpButton(FlatButton* button);
    FlatButton* RowsDownButton() const { return moveButtons.Down(); }
    void SetRowsDownButton(FlatButton* button);
    QList<int> NotSelectColumns() const { return notSelectColumnIndexs; }
    void SetNotSelectColumns(const QList<int>& columns) { notSelectColumnIndexs = columns; }
    bool ChangeCheckOnNotSelectColumnCellClick() const { return changeCheckOnNotSelectColumnCellClick; }
    void SetChangeCheckOnNotSelectColumnCellClick(bool value) { changeCheckOnNotSelectColumnCellClick = value; }
    bool NotClearLastSelectByEnter() const { return notClearLastSelectByEnter; }
    void SetNotClearLastSelectByEnter(bool value) { notClearLastSelectByEnter = value; }
    bool DisplayDisabled() const { return isDisplayDisabled; }
    void SetDisplayDisabled(bool value);
    bool ShowMarkOnRowHeader() const { return bShowMarkOnRowHeader; }
    void SetShowMarkOnRowHeader(bool value);
    DataGridViewTriState ColumnHeadersWrapMode() const;
    void SetColumnHeadersWrapMode(DataGridViewTriState value);
    int RowHeightTemplate() const { return RowTemplateHeight(); }
    void SetRowHeightTemplate(int value) { SetRowTemplateHeight(value); }

    // The selected area (recomputed on each read while auto-fill is Off).
    DataGridViewSelectedArea SelectedArea() const;
    DataGridViewColumnCollection& DragAutoFillDisableColumns() { return dragAutoFillDisableColumns; }
    const DataGridViewColumnCollection& DragAutoFillDisableColumns() const { return dragAutoFillDisableColumns; }
    // The first selected row, -1 for none; setting it selects that row alone.
    int SelectedRowIndex() const;
    void SetSelectedRowIndex(int rowIndex);

    QList<DataGridViewCellAddress> GetAllCells() const { return AllCellAddresses(); }
    QList<DataGridViewCellAddress> GetSelectedCells() const { return SelectedCells(); }
    // Scroll helpers: nothing on a hidden grid or one without displayed
    // rows; indexes are clamped and hidden rows (columns) skipped.
    void SetFirstDisplayedScrollingRowIndex(int firstIndex);
    void SetFirstDisplayedScrollingColumnIndex(int firstIndex);
    // Scrolls as little as needed for the row to be displayed whole.
    void SetDisplayedScrollingRowIndex(int index);
    // Makes a cell current without validation; an address outside the grid
    // clears the current cell.
    void SetCurrentCell(int columnIndex, int rowIndex);
    void SelectColumn(int index);
    void SelectRow(int index);
    void SelectCell(int columnIndex, int rowIndex);
    // Rows in the order of the host's CompareDivideNumber on the column's
    // texts; descending is exactly the reverse of ascending.
    void SortDivideNumber(DataGridViewColumn* column, bool descending);
    void SortDivideNumber(int columnIndex, bool descending);
    // The edited text while a text box edits a cell; otherwise the grid's.
    QMimeData* GetClipboardContent() override;
    // Scales the header sizes, column widths and row heights by the factors
    // (a form scaled for another screen density).
    void ScaleControl(double factorX, double factorY);

    // Moves the rows as one block to an insert position counted before they
    // are taken out, then selects them; false (nothing done) when a row is
    // the new row or none is valid.
    bool InsertOrders(const QList<int>& rowIndexes, int position);

    // State for the host and for tests.
    bool IsDraggingAutoFill() const { return isDraggingAutoFill; }
    int ExtendingRowIndex() const { return extendingRowIndex; }
    int ExtendingColumnIndex() const { return extendingColumnIndex; }
    bool IsRowsMoving() const { return drag.IsMoving(); }
    bool IsDragArmed() const { return enabledDragStartPoint; }
    int RowsMoveInsertTargetIndex() const { return dropRowsMoveInsertTargetIndex; }
    bool RowsMoveInsertTargetLower() const { return dropRowsMoveInsertTargetLower; }
    RowMoveAutoScroll* DragTimer() const { return drag.Timer(); }

    // Geometry the painting follows (client coordinates).
    QRect CellArea() const { return CellsArea(); }
    QPoint CellTopLeft(int columnIndex, int rowIndex) const;
    QPoint CellBottomRight(int columnIndex, int rowIndex) const;
    // The square of the fill handle (empty when no handle is drawn).
    QRect FillHandleBounds() const;
    bool IsDarkMode() const;

signals:
    void CellBeforeSelect(Orvane::Forms::Controls::DataGridViewBeforeSelectCancelEventArgs& e);
    void NotSelectColumnCellClick(const Orvane::Forms::Controls::DataGridViewCellMouseEventArgs& e);
    void CellMouseUpped(const Orvane::Forms::Controls::DataGridViewCellMouseEventArgs& e);
    void CellDrag(const Orvane::Forms::Controls::DataGridViewCellEventArgs& e);
    void RowsMoveStart(Orvane::Forms::Controls::DataGridViewRowsMoveStartEventArgs& e);
    void RowsMove(Orvane::Forms::Controls::DataGridViewRowsMoveEventArgs& e);
    void RowsMoveInsert(Orvane::Forms::Controls::DataGridViewRowsMoveInsertEventArgs& e);
    void RowsMoveInserted(Orvane::Forms::Controls::DataGridViewRowsMoveInsertEventArgs& e);
    void DragAutoFill(Orvane::Forms::Controls::DataGridViewDragAutoFillEventArgs& e);

protected:
    virtual void OnCellBeforeSelect(DataGridViewBeforeSelectCancelEventArgs& e);
    virtual void OnRowsMove(DataGridViewRowsMoveEventArgs& e);
    virtual void OnRowsMoveStart(DataGridViewRowsMoveStartEventArgs& e);
    virtual void OnRowsMoveInsert(DataGridViewRowsMoveInsertEventArgs& e);
    virtual void OnRowsMoveInserted(DataGridViewRowsMoveInsertEventArgs& e);
    // Extends the selection over the filled cells, then raises DragAutoFill.
    virtual void OnDragAutoFill(DataGridViewDragAutoFillEventArgs& e);
    // The area's frame and handle (client coordinates).
    virtual void OnPaintDragAutoFillFrame(QPainter& graphics, bool isDarkMode);

    void OnCellMouseDown(DataGridViewCellMouseEventArgs& e) override;
    void OnCellMouseMove(DataGridViewCellMouseEventArgs& e) override;
    void OnCellMouseUp(DataGridViewCellMouseEventArgs& e) override;
    void OnCellPainting(DataGridViewCellPaintingEventArgs& e) override;
    void OnSelectionChanged() override;
    void OnCurrentCellChanged() override;
    void OnRowsAdded(DataGridViewRowsEventArgs& e) override;
    void OnRowsRemoved(DataGridViewRowsEventArgs& e) override;
    void OnColumnRemoved(DataGridViewColumnEventArgs& e) override;
    void OnCellEndEdit(DataGridViewCellEventArgs& e) override;
    void OnEditingControlShowing(QWidget* control) override;
    void OnSorted() override;
    void OnPaint(QPainter& graphics, const QRect& clipRectangle) override;
    void PaintRowHeader(QPainter& graphics, const QRect& bounds, int rowIndex) override;

    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void changeEvent(QEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

    // The drag callbacks of a row drag this grid started (client coordinates).
    void RowDragOver(RowDragEventArgs& e) override;
    void RowDragLeave(const QPoint& p) override;
    void RowQueryContinueDrag(RowQueryContinueDragEventArgs& e) override;
    void RowDragDrop(RowDragEventArgs& e) override;

private:
    void UpdateSelectedIndex();
    DataGridViewSelectedArea ComputeSelectedArea() const;
    bool AreaOffersAutoFill(const DataGridViewSelectedArea& area) const;
    void SetEnableUpDownButton();
    bool ProbeMove(const QList<int>& rows, int position);
    void OnRowsButtonClick(bool up);
    void RunButtonMove(const QList<int>& rows, int proposal);
    void RunRowsMoveInsert(DataGridViewRowsMoveInsertEventArgs& e);
    void CompleteNotSelectClick(const DataGridViewCellMouseEventArgs& e);
    void StartArmedDrag(const DataGridViewCellMouseEventArgs& e);
    void Disarm();
    void FillDragMove(const QPoint& client);
    void FillDragRelease();
    void SetInsertTarget(int index, bool lower);
    void InvalidateInsertTarget(int index);
    void EndRowDrag();
    bool AutoScrollUp();
    bool AutoScrollDown();
    void ApplyDisplayColors();
    bool PaintInsertMarker(QPainter& g);
    int VisibleColumnLeft(int columnIndex) const;
    int VisibleRowTop(int rowIndex) const;
    void StartComboEditingIfWanted();

    // The selected area
    int selectedRowIndex = -1;
    int selectedRowCount = -1;
    int selectedColumnIndex = -1;
    int selectedColumnCount = -1;
    DataGridViewDragAutoFillMode dragAutoFillMode = DataGridViewDragAutoFillMode::Off;
    DataGridViewColumnCollection dragAutoFillDisableColumns;
    // The fill drag
    bool isDraggingAutoFill = false;
    int extendingRowIndex = 0;
    int extendingColumnIndex = 0;
    QPoint dragStartPoint;
    // Row and cell drags
    bool enabledDragStartPoint = false;
    RowMove::DragGesture armedGesture; // the press point, cell-relative
    DataGridViewCellAddress armedCell;
    bool mouseUpSelect = false;
    bool enabledCellDrag = false;
    bool enabledRowsMoveInsertByDragDrop = false;
    int dropRowsMoveInsertTargetIndex = -1;
    bool dropRowsMoveInsertTargetLower = false;
    RowDragSession drag; // dragTimer, dragDropRowsMoving and the drag loop
    RowMoveButtons moveButtons;
    // Not-selectable columns
    QList<int> notSelectColumnIndexs;
    int notSelectColumnClickIndex = -1;
    int notSelectRowClickIndex = -1;
    bool changeCheckOnNotSelectColumnCellClick = false;
    bool notClearLastSelectByEnter = false;
    bool bShowMarkOnRowHeader = true;
    bool isDisplayDisabled = false;
    bool updatingButtons = false;
};

} // namespace Orvane::Forms::Controls

Q_DECLARE_METATYPE(Orvane::Forms::Controls::DataGridViewDragAutoFillMode)
Q_DECLARE_METATYPE(Orvane::Forms::Controls::DataGridViewTriState)
