#pragma once

#include "Forms/Controls/dropdown/DropDownForm.h"
#include "Forms/Controls/trees/TreeNode.h"
#include "host/DocumentObjects.h"

#include <cstdint>
#include <optional>

namespace Orvane::Forms::Controls {

class TreeView;

// The drop-down of an ExternalReferenceComboBox: the attached drawings
// grouped by their group names, optionally under a root entry "List" that
// stands for the whole list.
//
// Commit-on-close: a click on a reference closes the form at once, Enter
// closes it when a reference (or the root) is selected, Escape cancels. Every
// close but Escape reports the selected identifier through Selected (none
// for a group node).
class DropDownFormExternalReference : public DropDownForm {
    Q_OBJECT
public:
    static constexpr std::uint32_t AllExternalID = 0x80000000u;
    // The tree's image keys, in image list order.
    static const QStringList ImageKeys;
    // The group a reference without a group name is listed under.
    static const QString UnsetGroup;

    explicit DropDownFormExternalReference(bool showAllExternal, QWidget* owner = nullptr);
    ~DropDownFormExternalReference() override;

    // An empty group name becomes "Unset group"; groups match without regard
    // to case; references go to the end of their group.
    void AddItem(std::uint32_t id, const QString& groupName, const QString& name);
    void AddItem(const Tools::ExternalReferenceSetting::Item& item);
    // Clears first; with enableOnly only the enabled references.
    void SetItems(const Tools::ExternalReferenceSetting& setting, bool enableOnly = true);
    // Empties the tree (the root comes back when the whole-list entry is on).
    void ClearItems();
    void ExpandAll();
    void CollapseAll();

    // The selected node's identifier; 0 for none or a group node.
    std::uint32_t SelectedExternalID() const;
    // 0 clears the selection; AllExternalID selects the root (when shown); any
    // other identifier its reference (the first of a group, a later group
    // winning) and expands the group; an identifier not listed changes nothing.
    void SetSelectedExternalID(std::uint32_t id);
    bool SelectedAllExternal() const { return SelectedExternalID() == AllExternalID; }
    void SetSelectedAllExternal(bool value) { SetSelectedExternalID(value ? AllExternalID : 0); }

    // Wide enough for the widest reference, at least as wide as the cell.
    void CalcBounds(const QRect& cellBounds);

    TreeView* Tree() const { return treeView; }

signals:
    void Selected(QObject* sender, std::uint32_t id);

protected:
    void OnShown() override;
    void OnClosed() override;
    bool ProcessDialogKey(QKeyEvent& e) override;

private:
    TreeNodeCollection GroupLevel() const;
    void CreateRoot();
    void OnNodeClick(const TreeNodeMouseClickEventArgs& e);

    TreeView* treeView;
    bool showAllExternal;
    bool cancelled = false;
    // The cell the form was placed at: node bounds are known only once the
    // tree is laid out, so showing places the form again.
    std::optional<QRect> placedAt;
};

} // namespace Orvane::Forms::Controls
