/*
 * Drives a ListBox through its public methods and synthetic mouse, key and wheel events, then
 * checks row order, selection, raised events and painted pixels. The fixture shows a list with a
 * 100-pixel client area and rows named after their starting positions, so the texts after a move
 * read directly as the permutation. Moves by button, by drag and by InsertOrders share one
 * convention: the target is the row to insert before, counted while the moved rows are still in
 * place. Drag tests depend on the sequence of press, first movement, further movement and release.
 * After layout changes the event loop runs before rectangles are read.
 */
#include "Forms/Controls/lists/ListBox.h"
#include "Forms/Controls/buttons/FlatButton.h"
#include "host/ValueLists.h"
#include "platform/SystemColors.h"
#include "support/OrvaneTest.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMetaProperty>
#include <QMouseEvent>
#include <QScrollBar>
#include <QStringListModel>
#include <QTest>
#include <QWheelEvent>

#include <set>

using namespace Orvane::Forms::Controls;
using Orvane::Test::DragTo;
using Orvane::Test::Hover;
using Orvane::Test::OrvaneTest;
using Orvane::Test::Press;
using Orvane::Test::Release;
using Orvane::Test::SendMouse;

namespace {

// Gives a test its own list, so selection, handlers and scroll position do not carry over from one
// test to the next.
class ListBoxTest : public OrvaneTest {
protected:
    void SetUp() override
    {
        OrvaneTest::SetUp();
        list = std::make_unique<ListBox>();
        // The frame is added on both sides so that the client area is exactly 100 pixels: at 16
        // pixels a row, six whole rows and 4 pixels of a seventh. Many expected numbers below rest
        // on this.
        list->resize(200, 100 + list->frameWidth() * 2);
        Fill(6);
        list->show();
        // Showing a widget queues layout work; running the loop here lets the tests read row
        // rectangles at once.
        Orvane::Test::ProcessEvents();
    }
    void TearDown() override
    {
        // The list goes before the base class tears down, the reverse of the order in SetUp.
        list.reset();
        OrvaneTest::TearDown();
    }
    // Replaces the rows with "0" to n-1. Calling it again in a test restores the starting order,
    // but handlers and properties of the list stay as they were.
    void Fill(int n)
    {
        list->Items().Clear();
        QVariantList values;
        for (int i = 0; i < n; ++i)
            values.append(QString::number(i));
        list->Items().AddRange(values);
    }
    // Reads the texts back through GetItemText, so a result such as 0, 2, 1 means that rows 1 and
    // 2 changed places.
    QStringList Order() const
    {
        QStringList texts;
        for (int i = 0; i < list->Items().Count(); ++i)
            texts << list->GetItemText(i);
        return texts;
    }
    // Gives a point in viewport coordinates inside a row. The offset dy picks the half of a
    // 16-pixel row: the default 4 and the 3 used in the drag test fall in the upper half, 12 falls
    // in the lower one. Drop positions depend on that half.
    QPoint RowPoint(int row, int dy = 4) const
    {
        const QRect r = list->GetItemRectangle(row);
        return QPoint(r.x() + 20, r.y() + dy);
    }
    // Mouse events of a Qt scroll area arrive at its viewport, so the mouse helpers are aimed here
    // and not at the list itself.
    QWidget* vp() const { return list->viewport(); }
    // Appends one line to the log for each of five events, which lets a test compare their
    // sequence as a whole. The handlers keep a reference to the log, so it must outlive the
    // events; tests clear it after their setup to drop what the setup raised.
    void Record(QStringList& log)
    {
        QObject::connect(list.get(), &ListBox::PreDragDrop, [&log](const QMouseEvent&) { log << "PreDragDrop"; });
        QObject::connect(list.get(), &ListBox::SelectedIndexChanged, [&log] { log << "SelectedIndexChanged"; });
        QObject::connect(list.get(), &ListBox::RowsMoveInsert, [&log](ListBoxRowsMoveInsertEventArgs& e) {
            QStringList rows;
            for (int r : e.RowIndexes())
                rows << QString::number(r);
            // Rows 2 and 4 dropped before row 1 read "RowsMoveInsert 2,4>1 drag"; the same move by
            // a button has no suffix.
            log << QStringLiteral("RowsMoveInsert %1>%2%3")
                       .arg(rows.join(','))
                       .arg(e.TargetRowIndex())
                       .arg(e.DragDrop() ? " drag" : "");
        });
        QObject::connect(list.get(), &ListBox::RowsMoveInserted,
            [&log](ListBoxRowsMoveInsertEventArgs&) { log << "RowsMoveInserted"; });
        QObject::connect(list.get(), &ListBox::AfterDragDrop, [&log](RowDragEventArgs&) { log << "AfterDragDrop"; });
    }

    std::unique_ptr<ListBox> list;
};

// Checks a list that SetUp has not touched: the start value of a property, and the category stored
// as class info under the same name as the property.
TEST_F(ListBoxTest, FreshListHoldsItsDefaultsAndCategories)
{
    ListBox fresh;
    struct Case {
        const char* property;
        QVariant value; // invalid: not a readable property
        const char* category;
    };
    // The two button rows hold an invalid QVariant, which skips the value check; their null
    // defaults are checked through the getters after the loop.
    const Case cases[] = {
        { "ItemHeight", 16, "3.アイテム" },
        { "OwnerDrawItem", false, "3.アイテム" },
        { "SelectedByMouseMove", false, "3.アイテム" },
        { "AllowUserToAddRows", false, "3.アイテム" },
        { "EnabledRowsMoveInsertByDragDrop", false, "4.並び替え" },
        { "IntervalScrollByDragDrop", 100, "4.並び替え" },
        { "RowsUpButton", QVariant(), "4.並び替え" },
        { "RowsDownButton", QVariant(), "4.並び替え" },
        { "MultiColumn", false, "2.スタイル" },
        { "ColumnWidth", 0, "3.アイテム" },
        { "HelpTopic", QString(), "8.ヘルプ" },
        { "IntegralHeight", false, "2.スタイル" },
        { "Sorted", false, "3.アイテム" },
    };
    const QMetaObject* meta = fresh.metaObject();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.property);
        if (c.value.isValid()) {
            const int index = meta->indexOfProperty(c.property);
            // A missing name gives -1, and the assertion stops the test before that index is used
            // to read a property.
            ASSERT_GE(index, 0);
            EXPECT_EQ(meta->property(index).read(&fresh), c.value);
        }
        const int info = meta->indexOfClassInfo(c.property);
        ASSERT_GE(info, 0);
        EXPECT_STREQ(meta->classInfo(info).value(), c.category);
    }
    EXPECT_EQ(fresh.RowsUpButton(), nullptr);
    EXPECT_EQ(fresh.RowsDownButton(), nullptr);
}

TEST_F(ListBoxTest, InsertOrdersSelectsTheFirstMovedRowOnly)
{
    list->SetSelectionMode(PlatformListBox::SelectionMode::MultiExtended);
    list->SetSelected(2, true);
    list->SetSelected(4, true);
    list->SetSelected(5, true); // selected but not moved: keeps its mark
    // Rows 2 and 4 go before row 1 and keep their mutual order. The first of them lands at 1 and
    // is selected, the second loses its mark, and row 5, which did not move, stays selected: 1 and
    // 5.
    list->InsertOrders({ 2, 4 }, 1);
    EXPECT_EQ(Order(), QStringList({ "0", "2", "4", "1", "3", "5" }));
    EXPECT_EQ(list->SelectedIndices(), QList<int>({ 1, 5 }));

    list->ClearSelected();
    Fill(6);
    // A target equal to the row count means the end. Four rows remain in front, so the first moved
    // row lands at index 4.
    list->InsertOrders({ 2, 4 }, 6);
    EXPECT_EQ(Order(), QStringList({ "0", "1", "3", "5", "2", "4" }));
    EXPECT_EQ(list->SelectedIndices(), QList<int>({ 4 }));
}

TEST_F(ListBoxTest, EqualValuesMoveOnlyAtTheGivenPositions)
{
    list->Items().Clear();
    list->Items().AddRange({ "a", "b", "a", "b", "a" });
    // Three equal values stand at 0, 2 and 4. Changing the last one makes it traceable, so a move
    // that looked rows up by value instead of position would show.
    list->Items().SetItem(4, "a!");
    list->InsertOrders({ 4 }, 0);
    EXPECT_EQ(Order(), QStringList({ "a!", "a", "b", "a", "b" }));
}

TEST_F(ListBoxTest, ButtonsRaiseTheMoveEventsInOrder)
{
    // The buttons are locals and are destroyed at the end of the test, before TearDown destroys
    // the list that was given them.
    FlatButton up;
    FlatButton down;
    list->SetRowsUpButton(&up);
    list->SetRowsDownButton(&down);
    QStringList log;
    Record(log);

    list->SetSelectedIndex(0);
    log.clear();
    // Row 0 cannot go higher, so the target stays 0. The three events are still raised in full
    // although the order does not change.
    emit up.ButtonClick();
    EXPECT_EQ(log, QStringList({ "RowsMoveInsert 0>0", "SelectedIndexChanged", "RowsMoveInserted" }));
    EXPECT_EQ(Order(), QStringList({ "0", "1", "2", "3", "4", "5" }));

    list->SetSelectedIndex(5);
    log.clear();
    emit down.ButtonClick();
    // At the lower end the target is the row itself, 5 and not 6, which leaves it in place.
    EXPECT_EQ(log.first(), "RowsMoveInsert 5>5");
    EXPECT_EQ(Order(), QStringList({ "0", "1", "2", "3", "4", "5" }));

    list->SetSelectedIndex(2);
    log.clear();
    emit down.ButtonClick();
    // Moving down by one means inserting before the row after the next: 2 becomes 4. Once row 2 is
    // taken out, everything behind it shifts up by one, so the row ends at 3.
    EXPECT_EQ(log.first(), "RowsMoveInsert 2>4");
    EXPECT_EQ(Order(), QStringList({ "0", "1", "3", "2", "4", "5" }));
    EXPECT_EQ(list->SelectedIndex(), 3);

    // Replacing a button stops listening to the old one.
    FlatButton other;
    list->SetRowsUpButton(&other);
    log.clear();
    emit up.ButtonClick();
    EXPECT_TRUE(log.isEmpty());

    // No selection: nothing at all.
    list->SetSelectedIndex(-1);
    log.clear();
    emit down.ButtonClick();
    EXPECT_TRUE(log.isEmpty());
}

TEST_F(ListBoxTest, DownButtonMovesTwoRowsBelowTheNextOne)
{
    Fill(8);
    FlatButton down;
    list->SetRowsDownButton(&down);
    list->SetSelectionMode(PlatformListBox::SelectionMode::MultiSimple);
    list->SetSelected(3, true);
    list->SetSelected(4, true);
    int position = -1;
    // Captures the proposed position only; the handler changes nothing, so the default move goes
    // ahead.
    QObject::connect(list.get(), &ListBox::RowsMoveInsert,
        [&](ListBoxRowsMoveInsertEventArgs& e) { position = e.TargetRowIndex(); });
    emit down.ButtonClick();
    // Rows 3 and 4 pass row 5 as a block, which means inserting before row 6. Counting from the
    // first selected row would give 5 and leave the block where it is.
    EXPECT_EQ(position, 6);
    EXPECT_EQ(Order(), QStringList({ "0", "1", "2", "5", "3", "4", "6", "7" }));
}

TEST_F(ListBoxTest, ManuallySuppressesTheMoveAndTheInsertedEvent)
{
    FlatButton up;
    list->SetRowsUpButton(&up);
    list->SetSelectedIndex(3);
    int inserted = 0;
    // Setting Manually tells the list that the handler does the move itself. This handler moves
    // nothing, so the unchanged order shows that the list did not move the row either, and the
    // inserted event stays away.
    QObject::connect(
        list.get(), &ListBox::RowsMoveInsert, [](ListBoxRowsMoveInsertEventArgs& e) { e.SetManually(true); });
    QObject::connect(list.get(), &ListBox::RowsMoveInserted, [&](ListBoxRowsMoveInsertEventArgs&) { ++inserted; });
    emit up.ButtonClick();
    EXPECT_EQ(inserted, 0);
    EXPECT_EQ(Order(), QStringList({ "0", "1", "2", "3", "4", "5" }));
}

TEST_F(ListBoxTest, ButtonsNeverMoveThePlaceholderNorBelowIt)
{
    list->SetAllowUserToAddRows(true); // row 5 is the new-row placeholder
    FlatButton up;
    FlatButton down;
    list->SetRowsUpButton(&up);
    list->SetRowsDownButton(&down);
    QStringList log;
    Record(log);

    list->SetSelectedIndex(4);
    log.clear();
    emit down.ButtonClick();
    // Row 4 is the last movable row. A target of 6 would put it below the placeholder, so the
    // proposal falls back to the row's own position.
    EXPECT_EQ(log.first(), "RowsMoveInsert 4>4");
    EXPECT_EQ(Order().last(), "5");

    list->SetSelectedIndex(5);
    log.clear();
    emit up.ButtonClick();
    // With just the placeholder selected there is nothing to move, and the events are not raised
    // at all, unlike at the upper and lower ends.
    EXPECT_TRUE(log.isEmpty());

    // Even a direct request keeps the placeholder last.
    list->InsertOrders({ 5, 1 }, 6);
    EXPECT_EQ(Order(), QStringList({ "0", "2", "3", "4", "1", "5" }));
}

TEST_F(ListBoxTest, HandlerRemovingRowsDuringAMoveLosesNothing)
{
    FlatButton down;
    list->SetRowsDownButton(&down);
    list->SetSelectionMode(PlatformListBox::SelectionMode::MultiSimple);
    list->SetSelected(3, true);
    list->SetSelected(4, true);
    // The row numbers are gathered before the event, and the handler makes them stale. Removing
    // the first row four times takes "0" to "3" and leaves "4" and "5", so neither old index 3 nor
    // 4 exists any more.
    QObject::connect(list.get(), &ListBox::RowsMoveInsert, [this](ListBoxRowsMoveInsertEventArgs&) {
        list->Items().RemoveAt(0);
        list->Items().RemoveAt(0);
        list->Items().RemoveAt(0);
        list->Items().RemoveAt(0); // rows 3 and 4 are now 0 and ... gone past the end
    });
    emit down.ButtonClick();
    const QStringList order = Order();
    EXPECT_EQ(order.size(), 2);
    // Compared as a set because the test demands that both remaining rows survive, whatever order
    // the rest of the move leaves them in.
    EXPECT_EQ(std::set<QString>(order.begin(), order.end()), std::set<QString>({ "4", "5" }));
}

// A plain press on a selected row of a multi-selection waits for the
// release to select that row alone; a press with Ctrl is the platform's
// toggle at once.
TEST_F(ListBoxTest, APlainPressOnASelectedRowSelectsItOnTheRelease)
{
    // Row dragging has to be on here: the press must keep the multi-selection, since it may turn
    // out to be the start of a drag.
    list->SetEnabledRowsMoveInsertByDragDrop(true);
    list->SetSelectionMode(PlatformListBox::SelectionMode::MultiExtended);
    struct Case {
        Qt::KeyboardModifiers modifiers;
        QList<int> afterPress, afterRelease;
    };
    // Without a modifier the press keeps 2 and 4 and the release reduces them to 2. With Ctrl the
    // press takes row 2 out at once and the release changes nothing.
    for (const Case& c : { Case { Qt::NoModifier, { 2, 4 }, { 2 } }, Case { Qt::ControlModifier, { 4 }, { 4 } } }) {
        SCOPED_TRACE(int(c.modifiers));
        list->ClearSelected();
        list->SetSelected(2, true);
        list->SetSelected(4, true);
        Press(vp(), RowPoint(2), c.modifiers);
        EXPECT_EQ(list->SelectedIndices(), c.afterPress);
        // SendMouse is used directly so that the release carries the same modifiers as the press.
        SendMouse(vp(), QEvent::MouseButtonRelease, RowPoint(2), Qt::LeftButton, Qt::NoButton, c.modifiers);
        EXPECT_EQ(list->SelectedIndices(), c.afterRelease);
    }
}

TEST_F(ListBoxTest, DragSequenceMovesTheSelectedRows)
{
    Fill(20);
    list->SetEnabledRowsMoveInsertByDragDrop(true);
    list->SetSelectionMode(PlatformListBox::SelectionMode::MultiExtended);
    list->SetSelected(2, true);
    list->SetSelected(4, true);
    QStringList log;
    Record(log);
    QList<int> proposals;
    QObject::connect(list.get(), &ListBox::RowsMove, [&](ListBoxRowsMoveEventArgs& e) {
        // The event can also come with a negative index when there is no target row; those are
        // kept out of the list of proposals.
        if (e.TargetRowIndex() >= 0)
            proposals << e.TargetRowIndex();
    });

    // A plain press on a selected row keeps the multi-selection.
    Press(vp(), RowPoint(2));
    EXPECT_EQ(list->SelectedIndices(), QList<int>({ 2, 4 }));
    EXPECT_FALSE(list->IsRowsMoving());
    log.clear();

    // One pixel is enough to start.
    DragTo(vp(), RowPoint(2) + QPoint(0, 1));
    EXPECT_TRUE(list->IsRowsMoving());
    // Only the first two entries are compared: PreDragDrop has to come before the selection event
    // and before anything else the start of the drag raises.
    EXPECT_EQ(log.mid(0, 2), QStringList({ "PreDragDrop", "SelectedIndexChanged" }));

    // Upper half of row 1: before row 1; lower half of row 0: also before row 1.
    DragTo(vp(), RowPoint(1, 3));
    // Both halves name the same gap. Offset 3 in row 1 inserts before row 1; offset 12 in row 0
    // inserts after row 0, which is reported as 1 too. Without this, the marker would jump between
    // two values for one position.
    EXPECT_EQ(list->RowsMoveInsertTargetIndex(), 1);
    EXPECT_TRUE(list->RowsMoveInsertTargetUpper());
    DragTo(vp(), RowPoint(0, 12));
    EXPECT_EQ(list->RowsMoveInsertTargetIndex(), 1);
    EXPECT_EQ(proposals.last(), 1);

    // The marker covers rows 0 and 1 and is drawn at the top of row 1.
    EXPECT_EQ(list->DragDropTargetRowsBounds(1), list->GetItemRectangle(0).united(list->GetItemRectangle(1)));
    const QImage image = Orvane::Test::RenderWidget(*list);
    // The image holds the whole widget with its frame, while row rectangles are relative to the
    // viewport. Adding the viewport's position translates between them.
    const QPoint origin = vp()->pos();
    const QRect row1 = list->GetItemRectangle(1);
    // The line is at the gap, 1 pixel into row 1; the second probe, 8 pixels in, shows that the
    // row itself is not filled with the marker color.
    EXPECT_TRUE(Orvane::Test::IsColor(
        image, origin.x() + 50, origin.y() + row1.y() + 1, Orvane::Platform::SystemColors::ControlText()));
    EXPECT_FALSE(Orvane::Test::IsColor(
        image, origin.x() + 50, origin.y() + row1.y() + 8, Orvane::Platform::SystemColors::ControlText()));

    // Drop above row 1.
    log.clear();
    // The release drops at the last target. The rows are reported in ascending order with their
    // numbers from before the move, and AfterDragDrop comes last, after the rows are in place.
    Release(vp(), RowPoint(0, 12));
    EXPECT_EQ(
        log, QStringList({ "RowsMoveInsert 2,4>1 drag", "SelectedIndexChanged", "RowsMoveInserted", "AfterDragDrop" }));
    EXPECT_EQ(Order().mid(0, 6), QStringList({ "0", "2", "4", "1", "3", "5" }));
    EXPECT_FALSE(list->IsRowsMoving());
    // A finished drag must leave no target behind, or the marker would remain.
    EXPECT_EQ(list->RowsMoveInsertTargetIndex(), -1);
}

TEST_F(ListBoxTest, DragAutoScrollsOneRowPerTimerInterval)
{
    Fill(20);
    list->SetEnabledRowsMoveInsertByDragDrop(true);
    list->SetSelectedIndex(1);
    Press(vp(), RowPoint(1));
    // The drag has to be running before the pointer leaves the list, so it starts with a small
    // movement inside row 1.
    DragTo(vp(), RowPoint(1, 6));
    ASSERT_TRUE(list->IsRowsMoving());
    // Five pixels below the client area: outside, but with the button still held.
    const int below = vp()->height() + 5;

    DragTo(vp(), QPoint(20, below));
    // The first movement outside scrolls at once by one row and starts the timer.
    EXPECT_EQ(list->TopIndex(), 1);
    EXPECT_TRUE(list->DragTimer()->IsRunning());
    // Six rows fit in the 100-pixel client area, so row 6 is the first hidden one.
    EXPECT_EQ(list->RowsMoveInsertTargetIndex(), 7);
    DragTo(vp(), QPoint(25, below));
    EXPECT_EQ(list->TopIndex(), 1); // paced: the timer still runs

    // The tick lets the loop poll again, with the pointer still outside.
    list->DragTimer()->Tick();
    EXPECT_EQ(list->TopIndex(), 2);
    EXPECT_TRUE(list->DragTimer()->IsRunning());

    // Back inside: scrolling stops.
    DragTo(vp(), QPoint(20, 30));
    EXPECT_FALSE(list->DragTimer()->IsRunning());

    // Leaving sideways forgets the position; outside with the button up cancels.
    DragTo(vp(), QPoint(-30, 30));
    EXPECT_EQ(list->RowsMoveInsertTargetIndex(), -1);
    int inserts = 0;
    QObject::connect(list.get(), &ListBox::RowsMoveInsert, [&](ListBoxRowsMoveInsertEventArgs&) { ++inserts; });
    // With no target left, the release ends the drag without raising RowsMoveInsert, and the timer
    // must not go on scrolling afterwards.
    Release(vp(), QPoint(-30, 30));
    EXPECT_EQ(inserts, 0);
    EXPECT_FALSE(list->IsRowsMoving());
    EXPECT_FALSE(list->DragTimer()->IsRunning());
}

TEST_F(ListBoxTest, EscapeAndRefusalCancelTheDrag)
{
    list->SetEnabledRowsMoveInsertByDragDrop(true);
    int inserts = 0;
    QObject::connect(list.get(), &ListBox::RowsMoveInsert, [&](ListBoxRowsMoveInsertEventArgs&) { ++inserts; });

    list->SetSelectedIndex(3);
    Press(vp(), RowPoint(3));
    DragTo(vp(), RowPoint(0));
    ASSERT_TRUE(list->IsRowsMoving());
    QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    // The key goes to the list and not to the viewport. Canceling clears both the drag state and
    // the target while the mouse button is still down.
    QApplication::sendEvent(list.get(), &esc);
    EXPECT_FALSE(list->IsRowsMoving());
    EXPECT_EQ(list->RowsMoveInsertTargetIndex(), -1);
    // Releasing back over the selected row ends nothing more: no drop, no item click.
    int clicks = 0;
    QObject::connect(list.get(), &ListBox::ItemClick, [&] { ++clicks; });
    // Row 3 is still selected and under the pointer, so this would count as a click if the
    // canceled drag were forgotten before the release.
    Release(vp(), RowPoint(3));
    EXPECT_EQ(inserts, 0);
    EXPECT_EQ(clicks, 0);

    // A handler refusing every position: the release cancels.
    QObject::connect(list.get(), &ListBox::RowsMove, [](ListBoxRowsMoveEventArgs& e) { e.SetRowsMove(false); });
    list->SetSelectedIndex(3);
    Press(vp(), RowPoint(3));
    DragTo(vp(), RowPoint(1));
    // Refusal does not end the drag: it goes on with a target of -1, so a later position could
    // still be accepted. Only the release cancels it.
    ASSERT_TRUE(list->IsRowsMoving());
    EXPECT_EQ(list->RowsMoveInsertTargetIndex(), -1);
    Release(vp(), RowPoint(1));
    EXPECT_EQ(inserts, 0);
    EXPECT_FALSE(list->IsRowsMoving());
    EXPECT_EQ(Order(), QStringList({ "0", "1", "2", "3", "4", "5" }));
}

TEST_F(ListBoxTest, PlaceholderIsNeverDraggedNorDroppedBelow)
{
    Fill(4); // row 3 is the placeholder; rows end at y = 64
    list->SetAllowUserToAddRows(true);
    list->SetEnabledRowsMoveInsertByDragDrop(true);
    list->SetSelectionMode(PlatformListBox::SelectionMode::MultiExtended);

    // The placeholder alone: no drag, and none until a button release.
    list->SetSelected(3, true);
    Press(vp(), RowPoint(3));
    DragTo(vp(), RowPoint(3, 6));
    EXPECT_FALSE(list->IsRowsMoving());
    // The selection is swapped for a movable row while the button is still down. The drag must
    // stay off, since the refusal holds for the whole press and not just for one movement.
    list->ClearSelected();
    list->SetSelected(1, true);
    DragTo(vp(), RowPoint(3, 8));
    EXPECT_FALSE(list->IsRowsMoving());
    Release(vp(), RowPoint(3, 8));

    // After the release a drag starts; below the rows the marker sits above
    // the placeholder.
    list->ClearSelected();
    list->SetSelected(1, true);
    Press(vp(), RowPoint(1));
    DragTo(vp(), RowPoint(1, 6));
    ASSERT_TRUE(list->IsRowsMoving());
    // At y 90 the pointer is under the rows, which end at 64. The nearest allowed gap is before
    // placeholder row 3, so row 1 ends at index 2.
    DragTo(vp(), QPoint(20, 90));
    EXPECT_EQ(list->RowsMoveInsertTargetIndex(), 3);
    Release(vp(), QPoint(20, 90));
    EXPECT_EQ(Order(), QStringList({ "0", "2", "1", "3" }));
}

TEST_F(ListBoxTest, ItemClickOnlyOnASelectedRow)
{
    int clicks = 0;
    int doubles = 0;
    QObject::connect(list.get(), &ListBox::ItemClick, [&] { ++clicks; });
    QObject::connect(list.get(), &ListBox::ItemDoubleClick, [&] { ++doubles; });
    // The press selects the row and the release then raises the click.
    Press(vp(), RowPoint(2));
    Release(vp(), RowPoint(2));
    EXPECT_EQ(clicks, 1);
    // Below the last row: no row, no click.
    Press(vp(), QPoint(20, 98));
    Release(vp(), QPoint(20, 98));
    EXPECT_EQ(clicks, 1);
    // The release after a double click adds no second ItemClick, so the count stays at 1.
    SendMouse(vp(), QEvent::MouseButtonDblClick, RowPoint(2), Qt::LeftButton, Qt::LeftButton);
    Release(vp(), RowPoint(2));
    EXPECT_EQ(doubles, 1);
    EXPECT_EQ(clicks, 1);
}

TEST_F(ListBoxTest, HoverSelectsAPartlyVisibleRowWithoutScrolling)
{
    Fill(20);
    list->SetSelectedByMouseMove(true);
    // Row 6 spans y 96..112 of the 100-pixel client area.
    Hover(vp(), QPoint(20, 98));
    EXPECT_EQ(list->SelectedIndex(), 6);
    // Only 4 pixels of row 6 are visible. Selecting it must not scroll it into view, or another
    // row would slide under the resting pointer and be selected in turn.
    EXPECT_EQ(list->TopIndex(), 0);
    Hover(vp(), RowPoint(1));
    EXPECT_EQ(list->SelectedIndex(), 1);
    // A pressed button: no hover selection.
    SendMouse(vp(), QEvent::MouseMove, RowPoint(3), Qt::NoButton, Qt::RightButton);
    EXPECT_NE(list->SelectedIndex(), 3);
}

TEST_F(ListBoxTest, ValuesAndWidths)
{
    list->Items().Clear();
    // A ValueListItem keeps its display text apart from its value, here "Steel" and "ST"; a plain
    // string serves as both.
    list->Items().Add(QVariant::fromValue(Orvane::Tools::ValueListItem { "Steel", "ST" }));
    list->Items().Add(QStringLiteral("plain"));
    EXPECT_EQ(list->GetItemText(0), "Steel");
    EXPECT_EQ(list->ItemValue(0), "ST");
    EXPECT_EQ(list->ItemValue(1), "plain");
    // An index past the end gives an empty text and not an error.
    EXPECT_EQ(list->ItemValue(7), "");
    list->SetSelectedValue("plain");
    EXPECT_EQ(list->SelectedIndex(), 1);
    EXPECT_EQ(list->SelectedValue(), "plain");
    // A value that no row has clears the selection instead of keeping the old one.
    list->SetSelectedValue("nothing");
    EXPECT_EQ(list->SelectedIndex(), -1);

    // The arguments are a lower and an upper limit. With 0 and a very large maximum neither
    // applies, which leaves the width the content needs; the next two checks bring in one limit at
    // a time.
    const int natural = list->CalcWindowWidth(0, 100000);
    EXPECT_GT(natural, list->GetMaxItemWidth());
    EXPECT_EQ(list->CalcWindowWidth(natural + 50, 100000), natural + 50);
    EXPECT_EQ(list->CalcWindowWidth(0, 20), 20);
}

TEST_F(ListBoxTest, RowsAreMeasuredAtItemHeight)
{
    Fill(3);
    list->SetItemHeight(20);
    Orvane::Test::ProcessEvents();
    EXPECT_EQ(list->GetItemRectangle(1), QRect(0, 20, list->viewport()->width(), 20));
    // Row 2 covers y 40 to 59, so 45 hits it; 99 is below the three rows, which end at 60.
    EXPECT_EQ(list->IndexFromPoint(QPoint(5, 45)), 2);
    EXPECT_EQ(list->IndexFromPoint(QPoint(5, 99)), -1);

    // A MeasureItem handler may give rows their own heights.
    QObject::connect(list.get(), &ListBox::MeasureItem, [](Orvane::Platform::MeasureItemEventArgs& e) {
        if (e.Index() == 0)
            e.SetItemHeight(30);
    });
    list->SetItemHeight(10);
    Orvane::Test::ProcessEvents();
    EXPECT_EQ(list->GetItemRectangle(0).height(), 30);
    EXPECT_EQ(list->GetItemRectangle(1), QRect(0, 30, list->viewport()->width(), 10));
}

} // namespace

namespace {

TEST_F(ListBoxTest, MultiColumnFlowsRowsIntoColumns)
{
    Fill(20);
    list->SetColumnWidth(60);
    list->SetMultiColumn(true);
    Orvane::Test::ProcessEvents();
    // Taken from the viewport after the layout and not assumed to be 6, because a horizontal
    // scroll bar takes height away from the rows.
    const int perColumn = list->viewport()->height() / 16;
    ASSERT_GT(perColumn, 0);
    // The first row that no longer fits in column 0 starts column 1, at x 60.
    EXPECT_EQ(list->GetItemRectangle(perColumn).topLeft(), QPoint(60, 0));
    EXPECT_EQ(list->GetItemRectangle(perColumn).width(), 60);
    // x 70 is in the second column and y 20 in its second row, hence one more than the column's
    // first row.
    EXPECT_EQ(list->IndexFromPoint(QPoint(70, 20)), perColumn + 1);

    list->SetMultiColumn(false);
    Orvane::Test::ProcessEvents();
    // Back in one column the same row continues below the others, which shows that no column
    // offset is kept.
    EXPECT_EQ(list->GetItemRectangle(perColumn).topLeft(), QPoint(0, perColumn * 16));
}

TEST_F(ListBoxTest, ScalingMultipliesRowHeightColumnWidthAndSize)
{
    // Odd numbers are chosen so that the factor 1.5 produces exact halves. Rounding halves up
    // would turn 76.5 into 77, and cutting them off would turn 67.5 into 67, so the results tell
    // the three ways apart.
    list->SetColumnWidth(45);
    list->resize(101, 51);
    list->ScaleControl(1.5, 1.5);
    EXPECT_EQ(list->ItemHeight(), 24);
    EXPECT_EQ(list->ColumnWidth(), 68); // 67.5 rounds to even
    EXPECT_EQ(list->size(), QSize(152, 76)); // 151.5 -> 152, 76.5 -> 76
}

} // namespace

namespace {

TEST_F(ListBoxTest, RowsMoveHandlerCanRedirectTheDrop)
{
    list->SetEnabledRowsMoveInsertByDragDrop(true);
    QObject::connect(list.get(), &ListBox::RowsMove, [](ListBoxRowsMoveEventArgs& e) {
        // Proposals without a row are left alone; redirecting them would create a target where
        // there is none.
        if (e.TargetRowIndex() >= 0) {
            e.SetTargetRowIndex(5);
            e.SetDropToUpper(false); // below row 5: after the last row
        }
    });
    int target = -1;
    QObject::connect(
        list.get(), &ListBox::RowsMoveInsert, [&](ListBoxRowsMoveInsertEventArgs& e) { target = e.TargetRowIndex(); });
    list->SetSelectedIndex(0);
    Press(vp(), RowPoint(0));
    DragTo(vp(), RowPoint(1));
    EXPECT_EQ(list->RowsMoveInsertTargetIndex(), 5);
    EXPECT_FALSE(list->RowsMoveInsertTargetUpper());
    Release(vp(), RowPoint(1));
    // The marker is kept as a row plus a half, 5 and lower, while the insert event uses the gap: 5
    // + 1 = 6. After row 0 is taken out, the row lands at index 5.
    EXPECT_EQ(target, 6);
    EXPECT_EQ(Order(), QStringList({ "1", "2", "3", "4", "5", "0" }));
    EXPECT_EQ(list->SelectedIndex(), 5);
}

} // namespace

// --- Integral height and the inherited Qt setters ---

TEST_F(ListBoxTest, IntegralHeightKeepsWholeRows)
{
    // The height that does not belong to rows, here the frame. It is measured once and taken off
    // in the checks, so the table holds plain row heights.
    const int chrome = list->height() - list->viewport()->height();
    list->resize(200, chrome + 100);
    struct Case {
        const char* name;
        std::function<void()> apply;
        int height; // without the frame
    };
    // The steps build on each other, so their order matters. The requested height is remembered
    // apart from the real one: 70 gives 4 x 16 = 64, then 2 x 30 = 60 with taller rows. A request
    // of 5 is raised to one row of 30 and comes back as 5 when the property is turned off.
    const Case cases[] = {
        { "off by default", [] {}, 100 },
        { "on: six rows of 16", [&] { list->SetIntegralHeight(true); }, 96 },
        { "a new height asked for", [&] { list->resize(200, chrome + 70); }, 64 },
        { "taller rows", [&] { list->SetItemHeight(30); }, 60 },
        { "never less than one row", [&] { list->resize(200, chrome + 5); }, 30 },
        { "off again: the height asked for", [&] { list->SetIntegralHeight(false); }, 5 },
    };
    for (const Case& c : cases) {
        c.apply();
        Orvane::Test::ProcessEvents();
        EXPECT_EQ(list->height() - chrome, c.height) << c.name;
        EXPECT_EQ(list->viewport()->height(), c.height) << c.name;
    }
}

TEST_F(ListBoxTest, InheritedSettersStayInStepWithTheListsProperties)
{
    // The selection mode set through QAbstractItemView is the list's.
    list->setSelectionMode(QAbstractItemView::MultiSelection);
    EXPECT_EQ(list->GetSelectionMode(), PlatformListBox::SelectionMode::MultiSimple);
    // Two separate calls leave both rows selected, so the mode is in effect and not merely
    // reported.
    list->SetSelected(3, true);
    list->SetSelected(4, true);
    EXPECT_EQ(list->SelectedIndices(), QList<int>({ 3, 4 }));
    list->SetSelectionMode(PlatformListBox::SelectionMode::One);
    EXPECT_EQ(list->selectionMode(), QAbstractItemView::SingleSelection);

    // Scroll bar policies set on the view read back, and survive a layout change.
    list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    EXPECT_TRUE(list->ScrollAlwaysVisible());
    // With columns the list scrolls sideways, so the "always visible" wish moves to the horizontal
    // bar. It belongs to the list and not to one of the two bars.
    list->SetMultiColumn(true);
    EXPECT_TRUE(list->ScrollAlwaysVisible());
    EXPECT_EQ(list->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    list->SetMultiColumn(false);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    EXPECT_TRUE(list->HorizontalScrollbar());

    // Another model or selection model would leave Items() behind: refused.
    QStringListModel other(QStringList { "x" });
    QItemSelectionModel otherSelection(&other);
    // Both setters are virtual in QAbstractItemView. Going through the base pointer takes the way
    // of code that knows the list only as a Qt view.
    QAbstractItemView* view = list.get();
    view->setModel(&other);
    view->setSelectionModel(&otherSelection);
    EXPECT_NE(list->model(), &other);
    EXPECT_NE(list->selectionModel(), &otherSelection);
    // The selection still works after the refused calls, so they left the list's own model
    // connected.
    list->SetSelectedIndex(2);
    EXPECT_EQ(list->SelectedIndex(), 2);
}

TEST_F(ListBoxTest, KeysAndScrollingInALongList)
{
    Fill(1000);
    list->SetSelectedIndex(0);
    list->setFocus();
    // Gives 100 / 16 = 6 for this fixture.
    const int full = list->viewport()->height() / 16; // whole rows in view
    struct Step {
        int key;
        int row; // selected afterwards
        int top;
    };
    // The steps run in sequence from row 0. With 6 whole rows, Page Down goes from 1 to 7 and puts
    // 7 at the bottom, so the top is 2. End shows 994 to 999, Up moves inside that view, and Page
    // Up goes to 992 and puts it on top.
    const Step steps[] = {
        { Qt::Key_Down, 1, 0 },
        { Qt::Key_PageDown, 1 + full, 1 + full - (full - 1) },
        { Qt::Key_End, 999, 1000 - full },
        { Qt::Key_Up, 998, 1000 - full },
        { Qt::Key_PageUp, 998 - full, 998 - full },
        { Qt::Key_Home, 0, 0 },
    };
    for (const Step& s : steps) {
        QTest::keyClick(list.get(), Qt::Key(s.key));
        EXPECT_EQ(list->SelectedIndex(), s.row) << s.key;
        EXPECT_EQ(list->TopIndex(), s.top) << s.key;
        // The selected row is where the pointer finds it.
        const QRect r = list->GetItemRectangle(s.row);
        EXPECT_EQ(r.height(), 16);
        // Drawing position and hit test must agree after scrolling; an offset missing in one of
        // them would fail here.
        EXPECT_EQ(list->IndexFromPoint(r.center()), s.row) << s.key;
    }
    // A wheel turn scrolls by rows; a click selects the row under it.
    QWheelEvent wheel(QPointF(20, 20), list->viewport()->mapToGlobal(QPointF(20, 20)), QPoint(), QPoint(0, -120),
        Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(list->viewport(), &wheel);
    // Home left the list at row 0, so one notch of 120 down gives a top index equal to the
    // system's lines per notch.
    EXPECT_EQ(list->TopIndex(), QApplication::wheelScrollLines());
    // y 36 is in the third visible row, so the selected row must be the top index plus 2, not 2.
    Orvane::Test::Click(vp(), QPoint(20, 16 * 2 + 4));
    EXPECT_EQ(list->SelectedIndex(), list->TopIndex() + 2);
    // Painted rows are the visible ones, at their rectangles.
    const QImage image = Orvane::Test::RenderWidget(*list);
    const QRect selected = list->GetItemRectangle(list->SelectedIndex());
    const QPoint origin = vp()->pos();
    // The probe is close to the right edge, away from the row's short text, so it meets the
    // selection background.
    EXPECT_TRUE(Orvane::Test::IsColor(image, origin.x() + selected.right() - 2, origin.y() + selected.center().y(),
        list->palette().color(QPalette::Highlight)));
}
