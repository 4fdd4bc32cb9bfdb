#pragma once

#include "Forms/Controls/lists/RowMoveEngine.h"
#include "Forms/Controls/trees/TreeNode.h"
#include "host/Images.h"

#include <QHash>
#include <QTreeView>

#include <functional>
#include <memory>

namespace Orvane::Forms::Controls {

class TreeRowMove;
namespace Detail {
class TreeStore;
class TreeModel;
class TreeDelegate;
} // namespace Detail

// How the nodes are drawn: by the platform, with the text owner-drawn
// (DrawNode gets the label), or wholly owner-drawn (DrawNode gets the row).
enum class TreeViewDrawMode { Normal = 0, OwnerDrawText = 1, OwnerDrawAll = 2 };

// Compares two sibling nodes: negative, zero or positive.
using TreeNodeComparer = std::function<int(const TreeNode& a, const TreeNode& b)>;

// The drag arguments of the tree's platform drag events (also of drags of
// other applications' data: MimeData is then set).
using TreeDragEventArgs = RowDragEventArgs;

// The window system's tree on Qt: a QTreeView over a light model of our own
// whose nodes are records in one array (TreeNode handles point at them), so
// that building, expanding and moving 100,000 nodes stays linear. Expansion,
// selection and checks go through cancellable Before/After events; nodes are
// drawn by the platform or owner-drawn through DrawNode. Coordinates are the
// viewport's (the client area).
class PlatformTreeView : public QTreeView {
    Q_OBJECT
public:
    explicit PlatformTreeView(QWidget* parent = nullptr);
    ~PlatformTreeView() override;

    TreeNodeCollection Nodes() const;
    // Nodes at every depth (includeSubTrees) or the root nodes.
    int GetNodeCount(bool includeSubTrees) const;

    TreeNode SelectedNode() const;
    // Selects the node (null clears the selection) through BeforeSelect /
    // AfterSelect, and makes it visible.
    void SetSelectedNode(const TreeNode& node);
    TreeNode TopNode() const;
    void SetTopNode(const TreeNode& node);

    int ItemHeight() const { return itemHeightPx_; }
    virtual void SetItemHeight(int value);
    // The height every row actually gets: the row height as set, raised to
    // the control's font line height and to the state and node images at the
    // host scale, so rows never overlap whatever the font or the scale.
    int RowHeight() const;
    int Indent() const;
    void SetIndent(int value);
    bool CheckBoxes() const { return checkBoxes_; }
    void SetCheckBoxes(bool value);
    bool ShowRootLines() const;
    void SetShowRootLines(bool value);
    bool ShowLines() const { return showLines_; }
    void SetShowLines(bool value) { showLines_ = value; }
    bool ShowPlusMinus() const { return showPlusMinus_; }
    void SetShowPlusMinus(bool value);
    bool HotTracking() const { return hotTracking_; }
    void SetHotTracking(bool value) { hotTracking_ = value; }
    bool HideSelection() const { return hideSelection_; }
    void SetHideSelection(bool value);
    bool FullRowSelect() const { return fullRowSelect_; }
    void SetFullRowSelect(bool value);
    bool ShowNodeToolTips() const { return showNodeToolTips_; }
    void SetShowNodeToolTips(bool value) { showNodeToolTips_ = value; }
    QString PathSeparator() const { return pathSeparator_; }
    void SetPathSeparator(const QString& value) { pathSeparator_ = value; }
    TreeViewDrawMode DrawMode() const { return drawMode_; }
    void SetDrawMode(TreeViewDrawMode mode);
    bool AllowDrop() const { return acceptDrops(); }
    void SetAllowDrop(bool value);
    bool DoubleBuffered() const { return doubleBuffered_; }
    void SetDoubleBuffered(bool value) { doubleBuffered_ = value; }

    // The node images (by ImageKey / ImageIndex) and the state images.
    const std::optional<Application::ImageList>& ImageList() const { return imageList_; }
    void SetImageList(const std::optional<Application::ImageList>& list);
    const std::optional<Application::ImageList>& StateImageList() const { return stateImageList_; }
    void SetStateImageList(const std::optional<Application::ImageList>& list);

    // With a sorter, added nodes go to their sorted place among their
    // siblings; setting one sorts the whole tree.
    const TreeNodeComparer& TreeViewNodeSorter() const { return sorter_; }
    void SetTreeViewNodeSorter(const TreeNodeComparer& sorter);
    void Sort();

    // Many changes, one relayout: the model resets at the outermost EndUpdate.
    void BeginUpdate();
    void EndUpdate();
    void ExpandAll();
    void CollapseAll();

    TreeNode GetNodeAt(const QPoint& p) const;
    TreeNode GetNodeAt(int x, int y) const { return GetNodeAt(QPoint(x, y)); }
    TreeViewHitTestInfo HitTest(const QPoint& p) const;
    TreeNodeLayout NodeLayout(const TreeNode& node) const;
    // Repaints a rectangle of the client area.
    void InvalidateRect(const QRect& r);
    void InvalidateNode(const TreeNode& node);
    QRect ClientRectangle() const;

    // The model index of a node (for Qt code working on the view).
    QModelIndex IndexOfNode(const TreeNode& node) const;
    TreeNode NodeOfIndex(const QModelIndex& index) const;

    // Scales the row height and the indent (all bounds scaled).
    virtual void ScaleControl(double factorX, double factorY);

signals:
    void BeforeSelect(Orvane::Forms::Controls::TreeViewCancelEventArgs& e);
    void AfterSelect(const Orvane::Forms::Controls::TreeViewEventArgs& e);
    void BeforeExpand(Orvane::Forms::Controls::TreeViewCancelEventArgs& e);
    void AfterExpand(const Orvane::Forms::Controls::TreeViewEventArgs& e);
    void BeforeCollapse(Orvane::Forms::Controls::TreeViewCancelEventArgs& e);
    void AfterCollapse(const Orvane::Forms::Controls::TreeViewEventArgs& e);
    void BeforeCheck(Orvane::Forms::Controls::TreeViewCancelEventArgs& e);
    void AfterCheck(const Orvane::Forms::Controls::TreeViewEventArgs& e);
    void NodeMouseClick(const Orvane::Forms::Controls::TreeNodeMouseClickEventArgs& e);
    void NodeMouseDoubleClick(const Orvane::Forms::Controls::TreeNodeMouseClickEventArgs& e);
    void DrawNode(Orvane::Forms::Controls::DrawTreeNodeEventArgs& e);
    void DragEnter(Orvane::Forms::Controls::TreeDragEventArgs& e);
    void DragOver(Orvane::Forms::Controls::TreeDragEventArgs& e);
    void DragDrop(Orvane::Forms::Controls::TreeDragEventArgs& e);
    void DragLeave();

protected:
    // The platform's handling of each event; overrides call them where the
    // platform's handling belongs.
    virtual void OnBeforeSelect(TreeViewCancelEventArgs& e);
    virtual void OnAfterSelect(const TreeViewEventArgs& e);
    virtual void OnBeforeExpand(TreeViewCancelEventArgs& e);
    virtual void OnAfterExpand(const TreeViewEventArgs& e);
    virtual void OnBeforeCollapse(TreeViewCancelEventArgs& e);
    virtual void OnAfterCollapse(const TreeViewEventArgs& e);
    virtual void OnBeforeCheck(TreeViewCancelEventArgs& e);
    virtual void OnAfterCheck(const TreeViewEventArgs& e);
    virtual void OnNodeMouseClick(const TreeNodeMouseClickEventArgs& e);
    virtual void OnNodeMouseDoubleClick(const TreeNodeMouseClickEventArgs& e);
    virtual void OnDrawNode(DrawTreeNodeEventArgs& e);
    // A wholly owner-drawn node whose DrawNode handler left DrawDefault set
    // has now been drawn by the platform.
    virtual void OnNodeDrawn(DrawTreeNodeEventArgs& e);
    virtual void OnDragEnter(TreeDragEventArgs& e);
    virtual void OnDragOver(TreeDragEventArgs& e);
    virtual void OnDragDrop(TreeDragEventArgs& e);
    virtual void OnDragLeave();

    // The platform's own drawing of a node's label and of a whole node.
    void DrawNodeLabelDefault(
        QPainter& painter, const TreeNode& node, const QRect& label, Platform::TreeNodeStates state);
    void DrawNodeDefault(QPainter& painter, const TreeNode& node, Platform::TreeNodeStates state);
    Platform::TreeNodeStates NodeState(const TreeNode& node) const;
    TreeNode HotNode() const;

    // Platform input: selection and expansion by mouse and keys, the check
    // boxes, node clicks. Subclasses call these where the platform's
    // handling belongs.
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void leaveEvent(QEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
    bool viewportEvent(QEvent* e) override;
    void dragEnterEvent(QDragEnterEvent* e) override;
    void dragMoveEvent(QDragMoveEvent* e) override;
    void dragLeaveEvent(QDragLeaveEvent* e) override;
    void dropEvent(QDropEvent* e) override;
    void drawBranches(QPainter* painter, const QRect& rect, const QModelIndex& index) const override;
    void drawRow(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

    // Check changes from the user or code.
    void SetNodeChecked(const TreeNode& node, bool value, TreeViewAction action);
    bool ExpandNode(const TreeNode& node, TreeViewAction action);
    bool CollapseNode(const TreeNode& node, TreeViewAction action, bool ignoreChildren = true);
    void SelectNode(const TreeNode& node, TreeViewAction action);

private:
    friend class Detail::TreeStore;
    friend class Detail::TreeDelegate;
    friend class TreeNode;
    friend class TreeNodeCollection;
    // The node moves of the trees hand the drag events on to the platform
    // handling after their own.
    friend class TreeRowMove;
    void PaintNode(QPainter& painter, const QStyleOptionViewItem& option, const QModelIndex& index);
    void SyncExpanded(int id);
    // Tells the view again which nodes of a subtree (-1: all) are expanded.
    void RestoreExpansion(int rootId);
    void NodeRemoved(int id);
    void NodeChanged(int id);
    RowDragEventArgs DragArgs(const QPoint& p, const QMimeData* data, Qt::DropActions actions, Qt::DropAction proposed,
        Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers) const;
    int LabelWidth(const TreeNode& node) const;
    // Draws a list image at the host scale, vertically centred in a cell.
    void DrawListImage(QPainter& painter, const QPixmap& image, const QRect& cell) const;

    std::unique_ptr<Detail::TreeStore> store_;
    Detail::TreeModel* model_;
    Detail::TreeDelegate* delegate_;
    int selectedId_ = -1;
    int hotId_ = -1;
    int pressId_ = -1;
    Qt::MouseButton pressButton_ = Qt::NoButton;
    int itemHeightPx_ = 16;
    int updateDepth_ = 0;
    bool checkBoxes_ = false;
    bool showLines_ = true;
    bool showPlusMinus_ = true;
    bool hotTracking_ = false;
    bool hideSelection_ = true;
    bool fullRowSelect_ = false;
    bool showNodeToolTips_ = false;
    bool doubleBuffered_ = false;
    QString pathSeparator_ = QStringLiteral("\\");
    TreeViewDrawMode drawMode_ = TreeViewDrawMode::Normal;
    std::optional<Application::ImageList> imageList_;
    std::optional<Application::ImageList> stateImageList_;
    std::optional<Application::ImageList> checkBoxImages_; // the platform check boxes
    TreeNodeComparer sorter_;
    // List images drawn at a host scale other than 1, by the source's cache key.
    mutable QHash<qint64, QPixmap> scaledImages_;
};

} // namespace Orvane::Forms::Controls
