#pragma once

#include <QString>

#include <functional>

namespace Orvane::Forms {

// Receives the new value text chosen in a value editor.
using ValueChangedEventHandler = std::function<void(const QString& value)>;

} // namespace Orvane::Forms
