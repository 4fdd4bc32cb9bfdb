/*
 * Decides which clicks and Enter presses in a tree drop-down choose a node, and closes the form
 * once one is chosen. A click is judged by HandleNodeClick and then committed by CommitClick,
 * which posts the close; Enter is judged and closed at once in HandleFlaggedEnter. Both set the
 * caller's flag before the form closes.
 */
#include "Forms/Controls/pickers/TreePickerDetail.h"

#include "Forms/ControlPaint.h"
#include "Forms/Controls/pickers/PickerFormDetail.h"
#include "Forms/Controls/trees/PlatformTreeView.h"
#include "platform/Deferred.h"

#include <algorithm>

namespace Orvane::Forms::Controls::TreePickerDetail {

bool HandleNodeClick(PlatformTreeView& tree, const TreeNodeMouseClickEventArgs& e, const ClickRules& rules)
{
    const TreeNode node = e.Node();
    if (e.Button() != Qt::LeftButton || node.IsNull())
        return false;
    const bool onText = node.Bounds().contains(e.Location());
    if (rules.textOnly && !onText)
        return false;
    const bool group = node.ImageKey() == rules.groupImageKey;
    // Runs before the choosable test, so a group that cannot be chosen still opens and closes. The
    // node is checked again afterwards, as it may be gone once toggled.
    if (group && onText && rules.toggleGroupOnText) {
        node.Toggle();
        if (node.IsNull())
            return false;
    }
    if (group && !rules.groupsChoosable)
        return false;
    if (rules.ignorePlusMinus && tree.HitTest(e.Location()).Location == TreeViewHitTestLocations::PlusMinus)
        return false;
    tree.SetSelectedNode(node);
    // Compares instead of assuming success: if the tree did not take the node, the click does not
    // count as a choice.
    return tree.SelectedNode() == node;
}

bool CanCommitSelected(const PlatformTreeView& tree, const QString& leafImageKey, bool groupsChoosable)
{
    const TreeNode node = tree.SelectedNode();
    return !node.IsNull() && (node.ImageKey() == leafImageKey || groupsChoosable);
}

bool HandleFlaggedEnter(DropDownForm& form, const QKeyEvent& e, const PlatformTreeView& tree,
    const QString& leafImageKey, bool groupsChoosable, bool& selected)
{
    if (!PickerFormDetail::IsEnter(e))
        return false;
    if (CanCommitSelected(tree, leafImageKey, groupsChoosable)) {
        // Set first, because close() delivers the close event before it returns.
        selected = true;
        form.close();
    }
    return true;
}

void CommitClick(DropDownForm& form, bool& selected)
{
    selected = true;
    CloseLater(form);
}

QString ReportedPath(const QString& path, bool groupsChoosable)
{
    // Without choosable groups "\A\B\" becomes empty, while "\A\B" is returned unchanged.
    if (!groupsChoosable && path.endsWith(QLatin1Char('\\')))
        return QString();
    return path;
}

QRect DropDownBounds(const QWidget& form, const QRect& cellBounds, int minimumWidth)
{
    const int w = std::max({ form.width(), cellBounds.width(), minimumWidth });
    return ControlPaint::GetDropDownBounds(cellBounds, QSize(w, form.height()));
}

void CloseLater(DropDownForm& form)
{
    Platform::BeginInvoke(&form, [f = &form] { f->close(); });
}

} // namespace Orvane::Forms::Controls::TreePickerDetail
