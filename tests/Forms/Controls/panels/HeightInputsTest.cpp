/*
 * Exercises the input panels for heights, radii and groups of check boxes through their public
 * setters, and reads the results back from the inner controls. The height tests follow a value
 * from the setter through the history or the floor table into the list, the selection and the
 * text. Two kinds of bad input recur: NaN or infinite numbers, which must leave the earlier value
 * in place, and floor tables that fail or throw. Other tests cover column layout, scaling, focus
 * leaving a composite and a control deleted by its own signal handler. Many steps depend on the
 * state left by the steps before them, so reordering lines inside a test changes the expected
 * numbers.
 */
#include "Forms/Controls/buttons/CheckBox.h"
#include "Forms/Controls/buttons/FlatComboBox.h"
#include "Forms/Controls/panels/CheckBoxes.h"
#include "Forms/Controls/panels/FloorHeightComboBox.h"
#include "Forms/Controls/panels/HeightComboBox.h"
#include "Forms/Controls/panels/RadiusTextBox.h"
#include "Forms/Controls/valuebox/ValueBox.h"
#include "OrvaneSampleHost.h"
#include "host/FloorHeightSetting.h"
#include "support/OrvaneTest.h"

#include <QLineEdit>
#include <QPointer>
#include <QSignalSpy>
#include <QStyle>
#include <QTest>

#include <cmath>
#include <limits>
#include <stdexcept>

using namespace Orvane::Forms::Controls;
using Orvane::Test::OrvaneTest;
using Orvane::Tools::FloorHeightSetting;
using Orvane::Tools::FloorLevel;

namespace {

// Returns the texts in list order, so one comparison covers the content, the order and the number
// of entries.
QStringList ItemTexts(const ValueBox& box)
{
    QStringList texts;
    for (int i = 0; i < box.Items().Count(); ++i)
        texts.append(box.Items().Item(i).toString());
    return texts;
}

using HeightInputsTest = OrvaneTest;

TEST_F(HeightInputsTest, HeightHistoryOldestFirstItemsDescending)
{
    HeightComboBox box;
    EXPECT_EQ(box.size(), QSize(130, 22));
    EXPECT_EQ(box.HeightBox()->geometry(), QRect(115, 0, 15, 22));
    box.SetRouteHeightText("1800");
    box.AddHistory(3000);
    box.AddHistory(2500);
    box.AddHistory(3000);
    // Adding 3000 again moves it to the newest end instead of storing it twice: 3000, 2500, 3000
    // becomes 2500, 3000.
    EXPECT_EQ(box.GetHistories(), QList<double>({ 2500, 3000 }));
    EXPECT_EQ(ItemTexts(*box.HeightBox()), QStringList({ "3000", "2500" }));
    EXPECT_EQ(box.RouteHeightText(), QStringLiteral("1800")) << "the history leaves the text alone";
    box.SetUseConnectHeight(true);
    EXPECT_EQ(ItemTexts(*box.HeightBox()), QStringList({ HeightComboBox::ConnectEntry, "3000", "2500" }));
    // This height is the newest but also the smallest. It lands at the end of the list, which
    // tells sorting by value apart from sorting by age, and it keeps its decimal.
    box.AddHistory(1250.5);
    EXPECT_EQ(ItemTexts(*box.HeightBox()), QStringList({ HeightComboBox::ConnectEntry, "3000", "2500", "1250.5" }));

    // An eleventh distinct height drops the oldest; bad heights are refused.
    box.SetHistories({});
    // An empty list is replaced by a single 0, unlike ClearHistory below, which really leaves
    // nothing.
    EXPECT_EQ(box.GetHistories(), QList<double>({ 0 }));
    for (int h = 1; h <= 11; ++h)
        box.AddHistory(h * 100);
    EXPECT_EQ(box.GetHistories().size(), 10);
    // The 0 counts as an entry. 100 to 900 fill the ten places, 1000 pushes out the 0 and 1100
    // pushes out 100, so 200 is the oldest left.
    EXPECT_EQ(box.GetHistories().first(), 200);
    box.AddHistory(std::nan(""));
    box.AddHistory(std::numeric_limits<double>::infinity());
    EXPECT_EQ(box.GetHistories().last(), 1100);
    QList<double> many;
    for (int h = 0; h < 15; ++h)
        many.append(h);
    box.SetHistories(many);
    // A list that is too long loses its oldest entries: of 0 to 14, the ten from 5 to 14 remain.
    EXPECT_EQ(box.GetHistories().first(), 5);
    box.ClearHistory();
    EXPECT_TRUE(box.GetHistories().isEmpty());
    // The connect entry belongs to the flag and not to the history, so clearing does not remove
    // it.
    EXPECT_EQ(ItemTexts(*box.HeightBox()), QStringList({ HeightComboBox::ConnectEntry }));
}

TEST_F(HeightInputsTest, VerticalAlignmentMapsTheReferenceEntries)
{
    HeightComboBox box;
    EXPECT_EQ(box.VerticalAlignment(), 0);
    // The alignment value and the list position differ: 0 is the centre, which is entry 1 of the
    // selector, while 1 is entry 0.
    EXPECT_EQ(box.ReferenceSelector()->SelectedItem(), QStringLiteral("Center height"));
    QSignalSpy changed(&box, &HeightComboBox::VerticalAlignmentChanged);
    struct Case {
        int written, selected, read;
    };
    // Written 1 selects entry 0 and 2 selects entry 2. Values outside 0 to 2, here 5 and -1, fall
    // back to the centre and read back as 0.
    for (const Case& c :
        { Case { 1, 0, 1 }, Case { 2, 2, 2 }, Case { 0, 1, 0 }, Case { 5, 1, 0 }, Case { -1, 1, 0 } }) {
        box.SetVerticalAlignment(c.written);
        EXPECT_EQ(box.ReferenceSelector()->Selected(), c.selected) << c.written;
        EXPECT_EQ(box.VerticalAlignment(), c.read) << c.written;
    }
    // The last two writes find the centre already selected, so they emit nothing.
    EXPECT_EQ(changed.count(), 3); // 1, 2 and back to the centre
    box.SetReadOnly(true);
    // Read-only locks the height but leaves the choice of reference open to the user.
    EXPECT_FALSE(box.HeightBox()->isEnabled());
    EXPECT_TRUE(box.ReferenceSelector()->isEnabled());
}

TEST_F(HeightInputsTest, ConnectHeightEntry)
{
    HeightComboBox box;
    box.AddHistory(2500);
    box.AddHistory(3000);
    box.SetConnectHeight(true); // ignored without the flag
    EXPECT_FALSE(box.ConnectHeight());
    EXPECT_NE(box.RouteHeightText(), HeightComboBox::ConnectEntry);

    box.SetUseConnectHeight(true);
    box.SetConnectHeight(true);
    EXPECT_TRUE(box.ConnectHeight());
    EXPECT_EQ(box.RouteHeightText(), HeightComboBox::ConnectEntry);
    // While the connect entry is shown there is no number to parse, and the height reads as 0.
    EXPECT_EQ(box.RouteHeight(), 0.0);
    // Without an argument the current height is added.
    box.AddHistory();
    EXPECT_EQ(box.GetHistories(), QList<double>({ 2500, 3000 })) << "the connect entry is no height";
    box.SetConnectHeight(false);
    EXPECT_FALSE(box.ConnectHeight());
    // Turning the connect height off selects the entry right after the connect entry. Heights are
    // listed in descending order, so that is 3000, the largest.
    EXPECT_EQ(box.RouteHeight(), 3000.0);
    box.AddHistory();
    // 3000 is already the newest entry, so adding it again changes nothing.
    EXPECT_EQ(box.GetHistories(), QList<double>({ 2500, 3000 }));

    // Too few items: false needs a height after the connect entry.
    box.ClearHistory();
    box.SetConnectHeight(true);
    box.SetConnectHeight(false);
    // With just the connect entry left there is nothing to switch to, so the call with false has
    // no effect.
    EXPECT_TRUE(box.ConnectHeight());
    // Dropping the flag takes the connect entry out of the list, and the connect state ends with
    // it.
    box.SetUseConnectHeight(false);
    EXPECT_FALSE(box.ConnectHeight());
    EXPECT_EQ(box.HeightBox()->Items().Count(), 0);
}

TEST_F(HeightInputsTest, HeightEventsAreTheInnerControls)
{
    HeightComboBox box;
    QSignalSpy text(&box, &HeightComboBox::TextChanged);
    QSignalSpy index(&box, &HeightComboBox::ComboBoxSelectedIndexChanged);
    // The spies are already connected here, so the counts of 1 below cover filling the list and
    // selecting the entry together.
    box.AddHistory(2500);
    box.HeightBox()->SetSelectedIndex(0);
    EXPECT_EQ(text.count(), 1);
    EXPECT_EQ(index.count(), 1);
    box.SetRouteHeight(1200);
    EXPECT_EQ(box.RouteHeight(), 1200.0);
    EXPECT_EQ(text.count(), 2);
    // NaN is dropped and the box keeps 1200.
    box.SetRouteHeight(std::nan(""));
    EXPECT_EQ(box.RouteHeight(), 1200.0);
}

// A floor table whose lookups fail or throw.
class BrokenFloors : public FloorHeightSetting {
public:
    // Two floors with 1F as the current one. The flag picks the way of failing: an exception from
    // both lookups, or an error code from the first lookup alone.
    BrokenFloors(bool throws) : FloorHeightSetting({ { "1F", 0 }, { "2F", 4000 } }, 0), throws_(throws) { }
    int GetReviceHeight(double, QString& name, double& height) const override
    {
        if (throws_)
            throw std::runtime_error("table offline");
        name = "garbage";
        height = 123456; // a failed call's outputs must not be used
        return -1;
    }
    double GetReviceHeightFromFloor(double height, const QString& name) const override
    {
        if (throws_)
            throw std::runtime_error("table offline");
        // In the mode without exceptions this lookup still works, so a height on a named floor can
        // be converted even though the search by height fails.
        return FloorHeightSetting::GetReviceHeightFromFloor(height, name);
    }

private:
    bool throws_;
};

TEST_F(HeightInputsTest, FloorHeightsThroughTheFloorTable)
{
    FloorHeightComboBox box;
    EXPECT_EQ(box.size(), QSize(155, 22));
    EXPECT_EQ(box.FloorSelector()->ItemWidth(), 60);
    // Without a table the height is absolute.
    box.SetBaseHeight(2750);
    EXPECT_EQ(box.FloorHeight(), 2750.0);
    EXPECT_EQ(box.BaseHeight(), 2750.0);
    EXPECT_EQ(box.FloorName(), QString());
    // With no table there is no floor to subtract, so the locked variant also stores the height as
    // given.
    box.SetBaseHeightFloorLock(300);
    EXPECT_EQ(box.FloorHeight(), 300.0);

    // Five floors, current floor 1: entry 5 - 1 - 1 = 3.
    QList<FloorLevel> five;
    // Floors start 4000 apart: 1F at 0, 2F at 4000, 3F at 8000 and so on.
    for (int i = 0; i < 5; ++i)
        five.append({ QStringLiteral("%1F").arg(i + 1), i * 4000.0 });
    box.SetFloorHeightSetting(std::make_shared<FloorHeightSetting>(five, 1));
    EXPECT_EQ(box.FloorSelector()->ItemArray(), QStringList({ "5F", "4F", "3F", "2F", "1F" }));
    EXPECT_EQ(box.FloorSelector()->Selected(), 3);
    EXPECT_EQ(box.FloorName(), QStringLiteral("2F"));

    // 9000 falls on 3F, which starts at 8000, leaving 1000 above the floor. Reading the base
    // height adds the two again.
    box.SetBaseHeight(9000);
    EXPECT_EQ(box.FloorName(), QStringLiteral("3F"));
    EXPECT_EQ(box.FloorHeight(), 1000.0);
    EXPECT_EQ(box.BaseHeight(), 9000.0);
    // The locked variant keeps the selected floor and recomputes the height on it: 8500 - 8000 =
    // 500.
    box.SetBaseHeightFloorLock(8500);
    EXPECT_EQ(box.FloorName(), QStringLiteral("3F"));
    EXPECT_EQ(box.FloorHeight(), 500.0);

    box.SetFloorName("4F");
    EXPECT_EQ(box.FloorName(), QStringLiteral("4F"));
    box.SetFloorName("9F"); // unknown: the current floor
    EXPECT_EQ(box.FloorName(), QStringLiteral("2F"));
    // The current floor is not listed either: the first entry.
    box.SetFloorHeightSetting(std::make_shared<FloorHeightSetting>(five, 7));
    // Floor number 7 gives entry 5 - 7 - 1 = -3, which is outside the list, so nothing is
    // selected.
    EXPECT_EQ(box.FloorSelector()->Selected(), -1);
    box.SetFloorName("9F");
    EXPECT_EQ(box.FloorName(), QStringLiteral("5F"));
    box.SetFloorHeightSetting(nullptr);
    box.SetFloorName("9F");
    // Without a table there is no first entry to fall back on either.
    EXPECT_EQ(box.FloorSelector()->Selected(), -1);
}

TEST_F(HeightInputsTest, FailingFloorTableKeepsTheHeightAsWritten)
{
    for (bool throws : { false, true }) {
        FloorHeightComboBox box;
        box.SetFloorHeightSetting(std::make_shared<BrokenFloors>(throws));
        // Makes sure that a floor is selected at the start, so that -1 further down proves the
        // failed lookup cleared it.
        ASSERT_EQ(box.FloorName(), QStringLiteral("1F")) << throws;
        box.SetBaseHeight(5200);
        EXPECT_EQ(box.FloorSelector()->Selected(), -1) << throws;
        // With no floor selected the height is taken as absolute, so neither 123456 nor the floor
        // name from the failed call may show up.
        EXPECT_EQ(box.FloorHeight(), 5200.0) << throws;
        EXPECT_EQ(box.BaseHeight(), 5200.0) << throws;
        box.SetFloorName("2F");
        box.SetBaseHeightFloorLock(6000);
        // On 2F, 6000 becomes 6000 - 4000 = 2000 when the second lookup works. If it throws, the
        // height stays 6000, and the exception must not leave the setter.
        EXPECT_EQ(box.FloorHeight(), throws ? 6000.0 : 2000.0) << throws;
        box.SetBaseHeight(std::nan(""));
        EXPECT_EQ(box.FloorHeight(), throws ? 6000.0 : 2000.0) << "NaN is refused";
    }
}

TEST_F(HeightInputsTest, FloorHeightHistoryTakesWholeHeights)
{
    FloorHeightComboBox box;
    // Fractions are refused here, whereas HeightComboBox takes 1250.5 into its history.
    box.AddHeightHistory(1234.5);
    EXPECT_TRUE(box.GetHeightHistory().isEmpty());
    box.AddHeightHistory(1200);
    // 1e300 is finite and has no fraction, so refusing it takes a range check besides the test for
    // whole numbers.
    for (double bad : { std::nan(""), 1e300, -1e300, std::numeric_limits<double>::infinity() })
        box.AddHeightHistory(bad);
    EXPECT_EQ(box.GetHeightHistory(), QList<double>({ 1200 }));
    EXPECT_EQ(ItemTexts(*box.HeightBox()), QStringList({ "1200" }));
    box.SetHeightHistory({});
    EXPECT_EQ(box.GetHeightHistory(), QList<double>({ 0 }));

    QSignalSpy changed(&box, &FloorHeightComboBox::SelectedChanged);
    box.SetFloorHeightSetting(Orvane::SampleHost::FloorHeights());
    box.SetFloorHeight(700);
    EXPECT_GE(changed.count(), 2); // the floor selection and the height
}

TEST_F(HeightInputsTest, RadiusAndDiameterSwitch)
{
    RadiusTextBox box;
    EXPECT_EQ(box.size(), QSize(130, 22));
    EXPECT_EQ(box.TextBox()->geometry(), QRect(50, 0, 80, 22));
    box.SetRadius(50);
    double seenInHandler = -1;
    // Reads the box inside the handler, because checking afterwards could not tell whether the
    // signal came before or after the conversion.
    QObject::connect(&box, &RadiusTextBox::SelectedChanged, [&] { seenInHandler = box.TextBox()->ValueDouble(); });
    box.SetIsDiameter(true);
    EXPECT_EQ(box.TextBox()->ValueDouble(), 100.0);
    EXPECT_EQ(seenInHandler, 100.0) << "handlers run after the conversion";
    EXPECT_EQ(box.Radius(), 50.0);
    EXPECT_EQ(box.Diameter(), 100.0);
    // Switching back through the selector must convert as the setter does, halving 100 to 50.
    box.ModeSelector()->SetSelected(0); // as the user's choice does
    EXPECT_EQ(box.TextBox()->ValueDouble(), 50.0);
    EXPECT_FALSE(box.IsDiameter());
    // The box is in radius mode, so a diameter of 30 is stored as 15.
    box.SetDiameter(30);
    EXPECT_EQ(box.TextBox()->ValueDouble(), 15.0);
    box.SetDiameter(std::nan(""));
    EXPECT_EQ(box.Radius(), 15.0);

    box.SetHeaderLabel("(A)");
    EXPECT_EQ(box.ModeSelector()->ItemArray(), QStringList({ "Radius(A)", "Diameter(A)" }));
    // Replacing the texts rebuilds the entries, and the chosen mode has to survive that.
    EXPECT_EQ(box.ModeSelector()->Selected(), 0);
    box.SetLabelWidth(70);
    EXPECT_EQ(box.ModeSelector()->width(), 70);
    // The text box takes what the label leaves: 130 - 70 = 60. A negative label width counts as 0
    // and gives it the full 130.
    EXPECT_EQ(box.TextBox()->geometry(), QRect(70, 0, 60, 22));
    box.SetLabelWidth(-5);
    EXPECT_EQ(box.TextBox()->geometry(), QRect(0, 0, 130, 22));
    box.SetReadOnly(true);
    EXPECT_TRUE(box.TextBox()->ReadOnly());
}

TEST_F(HeightInputsTest, LeaveIsTheFocusLeavingTheBox)
{
    QWidget window;
    auto* radius = new RadiusTextBox(&window);
    auto* other = new QLineEdit(&window);
    other->move(0, 40);
    window.show();
    window.activateWindow();
    // Focus events depend on the window being active, so the test stops here if that does not
    // happen.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    QSignalSpy leave(radius, &RadiusTextBox::Leave);
    radius->setFocus(Qt::TabFocusReason);
    // Focus given to the panel must pass on to its inner text box. The count of 1 below also shows
    // that this hand-over is not reported as leaving.
    ASSERT_TRUE(radius->TextBox()->Focused());
    other->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(leave.count(), 1);
}

TEST_F(HeightInputsTest, CheckBoxesFillColumnsTopDown)
{
    CheckBoxes boxes;
    boxes.resize(400, 70);
    boxes.show();
    for (int i = 0; i < 7; ++i)
        boxes.AddCheckBox(QStringLiteral("k%1").arg(i), QStringLiteral("Box %1").arg(i), i % 2 == 0, i == 0);
    // 3 rows of 22: columns of 3, 3 and 1.
    const auto box = [&](int i) { return boxes.Items().at(i).Box; };
    // Slots fill downwards before moving right. A height of 70 holds three rows of 22, so box 2
    // sits at y = 44 and box 3 starts the second column.
    EXPECT_EQ(box(0)->pos(), QPoint(0, 0));
    EXPECT_EQ(box(2)->pos(), QPoint(0, 44));
    EXPECT_EQ(box(2)->height(), 22);
    EXPECT_EQ(box(3)->y(), 0);
    EXPECT_EQ(box(6)->y(), 0);
    EXPECT_GT(box(6)->x(), box(3)->x());
    // The penetrating box 0 does not widen the first column.
    const int column1 = std::max(box(1)->width(), box(2)->width());
    EXPECT_EQ(box(3)->x(), column1);
    const int glyph = box(1)->style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, box(1));
    EXPECT_GE(box(1)->width(), 16 + glyph);

    boxes.SetBlankSizeOfColumn(10);
    EXPECT_EQ(box(3)->x(), column1) << "the gap waits for the next layout";
    boxes.PerformLayout();
    EXPECT_EQ(box(3)->x(), column1 + 10);

    // A blank takes a slot; hidden boxes keep theirs.
    boxes.SetVisible("k1", false);
    boxes.PerformLayout();
    // Box 1 is hidden but still holds the second slot, so box 2 does not move up.
    EXPECT_EQ(box(2)->pos(), QPoint(0, 44));
    boxes.AddBlank("gap");
    EXPECT_EQ(boxes.CheckKeys(), QStringList({ "k0", "k1", "k2", "k3", "k4", "k5", "k6" }));
    // A blank has no check state: it reads as unchecked, ignores being set, and is left out of the
    // keys. An unknown key also reads as unchecked.
    EXPECT_FALSE(boxes.Checked("gap"));
    boxes.SetChecked("gap", true);
    EXPECT_FALSE(boxes.Checked("gap"));
    EXPECT_FALSE(boxes.Checked("nothing"));
    EXPECT_FALSE(boxes.Visible("k1"));
    EXPECT_TRUE(boxes.Enabled("k2"));
    boxes.SetCheckAll(true);
    // Checking all includes hidden boxes, and k1 was hidden above.
    EXPECT_TRUE(boxes.Checked("k1"));
    // Later entries move up by one, so index 3 is now k4. It takes over the slot at the top of the
    // second column without a call to PerformLayout.
    boxes.RemoveCheckBox("k3");
    EXPECT_EQ(boxes.findChild<QWidget*>("k3"), nullptr);
    EXPECT_EQ(box(3)->objectName(), QStringLiteral("k4"));
    EXPECT_EQ(box(3)->pos(), QPoint(column1 + 10, 0));

    // Lower than one row: nothing is placed.
    CheckBoxes low;
    low.resize(200, 21);
    low.show();
    CheckBox* only = low.AddCheckBox("a", "A", false);
    // The odd position serves as a marker: if the layout placed the box after all, it would no
    // longer be at (33,33).
    only->move(33, 33);
    low.PerformLayout();
    EXPECT_EQ(only->pos(), QPoint(33, 33));
}

TEST_F(HeightInputsTest, CheckBoxesScale)
{
    CheckBoxes boxes;
    boxes.resize(200, 66);
    boxes.show();
    boxes.SetBlankSizeOfColumn(5);
    for (int i = 0; i < 4; ++i)
        boxes.AddCheckBox(QStringLiteral("k%1").arg(i), "X", false);
    // 66 / 22 gives three rows, so the fourth box opens a second column.
    EXPECT_EQ(boxes.Items().at(3).Box->y(), 0);
    boxes.ScaleControl(QSizeF(1.5, 1.5));
    EXPECT_EQ(boxes.height(), 99);
    EXPECT_EQ(boxes.BlankSizeOfColumn(), 8); // 7.5 to even
    // Row height scales along with the panel: 22 * 1.5 = 33 and 66 * 1.5 = 99, so there are still
    // three rows.
    EXPECT_EQ(boxes.Items().at(1).Box->geometry().y(), 33);
    EXPECT_EQ(boxes.Items().at(1).Box->height(), 33);
    boxes.ScaleControl(QSizeF(std::nan(""), 1));
    // One NaN component rejects the whole factor, and the earlier scale stays in force.
    EXPECT_EQ(boxes.ScaleFactor(), QSizeF(1.5, 1.5));
}

TEST_F(HeightInputsTest, HandlersDeletingTheControlEndCleanly)
{
    auto* radius = new RadiusTextBox;
    QPointer<RadiusTextBox> guard(radius);
    // The handler deletes the sender while its signal is still being emitted, so the setter must
    // not touch the object once the signal returns.
    QObject::connect(radius, &RadiusTextBox::SelectedChanged, [radius] { delete radius; });
    radius->SetIsDiameter(true);
    // QPointer becomes null when its object is destroyed, which proves that the handler ran.
    EXPECT_TRUE(guard.isNull());
}

} // namespace
