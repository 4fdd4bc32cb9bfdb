/*
 * Checks the bitmap-drawn button, check button and slider, plus the tooltip window, by sending
 * synthetic mouse events and reading pixels from the rendered controls. The bitmaps are public
 * fields filled with solid colours, so one pixel tells which face a control chose for its state.
 * The slider's value, its thumb position and the tooltip's bounds are also tested through static
 * functions, with tables of edge cases and no window. Handlers that delete the sending control and
 * a tooltip text of huge length are covered as well.
 */
#include "Forms/Controls/buttons/ImageButton.h"
#include "Forms/Controls/buttons/ImageCheckButton.h"
#include "Forms/Controls/buttons/ImageTrackBar.h"
#include "Forms/Controls/buttons/ToolTip.h"
#include "OrvaneSampleHost.h"
#include "platform/SystemColors.h"
#include "support/OrvaneTest.h"

#include <QApplication>
#include <QCursor>
#include <QElapsedTimer>
#include <QMouseEvent>
#include <QPointer>
#include <QSignalSpy>

#include <cmath>
#include <limits>

using namespace Orvane::Forms::Controls;
using Orvane::Platform::SystemColors;
using Orvane::Test::DoubleClick;
using Orvane::Test::IsColor;
using Orvane::Test::OrvaneTest;
using Orvane::Test::PixelAt;
using Orvane::Test::Press;
using Orvane::Test::Release;
using Orvane::Test::SendMouse;

namespace {

// Four strongly different colours, none of them grey, so a single pixel identifies the bitmap
// drawn and a greyed face stands out from it.
const QColor kRed(220, 0, 0), kGreen(0, 180, 0), kBlue(0, 0, 220), kYellow(230, 210, 0);

QPixmap Solid(const QColor& c, QSize size = QSize(100, 40))
{
    QPixmap p(size);
    p.fill(c);
    return p;
}

// Sent directly instead of moving the real pointer, which the test platform may not allow. The
// window position repeats the local one, which holds for a top-level widget.
void Enter(QWidget* w, const QPoint& p)
{
    QEnterEvent e { QPointF(p), QPointF(p), w->mapToGlobal(QPointF(p)) };
    QApplication::sendEvent(w, &e);
}
// Renders the widget afresh and reads one pixel. A negative x stands for the widget's centre, so
// the default argument needs no knowledge of the size.
QColor Centre(QWidget& w, QPoint at = QPoint(-1, -1))
{
    const QImage image = Orvane::Test::RenderWidget(w);
    if (at.x() < 0)
        at = QPoint(w.width() / 2, w.height() / 2);
    return PixelAt(image, at.x(), at.y());
}

// Recognises the fallback outline from three pixels: the top-left corner and the middle of the
// right edge carry the outline colour, while the centre still shows the back colour. A solid
// bitmap covering the control fails these probes.
bool IsOutline(QWidget& w, const QColor& outline)
{
    const QImage image = Orvane::Test::RenderWidget(w);
    const QColor back = w.palette().color(w.backgroundRole());
    return IsColor(image, 0, 0, outline) && IsColor(image, w.width() - 1, w.height() / 2, outline)
        && IsColor(image, w.width() / 2, w.height() / 2, back);
}

using ImageControlsTest = OrvaneTest;

TEST_F(ImageControlsTest, ImageButtonFacesFollowHoverPressAndPointer)
{
    ImageButton b;
    b.resize(100, 40);
    b.ImageUp = Solid(kRed);
    b.show();
    // Without down images a press still shows the up face.
    Press(&b, QPoint(20, 20));
    EXPECT_EQ(Centre(b), kRed);
    Release(&b, QPoint(20, 20));

    b.ImageHover = Solid(kGreen);
    Enter(&b, QPoint(20, 20));
    EXPECT_EQ(Centre(b), kGreen);

    // A rocker: the pressed half follows the pointer, clamped to the control.
    QPixmap left = Solid(kBlue), right = Solid(kYellow);
    // Images and rectangles pair up by index: blue belongs to the left 50 columns, yellow to the
    // right 50. The rectangle selects an image by the pointer's position but does not limit where
    // that image is drawn.
    b.ImageDowns = { left, right };
    b.RectDowns = { QRect(0, 0, 50, 40), QRect(50, 0, 50, 40) };
    Press(&b, QPoint(20, 20));
    EXPECT_EQ(Centre(b, QPoint(20, 20)), kBlue);
    Orvane::Test::DragTo(&b, QPoint(80, 20));
    EXPECT_EQ(Centre(b, QPoint(20, 20)), kYellow) << "the whole face is the pressed image";
    // (-30, 500) is pulled to x = 0 and the bottom edge, which falls in the left rectangle.
    Orvane::Test::DragTo(&b, QPoint(-30, 500));
    EXPECT_EQ(Centre(b, QPoint(20, 20)), kBlue) << "a pointer outside counts at the nearest edge";
    // On the shared edge both rectangles hold the point; the later draws last.
    Orvane::Test::DragTo(&b, QPoint(50, 20));
    EXPECT_EQ(Centre(b, QPoint(20, 20)), kYellow);
    // Outside both: nothing but the back colour.
    b.RectDowns = { QRect(0, 0, 10, 10), QRect(90, 30, 10, 10) };
    // Rectangles changed during a press count from the next move on. (50, 20) lies in neither
    // small corner, and the up face is not used as a fallback.
    Orvane::Test::DragTo(&b, QPoint(50, 20));
    EXPECT_EQ(Centre(b, QPoint(20, 20)), b.palette().color(b.backgroundRole()));
    Release(&b, QPoint(50, 20));
    // The pointer is still inside after the release, so the hover face returns and not the up
    // face.
    EXPECT_EQ(Centre(b), kGreen);
    // Leaving ends a button's press (a toggle keeps it).
    Press(&b, QPoint(50, 20));
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(&b, &leave);
    // Leave ends hover and press together, so the face goes straight back to ImageUp.
    EXPECT_FALSE(b.IsDrag());
    EXPECT_EQ(Centre(b), kRed);

    b.ResetRefresh();
    EXPECT_FALSE(b.IsHover());
    EXPECT_EQ(Centre(b), kRed);
    b.setEnabled(false);
    const QColor grey = Centre(b);
    EXPECT_NE(grey, kRed);
    // kRed has red 220 and green 0; equal channels mean that the colour was removed and not merely
    // dimmed.
    EXPECT_EQ(grey.red(), grey.green()) << "greyed for a disabled button";
}

TEST_F(ImageControlsTest, MissingBitmapsDrawTheOutline)
{
    ImageButton button;
    button.resize(60, 30);
    button.show();
    // ImageButton draws its outline in WindowFrame, whereas the check button and the slider
    // further down use ControlLight.
    EXPECT_TRUE(IsOutline(button, SystemColors::WindowFrame())) << "no ImageUp";
    button.ImageUp = Solid(kRed);
    EXPECT_FALSE(IsOutline(button, SystemColors::WindowFrame()));
    // More pressed images than rectangles.
    button.ImageDowns = { Solid(kBlue), Solid(kYellow) };
    button.RectDowns = { QRect(0, 0, 60, 30) };
    // Two images against one rectangle: the press lies inside the first pair, yet the mismatch of
    // the lists alone leads to the outline.
    Press(&button, QPoint(10, 10));
    EXPECT_TRUE(IsOutline(button, SystemColors::WindowFrame()));
    Release(&button, QPoint(10, 10));
    button.setEnabled(false);
    button.ImageUp = QPixmap();
    EXPECT_TRUE(IsOutline(button, SystemColors::WindowFrame()));

    ImageCheckButton check;
    check.resize(60, 30);
    check.ImageUp = Solid(kRed);
    check.show();
    // A checked button looks for ImageCheckUp and does not borrow ImageUp, so a face set for one
    // state does not serve the other.
    check.SetChecked(true); // no ImageCheckUp
    EXPECT_TRUE(IsOutline(check, SystemColors::ControlLight()));

    ImageTrackBar bar;
    bar.resize(30, 100);
    bar.ImageBack = Solid(kRed, QSize(30, 100));
    bar.show();
    // ImageBack is set, but without the thumb bitmap the background is not drawn either.
    EXPECT_TRUE(IsOutline(bar, SystemColors::ControlLight())) << "no thumb bitmap";
}

TEST_F(ImageControlsTest, ClicksAndDoubleClicks)
{
    ImageButton button;
    button.resize(60, 30);
    button.ImageUp = Solid(kRed);
    button.show();
    QSignalSpy clicks(&button, &ImageButton::ButtonClick);
    DoubleClick(&button, QPoint(10, 10));
    EXPECT_EQ(clicks.count(), 2) << "one for the click, one for the double click";
    Press(&button, QPoint(10, 10));
    // The drag leaves the 60 pixel wide button, so the release at x = 200 completes no click.
    Orvane::Test::DragTo(&button, QPoint(200, 10));
    Release(&button, QPoint(200, 10));
    EXPECT_EQ(clicks.count(), 2) << "released outside";

    ImageCheckButton check;
    check.resize(60, 30);
    check.show();
    QSignalSpy changes(&check, &ImageCheckButton::CheckChanged);
    DoubleClick(&check, QPoint(10, 10));
    // A double click toggles twice, false to true to false, so the state ends where it began after
    // two signals.
    EXPECT_FALSE(check.Checked());
    EXPECT_EQ(changes.count(), 2);
    Orvane::Test::Click(&check, QPoint(10, 10));
    EXPECT_TRUE(check.Checked());
    EXPECT_EQ(changes.count(), 3);
    // The setter raises nothing and drops hover and press.
    Enter(&check, QPoint(10, 10));
    Press(&check, QPoint(10, 10));
    check.SetChecked(false);
    EXPECT_EQ(changes.count(), 3);
    EXPECT_FALSE(check.IsHover());
    EXPECT_FALSE(check.IsDrag());
}

TEST_F(ImageControlsTest, CheckButtonFaceByStatePriority)
{
    ImageCheckButton check;
    check.resize(60, 30);
    check.ImageUp = Solid(kRed);
    check.ImageHover = Solid(kGreen);
    check.ImageDown = Solid(kBlue);
    check.ImageCheckUp = Solid(kYellow);
    check.ImageCheckHover = Solid(Qt::cyan);
    check.ImageCheckDown = Solid(Qt::magenta);
    check.show();
    Orvane::Test::ProcessEvents();
    check.ResetRefresh(); // the pointer may rest where the window opened
    EXPECT_EQ(Centre(check), kRed);
    Enter(&check, QPoint(5, 5));
    EXPECT_EQ(Centre(check), kGreen);
    Press(&check, QPoint(5, 5));
    EXPECT_EQ(Centre(check), kBlue) << "pressing wins over hovering";
    Release(&check, QPoint(5, 5));
    // The release completes a click and thereby checks the button, so from here on the ImageCheck
    // faces apply.
    EXPECT_EQ(Centre(check), QColor(Qt::cyan)) << "checked and still hovering";
    SendMouse(&check, QEvent::MouseButtonPress, QPoint(5, 5), Qt::LeftButton, Qt::LeftButton);
    EXPECT_EQ(Centre(check), QColor(Qt::magenta));
    QEvent leave(QEvent::Leave);
    // ImageButton drops its press on Leave; this toggle keeps its pressed face.
    QApplication::sendEvent(&check, &leave);
    EXPECT_EQ(Centre(check), QColor(Qt::magenta)) << "leaving keeps the press";
}

TEST_F(ImageControlsTest, TrackBarValueFollowsThePointer)
{
    ImageTrackBar bar;
    bar.resize(30, 100);
    bar.Maximum = 100;
    bar.show();
    QSignalSpy changed(&bar, &ImageTrackBar::ValueChanged);
    // The value grows upwards: y = 25 of 100 leaves three quarters of the height below the
    // pointer, which is 75 in the range 0 to 100.
    Press(&bar, QPoint(10, 25));
    EXPECT_DOUBLE_EQ(bar.BarValue(), 75);
    EXPECT_EQ(changed.count(), 1);
    Orvane::Test::DragTo(&bar, QPoint(10, -10));
    EXPECT_DOUBLE_EQ(bar.BarValue(), 100);
    // The move to -10 already brought the value to its limit of 100, so -40 gives the same value
    // and no third signal.
    Orvane::Test::DragTo(&bar, QPoint(10, -40));
    EXPECT_EQ(changed.count(), 2) << "no event while the value stays";
    Release(&bar, QPoint(10, -40));
    Orvane::Test::DragTo(&bar, QPoint(10, 90));
    EXPECT_DOUBLE_EQ(bar.BarValue(), 100) << "released: moves change nothing";
    bar.SetBarValue(30);
    EXPECT_EQ(changed.count(), 2) << "the setter raises nothing";

    // The position counts as a fraction between 0 and 1 of the slider's length: 30 / 200 of 0..100
    // is 15, and 250 / 200 counts as 1. A vertical slider measures from the bottom, so y = 50 of
    // 100 is the middle, which is 0 in -10..10. In the reversed range 10..0 the top gives 0, the
    // stated maximum.
    const struct {
        QPoint point;
        QSize size;
        bool horizontal;
        double minimum, maximum, expected;
    } cases[] = {
        { { 30, 5 }, { 200, 20 }, true, 0, 100, 15 }, { { 250, 5 }, { 200, 20 }, true, 0, 100, 100 },
        { { 0, 50 }, { 20, 100 }, false, -10, 10, 0 }, { { 0, 50 }, { 20, 0 }, false, 5, 9, 5 }, // no size: the minimum
        { { 10, 50 }, { 0, 100 }, true, 5, 9, 5 }, { { 0, 20 }, { 20, 100 }, false, 0, 0, 0 }, // an empty range
        { { 0, 0 }, { 20, 100 }, false, 10, 0, 0 }, // a reversed range stays within it
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(ImageTrackBar::ValueAt(c.point, c.size, c.horizontal, c.minimum, c.maximum), c.expected)
            << c.point.x() << "," << c.point.y() << " " << c.minimum << ".." << c.maximum;
}

TEST_F(ImageControlsTest, TrackBarThumbNeverComesFromANaN)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    // The thumb is 10 x 16, which leaves a travel of 190 in a slider 200 wide and of 84 in one 100
    // high.
    const QRect track(0, 0, 10, 16);
    // Half the travel gives y = 42 or x = 95, and a vertical minimum sits at y = 84. Huge finite
    // values stop at the nearer end, 1e300 at 190, but NaN and infinity have no usable place and
    // go to the minimum end, 0. A slider smaller than its thumb has no travel, so the thumb starts
    // at 0 and not at a negative offset.
    const struct {
        QSize size;
        bool horizontal;
        double value, minimum, maximum;
        QRect expected;
    } cases[] = {
        { { 30, 100 }, false, 50, 0, 100, { 0, 42, 10, 16 } },
        { { 30, 100 }, false, 0, 0, 100, { 0, 84, 10, 16 } },
        { { 200, 20 }, true, 50, 0, 100, { 95, 0, 10, 16 } },
        // A new slider: an empty range puts the thumb at the minimum end.
        { { 30, 100 }, false, 0, 0, 0, { 0, 84, 10, 16 } },
        { { 200, 20 }, true, 7, 3, 3, { 0, 0, 10, 16 } },
        { { 0, 0 }, false, 0, 0, 0, { 0, 0, 10, 16 } },
        { { 200, 20 }, true, nan, 0, 100, { 0, 0, 10, 16 } },
        { { 200, 20 }, true, 5, nan, 100, { 0, 0, 10, 16 } },
        { { 200, 20 }, true, 1e300, 0, 1, { 190, 0, 10, 16 } },
        { { 200, 20 }, true, -1e300, 0, 1, { 0, 0, 10, 16 } },
        { { 200, 20 }, true, inf, 0, 1, { 0, 0, 10, 16 } },
    };
    for (const auto& c : cases)
        EXPECT_EQ(ImageTrackBar::ThumbBounds(c.size, track, c.horizontal, c.value, c.minimum, c.maximum), c.expected)
            << c.value << " in " << c.minimum << ".." << c.maximum;

    // Pressing a new slider of no size changes nothing and paints.
    ImageTrackBar bar;
    bar.ImageBack = bar.ImageBackHover = Solid(kRed);
    bar.ImageVal = Solid(kBlue, QSize(10, 16));
    bar.resize(0, 0);
    bar.show();
    QSignalSpy changed(&bar, &ImageTrackBar::ValueChanged);
    Press(&bar, QPoint(0, 0));
    EXPECT_EQ(changed.count(), 0);
    EXPECT_DOUBLE_EQ(bar.BarValue(), 0);
    Release(&bar, QPoint(0, 0));
    bar.resize(30, 100);
    // At 30 x 100 the thumb covers x 0 to 9 and y 84 to 99, so (5, 90) lies inside it and would be
    // red if the thumb were elsewhere.
    EXPECT_EQ(Centre(bar, QPoint(5, 90)), kBlue) << "the thumb at the bottom";
}

TEST_F(ImageControlsTest, GesturesFromFirstShowUntilDestroyed)
{
    auto* bar = new ImageTrackBar;
    // Construction registers nothing; the first show does. Hiding and showing again must leave the
    // control registered.
    EXPECT_FALSE(Orvane::SampleHost::IsGestureRegistered(bar));
    bar->show();
    EXPECT_TRUE(bar->IsGestureRegistered());
    EXPECT_TRUE(Orvane::SampleHost::IsGestureRegistered(bar));
    bar->hide();
    bar->show();
    EXPECT_TRUE(Orvane::SampleHost::IsGestureRegistered(bar));
    // A second registered control shows that destroying the slider leaves other registrations in
    // place.
    ImageButton other;
    other.show();
    delete bar;
    EXPECT_TRUE(Orvane::SampleHost::IsGestureRegistered(&other));
    // The pointer is dangling by now and serves as a lookup key, so the host has to compare it
    // without dereferencing it.
    EXPECT_FALSE(Orvane::SampleHost::IsGestureRegistered(bar));
}

// A handler may destroy the sender while its signal is still being raised, so the control must not
// touch its own members afterwards. The weak pointers prove that the deletion took place.
TEST_F(ImageControlsTest, HandlersMayDeleteTheControls)
{
    auto* button = new ImageButton;
    button->ImageUp = Solid(kRed);
    button->show();
    QPointer<ImageButton> b(button);
    QObject::connect(button, &ImageButton::ButtonClick, [button] { delete button; });
    Orvane::Test::Click(button, QPoint(5, 5));
    EXPECT_TRUE(b.isNull());

    auto* check = new ImageCheckButton;
    check->show();
    QPointer<ImageCheckButton> c(check);
    QObject::connect(check, &ImageCheckButton::CheckChanged, [check] { delete check; });
    Orvane::Test::Click(check, QPoint(5, 5));
    EXPECT_TRUE(c.isNull());

    auto* bar = new ImageTrackBar;
    bar->resize(30, 100);
    bar->Maximum = 10;
    bar->show();
    QPointer<ImageTrackBar> t(bar);
    QObject::connect(bar, &ImageTrackBar::ValueChanged, [bar] { delete bar; });
    // The slider raises ValueChanged during the press itself, with 9.5 for y = 5 of 100 in the
    // range 0 to 10. No release follows because the widget is already gone.
    Press(bar, QPoint(5, 5));
    EXPECT_TRUE(t.isNull());
}

// ------------------------------------------------------------ tooltip window

TEST_F(ImageControlsTest, ToolTipBoundsBelowThePointerElseAbove)
{
    const QRect area(0, 0, 1000, 800);
    const QSize size(120, 24);
    // Below means the pointer's y plus 22: 100 + 22 = 122. From y = 790 that would pass the bottom
    // at 800, so the window ends 22 above the pointer and starts at 744. Sideways it is shifted,
    // not flipped: to 1000 - 120 = 880 at the right and to 0 at the left.
    const struct {
        QPoint pointer;
        QRect expected;
    } cases[] = {
        { { 100, 100 }, { 100, 122, 120, 24 } },
        { { 100, 790 }, { 100, 790 - 22 - 24, 120, 24 } }, // no room below: above
        { { 950, 100 }, { 880, 122, 120, 24 } },
        { { -50, 100 }, { 0, 122, 120, 24 } },
        { { 100, 10 }, { 100, 32, 120, 24 } },
    };
    for (const auto& c : cases)
        EXPECT_EQ(ToolTip::CalcBounds(c.pointer, 22, size, area), c.expected) << c.pointer.x() << "," << c.pointer.y();
    // A window taller than the area starts at its top.
    EXPECT_EQ(ToolTip::CalcBounds({ 10, 10 }, 22, { 50, 900 }, area).y(), 0);
}

TEST_F(ImageControlsTest, ToolTipOffsetComesFromTheCursorImage)
{
    // The rows agree with 34 less the hot spot's height: 34 - 0, 34 - 10 = 24, and at scale 2,
    // where the hot spot counts as 5, 34 - 5 = 29.
    const struct {
        int hotY;
        double scale;
        int offset;
    } cases[] = {
        { 0, 1.0, 34 },
        { 10, 1.0, 24 },
        // The cursor is really 64 high at scale 2: the hot spot is taken as 32 / 64 x 10.
        { 10, 2.0, 29 },
    };
    for (const auto& c : cases) {
        Orvane::SampleHost::SetScale(c.scale);
        QPixmap image(32, 32);
        image.fill(Qt::black);
        // Override cursors form a stack, so this needs the matching restore; the non-fatal EXPECT
        // between them lets the restore run even after a mismatch.
        QGuiApplication::setOverrideCursor(QCursor(image, 0, c.hotY));
        EXPECT_EQ(ToolTip::CursorOffset(), c.offset) << c.hotY << " at " << c.scale;
        QGuiApplication::restoreOverrideCursor();
    }
}

TEST_F(ImageControlsTest, ToolTipShowsNearTheScreenBottomAboveThePointer)
{
    // Fixes the working area at 800 x 600, so y = 590 is near the bottom whatever the real
    // display.
    Orvane::SampleHost::SetWorkingArea(QRect(0, 0, 800, 600));
    ToolTip tip;
    QCursor::setPos(200, 590);
    // Some platforms ignore setPos, and the tooltip would then be placed from another point, so
    // the test is skipped and not failed.
    if (QCursor::pos() != QPoint(200, 590))
        GTEST_SKIP() << "the platform cannot place the cursor";
    // Taken from the cursor in use, since its image and hot spot differ between systems.
    const int offset = ToolTip::CursorOffset();
    tip.Show("Pipe 25A");
    EXPECT_TRUE(tip.isVisible());
    EXPECT_EQ(tip.objectName(), "ToolTip");
    // QRect::bottom() is the last row inside, y + height - 1, so one is added to get the lower
    // edge.
    EXPECT_EQ(tip.geometry().bottom() + 1, 590 - offset);
    EXPECT_EQ(tip.x(), 200);
    const QSize first = tip.size();
    EXPECT_GE(first.width(), QFontMetrics(tip.font()).horizontalAdvance("Pipe 25A") + 6);

    QCursor::setPos(100, 100);
    tip.Show("Pipe 25A");
    EXPECT_EQ(tip.y(), 100 + offset);
    EXPECT_EQ(tip.size(), first) << "the same text keeps its size";

    // A huge text is cut to the screen's width.
    QElapsedTimer timer;
    // The time limit covers showing and painting together, so cutting the text must not cost work
    // that explodes with its length.
    timer.start();
    tip.Show(QString(100000, QChar(u'あ')));
    EXPECT_LE(tip.width(), 800);
    EXPECT_GE(tip.x(), 0);
    Orvane::Test::RenderWidget(tip);
    EXPECT_LT(timer.elapsed(), 5000);
}

} // namespace
