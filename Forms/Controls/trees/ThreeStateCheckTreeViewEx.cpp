/*
 * Adds node moving, move buttons and multi-node marking to the three-state check tree. Dragging,
 * key handling, collapse names and the insert marker are handed to a TreeRowMove object, which
 * calls back through the host interface this class implements. Input is offered to that object
 * first, and the base tree gets it only if it isn't taken there. Marks set by mouse presses are
 * read later by the drawing code and by the check box handler. Signals emitted here run host code
 * that may delete the tree, so the methods that go on after an emit hold a QPointer to themselves
 * and test it.
 */
#include "Forms/Controls/trees/ThreeStateCheckTreeViewEx.h"

#include "Forms/ControlPaint.h"
#include "platform/SystemColors.h"

#include <QKeyEvent>
#include <QMouseEvent>

namespace Orvane::Forms::Controls {

ThreeStateCheckTreeViewEx::ThreeStateCheckTreeViewEx(QWidget* parent)
    : ThreeStateCheckTreeView(parent), move_(new TreeRowMove(this, this))
{
}

ThreeStateCheckTreeViewEx::~ThreeStateCheckTreeViewEx() = default;

// The new button gets its enabled state at once, which may emit RowsMoveStart and RowsMove to the
// host.
void ThreeStateCheckTreeViewEx::SetRowsUpButton(FlatButton* button)
{
    move_->SetUpButton(button);
    UpdateRowsMoveButtons();
}

void ThreeStateCheckTreeViewEx::SetRowsDownButton(FlatButton* button)
{
    move_->SetDownButton(button);
    UpdateRowsMoveButtons();
}

// Turning this off keeps the marks in the list. They only stop being drawn and acted on, and
// return when it is turned on again.
void ThreeStateCheckTreeViewEx::SetEnabledMultiSelect(bool value)
{
    enabledMultiSelect = value;
    viewport()->update();
}

// Finds out whether the node may move by dy pixels without moving it. RowsMoveStart can cancel
// first; then RowsMove gets a probe point and its answer is returned. The result is false if a
// handler cancels, removes the node or deletes the tree.
bool ThreeStateCheckTreeViewEx::AskHost(const TreeNode& node, int dy)
{
    QPointer<ThreeStateCheckTreeViewEx> self(this);
    TreeViewRowsMoveStartEventArgs start(node);
    emit RowsMoveStart(start);
    if (!self || start.Cancel() || node.IsNull())
        return false;
    const QRect b = node.Bounds();
    // The probe is the centre of the label shifted by dy. With x 20 and width 60 it lies at (20 +
    // 20 + 60) * 0.5 = 50; with y 40, height 16 and dy -18 it lies at 48 - 18 = 30.
    const QPoint centre(
        static_cast<int>((b.x() + b.x() + b.width()) * 0.5), static_cast<int>((b.y() + b.y() + b.height()) * 0.5) + dy);
    TreeViewRowsMoveEventArgs probe(node, centre);
    emit RowsMove(probe);
    return self && probe.RowsMove();
}

void ThreeStateCheckTreeViewEx::UpdateRowsMoveButtons()
{
    // AskHost runs host code that may delete the tree or either button, so all three are guarded
    // and tested again after each question.
    QPointer<ThreeStateCheckTreeViewEx> self(this);
    const TreeNode node = SelectedNode();
    QPointer<FlatButton> up = move_->UpButton();
    QPointer<FlatButton> down = move_->DownButton();
    if (node.IsNull()) {
        if (up)
            up->setEnabled(false);
        if (down)
            down->setEnabled(false);
        return;
    }
    if (up) {
        // The first sibling can't go up, so the host isn't asked about it. The down button does
        // the same for a node with no next sibling.
        const bool enabled = node.Index() > 0 && AskHost(node, -RowHeight());
        if (!self)
            return;
        if (up)
            up->setEnabled(enabled);
    }
    if (down) {
        const bool enabled = node.NextNode() && AskHost(node, RowHeight());
        if (!self)
            return;
        if (down)
            down->setEnabled(enabled);
    }
}

void ThreeStateCheckTreeViewEx::SetCheckedAll(bool checked)
{
    move_->SetCheckedAll(checked);
}

QString ThreeStateCheckTreeViewEx::NodeFullName(const TreeNode& node) const
{
    return TreeRowMove::NodeFullName(node);
}

TreeNode ThreeStateCheckTreeViewEx::GetNode(const QString& name) const
{
    return TreeRowMove::GetNode(*this, name);
}

QStringList ThreeStateCheckTreeViewEx::GetCollapseNames() const
{
    return TreeRowMove::GetCollapseNames(*this);
}

void ThreeStateCheckTreeViewEx::GetCollapseNames(const TreeNodeCollection& nodes, QStringList& names) const
{
    TreeRowMove::GetCollapseNames(nodes, names);
}

void ThreeStateCheckTreeViewEx::SetCollapseName(const QString& name)
{
    TreeRowMove::SetCollapseName(GetNode(name));
}

void ThreeStateCheckTreeViewEx::SetCollapseNames(const std::optional<QStringList>& names)
{
    TreeRowMove::SetCollapseNames(names, [this](const QString& name) { return GetNode(name); });
}

// --- Drawing ---

void ThreeStateCheckTreeViewEx::OnDrawNode(DrawTreeNodeEventArgs& e)
{
    PlatformTreeView::OnDrawNode(e);
    if (!e.DrawDefault()) {
        move_->DrawInsertMarker(e);
        DrawMultiSelect(e);
        return;
    }
    if (DrawMode() == TreeViewDrawMode::OwnerDrawAll)
        return; // the marker follows the platform's drawing (OnNodeDrawn)
    if (DrawMode() != TreeViewDrawMode::OwnerDrawText) {
        move_->DrawInsertMarker(e);
        return;
    }
    // The text is drawn here, so the default drawing is turned off. The multi-select drawing comes
    // last because it has to cover the plain text.
    e.SetDrawDefault(false);
    const TreeNode node = e.Node();
    move_->DrawNodeText(
        e, node.ForeColor().isValid() ? node.ForeColor() : palette().color(QPalette::Text), node.BackColor());
    DrawMultiSelect(e);
}

void ThreeStateCheckTreeViewEx::OnNodeDrawn(DrawTreeNodeEventArgs& e)
{
    move_->DrawInsertMarker(e);
}

// Paints the label again, in highlight colours for a marked node and window colours for an
// unmarked one. The node's own ForeColor and BackColor are not used here.
void ThreeStateCheckTreeViewEx::DrawMultiSelect(DrawTreeNodeEventArgs& e)
{
    if (!enabledMultiSelect || e.Bounds().isEmpty())
        return;
    using Platform::SystemColors;
    const TreeNode node = e.Node();
    const bool marked = IsMarked(node);
    const QFont f = node.NodeFont() ? *node.NodeFont() : font();
    ControlPaint::DrawTextItem(e.Graphics(), node.Text(), f, e.Bounds(),
        marked ? SystemColors::HighlightText() : SystemColors::WindowText(),
        marked ? SystemColors::Highlight() : SystemColors::Window());
}

// --- Events ---

void ThreeStateCheckTreeViewEx::OnAfterCheck(const TreeViewEventArgs& e)
{
    move_->AfterCheck(e);
}

// The buttons are brought up to date before the base class handles the selection. The host may
// delete the tree while being asked, and then the base call must not run.
void ThreeStateCheckTreeViewEx::OnAfterSelect(const TreeViewEventArgs& e)
{
    QPointer<ThreeStateCheckTreeViewEx> self(this);
    UpdateRowsMoveButtons();
    if (self)
        PlatformTreeView::OnAfterSelect(e);
}

void ThreeStateCheckTreeViewEx::OnCheckBoxClick(const TreeNodeMouseClickEventArgs& e)
{
    QPointer<ThreeStateCheckTreeViewEx> self(this);
    ThreeStateCheckTreeView::OnCheckBoxClick(e);
    if (!self || !enabledMultiSelect || !IsMarked(e.Node()))
        return;
    // Read after the base class has handled the click, so the marked nodes and their descendants
    // take the state the clicked box has now.
    const CheckBoxState state = GetCheckBoxState(e.Node());
    for (const TreeNode& marked : manualSelectedNodes) {
        if (marked.IsNull())
            continue;
        WriteState(marked, state);
        for (const TreeNode& d : GetAllNodes(marked.Nodes()))
            WriteState(d, state);
    }
    // Called once after all the writes, so that it works from the final states and not from a
    // half-written set.
    UpdateCheckBoxByChildNode();
}

void ThreeStateCheckTreeViewEx::OnDragEnter(TreeDragEventArgs& e)
{
    move_->DragEnter(e);
}
void ThreeStateCheckTreeViewEx::OnDragOver(TreeDragEventArgs& e)
{
    move_->DragOver(e);
}
void ThreeStateCheckTreeViewEx::OnDragDrop(TreeDragEventArgs& e)
{
    move_->DragDrop(e);
}
void ThreeStateCheckTreeViewEx::OnDragLeave()
{
    move_->DragLeave();
}

// --- Input ---

void ThreeStateCheckTreeViewEx::mousePressEvent(QMouseEvent* e)
{
    if (move_->Swallow(e))
        return;
    QPointer<ThreeStateCheckTreeViewEx> self(this);
    ThreeStateCheckTreeView::mousePressEvent(e);
    if (!self)
        return;
    move_->Pressed(e->position().toPoint());
    if (!self || !enabledMultiSelect)
        return;
    // Modifiers count only for the left button. A right press with Ctrl held acts as a plain press
    // and leaves just that node marked.
    Mark(e->position().toPoint(), e->button() == Qt::LeftButton ? e->modifiers() : Qt::KeyboardModifiers());
    if (e->button() != Qt::LeftButton)
        return;
}

// Updates the marks for a press at p; a press outside a label changes no mark that is still valid.
// Ctrl is tested before Shift, so Ctrl+Shift acts as Ctrl. prevSelectedNode is the anchor from
// which a Shift range starts.
void ThreeStateCheckTreeViewEx::Mark(const QPoint& p, Qt::KeyboardModifiers modifiers)
{
    // Marks of nodes that left the tree are all dropped.
    for (const TreeNode& n : manualSelectedNodes) {
        if (n.IsNull()) {
            manualSelectedNodes.clear();
            prevSelectedNode = TreeNode();
            break;
        }
    }
    const TreeViewHitTestInfo hit = HitTest(p);
    if (hit.Node.IsNull() || hit.Location != TreeViewHitTestLocations::Label)
        return;
    const TreeNode node = hit.Node;
    if (modifiers & Qt::ControlModifier) {
        if (IsMarked(node)) {
            manualSelectedNodes.removeAll(node);
            // With the anchor gone, the next Shift press starts over with a single mark.
            prevSelectedNode = TreeNode();
        } else if (manualSelectedNodes.isEmpty() || node.Level() == manualSelectedNodes.first().Level()) {
            manualSelectedNodes.append(node);
            prevSelectedNode = node;
        } else {
            return;
        }
    } else if (modifiers & Qt::ShiftModifier) {
        if (!manualSelectedNodes.isEmpty() && prevSelectedNode) {
            const TreeNode anchor = prevSelectedNode;
            if (node == anchor || node.Parent() != anchor.Parent() || node.Level() != anchor.Level())
                return;
            const int from = anchor.Index();
            const int to = node.Index();
            const int step = to > from ? 1 : -1;
            const TreeNodeCollection siblings = anchor.Parent() ? anchor.Parent().Nodes() : Nodes();
            // Runs from the anchor to the node in either direction, both included. From 5 to 2 the
            // step is -1 and the loop ends at 1, having visited 5, 4, 3 and 2. The anchor stays,
            // so a further Shift press measures from the same node, and earlier marks outside the
            // range are kept.
            for (int i = from; i != to + step; i += step) {
                const TreeNode s = siblings.Item(i);
                if (!IsMarked(s))
                    manualSelectedNodes.append(s);
            }
        } else {
            manualSelectedNodes = { node };
            prevSelectedNode = node;
        }
    } else {
        manualSelectedNodes = { node };
        prevSelectedNode = node;
    }
    viewport()->update();
}

void ThreeStateCheckTreeViewEx::mouseMoveEvent(QMouseEvent* e)
{
    // Tests the place where the press began, not where the pointer is now, because by the time a
    // drag starts the pointer may have left the label.
    const auto canStart = [this] {
        const TreeViewHitTestLocations at = HitTest(move_->ClickStartLocation()).Location;
        return at == TreeViewHitTestLocations::Label
            || (canDragRightOfLabelByDragDrop && at == TreeViewHitTestLocations::RightOfLabel);
    };
    if (move_->Moved(e, canStart)) {
        e->accept();
        return;
    }
    ThreeStateCheckTreeView::mouseMoveEvent(e);
}

void ThreeStateCheckTreeViewEx::mouseReleaseEvent(QMouseEvent* e)
{
    if (move_->Released(e)) {
        e->accept();
        return;
    }
    ThreeStateCheckTreeView::mouseReleaseEvent(e);
}

void ThreeStateCheckTreeViewEx::keyPressEvent(QKeyEvent* e)
{
    if (!move_->KeyPressed(e))
        ThreeStateCheckTreeView::keyPressEvent(e);
}

} // namespace Orvane::Forms::Controls
