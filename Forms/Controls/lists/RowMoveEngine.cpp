/*
 * Computes row moves and runs the drag that leads to them. The RowMove functions are pure
 * arithmetic on row numbers: they turn a pointer position or a button press into an insert
 * position, and that position into a permutation of the rows. Insert positions count the rows as
 * they stand before the moved ones are taken out. RowMoveAutoScroll paces scrolling with a timer
 * that fires once per start. RowDragLoop keeps the last pointer state and on each input first
 * queries the target, then reports over, leave or drop to it.
 */
#include "Forms/Controls/lists/RowMoveEngine.h"

#include <QMouseEvent>
#include <QTimer>

namespace Orvane::Forms::Controls {
namespace RowMove {

QList<int> NormalizeRows(const QList<int>& rows, int rowCount)
{
    QList<int> result;
    result.reserve(rows.size());
    for (int r : rows) {
        if (r >= 0 && r < rowCount)
            result.append(r);
    }
    // Sorting must come first, as std::unique drops only neighbouring duplicates: {4, 2, 2, 9} of
    // 5 rows becomes {2, 4}.
    std::sort(result.begin(), result.end());
    result.erase(std::unique(result.begin(), result.end()), result.end());
    return result;
}

// Keeps the caller's order and the first of each duplicate: {4, 2, 4, 9} of 5 rows gives {4, 2}.
QList<int> ValidRowsInOrder(const QList<int>& rows, int rowCount)
{
    QList<int> result;
    if (rowCount <= 0)
        return result;
    std::vector<bool> seen(static_cast<size_t>(rowCount), false);
    result.reserve(rows.size());
    for (int r : rows) {
        if (r < 0 || r >= rowCount || seen[static_cast<size_t>(r)])
            continue;
        seen[static_cast<size_t>(r)] = true;
        result.append(r);
    }
    return result;
}

// Builds order[newIndex] = oldIndex with the taken rows as one block, in the order given. Five
// rows, rows {1, 3}, position 4: two taken rows lie above, so p = 2 and the result is 0, 2, 1, 3,
// 4 with firstMoved 2. Without a valid row it is the identity and firstMoved stays -1.
std::vector<int> MovePermutation(int rowCount, const QList<int>& rows, int position, int* firstMoved)
{
    if (firstMoved)
        *firstMoved = -1;
    rowCount = std::max(rowCount, 0);
    std::vector<int> order;
    order.reserve(static_cast<size_t>(rowCount));
    const QList<int> taken = ValidRowsInOrder(rows, rowCount);
    if (taken.isEmpty()) {
        for (int i = 0; i < rowCount; ++i)
            order.push_back(i);
        return order;
    }
    position = std::clamp(position, 0, rowCount);
    std::vector<bool> isMoved(static_cast<size_t>(rowCount), false);
    // Every taken row standing above the position shifts it up by one.
    int p = position;
    for (int r : taken) {
        isMoved[static_cast<size_t>(r)] = true;
        if (r < position)
            --p;
    }
    int kept = 0;
    for (int i = 0; i < rowCount; ++i) {
        if (isMoved[static_cast<size_t>(i)])
            continue;
        // kept grows with each row that stays, so this holds at most once and the block is
        // inserted a single time.
        if (kept == p) {
            for (int r : taken)
                order.push_back(r);
        }
        order.push_back(i);
        ++kept;
    }
    // The loop inserts only in front of a kept row; a block that belongs at the end is added here.
    // Three rows, row 0 to position 3: p = 2, giving 1, 2, 0.
    if (kept == p) {
        for (int r : taken)
            order.push_back(r);
    }
    if (firstMoved)
        *firstMoved = p;
    return order;
}

// Turns new-to-old into old-to-new: {2, 0, 1} gives {1, 2, 0}. Entries out of range are skipped,
// and a slot that no entry names stays -1.
std::vector<int> InversePermutation(const std::vector<int>& order)
{
    std::vector<int> inverse(order.size(), -1);
    for (size_t j = 0; j < order.size(); ++j) {
        const int old = order[j];
        if (old >= 0 && static_cast<size_t>(old) < order.size())
            inverse[static_cast<size_t>(old)] = static_cast<int>(j);
    }
    return inverse;
}

int PositionAfterTaking(int rowCount, const QList<int>& rows, int position)
{
    int p = position;
    for (int r : ValidRowsInOrder(rows, rowCount)) {
        if (r < position)
            --p;
    }
    return p;
}

int InsertPositionAtRow(int row, bool firstHalf, int rowCount, bool hasPlaceholder)
{
    int p = firstHalf ? row : row + 1;
    // The placeholder is the last row and must stay last: below row 4 of 5 would be position 5,
    // which becomes 4.
    if (hasPlaceholder && p == rowCount && rowCount > 0)
        p = rowCount - 1;
    return p;
}

MovableRows CollectMovableRows(const QList<int>& selected, int rowCount, bool hasPlaceholder)
{
    MovableRows result;
    result.Rows = NormalizeRows(selected, rowCount);
    // The rows are sorted, so a selected placeholder can only be the last entry.
    if (hasPlaceholder && !result.Rows.isEmpty() && result.Rows.last() == rowCount - 1) {
        result.Rows.removeLast();
        result.PlaceholderSelected = true;
    }
    return result;
}

std::optional<ButtonMove> UpButtonMove(const QList<int>& selected, int rowCount, bool hasPlaceholder)
{
    const MovableRows rows = CollectMovableRows(selected, rowCount, hasPlaceholder);
    if (rows.Rows.isEmpty())
        return std::nullopt;
    const int first = rows.Rows.first();
    // Scattered rows gather into one block: {2, 4} go to position 1. When row 0 is selected, the
    // others close up behind it.
    return ButtonMove { rows.Rows, first == 0 ? 0 : first - 1 };
}

std::optional<ButtonMove> DownButtonMove(const QList<int>& selected, int rowCount, bool hasPlaceholder)
{
    const MovableRows rows = CollectMovableRows(selected, rowCount, hasPlaceholder);
    if (rows.Rows.isEmpty())
        return std::nullopt;
    // The placeholder is not a movable row: the last real row is the end.
    const int lastMovable = hasPlaceholder ? rowCount - 2 : rowCount - 1;
    const int last = rows.Rows.last();
    // Positions count the moved rows too, so last + 1 would leave a single row in place: row 1
    // needs position 3 to land at 2. At the end, position `last` gathers the rows there.
    return ButtonMove { rows.Rows, last >= lastMovable ? last : last + 2 };
}

std::optional<ButtonMove> ButtonMoveOf(bool up, const QList<int>& selected, int rowCount, bool hasPlaceholder)
{
    return up ? UpButtonMove(selected, rowCount, hasPlaceholder) : DownButtonMove(selected, rowCount, hasPlaceholder);
}

// Expects ascending rows without duplicates; an empty list counts as a leading block.
bool IsLeadingBlock(const QList<int>& rows)
{
    for (int i = 0; i < rows.size(); ++i) {
        if (rows[i] != i)
            return false;
    }
    return true;
}

bool IsTrailingBlock(const QList<int>& rows, int lastRow)
{
    const int n = static_cast<int>(rows.size());
    for (int i = 0; i < n; ++i) {
        // With lastRow 5 and three rows, the entries must be 3, 4 and 5.
        if (rows[i] != lastRow - (n - 1) + i)
            return false;
    }
    return true;
}

int CountRowsFitting(const VerticalRows& rows, int height)
{
    int count = 0;
    int sum = 0;
    for (int i = std::max(rows.TopIndex, 0); i < rows.RowCount; ++i) {
        sum += rows.RowHeight ? rows.RowHeight(i) : 0;
        // Only whole rows count, an exact fit included: rows of 20 in a height of 50 give 2.
        if (sum > height)
            break;
        ++count;
    }
    return count;
}

InsertTarget InsertTargetFromPoint(const QPoint& p, int clientHeight, int controlHeight, int hitRow,
    const QRect& hitRect, const VerticalRows& rows, bool multiColumn, bool hasPlaceholder)
{
    InsertTarget t;
    if (p.y() > 0 && p.y() < clientHeight && hitRow >= 0 && hitRow < rows.RowCount) {
        // Dividing by 2.0 keeps the half pixel: in a row 15 high, offset 7 is the upper half and 8
        // the lower.
        t.Position = (p.y() - hitRect.y() < hitRect.height() / 2.0) ? hitRow : hitRow + 1;
    } else if (!multiColumn) {
        // Off the rows, a point at or above the first visible row inserts there, any other point
        // after the last row that fits whole: top row 3 with two fitting gives 5.
        if (rows.RowCount == 0 || p.y() <= rows.TopRowTop)
            t.Position = std::max(rows.TopIndex, 0);
        else
            t.Position = std::max(rows.TopIndex, 0) + CountRowsFitting(rows, controlHeight);
    } else {
        t.Position = -1;
    }
    if (hasPlaceholder && t.Position == rows.RowCount && rows.RowCount > 0)
        t.Position = rows.RowCount - 1;
    return t;
}

ScrollStep AutoScrollStep(int pointerY, int clientHeight, const VerticalRows& rows, bool hasPlaceholder)
{
    ScrollStep s;
    s.TopIndex = rows.TopIndex;
    if (pointerY < 0) {
        if (rows.TopIndex > 0) {
            s.TopIndex = rows.TopIndex - 1;
            s.Position = s.TopIndex;
            s.Scrolled = true;
        }
    } else if (pointerY > clientHeight) {
        // k is the first row not wholly visible. With top row 2 and three fitting, k = 5: the view
        // moves to top row 3 and the target lies after row 5, or before it if it is the
        // placeholder.
        const int k = rows.TopIndex + CountRowsFitting(rows, clientHeight);
        if (k < rows.RowCount) {
            s.Position = (k + 1 == rows.RowCount && hasPlaceholder) ? k : k + 1;
            s.TopIndex = rows.TopIndex + 1;
            s.Scrolled = true;
        }
    }
    return s;
}

SiblingTarget SiblingTargetFromPoint(int index, int count, bool expanded, int offsetY, int height)
{
    if (index < 0 || index >= count)
        return {};
    if (expanded)
        return { index, true };
    if (offsetY < height / 2.0)
        return { index, true };
    // The lower half of a sibling is expressed as the upper side of the next one, so a lower side
    // occurs only at the last sibling.
    if (index + 1 < count)
        return { index + 1, true };
    return { index, false };
}

SiblingTarget ClampSiblingTarget(int requested, int count)
{
    if (count <= 0)
        return {};
    if (requested < 0)
        return { 0, true };
    if (requested < count)
        return { requested, true };
    return { count - 1, false };
}

int SiblingInsertPosition(const SiblingTarget& target, int count)
{
    if (target.Index < 0)
        return -1;
    // Only the lower side of the last sibling lies past its index: with three siblings, index 2
    // gives 3 for the lower side and 2 for the upper.
    return (!target.Upper && target.Index == count - 1) ? target.Index + 1 : target.Index;
}

int SiblingInsertIndex(int nodeIndex, const SiblingTarget& target)
{
    if (target.Index < 0)
        return -1;
    // Taking the node out moves later siblings up by one: node 0 dropped on the upper side of 2
    // ends at index 1.
    return (nodeIndex < target.Index && target.Upper) ? target.Index - 1 : target.Index;
}

bool DeferredSelect::Defer(const QEvent* event, int row)
{
    // The type is checked before the cast below; only a plain left press is deferred, and a
    // refusal leaves row_ unchanged.
    if (!event || event->type() != QEvent::MouseButtonPress)
        return false;
    const auto* e = static_cast<const QMouseEvent*>(event);
    if (e->button() != Qt::LeftButton || e->modifiers() != Qt::NoModifier)
        return false;
    row_ = row;
    return true;
}

} // namespace RowMove

RowMoveAutoScroll::RowMoveAutoScroll(QObject* parent, int intervalMs) : QObject(parent), timer_(new QTimer(this))
{
    timer_->setInterval(intervalMs);
    connect(timer_, &QTimer::timeout, this, &RowMoveAutoScroll::Tick);
}

int RowMoveAutoScroll::Interval() const
{
    return timer_->interval();
}
void RowMoveAutoScroll::SetInterval(int ms)
{
    timer_->setInterval(std::max(ms, 1));
}
bool RowMoveAutoScroll::IsRunning() const
{
    return timer_->isActive();
}
void RowMoveAutoScroll::Start()
{
    timer_->start();
}
void RowMoveAutoScroll::Stop()
{
    timer_->stop();
}

// Scrolls at most once per interval: while the timer runs it does nothing and returns false. The
// scroll callback may destroy this object, hence the guard before the timer is started again; an
// empty callback just starts the timer.
bool RowMoveAutoScroll::Step(const std::function<bool()>& scroll)
{
    if (timer_->isActive())
        return false;
    QPointer<RowMoveAutoScroll> alive(this);
    const bool start = scroll ? scroll() : true;
    if (alive && start)
        timer_->start();
    return true;
}

void RowMoveAutoScroll::Tick()
{
    // Stopped before the signal, so a handler that calls Step finds the timer idle and can scroll
    // and start it again.
    timer_->stop();
    emit Ticked();
}

void RowDragLoop::Begin(QObject* context, const QList<int>& rows, const QRect& bounds)
{
    context_ = context;
    rows_ = rows;
    payload_ = QVariant();
    bounds_ = bounds;
    active_ = true;
    // The target has not heard of this drag yet, so no leave may be sent before a first over.
    inside_ = false;
}

void RowDragLoop::BeginPayload(QObject* context, const QVariant& payload, const QRect& bounds)
{
    context_ = context;
    rows_.reset();
    payload_ = payload;
    bounds_ = bounds;
    active_ = true;
    inside_ = false;
}

bool RowDragLoop::Move(
    RowDragTarget& target, const QPoint& p, Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers)
{
    if (!active_)
        return false;
    // Kept because Poll and Escape bring no pointer data of their own and repeat the last known
    // state.
    lastPoint_ = p;
    buttons_ = buttons;
    modifiers_ = modifiers;
    return Step(target, false);
}

bool RowDragLoop::Release(
    RowDragTarget& target, const QPoint& p, Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers)
{
    // The same step as a move: the released button is missing from `buttons`, and that is how the
    // target sees the release.
    return Move(target, p, buttons, modifiers);
}

bool RowDragLoop::Escape(RowDragTarget& target)
{
    if (!active_)
        return false;
    return Step(target, true);
}

bool RowDragLoop::Poll(RowDragTarget& target)
{
    if (!active_)
        return false;
    return Step(target, false);
}

bool RowDragLoop::Step(RowDragTarget& target, bool escape)
{
    // Kept on the stack because a callback may destroy the loop along with its context; after each
    // callback that is followed by member access, gone() is asked first. A context that was null
    // from the start does not count as gone.
    QPointer<QObject> alive = context_;
    const bool hasContext = !context_.isNull();
    auto gone = [&] { return hasContext && alive.isNull(); };

    // As the window system's loop: ask the source first, then tell the
    // target under the pointer.
    RowQueryContinueDragEventArgs q;
    q.Point = lastPoint_;
    q.Buttons = buttons_;
    q.Modifiers = modifiers_;
    q.EscapePressed = escape;
    target.RowQueryContinueDrag(q);
    if (gone())
        return false;

    const bool inside = bounds_.contains(lastPoint_);
    auto makeArgs = [&] {
        RowDragEventArgs e;
        e.Data = rows_;
        e.Payload = payload_;
        e.Point = lastPoint_;
        e.Buttons = buttons_;
        e.Modifiers = modifiers_;
        return e;
    };

    switch (q.Action) {
    case RowDragAction::Continue:
        if (inside) {
            RowDragEventArgs e = makeArgs();
            target.RowDragOver(e);
        } else if (inside_) {
            target.RowDragLeave(lastPoint_);
        }
        if (gone())
            return false;
        inside_ = inside;
        // Read again here, since the callback may have ended the drag.
        return active_;
    case RowDragAction::Drop:
        // Closed before the callback, so input arriving during the drop finds no active loop, and
        // no member is touched once the target returns.
        active_ = false;
        if (inside) {
            RowDragEventArgs e = makeArgs();
            target.RowDragDrop(e);
        } else if (inside_) {
            target.RowDragLeave(lastPoint_);
        }
        return false;
    case RowDragAction::Cancel:
        active_ = false;
        // A leave is sent only if the last continued step was inside the bounds.
        if (inside_)
            target.RowDragLeave(lastPoint_);
        return false;
    }
    return false;
}

} // namespace Orvane::Forms::Controls
