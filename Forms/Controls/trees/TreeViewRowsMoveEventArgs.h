#pragma once

#include "Forms/Controls/trees/TreeNode.h"

#include <QObject>
#include <QPoint>

#include <functional>

namespace Orvane::Forms::Controls {

// A node is about to be moved (a drag starts, or a move button was clicked);
// a handler may refuse.
class TreeViewRowsMoveStartEventArgs {
public:
    explicit TreeViewRowsMoveStartEventArgs(TreeNode selectNode) : selectNode_(selectNode) { }
    TreeNode SelectNode() const { return selectNode_; }
    bool Cancel() const { return cancel_; }
    void SetCancel(bool value) { cancel_ = value; }

private:
    TreeNode selectNode_;
    bool cancel_ = false;
};

// The drag's insert position among the siblings changed; a handler may move
// it or refuse it.
class TreeViewRowsMovingEventArgs {
public:
    TreeViewRowsMovingEventArgs(TreeNode selectNode, int targetRowIndex)
        : selectNode_(selectNode), targetRowIndex_(targetRowIndex)
    {
    }
    TreeNode SelectNode() const { return selectNode_; }
    int TargetRowIndex() const { return targetRowIndex_; }
    void SetTargetRowIndex(int value) { targetRowIndex_ = value; }
    bool Cancel() const { return cancel_; }
    void SetCancel(bool value) { cancel_ = value; }

private:
    TreeNode selectNode_;
    int targetRowIndex_;
    bool cancel_ = false;
};

// Asked at each poll of a drag (and, in the extended check tree, as a probe
// for the move buttons): may the node be dropped at this point?
class TreeViewRowsMoveEventArgs {
public:
    TreeViewRowsMoveEventArgs(TreeNode selectNode, const QPoint& targetPoint)
        : selectNode_(selectNode), targetPoint_(targetPoint)
    {
    }
    TreeNode SelectNode() const { return selectNode_; }
    QPoint TargetPoint() const { return targetPoint_; }
    bool RowsMove() const { return rowsMove_; }
    void SetRowsMove(bool value) { rowsMove_ = value; }

private:
    TreeNode selectNode_;
    QPoint targetPoint_;
    bool rowsMove_ = true;
};

// The node about to move and its insert position among its siblings (counted
// before it is taken out); a handler that moved it itself sets Manually.
class TreeViewRowsMoveInsertEventArgs {
public:
    TreeViewRowsMoveInsertEventArgs(TreeNode node, int targetRowIndex)
        : node_(node), targetRowIndex_(targetRowIndex) { }
    TreeNode Node() const { return node_; }
    int TargetRowIndex() const { return targetRowIndex_; }
    bool Manually() const { return manually_; }
    void SetManually(bool value) { manually_ = value; }

private:
    TreeNode node_;
    int targetRowIndex_;
    bool manually_ = false;
};

// Declared for the host; the trees never raise it.
class TreeViewScrollableEventArgs {
public:
    explicit TreeViewScrollableEventArgs(int index) : index_(index) { }
    int Index() const { return index_; }
    int StartGroupIndex() const { return startGroupIndex_; }
    void SetStartGroupIndex(int value) { startGroupIndex_ = value; }
    int EndGroupIndex() const { return endGroupIndex_; }
    void SetEndGroupIndex(int value) { endGroupIndex_ = value; }
    bool LimitScroll() const { return limitScroll_; }
    void SetLimitScroll(bool value) { limitScroll_ = value; }
    bool Scrollable() const { return scrollable_; }
    void SetScrollable(bool value) { scrollable_ = value; }

private:
    int index_;
    int startGroupIndex_ = 0;
    int endGroupIndex_ = 0;
    bool limitScroll_ = false;
    bool scrollable_ = true;
};

using TreeViewRowsMoveStartEventHandler = std::function<void(QObject* sender, TreeViewRowsMoveStartEventArgs& e)>;
using TreeViewRowsMovingEventHandler = std::function<void(QObject* sender, TreeViewRowsMovingEventArgs& e)>;
using TreeViewRowsMoveEventHandler = std::function<void(QObject* sender, TreeViewRowsMoveEventArgs& e)>;
using TreeViewRowsMoveInsertEventHandler = std::function<void(QObject* sender, TreeViewRowsMoveInsertEventArgs& e)>;
using TreeViewScrollableEventHandler = std::function<void(QObject* sender, TreeViewScrollableEventArgs& e)>;

} // namespace Orvane::Forms::Controls
