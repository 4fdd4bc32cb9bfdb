/*
 * Mouse moves drive the highlight: each new position is hit-tested, SetHilight stores the node in
 * hilighNode and invalidates the affected rows, and OnDrawNode picks its colours from that same
 * field. A left release acts only on the node that is already highlighted, toggling a folder or
 * emitting SelectNode for a leaf. Entering and leaving also register and clear the tree as the
 * main form's mouse-enter panel.
 */
#include "Forms/Controls/trees/SelectTreeView.h"

#include "Forms/ControlPaint.h"
#include "host/Services.h"
#include "platform/SystemColors.h"

#include <QMouseEvent>

namespace Orvane::Forms::Controls {

SelectTreeView::SelectTreeView(QWidget* parent) : PlatformTreeView(parent)
{
    SetDrawMode(TreeViewDrawMode::OwnerDrawText);
}

SelectTreeView::~SelectTreeView()
{
    // Another panel may have registered since, so the shared pointer is reset only while it still
    // names this tree; otherwise it would outlive the object.
    if (Application::MainForm::MouseEnterPanel() == this)
        Application::MainForm::SetMouseEnterPanel(nullptr);
}

void SelectTreeView::OnMouseWheel(const QPoint&, int)
{
    setFocus();
}

void SelectTreeView::OnMouseWheel(quintptr)
{
    setFocus();
}

void SelectTreeView::enterEvent(QEnterEvent* e)
{
    Application::MainForm::SetMouseEnterPanel(this);
    PlatformTreeView::enterEvent(e);
}

void SelectTreeView::leaveEvent(QEvent* e)
{
    if (Application::MainForm::MouseEnterPanel() == this)
        Application::MainForm::SetMouseEnterPanel(nullptr);
    SetHilight(TreeNode());
    PlatformTreeView::leaveEvent(e);
}

void SelectTreeView::SetHilight(const TreeNode& node)
{
    if (node == hilighNode)
        return;
    const TreeNode old = hilighNode;
    // The field changes before the invalidation so that the repaint sees the new node. The old row
    // has to lose its colours and the new one to gain them; a null node on either side is skipped.
    hilighNode = node;
    for (const TreeNode& n : { old, node }) {
        if (n)
            InvalidateRect(n.Bounds().adjusted(-1, 0, 0, 0));
    }
}

void SelectTreeView::mouseMoveEvent(QMouseEvent* e)
{
    const QPoint p = e->position().toPoint();
    // Events that repeat the last position skip the hit test.
    if (p != lastMouse) {
        lastMouse = p;
        const TreeViewHitTestInfo hit = HitTest(p);
        const bool on
            = hit.Location == TreeViewHitTestLocations::Label || hit.Location == TreeViewHitTestLocations::Image;
        SetHilight(on ? hit.Node : TreeNode());
    }
    PlatformTreeView::mouseMoveEvent(e);
}

void SelectTreeView::mouseReleaseEvent(QMouseEvent* e)
{
    if (e->button() == Qt::LeftButton) {
        const TreeViewHitTestInfo hit = HitTest(e->position().toPoint());
        const bool on
            = hit.Location == TreeViewHitTestLocations::Label || hit.Location == TreeViewHitTestLocations::Image;
        if (on && hit.Node && hit.Node == hilighNode) {
            // Expanding, collapsing or a SelectNode slot can run code that deletes this tree, so
            // the base handler is reached only while the guard is set.
            QPointer<SelectTreeView> self(this);
            const TreeNode node = hit.Node;
            if (node.Nodes().Count() > 0) {
                if (node.IsExpanded())
                    node.Collapse(true);
                else
                    node.Expand();
            } else {
                emit SelectNode(TreeViewEventArgs(node, TreeViewAction::ByMouse));
            }
            if (!self)
                return;
        }
    }
    PlatformTreeView::mouseReleaseEvent(e);
}

void SelectTreeView::mouseDoubleClickEvent(QMouseEvent* e)
{
    // Each click already opens or closes a folder; the second one of a
    // double click counts as a click of its own.
    PlatformTreeView::mousePressEvent(e);
}

void SelectTreeView::OnDrawNode(DrawTreeNodeEventArgs& e)
{
    using Platform::SystemColors;
    const TreeNode node = e.Node();
    if (node.IsNull() || e.Bounds().isEmpty())
        return;
    if (node == hilighNode) {
        ControlPaint::DrawTextItem(
            e.Graphics(), node.Text(), font(), e.Bounds(), SystemColors::HighlightText(), SystemColors::Highlight());
        return;
    }
    // An invalid QColor means the node has no colour of its own.
    const QColor fore = node.ForeColor().isValid() ? node.ForeColor() : palette().color(QPalette::Text);
    const QColor back = node.BackColor().isValid() ? node.BackColor() : palette().color(QPalette::Base);
    ControlPaint::DrawTextItem(e.Graphics(), node.Text(), font(), e.Bounds(), fore, back);
}

} // namespace Orvane::Forms::Controls
