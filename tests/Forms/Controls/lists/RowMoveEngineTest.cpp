/*
 * Checks the arithmetic and control flow behind moving rows in lists and nodes in trees: where a
 * block lands, which position a button or the pointer proposes, when auto-scroll steps, and how a
 * drag ends. The position functions take plain numbers and need no widget. The drag tests feed
 * moves, releases and keys to a loop or session by hand, while a recording target logs its
 * callbacks as text and answers queries with a value the test sets beforehand. An insert position
 * names a gap in the list as it stood before the rows were taken out, so the row count means after
 * the last row.
 */
#include "Forms/Controls/lists/RowMoveEngine.h"
#include "Forms/Controls/lists/RowDragSession.h"

#include <gtest/gtest.h>

#include <QKeyEvent>
#include <QMouseEvent>
#include <QRandomGenerator>

#include <functional>
#include <memory>
#include <optional>
#include <set>

using namespace Orvane::Forms::Controls;

namespace {

// Each value equals its starting index, so after a move an element tells which row it was, and
// ascending order means nothing changed places.
QList<int> Iota(int n)
{
    QList<int> v;
    for (int i = 0; i < n; ++i)
        v.append(i);
    return v;
}

// One call of InsertOrders with its outcome. With rows 2 and 4 going to position 6 of 6, both
// taken rows lie above the gap, so the block starts at 6 - 2 = 4; going to position 3, only row 2
// lies above it and the block starts at 2.
struct MoveCase {
    // Becomes part of the generated test name, so it must be unique within the table and hold only
    // letters, digits and underscores.
    const char* name;
    int count;
    QList<int> rows;
    int position;
    QList<int> expected;
    // Index of the block's first row after the move, or -1 when no valid row was given. A move
    // that changes nothing still reports the row: 3 for row 3 put before or after itself.
    int first;
};

class InsertOrdersTable : public ::testing::TestWithParam<MoveCase> { };

TEST_P(InsertOrdersTable, ReordersAndReportsFirstMovedRow)
{
    const MoveCase& c = GetParam();
    QList<int> items = Iota(c.count);
    // The list is reordered in place, so the return value and the changed list are checked
    // separately.
    EXPECT_EQ(RowMove::InsertOrders(items, c.rows, c.position), c.first);
    EXPECT_EQ(items, c.expected);
}

INSTANTIATE_TEST_SUITE_P(RowMove, InsertOrdersTable,
    ::testing::Values(MoveCase { "TwoRowsUpToOne", 6, { 2, 4 }, 1, { 0, 2, 4, 1, 3, 5 }, 1 },
        MoveCase { "TwoRowsToTheEnd", 6, { 2, 4 }, 6, { 0, 1, 3, 5, 2, 4 }, 4 },
        MoveCase { "BetweenTheMovedRows", 6, { 2, 4 }, 3, { 0, 1, 2, 4, 3, 5 }, 2 },
        MoveCase { "RowZeroToZeroStays", 6, { 0 }, 0, { 0, 1, 2, 3, 4, 5 }, 0 },
        MoveCase { "RowBeforeItselfStays", 6, { 3 }, 3, { 0, 1, 2, 3, 4, 5 }, 3 },
        MoveCase { "RowAfterItselfStays", 6, { 3 }, 4, { 0, 1, 2, 3, 4, 5 }, 3 },
        MoveCase { "InsertedInTheOrderGiven", 6, { 4, 2 }, 0, { 4, 2, 0, 1, 3, 5 }, 0 },
        MoveCase { "RepeatedIndexesMoveOnce", 6, { 2, 2, 4, 2 }, 1, { 0, 2, 4, 1, 3, 5 }, 1 },
        MoveCase { "OutOfRangeIndexesIgnored", 6, { -1, 7, 2, 6 }, 0, { 2, 0, 1, 3, 4, 5 }, 0 },
        MoveCase { "NegativePositionClampsToTop", 6, { 3 }, -5, { 3, 0, 1, 2, 4, 5 }, 0 },
        MoveCase { "PositionPastTheEndClamps", 6, { 1 }, 99, { 0, 2, 3, 4, 5, 1 }, 5 },
        MoveCase { "EmptySelectionMovesNothing", 6, {}, 2, { 0, 1, 2, 3, 4, 5 }, -1 },
        MoveCase { "OnlyInvalidRowsMoveNothing", 6, { -3, 6 }, 2, { 0, 1, 2, 3, 4, 5 }, -1 },
        MoveCase { "EmptyList", 0, { 0 }, 0, {}, -1 }),
    [](const auto& info) { return std::string(info.param.name); });

// Random selections, positions and junk indexes: the result is always the
// same rows once each, the moved block contiguous, the others in order.
TEST(RowMove, RandomMovesNeverLoseOrDuplicateRows)
{
    // The fixed seed gives the same sequence on every run, so a failing round can be repeated.
    QRandomGenerator rng(12345);
    for (int round = 0; round < 300; ++round) {
        // The upper bound is exclusive: counts run from 0 to 39, which includes the empty list.
        const int count = rng.bounded(0, 40);
        QList<int> rows;
        const int picks = rng.bounded(0, 8);
        for (int k = 0; k < picks; ++k)
            rows.append(rng.bounded(-3, count + 3));
        // Runs from -3 to count + 3, so both ends of the clamping are reached as well as the valid
        // positions 0 to count.
        const int position = rng.bounded(-3, count + 4);
        QList<int> items = Iota(count);
        const int first = RowMove::InsertOrders(items, rows, position);

        ASSERT_EQ(items.size(), count);
        // A set drops duplicates, so it is as large as the list only if no row appears twice.
        EXPECT_EQ(std::set<int>(items.begin(), items.end()).size(), static_cast<size_t>(count));
        // The rows that should really move, in the order given. They serve as the expected block
        // below, and an empty result means that the list must stay untouched.
        const QList<int> taken = RowMove::ValidRowsInOrder(rows, count);
        if (taken.isEmpty()) {
            EXPECT_EQ(first, -1);
            EXPECT_EQ(items, Iota(count));
            continue;
        }
        // Stops the test here on a negative index, because the block is cut out at this index
        // further down.
        ASSERT_GE(first, 0);
        EXPECT_EQ(items.mid(first, taken.size()), taken);
        QList<int> rest = items;
        rest.remove(first, taken.size());
        // The list started in ascending order, so what remains without the block must still ascend
        // if the other rows kept their order.
        EXPECT_TRUE(std::is_sorted(rest.begin(), rest.end()));
    }
}

// One press of an up or down button. The proposed position is again a gap before removal, so
// moving down by one means last selected row + 2: rows 3 and 4 of 8 give 6, and once both are out
// the block starts at 6 - 2 = 4.
struct ButtonCase {
    const char* name;
    bool up;
    QList<int> selected;
    int count;
    // True when the last row is the new-row placeholder. It is dropped from the selection, and no
    // row may be placed after it.
    bool placeholder;
    // No value means that the button proposes no move. At the edge of the list a move is still
    // proposed, with the row's own position: row 0 up gives 0, row 5 of 6 down gives 5.
    std::optional<int> position;
    // The rows come back ascending whatever the order of selection: 4, 2 becomes 2, 4. They are
    // compared only when a move is proposed.
    QList<int> rows;
};

class ButtonMoveTable : public ::testing::TestWithParam<ButtonCase> { };

TEST_P(ButtonMoveTable, ProposesPosition)
{
    const ButtonCase& c = GetParam();
    const auto move = c.up ? RowMove::UpButtonMove(c.selected, c.count, c.placeholder)
                           : RowMove::DownButtonMove(c.selected, c.count, c.placeholder);
    // Must stop the test on a mismatch, since the expected position is dereferenced below whenever
    // a move was returned.
    ASSERT_EQ(move.has_value(), c.position.has_value());
    if (move) {
        EXPECT_EQ(move->Position, *c.position);
        EXPECT_EQ(move->Rows, c.rows);
    }
}

INSTANTIATE_TEST_SUITE_P(RowMove, ButtonMoveTable,
    ::testing::Values(ButtonCase { "UpOnRowZero", true, { 0 }, 6, false, 0, { 0 } },
        ButtonCase { "UpOnRowThree", true, { 3 }, 6, false, 2, { 3 } },
        ButtonCase { "UpUnsortedSelection", true, { 4, 2 }, 6, false, 1, { 2, 4 } },
        ButtonCase { "DownOnLastRow", false, { 5 }, 6, false, 5, { 5 } },
        ButtonCase { "DownTwoRows", false, { 3, 4 }, 8, false, 6, { 3, 4 } },
        ButtonCase { "NoSelection", true, {}, 6, false, std::nullopt, {} },
        ButtonCase { "SelectionOutOfRange", false, { 9 }, 6, false, std::nullopt, {} },
        // Row 4 of 5 is the new-row placeholder.
        ButtonCase { "DownWithoutPlaceholder", false, { 3 }, 5, false, 5, { 3 } },
        ButtonCase { "DownOnLastRealRowWithPlaceholder", false, { 3 }, 5, true, 3, { 3 } },
        ButtonCase { "PlaceholderAloneDoesNotMove", true, { 4 }, 5, true, std::nullopt, {} },
        ButtonCase { "PlaceholderLeftOutOfSelection", false, { 2, 4 }, 5, true, 4, { 2 } }),
    [](const auto& info) { return std::string(info.param.name); });

// Rows of equal height, so the edges are easy to work out: row n starts 16 * (n - top) px below
// the first visible row.
RowMove::VerticalRows Rows16(int count, int top = 0)
{
    return RowMove::VerticalRows { count, top, 0, [](int) { return 16; } };
}

TEST(RowMove, InsertTargetFollowsThePointer)
{
    struct Case {
        int y;
        // The row under the pointer, or -1 for none; with -1 the hit rectangle passed on is empty.
        int hitRow;
        int count;
        bool multi;
        bool placeholder;
        int expected;
    };
    // Client 100 px high, control 104 px, rows 16 px from the top.
    const Case cases[] = {
        { 5, 0, 10, false, false, 0 }, // upper half of row 0
        { 8, 0, 10, false, false, 1 }, // exactly half: lower
        { 40, 2, 10, false, false, 3 }, // lower half of row 2
        { 0, 0, 10, false, false, 0 }, // on the top edge: the top row
        { -7, -1, 10, false, false, 0 }, // above
        { 150, -1, 10, false, false, 6 }, // below: the first row that does not fit
        { 80, -1, 3, false, false, 3 }, // under the last row
        { 80, -1, 3, false, true, 2 }, // never after the placeholder
        { 150, -1, 10, true, false, -1 }, // multi-column: nowhere
    };
    for (const Case& c : cases) {
        const QRect hit = c.hitRow >= 0 ? QRect(0, c.hitRow * 16, 100, 16) : QRect();
        const auto t = RowMove::InsertTargetFromPoint(
            QPoint(10, c.y), 100, 104, c.hitRow, hit, Rows16(c.count), c.multi, c.placeholder);
        EXPECT_EQ(t.Position, c.expected) << "y=" << c.y;
        // Holds for each case, also at the end of the list and when the position is -1: here the
        // side is expressed by the position alone.
        EXPECT_TRUE(t.Upper);
    }
}

TEST(RowMove, AutoScrollStepMovesOneRow)
{
    // Above the client area: the top row moves up and becomes the position.
    auto up = RowMove::AutoScrollStep(-3, 100, Rows16(20, 3), false);
    EXPECT_TRUE(up.Scrolled);
    EXPECT_EQ(up.TopIndex, 2);
    EXPECT_EQ(up.Position, 2);
    // With the top row already 0 there is nothing further up to show.
    EXPECT_FALSE(RowMove::AutoScrollStep(-3, 100, Rows16(20, 0), false).Scrolled);

    // Below: six rows fit in 100 px, so row 6 is the first hidden one.
    auto down = RowMove::AutoScrollStep(105, 100, Rows16(20, 0), false);
    EXPECT_TRUE(down.Scrolled);
    EXPECT_EQ(down.TopIndex, 1);
    // Row 6 has just come into view, so the gap is the one after it: 6 + 1.
    EXPECT_EQ(down.Position, 7);
    // The last row is the placeholder: stay above it.
    EXPECT_EQ(RowMove::AutoScrollStep(105, 100, Rows16(7, 0), true).Position, 6);
    // Everything fits: nothing to scroll.
    EXPECT_FALSE(RowMove::AutoScrollStep(105, 100, Rows16(6, 0), false).Scrolled);
    // Inside: no step at all.
    EXPECT_FALSE(RowMove::AutoScrollStep(50, 100, Rows16(20, 0), false).Scrolled);
}

// Step runs its callback only while the timer is idle and returns whether it ran it. The
// callback's own result decides whether the timer starts. Tick is called directly, so the test
// does not wait for real time.
TEST(RowMove, AutoScrollTimerPacesSteps)
{
    RowMoveAutoScroll pacing(nullptr, 100);
    int steps = 0;
    int ticks = 0;
    QObject::connect(&pacing, &RowMoveAutoScroll::Ticked, [&] { ++ticks; });
    // The comma operator counts the call and then yields true as the callback's result.
    EXPECT_TRUE(pacing.Step([&] { return ++steps, true; }));
    EXPECT_TRUE(pacing.IsRunning());
    EXPECT_FALSE(pacing.Step([&] { return ++steps, true; })); // at most one step per interval
    pacing.Tick();
    EXPECT_FALSE(pacing.IsRunning());
    // The tick both frees the next step and emits the signal.
    EXPECT_EQ(ticks, 1);
    EXPECT_TRUE(pacing.Step([&] { return ++steps, false; })); // a step may decline to start the timer
    EXPECT_FALSE(pacing.IsRunning());
    // Three calls of Step but two runs: the refused one never reached its callback.
    EXPECT_EQ(steps, 2);
    pacing.SetInterval(250);
    EXPECT_EQ(pacing.Interval(), 250);
}

// The least an argument object needs here: the insert handler sets the flag, and RunInsert learns
// the outcome by way of Manually().
struct FakeArgs {
    bool manually = false;
    bool Manually() const { return manually; }
};

// RunInsert calls insert, then move, then inserted with one argument object. A handler that sets
// the manual flag has moved the rows itself, so move is skipped, and inserted with it unless
// insertedAlways is set.
TEST(RowMove, RunInsertHonoursManually)
{
    struct Case {
        bool manually;
        bool insertedAlways;
        const char* expected;
    };
    const Case cases[] = {
        { false, false, "insert,move,inserted" },
        { true, false, "insert" },
        { true, true, "insert,inserted" },
        { false, true, "insert,move,inserted" },
    };
    for (const Case& c : cases) {
        QObject context;
        QStringList log;
        FakeArgs e;
        const bool moved = RowMove::RunInsert(
            &context, e,
            [&](FakeArgs& a) {
                log << "insert";
                a.manually = c.manually;
            },
            [&](FakeArgs&) { log << "move"; }, [&](FakeArgs&) { log << "inserted"; }, c.insertedAlways);
        EXPECT_EQ(log.join(','), c.expected);
        // The result tells whether the built-in move ran, not whether inserted was called.
        EXPECT_EQ(moved, !c.manually);
    }
}

TEST(RowMove, RunInsertStopsWhenTheControlIsDestroyed)
{
    // Held by pointer so that the insert handler can destroy it in the middle of the run.
    auto context = std::make_unique<QObject>();
    QStringList log;
    FakeArgs e;
    RowMove::RunInsert(
        context.get(), e, [&](FakeArgs&) { context.reset(); }, [&](FakeArgs&) { log << "move"; },
        [&](FakeArgs&) { log << "inserted"; });
    // The insert handler ran but does not log, so an empty log shows that neither of the later
    // steps followed once the context was gone.
    EXPECT_TRUE(log.isEmpty());
}

TEST(RowMove, DragGestureStartsOnAnyMovementOrPastAThreshold)
{
    RowMove::DragGesture g;
    // Without a press there is no starting point, so no movement counts.
    EXPECT_FALSE(g.Moved(QPoint(50, 50)));
    g.Press(QPoint(10, 10));
    EXPECT_FALSE(g.Moved(QPoint(10, 10)));
    EXPECT_TRUE(g.Moved(QPoint(11, 10)));
    // The threshold is compared on each axis alone: the offset is 4 and 3, both under 5, though
    // the straight distance is 5. The next check has 5 on one axis, and reaching the threshold is
    // enough.
    EXPECT_FALSE(g.Moved(QPoint(14, 13), 5));
    EXPECT_TRUE(g.Moved(QPoint(10, 5), 5));
    g.Invalidate();
    // Far from the old press point, yet the gesture stays off until another press.
    EXPECT_FALSE(g.Moved(QPoint(30, 30)));
}

// A scripted target that records the loop's callbacks.
class RecordingTarget : public RowDragTarget {
public:
    QStringList log;
    // The answer given to each query until a test changes it; it must be set before the event that
    // should end the drag.
    RowDragAction next = RowDragAction::Continue;
    void RowDragOver(RowDragEventArgs& e) override { log << QStringLiteral("over %1").arg(e.Point.y()); }
    void RowDragLeave(const QPoint&) override { log << "leave"; }
    void RowQueryContinueDrag(RowQueryContinueDragEventArgs& e) override
    {
        log << (e.EscapePressed ? "query esc" : "query");
        e.Action = next;
    }
    void RowDragDrop(RowDragEventArgs& e) override
    {
        // A drag without row data logs -1, which keeps it apart from one with an empty row list.
        log << QStringLiteral("drop %1").arg(e.Data ? e.Data->size() : -1);
    }
};

// Every event first queries the target, and its answer decides what follows. Inside the rectangle
// that is an over; crossing to the outside gives one leave; further polls outside only query,
// until a move back inside gives an over again.
TEST(RowMove, DragLoopCallsBackInTheWindowSystemsOrder)
{
    RecordingTarget t;
    RowDragLoop loop;
    loop.Begin(nullptr, { 2, 4 }, QRect(0, 0, 100, 100));
    EXPECT_TRUE(loop.Move(t, QPoint(10, 20), Qt::LeftButton, {}));
    EXPECT_TRUE(loop.Move(t, QPoint(10, 130), Qt::LeftButton, {}));
    EXPECT_TRUE(loop.Poll(t));
    EXPECT_TRUE(loop.Move(t, QPoint(10, 30), Qt::LeftButton, {}));
    t.next = RowDragAction::Drop;
    // False means that the loop has ended. The logged 2 is the number of rows carried, not a
    // position.
    EXPECT_FALSE(loop.Release(t, QPoint(10, 30), Qt::NoButton, {}));
    EXPECT_FALSE(loop.IsActive());
    EXPECT_EQ(t.log.join(" | "), "query | over 20 | query | leave | query | query | over 30 | query | drop 2");

    t.log.clear();
    t.next = RowDragAction::Continue;
    loop.Begin(nullptr, { 1 }, QRect(0, 0, 100, 100));
    loop.Move(t, QPoint(10, 20), Qt::LeftButton, {});
    t.next = RowDragAction::Cancel;
    // Escape does not end the loop by itself: the query reports the key and the target's Cancel
    // ends it, with a leave because the pointer was inside.
    EXPECT_FALSE(loop.Escape(t));
    EXPECT_EQ(t.log.join(" | "), "query | over 20 | query esc | leave");
}

// A control that runs its row drags through a session; `owner` holds it so
// that a callback can destroy it.
struct SessionControl : QObject, RecordingTarget {
    // Bases are constructed before members, so both the QObject and the target exist when the
    // session receives them. The session is also destroyed with the control, which matters when a
    // drop handler deletes it.
    RowDragSession drag { this, *this };
    // Must point at the owning pointer before destroyOnDrop is used.
    std::unique_ptr<SessionControl>* owner = nullptr;
    bool destroyOnDrop = false;
    // The control's end of a drag, counted.
    int ended = 0;
    // The returned function captures this, so it may run only while the control lives.
    std::function<void()> EndRowDrag()
    {
        return [this] {
            ++ended;
            drag.End();
        };
    }
    void RowDragDrop(RowDragEventArgs& e) override
    {
        // Logs first, because the reset below destroys the log along with the control; no member
        // may be touched after it.
        RecordingTarget::RowDragDrop(e);
        if (destroyOnDrop)
            owner->reset();
    }
};

// The first argument is the button let go, the second the buttons still down afterwards.
QMouseEvent Release(Qt::MouseButton button, Qt::MouseButtons still)
{
    return QMouseEvent(QEvent::MouseButtonRelease, QPointF(10, 20), QPointF(10, 20), button, still, Qt::NoModifier);
}

TEST(RowDragSession, TheTimerPollsTheRunningLoop)
{
    SessionControl c;
    c.drag.Timer()->Tick(); // no drag: nothing to poll
    EXPECT_TRUE(c.log.isEmpty());
    c.drag.Begin({ 1 }, QRect(0, 0, 100, 100), QPoint(10, 20), Qt::LeftButton, {});
    EXPECT_TRUE(c.drag.IsMoving());
    // Cleared so that the next comparison sees the tick's callbacks alone.
    c.log.clear();
    c.drag.Timer()->Tick(); // the pointer rests: the loop asks again
    // The tick carries no position; the loop repeats the last one it was given.
    EXPECT_EQ(c.log.join(" | "), "query | over 20");
    c.drag.End();
    EXPECT_FALSE(c.drag.IsMoving());
    c.log.clear();
    c.drag.Timer()->Tick();
    EXPECT_TRUE(c.log.isEmpty());
}

// Any release reported during a drag ends it, also one that leaves the loop
// going (the right button while the left one stays down); outside a drag
// the control handles the release.
TEST(RowDragSession, AReleaseEndsTheDrag)
{
    SessionControl c;
    const auto end = c.EndRowDrag();
    QMouseEvent right = Release(Qt::RightButton, Qt::LeftButton);
    // False hands the release back to the control, and the end function is not called.
    EXPECT_FALSE(c.drag.Release(&right, QPoint(10, 20), end));
    EXPECT_EQ(c.ended, 0);

    c.drag.Begin({ 1 }, QRect(0, 0, 100, 100), QPoint(10, 20), Qt::LeftButton, {});
    c.log.clear();
    EXPECT_TRUE(c.drag.Release(&right, QPoint(10, 20), end));
    // The target answered Continue and was even told of another over, yet the session calls the
    // end function right after.
    EXPECT_EQ(c.log.join(" | "), "query | over 20");
    EXPECT_EQ(c.ended, 1);
    EXPECT_FALSE(c.drag.IsLooping());
    EXPECT_FALSE(c.drag.IsMoving());
}

// While the loop runs, presses and keys belong to it; Escape ends the drag.
TEST(RowDragSession, InputDuringTheLoopBelongsToIt)
{
    SessionControl c;
    const auto end = c.EndRowDrag();
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QKeyEvent down(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(10, 20), QPointF(10, 20), Qt::RightButton,
        Qt::LeftButton | Qt::RightButton, Qt::NoModifier);
    EXPECT_FALSE(c.drag.Key(&escape, end));
    EXPECT_FALSE(c.drag.Swallow(&press));

    c.drag.Begin({ 1 }, QRect(0, 0, 100, 100), QPoint(10, 20), Qt::LeftButton, {});
    c.log.clear();
    // A new event starts out accepted, so it is ignored first to show that Swallow accepts it.
    press.ignore();
    EXPECT_TRUE(c.drag.Swallow(&press));
    EXPECT_TRUE(press.isAccepted());
    EXPECT_TRUE(c.drag.Key(&down, end)); // swallowed, the drag goes on
    EXPECT_TRUE(c.log.isEmpty());
    EXPECT_EQ(c.ended, 0);
    // The target must answer Cancel, since Escape is put to it as a query.
    c.next = RowDragAction::Cancel;
    EXPECT_TRUE(c.drag.Key(&escape, end));
    EXPECT_EQ(c.log.join(" | "), "query esc | leave");
    EXPECT_EQ(c.ended, 1);
    EXPECT_FALSE(c.drag.IsLooping());
}

// One poll of a control's drag: what ends it, what the control decides, when
// it scrolls; and the inside step of controls that ask their host.
TEST(RowDragSession, PollDecidesAtTheSharedPoints)
{
    SessionControl c;
    QStringList calls;
    // The size of the client area and the four steps a control supplies; each only logs, so the
    // order of calls can be compared as text.
    const RowDragPoll steps { QSize(100, 50), [&] { calls << "clear"; },
        [&](RowQueryContinueDragEventArgs& q, bool left) {
            calls << (left ? "inside held" : "inside up");
            q.Action = RowDragAction::Continue;
        },
        [&] { calls << "released outside"; },
        [&](const QPoint& p) { calls << QStringLiteral("scroll %1").arg(p.y()); } };
    // Being inside includes the far edges: (100, 50) in a 100 by 50 area still counts. Scrolling
    // is narrower, needing the pointer above or below with x under 100, so (99, 60) scrolls and
    // (100, 60) does not.
    struct Case {
        bool moving;
        QPoint point;
        bool left;
        bool escape;
        RowDragAction action;
        const char* calls;
        bool movingAfter;
    };
    const Case cases[] = {
        { false, QPoint(10, 10), true, false, RowDragAction::Cancel, "", false },
        { true, QPoint(10, 10), true, true, RowDragAction::Cancel, "clear", false },
        { true, QPoint(100, 50), true, false, RowDragAction::Continue, "inside held", true }, // edges inside
        { true, QPoint(0, 0), false, false, RowDragAction::Continue, "inside up", true },
        { true, QPoint(10, 51), false, false, RowDragAction::Cancel, "clear | released outside", false },
        { true, QPoint(10, -1), true, false, RowDragAction::Continue, "scroll -1", true },
        { true, QPoint(99, 60), true, false, RowDragAction::Continue, "scroll 60", true },
        { true, QPoint(100, 60), true, false, RowDragAction::Continue, "", true }, // not within the width
        { true, QPoint(-1, 10), true, false, RowDragAction::Continue, "", true },
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << k.point.x() << "," << k.point.y() << " left " << k.left);
        calls.clear();
        // Set anew for each case, because a cancelled poll switches it off.
        c.drag.SetMoving(k.moving);
        RowQueryContinueDragEventArgs q;
        q.Point = k.point;
        q.Buttons = k.left ? Qt::LeftButton : Qt::NoButton;
        q.EscapePressed = k.escape;
        c.drag.Poll(q, steps);
        EXPECT_EQ(q.Action, k.action);
        EXPECT_EQ(calls.join(" | "), k.calls);
        EXPECT_EQ(c.drag.IsMoving(), k.movingAfter);
    }

    // Asking the host: (answer, button held) -> action.
    struct Ask {
        std::optional<bool> answer;
        bool left;
        RowDragAction action;
        const char* calls;
    };
    const Ask asks[] = {
        { true, true, RowDragAction::Continue, "ask | accepted" },
        { true, false, RowDragAction::Drop, "ask | accepted" },
        { false, true, RowDragAction::Continue, "ask" },
        { false, false, RowDragAction::Cancel, "ask | clear" },
        { std::nullopt, false, RowDragAction::Cancel, "ask" },
    };
    for (const Ask& a : asks) {
        calls.clear();
        c.drag.SetMoving(true);
        RowQueryContinueDragEventArgs q;
        c.drag.AskHost(
            q, a.left,
            [&] {
                calls << "ask";
                return a.answer;
            },
            [&] { calls << "clear"; }, [&] { calls << "accepted"; });
        EXPECT_EQ(q.Action, a.action);
        EXPECT_EQ(calls.join(" | "), a.calls);
        EXPECT_FALSE(c.drag.Timer()->IsRunning());
    }
}

// The session is a member of the control that its own Release destroys, so after the drop it must
// neither touch its members nor call the end function.
TEST(RowDragSession, ADropHandlerDestroyingTheControl)
{
    auto c = std::make_unique<SessionControl>();
    c->owner = &c;
    c->destroyOnDrop = true;
    c->drag.Begin({ 1 }, QRect(0, 0, 100, 100), QPoint(10, 20), Qt::LeftButton, {});
    c->next = RowDragAction::Drop;
    // A local counter, since the control's own one is gone by the time it is read.
    int ended = 0;
    QMouseEvent left = Release(Qt::LeftButton, Qt::NoButton);
    EXPECT_TRUE(c->drag.Release(&left, QPoint(10, 20), [&] { ++ended; }));
    EXPECT_FALSE(c);
    EXPECT_EQ(ended, 0);
}

// Node moves among siblings: where the marker goes, how a handler's index is
// applied, and where the node lands once taken out.
TEST(RowMove, SiblingTargets)
{
    using RowMove::SiblingTarget;
    // Compares gap and side together; a default target stands for no place at all.
    auto same = [](SiblingTarget a, SiblingTarget b) { return a.Index == b.Index && a.Upper == b.Upper; };
    // (index, count, expanded, offsetY, height) -> target
    EXPECT_TRUE(same(RowMove::SiblingTargetFromPoint(1, 5, false, 3, 16), { 1, true }));
    EXPECT_TRUE(same(RowMove::SiblingTargetFromPoint(1, 5, false, 8, 16), { 2, true })); // lower half: the next
    // Only the last node uses the lower side; elsewhere the gap below a node is written as above
    // the next one.
    EXPECT_TRUE(same(RowMove::SiblingTargetFromPoint(4, 5, false, 12, 16), { 4, false })); // the last: below
    EXPECT_TRUE(same(RowMove::SiblingTargetFromPoint(1, 5, true, 12, 16), { 1, true })); // expanded: above
    // Index 7 of 5 nodes gives no target.
    EXPECT_TRUE(same(RowMove::SiblingTargetFromPoint(7, 5, false, 0, 16), {}));

    EXPECT_TRUE(same(RowMove::ClampSiblingTarget(-5, 5), { 0, true }));
    EXPECT_TRUE(same(RowMove::ClampSiblingTarget(3, 5), { 3, true }));
    // An index equal to the count has no node to stand above, so it turns into below the last one,
    // 4.
    EXPECT_TRUE(same(RowMove::ClampSiblingTarget(5, 5), { 4, false }));
    EXPECT_TRUE(same(RowMove::ClampSiblingTarget(0, 0), {}));

    EXPECT_EQ(RowMove::SiblingInsertPosition({ 0, true }, 5), 0);
    EXPECT_EQ(RowMove::SiblingInsertPosition({ 4, false }, 5), 5);
    EXPECT_EQ(RowMove::SiblingInsertPosition({}, 5), -1);
    // The third of five: above the first, below the last, above the fourth.
    EXPECT_EQ(RowMove::SiblingInsertIndex(2, { 0, true }), 0);
    // Below the last is gap 5; the moved node leaves from above it, so it lands at 5 - 1 = 4.
    EXPECT_EQ(RowMove::SiblingInsertIndex(2, { 4, false }), 4);
    // Gap 3 less the node itself is 2, its present place.
    EXPECT_EQ(RowMove::SiblingInsertIndex(2, { 3, true }), 2);
    // The node comes from below the gap, so nothing shifts.
    EXPECT_EQ(RowMove::SiblingInsertIndex(4, { 1, true }), 1);
}

TEST(RowMove, DragLoopCarriesAPayload)
{
    RowDragLoop loop;
    QVariant seen;
    loop.BeginPayload(nullptr, QVariant(42), QRect(0, 0, 100, 100));
    struct PayloadTarget : RecordingTarget {
        QVariant* seen = nullptr;
        // Keeps the payload before calling the base, which logs the drop as usual.
        void RowDragDrop(RowDragEventArgs& e) override
        {
            *seen = e.Payload;
            RecordingTarget::RowDragDrop(e);
        }
    } p;
    p.seen = &seen;
    loop.Move(p, QPoint(10, 20), Qt::LeftButton, {});
    p.next = RowDragAction::Drop;
    loop.Release(p, QPoint(10, 20), Qt::NoButton, {});
    EXPECT_EQ(seen.toInt(), 42);
    EXPECT_EQ(p.log.last(), QStringLiteral("drop -1")); // no rows
}

} // namespace

namespace {

TEST(RowMove, PositionHelpersForViewsThatMoveBySides)
{
    // The position once the taken rows are out: rows above it count once.
    EXPECT_EQ(RowMove::PositionAfterTaking(10, { 3, 4 }, 5), 3);
    // Only row 4 counts, and once: -1 and 12 are out of range, and 7 lies below the gap. So 5 - 1
    // = 4.
    EXPECT_EQ(RowMove::PositionAfterTaking(10, { 4, 4, 12, -1, 7 }, 5), 4);
    // A row at the gap itself is not above it and shifts nothing.
    EXPECT_EQ(RowMove::PositionAfterTaking(10, { 5, 6 }, 5), 5);

    // Before or after the row under the pointer, never after the placeholder.
    EXPECT_EQ(RowMove::InsertPositionAtRow(2, true, 10, false), 2);
    EXPECT_EQ(RowMove::InsertPositionAtRow(2, false, 10, false), 3);
    EXPECT_EQ(RowMove::InsertPositionAtRow(9, false, 10, false), 10);
    // Row 9 is the placeholder here, so its lower half gives the gap above it instead of 10.
    EXPECT_EQ(RowMove::InsertPositionAtRow(9, false, 10, true), 9);

    const std::vector<int> order = RowMove::MovePermutation(6, { 4, 1 }, 0);
    // Undoes the permutation: where order[j] is the value at place j, inverse leads from that
    // value back to j.
    const std::vector<int> inverse = RowMove::InversePermutation(order);
    for (size_t j = 0; j < order.size(); ++j)
        EXPECT_EQ(inverse[static_cast<size_t>(order[j])], static_cast<int>(j));
}

} // namespace
