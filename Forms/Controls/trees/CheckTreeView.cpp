/*
 * Puts check boxes on part of a tree through a state image list, with the base class's own check
 * box mode switched off. DisplayCheckBox records the level and gives deeper nodes their box; the
 * click handler later tests the same level. A shared flag holds back check events during that
 * set-up, while a click toggles with events on.
 */
#include "Forms/Controls/trees/CheckTreeView.h"

#include "host/DpiHelper.h"
#include "host/Images.h"
#include "platform/Geometry.h"

#include <QMouseEvent>

namespace Orvane::Forms::Controls {

CheckTreeView::CheckTreeView(QWidget* parent) : PlatformTreeView(parent)
{
    SetStateImageList(Application::Images::CreateCheckBoxIconList());
    PlatformTreeView::SetItemHeight(16);
    SetCheckBoxes(false);
}

CheckTreeView::~CheckTreeView() = default;

int CheckTreeView::ItemHeight() const
{
    return Platform::RoundHalfEvenToInt(itemHeight);
}

void CheckTreeView::SetItemHeight(int value)
{
    itemHeight = value;
    PlatformTreeView::SetItemHeight(ItemHeight());
}

void CheckTreeView::ScaleControl(double, double factorY)
{
    // The unrounded height is scaled, so rounding does not build up: 17 by 1.5 is 25.5, shown as
    // 26, and a further 2 gives 51, not 52.
    itemHeight *= factorY;
    PlatformTreeView::SetItemHeight(ItemHeight());
}

void CheckTreeView::DisplayCheckBox(int level)
{
    hideCheckBoxNodeLevel = level;
    noCheckEvent = true;
    // Writing a node's check flag gives it its box.
    VisitPreOrder(Nodes(), [level](const TreeNode& n) {
        if (n.Level() > level)
            n.SetChecked(n.Checked());
        return TreeVisit::Descend;
    });
    noCheckEvent = false;
}

void CheckTreeView::DisplayCheckBox(int level, const TreeNodeCollection& nodes)
{
    // The level is replaced for the whole tree's clicks, though children of the given nodes are
    // not visited.
    hideCheckBoxNodeLevel = level;
    noCheckEvent = true;
    for (const TreeNode& n : nodes) {
        if (n.Level() > level)
            n.SetChecked(n.Checked());
    }
    noCheckEvent = false;
}

void CheckTreeView::OnBeforeCheck(TreeViewCancelEventArgs& e)
{
    if (!noCheckEvent)
        PlatformTreeView::OnBeforeCheck(e);
}

void CheckTreeView::OnAfterCheck(const TreeViewEventArgs& e)
{
    if (!noCheckEvent)
        PlatformTreeView::OnAfterCheck(e);
}

void CheckTreeView::OnNodeMouseClick(const TreeNodeMouseClickEventArgs& e)
{
    const TreeNode node = e.Node();
    if (node && node.Level() > hideCheckBoxNodeLevel) {
        // The box strip: 16 pixels (at the host scale) left of the text.
        const int left = node.Bounds().x();
        // Both ends are excluded: with text at 40 and a 16-pixel strip, 25 to 39 toggles.
        if (e.X() > left - Application::DpiHelper::ToDevice(16) && e.X() < left) {
            // A check handler may delete the tree, so it is tested before the base call.
            QPointer<CheckTreeView> self(this);
            node.SetChecked(!node.Checked());
            if (!self)
                return;
        }
    }
    PlatformTreeView::OnNodeMouseClick(e);
}

void CheckTreeView::mouseDoubleClickEvent(QMouseEvent* e)
{
    if (e->button() == Qt::LeftButton
        && HitTest(e->position().toPoint()).Location == TreeViewHitTestLocations::StateImage) {
        e->accept();
        return;
    }
    PlatformTreeView::mouseDoubleClickEvent(e);
}

} // namespace Orvane::Forms::Controls
