#pragma once

#include "Forms/Controls/buttons/FlatButton.h"
#include "Forms/Controls/lists/NormalListView.h"
#include "Forms/Controls/lists/RowDragSession.h"
#include "Forms/Controls/lists/RowMoveButtons.h"
#include "Forms/Controls/lists/RowMoveEngine.h"

#include <QList>
#include <QPoint>

#include <functional>
#include <optional>

class QMouseEvent;

namespace Orvane::Forms::Controls {

// The pointer moves over the list during an item drag; a handler may refuse
// a drop there.
class ListViewRowsMoveEventArgs {
public:
    ListViewRowsMoveEventArgs(QList<int> rowIndexes, const QPoint& targetPoint)
        : rowIndexes_(std::move(rowIndexes)), targetPoint_(targetPoint)
    {
    }
    const QList<int>& RowIndexes() const { return rowIndexes_; }
    QPoint TargetPoint() const { return targetPoint_; }
    bool RowsMove() const { return rowsMove_; }
    void SetRowsMove(bool value) { rowsMove_ = value; }

private:
    QList<int> rowIndexes_;
    QPoint targetPoint_;
    bool rowsMove_ = true;
};

// The items about to move and where to; a handler that moves them itself
// sets Manually.
class ListViewRowsMoveInsertEventArgs {
public:
    ListViewRowsMoveInsertEventArgs(QList<int> rowIndexes, int targetRowIndex)
        : rowIndexes_(std::move(rowIndexes)), targetRowIndex_(targetRowIndex)
    {
    }
    const QList<int>& RowIndexes() const { return rowIndexes_; }
    int TargetRowIndex() const { return targetRowIndex_; }
    bool Manually() const { return manually_; }
    void SetManually(bool value) { manually_ = value; }

private:
    QList<int> rowIndexes_;
    int targetRowIndex_;
    bool manually_ = false;
};

// One step of drag auto-scrolling is about to happen; a handler may forbid
// it or keep it within the dragged item's group.
class ListViewScrollableEventArgs {
public:
    explicit ListViewScrollableEventArgs(int index) : index_(index) { }
    int Index() const { return index_; }
    bool Scrollable() const { return scrollable_; }
    void SetScrollable(bool value) { scrollable_ = value; }
    bool LimitScroll() const { return limitScroll_; }
    void SetLimitScroll(bool value) { limitScroll_ = value; }
    // The index range that bounds downward scrolling in a list without groups.
    int StartGroupIndex() const { return startGroupIndex_; }
    void SetStartGroupIndex(int value) { startGroupIndex_ = value; }
    int EndGroupIndex() const { return endGroupIndex_; }
    void SetEndGroupIndex(int value) { endGroupIndex_ = value; }

private:
    int index_;
    bool scrollable_ = true;
    bool limitScroll_ = false;
    int startGroupIndex_ = 0;
    int endGroupIndex_ = 0;
};

using ListViewRowsMoveEventHandler = std::function<void(QObject* sender, ListViewRowsMoveEventArgs& e)>;
using ListViewRowsMoveInsertEventHandler = std::function<void(QObject* sender, ListViewRowsMoveInsertEventArgs& e)>;
using ListViewScrollableEventHandler = std::function<void(QObject* sender, ListViewScrollableEventArgs& e)>;

// The owner-drawn list view: draws tiles itself, moves items by drag and
// drop or by up/down buttons with an insert marker (a line in the row views,
// a vertical bar in the tile view), keeps moves and scrolling inside groups
// when asked, and adds, replaces and deletes items keeping the visible part
// of the list steady. Being owner-drawn, it leaves the items of the views
// other than tiles to the host's DrawItem and DrawSubItem handlers (which
// draw them or set DrawDefault); the insert marker is drawn after a cell's
// DrawSubItem.
class ListView : public NormalListView, protected RowDragTarget {
    Q_OBJECT
    Q_PROPERTY(bool EnabledRowsMoveInsertByDragDrop READ EnabledRowsMoveInsertByDragDrop WRITE
            SetEnabledRowsMoveInsertByDragDrop)
    Q_CLASSINFO("EnabledRowsMoveInsertByDragDrop", "ListView")
    Q_PROPERTY(int IntervalScrollByDragDrop READ IntervalScrollByDragDrop WRITE SetIntervalScrollByDragDrop)
    Q_CLASSINFO("IntervalScrollByDragDrop", "ListView")
    Q_CLASSINFO("RowsUpButton", "ListView")
    Q_CLASSINFO("RowsDownButton", "ListView")
    Q_PROPERTY(bool AllowUserToAddRows READ AllowUserToAddRows WRITE SetAllowUserToAddRows)
    Q_CLASSINFO("AllowUserToAddRows", "動作")
    Q_PROPERTY(int ColumnNum READ ColumnNum)

public:
    explicit ListView(QWidget* parent = nullptr);
    ~ListView() override;

    bool EnabledRowsMoveInsertByDragDrop() const { return enabledRowsMoveInsertByDragDrop; }
    void SetEnabledRowsMoveInsertByDragDrop(bool value);
    int IntervalScrollByDragDrop() const { return drag.Interval(); }
    void SetIntervalScrollByDragDrop(int ms) { drag.SetInterval(ms); }
    FlatButton* RowsUpButton() const { return moveButtons.Up(); }
    void SetRowsUpButton(FlatButton* button);
    FlatButton* RowsDownButton() const { return moveButtons.Down(); }
    void SetRowsDownButton(FlatButton* button);
    bool AllowUserToAddRows() const { return allowUserToAddRows; }
    void SetAllowUserToAddRows(bool value) { allowUserToAddRows = value; }
    // Tiles per row in the tile view (with a tile width), else 1.
    int ColumnNum() const;

    // The first visible and the last fully visible item (0 when empty).
    int GetStartIndex() const;
    int GetEndIndex() const;
    // Probes for the first visible, the last visible and the lowest item;
    // -1 for none.
    int GetTopListViewItem() const;
    int GetBottomListViewItem() const;
    int GetLastListViewItem() const;
    // The next item down (across group boundaries by position), -1 for none.
    int GetNextIndex(int index) const;
    // The index range and number of the items of a group (-1: no group).
    void GetGroupIndexCount(int group, int& start, int& end, int& count) const;
    // Puts the item among the items of `group` at `index` (appended when out
    // of range); the group's items then follow all other items.
    void InsertItem(int group, int index, const Platform::ListViewItem& item);

    // Item operations that keep the visible part of the list steady.
    void AddListViewItem(int targetIndex, const QList<Platform::ListViewItem>& items);
    void EditListViewItem(int targetIndex, const Platform::ListViewItem& item);
    void DeleteListViewItem(const QList<int>& targetIndexes);
    void SetViewPositonForTileView(int targetIndex);

    bool TryGetOrigin(QPoint& point) const;
    void SetOrigin(const QPoint& point);

    // Moves the items (taken in the order given) to an insert position
    // counted before they are taken out.
    void InsertOrders(const QList<int>& rowIndexes, int insertIndex);

    // The marker primitives, in ControlText.
    void DrawLineTriangle(Platform::DrawListViewSubItemEventArgs& e, int x1, int x2, int y, bool line, bool triangleUp,
        bool triangleDown);
    void DrawLineVerticalTriangle(Platform::DrawListViewItemEventArgs& e, int x, int y1, int y2, bool line,
        bool triangleLeft, bool triangleRight);

    // Item drag state, for the host and for tests.
    bool IsRowsMoving() const { return drag.IsMoving(); }
    int RowsMoveInsertTargetIndex() const { return dropRowsMoveInsertTargetIndex; }
    bool DropToUpper() const { return dropToUpper; }
    RowMoveAutoScroll* DragTimer() const { return drag.Timer(); }
    // The area the marker for position t touches (empty for -1).
    QRect DragDropTargetRowsBounds(int t) const;

signals:
    void RowsMove(Orvane::Forms::Controls::ListViewRowsMoveEventArgs& e);
    void RowsMoveInsert(Orvane::Forms::Controls::ListViewRowsMoveInsertEventArgs& e);
    void RowsMoveInserted(Orvane::Forms::Controls::ListViewRowsMoveInsertEventArgs& e);
    void Scrolled(Orvane::Forms::Controls::ListViewScrollableEventArgs& e);

protected:
    virtual void OnDrawOriginalItem(Platform::DrawListViewItemEventArgs& e);
    virtual void OnDrawOriginalSubItem(Platform::DrawListViewSubItemEventArgs& e);
    // The largest width allowed for a column; a derived class caps here.
    virtual int UpdateColumnMaxWidth(int index, int defaultMaxWidth);
    bool IsTrackingColumnDivider(int& columnIndex) const;

    void OnDrawItem(Platform::DrawListViewItemEventArgs& e) override;
    void OnDrawSubItem(Platform::DrawListViewSubItemEventArgs& e) override;
    void OnColumnWidthChanging(Platform::ColumnWidthChangingEventArgs& e) override;
    void OnColumnTrack(int columnIndex, bool begin) override;

    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    QItemSelectionModel::SelectionFlags selectionCommand(
        const QModelIndex& index, const QEvent* event = nullptr) const override;

    // The drag callbacks of an item drag this list started.
    void RowDragOver(RowDragEventArgs& e) override;
    void RowDragLeave(const QPoint& p) override;
    void RowQueryContinueDrag(RowQueryContinueDragEventArgs& e) override;
    void RowDragDrop(RowDragEventArgs& e) override;

    void DoScroll(const QPoint& p);
    void InvalidateDragDropTargetRows(int t);

private:
    void OnRowsButtonClick(bool up);
    void RunRowsMoveInsert(ListViewRowsMoveInsertEventArgs& e);
    void SetTargetIndex(int index);
    void EndRowDrag();
    // Makes the last item visible, then `index`, so that `index` ends up first.
    void TopAlign(int index, int last = -2);
    void KeepView(int start, int end, int position, int count);
    void DrawHorizontalMarker(Platform::DrawListViewSubItemEventArgs& e);
    void DrawVerticalMarker(Platform::DrawListViewItemEventArgs& e);
    void DrawTile(Platform::DrawListViewItemEventArgs& e);
    int GroupOf(int index) const;
    QSize EffectiveTileSize() const;

    bool enabledRowsMoveInsertByDragDrop = false;
    bool allowUserToAddRows = false;
    RowMoveButtons moveButtons;
    RowDragSession drag; // dragTimer, dragDropRowsMoving and the drag loop
    int dropRowsMoveInsertTargetIndex = -1;
    bool dropToUpper = false;
    RowMove::DragGesture click; // clickStartLocation
    bool clickNewRow = false;
    std::optional<int> trackingColumnIndex;
    mutable RowMove::DeferredSelect deferredSelect; // read by the const selectionCommand
    bool capping = false;
};

} // namespace Orvane::Forms::Controls
