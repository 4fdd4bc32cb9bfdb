#pragma once

#include "Forms/Controls/trees/TreeView.h"

namespace Orvane::Forms::Controls {

// Folders ("Folder") and files ("File") built from backslash path names,
// with or without a visible root node; kept sorted, folders first.
class PartsTreeView : public TreeView {
    Q_OBJECT
public:
    static int Sorter(const TreeNode& a, const TreeNode& b);

    explicit PartsTreeView(QWidget* parent = nullptr);
    ~PartsTreeView() override;

    // An empty root text builds no root node: the names go to the top level.
    void SetNodes(const std::optional<QStringList>& names, const QString& rootText, bool folderOnly);
    void AddNode(const QString& name, bool folderOnly);
    bool NoRootNode() const { return noRootNode; }

    TreeNode GetNode(const QString& name) const override;
    QString NodeFullName(const TreeNode& node) const override;
    QString SelectedNodeName() const;
    void SetSelectedNodeName(const QString& name);
    // The next and previous file in pre-order (folders are passed over).
    static TreeNode NextNode(const TreeNode& node);
    static TreeNode PrevNode(const TreeNode& node);

private:
    TreeNodeCollection TopCollection() const;
    bool noRootNode = false;
};

} // namespace Orvane::Forms::Controls
