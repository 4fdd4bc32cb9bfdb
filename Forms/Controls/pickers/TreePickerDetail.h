#pragma once

// The choosing rules the tree drop-downs share. Private to their sources.

#include "Forms/Controls/dropdown/DropDownForm.h"
#include "Forms/Controls/trees/TreeNode.h"

#include <QKeyEvent>

namespace Orvane::Forms::Controls {
class PlatformTreeView;
}

namespace Orvane::Forms::Controls::TreePickerDetail {

// How a tree form treats a left click on a node.
struct ClickRules {
    QString groupImageKey; // "Folder"
    bool groupsChoosable = false;
    bool toggleGroupOnText = true; // a click on a group's text opens or closes it
    bool textOnly = false; // only clicks on the node's text count
    bool ignorePlusMinus = false; // a click on the expand button never chooses
};

// Applies a left node click: toggles a group, and when the node may be
// chosen selects it and returns true (the caller then commits).
bool HandleNodeClick(PlatformTreeView& tree, const TreeNodeMouseClickEventArgs& e, const ClickRules& rules);

// Whether Enter may commit the selected node: a leaf, or any node when
// groups are choosable.
bool CanCommitSelected(const PlatformTreeView& tree, const QString& leafImageKey, bool groupsChoosable);

// Enter on a flagged tree form: when the selected node may be committed,
// sets `selected` and closes. True for Enter, committed or not.
bool HandleFlaggedEnter(DropDownForm& form, const QKeyEvent& e, const PlatformTreeView& tree,
    const QString& leafImageKey, bool groupsChoosable, bool& selected);

// A node click that chose: `selected` is set and the form closes after the click.
void CommitClick(DropDownForm& form, bool& selected);

// The path a flagged tree form reports: a group's path (ending with a
// backslash) only when groups may be chosen; empty for nothing to report.
QString ReportedPath(const QString& path, bool groupsChoosable);

// The placement of the fixed-size tree forms: as wide as the form, the cell
// and `minimumWidth` at least, under the cell.
QRect DropDownBounds(const QWidget& form, const QRect& cellBounds, int minimumWidth);

// A form closes after the click that chose has finished.
void CloseLater(DropDownForm& form);

} // namespace Orvane::Forms::Controls::TreePickerDetail
