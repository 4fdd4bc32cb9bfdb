/*
 * Installs a key filter on an editor that turns Ctrl+Tab and Ctrl+Shift+Tab into a walk along the
 * focus chain to the next or previous control that accepts Tab.
 */
#include "platform/FocusKeys.h"

#include <QEvent>
#include <QKeyEvent>
#include <QObject>
#include <QWidget>

namespace Orvane::Platform {

namespace {

bool takesTab(const QWidget* w, const QWidget* window)
{
    return (w->focusPolicy() & Qt::TabFocus) && w->isVisible() && w->isEnabled() && w->window() == window;
}

class ControlTabFilter final : public QObject {
public:
    explicit ControlTabFilter(QWidget* editor) : QObject(editor), editor_(editor) { }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != editor_ || event->type() != QEvent::KeyPress)
            return false;
        auto* key = static_cast<QKeyEvent*>(event);
        // The keypad flag is dropped because the modifiers are compared exactly below.
        const Qt::KeyboardModifiers mods = key->modifiers() & ~Qt::KeypadModifier;
        const bool forward = key->key() == Qt::Key_Tab && mods == Qt::ControlModifier;
        const bool back = (key->key() == Qt::Key_Backtab || key->key() == Qt::Key_Tab)
            && mods == (Qt::ControlModifier | Qt::ShiftModifier);
        if (!forward && !back)
            return false;
        const QWidget* window = editor_->window();
        QWidget* w = editor_;
        // The chain is a ring, so arriving back at the editor ends the search. The editor's own
        // child widgets are passed over, or the focus would stay inside it.
        do {
            w = forward ? w->nextInFocusChain() : w->previousInFocusChain();
        } while (w != editor_ && (!takesTab(w, window) || editor_->isAncestorOf(w)));
        if (w != editor_)
            w->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
        // Consumed even when no other control was found, so the editor does not receive the key.
        return true;
    }

private:
    QWidget* editor_;
};

} // namespace

void LeaveWithControlTab(QWidget* editor)
{
    editor->installEventFilter(new ControlTabFilter(editor));
}

} // namespace Orvane::Platform
