/*
 * Exercises the context menu and its entries through a real popup: check marks and icons, scaling,
 * split entries with a main part and an arrow part, keyboard and mouse choice, closing, and
 * painting. The fixture builds one menu with a plain, a split and a cascading entry; tests call
 * ShowMenu first and then aim events at points taken from the entries' current geometry. Behaviour
 * is read from signals and visibility, painting from pixels of the rendered widget. Sub-menus open
 * after a delay, so those tests poll for them.
 */
#include "support/OrvaneTest.h"

#include "Forms/Controls/menus/ContextMenuStrip.h"
#include "Forms/Controls/menus/ContextMenuStripRenderer.h"
#include "Forms/Controls/menus/ToolStripMenuItem.h"
#include "Forms/Controls/menus/ToolStripSeparator.h"
#include "Forms/Controls/menus/ToolStripSplitMenuItem.h"
#include "OrvaneSampleHost.h"
#include "host/DpiHelper.h"
#include "host/Images.h"
#include "platform/Geometry.h"
#include "platform/SystemColors.h"
#include "platform/SystemInformation.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QSignalSpy>
#include <QStyle>
#include <QTest>

#include <functional>
#include <memory>

namespace {

using namespace Orvane;
using namespace Orvane::Forms::Controls;
using Orvane::Test::OrvaneTest;
namespace Fixture = Orvane::Test;

QPixmap SmallIcon(const char* key)
{
    return Application::Images::GetSmallIcon(QLatin1String(key));
}

// Waits (up to two seconds) for a sub-menu's pop-up delay.
bool Eventually(const std::function<bool()>& condition)
{
    // Up to 200 waits of 10 ms, with the condition tested before each one, so a menu already open
    // costs no time. The waits process events, which lets the pop-up timer fire.
    for (int i = 0; i < 200 && !condition(); ++i)
        QTest::qWait(10);
    // Asked once more, to count a change during the last wait.
    return condition();
}

// Compares cache keys, not pixels: copies of one pixmap share a key, while two pixmaps drawn alike
// do not. Two null pixmaps do not count as the same, so a missing icon cannot pass as a match.
bool SameImage(const QPixmap& a, const QPixmap& b)
{
    return !a.isNull() && !b.isNull() && a.cacheKey() == b.cacheKey();
}

class MenusTest : public OrvaneTest {
protected:
    void TearDown() override
    {
        // The menu goes first, while what the base fixture set up is still in place.
        menu.reset();
        OrvaneTest::TearDown();
    }

    // A shown menu: a plain entry, a split entry with a sub-menu and one
    // with a sub-menu only.
    void ShowMenu()
    {
        // Replaces any earlier menu. The entry pointers below are set again on each call, so a
        // pointer or signal spy taken before it belongs to the old menu.
        menu = std::make_unique<ContextMenuStrip>();
        plain = new ToolStripMenuItem(QStringLiteral("Plain entry"), menu.get());
        plain->SetImage(SmallIcon("Folder"));
        menu->addAction(plain);
        split = new ToolStripSplitMenuItem(QStringLiteral("Split entry"), menu.get());
        split->SetImage(SmallIcon("Duct"));
        sub = new ToolStripMenuItem(QStringLiteral("Sub entry"), split->DropDown());
        split->DropDown()->addAction(sub);
        menu->addAction(split);
        cascade = new ToolStripMenuItem(QStringLiteral("More"), menu.get());
        cascade->DropDown()->addAction(new ToolStripMenuItem(QStringLiteral("Deeper"), cascade->DropDown()));
        menu->addAction(cascade);
        menu->popup(QPoint(100, 100));
        Fixture::ProcessEvents();
        ASSERT_TRUE(menu->isVisible());
    }

    // In the menu's own coordinates and read on each call, so it is meaningful only after the menu
    // has been laid out.
    QRect Entry(QAction* action) const { return menu->actionGeometry(action); }
    // A point of the split entry's main part and of its arrow part.
    QPoint MainPart() const { return Entry(split).topLeft() + QPoint(10, Entry(split).height() / 2); }
    QPoint ArrowPart() const
    {
        const QRect e = Entry(split);
        // The arrow part is as wide as the entry is high, so half the height in from the right end
        // is its middle: 11 px for an entry 22 px high.
        return QPoint(Platform::Right(e) - e.height() / 2, e.center().y());
    }
    void Move(const QPoint& p) { Fixture::Hover(menu.get(), p); }
    void ClickAt(const QPoint& p) { Fixture::Click(menu.get(), p); }

    std::unique_ptr<ContextMenuStrip> menu;
    ToolStripMenuItem* plain = nullptr;
    ToolStripSplitMenuItem* split = nullptr;
    ToolStripMenuItem* sub = nullptr;
    ToolStripMenuItem* cascade = nullptr;
};

// ---------------------------------------------------------------- items

TEST_F(MenusTest, NewEntryKeepsTheImageColumnAndChecksWithTheHostIcon)
{
    ToolStripMenuItem item(QStringLiteral("Grid"));
    // An entry without an icon of its own carries the "None" image rather than a null pixmap.
    EXPECT_TRUE(SameImage(item.Image(), SmallIcon("None")));
    EXPECT_EQ(item.CommandTargetForm(), nullptr);
    QSignalSpy changed(&item, &ToolStripMenuItem::CheckedChanged);

    item.SetChecked(true);
    EXPECT_TRUE(SameImage(item.Image(), SmallIcon("MenuCheck")));
    item.SetChecked(true);
    // Setting the state it already has emits nothing, so two calls give one signal.
    EXPECT_EQ(changed.count(), 1);
    item.SetChecked(false);
    EXPECT_TRUE(SameImage(item.Image(), SmallIcon("None")));
    EXPECT_EQ(changed.count(), 2);

    // An icon of its own stays through both states.
    item.SetImage(SmallIcon("Grid"));
    // The check mark replaces only the "None" image or a null one; an icon set by the caller is
    // left alone.
    item.SetChecked(true);
    EXPECT_TRUE(SameImage(item.Image(), SmallIcon("Grid")));
    item.SetChecked(false);
    EXPECT_TRUE(SameImage(item.Image(), SmallIcon("Grid")));

    // Without an image at all, checking still shows the mark.
    item.SetImage(QPixmap());
    item.SetChecked(true);
    EXPECT_TRUE(SameImage(item.Image(), SmallIcon("MenuCheck")));
}

TEST_F(MenusTest, SeparatorIsCreatedDisabledAndNamed)
{
    ToolStripSeparator separator;
    EXPECT_TRUE(separator.isSeparator());
    EXPECT_FALSE(separator.isEnabled());
    EXPECT_EQ(separator.objectName(), QStringLiteral("Separator"));
}

TEST_F(MenusTest, IconsFollowTheHostScale)
{
    for (const double scale : { 1.0, 2.0 }) {
        SCOPED_TRACE(scale);
        // Set before the strip and its entry are created, so both are built at this scale.
        SampleHost::SetScale(scale);
        ContextMenuStrip strip;
        EXPECT_EQ(strip.ImageScalingSize(), QSize(16, 16) * scale);
        // The strip is passed along so that the style can answer for this widget. At scale 2 the
        // result is 32.
        EXPECT_EQ(strip.style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, &strip), int(16 * scale));
        EXPECT_NE(qobject_cast<ContextMenuStripRenderer*>(strip.style()), nullptr);
        auto* item = new ToolStripMenuItem(QStringLiteral("Open"), &strip);
        item->SetImage(SmallIcon("Folder"));
        strip.addAction(item);
        strip.adjustSize();
        // A lower bound, as the font may make the entry taller: 22 px at scale 1, 44 at scale 2.
        EXPECT_GE(strip.actionGeometry(item).height(), int(22 * scale));
        // Measured without the device pixel ratio, so the check does not depend on how dense the
        // pixmap is.
        EXPECT_EQ(item->Image().deviceIndependentSize().toSize(), QSize(16, 16) * scale);
    }
}

// ---------------------------------------------------------------- split entries

TEST_F(MenusTest, SplitEntryTracksWhichPartThePointerIsOver)
{
    ShowMenu();
    EXPECT_FALSE(split->ItemSelected());
    Move(MainPart());
    EXPECT_TRUE(split->ItemSelected());
    Move(ArrowPart());
    EXPECT_FALSE(split->ItemSelected());
    // Back to the main part first, so that the flag is set and moving to another entry is what
    // clears it.
    Move(MainPart());
    Move(Entry(plain).center());
    EXPECT_FALSE(split->ItemSelected());
    // The arrow takes a square off the right end: 200 - 22 = 178.
    EXPECT_EQ(ToolStripSplitMenuItem::MainPartBounds(QSize(200, 22)), QRect(0, 0, 178, 22));
}

TEST_F(MenusTest, OnlyAnEnabledMainPartIsAClick)
{
    struct Case {
        const char* name;
        bool itemEnabled;
        bool onMain;
        bool clicks;
    };
    const Case cases[] = {
        { "enabled main part", true, true, true },
        { "arrow part", true, false, false },
        { "disabled main part", false, true, false },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ShowMenu();
        // Concerns the main part only; the entry itself stays usable, so its arrow still opens the
        // sub-menu.
        split->SetItemEnabled(c.itemEnabled);
        QSignalSpy clicks(split, &ToolStripMenuItem::Click);
        ClickAt(c.onMain ? MainPart() : ArrowPart());
        Fixture::ProcessEvents();
        EXPECT_EQ(clicks.count(), c.clicks ? 1 : 0);
        // A chosen entry closes the menu; anything else leaves it open.
        EXPECT_EQ(menu->isVisible(), !c.clicks);
        // A chosen entry has closed this menu, so each case starts with a new one.
        menu.reset();
    }
}

TEST_F(MenusTest, DisabledMainPartStillOpensItsSubMenu)
{
    ShowMenu();
    split->SetItemEnabled(false);
    ClickAt(ArrowPart());
    EXPECT_TRUE(Eventually([this] { return split->DropDown()->isVisible(); }));

    // A release that did not begin in the menu (the press that opened it)
    // chooses nothing.
    menu.reset();
    ShowMenu();
    QSignalSpy clicks(split, &ToolStripMenuItem::Click);
    Move(MainPart());
    // A release with no press before it. The pointer is already over an enabled main part, so only
    // the missing press keeps it from being a click.
    Fixture::SendMouse(menu.get(), QEvent::MouseButtonRelease, MainPart(), Qt::LeftButton, Qt::NoButton);
    EXPECT_EQ(clicks.count(), 0);
}

TEST_F(MenusTest, EnterRunsTheMainPartOrOpensTheSubMenu)
{
    ShowMenu();
    // Enter acts on the active entry, so it is set here without moving the pointer.
    menu->setActiveAction(split);
    QSignalSpy clicks(split, &ToolStripMenuItem::Click);
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(menu.get(), &enter);
    EXPECT_EQ(clicks.count(), 1);
    EXPECT_FALSE(menu->isVisible());

    menu.reset();
    ShowMenu();
    split->SetItemEnabled(false);
    menu->setActiveAction(split);
    // The rebuilt menu has a new split entry, so it needs a spy of its own.
    QSignalSpy none(split, &ToolStripMenuItem::Click);
    QKeyEvent again(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(menu.get(), &again);
    EXPECT_EQ(none.count(), 0);
    EXPECT_TRUE(Eventually([this] { return split->DropDown()->isVisible(); }));
}

TEST_F(MenusTest, PressOnTheOpenerClosesTheMenuWithoutReachingIt)
{
    QWidget window;
    // The window ends at y = 90 and the menu opens at y = 100, so presses on the window fall
    // outside the menu.
    window.setGeometry(100, 40, 300, 50);
    auto* opener = new QWidget(&window);
    opener->setGeometry(10, 10, 80, 24);
    window.show();
    for (const bool onOpener : { true, false }) {
        SCOPED_TRACE(onOpener);
        ShowMenu();
        menu->SetOpener(opener);
        // The opener is 80 px wide, so x = 40 is on it. x = 200 is beside it but still on the
        // window, which is 300 px wide.
        const QPoint global = opener->mapToGlobal(onOpener ? QPoint(40, 12) : QPoint(200, 12));
        Fixture::SendMouse(
            menu.get(), QEvent::MouseButtonPress, menu->mapFromGlobal(global), Qt::LeftButton, Qt::LeftButton);
        EXPECT_FALSE(menu->isVisible());
        // Not replayed to the opener, which would open the menu again.
        EXPECT_EQ(menu->testAttribute(Qt::WA_NoMouseReplay), onOpener);
        menu.reset();
    }
}

// ---------------------------------------------------------------- renderer

TEST_F(MenusTest, HighlightedSplitEntryFillsOnlyThePartUnderThePointer)
{
    // Over the main part the fill covers the whole entry, arrow included; over the arrow it covers
    // the arrow part alone. The border follows the filled area, so it is looked for at the left
    // edge in the first case and at the right edge in the second.
    ShowMenu();
    const ProfessionalColorTable colors = menu->Renderer()->ColorTable(menu.get());
    const QColor fill = colors.MenuItemSelectedGradientBegin;
    const QRect e = Entry(split);
    // The bounds are computed for an entry at the origin and then shifted to where the entry lies
    // in the menu.
    const QRect main = ContextMenuStripRenderer::SplitMainBounds(e.size()).translated(e.topLeft());
    const QRect arrow = ContextMenuStripRenderer::SplitArrowBounds(e.size()).translated(e.topLeft());
    // Inside each part, above the icon and the arrow.
    const QPoint mainProbe = main.topLeft() + QPoint(2, 1);
    const QPoint arrowProbe = arrow.topLeft() + QPoint(2, 1);

    menu->setActiveAction(split);
    Move(MainPart());
    QImage image = Fixture::RenderWidget(*menu);
    EXPECT_TRUE(Fixture::IsColor(image, mainProbe.x(), mainProbe.y(), fill));
    EXPECT_TRUE(Fixture::IsColor(image, arrowProbe.x(), arrowProbe.y(), fill));
    EXPECT_TRUE(Fixture::IsColor(image, main.x(), main.y() + 5, colors.MenuItemBorder));

    // The active entry is unchanged; only the pointer has moved, so the difference in the picture
    // comes from the part under it.
    Move(ArrowPart());
    image = Fixture::RenderWidget(*menu);
    EXPECT_FALSE(Fixture::IsColor(image, mainProbe.x(), mainProbe.y(), fill));
    EXPECT_FALSE(Fixture::IsColor(image, main.x(), main.y() + 5, colors.MenuItemBorder));
    EXPECT_TRUE(Fixture::IsColor(image, arrowProbe.x(), arrowProbe.y(), fill));
    EXPECT_TRUE(Fixture::IsColor(image, Platform::Right(arrow), arrow.y() + 5, colors.MenuItemBorder));

    // Not highlighted, a line parts the two.
    menu->setActiveAction(plain);
    // Both the active entry and the pointer leave the split entry, so neither can keep it
    // highlighted.
    Move(Entry(plain).center());
    image = Fixture::RenderWidget(*menu);
    EXPECT_TRUE(Fixture::IsColor(image, Platform::Right(main) + 1, e.center().y(), colors.SeparatorDark));
    EXPECT_FALSE(Fixture::IsColor(image, mainProbe.x(), mainProbe.y(), fill));
}

// The darkest text pixel and the most saturated image pixel of an entry.
struct EntryInk {
    int darkestText = 255;
    int mostSaturatedImage = 0;
};

EntryInk InkOf(const QImage& image, const QRect& entry)
{
    EntryInk ink;
    // Divides the entry: pixels left of this column count as image, the 60 columns from it on as
    // text.
    const int textLeft = entry.x() + ToolStripProfessionalRenderer::ImageMarginWidth() + 6;
    for (int y = entry.y(); y < Platform::Bottom(entry); ++y) {
        for (int x = entry.x(); x < textLeft + 60; ++x) {
            const QColor c = Fixture::PixelAt(image, x, y);
            // Text is judged by lightness and the image by saturation, because a greyed icon loses
            // its colour but may keep dark pixels.
            if (x >= textLeft)
                ink.darkestText = std::min(ink.darkestText, c.lightness());
            else
                ink.mostSaturatedImage = std::max(ink.mostSaturatedImage, c.hsvSaturation());
        }
    }
    return ink;
}

TEST_F(MenusTest, SplitEntryWithDisabledMainPartIsGreyed)
{
    ShowMenu();
    const EntryInk enabled = InkOf(Fixture::RenderWidget(*menu), Entry(split));
    split->SetItemEnabled(false);
    const EntryInk greyed = InkOf(Fixture::RenderWidget(*menu), Entry(split));
    EXPECT_LT(enabled.darkestText, 80);
    // The limit follows the system's grey text colour, with 40 levels of tolerance, instead of a
    // fixed value.
    EXPECT_GE(greyed.darkestText, Platform::SystemColors::GrayText().lightness() - 40);
    EXPECT_GT(enabled.mostSaturatedImage, 60);
    // The limits of 60 and 40 leave a gap, so a slight loss of colour is not enough to pass.
    EXPECT_LT(greyed.mostSaturatedImage, 40);
}

TEST_F(MenusTest, SubMenuArrowIsTheDrawnTriangle)
{
    ShowMenu();
    const QRect e = Entry(cascade);
    const int b = Platform::SystemInformation::Border3DSize().width();
    // The entry less the 3D border on each side. With a border of 2 and a height of 22 it is 18
    // high, so y = 2 + 9 = 11.
    const QRect r(b, b, e.width() - 2 * b, e.height() - 2 * b);
    const int x = Platform::Right(r) - r.height() / 2 + 2;
    const int y = r.y() + r.height() / 2;
    // Half of a 9 px high triangle, 4. Its bounds are then 5 px wide and 9 high, and with y = 11
    // it covers rows 7 to 15 of the entry.
    const int h = (9 - 1) / 2;
    // Only the square at the right end is searched, so that the entry's text cannot widen the
    // bounds found.
    const QRect area(e.x() + e.width() - e.height(), e.y(), e.height(), e.height());
    const QImage image = Fixture::RenderWidget(*menu).copy(area);
    // The bounds are relative to the copied square, so they are shifted back to menu coordinates
    // before the comparison.
    EXPECT_EQ(Fixture::ColorBounds(image, Platform::SystemColors::MenuText()).translated(area.topLeft()),
        QRect(e.x() + x - h, e.y() + y - h, h + 1, 2 * h + 1));
}

} // namespace
