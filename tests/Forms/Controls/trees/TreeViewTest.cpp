/*
 * Drives a TreeView with synthetic mouse, key and drag events and checks its nodes, row moving,
 * linked check boxes, path names and its survival of handlers that clear or delete it. The fixture
 * shows a fresh tree for each test, and events are aimed with node Bounds. A row move starts with
 * a press and a one-pixel drag, a change of target raises RowsMoving, and the release raises
 * DragDrop, RowsMoveInsert and RowsMoveInserted in that order. Target indexes count the gaps
 * between siblings while the moved node is still in its old place.
 */
#include "Forms/Controls/trees/TreeView.h"
#include "Forms/Controls/buttons/FlatButton.h"
#include "platform/SystemColors.h"
#include "support/OrvaneTest.h"

#include <QDragEnterEvent>
#include <QMimeData>
#include <QTest>
#include <QTimer>

using namespace Orvane::Forms::Controls;
using Orvane::Test::DragTo;
using Orvane::Test::OrvaneTest;
using Orvane::Test::Press;
using Orvane::Test::Release;
using Orvane::Test::SendMouse;

namespace {

QStringList Texts(const TreeNodeCollection& nodes)
{
    QStringList t;
    for (const TreeNode& n : nodes)
        t << n.Text();
    return t;
}

class TreeViewTest : public OrvaneTest {
protected:
    void SetUp() override
    {
        OrvaneTest::SetUp();
        tree = std::make_unique<TreeView>();
        tree->resize(300, 400);
        tree->SetDrawMode(TreeViewDrawMode::OwnerDrawText);
        tree->SetEnabledRowsMoveInsertByDragDrop(true);
        tree->show();
    }
    void TearDown() override
    {
        // Resetting an empty pointer is harmless, which matters for tests whose handler has
        // already deleted the tree. The tree goes first, before the base class undoes its own
        // set-up.
        tree.reset();
        OrvaneTest::TearDown();
    }
    QWidget* vp() const { return tree->viewport(); }
    // Five root siblings "1".."5"; the second has two children and may be expanded.
    void FillFive(bool expandSecond = false)
    {
        for (int i = 1; i <= 5; ++i)
            tree->Nodes().Add(QString::number(i));
        tree->Nodes().Item(1).Nodes().Add(QStringLiteral("2a"));
        tree->Nodes().Item(1).Nodes().Add(QStringLiteral("2b"));
        if (expandSecond)
            tree->Nodes().Item(1).Expand();
    }
    QPoint Upper(const TreeNode& n) const { return QPoint(n.Bounds().x() + 2, n.Bounds().y() + 2); }
    // QRect::bottom() is the last row inside the rectangle: for y 20 and height 20 it is 39, so
    // this point is at 38, well in the lower half, while Upper is at 22.
    QPoint Lower(const TreeNode& n) const { return QPoint(n.Bounds().x() + 2, n.Bounds().bottom() - 1); }
    // Presses on the node and moves one pixel: the drag starts.
    void StartDrag(const TreeNode& n)
    {
        const QPoint p = Upper(n);
        Press(vp(), p);
        DragTo(vp(), p + QPoint(1, 0));
    }
    std::unique_ptr<TreeView> tree;
};

TEST_F(TreeViewTest, NodesAreRecordsBehindHandles)
{
    FillFive();
    const TreeNode two = tree->Nodes().Item(1);
    EXPECT_EQ(two.Nodes().Count(), 2);
    EXPECT_EQ(two.Nodes().Item(1).Parent(), two);
    EXPECT_EQ(two.Nodes().Item(1).Level(), 1);
    EXPECT_EQ(two.Nodes().Item(0).FullPath(), QStringLiteral("2\\2a"));
    const TreeNode child = two.Nodes().Item(0);
    two.Remove();
    EXPECT_TRUE(two.IsNull());
    EXPECT_TRUE(child.IsNull()); // the subtree goes with it
    EXPECT_EQ(Texts(tree->Nodes()), QStringList({ "1", "3", "4", "5" }));
    EXPECT_EQ(tree->GetNodeCount(true), 4);
    // A freed record reused by a new node does not revive the old handle.
    const TreeNode fresh = tree->Nodes().Add(QStringLiteral("6"));
    EXPECT_TRUE(two.IsNull());
    EXPECT_FALSE(fresh.IsNull());
}

// The marker: over the lower half of a collapsed middle sibling it goes above
// the next one; over the last sibling's lower half below it; over any part of
// an expanded sibling above it.
TEST_F(TreeViewTest, MarkerPlacement)
{
    FillFive(true);
    const TreeNode one = tree->Nodes().Item(0), two = tree->Nodes().Item(1), three = tree->Nodes().Item(2),
                   five = tree->Nodes().Item(4);
    StartDrag(five);
    ASSERT_TRUE(tree->RowMove()->IsMoving());
    struct Case {
        QPoint p;
        TreeNode target;
        bool upper;
    };
    // A gap between two siblings is named by the node below it, with upper set; below the last
    // sibling there is no such node. The lower half of an expanded node borders on its own first
    // child, so it cannot mean the gap after the node. All cases run in one drag, so the marker
    // must also move correctly from one to the next.
    const Case cases[] = {
        { Lower(one), two, true }, // collapsed middle sibling, lower half: above the next
        { Upper(three), three, true }, { Lower(two), two, true }, // expanded: always above
        { Upper(two), two, true }, { Lower(five), five, false }, // the last sibling: below it
    };
    for (const Case& c : cases) {
        DragTo(vp(), c.p);
        EXPECT_EQ(tree->RowMove()->TargetNode(), c.target) << c.p.y();
        EXPECT_EQ(tree->RowMove()->DropToUpper(), c.upper) << c.p.y();
    }
}

TEST_F(TreeViewTest, AnotherParentsNodeIsNoTarget)
{
    FillFive(true);
    int cannot = 0;
    QObject::connect(tree.get(), &TreeView::DragOverCannotRowsMove, [&](auto&&...) { ++cannot; });
    Qt::DropAction effect = Qt::CopyAction;
    QObject::connect(tree.get(), &TreeView::DragOverCannotRowsMove, [&](TreeDragEventArgs& e) { effect = e.Effect; });
    StartDrag(tree->Nodes().Item(0));
    const TreeNode child = tree->Nodes().Item(1).Nodes().Item(0);
    // Starting the drag may already have raised the event, so the count is taken relative to this
    // point.
    const int before = cannot;
    DragTo(vp(), Upper(child));
    DragTo(vp(), Upper(child) + QPoint(1, 0));
    EXPECT_EQ(cannot, before + 2); // at every drag-over
    EXPECT_TRUE(tree->RowMove()->TargetNode().IsNull());
    EXPECT_EQ(effect, Qt::IgnoreAction);
}

TEST_F(TreeViewTest, RowsMovingOnlyWhenTheTargetChanges)
{
    FillFive();
    QList<int> indexes;
    QObject::connect(
        tree.get(), &TreeView::RowsMoving, [&](TreeViewRowsMovingEventArgs& e) { indexes << e.TargetRowIndex(); });
    StartDrag(tree->Nodes().Item(0));
    const TreeNode three = tree->Nodes().Item(2);
    indexes.clear();
    DragTo(vp(), Upper(three));
    DragTo(vp(), Upper(three) + QPoint(3, 1));
    DragTo(vp(), Lower(three));
    DragTo(vp(), Lower(three) + QPoint(2, 0));
    // The upper half of "3" is the gap before it, index 2, and the lower half is the gap before
    // "4", index 3. Moves within the same half leave the target as it is and add nothing.
    EXPECT_EQ(indexes, QList<int>({ 2, 3 }));
}

// A handler's index: -5 puts the marker above the first sibling, one past the
// end below the last.
TEST_F(TreeViewTest, RowsMovingHandlerIndexesAreClamped)
{
    FillFive();
    int answer = -5;
    QObject::connect(
        tree.get(), &TreeView::RowsMoving, [&](TreeViewRowsMovingEventArgs& e) { e.SetTargetRowIndex(answer); });
    StartDrag(tree->Nodes().Item(4));
    DragTo(vp(), Upper(tree->Nodes().Item(2)));
    EXPECT_EQ(tree->RowMove()->TargetNode(), tree->Nodes().Item(0));
    EXPECT_TRUE(tree->RowMove()->DropToUpper());
    answer = 99;
    // RowsMoving comes with a new target, so the drag goes to another sibling to have the handler
    // asked again. It captures answer by reference and now returns 99, which ends up as the lower
    // edge of the last node.
    DragTo(vp(), Upper(tree->Nodes().Item(3)));
    EXPECT_EQ(tree->RowMove()->TargetNode(), tree->Nodes().Item(4));
    EXPECT_FALSE(tree->RowMove()->DropToUpper());
}

TEST_F(TreeViewTest, DropPositionsAndOrders)
{
    struct Case {
        int from;
        int over; // the sibling whose upper half the drop is on; 5: the last one's lower half
        int index;
        QStringList order;
    };
    // The index counts with the moved node still in place. In the last case "1" goes to gap 3,
    // before "4"; taking it out of index 0 shifts the others, so it lands at index 2. Gap 5 equals
    // the number of siblings and means the end.
    const Case cases[] = {
        { 2, 0, 0, { "3", "1", "2", "4", "5" } }, { 2, 5, 5, { "1", "2", "4", "5", "3" } },
        { 0, 3, 3, { "2", "3", "1", "4", "5" } }, // from before the target
    };
    for (const Case& c : cases) {
        tree->Nodes().Clear();
        FillFive();
        QStringList events;
        int index = -1;
        // The context of the connections: its destructor cuts them at the end of the round.
        // Without it the handlers would stay on the shared tree and write to the events and index
        // of a finished round. It is declared after both, so it is destroyed before them.
        QObject ctx;
        QObject::connect(tree.get(), &TreeView::RowsMoveStart, &ctx, [&](auto&) { events << "start"; });
        // The platform's drag-over event comes first at every drag-over.
        QObject::connect(tree.get(), &TreeView::DragOver, &ctx, [&](auto&) {
            // Runs of drag-over events shrink to one entry. QStringList::last() needs a non-empty
            // list, so this relies on RowsMoveStart coming first and having added "start".
            if (events.last() != "over")
                events << "over";
        });
        QObject::connect(tree.get(), &TreeView::RowsMoving, &ctx, [&](auto&) { events << "moving"; });
        QObject::connect(tree.get(), &TreeView::DragDrop, &ctx, [&](auto&) { events << "drop"; });
        QObject::connect(tree.get(), &TreeView::RowsMoveInsert, &ctx, [&](TreeViewRowsMoveInsertEventArgs& e) {
            events << "insert";
            index = e.TargetRowIndex();
        });
        QObject::connect(tree.get(), &TreeView::RowsMoveInserted, &ctx, [&](auto&) { events << "inserted"; });
        // The dragged node, whatever the variable's name says: "3" in the first two cases, "1" in
        // the last.
        const TreeNode three = tree->Nodes().Item(c.from);
        StartDrag(three);
        const QPoint p = c.over < 5 ? Upper(tree->Nodes().Item(c.over)) : Lower(tree->Nodes().Item(4));
        DragTo(vp(), p);
        Release(vp(), p);
        EXPECT_EQ(index, c.index);
        EXPECT_EQ(Texts(tree->Nodes()), c.order);
        EXPECT_EQ(events.mid(0, 3), QStringList({ "start", "over", "moving" }));
        EXPECT_EQ(events.mid(events.size() - 3), QStringList({ "drop", "insert", "inserted" }));
        EXPECT_EQ(tree->SelectedNode(), three);
        EXPECT_FALSE(tree->RowMove()->IsMoving());
    }
}

// A drop that inserts nothing reaches the host's DragDrop handlers once.
TEST_F(TreeViewTest, DropWithoutTargetIsRaisedOnce)
{
    FillFive(true);
    int drops = 0;
    QObject::connect(tree.get(), &TreeView::DragDrop, [&](auto&&...) { ++drops; });
    int inserts = 0;
    QObject::connect(tree.get(), &TreeView::RowsMoveInsert, [&](auto&&...) { ++inserts; });
    StartDrag(tree->Nodes().Item(0));
    // A child of "2" is no target for the root node "1", so the release raises DragDrop but no
    // RowsMoveInsert.
    const QPoint p = Upper(tree->Nodes().Item(1).Nodes().Item(0));
    DragTo(vp(), p);
    Release(vp(), p);
    EXPECT_EQ(drops, 1);
    EXPECT_EQ(inserts, 0);
}

TEST_F(TreeViewTest, ManuallyLeavesTheNodesAndStillReportsInserted)
{
    FillFive();
    // SetManually(true) leaves the reordering to the handler. This one does none, so the order
    // stays, yet the end of the move is still reported.
    QObject::connect(
        tree.get(), &TreeView::RowsMoveInsert, [](TreeViewRowsMoveInsertEventArgs& e) { e.SetManually(true); });
    int inserted = 0;
    QObject::connect(tree.get(), &TreeView::RowsMoveInserted, [&](auto&&...) { ++inserted; });
    StartDrag(tree->Nodes().Item(2));
    const QPoint p = Upper(tree->Nodes().Item(0));
    DragTo(vp(), p);
    Release(vp(), p);
    EXPECT_EQ(Texts(tree->Nodes()), QStringList({ "1", "2", "3", "4", "5" }));
    EXPECT_EQ(inserted, 1);
}

TEST_F(TreeViewTest, CancelledStartAndRefusedDrop)
{
    FillFive();
    bool cancel = true;
    QObject::connect(
        tree.get(), &TreeView::RowsMoveStart, [&](TreeViewRowsMoveStartEventArgs& e) { e.SetCancel(cancel); });
    StartDrag(tree->Nodes().Item(2));
    EXPECT_FALSE(tree->RowMove()->IsMoving());
    // Ends the press of the cancelled attempt, so that the next StartDrag begins with the button
    // up.
    Release(vp(), QPoint(5, 5));

    cancel = false;
    // Refusing in RowsMove keeps RowsMoveInsert from being raised. The move state still has to be
    // cleared, which the last two checks confirm.
    QObject::connect(tree.get(), &TreeView::RowsMove, [](TreeViewRowsMoveEventArgs& e) { e.SetRowsMove(false); });
    int inserts = 0;
    QObject::connect(tree.get(), &TreeView::RowsMoveInsert, [&](auto&&...) { ++inserts; });
    StartDrag(tree->Nodes().Item(2));
    const QPoint p = Upper(tree->Nodes().Item(0));
    DragTo(vp(), p);
    Release(vp(), p);
    EXPECT_EQ(inserts, 0);
    EXPECT_FALSE(tree->RowMove()->IsMoving());
    EXPECT_TRUE(tree->RowMove()->TargetNode().IsNull());
}

TEST_F(TreeViewTest, MoveButtons)
{
    tree->Nodes().Add(QStringLiteral("a"));
    tree->Nodes().Add(QStringLiteral("b"));
    tree->Nodes().Add(QStringLiteral("c"));
    FlatButton up, down;
    tree->SetRowsUpButton(&up);
    tree->SetRowsDownButton(&down);
    QList<int> indexes;
    QObject::connect(tree.get(), &TreeView::RowsMoveInsert,
        [&](TreeViewRowsMoveInsertEventArgs& e) { indexes << e.TargetRowIndex(); });
    tree->SetSelectedNode(tree->Nodes().Item(1));
    EXPECT_TRUE(up.isEnabled());
    EXPECT_TRUE(down.isEnabled());
    emit down.ButtonClick();
    // Moving down one place means the gap after the next sibling, counted with "b" still at index
    // 1: 1 + 2 = 3. Moving up from index 2 later means the gap before the previous sibling: 2 - 1
    // = 1.
    EXPECT_EQ(indexes, QList<int>({ 3 }));
    EXPECT_EQ(Texts(tree->Nodes()), QStringList({ "a", "c", "b" }));
    EXPECT_EQ(tree->SelectedNode().Index(), 2);
    EXPECT_FALSE(down.isEnabled());
    // The signal is emitted directly, so the disabled state does not block it and the tree itself
    // has to ignore the request.
    emit down.ButtonClick(); // on the last sibling: nothing
    EXPECT_EQ(indexes.size(), 1);
    emit up.ButtonClick();
    EXPECT_EQ(indexes, QList<int>({ 3, 1 }));
    EXPECT_EQ(Texts(tree->Nodes()), QStringList({ "a", "b", "c" }));

    // A button replaced by another stops moving this tree's nodes.
    FlatButton other;
    tree->SetRowsUpButton(&other);
    emit up.ButtonClick();
    EXPECT_EQ(indexes.size(), 2);
    emit other.ButtonClick();
    EXPECT_EQ(indexes.size(), 3);
    tree->SetRowsDownButton(nullptr);
    // By now "b" is first and could move down, so an unchanged count shows that the button was
    // really disconnected.
    emit down.ButtonClick();
    EXPECT_EQ(indexes.size(), 3);
}

TEST_F(TreeViewTest, CheckLinkPropagation)
{
    tree->SetCheckBoxes(true);
    tree->SetCheckLink(true);
    const TreeNode a = tree->Nodes().Add(QStringLiteral("a"));
    const TreeNode b = a.Nodes().Add(QStringLiteral("b"));
    const TreeNode c = b.Nodes().Add(QStringLiteral("c"));
    const TreeNode d = b.Nodes().Add(QStringLiteral("d"));
    const TreeNode e = a.Nodes().Add(QStringLiteral("e"));
    const TreeNode e1 = e.Nodes().Add(QStringLiteral("e1"));
    a.ExpandAll();
    // Checking a leaf whose siblings are unchecked checks every ancestor.
    Press(vp(), c.Bounds().topLeft() + QPoint(-8, 4));
    Release(vp(), c.Bounds().topLeft() + QPoint(-8, 4));
    EXPECT_TRUE(c.Checked());
    EXPECT_FALSE(d.Checked());
    EXPECT_TRUE(b.Checked());
    EXPECT_TRUE(a.Checked());
    // Unchecking it unchecks the ancestors whose other children are unchecked.
    e1.SetChecked(true); // code: no propagation
    EXPECT_FALSE(e.Checked());
    e.SetChecked(true);
    Press(vp(), c.Bounds().topLeft() + QPoint(-8, 4));
    // The press alone toggles the box, before any release. With both c and d unchecked now, b
    // follows them.
    EXPECT_FALSE(c.Checked());
    EXPECT_FALSE(b.Checked());
    EXPECT_TRUE(a.Checked()); // e is still checked
    // Checking a parent checks its subtree.
    Press(vp(), b.Bounds().topLeft() + QPoint(-8, 4));
    EXPECT_TRUE(c.Checked());
    EXPECT_TRUE(d.Checked());
}

TEST_F(TreeViewTest, DoubleClickOnACheckBoxTogglesOnce)
{
    tree->SetCheckBoxes(true);
    const TreeNode a = tree->Nodes().Add(QStringLiteral("a"));
    int checks = 0;
    QObject::connect(tree.get(), &TreeView::AfterCheck, [&](auto&&...) { ++checks; });
    const QPoint box = a.Bounds().topLeft() + QPoint(-8, 4);
    Press(vp(), box);
    Release(vp(), box);
    // Qt sends the second press of a double click as MouseButtonDblClick, after a full press and
    // release. The first press has already checked the box, so this event must not toggle it back.
    SendMouse(vp(), QEvent::MouseButtonDblClick, box, Qt::LeftButton, Qt::LeftButton);
    Release(vp(), box);
    EXPECT_TRUE(a.Checked());
    EXPECT_EQ(checks, 1);
}

TEST_F(TreeViewTest, FolderPathNames)
{
    // Adding through a copy of the collection reaches the same tree, since the collection refers
    // to the nodes and does not hold them. The third argument makes the node a folder or a file,
    // so x counts as a folder although it has no children.
    auto folder = [](const TreeNodeCollection& c, const QString& name) {
        TreeNodeCollection nodes = c;
        return nodes.Add(name, name, QStringLiteral("Folder"));
    };
    auto file = [](const TreeNodeCollection& c, const QString& name) {
        TreeNodeCollection nodes = c;
        return nodes.Add(name, name, QStringLiteral("File"));
    };
    const TreeNode a = folder(tree->Nodes(), "A");
    const TreeNode b = folder(a.Nodes(), "B");
    const TreeNode f = file(b.Nodes(), "f");
    const TreeNode x = folder(a.Nodes(), "x");
    const TreeNode root = file(tree->Nodes(), "f");
    EXPECT_EQ(tree->NodeFullName(b), QStringLiteral("\\A\\B\\"));
    EXPECT_EQ(tree->NodeFullName(f), QStringLiteral("\\A\\B\\f"));
    EXPECT_EQ(tree->NodeFullName(root), QStringLiteral("\\f"));
    struct Case {
        const char* name;
        TreeNode expected;
    };
    // Empty braces stand for the null handle. That "\A\B\f" and "\f" give different nodes shows
    // that the whole path counts, not just the last name. The lone backslash finds nothing, as
    // this tree has no root node.
    const Case cases[] = {
        { "\\A\\", a }, { "\\A\\B\\f", f }, { "\\f", root }, { "\\A\\x", {} }, // x is a folder
        { "\\A\\x\\", x }, { "\\Z\\f", {} }, { "", {} }, { "\\", {} }, { "\\A\\\\", {} }, // an empty folder part
    };
    for (const Case& c : cases)
        EXPECT_EQ(tree->GetNode(QString::fromUtf8(c.name)), c.expected) << c.name;

    a.ExpandAll();
    b.Collapse();
    x.Collapse();
    EXPECT_EQ(tree->GetCollapseNames(), QStringList({ "\\A\\B\\", "\\A\\x\\" }));
    a.ExpandAll();
    tree->SetCollapseNames(QStringList({ "\\A\\x\\", "\\missing\\" }));
    EXPECT_FALSE(x.IsExpanded());
    EXPECT_TRUE(b.IsExpanded());
    tree->SetCollapseNames(std::nullopt);
}

TEST_F(TreeViewTest, HoveredDropTargetExpandsAfterASecond)
{
    FillFive();
    tree->SetAllowDrop(true);
    const TreeNode two = tree->Nodes().Item(1);
    QStringList platform; // the platform's drag events reach the host too
    QObject::connect(tree.get(), &TreeView::DragEnter, [&](auto&) { platform << "enter"; });
    QObject::connect(tree.get(), &TreeView::DragLeave, [&] { platform << "leave"; });
    QMimeData data;
    data.setText(QStringLiteral("outside"));
    QDragEnterEvent enter(Upper(two), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(vp(), &enter);
    EXPECT_EQ(tree->DropTreeNode(), two);
    ASSERT_TRUE(tree->RowMove()->HoverTimer()->isActive());
    EXPECT_EQ(tree->RowMove()->HoverTimer()->interval(), 1000);
    // The real delay has been checked above; one millisecond keeps the test short. setInterval
    // restarts a running QTimer, and QTRY_VERIFY processes events until the node opens.
    tree->RowMove()->HoverTimer()->setInterval(1);
    QTRY_VERIFY(two.IsExpanded());
    QDragLeaveEvent leave;
    QCoreApplication::sendEvent(vp(), &leave);
    EXPECT_TRUE(tree->DropTreeNode().IsNull());
    EXPECT_EQ(platform, QStringList({ "enter", "leave" }));
}

TEST_F(TreeViewTest, HandlerClearingTheTreeDuringAMove)
{
    FillFive();
    // The handler runs in the middle of the release, when the moved node and its target have
    // already been chosen. Clearing the tree turns those handles null, so the move must not rely
    // on them after the signal.
    QObject::connect(tree.get(), &TreeView::RowsMoveInsert, [&](auto&) { tree->Nodes().Clear(); });
    StartDrag(tree->Nodes().Item(2));
    const QPoint p = Upper(tree->Nodes().Item(0));
    DragTo(vp(), p);
    Release(vp(), p);
    EXPECT_EQ(tree->Nodes().Count(), 0);
}

TEST_F(TreeViewTest, HandlerDeletingTheTreeDuringAMove)
{
    FillFive();
    TreeView* raw = tree.get();
    // Deletes the tree while its own event is being handled. Code that continues after this signal
    // must not touch the tree or its viewport any more, and the test itself looks at the smart
    // pointer alone.
    QObject::connect(raw, &TreeView::RowsMoveInsert, [&](auto&) { tree.reset(); });
    StartDrag(raw->Nodes().Item(2));
    const QPoint p = Upper(raw->Nodes().Item(0));
    DragTo(raw->viewport(), p);
    Release(raw->viewport(), p);
    EXPECT_FALSE(tree);
}

TEST_F(TreeViewTest, DeepTreesNeedNoRecursion)
{
    TreeNode n = tree->Nodes().Add(QStringLiteral("0"));
    // Ten thousand nodes, each the child of the one before, give levels 0 to 9999. Walking such a
    // chain by recursion takes a stack frame per level and could exhaust the stack.
    for (int i = 1; i < 10000; ++i)
        n = n.Nodes().Add(QString::number(i));
    EXPECT_EQ(n.Level(), 9999);
    tree->ExpandAll();
    EXPECT_TRUE(n.IsVisible());
    tree->SetCheckedAll(true);
    EXPECT_TRUE(n.Checked());
    tree->CollapseAll();
    tree->Nodes().Clear();
    EXPECT_EQ(tree->GetNodeCount(true), 0);
}

// The marker of an owner-drawn tree: a 2-pixel line in the control text
// colour from the target's text to the right edge, at its top + 1.
TEST_F(TreeViewTest, MarkerIsDrawnAtTheTargetsTop)
{
    FillFive();
    QObject::connect(tree.get(), &PlatformTreeView::DrawNode, [](DrawTreeNodeEventArgs& e) { e.SetDrawDefault(true); });
    StartDrag(tree->Nodes().Item(4));
    const TreeNode three = tree->Nodes().Item(2);
    DragTo(vp(), Upper(three));
    ASSERT_EQ(tree->RowMove()->TargetNode(), three);
    const QImage image = Orvane::Test::RenderWidget(*vp());
    const QColor ink = Orvane::Platform::SystemColors::ControlText();
    const QRect b = three.Bounds();
    for (int x : { b.x() + 5, b.x() + b.width() + 10, vp()->width() - 6 })
        EXPECT_TRUE(Orvane::Test::IsColor(image, x, b.y() + 1, ink)) << x;
    // Four pixels below the line. A letter may put ink under the first point, so it takes both
    // points together to show a filled row.
    EXPECT_FALSE(Orvane::Test::IsColor(image, b.x() + 5, b.y() + 5, ink)
        && Orvane::Test::IsColor(image, b.x() + b.width() + 10, b.y() + 5, ink)); // one line, not a filled row
    SendMouse(vp(), QEvent::MouseButtonRelease, Upper(three), Qt::LeftButton, Qt::NoButton);
}

TEST_F(TreeViewTest, EscapeCancelsAndAutoScrollMovesOneNodePerInterval)
{
    for (int i = 0; i < 100; ++i)
        tree->Nodes().Add(QString::number(i));
    int inserts = 0;
    QObject::connect(tree.get(), &TreeView::RowsMoveInsert, [&](auto&) { ++inserts; });
    StartDrag(tree->Nodes().Item(0));
    const TreeNode top = tree->TopNode();
    // Dragging outside the tree scrolls one node at once and starts the timer; further moves out
    // there wait for its next tick.
    DragTo(vp(), QPoint(20, tree->height() + 10)); // below the tree
    EXPECT_EQ(tree->TopNode(), top.NextVisibleNode());
    EXPECT_TRUE(tree->RowMove()->DragTimer()->IsRunning());
    DragTo(vp(), QPoint(20, tree->height() + 12)); // the timer paces: no second step yet
    EXPECT_EQ(tree->TopNode(), top.NextVisibleNode());
    // Called by hand to stand for one elapsed interval, so the test does not depend on real time.
    tree->RowMove()->DragTimer()->Tick();
    EXPECT_EQ(tree->TopNode(), top.NextVisibleNode().NextVisibleNode());
    QTest::keyClick(tree.get(), Qt::Key_Escape);
    EXPECT_FALSE(tree->RowMove()->IsMoving());
    EXPECT_FALSE(tree->RowMove()->IsDragging());
    Release(vp(), QPoint(20, 20));
    EXPECT_EQ(inserts, 0);
}

TEST_F(TreeViewTest, KeyboardOnly)
{
    tree->SetCheckBoxes(true);
    FillFive();
    tree->setFocus();
    QStringList selected;
    QObject::connect(
        tree.get(), &PlatformTreeView::AfterSelect, [&](const TreeViewEventArgs& e) { selected << e.Node().Text(); });
    QTest::keyClick(tree.get(), Qt::Key_Down); // nothing selected: the first node
    QTest::keyClick(tree.get(), Qt::Key_Down);
    QTest::keyClick(tree.get(), Qt::Key_Right); // opens "2"
    QTest::keyClick(tree.get(), Qt::Key_Right); // into its first child
    QTest::keyClick(tree.get(), Qt::Key_Space);
    QTest::keyClick(tree.get(), Qt::Key_Left); // to the parent
    QTest::keyClick(tree.get(), Qt::Key_Left); // closes it
    QTest::keyClick(tree.get(), Qt::Key_End);
    // Eight keys give five selections: opening "2", checking "2a" and closing "2" leave the
    // selection alone. End goes to the last visible node.
    EXPECT_EQ(selected, QStringList({ "1", "2", "2a", "2", "5" }));
    EXPECT_TRUE(tree->Nodes().Item(1).Nodes().Item(0).Checked());
    EXPECT_FALSE(tree->Nodes().Item(1).IsExpanded());
}

TEST_F(TreeViewTest, ScalingKeepsTheUnroundedRowHeight)
{
    tree->SetItemHeight(15);
    tree->ScaleControl(1.0, 1.5); // 22.5 -> 22 (to even)
    EXPECT_EQ(tree->ItemHeight(), 22);
    // The exact 22.5 is carried into the second scaling. Starting from the rounded 22 would give
    // 29, and such errors could add up over several changes.
    tree->ScaleControl(1.0, 2.0 / 1.5); // 30, not 22 x 1.333 = 29.3
    EXPECT_EQ(tree->ItemHeight(), 30);
}

TEST_F(TreeViewTest, ForeignDropIsRaisedOnceAndClearsTheTarget)
{
    FillFive();
    tree->SetAllowDrop(true);
    int drops = 0;
    QObject::connect(tree.get(), &TreeView::DragDrop, [&](TreeDragEventArgs& e) {
        ++drops;
        EXPECT_EQ(e.MimeData->text(), QStringLiteral("outside"));
        e.Effect = Qt::CopyAction;
    });
    QMimeData data;
    data.setText(QStringLiteral("outside"));
    const QPoint p = Upper(tree->Nodes().Item(3));
    QDragEnterEvent enter(p, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    // The enter event makes the node the drop target; the drop has to clear it again, which the
    // last check confirms.
    QCoreApplication::sendEvent(vp(), &enter);
    QDropEvent drop(QPointF(p), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(vp(), &drop);
    EXPECT_EQ(drops, 1);
    EXPECT_EQ(drop.dropAction(), Qt::CopyAction);
    EXPECT_TRUE(tree->DropTreeNode().IsNull());
}

TEST_F(TreeViewTest, HandlersDeletingTheTreeFromItsOwnEvents)
{
    FillFive();
    TreeView* raw = tree.get();
    QObject::connect(raw, &PlatformTreeView::AfterSelect, [&](auto&) { tree.reset(); });
    Press(raw->viewport(), Upper(raw->Nodes().Item(3)));
    EXPECT_FALSE(tree);

    tree = std::make_unique<TreeView>();
    tree->resize(300, 400);
    tree->show();
    FillFive();
    raw = tree.get();
    // The click comes with the release: the tree must survive the press, since raw is used once
    // more to reach the viewport. The AfterSelect connection went with the first tree.
    QObject::connect(raw, &PlatformTreeView::NodeMouseClick, [&](auto&) { tree.reset(); });
    const QPoint p = Upper(raw->Nodes().Item(1));
    Press(raw->viewport(), p);
    Release(raw->viewport(), p);
    EXPECT_FALSE(tree);
}

} // namespace
