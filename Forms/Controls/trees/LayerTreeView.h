#pragma once

#include "Forms/Controls/trees/TreeView.h"

#include <QColor>

namespace Orvane::Forms::Controls {

// The drawing's layers inside folders under one root, each layer with a
// colour box. Folder nodes have the image key "Folder", layers "Layer".
class LayerTreeView : public TreeView {
    Q_OBJECT
public:
    // A layer: its path name (\folder\...\layer), colour, place among sibling
    // layers, and a value free for the host.
    struct Item {
        QString Name;
        QColor Color;
        int Order = 0;
        QVariant Tag;
    };
    // Put in front of every node text so that the platform reserves room for
    // the drawn icon.
    static const QString IconSpace;
    // Layers before folders; layers by Order; the rest by name.
    static int Sorter(const TreeNode& a, const TreeNode& b);

    explicit LayerTreeView(QWidget* parent = nullptr);
    ~LayerTreeView() override;

    // Appends a root node and, with a list, every item, then sorts. Items
    // always go into the first root node.
    void SetNodes(const std::optional<QList<Item>>& layerItems, const QString& rootText, bool folderOnly);
    void AddNode(const Item& item, bool folderOnly);
    void AddNode(const QString& name, const QColor& color, bool folderOnly);
    void AddFolderNode(const QString& name, bool folderOnly);

    TreeNode GetNode(const QString& name) const override;
    // \A\L for layer L in folder A, \A\ for the folder, \ for the root.
    QString NodeFullName(const TreeNode& node) const override;
    QString SelectedNodeName() const;
    void SetSelectedNodeName(const QString& name);
    // The next and previous node in pre-order.
    static TreeNode NextNode(const TreeNode& node);
    static TreeNode PrevNode(const TreeNode& node);

protected:
    void OnBeforeCollapse(TreeViewCancelEventArgs& e) override;
    void OnDrawNode(DrawTreeNodeEventArgs& e) override;
};

} // namespace Orvane::Forms::Controls

Q_DECLARE_METATYPE(Orvane::Forms::Controls::LayerTreeView::Item)
