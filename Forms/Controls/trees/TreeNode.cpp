/*
 * Stores a tree as records in one array, addressed by integer id, and offers it to Qt views and to
 * calling code. TreeStore changes the structure, TreeModel reads it for the view, and TreeNode and
 * TreeNodeCollection are small handles made of the store, an id and a generation. A structural
 * change goes through Attach, Detach or RemoveChildren, which wrap it in the model's begin and end
 * calls. In a record, parent -1 means root level and -2 means detached. Row numbers are cached and
 * recomputed only when read after a change.
 */
#include "Forms/Controls/trees/TreeNode.h"

#include "Forms/Controls/trees/PlatformTreeView.h"
#include "Forms/Controls/trees/TreeStoreDetail.h"

#include <algorithm>

namespace Orvane::Forms::Controls {

namespace Detail {

// Returns the cached row, renumbering the whole sibling list first if it is marked dirty. A
// hundred inserts at the front with no read in between thus cost one renumbering. The node must be
// attached, because a parent of -2 would be taken for root level.
int TreeStore::RowOf(int id)
{
    const int parent = nodes[id].parent;
    const bool dirty = parent < 0 ? rootsDirty : nodes[parent].rowsDirty;
    if (dirty)
        Renumber(parent);
    return nodes[id].row;
}

void TreeStore::Renumber(int parent)
{
    const std::vector<int>& children = Children(parent);
    for (int i = 0; i < static_cast<int>(children.size()); ++i)
        nodes[children[i]].row = i;
    if (parent < 0)
        rootsDirty = false;
    else
        nodes[parent].rowsDirty = false;
}

QModelIndex TreeStore::IndexOf(int id)
{
    if (!ValidId(id) || !model)
        return {};
    return model->Make(RowOf(id), id);
}

// Makes a detached record, reusing the most recently freed slot if there is one. The caller must
// attach it before it shows up in the tree.
int TreeStore::Create(const QString& key, const QString& text)
{
    int id;
    if (!freeIds.empty()) {
        id = freeIds.back();
        freeIds.pop_back();
        // The generation is saved because the reset below wipes it, then raised by one. If slot 7
        // was freed at generation 3 it returns as 4, and an old handle holding (7, 3) no longer
        // matches.
        const quint32 gen = nodes[id].gen + 1;
        nodes[id] = NodeData();
        nodes[id].gen = gen;
    } else {
        id = static_cast<int>(nodes.size());
        nodes.emplace_back();
    }
    // The reference is taken only now, because the branch above may have grown the array or
    // replaced the record.
    NodeData& n = nodes[id];
    n.alive = true;
    n.parent = -2; // detached
    n.name = key;
    n.text = text;
    ++liveCount;
    return id;
}

// Links a detached node under parent, where -1 stands for the root level. The index is clamped, so
// 9 in a list of three becomes 3 and the node goes last.
void TreeStore::Attach(int parent, int index, int id)
{
    std::vector<int>& children = Children(parent);
    const int count = static_cast<int>(children.size());
    index = std::clamp(index, 0, count);
    // During a model reset single changes are not reported, since a reset makes the views read
    // everything again anyway.
    const bool notify = model && !resetting;
    if (notify)
        model->BeginInsert(parent < 0 ? QModelIndex() : IndexOf(parent), index, index);
    children.insert(children.begin() + index, id);
    nodes[id].parent = parent;
    nodes[id].row = index;
    // Appending shifts no sibling, so the cached rows stay right. An insert further forward moves
    // the later ones and marks the list dirty; the new node's own row is already correct.
    if (index != count) {
        if (parent < 0)
            rootsDirty = true;
        else
            nodes[parent].rowsDirty = true;
    }
    if (notify) {
        model->EndInsert();
        // A node marked expanded while it had no children opens in the view
        // with its first child.
        if (parent >= 0 && count == 0 && nodes[parent].expanded && view)
            view->SyncExpanded(parent);
    }
}

// Unlinks the node but keeps its record and its subtree, so it can be attached elsewhere or freed.
// A node that is already detached is left alone.
void TreeStore::Detach(int id)
{
    const int parent = nodes[id].parent;
    if (parent == -2)
        return;
    // Must be read before the erase, as both the model call and the erase need the old position.
    const int row = RowOf(id);
    const bool notify = model && !resetting;
    if (notify)
        model->BeginRemove(parent < 0 ? QModelIndex() : IndexOf(parent), row, row);
    std::vector<int>& children = Children(parent);
    children.erase(children.begin() + row);
    // The size is already one smaller here. Removing row 3 of four leaves size 3, so nothing
    // shifts; removing row 1 leaves later siblings with old numbers.
    if (row != static_cast<int>(children.size())) {
        if (parent < 0)
            rootsDirty = true;
        else
            nodes[parent].rowsDirty = true;
    }
    nodes[id].parent = -2;
    if (notify)
        model->EndRemove();
}

// The model isn't told from here, so the node must be detached first. Its descendants go with it
// and need no detaching of their own.
void TreeStore::Free(int id)
{
    // Frees a detached subtree with an explicit stack: deep trees must not
    // exhaust the call stack.
    std::vector<int> stack { id };
    while (!stack.empty()) {
        const int n = stack.back();
        stack.pop_back();
        for (int c : nodes[n].children)
            stack.push_back(c);
        // The view hears of the removal while the record is still alive and its fields can still
        // be read.
        if (view)
            view->NodeRemoved(n);
        NodeData& d = nodes[n];
        d.alive = false;
        d.children.clear();
        // A freed slot may wait a long time for reuse, so its child list is asked to give back its
        // memory.
        d.children.shrink_to_fit();
        d.extra.reset();
        freeIds.push_back(n);
        --liveCount;
    }
}

void TreeStore::Remove(int id)
{
    Detach(id);
    Free(id);
}

// Reports the children as one removed range instead of one removal each. The records are freed
// only after EndRemove, so they still exist while the views react.
void TreeStore::RemoveChildren(int parent)
{
    std::vector<int>& children = Children(parent);
    if (children.empty())
        return;
    const bool notify = model && !resetting;
    if (notify)
        model->BeginRemove(parent < 0 ? QModelIndex() : IndexOf(parent), 0, static_cast<int>(children.size()) - 1);
    std::vector<int> taken;
    taken.swap(children);
    for (int c : taken)
        nodes[c].parent = -2;
    // An empty list has no rows to renumber, so the flag can be cleared.
    if (parent < 0)
        rootsDirty = false;
    else
        nodes[parent].rowsDirty = false;
    if (notify)
        model->EndRemove();
    for (int c : taken)
        Free(c);
}

// A node counts as its own ancestor here. The walk ends at a root or a detached node, as both have
// a negative parent.
bool TreeStore::IsSelfOrAncestor(int ancestor, int id) const
{
    for (int n = id; n >= 0; n = nodes[n].parent) {
        if (n == ancestor)
            return true;
    }
    return false;
}

// Counts the ancestors, so a root node has level 0.
int TreeStore::Level(int id) const
{
    int level = 0;
    for (int n = nodes[id].parent; n >= 0; n = nodes[n].parent)
        ++level;
    return level;
}

// Without a sorter the new node goes last. With one, a binary search finds the place, which relies
// on the siblings being in sorted order already. Equal nodes keep their order of arrival: 20 added
// to 10, 20, 20, 30 gets index 3.
int TreeStore::SortedIndex(int parent, int id)
{
    const std::vector<int>& children = Children(parent);
    if (!view || !view->TreeViewNodeSorter())
        return static_cast<int>(children.size());
    const TreeNodeComparer& sorter = view->TreeViewNodeSorter();
    // After the last sibling that does not sort after the new node.
    auto it = std::upper_bound(
        children.begin(), children.end(), id, [&](int a, int b) { return sorter(Handle(a), Handle(b)) < 0; });
    return static_cast<int>(it - children.begin());
}

// --- Model ---

QModelIndex TreeModel::index(int row, int column, const QModelIndex& parent) const
{
    if (column != 0 || row < 0)
        return {};
    // Children(-1) gives the root list, so an invalid parent index needs no separate path.
    int pid = -1;
    if (parent.isValid()) {
        pid = static_cast<int>(parent.internalId());
        if (!store_->ValidId(pid))
            return {};
    }
    const std::vector<int>& children = store_->Children(pid);
    if (row >= static_cast<int>(children.size()))
        return {};
    // The index carries the node's id and not a pointer, so parent, rowCount and data can check it
    // with ValidId before they touch a record.
    return createIndex(row, 0, static_cast<quintptr>(children[row]));
}

QModelIndex TreeModel::parent(const QModelIndex& child) const
{
    if (!child.isValid())
        return {};
    const int id = static_cast<int>(child.internalId());
    if (!store_->ValidId(id))
        return {};
    const int p = store_->nodes[id].parent;
    if (p < 0)
        return {};
    // The row needed is the parent's place among its own siblings, not the child's, and asking for
    // it may renumber that list.
    return createIndex(store_->RowOf(p), 0, static_cast<quintptr>(p));
}

int TreeModel::rowCount(const QModelIndex& parent) const
{
    if (!parent.isValid())
        return static_cast<int>(store_->roots.size());
    // By Qt's convention only column 0 has children.
    if (parent.column() != 0)
        return 0;
    const int id = static_cast<int>(parent.internalId());
    return store_->ValidId(id) ? static_cast<int>(store_->nodes[id].children.size()) : 0;
}

int TreeModel::columnCount(const QModelIndex&) const
{
    return 1;
}

bool TreeModel::hasChildren(const QModelIndex& parent) const
{
    return rowCount(parent) > 0;
}

QVariant TreeModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return {};
    const int id = static_cast<int>(index.internalId());
    if (!store_->ValidId(id))
        return {};
    const NodeData& n = store_->nodes[id];
    switch (role) {
    case Qt::DisplayRole:
        return n.text;
    case Qt::ToolTipRole:
        return n.extra && !n.extra->toolTip.isEmpty() ? QVariant(n.extra->toolTip) : QVariant();
    default:
        return {};
    }
}

Qt::ItemFlags TreeModel::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    // A leaf says so, which spares the view its expansion look-ups.
    const int id = static_cast<int>(index.internalId());
    if (store_->ValidId(id) && store_->nodes[id].children.empty())
        return Qt::ItemIsEnabled | Qt::ItemNeverHasChildren;
    return Qt::ItemIsEnabled;
}

} // namespace Detail

// --- TreeNode ---

using Detail::NodeData;

// Returns the fallback for a null handle, otherwise binds n to the node's record. With no argument
// it becomes a plain return for void methods. It expands to several statements and declares n, so
// it belongs at the top of a function body, once, and not under an unbraced if.
#define ORVANE_NODE_OR(fallback)                                                                                       \
    if (IsNull())                                                                                                      \
        return fallback;                                                                                               \
    NodeData& n = store_->nodes[id_];

// A handle is null if it never had a store or if its node has been freed. A slot reused by another
// node doesn't revive it, because the generation differs.
bool TreeNode::IsNull() const
{
    return !store_ || !store_->Valid(id_, gen_);
}

PlatformTreeView* TreeNode::TreeView() const
{
    return IsNull() ? nullptr : store_->view;
}

QString TreeNode::Text() const
{
    ORVANE_NODE_OR(QString());
    return n.text;
}
void TreeNode::SetText(const QString& value) const
{
    ORVANE_NODE_OR();
    if (n.text == value)
        return;
    n.text = value;
    store_->view->NodeChanged(id_);
}
QString TreeNode::Name() const
{
    ORVANE_NODE_OR(QString());
    return n.name;
}
void TreeNode::SetName(const QString& value) const
{
    ORVANE_NODE_OR();
    n.name = value;
}
QString TreeNode::ImageKey() const
{
    ORVANE_NODE_OR(QString());
    return n.imageKey;
}
// Key and index exclude each other: setting the key resets the index to -1, and SetImageIndex
// clears the key.
void TreeNode::SetImageKey(const QString& value) const
{
    ORVANE_NODE_OR();
    n.imageKey = value;
    n.imageIndex = -1;
    store_->view->NodeChanged(id_);
}
QString TreeNode::SelectedImageKey() const
{
    ORVANE_NODE_OR(QString());
    // The extra part exists only once one of its fields has been set. Readers test for it and
    // return a default, so reading doesn't allocate.
    return n.extra ? n.extra->selectedImageKey : QString();
}
void TreeNode::SetSelectedImageKey(const QString& value) const
{
    ORVANE_NODE_OR();
    n.Extra().selectedImageKey = value;
    n.selectedImageIndex = -1;
    store_->view->NodeChanged(id_);
}
int TreeNode::ImageIndex() const
{
    ORVANE_NODE_OR(-1);
    return n.imageIndex;
}
void TreeNode::SetImageIndex(int value) const
{
    ORVANE_NODE_OR();
    n.imageIndex = value;
    n.imageKey.clear();
    store_->view->NodeChanged(id_);
}
int TreeNode::SelectedImageIndex() const
{
    ORVANE_NODE_OR(-1);
    return n.selectedImageIndex;
}
void TreeNode::SetSelectedImageIndex(int value) const
{
    ORVANE_NODE_OR();
    n.selectedImageIndex = value;
    // Only an existing extra part can hold a key, so none is created just to clear it.
    if (n.extra)
        n.extra->selectedImageKey.clear();
    store_->view->NodeChanged(id_);
}
int TreeNode::StateImageIndex() const
{
    ORVANE_NODE_OR(-1);
    return n.stateImageIndex;
}
void TreeNode::SetStateImageIndex(int value) const
{
    ORVANE_NODE_OR();
    if (n.stateImageIndex == value)
        return;
    n.stateImageIndex = value;
    store_->view->NodeChanged(id_);
}
// Derived from the state image: -1 and 0 read as unchecked, 1 and above as checked. A third state
// with a higher index therefore also reads as checked.
bool TreeNode::Checked() const
{
    ORVANE_NODE_OR(false);
    return n.stateImageIndex >= 1;
}
void TreeNode::SetChecked(bool value) const
{
    if (IsNull())
        return;
    store_->view->SetNodeChecked(*this, value, TreeViewAction::Unknown);
}
QVariant TreeNode::Tag() const
{
    ORVANE_NODE_OR(QVariant());
    return n.extra ? n.extra->tag : QVariant();
}
void TreeNode::SetTag(const QVariant& value) const
{
    ORVANE_NODE_OR();
    n.Extra().tag = value;
}
QColor TreeNode::ForeColor() const
{
    ORVANE_NODE_OR(QColor());
    return n.extra ? n.extra->fore : QColor();
}
void TreeNode::SetForeColor(const QColor& value) const
{
    ORVANE_NODE_OR();
    n.Extra().fore = value;
    store_->view->NodeChanged(id_);
}
QColor TreeNode::BackColor() const
{
    ORVANE_NODE_OR(QColor());
    return n.extra ? n.extra->back : QColor();
}
void TreeNode::SetBackColor(const QColor& value) const
{
    ORVANE_NODE_OR();
    n.Extra().back = value;
    store_->view->NodeChanged(id_);
}
std::optional<QFont> TreeNode::NodeFont() const
{
    ORVANE_NODE_OR(std::nullopt);
    return n.extra ? n.extra->font : std::nullopt;
}
void TreeNode::SetNodeFont(const std::optional<QFont>& value) const
{
    ORVANE_NODE_OR();
    n.Extra().font = value;
    store_->view->NodeChanged(id_);
}
QString TreeNode::ToolTipText() const
{
    ORVANE_NODE_OR(QString());
    return n.extra ? n.extra->toolTip : QString();
}
// No repaint is asked for, because the model reads the tool tip when the view requests it.
void TreeNode::SetToolTipText(const QString& value) const
{
    ORVANE_NODE_OR();
    n.Extra().toolTip = value;
}

TreeNode TreeNode::Parent() const
{
    ORVANE_NODE_OR(TreeNode());
    return n.parent >= 0 ? store_->Handle(n.parent) : TreeNode();
}
// Gives -1 for a null or a detached node. The detached test matters because RowOf would treat such
// a node as a root.
int TreeNode::Index() const
{
    if (IsNull() || store_->nodes[id_].parent == -2)
        return -1;
    return store_->RowOf(id_);
}
int TreeNode::Level() const
{
    if (IsNull())
        return -1;
    return store_->Level(id_);
}
// A null node yields an invalid collection, which counts 0 and whose Add returns a null node, so
// calls can be chained without a test.
TreeNodeCollection TreeNode::Nodes() const
{
    if (IsNull())
        return TreeNodeCollection(nullptr, -1, 0);
    return TreeNodeCollection(store_, id_, gen_);
}
TreeNode TreeNode::FirstNode() const
{
    ORVANE_NODE_OR(TreeNode());
    return n.children.empty() ? TreeNode() : store_->Handle(n.children.front());
}
TreeNode TreeNode::LastNode() const
{
    ORVANE_NODE_OR(TreeNode());
    return n.children.empty() ? TreeNode() : store_->Handle(n.children.back());
}
// The index test covers null and detached handles before the store is touched.
TreeNode TreeNode::NextNode() const
{
    const int i = Index();
    if (i < 0)
        return {};
    const std::vector<int>& siblings = store_->Children(store_->nodes[id_].parent);
    return i + 1 < static_cast<int>(siblings.size()) ? store_->Handle(siblings[i + 1]) : TreeNode();
}
TreeNode TreeNode::PrevNode() const
{
    const int i = Index();
    if (i <= 0)
        return {};
    return store_->Handle(store_->Children(store_->nodes[id_].parent)[i - 1]);
}
// Gives the first child of an expanded node, otherwise the next sibling of the node or of its
// nearest ancestor that has one. Visible means not hidden by a collapsed ancestor; the result may
// be scrolled out of sight.
TreeNode TreeNode::NextVisibleNode() const
{
    if (IsNull() || !IsVisible())
        return {};
    const NodeData& n = store_->nodes[id_];
    if (n.expanded && !n.children.empty())
        return store_->Handle(n.children.front());
    for (TreeNode t = *this; t; t = t.Parent()) {
        if (TreeNode next = t.NextNode())
            return next;
    }
    return {};
}
// Walks the tree without regard to expansion. With A holding B and C, followed by D, the order is
// A, B, C, D: from C the loop climbs to A and returns D. After the last node the result is null.
TreeNode NextInPreOrder(const TreeNode& node)
{
    if (node.IsNull())
        return {};
    if (const TreeNode first = node.FirstNode())
        return first;
    for (TreeNode n = node; n; n = n.Parent()) {
        if (const TreeNode next = n.NextNode())
            return next;
    }
    return {};
}

// The reverse walk: the deepest last descendant of the previous sibling, or the parent if there is
// no such sibling. With A holding B and C, followed by D, it goes from D to C and from B to A.
TreeNode PrevInPreOrder(const TreeNode& node)
{
    if (node.IsNull())
        return {};
    TreeNode prev = node.PrevNode();
    if (prev.IsNull())
        return node.Parent();
    while (const TreeNode last = prev.LastNode())
        prev = last;
    return prev;
}

TreeNode TreeNode::PrevVisibleNode() const
{
    if (IsNull() || !IsVisible())
        return {};
    TreeNode prev = PrevNode();
    if (!prev)
        return Parent();
    // Goes down only through expanded nodes, so a collapsed sibling is itself the answer.
    while (prev.IsExpanded() && prev.Nodes().Count() > 0)
        prev = prev.LastNode();
    return prev;
}
QString TreeNode::FullPath() const
{
    if (IsNull())
        return {};
    QStringList parts;
    for (int id = id_; id >= 0; id = store_->nodes[id].parent)
        parts.prepend(store_->nodes[id].text);
    return parts.join(store_->view->PathSeparator());
}
bool TreeNode::IsExpanded() const
{
    ORVANE_NODE_OR(false);
    return n.expanded;
}
bool TreeNode::IsSelected() const
{
    return !IsNull() && store_->view->SelectedNode() == *this;
}
// True when every ancestor is expanded, whatever the scroll position. The node's own expanded flag
// plays no part, and a detached node is never visible.
bool TreeNode::IsVisible() const
{
    ORVANE_NODE_OR(false);
    if (n.parent == -2)
        return false;
    for (int p = n.parent; p >= 0; p = store_->nodes[p].parent) {
        if (!store_->nodes[p].expanded)
            return false;
    }
    return true;
}
void TreeNode::Expand() const
{
    if (!IsNull())
        store_->view->ExpandNode(*this, TreeViewAction::Unknown);
}
void TreeNode::ExpandAll() const
{
    if (IsNull())
        return;
    // Expanding may run host code that deletes the view, so the walk stops as soon as the guarded
    // pointer is empty.
    QPointer<PlatformTreeView> view(store_->view);
    VisitPreOrder(QList<TreeNode> { *this }, [&](const TreeNode& t) {
        t.Expand();
        return view ? TreeVisit::Descend : TreeVisit::Stop;
    });
}
void TreeNode::Collapse() const
{
    Collapse(false);
}
void TreeNode::Collapse(bool ignoreChildren) const
{
    if (!IsNull())
        store_->view->CollapseNode(*this, TreeViewAction::Unknown, ignoreChildren);
}
void TreeNode::Toggle() const
{
    if (IsExpanded())
        Collapse(true);
    else
        Expand();
}
// Expands the collapsed ancestors from the nearest upwards, then scrolls to the node.
void TreeNode::EnsureVisible() const
{
    if (IsNull())
        return;
    for (TreeNode p = Parent(); p; p = p.Parent()) {
        if (!p.IsExpanded())
            p.Expand();
    }
    // Tested again because expanding may run host code that removes the node.
    if (!IsNull())
        store_->view->scrollTo(store_->IndexOf(id_));
}
void TreeNode::Remove() const
{
    if (!IsNull())
        store_->Remove(id_);
}
// The label's rectangle only, not the full row.
QRect TreeNode::Bounds() const
{
    if (IsNull())
        return {};
    return store_->view->NodeLayout(*this).Label;
}

#undef ORVANE_NODE_OR

// --- TreeNodeCollection ---

bool TreeNodeCollection::Valid() const
{
    if (!store_)
        return false;
    // The root collection has no owning node whose generation could run out, so a store is enough
    // for it.
    return parentId_ < 0 || store_->Valid(parentId_, parentGen_);
}

int TreeNodeCollection::Count() const
{
    return Valid() ? static_cast<int>(store_->Children(parentId_).size()) : 0;
}

TreeNode TreeNodeCollection::Item(int index) const
{
    if (!Valid())
        return {};
    const std::vector<int>& children = store_->Children(parentId_);
    if (index < 0 || index >= static_cast<int>(children.size()))
        return {};
    return store_->Handle(children[index]);
}

TreeNode TreeNodeCollection::Item(const QString& key) const
{
    return Item(IndexOfKey(key));
}

TreeNode TreeNodeCollection::Add(const QString& text)
{
    return Add(QString(), text);
}

// The node is created before its place is looked up, because the sorter compares handles and needs
// the text in the record.
TreeNode TreeNodeCollection::Add(const QString& key, const QString& text)
{
    if (!Valid())
        return {};
    const int id = store_->Create(key, text);
    store_->Attach(parentId_, store_->SortedIndex(parentId_, id), id);
    return store_->Handle(id);
}

TreeNode TreeNodeCollection::Add(const QString& key, const QString& text, const QString& imageKey)
{
    return Add(key, text, imageKey, imageKey);
}

// The image keys are written before Attach, as attaching tells the view, which may then draw the
// node. A selected key equal to the normal one isn't stored, so SelectedImageKey returns an empty
// string for it.
TreeNode TreeNodeCollection::Add(
    const QString& key, const QString& text, const QString& imageKey, const QString& selectedImageKey)
{
    if (!Valid())
        return {};
    const int id = store_->Create(key, text);
    store_->nodes[id].imageKey = imageKey;
    if (selectedImageKey != imageKey)
        store_->nodes[id].Extra().selectedImageKey = selectedImageKey;
    store_->Attach(parentId_, store_->SortedIndex(parentId_, id), id);
    return store_->Handle(id);
}

TreeNode TreeNodeCollection::Insert(int index, const QString& text)
{
    return Insert(index, QString(), text);
}

// The given index is used even when the view has a sorter, and Attach clamps it to the list.
TreeNode TreeNodeCollection::Insert(int index, const QString& key, const QString& text)
{
    if (!Valid())
        return {};
    const int id = store_->Create(key, text);
    store_->Attach(parentId_, index, id);
    return store_->Handle(id);
}

// Count still includes the node if it is already in this list. Attach clamps the index after the
// node has been taken out, so it simply ends up last.
void TreeNodeCollection::Add(const TreeNode& node)
{
    Insert(Count(), node);
}

// Moves an existing node with its subtree. Nothing happens if the node belongs to another store,
// or if the target is the node itself or lies below it, which would close the parent chain into a
// loop.
void TreeNodeCollection::Insert(int index, const TreeNode& node)
{
    if (!Valid() || node.IsNull() || node.store_ != store_)
        return;
    if (parentId_ >= 0 && store_->IsSelfOrAncestor(node.id_, parentId_))
        return;
    PlatformTreeView* view = store_->view;
    // Noted before the detach, because Qt moves the current index elsewhere when its row is
    // removed.
    const bool selected = view->selectedId_ == node.id_;
    // The index counts positions after the node has left. In A, B, C, D, inserting A at 2 first
    // leaves B, C, D and then gives B, C, A, D.
    store_->Detach(node.id_);
    store_->Attach(parentId_, index, node.id_);
    // The view drops its expansion state for removed rows, so it is set again from here once the
    // node is back.
    view->RestoreExpansion(node.id_);
    if (selected)
        view->setCurrentIndex(store_->IndexOf(node.id_));
}

// An index out of range gives a null node, whose Remove does nothing.
void TreeNodeCollection::RemoveAt(int index)
{
    Item(index).Remove();
}

// The index test limits this to direct children; a deeper descendant or a node from elsewhere is
// left in place.
void TreeNodeCollection::Remove(const TreeNode& node)
{
    if (IndexOf(node) >= 0)
        node.store_->Remove(node.id_);
}

void TreeNodeCollection::Clear()
{
    if (Valid())
        store_->RemoveChildren(parentId_);
}

int TreeNodeCollection::IndexOf(const TreeNode& node) const
{
    if (!Valid() || node.IsNull() || node.store_ != store_)
        return -1;
    const int parent = store_->nodes[node.id_].parent;
    if (parent != parentId_)
        return -1;
    return store_->RowOf(node.id_);
}

// Returns the first match, ignoring case. An empty key finds nothing, even though nodes added
// without a key have an empty name.
int TreeNodeCollection::IndexOfKey(const QString& key) const
{
    if (!Valid() || key.isEmpty())
        return -1;
    const std::vector<int>& children = store_->Children(parentId_);
    for (int i = 0; i < static_cast<int>(children.size()); ++i) {
        if (store_->nodes[children[i]].name.compare(key, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

QList<TreeNode> TreeNodeCollection::Find(const QString& key, bool searchAllChildren) const
{
    QList<TreeNode> found;
    if (!Valid() || key.isEmpty())
        return found;
    // Pre-order with an explicit stack.
    std::vector<int> stack;
    const std::vector<int>& top = store_->Children(parentId_);
    // Pushed in reverse so that the first child is popped first, which gives the results in tree
    // order. The same holds for the children pushed below.
    for (auto it = top.rbegin(); it != top.rend(); ++it)
        stack.push_back(*it);
    while (!stack.empty()) {
        const int id = stack.back();
        stack.pop_back();
        const NodeData& n = store_->nodes[id];
        if (n.name.compare(key, Qt::CaseInsensitive) == 0)
            found.append(store_->Handle(id));
        if (searchAllChildren) {
            for (auto it = n.children.rbegin(); it != n.children.rend(); ++it)
                stack.push_back(*it);
        }
    }
    return found;
}

// A snapshot of the direct children. The caller may add or remove nodes while walking it; handles
// to freed nodes turn null.
QList<TreeNode> TreeNodeCollection::ToList() const
{
    QList<TreeNode> list;
    if (!Valid())
        return list;
    const std::vector<int>& children = store_->Children(parentId_);
    list.reserve(static_cast<qsizetype>(children.size()));
    for (int id : children)
        list.append(store_->Handle(id));
    return list;
}

// Null for the root collection as well as for one whose node has been freed.
TreeNode TreeNodeCollection::Owner() const
{
    if (!Valid() || parentId_ < 0)
        return {};
    return store_->Handle(parentId_);
}

} // namespace Orvane::Forms::Controls
