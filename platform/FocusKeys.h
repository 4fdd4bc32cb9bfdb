#pragma once

class QWidget;

namespace Orvane::Platform {

// Editors that keep Tab as text (multi-line and rich text boxes) would trap a
// keyboard user; with this, Ctrl+Tab and Ctrl+Shift+Tab move the focus on to
// the next or previous control of the window, as in the platform's own
// multi-line edits. The editor owns the small filter installed for it.
void LeaveWithControlTab(QWidget* editor);

} // namespace Orvane::Platform
