#pragma once

// The records behind TreeNode handles and the item model a platform tree
// shows them through. Private to the tree sources.

#include "Forms/Controls/trees/TreeNode.h"

#include <QAbstractItemModel>

#include <memory>
#include <optional>
#include <vector>

namespace Orvane::Forms::Controls::Detail {

// What few nodes set: kept out of line so that the node array stays compact.
struct NodeExtra {
    QString selectedImageKey;
    QString toolTip;
    QVariant tag;
    QColor fore;
    QColor back;
    std::optional<QFont> font;
};

struct NodeData {
    NodeData() = default;
    NodeData(NodeData&&) noexcept = default;
    NodeData& operator=(NodeData&&) noexcept = default;
    // The extra part, created when first written.
    NodeExtra& Extra()
    {
        if (!extra)
            extra = std::make_unique<NodeExtra>();
        return *extra;
    }
    const NodeExtra* ExtraOrNull() const { return extra.get(); }

    quint32 gen = 0;
    bool alive = false;
    bool expanded = false;
    bool rowsDirty = false; // the children's row numbers need renumbering
    int parent = -1;
    int row = 0;
    int imageIndex = -1;
    int selectedImageIndex = -1;
    int stateImageIndex = -1;
    std::vector<int> children;
    QString text;
    QString name;
    QString imageKey;
    std::unique_ptr<NodeExtra> extra;
};

class TreeModel;

class TreeStore {
public:
    PlatformTreeView* view = nullptr;
    TreeModel* model = nullptr;
    std::vector<NodeData> nodes;
    std::vector<int> roots;
    bool rootsDirty = false;
    std::vector<int> freeIds;
    int liveCount = 0;
    // Inside BeginUpdate/EndUpdate: the model is being reset, so structural
    // changes send no per-row notifications.
    bool resetting = false;

    bool ValidId(int id) const { return id >= 0 && id < static_cast<int>(nodes.size()) && nodes[id].alive; }
    bool Valid(int id, quint32 gen) const { return ValidId(id) && nodes[id].gen == gen; }
    std::vector<int>& Children(int parent) { return parent < 0 ? roots : nodes[parent].children; }
    const std::vector<int>& Children(int parent) const { return parent < 0 ? roots : nodes[parent].children; }
    int RowOf(int id);
    void Renumber(int parent);
    TreeNode Handle(int id) { return ValidId(id) ? TreeNode(this, id, nodes[id].gen) : TreeNode(); }
    QModelIndex IndexOf(int id);

    // A new detached record.
    int Create(const QString& key, const QString& text);
    // Puts a detached node under a parent (-1: root) at an index (clamped).
    void Attach(int parent, int index, int id);
    // Takes a node out of its siblings (the record stays).
    void Detach(int id);
    // Detaches and frees the node and its whole subtree (no recursion).
    void Remove(int id);
    void RemoveChildren(int parent);
    bool IsSelfOrAncestor(int ancestor, int id) const;
    int Level(int id) const;
    // The index a sorted insert puts a new child at.
    int SortedIndex(int parent, int id);

private:
    void Free(int id);
};

class TreeModel final : public QAbstractItemModel {
public:
    explicit TreeModel(TreeStore* store, QObject* parent) : QAbstractItemModel(parent), store_(store) { }

    QModelIndex index(int row, int column, const QModelIndex& parent = {}) const override;
    QModelIndex parent(const QModelIndex& child) const override;
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    bool hasChildren(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    QModelIndex Make(int row, int id) const { return createIndex(row, 0, static_cast<quintptr>(id)); }
    void BeginInsert(const QModelIndex& parent, int first, int last) { beginInsertRows(parent, first, last); }
    void EndInsert() { endInsertRows(); }
    void BeginRemove(const QModelIndex& parent, int first, int last) { beginRemoveRows(parent, first, last); }
    void EndRemove() { endRemoveRows(); }
    void BeginReset() { beginResetModel(); }
    void EndReset() { endResetModel(); }
    void Changed(const QModelIndex& index) { emit dataChanged(index, index); }

private:
    TreeStore* store_;
};

} // namespace Orvane::Forms::Controls::Detail
