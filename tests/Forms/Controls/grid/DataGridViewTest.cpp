/*
 * Drives a grid with synthetic presses, drags, releases and button signals and checks the event
 * arguments, the selection, the order of the rows and, in a few places, rendered pixels. MakeGrid
 * takes rows before columns and fills the cells with "row,column" texts, so the first column read
 * downwards tells where every row went. Handlers are connected before the input that raises their
 * events, because the events arrive while that input is handled. The helpers differ in argument
 * order: CellCenter and the grid's own cell calls take the column first, while SelectBlock takes
 * top row, left column, bottom row, right column.
 */
#include "GridTestSupport.h"

#include "Forms/Controls/buttons/FlatButton.h"
#include "host/Services.h"
#include "platform/Exceptions.h"
#include "platform/SystemColors.h"
#include "platform/SystemInformation.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLineEdit>
#include <QMimeData>
#include <QScrollBar>
#include <QSignalSpy>

using namespace GridTest;
using Orvane::Test::OrvaneTest;

namespace {

// Owns the grid under test. Assigning a new one, as the table-driven tests do in their loops,
// destroys the grid of the previous case.
class DataGridViewTest : public OrvaneTest {
protected:
    void TearDown() override
    {
        // The grid has to go before the base class tears down; left to the member's destructor it
        // would outlive OrvaneTest::TearDown.
        grid.reset();
        OrvaneTest::TearDown();
    }
    // Empty until a test assigns a grid. It outlives the test body, so local buttons attached to
    // the grid are destroyed before it.
    std::unique_ptr<DataGridView> grid;
};

// ---------------------------------------------------------------- auto-fill

TEST_F(DataGridViewTest, DraggingTheHandleReportsTheExtensionAndSelectsIt)
{
    struct Case {
        const char* name;
        int row, column; // the cell the pointer is released over
        QPoint offset; // from that cell's centre
        DataGridViewDragAutoFillDirection direction;
        int count;
        // Counts cells, not pixels: x and width are the first column and the number of columns, y
        // and height the same for rows. QRect(1, 2, 2, 5) is columns 1-2, rows 2-6.
        QRect selected; // columns x rows of the selection afterwards
    };
    // The area is rows 2-3, columns 1-2.
    const Case cases[] = {
        { "down to row 6", 6, 2, {}, DataGridViewDragAutoFillDirection::Down, 3, QRect(1, 2, 2, 5) },
        { "up to row 0", 0, 2, {}, DataGridViewDragAutoFillDirection::Up, 2, QRect(1, 0, 2, 4) },
        { "right to column 4", 3, 4, {}, DataGridViewDragAutoFillDirection::Right, 2, QRect(1, 2, 4, 2) },
        { "left to column 0", 2, 0, {}, DataGridViewDragAutoFillDirection::Left, 1, QRect(0, 2, 3, 2) },
        // Diagonally outside both ranges the larger movement decides.
        { "diagonal, mostly down", 7, 3, {}, DataGridViewDragAutoFillDirection::Down, 4, QRect(1, 2, 2, 6) },
        { "diagonal, mostly right", 4, 4, {}, DataGridViewDragAutoFillDirection::Right, 2, QRect(1, 2, 4, 2) },
    };
    // The expected count is the distance in rows or columns from the nearest edge of the area. Row
    // 6 lies 3 below row 3, so Down gives 3. The target in row 7, column 3 is 4 rows down but 1
    // column right, so Down with 4 wins; row 4, column 4 is 1 down and 2 right, so Right with 2.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh grid per case, because a fill leaves the extended area selected and the next
        // case must start from the same 2 x 2 block.
        grid = MakeGrid(10, 5, QSize(480, 300));
        grid->SetEnabledDragAutoFillMode(DataGridViewDragAutoFillMode::Both);
        SelectBlock(*grid, 2, 1, 3, 2);
        const DataGridViewSelectedArea area = grid->SelectedArea();
        // The four numbers are first row, row count, first column, column count. The test stops
        // here if they are wrong, since the expected counts below are measured from this block.
        ASSERT_EQ(area, DataGridViewSelectedArea(2, 2, 1, 2));
        QList<DataGridViewDragAutoFillEventArgs> fills;
        // The arguments are copied into the list, as the reference is meant for the duration of
        // the signal while the checks run after the release.
        QObject::connect(
            grid.get(), &DataGridView::DragAutoFill, [&](DataGridViewDragAutoFillEventArgs& e) { fills << e; });

        // Read after the selection is made: the handle belongs to the selected area and has no
        // bounds without one.
        const QPoint handle = grid->FillHandleBounds().center();
        Press(*grid, handle);
        ASSERT_TRUE(grid->IsDraggingAutoFill());
        const QPoint target = CellCenter(*grid, c.column, c.row) + c.offset;
        DragTo(*grid, target);
        Release(*grid, target);

        ASSERT_EQ(fills.size(), 1);
        EXPECT_EQ(fills[0].Direction(), c.direction);
        EXPECT_EQ(fills[0].Count(), c.count);
        // Row index and column count describe the source block, not the extension. They stay 2 and
        // 2 in every case, even when filling up to row 0 or left to column 0.
        EXPECT_EQ(fills[0].RowIndex(), 2);
        EXPECT_EQ(fills[0].ColumnCount(), 2);
        const DataGridViewSelectedArea now = grid->SelectedArea();
        // Turns the cell rectangle into the area's argument order. For the fill to the left,
        // QRect(0, 2, 3, 2) becomes first row 2, 2 rows, first column 0, 3 columns.
        EXPECT_EQ(
            now, DataGridViewSelectedArea(c.selected.y(), c.selected.height(), c.selected.x(), c.selected.width()));
        EXPECT_FALSE(grid->IsDraggingAutoFill());
    }
}

// Two ways to end a handle drag without a fill: over a cell of the area itself, and to the right
// of it while the mode allows filling along rows going down or up but not across columns.
TEST_F(DataGridViewTest, ReleasingTheHandleInsideTheAreaOrAlongADisabledWayFillsNothing)
{
    grid = MakeGrid(10, 5);
    grid->SetEnabledDragAutoFillMode(DataGridViewDragAutoFillMode::Row);
    SelectBlock(*grid, 2, 1, 3, 2);
    QSignalSpy fills(grid.get(), &DataGridView::DragAutoFill);
    // Column 1, row 2 lies inside the block; column 4, row 3 lies two columns to its right.
    // Neither drag changes the selection, so the second pass can start from the same handle
    // without selecting again.
    for (const QPoint& target : { CellCenter(*grid, 1, 2), CellCenter(*grid, 4, 3) }) {
        Press(*grid, grid->FillHandleBounds().center());
        DragTo(*grid, target);
        Release(*grid, target);
    }
    // The spy counts over both drags, so a fill in either one fails the test.
    EXPECT_EQ(fills.count(), 0);
    EXPECT_EQ(grid->SelectedArea(), DataGridViewSelectedArea(2, 2, 1, 2));
}

// Checks the area and its handle together, by the reported bounds and by the painted pixels, so
// that a handle that is drawn but not reported, or the reverse, is noticed.
TEST_F(DataGridViewTest, SelectedAreaOnlyForRectangles)
{
    grid = MakeGrid(6, 4);
    grid->SetEnabledDragAutoFillMode(DataGridViewDragAutoFillMode::Both);
    // An L: rows 1-3 of column 0 and row 3 of column 1.
    SelectBlock(*grid, 1, 0, 3, 0);
    // Column 1, row 3 joins the three cells of column 0. The bounding block would be 3 x 2, but
    // two of its cells are not selected, so there is no area.
    grid->SetCellSelected(1, 3, true);
    EXPECT_TRUE(grid->SelectedArea().IsEmpty());
    EXPECT_TRUE(grid->FillHandleBounds().isEmpty());
    const QImage l = Orvane::Test::RenderWidget(*grid);
    // The corner of the lowest, rightmost selected cell is where a handle would be looked for. The
    // sample is taken 5 pixels inside it and must not have the handle's colour.
    const QPoint br = grid->CellBottomRight(1, 3);
    EXPECT_FALSE(Orvane::Test::IsColor(l, br.x() - 5, br.y() - 5, Orvane::Platform::SystemColors::ControlText()));

    // The same cells plus the missing ones make a rectangle with a handle.
    SelectBlock(*grid, 1, 0, 3, 1);
    EXPECT_EQ(grid->SelectedArea(), DataGridViewSelectedArea(1, 3, 0, 2));
    const QImage r = Orvane::Test::RenderWidget(*grid);
    // The bounds are taken from the grid rather than computed here, and the sample lies 2 pixels
    // inside them to stay off the handle's edge.
    const QRect handle = grid->FillHandleBounds();
    ASSERT_FALSE(handle.isEmpty());
    EXPECT_TRUE(
        Orvane::Test::IsColor(r, handle.x() + 2, handle.y() + 2, Orvane::Platform::SystemColors::ControlText()));

    // Full-row mode: a run of rows by all columns; a gap makes no area.
    grid->SetSelectionMode(DataGridViewSelectionMode::FullRowSelect);
    // The expected area starts at row 2, so the block of rows 1-3 selected before the mode change
    // must no longer count.
    grid->SetRowSelected(2, true);
    grid->SetRowSelected(3, true);
    EXPECT_EQ(grid->SelectedArea(), DataGridViewSelectedArea(2, 2, 0, 4));
    // Row 4 stays unselected between rows 3 and 5, which breaks the run.
    grid->SetRowSelected(5, true);
    EXPECT_TRUE(grid->SelectedArea().IsEmpty());
}

// The handle disappears when every column of the selected area is disabled; one that is still
// allowed is enough to keep it. The collection accepts columns of its own grid and follows the
// grid when a column is removed.
TEST_F(DataGridViewTest, DisableColumnsTakeTheHandleAwayAndRefuseForeignColumns)
{
    grid = MakeGrid(6, 3);
    grid->SetEnabledDragAutoFillMode(DataGridViewDragAutoFillMode::Both);
    SelectBlock(*grid, 1, 1, 2, 2);
    // A reference to the grid's own collection, so the counts below see changes that the grid
    // makes to it later.
    DataGridViewColumnCollection& off = grid->DragAutoFillDisableColumns();
    off.Add(grid->Columns().Item(1));
    EXPECT_FALSE(grid->FillHandleBounds().isEmpty()); // column 2 still offers it
    off.Add(grid->Columns().Item(2));
    EXPECT_TRUE(grid->FillHandleBounds().isEmpty());
    EXPECT_EQ(off.Count(), 2);

    DataGridView other;
    other.Columns().Add(QStringLiteral("x"), QStringLiteral("X"));
    // A column that belongs to another grid is refused by an exception, and the count of 2 checked
    // afterwards shows that the failed call added nothing.
    EXPECT_THROW(off.Add(other.Columns().Item(0)), Orvane::Platform::ArgumentException);
    EXPECT_THROW(DataGridViewColumnCollection(nullptr), Orvane::Platform::ArgumentNullException);
    EXPECT_EQ(off.Count(), 2);

    // A column removed from the grid leaves the collection.
    grid->Columns().RemoveAt(2);
    EXPECT_EQ(off.Count(), 1);
    // The entry for column 1 must survive the removal of column 2 and still be the grid's own
    // column object.
    EXPECT_EQ(off.Item(0), grid->Columns().Item(1));
}

// ---------------------------------------------------------------- row drags

TEST_F(DataGridViewTest, PressOnSelectedRowsKeepsThemForTheDragAndAClickSelectsOneRow)
{
    grid = MakeGrid(8, 3);
    grid->SetSelectionMode(DataGridViewSelectionMode::FullRowSelect);
    grid->SetEnabledRowsMoveInsertByDragDrop(true);
    grid->SetRowSelected(1, true);
    grid->SetRowSelected(2, true);
    grid->SetRowSelected(4, true);

    // A click without a drag: only the released row stays selected.
    ClickAt(*grid, CellCenter(*grid, 1, 2));
    // The press has to leave the selection of three alone, since it may begin a drag. It is the
    // release without a drag that reduces the selection to row 2.
    EXPECT_EQ(grid->SelectedRows(), QList<int>({ 2 }));
    EXPECT_EQ(grid->CurrentCellAddress().RowIndex, 2);

    // Pressed again on a selection of three: it stays while dragging, and
    // the drop moves all three before row 7.
    grid->SetRowSelected(1, true);
    // Row 2 is still selected from the click, so adding rows 1 and 4 restores the three.
    grid->SetRowSelected(4, true);
    const QPoint start = CellCenter(*grid, 1, 2);
    Press(*grid, start);
    EXPECT_EQ(grid->SelectedRows(), QList<int>({ 1, 2, 4 }));
    // Six pixels pass the start distance of five and still end inside the pressed row, which is
    // required for the drag to begin.
    DragTo(*grid, start + QPoint(0, 6));
    EXPECT_TRUE(grid->IsRowsMoving());
    EXPECT_EQ(grid->SelectedRows(), QList<int>({ 1, 2, 4 }));
    // The half of the row decides the side: the upper half of row 7 means before it, so the target
    // is 7. The lower half would mean position 8.
    const QPoint drop = CellCenter(*grid, 1, 7) - QPoint(0, 5); // upper half of row 7
    DragTo(*grid, drop);
    EXPECT_EQ(grid->RowsMoveInsertTargetIndex(), 7);
    Release(*grid, drop);
    EXPECT_FALSE(grid->IsRowsMoving());
    // Target 7 counts rows as they stood before the move. Rows 1, 2 and 4 are taken out, leaving
    // 0, 3, 5, 6, 7, and go in before row 7, which puts them at indexes 4, 5 and 6. The selection
    // moves with them.
    EXPECT_EQ(ColumnTexts(*grid, 0), QStringList({ "0,0", "3,0", "5,0", "6,0", "1,0", "2,0", "4,0", "7,0" }));
    EXPECT_EQ(grid->SelectedRows(), QList<int>({ 4, 5, 6 }));
}

// Covers the states between press and drag: armed after the press, disarmed for good on entering
// another cell, and moving once the distance is reached inside the pressed cell.
TEST_F(DataGridViewTest, ADragStartsAtFivePixelsInsideThePressedCellOnly)
{
    grid = MakeGrid(8, 3);
    grid->SetSelectionMode(DataGridViewSelectionMode::FullRowSelect);
    grid->SetEnabledRowsMoveInsertByDragDrop(true);
    QSignalSpy starts(grid.get(), &DataGridView::RowsMoveStart);
    const QPoint start = CellCenter(*grid, 1, 2);

    Press(*grid, start);
    // The distance counts per axis. Moving 4 right and 4 down is more than 5 pixels in a straight
    // line, yet neither axis reaches 5, so the grid stays armed without starting.
    DragTo(*grid, start + QPoint(4, 4));
    EXPECT_FALSE(grid->IsRowsMoving());
    EXPECT_TRUE(grid->IsDragArmed());
    // Into the next cell first (here 22 pixels down, but over row 3):
    // disarmed, no drag even though the distance is large.
    DragTo(*grid, CellCenter(*grid, 1, 3));
    EXPECT_FALSE(grid->IsDragArmed());
    // A further move inside the new cell must not arm the drag again; that takes another press.
    DragTo(*grid, CellCenter(*grid, 1, 3) + QPoint(0, 2));
    EXPECT_FALSE(grid->IsRowsMoving());
    Release(*grid, CellCenter(*grid, 1, 3));
    EXPECT_EQ(starts.count(), 0);

    Press(*grid, start);
    // Exactly 5 pixels along one axis is enough, so the limit is inclusive.
    DragTo(*grid, start + QPoint(5, 0));
    EXPECT_TRUE(grid->IsRowsMoving());
    EXPECT_EQ(starts.count(), 1);
    // Escape ends it without a move.
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(grid.get(), &escape);
    EXPECT_FALSE(grid->IsRowsMoving());
    // -1 stands for no drop marker.
    EXPECT_EQ(grid->RowsMoveInsertTargetIndex(), -1);
    // The button is still down after Escape. Its release must not drop the rows that the cancelled
    // drag had picked up.
    Release(*grid, start);
    EXPECT_EQ(ColumnTexts(*grid, 0).first(), "0,0");
}

// The handler sees each proposed target before the marker is set and may move the marker to the
// lower side of the row or refuse the target altogether.
TEST_F(DataGridViewTest, RowsMoveDecidesTheMarkerAndCanRefuse)
{
    grid = MakeGrid(8, 2);
    grid->SetSelectionMode(DataGridViewSelectionMode::FullRowSelect);
    grid->SetEnabledRowsMoveInsertByDragDrop(true);
    grid->SetRowSelected(1, true);
    bool refuse = false;
    QList<int> proposed;
    // Reads the flag by reference, so the same connection first adjusts the marker and later
    // refuses every target.
    QObject::connect(grid.get(), &DataGridView::RowsMove, [&](DataGridViewRowsMoveEventArgs& e) {
        proposed << e.TargetRowIndex();
        if (refuse)
            e.SetRowsMove(false);
        else if (e.TargetRowIndex() == 6)
            e.SetDropToLower(true);
    });
    const QPoint start = CellCenter(*grid, 0, 1);
    Press(*grid, start);
    DragTo(*grid, start + QPoint(0, 6));
    // The lower half of row 5 proposes 6; the handler puts the marker below
    // row 6, so the drop inserts after it (position 7).
    DragTo(*grid, CellCenter(*grid, 0, 5) + QPoint(0, 4));
    EXPECT_EQ(proposed.last(), 6);
    // The marker keeps row 6 as its target and records the lower side separately. The two combine
    // to an insert position only at the drop: 6 plus 1 gives 7.
    EXPECT_EQ(grid->RowsMoveInsertTargetIndex(), 6);
    EXPECT_TRUE(grid->RowsMoveInsertTargetLower());
    QList<int> inserted;
    // Connected in the middle of the drag, which is early enough because the event is raised by
    // the release.
    QObject::connect(grid.get(), &DataGridView::RowsMoveInsert,
        [&](DataGridViewRowsMoveInsertEventArgs& e) { inserted << e.TargetRowIndex(); });
    Release(*grid, CellCenter(*grid, 0, 5) + QPoint(0, 4));
    EXPECT_EQ(inserted, QList<int>({ 7 }));
    // Row 1 leaves its place and goes in before old row 7, so it follows row 6 and ends at index
    // 6.
    EXPECT_EQ(ColumnTexts(*grid, 0), QStringList({ "0,0", "2,0", "3,0", "4,0", "5,0", "6,0", "1,0", "7,0" }));

    // Refused everywhere: no marker, and the drop moves nothing.
    refuse = true;
    grid->SetSelectedRowIndex(0);
    Press(*grid, CellCenter(*grid, 0, 0));
    DragTo(*grid, CellCenter(*grid, 0, 0) + QPoint(0, 6));
    DragTo(*grid, CellCenter(*grid, 0, 4));
    EXPECT_EQ(grid->RowsMoveInsertTargetIndex(), -1);
    Release(*grid, CellCenter(*grid, 0, 4));
    // Still the one entry from the first drop: without a marker the release does not even raise
    // the insert event.
    EXPECT_EQ(inserted.size(), 1);
}

// Scrolling during a drag is limited by a timer, so that a stream of pointer moves near the edge
// cannot run through the rows at once. The test ticks the timer by hand and needs no waiting.
TEST_F(DataGridViewTest, DragNearTheBottomEdgeScrollsOneRowPerInterval)
{
    grid = MakeGrid(40, 2, QSize(300, 200));
    grid->SetSelectionMode(DataGridViewSelectionMode::FullRowSelect);
    grid->SetEnabledRowsMoveInsertByDragDrop(true);
    grid->SetRowSelected(1, true);
    const QPoint start = CellCenter(*grid, 0, 1);
    Press(*grid, start);
    DragTo(*grid, start + QPoint(0, 6));
    ASSERT_TRUE(grid->IsRowsMoving());
    // Counts whole rows only. Taken before the pointer reaches the edge, because the expected
    // target is derived from it.
    const int shown = grid->DisplayedRowCount(false);
    const QPoint nearBottom(start.x(), grid->height() - 10);
    DragTo(*grid, nearBottom);
    EXPECT_EQ(grid->FirstDisplayedScrollingRowIndex(), 1);
    // If 8 whole rows were shown, rows 0-7, one step of scrolling shows rows 1-8, and the target
    // near the bottom is 9, the position after the last whole row.
    EXPECT_EQ(grid->RowsMoveInsertTargetIndex(), shown + 1);
    // Within the interval nothing more scrolls; the timer's tick allows the
    // next step.
    DragTo(*grid, nearBottom + QPoint(1, 0));
    EXPECT_EQ(grid->FirstDisplayedScrollingRowIndex(), 1);
    // The tick itself makes the next step; no further pointer move is needed while the pointer
    // rests near the edge.
    grid->DragTimer()->Tick();
    EXPECT_EQ(grid->FirstDisplayedScrollingRowIndex(), 2);
    Release(*grid, nearBottom);
    // The release must stop the timer, or the grid would go on scrolling after the drag.
    EXPECT_FALSE(grid->DragTimer()->IsRunning());
}

// ---------------------------------------------------------------- moves and buttons

TEST_F(DataGridViewTest, MovesTakingTheNewRowDoNothingAndAreNotReported)
{
    // Rows 0-4 hold data, and allowing added rows puts the new row at index 5.
    grid = MakeGrid(5, 2);
    grid->SetAllowUserToAddRows(true);
    QStringList log;
    bool manually = false;
    // Logs the event before the move and passes on the current value of the flag, which the test
    // changes between the steps.
    QObject::connect(grid.get(), &DataGridView::RowsMoveInsert, [&](DataGridViewRowsMoveInsertEventArgs& e) {
        log << QStringLiteral("insert");
        e.SetManually(manually);
    });
    QObject::connect(
        grid.get(), &DataGridView::RowsMoveInserted, [&](DataGridViewRowsMoveInsertEventArgs&) { log << "inserted"; });
    FlatButton up, down;
    grid->SetRowsUpButton(&up);
    grid->SetRowsDownButton(&down);

    // Row 4 and the new row (5) selected: the move would take the new row.
    grid->SetCellSelected(0, 4, true);
    grid->SetCellSelected(0, 5, true);
    // The signal is emitted directly instead of clicking, so the move runs whether or not the
    // button is enabled.
    emit up.ButtonClick();
    // The request is announced but nothing moved, so the event that reports a finished move must
    // be missing.
    EXPECT_EQ(log, QStringList({ "insert" }));
    EXPECT_EQ(ColumnTexts(*grid, 0).last(), "4,0");

    // A handler that moves the rows itself is told it did.
    log.clear();
    manually = true;
    emit up.ButtonClick();
    EXPECT_EQ(log, QStringList({ "insert", "inserted" }));

    // A real move is reported after it happened.
    log.clear();
    manually = false;
    grid->ClearSelection();
    grid->SetCellSelected(0, 3, true);
    grid->SetCellSelected(0, 4, true);
    emit up.ButtonClick();
    EXPECT_EQ(log, QStringList({ "insert", "inserted" }));
    // Rows 3 and 4 go up past row 2 as a block, and the new row keeps its index 5 behind the data.
    EXPECT_EQ(ColumnTexts(*grid, 0), QStringList({ "0,0", "1,0", "3,0", "4,0", "2,0" }));
    EXPECT_TRUE(grid->IsNewRow(5));
}

TEST_F(DataGridViewTest, ButtonMovesProposeThePositionAndTheButtonsFollowTheSelection)
{
    grid = MakeGrid(8, 2);
    grid->SetSelectionMode(DataGridViewSelectionMode::FullRowSelect);
    FlatButton up, down;
    grid->SetRowsUpButton(&up);
    grid->SetRowsDownButton(&down);
    QList<int> targets;
    QObject::connect(grid.get(), &DataGridView::RowsMoveInsert,
        [&](DataGridViewRowsMoveInsertEventArgs& e) { targets << e.TargetRowIndex(); });

    // Touching an edge is not enough to disable a button. Rows 0 and 1 fill the top, so up is off;
    // rows 0 and 7 touch both edges, yet both buttons stay on. An empty selection turns both off.
    struct Case {
        QList<int> rows;
        bool upEnabled, downEnabled;
    };
    const Case cases[] = {
        { { 0, 1 }, false, true },
        { { 3, 4 }, true, true },
        { { 6, 7 }, true, false },
        { { 0, 7 }, true, true },
        { {}, false, false },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(std::vector<int>(c.rows.begin(), c.rows.end())));
        // The cases share one grid, so the rows of the previous case have to be cleared first.
        grid->ClearSelection();
        for (int r : c.rows)
            grid->SetRowSelected(r, true);
        EXPECT_EQ(up.isEnabled(), c.upEnabled);
        EXPECT_EQ(down.isEnabled(), c.downEnabled);
    }

    // Down with rows 3 and 4 of 8: after row 5 (position 6).
    grid->ClearSelection();
    grid->SetRowSelected(3, true);
    grid->SetRowSelected(4, true);
    emit down.ButtonClick();
    // The position counts rows before the move: passing row 5 means going in before old row 6.
    // Afterwards the two rows stand at indexes 4 and 5.
    EXPECT_EQ(targets, QList<int>({ 6 }));
    EXPECT_EQ(ColumnTexts(*grid, 0), QStringList({ "0,0", "1,0", "2,0", "5,0", "3,0", "4,0", "6,0", "7,0" }));
    EXPECT_EQ(grid->SelectedRows(), QList<int>({ 4, 5 }));

    // A host that refuses the probe disables the buttons.
    QObject::connect(
        grid.get(), &DataGridView::RowsMoveStart, [](DataGridViewRowsMoveStartEventArgs& e) { e.SetCancel(true); });
    // Selecting a row makes the grid work out the button states again, now with the refusing
    // handler. Row 3 lies in the middle, where both buttons would otherwise be enabled.
    grid->SetSelectedRowIndex(3);
    EXPECT_FALSE(up.isEnabled());
    EXPECT_FALSE(down.isEnabled());
}

TEST_F(DataGridViewTest, InsertOrdersTakesRowsInOrderAndIgnoresBadIndexes)
{
    struct Case {
        QList<int> rows;
        int position;
        QStringList order; // first column, row numbers only
        bool moved;
    };
    // The position refers to the order before the move, and the row list gives the order of
    // insertion: { 4, 2 } at 0 puts 4 first. In { 9, -1, 3, 3 } the two indexes outside 0-5 are
    // dropped, the repeated 3 counts once and position 99 becomes the end. If no valid row is
    // left, the result is false.
    const Case cases[] = {
        { { 2, 4 }, 1, { "0", "2", "4", "1", "3", "5" }, true },
        { { 2, 4 }, 6, { "0", "1", "3", "5", "2", "4" }, true },
        { { 4, 2 }, 0, { "4", "2", "0", "1", "3", "5" }, true },
        { { 9, -1, 3, 3 }, 99, { "0", "1", "2", "4", "5", "3" }, true },
        { { 7, -2 }, 0, { "0", "1", "2", "3", "4", "5" }, false },
    };
    for (const Case& c : cases) {
        grid = MakeGrid(6, 1);
        // Returns whether anything was moved, so a list of nothing but bad indexes can be told
        // from a real move.
        EXPECT_EQ(grid->InsertOrders(c.rows, c.position), c.moved);
        QStringList order;
        for (const QString& t : ColumnTexts(*grid, 0))
            order << t.section(u',', 0, 0);
        EXPECT_EQ(order, c.order);
    }
}

// ---------------------------------------------------------------- sorting

TEST_F(DataGridViewTest, DivideNumberSortIsNumericAndDescendingIsTheExactReverse)
{
    grid = MakeGrid(0, 2);
    const QStringList texts = { "12-3-45", "2-10", "2-9", "", "01-2", "1-2", "12-3-5", "A-1" };
    // The second column stores the order of insertion, which tells rows apart that compare as
    // equal. The empty text is stored as a null value to cover cells without one.
    for (int i = 0; i < texts.size(); ++i)
        grid->Rows().Add(QVariantList { texts[i].isEmpty() ? QVariant() : QVariant(texts[i]), i });
    grid->SortDivideNumber(0, false);
    const QStringList ascending = ColumnTexts(*grid, 1);
    // Parts between the hyphens compare as numbers: 9 comes before 10 and 5 before 45. "01-2" and
    // "1-2" are equal and keep their insertion order, the empty cell comes first and the text that
    // is not a number last.
    EXPECT_EQ(ColumnTexts(*grid, 0), QStringList({ "", "01-2", "1-2", "2-9", "2-10", "12-3-5", "12-3-45", "A-1" }));
    grid->SortDivideNumber(0, true);
    QStringList reversed = ascending;
    std::reverse(reversed.begin(), reversed.end());
    // A stable descending sort would leave the tied rows 4 and 5 in that order. An exact reverse
    // needs 5 before 4, which the second column makes visible.
    EXPECT_EQ(ColumnTexts(*grid, 1), reversed); // the tie 01-2 / 1-2 included
    EXPECT_THROW(grid->SortDivideNumber(nullptr, false), Orvane::Platform::ArgumentNullException);
}

// ---------------------------------------------------------------- presses

TEST_F(DataGridViewTest, NotSelectableCheckColumnTogglesAndCopiesToTheSelectedRows)
{
    grid = MakeGrid(5, 1);
    auto* check = new DataGridViewCheckBoxColumn;
    check->SetTrueValue(QStringLiteral("Y"));
    check->SetFalseValue(QStringLiteral("N"));
    grid->Columns().Add(check);
    for (int r = 0; r < 5; ++r)
        grid->SetValue(1, r, QStringLiteral("N"));
    grid->SetSelectionMode(DataGridViewSelectionMode::FullRowSelect);
    // Column 1 is the check column. Clicks on it raise their own event and leave the selection
    // alone, which lets one click change several selected rows.
    grid->SetNotSelectColumns({ 1 });
    grid->SetChangeCheckOnNotSelectColumnCellClick(true);
    grid->SetRowSelected(1, true);
    grid->SetRowSelected(3, true);
    QSignalSpy clicks(grid.get(), &DataGridView::NotSelectColumnCellClick);

    // Row 3 belongs to the selection of rows 1 and 3, so its new value is copied to row 1 as well,
    // while the unselected row 2 keeps "N".
    ClickAt(*grid, CellCenter(*grid, 1, 3));
    EXPECT_EQ(clicks.count(), 1);
    EXPECT_EQ(grid->Value(1, 3), QVariant("Y"));
    EXPECT_EQ(grid->Value(1, 1), QVariant("Y")); // copied to the other selected row
    EXPECT_EQ(grid->Value(1, 2), QVariant("N"));
    EXPECT_EQ(grid->SelectedRows(), QList<int>({ 1, 3 })); // the click selected nothing

    // An unselected row toggles alone; a press and release on different
    // cells is no click.
    ClickAt(*grid, CellCenter(*grid, 1, 0));
    EXPECT_EQ(grid->Value(1, 0), QVariant("Y"));
    // Still "Y": the click on the unselected row 0 did not reach the selected rows.
    EXPECT_EQ(grid->Value(1, 3), QVariant("Y"));
    Press(*grid, CellCenter(*grid, 1, 2));
    Release(*grid, CellCenter(*grid, 1, 4));
    EXPECT_EQ(grid->Value(1, 2), QVariant("N"));
    EXPECT_EQ(grid->Value(1, 4), QVariant("N"));
    // One click on row 3 and one on row 0; the press and release on different rows added none.
    EXPECT_EQ(clicks.count(), 2);
}

TEST_F(DataGridViewTest, CellBeforeSelectCancelDropsThePress)
{
    grid = MakeGrid(5, 2);
    grid->SetSelectedRowIndex(0);
    bool cancel = true;
    QList<QPoint> where;
    // Records column and row of each request and answers with the current flag, so the same click
    // can be tried refused and then allowed.
    QObject::connect(grid.get(), &DataGridView::CellBeforeSelect, [&](DataGridViewBeforeSelectCancelEventArgs& e) {
        where << QPoint(e.ColumnIndex(), e.RowIndex());
        e.Cancel = cancel;
    });
    ClickAt(*grid, CellCenter(*grid, 1, 3));
    // A single entry: one click asks the host once.
    EXPECT_EQ(where, QList<QPoint>({ QPoint(1, 3) }));
    EXPECT_EQ(grid->SelectedRows(), QList<int>({ 0 }));
    cancel = false;
    ClickAt(*grid, CellCenter(*grid, 1, 3));
    EXPECT_TRUE(grid->IsCellSelected(1, 3));
    EXPECT_FALSE(grid->IsCellSelected(0, 0));
}

// ---------------------------------------------------------------- helpers and errors

TEST_F(DataGridViewTest, ScrollAndSelectHelpersClampBadIndexes)
{
    grid = MakeGrid(50, 2, QSize(300, 200));
    grid->SetRowVisible(10, false);
    grid->SetFirstDisplayedScrollingRowIndex(10); // hidden: the next shown row
    // Row 10 is hidden and cannot be the first one shown, so the position moves on to row 11.
    EXPECT_EQ(grid->FirstDisplayedScrollingRowIndex(), 11);
    grid->SetFirstDisplayedScrollingRowIndex(-5);
    EXPECT_EQ(grid->FirstDisplayedScrollingRowIndex(), 0);
    grid->SetFirstDisplayedScrollingRowIndex(1000); // clamped: as far as the rows allow
    // First row plus whole rows minus 1 is the last whole row. It must be row 49, the last of the
    // 50, so the view does not scroll past the end.
    EXPECT_EQ(grid->FirstDisplayedScrollingRowIndex() + grid->DisplayedRowCount(false) - 1, 49);
    grid->SetFirstDisplayedScrollingRowIndex(0);
    grid->SetDisplayedScrollingRowIndex(20); // the row becomes the last whole one
    const int areaBottom = grid->CellArea().y() + grid->CellArea().height();
    const QRect row20 = grid->GetCellDisplayRectangle(0, 20);
    EXPECT_LE(row20.y() + row20.height(), areaBottom);
    // Together with the check above this pins row 20 as the last whole row: its bottom edge fits
    // in the area, but one more row of the same height would not.
    EXPECT_GT(row20.y() + 2 * row20.height(), areaBottom);
    grid->SetDisplayedScrollingRowIndex(3); // above: the first
    EXPECT_EQ(grid->FirstDisplayedScrollingRowIndex(), 3);

    // None of these indexes exists in a grid of 50 rows and 2 columns. The calls are ignored
    // without an exception and select nothing.
    grid->SelectRow(-1);
    grid->SelectRow(99);
    grid->SelectCell(7, 2);
    grid->SelectColumn(5);
    EXPECT_TRUE(grid->SelectedCells().isEmpty());
    grid->SetCurrentCell(1, 4);
    EXPECT_EQ(grid->CurrentCellAddress(), DataGridViewCellAddress({ 1, 4 }));
    grid->SetCurrentCell(1, 400);
    // A row that does not exist clears the current cell instead of keeping the previous one at row
    // 4.
    EXPECT_EQ(grid->CurrentCellAddress().RowIndex, -1);

    grid->hide();
    grid->SetFirstDisplayedScrollingRowIndex(30); // hidden grid: nothing
    EXPECT_NE(grid->FirstDisplayedScrollingRowIndex(), 30);
}

TEST_F(DataGridViewTest, ClipboardContentWhileEditingIsTheEditedText)
{
    grid = MakeGrid(3, 2);
    grid->SetCurrentCell(1, 1);
    ASSERT_TRUE(grid->BeginEdit(true));
    auto* line = qobject_cast<QLineEdit*>(grid->EditingControl());
    ASSERT_NE(line, nullptr);
    line->setText(QStringLiteral("abcdef"));
    line->setSelection(1, 3);
    // The caller owns the returned data, hence the unique_ptr. Selecting 3 characters from
    // position 1 of "abcdef" gives "bcd".
    std::unique_ptr<QMimeData> selected(grid->GetClipboardContent());
    ASSERT_TRUE(selected);
    EXPECT_EQ(selected->text(), "bcd");
    line->deselect();
    std::unique_ptr<QMimeData> whole(grid->GetClipboardContent());
    EXPECT_EQ(whole->text(), "abcdef");
    line->clear();
    // An empty editor gives a null pointer, not an object with empty text, so callers have to
    // check before using it.
    EXPECT_EQ(grid->GetClipboardContent(), nullptr);
    // Drops the cleared text. The edited cell is part of the block copied next and must show its
    // old value "1,1" again.
    grid->CancelEdit();
    // Not editing: the selected cells as tab-separated text.
    SelectBlock(*grid, 0, 0, 1, 1);
    std::unique_ptr<QMimeData> cells(grid->GetClipboardContent());
    // Every row ends with a line break, the last one included.
    EXPECT_EQ(cells->text(), "0,0\t0,1\r\n1,0\t1,1\r\n");
}

TEST_F(DataGridViewTest, DisplayDisabledFixesTheColoursOnEveryEnabledChange)
{
    using Orvane::Platform::SystemColors;
    grid = MakeGrid(3, 2);
    // The colours are set as soon as the option is switched on, not only at the next change of the
    // enabled state.
    grid->SetDisplayDisabled(true);
    EXPECT_EQ(grid->DefaultCellStyle().BackColor(), SystemColors::Window());
    EXPECT_TRUE(grid->EnableHeadersVisualStyles());
    grid->setEnabled(false);
    EXPECT_EQ(grid->BackgroundColor(), SystemColors::Control());
    EXPECT_EQ(grid->DefaultCellStyle().ForeColor(), SystemColors::GrayText());
    EXPECT_EQ(grid->DefaultCellStyle().SelectionBackColor(), SystemColors::Control());
    EXPECT_EQ(grid->ColumnHeadersDefaultCellStyle().BackColor(), SystemColors::Control());
    EXPECT_FALSE(grid->EnableHeadersVisualStyles());
    grid->setEnabled(true);
    EXPECT_EQ(grid->DefaultCellStyle().SelectionForeColor(), SystemColors::HighlightText());
}

// The three parts run on the same grid and build on each other: the thrown exception leaves 6
// rows, the move handler removes one, and the fill handler clears the remaining 5.
TEST_F(DataGridViewTest, HandlersThatThrowOrRemoveRowsLoseNoRow)
{
    grid = MakeGrid(6, 2);
    grid->SetSelectionMode(DataGridViewSelectionMode::FullRowSelect);
    QStringList errors;
    QObject::connect(grid.get(), &PlatformDataGridView::DataError,
        [&](DataGridViewDataErrorEventArgs& e) { errors << e.Message(); });

    // An edit whose change handler throws: reported, the grid goes on.
    QObject::connect(grid.get(), &PlatformDataGridView::CellValueChanged, [](const DataGridViewCellEventArgs& e) {
        if (e.ColumnIndex() == 1)
            throw std::runtime_error("host refused");
    });
    grid->SetCurrentCell(1, 2);
    ASSERT_TRUE(grid->BeginEdit(true));
    qobject_cast<QLineEdit*>(grid->EditingControl())->setText(QStringLiteral("x"));
    grid->EndEdit();
    EXPECT_EQ(errors, QStringList({ "host refused" }));
    EXPECT_EQ(grid->RowCount(), 6);

    // A move handler that removes rows first: the move takes what is left.
    QObject::connect(grid.get(), &DataGridView::RowsMoveInsert,
        [&](DataGridViewRowsMoveInsertEventArgs&) { grid->Rows().RemoveAt(0); });
    FlatButton down;
    grid->SetRowsDownButton(&down);
    grid->SetRowSelected(4, true);
    grid->SetRowSelected(5, true);
    emit down.ButtonClick();
    EXPECT_EQ(grid->RowCount(), 5);
    QStringList rows = ColumnTexts(*grid, 0);
    // Sorted because the point is that no row is lost or doubled, not where the move put them.
    // Only "0,0", removed by the handler, is missing.
    std::sort(rows.begin(), rows.end());
    EXPECT_EQ(rows, QStringList({ "1,0", "2,0", "3,0", "4,0", "5,0" }));

    // A fill handler that clears the grid.
    grid->SetSelectionMode(DataGridViewSelectionMode::CellSelect);
    grid->SetEnabledDragAutoFillMode(DataGridViewDragAutoFillMode::Both);
    SelectBlock(*grid, 0, 0, 1, 0);
    // The rows are gone by the time the handler returns, so the grid cannot rely on the area it
    // reported.
    QObject::connect(
        grid.get(), &DataGridView::DragAutoFill, [&](DataGridViewDragAutoFillEventArgs&) { grid->Rows().Clear(); });
    Press(*grid, grid->FillHandleBounds().center());
    DragTo(*grid, CellCenter(*grid, 0, 4));
    Release(*grid, CellCenter(*grid, 0, 4));
    EXPECT_EQ(grid->RowCount(), 0);
    // Painting the emptied grid once more shows up anything that still refers to the removed rows.
    Orvane::Test::RenderWidget(*grid);
}

TEST_F(DataGridViewTest, AHandlerMayDeleteTheGrid)
{
    // One way of deleting the grid from its own handler: connect ties the deletion to a signal,
    // and act sends the input that raises it. The raising call has to be the last use of the grid
    // in act, as the pointer dangles afterwards.
    struct Case {
        const char* name;
        std::function<void(DataGridView*, std::function<void()>)> connect;
        std::function<void(DataGridView*)> act;
    };
    const Case cases[] = {
        { "CellMouseUpped",
            [](DataGridView* g, std::function<void()> kill) {
                QObject::connect(g, &DataGridView::CellMouseUpped, kill);
            },
            [](DataGridView* g) { ClickAt(*g, CellCenter(*g, 1, 1)); } },
        { "RowsMoveInserted",
            [](DataGridView* g, std::function<void()> kill) {
                QObject::connect(g, &DataGridView::RowsMoveInserted, kill);
            },
            [](DataGridView* g) {
                // Lives outside the grid, so the signal's sender survives the deletion that
                // happens during its own emission.
                FlatButton up;
                g->SetRowsUpButton(&up);
                g->SetSelectedRowIndex(2);
                emit up.ButtonClick();
            } },
        { "DragAutoFill",
            [](DataGridView* g, std::function<void()> kill) { QObject::connect(g, &DataGridView::DragAutoFill, kill); },
            [](DataGridView* g) {
                g->SetEnabledDragAutoFillMode(DataGridViewDragAutoFillMode::Both);
                SelectBlock(*g, 0, 0, 0, 0);
                Press(*g, g->FillHandleBounds().center());
                DragTo(*g, CellCenter(*g, 0, 3));
                Release(*g, CellCenter(*g, 0, 3));
            } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Ownership leaves the unique_ptr because the handler deletes the grid. The QPointer
        // becomes null when that happens, which the last check relies on.
        QPointer<DataGridView> g = MakeGrid(5, 2).release();
        int raised = 0;
        c.connect(g, [&] {
            ++raised;
            delete g.data();
        });
        c.act(g);
        // Runs whatever was posted for the deleted grid while it was still in the middle of its
        // event.
        Orvane::Test::ProcessEvents();
        EXPECT_EQ(raised, 1);
        EXPECT_TRUE(g.isNull());
    }
}

TEST_F(DataGridViewTest, ScaleControlScalesHeadersColumnsAndRows)
{
    grid = MakeGrid(3, 2);
    grid->Columns().Item(1)->SetWidth(75);
    grid->SetRowHeight(1, 31);
    // The first factor applies to widths and the second to heights: the row headers go from 41 to
    // 82, the column headers and the row template from 20 to 30.
    grid->ScaleControl(2.0, 1.5);
    EXPECT_EQ(grid->ColumnHeadersHeight(), 30);
    EXPECT_EQ(grid->RowHeadersWidth(), 82);
    EXPECT_EQ(grid->Columns().Item(1)->Width(), 150);
    EXPECT_EQ(grid->RowTemplateHeight(), 30);
    EXPECT_EQ(grid->RowHeight(0), 30);
    EXPECT_EQ(grid->RowHeight(1), 47); // 46.5 rounds away from zero
}

} // namespace

namespace {

TEST_F(DataGridViewTest, RowHeadersWithoutTheMarkShowTheirValue)
{
    grid = MakeGrid(3, 2);
    grid->SetRowHeaderValue(1, QStringLiteral("B"));
    grid->SetCurrentCell(0, 1);
    QList<int> painted;
    // Column -1 is the row header; the row indexes collected here show which headers were painted.
    QObject::connect(grid.get(), &PlatformDataGridView::CellPainting, [&](DataGridViewCellPaintingEventArgs& e) {
        if (e.ColumnIndex() == -1)
            painted << e.RowIndex();
    });
    const QRect header(1, grid->CellArea().y() + 20, grid->RowHeadersWidth(), 20); // row 1
    // Counts dark pixels from left up to, but not including, right. Two pixels at the top and
    // bottom of the row are left out to keep its borders from counting.
    auto inkIn = [&](const QImage& image, int left, int right) {
        int ink = 0;
        for (int y = header.y() + 2; y < header.y() + header.height() - 2; ++y)
            for (int x = left; x < right; ++x)
                ink += image.pixelColor(x, y).lightness() < 100;
        return ink;
    };
    const QImage marked = Orvane::Test::RenderWidget(*grid);
    EXPECT_GT(inkIn(marked, header.x() + 4, header.x() + 14), 0); // the current-row triangle
    grid->SetShowMarkOnRowHeader(false);
    // Forgets the headers painted with the mark, so the check below is about the second rendering.
    painted.clear();
    const QImage plain = Orvane::Test::RenderWidget(*grid);
    EXPECT_TRUE(painted.contains(1));
    EXPECT_GT(inkIn(plain, header.x() + 1, header.x() + 12), 0); // the value "B", top-left
    // No ink to the right of the letter, so the value stands at the left edge and nothing else is
    // drawn beside it.
    EXPECT_EQ(inkIn(plain, header.x() + 14, header.x() + 40), 0);
}

TEST_F(DataGridViewTest, CellDragsGoToTheHost)
{
    grid = MakeGrid(5, 2);
    // With both kinds of drag enabled, the drag of a cell goes to the host and the rows are not
    // moved.
    grid->SetEnabledCellDrag(true);
    grid->SetEnabledRowsMoveInsertByDragDrop(true);
    QList<QPoint> drags;
    QObject::connect(grid.get(), &DataGridView::CellDrag,
        [&](const DataGridViewCellEventArgs& e) { drags << QPoint(e.ColumnIndex(), e.RowIndex()); });
    const QPoint start = CellCenter(*grid, 1, 2);
    Press(*grid, start);
    DragTo(*grid, start + QPoint(0, 5));
    Release(*grid, start + QPoint(0, 5));
    // Reported once, with the cell that was pressed, column 1 and row 2.
    EXPECT_EQ(drags, QList<QPoint>({ QPoint(1, 2) }));
    EXPECT_FALSE(grid->IsRowsMoving());
}

TEST_F(DataGridViewTest, APlatformComboCellEditsAtOnceWithAListAsWideAsItsItems)
{
    grid = MakeGrid(3, 1);
    grid->SetSelectionMode(DataGridViewSelectionMode::FullRowSelect);
    auto* combo = new DataGridViewComboBoxColumn;
    combo->SetItems({ QStringLiteral("Short"), QStringLiteral("A much longer choice than the column") });
    // Much narrower than the longer choice, so the list cannot simply take the width of the
    // column.
    combo->SetWidth(60);
    grid->Columns().Add(combo);
    ClickAt(*grid, CellCenter(*grid, 1, 1));
    Orvane::Test::ProcessEvents();
    // The single click opened the editor; the test never calls BeginEdit.
    ASSERT_TRUE(grid->IsCurrentCellInEditMode());
    auto* editor = qobject_cast<QComboBox*>(grid->EditingControl());
    ASSERT_NE(editor, nullptr);
    const int widest
        = QFontMetrics(grid->font()).horizontalAdvance(QStringLiteral("A much longer choice than the column"));
    // The list must fit the longest item in the grid's font plus a vertical scroll bar, less 2
    // pixels.
    EXPECT_EQ(
        editor->view()->minimumWidth(), widest + Orvane::Platform::SystemInformation::VerticalScrollBarWidth() - 2);
}

} // namespace
