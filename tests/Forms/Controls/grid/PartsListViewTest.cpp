/*
 * Checks a list that shows many parts through a few reused tiles: which parts the tiles hold, how
 * they are laid out, and how selection, scrolling, images and column shares behave. The fixture
 * shows an empty list of three columns, the tests add numbered parts, act through setters or
 * synthetic events, and then read the tiles back. The index of the first displayed part links the
 * two sides: tile i shows part first + i, so a selection can exist without any tile being marked.
 * Normal mode scrolls sideways by parts, table mode downwards by rows.
 */
#include "Forms/Controls/grid/PartsListView.h"
#include "Forms/ControlPaint.h"
#include "Forms/Controls/grid/DataGridView.h"
#include "OrvaneSampleHost.h"
#include "platform/ClassicScrollBar.h"
#include "platform/Exceptions.h"
#include "platform/SystemColors.h"
#include "platform/SystemInformation.h"
#include "support/OrvaneTest.h"

#include <QApplication>
#include <QHeaderView>
#include <QMouseEvent>
#include <QPainter>
#include <QSignalSpy>
#include <QWheelEvent>

using namespace Orvane::Forms::Controls;
using Orvane::Platform::SystemInformation;
using Orvane::Test::OrvaneTest;
using Orvane::Tools::PartsID;

namespace {

// Gives each test a fresh, visible list and helpers that translate between part numbers and tiles.
class PartsListViewTest : public OrvaneTest {
protected:
    void SetUp() override
    {
        OrvaneTest::SetUp();
        list = std::make_unique<PartsListView>();
        // The frame takes one pixel on each side, which leaves a client width of 598 for the
        // tiles.
        list->resize(600, 420);
        list->show();
        Orvane::Test::ProcessEvents();
    }
    // The list is destroyed before the base fixture tears down, not afterwards with the fixture's
    // members.
    void TearDown() override
    {
        list.reset();
        OrvaneTest::TearDown();
    }
    // The number in the code lets ShownParts turn a tile's part back into an index.
    static PartsID Id(int i) { return PartsID(QStringLiteral("Test"), QStringLiteral("P%1").arg(i)); }
    // Appends n parts numbered from the current count on. After a removal that number may still be
    // in use: with P1 gone from six parts, the next would be P5 again, and adding a duplicate
    // throws.
    void AddParts(int n, int properties = 2)
    {
        // The end is fixed before the loop, as the item count grows with each part added.
        for (int i = list->ItemCount(), end = list->ItemCount() + n; i < end; ++i) {
            PartsListView::PropertyList p;
            for (int k = 0; k < properties; ++k)
                p.append({ QStringLiteral("name%1").arg(k), QStringLiteral("value%1-%2").arg(i).arg(k) });
            list->Add(Id(i), p);
        }
    }
    // Returns the part numbers in tile order, passing over tiles that are hidden or hold no part.
    // P12 gives 12.
    QList<int> ShownParts() const
    {
        QList<int> shown;
        for (PartsListViewItem* t : list->Tiles()) {
            if (!t->isHidden() && t->GetPartsData())
                shown << t->GetPartsData()->PartsID.Code().mid(1).toInt();
        }
        return shown;
    }
    // Returns the position of the first marked tile, not the index of a part, or -1 if the
    // selected part is out of view.
    int MarkedTile() const
    {
        for (int i = 0; i < list->Tiles().size(); ++i) {
            if (list->Tiles()[i]->Selected())
                return i;
        }
        return -1;
    }
    // Sends the wheel event straight to the list. The delta counts 120 for a notch and is negative
    // towards the user.
    void Wheel(int delta)
    {
        QWheelEvent e(QPointF(50, 50), list->mapToGlobal(QPointF(50, 50)), QPoint(), QPoint(0, delta), Qt::NoButton,
            Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(list.get(), &e);
    }
    std::unique_ptr<PartsListView> list;
};

// With fewer parts than columns the spare tile stays in the list but is hidden, and there is
// nothing to scroll to.
TEST_F(PartsListViewTest, TwoPartsInThreeColumnsShowTwoTilesAndTheWheelKeepsTheFirst)
{
    AddParts(2);
    ASSERT_EQ(list->Tiles().size(), 3);
    EXPECT_EQ(ShownParts(), QList<int>({ 0, 1 }));
    EXPECT_TRUE(list->Tiles()[2]->isHidden());
    const auto* bar = list->HorizontalScrollBar();
    EXPECT_TRUE(bar->isVisible());
    // The maximum is the index of the last part, not the last possible first index.
    EXPECT_EQ(bar->Maximum(), 1);
    EXPECT_TRUE(bar->isEnabled());
    EXPECT_FALSE(list->VerticalScrollBar()->isVisible());
    Wheel(-120);
    EXPECT_EQ(list->FirstDisplayedIndex(), 0);
}

TEST_F(PartsListViewTest, TheWheelScrollsByNotchesWithinTheLastPage)
{
    AddParts(10);
    Wheel(-240); // two notches towards the user: two parts on
    EXPECT_EQ(list->FirstDisplayedIndex(), 2);
    EXPECT_EQ(ShownParts(), QList<int>({ 2, 3, 4 }));
    // Twenty notches from part 2 would lead to 22; the list stops at 10 - 3 = 7, so that the last
    // page stays full.
    Wheel(-120 * 20);
    EXPECT_EQ(list->FirstDisplayedIndex(), 7); // the last page: parts 7, 8, 9
    Wheel(60); // half a notch rounds to even: no move
    EXPECT_EQ(list->FirstDisplayedIndex(), 7);
    // The 1.5 notches round to the even 2, so the first part goes from 7 to 5.
    Wheel(180); // one and a half: two
    EXPECT_EQ(list->FirstDisplayedIndex(), 5);
}

// Dividing 598 by three gives 199 with one pixel left over, which goes to the first column: 200 +
// 199 + 199 = 598. No gap or overlap may remain between the tiles.
TEST_F(PartsListViewTest, TilesFillTheWidthWithTheFirstColumnsOnePixelWider)
{
    list->resize(598 + 2, 420); // a client width of 598
    Orvane::Test::ProcessEvents();
    const QList<PartsListViewItem*>& t = list->Tiles();
    ASSERT_EQ(t.size(), 3);
    // The height is the 420 less the two frame pixels and the scroll bar below the tiles.
    EXPECT_EQ(t[0]->geometry(), QRect(1, 1, 200, 418 - SystemInformation::HorizontalScrollBarHeight()));
    EXPECT_EQ(t[1]->geometry().x(), 1 + 200);
    EXPECT_EQ(t[1]->width(), 199);
    EXPECT_EQ(t[2]->geometry().x(), 1 + 399);
    EXPECT_EQ(t[2]->width(), 199);
}

TEST_F(PartsListViewTest, TableModeMakesTheWholeAndPartialRowsOfTiles)
{
    AddParts(20, 5);
    // Room for two whole rows, one pixel of a third, and two pixels for the frame. That single
    // pixel is enough to need a third row of tiles.
    list->resize(600, 2 * PartsListViewItem::TableModeHeight() + 1 + 2);
    list->SetTableMode(true);
    Orvane::Test::ProcessEvents();
    // Only whole rows are counted, though three rows of tiles exist.
    EXPECT_EQ(list->RowCountValue(), 2);
    EXPECT_TRUE(list->DisplayedPartialRow());
    EXPECT_EQ(list->Tiles().size(), 9);
    EXPECT_EQ(ShownParts(), QList<int>({ 0, 1, 2, 3, 4, 5, 6, 7, 8 }));
    const auto* bar = list->VerticalScrollBar();
    EXPECT_TRUE(bar->isVisible());
    // Twenty parts fill seven rows, the last one incomplete, so the highest row index is 6.
    EXPECT_EQ(bar->Maximum(), 6); // 20 parts in rows of three
    EXPECT_EQ(bar->LargeChange(), 2);
    // Five properties show as three rows, without headers or highlighting.
    PartsListViewItem* tile = list->Tiles()[0];
    EXPECT_EQ(tile->PropertyDataGridView()->RowCount(), 3);
    EXPECT_FALSE(tile->PropertyDataGridView()->ColumnHeadersVisible());
    EXPECT_EQ(tile->height(), PartsListViewItem::TableModeHeight());
    // Scrolling goes by rows.
    list->VerticalScrollBar()->SetValue(1);
    // Row 1 starts at part 1 * 3 = 3.
    EXPECT_EQ(list->FirstDisplayedIndex(), 3);
    EXPECT_EQ(ShownParts().first(), 3);
    // Back to normal: one row of three.
    list->SetTableMode(false);
    EXPECT_EQ(list->Tiles().size(), 3);
    // Leaving table mode keeps the first part in place instead of returning to the start.
    EXPECT_EQ(list->FirstDisplayedIndex(), 3);
    EXPECT_EQ(list->Tiles()[0]->PropertyDataGridView()->RowCount(), 5);
}

// The mark belongs to the part, so it has to be set anew whenever the tiles are rebuilt or
// reassigned.
TEST_F(PartsListViewTest, SwitchingModesKeepsTheSelectedMarkOnItsPart)
{
    AddParts(12);
    list->SetSelectedIndex(4);
    // Setting the index from code does not scroll the list, unlike moving the selection by key.
    EXPECT_EQ(MarkedTile(), -1); // part 4 is not shown in normal mode
    // Exactly three rows fit here, with no partial one: nine tiles at first, and six once there
    // are two columns.
    list->resize(600, 3 * PartsListViewItem::TableModeHeight() + 2);
    list->SetTableMode(true);
    EXPECT_EQ(list->FirstDisplayedIndex(), 0);
    EXPECT_EQ(MarkedTile(), 4); // the fifth tile
    list->SetColumnCount(2);
    // The first part is still 0, so part 4 stays in tile 4, now in the third row instead of the
    // second.
    EXPECT_EQ(MarkedTile(), 4);
    EXPECT_EQ(list->Tiles().size(), 6);
}

TEST_F(PartsListViewTest, SelectionEventsOnlyForRealChanges)
{
    AddParts(5);
    QSignalSpy changed(list.get(), &PartsListView::SelectedIndexChanged);
    list->Clear();
    // Clearing a list without a selection changes no index, so nothing is raised.
    EXPECT_EQ(changed.count(), 0);
    AddParts(5);
    list->SetSelectedIndex(2);
    list->SetSelectedIndex(2);
    // Selecting the same index again is no change either.
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(list->SelectedPartsID(), Id(2));
    list->Clear();
    EXPECT_EQ(changed.count(), 2);
    EXPECT_EQ(list->SelectedIndex(), -1);
    EXPECT_TRUE(list->SelectedPartsID().IsNull());
}

TEST_F(PartsListViewTest, RemovingClearsTheSelectionOfItsPartOrKeepsTheSelectedPart)
{
    AddParts(6);
    QSignalSpy changed(list.get(), &PartsListView::SelectedIndexChanged);
    list->SetSelectedIndex(4);
    list->Remove(Id(1)); // before the selected part: it stays selected
    // The index drops from 4 to 3 because the parts moved up. The selected part is the same, so no
    // event is raised.
    EXPECT_EQ(list->SelectedIndex(), 3);
    EXPECT_EQ(list->SelectedPartsID(), Id(4));
    EXPECT_EQ(changed.count(), 1);
    list->Remove(Id(4)); // the selected part itself
    EXPECT_EQ(list->SelectedIndex(), -1);
    EXPECT_TRUE(list->SelectedPartsID().IsNull());
    EXPECT_TRUE(list->SelectedBasePartsID().IsNull());
    EXPECT_EQ(changed.count(), 2);
    // The parts left are 0, 2, 3 and 5, so index 3 is P5.
    list->SetSelectedIndex(3);
    list->Remove(Id(5)); // the last part, selected: no index past the end
    EXPECT_EQ(list->SelectedIndex(), -1);
    // An unknown ID is ignored, whereas a null one throws.
    list->Remove(Id(99)); // absent: nothing
    EXPECT_EQ(list->ItemCount(), 3);
    EXPECT_EQ(ShownParts(), QList<int>({ 0, 2, 3 }));
}

// Each call must throw before it changes anything; the checks at the end compare the state with
// the one set up here.
TEST_F(PartsListViewTest, RefusalsLeaveTheStateUnchanged)
{
    using namespace Orvane::Platform;
    AddParts(3);
    list->SetSelectedIndex(1);
    const PartsListView::PropertyList props { { "a", "b" } };
    EXPECT_THROW(list->Add(PartsID(), props), ArgumentNullException);
    EXPECT_THROW(list->Add(Id(1), props), ArgumentException);
    EXPECT_THROW(list->Remove(PartsID()), ArgumentNullException);
    EXPECT_THROW(list->Contains(PartsID()), ArgumentNullException);
    EXPECT_THROW(list->SetImage(PartsID(), QImage()), ArgumentNullException);
    // The ID is valid but not in the list, which is a different error from a null ID.
    EXPECT_THROW(list->SetImage(Id(7), QImage()), KeyNotFoundException);
    EXPECT_THROW(list->SetColumnCount(0), ArgumentOutOfRangeException);
    // With three parts the valid indexes are 0 to 2, and -1 for no selection, so 3 and -2 are the
    // nearest values refused.
    EXPECT_THROW(list->SetSelectedIndex(3), ArgumentOutOfRangeException);
    EXPECT_THROW(list->SetSelectedIndex(-2), ArgumentOutOfRangeException);
    EXPECT_THROW(list->SetDefaultPropertyNameFillWeight(100.5f), ArgumentOutOfRangeException);
    EXPECT_THROW(list->SetDefaultPropertyNameFillWeight(-1.0f), ArgumentOutOfRangeException);
    EXPECT_EQ(list->ItemCount(), 3);
    EXPECT_EQ(list->SelectedIndex(), 1);
    EXPECT_EQ(list->ColumnCount(), 3);
    EXPECT_EQ(list->DefaultPropertyNameFillWeight(), 50.0f);
    // The refused duplicate has not overwritten the properties of the part already there.
    EXPECT_EQ(list->Item(1)->Properties.first().Value, "value1-0");
}

TEST_F(PartsListViewTest, PartsWithoutAnImageShowTheDefaultImage)
{
    QImage own(8, 8, QImage::Format_RGB32);
    own.fill(Qt::red);
    list->Add(Id(0), PartsListView::PropertyList { { "a", "1" } }, own);
    list->Add(Id(1), PartsListView::PropertyList { { "a", "2" } });
    QImage fallback(8, 8, QImage::Format_RGB32);
    fallback.fill(Qt::blue);
    list->SetDefaultImage(fallback);
    // Copies of a QImage share their cache key until one is changed, so equal keys show that the
    // tile holds this very image and not merely a similar one.
    EXPECT_EQ(list->Tiles()[0]->PictureImage().cacheKey(), own.cacheKey());
    EXPECT_EQ(list->Tiles()[1]->PictureImage().cacheKey(), fallback.cacheKey());
    QImage other(8, 8, QImage::Format_RGB32);
    other.fill(Qt::green);
    list->SetDefaultImage(other);
    // A new default reaches tiles already on show, but only for parts without an image of their
    // own.
    EXPECT_EQ(list->Tiles()[1]->PictureImage().cacheKey(), other.cacheKey());
    list->SetImage(Id(1), own);
    EXPECT_EQ(list->Tiles()[1]->PictureImage().cacheKey(), own.cacheKey());
    // The picture paints the image scaled to fit.
    const QImage shown = Orvane::Test::RenderWidget(*list->Tiles()[0]->Picture());
    EXPECT_TRUE(Orvane::Test::IsColor(shown, shown.width() / 2, shown.height() / 2, Qt::red));
}

// Simulates a user's drag in the table header and follows the new share from the column widths to
// the part's data and the list's last used share.
TEST_F(PartsListViewTest, DraggingTheNameColumnStoresItsShare)
{
    list->SetColumnCount(1);
    list->resize(310, 420); // tiles 308 wide: tables whose cells are 300 wide
    AddParts(1);
    Orvane::Test::ProcessEvents();
    EXPECT_EQ(list->LastUpdatePropertyNameFillWeight(), 50.0f);
    PartsListViewItem* tile = list->Tiles()[0];
    DataGridView* table = tile->PropertyDataGridView();
    // The drag below relies on these widths; if they differ, its coordinates would miss the
    // divider, so the test stops here.
    ASSERT_EQ(table->viewport()->width(), 300);
    ASSERT_EQ(tile->NameColumn()->Width(), 150);
    QSignalSpy shareChanged(tile, &PartsListViewItem::PropertyNameFillWeightChanged);

    // The user drags the divider between the headers from 150 to 100.
    QWidget* header = table->horizontalHeader()->viewport();
    using Orvane::Test::SendMouse;
    SendMouse(header, QEvent::MouseMove, QPoint(150, 5), Qt::NoButton, Qt::NoButton);
    SendMouse(header, QEvent::MouseButtonPress, QPoint(150, 5), Qt::LeftButton, Qt::LeftButton);
    SendMouse(header, QEvent::MouseMove, QPoint(100, 5), Qt::NoButton, Qt::LeftButton);
    SendMouse(header, QEvent::MouseButtonRelease, QPoint(100, 5), Qt::LeftButton, Qt::NoButton);

    EXPECT_EQ(tile->NameColumn()->Width(), 100);
    EXPECT_EQ(tile->ValueColumn()->Width(), 200);
    // The share is 100 / 300 = 33.33 percent, stored with one decimal.
    EXPECT_EQ(list->Item(0)->PropertyNameFillWeight, 33.3f);
    EXPECT_EQ(list->LastUpdatePropertyNameFillWeight(), 33.3f);
    // A drag may report several widths on its way, so only a lower limit is checked.
    EXPECT_GE(shareChanged.count(), 1);
    // New parts start from the default share; a width change by code is no
    // change by the user.
    AddParts(1);
    EXPECT_EQ(list->Item(1)->PropertyNameFillWeight, 50.0f);
    const int before = shareChanged.count();
    tile->NameColumn()->SetWidth(120);
    EXPECT_EQ(shareChanged.count(), before);
}

// The first set names properties whose name cell is coloured, the second those whose value cell
// is. Row 0 holds a and row 1 holds b, so the two coloured cells lie on a diagonal and the other
// two must stay plain.
TEST_F(PartsListViewTest, HighlightedNamesAndValuesShowTheirColours)
{
    list->Add(Id(0), PartsListView::PropertyList { { "a", "1" }, { "b", "2" } }, PartsListView::NameSet { "a" },
        PartsListView::NameSet { "b" });
    DataGridView* table = list->Tiles()[0]->PropertyDataGridView();
    table->ClearSelection();
    table->SetCurrentCell(-1, -1);
    const QImage image = Orvane::Test::RenderWidget(*table);
    auto colourAt = [&](int col, int row) {
        const QRect r = table->GetCellDisplayRectangle(col, row);
        // Samples near the upper right corner, away from the short text and from the grid lines.
        return image.pixelColor(r.x() + r.width() - 4, r.y() + 3);
    };
    EXPECT_EQ(colourAt(0, 0), PartsListViewItem::HighlightNameColor);
    EXPECT_NE(colourAt(1, 0), PartsListViewItem::HighlightValueColor);
    EXPECT_EQ(colourAt(1, 1), PartsListViewItem::HighlightValueColor);
    EXPECT_NE(colourAt(0, 1), PartsListViewItem::HighlightNameColor);
}

TEST_F(PartsListViewTest, ClicksOnATileOrItsPictureSelectThePart)
{
    AddParts(5);
    // The tiles now show parts 1, 2 and 3, so tile 2 and part 3 differ and a mix-up of the two
    // would be noticed.
    list->HorizontalScrollBar()->SetValue(1);
    QList<Qt::MouseButton> clicks;
    // Only the button is kept, because the event is passed by reference and may be gone after the
    // handler returns.
    QObject::connect(list.get(), &PartsListView::MouseClick, [&](const QMouseEvent& e) { clicks << e.button(); });
    QWidget* picture = list->Tiles()[2]->Picture();
    Orvane::Test::Click(picture, QPoint(10, 10));
    EXPECT_EQ(list->SelectedIndex(), 3);
    EXPECT_EQ(MarkedTile(), 2);
    EXPECT_EQ(clicks, QList<Qt::MouseButton>({ Qt::LeftButton }));
    // A right click is reported but selects nothing.
    using Orvane::Test::SendMouse;
    SendMouse(list->Tiles()[0], QEvent::MouseButtonPress, QPoint(5, 300), Qt::RightButton, Qt::RightButton);
    SendMouse(list->Tiles()[0], QEvent::MouseButtonRelease, QPoint(5, 300), Qt::RightButton, Qt::NoButton);
    EXPECT_EQ(list->SelectedIndex(), 3);
    EXPECT_EQ(clicks, QList<Qt::MouseButton>({ Qt::LeftButton, Qt::RightButton }));
    // The selected tile paints its background in the caption colour.
    const QImage tile = Orvane::Test::RenderWidget(*list->Tiles()[2]);
    // This point lies just inside the one-pixel border; the corner checked next lies on it.
    EXPECT_TRUE(Orvane::Test::IsColor(tile, 1, tile.height() - 2, Orvane::Platform::SystemColors::ActiveCaption()));
    EXPECT_TRUE(Orvane::Test::IsColor(tile, 0, 0, Orvane::Platform::SystemColors::ControlDark()));
}

// The tile paints its background and border itself, one clipped rectangle
// at a time: what it shows is what the plain drawing shows, pixel for pixel,
// selected or not, with the picture and the table over it.
TEST_F(PartsListViewTest, TilesPaintAsThePlainDrawingDoes)
{
    QImage image(40, 30, QImage::Format_ARGB32);
    image.fill(Qt::darkCyan);
    // Three parts fill the three tiles, so none of them is hidden or empty.
    for (int i = 0; i < 3; ++i)
        list->Add(
            Id(i), PartsListView::PropertyList { { QStringLiteral("name"), QStringLiteral("value%1").arg(i) } }, image);
    list->SetSelectedIndex(1);
    for (PartsListViewItem* tile : list->Tiles()) {
        const QImage shown = Orvane::Test::RenderWidget(*tile);
        QImage expected(tile->size(), QImage::Format_ARGB32_Premultiplied);
        expected.fill(
            tile->Selected() ? Orvane::Platform::SystemColors::ActiveCaption() : tile->palette().window().color());
        {
            // The painter must end before the children render into the same image, since an image
            // takes only one active painter at a time.
            QPainter p(&expected);
            // The outline of a rectangle covers one pixel more than its width and height, hence
            // the minus one.
            Orvane::Forms::ControlPaint::DrawRectangle(
                p, QRect(0, 0, tile->width() - 1, tile->height() - 1), Orvane::Platform::SystemColors::ControlDark());
        }
        // The children are rendered without a window background of their own, so that they lie
        // over the tile's drawing as on screen.
        for (QWidget* child : { tile->Picture(), static_cast<QWidget*>(tile->PropertyDataGridView()) })
            child->render(&expected, child->pos(), QRegion(), QWidget::DrawChildren);
        // Images of different formats do not compare as equal, so the expected one is converted
        // first.
        EXPECT_EQ(shown, expected.convertToFormat(QImage::Format_ARGB32)) << "tile of part " << tile->Selected();
    }
}

TEST_F(PartsListViewTest, TenThousandPartsUseTheSameTiles)
{
    const QList<Orvane::SampleHost::CataloguePart> catalogue = Orvane::SampleHost::PartsCatalogue(10000);
    for (const auto& p : catalogue)
        list->Add(p.ID, p.BaseID, p.Properties, p.Image, p.HighlightNames, p.HighlightValues);
    EXPECT_EQ(list->ItemCount(), 10000);
    // This keeps a copy of the pointers, so the comparison after scrolling shows that the tiles
    // themselves were reused and not replaced.
    const QList<PartsListViewItem*> tiles = list->Tiles();
    EXPECT_EQ(tiles.size(), 3);
    list->HorizontalScrollBar()->SetValue(9000);
    EXPECT_EQ(list->Tiles(), tiles);
    EXPECT_EQ(tiles[0]->GetPartsData()->PartsID, catalogue[9000].ID);
    // Searching the children as well finds tiles that were created but left out of the list.
    EXPECT_EQ(list->findChildren<PartsListViewItem*>().size(), 3);
}

} // namespace

namespace {

// Keys move the selection and scroll just far enough to show it, while both ends of the list stop
// the movement.
TEST_F(PartsListViewTest, KeysMoveTheSelectionAndKeepItInView)
{
    AddParts(10);
    // The event goes straight to the list, so the test does not depend on keyboard focus.
    auto key = [&](Qt::Key k) {
        QKeyEvent e(QEvent::KeyPress, k, Qt::NoModifier);
        QApplication::sendEvent(list.get(), &e);
    };
    key(Qt::Key_Right); // the first key selects the first part shown
    EXPECT_EQ(list->SelectedIndex(), 0);
    for (int i = 0; i < 4; ++i)
        key(Qt::Key_Right);
    EXPECT_EQ(list->SelectedIndex(), 4);
    // To bring part 4 into the last of three tiles, the first becomes 4 - 2 = 2.
    EXPECT_EQ(list->FirstDisplayedIndex(), 2); // parts 2, 3, 4 shown
    EXPECT_EQ(MarkedTile(), 2);
    key(Qt::Key_End);
    EXPECT_EQ(list->SelectedIndex(), 9);
    EXPECT_EQ(list->FirstDisplayedIndex(), 7);
    key(Qt::Key_Home);
    EXPECT_EQ(list->FirstDisplayedIndex(), 0);
    // At the first part the key has no further to go: the selection neither wraps round nor is
    // lost.
    key(Qt::Key_Left);
    EXPECT_EQ(list->SelectedIndex(), 0);
}

} // namespace
