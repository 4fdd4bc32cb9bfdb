/*
 * Tests a button that is split into a main part and a drop-down part, covering its property
 * metadata, pure layout arithmetic, pointer and click behaviour, painting, item menu, scaling and
 * mnemonics. The fixture puts a button in a shown window and derives click points from the
 * button's current bounds, so the pointer tests hold for whatever split width the platform gives.
 * Clicks travel as synthetic Qt events through the widget and come back as signals, which a small
 * recorder logs in order. The layout tests need no widget, because they call the static bounds
 * function with a client rectangle and options. Recorders and lambdas hold pointers to test
 * locals, so a button must not emit after those locals have gone.
 */
#include "support/OrvaneTest.h"

#include "Forms/ControlPaint.h"
#include "Forms/Controls/buttons/SplitFlatButton.h"
#include "Forms/Controls/menus/ToolStripSeparator.h"
#include "OrvaneSampleHost.h"
#include "host/DpiHelper.h"
#include "platform/Geometry.h"
#include "platform/SystemColors.h"
#include "platform/SystemInformation.h"

#include <QApplication>
#include <QMenu>
#include <QMetaClassInfo>
#include <QMetaProperty>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>
#include <QWidget>

#include <memory>
#include <string>
#include <vector>

namespace {

using namespace Orvane;
using Forms::Controls::SplitFlatButton;
using Orvane::Test::OrvaneTest;
namespace Fixture = Orvane::Test;
using State = SplitFlatButton::ButtonState;
using Part = SplitFlatButton::Part;

// Exposes the mnemonic handling.
class MnemonicButton : public SplitFlatButton {
public:
    using SplitFlatButton::ProcessMnemonic;
};

// Fixture with one button inside a visible window. The helpers dereference the button member at
// call time, so a test that replaces the member redirects them to the new button, and they must
// not be used while it is null or deleted.
class SplitFlatButtonTest : public OrvaneTest {
public:
    // The base set-up runs first, before any widget exists, and the window is shown only once the
    // button has its place and caption. Processing events at the end lets the show and layout
    // events finish before a test sends input.
    void SetUp() override
    {
        OrvaneTest::SetUp();
        window = std::make_unique<QWidget>();
        window->setGeometry(50, 50, 300, 200);
        button = new SplitFlatButton(window.get());
        button->move(10, 10);
        button->SetButtonText(QStringLiteral("Route"));
        window->show();
        Fixture::ProcessEvents();
    }
    // Resetting the window deletes the button too, as its child, and this happens before the base
    // fixture is torn down. The raw button pointer is stale from here on.
    void TearDown() override
    {
        window.reset();
        OrvaneTest::TearDown();
    }

    // Uses the button part proper rather than its wider frame, so the centre cannot drift towards
    // the drop part. The point is in the button's own coordinates, as the mouse events need.
    QPoint ButtonPoint() const { return button->GetBounds().button.center(); }
    QPoint DropPoint() const { return button->GetDropDownButtonRectangle().center(); }
    void Move(QPoint p) { Fixture::Hover(button, p); }
    // Qt separates the button that caused an event from the buttons held during it. A left press
    // reports the left button in both places.
    void Press(QPoint p) { Fixture::SendMouse(button, QEvent::MouseButtonPress, p, Qt::LeftButton, Qt::LeftButton); }
    // On release the left button is still the cause but is no longer held, hence Qt::NoButton as
    // the last argument.
    void Release(QPoint p) { Fixture::SendMouse(button, QEvent::MouseButtonRelease, p, Qt::LeftButton, Qt::NoButton); }
    // The order is button part first, drop-down part second, and the expected pairs in the tests
    // rely on it.
    std::pair<State, State> States() const { return { button->ButtonPartState(), button->DropDownPartState() }; }

    std::unique_ptr<QWidget> window;
    SplitFlatButton* button = nullptr; // owned by the window
};

// Records both events in order.
struct Events {
    // The lambdas capture this and the connections have no receiver object, so Qt does not cut
    // them when the recorder is destroyed. The recorder must stay where it was built and outlive
    // the last click, or the connections must be dropped first.
    explicit Events(SplitFlatButton& b)
    {
        QObject::connect(&b, &SplitFlatButton::ButtonClick, [this] { log.push_back("ButtonClick"); });
        QObject::connect(&b, &SplitFlatButton::DropDownButtonClick, [this] { log.push_back("DropDownButtonClick"); });
    }
    std::vector<std::string> log;
};

// ---------------------------------------------------------------- defaults

TEST_F(SplitFlatButtonTest, FreshButtonHasTheDesignDefaultsAndCategories)
{
    // Built without a parent and never shown, so the size read below comes from construction alone
    // and not from a layout or the fixture.
    SplitFlatButton b;
    EXPECT_EQ(b.size(), QSize(80, 22));
    EXPECT_EQ(b.contentsMargins(), QMargins(4, 4, 4, 4));
    EXPECT_EQ(b.focusPolicy(), Qt::NoFocus);
    struct Case {
        const char* property;
        QVariant value;
        const char* category; // nullptr: hidden
    };
    // The names must match the meta-object's property names exactly, since they are looked up as
    // strings. The category is looked up as class info stored under the same name as the property.
    const Case cases[] = {
        { "ButtonEnabled", true, "2.スタイル" },
        { "DropDownButtonEnabled", true, "2.スタイル" },
        { "FlatStyle", true, "2.スタイル" },
        { "ShowText", true, "3.テキスト" },
        { "ButtonText", QString(), "3.テキスト" },
        { "TextHorizontalAlignment", QVariant::fromValue(SplitFlatButton::TextAlignment::Auto), "3.テキスト" },
        { "TextVerticalAlignment", QVariant::fromValue(SplitFlatButton::TextAlignment::Auto), "3.テキスト" },
        { "OverlapText", false, "3.テキスト" },
        { "ShowImage", false, "4.アイコン" },
        { "ButtonImageKey", QString(), "4.アイコン" },
        { "LargeImage", false, "4.アイコン" },
        { "Vertical", false, "4.アイコン" },
        { "Checked", false, "5.チェック" },
        { "CheckOnClick", false, "5.チェック" },
        { "VerticalSplitSize", 0, "6.ドロップダウン" },
        { "HorizontalSplitSize", 0, "6.ドロップダウン" },
        { "SplitVertical", false, "6.ドロップダウン" },
        { "TextInDropDown", false, "6.ドロップダウン" },
        { "HelpTopic", QString(), "8.ヘルプ" },
        { "AutoSize", false, nullptr },
    };
    const QMetaObject* meta = b.metaObject();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.property);
        const int index = meta->indexOfProperty(c.property);
        // Stops the test on an unknown name, because index -1 would make the reads below
        // meaningless.
        ASSERT_GE(index, 0);
        EXPECT_EQ(meta->property(index).read(&b), c.value);
        const int info = meta->indexOfClassInfo(c.property);
        if (c.category) {
            ASSERT_GE(info, 0);
            // Compares the characters. EXPECT_EQ on two const char* values would compare addresses
            // instead.
            EXPECT_STREQ(meta->classInfo(info).value(), c.category);
        } else {
            // A null category marks a property that still exists in the meta-object but is kept
            // out of the designer.
            EXPECT_FALSE(meta->property(index).isDesignable());
        }
    }
    // The setter is accepted but has no effect, so the value stays false after asking for true.
    b.SetAutoSize(true);
    EXPECT_FALSE(b.AutoSize());
}

TEST_F(SplitFlatButtonTest, DefaultSizeAndSplitFollowTheHostScale)
{
    // The scale is set before the button is built, because the constructor is what applies it: 80
    // x 22 becomes 160 x 44 with no later scaling call.
    SampleHost::SetScale(2.0);
    SplitFlatButton b;
    EXPECT_EQ(b.size(), QSize(160, 44));
    // Worked out after the scale change, so the expected width is taken under the same scale as
    // the button's own split.
    const int bar = Application::DpiHelper::ToDevice(Platform::SystemInformation::VerticalScrollBarWidth());
    EXPECT_EQ(b.GetDropDownButtonRectangle(), QRect(160 - bar, 0, bar, 44));
}

// ---------------------------------------------------------------- layout

TEST_F(SplitFlatButtonTest, PartsSplitAtTheRightOrAtTheBottom)
{
    // With a split size of 0 the drop part takes the scroll bar's width, which depends on the
    // platform, so the expected rectangles are built from it rather than from a fixed number.
    const int bar = Application::DpiHelper::ToDevice(Platform::SystemInformation::VerticalScrollBarWidth());
    const QRect client(0, 0, 80, 60);
    struct Case {
        const char* name;
        bool splitVertical;
        int splitSize;
        QRect button;
        QRect drop;
        QRect frame;
    };
    // The frame reaches 3 pixels past the button part into the drop part, so that the two borders
    // overlap. For "right, 20" the button part is 60 wide, its frame 63, and the drop part still
    // starts at 60.
    const Case cases[] = {
        { "default", false, 0, QRect(0, 0, 80 - bar, 60), QRect(80 - bar, 0, bar, 60), QRect(0, 0, 80 - bar + 3, 60) },
        { "right, 20", false, 20, QRect(0, 0, 60, 60), QRect(60, 0, 20, 60), QRect(0, 0, 63, 60) },
        { "bottom", true, 0, QRect(0, 0, 80, 60 - bar), QRect(0, 60 - bar, 80, bar), QRect(0, 0, 80, 60 - bar + 3) },
        { "bottom, 24", true, 24, QRect(0, 0, 80, 36), QRect(0, 36, 80, 24), QRect(0, 0, 80, 39) },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SplitFlatButton::LayoutOptions o;
        o.splitVertical = c.splitVertical;
        o.splitSize = c.splitSize;
        const SplitFlatButton::Bounds b = SplitFlatButton::GetBounds(client, o);
        EXPECT_EQ(b.button, c.button);
        EXPECT_EQ(b.dropDown, c.drop);
        // The mark is 11 x 11. For "right, 20" its x is 60 + (20 + 1 - 11) / 2 = 65 and its y is
        // (60 + 1 - 11) / 2 = 25; the added 1 rounds an odd remainder up.
        EXPECT_EQ(b.buttonFrame, c.frame);
        // The mark is centred in the drop part.
        EXPECT_EQ(b.mark,
            QRect(c.drop.x() + (c.drop.width() + 1 - 11) / 2, c.drop.y() + (c.drop.height() + 1 - 11) / 2, 11, 11));
    }
}

TEST_F(SplitFlatButtonTest, TextSitsBesideTheIconOrInTheDropPart)
{
    // A bottom split of 30 leaves a button part 40 high, with a frame 43 high. Insetting the
    // 60-pixel width by 3 on both sides gives the 54 used below.
    const QRect client(0, 0, 60, 70);
    SplitFlatButton::LayoutOptions o;
    o.showImage = true;
    o.largeImage = true;
    o.vertical = true;
    o.splitVertical = true;
    o.splitSize = 30;

    // Caption under the icon in the button part.
    SplitFlatButton::Bounds b = SplitFlatButton::GetBounds(client, o);
    // The text starts one pixel below the 32-pixel icon, at y 36, and keeps what is left of the
    // frame: 43 - 6 - 33 = 4 pixels.
    EXPECT_EQ(b.text, QRect(3, 3 + 32 + 1, 54, 40 + 3 - 6 - 33));
    EXPECT_EQ(b.image, QRect(3 + (54 - 32) / 2, 3, 32, 32));

    // Caption in the drop part, ending above the mark.
    o.textInDropDown = true;
    b = SplitFlatButton::GetBounds(client, o);
    // With the caption gone from the button part, the icon is centred in the whole frame without
    // the inset. The y is (43 - 32) / 2 = 5 in integer division.
    EXPECT_EQ(b.image, QRect((60 - 32) / 2, (43 - 32) / 2, 32, 32));
    // The mark moves down to make room for the caption: it sits 15 above the bottom edge, at y 55,
    // where plain centring in the drop part would give 50.
    EXPECT_EQ(b.mark, QRect((60 + 1 - 11) / 2, 70 - 15, 11, 11));
    // The text begins where the button frame ends, at 43, and stops at the mark's top, which
    // leaves 12 pixels.
    EXPECT_EQ(b.text, QRect(3, 43, 54, 70 - 15 - 43));
    o.overlapText = true;
    // Overlapping text may run across the mark, so it reaches to 3 pixels from the bottom edge: 70
    // - 3 - 43 = 24.
    EXPECT_EQ(SplitFlatButton::GetBounds(client, o).text, QRect(3, 43, 54, 24));

    // Side by side: text right of a 16-pixel icon; overlapping: over it.
    SplitFlatButton::LayoutOptions side;
    side.showImage = true;
    b = SplitFlatButton::GetBounds(QRect(0, 0, 80, 22), side);
    const int bar = Application::DpiHelper::ToDevice(Platform::SystemInformation::VerticalScrollBarWidth());
    EXPECT_EQ(b.image, QRect(3, 3, 16, 16));
    // The text is shifted by the icon's 16 pixels plus a gap of 1. Its width is the frame's, which
    // is the button part plus 3, less both insets and that shift.
    EXPECT_EQ(b.text, QRect(3 + 17, 3, 80 - bar + 3 - 6 - 17, 16));
    side.overlapText = true;
    EXPECT_EQ(SplitFlatButton::GetBounds(QRect(0, 0, 80, 22), side).text.x(), 3);
}

// ---------------------------------------------------------------- pointer

TEST_F(SplitFlatButtonTest, PartsTrackThePointerSeparately)
{
    EXPECT_EQ(States(), std::make_pair(State::Normal, State::Normal));
    Move(ButtonPoint());
    EXPECT_EQ(button->HotPart(), Part::Button);
    // LowHot marks the part that is not under the pointer while the other part is.
    EXPECT_EQ(States(), std::make_pair(State::Hot, State::LowHot));
    Move(DropPoint());
    EXPECT_EQ(States(), std::make_pair(State::LowHot, State::Hot));
    Press(DropPoint());
    EXPECT_EQ(States(), std::make_pair(State::LowHot, State::Pressed));
    Move(ButtonPoint()); // held, over the other part
    // The pressed part falls back to LowHot when the pointer leaves it, and the part now under the
    // pointer does not turn Hot, because the press belongs to the other one.
    EXPECT_EQ(States(), std::make_pair(State::LowHot, State::LowHot));
    Release(ButtonPoint());
    // Releasing away from the pressed part clears both states. The button part becomes Hot again
    // only with the next move, although the pointer is already over it.
    EXPECT_EQ(States(), std::make_pair(State::Normal, State::Normal));
    Move(ButtonPoint());
    // Leave is sent by hand, since the synthetic moves never take a real pointer off the widget.
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(button, &leave);
    EXPECT_EQ(States(), std::make_pair(State::Normal, State::Normal));
}

TEST_F(SplitFlatButtonTest, HotPartIsFramedHotAndTheOtherPlain)
{
    // White gives a known background to tell an undrawn frame from a drawn one.
    button->SetBackColor(Qt::white);
    const SplitFlatButton::Bounds b = button->GetBounds();
    // Reference frame colours just inside each part's frame; the drop part's
    // probe lies right of where the widened button frame overlaps it.
    const QPoint buttonOffset(2, 3);
    // The widened button frame covers the first 3 columns of the drop part, 0 to 2, so an offset
    // of 4 is clear of it.
    const QPoint dropOffset(4, 3);
    // Draws a frame of the part's own size at the origin, so the sampled pixel sits at the same
    // distance from the corner as the probe in the real button.
    auto reference = [](const QRect& r, const QPoint& at, Platform::PushButtonState state) {
        const QImage image = Fixture::Paint(
            r.size(), [&](QPainter& p) { Forms::ControlPaint::DrawButton(p, QRect(QPoint(0, 0), r.size()), state); });
        return Fixture::PixelAt(image, at.x(), at.y());
    };
    const QColor buttonHot = reference(b.buttonFrame, buttonOffset, Platform::PushButtonState::Hot);
    const QColor buttonNormal = reference(b.buttonFrame, buttonOffset, Platform::PushButtonState::Normal);
    const QColor dropHot = reference(b.dropDown, dropOffset, Platform::PushButtonState::Hot);
    const QColor dropNormal = reference(b.dropDown, dropOffset, Platform::PushButtonState::Normal);
    // If the theme drew both states alike at these points, the hot and plain checks below could
    // not tell them apart, so the test stops here.
    ASSERT_NE(buttonHot, buttonNormal);
    ASSERT_NE(dropHot, dropNormal);
    const QPoint buttonProbe = b.buttonFrame.topLeft() + buttonOffset;
    const QPoint dropProbe = b.dropDown.topLeft() + dropOffset;

    QImage idle = Fixture::RenderWidget(*button);
    EXPECT_TRUE(Fixture::IsColor(idle, buttonProbe.x(), buttonProbe.y(), Qt::white)); // flat: no frame
    EXPECT_TRUE(Fixture::IsColor(idle, dropProbe.x(), dropProbe.y(), Qt::white));

    Move(ButtonPoint());
    QImage image = Fixture::RenderWidget(*button);
    EXPECT_TRUE(Fixture::IsColor(image, buttonProbe.x(), buttonProbe.y(), buttonHot));
    EXPECT_TRUE(Fixture::IsColor(image, dropProbe.x(), dropProbe.y(), dropNormal));

    Move(DropPoint());
    image = Fixture::RenderWidget(*button);
    EXPECT_TRUE(Fixture::IsColor(image, buttonProbe.x(), buttonProbe.y(), buttonNormal));
    EXPECT_TRUE(Fixture::IsColor(image, dropProbe.x(), dropProbe.y(), dropHot));
}

TEST_F(SplitFlatButtonTest, AClickCountsOnlyOnThePartItBeganOn)
{
    struct Case {
        const char* name;
        bool pressOnButton;
        bool releaseOnButton;
        std::vector<std::string> events;
    };
    const Case cases[] = {
        { "button part", true, true, { "ButtonClick" } },
        { "drop part", false, false, { "DropDownButtonClick" } },
        { "button to drop", true, false, {} },
        { "drop to button", false, true, {} },
    };
    // The cases share one button, so each run also shows that an abandoned click leaves nothing
    // behind that would affect the next.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Events events(*button);
        const QPoint from = c.pressOnButton ? ButtonPoint() : DropPoint();
        const QPoint to = c.releaseOnButton ? ButtonPoint() : DropPoint();
        Move(from);
        Press(from);
        Move(to);
        Release(to);
        EXPECT_EQ(events.log, c.events);
        // Drops the connections to this round's recorder before it goes out of scope. Otherwise
        // the next case would write into a destroyed log.
        button->disconnect();
    }
}

TEST_F(SplitFlatButtonTest, PressWithoutAPriorMoveStillClicks)
{
    Events events(*button);
    // No move comes first, so the press itself has to find the part under the pointer. The second
    // press checks the same when the previous click was on the other part.
    Press(ButtonPoint());
    Release(ButtonPoint());
    Press(DropPoint());
    Release(DropPoint());
    EXPECT_EQ(events.log, (std::vector<std::string> { "ButtonClick", "DropDownButtonClick" }));
}

TEST_F(SplitFlatButtonTest, PartsAreEnabledSeparately)
{
    Events events(*button);
    button->SetButtonEnabled(false);
    EXPECT_EQ(States().first, State::Disabled);
    Fixture::Click(button, ButtonPoint());
    Fixture::Click(button, DropPoint());
    EXPECT_EQ(events.log, (std::vector<std::string> { "DropDownButtonClick" }));

    // The caption of a disabled button part is grey.
    button->SetBackColor(Qt::white);
    button->SetForeColor(Qt::black);
    QImage image = Fixture::RenderWidget(*button);
    const QRect text = button->GetTextBounds();
    // Starts at the lightest value and keeps the darkest pixel found. Black text would pull it
    // close to 0, while grey text stays near the system's grey, with 40 levels of slack.
    int darkest = 255;
    // Both loops treat the end as exclusive. QRect::bottom() and right() name the last row and
    // column, so using them here would skip one of each.
    for (int y = text.y(); y < Platform::Bottom(text); ++y)
        for (int x = text.x(); x < Platform::Right(text); ++x)
            darkest = std::min(darkest, Fixture::PixelAt(image, x, y).lightness());
    EXPECT_GE(darkest, Platform::SystemColors::GrayText().lightness() - 40);

    button->SetButtonEnabled(true);
    button->SetDropDownButtonEnabled(false);
    EXPECT_EQ(States(), std::make_pair(State::Normal, State::Disabled));
    events.log.clear();
    Fixture::Click(button, DropPoint());
    Fixture::Click(button, ButtonPoint());
    EXPECT_EQ(events.log, (std::vector<std::string> { "ButtonClick" }));

    // The button part's own flag is true at this point, so its Disabled state comes from the
    // widget being disabled as a whole.
    button->setEnabled(false);
    EXPECT_EQ(States(), std::make_pair(State::Disabled, State::Disabled));
}

TEST_F(SplitFlatButtonTest, CheckOnClickTogglesTheButtonPartOnly)
{
    Events events(*button);
    button->SetCheckOnClick(true);
    Fixture::Click(button, ButtonPoint());
    EXPECT_TRUE(button->Checked());
    // A checked button part reports Pressed even after the mouse button is released. The drop part
    // does not take part in the check state.
    EXPECT_EQ(States(), std::make_pair(State::Pressed, State::Normal));
    Fixture::Click(button, DropPoint());
    EXPECT_TRUE(button->Checked());
    Fixture::Click(button, ButtonPoint());
    EXPECT_FALSE(button->Checked());
    EXPECT_EQ(events.log, (std::vector<std::string> { "ButtonClick", "DropDownButtonClick", "ButtonClick" }));
}

// ---------------------------------------------------------------- item menu

TEST_F(SplitFlatButtonTest, DropClickWithoutItemsShowsNoMenu)
{
    Events events(*button);
    Fixture::Click(button, DropPoint());
    EXPECT_EQ(events.log, (std::vector<std::string> { "DropDownButtonClick" }));
    EXPECT_EQ(button->CurrentDropDownMenu(), nullptr);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
}

TEST_F(SplitFlatButtonTest, ItemMenuOpensUnderTheButtonAfterTheEvent)
{
    QStringList chosen;
    button->AddDropDownItem(QStringLiteral("Elbow"), QStringLiteral("Pipe"), [&] { chosen << "Elbow"; });
    button->AddDropDownSeparator();
    button->AddDropDownItem(QStringLiteral("Tee"), QString(), [&] { chosen << "Tee"; });
    // Starts as true, so the later check also fails if the handler never runs.
    bool menuOpenAtEvent = true;
    QObject::connect(button, &SplitFlatButton::DropDownButtonClick,
        [&] { menuOpenAtEvent = button->CurrentDropDownMenu() != nullptr; });

    Fixture::Click(button, DropPoint());
    Fixture::ProcessEvents();
    // The signal is emitted before the menu is created, so a handler sees no current menu.
    EXPECT_FALSE(menuOpenAtEvent);
    QMenu* menu = button->CurrentDropDownMenu();
    ASSERT_NE(menu, nullptr);
    ASSERT_TRUE(menu->isVisible());
    // The menu's top left corner meets the button's bottom left corner, in screen coordinates.
    EXPECT_EQ(menu->pos(), button->mapToGlobal(QPoint(0, button->height())));
    const QList<QAction*> actions = menu->actions();
    // Must hold before the list is indexed below. The separator counts as an action of its own.
    ASSERT_EQ(actions.size(), 3);
    EXPECT_EQ(actions[0]->text(), QStringLiteral("Elbow"));
    EXPECT_NE(qobject_cast<Forms::Controls::ToolStripSeparator*>(actions[1]), nullptr);
    EXPECT_EQ(actions[2]->text(), QStringLiteral("Tee"));

    Fixture::Click(menu, menu->actionGeometry(actions[2]).center());
    Fixture::ProcessEvents();
    EXPECT_EQ(chosen, QStringList { "Tee" });
    EXPECT_EQ(button->CurrentDropDownMenu(), nullptr); // a closed menu goes

    // Without items a drop click behaves as if none had ever been added, and no menu is created.
    button->ClearDropDown();
    Fixture::Click(button, DropPoint());
    EXPECT_EQ(button->CurrentDropDownMenu(), nullptr);
}

// Deletes the button from inside its own callbacks, so the code that runs after a signal or an
// item handler must not touch the button's members without checking that it still exists.
TEST_F(SplitFlatButtonTest, HandlersMayDeleteTheButton)
{
    struct Case {
        const char* name;
        std::function<void(SplitFlatButtonTest&)> run;
    };
    const Case cases[] = {
        { "ButtonClick",
            [](SplitFlatButtonTest& t) {
                // The button is also the connection's context, so the connection ends with it.
                // CheckOnClick is switched on so that the click has a check state to handle
                // besides the signal.
                QObject::connect(t.button, &SplitFlatButton::ButtonClick, t.button, [&t] { delete t.button; });
                t.button->SetCheckOnClick(true);
                Fixture::Click(t.button, t.ButtonPoint());
            } },
        { "DropDownButtonClick",
            [](SplitFlatButtonTest& t) {
                // The item gives the button a menu to open after the signal, which is the step
                // that must be dropped when the handler has deleted the button.
                t.button->AddDropDownItem(QStringLiteral("A"), QString(), nullptr);
                QObject::connect(t.button, &SplitFlatButton::DropDownButtonClick, t.button, [&t] { delete t.button; });
                Fixture::Click(t.button, t.DropPoint());
            } },
        { "an item's handler",
            [](SplitFlatButtonTest& t) {
                t.button->AddDropDownItem(QStringLiteral("A"), QString(), [&t] { delete t.button; });
                Fixture::Click(t.button, t.DropPoint());
                QMenu* menu = t.button->CurrentDropDownMenu();
                // A failed assertion returns from this lambda only. The loop then goes on and
                // reports the button as still alive.
                ASSERT_NE(menu, nullptr);
                Fixture::Click(menu, menu->actionGeometry(menu->actions().first()).center());
            } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new button per case, because the previous one was deleted. The fixture's first button
        // is no longer pointed to but still belongs to the window and goes with it.
        button = new SplitFlatButton(window.get());
        // QPointer turns null when the object is destroyed, which the raw member cannot show.
        QPointer<SplitFlatButton> guard(button);
        c.run(*this);
        Fixture::ProcessEvents();
        EXPECT_TRUE(guard.isNull());
        EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    }
    // The member still holds the address of the last deleted button, so it is cleared.
    button = nullptr;
}

// ---------------------------------------------------------------- scaling, mnemonic

TEST_F(SplitFlatButtonTest, SplitSizesKeepTheirFractionThroughScaling)
{
    button->SetVerticalSplitSize(10);
    button->SetHorizontalSplitSize(15);
    // Sizes are rounded to the nearest pixel, not cut off: truncating 20.6 and 30.9 would give 20
    // and 30. The bounds follow the same rule, 80 x 22 becoming 164.8 x 45.32 and so 165 x 45.
    button->ScaleControl(QSizeF(2.06, 2.06));
    EXPECT_EQ(button->VerticalSplitSize(), 21); // 20.6
    EXPECT_EQ(button->HorizontalSplitSize(), 31); // 30.9
    EXPECT_EQ(button->size(), QSize(165, 45));
    button->ScaleControl(QSizeF(1 / 2.06, 1 / 2.06));
    EXPECT_EQ(button->VerticalSplitSize(), 10);
    // Only the bounds, not the split sizes, when not all bounds are scaled.
    button->ScaleControl(QSizeF(2, 2), false);
    EXPECT_EQ(button->VerticalSplitSize(), 10);
}

TEST_F(SplitFlatButtonTest, MnemonicOfTheLabelTextPressesTheButtonPart)
{
    auto* b = new MnemonicButton;
    // Hands ownership to the window, which deletes this button along with the fixture's own.
    b->setParent(window.get());
    Events events(*b);
    b->SetText(QStringLiteral("&Route"));
    EXPECT_FALSE(b->ProcessMnemonic(QLatin1Char('x')));
    // The match ignores case, as 'r' finds the 'R' in "&Route". The return value tells whether the
    // key was used.
    EXPECT_TRUE(b->ProcessMnemonic(QLatin1Char('r')));
    EXPECT_EQ(events.log, (std::vector<std::string> { "ButtonClick" }));
    b->SetUseMnemonic(false);
    EXPECT_FALSE(b->ProcessMnemonic(QLatin1Char('r')));
    b->SetUseMnemonic(true);
    b->setEnabled(false);
    EXPECT_FALSE(b->ProcessMnemonic(QLatin1Char('r')));
    // The caption's own '&' is no mnemonic.
    b->setEnabled(true);
    // The label text and the caption are separate strings. Taking the '&' out of the label first
    // leaves the caption as the only possible source of a mnemonic.
    b->SetText(QStringLiteral("Route"));
    b->SetButtonText(QStringLiteral("&Route"));
    EXPECT_FALSE(b->ProcessMnemonic(QLatin1Char('r')));
}

TEST_F(SplitFlatButtonTest, AltAndTheMnemonicLetterPressesTheButtonPart)
{
    button->SetText(QStringLiteral("&Route"));
    QSignalSpy clicks(button, &SplitFlatButton::ButtonClick);
    QApplication::setActiveWindow(window.get());
    Fixture::ProcessEvents();
    // The key goes to the window and not to the button, which by default takes no focus.
    QTest::keyClick(window.get(), Qt::Key_R, Qt::AltModifier);
    EXPECT_EQ(clicks.count(), 1);
    button->SetUseMnemonic(false);
    QTest::keyClick(window.get(), Qt::Key_R, Qt::AltModifier);
    // The spy keeps counting across both key strokes, so an unchanged 1 means the second one was
    // ignored.
    EXPECT_EQ(clicks.count(), 1);
}

} // namespace
