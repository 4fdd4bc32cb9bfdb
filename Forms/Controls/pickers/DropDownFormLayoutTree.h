#pragma once

#include "Forms/Controls/dropdown/DropDownForm.h"
#include "Forms/Controls/trees/TreeNode.h"
#include "host/DocumentObjects.h"

#include <cstdint>
#include <optional>

namespace Orvane::Forms::Controls {

class TreeView;

// The drop-down of a ViewportComboBox: the layouts under their tab groups
// (consecutive layouts of one group share a group node), and in viewport
// mode each layout's viewports under it, the last one first.
//
// Commit-on-close: a click on a node of the mode's kind (a layout, or a
// viewport) closes the form after the click; Enter closes it when such a
// node is selected; Escape cancels. Every close but Escape reports the
// selected node's identifier through Selected when it is of that kind.
class DropDownFormLayoutTree : public DropDownForm {
    Q_OBJECT
public:
    using Layout = Tools::DocumentInformation::Layout;
    using Viewport = Tools::DocumentInformation::Viewport;

    DropDownFormLayoutTree(bool layoutMode, const QList<Layout>& layouts, QWidget* owner = nullptr);
    ~DropDownFormLayoutTree() override;

    void ExpandAll();
    // Selects the layout (layout mode) or viewport whose ID is `id`, the last
    // match winning; no match leaves the selection.
    void SetSelectedNode(std::uint32_t id);
    // Wide enough for the widest choosable node, at least as wide as the cell.
    void CalcBounds(const QRect& cellBounds);

    // The identifier of the selected node when it is of the mode's kind.
    std::optional<std::uint32_t> SelectedID() const;
    TreeView* Tree() const { return treeView; }
    // The image key of a layout's tab ("LayoutTab(" + colour + ")").
    static QString LayoutImageKey(const Layout& layout);

signals:
    void Selected(QObject* sender, std::uint32_t id);

protected:
    void OnShown() override;
    void OnClosed() override;
    bool ProcessDialogKey(QKeyEvent& e) override;

private:
    bool IsChoosable(const TreeNode& node) const;
    QList<TreeNode> ChoosableNodes() const;
    void OnNodeClick(const TreeNodeMouseClickEventArgs& e);

    TreeView* treeView;
    bool layoutMode;
    QList<Layout> layouts;
    bool cancelled = false;
    // The cell the form was placed at: node bounds are known only once the
    // tree is laid out, so showing places the form again.
    std::optional<QRect> placedAt;
};

} // namespace Orvane::Forms::Controls
