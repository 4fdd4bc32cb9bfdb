/*
 * Shows the last key combination pressed as the text of a line edit. event claims the combination
 * before application shortcuts can, and keyPressEvent replaces the whole text with its name.
 * Input-method text is swallowed.
 */
#include "Forms/Controls/valuebox/ShortcutKeyTextBox.h"

#include "host/Commands.h"
#include "host/Services.h"

#include <QKeyEvent>

namespace Orvane::Forms::Controls {

ShortcutKeyTextBox::ShortcutKeyTextBox(QWidget* parent) : QLineEdit(parent)
{
    setAttribute(Qt::WA_InputMethodEnabled, false);
    // No edit menu and no drops: nothing but a key combination gets in.
    setContextMenuPolicy(Qt::PreventContextMenu);
    setAcceptDrops(false);
}

bool ShortcutKeyTextBox::event(QEvent* event)
{
    // Every combination is the box's, even one the application binds.
    if (event->type() == QEvent::ShortcutOverride) {
        // Accepting the override makes Qt send the combination on as an ordinary key press instead
        // of firing a shortcut.
        event->accept();
        return true;
    }
    return QLineEdit::event(event);
}

void ShortcutKeyTextBox::keyPressEvent(QKeyEvent* event)
{
    const int key = event->key();
    // The keypad's Enter carries KeypadModifier; left in, it would fail the NoModifier test below.
    const Qt::KeyboardModifiers mods = event->modifiers() & ~Qt::KeypadModifier;
    if ((key == Qt::Key_Escape || key == Qt::Key_Return || key == Qt::Key_Enter) && mods == Qt::NoModifier) {
        // Ignored so that the parent, such as a dialog, can act on a plain Escape or Enter.
        event->ignore();
        return;
    }
    event->accept();
    if (Application::ShortcutKeys::IsDisableKey(key))
        setText(QString());
    else
        setText(Tools::ShortcutKeys::KeyToString(
            mods & Qt::ControlModifier, mods & Qt::ShiftModifier, mods & Qt::AltModifier, key));
}

void ShortcutKeyTextBox::inputMethodEvent(QInputMethodEvent* event)
{
    event->accept();
}

void ShortcutKeyTextBox::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::RightButton) {
        event->accept();
        return;
    }
    QLineEdit::mouseReleaseEvent(event);
}

} // namespace Orvane::Forms::Controls
