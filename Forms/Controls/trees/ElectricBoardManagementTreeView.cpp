/*
 * Shows the host's board data as a tree and lets callers select, expand and refresh nodes by ID.
 * SetBoardManagementInfo rebuilds the nodes, naming each one by kind and ID and storing a copy of
 * its record in the tag. The selection getters read those tags, while the setters and the Expand
 * and Update calls find a node by its name. The Update calls also need the info kept by the last
 * rebuild and do nothing before one. OnBeforeSelect uses the name prefixes and the mode flags to
 * refuse a selection or pass it on.
 */
#include "Forms/Controls/trees/ElectricBoardManagementTreeView.h"

#include "Forms/ControlPaint.h"
#include "host/Images.h"
#include "host/Services.h"
#include "platform/SystemColors.h"

namespace Orvane::Forms::Controls {

using namespace Orvane::Tools;

const QString ElectricBoardManagementTreeView::BoardItemImageKey
    = QStringLiteral("ElectricBoardManagementInfoBoardItem");
const QString ElectricBoardManagementTreeView::BoardItemWithEntityLinkImageKey
    = QStringLiteral("ElectricBoardManagementInfoBoardItemWithEntityLink");
const QString ElectricBoardManagementTreeView::MainLineImageKey
    = QStringLiteral("ElectricBoardManagementInfoMainLineItem");
const QString ElectricBoardManagementTreeView::MainLineNewImageKey
    = QStringLiteral("ElectricBoardManagementInfoMainLineItemNew");
const QString ElectricBoardManagementTreeView::CircuitImageKey = QStringLiteral("ElectricBoardManagementInfoCircuit");

namespace {
const QString kMainLine = QStringLiteral("MainLine.");
const QString kBoard = QStringLiteral("Board.");
const QString kCircuit = QStringLiteral("Circuit.");
// A board with this classification gets no "New main line" entry.
const quint32 kIncomingClassification = 0x80000001;
} // namespace

ElectricBoardManagementTreeView::ElectricBoardManagementTreeView(QWidget* parent) : TreeView(parent)
{
    setAccessibleName(QStringLiteral("Electric boards"));
}

ElectricBoardManagementTreeView::~ElectricBoardManagementTreeView() = default;

// With the debug switch on, the ID follows the name, as in "A [12]". Lookups go by the node's name
// and not this text, so they work the same either way.
QString ElectricBoardManagementTreeView::NodeText(const QString& name, quint32 id) const
{
    if (Application::Debug::IsOn(QStringLiteral("盤の管理")))
        return name + QStringLiteral(" [") + QString::number(id) + QLatin1Char(']');
    return name;
}

// The text is empty when there is no info yet or the classification is not found.
QString ElectricBoardManagementTreeView::BoardToolTip(const ElectricBoardManagementInfoBoardItem& board) const
{
    const auto classification = info ? info->BoardClassificationItem(board.BoardClassificationID) : std::nullopt;
    return classification ? board.Name + QStringLiteral(" (") + classification->Name + QLatin1Char(')') : QString();
}

void ElectricBoardManagementTreeView::SetBoardManagementInfo(
    const std::shared_ptr<const ElectricBoardManagementInfo>& value)
{
    // A null value leaves the present nodes and the info held so far as they are.
    if (!value)
        return;
    SetImageList(Application::Images::CreateSmallIconList({ BoardItemImageKey, BoardItemWithEntityLinkImageKey,
        MainLineImageKey, MainLineNewImageKey, CircuitImageKey }));
    // Stored before the walk, because BoardToolTip looks up classifications through it.
    info = value;
    BeginUpdate();
    Nodes().Clear();
    // Main lines and boards alternate; the structure is walked with an
    // explicit stack, and a board already on the path (a cycle in the host's
    // data) is not entered again.
    enum class Kind { MainLine, Board, NewMainLine };
    // One node still to be added: the collection that receives it, the record's ID and its kind.
    // For NewMainLine the ID is not read.
    struct Step {
        TreeNodeCollection into;
        quint32 id;
        Kind kind;
    };
    std::vector<Step> stack;
    // The stack returns the last entry first, so children are pushed in reverse: 3, 5, 8 go on as
    // 8, 5, 3 and come off as 3, 5, 8.
    const QList<quint32> top = info->RootBoardItem.GetChildMainLineIDs();
    for (auto it = top.rbegin(); it != top.rend(); ++it)
        stack.push_back({ Nodes(), *it, Kind::MainLine });
    while (!stack.empty()) {
        // Taken as a copy, since the entry is popped at once and later pushes may move the
        // vector's storage.
        const Step step = stack.back();
        stack.pop_back();
        TreeNodeCollection into = step.into;
        if (step.kind == Kind::NewMainLine) {
            // This entry has no tag, so SelectedMainLineItem is empty and SelectedMainLineID is 0
            // while it is selected. Its prefix still makes OnBeforeSelect treat it as a main line.
            into.Add(kMainLine + QStringLiteral("0"), QStringLiteral("New main line"), MainLineNewImageKey);
            continue;
        }
        if (step.kind == Kind::MainLine) {
            ElectricBoardManagementInfoMainLineItem line;
            // An ID the info does not know is skipped, and with it everything that would hang
            // below.
            if (!info->TryGetMainLineItem(step.id, line))
                continue;
            const TreeNode node
                = into.Add(kMainLine + QString::number(line.ID), NodeText(line.Name, line.ID), MainLineImageKey);
            node.SetTag(QVariant::fromValue(line));
            const QList<quint32> boards = line.GetChildBoardIDs();
            for (auto it = boards.rbegin(); it != boards.rend(); ++it)
                stack.push_back({ node.Nodes(), *it, Kind::Board });
            continue;
        }
        ElectricBoardManagementInfoBoardItem board;
        if (!info->TryGetBoardItem(step.id, board))
            continue;
        const QString key = kBoard + QString::number(board.ID);
        bool cycle = false;
        for (TreeNode a = into.Owner(); a; a = a.Parent())
            cycle = cycle || a.Name() == key;
        if (cycle)
            continue;
        const TreeNode node = into.Add(key, NodeText(board.Name, board.ID),
            board.IsLinkEntity ? BoardItemWithEntityLinkImageKey : BoardItemImageKey);
        node.SetTag(QVariant::fromValue(board));
        node.SetToolTipText(BoardToolTip(board));
        // The new main line item comes last, after the board's main lines.
        if (EnabledNewMainLineItem && board.IsSwitchBoardType && board.BoardClassificationID != kIncomingClassification
            && !ViewerMode)
            stack.push_back({ node.Nodes(), 0, Kind::NewMainLine });
        // These go on the stack above the new main line entry, so their whole subtrees are
        // finished before it is added.
        const QList<quint32> lines = board.GetChildMainLineIDs();
        for (auto it = lines.rbegin(); it != lines.rend(); ++it)
            stack.push_back({ node.Nodes(), *it, Kind::MainLine });
    }
    EndUpdate();
}

// Searches all depths. When a board sits in several branches, the first match stands for it; no
// match gives a null node.
TreeNode ElectricBoardManagementTreeView::Find(const QString& key) const
{
    const QList<TreeNode> found = Nodes().Find(key, true);
    return found.isEmpty() ? TreeNode() : found.first();
}

TreeNode ElectricBoardManagementTreeView::FindBoardNode(quint32 id) const
{
    return Find(kBoard + QString::number(id));
}
TreeNode ElectricBoardManagementTreeView::FindMainLineNode(quint32 id) const
{
    return Find(kMainLine + QString::number(id));
}
TreeNode ElectricBoardManagementTreeView::FindCircuitNode(quint32 id) const
{
    return Find(kCircuit + QString::number(id));
}

// An unknown key leaves the selection unchanged.
void ElectricBoardManagementTreeView::SelectKey(const QString& key)
{
    if (const TreeNode n = Find(key))
        SetSelectedNode(n);
}

// The type of the tag decides what is selected: a main line's tag, or no tag, gives nullopt. The
// result is the copy made at the last rebuild or update of that node, not a live view of the info.
std::optional<ElectricBoardManagementInfoBoardItem> ElectricBoardManagementTreeView::SelectedBoardItem() const
{
    const QVariant tag = SelectedNode().Tag();
    if (tag.metaType() != QMetaType::fromType<ElectricBoardManagementInfoBoardItem>())
        return std::nullopt;
    return tag.value<ElectricBoardManagementInfoBoardItem>();
}
// Just the ID of the item counts; its other fields do not reach the node.
void ElectricBoardManagementTreeView::SetSelectedBoardItem(const ElectricBoardManagementInfoBoardItem& item)
{
    SetSelectedBoardID(item.ID);
}
std::optional<ElectricBoardManagementInfoMainLineItem> ElectricBoardManagementTreeView::SelectedMainLineItem() const
{
    const QVariant tag = SelectedNode().Tag();
    if (tag.metaType() != QMetaType::fromType<ElectricBoardManagementInfoMainLineItem>())
        return std::nullopt;
    return tag.value<ElectricBoardManagementInfoMainLineItem>();
}
void ElectricBoardManagementTreeView::SetSelectedMainLineItem(const ElectricBoardManagementInfoMainLineItem& item)
{
    SetSelectedMainLineID(item.ID);
}
std::optional<ElectricBoardManagementInfoCircuitItem> ElectricBoardManagementTreeView::SelectedCircuitItem() const
{
    const QVariant tag = SelectedNode().Tag();
    if (tag.metaType() != QMetaType::fromType<ElectricBoardManagementInfoCircuitItem>())
        return std::nullopt;
    return tag.value<ElectricBoardManagementInfoCircuitItem>();
}
void ElectricBoardManagementTreeView::SetSelectedCircuitItem(const ElectricBoardManagementInfoCircuitItem& item)
{
    SetSelectedCircuitID(item.ID);
}
// 0 means that no board is selected, which includes the case where a main line is.
quint32 ElectricBoardManagementTreeView::SelectedBoardID() const
{
    const auto item = SelectedBoardItem();
    return item ? item->ID : 0;
}
void ElectricBoardManagementTreeView::SetSelectedBoardID(quint32 id)
{
    SelectKey(kBoard + QString::number(id));
}
quint32 ElectricBoardManagementTreeView::SelectedMainLineID() const
{
    const auto item = SelectedMainLineItem();
    return item ? item->ID : 0;
}
void ElectricBoardManagementTreeView::SetSelectedMainLineID(quint32 id)
{
    SelectKey(kMainLine + QString::number(id));
}
quint32 ElectricBoardManagementTreeView::SelectedCircuitID() const
{
    const auto item = SelectedCircuitItem();
    return item ? item->ID : 0;
}
void ElectricBoardManagementTreeView::SetSelectedCircuitID(quint32 id)
{
    SelectKey(kCircuit + QString::number(id));
}

// Reads the record again from the held info and renews text, tooltip and tag together, so that
// SelectedBoardItem agrees with what is displayed. The icon and the child nodes are set in the
// rebuild and stay as they are. A missing node, info or record ends the call without a change.
void ElectricBoardManagementTreeView::UpdateBoardNode(quint32 id)
{
    ElectricBoardManagementInfoBoardItem board;
    const TreeNode node = FindBoardNode(id);
    if (!node || !info || !info->TryGetBoardItem(id, board))
        return;
    node.SetText(NodeText(board.Name, board.ID));
    node.SetToolTipText(BoardToolTip(board));
    node.SetTag(QVariant::fromValue(board));
}

void ElectricBoardManagementTreeView::UpdateMainLineNode(quint32 id)
{
    ElectricBoardManagementInfoMainLineItem line;
    const TreeNode node = FindMainLineNode(id);
    if (!node || !info || !info->TryGetMainLineItem(id, line))
        return;
    node.SetText(NodeText(line.Name, line.ID));
    node.SetTag(QVariant::fromValue(line));
}

void ElectricBoardManagementTreeView::UpdateCircuitNode(quint32 id)
{
    ElectricBoardManagementInfoCircuitItem circuit;
    const TreeNode node = FindCircuitNode(id);
    if (!node || !info || !info->TryGetCircuitItem(id, circuit))
        return;
    node.SetText(NodeText(circuit.Name, circuit.ID));
    node.SetTag(QVariant::fromValue(circuit));
}

// An ID without a node is ignored.
void ElectricBoardManagementTreeView::ExpandBoardNode(quint32 id)
{
    if (const TreeNode n = FindBoardNode(id))
        n.Expand();
}
void ElectricBoardManagementTreeView::ExpandMainLineNode(quint32 id)
{
    if (const TreeNode n = FindMainLineNode(id))
        n.Expand();
}
void ElectricBoardManagementTreeView::ExpandCircuitNode(quint32 id)
{
    if (const TreeNode n = FindCircuitNode(id))
        n.Expand();
}

void ElectricBoardManagementTreeView::OnBeforeSelect(TreeViewCancelEventArgs& e)
{
    const TreeNode node = e.Node();
    const QString key = node.Name();
    if (key.startsWith(kBoard) && !EnabledBoardSelection) {
        // Returning here keeps a refused selection from the base class handler.
        e.SetCancel(true);
        return;
    }
    if (key.startsWith(kMainLine)) {
        if (ViewerMode) {
            // A viewer picks boards: a main line hands the selection on.
            e.SetCancel(true);
            // A main line whose first child is not a board leaves the selection where it was.
            // EnabledMainLineSelection has no say in viewer mode, since this branch returns before
            // it is tested.
            const TreeNode board = node.FirstNode();
            if (board && board.Name().startsWith(kBoard))
                SetSelectedNode(board);
            return;
        }
        if (!EnabledMainLineSelection) {
            e.SetCancel(true);
            return;
        }
    }
    TreeView::OnBeforeSelect(e);
}

void ElectricBoardManagementTreeView::OnDrawNode(DrawTreeNodeEventArgs& e)
{
    using Platform::SystemColors;
    QRect r = e.Bounds();
    if (!r.isEmpty() && e.Node()) {
        const bool selected = e.State().testFlag(Platform::TreeNodeState::Selected);
        const QString text = e.Node().Text();
        // The rectangle grows to fit the text but does not shrink: at 80 wide, a text of 95 gives
        // 95 and one of 60 keeps 80. This keeps a long name from being cut off when its font needs
        // more room than the bounds give.
        const int width = ControlPaint::MeasureTextItem(text, font()).width();
        if (width > r.width())
            r.setWidth(width);
        ControlPaint::DrawTextItem(e.Graphics(), text, font(), r,
            selected ? SystemColors::HighlightText() : SystemColors::WindowText(),
            selected ? SystemColors::Highlight() : SystemColors::Window());
    }
    // Called in every case, also when there was nothing to draw, and after the text is painted.
    TreeView::OnDrawNode(e);
}

} // namespace Orvane::Forms::Controls
