#pragma once

#include "Forms/Controls/trees/PlatformTreeView.h"
#include "Forms/Controls/trees/TreeRowMove.h"
#include "Forms/Controls/trees/TreeViewRowsMoveEventArgs.h"

#include <QStringList>

namespace Orvane::Forms::Controls {

// The library's general tree: moves of a node among its siblings by drag and
// drop or by two external buttons, announced through cancellable events; a
// framed drop-target node that expands after a second of hovering during
// every drag; owner-drawn node texts; linked check boxes; folder and file
// path names; check boxes safe from double clicks.
class TreeView : public PlatformTreeView, protected TreeRowMoveHost {
    Q_OBJECT
    Q_PROPERTY(int ItemHeight READ ItemHeight WRITE SetItemHeight)
    Q_CLASSINFO("ItemHeight", "ItemHeight")
    Q_PROPERTY(bool EnabledRowsMoveInsertByDragDrop READ EnabledRowsMoveInsertByDragDrop WRITE
            SetEnabledRowsMoveInsertByDragDrop)
    Q_CLASSINFO("EnabledRowsMoveInsertByDragDrop", "TreeView")
    Q_PROPERTY(
        bool EnabledDisplayLineByDragDrop READ EnabledDisplayLineByDragDrop WRITE SetEnabledDisplayLineByDragDrop)
    Q_CLASSINFO("EnabledDisplayLineByDragDrop", "TreeView")
    Q_PROPERTY(int IntervalScrollByDragDrop READ IntervalScrollByDragDrop WRITE SetIntervalScrollByDragDrop)
    Q_CLASSINFO("IntervalScrollByDragDrop", "TreeView")
    Q_CLASSINFO("RowsUpButton", "TreeView")
    Q_CLASSINFO("RowsDownButton", "TreeView")
    Q_PROPERTY(bool CheckLink READ CheckLink WRITE SetCheckLink)
    Q_CLASSINFO("CheckLink", "TreeView")
    Q_PROPERTY(bool NoSelected READ NoSelected WRITE SetNoSelected)
    Q_CLASSINFO("NoSelected", "TreeView")

public:
    explicit TreeView(QWidget* parent = nullptr);
    ~TreeView() override;

    // The row height as set (kept unrounded so repeated scaling does not drift).
    int ItemHeight() const;
    void SetItemHeight(int value) override;
    bool EnabledRowsMoveInsertByDragDrop() const { return move_->Enabled(); }
    void SetEnabledRowsMoveInsertByDragDrop(bool value) { move_->SetEnabled(value); }
    bool EnabledDisplayLineByDragDrop() const { return move_->DisplayLine(); }
    void SetEnabledDisplayLineByDragDrop(bool value) { move_->SetDisplayLine(value); }
    int IntervalScrollByDragDrop() const { return move_->Interval(); }
    void SetIntervalScrollByDragDrop(int ms) { move_->SetInterval(ms); }
    FlatButton* RowsUpButton() const { return move_->UpButton(); }
    // Listens to the new button; the previous one is released.
    void SetRowsUpButton(FlatButton* button);
    FlatButton* RowsDownButton() const { return move_->DownButton(); }
    void SetRowsDownButton(FlatButton* button);
    bool CheckLink() const { return move_->CheckLink(); }
    void SetCheckLink(bool value) { move_->SetCheckLink(value); }
    bool NoSelected() const { return move_->NoSelected(); }
    void SetNoSelected(bool value) { move_->SetNoSelected(value); }
    TreeNode DropTreeNode() const { return move_->DropTreeNode(); }

    void SetCheckedAll(bool checked);

    // Folder ("Folder" image key) and file ("File") path names: \A\B\ is
    // folder B in root folder A, \A\B\f a file in it.
    virtual QString NodeFullName(const TreeNode& node) const;
    virtual TreeNode GetNode(const QString& name) const;
    QStringList GetCollapseNames() const;
    void GetCollapseNames(const TreeNodeCollection& nodes, QStringList& names) const;
    void SetCollapseName(const QString& name);
    void SetCollapseNames(const std::optional<QStringList>& names);

    void ScaleControl(double factorX, double factorY) override;

    // The node-move machinery, for tests and the host.
    TreeRowMove* RowMove() const { return move_; }

signals:
    void RowsMoveStart(Orvane::Forms::Controls::TreeViewRowsMoveStartEventArgs& e);
    void RowsMoving(Orvane::Forms::Controls::TreeViewRowsMovingEventArgs& e);
    void RowsMove(Orvane::Forms::Controls::TreeViewRowsMoveEventArgs& e);
    void RowsMoveInsert(Orvane::Forms::Controls::TreeViewRowsMoveInsertEventArgs& e);
    void RowsMoveInserted(Orvane::Forms::Controls::TreeViewRowsMoveInsertEventArgs& e);
    void DragOverCannotRowsMove(Orvane::Forms::Controls::TreeDragEventArgs& e);
    void Scrolled(Orvane::Forms::Controls::TreeViewScrollableEventArgs& e);

protected:
    void OnDrawNode(DrawTreeNodeEventArgs& e) override;
    void OnAfterCheck(const TreeViewEventArgs& e) override;
    void OnAfterSelect(const TreeViewEventArgs& e) override;
    void OnDragEnter(TreeDragEventArgs& e) override;
    void OnDragOver(TreeDragEventArgs& e) override;
    void OnDragDrop(TreeDragEventArgs& e) override;
    void OnDragLeave() override;

    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

    void RaiseRowsMoveStart(TreeViewRowsMoveStartEventArgs& e) override { emit RowsMoveStart(e); }
    void RaiseRowsMoving(TreeViewRowsMovingEventArgs& e) override { emit RowsMoving(e); }
    void RaiseRowsMove(TreeViewRowsMoveEventArgs& e) override { emit RowsMove(e); }
    void RaiseRowsMoveInsert(TreeViewRowsMoveInsertEventArgs& e) override { emit RowsMoveInsert(e); }
    void RaiseRowsMoveInserted(TreeViewRowsMoveInsertEventArgs& e) override { emit RowsMoveInserted(e); }
    void RaiseDragOverCannotRowsMove(TreeDragEventArgs& e) override { emit DragOverCannotRowsMove(e); }
    void SelectedNodeMoved() override { move_->UpdateButtonsBySiblings(); }

    // The tree's own drawing of a node in text owner-draw mode.
    void DrawNodeText(DrawTreeNodeEventArgs& e);

private:
    TreeRowMove* move_;
    double itemHeight_ = 16;
};

} // namespace Orvane::Forms::Controls
