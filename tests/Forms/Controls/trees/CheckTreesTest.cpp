/*
 * Exercises the check-box trees with real mouse and key events and with direct calls, then reads
 * states back through node handles. The three-state tests cover how a change spreads down a
 * subtree and up to the ancestors, with unboxed nodes as the special case. The extended tree adds
 * row-move questions to the host, marking of several siblings and drag starts. Other tests let a
 * handler destroy the tree during a click or a check-all walk, and one compares the row layout of
 * five tree set-ups at two scales.
 */
#include "Forms/Controls/buttons/FlatButton.h"
#include "Forms/Controls/trees/CheckTreeView.h"
#include "Forms/Controls/trees/ThreeStateCheckTreeViewEx.h"
#include "Forms/Controls/trees/TreeView.h"
#include "OrvaneSampleHost.h"
#include "host/DpiHelper.h"
#include "host/Images.h"
#include "platform/TextRenderer.h"
#include "support/OrvaneTest.h"

#include <QTest>

using namespace Orvane::Forms::Controls;
using Orvane::Test::OrvaneTest;
using Orvane::Test::SendMouse;
using Box = ThreeStateCheckTreeView::CheckBoxState;

namespace {

// Positions are relative to the widget passed in, so tests pass the viewport, the coordinates node
// bounds use. The press reports the left button as held and the release reports none, as Qt does.
void ClickAt(QWidget* w, const QPoint& p, Qt::KeyboardModifiers m = Qt::NoModifier)
{
    SendMouse(w, QEvent::MouseButtonPress, p, Qt::LeftButton, Qt::LeftButton, m);
    SendMouse(w, QEvent::MouseButtonRelease, p, Qt::LeftButton, Qt::NoButton, m);
}

// The box stands directly left of the label, so 8 pixels left of the label's edge is the middle of
// a 16-pixel box at scale 1. The node has to be displayed, so tests expand its parents first.
QPoint BoxOf(const TreeNode& n)
{
    return QPoint(n.Bounds().x() - 8, n.Bounds().center().y());
}
QPoint TextOf(const TreeNode& n)
{
    return n.Bounds().center();
}

// One fixture for three tree classes. A test may destroy the tree itself, as resetting an empty
// pointer again in TearDown does nothing.
template <typename Tree> class CheckTreeFixture : public OrvaneTest {
protected:
    void SetUp() override
    {
        OrvaneTest::SetUp();
        tree = std::make_unique<Tree>();
        tree->resize(300, 400);
        tree->show();
    }
    void TearDown() override
    {
        tree.reset();
        OrvaneTest::TearDown();
    }
    // The text also serves as the node's key. The state is set on this node alone, so a test can
    // build parents that disagree with their children and then run the recomputation under test.
    TreeNode Add(const TreeNodeCollection& to, const QString& text, Box state)
    {
        // Adding needs a non-const collection. The copy is a handle to the same children, so the
        // node still lands in the tree.
        TreeNodeCollection c = to;
        const TreeNode n = c.Add(text, text);
        tree->SetCheckBoxState(n, state);
        return n;
    }
    std::unique_ptr<Tree> tree;
};

using ThreeStateTest = CheckTreeFixture<ThreeStateCheckTreeView>;

TEST_F(ThreeStateTest, BoxClickChecksTheSubtreeAndRecomputesAncestors)
{
    const TreeNode root = Add(tree->Nodes(), "root", Box::Indeterminate);
    const TreeNode a = Add(root.Nodes(), "a", Box::Indeterminate);
    const TreeNode a1 = Add(a.Nodes(), "a1", Box::Checked);
    const TreeNode a2 = Add(a.Nodes(), "a2", Box::Unchecked);
    const TreeNode a3 = Add(a.Nodes(), "a3", Box::None);
    const TreeNode b = Add(root.Nodes(), "b", Box::Checked);
    tree->ExpandAll();
    int clicks = 0;
    QObject::connect(tree.get(), &ThreeStateCheckTreeView::CheckBoxClick, [&](auto&) { ++clicks; });
    // An indeterminate node becomes checked with its whole boxed subtree, and
    // its parent checked because all its boxed children are.
    ClickAt(tree->viewport(), BoxOf(a));
    EXPECT_EQ(tree->GetCheckBoxState(a), Box::Checked);
    EXPECT_EQ(tree->GetCheckBoxState(a1), Box::Checked);
    EXPECT_EQ(tree->GetCheckBoxState(a2), Box::Checked);
    // A node without a box is skipped and does not gain one when its subtree is checked.
    EXPECT_EQ(tree->GetCheckBoxState(a3), Box::None);
    EXPECT_EQ(tree->GetCheckBoxState(root), Box::Checked);
    // The whole cascade counts as one click, however many nodes change.
    EXPECT_EQ(clicks, 1);
    // a2 goes back to unchecked while a1 stays checked, so a becomes mixed. Root then has one
    // mixed and one checked child and becomes mixed too.
    ClickAt(tree->viewport(), BoxOf(a2));
    EXPECT_EQ(tree->GetCheckBoxState(a), Box::Indeterminate);
    EXPECT_EQ(tree->GetCheckBoxState(root), Box::Indeterminate);
    // A click on the text or on an unboxed node changes nothing.
    ClickAt(tree->viewport(), TextOf(b));
    EXPECT_EQ(tree->GetCheckBoxState(b), Box::Checked);
    ClickAt(tree->viewport(), QPoint(a3.Bounds().x() - 8, a3.Bounds().center().y()));
    EXPECT_EQ(tree->GetCheckBoxState(a3), Box::None);
    // Still the two box clicks from above: the clicks on the text and on the unboxed node raised
    // no signal.
    EXPECT_EQ(clicks, 2);
}

TEST_F(ThreeStateTest, SpaceTogglesTheSelectedBox)
{
    const TreeNode p = Add(tree->Nodes(), "p", Box::Unchecked);
    const TreeNode c = Add(p.Nodes(), "c", Box::Unchecked);
    // The unchecked sibling makes the parent end up mixed; with c alone it would become checked.
    Add(p.Nodes(), "d", Box::Unchecked);
    p.Expand();
    int clicks = 0;
    QObject::connect(tree.get(), &ThreeStateCheckTreeView::CheckBoxClick, [&](auto&) { ++clicks; });
    tree->setFocus();
    tree->SetSelectedNode(c);
    QTest::keyClick(tree.get(), Qt::Key_Space);
    EXPECT_EQ(tree->GetCheckBoxState(c), Box::Checked);
    EXPECT_EQ(tree->GetCheckBoxState(p), Box::Indeterminate);
    EXPECT_EQ(clicks, 1);
}

TEST_F(ThreeStateTest, UnboxedNodesAndTheUpwardWalk)
{
    // A parent with one checked and one unboxed child becomes checked on
    // recomputation.
    const TreeNode p = Add(tree->Nodes(), "p", Box::Unchecked);
    Add(p.Nodes(), "c", Box::Checked);
    Add(p.Nodes(), "u", Box::None);
    tree->UpdateCheckBoxByChildNode();
    EXPECT_EQ(tree->GetCheckBoxState(p), Box::Checked);

    // Only unboxed children: the upward walk keeps the parent's state, the
    // explicit recomputation from children removes its box.
    const TreeNode q = Add(tree->Nodes(), "q", Box::Checked);
    const TreeNode u = Add(q.Nodes(), "u", Box::None);
    // The walk starts at the parent of the node passed in, so u itself is not changed.
    tree->UpdateCheckBoxOfParentNode(u);
    EXPECT_EQ(tree->GetCheckBoxState(q), Box::Checked);
    tree->SetCheckBoxByChild(q);
    EXPECT_EQ(tree->GetCheckBoxState(q), Box::None);

    // The walk stops at the first unboxed ancestor.
    const TreeNode top = Add(tree->Nodes(), "top", Box::Unchecked);
    const TreeNode gap = Add(top.Nodes(), "gap", Box::None);
    const TreeNode mid = Add(gap.Nodes(), "mid", Box::Unchecked);
    const TreeNode leaf = Add(mid.Nodes(), "leaf", Box::Checked);
    // The checked leaf makes mid checked. The walk then meets gap, which has no box, and ends
    // there, so top stays unchecked although a checked node lies below it.
    tree->UpdateCheckBoxOfParentNode(leaf);
    EXPECT_EQ(tree->GetCheckBoxState(mid), Box::Checked);
    EXPECT_EQ(tree->GetCheckBoxState(gap), Box::None);
    EXPECT_EQ(tree->GetCheckBoxState(top), Box::Unchecked);
}

TEST_F(ThreeStateTest, CheckAllButtonsKeepUnboxedNodesAndReleaseOldButtons)
{
    const TreeNode a = Add(tree->Nodes(), "a", Box::Unchecked);
    const TreeNode b = Add(a.Nodes(), "b", Box::None);
    const TreeNode c = Add(b.Nodes(), "c", Box::Unchecked);
    // The buttons are locals and die before TearDown resets the tree, so the tree must not own
    // them.
    FlatButton check, uncheck, other;
    tree->SetCheckAllButton(&check);
    tree->SetUncheckAllButton(&uncheck);
    int checkClicks = 0;
    QObject::connect(tree.get(), &ThreeStateCheckTreeView::CheckAllButtonClick, [&] { ++checkClicks; });
    // The signal is emitted directly, so the buttons need not be shown or clicked.
    emit check.ButtonClick();
    EXPECT_EQ(tree->GetCheckBoxState(a), Box::Checked);
    // Going down, the walk passes through an unboxed node and still reaches c below it, while the
    // upward walk stops at one.
    EXPECT_EQ(tree->GetCheckBoxState(b), Box::None);
    EXPECT_EQ(tree->GetCheckBoxState(c), Box::Checked);
    EXPECT_EQ(checkClicks, 1);
    emit uncheck.ButtonClick();
    EXPECT_EQ(tree->GetCheckBoxState(c), Box::Unchecked);
    // Registering another button drops the link to the old one, so the next signal from check
    // leaves c unchecked.
    tree->SetCheckAllButton(&other);
    emit check.ButtonClick();
    EXPECT_EQ(tree->GetCheckBoxState(c), Box::Unchecked);
    // Unlike the button, this call writes to unboxed nodes too, so b gains a box.
    tree->SetCheckBoxOfAll(true);
    EXPECT_EQ(tree->GetCheckBoxState(b), Box::Checked);
}

TEST_F(ThreeStateTest, SetNodesAndNameLookups)
{
    tree->SetNodes(QStringList({ "A|B|c", "A|B|d" }), QStringLiteral("|"));
    // Existing nodes are reused: of these three paths only x is new. The empty part after the last
    // separator creates no node.
    tree->SetNodes(QStringList({ "A|B|c", "A|B|", "x" }), QStringLiteral("|"));
    // An empty optional adds nothing and does not clear the tree.
    tree->SetNodes(std::nullopt, QStringLiteral("|"));
    ASSERT_EQ(tree->Nodes().Count(), 2);
    const TreeNode a = tree->Nodes().Item(0);
    ASSERT_EQ(a.Nodes().Count(), 1);
    const TreeNode b = a.Nodes().Item(0);
    EXPECT_EQ(b.Name(), QStringLiteral("B"));
    ASSERT_EQ(b.Nodes().Count(), 2);
    EXPECT_TRUE(tree->IsCheckBoxNone(b.Nodes().Item(0))); // new nodes have no box
    struct Case {
        const char* name;
        TreeNode expected;
    };
    // A trailing separator still finds the node before it. A path that breaks in the middle, a
    // lone separator and an empty name give the null node.
    const Case cases[] = {
        { "A|B|d", b.Nodes().Item(1) },
        { "A|B|", b },
        { "|", {} },
        { "x", tree->Nodes().Item(1) },
        { "A|Z|c", {} },
        { "", {} },
    };
    for (const Case& c : cases)
        EXPECT_EQ(tree->GetNode(QString::fromUtf8(c.name), QStringLiteral("|")), c.expected) << c.name;
}

TEST_F(ThreeStateTest, StateQueries)
{
    const TreeNode g = Add(tree->Nodes(), "g", Box::Unchecked); // unchecked, with children: not a leaf
    Add(g.Nodes(), "l1", Box::Unchecked);
    Add(g.Nodes(), "l2", Box::Checked);
    const TreeNode h = Add(tree->Nodes(), "h", Box::Indeterminate);
    // g is unchecked too but has children, so only the leaf l1 is listed.
    EXPECT_EQ(tree->GetUnCheckedChildNames(), QStringList({ "l1" }));
    // A name that matches no node does not spoil the result.
    EXPECT_TRUE(tree->IsCheckedForTargetChildNames({ "l2", "zz" }));
    EXPECT_FALSE(tree->IsCheckedForTargetChildNames({ "l1" }));
    EXPECT_TRUE(tree->ContainsChecked());
    tree->SetCheckBoxIndeterminate(g);
    EXPECT_TRUE(tree->IsCheckBoxCheckedOrIndeterminate(h));
    // Qt has no state for a node without a box, so None maps to Unchecked and the difference is
    // lost.
    EXPECT_EQ(ThreeStateCheckTreeView::ChangeWindowsFormState(Box::None), Qt::Unchecked);
    // Qt::CheckState runs from 0 to 2; a number outside it ends up as no box.
    tree->SetCheckBoxState(h, static_cast<Qt::CheckState>(7));
    EXPECT_TRUE(tree->IsCheckBoxNone(h));
    // g was made indeterminate above, so it is opened and its mixed children come into view.
    tree->ExpandIndeterminateNode();
    EXPECT_TRUE(g.IsExpanded());
}

TEST_F(ThreeStateTest, CopyCheckBoxState)
{
    const TreeNode parent = Add(tree->Nodes(), "parent", Box::Unchecked);
    const TreeNode source = Add(tree->Nodes(), "s", Box::Indeterminate);
    Add(source.Nodes(), "s1", Box::Checked);
    Add(source.Nodes(), "s2", Box::Unchecked);
    Add(source.Nodes(), "s3", Box::Checked); // no counterpart
    const TreeNode target = Add(parent.Nodes(), "t", Box::Unchecked);
    Add(target.Nodes(), "t1", Box::Unchecked);
    Add(target.Nodes(), "t2", Box::Checked);
    // Nodes are paired by position, not by name: s1 goes to t1 and s2 to t2, while s3 has no
    // partner and is left out. The ancestors of the target are then recomputed, which is why
    // parent turns mixed.
    tree->CopyCheckBoxState(source, target);
    EXPECT_EQ(tree->GetCheckBoxState(target), Box::Indeterminate);
    EXPECT_EQ(tree->GetCheckBoxState(target.Nodes().Item(0)), Box::Checked);
    EXPECT_EQ(tree->GetCheckBoxState(target.Nodes().Item(1)), Box::Unchecked);
    EXPECT_EQ(tree->GetCheckBoxState(parent), Box::Indeterminate);
}

TEST_F(ThreeStateTest, DeepTreePropagatesWithoutRecursion)
{
    TreeNode n = Add(tree->Nodes(), "0", Box::Unchecked);
    const TreeNode top = n;
    // Builds a single chain of 10000 nodes. A walk that called itself once per level would need
    // that many nested stack frames.
    for (int i = 1; i < 10000; ++i)
        n = Add(n.Nodes(), QString::number(i), Box::Unchecked);
    tree->SetCheckBox(n, true);
    // Each ancestor has exactly one child, so a checked leaf makes the whole chain checked up to
    // the top.
    tree->UpdateCheckBoxOfParentNode(n);
    EXPECT_EQ(tree->GetCheckBoxState(top), Box::Checked);
    tree->SetCheckBox(top, false);
    tree->UpdateCheckBoxOfChildNode(top);
    EXPECT_EQ(tree->GetCheckBoxState(n), Box::Unchecked);
    tree->SetCheckBox(n, true);
    // Recomputes the tree without being told where the change was, so the parents must be handled
    // after their children for the leaf's state to reach the top.
    tree->UpdateCheckBoxByChildNode();
    EXPECT_EQ(tree->GetCheckBoxState(top), Box::Checked);
    // One root and 9999 descendants: the collecting walk also has to cope with the depth.
    EXPECT_EQ(tree->GetAllNodes(tree->Nodes()).size(), 10000);
}

using ThreeStateExTest = CheckTreeFixture<ThreeStateCheckTreeViewEx>;

TEST_F(ThreeStateExTest, MoveButtonsAskTheHost)
{
    for (const char* t : { "1", "2", "3" })
        Add(tree->Nodes(), t, Box::Unchecked);
    FlatButton up, down;
    tree->SetRowsUpButton(&up);
    tree->SetRowsDownButton(&down);
    QStringList asked;
    bool cancel = false;
    QList<QPoint> probes;
    // The start event can be cancelled by the host. The move event carries the point where the
    // rows would go, which the test records.
    QObject::connect(tree.get(), &ThreeStateCheckTreeViewEx::RowsMoveStart, [&](TreeViewRowsMoveStartEventArgs& e) {
        asked << "start";
        e.SetCancel(cancel);
    });
    QObject::connect(tree.get(), &ThreeStateCheckTreeViewEx::RowsMove, [&](TreeViewRowsMoveEventArgs& e) {
        asked << "move";
        probes << e.TargetPoint();
    });
    const TreeNode middle = tree->Nodes().Item(1);
    tree->SetSelectedNode(middle);
    // Selecting a node makes the tree ask once for the up button and once for the down button, in
    // that order, to decide which of them to enable.
    EXPECT_EQ(asked, QStringList({ "start", "move", "start", "move" }));
    const QRect b = middle.Bounds();
    // Computed by hand because QRect::center() rounds down on even sizes. For y 16 and height 16
    // it gives 23, while (32 + 16) / 2 gives 24.
    const QPoint centre((2 * b.x() + b.width()) / 2, (2 * b.y() + b.height()) / 2);
    // The probe points lie one 16-pixel row above and one below the centre of the selected node.
    EXPECT_EQ(probes, QList<QPoint>({ centre - QPoint(0, 16), centre + QPoint(0, 16) }));
    EXPECT_TRUE(up.isEnabled());
    EXPECT_TRUE(down.isEnabled());
    asked.clear();
    tree->SetSelectedNode(tree->Nodes().Item(0));
    EXPECT_EQ(asked, QStringList({ "start", "move" })); // only for the down button
    // Nothing lies above the first node, so the up button is disabled without asking the host.
    EXPECT_FALSE(up.isEnabled());
    // A cancelled start disables both buttons, although the middle node has neighbours on both
    // sides.
    cancel = true;
    tree->SetSelectedNode(middle);
    EXPECT_FALSE(up.isEnabled());
    EXPECT_FALSE(down.isEnabled());
}

TEST_F(ThreeStateExTest, MultiSelectMarksSiblings)
{
    tree->SetEnabledMultiSelect(true);
    const TreeNode p = Add(tree->Nodes(), "p", Box::Unchecked);
    QList<TreeNode> s;
    for (int i = 1; i <= 5; ++i)
        s << Add(p.Nodes(), QString("s%1").arg(i), Box::Unchecked);
    // Lies on another level but is displayed between s1 and s2 of the list, so it shows whether a
    // range or a box click crosses levels.
    const TreeNode other = Add(s[0].Nodes(), "deeper", Box::Unchecked);
    tree->ExpandAll();
    ClickAt(tree->viewport(), TextOf(s[0]));
    ClickAt(tree->viewport(), TextOf(s[3]), Qt::ShiftModifier);
    // The range runs from the last plain click to the Shift click and takes siblings only; the
    // deeper node shown in between is not marked.
    EXPECT_EQ(tree->ManualSelectedNodes(), QList<TreeNode>({ s[0], s[1], s[2], s[3] }));
    // Ctrl on a node of another level changes nothing.
    ClickAt(tree->viewport(), TextOf(other), Qt::ControlModifier);
    EXPECT_EQ(tree->ManualSelectedNodes().size(), 4);
    ClickAt(tree->viewport(), TextOf(s[1]), Qt::ControlModifier);
    EXPECT_EQ(tree->ManualSelectedNodes(), QList<TreeNode>({ s[0], s[2], s[3] }));
    // A box click on a marked node sets every marked node and its subtree.
    ClickAt(tree->viewport(), BoxOf(s[2]));
    for (int i : { 0, 2, 3 })
        EXPECT_EQ(tree->GetCheckBoxState(s[i]), Box::Checked) << i;
    // It was not marked itself but is a child of the marked s[0], so it follows that subtree.
    EXPECT_EQ(tree->GetCheckBoxState(other), Box::Checked);
    EXPECT_EQ(tree->GetCheckBoxState(s[1]), Box::Unchecked);
    // Three of the five siblings are checked, so their parent is mixed.
    EXPECT_EQ(tree->GetCheckBoxState(p), Box::Indeterminate);
    // A plain click replaces the marks; a removed marked node clears them all.
    ClickAt(tree->viewport(), TextOf(s[4]));
    EXPECT_EQ(tree->ManualSelectedNodes(), QList<TreeNode>({ s[4] }));
    s[4].Remove();
    ClickAt(tree->viewport(), BoxOf(s[0]));
    EXPECT_TRUE(tree->ManualSelectedNodes().isEmpty());
}

TEST_F(ThreeStateExTest, DragStartsOnlyFromTheText)
{
    tree->SetEnabledRowsMoveInsertByDragDrop(true);
    const TreeNode a = Add(tree->Nodes(), "a", Box::Unchecked);
    Add(tree->Nodes(), "b", Box::Unchecked);
    int starts = 0;
    QObject::connect(tree.get(), &ThreeStateCheckTreeViewEx::RowsMoveStart, [&](auto&) { ++starts; });
    tree->SetSelectedNode(a);
    // Selecting a node can raise the same start event, so the count begins again before the mouse
    // is used.
    starts = 0;
    // A point on the node's row but 20 pixels past the end of its label.
    const QPoint right(a.Bounds().right() + 20, a.Bounds().center().y());
    SendMouse(tree->viewport(), QEvent::MouseButtonPress, right, Qt::LeftButton, Qt::LeftButton);
    // A move of one pixel with the left button held is enough to start a drag where one is
    // allowed, so a count of 0 here is due to the position alone.
    SendMouse(tree->viewport(), QEvent::MouseMove, right + QPoint(1, 0), Qt::NoButton, Qt::LeftButton);
    EXPECT_EQ(starts, 0);
    // Ends the first press before the option changes, so the second attempt starts from an idle
    // state.
    SendMouse(tree->viewport(), QEvent::MouseButtonRelease, right, Qt::LeftButton, Qt::NoButton);
    tree->SetCanDragRightOfLabelByDragDrop(true);
    SendMouse(tree->viewport(), QEvent::MouseButtonPress, right, Qt::LeftButton, Qt::LeftButton);
    SendMouse(tree->viewport(), QEvent::MouseMove, right + QPoint(1, 0), Qt::NoButton, Qt::LeftButton);
    EXPECT_EQ(starts, 1);
    EXPECT_TRUE(tree->RowMove()->IsMoving());
    // Ends the move, so the tree is not destroyed in the middle of a drag.
    SendMouse(tree->viewport(), QEvent::MouseButtonRelease, right, Qt::LeftButton, Qt::NoButton);
}

using CheckTreeTest = CheckTreeFixture<CheckTreeView>;

TEST_F(CheckTreeTest, BoxesOnlyBelowTheLevel)
{
    const TreeNode root = tree->Nodes().Add(QStringLiteral("root"));
    const TreeNode child = root.Nodes().Add(QStringLiteral("child"));
    const TreeNode leafRoot = tree->Nodes().Add(QStringLiteral("leaf root"));
    root.Expand();
    int checks = 0;
    QObject::connect(tree.get(), &CheckTreeView::AfterCheck, [&](auto&) { ++checks; });
    // Nodes at level 0 keep no box, shown by state image -1, and deeper ones get the unchecked
    // image 0. Handing out boxes is not a check, so AfterCheck stays silent.
    tree->DisplayCheckBox(0);
    EXPECT_EQ(checks, 0);
    EXPECT_EQ(root.StateImageIndex(), -1);
    EXPECT_EQ(child.StateImageIndex(), 0);
    // Clicks where a box would be. The root has none, so nothing may be checked, even though this
    // root is a leaf.
    ClickAt(tree->viewport(), QPoint(leafRoot.Bounds().x() - 8, leafRoot.Bounds().center().y()));
    EXPECT_EQ(leafRoot.StateImageIndex(), -1);
    EXPECT_EQ(checks, 0);
    ClickAt(tree->viewport(), QPoint(child.Bounds().x() - 8, child.Bounds().center().y()));
    EXPECT_TRUE(child.Checked());
    EXPECT_EQ(checks, 1);
}

TEST_F(ThreeStateExTest, BoxClickHandlerDeletingTheTree)
{
    tree->SetEnabledMultiSelect(true);
    const TreeNode a = Add(tree->Nodes(), "a", Box::Unchecked);
    // The handler empties the unique_ptr during the click, so the tree is addressed through a
    // plain pointer, which must not be used after the last click.
    ThreeStateCheckTreeViewEx* raw = tree.get();
    ClickAt(raw->viewport(), TextOf(a)); // marked
    QObject::connect(raw, &ThreeStateCheckTreeView::CheckBoxClick, [&](auto&) { tree.reset(); });
    // The node is marked, so this click takes the path that sets all marked nodes, and the tree
    // disappears inside the signal it raises.
    ClickAt(raw->viewport(), BoxOf(a));
    EXPECT_FALSE(tree);
}

// Both trees check every node through one walk that stops once a check
// handler has destroyed the tree (the node handles die with it).
template <typename Tree> void CheckAllWithAHandlerDeletingTheTree()
{
    auto tree = std::make_unique<Tree>();
    // These handles become invalid when the tree dies, so they are used for building only and not
    // touched after the walk.
    TreeNodeCollection roots = tree->Nodes();
    const TreeNode a = roots.Add("a", "a");
    TreeNodeCollection children = a.Nodes();
    children.Add("a1", "a1");
    roots.Add("b", "b");
    QStringList checked;
    QObject::connect(tree.get(), &PlatformTreeView::AfterCheck, [&](const TreeViewEventArgs& e) {
        // The text is stored before the tree goes; after the reset the handler no longer uses the
        // event.
        checked << e.Node().Text();
        if (e.Node().Text() == "a1")
            tree.reset();
    });
    tree->SetCheckedAll(true);
    EXPECT_FALSE(tree);
    // The walk visits a parent, then its children, then the next root. It ends at a1, so b must
    // not appear.
    EXPECT_EQ(checked, QStringList({ "a", "a1" }));
}

// Rows, boxes and icons of every tree kind at the host's font and scale:
// each row at least a line of the font, rows stacked without overlap, the
// boxes and icons as large as the scale makes them, the texts given room.
TEST_F(OrvaneTest, RowsFitTheFontAndImagesAtEveryScale)
{
    using Orvane::Application::DpiHelper;
    // Makes one root and three children, the four nodes expected below. The texts mix Japanese and
    // Latin characters, which may differ in height and width.
    const auto fill = [](PlatformTreeView& t) {
        const TreeNode root = t.Nodes().Add(QStringLiteral("r"), QStringLiteral("1F"), "Folder");
        for (const char* text : { "立管 R-1 65A", "枝管 2F 40A", "仕切弁 V-1" })
            root.Nodes().Add(QString(), QString::fromUtf8(text), "Folder");
        t.ExpandAll();
    };
    // The order matters: index 0 is the tree without boxes, and the checks below treat it apart.
    const std::function<std::unique_ptr<PlatformTreeView>()> kinds[] = {
        [] { return std::make_unique<TreeView>(); },
        [] {
            auto t = std::make_unique<TreeView>();
            t->SetCheckBoxes(true);
            return t;
        },
        [] { return std::make_unique<ThreeStateCheckTreeView>(); },
        [] { return std::make_unique<ThreeStateCheckTreeViewEx>(); },
        [] { return std::make_unique<CheckTreeView>(); },
    };
    for (const double scale : { 1.0, 2.0 }) {
        // Set before the tree is built, so that construction, font, icons and size all use the
        // same scale.
        Orvane::SampleHost::SetScale(scale);
        for (size_t k = 0; k < std::size(kinds); ++k) {
            SCOPED_TRACE(testing::Message() << "scale " << scale << " kind " << k);
            std::unique_ptr<PlatformTreeView> tree = kinds[k]();
            DpiHelper::SetupDefaultFont(tree.get());
            tree->SetImageList(Orvane::Application::Images::CreateSmallIconList({ QStringLiteral("Folder") }));
            fill(*tree);
            // The cast also matches the extended tree, which derives from this class. New nodes
            // have no box, so each one is checked to make its box take up space.
            if (auto* boxes = qobject_cast<ThreeStateCheckTreeView*>(tree.get()))
                for (const TreeNode& n : ThreeStateCheckTreeView::GetAllNodes(boxes->Nodes()))
                    boxes->SetCheckBox(n, true);
            // Level 0 would leave the root without a box; -1 includes it, as the width check below
            // expects a box on each node.
            if (auto* level = qobject_cast<CheckTreeView*>(tree.get()))
                level->DisplayCheckBox(-1);
            tree->resize(DpiHelper::ToDevice(QSize(300, 200)));
            tree->show();
            QCoreApplication::processEvents();

            const QFontMetrics fm(tree->font());
            // The icon edge is 16 pixels at scale 1 and 32 at scale 2.
            const int icon = DpiHelper::ToDevice(16);
            EXPECT_GE(tree->RowHeight(), fm.height());
            EXPECT_GE(tree->RowHeight(), icon);
            const QList<TreeNode> nodes = ThreeStateCheckTreeView::GetAllNodes(tree->Nodes());
            ASSERT_EQ(nodes.size(), 4);
            for (qsizetype i = 0; i < nodes.size(); ++i) {
                const TreeNodeLayout l = tree->NodeLayout(nodes[i]);
                EXPECT_EQ(l.Row.height(), tree->RowHeight());
                if (i > 0) {
                    // QRect::bottom() is the last pixel inside the rectangle. A row at top 0 with
                    // height 16 has bottom 15, so the next row starts at 16.
                    EXPECT_EQ(l.Row.top(), tree->NodeLayout(nodes[i - 1]).Row.bottom() + 1);
                }
                EXPECT_EQ(l.StateImage.width(), k == 0 ? 0 : icon); // the first kind has no boxes
                EXPECT_GE(l.Image.width(), icon);
                const int pad = Orvane::Platform::TextRenderer::HorizontalPadding(tree->font(), {});
                // The padding applies to both sides of the text, so the label needs the text width
                // plus twice that amount.
                EXPECT_GE(l.Label.width(), QFontMetricsF(tree->font()).horizontalAdvance(nodes[i].Text()) + 2 * pad);
            }
            // The icon is drawn at the scale: its ink spans more than half
            // of its cell.
            const QImage shot = Orvane::Test::RenderWidget(*tree->viewport());
            const QRect cell = tree->NodeLayout(nodes[1]).Image;
            // The cell's top left pixel is taken as the background colour, and whatever differs
            // from it counts as ink. At scale 2 the ink must be higher than 16 pixels, which an
            // icon drawn at its unscaled size could not reach.
            const QRect ink = Orvane::Test::InkBounds(shot.copy(cell), shot.pixelColor(cell.topLeft()));
            EXPECT_GT(ink.height(), icon / 2);
            // So is the open node's arrow (the style's is a 96-DPI size).
            const QRect plus = tree->NodeLayout(nodes[0]).PlusMinus;
            // Checked for the plain tree only, as its arrow needs no repeat for the other kinds.
            if (k == 0) {
                ASSERT_FALSE(plus.isEmpty());
                // The cell is cut to the picture first, because copying a rectangle that reaches
                // outside an image adds pixels that were never drawn.
                const QRect arrow = Orvane::Test::InkBounds(
                    shot.copy(plus.intersected(shot.rect())), shot.pixelColor(plus.topLeft()));
                EXPECT_GE(arrow.width(), DpiHelper::ToDevice(6));
                EXPECT_LE(arrow.width(), plus.width());
            }
        }
    }

    // At scale 1 a larger font alone raises the rows, and a larger row height
    // still wins over the font.
    Orvane::SampleHost::SetScale(1.0);
    TreeView tree;
    const TreeNode node = tree.Nodes().Add(QStringLiteral("a"));
    tree.resize(200, 200);
    tree.show();
    QCoreApplication::processEvents();
    QFont big = tree.font();
    // A 30-pixel font is higher than the default 16-pixel item height, so the font now decides the
    // row height.
    big.setPixelSize(30);
    tree.setFont(big);
    QCoreApplication::processEvents();
    EXPECT_GE(tree.RowHeight(), QFontMetrics(big).height());
    EXPECT_EQ(tree.NodeLayout(node).Row.height(), tree.RowHeight());
    // The property keeps the height that was asked for, while RowHeight() gives the one in effect,
    // so a large font does not overwrite the setting.
    EXPECT_EQ(tree.ItemHeight(), 16);
    tree.SetItemHeight(60);
    QCoreApplication::processEvents();
    EXPECT_EQ(tree.NodeLayout(node).Row.height(), 60);
}

TEST_F(OrvaneTest, CheckAllStopsWhenAHandlerDeletesTheTree)
{
    // Runs the same check on the plain tree and on the extended one, so both are held to stopping
    // at the destroyed tree.
    CheckAllWithAHandlerDeletingTheTree<TreeView>();
    CheckAllWithAHandlerDeletingTheTree<ThreeStateCheckTreeViewEx>();
}

} // namespace
