/*
 * Declares a tree that presents one shared, read-only info object and lets callers reach its nodes
 * by numeric ID. Selection comes in three matching forms, as a host item, as an ID and as a tree
 * node, for boards, main lines and circuits alike. The find, update and expand methods follow the
 * same three-way split. The two protected overrides hook into the base tree's selection and
 * drawing, and the public flags are plain switches that callers set directly.
 */
#pragma once

#include "Forms/Controls/trees/TreeView.h"
#include "host/ElectricBoardManagementInfo.h"

#include <memory>
#include <optional>

namespace Orvane::Forms::Controls {

// The electrical distribution structure: main lines below the root board,
// boards below them, main lines below boards. Node keys are "MainLine.",
// "Board." and "Circuit." + ID; each node's Tag is the host item.
class ElectricBoardManagementTreeView : public TreeView {
    Q_OBJECT
public:
    static const QString BoardItemImageKey;
    static const QString BoardItemWithEntityLinkImageKey;
    static const QString MainLineImageKey;
    static const QString MainLineNewImageKey;
    static const QString CircuitImageKey;

    explicit ElectricBoardManagementTreeView(QWidget* parent = nullptr);
    ~ElectricBoardManagementTreeView() override;

    // Plain fields without setters: assigning one neither repaints the tree nor changes the
    // current selection by itself.
    bool EnabledBoardSelection = true;
    bool EnabledMainLineSelection = true;
    bool EnabledNewMainLineItem = false;
    bool ViewerMode = false;

    std::shared_ptr<const Tools::ElectricBoardManagementInfo> BoardManagementInfo() const { return info; }
    // Fills the tree anew; a missing info is ignored.
    void SetBoardManagementInfo(const std::shared_ptr<const Tools::ElectricBoardManagementInfo>& value);

    // The optional leaves room for "no such item selected". The ID getters below return a bare
    // number and have no separate empty state.
    std::optional<Tools::ElectricBoardManagementInfoBoardItem> SelectedBoardItem() const;
    void SetSelectedBoardItem(const Tools::ElectricBoardManagementInfoBoardItem& item);
    std::optional<Tools::ElectricBoardManagementInfoMainLineItem> SelectedMainLineItem() const;
    void SetSelectedMainLineItem(const Tools::ElectricBoardManagementInfoMainLineItem& item);
    std::optional<Tools::ElectricBoardManagementInfoCircuitItem> SelectedCircuitItem() const;
    void SetSelectedCircuitItem(const Tools::ElectricBoardManagementInfoCircuitItem& item);
    quint32 SelectedBoardID() const;
    void SetSelectedBoardID(quint32 id);
    quint32 SelectedMainLineID() const;
    void SetSelectedMainLineID(quint32 id);
    quint32 SelectedCircuitID() const;
    void SetSelectedCircuitID(quint32 id);

    TreeNode FindBoardNode(quint32 id) const;
    TreeNode FindMainLineNode(quint32 id) const;
    TreeNode FindCircuitNode(quint32 id) const;
    void UpdateBoardNode(quint32 id);
    void UpdateMainLineNode(quint32 id);
    void UpdateCircuitNode(quint32 id);
    void ExpandBoardNode(quint32 id);
    void ExpandMainLineNode(quint32 id);
    void ExpandCircuitNode(quint32 id);

protected:
    // The event arrives by reference and can be cancelled, so this is the point where a selection
    // can still be refused.
    void OnBeforeSelect(TreeViewCancelEventArgs& e) override;
    void OnDrawNode(DrawTreeNodeEventArgs& e) override;

private:
    QString NodeText(const QString& name, quint32 id) const;
    QString BoardToolTip(const Tools::ElectricBoardManagementInfoBoardItem& board) const;
    TreeNode Find(const QString& key) const;
    void SelectKey(const QString& key);

    // Shared ownership keeps the data alive while the tree holds it, and const bars changes
    // through this pointer. BoardManagementInfo() hands out the same pointer, so callers must
    // expect null as long as none has been stored.
    std::shared_ptr<const Tools::ElectricBoardManagementInfo> info;
};

} // namespace Orvane::Forms::Controls
