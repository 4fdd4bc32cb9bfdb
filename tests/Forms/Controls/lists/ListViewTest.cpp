/*
 * Exercises a Qt list view widget, its link-drawing variant and the parser for link markup with
 * GoogleTest. The list fixture shows a details view whose rows are labelled with their own index
 * at filling time, so reading the texts back after a move tells where an item came from. Drag
 * tests send a press, one or more moves and a release to the viewport, then read target index,
 * order and selection, or look at rendered pixels. Signal handlers are lambdas that change the
 * event arguments or local flags captured by reference, which lets a test change the answer in the
 * middle of a drag. Both fixtures build the widget after the base set-up and destroy it before the
 * base tear-down.
 */
#include "Forms/Controls/lists/ListView.h"
#include "Forms/Controls/buttons/FlatButton.h"
#include "Forms/Controls/lists/LinkedListView.h"
#include "Forms/Controls/lists/LinkedText.h"
#include "host/Images.h"
#include "platform/Geometry.h"
#include "platform/SystemColors.h"
#include "support/OrvaneTest.h"

#include <QApplication>
#include <QKeyEvent>
#include <QScrollBar>
#include <QSignalSpy>

using namespace Orvane::Forms::Controls;
using Orvane::Platform::Bottom;
using Orvane::Platform::ListViewItem;
using Orvane::Platform::Right;
using Orvane::Platform::View;
using Orvane::Test::DragTo;
using Orvane::Test::IsColor;
using Orvane::Test::OrvaneTest;
using Orvane::Test::Press;
using Orvane::Test::Release;
using Orvane::Test::SendMouse;

namespace {

// A list view whose widest column is capped, to see the cap at work.
class CappedListView : public ListView {
public:
    // Upper limit in pixels for column 0. It can narrow the default maximum but not widen it,
    // because the smaller of the two is returned below.
    int cap = 80;

protected:
    int UpdateColumnMaxWidth(int index, int defaultMaxWidth) override
    {
        return index == 0 ? std::min(defaultMaxWidth, cap) : defaultMaxWidth;
    }
};

// Fixture with 20 rows in a 320 pixel wide details view. The columns add up to 120 + 60 + 80 =
// 260, which leaves an empty strip on the right that the hit tests rely on.
class ListViewTest : public OrvaneTest {
protected:
    void SetUp() override
    {
        OrvaneTest::SetUp();
        list = std::make_unique<ListView>();
        list->resize(320, 240);
        list->SetView(View::Details);
        list->Columns().Add("Name", 120);
        list->Columns().Add("Size", 60);
        list->Columns().Add("Note", 80);
        Fill(20);
        list->SetEnabledRowsMoveInsertByDragDrop(true);
        list->show();
        // Handles the events queued by show() and the earlier changes before a test asks for
        // rectangles or sends mouse input.
        Orvane::Test::ProcessEvents();
    }
    void TearDown() override
    {
        list.reset();
        OrvaneTest::TearDown();
    }
    // Replaces the items of the target, or of the fixture's list when target is null. Row i gets
    // the texts i, i * 10 and "note"; row 3 reads "3", "30", "note". Groups added beforehand stay,
    // so a test may add them first and assign items afterwards.
    void Fill(int n, ListView* target = nullptr)
    {
        QList<ListViewItem> items;
        for (int i = 0; i < n; ++i)
            items.append(ListViewItem(QStringList { QString::number(i), QString::number(i * 10), "note" }));
        (target ? target : list.get())->Items().Clear();
        (target ? target : list.get())->Items().AddRange(items);
    }
    // First-column texts in index order. With groups shown this can differ from the order on
    // screen, where items are gathered by group.
    QStringList Order(const ListView* target = nullptr) const
    {
        QStringList texts;
        for (const ListViewItem& item : (target ? target : list.get())->Items().ToList())
            texts << item.Text();
        return texts;
    }
    static QStringList Numbers(std::initializer_list<int> n)
    {
        QStringList t;
        for (int i : n)
            t << QString::number(i);
        return t;
    }
    // Point at a fraction of the item's rectangle, in viewport coordinates. An fy of 0.25 lies in
    // the upper half and 0.75 in the lower half, which decides the drop position in details view.
    // For a row 260 wide the default fx gives x = 130. The rectangle follows scrolling, so compute
    // the point anew after a scroll.
    QPoint At(int item, double fy, double fx = 0.5) const
    {
        const QRect r = list->GetItemRect(item);
        return QPoint(r.x() + int(r.width() * fx), r.y() + int(r.height() * fy));
    }
    // Presses on an item and moves one pixel: the drag starts.
    void StartDrag(int item, double fx = 0.5)
    {
        const QPoint p = At(item, 0.5, fx);
        Press(vp(), p);
        DragTo(vp(), p + QPoint(1, 0));
        // A failed ASSERT returns from this helper alone; the calling test carries on with its
        // next statement.
        ASSERT_TRUE(list->IsRowsMoving());
    }
    // Mouse input goes to the viewport because item rectangles are in its coordinates. The key
    // tests send their events to the list itself.
    QWidget* vp() const { return list->viewport(); }

    std::unique_ptr<ListView> list;
};

// --- The platform list view ---

TEST_F(ListViewTest, DetailsItemsStartBelowTheHeaderAndHitTestsFollowTheRows)
{
    const int header = list->HeaderHeight();
    EXPECT_GT(header, 10);
    const QRect first = list->GetItemRect(0);
    EXPECT_EQ(first.y(), header);
    // The row is as wide as the three columns together, 120 + 60 + 80, not as wide as the
    // viewport.
    EXPECT_EQ(first.width(), 260);
    EXPECT_EQ(list->GetItemRect(3).y(), header + 3 * first.height());
    EXPECT_EQ(list->GetItemAt(10, header - 1), -1);
    EXPECT_EQ(list->GetItemAt(10, header), 0);
    // x 259 is the last pixel of the 260 wide row. Bottom() is exclusive, equal to the y of the
    // row beneath, so one less is the last pixel line of item 2.
    EXPECT_EQ(list->GetItemAt(259, Bottom(list->GetItemRect(2)) - 1), 2);
    EXPECT_EQ(list->GetItemAt(261, first.y() + 1), -1); // right of the last column

    // Whole rows scroll; the top item is the first fully shown.
    list->EnsureVisible(19);
    EXPECT_EQ(list->GetItemRect(19).y() + first.height() <= list->ClientRectangle().height(), true);
    const int top = list->TopItem();
    EXPECT_EQ(list->GetItemRect(top).y(), header);
    list->SetTopItem(5);
    EXPECT_EQ(list->TopItem(), 5);
    // The origin is the scroll offset in pixels: the top item's index times the row height.
    // SetOrigin goes the other way, so two row heights make item 2 the top one.
    QPoint origin;
    ASSERT_TRUE(list->TryGetOrigin(origin));
    EXPECT_EQ(origin.y(), 5 * first.height());
    list->SetOrigin(QPoint(0, 2 * first.height()));
    EXPECT_EQ(list->TopItem(), 2);
}

TEST_F(ListViewTest, EveryViewLaysOutItsItemsWithoutOverlap)
{
    list->SetTileSize(QSize(100, 40));
    for (View view : { View::LargeIcon, View::Details, View::SmallIcon, View::List, View::Tile }) {
        SCOPED_TRACE(static_cast<int>(view));
        list->SetView(view);
        const QRect a = list->GetItemRect(0), b = list->GetItemRect(1);
        EXPECT_FALSE(a.isEmpty());
        EXPECT_FALSE(a.intersects(b));
        EXPECT_EQ(list->GetItemAt(a.center().x(), a.center().y()), 0);
        EXPECT_EQ(list->GetItemAt(b.center().x(), b.center().y()), 1);
        EXPECT_EQ(list->TopItem(), 0);
    }
    list->SetView(View::Tile);
    // Integer division drops a partial tile: any client width from 300 to 399 gives 3 columns, and
    // item 3 then opens the second row at y 40.
    EXPECT_EQ(list->ColumnNum(), list->ClientRectangle().width() / 100);
    EXPECT_EQ(list->GetItemRect(list->ColumnNum()).topLeft(), QPoint(0, 40)); // the second row
}

TEST_F(ListViewTest, GroupsShowTheirItemsTogether)
{
    const int pipes = list->Groups().Add("Pipes");
    const int ducts = list->Groups().Add("Ducts");
    Fill(6);
    for (int i = 0; i < 6; ++i) {
        // The local item is a copy, so the new group takes effect in the list through the SetItem
        // call that follows.
        ListViewItem item = list->Items().Item(i);
        item.Group = i % 2 == 0 ? pipes : ducts;
        list->Items().SetItem(i, item);
    }
    ASSERT_TRUE(list->IsGrouped());
    // Pipes 0, 2, 4 above ducts 1, 3, 5, each group below its header.
    EXPECT_LT(list->GetItemRect(4).y(), list->GetItemRect(1).y());
    // Items 0 and 2 are neighbours on screen although item 1 lies between them by index, so no gap
    // is allowed here. Between items 4 and 1 the header of the second group takes up room.
    EXPECT_EQ(list->GetItemRect(2).y(), Bottom(list->GetItemRect(0)));
    EXPECT_GT(list->GetItemRect(1).y(), Bottom(list->GetItemRect(4)));
    int start, end, count;
    list->GetGroupIndexCount(ducts, start, end, count);
    // Start and end are the lowest and highest item index in the group, here 1 and 5. The items
    // between them may belong elsewhere, so the count is 3 and not end - start + 1.
    EXPECT_EQ(std::tie(start, end, count), std::make_tuple(1, 5, 3));
    list->GetGroupIndexCount(-1, start, end, count);
    // No item is without a group, so the empty result has start at the item count, 6, and end at
    // -1. Start lies above end, and a loop from start to end does nothing.
    EXPECT_EQ(std::tie(start, end, count), std::make_tuple(6, -1, 0));
    EXPECT_EQ(list->GetNextIndex(4), 1); // past the end of its group, by position
    EXPECT_EQ(list->GetLastListViewItem(), 5);

    // InsertItem puts the item into its group; the group's items go last.
    list->InsertItem(pipes, 1, ListViewItem("new"));
    // The 1 passed in is a position within the group, not a list index. Pipes 0, 2, 4 become 0,
    // new, 2, 4 and are placed behind ducts 1, 3, 5, which gives the new item index 4.
    EXPECT_EQ(Order(), QStringList({ "1", "3", "5", "0", "new", "2", "4" }));
    EXPECT_EQ(list->Items().Item(4).Group, pipes);

    // Removing a group leaves its items without one.
    list->Groups().RemoveAt(pipes);
    // Index 3 now holds the item "0", which belonged to the removed group; index 0 holds "1" from
    // the ducts.
    EXPECT_EQ(list->Items().Item(3).Group, -1);
    EXPECT_EQ(list->Items().Item(0).Group, 0); // the ducts moved up
}

TEST_F(ListViewTest, KeysMoveTheSelectionByTheLayoutOfEachView)
{
    list->SetTileSize(QSize(75, 40)); // four tiles a row
    struct Case {
        View view;
        int key;
        int expected;
    };
    const Case cases[] = {
        { View::Details, Qt::Key_Down, 6 },
        { View::Details, Qt::Key_Up, 4 },
        { View::Details, Qt::Key_End, 19 },
        { View::Tile, Qt::Key_Right, 6 },
        { View::Tile, Qt::Key_Down, 9 },
        { View::Tile, Qt::Key_Up, 1 },
        { View::Tile, Qt::Key_Home, 0 },
    };
    list->setFocus();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        list->SetView(c.view);
        // Starting each case from item 5 keeps the cases independent. With four tiles a row, item
        // 5 is the second tile of the second row: Down adds 4 and gives 9, Up takes 4 away and
        // gives 1.
        list->SetFocusedItem(5);
        QKeyEvent key(QEvent::KeyPress, c.key, Qt::NoModifier);
        QApplication::sendEvent(list.get(), &key);
        EXPECT_EQ(list->FocusedItem(), c.expected);
        // The selection moves along with the focus and replaces the one left by the previous case.
        EXPECT_EQ(list->SelectedIndices(), QList<int>({ c.expected }));
    }
    QSignalSpy activate(list.get(), &ListView::ItemActivate);
    // The last case left item 0 focused and selected, so Return has an item to activate.
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(list.get(), &enter);
    EXPECT_EQ(activate.count(), 1);
}

TEST_F(ListViewTest, ScalingMultipliesTileSizeAndColumnsRoundingHalvesToEven)
{
    NormalListView view;
    // Both widths land on an exact half at 1.5, one with its even neighbour above (37.5) and one
    // below (22.5). Plain rounding up would turn the second into 23 and fail.
    view.Columns().Add("a", 25);
    view.Columns().Add("b", 15);
    view.SetTileSize(QSize(25, 15));
    view.ScaleControl(1.5, 1.5);
    EXPECT_EQ(view.TileSize(), QSize(38, 22)); // 37.5 -> 38, 22.5 -> 22
    EXPECT_EQ(view.ColumnWidth(0), 38);
    EXPECT_EQ(view.ColumnWidth(1), 22);
}

// --- Moves by drag ---

TEST_F(ListViewTest, DraggingOverTheLowerHalfOfAnItemMarksThePositionBelowIt)
{
    StartDrag(0);
    DragTo(vp(), At(2, 0.75));
    // The lower half of item 2 means the place before item 3; the upper half, tested next, means
    // the place before item 2 itself.
    EXPECT_EQ(list->RowsMoveInsertTargetIndex(), 3);
    EXPECT_FALSE(list->DropToUpper());
    DragTo(vp(), At(2, 0.25));
    EXPECT_EQ(list->RowsMoveInsertTargetIndex(), 2);
    DragTo(vp(), At(2, 0.75));

    // The line lies at the top of item 3.
    const QImage image = Orvane::Test::RenderWidget(*list);
    // The image shows the whole widget while item rectangles are relative to the viewport, so they
    // are shifted by the viewport's position before pixels are read.
    const QPoint offset = vp()->mapTo(list.get(), QPoint(0, 0));
    const QRect third = list->GetItemRect(3).translated(offset);
    const QColor ink = Orvane::Platform::SystemColors::ControlText();
    EXPECT_TRUE(IsColor(image, third.x() + 40, third.y() + 1, ink));
    EXPECT_FALSE(IsColor(image, third.x() + 40, third.y() + 6, ink));

    Release(vp(), At(2, 0.75));
    EXPECT_FALSE(list->IsRowsMoving());
    EXPECT_EQ(list->RowsMoveInsertTargetIndex(), -1);
    // Target 3 counts the list with the dragged item still in it. Once item 0 is taken out, the
    // place before "3" is index 2, and the selection follows the item there.
    EXPECT_EQ(Order().mid(0, 4), Numbers({ 1, 2, 0, 3 }));
    EXPECT_EQ(list->SelectedIndices(), QList<int>({ 2 }));
}

// The marker primitive of the row views (the list box draws its marker with
// it too): a 2-pixel line and wedges 3 pixels deep at both ends, the upper
// ones from y - 1 up to y - 4, the lower ones from y down to y + 3.
TEST_F(ListViewTest, LineTriangleDrawsTheLineAndTheWedgesAsAsked)
{
    const QColor ink = Orvane::Platform::SystemColors::ControlText();
    struct Case {
        bool line, up, down;
    };
    for (const Case c : { Case { true, false, false }, Case { false, true, false }, Case { false, false, true },
             Case { true, true, true } }) {
        SCOPED_TRACE(QStringLiteral("line %1 up %2 down %3").arg(c.line).arg(c.up).arg(c.down).toStdString());
        // Draws the primitive on a blank 60 by 30 image, without painting the list. The line runs
        // from x 10 to 50 at y 15.
        const QImage image = Orvane::Test::Paint(QSize(60, 30), [&](QPainter& g) {
            const ListViewItem item("x");
            const Orvane::Platform::ColumnHeader header;
            Orvane::Platform::DrawListViewSubItemEventArgs e(
                g, QRect(0, 0, 60, 30), item, 0, 0, header, {}, list->font(), Qt::black, Qt::white);
            list->DrawLineTriangle(e, 10, 50, 15, c.line, c.up, c.down);
        });
        // x 30 is midway between the ends. Rows 12 and 17 lie within the depth of the wedges, so
        // ink there would mean a wedge reaching too far inwards.
        EXPECT_EQ(IsColor(image, 30, 15, ink), c.line);
        EXPECT_FALSE(IsColor(image, 30, 12, ink));
        EXPECT_FALSE(IsColor(image, 30, 17, ink));
        for (const int x : { 10, 50 }) {
            // The upper tip is at 15 - 4 = 11 and the lower one at 15 + 3 = 18; the rows just
            // beyond, 10 and 19, must stay free.
            EXPECT_EQ(IsColor(image, x, 11, ink), c.up) << x; // upper tip
            EXPECT_FALSE(IsColor(image, x, 10, ink)) << x;
            EXPECT_EQ(IsColor(image, x, 18, ink), c.down) << x; // lower tip
            EXPECT_FALSE(IsColor(image, x, 19, ink)) << x;
        }
    }
}

TEST_F(ListViewTest, TileViewRightHalfGivesTheNextPositionAndAVerticalMarker)
{
    list->SetTileSize(QSize(75, 40));
    list->SetView(View::Tile);
    Orvane::Test::ProcessEvents();
    // 320 / 75 leaves four whole tiles a row. The indexes below depend on it: item 3 ends the
    // first row and item 4 starts the second.
    ASSERT_EQ(list->ColumnNum(), 4);
    list->SetSelected(0, true);
    StartDrag(0);
    // In this view the horizontal half decides: the right half of item 3 gives 3 + 1 = 4. The
    // marker must still be drawn beside the tile under the mouse, so position 4 has two possible
    // places on screen.
    DragTo(vp(), At(3, 0.5, 0.75));
    EXPECT_EQ(list->RowsMoveInsertTargetIndex(), 4);

    const QImage image = Orvane::Test::RenderWidget(*list);
    const QPoint offset = vp()->mapTo(list.get(), QPoint(0, 0));
    const QRect third = list->GetItemRect(3).translated(offset);
    const QRect fourth = list->GetItemRect(4).translated(offset);
    const QColor ink = Orvane::Platform::SystemColors::ControlText();
    EXPECT_TRUE(IsColor(image, Right(third) - 2, third.center().y(), ink));
    EXPECT_FALSE(IsColor(image, fourth.x() + 2, fourth.center().y(), ink)); // not at the next row's start

    // The left half of item 4 is the same position, marked at item 4's left.
    DragTo(vp(), At(4, 0.5, 0.25));
    EXPECT_EQ(list->RowsMoveInsertTargetIndex(), 4);
    const QImage left = Orvane::Test::RenderWidget(*list);
    EXPECT_TRUE(IsColor(left, fourth.x() + 2, fourth.center().y(), ink));
    Release(vp(), At(4, 0.5, 0.25));
}

TEST_F(ListViewTest, MovingItemsThreeAndFourToFiveChangesNothingInAnyView)
{
    list->SetTileSize(QSize(75, 40));
    const QStringList before = Order();
    for (View view : { View::LargeIcon, View::Details, View::SmallIcon, View::List, View::Tile }) {
        SCOPED_TRACE(static_cast<int>(view));
        list->SetView(view);
        // Target 5 is the place directly behind items 3 and 4, where they already are. The same
        // list goes through the loop, so a wrong move in one view would also show in those after
        // it.
        list->InsertOrders({ 3, 4 }, 5);
        EXPECT_EQ(Order(), before);
    }
    // A real move for contrast: 3 and 4 before 1, and after the last.
    list->SetView(View::Details);
    list->InsertOrders({ 3, 4 }, 1);
    EXPECT_EQ(Order().mid(0, 6), Numbers({ 0, 3, 4, 1, 2, 5 }));
    // Indexes refer to the current order, in which 1 and 2 hold "3" and "4". Target 20 equals the
    // item count and means behind the last item, so the two end up at 18 and 19.
    list->InsertOrders({ 1, 2 }, 20);
    EXPECT_EQ(Order().mid(17), Numbers({ 19, 3, 4 }));
    EXPECT_EQ(list->SelectedIndices(), QList<int>({ 18, 19 }));
}

TEST_F(ListViewTest, ARefusingRowsMoveHandlerKeepsTheMarkerAndShowsNoDrop)
{
    bool refuse = false;
    // The flag is captured by reference, so the handler accepts the first target and refuses the
    // later one within the same drag.
    QObject::connect(list.get(), &ListView::RowsMove, [&](ListViewRowsMoveEventArgs& e) {
        if (refuse)
            e.SetRowsMove(false);
    });
    StartDrag(0);
    DragTo(vp(), At(4, 0.25));
    ASSERT_EQ(list->RowsMoveInsertTargetIndex(), 4);
    refuse = true;
    DragTo(vp(), At(8, 0.25));
    // The refused target 8 does not replace the last accepted one, 4.
    EXPECT_EQ(list->RowsMoveInsertTargetIndex(), 4);
    EXPECT_EQ(vp()->cursor().shape(), Qt::ForbiddenCursor);
    // Released while refused: nothing moves.
    int inserts = 0;
    QObject::connect(list.get(), &ListView::RowsMoveInsert, [&](ListViewRowsMoveInsertEventArgs&) { ++inserts; });
    // The marker still stands at 4 at this moment, yet the release must not drop the item there:
    // the refusal of the latest target counts.
    Release(vp(), At(8, 0.25));
    EXPECT_EQ(inserts, 0);
    EXPECT_FALSE(list->IsRowsMoving());
    EXPECT_EQ(list->RowsMoveInsertTargetIndex(), -1);
    EXPECT_EQ(Order().first(), "0");
}

TEST_F(ListViewTest, ManuallyAndEscapeLeaveTheItemsAlone)
{
    QStringList log;
    QObject::connect(list.get(), &ListView::RowsMoveInsert, [&](ListViewRowsMoveInsertEventArgs& e) {
        log << QStringLiteral("insert %1").arg(e.TargetRowIndex());
        // The handler takes over the move: the list then leaves its items as they are and does not
        // raise RowsMoveInserted, so the log holds the insert entry alone.
        e.SetManually(true);
    });
    QObject::connect(
        list.get(), &ListView::RowsMoveInserted, [&](ListViewRowsMoveInsertEventArgs&) { log << "inserted"; });
    StartDrag(0);
    DragTo(vp(), At(5, 0.25));
    Release(vp(), At(5, 0.25));
    EXPECT_EQ(log, QStringList({ "insert 5" }));
    EXPECT_EQ(Order().first(), "0");

    log.clear();
    StartDrag(1);
    DragTo(vp(), At(6, 0.25));
    // Escape ends the drag while the button is still down. The later release finds no move in
    // progress, and neither signal reaches the log.
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(list.get(), &escape);
    EXPECT_FALSE(list->IsRowsMoving());
    Release(vp(), At(6, 0.25));
    EXPECT_TRUE(log.isEmpty());
}

TEST_F(ListViewTest, DraggingBelowTheListScrollsOneStepPerIntervalUnlessRefused)
{
    // Makes the view too low for the 20 rows, so that there is something to scroll.
    list->resize(320, 140);
    Orvane::Test::ProcessEvents();
    bool scrollable = true;
    int asked = 0;
    QObject::connect(list.get(), &ListView::Scrolled, [&](ListViewScrollableEventArgs& e) {
        ++asked;
        e.SetScrollable(scrollable);
    });
    StartDrag(0);
    const QPoint below(20, list->height() + 10);
    DragTo(vp(), below);
    // The handler is asked before the step is taken. The first move outside the viewport scrolls
    // at once, from start index 0 to 1, and leaves the timer running for further steps.
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(list->GetStartIndex(), 1);
    EXPECT_TRUE(list->DragTimer()->IsRunning());
    DragTo(vp(), below + QPoint(1, 0)); // paced: no second step yet
    EXPECT_EQ(list->GetStartIndex(), 1);
    // The tick is triggered by hand, so the test does not depend on real time.
    list->DragTimer()->Tick(); // the interval passes; the loop polls
    EXPECT_EQ(list->GetStartIndex(), 2);

    scrollable = false;
    // A refused step leaves the start index at 2 and also stops the timer.
    list->DragTimer()->Tick();
    EXPECT_EQ(list->GetStartIndex(), 2);
    EXPECT_FALSE(list->DragTimer()->IsRunning());
    Release(vp(), below);
}

TEST_F(ListViewTest, LimitScrollWithGroupsStopsAtTheFirstItemOfTheDraggedGroup)
{
    list->resize(320, 160);
    const int a = list->Groups().Add("A");
    const int b = list->Groups().Add("B");
    for (int i = 0; i < 20; ++i) {
        ListViewItem item = list->Items().Item(i);
        item.Group = i < 10 ? a : b;
        list->Items().SetItem(i, item);
    }
    Orvane::Test::ProcessEvents();
    QObject::connect(list.get(), &ListView::Scrolled, [](ListViewScrollableEventArgs& e) { e.SetLimitScroll(true); });
    // Scrolls to the end first, so group B has to be approached from below. The second call makes
    // sure item 14 is in view, since StartDrag presses on its rectangle.
    list->EnsureVisible(19);
    list->EnsureVisible(14);
    list->SetSelected(14, true);
    StartDrag(14);
    const QPoint above(20, -10);
    // 40 rounds are more than the list has rows. Without the limit the scroll would run on into
    // group A and bring item 4 into view, which the last check rules out.
    for (int step = 0; step < 40; ++step) {
        DragTo(vp(), above);
        list->DragTimer()->Tick();
    }
    // Group B's first item (10) is fully in view and scrolling stopped
    // there: group A's last items stay hidden.
    const QRect first = list->GetItemRect(10);
    EXPECT_GE(first.y(), 0);
    EXPECT_LE(Bottom(first), list->ClientRectangle().height());
    EXPECT_LT(list->GetItemRect(4).y(), 0);
    Release(vp(), above);
}

TEST_F(ListViewTest, ButtonsMoveTheSelectionUpAndDown)
{
    // Both buttons are locals and are destroyed before TearDown destroys the list they are
    // attached to.
    FlatButton up, down;
    list->SetRowsUpButton(&up);
    list->SetRowsDownButton(&down);
    QList<int> positions;
    QObject::connect(list.get(), &ListView::RowsMoveInsert,
        [&](ListViewRowsMoveInsertEventArgs& e) { positions << e.TargetRowIndex(); });
    list->SetSelected(0, true);
    // Item 0 is already at the top: the signal is still raised, with target 0, and the order stays
    // the same.
    emit up.ButtonClick();
    // Item 0 is still selected and would otherwise move together with 3 and 4.
    list->ClearSelected();
    list->SetSelected(3, true);
    list->SetSelected(4, true);
    emit down.ButtonClick();
    // Moving 3 and 4 down gives target 6, counted with both still in place: they pass item 5 and
    // land before item 6.
    EXPECT_EQ(positions, QList<int>({ 0, 6 }));
    EXPECT_EQ(Order().mid(0, 7), Numbers({ 0, 1, 2, 5, 3, 4, 6 }));
    list->ClearSelected();
    list->SetSelected(19, true);
    emit down.ButtonClick();
    // At the bottom the target is the item's own index, 19, and nothing moves.
    EXPECT_EQ(positions.last(), 19);
    EXPECT_EQ(Order().last(), "19");
}

// --- Keeping the view ---

TEST_F(ListViewTest, DeleteTakesEveryGivenItemWhateverTheOrder)
{
    list->DeleteListViewItem({ 4, 2 });
    EXPECT_EQ(Order().mid(0, 5), Numbers({ 0, 1, 3, 5, 6 }));
    EXPECT_TRUE(list->GetSelected(4)); // the item now at the first given index
    EXPECT_EQ(list->Items().Item(4).Text(), "6");
    // 18 items are left, so 17 is the one valid index here and the other two are skipped. The item
    // that would follow does not exist, and the selection falls back to the new last one, 16.
    list->DeleteListViewItem({ 99, -1, 17 });
    EXPECT_EQ(list->Items().Count(), 17);
    EXPECT_TRUE(list->GetSelected(16));
    Fill(6);
    // Indexes mean the list before the call. Taking out 2 first and then whatever stands at 4
    // would remove "5" instead of "4".
    list->DeleteListViewItem({ 2, 4 });
    EXPECT_EQ(Order(), Numbers({ 0, 1, 3, 5 }));
}

TEST_F(ListViewTest, AMoveWithinAGroupKeepsTheItemInItsGroup)
{
    const int a = list->Groups().Add("A");
    const int b = list->Groups().Add("B");
    Fill(10);
    for (int i = 0; i < 10; ++i) {
        ListViewItem item = list->Items().Item(i);
        item.Group = i < 5 ? a : b;
        list->Items().SetItem(i, item);
    }
    list->SetSelected(6, true);
    // Before item 9, counted as the list stands: within group B.
    list->InsertOrders({ 6 }, 9);
    // With item 6 taken out, the place before item 9 is index 8.
    EXPECT_EQ(Order(), Numbers({ 0, 1, 2, 3, 4, 5, 7, 8, 6, 9 }));
    EXPECT_EQ(list->Items().Item(8).Group, b);
    EXPECT_EQ(list->SelectedIndices(), QList<int>({ 8 }));
    EXPECT_LT(list->GetItemRect(8).y(), list->GetItemRect(9).y());
}

TEST_F(ListViewTest, AddEditAndMoveKeepTheFirstVisibleItem)
{
    list->SetTopItem(6);
    // Taken before the changes, so the last check can compare the extent of the visible range.
    const int visible = list->GetEndIndex() - list->GetStartIndex();
    // Two items inserted at 8 make 22 in all and become the selection; item 7, edited next, keeps
    // its index.
    list->AddListViewItem(8, { ListViewItem("a"), ListViewItem("b") });
    EXPECT_EQ(list->GetStartIndex(), 6);
    EXPECT_EQ(list->SelectedIndices(), QList<int>({ 8, 9 }));
    list->EditListViewItem(7, ListViewItem("edited"));
    EXPECT_EQ(list->GetStartIndex(), 6);
    EXPECT_EQ(list->Items().Item(7).Text(), "edited");
    // Moving the first visible item to the end shows the moved item.
    list->InsertOrders({ 6 }, 22);
    EXPECT_EQ(list->Items().Item(21).Text(), "6");
    EXPECT_LE(list->GetStartIndex(), 21);
    EXPECT_GE(list->GetEndIndex() + 1, 21);
    EXPECT_EQ(list->GetEndIndex() - list->GetStartIndex(), visible);
}

// --- Column widths ---

TEST_F(ListViewTest, ColumnWidthCapAppliesExceptWhileTheUserDragsADivider)
{
    CappedListView capped;
    capped.resize(320, 200);
    capped.SetView(View::Details);
    capped.Columns().Add("Name", 60);
    capped.show();
    Orvane::Test::ProcessEvents();
    // 200 is above the cap and is cut to 80, while 70 is below it and is kept.
    capped.SetColumnWidth(0, 200);
    EXPECT_EQ(capped.ColumnWidth(0), 80);
    capped.SetColumnWidth(0, 70);
    EXPECT_EQ(capped.ColumnWidth(0), 70);

    // The user drags the divider: the platform tracks it, no cap meanwhile.
    QWidget* v = capped.viewport();
    // The column is 70 wide at this point, so x 70 hits its right divider, at half the height of
    // the header.
    const QPoint divider(70, capped.HeaderHeight() / 2);
    Press(v, divider);
    DragTo(v, divider + QPoint(60, 0));
    EXPECT_EQ(capped.ColumnWidth(0), 130);
    Release(v, divider + QPoint(60, 0));
    // The cap applies again once the button is released. 131 differs from the current 130, so the
    // call asks for a real change of width.
    capped.SetColumnWidth(0, 131);
    EXPECT_EQ(capped.ColumnWidth(0), 80);
}

// --- Links ---

TEST(LinkedText, SplitsPlainAndLinkSegmentsAndMendsMalformedOnes)
{
    struct Case {
        QString text;
        QStringList segments; // "[x]" marks a link
    };
    // In these cases plain text stands at even positions and links at odd ones. An empty plain
    // segment is therefore kept before a link, but none is added after a final link, and an empty
    // text gives no segments. A closing tag without an opening one is ordinary text.
    const Case cases[] = {
        { "a<link arg=\"7\">b</link>c", { "a", "[b]", "c" } },
        { "<link>x</link>", { "", "[x]" } },
        { "plain", { "plain" } },
        { "a<link", { "a<link" } }, // no ">": plain to the end
        { "a<link arg='1'", { "a<link arg='1'" } },
        { "a<link>b", { "a", "[b]" } }, // no close: link to the end
        { "<link>b</link><link>c</link>d", { "", "[b]", "", "[c]", "d" } },
        { "x</link>y", { "x</link>y" } },
        { "", {} },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        QStringList got;
        for (const LinkedText::Segment& s : LinkedText::Split(c.text))
            got << (s.IsLink ? "[" + s.Text + "]" : s.Text);
        EXPECT_EQ(got, c.segments);
    }
}

TEST(LinkedText, HitTestFindsLinksOnlyOnWellFormedElements)
{
    // Every character 10 pixels wide.
    const LinkedText::Measure measure = [](QStringView s) { return 10.0 * s.size(); };
    struct Case {
        QString text;
        double x;
        bool hit;
        QString linkText;
        QString arg;
    };
    // Markup takes up no width: in "a", link "b", "c" the letters cover 0 to 10, 10 to 20 and 20
    // to 30. Hit testing is stricter than splitting: a missing end tag, an attribute without a
    // value, another tag name or a nested tag gives no hit. Entities are decoded in both the text
    // and the argument.
    const Case cases[] = {
        { "a<link arg=\"7\">b</link>c", 15, true, "b", "7" },
        { "a<link arg=\"7\">b</link>c", 5, false, {}, {} }, // on the plain a
        { "a<link arg=\"7\">b</link>c", 25, false, {}, {} }, // on the c
        { "<link>go</link>", 15, true, "go", "" },
        { "<link arg='x&amp;y'>a&amp;b</link>", 5, true, "a&b", "x&y" },
        { "a<link>b", 15, false, {}, {} }, // drawn as a link, not clickable
        { "<link a=>b</link>", 5, false, {}, {} },
        { "<linkage>b</link>", 5, false, {}, {} },
        { "<link>b<i></link>", 5, false, {}, {} },
        { "a<link", 25, false, {}, {} },
        { "ab<link>cd</link>", 200, false, {}, {} },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        const auto link = LinkedText::HitTest(c.text, 0, 1000, c.x, measure, measure);
        // A mismatch ends the test here, which also keeps the checks below away from an empty
        // result.
        ASSERT_EQ(link.has_value(), c.hit);
        if (link) {
            EXPECT_EQ(link->Text, c.linkText);
            EXPECT_EQ(link->Arg, c.arg);
        }
    }
}

// Fixture with one row of valid links, one with an argument and one without, and one row of
// awkward cells: about a million characters (1 << 20) and a link tag that is not closed.
class LinkedListViewTest : public OrvaneTest {
protected:
    void SetUp() override
    {
        OrvaneTest::SetUp();
        view = std::make_unique<LinkedListView>();
        view->resize(400, 200);
        view->Columns().Add("Part", 200);
        view->Columns().Add("Link", 150);
        view->Items().Add(ListViewItem(QStringList { "a<link arg=\"7\">b</link>c", "<link>open</link>" }));
        view->Items().Add(ListViewItem(QStringList { QString(1 << 20, QChar(u'x')), "a<link" }));
        view->show();
        Orvane::Test::ProcessEvents();
    }
    void TearDown() override
    {
        view.reset();
        OrvaneTest::TearDown();
    }
    // The middle of the n-th character of a cell (plain font widths).
    QPoint CharPoint(int item, int column, const QString& before) const
    {
        // The before text is what is drawn ahead of the character, without markup: "a" leads to
        // the b inside the link. Two extra pixels put the point inside the character and not on
        // its edge.
        const QRect cell = view->GetSubItemRect(item, column);
        const QFontMetricsF fm(view->font());
        return QPoint(cell.x() + int(fm.horizontalAdvance(before)) + 2, cell.center().y());
    }
    std::unique_ptr<LinkedListView> view;
};

TEST_F(LinkedListViewTest, ClickingALinkRaisesLinkClickWithItsTextAndArgument)
{
    ASSERT_EQ(view->View(), View::Details);
    QList<LinkedListView::LinkClickEventArg> clicks;
    QObject::connect(
        view.get(), &LinkedListView::LinkClick, [&](const LinkedListView::LinkClickEventArg& e) { clicks << e; });
    QWidget* v = view->viewport();
    Orvane::Test::Click(v, CharPoint(0, 0, "a"));
    // Must be an ASSERT: reading clicks[0] from an empty list would be invalid.
    ASSERT_EQ(clicks.size(), 1);
    EXPECT_EQ(clicks[0].Text, "b");
    EXPECT_EQ(clicks[0].Arg, "7");
    EXPECT_EQ(clicks[0].ItemIndex, 0);
    EXPECT_EQ(clicks[0].ColumnIndex, 0);

    Orvane::Test::Click(v, CharPoint(0, 1, ""));
    ASSERT_EQ(clicks.size(), 2);
    EXPECT_EQ(clicks[1].Text, "open");
    EXPECT_TRUE(clicks[1].Arg.isEmpty());

    // Plain text, an unterminated "<link" and a huge cell raise nothing.
    Orvane::Test::Click(v, CharPoint(0, 0, ""));
    Orvane::Test::Click(v, CharPoint(1, 1, "a<"));
    Orvane::Test::Click(v, CharPoint(1, 0, "xx"));
    EXPECT_EQ(clicks.size(), 2);

    // The hand cursor over a link only.
    Orvane::Test::Hover(v, CharPoint(0, 0, "a"));
    EXPECT_EQ(v->cursor().shape(), Qt::PointingHandCursor);
    // Behind "ab" the mouse is on the plain c, so the cursor has to change back.
    Orvane::Test::Hover(v, CharPoint(0, 0, "ab"));
    EXPECT_EQ(v->cursor().shape(), Qt::ArrowCursor);
}

TEST_F(LinkedListViewTest, LinksAreDrawnUnderlinedInTheHotTrackColour)
{
    const QImage image = Orvane::Test::RenderWidget(*view);
    const QPoint offset = view->viewport()->mapTo(view.get(), QPoint(0, 0));
    const QRect cell = view->GetSubItemRect(0, 0).translated(offset);
    const QFontMetricsF fm(view->font());
    const int linkLeft = cell.x() + int(fm.horizontalAdvance("a"));
    const int linkRight = cell.x() + int(fm.horizontalAdvance("ab"));
    const QRect hot = Orvane::Test::ColorBounds(image, Orvane::Platform::SystemColors::HotTrack());
    ASSERT_FALSE(hot.isEmpty());
    // Only the b (and the second column's link) are in the link colour.
    EXPECT_GE(hot.x(), linkLeft - 1);
    // The bounds cover both links, so their left edge belongs to the first. If the b were not in
    // the link colour, the edge would lie in the second column, beyond linkRight.
    EXPECT_LE(hot.x(), linkRight);
    // Cut down to the b, so that the link in the second column cannot widen the bounds. For a b 8
    // pixels wide, at least 6 must be covered.
    const QImage b = image.copy(QRect(linkLeft, cell.y(), linkRight - linkLeft, cell.height()));
    const QRect underline = Orvane::Test::ColorBounds(b, Orvane::Platform::SystemColors::HotTrack());
    EXPECT_GE(underline.width(), (linkRight - linkLeft) * 3 / 4); // the underline spans the b
}

// --- Bad input and handlers ---

TEST_F(ListViewTest, HandlersThatClearTheListDuringAMoveDoNotCrashIt)
{
    QObject::connect(list.get(), &ListView::RowsMove, [&](ListViewRowsMoveEventArgs&) {
        // Clears the full list of 20 while the drag is under way; later calls find it empty and do
        // nothing.
        if (list->Items().Count() > 10)
            list->Items().Clear();
    });
    StartDrag(0);
    // A fixed point, because the items may already be gone and a missing item has an empty
    // rectangle.
    DragTo(vp(), QPoint(20, 60));
    Release(vp(), QPoint(20, 60));
    EXPECT_EQ(list->Items().Count(), 0);

    Fill(20);
    // Takes the first handler off, so the second half tests clearing from RowsMoveInsert alone.
    // There the move has its indexes already worked out when the items disappear.
    QObject::disconnect(list.get(), &ListView::RowsMove, nullptr, nullptr);
    QObject::connect(
        list.get(), &ListView::RowsMoveInsert, [&](ListViewRowsMoveInsertEventArgs&) { list->Items().Clear(); });
    list->SetSelected(2, true);
    FlatButton up;
    list->SetRowsUpButton(&up);
    emit up.ButtonClick();
    EXPECT_EQ(list->Items().Count(), 0);

    // Out-of-range indexes are ignored.
    Fill(5);
    // None of the three indexes exists in a list of five, so nothing moves. The handler that
    // clears the list is still connected, and the order checked below shows that these calls do
    // not set it off.
    list->InsertOrders({ -1, 7, 99 }, 3);
    list->EditListViewItem(9, ListViewItem("x"));
    list->AddListViewItem(-4, { ListViewItem("first") });
    list->InsertItem(12, 40, ListViewItem("last"));
    // The negative position put its item at the front, and the unknown group 12 with position 40
    // put its item at the end.
    EXPECT_EQ(Order(), QStringList({ "first", "0", "1", "2", "3", "4", "last" }));
    EXPECT_TRUE(list->GetItemRect(50).isEmpty());
    EXPECT_EQ(list->GetNextIndex(50), -1);
}

TEST_F(ListViewTest, AHandlerThatDeletesTheListDuringADropDoesNotCrash)
{
    // A raw pointer, because the handler deletes the list itself; a smart owner would delete it a
    // second time.
    auto* doomed = new ListView;
    doomed->resize(300, 200);
    doomed->SetView(View::Details);
    doomed->Columns().Add("Name", 100);
    Fill(10, doomed);
    doomed->SetEnabledRowsMoveInsertByDragDrop(true);
    doomed->show();
    Orvane::Test::ProcessEvents();
    QPointer<ListView> watch(doomed);
    QObject::connect(doomed, &ListView::RowsMoveInsert, [doomed](ListViewRowsMoveInsertEventArgs&) { delete doomed; });
    QWidget* v = doomed->viewport();
    const QPoint p = doomed->GetItemRect(1).center();
    Press(v, p);
    DragTo(v, p + QPoint(1, 0));
    DragTo(v, doomed->GetItemRect(5).center());
    // The rectangle is computed before Release runs. During the drop the handler deletes the list
    // while its own event handling is still on the call stack, so the list may not touch its
    // members after raising the signal. From here on doomed and v are dangling, and the test looks
    // at the QPointer instead.
    Release(v, doomed->GetItemRect(5).center());
    EXPECT_TRUE(watch.isNull());
}

TEST_F(ListViewTest, UnknownImagesAndHugeTextsPaintInEveryView)
{
    list->SetSmallImageList(Orvane::Application::SmallImages().CreateImageList(16, 16, { "Valve", "Pipe" }));
    list->SetLargeImageList(Orvane::Application::LargeImages().CreateImageList(32, 32, { "Valve" }));
    // Combines an image key that is not in the lists with an index beyond their end and an indent,
    // on a text of 1 << 20 characters. The next item has a single text for three columns.
    ListViewItem item(QStringList { QString(1 << 20, QChar(u'y')), "1" }, QStringLiteral("NoSuchKey"));
    item.ImageIndex = 7;
    item.IndentCount = 3;
    list->Items().SetItem(0, item);
    list->Items().SetItem(1, ListViewItem(QStringList { "valve" }, QStringLiteral("Valve")));
    list->SetTileSize(QSize(120, 40));
    // The host asks for the platform's drawing in the views the list view
    // does not draw itself.
    QObject::connect(list.get(), &ListView::DrawItem,
        [&](Orvane::Platform::DrawListViewItemEventArgs& e) { e.SetDrawDefault(list->View() != View::Tile); });
    for (View view : { View::LargeIcon, View::Details, View::SmallIcon, View::List, View::Tile }) {
        SCOPED_TRACE(static_cast<int>(view));
        list->SetView(view);
        const QImage image = Orvane::Test::RenderWidget(*list);
        // Checks that painting finishes and yields an image in each view; the content is not
        // compared.
        EXPECT_FALSE(image.isNull());
    }
}

} // namespace
