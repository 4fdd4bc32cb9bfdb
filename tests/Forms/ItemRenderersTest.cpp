/*
 * Renders list rows through ControlPaint into small images and checks the pixels, along with the
 * sizes that the matching Measure functions return. Some tests locate a swatch, line or icon by
 * colour and compare its bounds with computed geometry. Others draw a row from table numbers, draw
 * it again through a simpler overload with text and colour already resolved, and require identical
 * images, so geometry proven for the simple form carries over. Tables come from SampleHost. The
 * scale is shared state: SetScale has to run before both the drawing and the expected geometry,
 * and tests with literal pixel positions hold at scale 1.
 */
#include "support/OrvaneTest.h"

#include "Forms/ControlPaint.h"
#include "OrvaneSampleHost.h"
#include "host/Application.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPixmap>

using namespace Orvane;
using Orvane::Forms::ControlPaint;
using Orvane::Forms::DrawColorType;
using Orvane::Test::ColorBounds;
using Orvane::Test::InkBounds;
using Orvane::Test::IsColor;
using Orvane::Test::OrvaneTest;
using Orvane::Test::Paint;

namespace {

// Drawing is found by exact pixel colour, so the foreground, the background and the sample colours
// must stay distinct from one another.
const QColor kFore(Qt::black);
const QColor kBack(Qt::white);
const QSize kCanvas(240, 24);
// Covers the whole canvas, so image coordinates and row coordinates are the same. Change both
// together.
const QRect kRow(0, 0, 240, 24);

// The size is set in pixels, so the glyphs do not grow with the scale under test. Only the spacing
// that goes through ToDevice does.
QFont ItemFont()
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(12);
    return font;
}

// The swatch the colour renderers place for the row at the current scale.
QRect SwatchOf(const QRect& row, const QFont& font)
{
    // At scale 1 the column is 20 wide with a gap of 2 on both sides, which leaves a swatch 16
    // wide starting at x 2.
    const int g = Application::DpiHelper::ToDevice(2);
    const int p = Application::DpiHelper::ToDevice(1);
    const int col = Application::DpiHelper::ToDevice(20);
    // The swatch is one device unit shorter than the text at top and bottom. The + 1 below rounds
    // an odd remainder downwards on the screen: with a text height of 15, h is 13 and y is (24 + 1
    // - 13) / 2 = 6; with 14, h is 12 and y is 13 / 2 = 6 as well.
    const int h = QFontMetrics(font).height() - 2 * p;
    return QRect(row.x() + g, row.y() + (row.height() + 1 - h) / 2, col - 2 * g, h);
}

class ItemRenderersTest : public OrvaneTest {
protected:
    // The table overloads take pointers because a missing table is a valid input, which the last
    // test exercises with nullptr.
    const Tools::Colors* colors() const { return &SampleHost::Colors(); }
    const Tools::Widths* widths() const { return &SampleHost::Widths(); }
    const Tools::PatternsEx* patterns() const { return &SampleHost::Patterns(); }
    const Tools::HatchStyles* hatches() const { return &SampleHost::HatchStyles(); }
    // GoogleTest builds a new fixture object for each test, so a test that altered this font would
    // not affect the next one.
    QFont font = ItemFont();
};

} // namespace

// --- Colour swatch geometry ---

TEST_F(ItemRenderersTest, SwatchSitsInTheColourColumnAtEveryScale)
{
    for (double scale : { 1.0, 2.0 }) {
        SCOPED_TRACE(scale);
        SampleHost::SetScale(scale);
        // The text is empty on purpose. Text is drawn in kFore like the frame, so a name here
        // would stretch the black bounds beyond the swatch.
        const QImage image = Paint(kCanvas, [&](QPainter& p) {
            ControlPaint::DrawColorItem(p, DrawColorType::Normal, Qt::red, QString(), font, kRow, kFore, kBack);
        });
        const QRect swatch = SwatchOf(kRow, font);
        const int frame = Application::DpiHelper::ToDevice(1);
        EXPECT_EQ(ColorBounds(image, kFore), swatch);
        // The fill is the swatch less its frame on all four sides. A 16 x 12 swatch with a frame
        // of 1 leaves 14 x 10 of red.
        EXPECT_EQ(ColorBounds(image, Qt::red), swatch.adjusted(frame, frame, -frame, -frame));
    }
}

TEST_F(ItemRenderersTest, HiddenSwatchKeepsTheTextInItsColumn)
{
    const QString text = QStringLiteral("Red");
    const QImage shown = Paint(kCanvas, [&](QPainter& p) {
        ControlPaint::DrawColorItem(p, DrawColorType::Normal, Qt::red, text, font, kRow, kFore, kBack);
    });
    const QImage hidden = Paint(kCanvas, [&](QPainter& p) {
        ControlPaint::DrawColorItem(p, DrawColorType::Hide, Qt::red, text, font, kRow, kFore, kBack);
    });
    EXPECT_TRUE(ColorBounds(hidden, Qt::red).isEmpty());
    const QRect ink = InkBounds(hidden);
    ASSERT_FALSE(ink.isEmpty());
    // Column width at scale 1. A renderer that moved the text left when the swatch is hidden would
    // put ink below this x.
    EXPECT_GE(ink.x(), 20);
    // The text is where it is beside a swatch.
    EXPECT_EQ(hidden.copy(20, 0, 220, 24), shown.copy(20, 0, 220, 24));
}

TEST_F(ItemRenderersTest, NoColourIsAWhiteSwatchCrossedBottomLeftToTopRight)
{
    for (double scale : { 1.0, 2.0 }) {
        SCOPED_TRACE(scale);
        SampleHost::SetScale(scale);
        // The row background is gray rather than kBack, so white pixels found inside the swatch
        // can only come from its own fill.
        const QImage image = Paint(kCanvas,
            [&](QPainter& p) { ControlPaint::DrawRGBNonColorItem(p, QString(), font, kRow, kFore, QColor(Qt::gray)); });
        const QRect s = SwatchOf(kRow, font);
        const int p = Application::DpiHelper::ToDevice(1);
        const QRect red = ColorBounds(image, Qt::red);
        // From (S.X + p, S.Bottom - p - 1) up to (S.Right - p - 1, S.Y + p);
        // a wide pen ends flat, so the last column may stay short.
        EXPECT_EQ(red.x(), s.x() + p);
        EXPECT_EQ(red.y(), s.y() + p);
        EXPECT_EQ(red.y() + red.height() - 1, s.y() + s.height() - p - 1);
        // The two bounds meet at scale 1: a swatch at x 2, 16 wide, with p = 1 gives 16 for both.
        // With p = 2 and a swatch at x 4, 32 wide, they are 32 and 33, which is the one column of
        // slack a flat pen end may need.
        EXPECT_GE(red.x() + red.width() - 1, s.x() + s.width() - 2 * p);
        EXPECT_LE(red.x() + red.width() - 1, s.x() + s.width() - p - 1);
        const int left = red.x(), right = red.x() + red.width() - 1;
        const int top = red.y(), bottom = red.y() + red.height() - 1;
        // Bounds alone would also fit the opposite diagonal or a full cross. Red in these two
        // corners and white in the other two fixes the direction of the line.
        EXPECT_TRUE(IsColor(image, left, bottom, Qt::red));
        EXPECT_TRUE(IsColor(image, right, top, Qt::red));
        EXPECT_TRUE(IsColor(image, left, top, Qt::white));
        EXPECT_TRUE(IsColor(image, right, bottom, Qt::white));
    }
}

// --- Colour name resolution ---

TEST_F(ItemRenderersTest, ColourRowsResolveEntryPaperAndByLayerInOrder)
{
    const QColor paper = Application::SystemColors::Paper();
    const QColor red = SampleHost::Colors().Item(1).Color;
    const QColor blue = SampleHost::Colors().Item(5).Color;
    const QString redName = SampleHost::Colors().Item(1).Name;
    const QString blueName = SampleHost::Colors().Item(5).Name;
    // The order of precedence is the row's own entry, then the paper number, then the layer. In
    // the cases, 1 wins over layer 5, 999 wins over layer 5, and 0 or the unknown 4000 gives way
    // to the layer. When the layer number resolves to nothing either, as with -1 or 300, the plain
    // by-layer text remains and no swatch is drawn.
    const struct {
        int colorNo;
        int layerNo;
        QString text;
        // An invalid QColor marks the rows without a swatch; the loop turns it into
        // DrawColorType::Hide.
        QColor color; // invalid: no swatch
    } cases[] = {
        { 1, -1, redName, red },
        { 1, 5, redName, red },
        { 0, 5, QStringLiteral("Layer color （") + blueName + QStringLiteral("）"), blue },
        { 4000, 5, QStringLiteral("Layer color （") + blueName + QStringLiteral("）"), blue },
        { 999, 5, QStringLiteral("Paper color"), paper },
        { 0, 999, QStringLiteral("Layer color （Paper color）"), paper },
        { 0, -1, QStringLiteral("Layer color"), QColor() },
        { -3, 300, QStringLiteral("Layer color"), QColor() },
    };
    for (const auto& tc : cases) {
        SCOPED_TRACE(testing::Message() << tc.colorNo << "/" << tc.layerNo);
        const QImage drawn = Paint(kCanvas, [&](QPainter& p) {
            ControlPaint::DrawColorItem(p, colors(), tc.colorNo, tc.layerNo, font, kRow, kFore, kBack);
        });
        // The expected row goes through the overload that does no lookup, so a mismatch points to
        // the resolution of text or colour rather than to layout.
        const QImage expected = Paint(kCanvas, [&](QPainter& p) {
            ControlPaint::DrawColorItem(p, tc.color.isValid() ? DrawColorType::Normal : DrawColorType::Hide, tc.color,
                tc.text, font, kRow, kFore, kBack);
        });
        EXPECT_EQ(drawn, expected);
        // Measuring resolves the text separately from drawing, so it is checked for the same
        // cases. If the two disagreed, a list sized by the measured width could cut off its text.
        EXPECT_EQ(ControlPaint::MeasureColorItem(colors(), tc.colorNo, tc.layerNo, font),
            ControlPaint::MeasureColorItem(tc.text, font));
    }
}

TEST_F(ItemRenderersTest, ByLayerTextAndNoteForms)
{
    const QString red = SampleHost::Colors().Item(1).Name;
    // Draws the row under test and a row with resolved values, and returns whether the images
    // match. The type is a parameter because by-layer rows without a layer colour expect Hide,
    // while a real entry expects Normal.
    const auto same = [&](auto&& draw, const QString& text, DrawColorType type, const QColor& color) {
        const QImage a = Paint(kCanvas, draw);
        const QImage b = Paint(
            kCanvas, [&](QPainter& p) { ControlPaint::DrawColorItem(p, type, color, text, font, kRow, kFore, kBack); });
        return a == b;
    };
    // A note follows two full-width spaces.
    EXPECT_TRUE(same(
        [&](QPainter& p) {
            ControlPaint::DrawColorItem(p, colors(), 1, -1, font, kRow, kFore, kBack, QString(), QStringLiteral("x"));
        },
        red + QStringLiteral("　　x"), DrawColorType::Normal, SampleHost::Colors().Item(1).Color));
    // With a note, an empty by-layer text falls back to the default...
    EXPECT_TRUE(same(
        [&](QPainter& p) {
            ControlPaint::DrawColorItem(p, colors(), 0, -1, font, kRow, kFore, kBack, QString(), QStringLiteral("x"));
        },
        QStringLiteral("Layer color　　x"), DrawColorType::Hide, Qt::white));
    // ...without one it is used as given, even empty.
    EXPECT_TRUE(
        same([&](QPainter& p) { ControlPaint::DrawColorItem(p, colors(), 0, -1, font, kRow, kFore, kBack, QString()); },
            QString(), DrawColorType::Hide, Qt::white));
    EXPECT_TRUE(same(
        [&](QPainter& p) {
            // A custom by-layer text replaces the default one completely. No layer name is
            // appended because layer -1 resolves to nothing.
            ControlPaint::DrawColorItem(p, colors(), 0, -1, font, kRow, kFore, kBack, QStringLiteral("By layer"));
        },
        QStringLiteral("By layer"), DrawColorType::Hide, Qt::white));
}

TEST_F(ItemRenderersTest, ColourMaxWidthIncludesTheByLayerRowOnlyWithALayer)
{
    int widest = 0;
    // Colour entries are numbered from 1 without gaps, so counting up to Count() inclusive visits
    // the whole table.
    for (int n = 1; n <= SampleHost::Colors().Count(); ++n)
        widest = std::max(widest, ControlPaint::MeasureColorItem(SampleHost::Colors().Item(n).Name, font).width());
    EXPECT_EQ(ControlPaint::MeasureColorItemMaxWidth(colors(), -1, font), widest);
    // Has to be wider than the widest colour name. Otherwise the maximum would be the same with
    // and without the by-layer row, and the checks below could not tell the two apart.
    const QString longLayer = QStringLiteral("A by-layer text longer than every colour name");
    EXPECT_EQ(ControlPaint::MeasureColorItemMaxWidth(colors(), -1, font, longLayer), widest);
    // Layer 0 is enough to bring the by-layer row in, whereas -1 leaves it out. As 0 names no
    // colour, the text is measured without a bracketed name after it.
    EXPECT_EQ(ControlPaint::MeasureColorItemMaxWidth(colors(), 0, font, longLayer),
        ControlPaint::MeasureColorItem(longLayer, font).width());
}

TEST_F(ItemRenderersTest, CGColourRows)
{
    const auto image = [&](auto&& draw) { return Paint(kCanvas, draw); };
    // Always uses Normal, even for the row that follows the layer: its colour is valid but fully
    // transparent, which is a different case from a hidden swatch.
    const auto core = [&](const QColor& color, const QString& text) {
        return image([&](QPainter& p) {
            ControlPaint::DrawColorItem(p, DrawColorType::Normal, color, text, font, kRow, kFore, kBack);
        });
    };
    // Packed as alpha, red, green, blue: opaque with blue at 128. fromRgba keeps the alpha, so 0
    // becomes transparent black and not opaque black.
    const std::uint32_t navy = 0xFF000080u;
    EXPECT_EQ(image([&](QPainter& p) { ControlPaint::DrawCGColorItem(p, navy, font, kRow, kFore, kBack); }),
        core(QColor::fromRgba(navy), QStringLiteral("Navy")));
    // 0 follows the layer: the by-layer text and a see-through swatch.
    EXPECT_EQ(image([&](QPainter& p) { ControlPaint::DrawCGColorItem(p, 0u, font, kRow, kFore, kBack); }),
        core(QColor::fromRgba(0), QStringLiteral("Layer CG color")));
    EXPECT_EQ(image([&](QPainter& p) { ControlPaint::DrawCGColorItem(p, true, navy, font, kRow, kFore, kBack); }),
        core(QColor::fromRgba(navy), QStringLiteral("Layer color（Navy）")));
    EXPECT_EQ(image([&](QPainter& p) { ControlPaint::DrawCGColorItem(p, false, 0u, font, kRow, kFore, kBack); }),
        core(QColor::fromRgba(0), QStringLiteral("Layer CG color")));
    // With an empty colour list and no by-layer row there is nothing to measure, so the maximum is
    // 0. The next check adds the by-layer row to the same empty list, and that row alone sets the
    // width.
    EXPECT_EQ(ControlPaint::MeasureCGColorItemMaxWidth({}, false, false, 0, font), 0);
    EXPECT_EQ(ControlPaint::MeasureCGColorItemMaxWidth({}, true, false, navy, font),
        ControlPaint::MeasureColorItem(QStringLiteral("Layer CG color（Navy）"), font).width());
    // A true colour of 0 has no swatch.
    const QImage none = image([&](QPainter& p) { ControlPaint::DrawRGBColorItem(p, 0u, font, kRow, kFore, kBack); });
    // Looks at the first 20 columns only, so the row is free to show text to the right of them.
    EXPECT_TRUE(InkBounds(none.copy(0, 0, 20, 24)).isEmpty());
}

TEST_F(ItemRenderersTest, TrueColourAndLayoutRows)
{
    const auto image = [&](auto&& draw) { return Paint(kCanvas, draw); };
    for (double scale : { 1.0, 2.0 }) {
        SCOPED_TRACE(scale);
        SampleHost::SetScale(scale);
        const int column = Application::DpiHelper::ToDevice(20);
        const int frame = Application::DpiHelper::ToDevice(1);

        // A true colour: its swatch and its name.
        const std::uint32_t navy = 0xFF000080u;
        const QImage rgb
            = image([&](QPainter& p) { ControlPaint::DrawRGBColorItem(p, navy, font, kRow, kFore, kBack); });
        // With an empty name the comparison below would still pass, while saying nothing about
        // whether the name is drawn.
        ASSERT_FALSE(ControlPaint::RGBColorToString(navy).isEmpty());
        EXPECT_EQ(rgb, image([&](QPainter& p) {
            ControlPaint::DrawColorItem(p, DrawColorType::Normal, QColor::fromRgba(navy),
                ControlPaint::RGBColorToString(navy), font, kRow, kFore, kBack);
        }));
        EXPECT_EQ(
            ColorBounds(rgb, QColor::fromRgba(navy)), SwatchOf(kRow, font).adjusted(frame, frame, -frame, -frame));
        // The width is the text width plus one swatch column. The column scales with the display,
        // so it is taken from ToDevice and not written as 20.
        EXPECT_EQ(ControlPaint::MeasureRGBColorItem(navy, font).width(),
            ControlPaint::MeasureTextItem(ControlPaint::RGBColorToString(navy), font).width() + column);

        // A layout: the host's layout icon in the tab colour, then the name.
        const std::uint32_t tab = 0xFF22AA44u;
        const QPixmap* icon = Application::SmallImages().LayoutIcon(tab);
        // Must stop the test here, because a null icon would turn the image comparison below into
        // a check of two rows without icons.
        ASSERT_NE(icon, nullptr);
        const QString name = QStringLiteral("Layout 1");
        const QImage layout
            = image([&](QPainter& p) { ControlPaint::DrawLayoutItem(p, tab, name, font, kRow, kFore, kBack); });
        EXPECT_EQ(
            layout, image([&](QPainter& p) { ControlPaint::DrawImageItem(p, icon, name, font, kRow, kFore, kBack); }));
        // The tab colour is opaque, so icon pixels in that colour reach the image unblended and
        // can be found by exact match. They have to lie between the left gap and the end of the
        // column.
        const QRect tabInk = ColorBounds(layout, QColor::fromRgba(tab));
        ASSERT_FALSE(tabInk.isEmpty());
        EXPECT_GE(tabInk.x(), Application::DpiHelper::ToDevice(2));
        EXPECT_LE(tabInk.x() + tabInk.width(), column);
        EXPECT_EQ(ControlPaint::MeasureLayoutItem(name, font).width(),
            ControlPaint::MeasureTextItem(name, font).width() + column);
        EXPECT_EQ(
            ControlPaint::MeasureLayoutItem(name, font).height(), ControlPaint::MeasureTextItem(name, font).height());
    }
}

// --- Widths ---

TEST_F(ItemRenderersTest, WidthLineThicknessFollowsMillimetresAndTheRow)
{
    // Thickness is the width in pixels, rounded, then held between 1 and the row height. 0.5 mm
    // gives 1.89 + 0.5, cut to 2. 0.13 mm gives 0.49 + 0.5, cut to 0 and raised to 1. 10 mm gives
    // 37.8 + 0.5, cut to 38 and lowered to the row height of 12. A negative width is ruled out
    // before the minimum of 1 applies.
    const struct {
        double scale;
        double mm;
        int rowHeight;
        int thickness; // 0: no line
    } cases[] = {
        { 1.0, 0.5, 24, 2 }, // trunc(96 x 0.5 / 25.4 + 0.5)
        { 2.0, 0.5, 24, 4 }, // at 192 DPI
        { 1.0, 0.13, 24, 1 }, // thinner than a pixel still shows
        { 1.0, 2.11, 24, 8 }, { 1.0, 10.0, 12, 12 }, // capped at the row height
        { 1.0, -1.0, 24, 0 }, // a negative width draws nothing
    };
    for (const auto& tc : cases) {
        SCOPED_TRACE(testing::Message() << tc.scale << " " << tc.mm);
        SampleHost::SetScale(tc.scale);
        const QRect row(0, 0, 240, tc.rowHeight);
        // The text is empty and the line is not hidden, so all ink in the image belongs to the
        // line.
        const QImage image = Paint(row.size(),
            [&](QPainter& p) { ControlPaint::DrawWidthItem(p, tc.mm, QString(), false, font, row, kFore, kBack); });
        const QRect ink = InkBounds(image);
        if (tc.thickness == 0) {
            EXPECT_TRUE(ink.isEmpty());
            // An empty ink rectangle has no meaningful position, so the checks below apply only
            // when a line is expected.
            continue;
        }
        EXPECT_EQ(ink.height(), tc.thickness);
        const int s2 = Application::DpiHelper::ToDevice(2);
        EXPECT_EQ(ink.x(), s2);
        // x plus width is one past the last inked column. At scale 1 the limit is 20 - 2 + 1 = 19,
        // which lets the line run one column past the nominal end at 18.
        EXPECT_LE(ink.x() + ink.width(), Application::DpiHelper::ToDevice(20) - s2 + 1);
        // The line must cover the middle of the row, for example y 12 in a row of 24, so a line of
        // the right thickness stuck to an edge would fail.
        EXPECT_TRUE(ink.contains(ink.x(), tc.rowHeight / 2));
    }
}

TEST_F(ItemRenderersTest, WidthRowsResolveByLayerAndNoDecorationLine)
{
    const auto& table = SampleHost::Widths();
    const auto image = [&](auto&& draw) { return Paint(kCanvas, draw); };
    // Draws with resolved values. The by-layer row without a layer and the unknown number both
    // pass hide as true, so their width of 0 does not appear as a one-pixel line.
    const auto core = [&](double mm, const QString& text, bool hide) {
        return image([&](QPainter& p) { ControlPaint::DrawWidthItem(p, mm, text, hide, font, kRow, kFore, kBack); });
    };
    EXPECT_EQ(image([&](QPainter& p) { ControlPaint::DrawWidthItem(p, widths(), 12, -1, font, kRow, kFore, kBack); }),
        core(table.Item(12).Width, table.Item(12).Name, false));
    EXPECT_EQ(image([&](QPainter& p) { ControlPaint::DrawWidthItem(p, widths(), 0, 12, font, kRow, kFore, kBack); }),
        core(table.Item(12).Width, QStringLiteral("Layer thickness （") + table.Item(12).Name + QStringLiteral("）"),
            false));
    EXPECT_EQ(image([&](QPainter& p) { ControlPaint::DrawWidthItem(p, widths(), 0, -1, font, kRow, kFore, kBack); }),
        core(0, QStringLiteral("Layer thickness"), true));
    // 77 is not in the table. Drawing gives such a number its own text, while 0 above keeps the
    // by-layer text.
    EXPECT_EQ(image([&](QPainter& p) { ControlPaint::DrawWidthItem(p, widths(), 77, -1, font, kRow, kFore, kBack); }),
        core(0, QStringLiteral("No decoration line"), true));
    // Measuring never uses "No decoration line".
    EXPECT_EQ(ControlPaint::MeasureWidthItem(widths(), 77, -1, font),
        ControlPaint::MeasureWidthItem(QStringLiteral("Layer thickness"), font));
}

// --- Patterns ---

TEST_F(ItemRenderersTest, PatternDashLengths)
{
    // Lengths are millimetres in and whole pixels out. A QPen dash pattern needs an even number of
    // entries, so an odd list is written twice. Longer patterns are fitted to a 45-pixel sample:
    // 20 and 5 become 45 x 20 / 25 = 36 and 45 x 5 / 25 = 9, and four equal lengths get 45 / 4,
    // cut to 11. A dominant first dash is shortened instead, so that the short ones after it stay
    // visible at 5. An empty result means a solid line.
    const struct {
        const char* name;
        QVector<double> mm;
        QVector<qreal> dashes;
    } cases[] = {
        { "short, unchanged", { 10, 2 }, { 26, 5 } },
        { "odd count repeats", { 10, 2, 3 }, { 26, 5, 8, 26, 5, 8 } },
        { "tiny lengths stay one pixel", { 0.01, 0.01 }, { 1, 1 } },
        { "two long lengths scale to 45", { 20, 5 }, { 36, 9 } },
        { "first not dominant scales in proportion", { 5, 5, 5, 5 }, { 11, 11, 11, 11 } },
        { "dominant first dash, short rest", { 40, 2, 2, 2 }, { 15, 5, 5, 5 } },
        { "dominant first dash, long rest", { 20, 3, 3, 3, 3, 3 }, { 10, 5, 5, 5, 5, 5 } },
        { "one length is solid", { 10 }, {} },
        { "no lengths is solid", {}, {} },
    };
    for (const auto& tc : cases) {
        SCOPED_TRACE(tc.name);
        EXPECT_EQ(ControlPaint::GetPatternDashPattern(tc.mm, 96.0), tc.dashes);
    }
    // So many elements after a long first dash that the rule leaves it no
    // length: it keeps one pixel, and every entry stays positive.
    QVector<double> crowded { 100.0 };
    for (int i = 0; i < 61; ++i)
        crowded.append(1.0);
    const QVector<qreal> dashes = ControlPaint::GetPatternDashPattern(crowded, 96.0);
    // One long dash and 61 short ones make an even count, so the list is not repeated. The size is
    // asserted first because first() must not be called on an empty vector.
    ASSERT_EQ(dashes.size(), 62);
    EXPECT_EQ(dashes.first(), 1.0);
    // Zero or negative entries are not valid in a QPen dash pattern, so every entry is checked and
    // not only the first.
    for (qreal d : dashes)
        EXPECT_GT(d, 0.0);
}

TEST_F(ItemRenderersTest, PatternSampleDrawsItsDashesInPixels)
{
    const QImage image = Paint(kCanvas, [&](QPainter& p) {
        ControlPaint::DrawPatternItem(p, QVector<double> { 10, 2 }, QString(), false, font, kRow, kFore, kBack);
    });
    const QRect ink = InkBounds(image);
    EXPECT_EQ(ink.x(), 2);
    EXPECT_EQ(ink.height(), 1);
    // Run lengths along the middle row, starting at the first inked pixel: dash, gap, dash. At
    // least three are needed, because the third shows that the gap was closed by another dash and
    // its length is real.
    const QList<int> runs = Orvane::Test::InkRuns(image, 12);
    ASSERT_GE(runs.size(), 3);
    EXPECT_EQ(runs[0], 26);
    EXPECT_EQ(runs[1], 5);

    // The last argument asks for a double line. An empty pattern is solid, so x 10 is sure to hit
    // a stroke and not a gap.
    const QImage twin = Paint(kCanvas, [&](QPainter& p) {
        ControlPaint::DrawPatternItem(p, QVector<double>(), QString(), false, font, kRow, kFore, kBack, true);
    });
    EXPECT_EQ(InkBounds(twin).x(), 2);
    EXPECT_EQ(InkBounds(twin).y(), 10);
    // Rows 10 to 14: the two strokes lie evenly about the middle row 12, which stays in the
    // background colour.
    EXPECT_EQ(InkBounds(twin).height(), 5);
    EXPECT_TRUE(IsColor(twin, 10, 10, kFore));
    EXPECT_TRUE(IsColor(twin, 10, 12, kBack));
    EXPECT_TRUE(IsColor(twin, 10, 14, kFore));
}

TEST_F(ItemRenderersTest, PatternRowsResolveByLayer)
{
    const auto& dashed = SampleHost::Patterns().Item(2);
    const auto image = [&](auto&& draw) { return Paint(kCanvas, draw); };
    const auto core = [&](const QVector<double>& pattern, const QString& text, bool hide) {
        return image(
            [&](QPainter& p) { ControlPaint::DrawPatternItem(p, pattern, text, hide, font, kRow, kFore, kBack); });
    };
    EXPECT_EQ(image([&](QPainter& p) { ControlPaint::DrawPatternItem(p, patterns(), 0, 2, font, kRow, kFore, kBack); }),
        core(dashed.Pattern, QStringLiteral("Layer line class （") + dashed.Name + QStringLiteral("）"), false));
    // 500 is not an entry and there is no layer, so the caller's by-layer text is shown and the
    // sample is hidden.
    EXPECT_EQ(image([&](QPainter& p) {
        ControlPaint::DrawPatternItem(p, patterns(), 500, -1, font, kRow, kFore, kBack, "Own");
    }),
        core({}, QStringLiteral("Own"), true));
    // The row resolves to an entry, so the empty by-layer text plays no part and the note follows
    // the pattern's name.
    EXPECT_EQ(image([&](QPainter& p) {
        ControlPaint::DrawPatternItem(p, patterns(), 2, -1, font, kRow, kFore, kBack, "", "note");
    }),
        core(dashed.Pattern, dashed.Name + QStringLiteral("　　note"), false));
    // Custom patterns count as entries too.
    EXPECT_EQ(ControlPaint::MeasurePatternItem(patterns(), 101, -1, font),
        ControlPaint::MeasurePatternItem(QStringLiteral("Gas line"), font));
    int widest = 0;
    // Pattern numbers may have gaps, so the loop goes through the numbers in use instead of
    // counting up. Custom patterns are kept in a separate list and need their own loop, or a long
    // custom name would be missed.
    for (std::int16_t n : SampleHost::Patterns().Patterns().GetSortedNumbers())
        widest = std::max(widest, ControlPaint::MeasurePatternItem(SampleHost::Patterns().Item(n).Name, font).width());
    for (const auto& custom : SampleHost::Patterns().CustomPatterns().Values())
        widest = std::max(widest, ControlPaint::MeasurePatternItem(custom.Name, font).width());
    EXPECT_EQ(ControlPaint::MeasurePatternItemMaxWidth(patterns(), -1, font), widest);
    const QString longLayer = QStringLiteral("A by-layer text longer than every pattern name");
    EXPECT_EQ(ControlPaint::MeasurePatternItemMaxWidth(patterns(), 0, font, longLayer),
        ControlPaint::MeasurePatternItem(longLayer, font).width());
}

// --- Hatches, fonts, images ---

TEST_F(ItemRenderersTest, HatchRowsShowNothingNameOrEmpty)
{
    const auto text = [&](const QString& s) {
        return Paint(kCanvas, [&](QPainter& p) { ControlPaint::DrawTextItem(p, s, font, kRow, kFore, kBack); });
    };
    // A hatch row is compared with a plain text row, which also shows that it has no sample
    // column.
    const auto hatch = [&](int n) {
        return Paint(
            kCanvas, [&](QPainter& p) { ControlPaint::DrawHatchStyleItem(p, hatches(), n, font, kRow, kFore, kBack); });
    };
    EXPECT_EQ(hatch(0), text(QStringLiteral("Nothing")));
    EXPECT_EQ(hatch(3), text(SampleHost::HatchStyles().Item(3).Name));
    // An unknown number gives an empty text, unlike 0, which is a real choice with a text of its
    // own.
    EXPECT_EQ(hatch(99), text(QString()));
    EXPECT_EQ(ControlPaint::MeasureHatchStyleItem(hatches(), 0, font),
        ControlPaint::MeasureTextItem(QStringLiteral("Nothing"), font));
}

TEST_F(ItemRenderersTest, ImageCellCentresAndCropsTheIcon)
{
    // 16 x 16: centred in a 24-pixel row, scaled 2 from the left.
    QPixmap square(16, 16);
    square.fill(Qt::red);
    QImage image = Paint(
        kCanvas, [&](QPainter& p) { ControlPaint::DrawImageItem(p, &square, QString(), font, kRow, kFore, kBack); });
    // (24 - 16) / 2 = 4 rows stay free above and below the icon.
    EXPECT_EQ(ColorBounds(image, Qt::red), QRect(2, 4, 16, 16));

    // Taller than the row: the middle band is shown, cut to the row.
    QImage tall(16, 30, QImage::Format_ARGB32);
    tall.fill(Qt::blue);
    // Paints rows 3 to 26 red and leaves three blue rows at both ends. The surplus is 30 - 24 = 6,
    // so a centred crop drops exactly the blue rows; a crop from the top or bottom, or scaling to
    // fit, would let blue show.
    for (int y = 3; y < 27; ++y)
        for (int x = 0; x < 16; ++x)
            tall.setPixelColor(x, y, Qt::red);
    const QPixmap tallPixmap = QPixmap::fromImage(tall);
    image = Paint(
        kCanvas, [&](QPainter& p) { ControlPaint::DrawImageItem(p, tallPixmap, QString(), font, kRow, kFore, kBack); });
    EXPECT_EQ(ColorBounds(image, Qt::red), QRect(2, 0, 16, 24));
    EXPECT_TRUE(ColorBounds(image, Qt::blue).isEmpty());

    // Without an image the text still leaves a 16-pixel slot.
    EXPECT_EQ(ControlPaint::MeasureImageItem(nullptr, QString(), font).width(), 20);
    EXPECT_EQ(ControlPaint::MeasureImageItem(square, QStringLiteral("abc"), font).width(),
        ControlPaint::MeasureTextItem(QStringLiteral("abc"), font).width() + 20);
    EXPECT_EQ(ControlPaint::MeasureImageItemMaxWidth({}, font), 0);
}

TEST_F(ItemRenderersTest, FontRowDrawsTheFamilyInItself)
{
    const QString family = QStringLiteral("DejaVu Sans");
    // Uses 14 pixels where the fixture font has 12, so a row drawn in the wrong font would not
    // match.
    QFont own(family);
    own.setPixelSize(14);
    const QImage drawn
        = Paint(kCanvas, [&](QPainter& p) { ControlPaint::DrawFontItem(p, family, 14, kRow, kFore, kBack); });
    const QImage expected
        = Paint(kCanvas, [&](QPainter& p) { ControlPaint::DrawTextItem(p, family, own, kRow, kFore, kBack); });
    EXPECT_EQ(drawn, expected);
    EXPECT_EQ(
        ControlPaint::MeasureFontItemMaxWidth({ family }, 14), ControlPaint::MeasureTextItem(family, own).width());
}

// --- Bad input ---

TEST_F(ItemRenderersTest, BadInputFallsBackOrDrawsNothing)
{
    // A canvas on which nothing is drawn. Comparing a row that fills its background with this
    // image works only while kBack equals the colour Paint starts from.
    const auto blank = Paint(kCanvas, [](QPainter&) {});
    // Missing tables: every row is the by-layer row (paper still resolves).
    EXPECT_EQ(
        Paint(kCanvas, [&](QPainter& p) { ControlPaint::DrawColorItem(p, nullptr, 1, 1, font, kRow, kFore, kBack); }),
        Paint(kCanvas, [&](QPainter& p) {
            ControlPaint::DrawColorItem(
                p, DrawColorType::Hide, Qt::white, QStringLiteral("Layer color"), font, kRow, kFore, kBack);
        }));
    // Even without a table the by-layer row counts when a layer is given. The pattern check below
    // passes -1, so no row is left and the width is 0.
    EXPECT_EQ(ControlPaint::MeasureColorItemMaxWidth(nullptr, 0, font),
        ControlPaint::MeasureColorItem(QStringLiteral("Layer color"), font).width());
    EXPECT_EQ(ControlPaint::MeasurePatternItemMaxWidth(nullptr, -1, font), 0);
    EXPECT_EQ(ControlPaint::MeasureHatchStyleItemMaxWidth(nullptr, font),
        ControlPaint::MeasureTextItem(QStringLiteral("Nothing"), font).width());

    // Rows without area draw nothing at all, whatever the input.
    for (const QRect& empty : { QRect(5, 5, 0, 0), QRect(5, 5, -10, 20), QRect(5, 5, 100, -4) }) {
        // All the calls share one image, so a single stray pixel from any of them fails the
        // comparison. To find the culprit, draw them one at a time.
        const QImage image = Paint(kCanvas, [&](QPainter& p) {
            ControlPaint::DrawColorItem(p, colors(), 1, -1, font, empty, kFore, kBack);
            ControlPaint::DrawColorItem(p, DrawColorType::None, Qt::red, QStringLiteral("x"), font, empty, kFore);
            ControlPaint::DrawWidthItem(p, widths(), 20, -1, font, empty, kFore, kBack);
            ControlPaint::DrawPatternItem(p, patterns(), 4, -1, font, empty, kFore, kBack, true);
            ControlPaint::DrawHatchStyleItem(p, hatches(), 1, font, empty, kFore, kBack);
            ControlPaint::DrawHatchStyleItem(p, hatches(), 0, font, empty, kFore, kBack);
            ControlPaint::DrawImageItem(p, QStringLiteral("Folder"), QStringLiteral("x"), font, empty, kFore, kBack);
            ControlPaint::DrawFontItem(p, QStringLiteral("DejaVu Sans"), 12, empty, kFore, kBack);
        });
        EXPECT_EQ(image, blank);
    }
    // No font height: the background alone.
    EXPECT_EQ(Paint(kCanvas, [&](QPainter& p) { ControlPaint::DrawFontItem(p, "DejaVu Sans", 0, kRow, kFore, kBack); }),
        blank);
    // An explicit zero size, which is not the same as a default QSize: that one is -1 x -1 and
    // would upset sums of row heights.
    EXPECT_EQ(ControlPaint::MeasureFontItem(QStringLiteral("DejaVu Sans"), -5), QSize(0, 0));
    // Unknown image keys keep the blank slot.
    const QImage unknown = Paint(kCanvas, [&](QPainter& p) {
        // The text is empty, so the whole row, including the slot where the icon would be, must
        // stay background.
        ControlPaint::DrawImageItem(p, QStringLiteral("no such key"), QString(), font, kRow, kFore, kBack);
    });
    EXPECT_EQ(unknown, blank);
}
