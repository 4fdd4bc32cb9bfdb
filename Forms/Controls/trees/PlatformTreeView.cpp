/*
 * Runs a node tree with cancellable events on top of QTreeView. The nodes are records in a store,
 * addressed by integer id; a model shows them to Qt, and TreeNode handles refer back to them.
 * Selecting, expanding and collapsing share one pattern: raise the Before event, check that tree
 * and node survived it, write the state, bring the Qt view in line and raise the After event.
 * BeginUpdate and EndUpdate wrap bulk changes in one model reset. Drawing and mouse input both
 * rely on NodeLayout, so a node is hit where it is drawn.
 */
#include "Forms/Controls/trees/PlatformTreeView.h"

#include "Forms/ControlPaintDetail.h"
#include "Forms/Controls/trees/TreeStoreDetail.h"
#include "host/DpiHelper.h"
#include "platform/Geometry.h"
#include "platform/PlatformPaint.h"
#include "platform/SystemColors.h"
#include "platform/TextRenderer.h"

#include <QAbstractItemDelegate>
#include <QDragEnterEvent>
#include <QHeaderView>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QPolygonF>
#include <QScrollBar>
#include <QToolTip>

#include <algorithm>
#include <cmath>

namespace Orvane::Forms::Controls {

using ControlPaintDetail::LogicalSize;
using Platform::TreeNodeState;
using Platform::TreeNodeStates;

namespace Detail {

// Rows are drawn by the tree itself (drawRow); the delegate only gives the
// one row height every row shares.
class TreeDelegate final : public QAbstractItemDelegate {
public:
    // The view is also the QObject parent and deletes the delegate, so the plain pointer does not
    // outlive its target.
    explicit TreeDelegate(PlatformTreeView* view) : QAbstractItemDelegate(view), view_(view) { }
    void paint(QPainter*, const QStyleOptionViewItem&, const QModelIndex&) const override { }
    // The height is asked from the view at call time and not stored, so a new item height or image
    // list counts at the next layout.
    QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const override
    {
        return QSize(100, view_->RowHeight());
    }

private:
    PlatformTreeView* view_;
};

} // namespace Detail

PlatformTreeView::PlatformTreeView(QWidget* parent) : QTreeView(parent), store_(std::make_unique<Detail::TreeStore>())
{
    // A name for assistive technology until the host gives its own.
    setAccessibleName(QStringLiteral("Tree"));
    // The store and the model refer to each other. The model needs the store when it is built, so
    // the store's pointer to the model follows afterwards.
    store_->view = this;
    model_ = new Detail::TreeModel(store_.get(), this);
    store_->model = model_;
    setModel(model_);
    delegate_ = new Detail::TreeDelegate(this);
    setItemDelegate(delegate_);
    setHeaderHidden(true);
    header()->setStretchLastSection(true);
    // Lets Qt measure one row and reuse the result, which holds because the delegate gives the
    // same height for any index.
    setUniformRowHeights(true);
    // Expansion and selection go through the tree's own cancellable events.
    setItemsExpandable(false);
    setExpandsOnDoubleClick(false);
    // Qt's own selection stays unused: selectedId_ holds the selected node, and Qt's current index
    // merely follows it.
    setSelectionMode(QAbstractItemView::NoSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    setDragDropMode(QAbstractItemView::NoDragDrop);
    setAutoScroll(false);
    setAnimated(false);
    setRootIsDecorated(true);
    setIndentation(19);
    // Without tracking, move events would arrive just while a button is down and the hot node
    // could not be followed.
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    setTextElideMode(Qt::ElideNone);
}

PlatformTreeView::~PlatformTreeView()
{
    // The model goes first, while the records it reads still exist.
    setModel(nullptr);
    // The store is a member and is destroyed after this body, so its pointer is cleared before the
    // model it names is deleted.
    store_->model = nullptr;
    delete model_;
}

TreeNodeCollection PlatformTreeView::Nodes() const
{
    // Id -1 stands for the top level, as it does in Sort and RestoreExpansion.
    return TreeNodeCollection(store_.get(), -1, 0);
}

int PlatformTreeView::GetNodeCount(bool includeSubTrees) const
{
    return includeSubTrees ? store_->liveCount : static_cast<int>(store_->roots.size());
}

TreeNode PlatformTreeView::SelectedNode() const
{
    return store_->Handle(selectedId_);
}

void PlatformTreeView::SetSelectedNode(const TreeNode& node)
{
    SelectNode(node, TreeViewAction::Unknown);
}

// The one place that sets a new selection, for code, mouse and keyboard alike. A null node clears
// it. Nodes of another tree are ignored, and choosing what is already selected raises no events.
void PlatformTreeView::SelectNode(const TreeNode& node, TreeViewAction action)
{
    if (!node.IsNull() && node.store_ != store_.get())
        return;
    if (node.Id() == selectedId_ && !node.IsNull())
        return;
    if (node.IsNull() && selectedId_ < 0)
        return;
    // QPointer turns null when the object is destroyed, which is how the code below notices that a
    // handler deleted the tree.
    QPointer<PlatformTreeView> self(this);
    // Noted before the event, because a handle reads as null once its node is removed. Without
    // this note, a node removed by the handler would look like a request to clear the selection.
    const bool toNode = !node.IsNull();
    TreeViewCancelEventArgs before(node, false, action);
    OnBeforeSelect(before);
    // A handler may have refused, destroyed the tree or removed the node.
    if (!self || before.Cancel() || (toNode && node.IsNull()))
        return;
    const TreeNode old = SelectedNode();
    InvalidateNode(old);
    selectedId_ = node.IsNull() ? -1 : node.Id();
    if (!node.IsNull()) {
        TreeNode(node).EnsureVisible();
        if (!self)
            return;
        // Tree and id are both tested again after EnsureVisible, since selectedId_ must still name
        // a live record before its index is used.
        if (store_->ValidId(selectedId_))
            setCurrentIndex(store_->IndexOf(selectedId_));
    }
    InvalidateNode(SelectedNode());
    // The event reports the selection as it stands now, read afresh, and not the node passed in.
    OnAfterSelect(TreeViewEventArgs(SelectedNode(), action));
}

TreeNode PlatformTreeView::TopNode() const
{
    return NodeOfIndex(indexAt(QPoint(0, 0)));
}

void PlatformTreeView::SetTopNode(const TreeNode& node)
{
    if (node.IsVisible())
        scrollTo(IndexOfNode(node), QAbstractItemView::PositionAtTop);
}

void PlatformTreeView::SetItemHeight(int value)
{
    // A height of at least 1 keeps rows from vanishing.
    value = std::max(value, 1);
    if (value == itemHeightPx_)
        return;
    itemHeightPx_ = value;
    // The delayed layout lets several setters called in a row share one pass.
    scheduleDelayedItemsLayout();
    viewport()->update();
}

int PlatformTreeView::RowHeight() const
{
    using Application::DpiHelper;
    // The tallest part sets the height for all rows. Item height and font are taken as device
    // pixels, image sizes are scaled first: item height 20, font 17 and 16 high images at scale
    // 1.5 give max(20, 17, 24) = 24.
    int h = std::max(itemHeightPx_, fontMetrics().height());
    if (checkBoxes_ || stateImageList_)
        h = std::max(h, DpiHelper::ToDevice(stateImageList_ ? stateImageList_->ImageSize().height() : 16));
    if (checkBoxes_ && checkBoxImages_)
        h = std::max(h, DpiHelper::ToDevice(checkBoxImages_->ImageSize().height()));
    if (imageList_)
        h = std::max(h, DpiHelper::ToDevice(imageList_->ImageSize().height()));
    // Never below 1, which also protects the division by this value in keyPressEvent.
    return std::max(h, 1);
}

int PlatformTreeView::Indent() const
{
    return indentation();
}

void PlatformTreeView::SetIndent(int value)
{
    setIndentation(std::max(value, 0));
}

void PlatformTreeView::SetCheckBoxes(bool value)
{
    if (checkBoxes_ == value)
        return;
    checkBoxes_ = value;
    // The box images are made on first use and kept when the boxes are switched off again.
    if (value && !checkBoxImages_)
        checkBoxImages_ = Application::Images::CreateCheckBoxIconList();
    scheduleDelayedItemsLayout();
    viewport()->update();
}

bool PlatformTreeView::ShowRootLines() const
{
    return rootIsDecorated();
}

void PlatformTreeView::SetShowRootLines(bool value)
{
    setRootIsDecorated(value);
}

void PlatformTreeView::SetShowPlusMinus(bool value)
{
    showPlusMinus_ = value;
    viewport()->update();
}

void PlatformTreeView::SetHideSelection(bool value)
{
    hideSelection_ = value;
    viewport()->update();
}

void PlatformTreeView::SetFullRowSelect(bool value)
{
    fullRowSelect_ = value;
    viewport()->update();
}

void PlatformTreeView::SetDrawMode(TreeViewDrawMode mode)
{
    drawMode_ = mode;
    viewport()->update();
}

void PlatformTreeView::SetAllowDrop(bool value)
{
    setAcceptDrops(value);
    viewport()->setAcceptDrops(value);
}

void PlatformTreeView::SetImageList(const std::optional<Application::ImageList>& list)
{
    imageList_ = list;
    scheduleDelayedItemsLayout();
    viewport()->update();
}

void PlatformTreeView::SetStateImageList(const std::optional<Application::ImageList>& list)
{
    stateImageList_ = list;
    scheduleDelayedItemsLayout();
    viewport()->update();
}

void PlatformTreeView::SetTreeViewNodeSorter(const TreeNodeComparer& sorter)
{
    sorter_ = sorter;
    // Clearing the sorter leaves the nodes in their present order.
    if (sorter_)
        Sort();
}

// Sorts each list of siblings on its own, walking down with an explicit stack instead of
// recursion. The whole sort sits inside one update, so the view sees a single reset.
void PlatformTreeView::Sort()
{
    if (!sorter_)
        return;
    BeginUpdate();
    std::vector<int> parents { -1 };
    while (!parents.empty()) {
        const int p = parents.back();
        parents.pop_back();
        std::vector<int>& children = store_->Children(p);
        // The stable sort keeps siblings that compare equal in their earlier order, on which
        // sorters that return 0 for ties depend.
        std::stable_sort(children.begin(), children.end(),
            [&](int a, int b) { return sorter_(store_->Handle(a), store_->Handle(b)) < 0; });
        // The ids have changed places within the list, so the rows of these siblings are marked as
        // out of date.
        if (p < 0)
            store_->rootsDirty = true;
        else
            store_->nodes[p].rowsDirty = true;
        // Childless nodes are not pushed, as there is nothing below them to sort.
        for (int c : children) {
            if (!store_->nodes[c].children.empty())
                parents.push_back(c);
        }
    }
    EndUpdate();
}

void PlatformTreeView::BeginUpdate()
{
    // Calls may nest and just the outermost one starts the reset: Begin, Begin, End, End takes the
    // depth through 1, 2, 1, 0, and the last End closes it. In between, repaints and expansion
    // changes are held back by the resetting flag.
    if (updateDepth_++ == 0) {
        store_->resetting = true;
        model_->BeginReset();
    }
}

void PlatformTreeView::EndUpdate()
{
    // An EndUpdate without a matching BeginUpdate is ignored, so the depth does not go below zero.
    if (updateDepth_ == 0 || --updateDepth_ > 0)
        return;
    model_->EndReset();
    // Has to be cleared before the next call, since RestoreExpansion returns at once while a reset
    // is running.
    store_->resetting = false;
    // A model reset makes QTreeView forget its expanded rows and its current index. Both are put
    // back from the tree's own records.
    RestoreExpansion(-1);
    if (store_->ValidId(selectedId_))
        setCurrentIndex(store_->IndexOf(selectedId_));
    viewport()->update();
}

// Copies the expanded flags from the records into the Qt view, for one subtree or, with -1, for
// the whole tree.
void PlatformTreeView::RestoreExpansion(int rootId)
{
    if (store_->resetting)
        return;
    // A pending full layout makes each setExpanded a set insertion; the one
    // layout afterwards places every row.
    scheduleDelayedItemsLayout();
    std::vector<int> stack;
    if (rootId >= 0)
        stack.push_back(rootId);
    else
        stack.assign(store_->roots.begin(), store_->roots.end());
    while (!stack.empty()) {
        const int id = stack.back();
        stack.pop_back();
        const Detail::NodeData& n = store_->nodes[id];
        // The walk stops at a closed node. Open nodes below it keep their flag in the record and
        // are picked up by SyncExpanded when the closed one is opened.
        if (!n.expanded || n.children.empty())
            continue;
        setExpanded(store_->IndexOf(id), true);
        stack.insert(stack.end(), n.children.begin(), n.children.end());
    }
}

void PlatformTreeView::SyncExpanded(int id)
{
    if (store_->resetting || !store_->ValidId(id))
        return;
    scheduleDelayedItemsLayout();
    setExpanded(store_->IndexOf(id), store_->nodes[id].expanded);
    // Nodes further down may be marked as expanded without the view knowing, so opening this one
    // continues the walk from here.
    if (store_->nodes[id].expanded)
        RestoreExpansion(id);
}

void PlatformTreeView::ExpandAll()
{
    QPointer<PlatformTreeView> self(this);
    // A refused expansion does not end the visit, which goes on into the children; just the loss
    // of the tree stops it.
    VisitPreOrder(Nodes(), [&](const TreeNode& n) {
        ExpandNode(n, TreeViewAction::Unknown);
        return self ? TreeVisit::Descend : TreeVisit::Stop;
    });
}

void PlatformTreeView::CollapseAll()
{
    // Goes through a list taken beforehand, as collapse handlers may change the collection
    // meanwhile.
    for (const TreeNode& n : Nodes().ToList())
        TreeNode(n).Collapse(false);
}

// Returns true when the node ends up expanded. One that already was gives true without events; a
// refusal, a removed node or a node of another tree gives false.
bool PlatformTreeView::ExpandNode(const TreeNode& node, TreeViewAction action)
{
    if (node.IsNull() || node.store_ != store_.get())
        return false;
    if (store_->nodes[node.Id()].expanded)
        return true;
    QPointer<PlatformTreeView> self(this);
    TreeViewCancelEventArgs before(node, false, action == TreeViewAction::Unknown ? TreeViewAction::Expand : action);
    OnBeforeExpand(before);
    if (!self || before.Cancel() || node.IsNull())
        return false;
    // The record is written first because SyncExpanded reads the flag from it.
    store_->nodes[node.Id()].expanded = true;
    SyncExpanded(node.Id());
    // Passes on the action of the Before event, where Unknown has already become Expand, so both
    // events agree.
    OnAfterExpand(TreeViewEventArgs(node, before.Action()));
    return true;
}

// Closes a node and, unless ignoreChildren is set, everything below it as well. The result is
// false after a refusal, or if a handler removed the node or destroyed the tree on the way.
bool PlatformTreeView::CollapseNode(const TreeNode& node, TreeViewAction action, bool ignoreChildren)
{
    if (node.IsNull() || node.store_ != store_.get())
        return false;
    const int id = node.Id();
    // A node already closed raises no events, but without ignoreChildren the nodes below it are
    // still gone through.
    if (!store_->nodes[id].expanded) {
        if (ignoreChildren)
            return true;
    } else {
        QPointer<PlatformTreeView> self(this);
        TreeViewCancelEventArgs before(
            node, false, action == TreeViewAction::Unknown ? TreeViewAction::Collapse : action);
        OnBeforeCollapse(before);
        if (!self || before.Cancel() || node.IsNull())
            return false;
        store_->nodes[id].expanded = false;
        SyncExpanded(id);
        // A selection inside the collapsed subtree moves to the node.
        if (selectedId_ >= 0 && selectedId_ != id && store_->IsSelfOrAncestor(id, selectedId_)) {
            // This is an ordinary selection with its own events. If a handler refuses it, the node
            // stays collapsed and the selection stays inside.
            SelectNode(node, TreeViewAction::Unknown);
            if (!self || node.IsNull())
                return false;
        }
        OnAfterCollapse(TreeViewEventArgs(node, before.Action()));
        if (!self || node.IsNull())
            return false;
    }
    if (!ignoreChildren) {
        // The nodes below are closed straight in their records, without Before or After events, so
        // handlers cannot refuse them one by one.
        std::vector<int> stack(store_->nodes[id].children.begin(), store_->nodes[id].children.end());
        while (!stack.empty()) {
            const int c = stack.back();
            stack.pop_back();
            Detail::NodeData& d = store_->nodes[c];
            if (d.expanded) {
                d.expanded = false;
                SyncExpanded(c);
            }
            stack.insert(stack.end(), d.children.begin(), d.children.end());
        }
    }
    return true;
}

// The check mark is kept as the state image index, 1 for checked and 0 for unchecked. Both events
// are raised even when the value does not change; just the repaint is skipped.
void PlatformTreeView::SetNodeChecked(const TreeNode& node, bool value, TreeViewAction action)
{
    if (node.IsNull() || node.store_ != store_.get())
        return;
    QPointer<PlatformTreeView> self(this);
    TreeViewCancelEventArgs before(node, false, action);
    OnBeforeCheck(before);
    if (!self || before.Cancel() || node.IsNull())
        return;
    // The reference is taken after the handler has run, because a handler may add or remove nodes
    // and so alter the storage.
    Detail::NodeData& n = store_->nodes[node.Id()];
    const int index = value ? 1 : 0;
    if (n.stateImageIndex != index) {
        n.stateImageIndex = index;
        InvalidateNode(node);
    }
    OnAfterCheck(TreeViewEventArgs(node, action));
}

TreeNode PlatformTreeView::GetNodeAt(const QPoint& p) const
{
    return NodeOfIndex(indexAt(p));
}

// Expects a valid node of this tree and does not test for one; NodeLayout checks that before it
// calls.
int PlatformTreeView::LabelWidth(const TreeNode& node) const
{
    const Detail::NodeData& n = store_->nodes[node.Id()];
    // The node's own font goes before the tree's. With an advance of 40.2 and a renderer padding
    // of 3 at scale 1, the width is 41 + max(4, 6) = 47.
    const QFont f = n.extra && n.extra->font ? *n.extra->font : font();
    // Room for the text and the renderer's padding on both sides, which grows
    // with the font.
    const int padding = std::max(Application::DpiHelper::ToDevice(4),
        2 * Platform::TextRenderer::HorizontalPadding(f, Platform::TextFormatFlags {}));
    // The fractional advance rounded up: a text one part of a pixel wider
    // than its room would lose its end to the ellipsis.
    return static_cast<int>(std::ceil(QFontMetricsF(f).horizontalAdvance(n.text))) + padding;
}

// Lays out the cells of one row from left to right. Parts a node lacks stay empty rectangles, and
// for a null, foreign or hidden node all of them do, so callers test for empty.
TreeNodeLayout PlatformTreeView::NodeLayout(const TreeNode& node) const
{
    TreeNodeLayout l;
    if (node.IsNull() || node.store_ != store_.get() || !node.IsVisible())
        return l;
    const QRect vr = visualRect(IndexOfNode(node));
    if (vr.isEmpty())
        return l;
    const int h = vr.height();
    l.Row = QRect(0, vr.y(), viewport()->width(), h);
    int x = vr.x();
    const bool decorated = node.Parent() || rootIsDecorated();
    // The mark sits in the indentation step left of the row's start, so it takes no room from the
    // other cells. With an indentation of 19 and a row starting at x 38 it covers 19 to 37.
    if (decorated && node.Nodes().Count() > 0 && showPlusMinus_)
        l.PlusMinus = QRect(x - indentation(), vr.y(), indentation(), h);
    const int state = store_->nodes[node.Id()].stateImageIndex;
    // A state image takes room only for a node that shows one, as the
    // platform tree does.
    if (checkBoxes_ || (stateImageList_ && state >= 0 && state < stateImageList_->Count())) {
        const int w = Application::DpiHelper::ToDevice(stateImageList_ ? stateImageList_->ImageSize().width() : 16);
        l.StateImage = QRect(x, vr.y(), w, h);
        x += w;
    }
    if (imageList_) {
        // Two logical pixels separate image and label: with 16 wide images at scale 1 and x at 38,
        // the image cell is 18 wide and the label starts at 56.
        const int w = Application::DpiHelper::ToDevice(imageList_->ImageSize().width() + 2);
        l.Image = QRect(x, vr.y(), w, h);
        x += w;
    }
    l.Label = QRect(x, vr.y(), LabelWidth(node), h);
    return l;
}

TreeViewHitTestInfo PlatformTreeView::HitTest(const QPoint& p) const
{
    using L = TreeViewHitTestLocations;
    TreeViewHitTestInfo info;
    const QRect client = ClientRectangle();
    // The vertical tests come first, so a point outside at a corner counts as above or below: (-5,
    // -5) gives AboveClientArea.
    if (p.y() < 0) {
        info.Location = L::AboveClientArea;
        return info;
    }
    if (p.y() >= client.height()) {
        info.Location = L::BelowClientArea;
        return info;
    }
    if (p.x() < 0) {
        info.Location = L::LeftOfClientArea;
        return info;
    }
    if (p.x() >= client.width()) {
        info.Location = L::RightOfClientArea;
        return info;
    }
    info.Node = GetNodeAt(p);
    // Below the last row there is no node, and Location keeps its initial value.
    if (info.Node.IsNull())
        return info;
    const TreeNodeLayout l = NodeLayout(info.Node);
    // The cells do not overlap, so at most one test matches. Indent is what remains left of the
    // label, including the place of an expand mark that is not shown.
    if (l.PlusMinus.contains(p))
        info.Location = L::PlusMinus;
    else if (l.StateImage.contains(p))
        info.Location = L::StateImage;
    else if (l.Image.contains(p))
        info.Location = L::Image;
    else if (l.Label.contains(p))
        info.Location = L::Label;
    else if (p.x() >= Platform::Right(l.Label))
        info.Location = L::RightOfLabel;
    else
        info.Location = L::Indent;
    return info;
}

void PlatformTreeView::InvalidateRect(const QRect& r)
{
    if (!r.isEmpty())
        viewport()->update(r);
}

void PlatformTreeView::InvalidateNode(const TreeNode& node)
{
    // Nothing is repainted during a reset, because EndUpdate repaints at its end. Otherwise the
    // whole viewport is updated, not just the one row.
    if (node.IsNull() || store_->resetting)
        return;
    viewport()->update();
}

QRect PlatformTreeView::ClientRectangle() const
{
    return QRect(QPoint(0, 0), viewport()->size());
}

QModelIndex PlatformTreeView::IndexOfNode(const TreeNode& node) const
{
    // Ids count within one store, so a node of another tree must not be looked up here.
    if (node.IsNull() || node.store_ != store_.get())
        return {};
    return store_->IndexOf(node.Id());
}

TreeNode PlatformTreeView::NodeOfIndex(const QModelIndex& index) const
{
    if (!index.isValid() || index.model() != model_)
        return {};
    // The model's internal id is the node id, which leads back to the record without a search.
    return store_->Handle(static_cast<int>(index.internalId()));
}

// Both lengths follow the vertical factor and the horizontal one is unused. An indentation of 19
// at factor 1.25 is 23.75 and becomes 24.
void PlatformTreeView::ScaleControl(double, double factorY)
{
    SetItemHeight(Platform::RoundHalfEvenToInt(ItemHeight() * factorY));
    SetIndent(Platform::RoundHalfEvenToInt(Indent() * factorY));
}

// Drops each remembered id that names the removed node, so no later step looks up a record that is
// gone. Losing the selection this way raises no select event.
void PlatformTreeView::NodeRemoved(int id)
{
    if (selectedId_ == id)
        selectedId_ = -1;
    if (hotId_ == id)
        hotId_ = -1;
    if (pressId_ == id)
        pressId_ = -1;
}

void PlatformTreeView::NodeChanged(int)
{
    if (!store_->resetting)
        viewport()->update();
}

TreeNode PlatformTreeView::HotNode() const
{
    return store_->Handle(hotId_);
}

// --- Events ---

void PlatformTreeView::OnBeforeSelect(TreeViewCancelEventArgs& e)
{
    // SelectNode reads the cancel flag as soon as this returns, so a slot has to be connected
    // directly; a queued one would answer too late. An override decides by calling the base or not
    // whether listeners hear of the event.
    emit BeforeSelect(e);
}
void PlatformTreeView::OnAfterSelect(const TreeViewEventArgs& e)
{
    emit AfterSelect(e);
}
void PlatformTreeView::OnBeforeExpand(TreeViewCancelEventArgs& e)
{
    emit BeforeExpand(e);
}
void PlatformTreeView::OnAfterExpand(const TreeViewEventArgs& e)
{
    emit AfterExpand(e);
}
void PlatformTreeView::OnBeforeCollapse(TreeViewCancelEventArgs& e)
{
    emit BeforeCollapse(e);
}
void PlatformTreeView::OnAfterCollapse(const TreeViewEventArgs& e)
{
    emit AfterCollapse(e);
}
void PlatformTreeView::OnBeforeCheck(TreeViewCancelEventArgs& e)
{
    emit BeforeCheck(e);
}
void PlatformTreeView::OnAfterCheck(const TreeViewEventArgs& e)
{
    emit AfterCheck(e);
}
void PlatformTreeView::OnNodeMouseClick(const TreeNodeMouseClickEventArgs& e)
{
    emit NodeMouseClick(e);
}
void PlatformTreeView::OnNodeMouseDoubleClick(const TreeNodeMouseClickEventArgs& e)
{
    emit NodeMouseDoubleClick(e);
}
void PlatformTreeView::OnDrawNode(DrawTreeNodeEventArgs& e)
{
    // Runs in the middle of painting. What a slot leaves in DrawDefault decides whether the
    // standard drawing follows.
    emit DrawNode(e);
}
void PlatformTreeView::OnNodeDrawn(DrawTreeNodeEventArgs&)
{
}
void PlatformTreeView::OnDragEnter(TreeDragEventArgs& e)
{
    emit DragEnter(e);
}
void PlatformTreeView::OnDragOver(TreeDragEventArgs& e)
{
    emit DragOver(e);
}
void PlatformTreeView::OnDragDrop(TreeDragEventArgs& e)
{
    emit DragDrop(e);
}
void PlatformTreeView::OnDragLeave()
{
    emit DragLeave();
}

// --- Drawing ---

TreeNodeStates PlatformTreeView::NodeState(const TreeNode& node) const
{
    TreeNodeStates s;
    if (node.IsNull())
        return s;
    // Focus is reported just together with selection, so an unselected node never carries the
    // Focused flag.
    if (node.Id() == selectedId_) {
        s |= TreeNodeState::Selected;
        if (hasFocus())
            s |= TreeNodeState::Focused;
    }
    // hotId_ is kept up to date even with hot tracking off, so the switch has to be tested here.
    if (node.Id() == hotId_ && hotTracking_)
        s |= TreeNodeState::Hot;
    if (node.Checked())
        s |= TreeNodeState::Checked;
    return s;
}

void PlatformTreeView::drawBranches(QPainter* painter, const QRect& rect, const QModelIndex& index) const
{
    // In the full owner-draw mode the expand mark belongs to the handler too.
    if (drawMode_ == TreeViewDrawMode::OwnerDrawAll || !showPlusMinus_)
        return;
    if (Application::DpiHelper::Scale() == 1.0) {
        QTreeView::drawBranches(painter, rect, index);
        return;
    }
    // The style sizes its branch arrow for 96 DPI; at a host scale the arrow
    // is drawn here, scaled, in the cell just left of the node.
    const int cellWidth = indentation();
    // Draws nothing when the cell has no room or the node has no children.
    if (cellWidth <= 0 || rect.width() < cellWidth || !model()->hasChildren(index))
        return;
    // QRect::right() is the last pixel inside, hence the + 1: for a rect from 0 with width 57 and
    // an indentation of 19, the cell runs from 38 to 56.
    const QRect cell(rect.right() - cellWidth + 1, rect.top(), cellWidth, rect.height());
    const qreal size = std::min<qreal>(Application::DpiHelper::ToDevice(8.0), std::min(cell.width(), cell.height()));
    const QPointF c = QRectF(cell).center();
    const qreal h = size / 2;
    QPolygonF arrow;
    // An open node's arrow points down, a closed one's points in the reading direction. For size
    // 8, h is 4, so the open arrow is 8 wide and 4 high around the centre.
    if (isExpanded(index))
        arrow << QPointF(c.x() - h, c.y() - h / 2) << QPointF(c.x() + h, c.y() - h / 2)
              << QPointF(c.x(), c.y() + h / 2);
    else if (layoutDirection() == Qt::RightToLeft)
        arrow << QPointF(c.x() + h / 2, c.y() - h) << QPointF(c.x() + h / 2, c.y() + h)
              << QPointF(c.x() - h / 2, c.y());
    else
        arrow << QPointF(c.x() - h / 2, c.y() - h) << QPointF(c.x() - h / 2, c.y() + h)
              << QPointF(c.x() + h / 2, c.y());
    QColor color = palette().color(QPalette::WindowText);
    color.setAlpha(170);
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(Qt::NoPen);
    painter->setBrush(color);
    painter->drawPolygon(arrow);
    painter->restore();
}

void PlatformTreeView::drawRow(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    // The branch area starts left of the viewport by the scroll offset and ends where the node
    // begins. Scrolled by 30 with the node at x 27, it starts at -30, is 57 wide and ends at 27.
    const QRect vr = visualRect(index);
    drawBranches(
        painter, QRect(-horizontalOffset(), option.rect.y(), vr.x() + horizontalOffset(), option.rect.height()), index);
    // Qt declares drawRow as const, but painting raises the draw event, whose handler is not
    // const.
    const_cast<PlatformTreeView*>(this)->PaintNode(*painter, option, index);
}

void PlatformTreeView::PaintNode(QPainter& painter, const QStyleOptionViewItem&, const QModelIndex& index)
{
    const TreeNode node = NodeOfIndex(index);
    if (node.IsNull())
        return;
    const TreeNodeStates state = NodeState(node);
    // Here one event covers the full row before anything of the node is drawn. The text-only mode
    // raises its event later, in DrawNodeDefault, with just the label's bounds.
    if (drawMode_ == TreeViewDrawMode::OwnerDrawAll) {
        const TreeNodeLayout l = NodeLayout(node);
        DrawTreeNodeEventArgs e(painter, node, l.Row, state);
        // Saving and restoring keeps a handler's pen, font or clip changes from leaking into the
        // default drawing and the next rows.
        painter.save();
        OnDrawNode(e);
        painter.restore();
        // The handler may have removed the node, so it is tested before its record is read again.
        if (e.DrawDefault() && !node.IsNull()) {
            DrawNodeDefault(painter, node, state);
            OnNodeDrawn(e);
        }
        return;
    }
    DrawNodeDefault(painter, node, state);
}

// Draws state image, node image and label in the cells that NodeLayout gave; empty cells are
// skipped.
void PlatformTreeView::DrawNodeDefault(QPainter& painter, const TreeNode& node, TreeNodeStates state)
{
    const TreeNodeLayout l = NodeLayout(node);
    const Detail::NodeData& n = store_->nodes[node.Id()];
    const bool selected = state.testFlag(TreeNodeState::Selected);
    if (!l.StateImage.isEmpty()) {
        const Application::ImageList* list = nullptr;
        int index = -1;
        if (checkBoxes_ && checkBoxImages_) {
            list = &*checkBoxImages_;
            // Any index below 1 counts as unchecked, including a negative one, so a node whose
            // state was never set still shows an empty box.
            index = n.stateImageIndex >= 1 ? 1 : 0;
        } else if (stateImageList_) {
            list = &*stateImageList_;
            index = n.stateImageIndex;
        }
        DrawListImage(painter, list ? list->Item(index) : QPixmap(), l.StateImage);
    }
    if (!l.Image.isEmpty() && imageList_) {
        int index = -1;
        const QString selectedKey = n.extra ? n.extra->selectedImageKey : QString();
        // Keys go before indexes, and the selected variant applies just to the selected node. A
        // selected node with image key "Folder" and no selected key keeps "Folder" even if it has
        // a selected index; with no key or index at all, the first image is used.
        const QString& key = selected && !selectedKey.isEmpty() ? selectedKey : n.imageKey;
        if (!key.isEmpty())
            index = imageList_->IndexOfKey(key);
        else if (selected && n.selectedImageIndex >= 0)
            index = n.selectedImageIndex;
        else if (n.imageIndex >= 0)
            index = n.imageIndex;
        else
            index = 0;
        DrawListImage(painter, imageList_->Item(index), l.Image);
    }
    if (drawMode_ == TreeViewDrawMode::OwnerDrawText) {
        DrawTreeNodeEventArgs e(painter, node, l.Label, state);
        painter.save();
        OnDrawNode(e);
        painter.restore();
        // The handler took over the label or removed the node; either way there is nothing left to
        // draw.
        if (!e.DrawDefault() || node.IsNull())
            return;
    }
    DrawNodeLabelDefault(painter, node, l.Label, state);
}

void PlatformTreeView::DrawListImage(QPainter& painter, const QPixmap& image, const QRect& cell) const
{
    if (image.isNull())
        return;
    const QSize logical = LogicalSize(image);
    const QSize target = Application::DpiHelper::ToDevice(logical);
    // Set against the left edge of the cell and centred in its height.
    const QPoint at(cell.x(), cell.y() + (cell.height() - target.height()) / 2);
    // No scaling is needed at this size, so the image is drawn directly and the cache is left
    // alone.
    if (target == logical) {
        painter.drawPixmap(at, image);
        return;
    }
    // Scaled once per image and device ratio, not at every paint.
    const qreal dpr = painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
    // A 16 pixel image at host scale 1.5 has a target of 24, and on a device with ratio 2 that
    // takes 48 real pixels.
    const QSize pixels = (QSizeF(target) * dpr).toSize();
    // A first lookup creates an empty entry, which the next test fills. Each image has one entry,
    // so a move to a screen with another ratio replaces the scaled copy.
    QPixmap& scaled = scaledImages_[image.cacheKey()];
    if (scaled.isNull() || scaled.size() != pixels) {
        scaled = image.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        // Tells Qt that the 48 pixels stand for 24 units; without it the image would be drawn
        // twice as large.
        scaled.setDevicePixelRatio(dpr);
    }
    painter.drawPixmap(at, scaled);
}

// Colours are chosen in a fixed order: disabled, then selected, then hot, and otherwise the node's
// own or the palette's.
void PlatformTreeView::DrawNodeLabelDefault(
    QPainter& painter, const TreeNode& node, const QRect& label, TreeNodeStates state)
{
    if (node.IsNull() || label.isEmpty())
        return;
    using Platform::SystemColors;
    using Platform::TextFormatFlags;
    const Detail::NodeData& n = store_->nodes[node.Id()];
    const Detail::NodeExtra* x = n.ExtraOrNull();
    QFont f = x && x->font ? *x->font : font();
    QColor fore = x && x->fore.isValid() ? x->fore : palette().color(QPalette::Text);
    QColor back = x ? x->back : QColor();
    // With HideSelection on, a tree without focus draws the selected node like any other, in its
    // own colours.
    const bool selected = state.testFlag(TreeNodeState::Selected) && (hasFocus() || !hideSelection_);
    if (!isEnabled()) {
        // Just the text turns grey; a background set on the node itself stays.
        fore = SystemColors::GrayText();
    } else if (selected) {
        fore = SystemColors::HighlightText();
        back = SystemColors::Highlight();
    } else if (state.testFlag(TreeNodeState::Hot)) {
        fore = SystemColors::HotTrack();
        f.setUnderline(true);
    }
    // Full-row fill runs from the label to the right edge; the indentation and the images keep
    // their background.
    const QRect fill
        = fullRowSelect_ ? QRect(label.x(), label.y(), viewport()->width() - label.x(), label.height()) : label;
    if (back.isValid())
        painter.fillRect(fill, back);
    // Padding is switched off because LabelWidth already made room for it, and NoPrefix shows an
    // ampersand as it is written.
    Platform::TextRenderer::DrawText(painter, n.text, f, label.adjusted(2, 0, 0, 0), fore,
        TextFormatFlags::Left | TextFormatFlags::VerticalCenter | TextFormatFlags::SingleLine
            | TextFormatFlags::NoPrefix | TextFormatFlags::NoPadding);
    if (state.testFlag(TreeNodeState::Focused))
        Platform::PlatformPaint::DrawFocusRectangle(
            painter, fill, fore, back.isValid() ? back : palette().color(QPalette::Base));
}

// --- Input ---

void PlatformTreeView::mousePressEvent(QMouseEvent* e)
{
    using L = TreeViewHitTestLocations;
    // Handles the press completely and does not pass it on to QTreeView, so the selection changes
    // through SelectNode alone.
    const QPoint p = e->position().toPoint();
    const TreeViewHitTestInfo hit = HitTest(p);
    pressId_ = -1;
    pressButton_ = e->button();
    e->accept();
    if (hit.Node.IsNull())
        return;
    QPointer<PlatformTreeView> self(this);
    // Remembered for any button before handlers run, so the release can tell whether it ends on
    // the same node. If a handler removes the node, NodeRemoved clears the id again.
    pressId_ = hit.Node.Id();
    if (e->button() == Qt::LeftButton) {
        if (hit.Location == L::PlusMinus) {
            if (hit.Node.IsExpanded())
                CollapseNode(hit.Node, TreeViewAction::ByMouse);
            else
                ExpandNode(hit.Node, TreeViewAction::ByMouse);
            // A click on the expand mark does not select the node.
            return;
        }
        if (hit.Location == L::StateImage && checkBoxes_) {
            SetNodeChecked(hit.Node, !hit.Node.Checked(), TreeViewAction::ByMouse);
            return;
        }
        // With full-row selection any spot of the row will do except the state image; otherwise
        // the label or image must be hit. Other buttons leave the selection alone.
        if (hit.Location == L::Label || hit.Location == L::Image || (fullRowSelect_ && hit.Location != L::StateImage))
            SelectNode(hit.Node, TreeViewAction::ByMouse);
    }
    if (!self)
        return;
}

void PlatformTreeView::mouseMoveEvent(QMouseEvent* e)
{
    const QPoint p = e->position().toPoint();
    const TreeViewHitTestInfo hit = HitTest(p);
    // A node is hot just while the pointer is over its label, not over its image or the rest of
    // the row.
    const int hot = (hit.Location == TreeViewHitTestLocations::Label && !hit.Node.IsNull()) ? hit.Node.Id() : -1;
    if (hot != hotId_) {
        hotId_ = hot;
        if (hotTracking_) {
            viewport()->update();
            viewport()->setCursor(hot >= 0 ? Qt::PointingHandCursor : Qt::ArrowCursor);
        }
    }
    e->accept();
}

void PlatformTreeView::mouseReleaseEvent(QMouseEvent* e)
{
    const QPoint p = e->position().toPoint();
    const int pressed = pressId_;
    // Cleared before the click event is raised, so the press is used up whatever the handler does.
    pressId_ = -1;
    e->accept();
    // A click needs press and release with the same button on the same node: pressing on one node
    // and letting go over another raises nothing.
    if (pressed < 0 || e->button() != pressButton_)
        return;
    const TreeNode node = GetNodeAt(p);
    if (node.IsNull() || node.Id() != pressed)
        return;
    OnNodeMouseClick(TreeNodeMouseClickEventArgs(node, e->button(), 1, p.x(), p.y()));
}

void PlatformTreeView::mouseDoubleClickEvent(QMouseEvent* e)
{
    using L = TreeViewHitTestLocations;
    const QPoint p = e->position().toPoint();
    const TreeViewHitTestInfo hit = HitTest(p);
    // The release that follows finds no pressed node, so a double click does not end in an extra
    // NodeMouseClick.
    pressId_ = -1;
    e->accept();
    if (hit.Node.IsNull())
        return;
    QPointer<PlatformTreeView> self(this);
    const TreeNode node = hit.Node;
    if (e->button() == Qt::LeftButton) {
        if (hit.Location == L::StateImage && checkBoxes_) {
            // The platform's own double click toggles the box once more.
            SetNodeChecked(node, !node.Checked(), TreeViewAction::ByMouse);
        } else if (hit.Location == L::Label || hit.Location == L::Image) {
            // Label and image toggle the node, but a childless one is not expanded.
            if (node.IsExpanded())
                CollapseNode(node, TreeViewAction::ByMouse);
            else if (node.Nodes().Count() > 0)
                ExpandNode(node, TreeViewAction::ByMouse);
        } else if (hit.Location == L::PlusMinus) {
            // Qt sends the second of two quick presses as a double click, so the mark has to
            // toggle here as well, or fast clicking would lose every other click.
            if (node.IsExpanded())
                CollapseNode(node, TreeViewAction::ByMouse);
            else
                ExpandNode(node, TreeViewAction::ByMouse);
        }
    }
    if (!self || node.IsNull())
        return;
    // Raised for any button and any part of the row, unless a handler above removed the node or
    // destroyed the tree.
    OnNodeMouseDoubleClick(TreeNodeMouseClickEventArgs(node, e->button(), 2, p.x(), p.y()));
}

void PlatformTreeView::keyPressEvent(QKeyEvent* e)
{
    QPointer<PlatformTreeView> self(this);
    TreeNode current = SelectedNode();
    // SelectNode takes a null node as a request to clear the selection. This guard turns a step
    // past either end of the tree into no change instead.
    auto select = [&](const TreeNode& n) {
        if (!n.IsNull())
            SelectNode(n, TreeViewAction::ByKeyboard);
    };
    // One row less than fits, so a page step keeps a row in common with the last page: a 200 high
    // viewport with 20 high rows moves by 10 - 1 = 9.
    auto pageRows = [&] { return std::max(1, viewport()->height() / RowHeight() - 1); };
    switch (e->key()) {
    case Qt::Key_Up:
        // With nothing selected, the arrow keys start at the first node.
        select(current ? current.PrevVisibleNode() : Nodes().Item(0));
        break;
    case Qt::Key_Down:
        select(current ? current.NextVisibleNode() : Nodes().Item(0));
        break;
    case Qt::Key_Home:
        select(Nodes().Item(0));
        break;
    case Qt::Key_End: {
        TreeNode last = Nodes().Item(Nodes().Count() - 1);
        // Follows the last child while nodes are open, which ends at the lowest row shown and not
        // at the last node of the whole tree.
        while (last.IsExpanded() && last.Nodes().Count() > 0)
            last = last.LastNode();
        select(last);
        break;
    }
    case Qt::Key_PageUp:
    case Qt::Key_PageDown: {
        TreeNode n = current ? current : Nodes().Item(0);
        // Near an end of the tree the walk stops early, so a shorter step selects the last node it
        // reached.
        for (int i = pageRows(); i > 0 && n; --i) {
            const TreeNode next = e->key() == Qt::Key_PageUp ? n.PrevVisibleNode() : n.NextVisibleNode();
            if (next.IsNull())
                break;
            n = next;
        }
        select(n);
        break;
    }
    case Qt::Key_Left:
        if (current.IsNull())
            break;
        // The first press closes an open node, the next one goes to its parent. At the top level
        // the parent is null and nothing changes.
        if (current.IsExpanded() && current.Nodes().Count() > 0)
            CollapseNode(current, TreeViewAction::ByKeyboard);
        else
            select(current.Parent());
        break;
    case Qt::Key_Right:
        if (current.IsNull() || current.Nodes().Count() == 0)
            break;
        // The mirror of the left key: open first, then step to the first child.
        if (!current.IsExpanded())
            ExpandNode(current, TreeViewAction::ByKeyboard);
        else
            select(current.FirstNode());
        break;
    case Qt::Key_Plus:
        if (current)
            ExpandNode(current, TreeViewAction::ByKeyboard);
        break;
    case Qt::Key_Minus:
        if (current)
            CollapseNode(current, TreeViewAction::ByKeyboard);
        break;
    case Qt::Key_Asterisk:
        if (current)
            current.ExpandAll();
        break;
    case Qt::Key_Space:
        if (current && checkBoxes_)
            SetNodeChecked(current, !current.Checked(), TreeViewAction::ByKeyboard);
        break;
    default:
        // An ignored key goes on to the parent widget. QTreeView's own handler is not called, so
        // its search by typing does not take place.
        e->ignore();
        return;
    }
    // Keys handled above count as used even when they had no effect, such as Space without check
    // boxes.
    if (self)
        e->accept();
}

void PlatformTreeView::leaveEvent(QEvent* e)
{
    // No move event arrives once the pointer is outside, so the hot node has to be cleared here.
    if (hotId_ >= 0) {
        hotId_ = -1;
        if (hotTracking_)
            viewport()->update();
    }
    QTreeView::leaveEvent(e);
}

void PlatformTreeView::focusInEvent(QFocusEvent* e)
{
    QTreeView::focusInEvent(e);
    // The Focused state and, with HideSelection, the selection colours depend on focus, so both
    // focus handlers repaint.
    viewport()->update();
}

void PlatformTreeView::focusOutEvent(QFocusEvent* e)
{
    QTreeView::focusOutEvent(e);
    viewport()->update();
}

bool PlatformTreeView::viewportEvent(QEvent* e)
{
    if (e->type() == QEvent::ToolTip) {
        auto* he = static_cast<QHelpEvent*>(e);
        const TreeNode node = GetNodeAt(he->pos());
        if (showNodeToolTips_ && node && !node.ToolTipText().isEmpty())
            QToolTip::showText(he->globalPos(), node.ToolTipText(), viewport());
        else
            QToolTip::hideText();
        // Reported as handled in both cases, so Qt does not look for a tooltip of its own. A node
        // without text also hides the one still showing from the last node.
        return true;
    }
    return QTreeView::viewportEvent(e);
}

// Packs a Qt drag event into the tree's own arguments. Effect goes both ways: it starts as the
// proposed action and carries the handler's choice back.
RowDragEventArgs PlatformTreeView::DragArgs(const QPoint& p, const QMimeData* data, Qt::DropActions actions,
    Qt::DropAction proposed, Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers) const
{
    RowDragEventArgs a;
    a.Point = p;
    a.MimeData = data;
    a.AllowedEffect = actions;
    a.Effect = proposed;
    a.Buttons = buttons;
    a.Modifiers = modifiers;
    return a;
}

void PlatformTreeView::dragEnterEvent(QDragEnterEvent* e)
{
    // Effect starts as IgnoreAction, so an enter that no handler reacts to offers no drop action.
    RowDragEventArgs a = DragArgs(
        e->position().toPoint(), e->mimeData(), e->possibleActions(), Qt::IgnoreAction, e->buttons(), e->modifiers());
    QPointer<PlatformTreeView> self(this);
    OnDragEnter(a);
    if (!self)
        return;
    // Accept the enter always, so that every later move arrives here too.
    e->setDropAction(a.Effect);
    e->accept();
}

void PlatformTreeView::dragMoveEvent(QDragMoveEvent* e)
{
    RowDragEventArgs a = DragArgs(e->position().toPoint(), e->mimeData(), e->possibleActions(), e->proposedAction(),
        e->buttons(), e->modifiers());
    // Reset on each move, so a handler has to name its effect every time; a move it leaves alone
    // is refused.
    a.Effect = Qt::IgnoreAction;
    QPointer<PlatformTreeView> self(this);
    OnDragOver(a);
    if (!self)
        return;
    if (a.Effect != Qt::IgnoreAction) {
        e->setDropAction(a.Effect);
        e->accept();
    } else {
        e->ignore();
    }
}

void PlatformTreeView::dragLeaveEvent(QDragLeaveEvent* e)
{
    OnDragLeave();
    e->accept();
}

void PlatformTreeView::dropEvent(QDropEvent* e)
{
    // Unlike a move, the drop starts from the action already agreed on, which stands unless the
    // handler changes it. The final value goes back to the drag source.
    RowDragEventArgs a = DragArgs(
        e->position().toPoint(), e->mimeData(), e->possibleActions(), e->dropAction(), e->buttons(), e->modifiers());
    QPointer<PlatformTreeView> self(this);
    OnDragDrop(a);
    if (!self)
        return;
    e->setDropAction(a.Effect);
    e->accept();
}

} // namespace Orvane::Forms::Controls
