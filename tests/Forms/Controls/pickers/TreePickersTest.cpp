/*
 * Drives the drop-down tree pickers with key presses and clicks and checks what gets selected,
 * which signals go out and when the forms close. A test makes a combo box or a bare owner widget,
 * opens the form by a click or with Show, runs ProcessEvents, and finds a box's form with
 * OpenForm, which gives null once the form has closed. Node clicks go through ClickNode, so a
 * node's parents must be expanded first. Sizes and collapsed groups pass between openings through
 * the Application::Parameters settings, under prefixes such as "Equip." and "Fire".
 */
#include "Forms/ControlPaint.h"
#include "Forms/Controls/pickers/DropDownFormLayer.h"
#include "Forms/Controls/pickers/DropDownFormPartsTree.h"
#include "Forms/Controls/pickers/DropDownFormTreeView.h"
#include "Forms/Controls/pickers/DropDownTreeSelect.h"
#include "Forms/Controls/pickers/FireCompartmentPartsTreeComboBox.h"
#include "Forms/Controls/pickers/ObjectTreeComboBox.h"
#include "Forms/Controls/trees/PartsTreeView.h"
#include "Forms/Controls/trees/TreeView.h"
#include "OrvaneSampleHost.h"
#include "PickerTestSupport.h"
#include "host/Application.h"

#include <QPointer>
#include <QSignalSpy>

using namespace Orvane;
using namespace Orvane::Forms::Controls;
using Orvane::Test::Click;
using Orvane::Test::PickerTest;
using Orvane::Test::ProcessEvents;
using Orvane::Test::Texts;

namespace {

using TreePickersTest = PickerTest;

// Numbers the paths in the order given, while the map itself iterates in path order. For { \B\z,
// \A\x, \A\y } the objects are 0 for z, 1 for x and 2 for y. A path given twice would keep its
// later number, since insert replaces.
QMap<QString, QVariant> Objects(const QStringList& paths)
{
    QMap<QString, QVariant> items;
    int n = 0;
    for (const QString& p : paths)
        items.insert(p, n++);
    return items;
}

// Node bounds serve as viewport coordinates, so the click goes to the viewport and not to the tree
// widget. The events are processed before returning because a choice closes the form; after such a
// click, look the form up again instead of using an old pointer, as closed forms delete
// themselves.
void ClickNode(PlatformTreeView* tree, const TreeNode& node)
{
    Click(tree->viewport(), node.Bounds().center());
    ProcessEvents();
}

} // namespace

TEST_F(TreePickersTest, ObjectTreeSteppingAndEmptyItems)
{
    auto* box = Make<ObjectTreeComboBox>();
    QSignalSpy changed(box, &ObjectTreeComboBox::SelectedChanged);
    Press(box, Qt::Key_Down); // without items nothing happens
    Click(box, box->BoxBounds().center());
    ProcessEvents();
    EXPECT_EQ(OpenForm<DropDownFormPartsTree>(box), nullptr);
    EXPECT_EQ(changed.count(), 0);

    box->SetItems(Objects({ "\\B\\z", "\\A\\x", "\\A\\y" }));
    // Although \B\z was given first, Down and Up follow the sorted paths, so the step from x leads
    // to y and not past the end of the list.
    box->SetSelectedPath("\\A\\x");
    Press(box, Qt::Key_Down);
    EXPECT_EQ(box->SelectedPath(), "\\A\\y");
    Press(box, Qt::Key_Down); // from the last object of a group to the next group's first
    EXPECT_EQ(box->SelectedPath(), "\\B\\z");
    Press(box, Qt::Key_Up);
    EXPECT_EQ(box->SelectedPath(), "\\A\\y");
    EXPECT_EQ(box->GetSortPaths(), (QStringList { "\\A\\x", "\\A\\y", "\\B\\z" }));
    EXPECT_EQ(box->SelectedObject(), QVariant(2));
    // Object 0 belongs to \B\z, the first path given, so selecting by object moves the path from
    // \A\y to the last one in sorted order.
    box->SetSelectedObject(QVariant(0));
    EXPECT_EQ(box->SelectedPath(), "\\B\\z");

    // A path without a node steps to the path of one backslash.
    box->SetSelectedPath("\\C\\gone");
    Press(box, Qt::Key_Down);
    EXPECT_EQ(box->SelectedPath(), "\\");

    box->SetSelectedPath(QString());
    // The first path is the first in sorted order, \A\x, and not \B\z, which was passed first to
    // SetItems.
    box->SelectFirstPath();
    EXPECT_EQ(box->SelectedPath(), "\\A\\x");
    box->SetSelectedPath("\\A\\y");
    box->SelectFirstObject();
    EXPECT_EQ(box->SelectedPath(), "\\A\\x");
    // The object moves to the new path with the rename: x was the second path given, so its number
    // 1 is still the selected object afterwards.
    box->ChangePath("\\A\\x", "\\A\\renamed");
    EXPECT_EQ(box->SelectedPath(), "\\A\\renamed");
    EXPECT_EQ(box->SelectedObject(), QVariant(1));
}

// The group is added when the path holds something before it, even an empty part. P\A\x and \A\x
// both have two backslashes and show "x - A"; A\x has one and shows plain "x" although A is its
// group.
TEST_F(TreePickersTest, ObjectTreeShowsTheGroupWithAddUpperName)
{
    ObjectTreeComboBox box;
    const struct {
        const char* path;
        bool upper;
        const char* shown;
    } cases[] = { { "P\\A\\x", true, "x - A" }, { "A\\x", true, "x" }, { "P\\A\\x", false, "x" },
        { "plain", true, "plain" }, { "\\A\\x", true, "x - A" } };
    for (const auto& c : cases) {
        box.SetAddUpperName(c.upper);
        EXPECT_EQ(box.DisplayText(QString::fromLatin1(c.path)), QString::fromLatin1(c.shown)) << c.path;
    }
}

TEST_F(TreePickersTest, PartsTreeFormGroupsAndChoice)
{
    auto* box = Make<ObjectTreeComboBox>();
    box->SetItems(Objects(SampleHost::EquipmentPaths()));
    box->SetRootText("Equipment");
    Click(box, box->BoxBounds().center());
    ProcessEvents();
    auto* form = OpenForm<DropDownFormPartsTree>(box);
    ASSERT_NE(form, nullptr);
    EXPECT_TRUE(Application::FormManager::IsRegistered(form));
    // The minimum of 340 is scaled to device pixels, so the check holds at other screen scalings
    // too.
    EXPECT_GE(form->width(), Application::DpiHelper::ToDevice(340));
    PartsTreeView* tree = form->Tree();
    const TreeNode root = tree->Nodes().Item(0);
    EXPECT_EQ(Texts(root.Nodes()), (QStringList { "Fans", "Pumps", "Tanks" })); // sorted

    // A click on a group's text opens it; Enter on a group does nothing.
    const TreeNode fans = root.Nodes().Item(0);
    ASSERT_FALSE(fans.IsExpanded());
    ClickNode(tree, fans);
    EXPECT_TRUE(fans.IsExpanded());
    EXPECT_FALSE(form->IsClosed());
    tree->SetSelectedNode(fans);
    Key(form, Qt::Key_Return);
    EXPECT_FALSE(form->IsClosed());
    ClickNode(tree, fans);
    EXPECT_FALSE(fans.IsExpanded());

    // A click on an object closes the form after the click and reports its path.
    const TreeNode pumps = root.Nodes().Item(1);
    // Expanding by code gives the child node a place in the view; without it ClickNode would have
    // no bounds to aim at.
    pumps.Expand();
    ClickNode(tree, pumps.Nodes().Item(0));
    EXPECT_EQ(OpenForm<DropDownFormPartsTree>(box), nullptr);
    EXPECT_EQ(box->SelectedPath(), "\\Pumps\\Booster set");
}

// The slot destroys the sender in the middle of its own signal, so neither the form nor the box
// may touch the box once SelectedChanged has been emitted. The QPointer turns null on deletion,
// which is what the last check reads.
TEST_F(TreePickersTest, HandlerDeletingTheBoxFromItsChoice)
{
    QPointer<ObjectTreeComboBox> box = Make<ObjectTreeComboBox>();
    box->SetItems(Objects({ "\\A\\x", "\\A\\y" }));
    box->SetExpand(true);
    QObject::connect(box, &ObjectTreeComboBox::SelectedChanged, box, [&box] { delete box.data(); });
    Click(box, box->BoxBounds().center());
    ProcessEvents();
    auto* form = OpenForm<DropDownFormPartsTree>(box);
    ASSERT_NE(form, nullptr);
    form->SetSelectedNode("\\A\\y");
    Key(form, Qt::Key_Return);
    EXPECT_TRUE(box.isNull());
}

TEST_F(TreePickersTest, PartsTreeGroupsChoosableWhenAllowed)
{
    auto* owner = Make<QWidget>();
    auto* form = new DropDownFormPartsTree(owner); // a closed form deletes itself
    form->SetNodes(QStringList { "\\A\\x", "\\A\\y" }, QString());
    QStringList reported;
    QObject::connect(form, &DropDownFormPartsTree::Selected, [&](QObject*, const QString& p) { reported << p; });
    form->EnabledSelectFolder = true;
    form->Show(owner);
    ProcessEvents();
    // A group's path ends with a backslash and an object's does not; GetNode needs that ending to
    // find the group, and the signal reports the path with it.
    form->Tree()->SetSelectedNode(form->GetNode("\\A\\"));
    Key(form, Qt::Key_Return);
    EXPECT_EQ(reported, QStringList { "\\A\\" });
}

TEST_F(TreePickersTest, ObjectTreeRemembersSizeAndCollapsedGroups)
{
    auto& settings = Application::Parameters();
    auto* box = Make<ObjectTreeComboBox>();
    box->ParametersKey = "Equip.";
    box->SetItems(Objects(SampleHost::EquipmentPaths()));
    // Groups start open, so the one collapsed group found later must come from the settings and
    // not from the default state.
    box->SetExpand(true);
    // A damaged count must not make the box read billions of entries.
    settings.SetInt32("Equip.CollapseCount", 2000000000);
    settings.SetString("Equip.Collapse0", "\\Tanks\\");
    // The same group is stored twice and must come back once. Reading has to stop at the entries
    // that exist, whatever the count says.
    settings.SetString("Equip.Collapse1", "\\Tanks\\");
    Click(box, box->BoxBounds().center());
    ProcessEvents();
    auto* form = OpenForm<DropDownFormPartsTree>(box);
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->CollapseNames(), QStringList { "\\Tanks\\" });
    form->resize(420, 330);
    // Closing the form is what writes its size and collapsed groups, so the settings are read
    // after this. The damaged count is then replaced by the true one, 1.
    Application::FormManager::CloseAll();
    ProcessEvents();
    EXPECT_EQ(settings.GetDots("Equip.Width", 0, true), 420);
    EXPECT_EQ(settings.GetDots("Equip.Height", 0, false), 330);
    EXPECT_EQ(settings.GetInt32("Equip.CollapseCount", -1), 1);

    Click(box, box->BoxBounds().center());
    ProcessEvents();
    form = OpenForm<DropDownFormPartsTree>(box);
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->size(), QSize(420, 330));

    // Without a key the box remembers in memory.
    auto* plain = Make<ObjectTreeComboBox>(QRect(10, 40, 160, 22));
    plain->SetItems(Objects({ "\\A\\x" }));
    const QSize fresh = plain->GetDropSize();
    EXPECT_GE(fresh.width(), Application::DpiHelper::ToDevice(340));
    plain->SetDropSize(QSize(360, 310));
    EXPECT_EQ(plain->GetDropSize(), QSize(360, 310));
}

TEST_F(TreePickersTest, TreeSelectReportsWhileStillOpen)
{
    auto* owner = Make<QWidget>();
    auto* form = new DropDownTreeSelect(owner);
    form->Add("Piping\\Valves\\Gate", "Gate valve", "GV");
    form->Add("Piping\\Valves\\Check", "Check valve", "CV");
    form->Add("Piping\\Pumps");
    form->Add("Ducting\\Dampers\\Fire", QString(), "FD");
    // An empty path adds no node: the view below shows just Piping and Ducting.
    form->Add("");
    // The rectangle's width of 500 becomes both the form's width and its minimum width.
    form->UpdateBounds(QRect(100, 100, 500, 20));
    EXPECT_EQ(form->width(), 500);
    EXPECT_EQ(form->minimumWidth(), 500);
    form->Show(owner);
    ProcessEvents();

    // The groups reach the view lazily: a placeholder until they open.
    TreeView* tree = form->Tree();
    EXPECT_EQ(Texts(tree->Nodes()), (QStringList { "Piping", "Ducting" }));
    const TreeNode piping = tree->Nodes().Item(0);
    // The single placeholder child makes the group expandable before its real children exist;
    // expanding swaps it for Valves and Pumps.
    EXPECT_EQ(Texts(piping.Nodes()), QStringList { DropDownTreeSelect::DummyText });
    piping.Expand();
    EXPECT_EQ(Texts(piping.Nodes()), (QStringList { "Valves", "Pumps" }));

    // A group is no choice without FolderSelectable.
    form->SetSelectedPath("Piping\\Valves");
    Key(form, Qt::Key_Return);
    EXPECT_FALSE(form->IsClosed());

    QStringList order;
    // The recorded text proves the order: the handler runs while the form is still registered and
    // not closed, and Closed follows. Key is the last part of the path, "Check", and not the text
    // on show, "Check valve".
    QObject::connect(form, &DropDownTreeSelect::Selected, [&](const DropDownTreeSelectEventArgs& e) {
        order << QStringLiteral("Selected %1 %2 %3 registered=%4 closed=%5")
                     .arg(e.Path(), e.Key(), e.Value())
                     .arg(Application::FormManager::IsRegistered(form))
                     .arg(form->IsClosed());
    });
    QObject::connect(form, &DropDownForm::Closed, [&] { order << "Closed"; });
    // The test has not expanded Valves, so selecting by path must itself load the groups on the
    // way down to Check.
    form->SetSelectedPath("Piping\\Valves\\Check");
    EXPECT_EQ(form->SelectedValue(), "CV");
    ClickNode(tree, tree->SelectedNode());
    EXPECT_EQ(
        order.join(" / ").toStdString(), "Selected Piping\\Valves\\Check Check CV registered=1 closed=0 / Closed");
}

TEST_F(TreePickersTest, FireCompartmentTreeOpensWiderAndChooses)
{
    auto& settings = Application::Parameters();
    auto* box = Make<FireCompartmentPartsTreeComboBox>();
    box->SetGroupItems(SampleHost::FireCompartmentParts());
    box->SetDropSizeKey("Fire");
    box->SetCollapseNamesKey("Fire");
    // Collapsed groups are stored as a count plus numbered entries below the key. This entry must
    // reach the form when it opens.
    settings.SetInt32("Fire.CollapseNames.Count", 1);
    settings.SetString("Fire.CollapseNames.0", "Duct penetration");
    box->SetClassification("Pipe penetration");
    box->SetCertificationNumber("PS060FL-0102");
    box->SetValue("Fire collar 100A");
    QStringList events;
    QObject::connect(box, &ValueBox::ValueChanged, [&] { events << "ValueChanged"; });
    QObject::connect(box, &FireCompartmentPartsTreeComboBox::SelectedChanged, [&] { events << "SelectedChanged"; });
    QObject::connect(box, &FireCompartmentPartsTreeComboBox::TreeDropDownSelected, [&] { events << "Tree"; });

    // The click aims at the drop-down button at the side of the box, not at its centre.
    const QRect button = Forms::ControlPaint::GetComboBoxButtonBounds(box->BoxBounds());
    Click(box, button.center());
    ProcessEvents();
    auto* form = OpenForm<DropDownFormTreeView>(box);
    ASSERT_NE(form, nullptr);
    // The form is 210 wider than the box, and with no stored size it opens at its minimum height.
    EXPECT_EQ(form->width(), box->BoxBounds().width() + 210);
    EXPECT_EQ(form->height(), form->minimumHeight());
    TreeView* tree = form->Tree();
    EXPECT_EQ(Texts(tree->Nodes()), (QStringList { "Pipe penetration", "Duct penetration", "Cable penetration" }));
    EXPECT_EQ(tree->SelectedNode().Text(), "Fire collar 100A(PS060FL-0102)");
    EXPECT_EQ(form->GetCollapseNames(), QStringList { "Duct penetration" });

    // A click on a group's expand button never chooses it.
    form->EnabledSelectFolder = true;
    const TreeNode cable = tree->Nodes().Item(2);
    Click(tree->viewport(), tree->NodeLayout(cable).PlusMinus.center());
    ProcessEvents();
    EXPECT_FALSE(form->IsClosed());
    EXPECT_FALSE(cable.IsExpanded()); // it only closed the group
    form->EnabledSelectFolder = false;
    cable.Expand();

    ClickNode(tree, cable.Nodes().Item(0));
    EXPECT_EQ(OpenForm<DropDownFormTreeView>(box), nullptr);
    EXPECT_EQ(box->Value(), "Fire-stop putty");
    EXPECT_EQ(box->Classification(), "Cable penetration");
    EXPECT_EQ(box->CertificationNumber(), "PS060FL-1450");
    // The value is announced first, then the selection, and the tree's own signal comes last.
    EXPECT_EQ(events, (QStringList { "ValueChanged", "SelectedChanged", "Tree" }));
    EXPECT_TRUE(settings.Contains("Fire.DropSize") || !settings.Keys().filter("Fire.DropSize").isEmpty());
}

TEST_F(TreePickersTest, TreeViewFormFindsPathsAndIgnoresUnknownOnes)
{
    DropDownFormTreeView form;
    // A pair is a group and a text, and an empty group puts the node at the top level. The last
    // argument selects by text alone, so "b" is found under G.
    form.SetTreeViewNodes(
        QList<std::pair<QString, QString>> { { "G", "a" }, { "G", "b" }, { "", "top" }, { "H", "a" } }, QString("b"));
    EXPECT_EQ(form.Tree()->SelectedNode().Text(), "b");
    // Both G and H hold an "a", so the group in the path decides which node is found.
    EXPECT_EQ(form.NodeFind("H\\a").Parent().Text(), "H");
    EXPECT_EQ(form.NodeFind("top").Text(), "top");
    EXPECT_TRUE(form.NodeFind("G\\zz").IsNull());
    EXPECT_TRUE(form.NodeFind("a\\b\\c").IsNull());
    EXPECT_EQ(form.NodeFullName(form.NodeFind("G\\a")), "G\\a");
}

TEST_F(TreePickersTest, LayerFormReportsThePathWithoutItsLeadingBackslash)
{
    auto* owner = Make<QWidget>();
    auto* form = new DropDownFormLayer(owner);
    QList<LayerTreeView::Item> items;
    for (const Tools::LayerInfo& layer : SampleHost::Layers())
        items.append({ layer.Name, layer.Color, layer.Order, {} });
    form->SetNodes(items, "Drawing");
    QStringList reported;
    QObject::connect(form, &DropDownFormLayer::Selected, [&](const QString& p) { reported << p; });
    form->CalcBounds(QRect(100, 100, 80, 20));
    form->Show(owner);
    ProcessEvents();
    LayerTreeView* tree = form->Tree();
    // The trailing backslash asks for the folder; layers such as \Piping\Hot water are looked up
    // without it.
    const TreeNode piping = form->GetNode("\\Piping\\");
    ASSERT_FALSE(piping.IsNull());
    piping.Expand();
    // Clicks on a folder neither open nor close it.
    const bool expanded = piping.IsExpanded();
    ClickNode(tree, piping);
    EXPECT_EQ(piping.IsExpanded(), expanded);
    EXPECT_FALSE(form->IsClosed());
    ClickNode(tree, form->GetNode("\\Piping\\Hot water"));
    EXPECT_EQ(OpenForm<DropDownFormLayer>(owner), nullptr);
    EXPECT_EQ(reported, QStringList { "Piping\\Hot water" });
}
