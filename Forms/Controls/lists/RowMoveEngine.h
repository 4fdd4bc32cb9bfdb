#pragma once

#include <QList>
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QVariant>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <optional>
#include <vector>

class QEvent;
class QMimeData;
class QTimer;

namespace Orvane::Forms::Controls {

// The row-move logic that the list box, tree view, list view and data grid
// share: where dragged rows go, how a selection is reordered, the Manually
// hand-over to the host, the pacing of drag auto-scroll and the drag loop
// that the controls run from their own mouse handlers.
//
// Insert positions count rows as the list stands *before* the moved rows are
// taken out: p means "before the row that now has index p", p == row count
// means "after the last row".
namespace RowMove {

// The given rows without duplicates and without indexes outside
// [0, rowCount), in ascending order.
QList<int> NormalizeRows(const QList<int>& rows, int rowCount);

// The given rows without duplicates and out-of-range indexes, keeping the
// order given (the order in which the moved rows are inserted).
QList<int> ValidRowsInOrder(const QList<int>& rows, int rowCount);

// The permutation of a move: result[newIndex] = oldIndex. Rows are inserted
// in the order given; invalid and repeated indexes are ignored and the
// position is clamped to [0, rowCount]. firstMoved receives the new index of
// the first moved row (-1 when no row moves). Linear in rowCount.
std::vector<int> MovePermutation(int rowCount, const QList<int>& rows, int position, int* firstMoved = nullptr);

// Reorders `items` in place: the rows at `rows` (in that order) are taken out
// and inserted as one block at `position`. Returns the new index of the first
// moved row, or -1 when nothing was moved (no valid row). Linear.
template <typename T> int InsertOrders(QList<T>& items, const QList<int>& rows, int position)
{
    int first = -1;
    const std::vector<int> order = MovePermutation(static_cast<int>(items.size()), rows, position, &first);
    if (first < 0)
        return -1;
    QList<T> moved;
    moved.reserve(items.size());
    for (int oldIndex : order)
        moved.append(std::move(items[oldIndex]));
    items = std::move(moved);
    return first;
}

// The inverse of a permutation: result[oldIndex] = newIndex.
std::vector<int> InversePermutation(const std::vector<int>& order);

// The insert position once the taken rows are out: the position less one
// for every valid taken row standing above it (repeats and rows outside
// [0, rowCount) do not count).
int PositionAfterTaking(int rowCount, const QList<int>& rows, int position);

// The insert position for a pointer over row `row`: before it over its
// first half, after it over its second half; never after the placeholder
// row for a new row (the last row, when the list has one).
int InsertPositionAtRow(int row, bool firstHalf, int rowCount, bool hasPlaceholder);
// Reorders any random-access container by a permutation from
// MovePermutation (order[newIndex] = oldIndex), moving the elements (so
// move-only rows work too). Linear.
template <typename Container> void ApplyPermutation(Container& items, const std::vector<int>& order)
{
    Container moved;
    moved.reserve(items.size());
    for (int oldIndex : order)
        moved.push_back(std::move(items[static_cast<size_t>(oldIndex)]));
    items = std::move(moved);
}

// Whether ascending rows are the block 0, 1, ..., n - 1: nothing above them
// to move past.
bool IsLeadingBlock(const QList<int>& rows);
// Whether ascending rows are the block that ends at `lastRow`: nothing below
// them to move past.
bool IsTrailingBlock(const QList<int>& rows, int lastRow);

// A move proposed by an up or a down button.
struct ButtonMove {
    QList<int> Rows; // ascending
    int Position = 0;
};

// The rows a move may take from a selection: the placeholder row for a new
// row (the last row, when the list has one) is never moved.
struct MovableRows {
    QList<int> Rows; // ascending, placeholder left out
    bool PlaceholderSelected = false;
};
MovableRows CollectMovableRows(const QList<int>& selected, int rowCount, bool hasPlaceholder);

// Up: before the row above the first selected one (0 when that is row 0).
// Down: after the row below the last selected one (last + 2), or the last
// selected index itself when it is the last movable row. Neither moves the
// placeholder nor lands below it. None when no movable row is selected.
std::optional<ButtonMove> UpButtonMove(const QList<int>& selected, int rowCount, bool hasPlaceholder);
std::optional<ButtonMove> DownButtonMove(const QList<int>& selected, int rowCount, bool hasPlaceholder);
// The move of the up button (`up`) or of the down button.
std::optional<ButtonMove> ButtonMoveOf(bool up, const QList<int>& selected, int rowCount, bool hasPlaceholder);

// A vertical list as the insert-position rules see it.
struct VerticalRows {
    int RowCount = 0;
    int TopIndex = 0;
    int TopRowTop = 0; // client y of the top row (0 when none)
    std::function<int(int)> RowHeight; // height of row i
};

// How many consecutive rows from the top row fit, summed, into `height`.
int CountRowsFitting(const VerticalRows& rows, int height);

struct InsertTarget {
    int Position = -1;
    bool Upper = true;
};

// The insert position for a pointer over a single- or multi-column list:
// over the upper half of a row before it, over the lower half after it;
// above the rows the top row, below them the first row that does not fit.
// hitRow / hitRect: the row under the pointer (-1 for none) and its rectangle.
InsertTarget InsertTargetFromPoint(const QPoint& p, int clientHeight, int controlHeight, int hitRow,
    const QRect& hitRect, const VerticalRows& rows, bool multiColumn, bool hasPlaceholder);

// One step of drag auto-scroll in a vertical list (pointer above or below
// the client area). Position -1 in the result means "unchanged".
struct ScrollStep {
    bool Scrolled = false;
    int TopIndex = 0;
    int Position = -1;
};
ScrollStep AutoScrollStep(int pointerY, int clientHeight, const VerticalRows& rows, bool hasPlaceholder);

// Raises the move-insert event and, unless a handler set Manually, lets the
// control move the rows. The inserted event follows the move, or always when
// `insertedAlways` (the tree's rule). `context` is the control: when a
// handler destroys it the sequence stops. Returns true when the rows were
// moved by the control.
template <typename Args, typename RaiseInsert, typename Move, typename RaiseInserted>
bool RunInsert(QObject* context, Args& e, RaiseInsert&& raiseInsert, Move&& move, RaiseInserted&& raiseInserted,
    bool insertedAlways = false)
{
    QPointer<QObject> alive(context);
    raiseInsert(e);
    if (!alive)
        return false;
    bool moved = false;
    if (!e.Manually()) {
        move(e);
        moved = true;
    }
    if (alive && (moved || insertedAlways))
        raiseInserted(e);
    return moved;
}

// --- Node moves among the siblings of a tree node ---

// The sibling a moved node goes to, and whether the marker is above it.
struct SiblingTarget {
    int Index = -1; // -1: no target
    bool Upper = false;
};

// The target for a pointer over sibling `index` of `count`: an expanded
// sibling is always targeted from above; over the upper half of a collapsed
// one (offsetY from its top less than half its height) above it, over its
// lower half above the next sibling, so that only the last sibling is ever
// targeted from below.
SiblingTarget SiblingTargetFromPoint(int index, int count, bool expanded, int offsetY, int height);

// The position a handler asked for, applied: below 0 above the first
// sibling; an index a sibling has above that sibling; past the end below
// the last sibling. No target when there are no siblings.
SiblingTarget ClampSiblingTarget(int requested, int count);

// The insert position the target stands for, counted before the moved node
// is taken out: the target's index, or the sibling count below the last.
int SiblingInsertPosition(const SiblingTarget& target, int count);

// Where the moved node goes once it has been taken out of its siblings.
int SiblingInsertIndex(int nodeIndex, const SiblingTarget& target);
// As RunInsert, for controls that report only moves that happened: `move`
// returns whether it moved any row (it may refuse, for example a move that
// takes the new-row placeholder). The inserted event follows when rows
// moved, by the control or by the handler that set Manually; a move that
// did nothing is not reported as one. Returns true when the control moved
// the rows.
template <typename Args, typename RaiseInsert, typename Move, typename RaiseInserted>
bool RunInsertWhenMoved(
    QObject* context, Args& e, RaiseInsert&& raiseInsert, Move&& move, RaiseInserted&& raiseInserted)
{
    QPointer<QObject> alive(context);
    raiseInsert(e);
    if (!alive)
        return false;
    bool moved = false;
    if (!e.Manually())
        moved = move(e);
    if (alive && (moved || e.Manually()))
        raiseInserted(e);
    return moved;
}

// Tracks the press that may start a row drag: where it went down and
// whether it is still valid (not released, not left).
class DragGesture {
public:
    void Press(const QPoint& p)
    {
        valid_ = true;
        start_ = p;
    }
    void Invalidate() { valid_ = false; }
    bool IsValid() const { return valid_; }
    QPoint StartLocation() const { return start_; }
    // The pointer moved far enough from the press point: by more than
    // `threshold` pixels in x or y (0: any movement at all).
    bool Moved(const QPoint& p, int threshold = 0) const
    {
        if (!valid_)
            return false;
        if (threshold <= 0)
            return p != start_;
        return std::abs(p.x() - start_.x()) >= threshold || std::abs(p.y() - start_.y()) >= threshold;
    }

private:
    bool valid_ = false;
    QPoint start_;
};

// A plain left press on a selected row of a multi-selection leaves the
// selection as it is, so that the selected rows can be dragged together;
// the release then selects that row alone when no drag followed.
class DeferredSelect {
public:
    // Whether `event` is such a press (left button, no modifier); `row` is
    // kept for the release when it is.
    bool Defer(const QEvent* event, int row);
    // The row kept (-1 for none); it is forgotten.
    int Take()
    {
        const int row = row_;
        row_ = -1;
        return row;
    }
    void Clear() { row_ = -1; }

private:
    int row_ = -1;
};

} // namespace RowMove

// Paces automatic scrolling during a row drag: at most one step per
// interval. The timer's tick only stops the timer (and tells the drag loop,
// so it can poll again while the pointer rests outside the control).
class RowMoveAutoScroll : public QObject {
    Q_OBJECT
public:
    explicit RowMoveAutoScroll(QObject* parent = nullptr, int intervalMs = 100);

    int Interval() const;
    void SetInterval(int ms);
    bool IsRunning() const;
    void Start();
    void Stop();
    // Runs `scroll` unless the timer is running; starts the timer when it
    // returns true. Returns whether `scroll` ran.
    bool Step(const std::function<bool()>& scroll);
    // What the timer does when it fires; public so that tests can drive it.
    void Tick();
    QTimer* Timer() const { return timer_; }

signals:
    void Ticked();

private:
    QTimer* timer_;
};

// The drag loop of a row drag that a control started itself. The control
// feeds it its mouse and key input; the loop turns that into the drag
// callbacks (over, leave, continue-or-cancel, drop) in the order the window
// system's own drag loop uses, so row drags work headless.
enum class RowDragAction { Continue, Drop, Cancel };

struct RowDragEventArgs {
    std::optional<QList<int>> Data; // the dragged row indexes
    QPoint Point; // client coordinates
    Qt::MouseButtons Buttons;
    Qt::KeyboardModifiers Modifiers;
    Qt::DropActions AllowedEffect = Qt::CopyAction | Qt::MoveAction | Qt::LinkAction;
    Qt::DropAction Effect = Qt::IgnoreAction;
    // What a drag carries besides row indexes: the dragged node of a tree.
    QVariant Payload;
    // The data of a drag that another control or application started.
    const QMimeData* MimeData = nullptr;
};

struct RowQueryContinueDragEventArgs {
    QPoint Point; // client coordinates of the pointer
    Qt::MouseButtons Buttons;
    Qt::KeyboardModifiers Modifiers;
    bool EscapePressed = false;
    RowDragAction Action = RowDragAction::Continue;
};

class RowDragTarget {
public:
    virtual ~RowDragTarget() = default;
    virtual void RowDragOver(RowDragEventArgs& e) = 0;
    virtual void RowDragLeave(const QPoint& p) = 0;
    virtual void RowQueryContinueDrag(RowQueryContinueDragEventArgs& e) = 0;
    virtual void RowDragDrop(RowDragEventArgs& e) = 0;
};

class RowDragLoop {
public:
    // `bounds`: the control's window in client coordinates (drag-over and
    // drop arrive only while the pointer is inside it).
    // `context` is the control; when a callback destroys it the loop stops
    // touching it (and itself, which the control owns).
    void Begin(QObject* context, const QList<int>& rows, const QRect& bounds);
    // A drag that carries something other than rows (a tree's node).
    void BeginPayload(QObject* context, const QVariant& payload, const QRect& bounds);
    bool IsActive() const { return active_; }
    void End() { active_ = false; }
    void SetBounds(const QRect& bounds) { bounds_ = bounds; }
    QPoint LastPoint() const { return lastPoint_; }

    // Each returns true while the drag goes on.
    bool Move(RowDragTarget& target, const QPoint& p, Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers);
    bool Release(RowDragTarget& target, const QPoint& p, Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers);
    bool Escape(RowDragTarget& target);
    // A poll without new input (the auto-scroll timer fired).
    bool Poll(RowDragTarget& target);

private:
    bool Step(RowDragTarget& target, bool escape);

    QPointer<QObject> context_;
    bool active_ = false;
    bool inside_ = false;
    std::optional<QList<int>> rows_;
    QVariant payload_;
    QRect bounds_;
    QPoint lastPoint_;
    Qt::MouseButtons buttons_;
    Qt::KeyboardModifiers modifiers_;
};

} // namespace Orvane::Forms::Controls
