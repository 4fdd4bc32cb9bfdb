#pragma once

// Helpers the benchmarks share: input as a user gives it, and letting the
// event loop finish what an operation left for later.

#include "Forms/Controls/valuebox/ValueBox.h"

#include <QApplication>
#include <QMouseEvent>

namespace Orvane::Bench {

inline void SendMouse(QWidget* w, QEvent::Type type, const QPoint& p, Qt::MouseButton button, Qt::MouseButtons buttons)
{
    QMouseEvent e(type, QPointF(p), w->mapToGlobal(QPointF(p)), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

// Presses and releases the button part of a list combo box (all of it).
inline void ClickBox(Orvane::Forms::Controls::ValueBox& box)
{
    const QPoint p = box.BoxBounds().center();
    SendMouse(&box, QEvent::MouseMove, p, Qt::NoButton, Qt::NoButton);
    SendMouse(&box, QEvent::MouseButtonPress, p, Qt::LeftButton, Qt::LeftButton);
    SendMouse(&box, QEvent::MouseButtonRelease, p, Qt::LeftButton, Qt::NoButton);
}

// Pending events, then the deferred deletions (closed forms).
inline void Settle()
{
    for (int i = 0; i < 3; ++i)
        QApplication::processEvents();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace Orvane::Bench
