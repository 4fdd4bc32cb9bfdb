/*
 * Builds a folder and layer tree from backslash path names and draws each label itself. SetNodes
 * makes the root, and AddNode then walks a path from that root, creating missing folders and
 * placing the layer at the end of it. The item is kept in the layer node's Tag, from where Sorter
 * reads the order and OnDrawNode the colour. Since AddNode does nothing without a root, SetNodes
 * has to run first.
 */
#include "Forms/Controls/trees/LayerTreeView.h"

#include "Forms/ControlPaint.h"
#include "host/DpiHelper.h"
#include "host/Images.h"
#include "platform/SystemColors.h"

#include <QPainter>

namespace Orvane::Forms::Controls {

namespace {
// These keys do more than name images: sorting, lookup and drawing all tell folders from layers by
// them.
const QString kFolder = QStringLiteral("Folder");
const QString kLayer = QStringLiteral("Layer");
} // namespace

const QString LayerTreeView::IconSpace = QStringLiteral("     ");

// A negative result puts a first. A folder compared with a layer gives 1, so the folder goes
// below; two layers with Order 2 and 5 give -1.
int LayerTreeView::Sorter(const TreeNode& a, const TreeNode& b)
{
    if (a.ImageKey() != b.ImageKey())
        return a.ImageKey() == kFolder ? 1
                                       : (b.ImageKey() == kFolder ? -1 : QString::compare(a.ImageKey(), b.ImageKey()));
    if (a.ImageKey() == kLayer) {
        const int oa = a.Tag().value<Item>().Order;
        const int ob = b.Tag().value<Item>().Order;
        if (oa != ob)
            return oa < ob ? -1 : 1;
        // Equal orders count as a tie, with no fallback to the name, so a stable sort leaves such
        // layers in the order they were added.
        return 0;
    }
    return QString::localeAwareCompare(a.Name(), b.Name());
}

LayerTreeView::LayerTreeView(QWidget* parent) : TreeView(parent)
{
    setAccessibleName(QStringLiteral("Layers"));
    SetDoubleBuffered(true);
    SetDrawMode(TreeViewDrawMode::OwnerDrawText);
}

LayerTreeView::~LayerTreeView() = default;

void LayerTreeView::SetNodes(const std::optional<QList<Item>>& layerItems, const QString& rootText, bool folderOnly)
{
    const TreeNode root = Nodes().Add(QString(), IconSpace + rootText, kFolder);
    root.Expand();
    // Without a list the tree keeps just the root, and the sorter is not installed here.
    if (!layerItems)
        return;
    BeginUpdate();
    for (const Item& item : *layerItems)
        AddNode(item, folderOnly);
    EndUpdate();
    // Set after the loop, so that on a first fill AddNode finds no sorter and simply appends; one
    // sort then orders the whole tree instead of a position search per layer.
    SetTreeViewNodeSorter(&LayerTreeView::Sorter);
}

void LayerTreeView::AddNode(const Item& item, bool folderOnly)
{
    const TreeNode root = Nodes().Item(0);
    if (root.IsNull())
        return;
    // "\A\L" splits into "", "A" and "L". The loop starts at 1 to skip the empty part before the
    // first backslash and stops before the last part, which is the layer name. "\A\" ends in an
    // empty part and so creates just folder A, while a name without a backslash adds nothing.
    const QStringList parts = item.Name.split(QLatin1Char('\\'));
    TreeNode current = root;
    for (int i = 1; i < parts.size() - 1; ++i) {
        TreeNode folder = TreeRowMove::FindByName(current.Nodes(), parts[i], kFolder);
        if (folder.IsNull())
            folder = current.Nodes().Add(parts[i], IconSpace + parts[i], kFolder);
        current = folder;
    }
    if (folderOnly || parts.size() < 2 || parts.last().isEmpty())
        return;
    const QString& name = parts.last();
    // A name already present in the folder wins: the colour, order and tag of the later item are
    // dropped.
    if (TreeRowMove::FindByName(current.Nodes(), name, kLayer))
        return;
    // The tag first, so that a sorted insert already sees the order.
    TreeNodeCollection nodes = current.Nodes();
    const TreeNodeComparer sorter = TreeViewNodeSorter();
    const TreeNode layer = nodes.Insert(nodes.Count(), name, IconSpace + name);
    layer.SetImageKey(kLayer);
    layer.SetSelectedImageKey(kLayer);
    layer.SetTag(QVariant::fromValue(item));
    // The layer now stands last, so its place is searched for, stepping over the layer itself.
    // Ties are passed too, which puts it behind siblings of equal order: with orders 1 and 3
    // present, a new 2 stops at index 1.
    if (sorter) {
        int index = 0;
        while (index < nodes.Count() && (nodes.Item(index) == layer || sorter(nodes.Item(index), layer) <= 0))
            ++index;
        nodes.Insert(index, layer);
    }
}

void LayerTreeView::AddNode(const QString& name, const QColor& color, bool folderOnly)
{
    // Order 0 puts the layer ahead of siblings with a positive order once a sorter is set.
    AddNode(Item { name, color, 0, {} }, folderOnly);
}

void LayerTreeView::AddFolderNode(const QString& name, bool folderOnly)
{
    // The invalid colour matters if the name ends in a layer: OnDrawNode then leaves its box
    // unfilled.
    AddNode(Item { name, QColor(), 0, {} }, folderOnly);
}

TreeNode LayerTreeView::GetNode(const QString& name) const
{
    const TreeNode root = Nodes().Item(0);
    const QStringList parts = name.split(QLatin1Char('\\'));
    if (root.IsNull() || parts.size() < 2)
        return {};
    // The search starts at part 1, below the root, because part 0 is the text before the leading
    // backslash.
    return TreeRowMove::FindPath(root.Nodes(), root, parts, 1, kFolder, kLayer);
}

QString LayerTreeView::NodeFullName(const TreeNode& node) const
{
    return TreeRowMove::JoinedName(node);
}

QString LayerTreeView::SelectedNodeName() const
{
    return NodeFullName(SelectedNode());
}

void LayerTreeView::SetSelectedNodeName(const QString& name)
{
    // A name that is not found leaves the selection as it is rather than clearing it.
    if (const TreeNode n = GetNode(name))
        SetSelectedNode(n);
}

TreeNode LayerTreeView::NextNode(const TreeNode& node)
{
    return NextInPreOrder(node);
}

TreeNode LayerTreeView::PrevNode(const TreeNode& node)
{
    return PrevInPreOrder(node);
}

void LayerTreeView::OnBeforeCollapse(TreeViewCancelEventArgs& e)
{
    // The root stays open: the layers are the point of the tree.
    if (e.Node() && e.Node().Parent().IsNull()) {
        // Returning here also skips the base handler, so it is not told about the refused
        // collapse.
        e.SetCancel(true);
        return;
    }
    TreeView::OnBeforeCollapse(e);
}

void LayerTreeView::OnDrawNode(DrawTreeNodeEventArgs& e)
{
    using Platform::SystemColors;
    // Switched off before the early return, so the base tree does not draw its own label in either
    // case.
    e.SetDrawDefault(false);
    const TreeNode node = e.Node();
    const QRect r = e.Bounds();
    if (node.IsNull() || r.isEmpty())
        return;
    QPainter& g = e.Graphics();
    // Lengths at the host scale; the small icon is drawn at it too.
    const auto d = [](int n) { return Application::DpiHelper::ToDevice(n); };
    const bool selected = e.State().testFlag(Platform::TreeNodeState::Selected);
    const QColor text = selected ? SystemColors::Window() : SystemColors::WindowText();
    // A selected node without a colour of its own shows the selection colour
    // behind its (window-coloured) text.
    QColor back = node.BackColor();
    if (!back.isValid() && selected)
        back = SystemColors::Highlight();
    if (node.ImageKey() == kFolder) {
        // A folder's background covers the full bounds. A layer's covers just the strip under the
        // colour box, and the label part is left to DrawTextItem.
        if (back.isValid())
            ControlPaint::FillRectangle(g, r, back);
        const QPixmap icon = Application::Images::GetFileIcon(node.Text().trimmed());
        if (!icon.isNull()) {
            g.setRenderHint(QPainter::SmoothPixmapTransform);
            // Half the row height less half the icon centres it: in a 20 high row at scale 1 the
            // 16 high icon starts 10 - 8 = 2 below the top.
            g.drawPixmap(QRect(r.x() + d(2), r.y() + r.height() / 2 - d(8), d(16), d(16)), icon);
        }
    } else {
        if (back.isValid())
            ControlPaint::FillRectangle(g, QRect(r.x(), r.y(), d(20), r.height()), back);
        const int boxHeight = QFontMetrics(font()).height() - 2;
        // The added 1 gives an odd leftover pixel to the space above: a 13 high box in a 20 high
        // row starts at (20 + 1 - 13) / 2 = 4 and leaves 3 below.
        const QRect box(r.x() + d(2), r.y() + (r.height() + 1 - boxHeight) / 2, d(16), boxHeight);
        ControlPaint::DrawRectangleInner(g, box, text);
        const QColor color = node.Tag().value<Item>().Color;
        // One pixel is kept free on each side so the fill does not cover the frame just drawn.
        if (color.isValid())
            ControlPaint::FillRectangle(g, box.adjusted(1, 1, -1, -1), color);
    }
    // The root has an empty name, so its text is shown instead, without the padding that IconSpace
    // put in front.
    const QString label = node.Name().isEmpty() ? node.Text().trimmed() : node.Name();
    const QRect textRect(r.x() + d(20), r.y(), r.width(), r.height());
    if (back.isValid())
        ControlPaint::DrawTextItem(g, label, font(), textRect, text, back);
    else
        ControlPaint::DrawTextItem(g, label, font(), textRect, text);
}

} // namespace Orvane::Forms::Controls
