/*
 * Checks where popups and windows land and which font family is chosen. Drop-downs and drop-ups
 * are placed against a cell, windows are moved back into the working area, and a wanted family is
 * resolved against a list of installed ones. The larger sets are tables run in a loop, with the
 * row's text printed on failure. Working area and scale come from the sample host, not from
 * arguments, so a test needing other values sets them there before it calls ControlPaint.
 */
#include "support/OrvaneTest.h"

#include "Forms/ControlPaint.h"
#include "OrvaneSampleHost.h"

#include <QThreadPool>

#include <vector>

using Orvane::Forms::ControlPaint;
using namespace Orvane::Test;

// The fixture's working area is (0, 0, 1920, 1040).

TEST_F(OrvaneTest, DropDownPlacement)
{
    struct Case {
        const char* what;
        QRect cell;
        QSize size;
        bool alignRight;
        QRect expected;
    };
    // The list starts at the cell's bottom edge, 100 + 20 = 120. Flipping needs an overflow: 870 +
    // 20 + 150 = 1040 still fits, while 1000 + 20 + 150 = 1170 does not, so the list goes to 1000
    // - 150 = 850. At a height of 900 neither side has room, and the top edge wins.
    const std::vector<Case> cases = {
        { "below, wider than the cell", { 100, 100, 80, 20 }, { 200, 150 }, false, { 100, 120, 200, 150 } },
        { "equal width starts at the cell's left", { 100, 100, 80, 20 }, { 80, 150 }, false, { 100, 120, 80, 150 } },
        { "narrower ends at the cell's right", { 100, 100, 80, 20 }, { 50, 150 }, false, { 130, 120, 50, 150 } },
        { "aligned right on request", { 500, 100, 80, 20 }, { 200, 150 }, true, { 380, 120, 200, 150 } },
        { "flipped above near the bottom", { 100, 1000, 80, 20 }, { 80, 150 }, false, { 100, 850, 80, 150 } },
        { "just fits below", { 100, 870, 80, 20 }, { 80, 150 }, false, { 100, 890, 80, 150 } },
        { "too tall: pinned to the top, over the cell", { 100, 300, 80, 20 }, { 80, 900 }, false, { 100, 0, 80, 900 } },
        { "pushed left off the right edge", { 1900, 100, 20, 20 }, { 200, 100 }, false, { 1720, 120, 200, 100 } },
        { "wider than the screen: the left edge wins", { 100, 100, 80, 20 }, { 2500, 100 }, false,
            { 0, 120, 2500, 100 } },
        { "aligned right past the left edge", { 10, 100, 80, 20 }, { 200, 100 }, true, { 0, 120, 200, 100 } },
    };
    for (const Case& c : cases)
        EXPECT_EQ(ControlPaint::GetDropDownBounds(c.cell, c.size, c.alignRight), c.expected) << c.what;
    // Without the third argument a narrow list still ends at the cell's right edge, 100 + 80 - 50
    // = 130.
    EXPECT_EQ(ControlPaint::GetDropDownBounds(QRect(100, 100, 80, 20), QSize(50, 10)), QRect(130, 120, 50, 10));
}

TEST_F(OrvaneTest, DropUpPlacement)
{
    struct Case {
        const char* what;
        QRect cell;
        QSize size;
        QRect expected;
    };
    // The mirror of the drop-down: the bottom edge meets the cell's top, 500 - 100 = 400. With the
    // cell at 50 that would give -50, so the list opens below at 50 + 20 = 70.
    const std::vector<Case> cases = {
        { "above", { 100, 500, 80, 20 }, { 80, 100 }, { 100, 400, 80, 100 } },
        { "narrower ends at the cell's right", { 100, 500, 80, 20 }, { 50, 100 }, { 130, 400, 50, 100 } },
        { "flipped below near the top", { 100, 50, 80, 20 }, { 80, 100 }, { 100, 70, 80, 100 } },
        { "fits neither way: pinned to the top", { 100, 500, 80, 20 }, { 80, 1100 }, { 100, 0, 80, 1100 } },
        { "pushed left off the right edge", { 1900, 500, 20, 20 }, { 200, 100 }, { 1720, 400, 200, 100 } },
    };
    for (const Case& c : cases)
        EXPECT_EQ(ControlPaint::GetDropUpBounds(c.cell, c.size), c.expected) << c.what;
}

TEST_F(OrvaneTest, WorkingAreaFitting)
{
    // Moved, never resized.
    EXPECT_EQ(ControlPaint::BoundsInWorkingArea(QRect(1900, 1000, 100, 100)), QRect(1820, 940, 100, 100));
    EXPECT_EQ(ControlPaint::BoundsInWorkingArea(QRect(-50, -60, 100, 100)), QRect(0, 0, 100, 100));
    EXPECT_EQ(ControlPaint::BoundsInWorkingArea(QRect(10, 20, 100, 100)), QRect(10, 20, 100, 100));
    // Larger than the area both ways, so right and bottom cannot be honoured; left and top take
    // priority.
    EXPECT_EQ(ControlPaint::BoundsInWorkingArea(QRect(-10, -10, 3000, 2000)), QRect(0, 0, 3000, 2000));

    // Partly off screen but overlapping by more than the 16-pixel margin: untouched.
    EXPECT_EQ(ControlPaint::BoundsIntersectWorkingArea(QRect(1880, 100, 100, 100)), QRect(1880, 100, 100, 100));
    // On the near edges 100 - 80 = 20 pixels remain visible each way, just over the margin.
    EXPECT_EQ(ControlPaint::BoundsIntersectWorkingArea(QRect(-80, -80, 100, 100)), QRect(-80, -80, 100, 100));
    // Overlapping by the margin or less: brought back.
    EXPECT_EQ(ControlPaint::BoundsIntersectWorkingArea(QRect(1904, 100, 100, 100)), QRect(1820, 100, 100, 100));
    EXPECT_EQ(ControlPaint::BoundsIntersectWorkingArea(QRect(3000, 2000, 100, 100)), QRect(1820, 940, 100, 100));
    // A window smaller than the margins that lies on screen stays put.
    EXPECT_EQ(ControlPaint::BoundsIntersectWorkingArea(QRect(100, 100, 20, 20)), QRect(100, 100, 20, 20));

    // The margin is scaled: 25 pixels on screen pass at scale 1, not at scale 2.
    EXPECT_EQ(ControlPaint::BoundsIntersectWorkingArea(QRect(1895, 100, 100, 100)), QRect(1895, 100, 100, 100));
    // Doubles the margin to 32, so the 25 visible pixels (1920 - 1895) no longer suffice. The
    // checks above rely on scale 1, so this stays last.
    Orvane::SampleHost::SetScale(2);
    EXPECT_EQ(ControlPaint::BoundsIntersectWorkingArea(QRect(1895, 100, 100, 100)), QRect(1820, 100, 100, 100));
}

TEST_F(OrvaneTest, PlacementFollowsTheWorkingAreaOfTheCell)
{
    // This area spans x 1000 to 1800 and y 200 to 800. The list would reach 720 + 150 = 870, so it
    // flips to 700 - 150 = 550, and its right edge is pulled back to 1800, giving x = 1600.
    Orvane::SampleHost::SetWorkingArea(QRect(1000, 200, 800, 600));
    EXPECT_EQ(ControlPaint::GetDropDownBounds(QRect(1700, 700, 80, 20), QSize(200, 150)), QRect(1600, 550, 200, 150));
    EXPECT_EQ(ControlPaint::BoundsInWorkingArea(QRect(0, 0, 100, 100)), QRect(1000, 200, 100, 100));
}

// --- Font families ---

TEST_F(OrvaneTest, FontFamilyFallbackOrder)
{
    struct Case {
        const char* what;
        QString wanted;
        QStringList families;
        QString expected;
    };
    const QString calibri = QStringLiteral("Calibri");
    const QString mss = QStringLiteral("Microsoft Sans Serif");
    // Preference does not follow list order: Calibri is chosen even where the older fallback comes
    // first.
    const std::vector<Case> cases = {
        { "installed", "Noto Sans", { "DejaVu Sans", "Noto Sans", calibri }, "Noto Sans" },
        { "missing, both fallbacks: Calibri", "Arial", { mss, "DejaVu Sans", calibri }, calibri },
        { "missing, only the old fallback", "Arial", { "DejaVu Sans", mss }, mss },
        { "missing, no fallback: the first", "Arial", { "DejaVu Sans", "Noto Sans" }, "DejaVu Sans" },
        { "names compare case-sensitively", "dejavu sans", { "DejaVu Sans", "Noto Sans" }, "DejaVu Sans" },
        { "nothing installed", "Arial", {}, "" },
    };
    for (const Case& c : cases)
        EXPECT_EQ(ControlPaint::GetFontFamilyName(c.wanted, c.families), c.expected) << c.what;
    // QString treats null and empty as equal, so the table's comparison with "" cannot tell them
    // apart; this can.
    EXPECT_FALSE(ControlPaint::GetFontFamilyName("Arial", {}).isNull());
}

TEST_F(OrvaneTest, InstalledFamiliesAreCachedAndUsable)
{
    // Uses the machine's real fonts, so DejaVu Sans must be installed for this test to pass.
    const QStringList families = ControlPaint::GetFontFamilies();
    ASSERT_FALSE(families.isEmpty());
    EXPECT_TRUE(families.contains(QStringLiteral("DejaVu Sans")));
    EXPECT_EQ(ControlPaint::GetFontFamilies(), families);
    EXPECT_EQ(ControlPaint::GetFontFamilyName(QStringLiteral("DejaVu Sans")), QStringLiteral("DejaVu Sans"));
    EXPECT_TRUE(families.contains(ControlPaint::GetFontFamilyName(QStringLiteral("No Such Family 123"))));

    // The background load returns at once and only warms the platform.
    ControlPaint::BackgroundLoadFont();
    ControlPaint::LoadFont();
    // Lets work queued on the global pool finish, so the list is compared after any background
    // load there has run.
    QThreadPool::globalInstance()->waitForDone();
    EXPECT_EQ(ControlPaint::GetFontFamilies(), families);
}
