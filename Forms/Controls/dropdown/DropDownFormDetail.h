#pragma once

// The choosing protocol the list drop-downs share. Private to their sources:
// not installed, not in the umbrella header.

#include "Forms/Controls/dropdown/DropDownForm.h"

#include <QKeyEvent>
#include <QPointer>

namespace Orvane::Forms::Controls::DropDownFormDetail {

// Closes the form, then reports through report(index) the selection the
// form held when the user committed. A closed form reports nothing, and
// neither does one a Closed handler destroyed (with its owner).
template <class Form, class Report> void CommitSelection(Form& form, Report report)
{
    if (form.IsClosed())
        return;
    const int index = form.SelectedIndex();
    QPointer<Form> self(&form);
    form.close();
    if (self)
        report(index);
}

// The dialog keys of a list drop-down, keypad or not: Enter runs commit,
// Escape closes the form. False for any other key.
template <class Commit> bool HandleListDialogKey(DropDownForm& form, const QKeyEvent& e, Commit commit)
{
    const Qt::KeyboardModifiers mods = e.modifiers() & ~Qt::KeypadModifier;
    if (mods != Qt::NoModifier)
        return false;
    if (e.key() == Qt::Key_Return || e.key() == Qt::Key_Enter) {
        commit();
        return true;
    }
    if (e.key() == Qt::Key_Escape) {
        form.close();
        return true;
    }
    return false;
}

} // namespace Orvane::Forms::Controls::DropDownFormDetail
