/*
 * Checks a paging bar that holds a lower scroll button, a window of page buttons (five by default)
 * and a higher scroll button. The tests build a bar, change its count, selection or window through
 * setters or clicks, and read back which buttons show, where they stand and what SelectChanged
 * reported. Shown gives the window as a list of indexes to compare with Range, and Recorder turns
 * events into short strings so that their order can be compared too. Button indexes start at 0
 * while the texts start at 1, and -1 stands for no selection.
 */
#include "Forms/Controls/panels/PaginationButtonsBar.h"
#include "Forms/Controls/buttons/FlatButton.h"
#include "OrvaneSampleHost.h"
#include "support/OrvaneTest.h"

#include <QPointer>

using namespace Orvane::Forms::Controls;
using Orvane::Test::OrvaneTest;

namespace {

// The shown page buttons' indexes, in order.
QList<int> Shown(const PaginationButtonsBar& bar)
{
    // isVisibleTo asks whether a button would show if the bar were shown, so this also works on
    // bars that never get show(). The parent check leaves out buttons that can be reached by index
    // but are not children of the bar.
    QList<int> shown;
    for (int i = 0; i < bar.ButtonCount(); ++i) {
        if (bar.Button(i)->parentWidget() == &bar && bar.Button(i)->isVisibleTo(&bar))
            shown.append(i);
    }
    return shown;
}

QList<int> Range(int from, int to)
{
    // Both ends are included, so Range(1, 5) has five entries. With from above to the list stays
    // empty.
    QList<int> r;
    for (int i = from; i <= to; ++i)
        r.append(i);
    return r;
}

// SelectChanged as "+i" (pressed) and "-i" (released).
struct Recorder {
    QStringList events;
    // The connection has no context object and the lambda holds this recorder's address, so the
    // recorder has to stay in place for as long as the bar can raise events.
    void Attach(PaginationButtonsBar& bar)
    {
        QObject::connect(&bar, &PaginationButtonsBar::SelectChanged, [this](const SelectNumberButtonEventArgs& e) {
            events.append((e.Selected ? "+" : "-") + QString::number(e.Index));
        });
    }
};

using PaginationTest = OrvaneTest;

TEST_F(PaginationTest, NewBarSizesInBothDirectionsAndScales)
{
    PaginationButtonsBar bar;
    // 22 + 5 * 30 + 22 = 194: the room for five page buttons is reserved even though the count is
    // still 0. Minimum and maximum equal the size, so a layout cannot stretch the bar.
    EXPECT_EQ(bar.size(), QSize(194, 22));
    EXPECT_EQ(bar.minimumSize(), bar.size());
    EXPECT_EQ(bar.maximumSize(), bar.size());
    EXPECT_FALSE(bar.LowerScrollButton()->isEnabled());
    EXPECT_FALSE(bar.HigherScrollButton()->isEnabled());
    EXPECT_EQ(bar.LowerScrollButton()->ButtonText(), QStringLiteral("＜"));
    EXPECT_EQ(bar.SelectedButtonIndex(), -1);
    EXPECT_EQ(bar.GetHelpTopic(), QString());

    bar.SetVertical(true);
    // Stacked, seven buttons of height 22 make 154, and the bar is as wide as a page button. A
    // scroll button of width 22 is inset by (30 - 22) / 2 = 4, and the higher one starts at 22 + 5
    // * 22 = 132.
    EXPECT_EQ(bar.size(), QSize(30, 154));
    EXPECT_EQ(bar.LowerScrollButton()->ButtonText(), QStringLiteral("▲"));
    EXPECT_EQ(bar.HigherScrollButton()->ButtonText(), QStringLiteral("▼"));
    // The narrower scroll buttons are centred over the page buttons.
    EXPECT_EQ(bar.LowerScrollButton()->geometry(), QRect(4, 0, 22, 22));
    EXPECT_EQ(bar.HigherScrollButton()->geometry(), QRect(4, 132, 22, 22));

    Orvane::SampleHost::SetScale(2.0);
    // A new bar is made after the scale changes, so its sizes are computed at scale 2 from the
    // start.
    PaginationButtonsBar scaled;
    EXPECT_EQ(scaled.size(), QSize(388, 44));
}

TEST_F(PaginationTest, CountShowsWindowAndEnablesScrollButtons)
{
    struct Case {
        int count;
        QList<int> shown;
        bool lower, higher;
    };
    // A scroll button is enabled when buttons lie hidden on its side. With 8, indexes 5 to 7 are
    // hidden above the window; with 5 the window holds them all, which is the boundary case.
    for (const Case& c : { Case { 3, { 0, 1, 2 }, false, false }, Case { 8, Range(0, 4), false, true },
             Case { 5, Range(0, 4), false, false }, Case { 0, {}, false, false } }) {
        PaginationButtonsBar bar;
        bar.SetButtonCount(c.count);
        EXPECT_EQ(Shown(bar), c.shown) << c.count;
        EXPECT_EQ(bar.LowerScrollButton()->isEnabled(), c.lower) << c.count;
        EXPECT_EQ(bar.HigherScrollButton()->isEnabled(), c.higher) << c.count;
    }
    PaginationButtonsBar bar;
    bar.SetButtonCount(8);
    EXPECT_EQ(bar.Button(2)->objectName(), QStringLiteral("Button2"));
    EXPECT_EQ(bar.Button(2)->ButtonText(), QStringLiteral("3"));
    EXPECT_EQ(bar.Button(2)->geometry(), QRect(22 + 2 * 30, 0, 30, 22));
    // The higher scroll button follows the five page buttons: 22 + 5 * 30 = 172.
    EXPECT_EQ(bar.HigherScrollButton()->geometry(), QRect(172, 0, 22, 22));
}

TEST_F(PaginationTest, ScrollButtonsMoveTheWindowByOne)
{
    PaginationButtonsBar bar;
    bar.resize(bar.size());
    bar.SetButtonCount(7);
    bar.show();
    // Seven buttons and a window of five leave two steps: 0 to 4, 1 to 5, 2 to 6. After the second
    // step the higher button has nothing left to reveal and is disabled.
    Orvane::Test::Click(bar.HigherScrollButton(), QPoint(5, 5));
    EXPECT_EQ(Shown(bar), Range(1, 5));
    EXPECT_TRUE(bar.LowerScrollButton()->isEnabled());
    Orvane::Test::Click(bar.HigherScrollButton(), QPoint(5, 5));
    EXPECT_EQ(Shown(bar), Range(2, 6));
    EXPECT_FALSE(bar.HigherScrollButton()->isEnabled());
    Orvane::Test::Click(bar.LowerScrollButton(), QPoint(5, 5));
    EXPECT_EQ(Shown(bar), Range(1, 5));
    // Positions belong to the place in the window, not to the index: button 1 is now the first one
    // shown and stands directly after the lower scroll button.
    EXPECT_EQ(bar.Button(1)->pos(), QPoint(22, 0));
}

TEST_F(PaginationTest, ShrinkingCountKeepsTheWindowInsideTheButtons)
{
    // 20 buttons showing 16 to 20, shrunk to 10: the window ends at the new
    // last button instead of showing nothing.
    PaginationButtonsBar bar;
    bar.SetButtonCount(20);
    bar.ScrollSelectButtonVisible(19);
    ASSERT_EQ(Shown(bar), Range(15, 19));
    bar.SetButtonCount(10);
    EXPECT_EQ(Shown(bar), Range(5, 9));
    EXPECT_TRUE(bar.LowerScrollButton()->isEnabled());
    EXPECT_FALSE(bar.HigherScrollButton()->isEnabled());
    // The pressed button went with the removed ones.
    EXPECT_EQ(bar.SelectedButtonIndex(), -1);
    // Fewer buttons than the window holds: the window goes back to start at 0.
    bar.SetButtonCount(3);
    EXPECT_EQ(Shown(bar), Range(0, 2));
}

TEST_F(PaginationTest, ScrollSelectButtonVisibleMovesWindowAndReportsSelection)
{
    PaginationButtonsBar bar;
    bar.SetButtonCount(8);
    Recorder r;
    r.Attach(bar);
    // The window moves just far enough to make index 7 its last entry, so it starts at 7 - 4 = 3.
    bar.ScrollSelectButtonVisible(7);
    EXPECT_EQ(Shown(bar), Range(3, 7));
    EXPECT_EQ(bar.SelectedButtonIndex(), 7);
    EXPECT_TRUE(bar.Button(7)->Checked());
    EXPECT_EQ(r.events, QStringList({ "+7" }));

    // Selecting it again reports it anew; an index before the window moves
    // the window to start there; out-of-range indexes are clamped.
    r.events.clear();
    bar.ScrollSelectButtonVisible(7);
    EXPECT_EQ(r.events, QStringList({ "-7", "+7" }));
    bar.ScrollSelectButtonVisible(1);
    EXPECT_EQ(Shown(bar), Range(1, 5));
    bar.ScrollSelectButtonVisible(-4);
    EXPECT_EQ(Shown(bar), Range(0, 4));
    EXPECT_EQ(bar.SelectedButtonIndex(), 0);
    // 100 is clamped to the last index, 7. That lies after the window 0 to 4, so the window ends
    // there and shows 3 to 7.
    bar.ScrollSelectButtonVisible(100);
    EXPECT_EQ(Shown(bar), Range(3, 7));
    EXPECT_EQ(bar.SelectedButtonIndex(), 7);
    // Inside the window nothing moves.
    bar.ScrollSelectButtonVisible(5);
    EXPECT_EQ(Shown(bar), Range(3, 7));
}

TEST_F(PaginationTest, SelectionChangeRaisesReleaseThenPress)
{
    PaginationButtonsBar bar;
    bar.SetButtonCount(5);
    // Selected before the recorder is attached, so this press is not among the recorded events.
    bar.SetSelectedButtonIndex(1);
    Recorder r;
    r.Attach(bar);
    bar.SetSelectedButtonIndex(2);
    EXPECT_EQ(r.events, QStringList({ "-1", "+2" }));
    // Setting the index that is already selected raises nothing, unlike ScrollSelectButtonVisible,
    // which reports it anew.
    bar.SetSelectedButtonIndex(2);
    EXPECT_EQ(r.events.size(), 2);

    r.events.clear();
    bar.SetSelectedButtonIndexWithoutFireEvent(-1);
    EXPECT_EQ(bar.SelectedButtonIndex(), -1);
    bar.SetSelectedButtonIndexWithoutFireEvent(3);
    EXPECT_EQ(bar.SelectedButtonIndex(), 3);
    EXPECT_TRUE(r.events.isEmpty());
    // Events flow again afterwards.
    bar.SetSelectedButtonIndex(0);
    EXPECT_EQ(r.events, QStringList({ "-3", "+0" }));
}

TEST_F(PaginationTest, ClickingPageButtons)
{
    PaginationButtonsBar bar;
    bar.SetButtonCount(4);
    bar.show();
    Recorder r;
    r.Attach(bar);
    Orvane::Test::Click(bar.Button(1), QPoint(5, 5));
    EXPECT_EQ(r.events, QStringList({ "+1" }));
    Orvane::Test::Click(bar.Button(1), QPoint(5, 5));
    EXPECT_EQ(r.events, QStringList({ "+1" })) << "the selected button again reports nothing by default";
    // With the flag set, a click on the selected button is reported as a full release and press of
    // the same index.
    bar.SetRaiseSelectEventOnSelectClick(true);
    Orvane::Test::Click(bar.Button(1), QPoint(5, 5));
    EXPECT_EQ(r.events, QStringList({ "+1", "-1", "+1" }));
}

TEST_F(PaginationTest, HitTestAndRegion)
{
    QWidget parent;
    auto* bar = new PaginationButtonsBar(&parent);
    bar->move(10, 20);
    bar->SetButtonCount(3);
    // 42 is a marker no button uses, so it shows whether HitTest wrote to index. The scroll
    // buttons write -1, a page button writes its own index, and a miss leaves the value alone.
    int index = 42;
    EXPECT_EQ(bar->HitTest(QPoint(3, 3), index), PaginationButtonType::Low);
    EXPECT_EQ(index, -1);
    EXPECT_EQ(bar->HitTest(QPoint(22 + 30 + 3, 3), index), PaginationButtonType::Number);
    EXPECT_EQ(index, 1);
    EXPECT_EQ(bar->HitTest(QPoint(190, 3), index), PaginationButtonType::High);
    index = 42;
    // Where buttons 4 and 5 would stand there is nothing.
    EXPECT_EQ(bar->HitTest(QPoint(22 + 3 * 30 + 3, 3), index), PaginationButtonType::None);
    EXPECT_EQ(index, 42);

    // The region is in the parent's coordinates, hence the offset (10, 20). Three page buttons
    // cover x 22 to 111 in the bar, so 22 + 89 is their last column and 22 + 91 falls in the gap
    // before the higher scroll button.
    const QRegion region = bar->GetRegion();
    EXPECT_TRUE(region.contains(QPoint(10 + 3, 23)));
    EXPECT_TRUE(region.contains(QPoint(10 + 22 + 89, 23)));
    EXPECT_FALSE(region.contains(QPoint(10 + 22 + 91, 23)));
    EXPECT_TRUE(region.contains(QPoint(10 + 190, 23)));
}

TEST_F(PaginationTest, BadCountsAndSizesAreClamped)
{
    PaginationButtonsBar bar;
    bar.SetButtonCount(-5);
    EXPECT_EQ(bar.ButtonCount(), 0);
    bar.SetButtonCount(1 << 30);
    EXPECT_EQ(bar.ButtonCount(), PaginationButtonsBar::kMaxButtonCount);
    EXPECT_EQ(Shown(bar), Range(0, 4));
    // Negative widths become 0. With both widths 0 the bar has no width left but keeps its height.
    bar.SetButtonWidth(-30);
    bar.SetScrollButtonWidth(-1);
    EXPECT_EQ(bar.size(), QSize(0, 22));
    bar.SetMaxVisibleButtonCount(-3);
    EXPECT_TRUE(Shown(bar).isEmpty());
    bar.ScrollSelectButtonVisible(3); // no window: nothing happens
    EXPECT_EQ(bar.SelectedButtonIndex(), -1);
    // Width and count are both huge here, so their product must be limited before it becomes a
    // widget size.
    bar.SetButtonWidth(1 << 30);
    bar.SetMaxVisibleButtonCount(1 << 30);
    EXPECT_LE(bar.width(), QWIDGETSIZE_MAX);
    EXPECT_GT(bar.width(), 0);
}

TEST_F(PaginationTest, HandlerDeletingTheBarEndsCleanly)
{
    auto* bar = new PaginationButtonsBar;
    bar->SetButtonCount(6);
    bar->SetSelectedButtonIndex(1);
    QPointer<PaginationButtonsBar> guard(bar);
    QObject::connect(
        bar, &PaginationButtonsBar::SelectChanged, [bar](const SelectNumberButtonEventArgs&) { delete bar; });
    // Button 1 is selected, so its release is raised first and the handler deletes the bar in the
    // middle of the change. The bar must not touch its members or raise the press of 5 after that.
    bar->ScrollSelectButtonVisible(5);
    EXPECT_TRUE(guard.isNull());
}

} // namespace
