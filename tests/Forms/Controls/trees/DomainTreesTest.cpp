/*
 * Checks how several specialised tree views build, order, look up and select their nodes. The
 * tests fill a view from paths, host data or by hand, then compare names and follow TreeNode
 * handles through the result. In path lookups a trailing backslash marks a folder, and a miss
 * gives a null handle. Mouse and painting checks work on a shown tree and take their coordinates
 * from a node's Bounds.
 */
#include "Forms/Controls/trees/ElectricBoardManagementTreeView.h"
#include "Forms/Controls/trees/LayerTreeView.h"
#include "Forms/Controls/trees/PartsTreeView.h"
#include "Forms/Controls/trees/SelectTreeView.h"
#include "Forms/Controls/trees/SpotPartsTreeView.h"
#include "OrvaneSampleHost.h"
#include "platform/SystemColors.h"
#include "support/OrvaneTest.h"

using namespace Orvane::Forms::Controls;
using Orvane::Test::OrvaneTest;
using Orvane::Test::SendMouse;
namespace Tools = Orvane::Tools;

namespace {

// Lists the direct children in order, without descending, so a comparison also catches duplicates.
// It reads Name and not Text because a view may decorate the text, as the layer tree does with
// IconSpace.
QStringList Names(const TreeNodeCollection& nodes)
{
    QStringList t;
    for (const TreeNode& n : nodes)
        t << n.Name();
    return t;
}

void ClickAt(QWidget* w, const QPoint& p)
{
    SendMouse(w, QEvent::MouseButtonPress, p, Qt::LeftButton, Qt::LeftButton);
    SendMouse(w, QEvent::MouseButtonRelease, p, Qt::LeftButton, Qt::NoButton);
}

using DomainTreesTest = OrvaneTest;

TEST_F(DomainTreesTest, LayerTreeOrderLookupsAndRoot)
{
    LayerTreeView tree;
    tree.resize(300, 300);
    tree.show();
    // The third value orders layers within a folder: L2 with 1 comes before L1 with 2. The list
    // also has a folder without layers, a layer directly under the root, and a second \A\L1 that
    // must not become a second node.
    tree.SetNodes(QList<LayerTreeView::Item>({ { "\\A\\L1", Qt::red, 2, {} }, { "\\A\\L2", Qt::blue, 1, {} },
                      { "\\B\\", {}, 0, {} }, { "\\Z", Qt::green, 0, {} }, { "\\A\\L1", Qt::red, 5, {} } }),
        QStringLiteral("Drawing"), false);
    const TreeNode root = tree.Nodes().Item(0);
    EXPECT_EQ(root.Text(), LayerTreeView::IconSpace + QStringLiteral("Drawing"));
    // Layers before folders at each level; layers by their order.
    EXPECT_EQ(Names(root.Nodes()), QStringList({ "Z", "A", "B" }));
    const TreeNode a = root.Nodes().Item(1);
    EXPECT_EQ(Names(a.Nodes()), QStringList({ "L2", "L1" }));
    EXPECT_EQ(tree.NodeFullName(a.Nodes().Item(1)), QStringLiteral("\\A\\L1"));
    EXPECT_EQ(tree.NodeFullName(a), QStringLiteral("\\A\\"));
    EXPECT_EQ(tree.GetNode(QStringLiteral("\\A\\L2")), a.Nodes().Item(0));
    EXPECT_EQ(tree.GetNode(QStringLiteral("\\")), root);
    EXPECT_TRUE(tree.GetNode(QStringLiteral("\\A\\")) == a);
    EXPECT_TRUE(tree.GetNode(QStringLiteral("\\Q\\L")).IsNull());
    tree.SetSelectedNodeName(QStringLiteral("\\A\\L1"));
    EXPECT_EQ(tree.SelectedNodeName(), QStringLiteral("\\A\\L1"));
    // Stepping crosses folder borders: after L1, the last entry of A, comes B, and back from B it
    // is L1 again, not A.
    EXPECT_EQ(LayerTreeView::NextNode(a.Nodes().Item(1)), root.Nodes().Item(2));
    EXPECT_EQ(LayerTreeView::PrevNode(root.Nodes().Item(2)), a.Nodes().Item(1));
    // The root cannot be collapsed.
    root.Collapse();
    EXPECT_TRUE(root.IsExpanded());
    a.Expand();
    a.Collapse();
    EXPECT_FALSE(a.IsExpanded());
    // The colour box of a layer, framed in the text colour and filled with its colour.
    tree.SetSelectedNode(TreeNode());
    const TreeNode z = root.Nodes().Item(0);
    const QImage image = Orvane::Test::RenderWidget(*tree.viewport());
    const QRect b = z.Bounds();
    // The box is two pixels less than the font height and centred in the row; the added 1 rounds
    // an odd remainder up. With a row of 20 and a font height of 15, the box is 13 high and starts
    // (20 + 1 - 13) / 2 = 4 pixels down.
    const int boxHeight = QFontMetrics(tree.font()).height() - 2;
    const int top = b.y() + (b.height() + 1 - boxHeight) / 2;
    EXPECT_TRUE(Orvane::Test::IsColor(image, b.x() + 2, top, Orvane::Platform::SystemColors::WindowText()));
    EXPECT_TRUE(Orvane::Test::IsColor(image, b.x() + 9, top + boxHeight / 2, Qt::green));
}

TEST_F(DomainTreesTest, PartsTreeWithAndWithoutRoot)
{
    const QStringList names = { "\\A\\f", "\\A\\e", "\\B\\g", "\\A\\f", "\\r" };
    for (const QString& rootText : { QString(), QStringLiteral("Parts") }) {
        PartsTreeView tree;
        tree.SetNodes(names, rootText, false);
        // Passing std::nullopt for the list keeps the names of the call before: the lookups below
        // still find \A\f.
        tree.SetNodes(std::nullopt, rootText, false);
        EXPECT_EQ(tree.NoRootNode(), rootText.isEmpty());
        const TreeNode f = tree.GetNode(QStringLiteral("\\A\\f"));
        ASSERT_FALSE(f.IsNull()) << rootText.toStdString();
        EXPECT_EQ(tree.NodeFullName(f), QStringLiteral("\\A\\f"));
        EXPECT_EQ(Names(f.Parent().Nodes()), QStringList({ "e", "f" })); // sorted, no duplicate
        const TreeNodeCollection top = rootText.isEmpty() ? tree.Nodes() : tree.Nodes().Item(0).Nodes();
        EXPECT_EQ(Names(top), QStringList({ "A", "B", "r" })); // folders first
        // From the last file of a folder to the first file of the next one.
        EXPECT_EQ(PartsTreeView::NextNode(f), tree.GetNode(QStringLiteral("\\B\\g")));
        EXPECT_EQ(PartsTreeView::PrevNode(tree.GetNode(QStringLiteral("\\B\\g"))), f);
        // The lone backslash means the root node, so it finds nothing in a tree built without one.
        EXPECT_EQ(tree.GetNode(QStringLiteral("\\")).IsNull(), rootText.isEmpty());
        EXPECT_TRUE(tree.GetNode(QStringLiteral("\\A")).IsNull()); // A is a folder
    }
}

TEST_F(DomainTreesTest, SpotPartsLazyLoadingAndHiddenFolders)
{
    SpotPartsTreeView tree;
    tree.resize(300, 400);
    tree.show();
    tree.DelFolders = QStringList({ QStringLiteral("電気\\コンセント") });
    tree.InitTreeFolder(Orvane::SampleHost::SpotPartsCatalogue());
    EXPECT_EQ(tree.Mode(), SpotPartsTreeView::TreeModes::TreeFolder);
    EXPECT_EQ(Names(tree.Nodes()), QStringList({ "配管", "ダクト[材料]", "材料", "電気" }));
    const TreeNode piping = tree.Nodes().Item(0);
    // A folder not yet opened holds one placeholder child, so that it can be expanded; Expand
    // replaces it with the real sub-folders.
    ASSERT_EQ(piping.Nodes().Count(), 1); // the placeholder
    piping.Expand();
    EXPECT_EQ(Names(piping.Nodes()), QStringList({ "バルブ", "継手", "ポンプ" })); // _work is never shown
    // A chain of single sub-folders opens down to the level with several entries.
    const TreeNode pumps = piping.Nodes().Item(2);
    pumps.Expand();
    // Two single sub-folders follow each other under pumps, so one Expand opens all three levels
    // and stops where cast offers 40A and 50A. The selection moves to cast as well.
    const TreeNode cast = pumps.FirstNode().FirstNode();
    ASSERT_FALSE(cast.IsNull());
    EXPECT_TRUE(pumps.FirstNode().IsExpanded());
    EXPECT_TRUE(cast.IsExpanded());
    EXPECT_EQ(Names(cast.Nodes()), QStringList({ "40A", "50A" }));
    EXPECT_EQ(tree.SelectedNode(), cast);
    // The host's value lists hide 材料\ネック; DelFolders hides 電気\コンセント.
    tree.Nodes().Item(2).Expand();
    EXPECT_EQ(Names(tree.Nodes().Item(2).Nodes()), QStringList({ "支持金物" }));
    tree.Nodes().Item(3).Expand();
    EXPECT_EQ(Names(tree.Nodes().Item(3).Nodes()), QStringList({ "照明器具" }));
    // Parts of a leaf folder.
    tree.SetSelectedNode(cast.Nodes().Item(1));
    EXPECT_EQ(tree.GetSetectionPartsID(0), std::optional<QString>(QStringLiteral("SP-1013")));
    EXPECT_EQ(tree.GetSetectionPartsID(5), std::nullopt);
    tree.SetSelectedNode(cast);
    EXPECT_EQ(tree.GetSetectionPartsID(), std::nullopt); // it has children
}

TEST_F(DomainTreesTest, SpotPartsMissingFolderAndDepth)
{
    auto catalogue = std::make_shared<Tools::SpotPartsTree>();
    catalogue->AddChild(QStringLiteral("a")).AddChild(QStringLiteral("b")).AddChild(QStringLiteral("c"));
    SpotPartsTreeView tree;
    tree.InitTreeFolder(catalogue, 2);
    const TreeNode a = tree.Nodes().Item(0);
    a.Expand();
    ASSERT_EQ(a.Nodes().Count(), 1);
    // The catalogue has c below b, but the depth limit keeps even a placeholder out, so b is a
    // leaf.
    EXPECT_EQ(a.FirstNode().Nodes().Count(), 0); // level 1 is the last with maxDepth 2
    // A node whose folder is not in the catalogue stays empty.
    const TreeNode ghost = tree.Nodes().Add(QStringLiteral("ghost"), QStringLiteral("ghost"));
    // The placeholder makes ghost look like an unopened folder, so Expand tries to load it; the
    // catalogue has no such folder, and the placeholder is removed all the same.
    ghost.Nodes().Add(SpotPartsTreeView::PlaceholderText);
    ghost.Expand();
    EXPECT_EQ(ghost.Nodes().Count(), 0);
}

TEST_F(DomainTreesTest, BoardManagementStructureAndSelectionRules)
{
    ElectricBoardManagementTreeView tree;
    tree.EnabledNewMainLineItem = true;
    tree.SetBoardManagementInfo(nullptr);
    tree.SetBoardManagementInfo(Orvane::SampleHost::BoardManagementInfo());
    ASSERT_EQ(Names(tree.Nodes()), QStringList({ "MainLine.101", "MainLine.102" }));
    const TreeNode cub = tree.FindBoardNode(11);
    ASSERT_FALSE(cub.IsNull());
    EXPECT_EQ(cub.ImageKey(), ElectricBoardManagementTreeView::BoardItemWithEntityLinkImageKey);
    EXPECT_EQ(cub.ToolTipText(), QStringLiteral("主変電設備 CUB-1 (受変電設備)"));
    EXPECT_EQ(Names(cub.Nodes()), QStringList({ "MainLine.111", "MainLine.112", "MainLine.113", "MainLine.0" }));
    EXPECT_EQ(tree.FindBoardNode(17).Parent(), tree.FindMainLineNode(161));
    tree.SetSelectedBoardID(13);
    EXPECT_EQ(tree.SelectedBoardID(), 13u);
    EXPECT_FALSE(tree.SelectedMainLineItem());
    tree.SetSelectedMainLineID(112);
    EXPECT_EQ(tree.SelectedMainLineID(), 112u);
    tree.EnabledBoardSelection = false;
    tree.SetSelectedBoardID(12);
    EXPECT_EQ(tree.SelectedMainLineID(), 112u);
    tree.EnabledBoardSelection = true;
    // In viewer mode a main line hands the selection to its first board.
    tree.ViewerMode = true;
    tree.SetSelectedMainLineID(111);
    EXPECT_EQ(tree.SelectedBoardID(), 12u);
    tree.SetSelectedBoardID(999); // no such board: nothing changes
    EXPECT_EQ(tree.SelectedBoardID(), 12u);
    Orvane::SampleHost::SetDebugSwitch(QStringLiteral("盤の管理"), true);
    // Updating the node after the switch is on appends its ID to the text. The switch belongs to
    // the host and not to this tree, so it is turned off again before other tests run.
    tree.UpdateBoardNode(12);
    EXPECT_EQ(tree.FindBoardNode(12).Text(), QStringLiteral("動力盤 P-1F-1 [12]"));
    Orvane::SampleHost::SetDebugSwitch(QStringLiteral("盤の管理"), false);
}

TEST_F(DomainTreesTest, BoardManagementCycleInTheHostData)
{
    auto info = std::make_shared<Tools::ElectricBoardManagementInfo>();
    info->RootBoardItem = { 1, QStringLiteral("root"), 0, false, false, { 10 } };
    info->AddMainLine({ 10, QStringLiteral("line"), { 2 } });
    info->AddBoard({ 2, QStringLiteral("board"), 0, false, false, { 10 } });
    ElectricBoardManagementTreeView tree;
    tree.SetBoardManagementInfo(info);
    EXPECT_EQ(tree.GetNodeCount(true), 3); // line, board, line again; the board is not entered twice
}

TEST_F(DomainTreesTest, SelectTreeClicksOnlyOnLabelOrImage)
{
    SelectTreeView tree;
    tree.resize(300, 300);
    tree.show();
    const TreeNode folder = tree.Nodes().Add(QStringLiteral("folder"));
    folder.Nodes().Add(QStringLiteral("inner"));
    const TreeNode leaf = tree.Nodes().Add(QStringLiteral("leaf"));
    int selects = 0;
    // The handler stays connected during the folder clicks below, so a SelectNode raised for the
    // folder would fail its node check.
    QObject::connect(&tree, &SelectTreeView::SelectNode, [&](const TreeViewEventArgs& e) {
        ++selects;
        EXPECT_EQ(e.Node(), leaf);
    });
    Orvane::Test::Hover(tree.viewport(), leaf.Bounds().center());
    EXPECT_EQ(tree.HilightNode(), leaf);
    ClickAt(tree.viewport(), leaf.Bounds().center());
    EXPECT_EQ(selects, 1);
    // Thirty pixels right of the label but still in the leaf's row: the highlight goes away and
    // the click is not counted.
    const QPoint right(leaf.Bounds().right() + 30, leaf.Bounds().center().y());
    Orvane::Test::Hover(tree.viewport(), right);
    EXPECT_TRUE(tree.HilightNode().IsNull());
    ClickAt(tree.viewport(), right);
    EXPECT_EQ(selects, 1);
    Orvane::Test::Hover(tree.viewport(), folder.Bounds().center());
    // Clicks on a folder toggle it. They are sent as plain presses, so the second one closes the
    // folder and is no double click.
    ClickAt(tree.viewport(), folder.Bounds().center());
    EXPECT_TRUE(folder.IsExpanded());
    ClickAt(tree.viewport(), folder.Bounds().center());
    EXPECT_FALSE(folder.IsExpanded());
}

} // namespace
