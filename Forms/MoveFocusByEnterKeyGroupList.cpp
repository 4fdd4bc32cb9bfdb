/*
 * Keeps the Enter-key chains as a list of groups that Add fills and GetNext searches from the
 * front. The order of the Add calls is therefore the focus order, and a control added twice is
 * found only at its first place.
 */
#include "Forms/MoveFocusByEnterKeyGroupList.h"

namespace Orvane::Forms {

void MoveFocusByEnterKeyGroupList::Add(QWidget* control, int groupID)
{
    for (FocusGroup& group : groups) {
        if (group.ID == groupID) {
            group.ControlList.append(control);
            return;
        }
    }
    FocusGroup group;
    group.ID = groupID;
    group.ControlList.append(control);
    groups.append(group);
}

void MoveFocusByEnterKeyGroupList::SetEndFocusControl(QWidget* control)
{
    endFocusControl = control;
}

QWidget* MoveFocusByEnterKeyGroupList::GetEndFocusControl() const
{
    return endFocusControl.data();
}

QWidget* MoveFocusByEnterKeyGroupList::GetNext(QWidget* control, int& groupID) const
{
    if (!control)
        return nullptr;
    for (const FocusGroup& group : groups) {
        const int found = group.ControlList.indexOf(control);
        if (found < 0)
            continue;
        groupID = group.ID;
        // groupID is already -1 here, although the null result looks like the end of a chain.
        if (group.ID == -1)
            return nullptr;
        // With A, B, C and B disabled, A leads to C and C to null; the search does not wrap.
        for (int i = found + 1; i < group.ControlList.size(); ++i) {
            QWidget* next = group.ControlList.at(i).data();
            if (next && next->isEnabled() && next->isVisible())
                return next;
        }
        return nullptr;
    }
    return nullptr;
}

} // namespace Orvane::Forms
