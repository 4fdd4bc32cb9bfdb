#pragma once

#include <functional>

class QWidget;

namespace Orvane::Platform {

// Form validation before an action. A control that "causes validation" asks
// its form whether the values of the form's children are acceptable before it
// acts (a button validates before it is pressed), so that an entry box can
// refuse to let the user leave a bad value.
//
// Qt has no such protocol, so a form opts in by installing a validator for
// itself; the validator inspects the children (showing its own message if it
// wants) and returns false to refuse. A form without a validator always
// validates. The registration ends by itself when the form is destroyed.
using FormValidator = std::function<bool(QWidget* form)>;

// Installs (or, with an empty function, removes) the validator of `form`.
void SetFormValidator(QWidget* form, FormValidator validator);
bool HasFormValidator(const QWidget* form);

// Asks the validator of `form`; true when the form has none or it accepts.
// A validator may destroy the form; the call is safe against that.
bool ValidateChildren(QWidget* form);

} // namespace Orvane::Platform
