/*
 * Reorders the selected tree node among its siblings, by mouse drag or by a pair of buttons, and
 * adds node painting, linked check boxes and backslash-separated node names. A press selects the
 * node, a move past the click threshold starts the drag, drag-over picks a target sibling and
 * side, and the drop turns these into an insertion that raises host events around the actual move.
 * The target pair is shared by the drop and the marker painting. Event handlers may destroy this
 * object, so methods that go on using it after raising an event first test a QPointer to it.
 */
#include "Forms/Controls/trees/TreeRowMove.h"

#include "Forms/ControlPaint.h"
#include "platform/Geometry.h"
#include "platform/PlatformPaint.h"
#include "platform/SystemColors.h"
#include "platform/TextRenderer.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QScrollBar>
#include <QTimer>

namespace Orvane::Forms::Controls {

TreeRowMove::TreeRowMove(PlatformTreeView* tree, TreeRowMoveHost* host)
    : QObject(tree), tree_(tree), host_(host), drag_(this, *this), hoverTimer_(new QTimer(this))
{
    hoverTimer_->setInterval(1000);
    hoverTimer_->setSingleShot(false);
    // The timer repeats, but its handler stops it at the first tick, so a node opens once after a
    // second of hovering. The conditions are tested again because the node may have been removed
    // or expanded during that second.
    connect(hoverTimer_, &QTimer::timeout, this, [this] {
        hoverTimer_->stop();
        const TreeNode n = dropTreeNode_;
        if (n && !n.IsExpanded() && n.Nodes().Count() > 0)
            n.Expand();
    });
}

// The flag gates starting a drag in Moved and painting the insert marker, hence the repaint.
// MoveUp and MoveDown do not consult it.
void TreeRowMove::SetEnabled(bool value)
{
    enabled_ = value;
    tree_->viewport()->update();
}

// While set, DrawNodeText leaves out the hot and selected colours of an enabled tree.
void TreeRowMove::SetNoSelected(bool value)
{
    noSelected_ = value;
    tree_->viewport()->update();
}

void TreeRowMove::SetUpButton(FlatButton* button)
{
    buttons_.SetUp(button, this, [this] { MoveUp(); });
}

void TreeRowMove::SetDownButton(FlatButton* button)
{
    buttons_.SetDown(button, this, [this] { MoveDown(); });
}

// A root node has a null parent, so its siblings are the tree's own top-level collection.
TreeNodeCollection TreeRowMove::SiblingsOf(const TreeNode& node) const
{
    const TreeNode parent = node.Parent();
    return parent ? parent.Nodes() : tree_->Nodes();
}

// --- Input ---

void TreeRowMove::Pressed(const QPoint& p)
{
    // The press point is kept for the threshold test in Moved. Selecting the node already on the
    // press matters because Moved drags whatever node is selected by then.
    click_.Press(p);
    const TreeNode node = tree_->GetNodeAt(p);
    if (node)
        tree_->SetSelectedNode(node);
}

// True means that the caller must not handle the event further: a drag took it, a drag has just
// begun, or a handler destroyed this object.
bool TreeRowMove::Moved(QMouseEvent* e, const std::function<bool()>& canStart)
{
    const QPoint p = e->position().toPoint();
    if (drag_.Move(e, p))
        return true;
    const TreeNode selected = tree_->SelectedNode();
    if (!enabled_ || !(e->buttons() & Qt::LeftButton) || !click_.IsValid() || !click_.Moved(p) || !selected)
        return false;
    // Asked only once the pointer has passed the threshold with the left button down, so plain
    // clicks never reach the caller's test.
    if (canStart && !canStart())
        return false;
    QPointer<TreeRowMove> self(this);
    TreeViewRowsMoveStartEventArgs start(selected);
    host_->RaiseRowsMoveStart(start);
    if (!self)
        return true;
    // The handler may have removed the node, which turns the handle null, so that is tested along
    // with the cancel flag.
    if (start.Cancel() || selected.IsNull())
        return false;
    // The press is used up here, so later moves of the same press cannot begin a second drag.
    click_.Invalidate();
    // Moving the tree's rectangle by minus the viewport's position expresses it in viewport
    // coordinates: with the viewport at (1, 1), the area starts at (-1, -1).
    drag_.BeginPayload(QVariant::fromValue(selected), tree_->rect().translated(-tree_->viewport()->pos()), p,
        e->buttons(), e->modifiers());
    return true;
}

bool TreeRowMove::Released(QMouseEvent* e)
{
    if (drag_.Release(e, e->position().toPoint(), [this] { EndDrag(); }))
        return true;
    click_.Invalidate();
    return false;
}

bool TreeRowMove::KeyPressed(QKeyEvent* e)
{
    return drag_.Key(e, [this] { EndDrag(); });
}

// Passing the current side with a null node makes SetTarget return at once, without repainting,
// when there was no target.
void TreeRowMove::EndDrag()
{
    drag_.End();
    SetTarget(TreeNode(), targetUpper_);
    click_.Invalidate();
}

// --- Drop-target node (every drag) ---

void TreeRowMove::SetDropTreeNode(const TreeNode& node)
{
    // Moves within the same node end here, so they neither repaint nor restart the hover timer.
    if (node == dropTreeNode_)
        return;
    const TreeNode old = dropTreeNode_;
    dropTreeNode_ = node;
    // Where the old or the new drop node is null, the selected node's rectangle is repainted in
    // its place.
    tree_->InvalidateRect(old ? old.Bounds() : tree_->SelectedNode().Bounds());
    tree_->InvalidateRect(node ? node.Bounds() : tree_->SelectedNode().Bounds());
    // Stopping first makes the second count from entering this node. Only a collapsed node with
    // children has anything to open.
    hoverTimer_->stop();
    if (node && !node.IsExpanded() && node.Nodes().Count() > 0)
        hoverTimer_->start();
}

void TreeRowMove::DragEnter(TreeDragEventArgs& e)
{
    SetDropTreeNode(tree_->GetNodeAt(e.Point));
    // The qualified call runs PlatformTreeView's own handler without virtual dispatch, so an
    // override in a derived tree can forward here without recursion.
    tree_->PlatformTreeView::OnDragEnter(e);
}

void TreeRowMove::DragOver(TreeDragEventArgs& e)
{
    SetDropTreeNode(tree_->GetNodeAt(e.Point));
    QPointer<TreeRowMove> self(this);
    tree_->PlatformTreeView::OnDragOver(e);
    // Other drags stop here with just the drop node tracked; sibling targets are worked out only
    // for a node move.
    if (!self || !IsMoving())
        return;
    RowDragOverTargets(e);
}

void TreeRowMove::DragLeave()
{
    SetDropTreeNode(TreeNode());
    tree_->PlatformTreeView::OnDragLeave();
}

void TreeRowMove::DragDrop(TreeDragEventArgs& e)
{
    SetDropTreeNode(tree_->GetNodeAt(e.Point));
    QPointer<TreeRowMove> self(this);
    tree_->PlatformTreeView::OnDragDrop(e);
    if (!self)
        return;
    SetDropTreeNode(TreeNode());
    if (!IsMoving())
        return;
    // Both values are copied because the SetTarget call below clears the fields before the
    // insertion needs them.
    const TreeNode target = target_;
    const bool upper = targetUpper_;
    SetTarget(TreeNode(), upper);
    drag_.SetMoving(false);
    // A payload of another type gives a null node, and the test below then inserts nothing.
    const TreeNode node = e.Payload.canConvert<TreeNode>() ? e.Payload.value<TreeNode>() : TreeNode();
    // Nothing is inserted without a target or a node; the platform has seen
    // the drop once already, above.
    if (target && node && target.Parent() == node.Parent()) {
        const int count = SiblingsOf(target).Count();
        const RowMove::SiblingTarget t { target.Index(), upper };
        // The event gets the position counted with the node still in place, while the move gets
        // the index counted without it, the same pair that MoveBySibling passes.
        TreeViewRowsMoveInsertEventArgs a(node, RowMove::SiblingInsertPosition(t, count));
        RunInsert(a, RowMove::SiblingInsertIndex(node.Index(), t));
        if (!self)
            return;
        e.Effect = Qt::MoveAction;
    }
    // SetTarget repainted the rows where the target stood before the move; the insertion may have
    // shifted it, so its present rows are repainted too.
    if (target)
        InvalidateDragDropTargetRows(target);
    drag_.Timer()->Stop();
}

void TreeRowMove::RunInsert(TreeViewRowsMoveInsertEventArgs& e, int insertIndex)
{
    RowMove::RunInsert(
        tree_, e, [this](TreeViewRowsMoveInsertEventArgs& a) { host_->RaiseRowsMoveInsert(a); },
        [this, insertIndex](TreeViewRowsMoveInsertEventArgs& a) { MoveNode(a.Node(), insertIndex); },
        [this](TreeViewRowsMoveInsertEventArgs& a) { host_->RaiseRowsMoveInserted(a); }, true);
}

void TreeRowMove::MoveNode(const TreeNode& node, int insertIndex)
{
    // A handler that ran before the move may have removed the node.
    if (node.IsNull())
        return;
    TreeNodeCollection siblings = SiblingsOf(node);
    siblings.Insert(insertIndex, node);
    QPointer<TreeRowMove> self(this);
    tree_->SetSelectedNode(node);
    // Selecting can run handlers as well, so the host is told only if this object survived and the
    // node really is the selected one.
    if (self && tree_->SelectedNode() == node)
        host_->SelectedNodeMoved();
}

// --- The node drag ---

void TreeRowMove::RowDragOver(RowDragEventArgs& e)
{
    DragOver(e);
}

void TreeRowMove::RowDragLeave(const QPoint&)
{
    // The row target stays, so that leaving through an edge keeps scrolling.
    DragLeave();
}

void TreeRowMove::RowDragDrop(RowDragEventArgs& e)
{
    DragDrop(e);
}

void TreeRowMove::RowDragOverTargets(TreeDragEventArgs& e)
{
    e.Effect = Qt::MoveAction;
    const TreeNode t = tree_->GetNodeAt(e.Point);
    const TreeNode s = tree_->SelectedNode();
    // A node can only be dropped among its own siblings. Elsewhere the target is cleared and the
    // host gets the event, with the effect already set to ignore, so it may still change it.
    if (!t || !s || t.Parent() != s.Parent()) {
        e.Effect = Qt::IgnoreAction;
        SetTarget(TreeNode(), targetUpper_);
        host_->RaiseDragOverCannotRowsMove(e);
        return;
    }
    const TreeNodeCollection siblings = SiblingsOf(t);
    const int count = siblings.Count();
    const QRect b = t.Bounds();
    // The side depends on the pointer's offset within the label's height. The target is then
    // looked up by the returned index, so it need not be the node under the pointer.
    const RowMove::SiblingTarget computed
        = RowMove::SiblingTargetFromPoint(t.Index(), count, t.IsExpanded(), e.Point.y() - b.y(), b.height());
    TreeNode target = siblings.Item(computed.Index);
    bool upper = computed.Upper;
    dropToUpper_ = upper;
    // RowsMoving is thus not raised for each mouse move over an unchanged target. After a cancel
    // or a redirect the stored target differs from the computed one, so the handler is asked
    // again.
    if (target == target_ && upper == targetUpper_)
        return;
    if (target) {
        // The position counts gaps between siblings: the upper side of node 2 is 2, its lower side
        // is 3.
        const int i = upper ? target.Index() : target.Index() + 1;
        TreeViewRowsMovingEventArgs a(s, i);
        QPointer<TreeRowMove> self(this);
        host_->RaiseRowsMoving(a);
        if (!self)
            return;
        if (a.Cancel()) {
            target = TreeNode();
        } else if (a.TargetRowIndex() != i) {
            // The handler chose another position. The siblings are counted anew, since it may have
            // changed them, and the position is clamped to that count.
            const TreeNodeCollection now = SiblingsOf(s);
            const RowMove::SiblingTarget c = RowMove::ClampSiblingTarget(a.TargetRowIndex(), now.Count());
            target = now.Item(c.Index);
            upper = c.Upper;
        }
    }
    dropToUpper_ = upper;
    SetTarget(target, upper);
}

// The marker is painted from these two fields, so both the rows that lose it and the rows that
// gain it must be repainted.
void TreeRowMove::SetTarget(const TreeNode& node, bool upper)
{
    if (node == target_ && upper == targetUpper_)
        return;
    const TreeNode old = target_;
    target_ = node;
    targetUpper_ = upper;
    InvalidateDragDropTargetRows(old);
    InvalidateDragDropTargetRows(node);
}

void TreeRowMove::RowQueryContinueDrag(RowQueryContinueDragEventArgs& q)
{
    const auto clearTarget = [this] { SetTarget(TreeNode(), targetUpper_); };
    // An empty result means that the handler destroyed this object, which differs from an answer
    // of false.
    const auto ask = [this, &q]() -> std::optional<bool> {
        TreeViewRowsMoveEventArgs a(tree_->SelectedNode(), q.Point);
        QPointer<TreeRowMove> self(this);
        host_->RaiseRowsMove(a);
        return self ? std::optional<bool>(a.RowsMove()) : std::nullopt;
    };
    const auto arrow = [this] { tree_->viewport()->setCursor(Qt::ArrowCursor); };
    // These callbacks capture locals by reference, so they may run only before Poll returns.
    drag_.Poll(q,
        { tree_->size(), clearTarget,
            [&](RowQueryContinueDragEventArgs& query, bool left) {
                drag_.AskHost(query, left, ask, clearTarget, arrow);
            },
            arrow, [this](const QPoint& p) { DoScroll(p); } });
}

void TreeRowMove::DoScroll(const QPoint& p)
{
    if (!IsMoving())
        return;
    drag_.Timer()->Step([&] {
        const TreeNode top = tree_->TopNode();
        if (top.IsNull())
            return false;
        // A negative y scrolls up and any other value scrolls down. Without a further visible node
        // in that direction the step reports false.
        const TreeNode next = p.y() < 0 ? top.PrevVisibleNode() : top.NextVisibleNode();
        if (next.IsNull())
            return false;
        QScrollBar* bar = tree_->verticalScrollBar();
        const int before = bar->value();
        bar->setValue(before + (p.y() < 0 ? -1 : 1));
        // The scroll bar clamps to its range, so an unchanged value means that the end was
        // reached.
        if (bar->value() == before)
            return false;
        tree_->viewport()->update();
        return true;
    });
}

// --- Drawing ---

void TreeRowMove::DrawNodeText(DrawTreeNodeEventArgs& e, QColor fore, QColor back) const
{
    using Platform::SystemColors;
    using Platform::TextFormatFlags;
    using Platform::TreeNodeState;
    const QRect b = e.Bounds();
    if (b.isEmpty()) {
        DrawInsertMarker(e);
        return;
    }
    QFont f = tree_->font();
    // Disabled grey wins over all other colours. Selected is applied after hot, so a node in both
    // states gets the highlight colours but keeps the underline.
    if (!tree_->isEnabled()) {
        fore = SystemColors::GrayText();
    } else if (!noSelected_) {
        if (e.State().testFlag(TreeNodeState::Hot) && dropTreeNode_.IsNull()) {
            fore = SystemColors::HotTrack();
            f.setUnderline(true);
        }
        if (e.State().testFlag(TreeNodeState::Selected)) {
            fore = SystemColors::HighlightText();
            back = SystemColors::Highlight();
        }
    }
    QPainter& g = e.Graphics();
    if (back.isValid())
        ControlPaint::FillRectangle(g, b, back);
    Platform::TextRenderer::DrawText(g, e.Node().Text(), f, b, fore,
        TextFormatFlags::Left | TextFormatFlags::VerticalCenter | TextFormatFlags::SingleLine
            | TextFormatFlags::NoPrefix | TextFormatFlags::PreserveGraphicsClipping
            | TextFormatFlags::PreserveGraphicsTranslateTransform);
    // During a node move the marker replaces both the focus rectangle and the drop node's frame.
    if (IsMoving() && enabled_) {
        DrawInsertMarker(g, e.Node(), b);
        return;
    }
    if (e.State().testFlag(TreeNodeState::Focused))
        Platform::PlatformPaint::DrawFocusRectangle(
            g, b, fore, back.isValid() ? back : tree_->palette().color(QPalette::Base));
    if (e.Node() == dropTreeNode_)
        ControlPaint::DrawRectangleInner(g, b, fore);
}

void TreeRowMove::DrawInsertMarker(const DrawTreeNodeEventArgs& e) const
{
    if (enabled_)
        DrawInsertMarker(e.Graphics(), e.Node(), e.Bounds());
}

void TreeRowMove::DrawInsertMarker(QPainter& g, const TreeNode& node, const QRect& b) const
{
    if (node.IsNull() || node != target_)
        return;
    const int x1 = b.x();
    const int x2 = tree_->ClientRectangle().width();
    // The line lies one pixel inside the label's edge: for a label at y 40, the upper marker is
    // drawn at 41. The polygons below thicken both ends into small arrowheads.
    const int y = targetUpper_ ? b.y() + 1 : Platform::Bottom(b) - 1;
    const QColor color = Platform::SystemColors::ControlText();
    g.save();
    g.setRenderHint(QPainter::Antialiasing, false);
    g.setPen(QPen(color, 2));
    g.drawLine(x1, y, x2, y);
    ControlPaint::FillPolygon(g, QPolygon({ QPoint(x1, y - 1), QPoint(x1 + 3, y - 1), QPoint(x1, y - 2) }), color);
    ControlPaint::FillPolygon(g, QPolygon({ QPoint(x2, y - 1), QPoint(x2 - 3, y - 1), QPoint(x2, y - 2) }), color);
    ControlPaint::FillPolygon(g, QPolygon({ QPoint(x1, y), QPoint(x1 + 3, y), QPoint(x1, y + 1) }), color);
    ControlPaint::FillPolygon(g, QPolygon({ QPoint(x2, y), QPoint(x2 - 3, y), QPoint(x2, y + 1) }), color);
    g.restore();
}

QRect TreeRowMove::DragDropTargetRowsBounds(const TreeNode& node) const
{
    if (node.IsNull())
        return {};
    const QRect b = node.Bounds();
    if (b.isEmpty())
        return {};
    // The area starts one row above the label, so it covers the neighbouring row too: a label at y
    // 40 with rows of 20 starts at 20.
    const int top = b.y() - tree_->RowHeight();
    return QRect(0, top, tree_->ClientRectangle().width(), Platform::Bottom(b) - top);
}

void TreeRowMove::InvalidateDragDropTargetRows(const TreeNode& node)
{
    tree_->InvalidateRect(DragDropTargetRowsBounds(node));
}

// --- Buttons ---

void TreeRowMove::MoveUp()
{
    MoveBySibling(-1);
}

void TreeRowMove::MoveDown()
{
    MoveBySibling(1);
}

void TreeRowMove::MoveBySibling(int step)
{
    const TreeNode node = tree_->SelectedNode();
    // The first sibling cannot go up nor the last one down; UpdateButtonsBySiblings disables the
    // buttons by the same limits.
    if (!node || (step < 0 ? node.Index() <= 0 : node.NextNode().IsNull()))
        return;
    QPointer<TreeRowMove> self(this);
    TreeViewRowsMoveStartEventArgs start(node);
    host_->RaiseRowsMoveStart(start);
    if (!self || start.Cancel() || node.IsNull())
        return;
    // Up: before the previous sibling; down: after the next one (index + 2
    // counted before the node is taken out, index + 1 after).
    const int index = node.Index();
    // The index was read after the handler, which may have reordered the siblings. Moving B down
    // in A, B, C, D passes position 3 and index 2, giving A, C, B, D.
    TreeViewRowsMoveInsertEventArgs a(node, step < 0 ? index - 1 : index + 2);
    RunInsert(a, step < 0 ? index - 1 : index + 1);
}

void TreeRowMove::UpdateButtonsBySiblings()
{
    const TreeNode node = tree_->SelectedNode();
    buttons_.SetEnabled(node && node.Index() > 0, node && node.NextNode());
}

// --- Check boxes ---

void TreeRowMove::SetCheckedAll(bool checked)
{
    QPointer<TreeRowMove> self(this);
    VisitPreOrder(tree_->Nodes(), [&](const TreeNode& n) {
        n.SetChecked(checked);
        // SetChecked raises the tree's check events, whose handlers may destroy the tree, so the
        // walk must stop at once then.
        return self ? TreeVisit::Descend : TreeVisit::Stop;
    });
}

void TreeRowMove::AfterCheck(const TreeViewEventArgs& e)
{
    QPointer<TreeRowMove> self(this);
    tree_->PlatformTreeView::OnAfterCheck(e);
    // The SetChecked calls below raise AfterCheck again; changes reported as Unknown are not
    // spread further.
    if (!self || !checkLink_ || e.Action() == TreeViewAction::Unknown || e.Node().IsNull())
        return;
    const TreeNode node = e.Node();
    const bool checked = node.Checked();
    VisitPreOrder(node.Nodes(), [&](const TreeNode& n) {
        n.SetChecked(checked);
        return self ? TreeVisit::Descend : TreeVisit::Stop;
    });
    if (!self)
        return;
    // Runs from the parent up to the root, because each level reads the child flag just written
    // below it. Unchecking the last checked child unchecks the parent; one other checked child
    // keeps it checked.
    for (TreeNode a = node.Parent(); a; a = a.Parent()) {
        bool any = false;
        for (const TreeNode& c : a.Nodes()) {
            if (c.Checked()) {
                any = true;
                break;
            }
        }
        a.SetChecked(any);
        if (!self)
            return;
    }
}

// --- Folder path names ---

namespace {
const QString kFolder = QStringLiteral("Folder");
const QString kFile = QStringLiteral("File");
} // namespace

// An empty image key matches nodes of either kind. Names compare case-sensitively and the first
// match wins.
TreeNode TreeRowMove::FindByName(const TreeNodeCollection& nodes, const QString& name, const QString& imageKey)
{
    for (const TreeNode& n : nodes) {
        if (n.Name() == name && (imageKey.isEmpty() || n.ImageKey() == imageKey))
            return n;
    }
    return {};
}

TreeNode TreeRowMove::FindPath(const TreeNodeCollection& nodes, const TreeNode& start, const QStringList& parts,
    int first, const QString& folderKey, const QString& leafKey)
{
    if (parts.isEmpty())
        return {};
    TreeNodeCollection current = nodes;
    TreeNode folder = start;
    // All parts but the last must be folders, each searched among the children of the one before.
    for (int i = first; i < parts.size() - 1; ++i) {
        folder = FindByName(current, parts[i], folderKey);
        if (folder.IsNull())
            return {};
        current = folder.Nodes();
    }
    // A trailing separator leaves an empty last part, which means the folder itself: "\A\B\" gives
    // B, while "\A\c" looks for the leaf c in A.
    if (parts.last().isEmpty())
        return folder;
    return FindByName(current, parts.last(), leafKey);
}

// A folder ends in a backslash and other nodes do not: folder B in A gives "A\B\", file c in A
// gives "A\c". FindPath relies on that ending to tell them apart.
QString TreeRowMove::JoinedName(const TreeNode& node)
{
    if (node.IsNull())
        return {};
    QString name = node.Name();
    if (node.ImageKey() == kFolder)
        name += QLatin1Char('\\');
    for (TreeNode p = node.Parent(); p; p = p.Parent())
        name = p.Name() + QLatin1Char('\\') + name;
    return name;
}

// The leading backslash is what GetNode expects. Names that contain a backslash themselves would
// be split there and not be found again.
QString TreeRowMove::NodeFullName(const TreeNode& node)
{
    return node.IsNull() ? QString() : QLatin1Char('\\') + JoinedName(node);
}

TreeNode TreeRowMove::GetNode(const PlatformTreeView& tree, const QString& name)
{
    if (tree.Nodes().Count() == 0 || name.isEmpty())
        return {};
    const QStringList parts = name.split(QLatin1Char('\\'));
    if (parts.size() < 2)
        return {};
    // The search starts at part 1 because the text before the leading backslash is an empty part
    // 0. A name without any backslash was refused above.
    return FindPath(tree.Nodes(), TreeNode(), parts, 1, kFolder, kFile);
}

QStringList TreeRowMove::GetCollapseNames(const PlatformTreeView& tree)
{
    QStringList names;
    GetCollapseNames(tree.Nodes(), names);
    return names;
}

void TreeRowMove::GetCollapseNames(
    const TreeNodeCollection& nodes, QStringList& names, const std::function<QString(const TreeNode&)>& fullName)
{
    // Depth first through folders only.
    VisitPreOrder(nodes, [&](const TreeNode& n) {
        if (n.ImageKey() != kFolder)
            return TreeVisit::Skip;
        if (!n.IsExpanded())
            names.append(fullName(n));
        // Collapsed folders are entered too, so collapsed folders nested inside them are listed as
        // well, after their parent.
        return TreeVisit::Descend;
    });
}

void TreeRowMove::SetCollapseName(const TreeNode& node)
{
    // A stored name may no longer match a node; the null result of the lookup is then ignored.
    if (node)
        node.Collapse();
}

void TreeRowMove::SetCollapseNames(
    const std::optional<QStringList>& names, const std::function<TreeNode(const QString&)>& getNode)
{
    if (!names)
        return;
    // Only the listed nodes are collapsed. Nothing is expanded, so the other nodes keep their
    // state.
    for (const QString& name : *names)
        SetCollapseName(getNode(name));
}

} // namespace Orvane::Forms::Controls
