/*
 * Checks the control painting functions by drawing into small images and looking at the pixels.
 * State mappings are compared as plain values first; the drawing tests then paint on a magenta
 * background and ask for the bounds of what was drawn, for the colour of chosen pixels, or for two
 * images to be equal or different. Tests that depend on the system version, on themed rendering or
 * on the scale set that switch before painting. Colours and metrics that follow the active style
 * are read from the platform classes instead of being written out.
 */
#include "support/OrvaneTest.h"

#include "Forms/ControlPaint.h"
#include "OrvaneSampleHost.h"
#include "host/Services.h"
#include "platform/Renderers.h"
#include "platform/SystemColors.h"
#include "platform/SystemInformation.h"

#include <QApplication>
#include <QPainter>

#include <functional>
#include <vector>

using Orvane::Forms::ButtonState;
using Orvane::Forms::ControlPaint;
using Orvane::Forms::TextBoxState;
using Orvane::Platform::CheckBoxState;
using Orvane::Platform::ClassicButtonState;
using Orvane::Platform::ClassicButtonStates;
using Orvane::Platform::ComboBoxState;
using Orvane::Platform::PushButtonState;
using Orvane::Platform::SystemColors;
using Orvane::Platform::ThemedTextBoxState;
using Orvane::Platform::VisualStyles;
using namespace Orvane::Test;

namespace {

const QColor kBackground(255, 0, 255); // never used by the style
const QColor kInk(0, 0, 200);
// Matches none of the states named in the tables below; the mappings are expected to treat it as
// Normal.
const ButtonState kOutOfRange = static_cast<ButtonState>(42);

// Fixes the background for the whole suite. InkBounds must be given the same colour, since it
// tells drawn pixels from untouched ones by it.
QImage paint(const QSize& size, const std::function<void(QPainter&)>& f)
{
    return Paint(size, f, kBackground);
}

// Each test leaves the machine and theme switches as it found them.
class ChromeTest : public OrvaneTest {
protected:
    // Runs after a failed assertion as well, so a changed switch does not leak into the next test.
    // Themed rendering is turned on outright, not put back to a saved value.
    void TearDown() override
    {
        Orvane::Application::MachineSpec::SetIsWindows10Later(win10_);
        VisualStyles::SetEnabled(true);
        OrvaneTest::TearDown();
    }

private:
    // Read while the fixture is built, before the test body can change it; the framework builds a
    // new fixture for each test.
    bool win10_ = Orvane::Application::MachineSpec::IsWindows10Later();
};

} // namespace

// --- State mappings ---

TEST_F(ChromeTest, ButtonStateMappings)
{
    // One button state with the value expected from each of the four mappings.
    struct Row {
        ButtonState state;
        PushButtonState push;
        ComboBoxState combo;
        ClassicButtonStates classicComboButton;
        ClassicButtonStates classicComboBox;
    };
    // The classic look has no hot state, so Hot gives Normal there. Pressed is where the two
    // classic mappings part: the combo button is just Pushed, the button of a combo box is Flat as
    // well.
    const std::vector<Row> rows = {
        { ButtonState::Normal, PushButtonState::Normal, ComboBoxState::Normal, ClassicButtonState::Normal,
            ClassicButtonState::Normal },
        { ButtonState::Hot, PushButtonState::Hot, ComboBoxState::Hot, ClassicButtonState::Normal,
            ClassicButtonState::Normal },
        { ButtonState::Pressed, PushButtonState::Pressed, ComboBoxState::Pressed, ClassicButtonState::Pushed,
            ClassicButtonState::Flat | ClassicButtonState::Pushed },
        { ButtonState::Disabled, PushButtonState::Disabled, ComboBoxState::Disabled, ClassicButtonState::Inactive,
            ClassicButtonState::Inactive },
        { kOutOfRange, PushButtonState::Normal, ComboBoxState::Normal, ClassicButtonState::Normal,
            ClassicButtonState::Normal },
    };
    for (const Row& r : rows) {
        // The number in the failure message tells which row failed.
        const int s = static_cast<int>(r.state);
        EXPECT_EQ(ControlPaint::ToPushButtonState(r.state), r.push) << s;
        EXPECT_EQ(ControlPaint::ToComboBoxState(r.state), r.combo) << s;
        EXPECT_EQ(ControlPaint::ToClassicComboButtonState(r.state), r.classicComboButton) << s;
        EXPECT_EQ(ControlPaint::ToClassicComboBoxButtonState(r.state), r.classicComboBox) << s;
    }
}

// The check state picks a group of four values and the button state the place within it. Checked
// starts at 5, so Checked with Hot is 6 and Checked with Disabled is 8.
TEST_F(ChromeTest, CheckBoxStateTable)
{
    using C = CheckBoxState;
    struct Row {
        Qt::CheckState check;
        // The last column serves two inputs, Normal and the out-of-range state.
        C disabled, pressed, hot, otherwise;
    };
    const std::vector<Row> rows = {
        { Qt::PartiallyChecked, C::MixedDisabled, C::MixedPressed, C::MixedHot, C::MixedNormal },
        { Qt::Checked, C::CheckedDisabled, C::CheckedPressed, C::CheckedHot, C::CheckedNormal },
        { Qt::Unchecked, C::UncheckedDisabled, C::UncheckedPressed, C::UncheckedHot, C::UncheckedNormal },
    };
    for (const Row& r : rows) {
        EXPECT_EQ(ControlPaint::ToCheckBoxState(r.check, ButtonState::Disabled), r.disabled);
        EXPECT_EQ(ControlPaint::ToCheckBoxState(r.check, ButtonState::Pressed), r.pressed);
        EXPECT_EQ(ControlPaint::ToCheckBoxState(r.check, ButtonState::Hot), r.hot);
        EXPECT_EQ(ControlPaint::ToCheckBoxState(r.check, ButtonState::Normal), r.otherwise);
        EXPECT_EQ(ControlPaint::ToCheckBoxState(r.check, kOutOfRange), r.otherwise);
    }
}

TEST_F(ChromeTest, TextBoxStateMapsMemberForMember)
{
    EXPECT_EQ(ControlPaint::ToThemedTextBoxState(TextBoxState::Normal), ThemedTextBoxState::Normal);
    EXPECT_EQ(ControlPaint::ToThemedTextBoxState(TextBoxState::Hot), ThemedTextBoxState::Hot);
    EXPECT_EQ(ControlPaint::ToThemedTextBoxState(TextBoxState::Selected), ThemedTextBoxState::Selected);
    EXPECT_EQ(ControlPaint::ToThemedTextBoxState(TextBoxState::Disabled), ThemedTextBoxState::Disabled);
    EXPECT_EQ(ControlPaint::ToThemedTextBoxState(TextBoxState::Readonly), ThemedTextBoxState::Readonly);
    // The value 9 is none of the five states above and has to fall back to Normal, not be cast
    // through to a themed state that does not exist.
    EXPECT_EQ(ControlPaint::ToThemedTextBoxState(static_cast<TextBoxState>(9)), ThemedTextBoxState::Normal);
}

TEST_F(ChromeTest, PressedIsCorrectedToHotOnlyOnNewerSystems)
{
    // Set in both directions by the test itself, so the result does not depend on the machine it
    // runs on.
    Orvane::Application::MachineSpec::SetIsWindows10Later(true);
    EXPECT_EQ(ControlPaint::ToCorrectPushButtonState(PushButtonState::Pressed), PushButtonState::Hot);
    // The correction touches Pressed alone; the other four states must come back as they went in.
    for (PushButtonState s :
        { PushButtonState::Normal, PushButtonState::Hot, PushButtonState::Disabled, PushButtonState::Default })
        EXPECT_EQ(ControlPaint::ToCorrectPushButtonState(s), s);
    Orvane::Application::MachineSpec::SetIsWindows10Later(false);
    EXPECT_EQ(ControlPaint::ToCorrectPushButtonState(PushButtonState::Pressed), PushButtonState::Pressed);
}

TEST_F(ChromeTest, CorrectionAppliesToPushAndCellButtonsButNotComboButtons)
{
    const QRect r(0, 0, 40, 20);
    // Both images of a pair get the same size and background, so a comparison sees nothing but the
    // effect of the state.
    auto draw = [&](auto f) { return paint(QSize(40, 20), f); };
    Orvane::Application::MachineSpec::SetIsWindows10Later(true);
    EXPECT_EQ(draw([&](QPainter& p) { ControlPaint::DrawButton(p, r, PushButtonState::Pressed); }),
        draw([&](QPainter& p) { ControlPaint::DrawButton(p, r, PushButtonState::Hot); }));
    EXPECT_EQ(draw([&](QPainter& p) { ControlPaint::DrawCellButton(p, r, PushButtonState::Pressed); }),
        draw([&](QPainter& p) { ControlPaint::DrawCellButton(p, r, PushButtonState::Hot); }));
    // Here the two states must look different, which shows that combo parts skip the correction.
    // These three checks need a style that draws hot and pressed differently.
    EXPECT_NE(draw([&](QPainter& p) { ControlPaint::DrawComboButton(p, r, ButtonState::Pressed); }),
        draw([&](QPainter& p) { ControlPaint::DrawComboButton(p, r, ButtonState::Hot); }));
    EXPECT_NE(draw([&](QPainter& p) { ControlPaint::DrawComboBoxButton(p, r, ButtonState::Pressed); }),
        draw([&](QPainter& p) { ControlPaint::DrawComboBoxButton(p, r, ButtonState::Hot); }));
    EXPECT_NE(draw([&](QPainter& p) { ControlPaint::DrawComboBox(p, r, ButtonState::Pressed); }),
        draw([&](QPainter& p) { ControlPaint::DrawComboBox(p, r, ButtonState::Hot); }));
    // The spin buttons are push buttons: corrected as well.
    EXPECT_EQ(draw([&](QPainter& p) { ControlPaint::DrawUpDownBoxButton(p, r, ButtonState::Pressed, true); }),
        draw([&](QPainter& p) { ControlPaint::DrawUpDownBoxButton(p, r, ButtonState::Hot, true); }));

    // With the switch off the same pair must differ. This also proves that the equality above came
    // from the correction and not from a style that draws both states alike.
    Orvane::Application::MachineSpec::SetIsWindows10Later(false);
    EXPECT_NE(draw([&](QPainter& p) { ControlPaint::DrawButton(p, r, PushButtonState::Pressed); }),
        draw([&](QPainter& p) { ControlPaint::DrawButton(p, r, PushButtonState::Hot); }));
}

// --- Push and cell buttons ---

TEST_F(ChromeTest, ButtonShrinksOnePixelPerSideOnlyAboveNinetySixDpi)
{
    // Ten pixels of background on each side would reveal a button that draws outside its
    // rectangle.
    const QRect bounds(10, 10, 40, 20);
    // Paints anew at each call, so the second call sees the scale set in between.
    auto ink = [&] {
        return InkBounds(
            paint(QSize(60, 40), [&](QPainter& p) { ControlPaint::DrawButton(p, bounds, PushButtonState::Normal); }),
            kBackground);
    };
    EXPECT_EQ(ink(), bounds);
    Orvane::SampleHost::SetScale(2);
    // One pixel goes from each side: (10, 10, 40, 20) becomes (11, 11, 38, 18).
    EXPECT_EQ(ink(), bounds.adjusted(1, 1, -1, -1));
}

TEST_F(ChromeTest, CellButtonFillsTheCellAndNothingElse)
{
    const QRect cell(10, 10, 30, 16);
    for (PushButtonState s : { PushButtonState::Normal, PushButtonState::Hot, PushButtonState::Disabled }) {
        // The clipping check sits inside the callback because it has to look at the painter after
        // the button returns but before painting ends.
        QImage img = paint(QSize(50, 40), [&](QPainter& p) {
            ControlPaint::DrawCellButton(p, cell, QStringLiteral("..."), s);
            EXPECT_FALSE(p.hasClipping()); // the painter state comes back
        });
        // Bounds only need ink somewhere along each side, so a button with rounded corners would
        // pass this line too. That is why the four corner pixels are checked separately.
        EXPECT_EQ(InkBounds(img, kBackground), cell);
        // Edge to edge: no background shows inside the cell, even at the corners.
        for (QPoint pt :
            { cell.topLeft(), cell.bottomRight(), QPoint(cell.x(), cell.bottom()), QPoint(cell.right(), cell.y()) })
            EXPECT_FALSE(IsColor(img, pt.x(), pt.y(), kBackground));
    }
}

// A key without an image must not fail or leave a gap: the result has to equal the same button
// drawn without one.
TEST_F(ChromeTest, UnknownImageKeysDrawTheEmptyButtonAfterTheFill)
{
    const QRect r(0, 0, 40, 24);
    const QColor back(10, 200, 10);
    const QImage unknown = paint(QSize(40, 24), [&](QPainter& p) {
        ControlPaint::DrawImageButton(p, r, QStringLiteral("no-such-key"), back, ButtonState::Normal);
    });
    // The order matters in this reference image: the fill comes first, because a fill after the
    // button would cover it.
    const QImage empty = paint(QSize(40, 24), [&](QPainter& p) {
        ControlPaint::FillRectangle(p, r, back);
        ControlPaint::DrawButton(p, r, PushButtonState::Normal);
    });
    EXPECT_EQ(unknown, empty);
    // The counterpart with an existing key. Without it, a function that never draws an image would
    // pass the comparison above.
    const QImage known = paint(QSize(40, 24),
        [&](QPainter& p) { ControlPaint::DrawImageButton(p, r, QStringLiteral("Folder"), back, ButtonState::Normal); });
    EXPECT_NE(known, empty);

    // The cell variant takes no back colour, so its reference is the bare cell button with no fill
    // before it.
    const QImage unknownCell = paint(QSize(40, 24),
        [&](QPainter& p) { ControlPaint::DrawImageCellButton(p, r, QStringLiteral("no-such-key"), ButtonState::Hot); });
    const QImage emptyCell
        = paint(QSize(40, 24), [&](QPainter& p) { ControlPaint::DrawCellButton(p, r, PushButtonState::Hot); });
    EXPECT_EQ(unknownCell, emptyCell);
}

TEST_F(ChromeTest, DropCellButtonsCentreTheirMark)
{
    // A 21 x 21 cell: the 11-pixel icon sits at (5, 5); the down chevron's tip is at (10, 13).
    const QRect cell(0, 0, 21, 21);
    const QImage down = paint(
        QSize(21, 21), [&](QPainter& p) { ControlPaint::DrawDropDownCellButton(p, cell, ButtonState::Normal); });
    // The two points are inclusive corners, so the mark is 9 pixels wide and 6 high. It runs from
    // x = 6 to 14, evenly about x = 10, the middle column of the cell.
    EXPECT_EQ(ColorBounds(down, SystemColors::ControlText()), QRect(QPoint(6, 8), QPoint(14, 13)));
    const QImage disabled = paint(
        QSize(21, 21), [&](QPainter& p) { ControlPaint::DrawDropRightCellButton(p, cell, ButtonState::Disabled); });
    // The same mark turned by a quarter: 6 pixels wide and 9 high, now even about the middle row y
    // = 10. Disabled changes its colour to the grey text colour, so the search uses that one.
    EXPECT_EQ(ColorBounds(disabled, SystemColors::GrayText()), QRect(QPoint(8, 6), QPoint(13, 14)));
}

// --- Frames and fills ---

TEST_F(ChromeTest, RectangleRules)
{
    // The plain outline covers X..Right inclusive; the inner one stays inside.
    const QRect r(2, 2, 7, 7);
    // Right means x + width here, 2 + 7 = 9, while QRect::right() would be 8. The outline
    // therefore spans 2 to 9, which is 8 pixels, one more than the rectangle's own size.
    EXPECT_EQ(
        InkBounds(paint(QSize(16, 16), [&](QPainter& p) { ControlPaint::DrawRectangle(p, r, kInk); }), kBackground),
        QRect(2, 2, 8, 8));
    EXPECT_EQ(InkBounds(paint(QSize(16, 16), [&](QPainter& p) { ControlPaint::DrawRectangleInner(p, r, kInk); }),
                  kBackground),
        r);
    // A thickness of 2 grows inwards. The frame takes columns 2 and 3 on the left and 7 and 8 on
    // the right, so (3, 3) and (7, 7) are its innermost pixels and (4, 4) is the first clear one.
    const QImage wide = paint(QSize(16, 16), [&](QPainter& p) { ControlPaint::DrawRectangleInner(p, r, kInk, 2); });
    EXPECT_EQ(InkBounds(wide, kBackground), r);
    EXPECT_TRUE(IsColor(wide, 3, 3, kInk));
    EXPECT_TRUE(IsColor(wide, 7, 7, kInk));
    EXPECT_TRUE(IsColor(wide, 5, 5, kBackground));
    EXPECT_TRUE(IsColor(wide, 4, 4, kBackground));

    // At scale 2 the border is two pixels thick without being told so: x = 3 still belongs to the
    // left side and x = 4 does not.
    Orvane::SampleHost::SetScale(2);
    const QImage border = paint(QSize(16, 16), [&](QPainter& p) { ControlPaint::DrawIconButtonBorder(p, r, kInk); });
    EXPECT_TRUE(IsColor(border, 3, 5, kInk));
    EXPECT_TRUE(IsColor(border, 4, 5, kBackground));
}

TEST_F(ChromeTest, RoundedRectangleSidesReachRightAndBottom)
{
    // Right is 2 + 20 = 22 and Bottom 2 + 12 = 14. With radius 3 the right side ends at y = 14 - 3
    // + 1 = 12 and the bottom side at x = 22 - 3 + 1 = 20, the two far ends tested below.
    const QRect r(2, 2, 20, 12);
    const QImage img = paint(QSize(30, 20), [&](QPainter& p) { ControlPaint::DrawRoundedRectangle(p, r, 3, kInk, 1); });
    // The right and bottom sides are drawn at x = Right and y = Bottom.
    EXPECT_EQ(InkBounds(img, kBackground), QRect(2, 2, 21, 13));
    // One pixel near the middle of each side, well away from the arcs: left, right, top and
    // bottom.
    EXPECT_TRUE(IsColor(img, 2, 8, kInk));
    EXPECT_TRUE(IsColor(img, 22, 8, kInk));
    EXPECT_TRUE(IsColor(img, 12, 2, kInk));
    EXPECT_TRUE(IsColor(img, 12, 14, kInk));
    // The one-pixel sides include their far ends: Bottom - radius + 1 and Right - radius + 1.
    EXPECT_TRUE(IsColor(img, 22, 12, kInk));
    EXPECT_TRUE(IsColor(img, 20, 14, kInk));
    EXPECT_TRUE(IsColor(img, 2, 2, kBackground)); // the corner is rounded off
}

TEST_F(ChromeTest, EmptyColoursAndEmptyRectanglesDrawNothing)
{
    // Each call lacks something it needs: a valid colour, an area, or a positive thickness. They
    // share one image, so a single stray pixel from one of them is enough to fail the test.
    const QImage img = paint(QSize(30, 30), [](QPainter& p) {
        ControlPaint::FillRectangle(p, QRect(0, 0, 30, 30), QColor());
        ControlPaint::FillPolygon(p, QPolygon { QPoint(0, 0), QPoint(20, 0), QPoint(0, 20) }, QColor());
        ControlPaint::DrawRectangle(p, QRect(1, 1, 10, 10), QColor());
        ControlPaint::DrawRectangleInner(p, QRect(1, 1, 10, 10), kInk, 0);
        ControlPaint::DrawRectangleInner(p, QRect(1, 1, 10, 10), kInk, -3);
        ControlPaint::DrawRoundedRectangle(p, QRect(1, 1, 10, 10), 2, QColor(), 1);
        ControlPaint::FillRectangle(p, QRect(5, 5, 0, 10), kInk);
        ControlPaint::FillRectangle(p, QRect(5, 5, -4, -4), kInk);
        ControlPaint::FillPolygon(p, QPolygon(), kInk);
        ControlPaint::DrawTabItem(p, QRect(0, 0, 20, 10), QColor(), QColor(), ControlPaint::TabAlignment::Top);
        ControlPaint::DrawInsertLine(p, QRect(0, 0, 8, 20), true, QColor());
    });
    EXPECT_TRUE(InkBounds(img, kBackground).isEmpty());
}

TEST_F(ChromeTest, DegenerateRectanglesDrawNothingOrStayOnTheDevice)
{
    const QFont font = QApplication::font();
    // Wraps each part so that it takes only a painter and its bounds, which lets one loop put the
    // same extreme rectangles through them. A flag that is false means the matching check is
    // skipped for that part, not that the part is expected to behave otherwise. The rounded
    // rectangle also gets a negative radius.
    const struct {
        const char* name;
        std::function<void(QPainter&, const QRect&)> draw;
        bool fillsBounds; // starts by filling (or clipping to) its bounds
        bool onePixelFill; // ... and a one-pixel bounds is that pixel exactly
        bool centredGlyph; // a fixed-size glyph centred in the bounds
    } parts[] = {
        { "text button",
            [](QPainter& p, const QRect& r) {
                ControlPaint::DrawButton(p, r, QStringLiteral("x"), kInk, ButtonState::Pressed);
            },
            true, true, false },
        { "cell button",
            [](QPainter& p, const QRect& r) { ControlPaint::DrawCellButton(p, r, PushButtonState::Normal); }, true,
            true, false },
        { "drop-up cell button",
            [](QPainter& p, const QRect& r) { ControlPaint::DrawDropUpCellButton(p, r, ButtonState::Hot); }, false,
            false, false },
        { "close icon button",
            [](QPainter& p, const QRect& r) {
                ControlPaint::DrawCloseIconButton(p, r, kInk, Qt::white, ButtonState::Pressed);
            },
            false, false, false },
        { "scroll icon button",
            [](QPainter& p, const QRect& r) {
                ControlPaint::DrawScrollIconButton(
                    p, r, kInk, Qt::white, ControlPaint::ScrollButton::Left, ButtonState::Hot);
            },
            false, false, false },
        { "check box",
            [](QPainter& p, const QRect& r) { ControlPaint::DrawCheckBox(p, r, Qt::Checked, ButtonState::Normal); },
            false, false, true },
        { "text box", [](QPainter& p, const QRect& r) { ControlPaint::DrawTextBox(p, r, TextBoxState::Selected); },
            true, false, false },
        { "combo box",
            [&](QPainter& p, const QRect& r) {
                ControlPaint::DrawComboBox(
                    p, QString(), QStringLiteral("text"), font, r, true, true, ButtonState::Normal);
            },
            true, false, false },
        { "spin buttons",
            [](QPainter& p, const QRect& r) { ControlPaint::DrawUpDownBoxButton(p, r, ButtonState::Pressed, false); },
            false, false, false },
        { "tab",
            [](QPainter& p, const QRect& r) {
                ControlPaint::DrawTabItem(p, r, kInk, Qt::white, ControlPaint::TabAlignment::Left);
            },
            false, false, false },
        { "progress bar", [](QPainter& p, const QRect& r) { ControlPaint::DrawProgressBar(p, r, 50); }, true, false,
            false },
        { "insert line", [](QPainter& p, const QRect& r) { ControlPaint::DrawInsertLine(p, r, false, kInk); }, false,
            false, false },
        { "rounded rectangle",
            [](QPainter& p, const QRect& r) { ControlPaint::DrawRoundedRectangle(p, r, -4, kInk, 3); }, false, false,
            false },
        { "text item",
            [&](QPainter& p, const QRect& r) {
                ControlPaint::DrawTextItem(p, QStringLiteral("x"), font, r, kInk, Qt::white);
            },
            true, true, false },
    };
    // The check on huge bounds at the end runs for each part, even one with its flags off. Bounds
    // of 100000 pixels have their centre near 50000, so a centred glyph leaves the 30 x 30 image
    // untouched.
    for (const auto& part : parts) {
        // Adds the part's name to failures in this pass; the checks themselves show only
        // rectangles.
        SCOPED_TRACE(part.name);
        // A fresh image for each rectangle, so ink from one case cannot hide a fault in the next.
        const auto ink = [&](const QRect& r) {
            return InkBounds(paint(QSize(30, 30), [&](QPainter& p) { part.draw(p, r); }), kBackground);
        };
        // No area: a part that fills its bounds has nothing to fill.
        if (part.fillsBounds) {
            // A default rectangle, one of zero size and one of negative size. The last two have a
            // position inside the image, so a part that drew there regardless would be seen.
            for (const QRect& r : { QRect(), QRect(5, 5, 0, 0), QRect(5, 5, -10, -10) })
                EXPECT_TRUE(ink(r).isEmpty());
        }
        // One pixel: the fill covers exactly it.
        if (part.onePixelFill) {
            EXPECT_EQ(ink(QRect(5, 5, 1, 1)), QRect(5, 5, 1, 1));
        }
        // Far larger than the device: cut down to it and covering it; a glyph
        // centred in such bounds lies far off the device.
        EXPECT_EQ(ink(QRect(0, 0, 100000, 100000)), part.centredGlyph ? QRect() : QRect(0, 0, 30, 30));
    }
}

// --- Tabs and insert marker ---

TEST_F(ChromeTest, TabShapeIsOpenOnThePageSide)
{
    const QColor tab(200, 220, 255), under(255, 240, 150), edge(40, 40, 40);
    // The tab covers columns 0 to 19 and rows 0 to 9. With Top the page lies below: row 0 and
    // columns 0 and 19 carry the edge, while row 9 keeps the tab colour so that tab and page run
    // together.
    const QRect r(0, 0, 20, 10);
    const QImage top = paint(QSize(24, 14),
        [&](QPainter& p) { ControlPaint::DrawTabItem(p, r, tab, under, edge, ControlPaint::TabAlignment::Top); });
    EXPECT_TRUE(IsColor(top, 0, 0, kBackground)); // cut corner
    EXPECT_TRUE(IsColor(top, 10, 0, edge));
    EXPECT_TRUE(IsColor(top, 0, 5, edge));
    EXPECT_TRUE(IsColor(top, 19, 5, edge));
    EXPECT_TRUE(IsColor(top, 10, 1, under)); // band along the cut side
    EXPECT_TRUE(IsColor(top, 10, 5, tab));
    EXPECT_TRUE(IsColor(top, 10, 9, tab)); // open towards the page
    // The image is four pixels larger than the tab in each direction, which would show drawing
    // past its right or bottom.
    EXPECT_EQ(InkBounds(top, kBackground), r);

    // This overload has no band colour. Left turns the shape, so the edge lies on column 0 and
    // rows 0 and 9, and column 19 stays open.
    const QImage left = paint(QSize(24, 14),
        [&](QPainter& p) { ControlPaint::DrawTabItem(p, r, tab, edge, ControlPaint::TabAlignment::Left); });
    EXPECT_TRUE(IsColor(left, 0, 0, kBackground));
    EXPECT_TRUE(IsColor(left, 0, 5, edge));
    EXPECT_TRUE(IsColor(left, 10, 0, edge));
    EXPECT_TRUE(IsColor(left, 10, 9, edge));
    EXPECT_TRUE(IsColor(left, 19, 5, tab)); // open on the right

    // At scale 2 the edge is two pixels thick.
    Orvane::SampleHost::SetScale(2);
    const QImage bottom = paint(QSize(24, 14),
        [&](QPainter& p) { ControlPaint::DrawTabItem(p, r, tab, under, edge, ControlPaint::TabAlignment::Bottom); });
    // Bottom puts the edge on the lowest rows: 9 and 8 belong to it and 7 is the first one past
    // it. On the left side column 1 is still edge and column 2 already tab.
    EXPECT_TRUE(IsColor(bottom, 10, 9, edge));
    EXPECT_TRUE(IsColor(bottom, 10, 8, edge));
    EXPECT_FALSE(IsColor(bottom, 10, 7, edge));
    EXPECT_TRUE(IsColor(bottom, 1, 4, edge));
    EXPECT_TRUE(IsColor(bottom, 2, 4, tab));
    EXPECT_TRUE(IsColor(bottom, 10, 0, tab)); // open at the top
}

TEST_F(ChromeTest, InsertLineFlaresAtBothEnds)
{
    // Width 8: k = 3, bar at x = 3..4, flares reaching the corners.
    const QImage v
        = paint(QSize(10, 42), [](QPainter& p) { ControlPaint::DrawInsertLine(p, QRect(0, 0, 8, 40), true, kInk); });
    // The image is two pixels larger each way than the marker, so a flare that overshot the far
    // corners would change these bounds.
    EXPECT_EQ(InkBounds(v, kBackground), QRect(0, 0, 8, 40));
    for (QPoint pt : { QPoint(0, 0), QPoint(7, 0), QPoint(0, 39), QPoint(7, 39), QPoint(3, 20), QPoint(4, 20) })
        EXPECT_TRUE(IsColor(v, pt.x(), pt.y(), kInk)) << pt.x() << "," << pt.y();
    // The bar is 8 - 2 * 3 = 2 pixels wide, which makes x = 2 and x = 5 its clear neighbours at
    // half height, far from the flares.
    EXPECT_TRUE(IsColor(v, 2, 20, kBackground));
    EXPECT_TRUE(IsColor(v, 5, 20, kBackground));

    // Passing false lays the marker flat, with width and height changing places: the bar now
    // starts at row 3 and row 2 is clear.
    const QImage h
        = paint(QSize(42, 10), [](QPainter& p) { ControlPaint::DrawInsertLine(p, QRect(0, 0, 40, 8), false, kInk); });
    EXPECT_EQ(InkBounds(h, kBackground), QRect(0, 0, 40, 8));
    EXPECT_TRUE(IsColor(h, 20, 3, kInk));
    EXPECT_TRUE(IsColor(h, 20, 2, kBackground));
}

// --- Progress bar ---

TEST_F(ChromeTest, ProgressChunkWidth)
{
    // Inner width 50 (52 less a pixel on each side).
    const QRect bar(0, 0, 52, 10);
    // A progress value and the chunk width in pixels expected for it.
    struct Case {
        int value;
        int width;
    };
    VisualStyles::SetEnabled(false); // the classic bar fills a countable colour
    const QColor chunk(6, 176, 37);
    // The width is 50 * value / 100, with half pixels going up: 1 gives 0.5 and so 1, 99 gives
    // 49.5 and so 50. Values outside 0 to 100 count as the nearer end. INT_MAX would overflow an
    // int if it were multiplied by the width before being limited.
    for (Case c : { Case { 0, 0 }, Case { 1, 1 }, Case { 2, 1 }, Case { 50, 25 }, Case { 99, 50 }, Case { 100, 50 },
             Case { 150, 50 }, Case { -20, 0 }, Case { INT_MAX, 50 } }) {
        const QRect r = ControlPaint::GetProgressChunkBounds(bar, c.value);
        EXPECT_EQ(r.width(), c.width) << c.value;
        // The chunk keeps its starting corner even when its width is 0.
        EXPECT_EQ(r.topLeft(), QPoint(1, 1));
        const QImage img = paint(QSize(60, 12), [&](QPainter& p) { ControlPaint::DrawProgressBar(p, bar, c.value); });
        // The inner height is 10 - 2 = 8 rows, so the value 50 must colour 25 * 8 = 200 pixels.
        // Counting them catches gaps that bounds would miss.
        EXPECT_EQ(CountColor(img, chunk), c.width * 8) << c.value;
        EXPECT_TRUE(IsColor(img, 0, 0, SystemColors::ControlDark()));
    }
    VisualStyles::SetEnabled(true);
    // Even at 0 the themed groove has to cover the bar from edge to edge.
    const QImage themed = paint(QSize(60, 12), [&](QPainter& p) { ControlPaint::DrawProgressBar(p, bar, 0); });
    EXPECT_EQ(InkBounds(themed, kBackground), bar);
}

// --- Check, text and combo boxes ---

TEST_F(ChromeTest, CheckBoxGlyphIsCentredAtTheScaledThemeSize)
{
    // Asked of the active style, as the size of the glyph differs from theme to theme.
    const QSize theme = Orvane::Platform::CheckBoxRenderer::GetGlyphSize(CheckBoxState::CheckedNormal);
    const QRect bounds(0, 0, 61, 51);
    for (double scale : { 1.0, 2.0 }) {
        SCOPED_TRACE(scale);
        Orvane::SampleHost::SetScale(scale);
        const QSize glyph = theme * scale;
        // Integer halves put an odd leftover pixel on the right and bottom. A 13 x 13 glyph, for
        // example, would sit at (24, 19), and at scale 2, as 26 x 26, at (17, 12).
        const QRect expected((61 - glyph.width()) / 2, (51 - glyph.height()) / 2, glyph.width(), glyph.height());
        const auto draw = [&](Qt::CheckState state) {
            return paint(
                QSize(61, 51), [&](QPainter& p) { ControlPaint::DrawCheckBox(p, bounds, state, ButtonState::Normal); });
        };
        const QRect ink = InkBounds(draw(Qt::Checked), kBackground);
        ASSERT_FALSE(ink.isEmpty());
        EXPECT_TRUE(expected.contains(ink));
        // The glyph fills its box, give or take the theme's rounded corners.
        EXPECT_GE(ink.width(), glyph.width() - 2);
        EXPECT_GE(ink.height(), glyph.height() - 2);
        // The box outline alone would satisfy the size checks, so this makes sure that the mark is
        // drawn too.
        EXPECT_NE(draw(Qt::Checked), draw(Qt::Unchecked));
    }
}

TEST_F(ChromeTest, ComboBoxInnerBounds)
{
    using Orvane::Platform::SystemInformation;
    const QRect box(10, 20, 120, 22);
    // With a scroll bar of 17 pixels, for example, this is 15: the button starts at 10 + 120 - 15
    // = 115 and the item area is 104 wide from x = 11. It ends at 115 as well, so the two meet
    // without gap or overlap.
    const int bw = SystemInformation::VerticalScrollBarWidth() - 2;
    EXPECT_EQ(ControlPaint::GetComboBoxButtonBounds(box), QRect(130 - bw, 20, bw, 22));
    EXPECT_EQ(ControlPaint::GetComboBoxItemBounds(box), QRect(11, 21, 120 - 1 - bw, 20));
    // A text box has no button, so its item area loses just one pixel on each side.
    EXPECT_EQ(ControlPaint::GetTextBoxItemBounds(box), QRect(11, 21, 118, 20));

    VisualStyles::SetEnabled(false);
    const QSize b3 = SystemInformation::Border3DSize();
    // The classic border is thicker, so the button moves in from the right, top and bottom by its
    // size. With a border of 2 and a button width of 15 it becomes (113, 22, 15, 18).
    EXPECT_EQ(ControlPaint::GetComboBoxButtonBounds(box),
        QRect(130 - bw - b3.width(), 20 + b3.height(), bw, 22 - 2 * b3.height()));
}

TEST_F(ChromeTest, ClosedComboBoxColoursFollowEnabledAndFocus)
{
    const QRect box(0, 0, 120, 22);
    const QFont font = QApplication::font();
    // Returns the fill colour behind the item. No item text is passed and the pixel lies five
    // columns in at half height, so neither glyphs nor the frame should get in the way.
    auto itemPixel = [&](bool enabled, bool focused) {
        const QImage img = paint(QSize(120, 22), [&](QPainter& p) {
            ControlPaint::DrawComboBox(p, QString(), QString(), font, box, enabled, focused, ButtonState::Normal);
        });
        const QRect item = ControlPaint::GetComboBoxItemBounds(box);
        return PixelAt(img, item.x() + 5, item.y() + item.height() / 2);
    };
    EXPECT_EQ(itemPixel(true, false), SystemColors::Window());
    EXPECT_EQ(itemPixel(true, true), SystemColors::Highlight());
    // Disabled wins over focus: both disabled cases give the control colour, and the highlight
    // appears only when the box is enabled.
    EXPECT_EQ(itemPixel(false, false), SystemColors::Control());
    EXPECT_EQ(itemPixel(false, true), SystemColors::Control());

    // Both renderings keep the button at the right edge.
    for (bool themed : { true, false }) {
        VisualStyles::SetEnabled(themed);
        const QImage img
            = paint(QSize(120, 22), [&](QPainter& p) { ControlPaint::DrawComboBox(p, box, ButtonState::Pressed); });
        EXPECT_EQ(InkBounds(img, kBackground), box) << themed;
    }
}

TEST_F(ChromeTest, SpinButtonsDrawBothArrows)
{
    // 17 x 20: a = 5; apexes at (8, 3) and (8, 16); bases at y = 8 and y = 11 from x = 3 to 13.
    const QRect r(0, 0, 17, 20);
    // The last argument must not decide which arrows are drawn; the same six points are expected
    // for both values.
    for (bool up : { true, false }) {
        const QImage img
            = paint(QSize(17, 20), [&](QPainter& p) { ControlPaint::DrawUpDownBoxButton(p, r, ButtonState::Hot, up); });
        for (QPoint pt : { QPoint(8, 3), QPoint(3, 8), QPoint(13, 8), QPoint(8, 16), QPoint(3, 11), QPoint(13, 11) })
            EXPECT_TRUE(IsColor(img, pt.x(), pt.y(), SystemColors::ControlText())) << pt.x() << "," << pt.y();
        // The row just above the upper apex, which an arrow that is too tall or placed too high
        // would reach.
        EXPECT_FALSE(IsColor(img, 8, 2, SystemColors::ControlText()));
    }
    // Being disabled greys both arrows, although the last argument is the same for the whole call.
    const QImage disabled = paint(
        QSize(17, 20), [&](QPainter& p) { ControlPaint::DrawUpDownBoxButton(p, r, ButtonState::Disabled, true); });
    EXPECT_TRUE(IsColor(disabled, 8, 3, SystemColors::GrayText()));
    EXPECT_TRUE(IsColor(disabled, 8, 16, SystemColors::GrayText()));
}

// --- Text items ---

TEST_F(ChromeTest, TextItemAlignmentFillAndClipping)
{
    const QFont font = QApplication::font();
    const QRect r(10, 5, 100, 20);
    const QColor back(255, 255, 200);
    auto ink = [&](auto draw) { return InkBounds(paint(QSize(130, 30), draw), kBackground); };

    // Three overloads are tried: the default alignment, a bool that asks for the right side, and
    // an explicit alignment value.
    const QRect left = ink([&](QPainter& p) { ControlPaint::DrawTextItem(p, "Ab", font, r, kInk); });
    const QRect right = ink([&](QPainter& p) { ControlPaint::DrawTextItem(p, "Ab", font, r, kInk, true); });
    const QRect centre = ink([&](QPainter& p) {
        ControlPaint::DrawTextItem(p, "Ab", font, r, kInk, ControlPaint::HorizontalAlignment::Center);
    });
    ASSERT_FALSE(left.isEmpty());
    // The rectangle runs from x = 10 to 110. Left text must start within ten pixels of its edge
    // and right text end within ten of the other, which leaves room for padding and for
    // differences between fonts.
    EXPECT_LT(left.x(), 20);
    EXPECT_GT(right.x() + right.width(), 100);
    EXPECT_LT(left.x(), centre.x());
    EXPECT_LT(centre.x(), right.x());
    // Vertically centred.
    EXPECT_NEAR(left.y() + left.height() / 2.0, r.y() + r.height() / 2.0, 3.0);

    // With a back colour the whole rectangle is filled; a long text stays inside it.
    const QImage filled = paint(QSize(130, 30), [&](QPainter& p) {
        // Five hundred wide letters cannot fit into 100 pixels, so text that escaped the rectangle
        // would widen the ink bounds.
        ControlPaint::DrawTextItem(p, QString(500, QLatin1Char('W')), font, r, kInk, back, false);
    });
    EXPECT_EQ(InkBounds(filled, kBackground), r);
    EXPECT_TRUE(IsColor(filled, r.x(), r.y(), back));
}

TEST_F(ChromeTest, MeasureTextItemShowsAmpersandsAndHandlesExtremes)
{
    const QFont font = QApplication::font();
    // An ampersand taken as a mnemonic prefix would not be drawn, and both texts would then
    // measure the same.
    EXPECT_GT(ControlPaint::MeasureTextItem("A&B", font).width(), ControlPaint::MeasureTextItem("AB", font).width());
    EXPECT_EQ(ControlPaint::MeasureTextItem(QString(), font), QSize(0, 0));
    const QString huge(200000, QLatin1Char('x'));
    const QSize big = ControlPaint::MeasureTextItem(huge, font);
    // More than a pixel per character, so the measured width is that of the whole text and not of
    // a shortened or limited one.
    EXPECT_GT(big.width(), 200000);
    EXPECT_EQ(big.height(), ControlPaint::MeasureTextItem("x", font).height());
    // A huge text keeps to its row and ends in the ellipsis; nothing or no room draws nothing.
    const QRect row(0, 0, 60, 20);
    const QImage img = paint(QSize(80, 30), [&](QPainter& p) { ControlPaint::DrawTextItem(p, huge, font, row, kInk); });
    const QRect ink = ColorBounds(img, kInk);
    // Stops the test when nothing was drawn, since the containment check below says something only
    // about real ink.
    ASSERT_FALSE(ink.isEmpty());
    EXPECT_TRUE(row.contains(ink));
    // Thirty letters are also too long for the 60-pixel row, so both texts must shorten to the
    // same picture. If a huge text is cut before it is laid out, the cut must not show.
    EXPECT_EQ(img, paint(QSize(80, 30), [&](QPainter& p) {
        ControlPaint::DrawTextItem(p, QStringLiteral("xxxxxxxxxxxxxxxxxxxxxxxxxxxxxx"), font, row, kInk);
    }));
    // The reference for drawing nothing: an image whose callback leaves the background alone.
    const QImage blank = paint(QSize(80, 30), [](QPainter&) {});
    EXPECT_EQ(
        paint(QSize(80, 30), [&](QPainter& p) { ControlPaint::DrawTextItem(p, QString(), font, row, kInk); }), blank);
    EXPECT_EQ(
        paint(QSize(80, 30), [&](QPainter& p) { ControlPaint::DrawTextItem(p, "x", font, QRect(0, 0, -5, 0), kInk); }),
        blank);
}

TEST_F(ChromeTest, TextBoxFramesShowTheirState)
{
    const QRect r(0, 0, 60, 22);
    auto draw = [&](TextBoxState s) {
        return paint(QSize(60, 22), [&](QPainter& p) { ControlPaint::DrawTextBox(p, r, s); });
    };
    const QImage normal = draw(TextBoxState::Normal);
    EXPECT_EQ(InkBounds(normal, kBackground), r);
    // Each of these three must look different from Normal; they are not compared with each other.
    EXPECT_NE(draw(TextBoxState::Selected), normal);
    EXPECT_NE(draw(TextBoxState::Disabled), normal);
    EXPECT_NE(draw(TextBoxState::Readonly), normal);

    // Without visual styles: the sunken three-dimensional border, open inside.
    VisualStyles::SetEnabled(false);
    const QImage classic = draw(TextBoxState::Normal);
    // Ink that reaches the full bounds while the centre keeps the background means that only the
    // frame is painted, so filling the inside is left to the caller.
    EXPECT_EQ(InkBounds(classic, kBackground), r);
    EXPECT_TRUE(IsColor(classic, 30, 11, kBackground));
}
