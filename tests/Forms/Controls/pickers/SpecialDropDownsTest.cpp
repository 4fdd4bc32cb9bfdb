/*
 * Drives the drop-down forms for IFC classes, pinned histories, points, board main lines and
 * purpose marks the way a user would, and checks what they report and what they leave in the
 * settings. A test makes an owner inside the fixture's window, creates a form for it, hands over a
 * value and a handler, shows the form and then sends a key or click. Results come back by two
 * routes: the handler's text, collected in locals captured by reference, and
 * Application::Parameters(), which outlives a form and so carries sizes and histories to the next
 * opening. Store and Stored write and read those histories directly, so the forms' own reading and
 * writing is checked from outside.
 */
#include "Forms/Controls/grid/DataGridView.h"
#include "Forms/Controls/pickers/DropDownFormElectricBoardManagement.h"
#include "Forms/Controls/pickers/DropDownFormIfcEntityClass.h"
#include "Forms/Controls/pickers/DropDownFormPinList.h"
#include "Forms/Controls/pickers/DropDownFormPoint.h"
#include "Forms/Controls/pickers/DropDownFormPurposeMark.h"
#include "Forms/Controls/trees/ElectricBoardManagementTreeView.h"
#include "Forms/Controls/trees/PlatformTreeView.h"
#include "Forms/Controls/valuebox/ImageComboBox.h"
#include "Forms/Controls/valuebox/TextBoxWithHeadline.h"
#include "Forms/Controls/valuebox/TextBoxWithUnit.h"
#include "Forms/Controls/valuebox/ValueBox.h"
#include "Forms/LanguageText.h"
#include "Forms/MoveFocusByEnterKeyGroupList.h"
#include "OrvaneSampleHost.h"
#include "PickerTestSupport.h"
#include "host/Application.h"

#include <QPointer>
#include <QRadioButton>

using namespace Orvane;
using namespace Orvane::Forms::Controls;
using Orvane::Test::Click;
using Orvane::Test::PickerTest;
using Orvane::Test::ProcessEvents;

namespace {

using SpecialDropDownsTest = PickerTest;
using Versions = Tools::IfcSchemaVersionInfo::Versions;

// The stored history of a key as "name" or "name*" (pinned), in order.
QStringList Stored(const QString& key)
{
    // A missing count reads as an empty history and a missing name as "?", so a gap in the stored
    // entries shows up in the comparison instead of passing as an empty name.
    auto& settings = Application::Parameters();
    QStringList entries;
    const int count = settings.GetInt32(key + ".Count", 0);
    for (int i = 0; i < count; ++i)
        entries << settings.GetString(QStringLiteral("%1.%2.Name").arg(key).arg(i), "?")
                + (settings.GetBoolean(QStringLiteral("%1.%2.Fixed").arg(key).arg(i), false) ? "*" : "");
    return entries;
}

// Writes a history in the notation that Stored returns: "a*" becomes the name "a" with Fixed set
// to true. Entries left from a longer history are not removed; they merely lie beyond the new
// count.
void Store(const QString& key, const QStringList& entries)
{
    auto& settings = Application::Parameters();
    settings.SetInt32(key + ".Count", static_cast<int>(entries.size()));
    for (int i = 0; i < entries.size(); ++i) {
        QString name = entries.at(i);
        const bool pinned = name.endsWith('*');
        if (pinned)
            name.chop(1);
        settings.SetString(QStringLiteral("%1.%2.Name").arg(key).arg(i), name);
        settings.SetBoolean(QStringLiteral("%1.%2.Fixed").arg(key).arg(i), pinned);
    }
}

// A click on a cell of the grid, as the user gives it.
void ClickCell(DataGridView* grid, int column, int row)
{
    // The cell rectangle is in the grid's client coordinates while the click goes to the viewport,
    // so the centre has to be converted first.
    Click(grid->viewport(), grid->ClientToViewport(grid->GetCellDisplayRectangle(column, row).center()));
}

// Gives one string that compares with a literal and prints readably when a check fails. A comma
// inside an entry would look like two entries, so the test data has none.
std::string Joined(const QStringList& list)
{
    return list.join(",").toStdString();
}

} // namespace

// The data are a flag, the automatic pair "class|type" and the manual pair. With "True" the
// automatic pair is in force, so the tree is disabled and Return reports the flag joined to that
// pair.
TEST_F(SpecialDropDownsTest, IfcAutomaticValueAndSize)
{
    auto* owner = Make<QWidget>();
    auto* form = new DropDownFormIfcEntityClass(Versions::IFC4, owner);
    QStringList reported;
    form->SetSelected([&](const QString& v) { reported << v; });
    form->SetData("True", "IfcWall|IfcWallType", "");
    EXPECT_EQ(form->AutoButton()->text(), LanguageText::DropDownFormIfcEntityClass::Text01 + "IfcWallType )");
    EXPECT_TRUE(form->IsAutoSelect());
    form->CalcBounds(QRect(100, 100, 50, 20));
    EXPECT_EQ(form->size(), QSize(434, 384));
    form->Show(owner);
    ProcessEvents();
    EXPECT_FALSE(form->Tree()->isEnabled());
    // The new size must differ from the initial 434 by 384, or the checks on the stored width and
    // height could not tell a saved size from the default.
    form->resize(500, 420);
    Key(form, Qt::Key_Return);
    EXPECT_EQ(Joined(reported), "True|IfcWall|IfcWallType");
    EXPECT_EQ(Application::Parameters().GetInt32(DropDownFormIfcEntityClass::WidthKey, 0), 500);
    EXPECT_EQ(Application::Parameters().GetInt32(DropDownFormIfcEntityClass::HeightKey, 0), 420);

    // The next opening takes the stored size.
    DropDownFormIfcEntityClass next(Versions::IFC4);
    // Uses the same cell rectangle as the first form, so the different result can come from the
    // stored size alone.
    next.CalcBounds(QRect(100, 100, 50, 20));
    EXPECT_EQ(next.size(), QSize(500, 420));
}

TEST_F(SpecialDropDownsTest, IfcManualChoiceEscapeAndAutomatic)
{
    auto* owner = Make<QWidget>();
    QStringList reported;
    // A choice closes the form, so each step opens a new one. All of them append to the same list,
    // which is why later checks look at its size or its last element.
    auto open = [&](const QString& flag, const QString& manual) {
        auto* form = new DropDownFormIfcEntityClass(Versions::IFC4, owner);
        form->SetSelected([&](const QString& v) { reported << v; });
        form->SetData(flag, "IfcPipeSegment|", manual);
        form->Show(owner);
        ProcessEvents();
        return form;
    };

    // The stored manual pair is found and selected; choosing a type node reports class and type.
    DropDownFormIfcEntityClass* form = open("False", "IfcValve|");
    // "False" puts the manual choice in force: the tree is enabled and takes the focus, and
    // "IfcValve|" with its empty type selects the class node itself.
    EXPECT_TRUE(form->Tree()->isEnabled());
    EXPECT_EQ(QApplication::focusWidget(), form->Tree()); // the keyboard goes to the tree
    ASSERT_FALSE(form->Tree()->SelectedNode().IsNull());
    EXPECT_EQ(form->Tree()->SelectedNode().Text(), "IfcValve");
    const TreeNode type = form->FindNode("IfcPump", "IfcPumpType");
    ASSERT_FALSE(type.IsNull());
    // The click is aimed at the node's rectangle, so the node has to be brought into view before
    // Bounds is read.
    type.EnsureVisible();
    Click(form->Tree()->viewport(), type.Bounds().center());
    ProcessEvents();
    EXPECT_EQ(OpenForm<DropDownFormIfcEntityClass>(owner), nullptr);
    EXPECT_EQ(Joined(reported), "False|IfcPump|IfcPumpType");

    // Escape reports nothing but still stores the size.
    Application::Parameters().SetInt32(DropDownFormIfcEntityClass::WidthKey, 0);
    form = open("False", "IfcValve|");
    // Read before Escape, because the form is closed afterwards. The stored width was just set to
    // 0, so finding this value again proves that this closing wrote it.
    const int width = form->width();
    Key(form, Qt::Key_Escape);
    // The one report is still the pump chosen above; Escape added nothing.
    EXPECT_EQ(reported.size(), 1);
    EXPECT_EQ(Application::Parameters().GetInt32(DropDownFormIfcEntityClass::WidthKey, 0), width);

    // A click on an abstract node hands the choice to its first child.
    form = open("False", "");
    const TreeNode abstract = form->FindNode("IfcFlowFitting", "");
    abstract.EnsureVisible();
    Click(form->Tree()->viewport(), abstract.Bounds().center());
    ProcessEvents();
    // The trailing bar is the empty type: the choice passed to a class node, not to a type node.
    EXPECT_EQ(reported.last(), "False|IfcPipeFitting|");

    // Choosing the automatic choice closes the form with the automatic value.
    form = open("False", "IfcValve|");
    Click(form->AutoButton(), form->AutoButton()->rect().center());
    ProcessEvents();
    EXPECT_EQ(OpenForm<DropDownFormIfcEntityClass>(owner), nullptr);
    // The form was opened with IfcValve as its manual pair, yet the report carries the automatic
    // pair given by the lambda, so switching drops the manual one.
    EXPECT_EQ(reported.last(), "True|IfcPipeSegment|");
}

TEST_F(SpecialDropDownsTest, IfcWithoutSchemaOrValue)
{
    // The providers are copied, changed and installed again before the form is made, because the
    // node count is checked directly after construction.
    Application::Providers providers = Application::InstalledProviders();
    providers.ifcEntityInfos.clear();
    Application::InstallProviders(providers);
    auto* owner = Make<QWidget>();
    auto* form = new DropDownFormIfcEntityClass(Versions::IFC2X3, owner);
    EXPECT_EQ(form->Tree()->Nodes().Count(), 0);
    QStringList reported;
    form->SetSelected([&](const QString& v) { reported << v; });
    // An empty flag is neither "True" nor "False", so neither choice is set. The automatic pair is
    // present but not in force, and Return has nothing to report.
    form->SetData("", "IfcWall|IfcWallType", "");
    EXPECT_FALSE(form->IsAutoSelect());
    EXPECT_FALSE(form->IsManualSelect());
    form->Show(owner);
    ProcessEvents();
    Key(form, Qt::Key_Return);
    EXPECT_TRUE(reported.isEmpty()); // neither choice made
}

TEST_F(SpecialDropDownsTest, PinListAddParameterOrders)
{
    // From "a*,b,c": a known unpinned name moves to the front of the unpinned ones (c), a pinned
    // name keeps its place (a), and a new name enters right after the pins (d). An empty name is
    // an entry like the others, hence the two commas.
    const struct {
        const char* name;
        const char* stored;
    } cases[] = { { "c", "a*,c,b" }, { "a", "a*,b,c" }, { "b", "a*,b,c" }, { "d", "a*,d,b,c" }, { "", "a*,,b,c" } };
    for (const auto& c : cases) {
        // AddParameter rewrites the history, so it is set up afresh for each case.
        Store("Hist", { "a*", "b", "c" });
        DropDownFormPinList::AddParameter("Hist", QString::fromLatin1(c.name));
        EXPECT_EQ(Joined(Stored("Hist")), c.stored) << c.name;
    }

    // 25 unpinned entries and a new one keep the new one and the 19 most recent.
    QStringList many { "p*" };
    for (int i = 0; i < 25; ++i)
        many << QStringLiteral("e%1").arg(i);
    Store("Hist", many);
    DropDownFormPinList::AddParameter("Hist", "new");
    // The limit of 20 counts unpinned entries: "new" and e0 to e18 make 20, the pin comes on top,
    // and e19 to e24 fall out.
    QStringList expected { "p*", "new" };
    for (int i = 0; i < 19; ++i)
        expected << QStringLiteral("e%1").arg(i);
    EXPECT_EQ(Joined(Stored("Hist")), Joined(expected));

    // With an empty key the count would land under ".Count", so that name is the one looked for.
    DropDownFormPinList::AddParameter("", "x"); // no key: nothing stored
    EXPECT_FALSE(Application::Parameters().Contains(".Count"));
}

TEST_F(SpecialDropDownsTest, PinListKeepsOtherHistoriesWithTheSamePrefix)
{
    // "SizeUnit" and "SizeRecent" begin with "Size" but do not belong to its history. Rewriting
    // "Size" must therefore touch names that start with "Size." including the dot, not whatever
    // shares the prefix.
    Store("Size", { "a", "b" });
    Store("SizeUnit", { "mm*", "m" });
    Application::Parameters().SetString("SizeRecent", "kept");
    DropDownFormPinList::AddParameter("Size", "c");
    EXPECT_EQ(Joined(Stored("Size")), "c,a,b");
    EXPECT_EQ(Joined(Stored("SizeUnit")), "mm*,m");
    EXPECT_EQ(Application::Parameters().GetString("SizeRecent", ""), "kept");

    // The form writes its history on Return by itself, so the neighbouring history is checked
    // again after that route.
    auto* owner = Make<QWidget>();
    auto* form = new DropDownFormPinList("Size", {}, owner);
    form->Show(owner);
    ProcessEvents();
    Key(form, Qt::Key_Return);
    EXPECT_EQ(Joined(Stored("SizeUnit")), "mm*,m");
}

TEST_F(SpecialDropDownsTest, PinListFormChoosingPinningAndEscape)
{
    Store("Hist", { "a*", "b", "c" });
    Application::Parameters().SetString("Hist.3.Name", "stale"); // beyond the count: not an entry
    auto* owner = Make<QWidget>();
    QStringList closed;
    auto open = [&] {
        auto* form = new DropDownFormPinList("Hist", {}, owner);
        form->AddNoPinItem("(fixed)");
        // Packs one closing into a single text, the chosen entry and then one digit per pin:
        // "c|100" means c was chosen while the first of three entries was pinned.
        form->TextHistoryClosed = [&closed](const QString& text, const QList<bool>& checks) {
            QString pins;
            for (bool b : checks)
                pins += b ? '1' : '0';
            closed << text + '|' + pins;
        };
        form->SetBounds(owner);
        form->Show(owner);
        ProcessEvents();
        return form;
    };

    DropDownFormPinList* form = open();
    // Three stored entries and the added one without a pin. The stale name at index 3 would make
    // it five if the count were ignored.
    ASSERT_EQ(form->RowCount(), 4);
    EXPECT_EQ(form->RowImageKey(0), "PinON");
    EXPECT_EQ(form->RowImageKey(3), "Transparence");
    // Exactly as high as its rows.
    DataGridView* grid = form->Grid();
    const int rowHeight = grid->RowHeight(0);
    EXPECT_EQ(rowHeight, Application::DpiHelper::ToDevice(20));
    EXPECT_EQ(grid->height(), 4 * rowHeight);

    // A click on a pin toggles it; hovering selects; a click on a text chooses.
    ClickCell(grid, 1, 1);
    // Column 1 holds the pins and column 0 the texts. A click on a pin leaves the form open, so it
    // can be toggled back before a text is chosen.
    EXPECT_EQ(form->RowImageKey(1), "PinON");
    ClickCell(grid, 1, 1);
    EXPECT_EQ(form->RowImageKey(1), "PinOFF");
    // The added row has no pin to toggle, so the click must leave its image as it was.
    ClickCell(grid, 1, 3);
    EXPECT_EQ(form->RowImageKey(3), "Transparence");
    // Hovering selects the row under the pointer.
    Orvane::Test::Hover(grid->viewport(), grid->ClientToViewport(grid->GetCellDisplayRectangle(0, 1).center()));
    EXPECT_EQ(grid->SelectedRows(), QList<int> { 1 });
    ClickCell(grid, 0, 2);
    ProcessEvents();
    EXPECT_EQ(OpenForm<DropDownFormPinList>(owner), nullptr);
    // The digits follow the rows as shown (a, b, c) and leave out the row without a pin. The
    // history is reordered on storing: a stays first as a pin and c moves ahead of b.
    EXPECT_EQ(Joined(closed), "c|100");
    EXPECT_EQ(Joined(Stored("Hist")), "a*,c,b");

    // Escape stores nothing and reports an empty text.
    form = open();
    grid = form->Grid();
    // A row is selected on purpose, so the empty text reported below shows that Escape discards a
    // selection.
    grid->SelectRow(2);
    ClickCell(grid, 1, 2); // pin b
    Key(form, Qt::Key_Escape);
    // The rows are now a, c, b, so pinning the last gives 101. The handler is told of the pin
    // although it is not stored.
    EXPECT_EQ(closed.last().toStdString(), "|101");
    EXPECT_EQ(Joined(Stored("Hist")), "a*,c,b");

    // Enter stores the pins and puts the selected entry first.
    form = open();
    form->Grid()->SelectRow(2);
    Key(form, Qt::Key_Return);
    EXPECT_EQ(closed.last().toStdString(), "b|100");
    EXPECT_EQ(Joined(Stored("Hist")), "a*,b,c");

    // Keyboard only: Down selects, Space pins, Enter chooses.
    form = open();
    // Key sends to the focused widget of the form's window, so the grid needs the focus. Selection
    // and current cell both start at row 0, so two Downs end on row 2, which is c.
    form->Grid()->setFocus();
    form->Grid()->SelectRow(0);
    form->Grid()->SetCurrentCellAddress(0, 0);
    for (Qt::Key key : { Qt::Key_Down, Qt::Key_Down, Qt::Key_Space })
        Key(form, key);
    EXPECT_EQ(form->RowImageKey(2), "PinON");
    Key(form, Qt::Key_Return);
    EXPECT_EQ(closed.last().toStdString(), "c|101");
    // The newly pinned c joins the pins behind a, and b follows as the sole unpinned entry.
    EXPECT_EQ(Joined(Stored("Hist")), "a*,c*,b");
}

TEST_F(SpecialDropDownsTest, PinListShowsAtMostTwentyRows)
{
    QStringList entries;
    for (int i = 0; i < 30; ++i)
        entries << QStringLiteral("entry %1").arg(i);
    Store("Long", entries);
    auto* owner = Make<QWidget>();
    auto* form = new DropDownFormPinList("Long", { "entry 3" }, owner);
    EXPECT_EQ(form->RowCount(), 30);
    // A text in the constructor's list hides its row but does not remove it; the row still counts
    // among the 30.
    EXPECT_TRUE(form->IsRowHidden(3));
    form->Show(owner);
    ProcessEvents();
    const int rowHeight = form->Grid()->RowHeight(0);
    // 29 rows remain visible, more than the 20 the form grows to, so the rest is reached by
    // scrolling.
    EXPECT_EQ(form->Grid()->height(), 20 * rowHeight);
    EXPECT_TRUE(form->Grid()->VerticalScrollBarVisible());
    Key(form, Qt::Key_Escape);
    EXPECT_EQ(Stored("Long").size(), 30); // nothing lost, the hidden row neither
}

TEST_F(SpecialDropDownsTest, PinListSurvivesDamagedSettings)
{
    auto& settings = Application::Parameters();
    // A count that is no number: the entries present are still the history.
    settings.SetString("Hist.Count", "many");
    settings.SetString("Hist.0.Name", "a");
    settings.SetString("Hist.0.Fixed", "maybe");
    settings.SetString("Hist.1.Name", "b");
    settings.SetBoolean("Hist.1.Fixed", true);
    auto* owner = Make<QWidget>();
    auto* form = new DropDownFormPinList("Hist", {}, owner);
    ASSERT_EQ(form->RowCount(), 2);
    // "maybe" is no boolean and reads as not pinned, so b, the one real pin, moves ahead of a
    // although it was stored second.
    EXPECT_EQ(form->RowText(0), "b");
    EXPECT_EQ(form->RowImageKey(0), "PinON");
    form->Show(owner);
    ProcessEvents();
    // Closing from outside writes the history, unlike Escape. Stored needs a numeric count, so
    // finding two entries also shows that "many" was replaced.
    Application::FormManager::CloseAll();
    ProcessEvents();
    EXPECT_EQ(Joined(Stored("Hist")), "b*,a");

    // A huge count reads what is there.
    settings.SetInt32("Hist.Count", 2000000000);
    // Names exist at indices 0 and 1 alone, so reading has to end there and not run to the count.
    // The new c then goes behind the pinned b as usual.
    DropDownFormPinList::AddParameter("Hist", "c");
    EXPECT_EQ(Joined(Stored("Hist")), "b*,c,a");

    // Old appliance entries are shown as attributes.
    Store("Old", { LanguageText::DropDownFormPinList::Text01 + "-Lighting-x", "plain" });
    auto* old = new DropDownFormPinList("Old", {}, owner);
    // The leading word is exchanged and the part after the second hyphen is left out of the shown
    // text.
    EXPECT_EQ(old->RowText(0), LanguageText::DropDownFormPinList::Text02 + "-Lighting");
    old->close();
}

TEST_F(SpecialDropDownsTest, PinListHandlerClosingTheOwner)
{
    // A QPointer turns null when its widget is deleted, so the check after the key can ask about
    // the owner without touching it.
    QPointer<QWidget> owner = Make<QWidget>();
    auto* form = new DropDownFormPinList("Hist", {}, owner);
    form->AddItem("a", false);
    bool called = false;
    // Deleting the owner takes the form, its child, along while the form is still handling its own
    // closing. After this call the form must not be used, yet the chosen text has to reach the
    // history.
    form->TextHistoryClosed = [&](const QString&, const QList<bool>&) {
        called = true;
        delete owner.data();
    };
    form->Show(owner);
    ProcessEvents();
    form->Grid()->SelectRow(0);
    Key(form, Qt::Key_Return);
    EXPECT_TRUE(called);
    EXPECT_TRUE(owner.isNull());
    EXPECT_EQ(Joined(Stored("Hist")), "a");
}

TEST_F(SpecialDropDownsTest, PointTextWithAndWithoutEmptyCoordinates)
{
    auto* owner = Make<QWidget>();
    const struct {
        bool enabledEmpty;
        const char* x;
        const char* y;
        const char* z;
        const char* reported;
    } cases[] = { { true, "1.5", "", "", "1.5,," }, { false, "1.5", "", "", "-" },
        { false, "1", "2", "3.25", "1,2,3.25" }, { true, "", "", "", "-" }, { true, "", "-2", "", ",-2," } };
    // With EnabledEmpty a single filled box is enough and the others leave bare commas, as in
    // "1.5,,". Without it one empty box prevents the report. Three empty boxes report nothing even
    // when empty ones are allowed.
    for (const auto& c : cases) {
        auto* form = new DropDownFormPoint(owner);
        form->EnabledEmpty = c.enabledEmpty;
        // Stands for "handler not called", which an empty string could not be told from.
        QString reported = "-";
        form->SetCellData(QRect(50, 50, 40, 20), "", [&reported](const QString& v) { reported = v; });
        form->Show(owner);
        ProcessEvents();
        form->XValue()->SetValue(c.x);
        form->YValue()->SetValue(c.y);
        form->ZValue()->SetValue(c.z);
        Key(form, Qt::Key_Return);
        EXPECT_EQ(reported.toStdString(), c.reported) << c.x << "," << c.y << "," << c.z;
    }

    // The value's coordinates fill the boxes; missing ones stay empty with the ForEmpty form.
    auto* form = new DropDownFormPoint(owner);
    form->SetCellData(QRect(50, 50, 300, 20), "1,2,3", nullptr);
    EXPECT_EQ(form->XValue()->ValueDouble(), 1.0);
    EXPECT_EQ(form->ZValue()->ValueDouble(), 3.0);
    EXPECT_EQ(form->width(), 300);
    // The second coordinate is empty and the third is no number; both leave their box empty
    // instead of showing 0.
    form->SetCellDataForEmpty(QRect(50, 50, 40, 20), "4,,x", nullptr);
    EXPECT_EQ(form->XValue()->Value(), "4");
    EXPECT_EQ(form->YValue()->Value(), "");
    EXPECT_EQ(form->ZValue()->Value(), "");
    Forms::MoveFocusByEnterKeyGroupList list;
    form->MoveFocusByEnterKey(list);
    ASSERT_EQ(list.Groups().size(), 1);
    EXPECT_EQ(list.Groups().at(0).ControlList.size(), 3);
    form->close();
}

TEST_F(SpecialDropDownsTest, BoardManagementChoosesMainLines)
{
    auto* owner = Make<QWidget>();
    auto info = SampleHost::BoardManagementInfo();
    auto* form = new DropDownFormElectricBoardManagement(info, owner);
    QStringList reported;
    form->SetSelected([&](const QString& v) { reported << v; });
    auto* tree = form->Tree();
    // The first main line below the root board.
    ASSERT_GT(info->RootBoardItem.ChildMainLineIDs.size(), 0);
    // The assertion above comes first because first() must not be called on an empty list.
    const quint32 first = info->RootBoardItem.ChildMainLineIDs.first();
    form->SetData(QString::number(first));
    EXPECT_EQ(form->MainLineID(), first);
    // Boards cannot be selected.
    const TreeNode mainLine = tree->FindMainLineNode(first);
    ASSERT_GT(mainLine.Nodes().Count(), 0);
    // The node below a main line is a board. Trying to select it leaves the main line selected, so
    // Return further down still reports that line's ID.
    tree->SetSelectedNode(mainLine.Nodes().Item(0));
    EXPECT_EQ(tree->SelectedNode(), mainLine);
    form->CalcBounds(QRect(100, 100, 60, 20));
    form->Show(owner);
    ProcessEvents();
    Key(form, Qt::Key_Return);
    EXPECT_EQ(Joined(reported), QString::number(first).toStdString());

    // Escape reports nothing; an unknown main line leaves the tree without a selection.
    form = new DropDownFormElectricBoardManagement(info, owner);
    form->SetSelected([&](const QString& v) { reported << v; });
    form->SetData("garbage");
    EXPECT_EQ(form->MainLineID(), 0u);
    form->Show(owner);
    ProcessEvents();
    Application::FormManager::CloseAll();
    ProcessEvents();
    // The list is shared by both forms; its one entry is the first form's Return.
    EXPECT_EQ(reported.size(), 1);
}

TEST_F(SpecialDropDownsTest, PurposeMarkValues)
{
    auto* owner = Make<QWidget>();
    // The text before the first colon names the kind of value, so "Code:AB:1" keeps its second
    // colon. Filling the code box makes the code the choice even when no value was given, which
    // turns Z9 into "Code:Z9".
    const struct {
        const char* given;
        const char* edit; // typed into the code box, or nothing
        Qt::Key key;
        const char* reported;
    } cases[] = { { "Code:AB:1", nullptr, Qt::Key_Return, "Code:AB:1" },
        { "CodePartsPath:Hot water", nullptr, Qt::Key_Return, "CodePartsPath:Hot water" },
        { "Code:X", nullptr, Qt::Key_Escape, "-" }, { "", "Z9", Qt::Key_Return, "Code:Z9" },
        { "", nullptr, Qt::Key_Return, "-" } };
    for (const auto& c : cases) {
        auto* form = new DropDownFormPurposeMark(owner);
        QString reported = "-";
        form->SetCellData(QRect(50, 50, 40, 20), c.given, [&reported](const QString& v) { reported = v; });
        form->Show(owner);
        ProcessEvents();
        if (c.edit)
            form->TextBox()->SetValue(c.edit);
        Key(form, c.key);
        EXPECT_EQ(reported.toStdString(), c.reported) << c.given;
    }

    // The line types come from the host's list; the one without an image is listed too.
    DropDownFormPurposeMark form;
    EXPECT_EQ(form.ImageBox()->Items().Count(), 5);
    ASSERT_TRUE(form.ImageBox()->ImageList().has_value());
    EXPECT_FALSE(form.ImageBox()->ImageOf(form.ImageBox()->GetItemImageKey(0)).isNull());
    // Index 4 is the last of the five items. It has an image key, but the lookup finds no image
    // for it, and the item must stay in the list all the same.
    EXPECT_EQ(form.ImageBox()->GetItemImageKey(4), "Facility.PurposeMark.F");
    EXPECT_TRUE(form.ImageBox()->ImageOf(form.ImageBox()->GetItemImageKey(4)).isNull());
    // Choosing one choice enables its editor only.
    form.ImageButton()->setChecked(true);
    // Checking the button is enough to switch the editors; the form is not shown here.
    EXPECT_TRUE(form.ImageBox()->isEnabled());
    EXPECT_FALSE(form.TextBox()->isEnabled());
}
