/*
 * Wraps a layer tree in a drop-down and emits the chosen path after closing. The tree work is
 * passed on to LayerTreeView, while the shared picker helpers judge clicks and Enter. Both are
 * given the selected flag, and OnClosed emits only if it is set, so a close without a choice
 * reports nothing.
 */
#include "Forms/Controls/pickers/DropDownFormLayer.h"

#include "Forms/Controls/pickers/PickerFormDetail.h"
#include "Forms/Controls/pickers/TreePickerDetail.h"
#include "host/DpiHelper.h"

#include <QPointer>

namespace Orvane::Forms::Controls {

using Application::DpiHelper;

namespace {
const QString kFolder = QStringLiteral("Folder");
const QString kLayer = QStringLiteral("Layer");
} // namespace

DropDownFormLayer::DropDownFormLayer(QWidget* owner) : DropDownForm(owner), treeView(new LayerTreeView(this))
{
    SetFormBorderStyle(BorderStyle::SizableToolWindow);
    PickerFormDetail::SetupFormTree(*treeView, 19);
    treeView->SetShowRootLines(false);
    setMinimumSize(DpiHelper::ToDevice(QSize(150, 300)));
    SetClientSize(DpiHelper::ToDevice(QSize(192, 292)));
    PickerFormDetail::FillClientArea(*this, treeView);
    connect(treeView, &PlatformTreeView::NodeMouseClick, this, [this](const TreeNodeMouseClickEventArgs& e) {
        // The rules are built anew for each click, so a host may change EnabledSelectFolder after
        // construction and the next click follows it.
        TreePickerDetail::ClickRules rules;
        rules.groupImageKey = kFolder;
        rules.groupsChoosable = EnabledSelectFolder;
        rules.toggleGroupOnText = false;
        rules.textOnly = true;
        if (TreePickerDetail::HandleNodeClick(*treeView, e, rules))
            TreePickerDetail::CommitClick(*this, selected);
    });
}

DropDownFormLayer::~DropDownFormLayer() = default;

void DropDownFormLayer::SetNodes(
    const std::optional<QList<LayerTreeView::Item>>& items, const QString& rootText, bool folderOnly)
{
    treeView->SetNodes(items, rootText, folderOnly);
}

QString DropDownFormLayer::SelectedNode() const
{
    return treeView->SelectedNodeName();
}

void DropDownFormLayer::SetSelectedNode(const QString& path)
{
    treeView->SetSelectedNodeName(path);
}

TreeNode DropDownFormLayer::GetNode(const QString& path) const
{
    return treeView->GetNode(path);
}

TreeNode DropDownFormLayer::NextNode(const TreeNode& node)
{
    return LayerTreeView::NextNode(node);
}

TreeNode DropDownFormLayer::PrevNode(const TreeNode& node)
{
    return LayerTreeView::PrevNode(node);
}

QString DropDownFormLayer::NodeFullName(const TreeNode& node) const
{
    return treeView->NodeFullName(node);
}

void DropDownFormLayer::CalcBounds(const QRect& cellBounds)
{
    setGeometry(TreePickerDetail::DropDownBounds(*this, cellBounds, 0));
}

bool DropDownFormLayer::ProcessDialogKey(QKeyEvent& e)
{
    // Keys the helper does not handle go on to the base class.
    return TreePickerDetail::HandleFlaggedEnter(*this, e, *treeView, kLayer, EnabledSelectFolder, selected)
        || DropDownForm::ProcessDialogKey(e);
}

void DropDownFormLayer::OnClosed()
{
    // The base class may destroy the form while closing, so selected is read only after the guard
    // has been tested.
    QPointer<DropDownFormLayer> self(this);
    DropDownForm::OnClosed();
    if (!self || !selected)
        return;
    QString path = TreePickerDetail::ReportedPath(treeView->SelectedNodeName(), EnabledSelectFolder);
    // One leading backslash is dropped: "\Folder\Layer" is reported as "Folder\Layer". If nothing
    // remains, no signal is sent.
    if (path.startsWith(QLatin1Char('\\')))
        path.remove(0, 1);
    if (!path.isEmpty())
        emit Selected(path);
}

} // namespace Orvane::Forms::Controls
