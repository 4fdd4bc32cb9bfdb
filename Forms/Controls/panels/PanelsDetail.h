#pragma once

#include <QApplication>
#include <QObject>
#include <QPointer>
#include <QWidget>

#include <functional>

namespace Orvane::Forms::Controls::Detail {

// Calls `leave` whenever the keyboard focus goes from `watched` (or one of its
// children, such as a value box's editor) to a widget outside it: the
// window system's Leave of that control.
inline void OnFocusLeave(QObject* context, QWidget* watched, std::function<void()> leave)
{
    QPointer<QWidget> guard(watched);
    QObject::connect(
        qApp, &QApplication::focusChanged, context, [guard, leave = std::move(leave)](QWidget* old, QWidget* now) {
            if (!guard || !old)
                return;
            const bool wasInside = old == guard || guard->isAncestorOf(old);
            const bool isInside = now && (now == guard || guard->isAncestorOf(now));
            if (wasInside && !isInside)
                leave();
        });
}

} // namespace Orvane::Forms::Controls::Detail
