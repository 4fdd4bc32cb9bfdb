#pragma once

#include <QMetaObject>
#include <QObject>

#include <functional>
#include <utility>

namespace Orvane::Platform {

// Runs fn on the user-interface thread after the current event, as long as
// `context` still exists then (a destroyed context drops the call).
inline void BeginInvoke(QObject* context, std::function<void()> fn)
{
    if (!context || !fn)
        return;
    QMetaObject::invokeMethod(context, std::move(fn), Qt::QueuedConnection);
}

} // namespace Orvane::Platform
