#pragma once

#include "Forms/Controls/buttons/FlatButton.h"
#include "Forms/Controls/lists/RowDragSession.h"
#include "Forms/Controls/lists/RowMoveButtons.h"
#include "Forms/Controls/lists/RowMoveEngine.h"
#include "Forms/Controls/trees/PlatformTreeView.h"
#include "Forms/Controls/trees/TreeViewRowsMoveEventArgs.h"

#include <QObject>
#include <QStringList>

#include <functional>
#include <optional>

class QKeyEvent;
class QMouseEvent;
class QPainter;
class QTimer;

namespace Orvane::Forms::Controls {

// What a tree that moves nodes gives the shared node-move machinery: its
// events (each tree class has signals of its own).
class TreeRowMoveHost {
public:
    virtual ~TreeRowMoveHost() = default;
    virtual void RaiseRowsMoveStart(TreeViewRowsMoveStartEventArgs& e) = 0;
    virtual void RaiseRowsMoving(TreeViewRowsMovingEventArgs& e) = 0;
    virtual void RaiseRowsMove(TreeViewRowsMoveEventArgs& e) = 0;
    virtual void RaiseRowsMoveInsert(TreeViewRowsMoveInsertEventArgs& e) = 0;
    virtual void RaiseRowsMoveInserted(TreeViewRowsMoveInsertEventArgs& e) = 0;
    virtual void RaiseDragOverCannotRowsMove(TreeDragEventArgs& e) = 0;
    // The selected node moved among its siblings (its place changed, the
    // selection did not).
    virtual void SelectedNodeMoved() { }
};

// The node moves of the tree view and the extended three-state check tree:
// the drag of the selected node among its siblings with the insert marker,
// auto-scroll, the drop-target node with hover expansion for every drag, the
// up/down buttons, linked check boxes and the folder path names. The tree
// feeds it its input; it raises the tree's events through the host.
class TreeRowMove final : public QObject, public RowDragTarget {
    Q_OBJECT
public:
    TreeRowMove(PlatformTreeView* tree, TreeRowMoveHost* host);

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool value);
    bool DisplayLine() const { return displayLine_; }
    void SetDisplayLine(bool value) { displayLine_ = value; }
    bool CheckLink() const { return checkLink_; }
    void SetCheckLink(bool value) { checkLink_ = value; }
    bool NoSelected() const { return noSelected_; }
    void SetNoSelected(bool value);
    int Interval() const { return drag_.Interval(); }
    void SetInterval(int ms) { drag_.SetInterval(ms); }

    FlatButton* UpButton() const { return buttons_.Up(); }
    FlatButton* DownButton() const { return buttons_.Down(); }
    // Listens to the new button only: the previous one is released.
    void SetUpButton(FlatButton* button);
    void SetDownButton(FlatButton* button);

    TreeNode DropTreeNode() const { return dropTreeNode_; }
    TreeNode TargetNode() const { return target_; }
    bool DropToUpper() const { return targetUpper_; }
    bool IsMoving() const { return drag_.IsMoving(); }
    RowMoveAutoScroll* DragTimer() const { return drag_.Timer(); }
    QTimer* HoverTimer() const { return hoverTimer_; }
    QPoint ClickStartLocation() const { return click_.StartLocation(); }

    // --- Input from the tree ---
    // True when a press belongs to a running node drag (the platform must
    // not see it).
    bool Swallow(QMouseEvent* e) { return drag_.Swallow(e); }
    // After the platform's press: remembers the point and selects the node
    // under it (any button).
    void Pressed(const QPoint& p);
    // True when the move started or continued a node drag (the platform
    // must not see it). `canStart` adds the tree's own start conditions.
    bool Moved(QMouseEvent* e, const std::function<bool()>& canStart = {});
    // True when the release belonged to a node drag.
    bool Released(QMouseEvent* e);
    // True when the key belonged to a node drag (Escape cancels it).
    bool KeyPressed(QKeyEvent* e);
    bool IsDragging() const { return drag_.IsLooping(); }

    // The platform drag events of every drag over the tree: the drop-target
    // node, the platform's handling (the tree's DragEnter, DragOver,
    // DragDrop and DragLeave events), then the node move's own part.
    void DragEnter(TreeDragEventArgs& e);
    void DragOver(TreeDragEventArgs& e);
    void DragDrop(TreeDragEventArgs& e);
    void DragLeave();

    // The owner-drawn node text of the tree's text owner-draw mode, starting
    // from the given colours (an invalid back colour fills nothing): grey
    // when disabled, hot and selected colours unless NoSelected, then the
    // marker during a node drag, else the focus cue and the drop-target frame.
    void DrawNodeText(DrawTreeNodeEventArgs& e, QColor fore, QColor back) const;
    // The insert marker for a node being drawn (nothing unless it is the target).
    void DrawInsertMarker(QPainter& g, const TreeNode& node, const QRect& bounds) const;
    // The same for the node of a draw event, when node moves are enabled.
    void DrawInsertMarker(const DrawTreeNodeEventArgs& e) const;
    void InvalidateDragDropTargetRows(const TreeNode& node);
    // The band the marker of a target touches.
    QRect DragDropTargetRowsBounds(const TreeNode& node) const;

    // The move buttons' actions.
    void MoveUp();
    void MoveDown();
    // Enables the buttons by the selected node's place among its siblings.
    void UpdateButtonsBySiblings();
    // After a check change: the platform's handling, then the linked check
    // boxes (unless a handler destroyed the tree).
    void AfterCheck(const TreeViewEventArgs& e);
    // Moves the node to the insert index among its siblings (after it has
    // been taken out) and selects it.
    void MoveNode(const TreeNode& node, int insertIndex);
    // Every node of the tree, at every depth; stops when a handler of the
    // check events destroys the tree.
    void SetCheckedAll(bool checked);

    // --- Path names ---
    // The first node among `nodes` with that name (and, unless empty, that
    // image key).
    static TreeNode FindByName(const TreeNodeCollection& nodes, const QString& name, const QString& imageKey = {});
    // Walks parts[first..] from `nodes`: every part but the last names a
    // node with folderKey, the last one a node with leafKey; an empty last
    // part returns the last folder found (`start` when there was none).
    static TreeNode FindPath(const TreeNodeCollection& nodes, const TreeNode& start, const QStringList& parts,
        int first, const QString& folderKey, const QString& leafKey);
    // The node's name, with a backslash after a folder's, after each
    // ancestor's name and a backslash.
    static QString JoinedName(const TreeNode& node);

    // --- Folder path names ("Folder" and "File" image keys) ---
    static QString NodeFullName(const TreeNode& node);
    static TreeNode GetNode(const PlatformTreeView& tree, const QString& name);
    static QStringList GetCollapseNames(const PlatformTreeView& tree);
    static void GetCollapseNames(const TreeNodeCollection& nodes, QStringList& names,
        const std::function<QString(const TreeNode&)>& fullName = NodeFullName);
    static void SetCollapseName(const TreeNode& node);
    // Collapses the node `getNode` finds for each name (nothing for no list).
    static void SetCollapseNames(
        const std::optional<QStringList>& names, const std::function<TreeNode(const QString&)>& getNode);

protected:
    void RowDragOver(RowDragEventArgs& e) override;
    void RowDragLeave(const QPoint& p) override;
    void RowQueryContinueDrag(RowQueryContinueDragEventArgs& e) override;
    void RowDragDrop(RowDragEventArgs& e) override;

private:
    void SetDropTreeNode(const TreeNode& node);
    void SetTarget(const TreeNode& node, bool upper);
    void RowDragOverTargets(TreeDragEventArgs& e);
    void EndDrag();
    void DoScroll(const QPoint& p);
    TreeNodeCollection SiblingsOf(const TreeNode& node) const;
    void RunInsert(TreeViewRowsMoveInsertEventArgs& e, int insertIndex);
    void MoveBySibling(int step);

    PlatformTreeView* tree_;
    TreeRowMoveHost* host_;
    bool enabled_ = false;
    bool displayLine_ = false;
    bool checkLink_ = false;
    bool noSelected_ = false;
    RowMoveButtons buttons_;
    RowDragSession drag_; // dragTimer, dragDropRowsMoving and the drag loop
    QTimer* hoverTimer_;
    TreeNode dropTreeNode_;
    TreeNode target_; // dropRowsMoveInsertTargetNode
    bool dropToUpper_ = false;
    bool targetUpper_ = false; // dropRowsMoveInsertTargetPosition
    RowMove::DragGesture click_;
};

} // namespace Orvane::Forms::Controls
