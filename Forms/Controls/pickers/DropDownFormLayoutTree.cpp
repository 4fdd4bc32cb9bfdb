/*
 * Shows layouts in folders by tab group and lets the user pick either a layout or, when layoutMode
 * is off, one of the viewports below it. The constructor builds the image list and the whole tree,
 * storing the Layout or Viewport itself in each node's tag. The tag's type then tells what a node
 * is, and IsChoosable applies the mode to it for searching, measuring and reporting. OnClosed
 * emits the ID of the selected node unless the form was cancelled.
 */
#include "Forms/Controls/pickers/DropDownFormLayoutTree.h"

#include "Forms/Controls/pickers/PickerFormDetail.h"
#include "Forms/Controls/pickers/TreePickerDetail.h"
#include "Forms/Controls/trees/TreeView.h"
#include "host/DpiHelper.h"
#include "host/Images.h"

#include <QPointer>

namespace Orvane::Forms::Controls {

namespace {

// Folder nodes get no tag, so they are neither a layout nor a viewport and cannot be chosen in
// either mode.
bool isLayout(const TreeNode& n)
{
    return !n.IsNull() && n.Tag().metaType() == QMetaType::fromType<Tools::DocumentInformation::Layout>();
}
bool isViewport(const TreeNode& n)
{
    return !n.IsNull() && n.Tag().metaType() == QMetaType::fromType<Tools::DocumentInformation::Viewport>();
}

} // namespace

// The image list and the nodes must build the key the same way, or a node finds no image. A
// TabColor of 3 gives "LayoutTab(3)".
QString DropDownFormLayoutTree::LayoutImageKey(const Layout& layout)
{
    return QStringLiteral("LayoutTab(%1)").arg(layout.TabColor);
}

DropDownFormLayoutTree::DropDownFormLayoutTree(bool layoutMode, const QList<Layout>& layouts, QWidget* owner)
    : DropDownForm(owner), treeView(new TreeView(this)), layoutMode(layoutMode), layouts(layouts)
{
    SetFormBorderStyle(BorderStyle::FixedToolWindow);
    PickerFormDetail::SetupFormTree(*treeView, 19);
    SetClientSize(Application::DpiHelper::ToDevice(QSize(284, 284)));
    PickerFormDetail::FillClientArea(*this, treeView);

    // The fixed images, then one tab image per tab colour in use.
    Application::ImageList base = Application::SmallImages().CreateImageList(
        16, 16, { QStringLiteral("Folder"), QStringLiteral("Layout"), QStringLiteral("Viewport") });
    QStringList keys = base.Keys();
    QList<QPixmap> images;
    for (int i = 0; i < base.Count(); ++i)
        images.append(base.Item(i));
    for (const Layout& layout : layouts) {
        const QString key = LayoutImageKey(layout);
        if (keys.contains(key))
            continue;
        const QPixmap* icon = Application::SmallImages().LayoutIcon(layout.TabColor);
        // The transparent image stands in when the host has no icon, so that keys and images stay
        // paired by position.
        QPixmap image(base.ImageSize());
        image.fill(Qt::transparent);
        if (icon && !icon->isNull()) {
            // At the list's size, however large the host draws it.
            const qreal dpr = icon->devicePixelRatio();
            // Scaled in device pixels and then marked with the ratio: for a 16 by 16 list and a
            // ratio of 2, a square icon becomes 32 by 32 pixels and is still drawn at 16 by 16.
            image = icon->scaled(base.ImageSize() * dpr, Qt::KeepAspectRatio, Qt::SmoothTransformation);
            image.setDevicePixelRatio(dpr);
        }
        keys.append(key);
        images.append(image);
    }
    treeView->SetImageList(Application::ImageList(base.ImageSize(), keys, images));

    treeView->BeginUpdate();
    TreeNode group;
    for (const Layout& layout : layouts) {
        // Only neighbouring layouts share a folder: tab groups A, A, B, A give three folders A, B,
        // A. The null test opens the first folder even if its group name is empty.
        if (group.IsNull() || layout.TabGroup != group.Name())
            group = treeView->Nodes().Add(layout.TabGroup, layout.TabGroup, QStringLiteral("Folder"));
        const TreeNode node = group.Nodes().Add(layout.Name, layout.Name, LayoutImageKey(layout));
        node.SetTag(QVariant::fromValue(layout));
        if (!layoutMode) {
            // Viewports are listed in reverse: V1, V2, V3 appear as V3, V2, V1.
            for (auto it = layout.Viewports.crbegin(); it != layout.Viewports.crend(); ++it) {
                const TreeNode vp = node.Nodes().Add(it->Title, it->Title, QStringLiteral("Viewport"));
                vp.SetTag(QVariant::fromValue(*it));
            }
        }
    }
    treeView->EndUpdate();
    connect(treeView, &PlatformTreeView::NodeMouseClick, this,
        [this](const TreeNodeMouseClickEventArgs& e) { OnNodeClick(e); });
}

DropDownFormLayoutTree::~DropDownFormLayoutTree() = default;

bool DropDownFormLayoutTree::IsChoosable(const TreeNode& node) const
{
    return layoutMode ? isLayout(node) : isViewport(node);
}

QList<TreeNode> DropDownFormLayoutTree::ChoosableNodes() const
{
    QList<TreeNode> nodes;
    VisitPreOrder(treeView->Nodes(), [&](const TreeNode& n) {
        if (IsChoosable(n))
            nodes.append(n);
        return TreeVisit::Descend;
    });
    return nodes;
}

void DropDownFormLayoutTree::ExpandAll()
{
    treeView->ExpandAll();
}

// There is no break, so the last node with the ID wins. An unknown ID leaves the selection
// unchanged.
void DropDownFormLayoutTree::SetSelectedNode(std::uint32_t id)
{
    TreeNode found;
    for (const TreeNode& n : ChoosableNodes()) {
        const std::uint32_t nodeId = layoutMode ? n.Tag().value<Layout>().ID : n.Tag().value<Viewport>().ID;
        if (nodeId == id)
            found = n;
    }
    if (!found.IsNull())
        treeView->SetSelectedNode(found);
}

// No choice is an empty optional and not 0, so callers can tell it apart from a node whose ID is
// 0.
std::optional<std::uint32_t> DropDownFormLayoutTree::SelectedID() const
{
    const TreeNode n = treeView->SelectedNode();
    if (!IsChoosable(n))
        return std::nullopt;
    return layoutMode ? n.Tag().value<Layout>().ID : n.Tag().value<Viewport>().ID;
}

void DropDownFormLayoutTree::CalcBounds(const QRect& cellBounds)
{
    placedAt = cellBounds;
    // Node bounds exist only after a layout, so it is forced before the nodes are measured.
    treeView->doItemsLayout();
    setGeometry(PickerFormDetail::TreeFormBounds(*this, ChoosableNodes(), cellBounds));
}

void DropDownFormLayoutTree::OnNodeClick(const TreeNodeMouseClickEventArgs& e)
{
    if (e.Button() != Qt::LeftButton || e.Node().IsNull() || !e.Node().Bounds().contains(e.Location()))
        return;
    if (!IsChoosable(treeView->SelectedNode()))
        return;
    treeView->SetSelectedNode(e.Node());
    // After the click has finished.
    TreePickerDetail::CloseLater(*this);
}

bool DropDownFormLayoutTree::ProcessDialogKey(QKeyEvent& e)
{
    const auto commit = [this] {
        if (SelectedID())
            close();
    };
    return PickerFormDetail::HandleCommitKeys(*this, e, cancelled, commit) || DropDownForm::ProcessDialogKey(e);
}

void DropDownFormLayoutTree::OnShown()
{
    DropDownForm::OnShown();
    // The tree may be laid out differently once it is visible, so the placement is repeated with
    // the same cell.
    if (placedAt)
        CalcBounds(*placedAt);
}

void DropDownFormLayoutTree::OnClosed()
{
    // The base class may destroy the form while closing, so the guard is tested before cancelled
    // and the tree are read.
    QPointer<DropDownFormLayoutTree> self(this);
    DropDownForm::OnClosed();
    if (!self || cancelled)
        return;
    if (const auto id = SelectedID())
        emit Selected(this, *id);
}

} // namespace Orvane::Forms::Controls
