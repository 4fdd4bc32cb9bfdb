/*
 * Shows the parts tree in a drop-down form and turns a choice in it into one report. Most methods
 * pass straight through to the tree view, which holds the nodes, the sorter and the selection. A
 * click or Enter goes through the shared tree picker helpers, which work on the flag selected.
 * OnClosed then reads that flag together with the tree's selection and emits the path.
 */
#include "Forms/Controls/pickers/DropDownFormPartsTree.h"

#include "Forms/ControlPaint.h"
#include "Forms/Controls/pickers/PickerFormDetail.h"
#include "Forms/Controls/pickers/TreePickerDetail.h"
#include "Forms/Controls/trees/PartsTreeView.h"
#include "host/DpiHelper.h"

#include <QPointer>

namespace Orvane::Forms::Controls {

using Application::DpiHelper;

namespace {
const QString kFolder = QStringLiteral("Folder");
const QString kFile = QStringLiteral("File");
} // namespace

DropDownFormPartsTree::DropDownFormPartsTree(QWidget* owner) : DropDownForm(owner), treeView(new PartsTreeView(this))
{
    SetFormBorderStyle(BorderStyle::SizableToolWindow);
    PickerFormDetail::SetupFormTree(*treeView, 19);
    treeView->SetShowRootLines(false);
    setMinimumSize(DpiHelper::ToDevice(QSize(150, 300)));
    SetClientSize(DpiHelper::ToDevice(QSize(192, 294)));
    PickerFormDetail::FillClientArea(*this, treeView);
    connect(treeView, &PlatformTreeView::NodeMouseClick, this,
        [this](const TreeNodeMouseClickEventArgs& e) { OnNodeClick(e); });
}

DropDownFormPartsTree::~DropDownFormPartsTree() = default;

void DropDownFormPartsTree::SetNodes(const std::optional<QStringList>& names, const QString& rootText, bool folderOnly)
{
    treeView->SetNodes(names, rootText, folderOnly);
}

bool DropDownFormPartsTree::Sorted() const
{
    // The sorter itself is the state: there is no separate flag, so setting an empty comparer
    // through SetTreeViewNodeSorter also makes this false.
    return static_cast<bool>(treeView->TreeViewNodeSorter());
}

void DropDownFormPartsTree::SetSorted(bool value)
{
    // Returning when nothing changes keeps a caller's own sorter: SetSorted(true) on a tree that
    // already has one does not replace it with the default.
    if (value == Sorted())
        return;
    treeView->SetTreeViewNodeSorter(value ? TreeNodeComparer(&PartsTreeView::Sorter) : TreeNodeComparer());
}

const TreeNodeComparer& DropDownFormPartsTree::TreeViewNodeSorter() const
{
    return treeView->TreeViewNodeSorter();
}

void DropDownFormPartsTree::SetTreeViewNodeSorter(const TreeNodeComparer& sorter)
{
    treeView->SetTreeViewNodeSorter(sorter);
}

void DropDownFormPartsTree::Sort()
{
    treeView->Sort();
}

void DropDownFormPartsTree::ExpandAll()
{
    treeView->ExpandAll();
}

QString DropDownFormPartsTree::SelectedNode() const
{
    return treeView->SelectedNodeName();
}

void DropDownFormPartsTree::SetSelectedNode(const QString& path)
{
    treeView->SetSelectedNodeName(path);
}

QStringList DropDownFormPartsTree::CollapseNames() const
{
    return treeView->GetCollapseNames();
}

void DropDownFormPartsTree::SetCollapseNames(const std::optional<QStringList>& names)
{
    treeView->SetCollapseNames(names);
}

TreeNode DropDownFormPartsTree::GetNode(const QString& path) const
{
    return treeView->GetNode(path);
}

TreeNode DropDownFormPartsTree::NextNode(const TreeNode& node)
{
    return PartsTreeView::NextNode(node);
}

TreeNode DropDownFormPartsTree::PrevNode(const TreeNode& node)
{
    return PartsTreeView::PrevNode(node);
}

QString DropDownFormPartsTree::NodeFullName(const TreeNode& node) const
{
    return treeView->NodeFullName(node);
}

void DropDownFormPartsTree::CalcBounds(const QRect& cellBounds)
{
    setGeometry(TreePickerDetail::DropDownBounds(*this, cellBounds, DpiHelper::ToDevice(340)));
}

void DropDownFormPartsTree::CalcBounds(const QRect& cellBounds, const QSize& size)
{
    // The requested size is raised to the minimum in each direction separately. With a minimum of
    // 150 x 300, a request for 100 x 400 gives 150 x 400.
    setGeometry(ControlPaint::GetDropDownBounds(cellBounds, size.expandedTo(minimumSize())));
}

void DropDownFormPartsTree::OnNodeClick(const TreeNodeMouseClickEventArgs& e)
{
    TreePickerDetail::ClickRules rules;
    rules.groupImageKey = kFolder;
    rules.groupsChoosable = EnabledSelectFolder;
    // Only a click that the rules accept as a choice commits; other clicks leave the form open.
    if (TreePickerDetail::HandleNodeClick(*treeView, e, rules))
        TreePickerDetail::CommitClick(*this, selected);
}

bool DropDownFormPartsTree::ProcessDialogKey(QKeyEvent& e)
{
    // The base class sees the key only when the Enter handling did not take it.
    return TreePickerDetail::HandleFlaggedEnter(*this, e, *treeView, kFile, EnabledSelectFolder, selected)
        || DropDownForm::ProcessDialogKey(e);
}

void DropDownFormPartsTree::OnClosed()
{
    // The base call may lead to the form being destroyed; the guarded pointer is checked before
    // any member is read again.
    QPointer<DropDownFormPartsTree> self(this);
    DropDownForm::OnClosed();
    if (!self || !selected)
        return;
    const QString path = TreePickerDetail::ReportedPath(treeView->SelectedNodeName(), EnabledSelectFolder);
    // An empty path means there is nothing to report. The signal comes last, so no member is
    // touched after a receiver has run.
    if (!path.isEmpty())
        emit Selected(this, path);
}

} // namespace Orvane::Forms::Controls
