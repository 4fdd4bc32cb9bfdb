#pragma once

#include "Forms/Controls/dropdown/DropDownForm.h"
#include "Forms/Controls/trees/PlatformTreeView.h"

#include <QPixmap>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <optional>
#include <utility>

namespace Orvane::Forms::Controls {

class TreeView;

// A tree of items grouped under folders: group nodes ("Folder") at the top,
// item nodes ("File", the item as tag) below them or, for an empty group
// name, at the top. Flagged like DropDownFormPartsTree: the chosen node's
// path (group and item text joined by a backslash) is reported through
// Selected once the form has closed. A click on a group's expand button
// never chooses it.
class DropDownFormTreeView : public DropDownForm {
    Q_OBJECT
public:
    // Groups in order, each with its items; an item's text is its text form
    // (ItemText).
    using GroupItems = QList<std::pair<QString, QVariantList>>;
    // Fills the tree for the host and returns the node to select.
    using NodeFiller = std::function<TreeNode(TreeView& tree, quint32 selectId)>;

    explicit DropDownFormTreeView(QWidget* owner = nullptr);
    ~DropDownFormTreeView() override;

    bool EnabledSelectFolder = false;

    void SetTreeViewNodes(const GroupItems& groupItems, const QVariant& selectValue);
    // Pairs of (group, item text).
    void SetTreeViewNodes(const QList<std::pair<QString, QString>>& pairs, const QString& selectValue);
    void SetTreeViewNodes(const NodeFiller& fill, quint32 selectId);
    // The text an item shows: the text form of the value.
    static QString ItemText(const QVariant& item);

    // "group\item" or "item": the item under the named group, or the single
    // top-level node of that name.
    TreeNode NodeFind(const QString& fullPath) const;
    QString NodeFullName(const TreeNode& node) const;
    void Collapse(const QString& groupName);
    // The names of the collapsed groups.
    QStringList GetCollapseNames() const;
    QStringList CollapseNames() const { return GetCollapseNames(); }
    void SetCollapseNames(const std::optional<QStringList>& names);
    void ExpandAll();
    void Sort();
    bool Sorted() const;
    void SetSorted(bool value);
    const TreeNodeComparer& TreeViewNodeSorter() const;
    void SetTreeViewNodeSorter(const TreeNodeComparer& sorter);
    bool IsVisibleTreeBorder() const;
    void SetIsVisibleTreeBorder(bool value);
    void SetTreeGroupImage(const QPixmap& image);
    void SetTreeNodeImage(const QPixmap& image);
    void CalcBounds(const QRect& cellBounds);
    // Places the given size (grown to the form's minimum size).
    void CalcBounds(const QRect& cellBounds, const QSize& size);

    TreeView* Tree() const { return treeView; }

signals:
    void Selected(QObject* sender, const QString& path);

protected:
    void OnClosed() override;
    bool ProcessDialogKey(QKeyEvent& e) override;

private:
    void OnNodeClick(const TreeNodeMouseClickEventArgs& e);
    void AssignImages();

    TreeView* treeView;
    bool selected = false;
    QPixmap groupImage;
    QPixmap nodeImage;
};

} // namespace Orvane::Forms::Controls
