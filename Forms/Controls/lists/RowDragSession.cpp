/*
 * Carries a control's row drag between its input handlers and the drag loop. Begin or BeginPayload
 * starts the loop; Move, Release, Key and the timer's ticks then drive it, and it calls back the
 * target. Poll, Cancel and AskHost settle the action of such a query. The loop and moving_ are
 * separate states: a drop closes the loop, while moving_ stays set until it is cleared on its own.
 */
#include "Forms/Controls/lists/RowDragSession.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>

namespace Orvane::Forms::Controls {

RowDragSession::RowDragSession(QObject* control, RowDragTarget& target, int intervalMs)
    : control_(control), target_(target), timer_(new RowMoveAutoScroll(control, intervalMs))
{
    // A tick can arrive after the loop has closed, hence the check. With the control as context,
    // the connection ends when the control does.
    QObject::connect(timer_, &RowMoveAutoScroll::Ticked, control, [this] {
        if (loop_.IsActive())
            loop_.Poll(target_);
    });
}

void RowDragSession::Begin(const QList<int>& rows, const QRect& bounds, const QPoint& p, Qt::MouseButtons buttons,
    Qt::KeyboardModifiers modifiers)
{
    // Set before the loop's first Move, which queries the target at once: Poll would find no drag
    // in progress and cancel it.
    moving_ = true;
    loop_.Begin(control_, rows, bounds);
    loop_.Move(target_, p, buttons, modifiers);
}

void RowDragSession::BeginPayload(const QVariant& payload, const QRect& bounds, const QPoint& p,
    Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers)
{
    moving_ = true;
    loop_.BeginPayload(control_, payload, bounds);
    loop_.Move(target_, p, buttons, modifiers);
}

bool RowDragSession::Swallow(QMouseEvent* e)
{
    if (!loop_.IsActive())
        return false;
    e->accept();
    return true;
}

bool RowDragSession::Move(QMouseEvent* e, const QPoint& p)
{
    if (!loop_.IsActive())
        return false;
    e->accept();
    loop_.Move(target_, p, e->buttons(), e->modifiers());
    return true;
}

bool RowDragSession::Release(QMouseEvent* e, const QPoint& p, const std::function<void()>& ended)
{
    // After a drop the loop is closed but moving_ may still be set; the release is then accepted
    // and only `ended` runs.
    if (!loop_.IsActive() && !moving_)
        return false;
    e->accept();
    // The callbacks may destroy the control and this session with it, so past the loop call only
    // locals and parameters are used.
    QPointer<QObject> alive(control_);
    if (loop_.IsActive())
        loop_.Release(target_, p, e->buttons(), e->modifiers());
    if (alive && ended)
        ended();
    return true;
}

bool RowDragSession::Key(QKeyEvent* e, const std::function<void()>& ended)
{
    if (!loop_.IsActive())
        return false;
    e->accept();
    if (e->key() == Qt::Key_Escape) {
        QPointer<QObject> alive(control_);
        loop_.Escape(target_);
        if (alive && ended)
            ended();
    }
    return true;
}

void RowDragSession::End()
{
    moving_ = false;
    timer_->Stop();
    loop_.End();
}

void RowDragSession::Cancel(RowQueryContinueDragEventArgs& q, const std::function<void()>& clearTarget)
{
    if (clearTarget)
        clearTarget();
    moving_ = false;
    timer_->Stop();
    q.Action = RowDragAction::Cancel;
}

void RowDragSession::Poll(RowQueryContinueDragEventArgs& q, const RowDragPoll& steps)
{
    if (!moving_) {
        q.Action = RowDragAction::Cancel;
        return;
    }
    const QPoint p = q.Point;
    const bool left = q.Buttons & Qt::LeftButton;
    const int w = steps.Size.width();
    const int h = steps.Size.height();
    if (q.EscapePressed) {
        Cancel(q, steps.ClearTarget);
        return;
    }
    // Both edges count as inside: with a height of 200, y = 200 is inside and y = 201 is below.
    if (p.x() >= 0 && p.x() <= w && p.y() >= 0 && p.y() <= h) {
        steps.Inside(q, left);
        return;
    }
    if (!left) {
        Cancel(q, steps.ClearTarget);
        if (steps.ReleasedOutside)
            steps.ReleasedOutside();
        return;
    }
    q.Action = RowDragAction::Continue;
    if (p.x() >= 0 && p.x() < w && (p.y() < 0 || p.y() > h) && steps.Scroll)
        steps.Scroll(p);
}

void RowDragSession::AskHost(RowQueryContinueDragEventArgs& q, bool leftHeld,
    const std::function<std::optional<bool>()>& ask, const std::function<void()>& clearTarget,
    const std::function<void()>& accepted)
{
    // Stopped before the host is asked, because afterwards the session may be gone; q is not part
    // of the session and can still be written.
    timer_->Stop();
    const std::optional<bool> answer = ask();
    if (!answer) {
        // The control, and this session with it, is gone.
        q.Action = RowDragAction::Cancel;
        return;
    }
    if (*answer) {
        if (accepted)
            accepted();
        q.Action = leftHeld ? RowDragAction::Continue : RowDragAction::Drop;
    } else if (leftHeld) {
        q.Action = RowDragAction::Continue;
    } else {
        Cancel(q, clearTarget);
    }
}

} // namespace Orvane::Forms::Controls
