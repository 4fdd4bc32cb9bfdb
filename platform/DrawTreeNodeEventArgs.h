#pragma once

#include <QFlags>
#include <QRect>

#include <utility>

class QPainter;

namespace Orvane::Platform {

// The state of a tree node being drawn, with the window system's values.
enum class TreeNodeState {
    None = 0,
    Selected = 0x1,
    Grayed = 0x2,
    Checked = 0x8,
    Focused = 0x10,
    Default = 0x20,
    Hot = 0x40,
    Marked = 0x80,
    Indeterminate = 0x100,
    ShowKeyboardCues = 0x200,
};
Q_DECLARE_FLAGS(TreeNodeStates, TreeNodeState)
Q_DECLARE_OPERATORS_FOR_FLAGS(TreeNodeStates)

// The arguments of an owner-draw tree node event, for the tree's node
// handle type. DrawDefault starts false; a handler sets it to have the
// platform draw the node.
template <typename NodeT> class DrawTreeNodeEventArgsOf {
public:
    DrawTreeNodeEventArgsOf(QPainter& graphics, NodeT node, const QRect& bounds, TreeNodeStates state)
        : graphics_(&graphics), node_(std::move(node)), bounds_(bounds), state_(state)
    {
    }

    QPainter& Graphics() const { return *graphics_; }
    const NodeT& Node() const { return node_; }
    // The node's label rectangle (empty when the node is not visible).
    const QRect& Bounds() const { return bounds_; }
    TreeNodeStates State() const { return state_; }
    bool DrawDefault() const { return drawDefault_; }
    void SetDrawDefault(bool value) { drawDefault_ = value; }

private:
    QPainter* graphics_;
    NodeT node_;
    QRect bounds_;
    TreeNodeStates state_;
    bool drawDefault_ = false;
};

} // namespace Orvane::Platform
