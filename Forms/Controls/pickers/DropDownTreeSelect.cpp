/*
 * Keeps a model of nodes addressed by backslash-separated keys and shows it in a tree that is
 * filled one level at a time. Add grows the model, Load shows its top level, and Sync shows the
 * children of one group, either when the group is about to expand or when SyncPath walks towards a
 * path. The Synced flag of a model node tells whether the view has its current children. Each view
 * node made from the model carries a pointer to its model node, through which Choose and
 * SelectedValue find the value to report.
 */
#include "Forms/Controls/pickers/DropDownTreeSelect.h"

#include "Forms/ControlPaint.h"
#include "Forms/Controls/pickers/PickerFormDetail.h"
#include "Forms/Controls/trees/TreeView.h"
#include "host/DpiHelper.h"
#include "host/Images.h"

#include <QPointer>

#include <algorithm>

namespace Orvane::Forms::Controls {

using Application::DpiHelper;

namespace {
const QString kFolder = QStringLiteral("Folder");
const QString kFile = QStringLiteral("File");

// Empty parts are dropped, so a leading, trailing or doubled backslash makes no difference; an
// empty path has no parts.
QStringList pathParts(const QString& path)
{
    return path.split(QLatin1Char('\\'), Qt::SkipEmptyParts);
}
} // namespace

const QString DropDownTreeSelect::DummyText = QStringLiteral("[___dummy___]");
const QString DropDownTreeSelect::RootKey = QStringLiteral("[___root___]");

// The returned pointer stays valid when siblings are added, because each child is held by its own
// unique_ptr. The tags in the view depend on this.
DropDownTreeSelect::Node* DropDownTreeSelect::Node::Child(const QString& key) const
{
    for (const auto& child : Nodes)
        if (child->Key == key)
            return child.get();
    return nullptr;
}

DropDownTreeSelect::DropDownTreeSelect(QWidget* owner) : DropDownForm(owner), treeView(new TreeView(this))
{
    rootNode.Key = rootNode.Text = rootNode.Value = RootKey;
    SetFormBorderStyle(BorderStyle::SizableToolWindow);
    PickerFormDetail::SetupFormTree(*treeView, 19);
    // Without the host's image stores the tree still works, just without images.
    if (Application::HasImageStores())
        treeView->SetImageList(Application::SmallImages().CreateImageList(16, 16, { kFolder, kFile }));
    SetClientSize(DpiHelper::ToDevice(QSize(384, 284)));
    PickerFormDetail::FillClientArea(*this, treeView);
    connect(treeView, &PlatformTreeView::BeforeExpand, this, [this](TreeViewCancelEventArgs& e) {
        // Puts the real children in place of the placeholder before the group opens. A group
        // already in sync is left alone, which keeps the expansion state below it.
        if (Node* model = ModelOf(e.Node()); model && !model->Synced)
            Sync(*model, e.Node().Nodes());
    });
    connect(treeView, &PlatformTreeView::NodeMouseClick, this, [this](const TreeNodeMouseClickEventArgs& e) {
        if (e.Button() != Qt::LeftButton || e.Node().IsNull())
            return;
        const TreeNode node = e.Node();
        if (node.Bounds().contains(e.Location()) && node.Nodes().Count() > 0)
            node.Toggle();
        if (!node.IsNull())
            Choose(node);
    });
}

DropDownTreeSelect::~DropDownTreeSelect() = default;

// Creates the missing nodes along the path. Add("A\B", "Bee", "7") makes A with key, text and
// value "A", then B with key "B", text "Bee" and value "7".
void DropDownTreeSelect::Add(const QString& path, const QString& text, const QString& value)
{
    const QStringList parts = pathParts(path);
    if (parts.isEmpty())
        return;
    Node* node = &rootNode;
    for (const QString& part : parts) {
        Node* child = node->Child(part);
        if (!child) {
            auto created = std::make_unique<Node>();
            created->Key = created->Text = created->Value = part;
            child = created.get();
            node->Nodes.push_back(std::move(created));
            // A group the view already shows gets its new child when it next syncs.
            node->Synced = false;
        }
        node = child;
    }
    // Null means leave unchanged, while an empty string replaces the text; the same holds for the
    // value. Adding an existing path thus updates its last node.
    if (!text.isNull())
        node->Text = text;
    if (!value.isNull())
        node->Value = value;
}

// The placeholder child has no tag and gives null, as does a null node, so callers must test the
// result.
DropDownTreeSelect::Node* DropDownTreeSelect::ModelOf(const TreeNode& node)
{
    if (node.IsNull())
        return nullptr;
    return static_cast<Node*>(node.Tag().value<void*>());
}

// Replaces all children in the view. The new nodes start with at most a placeholder below them,
// which is why the children's Synced flags are reset.
void DropDownTreeSelect::Sync(Node& model, TreeNodeCollection view)
{
    QPointer<DropDownTreeSelect> self(this);
    treeView->BeginUpdate();
    view.Clear();
    for (const auto& child : model.Nodes) {
        const bool group = !child->Nodes.empty();
        TreeNode node = view.Add(child->Key, child->Text, group ? kFolder : kFile);
        node.SetTag(QVariant::fromValue(static_cast<void*>(child.get())));
        // The placeholder gives the group something to expand before its real children are loaded.
        if (group)
            node.Nodes().Add(DummyText);
        // The view shows what the model holds now.
        child->Synced = false;
    }
    treeView->EndUpdate();
    model.Synced = true;
}

// Fills the view only while it is empty, so calling it again keeps the selection and the
// expansion.
void DropDownTreeSelect::Load()
{
    if (treeView->Nodes().Count() == 0)
        Sync(rootNode, treeView->Nodes());
}

void DropDownTreeSelect::OnShown()
{
    Load();
    DropDownForm::OnShown();
}

// Walks the model and the view side by side and syncs each level before looking into it, without
// expanding anything. For "A\B\C" the top level and the children of A and B are synced, but not
// those of C. An unknown or empty path gives a null node.
TreeNode DropDownTreeSelect::SyncPath(const QString& path)
{
    Load();
    Node* model = &rootNode;
    TreeNodeCollection level = treeView->Nodes();
    TreeNode node;
    for (const QString& part : pathParts(path)) {
        if (!model->Synced)
            Sync(*model, level);
        model = model->Child(part);
        if (!model)
            return {};
        node = level.Item(part);
        if (node.IsNull())
            return {};
        level = node.Nodes();
    }
    return node;
}

QString DropDownTreeSelect::SelectedPath() const
{
    TreeNode node = treeView->SelectedNode();
    if (node.IsNull())
        return QString();
    QStringList keys;
    // Climbs from the selected node to the top and puts each key in front: C below B below A gives
    // "A\B\C". Keys are used, not texts, so SetSelectedPath accepts the result.
    for (; !node.IsNull(); node = node.Parent())
        keys.prepend(node.Name());
    return keys.join(QLatin1Char('\\'));
}

// An unknown path leaves the selection as it was.
void DropDownTreeSelect::SetSelectedPath(const QString& path)
{
    const TreeNode node = SyncPath(path);
    if (!node.IsNull())
        treeView->SetSelectedNode(node);
}

QString DropDownTreeSelect::SelectedValue() const
{
    const Node* model = ModelOf(treeView->SelectedNode());
    return model ? model->Value : QString();
}

void DropDownTreeSelect::Expand(const QString& path)
{
    if (const TreeNode node = SyncPath(path))
        node.Expand();
}

void DropDownTreeSelect::ExpandAll(const QString& path)
{
    const TreeNode start = SyncPath(path);
    if (start.IsNull())
        return;
    // Expanding syncs each group before its children are visited.
    VisitPreOrder(QList<TreeNode> { start }, [](const TreeNode& n) {
        if (n.Nodes().Count() > 0)
            n.Expand();
        return TreeVisit::Descend;
    });
}

void DropDownTreeSelect::Collapse(const QString& path)
{
    if (const TreeNode node = SyncPath(path))
        node.Collapse();
}

void DropDownTreeSelect::CollapseAll(const QString& path)
{
    if (const TreeNode node = SyncPath(path))
        node.Collapse(false);
}

// The width never shrinks: a 390 pixel form grows to 500 for a 500 pixel reference and stays at
// 500 for a later one of 300. The size also becomes the minimum, so the form cannot be made
// smaller by hand.
void DropDownTreeSelect::UpdateBounds(const QRect& refBounds)
{
    const QSize size(std::max(width(), refBounds.width()), height());
    setGeometry(ControlPaint::GetDropDownBounds(refBounds, size));
    setMinimumSize(size);
}

void DropDownTreeSelect::Choose(const TreeNode& node)
{
    const Node* model = ModelOf(node);
    if (!model || IsClosed())
        return;
    if (!model->Nodes.empty() && !folderSelectable)
        return;
    // The selection has to come before the signal, because SelectedPath reads it from the tree.
    treeView->SetSelectedNode(node);
    QPointer<DropDownTreeSelect> self(this);
    emit Selected(DropDownTreeSelectEventArgs(SelectedPath(), model->Key, model->Value));
    if (self)
        close();
}

bool DropDownTreeSelect::ProcessDialogKey(QKeyEvent& e)
{
    // Enter is used up even when nothing is chosen, so on a group that may not be selected the
    // form stays open.
    if (PickerFormDetail::IsEnter(e)) {
        Choose(treeView->SelectedNode());
        return true;
    }
    return DropDownForm::ProcessDialogKey(e);
}

} // namespace Orvane::Forms::Controls
