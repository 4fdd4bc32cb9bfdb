#pragma once

#include <QString>

namespace Orvane::Forms::Controls {

// A picker that tells assistive technology what it holds: the name it goes
// by when the host gave it none, and the attribute it shows, in words.
class IAccessibleValue {
public:
    virtual ~IAccessibleValue() = default;
    virtual QString AccessibleDefaultName() const = 0;
    virtual QString AccessibleValue() const = 0;
};

} // namespace Orvane::Forms::Controls
