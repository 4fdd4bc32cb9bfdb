/*
 * The check state of a node is kept nowhere but in its state image index, which WriteState sets
 * and GetCheckBoxState reads back. A click or the space key goes through ToggleBox, which writes
 * the node, copies its state down the boxed subtree and recomputes the ancestors with Aggregate,
 * before listeners hear of it. The plain setters write a single node, so code that uses them has
 * to call the update methods itself to bring parents and children into line. SetNodes and GetNode
 * build and look up nodes by separator-joined names, and attached buttons run the whole-tree
 * actions.
 */
#include "Forms/Controls/trees/ThreeStateCheckTreeView.h"

#include "Forms/Controls/trees/TreeRowMove.h"
#include "host/Images.h"
#include "platform/Geometry.h"

#include <QKeyEvent>
#include <QMouseEvent>

namespace Orvane::Forms::Controls {

using TriState = ThreeStateCheckTreeView::CheckBoxState;

namespace {

// State image index <-> check state: 0 unchecked, 1 checked, 2 indeterminate.
TriState FromIndex(int index)
{
    // An index outside 0 to 2 reads as None, which makes this the inverse of ToIndex and its -1.
    switch (index) {
    case 0:
        return TriState::Unchecked;
    case 1:
        return TriState::Checked;
    case 2:
        return TriState::Indeterminate;
    default:
        return TriState::None;
    }
}

int ToIndex(TriState state)
{
    switch (state) {
    case TriState::Unchecked:
        return 0;
    case TriState::Checked:
        return 1;
    case TriState::Indeterminate:
        return 2;
    default:
        return -1;
    }
}

} // namespace

ThreeStateCheckTreeView::ThreeStateCheckTreeView(QWidget* parent) : PlatformTreeView(parent)
{
    // The order of the icons has to agree with FromIndex and ToIndex.
    SetStateImageList(Application::Images::CreateCheckBoxIconList());
    PlatformTreeView::SetItemHeight(16);
}

ThreeStateCheckTreeView::~ThreeStateCheckTreeView() = default;

int ThreeStateCheckTreeView::ItemHeight() const
{
    return Platform::RoundHalfEvenToInt(itemHeight);
}

void ThreeStateCheckTreeView::SetItemHeight(int value)
{
    itemHeight = value;
    PlatformTreeView::SetItemHeight(ItemHeight());
}

// The height is scaled unrounded, so repeated scaling does not pile up rounding errors: 16 scaled
// twice by 1.1 goes through 17.6 (shown as 18) to 19.36 (shown as 19), while scaling the rounded
// 18 would give 19.8 and show 20.
void ThreeStateCheckTreeView::ScaleControl(double, double factorY)
{
    itemHeight *= factorY;
    PlatformTreeView::SetItemHeight(ItemHeight());
    SetIndent(Platform::RoundHalfEvenToInt(Indent() * factorY));
}

void ThreeStateCheckTreeView::SetButton(QPointer<FlatButton>& slot, QMetaObject::Connection& connection,
    FlatButton* button, void (ThreeStateCheckTreeView::*action)())
{
    // The old connection goes first, or the previous button would keep triggering the action.
    // Dropping the stored connection rather than everything from that button leaves its other
    // roles in this tree intact. A null button only detaches.
    disconnect(connection);
    slot = button;
    if (button)
        connection = connect(button, &FlatButton::ButtonClick, this, action);
}

void ThreeStateCheckTreeView::SetExpandAllButton(FlatButton* button)
{
    SetButton(expandAllButton, expandAllConnection, button, &ThreeStateCheckTreeView::ExpandAllNodes);
}
void ThreeStateCheckTreeView::SetCollapseAllButton(FlatButton* button)
{
    SetButton(collapseAllButton, collapseAllConnection, button, &ThreeStateCheckTreeView::CollapseAllNodes);
}
void ThreeStateCheckTreeView::SetCheckAllButton(FlatButton* button)
{
    SetButton(checkAllButton, checkAllConnection, button, &ThreeStateCheckTreeView::CheckAll);
}
void ThreeStateCheckTreeView::SetUncheckAllButton(FlatButton* button)
{
    SetButton(uncheckAllButton, uncheckAllConnection, button, &ThreeStateCheckTreeView::UncheckAll);
}

// --- States ---

void ThreeStateCheckTreeView::WriteState(const TreeNode& node, CheckBoxState state)
{
    node.SetStateImageIndex(ToIndex(state));
}

// Touches this node alone. Follow it with UpdateCheckBoxOfChildNode and UpdateCheckBoxOfParentNode
// where the rest of the tree should agree.
void ThreeStateCheckTreeView::SetCheckBoxState(const TreeNode& node, CheckBoxState state)
{
    WriteState(node, state);
}

void ThreeStateCheckTreeView::SetCheckBoxState(const TreeNode& node, Qt::CheckState state)
{
    switch (static_cast<int>(state)) {
    case Qt::Unchecked:
        WriteState(node, TriState::Unchecked);
        break;
    case Qt::Checked:
        WriteState(node, TriState::Checked);
        break;
    case Qt::PartiallyChecked:
        WriteState(node, TriState::Indeterminate);
        break;
    default:
        WriteState(node, TriState::None);
        break;
    }
}

void ThreeStateCheckTreeView::SetCheckBox(const TreeNode& node, bool checked)
{
    WriteState(node, checked ? TriState::Checked : TriState::Unchecked);
}

void ThreeStateCheckTreeView::SetCheckBoxIndeterminate(const TreeNode& node)
{
    WriteState(node, TriState::Indeterminate);
}

TriState ThreeStateCheckTreeView::GetCheckBoxState(const TreeNode& node)
{
    return FromIndex(node.StateImageIndex());
}
bool ThreeStateCheckTreeView::IsCheckBoxUnchecked(const TreeNode& node)
{
    return GetCheckBoxState(node) == TriState::Unchecked;
}
bool ThreeStateCheckTreeView::IsCheckBoxChecked(const TreeNode& node)
{
    return GetCheckBoxState(node) == TriState::Checked;
}
bool ThreeStateCheckTreeView::IsCheckBoxIndeterminate(const TreeNode& node)
{
    return GetCheckBoxState(node) == TriState::Indeterminate;
}
bool ThreeStateCheckTreeView::IsCheckBoxCheckedOrIndeterminate(const TreeNode& node)
{
    const TriState s = GetCheckBoxState(node);
    return s == TriState::Checked || s == TriState::Indeterminate;
}
bool ThreeStateCheckTreeView::IsCheckBoxNone(const TreeNode& node)
{
    return GetCheckBoxState(node) == TriState::None;
}

// None has no counterpart here and becomes Unchecked, so a boxless node passed through this and
// back into SetCheckBoxState would gain a box.
Qt::CheckState ThreeStateCheckTreeView::ChangeWindowsFormState(CheckBoxState state)
{
    switch (state) {
    case TriState::Checked:
        return Qt::Checked;
    case TriState::Indeterminate:
        return Qt::PartiallyChecked;
    default:
        return Qt::Unchecked;
    }
}

// Boxless nodes do not count: checked, none, checked gives Checked. One indeterminate node, or a
// checked one beside an unchecked one, settles the result as Indeterminate at once. An empty
// collection, or one without boxes, gives None, which callers must tell apart from Unchecked.
TriState ThreeStateCheckTreeView::Aggregate(const TreeNodeCollection& nodes)
{
    bool any = false, checked = false, unchecked = false;
    for (const TreeNode& n : nodes) {
        switch (GetCheckBoxState(n)) {
        case TriState::None:
            continue;
        case TriState::Indeterminate:
            return TriState::Indeterminate;
        case TriState::Checked:
            checked = true;
            break;
        case TriState::Unchecked:
            unchecked = true;
            break;
        }
        any = true;
        if (checked && unchecked)
            return TriState::Indeterminate;
    }
    if (!any)
        return TriState::None;
    return checked ? TriState::Checked : TriState::Unchecked;
}

// Writes the aggregate even when it is None, so a node without boxed children loses its box;
// UpdateCheckBoxByChildNode leaves such a node as it is.
void ThreeStateCheckTreeView::SetCheckBoxByChild(const TreeNode& node)
{
    WriteState(node, Aggregate(node.Nodes()));
}

void ThreeStateCheckTreeView::UpdateCheckBoxOfChildNode(const TreeNode& node)
{
    const TriState state = GetCheckBoxState(node);
    // Passing None down would strip the boxes from the whole subtree.
    if (state == TriState::None)
        return;
    std::vector<TreeNode> stack { node };
    while (!stack.empty()) {
        const TreeNode n = stack.back();
        stack.pop_back();
        for (const TreeNode& c : n.Nodes()) {
            // A boxless child shields its descendants: it is not pushed, so boxes below it keep
            // their state.
            if (IsCheckBoxNone(c))
                continue;
            WriteState(c, state);
            stack.push_back(c);
        }
    }
}

// Call this after the node's own state is written. Each ancestor is computed from its direct
// children only, so the climb has to go from the bottom up; it ends at the root, at a boxless
// parent or where no child has a box.
void ThreeStateCheckTreeView::UpdateCheckBoxOfParentNode(const TreeNode& node)
{
    for (TreeNode p = node.Parent(); p && !IsCheckBoxNone(p); p = p.Parent()) {
        const TriState aggregate = Aggregate(p.Nodes());
        if (aggregate == TriState::None)
            return;
        WriteState(p, aggregate);
    }
}

void ThreeStateCheckTreeView::UpdateCheckBoxByChildNode()
{
    for (const TreeNode& n : Nodes())
        UpdateCheckBoxByChildNode(n);
}

void ThreeStateCheckTreeView::UpdateCheckBoxByChildNode(const TreeNode& node)
{
    // Post-order through boxed children with an explicit stack: a boxed child
    // with children is recomputed before it joins its parent's aggregate.
    struct Frame {
        TreeNode node;
        bool expanded;
    };
    std::vector<Frame> stack { { node, false } };
    while (!stack.empty()) {
        // This reference dies when push_back reallocates the vector, so the node is copied and the
        // flag set before any child is pushed.
        Frame& f = stack.back();
        if (!f.expanded) {
            f.expanded = true;
            const TreeNode n = f.node;
            const QList<TreeNode> children = n.Nodes().ToList();
            // Pushed in reverse so that the first child is handled first. Children without nodes
            // of their own are left out, as their state is taken as it stands.
            for (auto it = children.rbegin(); it != children.rend(); ++it) {
                if (!IsCheckBoxNone(*it) && it->Nodes().Count() > 0)
                    stack.push_back({ *it, false });
            }
            continue;
        }
        // Second visit: the frame is on top again, so the children pushed above it are finished
        // and their states can be aggregated.
        const TreeNode n = f.node;
        stack.pop_back();
        const TriState aggregate = Aggregate(n.Nodes());
        if (aggregate != TriState::None)
            WriteState(n, aggregate);
    }
}

// Boxless nodes stay boxless here, whereas SetCheckBoxOfAll gives every node a box.
void ThreeStateCheckTreeView::UpdateCheckBoxOfAll(bool checked)
{
    UpdateCheckBoxOfAll(Nodes(), checked, true);
}

void ThreeStateCheckTreeView::SetCheckBoxOfAll(bool checked)
{
    UpdateCheckBoxOfAll(Nodes(), checked, false);
}

void ThreeStateCheckTreeView::UpdateCheckBoxOfAll(
    const TreeNodeCollection& nodes, bool checked, bool isEffectivenessChecked)
{
    const TriState state = checked ? TriState::Checked : TriState::Unchecked;
    // The visit goes on below boxless nodes too, unlike UpdateCheckBoxOfChildNode. No parent needs
    // recomputing, because every box visited ends in the same state.
    VisitPreOrder(nodes, [&](const TreeNode& n) {
        if (!isEffectivenessChecked || !IsCheckBoxNone(n))
            WriteState(n, state);
        return TreeVisit::Descend;
    });
}

bool ThreeStateCheckTreeView::ContainsChecked() const
{
    return ContainsChecked(Nodes());
}

// Only Checked counts; an indeterminate node does not stop the search but is descended into. The
// visit ends at the first match, so a later node cannot overwrite the result.
bool ThreeStateCheckTreeView::ContainsChecked(const TreeNodeCollection& nodes)
{
    bool found = false;
    VisitPreOrder(nodes, [&](const TreeNode& n) {
        found = IsCheckBoxChecked(n);
        return found ? TreeVisit::Stop : TreeVisit::Descend;
    });
    return found;
}

// Walks both subtrees in step and pairs children by position, not by name. None is copied as well,
// so boxes can disappear from the target.
void ThreeStateCheckTreeView::CopyCheckBoxState(const TreeNode& sourceNode, const TreeNode& specifiedNode)
{
    if (sourceNode.IsNull() || specifiedNode.IsNull())
        return;
    std::vector<std::pair<TreeNode, TreeNode>> stack { { sourceNode, specifiedNode } };
    while (!stack.empty()) {
        const auto [source, target] = stack.back();
        stack.pop_back();
        WriteState(target, GetCheckBoxState(source));
        // With five source children and three target children, the first three pairs are copied
        // and the other two ignored.
        const int count = std::min(source.Nodes().Count(), target.Nodes().Count());
        for (int i = count - 1; i >= 0; --i)
            stack.push_back({ source.Nodes().Item(i), target.Nodes().Item(i) });
    }
    // The copied state may disagree with the target's siblings, so its ancestors are recomputed.
    if (specifiedNode.Parent())
        UpdateCheckBoxOfParentNode(specifiedNode);
}

QList<TreeNode> ThreeStateCheckTreeView::GetAllNodes(const TreeNodeCollection& nodes)
{
    QList<TreeNode> all;
    VisitPreOrder(nodes, [&](const TreeNode& n) {
        all.append(n);
        return TreeVisit::Descend;
    });
    return all;
}

TreeNode ThreeStateCheckTreeView::GetTopNode(const TreeNode& node)
{
    TreeNode top = node;
    while (top.Parent())
        top = top.Parent();
    return top;
}

void ThreeStateCheckTreeView::ExpandIndeterminateNode()
{
    ExpandIndeterminateNode(Nodes());
}

void ThreeStateCheckTreeView::ExpandIndeterminateNode(const TreeNodeCollection& nodes)
{
    // Works on a list made beforehand, so handlers that change the tree during an expansion do not
    // disturb the loop.
    for (const TreeNode& n : GetAllNodes(nodes)) {
        if (n.Nodes().Count() > 0 && IsCheckBoxIndeterminate(n))
            n.Expand();
    }
}

// Call this before SetNodes, which hands the two stored keys to the nodes it creates. The keys are
// kept even when there are no image stores.
void ThreeStateCheckTreeView::InitImageList(const QString& parentImageKey, const QString& childImageKey)
{
    parentImageName = parentImageKey;
    childImageName = childImageKey;
    if (Application::HasImageStores())
        SetImageList(Application::SmallImages().CreateImageList(16, 16, { parentImageKey, childImageKey }));
}

// With "/" as separator, "A/B/C" and "A/B/D" give group A, in it group B, and in that the leaves C
// and D. Existing nodes are reused, so repeated names or calls merge instead of duplicating. No
// check state is written here.
void ThreeStateCheckTreeView::SetNodes(const std::optional<QStringList>& names, const QString& splitKey)
{
    if (!names)
        return;
    for (const QString& name : *names) {
        // An empty separator keeps the name whole; split would otherwise cut it into single
        // characters.
        const QStringList parts = splitKey.isEmpty() ? QStringList { name } : name.split(splitKey);
        TreeNodeCollection current = Nodes();
        for (int i = 0; i < parts.size() - 1; ++i) {
            TreeNode group = TreeRowMove::FindByName(current, parts[i]);
            if (group.IsNull())
                group = current.Add(parts[i], parts[i], parentImageName);
            current = group.Nodes();
        }
        // The list has at least one part, even for an empty name. A trailing separator leaves the
        // last part empty: "A/B/" creates the groups and no leaf.
        const QString& last = parts.last();
        if (last.isEmpty())
            continue;
        if (TreeRowMove::FindByName(current, last).IsNull())
            current.Add(last, last, childImageName);
    }
}

// Splits as SetNodes does, so the separator has to be the one the nodes were built with. An empty
// tree or name gives a null node.
TreeNode ThreeStateCheckTreeView::GetNode(const QString& name, const QString& splitKey) const
{
    if (Nodes().Count() == 0 || name.isEmpty())
        return {};
    const QStringList parts = splitKey.isEmpty() ? QStringList { name } : name.split(splitKey);
    return TreeRowMove::FindPath(Nodes(), TreeNode(), parts, 0, QString(), QString());
}

// Only nodes without children are reported, by name and not by path, so leaves of the same name in
// different groups appear once each.
QStringList ThreeStateCheckTreeView::GetUnCheckedChildNames() const
{
    QStringList names;
    VisitPreOrder(Nodes(), [&](const TreeNode& n) {
        if (n.Nodes().Count() == 0 && IsCheckBoxUnchecked(n))
            names.append(n.Name());
        return TreeVisit::Descend;
    });
    return names;
}

bool ThreeStateCheckTreeView::IsCheckedForTargetChildNames(const QStringList& names) const
{
    bool found = false;
    VisitPreOrder(Nodes(), [&](const TreeNode& n) {
        // A checked group with a matching name does not count; the node must have no children.
        found = n.Nodes().Count() == 0 && IsCheckBoxChecked(n) && names.contains(n.Name());
        return found ? TreeVisit::Stop : TreeVisit::Descend;
    });
    return found;
}

bool ThreeStateCheckTreeView::HitTestCheckBox(const QPoint& p) const
{
    return HitTest(p).Location == TreeViewHitTestLocations::StateImage;
}

// --- Buttons ---

void ThreeStateCheckTreeView::ExpandAllNodes()
{
    // Handlers that run during the expansion may delete the tree, so the notification is sent only
    // if it still exists.
    QPointer<ThreeStateCheckTreeView> self(this);
    ExpandAll();
    if (self)
        OnAfterExpandAll();
}

void ThreeStateCheckTreeView::CollapseAllNodes()
{
    QPointer<ThreeStateCheckTreeView> self(this);
    // Read before collapsing, because afterwards the original selection may be gone.
    const TreeNode selected = SelectedNode();
    CollapseAll();
    if (!self)
        return;
    // Collapsing moves a selection inside a folder up to the folder; the
    // setting keeps the node the user had selected.
    if (selected && SelectedNode() != selected && keepSelectAfterCollapseAll)
        SetSelectedNode(selected);
    // Restoring the selection can run handlers too, hence the second test.
    if (self)
        OnAfterCollapseAll();
}

void ThreeStateCheckTreeView::CheckAll()
{
    UpdateCheckBoxOfAll(true);
    emit CheckAllButtonClick();
}

void ThreeStateCheckTreeView::UncheckAll()
{
    UpdateCheckBoxOfAll(false);
    emit UnCheckAllButtonClick();
}

void ThreeStateCheckTreeView::OnAfterExpandAll()
{
    emit AfterExpandAll();
}

void ThreeStateCheckTreeView::OnAfterCollapseAll()
{
    emit AfterCollapseAll();
}

// --- Clicks ---

void ThreeStateCheckTreeView::OnCheckBoxClick(const TreeNodeMouseClickEventArgs& e)
{
    emit CheckBoxClick(e);
}

void ThreeStateCheckTreeView::OnNodeMouseClick(const TreeNodeMouseClickEventArgs& e)
{
    QPointer<ThreeStateCheckTreeView> self(this);
    PlatformTreeView::OnNodeMouseClick(e);
    if (!self || e.Button() != Qt::LeftButton)
        return;
    // The base call above may have run handlers that changed the tree, so the point is tested
    // again and must still lie on the box of the same node.
    const TreeViewHitTestInfo hit = HitTest(e.Location());
    const TreeNode node = e.Node();
    if (node.IsNull() || hit.Node != node || hit.Location != TreeViewHitTestLocations::StateImage
        || IsCheckBoxNone(node))
        return;
    // Toggled before the notification, so listeners see the new states.
    ToggleBox(node);
    OnCheckBoxClick(e);
}

// Unchecked and indeterminate both become Checked; only Checked is cleared. The node is written
// first because both updates read its state. Callers must rule out None, or a boxless node would
// gain a box.
void ThreeStateCheckTreeView::ToggleBox(const TreeNode& node)
{
    WriteState(node, IsCheckBoxChecked(node) ? TriState::Unchecked : TriState::Checked);
    UpdateCheckBoxOfChildNode(node);
    UpdateCheckBoxOfParentNode(node);
}

void ThreeStateCheckTreeView::keyPressEvent(QKeyEvent* e)
{
    const TreeNode node = SelectedNode();
    if (e->key() == Qt::Key_Space && e->modifiers() == Qt::NoModifier && node && !IsCheckBoxNone(node)) {
        ToggleBox(node);
        // The centre of the box stands in for the pointer position, so listeners get the same kind
        // of event as from a single left click. With a modifier held, or on a boxless node, the
        // key goes to the platform.
        const QRect box = NodeLayout(node).StateImage;
        OnCheckBoxClick(TreeNodeMouseClickEventArgs(node, Qt::LeftButton, 1, box.center().x(), box.center().y()));
        e->accept();
        return;
    }
    PlatformTreeView::keyPressEvent(e);
}

void ThreeStateCheckTreeView::mouseDoubleClickEvent(QMouseEvent* e)
{
    // The platform would toggle the box behind the tree's back.
    if (e->button() == Qt::LeftButton && HitTestCheckBox(e->position().toPoint())) {
        e->accept();
        return;
    }
    PlatformTreeView::mouseDoubleClickEvent(e);
}

} // namespace Orvane::Forms::Controls
