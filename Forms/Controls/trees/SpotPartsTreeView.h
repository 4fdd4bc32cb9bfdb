#pragma once

#include "Forms/Controls/trees/TreeView.h"
#include "host/SpotPartsTree.h"

#include <memory>
#include <optional>

namespace Orvane::Forms::Controls {

// The host's spot-parts catalogue, loaded folder by folder as the user opens
// them; folders the host's value lists name, folders starting with "_" and
// the DelFolders are not shown, and single-child chains open at once.
class SpotPartsTreeView : public TreeView {
    Q_OBJECT
public:
    enum class TreeModes { TreeAll = 0, Tree = 1, TreeFolder = 2 };

    explicit SpotPartsTreeView(QWidget* parent = nullptr);
    ~SpotPartsTreeView() override;

    // Paths parent\name of catalogue folders to hide.
    QStringList DelFolders;

    void InitTreeFolder(const std::shared_ptr<const Tools::SpotPartsTree>& spotPartsTreeList);
    void InitTreeFolder(const std::shared_ptr<const Tools::SpotPartsTree>& spotPartsTreeList, int maxDepth);
    TreeModes Mode() const { return mode; }
    int MaxDepth() const { return maxDepth; }

    // Loads a folder whose only child is the placeholder and opens the chain
    // of single children below it.
    void Expand(const TreeNode& node);

    const Tools::SpotPartsTree* GetSetectionPartsTree() const;
    std::optional<QString> GetSetectionPartsID(int index = 0) const;

    static const QString PlaceholderText;

protected:
    void OnBeforeExpand(TreeViewCancelEventArgs& e) override;
    void OnAfterExpand(const TreeViewEventArgs& e) override;

private:
    void ExpandFolder(const TreeNode& node);
    void Fill(const TreeNodeCollection& nodes, const Tools::SpotPartsTree& folder, const QString& path, int level);
    bool Load(const TreeNode& node);

    std::shared_ptr<const Tools::SpotPartsTree> spotPartsTree;
    TreeModes mode = TreeModes::TreeAll;
    int maxDepth = 0;
    bool chaining = false;
    TreeNode pendingSelect;
};

} // namespace Orvane::Forms::Controls
