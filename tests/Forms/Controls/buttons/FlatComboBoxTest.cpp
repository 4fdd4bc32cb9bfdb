/*
 * Drives a FlatComboBox and its three drop-down styles (list box, button grid, menu) through real
 * clicks and key presses, then checks the selection, the order of the signals, the layout and the
 * images. The fixture puts a new combo box in a shown window for each test; most tests set items
 * and style first, open the drop-down with a click and then act on the window the combo box
 * reports. Image checks compare cache keys with the application's small or large image collection,
 * so they test which picture was picked rather than its pixels. Layout checks are exact pixel
 * positions, measured from the top left of the form's client area.
 */
#include "support/OrvaneTest.h"

#include "Forms/Controls/buttons/DropDownFormFlatButtonList.h"
#include "Forms/Controls/buttons/FlatComboBox.h"
#include "Forms/Controls/dropdown/DropDownFormListBox.h"
#include "Forms/Controls/lists/ListBox.h"
#include "Forms/Controls/menus/ContextMenuStrip.h"
#include "Forms/Controls/menus/ToolStripMenuItem.h"
#include "Forms/Controls/menus/ToolStripProfessionalRenderer.h"
#include "Forms/Controls/menus/ToolStripSeparator.h"
#include "host/Images.h"
#include "host/Services.h"

#include <QApplication>
#include <QMenu>
#include <QPointer>
#include <QTest>

#include <string>
#include <vector>

namespace {

using namespace Orvane;
using namespace Orvane::Forms::Controls;
using Orvane::Test::OrvaneTest;
namespace Fixture = Orvane::Test;
using Style = FlatComboBox::DropDownStyleFlags;

// Records the combo box's events in order.
struct EventLog {
    // The lambdas hold the log's own address and a reference to the combo box, and the connections
    // last as long as the combo box does. The log must therefore not be copied or moved, and the
    // combo box must raise neither signal once the log is gone. Selected() is read while the
    // signal is raised, so the recorded number shows that the new value is already in place by
    // then.
    explicit EventLog(FlatComboBox& c)
    {
        QObject::connect(&c, &FlatComboBox::SelectedChanged,
            [this, &c] { events.push_back("SelectedChanged(" + std::to_string(c.Selected()) + ")"); });
        QObject::connect(&c, &FlatComboBox::DropDownSelected, [this] { events.push_back("DropDownSelected"); });
    }
    std::vector<std::string> events;
};

class FlatComboBoxTest : public OrvaneTest {
protected:
    void SetUp() override
    {
        OrvaneTest::SetUp();
        window.resize(400, 300);
        // The window is the parent and deletes the combo box. Creating it before window.show()
        // also makes it visible together with the window.
        combo = new FlatComboBox(&window);
        combo->setGeometry(10, 10, 120, 22);
        window.show();
    }

    void ClickCombo() { Fixture::Click(combo, combo->rect().center()); }

    // Gives null both when the click opened nothing and when the open window is of another type,
    // so callers check the result before using it.
    template <class Form> Form* OpenForm()
    {
        ClickCombo();
        return qobject_cast<Form*>(combo->DropDownWindow());
    }

    QWidget window;
    // Turns null by itself when the combo box is deleted, which the deletion test relies on to see
    // the deletion and to know when to build a new one.
    QPointer<FlatComboBox> combo;
};

TEST_F(FlatComboBoxTest, NewComboShowsTheNoSelectionTextBesideAFramedMark)
{
    EXPECT_EQ(combo->Selected(), -1);
    EXPECT_TRUE(combo->DropDownButton());
    EXPECT_FALSE(combo->DropDownButtonFlatStyle());
    EXPECT_EQ(combo->ItemWidth(), 60);
    EXPECT_TRUE(combo->ShowCheckMarginFlag());
    EXPECT_EQ(combo->DropDownStyle(), Style::ListBox);
    EXPECT_EQ(FlatComboBox::Separator, QStringLiteral("<Separator>"));
    EXPECT_EQ(combo->GetButtonText(), QString());
    combo->SetNoSelectedText(QStringLiteral("(none)"));
    EXPECT_EQ(combo->GetButtonText(), QStringLiteral("(none)"));
    combo->SetHideSelectedText(true);
    // A null string is demanded here, which is stricter than the comparison with QString() above:
    // Qt treats null and empty strings as equal there.
    EXPECT_TRUE(combo->GetButtonText().isNull());
    // The mark area has its own themed frame while idle: the face differs
    // from a plain flat button's there.
    combo->SetHideSelectedText(false);
    // The plain button gets the same size and a drop-down mark too, so that the two images line
    // up. Just the mark area is compared, because the captions differ and would make the full
    // images unequal anyway.
    FlatButton plain;
    plain.resize(combo->size());
    plain.SetDropDownButton(true);
    const QImage a = Fixture::RenderWidget(*combo);
    const QImage b = Fixture::RenderWidget(plain);
    const QRect mark = combo->GetBounds().mark;
    EXPECT_NE(a.copy(mark), b.copy(mark));
}

TEST_F(FlatComboBoxTest, SelectionRulesAndTheirEvents)
{
    combo->SetItemArray({ "Top end", "Centre", "Bottom end" });
    EventLog log(*combo);

    combo->SetSelected(1);
    combo->SetSelected(1);
    EXPECT_EQ(log.events, (std::vector<std::string> { "SelectedChanged(1)" })) << "the same value raises nothing";
    EXPECT_EQ(combo->SelectedItem(), QStringLiteral("Centre"));
    EXPECT_EQ(combo->GetButtonText(), QStringLiteral("Centre"));

    log.events.clear();
    // The selection moves from 1 to 2 here, so the empty log is not merely the result of an
    // unchanged value.
    combo->SetSelectedText(QStringLiteral("Bottom end"));
    EXPECT_EQ(combo->Selected(), 2);
    EXPECT_TRUE(log.events.empty()) << "SelectedText selects silently";

    combo->SetNoSelectedText(QStringLiteral("(none)"));
    // A text that is not among the items clears the selection. As it was 2 before, this counts as
    // a change and is reported with -1.
    combo->SetSelectedItem(QStringLiteral("Middle"));
    EXPECT_EQ(combo->Selected(), -1);
    EXPECT_EQ(combo->GetButtonText(), QStringLiteral("(none)"));
    EXPECT_EQ(log.events, (std::vector<std::string> { "SelectedChanged(-1)" }));

    // The copies are copies; the live collections are live.
    QStringList copy = combo->ItemArray();
    copy << "Extra";
    EXPECT_EQ(combo->Items().size(), 3);
    combo->Items() << "Extra";
    EXPECT_EQ(combo->IndexOf(QStringLiteral("Extra")), 3);

    // In the button style with button items, those are the entries.
    combo->SetDropDownStyle(Style::Button);
    // The arguments are row, column, caption and image key. The entry's index follows the order of
    // adding, so "Diameter" is 1.
    combo->AddButtonItem(0, 0, QStringLiteral("Radius"), QStringLiteral("Pipe"));
    combo->AddButtonItem(0, 1, QStringLiteral("Diameter"), QStringLiteral("Duct"));
    EXPECT_EQ(combo->IndexOf(QStringLiteral("Diameter")), 1);
    EXPECT_EQ(combo->IndexOf(QStringLiteral("Centre")), -1);
    combo->SetSelected(1);
    EXPECT_EQ(combo->GetButtonText(), QStringLiteral("Diameter"));
    // Clearing the button items leaves the selected index at 1. The caption is then looked up in
    // the ordinary items again, where index 1 is "Centre".
    combo->ClearButtonItem();
    EXPECT_EQ(combo->GetButtonText(), QStringLiteral("Centre"));
}

TEST_F(FlatComboBoxTest, ImageOfTheChosenEntryFollowsTheKeys)
{
    combo->SetItemArray({ "Pipe", "Duct", "Wire" });
    combo->SetItemImageKeyArray({ "Pipe", "Duct" });
    combo->SetNoSelectedImageKey(QStringLiteral("Help"));
    combo->SetShowImage(true);
    // Selects an entry and returns the cache key of the image now shown. Qt gives copies that
    // share the same image data the same key, so equality means the picture came from that
    // collection entry.
    const auto keyOf = [&](int selected) {
        combo->SetSelected(selected);
        return combo->GetButtonImage().cacheKey();
    };
    EXPECT_EQ(keyOf(0), Application::SmallImages().Item(QStringLiteral("Pipe"))->cacheKey());
    EXPECT_EQ(keyOf(1), Application::SmallImages().Item(QStringLiteral("Duct"))->cacheKey());
    combo->SetSelected(2);
    EXPECT_TRUE(combo->GetButtonImage().isNull()) << "an entry beyond the keys shows no icon";
    EXPECT_EQ(keyOf(-1), Application::SmallImages().Item(QStringLiteral("Help"))->cacheKey());
    combo->SetLargeImage(true);
    EXPECT_EQ(keyOf(0), Application::LargeImages().Item(QStringLiteral("Pipe"))->cacheKey());
}

TEST_F(FlatComboBoxTest, ListStyleOpensAPlainOrIconListAndReportsEveryChoice)
{
    combo->SetItemArray({ "Pipe", "Duct", "Wire" });
    combo->SetItemImageKeyArray({ "Pipe", "Duct" });
    combo->SetSelected(1);
    EventLog log(*combo);

    auto* form = OpenForm<DropDownFormListBox>();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->GetItemsMode(), DropDownFormListBox::ItemsMode::DataSource) << "3 items and 2 keys: plain text";
    EXPECT_EQ(form->RowCount(), 3);
    EXPECT_EQ(form->SelectedIndex(), 1);
    EXPECT_TRUE(Application::FormManager::IsRegistered(form));
    EXPECT_GE(form->width(), combo->width());

    // Choosing the current entry again: DropDownSelected without SelectedChanged.
    QTest::keyClick(form->List(), Qt::Key_Return);
    EXPECT_EQ(log.events, (std::vector<std::string> { "DropDownSelected" }));

    // A key count equal to the item count switches the list to icons: 3 items with 3 keys here,
    // against 3 with 2 before.
    combo->SetItemImageKeyArray({ "Pipe", "Duct", "Wire" });
    form = OpenForm<DropDownFormListBox>();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->GetItemsMode(), DropDownFormListBox::ItemsMode::Icons);
    // Cleared before the highlight moves, so the exact list below also proves that
    // SetSelectedIndex on the form raises nothing until Return confirms it.
    log.events.clear();
    form->SetSelectedIndex(2);
    QTest::keyClick(form->List(), Qt::Key_Return);
    EXPECT_EQ(log.events, (std::vector<std::string> { "SelectedChanged(2)", "DropDownSelected" }));

    // Escape closes without a choice; no items, no list.
    form = OpenForm<DropDownFormListBox>();
    ASSERT_NE(form, nullptr);
    log.events.clear();
    QTest::keyClick(form->List(), Qt::Key_Escape);
    EXPECT_TRUE(log.events.empty());
    combo->SetItemArray({});
    EXPECT_EQ(OpenForm<DropDownFormListBox>(), nullptr);
}

TEST_F(FlatComboBoxTest, ButtonStyleGridPlacesEntriesInASquareOrByRowAndColumn)
{
    // With 0 as the second argument the result is the side of the smallest square that holds all
    // entries: 5 entries exceed 2 x 2 and need 3, 9 just fit in 3, and 10 need 4. A nonzero second
    // argument is taken as the row length itself.
    EXPECT_EQ(DropDownFormFlatButtonList::BreakCount(5, 0), 3);
    EXPECT_EQ(DropDownFormFlatButtonList::BreakCount(9, 0), 3);
    EXPECT_EQ(DropDownFormFlatButtonList::BreakCount(10, 0), 4);
    EXPECT_EQ(DropDownFormFlatButtonList::BreakCount(1, 0), 1);
    EXPECT_EQ(DropDownFormFlatButtonList::BreakCount(5, 2), 2);

    combo->SetDropDownStyle(Style::Button);
    combo->SetItemArray({ "Elbow", "Tee", "Reducer", "Valve", "Cap" });
    combo->SetItemImageKeyArray({ "Pipe", "Duct", "Wire", "Valve", "Layer" });
    combo->SetSelected(3);
    auto* form = OpenForm<DropDownFormFlatButtonList>();
    ASSERT_NE(form, nullptr);
    const QList<FlatButton*> buttons = form->Buttons();
    ASSERT_EQ(buttons.size(), 5);
    const QPoint o = form->ClientRectangle().topLeft();
    // Cells are 60 wide, the default item width, and 66 high, filled row by row with 3 per row.
    // Entry 3 therefore starts the second row at (0, 66).
    const QPoint expected[] = { { 0, 0 }, { 60, 0 }, { 120, 0 }, { 0, 66 }, { 60, 66 } };
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(buttons[i]->geometry(), QRect(o + expected[i], QSize(60, 66)));
        EXPECT_EQ(DropDownFormFlatButtonList::IndexOf(buttons[i]), i);
        EXPECT_TRUE(buttons[i]->Vertical() && buttons[i]->LargeImage() && buttons[i]->ShowImage());
        EXPECT_EQ(buttons[i]->Checked(), i == 3);
    }
    EXPECT_EQ(form->ClientRectangle().size(), QSize(180, 132)) << "3 per row, two rows";

    EventLog log(*combo);
    Fixture::Click(buttons[4], buttons[4]->rect().center());
    EXPECT_EQ(log.events, (std::vector<std::string> { "SelectedChanged(4)", "DropDownSelected" }));
    EXPECT_TRUE(form->IsClosed());

    // Button items go where their row and column say.
    combo->AddButtonItem(0, 0, QStringLiteral("Top"), QStringLiteral("Pipe"));
    combo->AddButtonItem(1, 2, QStringLiteral("Bottom"), QStringLiteral("Duct"));
    combo->SetItemWidth(50);
    form = OpenForm<DropDownFormFlatButtonList>();
    ASSERT_NE(form, nullptr);
    ASSERT_EQ(form->Buttons().size(), 2);
    // Row 1 and column 2 with 50 pixel cells give x = 2 * 50 = 100 and y = 66. The client area
    // still spans the empty cells: 3 * 50 = 150 by 2 * 66 = 132.
    EXPECT_EQ(form->Buttons()[1]->geometry().topLeft(), o + QPoint(100, 66));
    EXPECT_EQ(form->ClientRectangle().size(), QSize(150, 132));
    // Enter closes the grid without a choice.
    log.events.clear();
    // Return differs here from the list box form, where it confirms the highlighted entry.
    QTest::keyClick(form, Qt::Key_Return);
    EXPECT_TRUE(form->IsClosed());
    EXPECT_TRUE(log.events.empty());
}

TEST_F(FlatComboBoxTest, ListStyleOfTheButtonFormHasSeparatorsAndWidensForLongCaptions)
{
    DropDownFormFlatButtonList form;
    // Set before the entries are laid out, since the buttons take their width from it.
    form.ItemWidth = 60;
    const QStringList items { "Short", FlatComboBox::Separator, "A caption far too long for sixty pixels" };
    // The null key list means no icons. The 2 is the selected index counted with the separator, so
    // it checks the second button.
    form.SetItemsListStyle(items, nullptr, 2);
    ASSERT_EQ(form.Buttons().size(), 2);
    const QPoint o = form.ClientRectangle().topLeft();
    EXPECT_EQ(form.Buttons()[0]->geometry(), QRect(o, QSize(60, 22)));
    EXPECT_EQ(form.Buttons()[1]->geometry(), QRect(o + QPoint(0, 25), QSize(60, 22)));
    EXPECT_EQ(DropDownFormFlatButtonList::IndexOf(form.Buttons()[1]), 2) << "separators keep their index";
    EXPECT_TRUE(form.Buttons()[1]->Checked());
    EXPECT_FALSE(form.Buttons()[0]->ShowImage());
    // The separator takes a 3 pixel band: the first button ends at 22, the line lies at 23 and the
    // next button starts at 25. That one ends at 25 + 22 = 47, the height of the client area. The
    // line is 2 pixels narrower than the 60 pixel buttons.
    EXPECT_EQ(form.SeparatorLines(), (QList<QRect> { QRect(o + QPoint(0, 23), QSize(58, 1)) }));
    EXPECT_EQ(form.ClientRectangle().size(), QSize(60, 47));

    const int over = form.Buttons()[1]->GetTextOverLength();
    // The caption has to overflow first; with an overflow of 0 the width checks below would pass
    // without any widening.
    ASSERT_GT(over, 0);
    const int before = form.width();
    // Adds the overflow to the form and to the buttons alike, so the short first entry grows along
    // with the long one.
    form.CalcListStyleWidth();
    EXPECT_EQ(form.width(), before + over);
    EXPECT_EQ(form.Buttons()[0]->width(), 60 + over);
    EXPECT_EQ(form.Buttons()[1]->GetTextOverLength(), 0);
}

TEST_F(FlatComboBoxTest, MenuStyleChecksTheChoiceAndSetsItWithoutDropDownSelected)
{
    combo->SetDropDownStyle(Style::Menu);
    combo->SetItemArray({ "Radius", FlatComboBox::Separator, "Diameter" });
    combo->SetItemImageKeyArray({ "Pipe" });
    combo->SetSelected(0);
    auto* menu = OpenForm<ContextMenuStrip>();
    ASSERT_NE(menu, nullptr);
    const QList<QAction*> actions = menu->actions();
    ASSERT_EQ(actions.size(), 3);
    EXPECT_NE(qobject_cast<ToolStripSeparator*>(actions[1]), nullptr);
    auto* radius = qobject_cast<ToolStripMenuItem*>(actions[0]);
    auto* diameter = qobject_cast<ToolStripMenuItem*>(actions[2]);
    ASSERT_TRUE(radius && diameter);
    // The action's name carries the item index, separator included, which is why triggering it
    // selects 2 and not 1.
    EXPECT_EQ(diameter->Name(), QStringLiteral("2"));
    EXPECT_TRUE(radius->Checked());
    EXPECT_EQ(radius->Image().cacheKey(), Application::SmallImages().Item(QStringLiteral("Pipe"))->cacheKey());
    EXPECT_FALSE(diameter->Checked());
    EXPECT_GT(ToolStripProfessionalRenderer::ImageMarginWidth(menu), 0);

    EventLog log(*combo);
    diameter->trigger();
    EXPECT_EQ(log.events, (std::vector<std::string> { "SelectedChanged(2)" }));
    // Calling trigger() runs the action without the menu's own mouse or key handling, so the popup
    // is closed explicitly and pending events are run before the next click opens a new one.
    menu->close();
    Fixture::ProcessEvents();

    // Without the check margin: no icons, no checks, no margin column.
    combo->SetShowCheckMarginFlag(false);
    menu = OpenForm<ContextMenuStrip>();
    ASSERT_NE(menu, nullptr);
    EXPECT_FALSE(menu->ShowCheckMargin());
    EXPECT_FALSE(menu->ShowImageMargin());
    EXPECT_EQ(ToolStripProfessionalRenderer::ImageMarginWidth(menu), 0);
    // Entry 2 was chosen through the first menu, so it would carry a check mark if the margin were
    // still on.
    auto* chosen = qobject_cast<ToolStripMenuItem*>(menu->actions()[2]);
    ASSERT_NE(chosen, nullptr);
    EXPECT_FALSE(chosen->Checked());
    EXPECT_NE(qobject_cast<ToolStripMenuItem*>(menu->actions()[0])->Image().cacheKey(),
        Application::SmallImages().Item(QStringLiteral("Pipe"))->cacheKey());
    // The text moves into the place the margin had.
    const QImage image = menu->grab().toImage();
    const QRect first = menu->actionGeometry(menu->actions()[0]);
    // A pixel near the left edge, at mid height of the first entry, supplies the background
    // colour. The crop starts 2 pixels in from the entry's left edge, and the text must begin left
    // of the margin width reported without a menu argument.
    const QColor background = image.pixelColor(2, first.center().y());
    const QRect ink = Fixture::InkBounds(image.copy(first.adjusted(2, 0, 0, 0)), background);
    // Without this check an entry with no visible text could give an empty rectangle at x = 0 and
    // pass the comparison below.
    ASSERT_FALSE(ink.isEmpty());
    EXPECT_LT(ink.x(), ToolStripProfessionalRenderer::ImageMarginWidth());
    menu->close();
}

TEST_F(FlatComboBoxTest, AHandlerMayDeleteTheComboFromItsEvents)
{
    struct Case {
        Style style;
        bool fromDropDownSelected;
    };
    // The menu appears just with SelectedChanged because a menu choice does not raise
    // DropDownSelected. In the DropDownSelected case the combo box first gets through
    // SelectedChanged alive and is deleted in the second signal.
    for (const Case c : { Case { Style::ListBox, false }, Case { Style::Button, false }, Case { Style::Button, true },
             Case { Style::Menu, false } }) {
        SCOPED_TRACE(static_cast<int>(c.style));
        if (!combo) {
            combo = new FlatComboBox(&window);
            combo->setGeometry(10, 10, 120, 22);
            // The window is already visible by now, and Qt keeps a child added to a visible parent
            // hidden until it is shown itself.
            combo->show();
        }
        combo->SetDropDownStyle(c.style);
        combo->SetItemArray({ "Pipe", "Duct", "Wire" });
        // The combo box is destroyed while its own signal is still being raised, so the code that
        // raises it must not touch the object after the signal returns.
        if (c.fromDropDownSelected)
            QObject::connect(combo, &FlatComboBox::DropDownSelected, [this] { delete combo.data(); });
        else
            QObject::connect(combo, &FlatComboBox::SelectedChanged, [this] { delete combo.data(); });
        ClickCombo();
        QWidget* open = combo->DropDownWindow();
        ASSERT_NE(open, nullptr);
        // The type of the open window decides how entry 1 is chosen. A new combo box starts at -1,
        // so choosing 1 is a real change and SelectedChanged is sure to be raised.
        if (auto* list = qobject_cast<DropDownFormListBox*>(open)) {
            list->SetSelectedIndex(1);
            QTest::keyClick(list->List(), Qt::Key_Return);
        } else if (auto* grid = qobject_cast<DropDownFormFlatButtonList*>(open)) {
            FlatButton* b = grid->Buttons()[1];
            Fixture::Click(b, b->rect().center());
        } else {
            qobject_cast<QMenu*>(open)->actions()[1]->trigger();
        }
        // Runs the work the drop-down left for later while the combo box no longer exists, so late
        // use of it would happen inside this test case.
        Fixture::ProcessEvents();
        EXPECT_TRUE(combo.isNull());
    }
}

} // namespace
