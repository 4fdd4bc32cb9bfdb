#pragma once

// The choosing protocol the list drop-downs share. Private to their sources:
// not installed, not in the umbrella header.

#include "Forms/Controls/dropdown/DropDownForm.h"

#include <QFont>
#include <QKeyEvent>
#include <QPointer>
#include <QSize>

namespace Orvane::Forms::Controls {
class ListBox;
}

namespace Orvane::Forms::Controls::DropDownFormDetail {

// The last sizing steps the list forms share: a form taller than
// maximumHeight keeps whole rows of itemHeight within it (plus the frame
// lines) and gains the scroll bar's width; then the minimum height and the
// opener's width apply.
QSize LimitFormSize(QSize size, int itemHeight, int minimumHeight, int maximumHeight, int cellWidth,
    const QSize& border, int scrollBarWidth);

// The lowest row height that holds a line of `font`, with a scaled pixel
// above and below (16 for the 9-point user-interface font at 96 DPI).
int FontRowHeight(const QFont& font);

// Gives the list rows of `requested` height, raised to FontRowHeight of the
// list's font when that is taller, and keeps them so when the list's font
// changes.
void FitRowsToFont(ListBox& list, int requested);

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
