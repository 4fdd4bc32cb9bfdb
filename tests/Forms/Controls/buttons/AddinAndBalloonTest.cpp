/*
 * Drives two custom buttons with synthetic mouse and key events: an add-in tile with a help icon
 * and an installed marker, and a balloon picker whose sides are checked one by one. Each fixture
 * owns a shown button of fixed size, which the expected coordinates depend on. The tests cover
 * layout arithmetic, the state a click leaves behind, the signals raised and the painted pixels.
 * Some handlers destroy the button during its own signal, so ownership sits in a unique_ptr that
 * may already be empty at teardown.
 */
#include "Forms/Controls/buttons/AddinSettingButton.h"
#include "Forms/Controls/buttons/ArchiBaseLineBalloonButton.h"
#include "OrvaneSampleHost.h"
#include "platform/Geometry.h"
#include "platform/SystemColors.h"
#include "support/OrvaneTest.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QSignalSpy>

using namespace Orvane::Forms::Controls;
using Orvane::Platform::SystemColors;
using Orvane::Test::IsColor;
using Orvane::Test::OrvaneTest;
using Orvane::Test::Press;
using Orvane::Test::Release;
using Orvane::Test::SendMouse;
using Side = ArchiBaseLineBalloonButton::Side;

namespace {

// A tap: press and release with no move before them.
void Tap(QWidget* w, const QPoint& p)
{
    Press(w, p);
    // The release is the last use of w here, because a handler it triggers may have deleted the
    // widget.
    Release(w, p);
}

// Holds a tile of 160 x 140, so (40, 40) lies on the tile and (200, 200) outside it.
class AddinSettingButtonTest : public OrvaneTest {
protected:
    void SetUp() override
    {
        OrvaneTest::SetUp();
        // Tests count opened pages, so nothing may carry over from an earlier one.
        Orvane::SampleHost::ClearOpenedUrls();
        button = std::make_unique<AddinSettingButton>();
        button->resize(160, 140);
        button->SetAddinText("Auto pipe routing");
        button->SetAddinImageKey("Pipe");
        button->show();
        // Delivers the events that showing the tile has queued before a test sends its own.
        Orvane::Test::ProcessEvents();
    }
    void TearDown() override
    {
        // The tile goes before the base fixture is torn down. Resetting an already empty pointer
        // does nothing, which covers the test whose handler deletes the tile.
        button.reset();
        OrvaneTest::TearDown();
    }
    // Sole owner: the tile has no parent widget that would delete it.
    std::unique_ptr<AddinSettingButton> button;
};

TEST_F(AddinSettingButtonTest, LayoutFollowsPaddingAndScaleFactor)
{
    using B = AddinSettingButton::Bounds;
    // The marker is centred and may overhang: at scale 2 it is 240 wide, so x = (160 - 240) / 2 =
    // -40. The help icon keeps its own width as a gap from the right edge, 160 - 16 - 16 = 128,
    // and ignores the padding, while the other three move down by the top padding of 2.
    const struct {
        QMargins padding;
        QSizeF scale;
        B expected;
    } cases[] = {
        { {}, { 1, 1 }, { { 0, 20, 160, 32 }, { 0, 60, 160, 26 }, { 20, 92, 120, 22 }, { 128, 16, 16, 16 } } },
        { { 4, 2, 4, 0 }, { 1, 1 },
            { { 4, 22, 152, 32 }, { 4, 62, 152, 26 }, { 20, 94, 120, 22 }, { 128, 16, 16, 16 } } },
        { {}, { 2, 2 }, { { 0, 40, 160, 64 }, { 0, 120, 160, 52 }, { -40, 184, 240, 44 }, { 96, 32, 32, 32 } } },
        // Halves round away from zero: 16 x 1.25 = 20, 20 x 1.25 = 25, 22 x 1.25 = 27.5 -> 28.
        { {}, { 1.25, 1.25 }, { { 0, 25, 160, 40 }, { 0, 75, 160, 33 }, { 5, 115, 150, 28 }, { 120, 20, 20, 20 } } },
    };
    for (const auto& c : cases) {
        const B b = AddinSettingButton::GetBounds(QRect(0, 0, 160, 140), c.padding, c.scale);
        EXPECT_EQ(b.Image, c.expected.Image) << c.scale.width();
        EXPECT_EQ(b.Text, c.expected.Text) << c.scale.width();
        EXPECT_EQ(b.Marker, c.expected.Marker) << c.scale.width();
        EXPECT_EQ(b.Help, c.expected.Help) << c.scale.width();
    }

    // The children follow a scaling of the whole control only.
    button->ScaleControl(QSizeF(2, 2), false);
    // With false as the second argument the size doubles but the stored factor stays at 1.
    EXPECT_EQ(button->size(), QSize(320, 280));
    EXPECT_EQ(button->ScaleFactor(), QSizeF(1, 1));
    button->ScaleControl(QSizeF(0.5, 0.5), true);
    EXPECT_EQ(button->ScaleFactor(), QSizeF(0.5, 0.5));
    // The tile is back to 320 x 0.5 = 160 wide, and the icon has shrunk to 16 x 0.5 = 8, so its x
    // is 160 - 8 - 8 = 144.
    EXPECT_EQ(button->HelpIcon()->geometry(), QRect(160 - 8 - 8, 8, 8, 8));
}

TEST_F(AddinSettingButtonTest, ClicksToggleCheckedAndMarkerUnlessCancelled)
{
    // Both passes share one tile, so each starts by clearing the checked state and the marker.
    for (const bool cancel : { false, true }) {
        button->SetChecked(false);
        button->SetIsAddinButtonTextShow(false);
        QList<bool> checkedSeen;
        auto c = QObject::connect(button.get(), &AddinSettingButton::InstallButtonClick,
            [&](AddinSettingButtonInstallButtonClickEventArgs& e) {
                // Records the state while the signal is running: the toggle comes before the
                // handler, and a cancel takes it back afterwards.
                checkedSeen.append(button->Checked());
                e.SetCancel(cancel);
            });
        const QPoint inside(40, 40);
        Tap(button.get(), inside);
        EXPECT_EQ(checkedSeen, QList<bool> { true }) << "handlers see the new state";
        EXPECT_EQ(button->Checked(), !cancel);
        EXPECT_EQ(button->IsAddinButtonTextShow(), !cancel);
        Orvane::Test::Click(button.get(), inside);
        // Both passes end unchecked by different routes. Without a cancel the second click turns
        // true into false; with it, the click tries true again and is reverted. The recorded
        // values therefore differ, and only their number is compared.
        EXPECT_FALSE(button->Checked());
        EXPECT_FALSE(button->IsAddinButtonTextShow());
        EXPECT_EQ(checkedSeen.size(), 2);
        // The handler captures this pass's locals by reference, so it must be disconnected before
        // they go out of scope.
        QObject::disconnect(c);
    }
}

TEST_F(AddinSettingButtonTest, ReleaseOutsideOrOnTheHelpIconRaisesNothing)
{
    int clicks = 0;
    QObject::connect(button.get(), &AddinSettingButton::InstallButtonClick,
        [&](AddinSettingButtonInstallButtonClickEventArgs&) { ++clicks; });
    Orvane::Test::Hover(button.get(), QPoint(40, 40));
    Press(button.get(), QPoint(40, 40));
    EXPECT_EQ(button->PaintState(), Orvane::Forms::ButtonState::Pressed);
    // A move changes no button, so the first button argument is NoButton, while the second says
    // the left one is still held.
    SendMouse(button.get(), QEvent::MouseMove, QPoint(200, 200), Qt::NoButton, Qt::LeftButton);
    Release(button.get(), QPoint(200, 200));
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(button->PaintState(), Orvane::Forms::ButtonState::Normal);

    // A press on the marker is a press on the tile, in the tile's coordinates.
    button->SetIsAddinButtonTextShow(true);
    // A child's geometry is in its parent's coordinates, so this point can be sent straight to the
    // tile. The later move to y = 300 is below the tile's 140 pixels.
    const QPoint onMarker = button->InstalledMarker()->geometry().center();
    Press(button.get(), onMarker);
    SendMouse(button.get(), QEvent::MouseMove, QPoint(onMarker.x(), 300), Qt::NoButton, Qt::LeftButton);
    Release(button.get(), QPoint(onMarker.x(), 300));
    EXPECT_EQ(clicks, 0);

    QLabel* help = button->HelpIcon();
    // The event goes to the label itself, in the label's own coordinates; (8, 8) is the middle of
    // a 16 x 16 icon. The tile must not take it for a click of its own.
    Orvane::Test::Click(help, QPoint(8, 8));
    EXPECT_EQ(clicks, 0);
    EXPECT_FALSE(button->Checked());
}

TEST_F(AddinSettingButtonTest, HelpIconOpensOnlyWebPages)
{
    // The title becomes the prefix of the logged error checked below.
    button->setWindowTitle("Add-ins");
    // Only http and https addresses are opened. Local files, network shares, other schemes, bare
    // paths and an empty address are each refused with one log entry.
    const struct {
        const char* url;
        bool opens;
    } cases[] = {
        { "https://example.com/addins/pipe-routing", true },
        { "http://example.com/a?b=1", true },
        { "file:///usr/bin/env", false },
        { "file://server/share/setup.exe", false },
        { "ftp://example.com/addin.zip", false },
        { "/usr/bin/xterm", false },
        { "javascript:alert(1)", false },
        { "", false },
    };
    for (const auto& c : cases) {
        // The counts below are absolute, so both records are emptied for each row.
        Orvane::SampleHost::ClearOpenedUrls();
        Orvane::SampleHost::ClearErrorLog();
        button->SetAddinUrl(c.url);
        Orvane::Test::Click(button->HelpIcon(), QPoint(8, 8));
        EXPECT_EQ(Orvane::SampleHost::OpenedUrls().size(), c.opens ? 1 : 0) << c.url;
        // An ASSERT rather than an EXPECT, because first() below must not be called on an empty
        // log.
        ASSERT_EQ(Orvane::SampleHost::ErrorLog().size(), c.opens ? 0 : 1) << c.url;
        if (!c.opens) {
            EXPECT_TRUE(Orvane::SampleHost::ErrorLog().first().startsWith("Add-ins: ")) << c.url;
        }
    }
}

TEST_F(AddinSettingButtonTest, PaintsTheBorderOfItsState)
{
    // The probed pixels at y = 30 lie in the image band, which covers y 20 to 51, so a picture
    // there could hide the frame or the fill.
    button->SetAddinImageKey("");
    button->SetAddinText("");
    const QColor highlight = SystemColors::Highlight();
    const QColor aliceBlue(240, 248, 255);
    auto probe = [&] { return Orvane::Test::RenderWidget(*button); };

    QImage image = probe();
    EXPECT_FALSE(IsColor(image, 1, 30, highlight));
    Orvane::Test::Hover(button.get(), QPoint(40, 40));
    image = probe();
    EXPECT_TRUE(IsColor(image, 1, 30, highlight)) << "hot: frame inside the client less 1";
    EXPECT_FALSE(IsColor(image, 3, 30, aliceBlue));
    Press(button.get(), QPoint(40, 40));
    image = probe();
    EXPECT_TRUE(IsColor(image, 1, 30, highlight));
    EXPECT_TRUE(IsColor(image, 3, 30, aliceBlue)) << "pressed: AliceBlue fill";
}

TEST_F(AddinSettingButtonTest, SpaceClicksAndHandlersMayDeleteTheTile)
{
    QKeyEvent space(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, " ");
    // The key press alone toggles the tile; no release is sent.
    QApplication::sendEvent(button.get(), &space);
    EXPECT_TRUE(button->Checked());

    // A QPointer turns null when its object is destroyed, so it can be tested after the handler
    // has emptied the unique_ptr.
    QPointer<AddinSettingButton> guard(button.get());
    QObject::connect(button.get(), &AddinSettingButton::InstallButtonClick,
        [this](AddinSettingButtonInstallButtonClickEventArgs&) { button.reset(); });
    Tap(guard, QPoint(40, 40));
    EXPECT_TRUE(guard.isNull());
}

// ------------------------------------------------------------ balloon picker

class BalloonButtonTest : public OrvaneTest {
protected:
    void SetUp() override
    {
        OrvaneTest::SetUp();
        button = std::make_unique<ArchiBaseLineBalloonButton>();
        // With 198 the balloon size 198 / 9 is exactly 22, which keeps the pixel arithmetic in the
        // painting test simple.
        button->resize(198, 198);
        button->show();
        Orvane::Test::ProcessEvents();
    }
    void TearDown() override
    {
        button.reset();
        OrvaneTest::TearDown();
    }
    QPoint Centre(Side side) const
    {
        // Reads the current layout, so call it after size and mode are set. In two-balloon mode
        // the top and bottom rectangles are empty, and the test for that mode clicks at fixed
        // points instead.
        const auto b = button->GetSideBounds();
        switch (side) {
        case Side::Top:
            return b.Top.center();
        case Side::Left:
            return b.Left.center();
        case Side::Bottom:
            return b.Bottom.center();
        case Side::Right:
            return b.Right.center();
        }
        return {};
    }
    std::unique_ptr<ArchiBaseLineBalloonButton> button;
};

TEST_F(BalloonButtonTest, SideRectanglesInBothModes)
{
    auto b = ArchiBaseLineBalloonButton::GetSideBounds(QRect(0, 0, 66, 66), false);
    // Strips are a quarter deep and half as long as the control: 66 / 4 = 16.5 becomes 17. The far
    // strips are measured back from the edge, 66 - 17 = 49.
    EXPECT_EQ(b.Top, QRect(17, 0, 33, 17)) << "halves round away from zero";
    EXPECT_EQ(b.Bottom, QRect(17, 49, 33, 17));
    EXPECT_EQ(b.Left, QRect(0, 17, 17, 33));
    EXPECT_EQ(b.Right, QRect(49, 17, 17, 33));
    // With true the control splits into two full-height halves of 33.
    b = ArchiBaseLineBalloonButton::GetSideBounds(QRect(0, 0, 66, 66), true);
    EXPECT_TRUE(b.Top.isEmpty());
    EXPECT_TRUE(b.Bottom.isEmpty());
    EXPECT_EQ(b.Left, QRect(0, 0, 33, 66));
    EXPECT_EQ(b.Right, QRect(33, 0, 33, 66));
    EXPECT_EQ(ArchiBaseLineBalloonButton().size(), QSize(66, 66));
}

TEST_F(BalloonButtonTest, ClicksInSelectModeKeepOneSideOfEachPair)
{
    // Clearing the only set side checks its opposite, while checking the second side leaves both
    // set. The last row shows that an indeterminate side counts as set: a click clears it.
    const struct {
        Qt::CheckState top, bottom;
        Side click;
        Qt::CheckState topAfter, bottomAfter;
    } cases[] = {
        { Qt::Checked, Qt::Unchecked, Side::Top, Qt::Unchecked, Qt::Checked },
        { Qt::Checked, Qt::Unchecked, Side::Bottom, Qt::Checked, Qt::Checked },
        { Qt::Checked, Qt::Checked, Side::Bottom, Qt::Checked, Qt::Unchecked },
        { Qt::PartiallyChecked, Qt::Unchecked, Side::Top, Qt::Unchecked, Qt::Checked },
    };
    button->SetSelectMode(true);
    // Attached after the mode is written, so the count covers only what happens in the loop.
    QSignalSpy changed(button.get(), &ArchiBaseLineBalloonButton::CheckedChanged);
    for (const auto& c : cases) {
        button->SetTopCheckState(c.top);
        button->SetBottomCheckState(c.bottom);
        Tap(button.get(), Centre(c.click));
        EXPECT_EQ(button->TopCheckState(), c.topAfter) << int(c.click) << " " << c.top << c.bottom;
        EXPECT_EQ(button->BottomCheckState(), c.bottomAfter) << int(c.click) << " " << c.top << c.bottom;
    }
    // One signal per click, even in the rows where both sides change, and none from the setters
    // that prepare each row.
    EXPECT_EQ(changed.count(), 4);

    // Outside select mode a click toggles one side alone.
    button->SetSelectMode(false);
    button->SetLeftChecked(true);
    button->SetRightChecked(false);
    Tap(button.get(), Centre(Side::Left));
    // Clearing the left side leaves both sides clear, which select mode would have prevented.
    EXPECT_FALSE(button->LeftChecked());
    EXPECT_FALSE(button->RightChecked());
}

TEST_F(BalloonButtonTest, WritingSelectModeSettlesBothPairs)
{
    // Two clear sides get the second one checked, and two set sides lose the second. An
    // indeterminate first side becomes Checked beside a clear partner, but keeps its state when
    // the partner is the one cleared.
    const struct {
        bool mode;
        Qt::CheckState first, second;
        Qt::CheckState firstAfter, secondAfter;
    } cases[] = {
        { false, Qt::Unchecked, Qt::Unchecked, Qt::Unchecked, Qt::Checked },
        { true, Qt::Unchecked, Qt::Unchecked, Qt::Unchecked, Qt::Checked },
        { true, Qt::Checked, Qt::Checked, Qt::Checked, Qt::Unchecked },
        { true, Qt::PartiallyChecked, Qt::Unchecked, Qt::Checked, Qt::Unchecked },
        { false, Qt::PartiallyChecked, Qt::Checked, Qt::PartiallyChecked, Qt::Unchecked },
    };
    // Each row is applied to top and bottom as well as left and right, so both pairs must settle
    // alike.
    for (const auto& c : cases) {
        button->SetTopCheckState(c.first);
        button->SetBottomCheckState(c.second);
        button->SetLeftCheckState(c.first);
        button->SetRightCheckState(c.second);
        // The write itself settles the pairs, not a change of mode: the third and fourth rows
        // write true when it is already true.
        button->SetSelectMode(c.mode);
        EXPECT_EQ(button->TopCheckState(), c.firstAfter) << c.mode << c.first << c.second;
        EXPECT_EQ(button->BottomCheckState(), c.secondAfter) << c.mode << c.first << c.second;
        EXPECT_EQ(button->LeftCheckState(), c.firstAfter) << c.mode << c.first << c.second;
        EXPECT_EQ(button->RightCheckState(), c.secondAfter) << c.mode << c.first << c.second;
    }
    // Writing true never clears the opposite side.
    button->SetTopChecked(true);
    button->SetBottomChecked(true);
    EXPECT_TRUE(button->TopChecked());
}

TEST_F(BalloonButtonTest, IndeterminateSidePaintsPressedWithADottedEmptyBalloon)
{
    // The first balloon of the top side: a square of side trunc(d) around the
    // line's start, d = W / 9.
    const double d = 198.0 / 9;
    const double x = 198 / 2.0 - (d * 0.125 + d);
    // Here d = 22 and x = 99 - 24.75 = 74.25, so the square starts at (63, 14). It is 23 wide
    // because an outline 22 across touches 23 pixels.
    const QRect square(static_cast<int>(x - d / 2), static_cast<int>(25 - d / 2), 23, 23);
    auto count = [&](const QColor& color) {
        const QImage image = Orvane::Test::RenderWidget(*button).copy(square);
        return Orvane::Test::CountColor(image, color);
    };
    const QColor ink = SystemColors::ControlText();
    // Baseline with the side unchecked; ink already in the square for other reasons is thus left
    // out of the comparison.
    const int empty = count(ink);

    button->SetTopCheckState(Qt::Checked);
    const int solid = count(ink);
    button->SetTopCheckState(Qt::PartiallyChecked);
    const int dotted = count(ink);
    EXPECT_GT(solid, empty) << "a checked side draws its balloon";
    EXPECT_GT(dotted, empty) << "so does an indeterminate one";
    EXPECT_LT(dotted, solid - 8) << "with a dotted outline";
    EXPECT_EQ(button->SideButtonState(Side::Top), Orvane::Platform::PushButtonState::Pressed);
    EXPECT_EQ(button->SideButtonState(Side::Bottom), Orvane::Platform::PushButtonState::Normal);

    button->SetTopCheckState(Qt::Unchecked);
    EXPECT_EQ(button->SideButtonState(Side::Top), Orvane::Platform::PushButtonState::Normal);
    // Disabled outranks the check state: checking the side afterwards does not make it Pressed.
    button->setEnabled(false);
    EXPECT_EQ(button->SideButtonState(Side::Top), Orvane::Platform::PushButtonState::Disabled);
    button->SetTopCheckState(Qt::Checked);
    EXPECT_EQ(button->SideButtonState(Side::Top), Orvane::Platform::PushButtonState::Disabled);
}

TEST_F(BalloonButtonTest, TwoBalloonModeHasStartAndEndOnly)
{
    button->SetTwoBalloonMode(true);
    QSignalSpy changed(button.get(), &ArchiBaseLineBalloonButton::CheckedChanged);
    // The top strip is now the left and right halves.
    Tap(button.get(), QPoint(20, 4));
    EXPECT_TRUE(button->LeftChecked());
    EXPECT_FALSE(button->TopChecked());
    // The right half starts at x = 99, so this point near the bottom checks the right side, not
    // the bottom one.
    Tap(button.get(), QPoint(180, 194));
    EXPECT_TRUE(button->RightChecked());
    EXPECT_FALSE(button->BottomChecked());
    EXPECT_EQ(changed.count(), 2);

    // One line at y = H x 0.75 x 0.5 with a balloon at each checked end.
    const QColor window = SystemColors::Window();
    // This gives y = 74 and d = 49.5. The probes land at x = 24 + 4 = 28 and 173 - 4 = 169, just
    // inside each balloon's outer edge, and 8 pixels above the line so that its ink is not hit.
    const int y = static_cast<int>(198 * 0.75 * 0.5);
    const double d = 198 * 0.25;
    const int leftInside = static_cast<int>(198 / 4.0 - d / 2) + 4;
    const int rightInside = static_cast<int>(198 * 0.75 + d / 2) - 4;
    QImage image = Orvane::Test::RenderWidget(*button);
    EXPECT_TRUE(IsColor(image, leftInside, y - 8, window));
    EXPECT_TRUE(IsColor(image, rightInside, y - 8, window));
    // The window colour must vanish from the left probe, which proves that it came from the
    // balloon and not from the background.
    button->SetLeftChecked(false);
    image = Orvane::Test::RenderWidget(*button);
    EXPECT_FALSE(IsColor(image, leftInside, y - 8, window));
}

TEST_F(BalloonButtonTest, ReleaseOutsideTheSideOrADeletingHandler)
{
    QSignalSpy changed(button.get(), &ArchiBaseLineBalloonButton::CheckedChanged);
    Press(button.get(), Centre(Side::Top));
    EXPECT_EQ(button->SideButtonState(Side::Top), Orvane::Platform::PushButtonState::Pressed);
    // The middle of the control belongs to no side, so the held side stops looking pressed and the
    // release there changes nothing.
    SendMouse(button.get(), QEvent::MouseMove, QPoint(99, 99), Qt::NoButton, Qt::LeftButton);
    EXPECT_EQ(button->SideButtonState(Side::Top), Orvane::Platform::PushButtonState::Normal);
    Release(button.get(), QPoint(99, 99));
    EXPECT_EQ(changed.count(), 0);
    EXPECT_FALSE(button->TopChecked());

    QPointer<ArchiBaseLineBalloonButton> guard(button.get());
    // Destroys the picker while it is still emitting, so the click handling must not touch its
    // members after the signal returns.
    QObject::connect(button.get(), &ArchiBaseLineBalloonButton::CheckedChanged, [this] { button.reset(); });
    Tap(guard, Centre(Side::Right));
    EXPECT_TRUE(guard.isNull());
}

} // namespace
