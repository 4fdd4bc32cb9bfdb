/*
 * Drives composite panels the way a program and its user would, then compares what comes out: the
 * order of emitted signals, child geometry, painted pixels and clip regions. Input arrives as
 * synthetic key, wheel and mouse events sent straight to a control, while painting is checked by
 * rendering into an image. The tests build their own objects and share no variables, so they can
 * run in any order. Inside a test the steps do build on each other, because signal logs, counters
 * and selections carry over from one block to the next. The last test covers the sample floor
 * table and needs no widget.
 */
#include "Forms/Controls/buttons/FlatButton.h"
#include "Forms/Controls/panels/CustomComboBox.h"
#include "Forms/Controls/panels/PartsSearchTargetWithLabel.h"
#include "Forms/Controls/panels/PartsSearchTargetWithRadioButton.h"
#include "Forms/Controls/panels/RadioGroupBox.h"
#include "Forms/Controls/panels/Wire.h"
#include "Forms/Controls/trees/ThreeStateCheckTreeView.h"
#include "OrvaneSampleHost.h"
#include "host/FloorHeightSetting.h"
#include "platform/SystemColors.h"
#include "support/OrvaneTest.h"

#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>
#include <QWheelEvent>

#include <cmath>

using namespace Orvane::Forms::Controls;
using Orvane::Forms::ButtonState;
using Orvane::Forms::ControlPaint;
using Orvane::Test::OrvaneTest;
using Orvane::Test::SendMouse;

namespace {

using CompositesTest = OrvaneTest;

TEST_F(CompositesTest, CustomComboBoxKeysWheelAndPress)
{
    CustomComboBox box;
    box.show();
    QStringList log;
    QObject::connect(&box, &CustomComboBox::NextItem, [&] { log << "next"; });
    QObject::connect(&box, &CustomComboBox::PrevItem, [&] { log << "prev"; });
    QObject::connect(&box, &CustomComboBox::DropDown, [&] { log << "drop"; });
    struct Key {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        const char* expected; // nullptr: left to the normal processing
    };
    // Shift+Right and Ctrl+Down are in the table because a modifier must turn off the stepping
    // that the bare arrow keys do.
    for (const Key& k : { Key { Qt::Key_Right, Qt::NoModifier, "next" }, Key { Qt::Key_Down, Qt::NoModifier, "next" },
             Key { Qt::Key_Left, Qt::NoModifier, "prev" }, Key { Qt::Key_Up, Qt::NoModifier, "prev" },
             Key { Qt::Key_Right, Qt::ShiftModifier, nullptr }, Key { Qt::Key_Down, Qt::ControlModifier, nullptr },
             Key { Qt::Key_A, Qt::NoModifier, nullptr } }) {
        log.clear();
        QKeyEvent press(QEvent::KeyPress, k.key, k.modifiers);
        QApplication::sendEvent(&box, &press);
        // Comparing the whole log, not just its last entry, also catches a signal that fires twice
        // for one key.
        EXPECT_EQ(log, k.expected ? QStringList { k.expected } : QStringList {}) << k.key;
        // Qt creates a key event already accepted, so false for the remaining keys means the
        // control ignored the event and a parent could still handle it.
        EXPECT_EQ(press.isAccepted(), k.expected != nullptr) << k.key;
    }

    log.clear();
    // Rolling down gives a negative delta and steps to the next item. One notch is 120, so -240 is
    // two notches in one event, yet it counts as one step: three events, three log entries.
    for (int delta : { -120, 120, -240 }) {
        QWheelEvent wheel(QPointF(5, 5), box.mapToGlobal(QPointF(5, 5)), QPoint(), QPoint(0, delta), Qt::NoButton,
            Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(&box, &wheel);
    }
    EXPECT_EQ(log, QStringList({ "next", "prev", "next" }));

    log.clear();
    // The right button shows the pressed look without opening the list; the left press below is
    // what emits DropDown.
    SendMouse(&box, QEvent::MouseButtonPress, QPoint(5, 5), Qt::RightButton, Qt::RightButton);
    EXPECT_EQ(box.PaintState(), ButtonState::Pressed);
    EXPECT_TRUE(log.isEmpty());
    SendMouse(&box, QEvent::MouseButtonRelease, QPoint(5, 5), Qt::RightButton, Qt::NoButton);
    SendMouse(&box, QEvent::MouseButtonPress, QPoint(5, 5), Qt::LeftButton, Qt::LeftButton);
    EXPECT_EQ(log, QStringList({ "drop" }));
    SendMouse(&box, QEvent::MouseButtonRelease, QPoint(5, 5), Qt::LeftButton, Qt::NoButton);
    // The state after release is left open, since the test just requires that the pressed look is
    // gone.
    EXPECT_NE(box.PaintState(), ButtonState::Pressed);
}

TEST_F(CompositesTest, CustomComboBoxDrawItemGetsItemBoundsAndStateColours)
{
    using Orvane::Platform::DrawItemState;
    using Orvane::Platform::SystemColors;
    QWidget window;
    auto* other = new QPushButton(&window);
    auto* box = new CustomComboBox(&window);
    box->move(0, 40);
    window.show();
    // Focus goes to the sibling first, so that the first rendering shows the box without focus and
    // its state can be compared with None.
    other->setFocus();
    struct Seen {
        QRect bounds;
        int index = 0;
        Orvane::Platform::DrawItemStates state;
        QColor fore, back;
        QRect clip;
    } seen;
    // The handler copies the values out because the assertions run after painting has ended. Each
    // rendering overwrites the previous copy.
    QObject::connect(box, &CustomComboBox::DrawItem, [&](Orvane::Platform::DrawItemEventArgs& e) {
        seen = { e.Bounds(), e.Index(), e.State(), e.ForeColor(), e.BackColor(),
            e.Graphics().clipBoundingRect().toRect() };
        // The fill reaches far beyond the control on every side, so red pixels outside the item
        // bounds would show that the painter was not clipped.
        e.Graphics().fillRect(QRect(-50, -50, 500, 500), Qt::red); // only the item rectangle takes it
    });
    QImage image = Orvane::Test::RenderWidget(*box);
    EXPECT_EQ(seen.bounds, ControlPaint::GetComboBoxItemBounds(box->rect()));
    EXPECT_EQ(seen.clip, seen.bounds);
    // With no item selected, DrawItem is still raised, and the index is then -1.
    EXPECT_EQ(seen.index, -1);
    EXPECT_EQ(seen.state, DrawItemState::None);
    EXPECT_EQ(seen.fore, SystemColors::WindowText());
    EXPECT_EQ(Orvane::Test::ColorBounds(image, Qt::red), seen.bounds);

    // The box must be rendered again after each change of state, as the values in seen come from
    // the latest paint.
    box->setFocus();
    Orvane::Test::RenderWidget(*box);
    EXPECT_EQ(seen.state, DrawItemState::Focus);
    EXPECT_EQ(seen.fore, SystemColors::HighlightText());
    EXPECT_EQ(seen.back, SystemColors::Highlight());

    box->setEnabled(false);
    Orvane::Test::RenderWidget(*box);
    // The state is exactly Disabled: the Focus flag from the previous step must be gone, and the
    // colours change from highlight to grey text on the control colour.
    EXPECT_EQ(seen.state, DrawItemState::Disabled);
    EXPECT_EQ(seen.fore, SystemColors::GrayText());
    EXPECT_EQ(seen.back, SystemColors::Control());
}

TEST_F(CompositesTest, RadioGroupBoxIndexesRunAgainstChildOrder)
{
    RadioGroupBox group;
    EXPECT_EQ(group.size(), QSize(150, 78));
    // Called while the group is empty, to show that an index with no child behind it is harmless
    // at that point.
    group.SetSelectedIndex(0); // no children: nothing
    auto* a = new QRadioButton("A", &group);
    auto* b = new QRadioButton("B", &group);
    auto* c = new QRadioButton("C", &group);
    int changes = 0;
    QObject::connect(&group, &RadioGroupBox::SelectedChanged, [&] { ++changes; });

    // Index 0 is the child added last, so with A, B and C in creation order the indexes are C = 0,
    // B = 1 and A = 2.
    EXPECT_EQ(group.GetRadioButtonIndex(c), 0);
    EXPECT_EQ(group.GetRadioButtonIndex(a), 2);
    EXPECT_EQ(group.SelectedIndex(), -1);
    group.SetSelectedIndex(2);
    EXPECT_TRUE(a->isChecked());
    EXPECT_EQ(group.SelectedRadioButton(), a);
    EXPECT_EQ(changes, 1);
    // Checking C also unchecks A through Qt's auto-exclusive siblings. Two buttons toggle, but the
    // group reports one change, so the counter goes from 1 to 2.
    c->setChecked(true); // by code, not through the group box
    EXPECT_EQ(group.SelectedIndex(), 0);
    EXPECT_EQ(changes, 2);

    // Out of range clears the selection; a non-radio child changes nothing.
    group.SetSelectedIndex(7);
    EXPECT_EQ(group.SelectedRadioButton(), nullptr);
    EXPECT_EQ(group.SelectedIndex(), -1);
    group.SetSelectedRadioButton(b);
    auto* label = new QLabel("note", &group);
    // The label counts as a child too. As the newest one it takes index 0 and pushes B from 1 to
    // 2, so indexes are not stable while children are being added.
    EXPECT_EQ(group.GetRadioButtonIndex(label), 0);
    EXPECT_EQ(group.GetRadioButtonIndex(b), 2);
    // Index 0 now names the label, so B has to stay checked.
    group.SetSelectedIndex(0);
    EXPECT_TRUE(b->isChecked());
    QRadioButton stranger;
    // Both a button outside the group and a null pointer give -1, the same value that
    // SelectedIndex uses for no selection.
    EXPECT_EQ(group.GetRadioButtonIndex(&stranger), -1);
    EXPECT_EQ(group.GetRadioButtonIndex(nullptr), -1);

    // A removed button is no longer watched.
    const int before = changes;
    delete label;
    // Without a parent the group no longer owns A, which is why the test deletes it by hand
    // further down.
    a->setParent(nullptr);
    a->setChecked(true);
    EXPECT_EQ(changes, before);
    delete a;
    // Buttons made with the group as parent are watched once the loop ran.
    auto* d = new QRadioButton("D", &group);
    // Runs the pending events so that the group notices D before it is checked.
    Orvane::Test::ProcessEvents();
    d->setChecked(true);
    EXPECT_EQ(changes, before + 1);
}

TEST_F(CompositesTest, RadioGroupBoxHideBorderPaintsNothingOfItsOwn)
{
    RadioGroupBox group;
    group.setTitle("Title");
    group.show();
    const QImage shown = Orvane::Test::RenderWidget(group);
    group.SetHideBorder(true);
    const QImage hidden = Orvane::Test::RenderWidget(group);
    EXPECT_NE(Orvane::Test::InkBounds(shown, Qt::transparent), QRect());
    const QColor window = group.palette().color(QPalette::Window);
    // Only the background is left.
    QImage background(hidden.size(), QImage::Format_ARGB32);
    background.fill(window);
    // The hidden rendering is measured against a plain filled image of the same size, so the
    // result does not depend on what InkBounds returns for a uniform picture.
    EXPECT_EQ(Orvane::Test::InkBounds(hidden, window), Orvane::Test::InkBounds(background, window));
}

TEST_F(CompositesTest, WireRibbonFollowsThePoints)
{
    // The ends are (10,10) and (110,70), so the middle is ((10+110)/2, (10+70)/2) = (60,40). An
    // S-shaped ribbon crosses the straight line there, which makes it a point that must be
    // covered.
    const QRegion ribbon = Wire::RibbonRegion({ QPoint(10, 10), QPoint(110, 70) });
    EXPECT_FALSE(ribbon.isEmpty());
    EXPECT_TRUE(ribbon.contains(QPoint(60, 40))); // the middle point
    // The same x but 20 pixels higher lies off the ribbon, which rules out a region that simply
    // fills the bounding rectangle.
    EXPECT_FALSE(ribbon.contains(QPoint(60, 20)));
    EXPECT_FALSE(ribbon.contains(QPoint(15, 60)));
    // The S: near the start it runs above the straight line, near the end below.
    EXPECT_GE(ribbon.boundingRect().top(), 8);
    // The limits 8 and 72 allow the ribbon to reach two pixels past the end points at y 10 and y
    // 70.
    EXPECT_LE(ribbon.boundingRect().bottom(), 72);

    Wire wire;
    // A new Wire already has a region, built from a default pair of points.
    EXPECT_EQ(wire.Region(), Wire::RibbonRegion({ QPoint(320, 200), QPoint(433, 263) }));
    wire.SetConnectLine(QList<QPoint> { QPoint(10, 10), QPoint(110, 70), QPoint(5, 90) });
    EXPECT_EQ(wire.Region(), ribbon) << "a last unpaired point is ignored";
    // Points are read in pairs, each pair giving its own ribbon. The second runs from (10,100) to
    // (110,140), so its middle is (60,120), and the first must remain in the combined region.
    wire.SetConnectLine(QList<QPoint> { QPoint(10, 10), QPoint(110, 70), QPoint(10, 100), QPoint(110, 140) });
    EXPECT_TRUE(wire.Region().contains(QPoint(60, 120)));
    EXPECT_TRUE(wire.Region().contains(QPoint(60, 40)));
    // Right to left and upward ribbons are ribbons too; no pair shows nothing.
    EXPECT_TRUE(Wire::RibbonRegion({ QPoint(110, 70), QPoint(10, 10) }).contains(QPoint(60, 40)));
    // A single point forms no pair, so the region from the earlier call must be emptied, not kept.
    wire.SetConnectLine(QList<QPoint> { QPoint(1, 1) });
    EXPECT_TRUE(wire.Region().isEmpty());
    EXPECT_FALSE(wire.mask().contains(QPoint(0, 0)));
}

TEST_F(CompositesTest, PartsSearchPanelsLayOutTheTreeAndItsButtons)
{
    PartsSearchTarget::PartsSearchTargetGeneral general;
    EXPECT_EQ(general.size(), QSize(350, 400));
    // The tree leaves 4 pixels of the width and 32 of the height: 350 - 4 = 346 and 400 - 32 =
    // 368. The buttons sit in the strip below it, starting 25 pixels above the bottom edge.
    EXPECT_EQ(general.TreeView()->geometry(), QRect(2, 4, 346, 368));
    EXPECT_EQ(general.CheckAllButton()->geometry(), QRect(199, 375, 75, 22));
    // The tree must hold the panel's own button object, because the click further down relies on
    // that link.
    EXPECT_EQ(general.TreeView()->CheckAllButton(), general.CheckAllButton());
    EXPECT_EQ(general.TreeView()->Indent(), 19);
    EXPECT_EQ(general.CheckAllButton()->ButtonText(), QStringLiteral("すべて選択"));
    EXPECT_FALSE(general.ExpandAllButton()->FlatStyle());
    // Shown before resizing, because Qt holds back the resize event of a hidden widget until it is
    // shown.
    general.show();
    general.resize(450, 500);
    EXPECT_EQ(general.TreeView()->geometry(), QRect(2, 4, 446, 468));
    // After growing by 100 in both directions, this button keeps its left edge and moves down with
    // the bottom, while the uncheck button below also follows the right edge: 374 + 75 = 449 of
    // 450.
    EXPECT_EQ(general.ExpandAllButton()->geometry(), QRect(1, 475, 22, 22));
    EXPECT_EQ(general.UncheckAllButton()->geometry(), QRect(374, 475, 75, 22));

    // The tree reacts to the panel's buttons.
    auto nodes = general.TreeView()->Nodes();
    const TreeNode n = nodes.Add("pipes", "Pipes");
    // The node starts explicitly unchecked, so that the checked state afterwards can come from the
    // click alone.
    general.TreeView()->SetCheckBoxState(n, ThreeStateCheckTreeView::CheckBoxState::Unchecked);
    Orvane::Test::Click(general.CheckAllButton(), QPoint(10, 10));
    EXPECT_TRUE(ThreeStateCheckTreeView::IsCheckBoxChecked(n));

    PartsSearchTarget::PartsSearchTargetWithLabel withLabel;
    // QRect::bottom() is the last row inside the rectangle, so adding 1 gives the first row below
    // the label. Taking it from the label keeps the test independent of the font height.
    const int b = withLabel.Label()->geometry().bottom() + 1;
    EXPECT_EQ(withLabel.Label()->pos(), QPoint(6, 11));
    EXPECT_EQ(withLabel.General()->geometry(), QRect(0, b, 350, 400 - b));
    withLabel.show();
    withLabel.resize(300, 300);
    EXPECT_EQ(withLabel.General()->geometry(), QRect(0, b, 300, 300 - b));
    EXPECT_EQ(withLabel.TreeView(), withLabel.General()->TreeView());

    PartsSearchTarget::PartsSearchTargetWithRadioButton withRadio;
    EXPECT_EQ(withRadio.General()->geometry(), QRect(0, 22, 350, 378));
    EXPECT_TRUE(withRadio.LeftRadioButtonChecked());
    EXPECT_EQ(withRadio.LeftRadioButton()->text(), QStringLiteral("区分"));
    QSignalSpy leftChanged(
        &withRadio, &PartsSearchTarget::PartsSearchTargetWithRadioButton::LeftRadioButtonCheckedChanged);
    QSignalSpy rightChanged(
        &withRadio, &PartsSearchTarget::PartsSearchTargetWithRadioButton::RightRadioButtonCheckedChanged);
    // One call switches both buttons, and each side reports its change once.
    withRadio.SetRightRadioButtonChecked(true);
    EXPECT_FALSE(withRadio.LeftRadioButtonChecked());
    EXPECT_EQ(leftChanged.count(), 1);
    EXPECT_EQ(rightChanged.count(), 1);
    // Qt ignores setChecked(false) on the checked button of an auto-exclusive group, so this
    // setter has to do more than pass the value on.
    withRadio.SetRightRadioButtonChecked(false);
    EXPECT_FALSE(withRadio.RightRadioButtonChecked());
    // Set on the outer panel, the mode must arrive at the tree nested inside it.
    withRadio.SetDrawMode(TreeViewDrawMode::OwnerDrawText);
    EXPECT_EQ(withRadio.TreeView()->DrawMode(), TreeViewDrawMode::OwnerDrawText);
}

TEST_F(CompositesTest, SampleFloorTable)
{
    const auto floors = Orvane::SampleHost::FloorHeights();
    // Stops here on a wrong count, because the index computed below would otherwise point at the
    // wrong entry or outside the list.
    ASSERT_EQ(floors->FloorCount(), 6);
    EXPECT_EQ(floors->GetNamesArray().first(), QStringLiteral("RF"));
    // Names run from the top floor down while floor numbers count up from the bottom. With six
    // floors, number 0 is entry 6 - 0 - 1 = 5, the last one.
    EXPECT_EQ(
        floors->GetNamesArray().at(floors->FloorCount() - floors->CurrentFloorNo() - 1), floors->CurrentFloorName());
    struct Case {
        double value;
        const char* floor;
        double relative;
    };
    // The height returned is relative to the floor found: 5000 on 2F gives 500, so 2F starts at
    // 4500. -5000 lies below the start of B1F at -4200 and still belongs to it, with a negative
    // height of -800.
    for (const Case& c :
        { Case { 5000, "2F", 500 }, Case { 0, "1F", 0 }, Case { -5000, "B1F", -800 }, Case { 20000, "RF", 4100 } }) {
        QString name;
        double height = 0;
        EXPECT_EQ(floors->GetReviceHeight(c.value, name, height), 0);
        EXPECT_EQ(name, QString(c.floor)) << c.value;
        EXPECT_DOUBLE_EQ(height, c.relative) << c.value;
    }
    QString name = "kept";
    double height = 7;
    // A negative result signals failure, and the caller's name must then be untouched.
    EXPECT_LT(floors->GetReviceHeight(std::nan(""), name, height), 0);
    EXPECT_EQ(name, QStringLiteral("kept"));
    // 3F starts at 8300, so 9000 becomes 700. An unknown floor name has no base to subtract, and
    // the height comes back unchanged.
    EXPECT_DOUBLE_EQ(floors->GetReviceHeightFromFloor(9000, "3F"), 700);
    EXPECT_DOUBLE_EQ(floors->GetReviceHeightFromFloor(9000, "no such floor"), 9000);
}

} // namespace
