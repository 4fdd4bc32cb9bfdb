#pragma once

#include <QList>
#include <QPointer>
#include <QWidget>

namespace Orvane::Forms {

// The Enter-key focus chain of a form: ordered groups of input controls and
// one control that takes the focus when a chain ends.
class MoveFocusByEnterKeyGroupList {
public:
    // Controls of one chain, in the order they were added. A group with ID -1
    // holds controls from which Enter moves nowhere.
    struct FocusGroup {
        int ID = 0;
        // Guarded pointers: a control deleted while listed is skipped.
        QList<QPointer<QWidget>> ControlList;
    };

    // Appends the control to the first group with that ID, creating the group
    // at the end when there is none.
    void Add(QWidget* control, int groupID);

    void SetEndFocusControl(QWidget* control);
    QWidget* GetEndFocusControl() const;

    // The control Enter moves to from `control`: the next enabled and visible
    // control after it in its own group, or null when the group's chain ends.
    // groupID receives the group's ID; it is left untouched when `control` is
    // in no group. Groups never chain into each other.
    QWidget* GetNext(QWidget* control, int& groupID) const;

    const QList<FocusGroup>& Groups() const { return groups; }

private:
    QList<FocusGroup> groups;
    QPointer<QWidget> endFocusControl;
};

} // namespace Orvane::Forms
