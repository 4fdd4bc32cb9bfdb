#pragma once

// Small pieces the picker forms and boxes share. Private to their sources:
// not installed, not in the umbrella header.

#include "Forms/Controls/dropdown/DropDownForm.h"
#include "Forms/Controls/trees/TreeNode.h"
#include "Forms/ValueChangedEventHandler.h"

#include <QKeyEvent>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QWidget>

namespace Orvane::Forms::Controls {
class TreeView;
}

namespace Orvane::Forms::Controls::PickerFormDetail {

// A rectangle of a widget in screen coordinates.
inline QRect ToScreen(const QWidget* widget, const QRect& r)
{
    return QRect(widget->mapToGlobal(r.topLeft()), r.size());
}

// Enter (main or keypad) and Escape without modifiers.
inline bool IsEnter(const QKeyEvent& e)
{
    return (e.modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier
        && (e.key() == Qt::Key_Return || e.key() == Qt::Key_Enter);
}
inline bool IsEscape(const QKeyEvent& e)
{
    return (e.modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier && e.key() == Qt::Key_Escape;
}

// The commit keys of a form that remembers Escape: Enter runs `enter`
// (usually a close), Escape sets `escape` and closes. False for other keys.
template <class Enter> bool HandleCommitKeys(DropDownForm& form, const QKeyEvent& e, bool& escape, Enter enter)
{
    if (IsEnter(e)) {
        enter();
        return true;
    }
    if (IsEscape(e)) {
        escape = true;
        form.close();
        return true;
    }
    return false;
}

// Calls a value handler through a copy of it: the handler may destroy the
// form that holds it.
inline void Report(const ValueChangedEventHandler& handler, const QString& value)
{
    if (const ValueChangedEventHandler copy = handler)
        copy(value);
}

// Keeps `child` filling the form's client area whenever the form is resized.
void FillClientArea(DropDownForm& form, QWidget* child);

// The bounds of a tree form wide enough for the choosable nodes: the
// frame, scaled 6, a vertical scroll bar and the largest right edge of the
// nodes, at least as wide as the cell, as high as the form, under the cell.
QRect TreeFormBounds(const DropDownForm& form, const QList<TreeNode>& choosable, const QRect& cellBounds);

// The number of entries an indexed list in the host settings claims, trusted
// only as far as the settings hold keys at all: a damaged or hostile count
// must not make a reader loop over billions of absent entries.
int StoredCount(const QString& countKey);

// Reads the texts key + i for i below the count stored under countKey;
// empty texts are skipped, and with `distinct` repeated ones too.
QStringList ReadIndexedStrings(const QString& countKey, const QString& key, bool distinct);
// Writes the texts under key + i and their number under countKey, after
// removing the entries of an earlier, longer list.
void WriteIndexedStrings(const QString& countKey, const QString& key, const QStringList& texts);

// A tree as the picker forms show it: no frame, the selection kept visible
// when the tree loses the focus, the given indent (logical pixels).
void SetupFormTree(TreeView& tree, int indent);

} // namespace Orvane::Forms::Controls::PickerFormDetail
