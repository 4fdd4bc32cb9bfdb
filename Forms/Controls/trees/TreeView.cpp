/*
 * Connects a platform tree to the shared node-move helper, which does the dragging, drop-target
 * tracking, linked checks and path names. Mouse and key input is offered to the helper, and what
 * it claims never reaches the platform handlers. The helper reports back through the host
 * interface, which this class implements by emitting its own signals. Item height is kept here as
 * a fraction, and the platform gets only the rounded value.
 */
#include "Forms/Controls/trees/TreeView.h"

#include "platform/Geometry.h"

#include <QKeyEvent>
#include <QMouseEvent>

namespace Orvane::Forms::Controls {

TreeView::TreeView(QWidget* parent) : PlatformTreeView(parent), move_(new TreeRowMove(this, this))
{
    SetDoubleBuffered(true);
    PlatformTreeView::SetItemHeight(16);
}

TreeView::~TreeView() = default;

int TreeView::ItemHeight() const
{
    return Platform::RoundHalfEvenToInt(itemHeight_);
}

void TreeView::SetItemHeight(int value)
{
    itemHeight_ = value;
    PlatformTreeView::SetItemHeight(ItemHeight());
}

void TreeView::SetRowsUpButton(FlatButton* button)
{
    move_->SetUpButton(button);
}

void TreeView::SetRowsDownButton(FlatButton* button)
{
    move_->SetDownButton(button);
}

void TreeView::SetCheckedAll(bool checked)
{
    move_->SetCheckedAll(checked);
}

QString TreeView::NodeFullName(const TreeNode& node) const
{
    return TreeRowMove::NodeFullName(node);
}

TreeNode TreeView::GetNode(const QString& name) const
{
    return TreeRowMove::GetNode(*this, name);
}

QStringList TreeView::GetCollapseNames() const
{
    QStringList names;
    GetCollapseNames(Nodes(), names);
    return names;
}

void TreeView::GetCollapseNames(const TreeNodeCollection& nodes, QStringList& names) const
{
    // The lambda goes through the virtual NodeFullName, so a derived tree's naming applies; the
    // helper's default argument would bypass it.
    TreeRowMove::GetCollapseNames(nodes, names, [this](const TreeNode& n) { return NodeFullName(n); });
}

void TreeView::SetCollapseName(const QString& name)
{
    TreeRowMove::SetCollapseName(GetNode(name));
}

void TreeView::SetCollapseNames(const std::optional<QStringList>& names)
{
    TreeRowMove::SetCollapseNames(names, [this](const QString& name) { return GetNode(name); });
}

void TreeView::ScaleControl(double, double factorY)
{
    // Scaling the unrounded height avoids drift: 16 scaled twice by 1.1 gives 17.6 (18), then
    // 19.36 (19), while scaling the rounded 18 would end at 20.
    itemHeight_ *= factorY;
    PlatformTreeView::SetItemHeight(ItemHeight());
    SetIndent(Platform::RoundHalfEvenToInt(Indent() * factorY));
}

// --- Drawing ---

void TreeView::OnDrawNode(DrawTreeNodeEventArgs& e)
{
    PlatformTreeView::OnDrawNode(e);
    // Checked after the base call, which may change DrawDefault. If default drawing is declined or
    // the mode is not text owner-draw, only the insert marker is added.
    if (!e.DrawDefault() || DrawMode() != TreeViewDrawMode::OwnerDrawText) {
        move_->DrawInsertMarker(e);
        return;
    }
    e.SetDrawDefault(false);
    DrawNodeText(e);
}

void TreeView::DrawNodeText(DrawTreeNodeEventArgs& e)
{
    move_->DrawNodeText(e, palette().color(QPalette::Text), palette().color(QPalette::Base));
}

// --- Events ---

void TreeView::OnAfterCheck(const TreeViewEventArgs& e)
{
    // The helper runs the platform's handling itself before linking boxes, so a base call here
    // would repeat it. The drag overrides below follow the same rule.
    move_->AfterCheck(e);
}

void TreeView::OnAfterSelect(const TreeViewEventArgs& e)
{
    move_->UpdateButtonsBySiblings();
    PlatformTreeView::OnAfterSelect(e);
}

void TreeView::OnDragEnter(TreeDragEventArgs& e)
{
    move_->DragEnter(e);
}

void TreeView::OnDragOver(TreeDragEventArgs& e)
{
    move_->DragOver(e);
}

void TreeView::OnDragDrop(TreeDragEventArgs& e)
{
    move_->DragDrop(e);
}

void TreeView::OnDragLeave()
{
    move_->DragLeave();
}

// --- Input ---

void TreeView::mousePressEvent(QMouseEvent* e)
{
    if (move_->Swallow(e))
        return;
    // The platform's press can run handlers that delete this tree, so the guard is tested before
    // move_ is touched.
    QPointer<TreeView> self(this);
    PlatformTreeView::mousePressEvent(e);
    if (self)
        move_->Pressed(e->position().toPoint());
}

void TreeView::mouseMoveEvent(QMouseEvent* e)
{
    if (move_->Moved(e)) {
        e->accept();
        return;
    }
    PlatformTreeView::mouseMoveEvent(e);
}

void TreeView::mouseReleaseEvent(QMouseEvent* e)
{
    if (move_->Released(e)) {
        e->accept();
        return;
    }
    PlatformTreeView::mouseReleaseEvent(e);
}

void TreeView::mouseDoubleClickEvent(QMouseEvent* e)
{
    // A fast double click on a check box must not toggle it behind the
    // tree's check events: only the single clicks count.
    if (e->button() == Qt::LeftButton && CheckBoxes()
        && HitTest(e->position().toPoint()).Location == TreeViewHitTestLocations::StateImage) {
        e->accept();
        return;
    }
    // Qt delivers the second press of a double click here instead of to mousePressEvent, so
    // Pressed must be called here too.
    QPointer<TreeView> self(this);
    PlatformTreeView::mouseDoubleClickEvent(e);
    if (self)
        move_->Pressed(e->position().toPoint());
}

void TreeView::keyPressEvent(QKeyEvent* e)
{
    if (!move_->KeyPressed(e))
        PlatformTreeView::keyPressEvent(e);
}

} // namespace Orvane::Forms::Controls
