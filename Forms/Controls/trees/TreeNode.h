#pragma once

#include "platform/DrawTreeNodeEventArgs.h"

#include <QColor>
#include <QFont>
#include <QHashFunctions>
#include <QList>
#include <QMetaType>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QVariant>

#include <optional>
#include <vector>

namespace Orvane::Forms::Controls {

class PlatformTreeView;
class TreeNodeCollection;
namespace Detail {
class TreeStore;
} // namespace Detail

// A node of a tree: a light handle to the node's record in its tree, not an
// object of its own, so that a tree of 100,000 nodes holds 100,000 records
// and no item objects. Handles are values: copy them freely; a handle of a
// removed node reads as null (IsNull) and changes nothing. A handle is valid
// while its tree exists.
class TreeNode {
public:
    TreeNode() = default;

    bool IsNull() const;
    explicit operator bool() const { return !IsNull(); }
    friend bool operator==(const TreeNode& a, const TreeNode& b)
    {
        return a.store_ == b.store_ && a.id_ == b.id_ && a.gen_ == b.gen_;
    }
    friend bool operator!=(const TreeNode& a, const TreeNode& b) { return !(a == b); }

    PlatformTreeView* TreeView() const;

    QString Text() const;
    void SetText(const QString& value) const;
    // The key of the node (the path element in folder trees).
    QString Name() const;
    void SetName(const QString& value) const;
    QString ImageKey() const;
    void SetImageKey(const QString& value) const;
    QString SelectedImageKey() const;
    void SetSelectedImageKey(const QString& value) const;
    int ImageIndex() const;
    void SetImageIndex(int value) const;
    int SelectedImageIndex() const;
    void SetSelectedImageIndex(int value) const;
    // The index into the tree's state image list; -1 for none.
    int StateImageIndex() const;
    void SetStateImageIndex(int value) const;
    // The platform check flag: the state image is the checked one. Writing it
    // shows the state image 1 (checked) or 0 (unchecked) and raises the
    // tree's BeforeCheck and AfterCheck.
    bool Checked() const;
    void SetChecked(bool value) const;
    QVariant Tag() const;
    void SetTag(const QVariant& value) const;
    QColor ForeColor() const; // invalid: the tree's
    void SetForeColor(const QColor& value) const;
    QColor BackColor() const; // invalid: the tree's
    void SetBackColor(const QColor& value) const;
    std::optional<QFont> NodeFont() const; // none: the tree's
    void SetNodeFont(const std::optional<QFont>& value) const;
    QString ToolTipText() const;
    void SetToolTipText(const QString& value) const;

    TreeNode Parent() const;
    int Index() const; // among its siblings, -1 for null
    int Level() const; // 0 for a root node
    TreeNodeCollection Nodes() const;
    TreeNode FirstNode() const;
    TreeNode LastNode() const;
    TreeNode NextNode() const; // next sibling
    TreeNode PrevNode() const; // previous sibling
    TreeNode NextVisibleNode() const;
    TreeNode PrevVisibleNode() const;
    // The texts of the node and its ancestors joined by the tree's path separator.
    QString FullPath() const;

    bool IsExpanded() const;
    bool IsSelected() const;
    // Every ancestor is expanded.
    bool IsVisible() const;
    void Expand() const;
    void ExpandAll() const;
    void Collapse() const;
    void Collapse(bool ignoreChildren) const;
    void Toggle() const;
    void EnsureVisible() const;
    // Removes the node and its subtree from the tree.
    void Remove() const;
    // The rectangle of the node's text in client coordinates (empty when the
    // node is not shown).
    QRect Bounds() const;

    // A number unique among the tree's live nodes (for hashing).
    int Id() const { return id_; }

private:
    friend class Detail::TreeStore;
    friend class PlatformTreeView;
    friend class TreeNodeCollection;
    TreeNode(Detail::TreeStore* store, int id, quint32 gen) : store_(store), id_(id), gen_(gen) { }

    Detail::TreeStore* store_ = nullptr;
    int id_ = -1;
    quint32 gen_ = 0;
};

inline size_t qHash(const TreeNode& node, size_t seed = 0)
{
    return ::qHash(node.Id(), seed);
}

// The child nodes of a node, or the root nodes of a tree, with the window
// system's collection operations.
class TreeNodeCollection {
public:
    int Count() const;
    TreeNode Item(int index) const; // null outside
    // The first node whose Name equals the key.
    TreeNode Item(const QString& key) const;
    TreeNode Add(const QString& text);
    TreeNode Add(const QString& key, const QString& text);
    TreeNode Add(const QString& key, const QString& text, const QString& imageKey);
    TreeNode Add(const QString& key, const QString& text, const QString& imageKey, const QString& selectedImageKey);
    TreeNode Insert(int index, const QString& text);
    TreeNode Insert(int index, const QString& key, const QString& text);
    // Moves an existing node of the same tree here (at the end, or at an
    // index); a node cannot become its own descendant.
    void Add(const TreeNode& node);
    void Insert(int index, const TreeNode& node);
    void RemoveAt(int index);
    void Remove(const TreeNode& node);
    void Clear();
    int IndexOf(const TreeNode& node) const;
    bool Contains(const TreeNode& node) const { return IndexOf(node) >= 0; }
    int IndexOfKey(const QString& key) const;
    bool ContainsKey(const QString& key) const { return IndexOfKey(key) >= 0; }
    // Nodes whose Name equals the key, here or (searchAllChildren) at any depth below.
    QList<TreeNode> Find(const QString& key, bool searchAllChildren) const;
    QList<TreeNode> ToList() const;
    // The node the collection belongs to (null for the root nodes).
    TreeNode Owner() const;

    class const_iterator {
    public:
        const_iterator(const TreeNodeCollection* c, int i) : c_(c), i_(i) { }
        TreeNode operator*() const { return c_->Item(i_); }
        const_iterator& operator++()
        {
            ++i_;
            return *this;
        }
        bool operator!=(const const_iterator& o) const { return i_ != o.i_; }

    private:
        const TreeNodeCollection* c_;
        int i_;
    };
    const_iterator begin() const { return const_iterator(this, 0); }
    const_iterator end() const { return const_iterator(this, Count()); }

private:
    friend class TreeNode;
    friend class PlatformTreeView;
    TreeNodeCollection(Detail::TreeStore* store, int parentId, quint32 parentGen)
        : store_(store), parentId_(parentId), parentGen_(parentGen)
    {
    }
    bool Valid() const;

    Detail::TreeStore* store_ = nullptr;
    int parentId_ = -1;
    quint32 parentGen_ = 0;
};

// What a pre-order walk does after visiting a node.
enum class TreeVisit { Descend, Skip, Stop };

// Visits the nodes and all their descendants in pre-order with an explicit
// stack, so that trees thousands of levels deep cannot exhaust the call
// stack. A node's children are read after the visit (a visit may load
// them). A visitor that raised events which may have destroyed the tree
// returns Stop when it has.
template <typename Visitor> void VisitPreOrder(const QList<TreeNode>& nodes, Visitor&& visit)
{
    std::vector<TreeNode> stack(nodes.rbegin(), nodes.rend());
    while (!stack.empty()) {
        const TreeNode n = stack.back();
        stack.pop_back();
        if (n.IsNull())
            continue;
        const TreeVisit next = visit(n);
        if (next == TreeVisit::Stop)
            return;
        if (next == TreeVisit::Skip || n.IsNull())
            continue;
        const QList<TreeNode> children = n.Nodes().ToList();
        stack.insert(stack.end(), children.rbegin(), children.rend());
    }
}
template <typename Visitor> void VisitPreOrder(const TreeNodeCollection& nodes, Visitor&& visit)
{
    VisitPreOrder(nodes.ToList(), std::forward<Visitor>(visit));
}

// The node after and the node before `node` in pre-order over the whole
// tree, collapsed nodes included; null past either end.
TreeNode NextInPreOrder(const TreeNode& node);
TreeNode PrevInPreOrder(const TreeNode& node);

// What caused a selection, expansion or check change.
enum class TreeViewAction { Unknown = 0, ByKeyboard = 1, ByMouse = 2, Collapse = 3, Expand = 4 };

class TreeViewEventArgs {
public:
    TreeViewEventArgs(TreeNode node, TreeViewAction action = TreeViewAction::Unknown) : node_(node), action_(action) { }
    TreeNode Node() const { return node_; }
    TreeViewAction Action() const { return action_; }

private:
    TreeNode node_;
    TreeViewAction action_;
};

class TreeViewCancelEventArgs {
public:
    TreeViewCancelEventArgs(TreeNode node, bool cancel, TreeViewAction action)
        : node_(node), cancel_(cancel), action_(action)
    {
    }
    TreeNode Node() const { return node_; }
    TreeViewAction Action() const { return action_; }
    bool Cancel() const { return cancel_; }
    void SetCancel(bool value) { cancel_ = value; }

private:
    TreeNode node_;
    bool cancel_;
    TreeViewAction action_;
};

class TreeNodeMouseClickEventArgs {
public:
    TreeNodeMouseClickEventArgs(TreeNode node, Qt::MouseButton button, int clicks, int x, int y)
        : node_(node), button_(button), clicks_(clicks), x_(x), y_(y)
    {
    }
    TreeNode Node() const { return node_; }
    Qt::MouseButton Button() const { return button_; }
    int Clicks() const { return clicks_; }
    int X() const { return x_; }
    int Y() const { return y_; }
    QPoint Location() const { return QPoint(x_, y_); }

private:
    TreeNode node_;
    Qt::MouseButton button_;
    int clicks_;
    int x_;
    int y_;
};

// Where a point lies relative to the nodes.
enum class TreeViewHitTestLocations {
    None = 0x1,
    Image = 0x2,
    Label = 0x4,
    Indent = 0x8,
    AboveClientArea = 0x100,
    BelowClientArea = 0x200,
    LeftOfClientArea = 0x800,
    RightOfClientArea = 0x400,
    RightOfLabel = 0x20,
    StateImage = 0x40,
    PlusMinus = 0x10,
};

struct TreeViewHitTestInfo {
    TreeNode Node;
    TreeViewHitTestLocations Location = TreeViewHitTestLocations::None;
};

// The parts of a shown node's row in client coordinates.
struct TreeNodeLayout {
    QRect Row; // the whole row, full client width
    QRect PlusMinus; // the expander area left of the node (empty for none)
    QRect StateImage; // empty without a state image list or check boxes
    QRect Image; // empty without an image list
    QRect Label; // the node's Bounds
};

using DrawTreeNodeEventArgs = Orvane::Platform::DrawTreeNodeEventArgsOf<TreeNode>;

} // namespace Orvane::Forms::Controls

Q_DECLARE_METATYPE(Orvane::Forms::Controls::TreeNode)
