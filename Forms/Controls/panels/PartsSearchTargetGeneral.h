#pragma once

#include "Forms/Controls/trees/PlatformTreeView.h"
#include "Forms/Controls/trees/TreeNode.h"

#include <QWidget>

namespace Orvane::Forms::Controls {
class FlatButton;
class ThreeStateCheckTreeView;
} // namespace Orvane::Forms::Controls

namespace Orvane::Forms::Controls::PartsSearchTarget {

// The panel on which the user ticks the targets of a parts search: a
// three-state check tree over four buttons (expand all, collapse all, select
// all, clear all) that the tree itself reacts to. The host fills and queries
// the tree. The tree grows with the panel; the buttons keep to the bottom
// corners.
//
// DrawNode is the tree's own, re-raised by the panel.
class PartsSearchTargetGeneral : public QWidget {
    Q_OBJECT
public:
    explicit PartsSearchTargetGeneral(QWidget* parent = nullptr);

    ThreeStateCheckTreeView* TreeView() const { return tree; }
    TreeViewDrawMode DrawMode() const;
    void SetDrawMode(TreeViewDrawMode value);

    FlatButton* ExpandAllButton() const { return expandAll; }
    FlatButton* CollapseAllButton() const { return collapseAll; }
    FlatButton* CheckAllButton() const { return checkAll; }
    FlatButton* UncheckAllButton() const { return uncheckAll; }

    QSize sizeHint() const override;

    // Adds a general panel to `owner`, then gives the owner (and so the
    // panel) the host's default font; the owner places the panel once its
    // own children have taken their size in that font.
    static PartsSearchTargetGeneral* AddTo(QWidget* owner);

signals:
    void DrawNode(Orvane::Forms::Controls::DrawTreeNodeEventArgs& e);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void Arrange();

    ThreeStateCheckTreeView* tree = nullptr;
    FlatButton* expandAll = nullptr;
    FlatButton* collapseAll = nullptr;
    FlatButton* checkAll = nullptr;
    FlatButton* uncheckAll = nullptr;
};

} // namespace Orvane::Forms::Controls::PartsSearchTarget
