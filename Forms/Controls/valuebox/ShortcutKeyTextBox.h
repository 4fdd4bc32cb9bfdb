#pragma once

#include <QLineEdit>

namespace Orvane::Forms::Controls {

// A text box that captures a shortcut key: each key press replaces the text
// with the host's text for the whole key combination ("Ctrl+Shift+S"), or
// empties it for a key the host does not take as a shortcut (a modifier on
// its own, Backspace, Delete). Typed characters, pasted text and input-method
// text never get in. Tab moves the focus as usual; Enter and Escape without
// modifiers are left to the dialog.
class ShortcutKeyTextBox : public QLineEdit {
    Q_OBJECT
public:
    explicit ShortcutKeyTextBox(QWidget* parent = nullptr);

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
};

} // namespace Orvane::Forms::Controls
