#pragma once

#include "Forms/Controls/lists/RowMoveEngine.h"

#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QVariant>

#include <functional>
#include <optional>

class QKeyEvent;
class QMouseEvent;
class QObject;

namespace Orvane::Forms::Controls {

// What a control keeps to run the row drags it starts from its own mouse
// handlers (list box, list view, grid, trees): the drag loop, the flag of a
// drag in progress, and the timer that paces auto-scroll. The window
// system's drag loop polls while the pointer rests; this one polls when the
// pacing timer fires, so auto-scroll goes on without movement.
//
// The control's mouse and key handlers hand their input to the session
// first; while a drag runs, the input belongs to it.
// What a control does at its own points of a poll of its row drag (see
// RowDragSession::Poll).
struct RowDragPoll {
    // The control's size in the poll's coordinates; its edges count as inside.
    QSize Size;
    // The insert target becomes none (and is repainted).
    std::function<void()> ClearTarget;
    // The pointer is inside: decides the action.
    std::function<void(RowQueryContinueDragEventArgs& q, bool leftHeld)> Inside;
    // After the drag was cancelled by a release outside (may be empty).
    std::function<void()> ReleasedOutside;
    // The button is held above or below the control, within its width.
    std::function<void(const QPoint& p)> Scroll;
};

class RowDragSession {
public:
    // `control` owns the timer and receives the drag callbacks as `target`;
    // when a callback destroys it, the session stops touching it (and
    // itself, which the control owns).
    RowDragSession(QObject* control, RowDragTarget& target, int intervalMs = 100);
    RowDragSession(const RowDragSession&) = delete;
    RowDragSession& operator=(const RowDragSession&) = delete;

    RowMoveAutoScroll* Timer() const { return timer_; }
    int Interval() const { return timer_->Interval(); }
    void SetInterval(int ms) { timer_->SetInterval(ms); }

    // A row drag of this control is in progress (it may outlast the loop:
    // a drop or cancel clears it, so does the release that follows).
    bool IsMoving() const { return moving_; }
    void SetMoving(bool value) { moving_ = value; }
    // The drag loop runs: every press, move, release and key belongs to it.
    bool IsLooping() const { return loop_.IsActive(); }

    // Starts the drag of the rows (or of what `payload` carries) and feeds
    // it the move that started it. `bounds`: the control's window in the
    // coordinates of `p`. The control may be gone when these return.
    void Begin(const QList<int>& rows, const QRect& bounds, const QPoint& p, Qt::MouseButtons buttons,
        Qt::KeyboardModifiers modifiers);
    void BeginPayload(const QVariant& payload, const QRect& bounds, const QPoint& p, Qt::MouseButtons buttons,
        Qt::KeyboardModifiers modifiers);

    // A press or a double click while the loop runs belongs to it: it is
    // swallowed (accepted, true).
    bool Swallow(QMouseEvent* e);
    // A move while the loop runs goes to it (and is accepted); false when
    // no loop runs. The control may be gone when it returns true.
    bool Move(QMouseEvent* e, const QPoint& p);
    // A release during a drag goes to the loop (and is accepted); then,
    // unless the control is gone, `ended` runs. False outside a drag.
    bool Release(QMouseEvent* e, const QPoint& p, const std::function<void()>& ended);
    // A key while the loop runs is swallowed; Escape cancels the drag and
    // then, unless the control is gone, `ended` runs. False when no loop
    // runs.
    bool Key(QKeyEvent* e, const std::function<void()>& ended);

    // Ends the drag: not moving, the timer stopped, the loop closed.
    void End();

    // One poll of the drag loop: without a drag of this control, on Escape
    // and on a release outside the control the drag is cancelled; inside,
    // the control decides; outside with the button held the drag goes on
    // and the control may scroll.
    void Poll(RowQueryContinueDragEventArgs& q, const RowDragPoll& steps);
    // The target cleared, not moving, the timer stopped, the drag cancelled.
    void Cancel(RowQueryContinueDragEventArgs& q, const std::function<void()>& clearTarget);
    // The inside step of controls that ask their host: the pacing stops and
    // `ask` raises the host's event (its answer, or none when a handler
    // destroyed the control, which cancels without touching anything more).
    // Accepted, the drag goes on while the button is held and drops when it
    // is up (`accepted` runs first, may be empty); refused, it goes on while
    // held and is cancelled when released.
    void AskHost(RowQueryContinueDragEventArgs& q, bool leftHeld, const std::function<std::optional<bool>()>& ask,
        const std::function<void()>& clearTarget, const std::function<void()>& accepted);

private:
    QObject* control_;
    RowDragTarget& target_;
    RowMoveAutoScroll* timer_;
    RowDragLoop loop_;
    bool moving_ = false;
};

} // namespace Orvane::Forms::Controls
