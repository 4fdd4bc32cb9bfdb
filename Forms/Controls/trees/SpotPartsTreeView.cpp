/*
 * Folders become nodes one level at a time: Fill adds a level and puts a placeholder under each
 * folder that can be opened, and Load swaps that placeholder for the real children on first
 * expansion. ExpandFolder then follows single-child chains, with chaining marking the outer loop
 * and pendingSelect carrying the deepest folder loaded to the selection made after the expansion
 * ends. InitTreeFolder has to supply the catalogue first, since loading and the selection queries
 * look folders up in it by full path.
 */
#include "Forms/Controls/trees/SpotPartsTreeView.h"

#include "host/Images.h"
#include "host/Services.h"
#include "host/ValueLists.h"

namespace Orvane::Forms::Controls {

const QString SpotPartsTreeView::PlaceholderText = QStringLiteral("dummy");

SpotPartsTreeView::SpotPartsTreeView(QWidget* parent) : TreeView(parent)
{
    setAccessibleName(QStringLiteral("Spot parts"));
    // Fill refers to these images by position: 0 and 1 for a closed and an open folder, 2 for a
    // folder without subfolders.
    if (Application::HasImageStores())
        SetImageList(Application::SmallImages().CreateImageList(
            16, 16, { QStringLiteral("Folder"), QStringLiteral("FolderOpen"), QStringLiteral("File") }));
}

SpotPartsTreeView::~SpotPartsTreeView() = default;

void SpotPartsTreeView::InitTreeFolder(const std::shared_ptr<const Tools::SpotPartsTree>& spotPartsTreeList)
{
    InitTreeFolder(spotPartsTreeList, maxDepth);
}

// A depth of zero or less sets no limit. The depth is stored, so the overload without one reuses
// the last value.
void SpotPartsTreeView::InitTreeFolder(const std::shared_ptr<const Tools::SpotPartsTree>& spotPartsTreeList, int depth)
{
    spotPartsTree = spotPartsTreeList;
    maxDepth = depth;
    mode = TreeModes::TreeFolder;
    Nodes().Clear();
    if (spotPartsTree)
        Fill(Nodes(), *spotPartsTree, QString(), 0);
}

void SpotPartsTreeView::Fill(
    const TreeNodeCollection& nodes, const Tools::SpotPartsTree& folder, const QString& path, int level)
{
    // The folders the host hides, in every language it keeps lists in.
    QStringList hiddenPaths;
    // Unlike hiddenPaths, which must match a whole path and hide the folder, these prefixes only
    // stop a folder from being opened further.
    QStringList hiddenPrefixes;
    for (Tools::SpotPartsTreeLanguage language : Tools::SpotPartsTreeLanguages()) {
        const Tools::ValueList& list
            = Application::ValueLists(language).Item(QStringLiteral("SpotPartsTreeViewRemove"));
        hiddenPaths << QStringLiteral("材料") + list.NameOfValue(QStringLiteral("Neck"));
        hiddenPrefixes << QStringLiteral("ダクト[材料]") + list.NameOfValue(QStringLiteral("PipeDuct"))
                       << QStringLiteral("ダクト[材料]") + list.NameOfValue(QStringLiteral("FlexBend"));
    }
    TreeNodeCollection target = nodes;
    for (const auto& child : folder.Children()) {
        const QString name = child->Name();
        const QString fullPath = path + name;
        // A skipped folder gets no node, so nothing below it can be reached either.
        if (name.startsWith(QLatin1Char('_')) || DelFolders.contains(fullPath) || hiddenPaths.contains(fullPath))
            continue;
        const bool sub = child->HasSubFolders();
        const TreeNode node = target.Add(name, name);
        node.SetImageIndex(sub ? 0 : 2);
        node.SetSelectedImageIndex(sub ? 1 : 2);
        // With maxDepth 2, a folder with subfolders can be opened at level 0 but not at level 1,
        // because 1 >= 2 - 1. With maxDepth 3, level 1 passes this test, and the prefixes below
        // end the matching folders one level early.
        bool leaf = !sub || (maxDepth > 0 && level >= maxDepth - 1);
        if (!leaf && maxDepth == 3 && level == 1) {
            for (const QString& prefix : hiddenPrefixes) {
                if (fullPath.startsWith(prefix)) {
                    leaf = true;
                    break;
                }
            }
        }
        if (!leaf)
            node.Nodes().Add(PlaceholderText);
    }
}

// Returns true when the placeholder was replaced, and false for a null node or one already loaded.
// The empty name tells the placeholder from a real folder with the same text, since Fill gives
// real nodes their text as name too.
bool SpotPartsTreeView::Load(const TreeNode& node)
{
    if (node.IsNull() || node.Nodes().Count() != 1 || node.FirstNode().Text() != PlaceholderText
        || !node.FirstNode().Name().isEmpty())
        return false;
    node.Nodes().Clear();
    // A folder missing from the catalogue leaves the node empty.
    const Tools::SpotPartsTree* folder = spotPartsTree ? spotPartsTree->FindTreeByFullName(node.FullPath()) : nullptr;
    if (folder)
        Fill(node.Nodes(), *folder, node.FullPath() + QLatin1Char('\\'), node.Level() + 1);
    return true;
}

void SpotPartsTreeView::Expand(const TreeNode& node)
{
    if (node.IsNull())
        return;
    // A collapsed node loads and selects through OnBeforeExpand and OnAfterExpand. An open one is
    // loaded directly, so the selection that OnAfterExpand would make is repeated here.
    if (!node.IsExpanded()) {
        node.Expand(); // loads through the before-expand notification
        return;
    }
    ExpandFolder(node);
    if (pendingSelect && !chaining) {
        const TreeNode select = pendingSelect;
        pendingSelect = TreeNode();
        SetSelectedNode(select);
    }
}

void SpotPartsTreeView::ExpandFolder(const TreeNode& node)
{
    if (!Load(node))
        return;
    // Nested calls overwrite this. If A holds only B, and B only the leaf C, opening A sets A,
    // then B, and B ends up selected because C has nothing to load.
    pendingSelect = node;
    if (chaining)
        return;
    // Open single-child chains one level at a time, without recursion.
    chaining = true;
    QPointer<SpotPartsTreeView> self(this);
    TreeNode n = node;
    while (n && n.Nodes().Count() == 1) {
        const TreeNode only = n.FirstNode();
        // Expanding the child comes back into ExpandFolder through OnBeforeExpand; chaining makes
        // that call load one level and return, and this loop goes on from there.
        only.Expand();
        if (!self)
            return;
        n = only;
    }
    chaining = false;
}

void SpotPartsTreeView::OnBeforeExpand(TreeViewCancelEventArgs& e)
{
    // The catalogue is loaded here instead of the platform's handling.
    ExpandFolder(e.Node());
}

void SpotPartsTreeView::OnAfterExpand(const TreeViewEventArgs& e)
{
    QPointer<SpotPartsTreeView> self(this);
    TreeView::OnAfterExpand(e);
    if (!self || chaining || pendingSelect.IsNull())
        return;
    // The field is cleared before selecting, so handlers that run during the selection find
    // nothing pending.
    const TreeNode select = pendingSelect;
    pendingSelect = TreeNode();
    SetSelectedNode(select);
}

// The result points into the catalogue and does not keep it alive; it must not be held past the
// next InitTreeFolder.
const Tools::SpotPartsTree* SpotPartsTreeView::GetSetectionPartsTree() const
{
    const TreeNode selected = SelectedNode();
    if (selected.IsNull() || !spotPartsTree)
        return nullptr;
    return spotPartsTree->FindTreeByFullName(selected.FullPath());
}

// Only a node without child nodes yields an ID. If its folder has no parts, the search goes down
// through first subfolders to one that has: with three parts there, index 2 gives the last and
// index 3 gives nullopt.
std::optional<QString> SpotPartsTreeView::GetSetectionPartsID(int index) const
{
    const TreeNode selected = SelectedNode();
    if (selected.IsNull() || selected.Nodes().Count() > 0)
        return std::nullopt;
    const Tools::SpotPartsTree* folder = GetSetectionPartsTree();
    while (folder && folder->PartsItems().isEmpty())
        folder = folder->HasSubFolders() ? folder->Children().first().get() : nullptr;
    if (!folder || index < 0 || index >= folder->PartsItems().size())
        return std::nullopt;
    return folder->PartsItems().at(index).PartsID;
}

} // namespace Orvane::Forms::Controls
