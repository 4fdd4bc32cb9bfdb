#pragma once

#include "Forms/Controls/buttons/FlatButton.h"
#include "Forms/Controls/trees/PlatformTreeView.h"

#include <QMetaObject>
#include <QPointer>
#include <QStringList>

#include <cstdint>
#include <optional>

namespace Orvane::Forms::Controls {

// A tree whose check boxes are state images with four states: no box,
// unchecked, checked and indeterminate. A click on a box sets the node and
// its boxed subtree and recomputes the ancestors, which become indeterminate
// when their children differ. External buttons expand, collapse, check and
// uncheck everything.
class ThreeStateCheckTreeView : public PlatformTreeView {
    Q_OBJECT
    Q_PROPERTY(int ItemHeight READ ItemHeight WRITE SetItemHeight)
    Q_CLASSINFO("ItemHeight", "ItemHeight")
    Q_PROPERTY(bool KeepSelectAfterCollapseAll READ KeepSelectAfterCollapseAll WRITE SetKeepSelectAfterCollapseAll)
    Q_CLASSINFO("KeepSelectAfterCollapseAll", "ItemHeight")
    Q_CLASSINFO("ExpandAllButton", "ThreeStateCheckTreeView")
    Q_CLASSINFO("CollapseAllButton", "ThreeStateCheckTreeView")
    Q_CLASSINFO("CheckAllButton", "ThreeStateCheckTreeView")
    Q_CLASSINFO("UncheckAllButton", "ThreeStateCheckTreeView")

public:
    enum class CheckBoxState : std::int32_t { None = 0, Unchecked = 1, Checked = 2, Indeterminate = 3 };

    explicit ThreeStateCheckTreeView(QWidget* parent = nullptr);
    ~ThreeStateCheckTreeView() override;

    int ItemHeight() const;
    void SetItemHeight(int value) override;
    bool KeepSelectAfterCollapseAll() const { return keepSelectAfterCollapseAll; }
    void SetKeepSelectAfterCollapseAll(bool value) { keepSelectAfterCollapseAll = value; }
    // Each setter listens to the new button and releases the previous one.
    FlatButton* ExpandAllButton() const { return expandAllButton; }
    void SetExpandAllButton(FlatButton* button);
    FlatButton* CollapseAllButton() const { return collapseAllButton; }
    void SetCollapseAllButton(FlatButton* button);
    FlatButton* CheckAllButton() const { return checkAllButton; }
    void SetCheckAllButton(FlatButton* button);
    FlatButton* UncheckAllButton() const { return uncheckAllButton; }
    void SetUncheckAllButton(FlatButton* button);

    // --- States (a boxed node is one whose state is not None) ---
    void SetCheckBoxState(const TreeNode& node, CheckBoxState state);
    // The platform's check state: Unchecked, Checked and PartiallyChecked
    // (indeterminate) map to the same states, any other value removes the box.
    void SetCheckBoxState(const TreeNode& node, Qt::CheckState state);
    void SetCheckBox(const TreeNode& node, bool checked);
    void SetCheckBoxIndeterminate(const TreeNode& node);
    static CheckBoxState GetCheckBoxState(const TreeNode& node);
    static bool IsCheckBoxUnchecked(const TreeNode& node);
    static bool IsCheckBoxChecked(const TreeNode& node);
    static bool IsCheckBoxIndeterminate(const TreeNode& node);
    static bool IsCheckBoxCheckedOrIndeterminate(const TreeNode& node);
    static bool IsCheckBoxNone(const TreeNode& node);
    static Qt::CheckState ChangeWindowsFormState(CheckBoxState state);
    // The aggregate of the boxed nodes among `nodes`.
    static CheckBoxState Aggregate(const TreeNodeCollection& nodes);

    void SetCheckBoxByChild(const TreeNode& node);
    void UpdateCheckBoxOfChildNode(const TreeNode& node);
    void UpdateCheckBoxOfParentNode(const TreeNode& node);
    void UpdateCheckBoxByChildNode();
    void UpdateCheckBoxByChildNode(const TreeNode& node);
    void UpdateCheckBoxOfAll(bool checked);
    void SetCheckBoxOfAll(bool checked);
    void UpdateCheckBoxOfAll(const TreeNodeCollection& nodes, bool checked, bool isEffectivenessChecked);
    bool ContainsChecked() const;
    static bool ContainsChecked(const TreeNodeCollection& nodes);
    void CopyCheckBoxState(const TreeNode& sourceNode, const TreeNode& specifiedNode);
    static QList<TreeNode> GetAllNodes(const TreeNodeCollection& nodes);
    static TreeNode GetTopNode(const TreeNode& node);
    void ExpandIndeterminateNode();
    void ExpandIndeterminateNode(const TreeNodeCollection& nodes);
    void InitImageList(const QString& parentImageKey, const QString& childImageKey);
    // Builds group nodes and leaves from separator-joined names.
    void SetNodes(const std::optional<QStringList>& names, const QString& splitKey);
    TreeNode GetNode(const QString& name, const QString& splitKey) const;
    QStringList GetUnCheckedChildNames() const;
    bool IsCheckedForTargetChildNames(const QStringList& names) const;
    // The point lies on a node's state image (the box).
    bool HitTestCheckBox(const QPoint& p) const;

    void ScaleControl(double factorX, double factorY) override;

    // The button actions.
    void ExpandAllNodes();
    void CollapseAllNodes();
    void CheckAll();
    void UncheckAll();

signals:
    void CheckBoxClick(const Orvane::Forms::Controls::TreeNodeMouseClickEventArgs& e);
    void CheckAllButtonClick();
    void UnCheckAllButtonClick();
    void AfterExpandAll();
    void AfterCollapseAll();

protected:
    virtual void OnCheckBoxClick(const TreeNodeMouseClickEventArgs& e);
    virtual void OnAfterExpandAll();
    virtual void OnAfterCollapseAll();
    void OnNodeMouseClick(const TreeNodeMouseClickEventArgs& e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    // Space toggles the selected node's box as a click on it does.
    void keyPressEvent(QKeyEvent* e) override;
    // Sets a state and repaints (no events).
    static void WriteState(const TreeNode& node, CheckBoxState state);

    QString parentImageName;
    QString childImageName;

private:
    void ToggleBox(const TreeNode& node);
    void SetButton(QPointer<FlatButton>& slot, QMetaObject::Connection& connection, FlatButton* button,
        void (ThreeStateCheckTreeView::*action)());

    double itemHeight = 16;
    bool keepSelectAfterCollapseAll = false;
    QPointer<FlatButton> expandAllButton;
    QPointer<FlatButton> collapseAllButton;
    QPointer<FlatButton> checkAllButton;
    QPointer<FlatButton> uncheckAllButton;
    QMetaObject::Connection expandAllConnection;
    QMetaObject::Connection collapseAllConnection;
    QMetaObject::Connection checkAllConnection;
    QMetaObject::Connection uncheckAllConnection;
};

} // namespace Orvane::Forms::Controls
