/*
 * Checks the icons and icon buttons of ControlPaint by painting them into small images and reading
 * pixels back. A table of hand-computed corners drives one parameterized test for the polygon
 * icons, while the later tests probe chosen pixels of the solid, crossed, hollow and boxed shapes.
 * The button tests then reuse the same size-11 coordinates, shifted by the button's inset, so a
 * change to an icon's design moves the expected values in several places. Exact coordinates depend
 * on the scale in force, which one test changes between two drawings.
 */
#include "support/OrvaneTest.h"

#include "Forms/ControlPaint.h"
#include "OrvaneSampleHost.h"
#include "platform/SystemColors.h"

#include <QPainter>

#include <functional>
#include <vector>

using Orvane::Forms::ButtonState;
using Orvane::Forms::ControlPaint;
using Orvane::Platform::SystemColors;
using namespace Orvane::Test;

namespace {

using IconFn = void (*)(QPainter&, const QColor&, int, int, int);

// Has to differ from the box and button fills used below, or a probe could not tell a stroke from
// the area behind it.
const QColor kInk(0, 0, 200);

struct IconCase {
    // Becomes the suffix of the generated test name, so it must be unique in the table and hold
    // only letters, digits and underscores.
    const char* name;
    // The pointer type includes an explicit size, so where a method name is overloaded, taking its
    // address picks the form that accepts one.
    IconFn draw;
    int size;
    // The order follows the outline for readability, but the test does not depend on it: corners
    // are probed one by one and the bounds come out the same.
    std::vector<QPoint> vertices; // relative to the icon's top-left corner
};

// Expected polygon corners worked out by hand from the 11-pixel design grid.
const std::vector<IconCase>& iconCases()
{
    // In these rows h is the reach from tip to wing, w the stroke of the open arrows and k the
    // depth of the cell arrows and half the shaft of the back arrow. DropDown11 has its tip at (5,
    // 7), so with h = 4 its upper corners are (5 - 4, 7 - 4) = (1, 3) and (5 + 4, 3) = (9, 3). The
    // lengths are rounded for each size, so a larger row cannot be had by multiplying the 11 row:
    // h is 13 at size 33, not 12.
    static const std::vector<IconCase> cases = {
        // size 11: h = 4, w = 1, k = 1
        { "DropDown11", &ControlPaint::DrawDropDownIcon, 11, { { 1, 3 }, { 9, 3 }, { 5, 7 } } },
        { "DownArrow11", &ControlPaint::DrawDownArrowIcon, 11,
            { { 5, 7 }, { 9, 3 }, { 8, 2 }, { 5, 5 }, { 2, 2 }, { 1, 3 } } },
        { "UpArrow11", &ControlPaint::DrawUpArrowIcon, 11,
            { { 5, 3 }, { 9, 7 }, { 8, 8 }, { 5, 5 }, { 2, 8 }, { 1, 7 } } },
        { "LeftArrow11", &ControlPaint::DrawLeftArrowIcon, 11,
            { { 3, 5 }, { 7, 9 }, { 8, 8 }, { 5, 5 }, { 8, 2 }, { 7, 1 } } },
        { "RightArrow11", &ControlPaint::DrawRightArrowIcon, 11,
            { { 7, 5 }, { 3, 9 }, { 2, 8 }, { 5, 5 }, { 2, 2 }, { 3, 1 } } },
        { "DropDownCell11", &ControlPaint::DrawDropDownCellIcon, 11,
            { { 5, 8 }, { 9, 4 }, { 9, 3 }, { 5, 7 }, { 1, 3 }, { 1, 4 } } },
        { "DropUpCell11", &ControlPaint::DrawDropUpCellIcon, 11,
            { { 5, 2 }, { 9, 6 }, { 9, 7 }, { 5, 3 }, { 1, 7 }, { 1, 6 } } },
        { "DropLeftCell11", &ControlPaint::DrawDropLeftCellIcon, 11,
            { { 2, 5 }, { 6, 9 }, { 7, 9 }, { 3, 5 }, { 7, 1 }, { 6, 1 } } },
        { "DropRightCell11", &ControlPaint::DrawDropRightCellIcon, 11,
            { { 8, 5 }, { 4, 9 }, { 3, 9 }, { 7, 5 }, { 3, 1 }, { 4, 1 } } },
        { "Back11", &ControlPaint::DrawBackIcon, 11,
            { { 1, 5 }, { 5, 9 }, { 5, 6 }, { 10, 6 }, { 10, 4 }, { 5, 4 }, { 5, 1 } } },
        // size 22: h = 8, w = 3, k = 2, anchors doubled
        { "DropDown22", &ControlPaint::DrawDropDownIcon, 22, { { 2, 6 }, { 18, 6 }, { 10, 14 } } },
        { "DownArrow22", &ControlPaint::DrawDownArrowIcon, 22,
            { { 10, 14 }, { 18, 6 }, { 15, 3 }, { 10, 8 }, { 5, 3 }, { 2, 6 } } },
        { "Back22", &ControlPaint::DrawBackIcon, 22,
            { { 2, 10 }, { 10, 18 }, { 10, 12 }, { 20, 12 }, { 20, 8 }, { 10, 8 }, { 10, 2 } } },
        // size 33: h = 13, w = 4, k = 4, anchors tripled
        { "DropDown33", &ControlPaint::DrawDropDownIcon, 33, { { 2, 8 }, { 28, 8 }, { 15, 21 } } },
        { "DropRightCell33", &ControlPaint::DrawDropRightCellIcon, 33,
            { { 24, 15 }, { 11, 28 }, { 7, 28 }, { 20, 15 }, { 7, 2 }, { 11, 2 } } },
        { "Back33", &ControlPaint::DrawBackIcon, 33,
            { { 3, 15 }, { 16, 28 }, { 16, 19 }, { 33, 19 }, { 33, 11 }, { 16, 11 }, { 16, 2 } } },
        // size 16 rounds the anchor: (5 x 16/11, 7 x 16/11) = (7.27, 10.18) -> (7, 10); h = 6
        { "DropDown16", &ControlPaint::DrawDropDownIcon, 16, { { 1, 4 }, { 13, 4 }, { 7, 10 } } },
    };
    return cases;
}

// QPolygon's integer bounds include their far corner, which matches bounds counted in inked
// pixels. DropDown11 gives (1, 3) to (9, 7), 9 wide and 5 high.
QRect boundsOf(const std::vector<QPoint>& pts)
{
    QPolygon poly;
    for (const QPoint& p : pts)
        poly << p;
    return poly.boundingRect();
}

} // namespace

// Takes the parameter through WithParamInterface because OrvaneTest already supplies the test
// base; TestWithParam would bring in a second one.
class IconGeometry : public OrvaneTest, public ::testing::WithParamInterface<IconCase> { };

// The two checks complement each other. Bounds alone would miss a wrong inner corner, such as (5,
// 5) of DownArrow11, and corners alone would miss stray ink outside the shape.
TEST_P(IconGeometry, CornersAreInkedAndNothingOutside)
{
    const IconCase& c = GetParam();
    // The two values differ so that swapping x and y also fails.
    const QPoint origin(3, 4); // proves the offsets are taken from (x, y)
    // The canvas must hold the origin plus the largest corner, or clipping would shrink the
    // bounds. Back33 reaches x = 3 + 33 = 36, within 48.
    const QImage img = Paint(QSize(48, 48), [&](QPainter& p) { c.draw(p, kInk, origin.x(), origin.y(), c.size); });
    for (const QPoint& v : c.vertices)
        EXPECT_TRUE(IsColor(img, origin.x() + v.x(), origin.y() + v.y(), kInk))
            << c.name << " corner " << v.x() << "," << v.y();
    EXPECT_EQ(InkBounds(img), boundsOf(c.vertices).translated(origin)) << c.name;
}

INSTANTIATE_TEST_SUITE_P(Icons, IconGeometry, ::testing::ValuesIn(iconCases()),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(OrvaneTest, DropDownMarkIsSolidAndBackArrowShaftIsThreeThick)
{
    const QImage mark = Paint(QSize(16, 16), [](QPainter& p) { ControlPaint::DrawDropDownIcon(p, kInk, 0, 0, 11); });
    // Row 5 of the solid triangle spans 3..7 exactly.
    for (int x = 0; x < 12; ++x)
        EXPECT_EQ(IsColor(mark, x, 5, kInk), x >= 3 && x <= 7) << x;

    const QImage back = Paint(QSize(16, 16), [](QPainter& p) { ControlPaint::DrawBackIcon(p, kInk, 0, 0, 11); });
    // Column 8 lies to the right of the head, which ends at x = 5, so only the shaft is crossed
    // here.
    for (int y = 0; y < 12; ++y)
        EXPECT_EQ(IsColor(back, 8, y, kInk), y >= 4 && y <= 6) << y;
}

// Needs a scale of 1 on entry. After the scale is set to 2 the same call must give the bounds of
// DropDown22, which shows that the default size follows the current scale.
TEST_F(OrvaneTest, OverloadWithoutSizeUsesScaledEleven)
{
    const QImage one = Paint(QSize(40, 40), [](QPainter& p) { ControlPaint::DrawDropDownIcon(p, kInk, 0, 0); });
    EXPECT_EQ(InkBounds(one), QRect(QPoint(1, 3), QPoint(9, 7)));
    Orvane::SampleHost::SetScale(2);
    const QImage two = Paint(QSize(40, 40), [](QPainter& p) { ControlPaint::DrawDropDownIcon(p, kInk, 0, 0); });
    EXPECT_EQ(InkBounds(two), QRect(QPoint(2, 6), QPoint(18, 14)));
}

TEST_F(OrvaneTest, CloseIconCrossesBothDiagonals)
{
    // p = 2, q = 3, a = 7, b = 8 at size 11.
    const QImage img = Paint(QSize(16, 16), [](QPainter& p) { ControlPaint::DrawCloseIcon(p, kInk, 0, 0, 11); });
    EXPECT_EQ(InkBounds(img), QRect(QPoint(2, 2), QPoint(8, 8)));
    for (QPoint pt : { QPoint(2, 2), QPoint(8, 8), QPoint(2, 8), QPoint(8, 2), QPoint(5, 5) })
        EXPECT_TRUE(IsColor(img, pt.x(), pt.y(), kInk)) << pt.x() << "," << pt.y();
    // Between the arms.
    EXPECT_FALSE(IsColor(img, 5, 2, kInk));
    // Both blank pixels sit midway along an edge of the bounds, so a filled square or a plain
    // frame would fail here.
    EXPECT_FALSE(IsColor(img, 2, 5, kInk));
}

TEST_F(OrvaneTest, PinIconsAreOpenFramesWithANeedle)
{
    const QImage pin = Paint(QSize(16, 16), [](QPainter& p) { ControlPaint::DrawPinIcon(p, kInk, 0, 0, 11); });
    EXPECT_TRUE(IsColor(pin, 1, 5, kInk)); // needle tip on the left
    EXPECT_TRUE(IsColor(pin, 4, 2, kInk)); // head plate
    EXPECT_TRUE(IsColor(pin, 6, 3, kInk)); // upper body line
    // Rows 3 and 7 are inked at this column while 4 and 5 are not. Row 5 is also the needle's row,
    // so the needle must not run on through the body.
    EXPECT_FALSE(IsColor(pin, 6, 4, kInk)); // hollow body
    EXPECT_FALSE(IsColor(pin, 6, 5, kInk));
    EXPECT_TRUE(IsColor(pin, 6, 7, kInk));

    const QImage pushed = Paint(QSize(16, 16), [](QPainter& p) { ControlPaint::DrawPushedPinIcon(p, kInk, 0, 0, 11); });
    EXPECT_TRUE(IsColor(pushed, 5, 9, kInk)); // needle tip at the bottom
    EXPECT_FALSE(IsColor(pushed, 4, 8, kInk));
    EXPECT_TRUE(IsColor(pushed, 3, 1, kInk));
    // Columns 4 and 6 mirror each other about the needle at column 5, yet only 6 is inked, so a
    // pin drawn the wrong way round fails.
    EXPECT_FALSE(IsColor(pushed, 4, 3, kInk)); // hollow body
    EXPECT_TRUE(IsColor(pushed, 6, 3, kInk));
}

TEST_F(OrvaneTest, PlusAndMinusBoxes)
{
    const QColor box(250, 250, 180);
    const QImage plus
        = Paint(QSize(16, 16), [&](QPainter& p) { ControlPaint::DrawPlusBoxIcon(p, kInk, box, 0, 0, 11); });
    const QImage minus
        = Paint(QSize(16, 16), [&](QPainter& p) { ControlPaint::DrawMinusBoxIcon(p, kInk, box, 0, 0, 11); });
    for (const QImage* img : { &plus, &minus }) {
        // This QRect takes a width and height, so it spans 1 to 9 both ways. The frame encloses
        // the fill, so the fill cannot widen the bounds.
        EXPECT_EQ(InkBounds(*img), QRect(1, 1, 9, 9));
        EXPECT_TRUE(IsColor(*img, 1, 1, kInk));
        EXPECT_TRUE(IsColor(*img, 9, 9, kInk));
        EXPECT_TRUE(IsColor(*img, 2, 2, box));
        for (int x = 3; x <= 7; ++x)
            EXPECT_TRUE(IsColor(*img, x, 5, kInk)) << x;
        // One pixel of fill separates the frame at x = 1 from the bar, which starts at x = 3.
        EXPECT_TRUE(IsColor(*img, 2, 5, box));
    }
    EXPECT_TRUE(IsColor(plus, 5, 3, kInk));
    EXPECT_TRUE(IsColor(plus, 5, 7, kInk));
    EXPECT_TRUE(IsColor(minus, 5, 3, box));
}

// --- Icon-button chrome ---

namespace {
const QColor kFore(20, 20, 20);
const QColor kBack(240, 230, 200);

// Only the state varies between calls, so differences between the images come from the state
// alone.
QImage dropDownIconButton(ButtonState state)
{
    return Paint(QSize(20, 20),
        [&](QPainter& p) { ControlPaint::DrawDropDownIconButton(p, QRect(0, 0, 13, 13), kFore, kBack, state); });
}
} // namespace

TEST_F(OrvaneTest, IconButtonChromeByState)
{
    // 13 x 13 button: icon of size 11 at (1, 1), so the mark spans (2,4)..(10,8).
    const QImage normal = dropDownIconButton(ButtonState::Normal);
    EXPECT_TRUE(IsColor(normal, 0, 0, kBack));
    EXPECT_EQ(ColorBounds(normal, kFore), QRect(QPoint(2, 4), QPoint(10, 8)));

    // Single pixels are probed from here because the frame shares the mark's colour, and colour
    // bounds would cover the whole button.
    const QImage hot = dropDownIconButton(ButtonState::Hot);
    EXPECT_TRUE(IsColor(hot, 0, 0, kFore));
    EXPECT_TRUE(IsColor(hot, 12, 12, kFore));
    EXPECT_TRUE(IsColor(hot, 1, 1, kBack));
    EXPECT_TRUE(IsColor(hot, 2, 4, kFore));

    // Pressed: frame in place, mark one pixel right and down.
    const QImage pressed = dropDownIconButton(ButtonState::Pressed);
    EXPECT_TRUE(IsColor(pressed, 0, 0, kFore));
    EXPECT_TRUE(IsColor(pressed, 12, 12, kFore));
    // The old corner must be clear, which rules out a second mark drawn over the first. The three
    // corners (2, 4), (10, 4) and (6, 8) move to (3, 5), (11, 5) and (7, 9).
    EXPECT_FALSE(IsColor(pressed, 2, 4, kFore));
    EXPECT_TRUE(IsColor(pressed, 3, 5, kFore));
    EXPECT_TRUE(IsColor(pressed, 11, 5, kFore));
    EXPECT_TRUE(IsColor(pressed, 7, 9, kFore));

    // Disabled: no frame, mark in GrayText.
    const QImage disabled = dropDownIconButton(ButtonState::Disabled);
    EXPECT_TRUE(IsColor(disabled, 0, 0, kBack));
    EXPECT_EQ(CountColor(disabled, kFore), 0);
    EXPECT_EQ(ColorBounds(disabled, SystemColors::GrayText()), QRect(QPoint(2, 4), QPoint(10, 8)));
}

TEST_F(OrvaneTest, ScrollAndPinButtonsPickTheirIcon)
{
    // The scroll button's icon sits one scaled pixel in and is that much smaller.
    const QImage up = Paint(QSize(20, 20), [](QPainter& p) {
        ControlPaint::DrawScrollIconButton(
            p, QRect(0, 0, 13, 13), kFore, kBack, ControlPaint::ScrollButton::Up, ButtonState::Normal);
    });
    // UpArrow11 spans (1, 3) to (9, 8), and the inset of 1 gives these values. The down arrow
    // would give (2, 3) to (10, 8), so the bounds also tell the direction.
    EXPECT_EQ(ColorBounds(up, kFore), QRect(QPoint(2, 4), QPoint(10, 9)));
    const QImage pushed = Paint(QSize(20, 20), [](QPainter& p) {
        ControlPaint::DrawPinIconButton(p, QRect(0, 0, 11, 11), kFore, kBack, true, ButtonState::Normal);
    });
    const QImage lying = Paint(QSize(20, 20), [](QPainter& p) {
        ControlPaint::DrawPinIconButton(p, QRect(0, 0, 11, 11), kFore, kBack, false, ButtonState::Normal);
    });
    // These are the needle tips of the two bare pin icons at (0, 0), so this button adds no inset
    // and the flag alone picks the icon.
    EXPECT_TRUE(IsColor(pushed, 5, 9, kFore));
    EXPECT_TRUE(IsColor(lying, 1, 5, kFore));
    const QImage close = Paint(QSize(20, 20), [](QPainter& p) {
        ControlPaint::DrawCloseIconButton(p, QRect(0, 0, 11, 15), kFore, kBack, ButtonState::Normal);
    });
    // The spare height of 4 stays below the icon; centring it would have moved the cross down to
    // rows 4 to 10.
    EXPECT_EQ(ColorBounds(close, kFore), QRect(QPoint(2, 2), QPoint(8, 8))); // size = min(width, height)
}

TEST_F(OrvaneTest, IconsSurviveDegenerateInput)
{
    const std::vector<IconFn> icons = {
        &ControlPaint::DrawDropDownIcon,
        &ControlPaint::DrawDownArrowIcon,
        &ControlPaint::DrawUpArrowIcon,
        &ControlPaint::DrawLeftArrowIcon,
        &ControlPaint::DrawRightArrowIcon,
        &ControlPaint::DrawDropDownCellIcon,
        &ControlPaint::DrawDropUpCellIcon,
        &ControlPaint::DrawDropLeftCellIcon,
        &ControlPaint::DrawDropRightCellIcon,
        &ControlPaint::DrawBackIcon,
        &ControlPaint::DrawCloseIcon,
        &ControlPaint::DrawPinIcon,
        &ControlPaint::DrawPushedPinIcon,
    };
    // (x, y) = (8, 8) on a 64-pixel canvas.
    const auto ink = [&](int size) {
        // All icons share one canvas, so the result is the union of their ink. Empty bounds
        // therefore clear every icon at once, while non-empty bounds show only that at least one
        // drew.
        return InkBounds(Paint(QSize(64, 64), [&](QPainter& p) {
            for (IconFn f : icons)
                f(p, kInk, 8, 8, size);
            ControlPaint::DrawPlusBoxIcon(p, kInk, kBack, 8, 8, size);
            ControlPaint::DrawMinusBoxIcon(p, kInk, kBack, 8, 8, size);
        }));
    };
    // No size draws nothing; a tiny one a few pixels about its corner (the
    // close cross keeps its fixed scaled insets).
    EXPECT_TRUE(ink(0).isEmpty());
    EXPECT_TRUE(ink(-5).isEmpty());
    const QRect tiny = ink(1);
    ASSERT_FALSE(tiny.isEmpty());
    // The allowed area runs from 4 to 12, four pixels either side of the corner at 8.
    EXPECT_TRUE(QRect(4, 4, 9, 9).contains(tiny));
    // A huge one grows from its corner to the right and down only.
    const QRect huge = ink(100000);
    EXPECT_GE(huge.x(), 8);
    EXPECT_GE(huge.y(), 8);
    // The sum is one past the last inked column, so 64 means the ink reaches the canvas edge,
    // where it is clipped.
    EXPECT_EQ(huge.x() + huge.width(), 64);
    EXPECT_EQ(huge.y() + huge.height(), 64);
    // An empty colour draws nothing.
    const QImage none = Paint(QSize(32, 32), [&](QPainter& p) {
        // A default QColor is invalid, yet a Qt pen given one draws in black, so the icons have to
        // test for it themselves. The box icons take two colours and do not fit this list.
        for (IconFn f : icons)
            f(p, QColor(), 4, 4, 11);
    });
    EXPECT_TRUE(InkBounds(none).isEmpty());
}
