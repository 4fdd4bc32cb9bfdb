#pragma once

#include "Forms/Controls/buttons/FlatButton.h"
#include "Forms/Controls/lists/PlatformListBox.h"
#include "Forms/Controls/lists/RowDragSession.h"
#include "Forms/Controls/lists/RowMoveButtons.h"
#include "Forms/Controls/lists/RowMoveEngine.h"
#include "host/Interfaces.h"

#include <QList>
#include <QPoint>
#include <QString>

#include <functional>

class QMouseEvent;

namespace Orvane::Forms::Controls {

// A proposed insert position during a row drag; a handler may move it or
// refuse the drop there.
class ListBoxRowsMoveEventArgs {
public:
    ListBoxRowsMoveEventArgs(const QPoint& targetPoint, int targetRowIndex, bool dropToUpper)
        : targetPoint_(targetPoint), targetRowIndex_(targetRowIndex), dropToUpper_(dropToUpper)
    {
    }
    QPoint TargetPoint() const { return targetPoint_; }
    int TargetRowIndex() const { return targetRowIndex_; }
    void SetTargetRowIndex(int value) { targetRowIndex_ = value; }
    bool DropToUpper() const { return dropToUpper_; }
    void SetDropToUpper(bool value) { dropToUpper_ = value; }
    bool RowsMove() const { return rowsMove_; }
    void SetRowsMove(bool value) { rowsMove_ = value; }

private:
    QPoint targetPoint_;
    int targetRowIndex_;
    bool dropToUpper_;
    bool rowsMove_ = true;
};

// The rows about to move and where to; a handler that moved them itself sets
// Manually and the list leaves them alone.
class ListBoxRowsMoveInsertEventArgs {
public:
    ListBoxRowsMoveInsertEventArgs(QList<int> rowIndexes, int targetRowIndex)
        : rowIndexes_(std::move(rowIndexes)), targetRowIndex_(targetRowIndex)
    {
    }
    const QList<int>& RowIndexes() const { return rowIndexes_; }
    int TargetRowIndex() const { return targetRowIndex_; }
    bool Manually() const { return manually_; }
    void SetManually(bool value) { manually_ = value; }
    bool DragDrop() const { return dragDrop_; }
    void SetDragDrop(bool value) { dragDrop_ = value; }

private:
    QList<int> rowIndexes_;
    int targetRowIndex_;
    bool manually_ = false;
    bool dragDrop_ = false;
};

using ListBoxRowsMoveEventHandler = std::function<void(QObject* sender, ListBoxRowsMoveEventArgs& e)>;
using ListBoxRowsMoveInsertEventHandler = std::function<void(QObject* sender, ListBoxRowsMoveInsertEventArgs& e)>;

// The library's general list box: owner-drawn rows of one height, value
// lookup for value-list rows, width calculation for drop-down use, hover
// selection, item clicks on selected rows, and reordering of rows by drag
// and drop or by two external buttons.
class ListBox : public PlatformListBox, public Orvane::Tools::IHelpTopic, protected RowDragTarget {
    Q_OBJECT
    Q_CLASSINFO("objectName", "0.名前")
    Q_CLASSINFO("geometry", "1.配置")
    Q_CLASSINFO("enabled", "2.スタイル")
    Q_CLASSINFO("visible", "2.スタイル")
    Q_CLASSINFO("acceptDrops", "9.その他")
    Q_CLASSINFO("minimumSize", "9.その他")
    Q_CLASSINFO("maximumSize", "9.その他")

    Q_PROPERTY(int ItemHeight READ ItemHeight WRITE SetItemHeight)
    Q_CLASSINFO("ItemHeight", "3.アイテム")
    Q_PROPERTY(bool OwnerDrawItem READ OwnerDrawItem WRITE SetOwnerDrawItem)
    Q_CLASSINFO("OwnerDrawItem", "3.アイテム")
    Q_PROPERTY(bool SelectedByMouseMove READ SelectedByMouseMove WRITE SetSelectedByMouseMove)
    Q_CLASSINFO("SelectedByMouseMove", "3.アイテム")
    Q_PROPERTY(bool AllowUserToAddRows READ AllowUserToAddRows WRITE SetAllowUserToAddRows)
    Q_CLASSINFO("AllowUserToAddRows", "3.アイテム")
    Q_PROPERTY(bool EnabledRowsMoveInsertByDragDrop READ EnabledRowsMoveInsertByDragDrop WRITE
            SetEnabledRowsMoveInsertByDragDrop)
    Q_CLASSINFO("EnabledRowsMoveInsertByDragDrop", "4.並び替え")
    Q_PROPERTY(int IntervalScrollByDragDrop READ IntervalScrollByDragDrop WRITE SetIntervalScrollByDragDrop)
    Q_CLASSINFO("IntervalScrollByDragDrop", "4.並び替え")
    Q_CLASSINFO("RowsUpButton", "4.並び替え")
    Q_CLASSINFO("RowsDownButton", "4.並び替え")
    Q_PROPERTY(bool MultiColumn READ MultiColumn WRITE SetMultiColumn)
    Q_CLASSINFO("MultiColumn", "2.スタイル")
    Q_PROPERTY(int ColumnWidth READ ColumnWidth WRITE SetColumnWidth)
    Q_CLASSINFO("ColumnWidth", "3.アイテム")
    Q_PROPERTY(QString HelpTopic READ HelpTopic WRITE SetHelpTopic)
    Q_CLASSINFO("HelpTopic", "8.ヘルプ")
    Q_PROPERTY(bool IntegralHeight READ IntegralHeight WRITE SetIntegralHeight)
    Q_CLASSINFO("IntegralHeight", "2.スタイル")
    Q_PROPERTY(bool Sorted READ Sorted WRITE SetSorted)
    Q_CLASSINFO("Sorted", "3.アイテム")
    Q_PROPERTY(QString SelectedValue READ SelectedValue WRITE SetSelectedValue)

public:
    explicit ListBox(QWidget* parent = nullptr);
    ~ListBox() override;

    bool OwnerDrawItem() const { return ownerDrawItem; }
    void SetOwnerDrawItem(bool value);
    bool SelectedByMouseMove() const { return selectedByMouseMove; }
    void SetSelectedByMouseMove(bool value) { selectedByMouseMove = value; }
    bool AllowUserToAddRows() const { return allowUserToAddRows; }
    void SetAllowUserToAddRows(bool value) { allowUserToAddRows = value; }
    bool EnabledRowsMoveInsertByDragDrop() const { return enabledRowsMoveInsertByDragDrop; }
    void SetEnabledRowsMoveInsertByDragDrop(bool value) { enabledRowsMoveInsertByDragDrop = value; }
    int IntervalScrollByDragDrop() const { return drag.Interval(); }
    void SetIntervalScrollByDragDrop(int ms) { drag.SetInterval(ms); }
    FlatButton* RowsUpButton() const { return moveButtons.Up(); }
    void SetRowsUpButton(FlatButton* button);
    FlatButton* RowsDownButton() const { return moveButtons.Down(); }
    void SetRowsDownButton(FlatButton* button);
    bool MultiColumn() const { return MultiColumnMode(); }
    void SetMultiColumn(bool value);
    int ColumnWidth() const { return ColumnWidthValue(); }
    void SetColumnWidth(int value) { SetColumnWidthValue(value); }
    QString HelpTopic() const { return helpTopic; }
    void SetHelpTopic(const QString& value) { helpTopic = value; }

    // The Value of a value-list row, the text form of any other row; empty
    // outside the rows.
    QString ItemValue(int index) const;
    QString SelectedValue() const { return ItemValue(SelectedIndex()); }
    void SetSelectedValue(const QString& value);

    int GetMaxItemWidth() const;
    int CalcWindowWidth(int min) const;
    int CalcWindowWidth(int min, int max) const;
    // Repaints one row when it is visible.
    void Invalidate(int index);
    QString GetHelpTopic() const override { return helpTopic; }

    // Moves the rows (taken in the order given) to an insert position counted
    // before they are taken out; the first moved row is selected after.
    void InsertOrders(const QList<int>& rowIndexes, int insertIndex);

    // Scales row height, column width and size (all bounds scaled).
    void ScaleControl(double factorX, double factorY);

    // Row drag state, for the host and for tests.
    bool IsRowsMoving() const { return drag.IsMoving(); }
    int RowsMoveInsertTargetIndex() const { return dropRowsMoveInsertTargetIndex; }
    bool RowsMoveInsertTargetUpper() const { return dropRowsMoveInsertTargetUpper; }
    RowMoveAutoScroll* DragTimer() const { return drag.Timer(); }
    // The band that the insert marker for position t touches (client
    // coordinates; empty for -1).
    QRect DragDropTargetRowsBounds(int t) const;

signals:
    void ItemClick();
    void ItemDoubleClick();
    void PreDragDrop(const QMouseEvent& e);
    void RowsMove(Orvane::Forms::Controls::ListBoxRowsMoveEventArgs& e);
    void RowsMoveInsert(Orvane::Forms::Controls::ListBoxRowsMoveInsertEventArgs& e);
    void RowsMoveInserted(Orvane::Forms::Controls::ListBoxRowsMoveInsertEventArgs& e);
    void AfterDragDrop(Orvane::Forms::Controls::RowDragEventArgs& e);

protected:
    virtual void OnItemClick();
    virtual void OnItemDoubleClick();
    // Draws the insert marker for the row being drawn.
    virtual void DrawRowsMoveInsertLine(Orvane::Platform::DrawItemEventArgs& e);
    void OnDrawItem(Orvane::Platform::DrawItemEventArgs& e) override;
    void OnMeasureItem(Orvane::Platform::MeasureItemEventArgs& e) override;

    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void leaveEvent(QEvent* e) override;
    QItemSelectionModel::SelectionFlags selectionCommand(
        const QModelIndex& index, const QEvent* event = nullptr) const override;

    // The drag callbacks of a row drag this list started.
    void RowDragOver(RowDragEventArgs& e) override;
    void RowDragLeave(const QPoint& p) override;
    void RowQueryContinueDrag(RowQueryContinueDragEventArgs& e) override;
    void RowDragDrop(RowDragEventArgs& e) override;

    void InvalidateDragDropTargetRows(int t);
    void DoScroll(const QPoint& p);

private:
    void OnRowsButtonClick(bool up);
    void RunRowsMoveInsert(ListBoxRowsMoveInsertEventArgs& e);
    void SetInsertTarget(int index, bool upper);
    void EndRowDrag();
    RowMove::VerticalRows Rows() const;
    void SelectHovered(const QPoint& p);

    bool ownerDrawItem = false;
    bool selectedByMouseMove = false;
    bool allowUserToAddRows = false;
    bool enabledRowsMoveInsertByDragDrop = false;
    QString helpTopic;
    RowMoveButtons moveButtons;
    RowDragSession drag; // dragTimer, dragDropRowsMoving and the drag loop
    int dropRowsMoveInsertTargetIndex = -1;
    bool dropRowsMoveInsertTargetUpper = true;
    RowMove::DragGesture click; // validClickStartLocation / clickStartLocation
    bool clickNewRow = false;
    bool clickPending = false; // a press inside, for the item click
    mutable RowMove::DeferredSelect deferredSelect; // read by the const selectionCommand
};

} // namespace Orvane::Forms::Controls
