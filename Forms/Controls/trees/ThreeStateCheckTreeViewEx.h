/*
 * Declares the check tree that can move its nodes and mark several siblings. Most settings pass
 * straight through to the TreeRowMove object; only the marks, the multi-select switch and the
 * right-of-label option are kept here. In the other direction, that object reports through the
 * Raise overrides, which emit the matching signals. Handlers answer by writing into the event
 * arguments, and the answer is read as soon as the emit returns, so slots must be connected
 * directly and not queued.
 */
#pragma once

#include "Forms/Controls/trees/ThreeStateCheckTreeView.h"
#include "Forms/Controls/trees/TreeRowMove.h"

namespace Orvane::Forms::Controls {

// A three-state check tree with the tree view's node moves: the move buttons
// are enabled by asking the host, a drag starts only from a node's text (or
// the area right of it), and sibling nodes can be marked together so that a
// click on one marked box sets them all.
class ThreeStateCheckTreeViewEx : public ThreeStateCheckTreeView, protected TreeRowMoveHost {
    Q_OBJECT
    Q_PROPERTY(bool EnabledRowsMoveInsertByDragDrop READ EnabledRowsMoveInsertByDragDrop WRITE
            SetEnabledRowsMoveInsertByDragDrop)
    Q_CLASSINFO("EnabledRowsMoveInsertByDragDrop", "TreeView")
    Q_PROPERTY(
        bool EnabledDisplayLineByDragDrop READ EnabledDisplayLineByDragDrop WRITE SetEnabledDisplayLineByDragDrop)
    Q_CLASSINFO("EnabledDisplayLineByDragDrop", "TreeView")
    Q_PROPERTY(int IntervalScrollByDragDrop READ IntervalScrollByDragDrop WRITE SetIntervalScrollByDragDrop)
    Q_CLASSINFO("IntervalScrollByDragDrop", "TreeView")
    Q_PROPERTY(bool CheckLink READ CheckLink WRITE SetCheckLink)
    Q_CLASSINFO("CheckLink", "TreeView")
    Q_PROPERTY(bool NoSelected READ NoSelected WRITE SetNoSelected)
    Q_CLASSINFO("NoSelected", "TreeView")
    Q_PROPERTY(
        bool CanDragRightOfLabelByDragDrop READ CanDragRightOfLabelByDragDrop WRITE SetCanDragRightOfLabelByDragDrop)
    Q_CLASSINFO("CanDragRightOfLabelByDragDrop", "TreeView")
    Q_PROPERTY(bool EnabledMultiSelect READ EnabledMultiSelect WRITE SetEnabledMultiSelect)
    Q_CLASSINFO("EnabledMultiSelect", "TreeView")

public:
    explicit ThreeStateCheckTreeViewEx(QWidget* parent = nullptr);
    ~ThreeStateCheckTreeViewEx() override;

    bool EnabledRowsMoveInsertByDragDrop() const { return move_->Enabled(); }
    void SetEnabledRowsMoveInsertByDragDrop(bool value) { move_->SetEnabled(value); }
    bool EnabledDisplayLineByDragDrop() const { return move_->DisplayLine(); }
    void SetEnabledDisplayLineByDragDrop(bool value) { move_->SetDisplayLine(value); }
    int IntervalScrollByDragDrop() const { return move_->Interval(); }
    void SetIntervalScrollByDragDrop(int ms) { move_->SetInterval(ms); }
    FlatButton* RowsUpButton() const { return move_->UpButton(); }
    void SetRowsUpButton(FlatButton* button);
    FlatButton* RowsDownButton() const { return move_->DownButton(); }
    void SetRowsDownButton(FlatButton* button);
    bool CheckLink() const { return move_->CheckLink(); }
    void SetCheckLink(bool value) { move_->SetCheckLink(value); }
    bool NoSelected() const { return move_->NoSelected(); }
    void SetNoSelected(bool value) { move_->SetNoSelected(value); }
    TreeNode DropTreeNode() const { return move_->DropTreeNode(); }
    bool CanDragRightOfLabelByDragDrop() const { return canDragRightOfLabelByDragDrop; }
    void SetCanDragRightOfLabelByDragDrop(bool value) { canDragRightOfLabelByDragDrop = value; }
    bool EnabledMultiSelect() const { return enabledMultiSelect; }
    void SetEnabledMultiSelect(bool value);
    // The marked nodes, in the order marked.
    QList<TreeNode> ManualSelectedNodes() const { return manualSelectedNodes; }

    void SetCheckedAll(bool checked);
    using ThreeStateCheckTreeView::GetNode;
    QString NodeFullName(const TreeNode& node) const;
    // Declaring this overload would hide the base class's GetNode overloads, which is why the
    // using-declaration above is needed.
    TreeNode GetNode(const QString& name) const;
    QStringList GetCollapseNames() const;
    void GetCollapseNames(const TreeNodeCollection& nodes, QStringList& names) const;
    void SetCollapseName(const QString& name);
    // The optional lets a caller pass no list at all as something other than an empty list. Both
    // are handed on unchanged.
    void SetCollapseNames(const std::optional<QStringList>& names);

    // Enables the move buttons by asking the host (RowsMoveStart, then
    // RowsMove with a probe point one row above or below the node).
    void UpdateRowsMoveButtons();

    TreeRowMove* RowMove() const { return move_; }

signals:
    // The argument types are written with their full namespace because Qt's meta-object system
    // compares signal signatures as text.
    void RowsMoveStart(Orvane::Forms::Controls::TreeViewRowsMoveStartEventArgs& e);
    void RowsMoving(Orvane::Forms::Controls::TreeViewRowsMovingEventArgs& e);
    void RowsMove(Orvane::Forms::Controls::TreeViewRowsMoveEventArgs& e);
    void RowsMoveInsert(Orvane::Forms::Controls::TreeViewRowsMoveInsertEventArgs& e);
    void RowsMoveInserted(Orvane::Forms::Controls::TreeViewRowsMoveInsertEventArgs& e);
    void DragOverCannotRowsMove(Orvane::Forms::Controls::TreeDragEventArgs& e);
    void Scrolled(Orvane::Forms::Controls::TreeViewScrollableEventArgs& e);

protected:
    void OnDrawNode(DrawTreeNodeEventArgs& e) override;
    void OnNodeDrawn(DrawTreeNodeEventArgs& e) override;
    void OnAfterCheck(const TreeViewEventArgs& e) override;
    void OnAfterSelect(const TreeViewEventArgs& e) override;
    void OnCheckBoxClick(const TreeNodeMouseClickEventArgs& e) override;
    void OnDragEnter(TreeDragEventArgs& e) override;
    void OnDragOver(TreeDragEventArgs& e) override;
    void OnDragDrop(TreeDragEventArgs& e) override;
    void OnDragLeave() override;

    // The base class handles a press before the marks change, and it may delete the tree, so the
    // override tests for that before it touches members again.
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

    // Each Raise override passes on the same argument object it was given, so whatever a slot
    // writes is there for the caller when the emit returns.
    void RaiseRowsMoveStart(TreeViewRowsMoveStartEventArgs& e) override { emit RowsMoveStart(e); }
    void RaiseRowsMoving(TreeViewRowsMovingEventArgs& e) override { emit RowsMoving(e); }
    void RaiseRowsMove(TreeViewRowsMoveEventArgs& e) override { emit RowsMove(e); }
    void RaiseRowsMoveInsert(TreeViewRowsMoveInsertEventArgs& e) override { emit RowsMoveInsert(e); }
    void RaiseRowsMoveInserted(TreeViewRowsMoveInsertEventArgs& e) override { emit RowsMoveInserted(e); }
    void RaiseDragOverCannotRowsMove(TreeDragEventArgs& e) override { emit DragOverCannotRowsMove(e); }
    // A move changes the node's index and neighbours while the selection may stay the same, so the
    // buttons can't rely on OnAfterSelect alone.
    void SelectedNodeMoved() override { UpdateRowsMoveButtons(); }

private:
    // A linear search through the marks, made once per node drawn while multi-select is on, so
    // drawing cost grows with the number of marks.
    bool IsMarked(const TreeNode& node) const { return manualSelectedNodes.contains(node); }
    void Mark(const QPoint& p, Qt::KeyboardModifiers modifiers);
    void DrawMultiSelect(DrawTreeNodeEventArgs& e);
    // Emits up to two signals, so the tree may already be gone when this returns. A caller must
    // test its own guard before using members.
    bool AskHost(const TreeNode& node, int dy);

    // Set once in the constructor and never reassigned, which is why the accessors use it without
    // a null test.
    TreeRowMove* move_;
    // Read on mouse moves when a drag could begin, so a change needs no refresh. While false, only
    // the label text starts a drag.
    bool canDragRightOfLabelByDragDrop = false;
    bool enabledMultiSelect = false;
    // Holds no duplicates, since Mark tests before it appends. A handle turns null when its node
    // is freed, so code that walks the list must skip null entries; the next call to Mark then
    // drops the whole list.
    QList<TreeNode> manualSelectedNodes;
    // The start of a Shift range. Null means there is none, as after a Ctrl press has removed a
    // mark.
    TreeNode prevSelectedNode;
};

} // namespace Orvane::Forms::Controls
