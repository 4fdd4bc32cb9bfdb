/*
 * Checks the combo boxes that pick references, viewports, zones, checked items and construct
 * divisions, together with the drop-down forms they open. Most tests fill a box, set a selection
 * by identifier, text or index, and then step with the arrow keys or click the box and work in its
 * form. A form hands its choice back to the box, which raises its change signal, so signal spies
 * count how often that happens. Enter, a click on an entry and a dismissal from outside commit a
 * choice, while Escape drops it. Events are processed after a click on a box, before the open form
 * is looked up.
 */
#include "Forms/Controls/buttons/FlatButton.h"
#include "Forms/Controls/lists/CheckedListBox.h"
#include "Forms/Controls/pickers/CheckedListComboBox.h"
#include "Forms/Controls/pickers/ConstructDivisionComboBox.h"
#include "Forms/Controls/pickers/DropDownFormCheckedListBox.h"
#include "Forms/Controls/pickers/DropDownFormExternalReference.h"
#include "Forms/Controls/pickers/DropDownFormLayoutTree.h"
#include "Forms/Controls/pickers/DropDownFormZone.h"
#include "Forms/Controls/pickers/ExternalReferenceComboBox.h"
#include "Forms/Controls/pickers/ViewportComboBox.h"
#include "Forms/Controls/pickers/ZoneComboBox.h"
#include "Forms/Controls/trees/TreeView.h"
#include "OrvaneSampleHost.h"
#include "PickerTestSupport.h"
#include "host/Application.h"
#include "platform/SystemInformation.h"

#include <QAccessible>
#include <QHeaderView>
#include <QPointer>
#include <QSignalSpy>

using namespace Orvane;
using namespace Orvane::Forms::Controls;
using Orvane::Test::Click;
using Orvane::Test::PickerTest;
using Orvane::Test::ProcessEvents;
using Orvane::Test::Texts;

namespace {

using DocumentPickersTest = PickerTest;
using Layout = Tools::DocumentInformation::Layout;
// The identifier that stands for the whole list rather than for a single reference.
constexpr std::uint32_t All = ExternalReferenceComboBox::AllExternalID;

// Two layouts P (viewports a, b) and Q (viewport c).
QList<Layout> TwoLayouts()
{
    // Each layout gives its identifier, name, tab group, colour and viewports. The viewport
    // identifiers differ from the layout identifiers, so a test can tell which of the two was
    // selected.
    return { { 1, "P", "G", 0xFF0000, { { 11, "a" }, { 12, "b" } } }, { 2, "Q", "G", 0x00FF00, { { 21, "c" } } } };
}

} // namespace

TEST_F(DocumentPickersTest, ExternalReferenceSelectionAndStepping)
{
    // With the whole-list entry shown, the stepping order is whole list, 5, 7. The entry comes
    // first and also catches identifiers that are not listed.
    auto* box = Make<ExternalReferenceComboBox>();
    box->SetShowAllExternal(true);
    box->AddItem(5, "A", "a.dwg");
    box->AddItem(7, "B", "b.dxf");
    QSignalSpy changed(box, &ExternalReferenceComboBox::SelectedChanged);

    // GIVEN an identifier that is not listed WHEN it is set THEN the whole list is selected.
    box->SetSelectedExternalID(9);
    EXPECT_EQ(box->SelectedExternalID(), All);
    EXPECT_TRUE(box->SelectedAllExternal());
    const struct {
        Qt::Key key;
        std::uint32_t expected;
    } steps[] = { { Qt::Key_Down, 5 }, { Qt::Key_Down, 7 }, { Qt::Key_Down, 7 }, { Qt::Key_Up, 5 }, { Qt::Key_Up, All },
        { Qt::Key_Up, All } };
    // Steps that move raise one report each: whole list to 5, 5 to 7, 7 to 5 and 5 to whole list.
    // With the one from setting 9 that makes five; the repeated keys at both ends add none.
    for (const auto& step : steps) {
        Press(box, step.key);
        EXPECT_EQ(box->SelectedExternalID(), step.expected);
    }
    EXPECT_EQ(changed.count(), 5); // the three steps that moved, the set, and nothing at the ends

    auto* plain = Make<ExternalReferenceComboBox>(QRect(10, 40, 160, 22));
    plain->AddItem(5, "A", "a.dwg");
    plain->AddItem(7, "B", "b.dxf");
    // Without the whole-list entry an unknown identifier falls back to the first reference
    // instead.
    plain->SetSelectedExternalID(9);
    EXPECT_EQ(plain->SelectedExternalID(), 5u);
    plain->SetSelectedExternalID(7);
    EXPECT_EQ(plain->SelectedExternalID(), 7u);

    // Without references and without the whole-list entry nothing can be selected.
    auto* empty = Make<ExternalReferenceComboBox>(QRect(10, 70, 160, 22));
    QSignalSpy emptyChanged(empty, &ExternalReferenceComboBox::SelectedChanged);
    for (std::uint32_t id : { 5u, All, 0u })
        empty->SetSelectedExternalID(id);
    // 0 is the value of an empty selection. The whole-list identifier is refused too, because this
    // box does not offer that entry.
    EXPECT_EQ(empty->SelectedExternalID(), 0u);
    EXPECT_EQ(emptyChanged.count(), 0);
    Press(empty, Qt::Key_Down);
    EXPECT_EQ(empty->SelectedExternalID(), 0u);
}

TEST_F(DocumentPickersTest, ExternalReferenceWithoutGroupIsShownUnderUnsetGroup)
{
    auto* box = Make<ExternalReferenceComboBox>();
    box->AddItem(3, "", "survey.pdf");
    box->SetSelectedExternalID(3);
    // The box shows the file name followed by the group in brackets; an empty group name is
    // replaced by a fixed text, which the form uses for its group node as well.
    EXPECT_EQ(box->DisplayText(), "survey.pdf (Unset group)");

    // A press with no pointer move before it opens the form too.
    const QPoint at = box->BoxBounds().center();
    Orvane::Test::SendMouse(box, QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
    Orvane::Test::SendMouse(box, QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
    ProcessEvents();
    auto* form = OpenForm<DropDownFormExternalReference>(box);
    ASSERT_NE(form, nullptr);
    // Without the whole-list entry there is no root node, so the groups are the top level of the
    // tree.
    EXPECT_EQ(Texts(form->Tree()->Nodes()), QStringList { "Unset group" });
    EXPECT_EQ(form->SelectedExternalID(), 3u);
    // The reference gets the host's icon for its file kind.
    EXPECT_EQ(form->Tree()->Nodes().Item(0).Nodes().Item(0).ImageKey(), "File_other");
}

TEST_F(DocumentPickersTest, ExternalReferenceFormChoosing)
{
    auto* box = Make<ExternalReferenceComboBox>();
    box->SetShowAllExternal(true);
    box->SetItems(SampleHost::ExternalReferences()); // the disabled one is left out
    EXPECT_EQ(box->ExternalReferenceItems().size(), 5);
    // Set before the spy is made, so the spy starts at zero and counts only what the form reports.
    box->SetSelectedAllExternal(true);
    QSignalSpy changed(box, &ExternalReferenceComboBox::SelectedChanged);
    // Used for each opening, because every commit or cancel closes the form and the box has to be
    // clicked again.
    auto open = [&] {
        Click(box, box->BoxBounds().center());
        ProcessEvents();
        return OpenForm<DropDownFormExternalReference>(box);
    };

    DropDownFormExternalReference* form = open();
    ASSERT_NE(form, nullptr);
    EXPECT_TRUE(Application::FormManager::IsRegistered(form));
    // With the whole-list entry the tree has one root that holds the groups. It is selected here
    // because the box has the whole list selected.
    const TreeNode root = form->Tree()->Nodes().Item(0);
    EXPECT_EQ(root.Text(), "List");
    EXPECT_TRUE(root.IsSelected());
    // The root cannot be collapsed.
    root.Collapse();
    EXPECT_TRUE(root.IsExpanded());
    // Placed under the box, wide enough for every reference.
    const QRect frame(box->mapToGlobal(box->BoxBounds().topLeft()), box->BoxBounds().size());
    // The form's top edge touches the lower edge of the box in screen coordinates.
    EXPECT_EQ(form->y(), frame.y() + frame.height());
    EXPECT_GE(form->width(), frame.width());
    // Finds the right edge of the widest reference. Bounds start after the indentation, so x has
    // to be added to the width.
    int widest = 0;
    for (const TreeNode& g : root.Nodes())
        for (const TreeNode& r : g.Nodes())
            widest = std::max(widest, r.Bounds().x() + r.Bounds().width());
    EXPECT_GT(widest, 0);
    // The width is the larger of the box and the content, where the content is both borders, 6
    // scaled pixels, the vertical scroll bar and the widest reference.
    EXPECT_EQ(form->width(),
        std::max(frame.width(),
            2 * Platform::SystemInformation::BorderSize().width() + Application::DpiHelper::ToDevice(6)
                + Platform::SystemInformation::VerticalScrollBarWidth() + widest));

    // A click on a group selects it and keeps the form open; Enter then does nothing.
    const TreeNode group = root.Nodes().Item(0);
    Click(form->Tree()->viewport(), group.Bounds().center());
    ProcessEvents();
    EXPECT_TRUE(group.IsSelected());
    EXPECT_FALSE(form->IsClosed());
    Key(form, Qt::Key_Return);
    EXPECT_FALSE(form->IsClosed());
    // Neither the click on the group nor Enter on it may reach the box, so nothing has been
    // reported so far.
    EXPECT_EQ(changed.count(), 0);

    // A click on a reference closes the form and reports it.
    const TreeNode ref = group.Nodes().Item(1);
    // The second reference of the first group has the identifier 7, which the box must show after
    // the click.
    Click(form->Tree()->viewport(), ref.Bounds().center());
    ProcessEvents();
    EXPECT_EQ(OpenForm<DropDownFormExternalReference>(box), nullptr);
    EXPECT_EQ(box->SelectedExternalID(), 7u);
    EXPECT_EQ(changed.count(), 1);

    // Escape reports nothing.
    form = open();
    ASSERT_NE(form, nullptr);
    // Moves the selection inside the form only. The box still has 7, so the Escape that follows
    // can show that the change is dropped.
    form->SetSelectedExternalID(20);
    Key(form, Qt::Key_Escape);
    EXPECT_EQ(box->SelectedExternalID(), 7u);

    // A dismissal reports the selected reference.
    form = open();
    ASSERT_NE(form, nullptr);
    form->SetSelectedExternalID(20);
    // Closes the form from outside, as opposed to a key or click in it. Unlike Escape this keeps
    // the choice, so 20 arrives in the box.
    Application::FormManager::CloseAll();
    ProcessEvents();
    EXPECT_EQ(box->SelectedExternalID(), 20u);
}

TEST_F(DocumentPickersTest, HandlerDeletingTheBoxFromItsReport)
{
    // A QPointer turns null when the box is deleted, so the result can be checked without touching
    // the deleted object.
    QPointer<ExternalReferenceComboBox> box = Make<ExternalReferenceComboBox>();
    box->AddItem(5, "A", "a.dwg");
    box->AddItem(7, "A", "b.dwg");
    QObject::connect(box, &ExternalReferenceComboBox::SelectedChanged, box, [&box] { delete box.data(); });
    Click(box, box->BoxBounds().center());
    ProcessEvents();
    auto* form = OpenForm<DropDownFormExternalReference>(box);
    ASSERT_NE(form, nullptr);
    form->SetSelectedExternalID(7);
    // The deletion has happened by the time this call returns, so the box dies while its form is
    // still handling Enter. Code that runs after the signal must not use the box any more.
    Key(form, Qt::Key_Return);
    EXPECT_TRUE(box.isNull());
}

TEST_F(DocumentPickersTest, HandlerDeletingTheZoneBoxFromItsChoice)
{
    QPointer<ZoneComboBox> box = Make<ZoneComboBox>();
    box->SetZoneCategory(SampleHost::Zones());
    // The handler reads the pointer by reference when it runs, so the test's own QPointer is the
    // one that becomes null.
    QObject::connect(box, &ZoneComboBox::SelectedChanged, box, [&box] { delete box.data(); });
    Click(box, box->rect().center());
    ProcessEvents();
    auto* form = OpenForm<DropDownFormZone>(box);
    ASSERT_NE(form, nullptr);
    // Any zone that can be chosen would do. The click on it commits the choice, and the box is
    // deleted from within that report.
    FlatButton* second = form->Buttons().at(1);
    Click(second, second->rect().center());
    ProcessEvents();
    EXPECT_TRUE(box.isNull());
}

TEST_F(DocumentPickersTest, ViewportSteppingFollowsTheTreeOrder)
{
    auto* box = Make<ViewportComboBox>();
    QSignalSpy changed(box, &ViewportComboBox::SelectedChanged);
    // There is nothing to fall back to without layouts, so the identifier is neither stored nor
    // reported.
    box->SetSelectedID(11); // no layouts: ignored
    EXPECT_EQ(changed.count(), 0);
    EXPECT_EQ(box->SelectedID(), 0u);

    box->SetItems(TwoLayouts());
    box->SetSelectedID(99); // not listed: the first layout's last viewport
    // Viewports appear in reverse within a layout, so the tree reads b (12), a (11), then c (21).
    // The fallback, 12, is therefore the first viewport from the top.
    EXPECT_EQ(box->SelectedID(), 12u);
    EXPECT_EQ(box->DisplayText(), "b");
    const struct {
        Qt::Key key;
        std::uint32_t expected;
    } steps[] = { { Qt::Key_Down, 11 }, { Qt::Key_Down, 21 }, { Qt::Key_Down, 21 }, { Qt::Key_Up, 11 },
        { Qt::Key_Up, 12 }, { Qt::Key_Up, 12 } };
    // Down runs 12, 11, 21 and crosses from layout P to Q without stopping at the layout itself.
    // Up runs the same way back, and both ends hold.
    for (const auto& step : steps) {
        Press(box, step.key);
        EXPECT_EQ(box->SelectedID(), step.expected);
    }

    // Setting the current value raises again; Prev from an unlisted selection goes to the end.
    changed.clear();
    box->SetSelectedID(12);
    box->SetSelectedID(12);
    EXPECT_EQ(changed.count(), 2);
    // The selected 12 is no longer in the list, which now holds 31 and 21. With no position to
    // step from, Up takes the last viewport in tree order, 21.
    box->SetItems(QList<Layout> { { 3, "R", "G", 0, { { 31, "d" } } }, TwoLayouts().at(1) });
    Press(box, Qt::Key_Up);
    EXPECT_EQ(box->SelectedID(), 21u);

    // Layout mode steps through the layouts.
    box->SetLayoutMode(true);
    box->SetItems(TwoLayouts());
    // In layout mode the identifiers are those of the layouts, and an unknown one falls back to
    // the first layout.
    box->SetSelectedID(42);
    EXPECT_EQ(box->SelectedID(), 1u);
    EXPECT_EQ(box->DisplayText(), "P");
    Press(box, Qt::Key_Down);
    EXPECT_EQ(box->SelectedID(), 2u);
}

TEST_F(DocumentPickersTest, LayoutTreeGroupsAndChoice)
{
    // Tab groups A, A, B, A give three group nodes.
    const QList<Layout> layouts { { 1, "L1", "A", 0, {} }, { 2, "L2", "A", 0, {} }, { 3, "L3", "B", 0, {} },
        { 4, "L4", "A", 0xFF, {} } };
    DropDownFormLayoutTree layoutForm(true, layouts);
    // Only neighbouring layouts with the same tab group share a node. L4 comes after B and so gets
    // a second node named A, which keeps the order of the layouts.
    EXPECT_EQ(Texts(layoutForm.Tree()->Nodes()), (QStringList { "A", "B", "A" }));
    EXPECT_EQ(Texts(layoutForm.Tree()->Nodes().Item(0).Nodes()), (QStringList { "L1", "L2" }));
    // The image key carries the layout's colour as a decimal number: 0xFF becomes 255.
    EXPECT_EQ(layoutForm.Tree()->Nodes().Item(2).Nodes().Item(0).ImageKey(), "LayoutTab(255)");

    // Viewport mode: b shows before a; a layout node is no choice.
    auto* box = Make<ViewportComboBox>();
    box->SetItems(TwoLayouts());
    box->SetSelectedID(11);
    Click(box, box->BoxBounds().center());
    ProcessEvents();
    auto* form = OpenForm<DropDownFormLayoutTree>(box);
    ASSERT_NE(form, nullptr);
    // The first level is the tab group and the second the layout, so this is the node of layout P.
    const TreeNode p = form->Tree()->Nodes().Item(0).Nodes().Item(0);
    EXPECT_EQ(Texts(p.Nodes()), (QStringList { "b", "a" }));
    // The box had viewport 11 selected, and the form opens with its node, a, selected.
    EXPECT_TRUE(p.Nodes().Item(1).IsSelected());
    Click(form->Tree()->viewport(), p.Bounds().center());
    ProcessEvents();
    EXPECT_FALSE(form->IsClosed());
    Key(form, Qt::Key_Return); // a layout is selected now: Enter does nothing
    EXPECT_FALSE(form->IsClosed());
    // Selects by viewport identifier, so that Enter has a valid choice to commit.
    form->SetSelectedNode(21);
    QSignalSpy changed(box, &ViewportComboBox::SelectedChanged);
    Key(form, Qt::Key_Return);
    EXPECT_EQ(OpenForm<DropDownFormLayoutTree>(box), nullptr);
    EXPECT_EQ(box->SelectedID(), 21u);
    EXPECT_EQ(changed.count(), 1);
}

TEST_F(DocumentPickersTest, CheckedListTextsEscapeAndCommit)
{
    auto* box = Make<CheckedListComboBox>();
    for (const char* t : { "Supply", "Return", "Exhaust", "Outside" })
        box->Items().Add(QString::fromLatin1(t));
    // The stored text separates the items with a plain comma, while the display puts a space after
    // it.
    box->SetCheckedItemsText("Supply,Exhaust");
    EXPECT_EQ(box->DisplayText(), "Supply, Exhaust");
    EXPECT_EQ(box->GetCheckedItems(), (QStringList { "Supply", "Exhaust" }));
    QSignalSpy dropDownClosed(box, &ValueBox::DropDownClosed);
    // Made after the first text was set, so it counts just the changes that come from the form.
    QSignalSpy changed(box, &CheckedListComboBox::CheckedItemsTextChanged);
    auto open = [&] {
        Click(box, box->BoxBounds().center());
        ProcessEvents();
        return OpenForm<DropDownFormCheckedListBox>(box);
    };

    DropDownFormCheckedListBox* form = open();
    ASSERT_NE(form, nullptr);
    // The form is not the drop-down that ValueBox keeps track of: DroppedDown stays false while it
    // is open, and DropDownClosed is not raised when it closes.
    EXPECT_FALSE(box->DroppedDown());
    // The form opens with the checks taken from the box's text.
    EXPECT_TRUE(form->List()->ItemChecked(0));
    EXPECT_FALSE(form->List()->ItemChecked(1));
    EXPECT_TRUE(form->List()->ItemChecked(2));
    form->List()->SetItemChecked(1, true);
    // Escape throws away the check just set on "Return", and the box keeps its text.
    Key(form, Qt::Key_Escape);
    EXPECT_EQ(box->CheckedItemsText(), "Supply,Exhaust");

    // Keyboard only: the arrows move, Space toggles, Enter commits.
    form = open();
    ASSERT_NE(form, nullptr);
    // The keyboard position starts at the first row, so three steps down reach "Outside" at index
    // 3 and Space checks it.
    for (Qt::Key key : { Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Space })
        Key(form, key);
    Key(form, Qt::Key_Return);
    EXPECT_EQ(box->CheckedItemsText(), "Supply,Exhaust,Outside");

    form = open();
    ASSERT_NE(form, nullptr);
    form->List()->SetItemChecked(0, false);
    Application::FormManager::CloseAll();
    ProcessEvents();
    // The texts are joined in list order. Enter and the dismissal each changed the text once,
    // which gives the two signals counted below.
    EXPECT_EQ(box->CheckedItemsText(), "Exhaust,Outside");
    EXPECT_EQ(changed.count(), 2);
    EXPECT_EQ(dropDownClosed.count(), 0);
}

TEST_F(DocumentPickersTest, CheckedListFormShowsWholeRowsWithinItsHeight)
{
    const QSize b = Platform::SystemInformation::BorderSize();
    const QRect cell(100, 100, 60, 20);
    DropDownFormCheckedListBox tall;
    QStringList rows;
    // The texts repeat with i % 10, so they stay about as long as those of the short form and the
    // widths can be compared.
    for (int i = 0; i < 40; ++i)
        rows << QStringLiteral("Row %1").arg(i % 10);
    tall.SetItems(rows, QString(), ",");
    tall.SetCellData(cell);
    const int h = tall.List()->ItemHeight();
    // Integer division keeps whole rows: with rows of 16 at scale 1, 300 / 16 gives 18 rows, or
    // 288 pixels, and the two borders come on top.
    EXPECT_EQ(tall.height(), h * (Application::DpiHelper::ToDevice(300) / h) + 2 * b.height());

    DropDownFormCheckedListBox shortForm;
    shortForm.SetItems({ "Row 8", "Row 0", "Row 8" }, QString(), ",");
    shortForm.SetCellData(cell);
    // Three rows fit below the limit, so the form is exactly as high as its rows and needs no
    // scroll bar.
    EXPECT_EQ(shortForm.height(), 3 * h + 2 * b.height());
    // The tall form is wider by the scroll bar.
    EXPECT_EQ(tall.width() - shortForm.width(), Platform::SystemInformation::VerticalScrollBarWidth());
}

TEST_F(DocumentPickersTest, ZoneFormScrollsAndAClickChooses)
{
    Tools::ZoneCategory zones;
    for (int i = 0; i < 12; ++i)
        zones.Add({ QStringLiteral("Zone %1").arg(i), QColor::fromHsv(i * 30, 200, 200) });
    auto* box = Make<ZoneComboBox>(QRect(10, 10, 140, 24));
    EXPECT_TRUE(box->DropDownButton());
    Click(box, box->rect().center()); // no zones: nothing opens
    ProcessEvents();
    EXPECT_EQ(OpenForm<DropDownFormZone>(box), nullptr);

    box->SetZoneCategory(zones);
    // The text is looked up among the zones, so they have to be set first. The match gives index 4
    // and with it the swatch colour.
    box->SetSelectedText("Zone 4");
    EXPECT_EQ(box->Selected(), 4);
    EXPECT_EQ(box->IconColor(), zones.Item(4)->Color);
    QSignalSpy changed(box, &ZoneComboBox::SelectedChanged);
    Click(box, box->rect().center());
    ProcessEvents();
    auto* form = OpenForm<DropDownFormZone>(box);
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->width(), box->width());
    // Twelve zones need more than the limit of 440 scaled pixels, so the form stops there and
    // scrolls.
    EXPECT_EQ(form->ClientRectangle().height(), Application::DpiHelper::ToDevice(440));
    EXPECT_TRUE(form->IsScrolling());
    ASSERT_EQ(form->Buttons().size(), 12);
    // The button of the box's current zone is shown as checked when the form opens.
    EXPECT_TRUE(form->Buttons().at(4)->Checked());
    FlatButton* third = form->Buttons().at(2);
    // One click is enough: it closes the form, moves the box to index 2 and raises a single
    // change.
    Click(third, third->rect().center());
    ProcessEvents();
    EXPECT_EQ(OpenForm<DropDownFormZone>(box), nullptr);
    EXPECT_EQ(box->Selected(), 2);
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(box->GetButtonText(), "Zone 2");
    EXPECT_EQ(box->IconColor(), zones.Item(2)->Color);

    // An index outside the zones shows no name and no swatch.
    box->SetSelected(30);
    // The index is accepted although there are just 12 zones, so text and colour must cope with a
    // zone that does not exist.
    EXPECT_EQ(box->GetButtonText(), QString());
    EXPECT_FALSE(box->IconColor().isValid());
}

TEST_F(DocumentPickersTest, ConstructDivisionNeedsBothTables)
{
    auto* box = Make<ConstructDivisionComboBox>();
    box->SetConstructDivisionSetting(SampleHost::ConstructDivisions());
    // Both the divisions and the patterns must be set before a selection is possible; until then
    // the identifier stays 0 and the index -1.
    box->SetSelectedID(3); // no pattern table yet: ignored
    EXPECT_EQ(box->SelectedID(), 0u);
    EXPECT_EQ(box->SelectedIndex(), -1);

    box->SetPatterns(&SampleHost::Patterns());
    QSignalSpy index(box, &ValueBox::SelectedIndexChanged);
    box->SetSelectedID(3);
    // The index counts from 0, so identifier 3 is the third division.
    EXPECT_EQ(box->SelectedIndex(), 2);
    EXPECT_EQ(box->SelectedID(), 3u);
    box->SetSelectedID(77); // not listed: the first division
    EXPECT_EQ(box->SelectedID(), 1u);
    // One signal for identifier 3, which moved the index to 2, and one for the fallback from 77,
    // which moved it to 0.
    EXPECT_EQ(index.count(), 2);
    Press(box, Qt::Key_Down);
    EXPECT_EQ(box->SelectedID(), 2u);

    // The division with a pattern the table lacks still draws (a solid line);
    // without the pattern table the box draws nothing in its frame.
    box->SetSelectedID(5);
    // Takes the focus away from the box before both pictures are drawn, so that focus drawing
    // plays no part in the comparison.
    window->setFocus();
    const QImage drawn = Orvane::Test::RenderWidget(*box);
    box->SetPatterns(nullptr);
    const QImage blank = Orvane::Test::RenderWidget(*box);
    EXPECT_NE(drawn, blank);
    // Taking the pattern table away also clears the selection, in line with the rule that both
    // tables are needed.
    EXPECT_EQ(box->SelectedID(), 0u);
}

TEST_F(DocumentPickersTest, AssistiveTechnologyReadsWhatTheBoxesShow)
{
    auto* refs = Make<ExternalReferenceComboBox>();
    refs->SetItems(SampleHost::ExternalReferences());
    refs->SetSelectedExternalID(11);
    auto* viewports = Make<ViewportComboBox>();
    viewports->SetItems(TwoLayouts());
    viewports->SetSelectedID(21);
    auto* checked = Make<CheckedListComboBox>();
    // No items were added to this list; the box shows the text it was given all the same.
    checked->SetCheckedItemsText("a,b");
    auto* zones = Make<ZoneComboBox>();
    zones->SetZoneCategory(SampleHost::Zones());
    zones->SetSelected(2);
    // A name set on the widget takes the place of the box's built-in one, as the last case checks.
    zones->setAccessibleName("Zone of the room");
    const struct {
        QWidget* box;
        const char* name;
        const char* value;
    } cases[] = { { refs, "External reference", "S-101 Beams.jww (Structure)" }, { viewports, "Viewport", "c" },
        { checked, "Checked list", "a, b" }, { zones, "Zone of the room", "Zone C - Plant" } };
    // The value read out has to match the displayed text, so the checked list gives "a, b" and not
    // the stored "a,b".
    for (const auto& c : cases) {
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(c.box);
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(a->role(), QAccessible::ComboBox);
        EXPECT_EQ(a->text(QAccessible::Name).toStdString(), c.name);
        EXPECT_EQ(a->text(QAccessible::Value).toStdString(), c.value);
    }
}

TEST_F(DocumentPickersTest, FormsFollowTheHostScale)
{
    // The scale is set before the forms are made, so their sizes are computed with the factor 2.
    SampleHost::SetScale(2);
    Tools::ZoneCategory zones;
    for (int i = 0; i < 12; ++i)
        zones.Add({ QStringLiteral("Zone %1").arg(i), Qt::red });
    auto* owner = Make<QWidget>();
    auto* zoneForm = new DropDownFormZone(owner);
    // Changes just the width; the height is decided by SetItems from the number of zones.
    zoneForm->resize(300, zoneForm->height());
    zoneForm->SetItems(zones, 0);
    // Twice the limit of 440. The second button starts at 88, and at that spacing twelve buttons
    // need 1056, so the limit applies here too.
    EXPECT_EQ(zoneForm->ClientRectangle().height(), 880);
    EXPECT_EQ(zoneForm->Buttons().at(1)->y(), 88);

    DropDownFormExternalReference refs(false);
    // The starting size and the indentation double as well: 568 is 2 * 284 and 38 is 2 * 19.
    EXPECT_EQ(refs.ClientRectangle().size(), QSize(568, 568));
    EXPECT_EQ(refs.Tree()->Indent(), 38);
    DropDownFormCheckedListBox checkedForm;
    EXPECT_EQ(checkedForm.List()->ItemHeight(), 32);
    zoneForm->close();
}
