/*
 * Shows items in a tree of one or two levels and reports the path of the chosen node after the
 * form has closed. The SetTreeViewNodes overloads fill the tree: the one for pairs groups its
 * input and passes it on to the one for groups, while the third leaves the filling to a callback.
 * Clicks and Enter go through the TreePickerDetail helpers, which share the selected flag with
 * OnClosed; there the flag and the tree's current selection decide whether Selected is emitted. A
 * node's image key also marks its kind, so the collapse, click and close code relies on it.
 */
#include "Forms/Controls/pickers/DropDownFormTreeView.h"

#include "Forms/ControlPaint.h"
#include "Forms/Controls/pickers/PickerFormDetail.h"
#include "Forms/Controls/pickers/TreePickerDetail.h"
#include "Forms/Controls/trees/TreeView.h"
#include "host/DpiHelper.h"
#include "host/Images.h"

#include <QPointer>

namespace Orvane::Forms::Controls {

using Application::DpiHelper;

namespace {
// Both the image names in the host's store and the marks that tell a group from an item. Nodes
// added by a NodeFiller need the same keys to be treated as groups or items here.
const QString kFolder = QStringLiteral("Folder");
const QString kFile = QStringLiteral("File");

int sortByText(const TreeNode& a, const TreeNode& b)
{
    return QString::localeAwareCompare(a.Text(), b.Text());
}
} // namespace

DropDownFormTreeView::DropDownFormTreeView(QWidget* owner) : DropDownForm(owner), treeView(new TreeView(this))
{
    SetFormBorderStyle(BorderStyle::SizableToolWindow);
    PickerFormDetail::SetupFormTree(*treeView, 19);
    // The root lines stay off while the tree is empty; the fill methods turn them on.
    treeView->SetShowRootLines(false);
    setMinimumSize(DpiHelper::ToDevice(QSize(150, 300)));
    SetClientSize(DpiHelper::ToDevice(QSize(192, 292)));
    PickerFormDetail::FillClientArea(*this, treeView);
    const Application::ImageList images = Application::SmallImages().CreateImageList(16, 16, { kFolder, kFile });
    // The two images are kept apart from the list so that one can be replaced alone and the list
    // rebuilt from both.
    groupImage = images.Item(0);
    nodeImage = images.Item(1);
    connect(treeView, &PlatformTreeView::NodeMouseClick, this,
        [this](const TreeNodeMouseClickEventArgs& e) { OnNodeClick(e); });
}

DropDownFormTreeView::~DropDownFormTreeView() = default;

QString DropDownFormTreeView::ItemText(const QVariant& item)
{
    return item.toString();
}

// Builds the whole list anew under the same two keys, so nodes keep referring to their image by
// key after a change. The keys and the images must stay in the same order.
void DropDownFormTreeView::AssignImages()
{
    treeView->SetImageList(Application::ImageList(QSize(16, 16), { kFolder, kFile }, { groupImage, nodeImage }));
}

// Adds to what the tree already holds and clears nothing; a group that is already there receives
// the further items. EnabledSelectFolder is read during the fill, so it has to be set before this
// call.
void DropDownFormTreeView::SetTreeViewNodes(const GroupItems& groupItems, const QVariant& selectValue)
{
    treeView->BeginUpdate();
    // The last match wins. If group "A" is new, may be selected and holds an item "A", the group
    // is noted first and the item then replaces it.
    TreeNode toSelect;
    const QString selectText = selectValue.isValid() ? ItemText(selectValue) : QString();
    for (const auto& [group, items] : groupItems) {
        // Stays the top level when the group name is empty, so such items stand beside the groups.
        TreeNodeCollection level = treeView->Nodes();
        if (!group.isEmpty()) {
            TreeNode groupNode = treeView->Nodes().Item(group);
            if (groupNode.IsNull()) {
                groupNode = treeView->Nodes().Add(group, group, kFolder);
                // Without a value to select, selectText is empty; it cannot match here, because
                // the group name is known not to be empty.
                if (EnabledSelectFolder && group == selectText)
                    toSelect = groupNode;
            }
            level = groupNode.Nodes();
        }
        for (const QVariant& item : items) {
            const QString text = ItemText(item);
            const TreeNode node = level.Add(text, text, kFile);
            node.SetTag(item);
            // Compares the item itself, not its text, unlike the test for groups above.
            if (selectValue.isValid() && item == selectValue)
                toSelect = node;
        }
    }
    treeView->EndUpdate();
    AssignImages();
    treeView->SetShowRootLines(true);
    if (!toSelect.IsNull())
        treeView->SetSelectedNode(toSelect);
}

// Collects the pairs by group in the order in which groups first appear: (A, x), (B, y), (A, z)
// becomes A with x and z, then B with y.
void DropDownFormTreeView::SetTreeViewNodes(const QList<std::pair<QString, QString>>& pairs, const QString& selectValue)
{
    GroupItems groups;
    for (const auto& [group, item] : pairs) {
        auto it = std::find_if(groups.begin(), groups.end(), [&](const auto& g) { return g.first == group; });
        if (it == groups.end()) {
            groups.append({ group, {} });
            // Appending can move the list's storage, so the iterator is taken again instead of
            // reusing the old end.
            it = groups.end() - 1;
        }
        it->second.append(item);
    }
    // A QVariant made from a null string would still be valid, so null is turned into an invalid
    // one, which means no selection. An empty but non-null string can still match an item with
    // empty text.
    SetTreeViewNodes(groups, selectValue.isNull() ? QVariant() : QVariant(selectValue));
}

// The callback adds the nodes itself and may return a null node to select nothing. An empty
// callback leaves the tree as it was.
void DropDownFormTreeView::SetTreeViewNodes(const NodeFiller& fill, quint32 selectId)
{
    if (!fill)
        return;
    const TreeNode node = fill(*treeView, selectId);
    AssignImages();
    treeView->SetShowRootLines(true);
    if (!node.IsNull())
        treeView->SetSelectedNode(node);
}

// Compares the shown texts, not the keys. An empty path splits into one empty part and so looks
// for a top-level node without text; a path of three or more parts gives a null node.
TreeNode DropDownFormTreeView::NodeFind(const QString& fullPath) const
{
    const QStringList parts = fullPath.split(treeView->PathSeparator());
    if (parts.size() == 2) {
        // The search goes on after a group of the right name that lacks the item, so several
        // groups with the same text are all tried.
        for (const TreeNode& group : treeView->Nodes())
            if (group.Text() == parts.at(0))
                for (const TreeNode& n : group.Nodes())
                    if (n.Text() == parts.at(1))
                        return n;
        return {};
    }
    if (parts.size() == 1) {
        TreeNode found;
        for (const TreeNode& n : treeView->Nodes()) {
            if (n.Text() != parts.at(0))
                continue;
            if (!found.IsNull())
                return {}; // not the single one
            found = n;
        }
        return found;
    }
    return {};
}

QString DropDownFormTreeView::NodeFullName(const TreeNode& node) const
{
    return node.FullPath();
}

// The image key test leaves a top-level item of the same name alone.
void DropDownFormTreeView::Collapse(const QString& groupName)
{
    for (const TreeNode& n : treeView->Nodes())
        if (n.Text() == groupName && n.ImageKey() == kFolder)
            n.Collapse();
}

QStringList DropDownFormTreeView::GetCollapseNames() const
{
    QStringList names;
    for (const TreeNode& n : treeView->Nodes())
        if (n.ImageKey() == kFolder && !n.IsExpanded())
            names.append(n.Text());
    return names;
}

// No value means that nothing changes. Groups that are not named keep their state: this only
// collapses and never expands.
void DropDownFormTreeView::SetCollapseNames(const std::optional<QStringList>& names)
{
    if (!names)
        return;
    for (const QString& name : *names)
        Collapse(name);
}

void DropDownFormTreeView::ExpandAll()
{
    treeView->ExpandAll();
}

void DropDownFormTreeView::Sort()
{
    treeView->Sort();
}

// Any sorter counts, including one set through SetTreeViewNodeSorter. SetSorted(true) therefore
// keeps a custom sorter, and SetSorted(false) removes it.
bool DropDownFormTreeView::Sorted() const
{
    return static_cast<bool>(treeView->TreeViewNodeSorter());
}

void DropDownFormTreeView::SetSorted(bool value)
{
    if (value == Sorted())
        return;
    treeView->SetTreeViewNodeSorter(value ? TreeNodeComparer(&sortByText) : TreeNodeComparer());
}

const TreeNodeComparer& DropDownFormTreeView::TreeViewNodeSorter() const
{
    return treeView->TreeViewNodeSorter();
}

void DropDownFormTreeView::SetTreeViewNodeSorter(const TreeNodeComparer& sorter)
{
    treeView->SetTreeViewNodeSorter(sorter);
}

bool DropDownFormTreeView::IsVisibleTreeBorder() const
{
    return treeView->frameShape() != QFrame::NoFrame;
}

void DropDownFormTreeView::SetIsVisibleTreeBorder(bool value)
{
    treeView->setFrameShape(value ? QFrame::StyledPanel : QFrame::NoFrame);
}

void DropDownFormTreeView::SetTreeGroupImage(const QPixmap& image)
{
    groupImage = image;
    AssignImages();
}

void DropDownFormTreeView::SetTreeNodeImage(const QPixmap& image)
{
    nodeImage = image;
    AssignImages();
}

void DropDownFormTreeView::CalcBounds(const QRect& cellBounds)
{
    setGeometry(TreePickerDetail::DropDownBounds(*this, cellBounds, 0));
}

// Width and height are raised separately: at 100% scale the minimum is 150 x 300, so a size of 200
// x 100 becomes 200 x 300.
void DropDownFormTreeView::CalcBounds(const QRect& cellBounds, const QSize& size)
{
    setGeometry(ControlPaint::GetDropDownBounds(cellBounds, size.expandedTo(minimumSize())));
}

// The rules let HandleNodeClick judge whether the click is a choice; only then is the selected
// flag handed to CommitClick.
void DropDownFormTreeView::OnNodeClick(const TreeNodeMouseClickEventArgs& e)
{
    TreePickerDetail::ClickRules rules;
    rules.groupImageKey = kFolder;
    rules.groupsChoosable = EnabledSelectFolder;
    rules.ignorePlusMinus = true;
    if (TreePickerDetail::HandleNodeClick(*treeView, e, rules))
        TreePickerDetail::CommitClick(*this, selected);
}

bool DropDownFormTreeView::ProcessDialogKey(QKeyEvent& e)
{
    return TreePickerDetail::HandleFlaggedEnter(*this, e, *treeView, kFile, EnabledSelectFolder, selected)
        || DropDownForm::ProcessDialogKey(e);
}

void DropDownFormTreeView::OnClosed()
{
    QPointer<DropDownFormTreeView> self(this);
    DropDownForm::OnClosed();
    // A form that closes without a choice, for example by dismissal, has the flag unset and ends
    // here.
    if (!self || !selected)
        return;
    const TreeNode node = treeView->SelectedNode();
    // Group paths here have no trailing backslash: a group is told by its image.
    const QString path = !EnabledSelectFolder && node.ImageKey() == kFolder
        ? QString()
        : TreePickerDetail::ReportedPath(NodeFullName(node), EnabledSelectFolder);
    // The path is empty for a group while groups may not be chosen, and then nothing is emitted.
    if (!path.isEmpty())
        emit Selected(this, path);
}

} // namespace Orvane::Forms::Controls
