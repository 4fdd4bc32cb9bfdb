/*
 * Checks a container that divides its area into two panels with a movable splitter between them.
 * The fixture's Make gives a shown container of known width, and the tests then set distances,
 * resize, collapse, scale, drag or press keys and compare the resulting geometry. Most
 * expectations rest on one sum: distance + splitter width + second panel = extent along the split
 * direction. The distance is kept as it was set and limited when it is read, so
 * SplitterDistanceInternal and SplitterDistance can differ. Nested and docked containers are
 * covered too, since they have to follow their parent through scaling and border changes.
 */
#include "Forms/Controls/panels/SplitContainer.h"
#include "platform/SystemColors.h"
#include "support/OrvaneTest.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include <cmath>
#include <limits>
#include <vector>

using namespace Orvane::Forms::Controls;
using Orvane::Test::OrvaneTest;
using Orvane::Test::SendMouse;
using Fixed = SplitContainer::FixedPanel;

namespace {

class SplitContainerTest : public OrvaneTest {
protected:
    // A shown vertical container of the given width, 100 high.
    std::unique_ptr<SplitContainer> Make(int width)
    {
        // The container has no parent, so the caller owns it through the returned pointer. It is
        // shown because the tests look at isVisible, the cursor and key handling.
        auto c = std::make_unique<SplitContainer>();
        c->resize(width, 100);
        c->show();
        return c;
    }
};

TEST_F(SplitContainerTest, DistanceIsClampedOnReadOnly)
{
    SplitContainer fresh;
    EXPECT_EQ(fresh.SplitterDistance(), 50);
    EXPECT_EQ(fresh.Panel1MinSize(), 25);
    EXPECT_EQ(fresh.width(), 150);
    auto c = Make(300);
    EXPECT_EQ(c->SplitterWidth(), 4);
    c->SetSplitterDistance(290);
    // The largest distance that leaves the second panel its minimum is 300 - 4 - 25 = 271. The set
    // value 290 is still kept, as the internal distance shows.
    EXPECT_EQ(c->SplitterDistance(), 271);
    EXPECT_EQ(c->SplitterDistanceInternal(), 290);
    EXPECT_EQ(c->Panel1()->geometry(), QRect(0, 0, 271, 100));
    EXPECT_EQ(c->Panel2()->geometry(), QRect(275, 0, 25, 100));
    EXPECT_EQ(c->SplitterRectangle(), QRect(271, 0, 4, 100));
    // 3 is below the first panel's minimum size, so it reads back as 25.
    c->SetSplitterDistance(3);
    EXPECT_EQ(c->SplitterDistance(), 25);

    c->SetOrientation(SplitContainer::Orientation::Horizontal);
    c->SetSplitterDistance(40);
    // In a horizontal container the distance runs down the height: 100 - 40 - 4 leaves 56 for the
    // second panel.
    EXPECT_EQ(c->SplitterRectangle(), QRect(0, 40, 300, 4));
    EXPECT_EQ(c->Panel2()->geometry(), QRect(0, 44, 300, 56));
}

TEST_F(SplitContainerTest, ResizingKeepsRatioOrFixedPanel)
{
    auto c = Make(300);
    // The ratio is taken without the splitter: 148 / (300 - 4) is one half, and half of 600 - 4 is
    // 298. Taking it from the full width would give 296.
    c->SetSplitterDistance(148);
    c->resize(600, 100);
    EXPECT_EQ(c->SplitterDistance(), 298);
    c->resize(300, 100);
    EXPECT_EQ(c->SplitterDistance(), 148);

    struct Case {
        Fixed fixed;
        int panel1, panel2; // widths after widening 300 -> 500
    };
    // Before widening the panels are 100 and 300 - 4 - 100 = 196 wide. A fixed panel keeps its
    // width and the other takes the rest: 500 - 4 - 100 = 396, or 500 - 4 - 196 = 300.
    for (const Case& k : { Case { Fixed::Panel1, 100, 396 }, Case { Fixed::Panel2, 300, 196 } }) {
        auto f = Make(300);
        f->SetSplitterDistance(100);
        f->SetFixedPanel(k.fixed);
        f->resize(500, 100);
        EXPECT_EQ(f->Panel1()->width(), k.panel1) << int(k.fixed);
        EXPECT_EQ(f->Panel2()->width(), k.panel2) << int(k.fixed);
        // Shrinking below the first width must keep the fixed panel as well; with the second panel
        // fixed, the first one gets 260 - 4 - 196 = 60.
        f->resize(260, 100);
        EXPECT_EQ(k.fixed == Fixed::Panel1 ? f->Panel1()->width() : f->Panel2()->width(),
            k.fixed == Fixed::Panel1 ? 100 : 196);
    }
}

TEST_F(SplitContainerTest, CollapsingOnePanelAtATime)
{
    auto c = Make(300);
    c->SetSplitterDistance(100);
    c->SetPanel1Collapsed(true);
    EXPECT_FALSE(c->Panel1()->isVisible());
    // With one panel collapsed the splitter takes no room either, so the remaining panel covers
    // the whole container.
    EXPECT_EQ(c->Panel2()->geometry(), QRect(0, 0, 300, 100));

    // Collapsing panel 2 while panel 1 is collapsed shows panel 1 again.
    c->SetPanel2Collapsed(true);
    EXPECT_FALSE(c->Panel1Collapsed());
    EXPECT_TRUE(c->Panel1()->isVisible());
    EXPECT_FALSE(c->Panel2()->isVisible());
    EXPECT_EQ(c->Panel1()->geometry(), QRect(0, 0, 300, 100));

    c->SetPanel2Collapsed(false);
    EXPECT_TRUE(c->Panel2()->isVisible());
    // The distance of 100 survived both collapses and applies again as soon as both panels show.
    EXPECT_EQ(c->Panel1()->geometry(), QRect(0, 0, 100, 100));
    EXPECT_EQ(c->Panel2()->geometry(), QRect(104, 0, 196, 100));
}

TEST_F(SplitContainerTest, ScalingAndBackEndsWhereItStarted)
{
    for (Fixed fixed : { Fixed::None, Fixed::Panel1, Fixed::Panel2 }) {
        // Odd numbers are chosen so that scaling does not land on whole pixels: 301 * 1.5 = 451.5.
        // If each step continued from the rounded value, the error could build up over the 200
        // calls.
        auto c = Make(301);
        c->SetPanel1MinSize(25);
        c->SetSplitterDistance(101);
        c->SetFixedPanel(fixed);
        for (int round = 0; round < 50; ++round) {
            c->Scale(QSizeF(1.5, 1.5));
            c->Scale(QSizeF(1.5, 1.5));
            c->Scale(QSizeF(1 / 1.5, 1 / 1.5));
            c->Scale(QSizeF(1 / 1.5, 1 / 1.5));
        }
        EXPECT_EQ(c->width(), 301);
        EXPECT_EQ(c->SplitterDistance(), 101) << int(fixed);
        EXPECT_EQ(c->Panel1MinSize(), 25);
        EXPECT_EQ(c->SplitterWidth(), 4);
    }
    // Once: the real-valued settings scale without rounding (25 * 1.5 = 37.5
    // reads 38, splitter 6).
    auto c = Make(300);
    c->SetSplitterDistance(50);
    // Only the horizontal factor differs from 1. The ratio agrees with the plain product: 50 / 296
    // of 450 - 6 = 444 is 75.
    c->Scale(QSizeF(1.5, 1));
    EXPECT_EQ(c->width(), 450);
    EXPECT_EQ(c->Panel1MinSize(), 38);
    EXPECT_EQ(c->SplitterWidth(), 6);
    EXPECT_EQ(c->SplitterDistance(), 75);
    // A factor that is no scale is ignored.
    for (double bad : { 0.0, -1.0, std::nan(""), std::numeric_limits<double>::infinity() })
        c->Scale(QSizeF(bad, 1));
    // Zero, negative, NaN and infinite factors leave both the size and the distance as they were.
    EXPECT_EQ(c->width(), 450);
    EXPECT_EQ(c->SplitterDistance(), 75);
}

TEST_F(SplitContainerTest, NestedContainersScaleBackExactly)
{
    auto outer = Make(640);
    outer->SetSplitterDistance(203);
    auto* inner = new SplitContainer(outer->Panel2());
    inner->SetOrientation(SplitContainer::Orientation::Horizontal);
    // Docked to fill, the inner container takes its bounds from the outer second panel. It is
    // therefore resized by its parent's layout as well as scaled, and the two must not add up to a
    // drift.
    inner->SetDock(SplitContainer::DockStyle::Fill);
    inner->SetSplitterDistance(37);
    // The inner height follows from the outer panel, so it is recorded here rather than written as
    // a number.
    const int innerHeight = inner->height();
    for (int i = 0; i < 100; ++i) {
        outer->Scale(QSizeF(1.5, 1.5));
        outer->Scale(QSizeF(1 / 1.5, 1 / 1.5));
    }
    EXPECT_EQ(outer->SplitterDistance(), 203);
    EXPECT_EQ(inner->SplitterDistance(), 37);
    EXPECT_EQ(inner->height(), innerHeight);
    EXPECT_EQ(inner->geometry(), outer->Panel2()->contentsRect());
}

// After scaling a deep tree every level is laid out for its final bounds: the
// panels sit where the distance says, a filling container covers its panel
// and a container placed by hand (not docked) is laid out too.
TEST_F(SplitContainerTest, ScalingADeepTreeLaysOutEveryLevel)
{
    auto outer = std::make_unique<SplitContainer>();
    outer->resize(1001, 703);
    outer->SetBorderStyle(SplitContainer::BorderStyle::FixedSingle);
    // Holds plain pointers for walking the tree; apart from the outer container, they belong to
    // their parent panels. The loose container is added last, so it appears as level 7 in failure
    // messages.
    std::vector<SplitContainer*> all { outer.get() };
    // Six filling containers, each inside the second panel of the one before, with alternating
    // orientation and distances 20, 23, 26 and so on up to 35.
    for (int i = 1; i < 7; ++i) {
        auto* c = new SplitContainer(all.back()->Panel2());
        c->SetOrientation(i % 2 ? SplitContainer::Orientation::Horizontal : SplitContainer::Orientation::Vertical);
        c->SetBorderStyle(SplitContainer::BorderStyle::FixedSingle);
        c->SetDock(SplitContainer::DockStyle::Fill);
        c->SetSplitterDistance(17 + 3 * i);
        all.push_back(c);
    }
    auto* loose = new SplitContainer(outer->Panel1());
    loose->setGeometry(3, 5, 41, 33);
    loose->SetSplitterDistance(13);
    all.push_back(loose);
    outer->show();
    // The distances are recorded after show(), once the tree has its bounds, because reading
    // clamps them to the room each level has.
    std::vector<int> before;
    for (SplitContainer* c : all)
        before.push_back(c->SplitterDistance());

    // Rebuilds both panel rectangles from the distance and splitter width that the container
    // reports. A level laid out for outdated bounds would not match its own current width and
    // height.
    auto expectLaidOut = [&](const char* when) {
        for (size_t i = 0; i < all.size(); ++i) {
            SplitContainer* c = all[i];
            const int d = c->SplitterDistance(), w = c->SplitterWidth();
            const bool vertical = c->GetOrientation() == SplitContainer::Orientation::Vertical;
            const QRect p1 = vertical ? QRect(0, 0, d, c->height()) : QRect(0, 0, c->width(), d);
            const QRect p2 = vertical ? QRect(d + w, 0, c->width() - d - w, c->height())
                                      : QRect(0, d + w, c->width(), c->height() - d - w);
            EXPECT_EQ(c->Panel1()->geometry(), p1) << when << " level " << i;
            EXPECT_EQ(c->Panel2()->geometry(), p2) << when << " level " << i;
            if (c->Dock() == SplitContainer::DockStyle::Fill) {
                EXPECT_EQ(c->geometry(), c->parentWidget()->contentsRect()) << when << " level " << i;
            }
        }
    };
    for (double f : { 1.5, 1.25, 1.75 }) {
        outer->Scale(QSizeF(f, f));
        expectLaidOut("scaled");
        // Halves round to even, as the container rounds them.
        EXPECT_EQ(
            loose->geometry(), QRect(std::lrint(3 * f), std::lrint(5 * f), std::lrint(41 * f), std::lrint(33 * f)))
            << f;
        // For 1.5, the loose container's 3, 5, 41, 33 became 4, 8, 62, 50 from 4.5, 7.5, 61.5 and
        // 49.5. Scaling those whole numbers back would not be exact by itself, so the distances
        // are compared with the recorded ones.
        outer->Scale(QSizeF(1 / f, 1 / f));
        expectLaidOut("scaled back");
        for (size_t i = 0; i < all.size(); ++i)
            EXPECT_EQ(all[i]->SplitterDistance(), before[i]) << f << " level " << i;
    }
}

TEST_F(SplitContainerTest, NestedFillingContainersShareBorders)
{
    using Border = SplitContainer::BorderStyle;
    auto outer = Make(400);
    outer->SetBorderStyle(Border::Fixed3D);
    auto* inner = new SplitContainer(outer->Panel1());
    inner->SetBorderStyle(Border::Fixed3D);
    inner->SetDock(SplitContainer::DockStyle::Fill);
    // The inner container fills the panel and has the same border style, so the outer panel drops
    // its frame and the inner panels draw theirs. Otherwise two borders would lie side by side.
    // The second outer panel has nothing filling it and keeps its frame.
    EXPECT_EQ(outer->Panel1()->frameShape(), QFrame::NoFrame);
    EXPECT_EQ(outer->Panel2()->frameShape(), QFrame::Panel);
    EXPECT_EQ(inner->Panel1()->frameShape(), QFrame::Panel);
    EXPECT_EQ(inner->Panel2()->frameShape(), QFrame::Panel);
    EXPECT_EQ(inner->geometry(), outer->Panel1()->rect());

    // Another border style keeps the outer panel's border.
    inner->SetBorderStyle(Border::FixedSingle);
    EXPECT_EQ(outer->Panel1()->frameShape(), QFrame::Panel);
    EXPECT_EQ(inner->Panel1()->frameShape(), QFrame::Box);
    // With the frame back, the inner container has to stay inside it, so it fills contentsRect
    // instead of the full rect.
    EXPECT_EQ(inner->geometry(), outer->Panel1()->contentsRect());
}

TEST_F(SplitContainerTest, DraggingTheSplitter)
{
    auto c = Make(300);
    c->SetSplitterDistance(100);
    // The splitter covers x 100 to 103, so 101 grabs it one pixel from its left edge.
    const QPoint onSplitter(101, 50);
    SendMouse(c.get(), QEvent::MouseMove, onSplitter, Qt::NoButton, Qt::NoButton);
    EXPECT_EQ(c->cursor().shape(), Qt::SplitHCursor);
    SendMouse(c.get(), QEvent::MouseButtonPress, onSplitter, Qt::LeftButton, Qt::LeftButton);
    EXPECT_TRUE(c->IsSplitterDragging());
    SendMouse(c.get(), QEvent::MouseMove, QPoint(141, 50), Qt::NoButton, Qt::LeftButton);
    // The grab offset of one pixel is kept: 141 - 1 = 140, and the second panel starts 4 further
    // on. Without it the splitter would jump when a drag starts.
    EXPECT_EQ(c->SplitterDistance(), 140);
    EXPECT_EQ(c->Panel2()->x(), 144);
    // Past the left edge: distance 0, read back as the minimum size.
    SendMouse(c.get(), QEvent::MouseMove, QPoint(-200, 50), Qt::NoButton, Qt::LeftButton);
    EXPECT_EQ(c->SplitterDistanceInternal(), 0);
    EXPECT_EQ(c->SplitterDistance(), 25);
    SendMouse(c.get(), QEvent::MouseButtonRelease, QPoint(-200, 50), Qt::LeftButton, Qt::NoButton);
    EXPECT_FALSE(c->IsSplitterDragging());
    // After the release a move without a button neither drags nor shows the split cursor, as x 200
    // is away from the splitter.
    SendMouse(c.get(), QEvent::MouseMove, QPoint(200, 50), Qt::NoButton, Qt::NoButton);
    EXPECT_NE(c->cursor().shape(), Qt::SplitHCursor);

    // A fixed splitter neither drags nor shows the cursor.
    c->SetIsSplitterFixed(true);
    c->SetSplitterDistance(100);
    SendMouse(c.get(), QEvent::MouseMove, onSplitter, Qt::NoButton, Qt::NoButton);
    SendMouse(c.get(), QEvent::MouseButtonPress, onSplitter, Qt::LeftButton, Qt::LeftButton);
    SendMouse(c.get(), QEvent::MouseMove, QPoint(150, 50), Qt::NoButton, Qt::LeftButton);
    EXPECT_EQ(c->SplitterDistance(), 100);
    EXPECT_NE(c->cursor().shape(), Qt::SplitHCursor);
}

TEST_F(SplitContainerTest, KeysMoveTheSplitterAndEscapeEndsADrag)
{
    auto c = Make(300);
    // The height of 300 matters once the container turns horizontal: at height 100 the distance
    // could not read above 100 - 4 - 25 = 71, and the 90 expected below would be cut.
    c->resize(300, 300);
    c->SetSplitterDistance(100);
    c->SetSplitterIncrement(10);
    // Right and Down add one increment, Left and Up take one away, whichever way the container is
    // oriented. From 100 this gives 110, then 100 and 90.
    QTest::keyClick(c.get(), Qt::Key_Right);
    EXPECT_EQ(c->SplitterDistance(), 110);
    QTest::keyClick(c.get(), Qt::Key_Up);
    QTest::keyClick(c.get(), Qt::Key_Up);
    EXPECT_EQ(c->SplitterDistance(), 90);
    c->SetOrientation(SplitContainer::Orientation::Horizontal);
    QTest::keyClick(c.get(), Qt::Key_Down);
    EXPECT_EQ(c->SplitterDistanceInternal(), 100);
    QTest::keyClick(c.get(), Qt::Key_Left);
    EXPECT_EQ(c->SplitterDistance(), 90);

    // y 91 lies on the splitter, which covers 90 to 93.
    SendMouse(c.get(), QEvent::MouseButtonPress, QPoint(50, 91), Qt::LeftButton, Qt::LeftButton);
    ASSERT_TRUE(c->IsSplitterDragging());
    QTest::keyClick(c.get(), Qt::Key_Escape);
    EXPECT_FALSE(c->IsSplitterDragging());
    // The button is still reported as held, but Escape has ended the drag, so this move must not
    // change the distance.
    SendMouse(c.get(), QEvent::MouseMove, QPoint(50, 30), Qt::NoButton, Qt::LeftButton);
    EXPECT_EQ(c->SplitterDistance(), 90);

    // A fixed splitter ignores the keys as well as the mouse.
    c->SetIsSplitterFixed(true);
    QTest::keyClick(c.get(), Qt::Key_Down);
    EXPECT_EQ(c->SplitterDistance(), 90);
}

TEST_F(SplitContainerTest, SplitterHighlightWhileHotOrFocused)
{
    // Another control holds the focus at first.
    QWidget window;
    auto* edit = new QLineEdit(&window);
    auto* c = new SplitContainer(&window);
    c->setGeometry(0, 30, 300, 100);
    c->SetSplitterDistance(100);
    window.show();
    edit->setFocus();
    const QColor dark = Orvane::Platform::SystemColors::ControlDark();
    // Renders the container anew at each call and looks at the splitter's first pixel column, so
    // it reflects the state at that moment.
    auto highlighted = [&] { return Orvane::Test::IsColor(Orvane::Test::RenderWidget(*c), 100, 50, dark); };
    EXPECT_FALSE(highlighted());
    SendMouse(c, QEvent::MouseMove, QPoint(101, 50), Qt::NoButton, Qt::NoButton);
    const QImage hot = Orvane::Test::RenderWidget(*c);
    // Columns 100 and 103 are the first and last of the splitter, 104 is the first of the second
    // panel: the highlight must cover exactly the splitter.
    EXPECT_TRUE(Orvane::Test::IsColor(hot, 100, 50, dark));
    EXPECT_TRUE(Orvane::Test::IsColor(hot, 103, 50, dark));
    EXPECT_FALSE(Orvane::Test::IsColor(hot, 104, 50, dark));
    SendMouse(c, QEvent::MouseMove, QPoint(200, 50), Qt::NoButton, Qt::NoButton);
    EXPECT_FALSE(highlighted());
    c->setFocus();
    EXPECT_TRUE(highlighted());
}

TEST_F(SplitContainerTest, BadSettingsNeverBreakTheLayout)
{
    // 20 pixels cannot hold the default minimum of 25, so the limits already conflict before the
    // bad values arrive.
    auto c = Make(20);
    c->SetPanel1MinSize(-10);
    c->SetSplitterWidth(-3);
    // A negative minimum size becomes 0, but the splitter width goes no lower than 1.
    EXPECT_EQ(c->Panel1MinSize(), 0);
    EXPECT_EQ(c->SplitterWidth(), 1);
    c->SetSplitterDistance(1 << 30);
    EXPECT_GE(c->Panel2()->width(), 0);
    // With no room at all, the subtraction of splitter and distance must not give a negative panel
    // width.
    c->resize(0, 0);
    c->SetSplitterDistance(-50);
    EXPECT_GE(c->Panel1()->width(), 0);
    EXPECT_GE(c->Panel2()->width(), 0);
    // A container with no room keeps its proportion for when it has some.
    auto d = Make(300);
    d->SetSplitterDistance(148);
    d->resize(0, 100);
    d->resize(600, 100);
    // The proportion of one half from width 300 survived the width of 0: half of 600 - 4 is 298.
    EXPECT_EQ(d->SplitterDistance(), 298);
}

} // namespace
