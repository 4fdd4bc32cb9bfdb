#pragma once

#include <functional>

namespace Orvane::Forms {

// A call deferred to the end of the current event, posted with
// QMetaObject::invokeMethod(obj, fn, Qt::QueuedConnection).
using InvokeDelegate = std::function<void()>;

} // namespace Orvane::Forms
