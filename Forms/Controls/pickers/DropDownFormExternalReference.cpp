/*
 * Builds a tree of groups and their references, with an optional root above them, and turns the
 * node selected at closing into an identifier. Node tags carry it: references hold their own, the
 * root holds AllExternalID and groups hold 0, so one test for nonzero decides whether a click or
 * Enter may close the form and whether OnClosed emits. Clicks and keys emit nothing themselves;
 * OnClosed reads the selection and the cancelled flag once the form is closing. CalcBounds
 * remembers the cell so that OnShown can repeat the placement.
 */
#include "Forms/Controls/pickers/DropDownFormExternalReference.h"

#include "Forms/Controls/pickers/PickerFormDetail.h"
#include "Forms/Controls/trees/TreeView.h"
#include "host/DpiHelper.h"
#include "host/Images.h"

#include <QPointer>

namespace Orvane::Forms::Controls {

namespace {

const QString kGroupImage = QStringLiteral("Group");

// A null node gives 0, the same answer as a group, so callers need no null test of their own.
std::uint32_t tagId(const TreeNode& node)
{
    return node.IsNull() ? 0u : node.Tag().value<std::uint32_t>();
}

} // namespace

const QString DropDownFormExternalReference::UnsetGroup = QStringLiteral("Unset group");
const QStringList DropDownFormExternalReference::ImageKeys { QStringLiteral("Group"), QStringLiteral("File_other"),
    QStringLiteral("file_kvt"), QStringLiteral("file_dwg"), QStringLiteral("file_dxf"), QStringLiteral("file_jww"),
    QStringLiteral("file_ifc") };

DropDownFormExternalReference::DropDownFormExternalReference(bool showAllExternal, QWidget* owner)
    : DropDownForm(owner), treeView(new TreeView(this)), showAllExternal(showAllExternal)
{
    using Application::DpiHelper;
    SetFormBorderStyle(BorderStyle::FixedToolWindow);
    PickerFormDetail::SetupFormTree(*treeView, 19);
    treeView->SetImageList(Application::SmallImages().CreateImageList(16, 16, ImageKeys));
    // The whole-list root cannot be collapsed and needs no root line; without it the groups are
    // the top level and get theirs.
    treeView->SetShowRootLines(!showAllExternal);
    SetClientSize(DpiHelper::ToDevice(QSize(284, 284)));
    treeView->setGeometry(ClientRectangle());
    if (showAllExternal)
        CreateRoot();
    connect(treeView, &PlatformTreeView::BeforeCollapse, this, [this](TreeViewCancelEventArgs& e) {
        // The whole-list root stays open.
        if (this->showAllExternal && e.Node().Level() == 0)
            e.SetCancel(true);
    });
    connect(treeView, &PlatformTreeView::NodeMouseClick, this,
        [this](const TreeNodeMouseClickEventArgs& e) { OnNodeClick(e); });
}

DropDownFormExternalReference::~DropDownFormExternalReference() = default;

void DropDownFormExternalReference::CreateRoot()
{
    const TreeNode root = treeView->Nodes().Add(QString(), QStringLiteral("List"), QStringLiteral("File_other"));
    root.SetTag(QVariant::fromValue(AllExternalID));
    root.Expand();
    treeView->SetSelectedNode(root);
}

// Groups sit one level lower when the whole-list root exists. Adding, searching and measuring go
// through here so that they work for both shapes of the tree.
TreeNodeCollection DropDownFormExternalReference::GroupLevel() const
{
    if (showAllExternal && treeView->Nodes().Count() > 0)
        return treeView->Nodes().Item(0).Nodes();
    return treeView->Nodes();
}

void DropDownFormExternalReference::AddItem(std::uint32_t id, const QString& groupName, const QString& name)
{
    const QString group = groupName.isEmpty() ? UnsetGroup : groupName;
    TreeNodeCollection level = GroupLevel();
    TreeNode groupNode;
    // The first spelling names the group: after "Walls", a reference in "WALLS" joins the existing
    // "Walls" node.
    for (const TreeNode& n : level) {
        if (n.Name().compare(group, Qt::CaseInsensitive) == 0) {
            groupNode = n;
            break;
        }
    }
    if (groupNode.IsNull()) {
        groupNode = level.Add(group, group, kGroupImage);
        // Tag 0 keeps a group from being reported. A reference added with the identifier 0 would
        // be listed but could not be chosen either.
        groupNode.SetTag(QVariant::fromValue(std::uint32_t(0)));
    }
    const TreeNode ref = groupNode.Nodes().Add(name, name, Application::Images::GetFileIconKey(name));
    ref.SetTag(QVariant::fromValue(id));
}

void DropDownFormExternalReference::AddItem(const Tools::ExternalReferenceSetting::Item& item)
{
    AddItem(item.ID, item.GroupName, item.Name);
}

void DropDownFormExternalReference::SetItems(const Tools::ExternalReferenceSetting& setting, bool enableOnly)
{
    ClearItems();
    for (const auto& item : setting)
        if (!enableOnly || item.Enabled)
            AddItem(item);
}

void DropDownFormExternalReference::ClearItems()
{
    treeView->Nodes().Clear();
    // Clearing removes the root too, and GroupLevel would then put new groups at the top level.
    // CreateRoot also selects the new root, so a close with no other choice reports AllExternalID.
    if (showAllExternal)
        CreateRoot();
}

void DropDownFormExternalReference::ExpandAll()
{
    treeView->ExpandAll();
}

void DropDownFormExternalReference::CollapseAll()
{
    treeView->CollapseAll();
}

std::uint32_t DropDownFormExternalReference::SelectedExternalID() const
{
    return tagId(treeView->SelectedNode());
}

void DropDownFormExternalReference::SetSelectedExternalID(std::uint32_t id)
{
    if (id == 0) {
        treeView->SetSelectedNode(TreeNode());
        return;
    }
    if (id == AllExternalID) {
        if (showAllExternal && treeView->Nodes().Count() > 0)
            treeView->SetSelectedNode(treeView->Nodes().Item(0));
        return;
    }
    TreeNode found;
    // The break leaves the inner loop alone: if groups A and B both hold identifier 5, the match
    // in B replaces the one in A.
    for (const TreeNode& group : GroupLevel()) {
        for (const TreeNode& ref : group.Nodes()) {
            if (tagId(ref) == id) {
                found = ref;
                break;
            }
        }
    }
    if (found.IsNull())
        return;
    found.Parent().Expand();
    treeView->SetSelectedNode(found);
}

void DropDownFormExternalReference::CalcBounds(const QRect& cellBounds)
{
    placedAt = cellBounds;
    treeView->doItemsLayout();
    QList<TreeNode> references;
    // Group nodes are not passed on, so their text does not count towards the measured width.
    for (const TreeNode& group : GroupLevel())
        references += group.Nodes().ToList();
    setGeometry(PickerFormDetail::TreeFormBounds(*this, references, cellBounds));
}

void DropDownFormExternalReference::OnNodeClick(const TreeNodeMouseClickEventArgs& e)
{
    using L = TreeViewHitTestLocations;
    if (e.Button() != Qt::LeftButton || e.Node().IsNull())
        return;
    // The hit test leaves out clicks beside the image and label, such as those on the expander.
    const TreeViewHitTestInfo hit = treeView->HitTest(e.Location());
    if (hit.Node != e.Node() || (hit.Location != L::Image && hit.Location != L::Label))
        return;
    treeView->SetSelectedNode(e.Node());
    // A click on a group selects it but leaves the form open, because its tag is 0.
    if (tagId(treeView->SelectedNode()) != 0)
        close();
}

bool DropDownFormExternalReference::ProcessDialogKey(QKeyEvent& e)
{
    const auto commit = [this] {
        if (SelectedExternalID() != 0)
            close();
    };
    return PickerFormDetail::HandleCommitKeys(*this, e, cancelled, commit) || DropDownForm::ProcessDialogKey(e);
}

void DropDownFormExternalReference::OnShown()
{
    DropDownForm::OnShown();
    if (placedAt)
        CalcBounds(*placedAt);
}

void DropDownFormExternalReference::OnClosed()
{
    // The base class may destroy the form while closing, so members are read only if the guard
    // still holds.
    QPointer<DropDownFormExternalReference> self(this);
    DropDownForm::OnClosed();
    if (!self || cancelled)
        return;
    if (const std::uint32_t id = SelectedExternalID(); id != 0)
        emit Selected(this, id);
}

} // namespace Orvane::Forms::Controls
