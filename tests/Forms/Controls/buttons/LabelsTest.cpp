/*
 * Checks the small label and button controls: radio groups, close and caption buttons, title
 * strips, caret and scrolling labels, value labels, and the colour button with its drop-down
 * palette. The tests drive the widgets with synthetic mouse and key events, then look at state
 * getters, the order of signals or pixels of the rendered widget. Expected geometry is largely
 * worked out from the control's size, so a change of layout shows up as coordinates that no longer
 * match. Several handlers delete the sender, a sibling or the window, which obliges the controls
 * to check what still exists after raising a signal.
 */
#include "support/OrvaneTest.h"

#include "Forms/ControlPaint.h"
#include "Forms/Controls/buttons/CaretLabel.h"
#include "Forms/Controls/buttons/CheckBox.h"
#include "Forms/Controls/buttons/CloseButton.h"
#include "Forms/Controls/buttons/ColorLabel.h"
#include "Forms/Controls/buttons/DockingHideButton.h"
#include "Forms/Controls/buttons/EdgeMarkLabel.h"
#include "Forms/Controls/buttons/FlatOffsetButton.h"
#include "Forms/Controls/buttons/FlatPinButton.h"
#include "Forms/Controls/buttons/FlatRadioButton.h"
#include "Forms/Controls/buttons/Label.h"
#include "Forms/Controls/buttons/MiniTitle.h"
#include "Forms/Controls/buttons/RGBColorButton.h"
#include "Forms/Controls/buttons/RadioButton.h"
#include "Forms/Controls/buttons/ScrollLabel.h"
#include "Forms/Controls/buttons/TitleLabel.h"
#include "Forms/Controls/palettes/DropDownFormRGBColorPalette.h"
#include "OrvaneSampleHost.h"
#include "host/Colors.h"
#include "host/DpiHelper.h"
#include "host/Services.h"
#include "platform/SystemColors.h"
#include "platform/TextRenderer.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QMetaClassInfo>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <memory>

#include <string>
#include <vector>

namespace {

using namespace Orvane;
using namespace Orvane::Forms::Controls;
using Orvane::Forms::ButtonState;
using Orvane::Forms::ControlPaint;
using Orvane::Test::OrvaneTest;
namespace Fixture = Orvane::Test;

// Pure white and pure blue, so background and drawn parts can be told apart by an exact colour
// match.
const QColor kBack(255, 255, 255);
const QColor kFore(0, 0, 255);

// The last argument is the set of buttons held after the event: a press reports the left button as
// down, and the release below reports none.
void Press(QWidget* w, QPoint p)
{
    Fixture::SendMouse(w, QEvent::MouseButtonPress, p, Qt::LeftButton, Qt::LeftButton);
}

void Release(QWidget* w, QPoint p)
{
    Fixture::SendMouse(w, QEvent::MouseButtonRelease, p, Qt::LeftButton, Qt::NoButton);
}

void Leave(QWidget* w)
{
    QEvent e(QEvent::Leave);
    QApplication::sendEvent(w, &e);
}

// Sets the colours through the widget's own roles, which can differ between widget classes, so
// that kBack and kFore reach the roles it really uses.
void UseColours(QWidget& w)
{
    QPalette p = w.palette();
    p.setColor(w.backgroundRole(), kBack);
    p.setColor(w.foregroundRole(), kFore);
    w.setPalette(p);
}

// Property categories are stored as class info keyed by the property's name. A missing entry gives
// an empty string and not a null pointer, so EXPECT_STREQ fails with readable text.
const char* CategoryOf(const QObject& o, const char* property)
{
    const int index = o.metaObject()->indexOfClassInfo(property);
    return index < 0 ? "" : o.metaObject()->classInfo(index).value();
}

class LabelsTest : public OrvaneTest { };

// ---------------------------------------------------------------- radio buttons

TEST_F(LabelsTest, RadioButtonsGroupByTheirParentOnly)
{
    // Both panels sit in one window, so if b[0] lost its check, the group would have been searched
    // wider than the direct parent.
    QWidget window;
    auto* panelA = new QWidget(&window);
    auto* panelB = new QWidget(&window);
    QList<FlatRadioButton*> a, b;
    for (int i = 0; i < 3; ++i)
        a << new FlatRadioButton(panelA);
    for (int i = 0; i < 2; ++i)
        b << new FlatRadioButton(panelB);
    a[0]->SetChecked(true);
    b[0]->SetChecked(true);

    // One list shared by the three buttons keeps the order of events between them. The sign shows
    // the state the handler saw, plus for checked. The base class signal is connected too, so its
    // absence from the list proves that it is not raised.
    std::vector<std::string> events;
    for (int i = 0; i < 3; ++i) {
        const std::string n = std::to_string(i);
        // i and n are captured by value because the handlers run after the loop, when both are
        // gone; what is captured by reference outlives the clicks.
        QObject::connect(a[i], &FlatRadioButton::CheckedChanged,
            [&, i, n] { events.push_back("changed" + n + (a[i]->Checked() ? "+" : "-")); });
        QObject::connect(a[i], &FlatRadioButton::ButtonClick, [&, n] { events.push_back("click" + n); });
        QObject::connect(a[i], &FlatButton::CheckedChange, [&] { events.push_back("base CheckedChange"); });
    }

    Fixture::Click(a[1], a[1]->rect().center());
    EXPECT_FALSE(a[0]->Checked());
    EXPECT_TRUE(a[1]->Checked());
    EXPECT_FALSE(a[2]->Checked());
    EXPECT_TRUE(b[0]->Checked()) << "another panel's group is not touched";
    // The group is cleared before the newly checked button reports.
    EXPECT_EQ(events, (std::vector<std::string> { "changed0-", "changed1+", "click1" }));

    // Clicking the checked button again gives a click but no change, since no button altered its
    // state.
    events.clear();
    Fixture::Click(a[1], a[1]->rect().center());
    EXPECT_TRUE(a[1]->Checked()) << "a click keeps a checked radio button checked";
    EXPECT_EQ(events, (std::vector<std::string> { "click1" }));
}

TEST_F(LabelsTest, RadioButtonDefaultsAndAlignment)
{
    FlatRadioButton r;
    EXPECT_FALSE(r.FlatStyle());
    EXPECT_TRUE(r.CheckOnClick());
    EXPECT_EQ(r.TextHorizontalAlignment(), FlatButton::TextAlignment::Center);
    EXPECT_FALSE(r.TextAlignmentedLeft());
    // The two properties share one setting: the left flag sets Near, and choosing Far makes the
    // flag read false again.
    r.SetTextAlignmentedLeft(true);
    EXPECT_EQ(r.TextHorizontalAlignment(), FlatButton::TextAlignment::Near);
    r.SetTextHorizontalAlignment(FlatButton::TextAlignment::Far);
    EXPECT_FALSE(r.TextAlignmentedLeft());
    r.SetUseVisualStyleBackColor(true);
    // Setting this to true has no effect on a flat radio button; the getter still returns false.
    EXPECT_FALSE(r.UseVisualStyleBackColor());
    r.SetText(QStringLiteral("Supply"));
    EXPECT_EQ(r.ButtonText(), QStringLiteral("Supply"));
    EXPECT_STREQ(CategoryOf(r, "Text"), "3.テキスト");
    EXPECT_STREQ(CategoryOf(r, "UseVisualStyleBackColor"), "9.その他");
}

TEST_F(LabelsTest, RadioButtonHandlerMayDeleteAGroupMember)
{
    // The panel owns both buttons. Qt takes a child off its parent's list when the child is
    // deleted early, so the handler's delete is not followed by a second one at the end.
    QWidget panel;
    QPointer<FlatRadioButton> first = new FlatRadioButton(&panel);
    QPointer<FlatRadioButton> second = new FlatRadioButton(&panel);
    first->SetChecked(true);
    // Unchecking the first deletes the one being checked.
    QObject::connect(first, &FlatRadioButton::CheckedChanged, [&] { delete second.data(); });
    // Checking the second unchecks the first, whose handler deletes the second in the middle of
    // its own click. The click code has to find this out before it sets or reports anything more
    // on that button.
    Fixture::Click(second, second->rect().center());
    EXPECT_TRUE(second.isNull());
    EXPECT_FALSE(first->Checked());
}

// ---------------------------------------------------------------- close button

TEST_F(LabelsTest, CloseButtonClosesOnlyAWindowParent)
{
    QWidget window;
    window.show();
    auto* onWindow = new CloseButton(&window);
    // A plain child widget is not a window, so the button placed on it has nothing to close.
    auto* userControl = new QWidget(&window);
    auto* nested = new CloseButton(userControl);
    int clicks = 0;
    // Both buttons are counted to show that closing takes the place of the usual click signal and
    // does not come in addition to it.
    QObject::connect(onWindow, &FlatButton::ButtonClick, [&] { ++clicks; });
    QObject::connect(nested, &FlatButton::ButtonClick, [&] { ++clicks; });

    EXPECT_EQ(onWindow->size(), QSize(15, 15));
    Fixture::Click(nested, nested->rect().center());
    EXPECT_TRUE(window.isVisible()) << "a close button on a user control closes nothing";
    Fixture::Click(onWindow, onWindow->rect().center());
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(clicks, 0) << "the close button raises nothing";
}

TEST_F(LabelsTest, CloseButtonDrawsATwoPixelCrossThatMovesWhenPressed)
{
    CloseButton b;
    UseColours(b);
    b.SetBackColor(kBack);
    b.SetForeColor(kFore);
    QImage idle = Fixture::RenderWidget(b);
    // The cross runs from (3, 3) to (R-4, B-4) = (11, 11), two pixels thick.
    EXPECT_TRUE(Fixture::IsColor(idle, 3, 3, kFore));
    // Two pixels thick means a second column beside the first, so (3, 3) and (4, 3) both carry the
    // line.
    EXPECT_TRUE(Fixture::IsColor(idle, 4, 3, kFore));
    EXPECT_TRUE(Fixture::IsColor(idle, 11, 11, kFore));
    EXPECT_TRUE(Fixture::IsColor(idle, 11, 3, kFore));
    EXPECT_TRUE(Fixture::IsColor(idle, 3, 11, kFore));
    // Halfway between the two upper ends the background shows through, which rules out a filled
    // square.
    EXPECT_TRUE(Fixture::IsColor(idle, 7, 3, kBack));
    EXPECT_TRUE(Fixture::IsColor(idle, 0, 0, kBack)) << "no frame while idle";

    // The hover makes the button hot, which brings the frame, and the press adds the shift. The
    // stroke that began at (3, 3) now runs from (4, 4) to (12, 12), so (3, 3) turns back into
    // background.
    Fixture::Hover(&b, QPoint(7, 7));
    Press(&b, QPoint(7, 7));
    const QImage pressed = Fixture::RenderWidget(b);
    EXPECT_TRUE(Fixture::IsColor(pressed, 0, 0, kFore)) << "framed while hot";
    EXPECT_TRUE(Fixture::IsColor(pressed, 14, 14, kFore));
    EXPECT_TRUE(Fixture::IsColor(pressed, 4, 4, kFore));
    EXPECT_TRUE(Fixture::IsColor(pressed, 12, 12, kFore)) << "the cross moved by (1, 1)";
    EXPECT_TRUE(Fixture::IsColor(pressed, 3, 3, kBack));
}

// ---------------------------------------------------------------- caption icon buttons

TEST_F(LabelsTest, CaptionIconButtonsTrackHotAndPressedAndClickOnRelease)
{
    DockingHideButton hide;
    FlatOffsetButton offset;
    FlatPinButton pin;
    // The casts give the list a single element type; the three buttons have different classes with
    // a common base.
    for (CaptionIconButton* b : { static_cast<CaptionIconButton*>(&hide), static_cast<CaptionIconButton*>(&offset),
             static_cast<CaptionIconButton*>(&pin) }) {
        SCOPED_TRACE(b->metaObject()->className());
        b->resize(16, 16);
        int clicks = 0;
        // The handler refers to a counter that lives for one pass of the loop, and the pin is
        // clicked once more after the loop. The connection is therefore cut at the end of the
        // pass; otherwise that click would write to a dead variable.
        const QMetaObject::Connection counting = QObject::connect(b, &CaptionIconButton::Click, [&] { ++clicks; });
        const QPoint in(8, 8), out(40, 8);

        EXPECT_EQ(b->PaintState(), ButtonState::Normal);
        Fixture::Hover(b, in);
        EXPECT_EQ(b->PaintState(), ButtonState::Hot);
        Press(b, in);
        EXPECT_EQ(b->PaintState(), ButtonState::Pressed);
        // The move carries the held left button, as a real drag does. Pressed needs the button to
        // be both held and hot, so outside its 16 pixels the face is Normal although the press
        // goes on.
        Fixture::SendMouse(b, QEvent::MouseMove, out, Qt::NoButton, Qt::LeftButton);
        EXPECT_EQ(b->PaintState(), ButtonState::Normal) << "held down but not hot";
        Release(b, out);
        EXPECT_EQ(clicks, 0) << "a release off the button is no click";

        // A press with no move before it (a tap) is pressed and clicks.
        Leave(b);
        Press(b, in);
        EXPECT_EQ(b->PaintState(), ButtonState::Pressed);
        Release(b, in);
        EXPECT_EQ(clicks, 1);
        // After a tap the button goes to Normal and not to Hot, even though the release was inside
        // it.
        EXPECT_EQ(b->PaintState(), ButtonState::Normal);

        b->setEnabled(false);
        EXPECT_EQ(b->PaintState(), ButtonState::Disabled);
        Fixture::Click(b, in);
        EXPECT_EQ(clicks, 1) << "a disabled button does not click";
        QObject::disconnect(counting);
    }
    // The loop left the pin disabled, and a disabled button would pass the next check without
    // proving anything.
    pin.setEnabled(true);
    Fixture::Click(&pin, QPoint(8, 8));
    EXPECT_FALSE(pin.Pushed()) << "a click does not push the pin";
    EXPECT_EQ(offset.Direction(), FlatOffsetButton::ScrollButton::Up);
}

// ---------------------------------------------------------------- title strips

TEST_F(LabelsTest, MiniTitleButtonsSitAtTheEndOfItsStrip)
{
    // n is half the strip's thickness, 22 / 2 = 11, and centring leaves (22 - 11) / 2 = 5. A
    // horizontal strip packs from the far end: close at 100 - 11 = 89, pin at 89 - 11 = 78. A
    // vertical strip packs from the top, close at 0 and pin at 11. With close hidden the pin takes
    // its place, yet a close rectangle is still returned. The two then coincide, so a hit test has
    // to look at the visibility flag too.
    struct Case {
        MiniTitle::DockStyle dock;
        bool showClose;
        QRect close, pin;
    };
    // A 100 x 22 strip (horizontal) or a 22 x 100 one (vertical); n = 11.
    const Case cases[] = {
        { MiniTitle::DockStyle::Top, true, { 89, 5, 11, 11 }, { 78, 5, 11, 11 } },
        { MiniTitle::DockStyle::Bottom, false, { 89, 5, 11, 11 }, { 89, 5, 11, 11 } },
        { MiniTitle::DockStyle::Left, true, { 5, 0, 11, 11 }, { 5, 11, 11, 11 } },
        { MiniTitle::DockStyle::None, false, { 5, 0, 11, 11 }, { 5, 0, 11, 11 } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.dock));
        // None is treated as vertical here, so an undocked strip is laid out from the top.
        const bool horizontal = c.dock == MiniTitle::DockStyle::Top || c.dock == MiniTitle::DockStyle::Bottom;
        const QRect client = horizontal ? QRect(0, 0, 100, 22) : QRect(0, 0, 22, 100);
        const MiniTitle::ButtonBounds b = MiniTitle::GetButtonBounds(client, horizontal, c.showClose);
        EXPECT_EQ(b.close, c.close);
        EXPECT_EQ(b.pin, c.pin);
    }

    QWidget window;
    window.resize(200, 100);
    window.show();
    // Declared after the window, so it is destroyed first and leaves the parent's child list. In
    // the other order the window would try to delete an object on the stack.
    MiniTitle title(&window);
    EXPECT_EQ(title.size(), QSize(80, 22));
    EXPECT_TRUE(title.ShowCloseButton());
    EXPECT_FALSE(title.ShowPinButton());
    EXPECT_FALSE(title.PushedPinButton());
    EXPECT_STREQ(CategoryOf(title, "ShowPinButton"), "MiniTitle");
    title.SetDock(MiniTitle::DockStyle::Top);
    EXPECT_EQ(title.geometry(), QRect(0, 0, 200, 22)) << "a top strip spans its parent";
    // The strip has to follow later resizes of its parent and not merely take the width it found
    // when it was docked.
    window.resize(300, 100);
    EXPECT_EQ(title.width(), 300);
}

TEST_F(LabelsTest, MiniTitleCloseButtonReportsBeforeTheWindowClosesAndPinToggles)
{
    QWidget window;
    window.resize(200, 100);
    window.show();
    auto* title = new MiniTitle(&window);
    title->SetDock(MiniTitle::DockStyle::Top);
    title->SetShowPinButton(true);
    // Taken after docking, because docking changes the strip's size and with it the place of the
    // buttons.
    const MiniTitle::ButtonBounds b = title->GetButtonBounds();

    // The pin changes its pushed state by itself with a full click, with no handler connected, and
    // leaves the window open.
    Fixture::Click(title, b.pin.center());
    EXPECT_TRUE(title->PushedPinButton());
    Fixture::Click(title, b.pin.center());
    EXPECT_FALSE(title->PushedPinButton());
    EXPECT_TRUE(window.isVisible());

    // A press on the button and a release elsewhere is no click.
    Fixture::Hover(title, b.close.center());
    Press(title, b.close.center());
    EXPECT_EQ(title->CloseButtonState(), ButtonState::Pressed);
    // The pointer leaves the close button while held, so the release over the bare strip must not
    // close the window.
    Fixture::SendMouse(title, QEvent::MouseMove, QPoint(20, 10), Qt::NoButton, Qt::LeftButton);
    Release(title, QPoint(20, 10));
    EXPECT_TRUE(window.isVisible());

    // Visibility is sampled inside the handler. After the click the window is closed in either
    // order, so looking at it then would not show which came first.
    bool visibleWhenReported = false;
    int reports = 0;
    QObject::connect(title, &MiniTitle::CloseButtonClick, [&] {
        ++reports;
        visibleWhenReported = window.isVisible();
    });
    Fixture::Click(title, b.close.center());
    EXPECT_EQ(reports, 1);
    EXPECT_TRUE(visibleWhenReported);
    EXPECT_FALSE(window.isVisible());
}

TEST_F(LabelsTest, DraggingTheMiniTitleMovesItsWindow)
{
    QWidget window;
    window.setGeometry(100, 100, 200, 100);
    auto* title = new MiniTitle(&window);
    title->SetDock(MiniTitle::DockStyle::Top);
    const QPoint start = window.pos();
    Fixture::Hover(title, QPoint(20, 10));
    // (20, 10) is clear of the buttons at the strip's right end, so the press starts a drag.
    Press(title, QPoint(20, 10));
    EXPECT_TRUE(title->IsDragging());
    // Each move moves the window by the pointer's own movement on screen.
    const QPoint global = title->mapToGlobal(QPoint(20, 10));
    // Built by hand so that local and global positions are given separately; both differ from the
    // press by (25, -7). The window must follow the global difference, because local coordinates
    // shift along with the window as it moves.
    QMouseEvent move(QEvent::MouseMove, QPointF(45, 3), QPointF(global + QPoint(25, -7)), Qt::NoButton, Qt::LeftButton,
        Qt::NoModifier);
    QApplication::sendEvent(title, &move);
    EXPECT_EQ(window.pos(), start + QPoint(25, -7));
    Release(title, QPoint(45, 3));
    EXPECT_FALSE(title->IsDragging());
}

TEST_F(LabelsTest, MiniTitleHandlerMayDeleteTheWindow)
{
    // On the heap because the handler deletes it. The strip is its child and dies with it during
    // the click, so after raising CloseButtonClick it has to find out whether it and the window
    // still exist before closing anything.
    auto* window = new QWidget;
    window->show();
    QPointer<MiniTitle> title = new MiniTitle(window);
    title->SetDock(MiniTitle::DockStyle::Top);
    QObject::connect(title, &MiniTitle::CloseButtonClick, [window] { delete window; });
    Fixture::Click(title, title->GetButtonBounds().close.center());
    EXPECT_TRUE(title.isNull());
}

TEST_F(LabelsTest, TitleLabelShadesFromLightToDarkAndIndentsItsBoldText)
{
    TitleLabel t;
    t.resize(120, 22);
    QPalette p = t.palette();
    // A middle tone can be both lightened and darkened, and it stays apart from the pure black
    // that is searched for as text.
    p.setColor(QPalette::Window, QColor(0x40, 0x80, 0xC0));
    p.setColor(QPalette::WindowText, Qt::black);
    t.setPalette(p);
    t.setText(QStringLiteral("Piping"));
    const QImage image = Fixture::RenderWidget(t);
    EXPECT_GT(Fixture::PixelAt(image, 2, 1).lightness(), Fixture::PixelAt(image, 2, 20).lightness());
    EXPECT_TRUE(t.TitleFont().bold());
    // The indent comes off the width, 120 - 15 = 105, so the right edge of the text stays at the
    // label's edge.
    EXPECT_EQ(t.TextBounds(), QRect(15, 0, 105, 22));
    // Nothing drawn left of the indent but the band.
    const QRect ink = Fixture::ColorBounds(image, Qt::black);
    ASSERT_FALSE(ink.isEmpty());
    EXPECT_GE(ink.x(), 15);
}

// ---------------------------------------------------------------- caret and scrolling labels

TEST_F(LabelsTest, CaretLabelShowsTheEndOfALongTextWithTheCaretAtTheRightEdge)
{
    CaretLabel label;
    UseColours(label);
    label.resize(60, 22);
    label.setText(QStringLiteral("C:\\Projects\\Tower B\\Sanitary riser 04.dwg"));
    QRect bounds = label.TextBounds();
    // x + width is used because QRect::right() is one less than that.
    EXPECT_EQ(bounds.x() + bounds.width(), 60) << "the text's end at the right edge";
    EXPECT_LT(bounds.x(), 0);
    // The caret stands in the last column of the text, 60 - 1 = 59, and runs from row 2 to row 22
    // - 3 = 19.
    EXPECT_EQ(CaretLabel::CaretLine(bounds), QLine(59, 2, 59, 19));

    label.setText(QStringLiteral("12"));
    bounds = label.TextBounds();
    EXPECT_EQ(bounds.x(), 0) << "a short text starts at the left";
    EXPECT_LT(bounds.width(), 60);

    // The caret: shown from the first blink on, hidden when stopped.
    ASSERT_NE(label.BlinkTimer(), nullptr);
    label.SetShowCaret(true);
    EXPECT_TRUE(label.BlinkTimer()->isActive());
    // Showing the caret starts the timer but leaves the phase off, so nothing is drawn before the
    // first timeout.
    EXPECT_FALSE(label.CaretPhase());
    const int x = CaretLabel::CaretLine(bounds).x1();
    EXPECT_TRUE(Fixture::IsColor(Fixture::RenderWidget(label), x, 11, kBack));
    // Waits for one timeout with 50 ms to spare. A margin that reached a second timeout could find
    // the caret off again.
    QTest::qWait(label.BlinkTimer()->interval() + 50);
    EXPECT_TRUE(label.CaretPhase());
    EXPECT_TRUE(Fixture::IsColor(Fixture::RenderWidget(label), x, 11, kFore));
    // The phase was on a moment ago, so the missing caret comes from the disabled state and not
    // from the blinking.
    label.setEnabled(false);
    EXPECT_TRUE(Fixture::IsColor(Fixture::RenderWidget(label), x, 11, kBack)) << "no caret when disabled";
    label.setEnabled(true);
    label.SetShowCaret(false);
    // Hiding the caret stops the timer and resets the phase, so the next showing begins with the
    // caret off.
    EXPECT_FALSE(label.BlinkTimer()->isActive());
    EXPECT_FALSE(label.CaretPhase());
}

TEST_F(LabelsTest, ScrollLabelScrollsALongTextToItsEndAndNeverAShortOne)
{
    ScrollLabel label;
    label.resize(60, 20);
    label.setText(QStringLiteral("OK"));
    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
    QApplication::sendEvent(&label, &enter);
    // Entering starts the timer whatever the length of the text; it is the tick that compares the
    // widths and stops it.
    EXPECT_TRUE(label.ScrollTimer()->isActive());
    EXPECT_EQ(label.ScrollTimer()->interval(), 10);
    // The tick is called directly, so the outcome does not depend on real time or on a running
    // event loop.
    label.Tick();
    EXPECT_FALSE(label.ScrollTimer()->isActive()) << "the first tick stops the timer for a short text";
    EXPECT_EQ(label.Offset(), 0);

    label.setText(QStringLiteral("Sanitary riser 04, ground floor to roof"));
    const int over = label.TextWidth() - label.width();
    ASSERT_GT(over, 0);
    QApplication::sendEvent(&label, &enter);
    int ticks = 0;
    // The cap ends the loop if the timer is not stopped, which turns a hang into a failed check
    // below.
    while (label.ScrollTimer()->isActive() && ticks < 10000) {
        label.Tick();
        ++ticks;
    }
    EXPECT_EQ(label.Offset(), over) << "scrolled exactly until the end shows";
    // The text moves one pixel per tick, and one further tick finds the end and stops the timer: a
    // text 50 pixels too wide takes 51 ticks.
    EXPECT_EQ(ticks, over + 1);
    // Leaving rewinds the text as well as stopping the timer, so the start of the text is in view
    // again.
    Leave(&label);
    EXPECT_EQ(label.Offset(), 0);
    EXPECT_FALSE(label.ScrollTimer()->isActive());
    EXPECT_TRUE(static_cast<const Tools::IHelpTopic&>(label).GetHelpTopic().isEmpty());
}

// ---------------------------------------------------------------- value labels

TEST_F(LabelsTest, ColorLabelWithoutATableShowsOnlyItsBackground)
{
    ColorLabel label;
    label.resize(100, 22);
    EXPECT_EQ(label.text(), QStringLiteral("Nothing"));
    EXPECT_EQ(label.ColorNo(), 1);
    EXPECT_EQ(label.LayerColorNo(), 0);
    EXPECT_TRUE(label.ByLayer());
    EXPECT_EQ(label.alignment(), Qt::AlignCenter);
    const QColor window = Platform::SystemColors::Window();
    // The frame is cut off first, since its lines would count as ink. Inside it nothing but the
    // window colour may appear, although text() still returns the default word.
    const QRect inside = label.contentsRect();
    const QImage bare = Fixture::RenderWidget(label);
    EXPECT_TRUE(Fixture::InkBounds(bare.copy(inside), window).isEmpty()) << "no \"Nothing\" text";

    label.SetColors(&SampleHost::Colors());
    label.SetColorNo(3);
    const QImage drawn = Fixture::RenderWidget(label);
    const QColor three = SampleHost::Colors().Item(3).Color;
    // More than 20 matching pixels means a filled area and not strays, without fixing the swatch's
    // exact size.
    EXPECT_GT(Fixture::CountColor(drawn, three), 20) << "the swatch of colour 3";
}

TEST_F(LabelsTest, EdgeMarkLabelIsAPlainLabelUntilItHasAMark)
{
    EdgeMarkLabel label;
    label.resize(100, 22);
    EXPECT_EQ(label.text(), QStringLiteral("なし"));
    UseColours(label);
    const QImage plain = Fixture::RenderWidget(label);
    label.SetEdgeMarkName(QStringLiteral("Arrow"));
    const QImage mark = Fixture::RenderWidget(label);
    // Comparing whole images avoids fixing what a mark looks like: setting a name has to change
    // the picture, and reversing has to change it again.
    EXPECT_NE(plain, mark);
    label.SetReverse(true);
    EXPECT_NE(Fixture::RenderWidget(label), mark);
}

TEST_F(LabelsTest, PathEllipsisKeepsTheLastPartOfAPath)
{
    const QFont font = QApplication::font();
    const QString path = QStringLiteral("C:\\Projects\\Tower B\\Drawings\\Sanitary riser 04.dwg");
    const QFontMetrics fm(font);
    const int full = fm.horizontalAdvance(path);
    // The width needed by the shortened form with the whole file name; the limits below are chosen
    // around it.
    const int fileWidth = fm.horizontalAdvance(QStringLiteral("...\\Sanitary riser 04.dwg"));
    using Platform::TextRenderer;
    using F = Platform::TextFormatFlags;

    EXPECT_EQ(TextRenderer::PathElidedText(path, font, full + 5, F::NoPrefix), path) << "a text that fits stays";
    // Room for the file part and six characters more: the drive at the start survives, and the
    // folders in the middle give way.
    const QString mid
        = TextRenderer::PathElidedText(path, font, fileWidth + fm.horizontalAdvance("C:\\Pro"), F::NoPrefix);
    EXPECT_TRUE(mid.startsWith(QStringLiteral("C:\\"))) << mid.toStdString();
    EXPECT_TRUE(mid.endsWith(QStringLiteral("...\\Sanitary riser 04.dwg"))) << mid.toStdString();
    // 20 pixels less than the file part needs, so the drive is gone and the file name itself is
    // cut. The result still has to respect the limit.
    const QString tight = TextRenderer::PathElidedText(path, font, fileWidth - 20, F::NoPrefix);
    EXPECT_TRUE(tight.startsWith(QStringLiteral("...\\Sanitary"))) << tight.toStdString();
    EXPECT_LE(fm.horizontalAdvance(tight), fileWidth - 20);
    const QString word = TextRenderer::PathElidedText(QStringLiteral("Sanitaryriser04ground"), font, 60, F::NoPrefix);
    // Here the single ellipsis character U+2026 is expected, where a path gets three separate
    // dots.
    EXPECT_TRUE(word.contains(QChar(0x2026))) << "no separator: the middle goes";

    Label label;
    // Leaves room for the whole file name but not for the full path, so the label has to shorten
    // it.
    label.resize(fileWidth + 20, 20);
    label.setText(path);
    EXPECT_STREQ(CategoryOf(label, "PathEllipsis"), "CaretLabel");
    label.SetPathEllipsis(true);
    EXPECT_TRUE(label.PathEllipsisText().endsWith(QStringLiteral("\\Sanitary riser 04.dwg")));
    // Drawn in the set colour even when disabled.
    UseColours(label);
    label.setEnabled(false);
    // A few exact matches are enough, because antialiasing blends glyph edges into other shades.
    EXPECT_GT(Fixture::CountColor(Fixture::RenderWidget(label), kFore), 10);
}

TEST_F(LabelsTest, HugeTextsDrawQuicklyWithoutCrashing)
{
    const QString huge = QString(300000, QLatin1Char('x')) + QStringLiteral("\\end.dwg");
    QList<QLabel*> labels;
    auto* caret = new CaretLabel;
    auto* scroll = new ScrollLabel;
    auto* path = new Label;
    path->SetPathEllipsis(true);
    // The labels have no parent, so the qDeleteAll at the end is what frees them.
    labels << caret << scroll << path << new TitleLabel;
    QElapsedTimer timer;
    // One time limit covers setting, measuring and painting a text of more than 300000 characters
    // in four labels.
    timer.start();
    for (QLabel* l : labels) {
        l->resize(120, 22);
        l->setText(huge);
        Fixture::RenderWidget(*l);
    }
    EXPECT_TRUE(path->PathEllipsisText().endsWith(QStringLiteral("\\end.dwg")));
    // The text starts far to the left of the label, and its end still has to land exactly on the
    // right edge.
    EXPECT_EQ(caret->TextBounds().x() + caret->TextBounds().width(), 120);
    EXPECT_LT(timer.elapsed(), 5000);
    qDeleteAll(labels);
}

// ---------------------------------------------------------------- colour button

TEST_F(LabelsTest, ColorButtonRaisesOnlyForARealChange)
{
    RGBColorButton b;
    EXPECT_EQ(b.size(), QSize(40, 22));
    EXPECT_EQ(b.ZeroColorText(), QStringLiteral("色なし"));
    EXPECT_TRUE(b.EnabledZeroColor());
    EXPECT_STREQ(CategoryOf(b, "SelectedColor"), "RGBColorButton");
    int changes = 0;
    QObject::connect(&b, &RGBColorButton::SelectedColorChanged, [&] { ++changes; });

    // A new button holds colour 0 and is not empty, so this call changes nothing.
    b.SetSelectedColor(0);
    EXPECT_EQ(changes, 0) << "the same colour raises nothing";
    b.SetSelectedColor(0xFF336699u);
    EXPECT_EQ(changes, 1);
    b.SetSelectedEmpty(true);
    b.SetSelectedEmpty(true);
    EXPECT_EQ(changes, 2);
    // Emptiness is a state of its own beside the colour. Comparing colours alone would take this
    // for no change and leave the button empty.
    b.SetSelectedColor(0xFF336699u);
    EXPECT_EQ(changes, 3) << "the same colour while empty clears the emptiness";
    EXPECT_FALSE(b.SelectedEmpty());
}

TEST_F(LabelsTest, ColorButtonSwatchShowsTheColourNoColourOrNothing)
{
    RGBColorButton b;
    // Two pixels come off each side: 40 - 4 = 36 wide and 22 - 4 = 18 high.
    const QRect swatch = RGBColorButton::SwatchBounds(b.rect());
    EXPECT_EQ(swatch, QRect(2, 2, 36, 18));
    const QColor control = Platform::SystemColors::Control();

    b.SetSelectedColor(0xFF336699u);
    QImage image = Fixture::RenderWidget(b);
    // The bounding box of the exact colour equals the swatch, so the fill reaches the swatch's
    // edges and does not spill over them.
    EXPECT_EQ(Fixture::ColorBounds(image, QColor(0x33, 0x66, 0x99)), swatch);
    EXPECT_TRUE(Fixture::IsColor(image, 1, 1, control)) << "the inner frame";

    // Colour 0 is a choice, namely no colour, and is drawn as one. Being empty, tested further
    // down, is the lack of a choice and leaves the swatch in the control colour.
    b.SetSelectedColor(0);
    image = Fixture::RenderWidget(b);
    // White, struck through from the bottom-left to the top-right corner.
    EXPECT_TRUE(Fixture::IsColor(image, swatch.x(), swatch.y() + swatch.height() - 1, Qt::red));
    EXPECT_TRUE(Fixture::IsColor(image, swatch.x() + swatch.width() - 1, swatch.y(), Qt::red));
    EXPECT_TRUE(Fixture::IsColor(image, swatch.x(), swatch.y(), Qt::white));

    b.SetSelectedEmpty(true);
    image = Fixture::RenderWidget(b);
    EXPECT_TRUE(Fixture::IsColor(image, swatch.center().x(), swatch.center().y(), control));
    b.setEnabled(false);
    EXPECT_TRUE(Fixture::IsColor(Fixture::RenderWidget(b), 0, 0, control)) << "a flat border when disabled";
}

TEST_F(LabelsTest, ColorButtonOpensThePaletteWithItsSettingsAndTakesTheChoice)
{
    QWidget window;
    window.setGeometry(100, 100, 200, 100);
    // A weak pointer, since a handler at the end of the test deletes the button and the last check
    // looks for that.
    QPointer<RGBColorButton> b = new RGBColorButton(&window);
    b->move(10, 20);
    window.show();
    // Distinctive values, set before the press because the palette is given its settings when it
    // opens.
    b->SetRecentKey(QStringLiteral("CGColor"));
    b->SetZeroColor(0xFF00FF00u);
    b->SetZeroColorText(QStringLiteral("By layer"));
    b->SetSelectedColor(0xFF112233u);

    Fixture::SendMouse(b, QEvent::MouseButtonPress, QPoint(5, 5), Qt::RightButton, Qt::RightButton);
    EXPECT_EQ(b->OpenedPalette(), nullptr) << "only the left button opens it";
    Press(b, QPoint(5, 5));
    QPointer<DropDownFormRGBColorPalette> form = b->OpenedPalette();
    ASSERT_FALSE(form.isNull());
    EXPECT_TRUE(Application::FormManager::IsRegistered(form));
    EXPECT_EQ(form->RecentKey(), QStringLiteral("CGColor"));
    EXPECT_EQ(form->SelectedColor(), 0xFF112233u);
    EXPECT_EQ(form->ZeroColor(), 0xFF00FF00u);
    EXPECT_EQ(form->ZeroColorText(), QStringLiteral("By layer"));
    EXPECT_TRUE(form->EnabledZeroColor());
    EXPECT_TRUE(form->ShowNonZeroColor());
    // The palette lies in screen coordinates, so the button's rectangle is mapped first. The
    // expected place comes from the shared drop-down helper, which leaves the test independent of
    // the side on which the palette opens.
    const QRect screen(b->mapToGlobal(QPoint(0, 0)), b->size());
    EXPECT_EQ(form->geometry(), ControlPaint::GetDropDownBounds(screen, form->size()));

    // The colour chosen in the palette becomes the button's.
    int changes = 0;
    QObject::connect(b, &RGBColorButton::SelectedColorChanged, [&] { ++changes; });
    // The colour is set in the palette and Return confirms it; the button then has to hold it and
    // report the change once.
    form->SetSelectedColor(0xFF445566u);
    QTest::keyClick(form, Qt::Key_Return);
    EXPECT_EQ(b->SelectedColor(), 0xFF445566u);
    EXPECT_EQ(changes, 1);

    // Escape chooses nothing; a choice of the colour it has raises nothing.
    Press(b, QPoint(5, 5));
    // The palette is fetched anew after each press, because the one before was closed and may be
    // gone.
    form = b->OpenedPalette();
    ASSERT_FALSE(form.isNull());
    QTest::keyClick(form, Qt::Key_Escape);
    Press(b, QPoint(5, 5));
    form = b->OpenedPalette();
    ASSERT_FALSE(form.isNull());
    QTest::keyClick(form, Qt::Key_Return);
    // The count is still 1: Escape confirmed nothing, and Return confirmed the colour that the
    // button already had.
    EXPECT_EQ(changes, 1);

    // While empty the palette gets no colour; a handler may delete the button.
    b->SetSelectedEmpty(true);
    Press(b, QPoint(5, 5));
    form = b->OpenedPalette();
    ASSERT_FALSE(form.isNull());
    // The last colour chosen was 0xFF445566, but an empty button hands over 0 in its place.
    EXPECT_EQ(form->SelectedColor(), 0u);
    // The button is deleted inside its own signal, so the code that passes on the palette's choice
    // must not use it afterwards. The counting handler connected earlier is still attached as
    // well.
    QObject::connect(b, &RGBColorButton::SelectedColorChanged, [&] { delete b.data(); });
    form->SetSelectedColor(0xFF000001u);
    QTest::keyClick(form, Qt::Key_Return);
    // Lets queued events run with the button gone, so late work from the closing palette that
    // still relied on it would show up here.
    Fixture::ProcessEvents();
    EXPECT_TRUE(b.isNull());
}

// ---------------------------------------------------------------- focus-less boxes

TEST_F(LabelsTest, NoFocusBoxesNeverTakeTheFocus)
{
    QWidget window;
    auto* editor = new QLineEdit(&window);
    auto* check = new CheckBox(QStringLiteral("Round"), &window);
    auto* radio = new RadioButton(QStringLiteral("Metric"), &window);
    check->move(0, 30);
    radio->move(0, 60);
    window.show();
    // Keyboard focus belongs to the active window; without this, hasFocus() could be false for
    // reasons unrelated to NoFocus.
    QApplication::setActiveWindow(&window);
    EXPECT_TRUE(check->UseVisualStyleBackColor());
    EXPECT_FALSE(check->NoFocus());
    EXPECT_STREQ(CategoryOf(*check, "NoFocus"), "1.フォーカス");

    check->SetNoFocus(true);
    radio->SetNoFocus(true);
    editor->setFocus();
    QTest::mouseClick(check, Qt::LeftButton);
    EXPECT_TRUE(check->isChecked()) << "a click still toggles it";
    // The click has to do its work without moving the focus, so both halves are checked after the
    // same click.
    EXPECT_TRUE(editor->hasFocus()) << "the focus stays in the editor";
    QTest::mouseClick(radio, Qt::LeftButton);
    EXPECT_TRUE(editor->hasFocus());
    EXPECT_TRUE(check->NoFocus());

    check->SetNoFocus(false);
    EXPECT_FALSE(check->NoFocus());
    // Clearing NoFocus brings back a policy that accepts focus by Tab and by click.
    EXPECT_EQ(check->focusPolicy(), Qt::StrongFocus);
}

// Qt's indicator is a 96-DPI metric; ours follows the host scale, and at a
// scale of 2 a click anywhere on the wider button still toggles it.
TEST_F(LabelsTest, BoxIndicatorsFollowTheHostScale)
{
    // The buttons measured have no text, so what differs from the background is the indicator. The
    // top-right pixel serves as the background colour, as it lies away from the indicator at the
    // left.
    const auto indicatorWidth = [](QAbstractButton& button) {
        button.resize(button.sizeHint());
        const QImage image = Fixture::RenderWidget(button);
        return Fixture::InkBounds(image, Fixture::PixelAt(image, image.width() - 1, 0)).width();
    };
    // Takes a factory and not a finished button, because the scale is to be in force before the
    // button is built.
    const auto measure = [&](auto makeButton) {
        Application::DpiHelper::SetScale(1.0);
        auto small = makeButton();
        const int atOne = indicatorWidth(*small);
        Application::DpiHelper::SetScale(2.0);
        auto large = makeButton();
        const int atTwo = indicatorWidth(*large);
        EXPECT_GT(atOne, 6);
        // An indicator 13 pixels wide at scale 1 may measure 24 to 28 at scale 2; the slack allows
        // for rounding at its edges.
        EXPECT_NEAR(atTwo, 2 * atOne, 2) << "the indicator doubles with the scale";

        large->setText(QStringLiteral("Round"));
        // The button was sized while it had no text, so the new size hint has to be applied before
        // clicking on the text.
        large->resize(large->sizeHint());
        EXPECT_GE(large->height(), large->fontMetrics().height());
        const bool before = large->isChecked();
        // Three pixels from the right edge is well away from the indicator, so the hit area has to
        // span the whole button.
        QTest::mouseClick(large.get(), Qt::LeftButton, {}, QPoint(large->width() - 3, large->height() / 2));
        EXPECT_NE(large->isChecked(), before) << "a click on the text toggles it";
    };
    measure([] { return std::make_unique<CheckBox>(); });
    measure([] { return std::make_unique<RadioButton>(); });
}

} // namespace
