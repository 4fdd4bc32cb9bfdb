#pragma once

#include "Forms/Controls/lists/RowMoveEngine.h"

#include <QList>
#include <QPoint>
#include <QRect>
#include <QVariant>

#include <functional>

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

private:
    QObject* control_;
    RowDragTarget& target_;
    RowMoveAutoScroll* timer_;
    RowDragLoop loop_;
    bool moving_ = false;
};

} // namespace Orvane::Forms::Controls
