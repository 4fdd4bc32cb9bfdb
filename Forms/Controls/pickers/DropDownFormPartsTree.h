#pragma once

#include "Forms/Controls/dropdown/DropDownForm.h"
#include "Forms/Controls/trees/PlatformTreeView.h"

#include <QStringList>

#include <optional>

namespace Orvane::Forms::Controls {

class PartsTreeView;

// A tree of objects named by backslash paths (\group\...\name): groups are
// "Folder" nodes, objects "File" nodes. Flagged: a click on an object, or
// Enter on it, closes the form and reports its path through Selected when the
// form has closed; a click on a group's text opens or closes the group, and a
// group is chosen only with EnabledSelectFolder. Escape and dismissals
// report nothing.
class DropDownFormPartsTree : public DropDownForm {
    Q_OBJECT
public:
    explicit DropDownFormPartsTree(QWidget* owner = nullptr);
    ~DropDownFormPartsTree() override;

    bool EnabledSelectFolder = false;

    void SetNodes(const std::optional<QStringList>& names, const QString& rootText, bool folderOnly = false);
    // Turning sorting off also drops the node sorter.
    bool Sorted() const;
    void SetSorted(bool value);
    const TreeNodeComparer& TreeViewNodeSorter() const;
    void SetTreeViewNodeSorter(const TreeNodeComparer& sorter);
    void Sort();
    void ExpandAll();
    // The selected node's path; setting a path that names no node changes nothing.
    QString SelectedNode() const;
    void SetSelectedNode(const QString& path);
    QStringList CollapseNames() const;
    void SetCollapseNames(const std::optional<QStringList>& names);
    TreeNode GetNode(const QString& path) const;
    static TreeNode NextNode(const TreeNode& node);
    static TreeNode PrevNode(const TreeNode& node);
    QString NodeFullName(const TreeNode& node) const;
    // Under the cell, at least as wide as the cell and scaled 340.
    void CalcBounds(const QRect& cellBounds);
    void CalcBounds(const QRect& cellBounds, const QSize& size);

    PartsTreeView* Tree() const { return treeView; }

signals:
    void Selected(QObject* sender, const QString& path);

protected:
    void OnClosed() override;
    bool ProcessDialogKey(QKeyEvent& e) override;

private:
    void OnNodeClick(const TreeNodeMouseClickEventArgs& e);

    PartsTreeView* treeView;
    bool selected = false;
};

} // namespace Orvane::Forms::Controls
