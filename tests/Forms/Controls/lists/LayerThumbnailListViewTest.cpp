/*
 * These tests check a tiled thumbnail view: its sizes, grouping, lookups, painting and clicks. The
 * fixture shows a fresh list for each case and fills it with shared TestItem objects, whose public
 * fields set what a tile draws. Geometry comes from the list's own bounds functions and is used
 * both to aim mouse events at the viewport and to pick pixels from its render. Both therefore
 * share viewport coordinates, and a tile must be added before its rectangle is asked for.
 */
#include "Forms/Controls/lists/LayerThumbnailListView.h"
#include "OrvaneSampleHost.h"
#include "platform/Geometry.h"
#include "platform/SystemColors.h"
#include "support/OrvaneTest.h"

#include <QPointer>
#include <QSignalSpy>

using namespace Orvane::Forms::Controls;
using Orvane::Platform::SystemColors;
using Orvane::Test::DoubleClick;
using Orvane::Test::IsColor;
using Orvane::Test::OrvaneTest;
using Orvane::Test::PixelAt;
using Orvane::Test::SendMouse;
using SizeType = LayerThumbnailListView::ThumbnailSizeType;

namespace {

// A host item whose answers are plain fields where a test varies them and constants elsewhere. The
// list holds it through a shared pointer, so a test can keep its own pointer and change or compare
// the item later.
class TestItem final : public LayerThumbnailListViewItem {
public:
    explicit TestItem(QString name) : name(std::move(name)) { }
    QImage ThumbnailImage() const override { return thumbnail; }
    QString ImageKey() const override { return imageKey; }
    QString Name() const override { return name; }
    int EntityCount() const override { return count; }
    int Display() const override { return display; }
    int Search() const override { return search; }
    int Print() const override { return 0; }
    int Paint() const override { return 0; }
    bool ParentDisplay() const override { return true; }
    bool ParentSearch() const override { return true; }
    bool ParentPrint() const override { return true; }
    bool ParentPaint() const override { return true; }
    bool DisabledDisplay() const override { return disabledDisplay; }
    bool DisabledSearch() const override { return false; }
    bool DisabledPrint() const override { return false; }
    bool DisabledPaint() const override { return false; }
    QColor MaskBackColor() const override { return QColor(250, 250, 250); }

    QString name;
    QString imageKey = QStringLiteral("Layer");
    // Null unless a test assigns an image; the picture area is then filled with the highlight
    // colour.
    QImage thumbnail;
    int count = 12;
    int display = 2;
    int search = 2;
    bool disabledDisplay = false;
};

std::shared_ptr<TestItem> Item(const QString& name)
{
    // Each call makes a distinct object, even for a repeated name, which the identity lookups rely
    // on.
    return std::make_shared<TestItem>(name);
}

// A press and release on the spot (a tap).
void Tap(QWidget* w, const QPoint& p)
{
    Orvane::Test::Press(w, p);
    Orvane::Test::Release(w, p);
}

class LayerThumbnailListViewTest : public OrvaneTest {
protected:
    void SetUp() override
    {
        OrvaneTest::SetUp();
        list = std::make_unique<LayerThumbnailListView>();
        // The size is set before showing, and pending events are processed, so that layout has
        // settled before a test reads rectangles.
        list->resize(660, 420);
        list->show();
        Orvane::Test::ProcessEvents();
    }
    void TearDown() override
    {
        // The widget goes before the base fixture is torn down. Resetting is harmless if a test
        // has already destroyed the list.
        list.reset();
        OrvaneTest::TearDown();
    }
    // Only the viewport is rendered, so item rectangles index the image directly, with no frame
    // offset to add.
    QImage Render() { return Orvane::Test::RenderWidget(*list->viewport()); }
    QRect DisplayCell(int index) const
    {
        // The display icon takes the first 22 pixels of the info strip. Moving 22 to the right
        // from a point in it lands in the search cell.
        const QRect s = LayerThumbnailListView::GetInfoBounds(list->GetItemRect(index));
        return QRect(s.x(), s.y(), 22, s.height());
    }

    std::unique_ptr<LayerThumbnailListView> list;
};

TEST_F(LayerThumbnailListViewTest, TileSizesFollowTheSizeTypeAndFallBackToSmall)
{
    EXPECT_EQ(list->TileSize(), QSize(198, 176)) << "a new list has small tiles";
    // The last two values match no size used above them and must give the small tile rather than
    // fail.
    const struct {
        SizeType type;
        QSize tile;
    } cases[] = {
        { SizeType::Medium, QSize(378, 304) },
        { SizeType::Large, QSize(558, 432) },
        { SizeType::Small, QSize(198, 176) },
        { static_cast<SizeType>(7), QSize(198, 176) },
        { static_cast<SizeType>(-1), QSize(198, 176) },
    };
    for (const auto& c : cases) {
        list->SetSizeType(c.type);
        EXPECT_EQ(list->TileSize(), c.tile) << static_cast<int>(c.type);
        // The picture size and the fixed surround must add up to the tile, so a change to one has
        // to be matched in the other.
        EXPECT_EQ(list->ImageSize() + LayerThumbnailListView::OffsetSize(), c.tile);
    }
    // The size type is set again after the scale change, and the tile doubles with it: 378 x 304
    // becomes 756 x 608.
    Orvane::SampleHost::SetScale(2.0);
    list->SetSizeType(SizeType::Medium);
    EXPECT_EQ(list->TileSize(), QSize(756, 608));
}

TEST_F(LayerThumbnailListViewTest, AddGroupsByKeySelectsAndScrollsIntoView)
{
    auto a = Item("a"), b = Item("b");
    // The key is also the header: a second item with the same key joins the existing group instead
    // of opening another.
    list->Add(a, "A", false);
    list->Add(b, "A", false);
    ASSERT_EQ(list->Groups().Count(), 1);
    EXPECT_EQ(list->Groups().Item(0).Header, "A");
    EXPECT_EQ(list->Items().Item(0).Group, 0);
    EXPECT_EQ(list->Items().Item(1).Group, 0);
    list->Add(Item("c"), "B", false);
    EXPECT_EQ(list->Groups().Count(), 2);
    EXPECT_TRUE(list->SelectedIndices().isEmpty());

    // With the last item there are 24 tiles. At 198 wide, at most three fit across 660 pixels, so
    // they need at least eight rows of 176, or 1408 pixels, far more than the 420 high list.
    for (int i = 0; i < 20; ++i)
        list->Add(Item(QString::number(i)), "B", false);
    auto last = Item("last");
    list->Add(last, "B", true);
    const int index = list->IndexOf(last);
    EXPECT_EQ(list->SelectedIndices(), QList<int> { index });
    // The rectangle follows the scroll position, so a visible tile lies between 0 and the
    // viewport's height. Find takes points in the same coordinates.
    const QRect r = list->GetItemRect(index);
    EXPECT_GE(r.y(), 0);
    EXPECT_LE(Orvane::Platform::Bottom(r), list->viewport()->height()) << "the selected tile is scrolled into view";
    EXPECT_EQ(list->Find(r.center()), last);
}

TEST_F(LayerThumbnailListViewTest, LookupsGoByIdentityAndIgnoreItemsNotListed)
{
    // All three share a name, so only pointer identity can tell them apart.
    auto a = Item("same"), b = Item("same"), stranger = Item("same");
    list->Add(a, false);
    list->Add(b, false);
    EXPECT_EQ(list->IndexOf(a), 0);
    EXPECT_EQ(list->IndexOf(b), 1);
    EXPECT_EQ(list->IndexOf(stranger), -1);
    EXPECT_EQ(list->IndexOf(LayerThumbnailListView::ItemPtr()), -1);

    // Both calls do nothing for an item that is not in the list.
    list->Remove(stranger);
    list->EnsureVisible(stranger);
    EXPECT_EQ(list->Items().Count(), 2);
    list->Remove(a);
    EXPECT_EQ(list->Items().Count(), 1);
    // Removing the first item moves the later ones down, so an index must not be kept across a
    // removal.
    EXPECT_EQ(list->IndexOf(b), 0);
    EXPECT_EQ(list->Find(QPoint(5000, 5000)), nullptr);

    list->Add(Item("c"), false);
    list->SelectAll();
    EXPECT_EQ(list->SelectedIndices(), (QList<int> { 0, 1 }));
    list->ClearSelection();
    EXPECT_TRUE(list->SelectedIndices().isEmpty());
}

TEST_F(LayerThumbnailListViewTest, TileDrawingFramesPictureAndDropTarget)
{
    auto plain = Item("no preview");
    auto pictured = Item("preview");
    pictured->thumbnail = QImage(90, 64, QImage::Format_RGB32);
    // A new QImage is uninitialised until filled. This red also has to differ from the highlight
    // colour for the checks below to mean something.
    pictured->thumbnail.fill(QColor(200, 30, 30));
    list->Add(plain, false);
    list->Add(pictured, true);
    // A tile whose tag is not a host item.
    Orvane::Platform::ListViewItem bare { QStringList { QString() } };
    // Adding through Items() skips the host item, so tile 2 has no name or picture to draw.
    list->Items().Add(bare);

    // The colour is read from the system palette, so the checks hold under whatever theme is
    // active.
    const QColor highlight = SystemColors::Highlight();
    QImage image = Render();
    for (int i = 0; i < 3; ++i) {
        const QRect b = list->GetItemRect(i);
        // The basic frame runs along the left edge of the inner rectangle. Two pixels further left
        // is where the outer frame shows, which tells a selected tile from the others.
        const QRect inner = LayerThumbnailListView::GetItemBounds(b);
        const QPoint inPicture = list->GetImageBounds(b).center();
        EXPECT_TRUE(IsColor(image, inner.x(), inner.center().y(), highlight)) << "frame of tile " << i;
        if (i == 0) {
            EXPECT_TRUE(IsColor(image, inPicture.x(), inPicture.y(), highlight)) << "no thumbnail: highlight fill";
        }
        if (i == 1) {
            EXPECT_TRUE(IsColor(image, inPicture.x(), inPicture.y(), QColor(200, 30, 30)));
            EXPECT_TRUE(IsColor(image, inner.x() - 2, inner.center().y(), highlight)) << "selected: outer frame";
        } else {
            EXPECT_FALSE(IsColor(image, inner.x() - 2, inner.center().y(), highlight)) << i;
        }
        if (i == 2) {
            EXPECT_FALSE(IsColor(image, inPicture.x(), inPicture.y(), highlight)) << "no item: frames only";
            EXPECT_EQ(list->ToolTipText(i), QString());
        }
    }

    // Tile 1 is still selected, so the drop target's colour must win over the highlight at the
    // very pixel checked before.
    list->SetDropTarget(pictured);
    image = Render();
    const QRect inner = LayerThumbnailListView::GetItemBounds(list->GetItemRect(1));
    EXPECT_TRUE(IsColor(image, inner.x() - 2, inner.center().y(), SystemColors::WindowText()));
}

TEST_F(LayerThumbnailListViewTest, CutNamesBecomeTheTileTooltip)
{
    // Three repeats give 156 characters, too long for a small tile. The tooltip is the full
    // string, while a name that fits yields an empty one.
    const QString longName = QString("Electrical lighting fixtures and emergency circuits ").repeated(3);
    list->Add(Item("Walls"), false);
    list->Add(Item(longName), false);
    Render();
    EXPECT_EQ(list->ToolTipText(0), QString());
    EXPECT_EQ(list->ToolTipText(1), longName);
}

TEST_F(LayerThumbnailListViewTest, IconCellsRaiseTheirEventsWithoutChangingTheSelection)
{
    auto a = Item("a"), b = Item("b");
    // The first tile is selected and the taps go to the second, so an unwanted selection change
    // would show.
    list->Add(a, true);
    list->Add(b, false);
    QSignalSpy display(list.get(), &LayerThumbnailListView::DisplayClick);
    QSignalSpy search(list.get(), &LayerThumbnailListView::SearchClick);
    QSignalSpy twice(list.get(), &LayerThumbnailListView::ItemDoubleClick);
    QSignalSpy activate(list.get(), &LayerThumbnailListView::ItemActivate);
    std::vector<std::pair<int, LayerThumbnailListView::ItemPtr>> seen;
    // The spies count the events; this list keeps their order and the index and item each one
    // carried.
    auto record = [&](const LayerThumbnailListViewItemEventArgs& e) { seen.emplace_back(e.Index(), e.Item()); };
    QObject::connect(list.get(), &LayerThumbnailListView::DisplayClick, record);
    QObject::connect(list.get(), &LayerThumbnailListView::SearchClick, record);
    QObject::connect(list.get(), &LayerThumbnailListView::ItemDoubleClick, record);

    QWidget* vp = list->viewport();
    Tap(vp, DisplayCell(1).center());
    EXPECT_EQ(display.count(), 1);
    EXPECT_EQ(list->SelectedIndices(), QList<int> { 0 }) << "a press on an icon leaves the selection";
    Tap(vp, DisplayCell(1).center() + QPoint(22, 0));
    EXPECT_EQ(search.count(), 1);
    EXPECT_EQ(list->SelectedIndices(), QList<int> { 0 });
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0], std::make_pair(1, LayerThumbnailListView::ItemPtr(b)));
    EXPECT_EQ(seen[1].second, b);

    // A double click on an icon: its event once per message.
    DoubleClick(vp, DisplayCell(0).center());
    // One from the earlier tap plus two from the double click, whose second press counts as
    // another icon click.
    EXPECT_EQ(display.count(), 3);
    EXPECT_EQ(twice.count(), 0);

    // On the picture: the tile's own double click, not the platform's.
    const QRect tile = list->GetItemRect(1);
    DoubleClick(vp, list->GetImageBounds(tile).center());
    EXPECT_EQ(twice.count(), 1);
    EXPECT_EQ(activate.count(), 0);

    // In the margin outside the inner rectangle: the platform's path.
    DoubleClick(vp, QPoint(tile.x() + 1, tile.center().y()));
    EXPECT_EQ(twice.count(), 1);
    EXPECT_EQ(activate.count(), 1);
}

TEST_F(LayerThumbnailListViewTest, DisplayAndSearchIconsByState)
{
    // The disabled flag outranks the state: 2 gives the off icon when set. The question and
    // invalid variants appear here only with the parent flag false, and the unlisted state 5 reads
    // like 0.
    const struct {
        int state;
        bool parent;
        bool disabled;
        const char* display;
        const char* search;
    } cases[] = {
        { 2, true, true, "DisplayOff", "Search0" },
        { 2, false, false, "DisplayOn", "Search2" },
        { 1, false, false, "DisplayOn_Question", "Search2_Question" },
        { 0, false, false, "DisplayOff_Invalid", "Search0_Invalid" },
        { 0, true, false, "DisplayOff", "Search0" },
        { 5, true, false, "DisplayOff", "Search0" },
    };
    for (const auto& c : cases) {
        EXPECT_EQ(LayerThumbnailListView::DisplayIconKey(c.state, c.parent, c.disabled), c.display) << c.state;
        EXPECT_EQ(LayerThumbnailListView::SearchIconKey(c.state, c.parent, c.disabled), c.search) << c.state;
    }

    // A disabled display state draws the off icon greyed: no colour in its cell.
    auto on = Item("on");
    auto locked = Item("locked");
    locked->disabledDisplay = true;
    list->Add(on, false);
    list->Add(locked, false);
    const QImage image = Render();
    // Counts pixels whose strongest and weakest channels differ by more than 40. A grey has equal
    // channels and a spread of 0, while (200, 30, 30) has 170 and counts.
    auto colourful = [&](int index) {
        const QRect cell = DisplayCell(index);
        int n = 0;
        for (int y = cell.y(); y < cell.y() + cell.height(); ++y)
            for (int x = cell.x(); x < cell.x() + cell.width(); ++x) {
                const QColor c = PixelAt(image, x, y);
                n += std::max({ c.red(), c.green(), c.blue() }) - std::min({ c.red(), c.green(), c.blue() }) > 40;
            }
        return n;
    };
    EXPECT_GT(colourful(0), 0) << "the display-on icon is blue";
    EXPECT_EQ(colourful(1), 0);
}

TEST_F(LayerThumbnailListViewTest, HandlerMayDeleteTheListFromAClick)
{
    list->Add(Item("a"), false);
    QPointer<LayerThumbnailListView> guard(list.get());
    // The handler destroys the sender while its mouse press is still being handled, so the list
    // must not touch its own members after raising the event.
    QObject::connect(list.get(), &LayerThumbnailListView::DisplayClick, list.get(),
        [this](const LayerThumbnailListViewItemEventArgs&) { list.reset(); });
    // The viewport and the point are fetched first, since neither can be asked for once the list
    // is gone.
    QWidget* vp = list->viewport();
    const QPoint p = DisplayCell(0).center();
    // No release follows: the icon event comes with the press, and the viewport is destroyed along
    // with the list. The QPointer turns null by itself.
    SendMouse(vp, QEvent::MouseButtonPress, p, Qt::LeftButton, Qt::LeftButton);
    EXPECT_TRUE(guard.isNull());
}

} // namespace
