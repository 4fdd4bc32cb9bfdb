/*
 * Builds a sorted tree of folders and files from backslash path names and turns nodes back into
 * such names. The noRootNode flag, set by SetNodes, decides whether paths hang below a root node
 * or directly at the top level. TopCollection hides that difference from AddNode and GetNode,
 * while NodeFullName makes up for the missing root. Stepping to the next or previous node skips
 * folders.
 */
#include "Forms/Controls/trees/PartsTreeView.h"

#include "host/Images.h"

namespace Orvane::Forms::Controls {

namespace {
const QString kFolder = QStringLiteral("Folder");
const QString kFile = QStringLiteral("File");

bool IsFolder(const TreeNode& n)
{
    return n.ImageKey() == kFolder;
}
} // namespace

// A negative result puts a first, so folders go above files; nodes of the same kind compare by
// name under the user's locale.
int PartsTreeView::Sorter(const TreeNode& a, const TreeNode& b)
{
    if (IsFolder(a) != IsFolder(b))
        return IsFolder(a) ? -1 : 1;
    return QString::localeAwareCompare(a.Name(), b.Name());
}

PartsTreeView::PartsTreeView(QWidget* parent) : TreeView(parent)
{
    setAccessibleName(QStringLiteral("Parts"));
    SetDoubleBuffered(true);
    // Without image stores the tree simply runs without an image list.
    if (Application::HasImageStores())
        SetImageList(Application::SmallImages().CreateImageList(16, 16, { kFolder, kFile }));
    SetTreeViewNodeSorter(&PartsTreeView::Sorter);
}

PartsTreeView::~PartsTreeView() = default;

TreeNodeCollection PartsTreeView::TopCollection() const
{
    if (noRootNode)
        return Nodes();
    // With a root expected but not yet added, the top level itself is returned, so names added
    // then become top-level nodes.
    const TreeNode root = Nodes().Item(0);
    return root ? root.Nodes() : Nodes();
}

void PartsTreeView::SetNodes(const std::optional<QStringList>& names, const QString& rootText, bool folderOnly)
{
    // A missing list changes nothing, not even the root mode; an empty list still builds the root.
    if (!names)
        return;
    // Must be set before the first AddNode, which asks TopCollection where the path starts. Name
    // lookup and NodeFullName read the same flag later.
    noRootNode = rootText.isEmpty();
    if (!noRootNode) {
        const TreeNode root = Nodes().Add(QString(), rootText, kFolder);
        root.Expand();
    } else {
        // With no root above them, the top-level folders need their own expand marks.
        SetShowRootLines(true);
    }
    BeginUpdate();
    for (const QString& name : *names)
        AddNode(name, folderOnly);
    EndUpdate();
}

void PartsTreeView::AddNode(const QString& name, bool folderOnly)
{
    // "\A\F" gives "", "A" and "F": folder A is found or made and file F goes into it. Part 0 is
    // never used, so "A\F" would put F at the top level.
    const QStringList parts = name.split(QLatin1Char('\\'));
    TreeNodeCollection current = TopCollection();
    for (int i = 1; i < parts.size() - 1; ++i) {
        TreeNode folder = TreeRowMove::FindByName(current, parts[i], kFolder);
        if (folder.IsNull())
            folder = current.Add(parts[i], parts[i], kFolder);
        current = folder.Nodes();
    }
    if (folderOnly || parts.size() < 2 || parts.last().isEmpty())
        return;
    if (TreeRowMove::FindByName(current, parts.last(), kFile))
        return;
    current.Add(parts.last(), parts.last(), kFile);
}

TreeNode PartsTreeView::GetNode(const QString& name) const
{
    const QStringList parts = name.split(QLatin1Char('\\'));
    if (Nodes().Count() == 0 || name.isEmpty() || parts.size() < 2)
        return {};
    // Without a root node a null node stands in for it, and the search starts directly in the
    // top-level nodes.
    return TreeRowMove::FindPath(TopCollection(), noRootNode ? TreeNode() : Nodes().Item(0), parts, 1, kFolder, kFile);
}

QString PartsTreeView::NodeFullName(const TreeNode& node) const
{
    const QString name = TreeRowMove::JoinedName(node);
    // A root with an empty name would supply the leading backslash; without one it is added here,
    // so the result can go back into GetNode. A null node gets no backslash.
    return noRootNode && !node.IsNull() ? QLatin1Char('\\') + name : name;
}

QString PartsTreeView::SelectedNodeName() const
{
    return NodeFullName(SelectedNode());
}

void PartsTreeView::SetSelectedNodeName(const QString& name)
{
    if (const TreeNode n = GetNode(name))
        SetSelectedNode(n);
}

TreeNode PartsTreeView::NextNode(const TreeNode& node)
{
    TreeNode n = NextInPreOrder(node);
    // Ends with a null node when no file follows, so callers have to test the result.
    while (n && IsFolder(n)) // folders are passed over
        n = NextInPreOrder(n);
    return n;
}

TreeNode PartsTreeView::PrevNode(const TreeNode& node)
{
    TreeNode n = PrevInPreOrder(node);
    while (n && IsFolder(n))
        n = PrevInPreOrder(n);
    return n;
}

} // namespace Orvane::Forms::Controls
