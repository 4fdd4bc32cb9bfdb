/*
 * Checks text drawing and measuring, the owner-draw event arguments, the classic and themed
 * renderers and the painting helpers. Most drawing goes through Paint onto a plain background, and
 * the probes then read the pixels back as bounds, counts or single colours. Expected sizes are
 * derived from the current font's metrics where they depend on text. The visual styles switch is
 * shared state, so the test that turns it off also turns it back on.
 */
#include "support/OrvaneTest.h"

#include "platform/DrawItemEventArgs.h"
#include "platform/DrawTreeNodeEventArgs.h"
#include "platform/MeasureItemEventArgs.h"
#include "platform/PlatformPaint.h"
#include "platform/Renderers.h"
#include "platform/SystemColors.h"
#include "platform/TextRenderer.h"

#include <QApplication>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QPainter>

#include <cmath>

using namespace Orvane::Platform;
using namespace Orvane::Test;

namespace {
// InkBounds counts whatever differs from this colour as ink, so nothing drawn in a test should use
// it.
const QColor kBackground(255, 0, 255);
const QColor kInk(0, 0, 200);
} // namespace

TEST_F(OrvaneTest, TextFlagsPrefixWrapAndEllipsis)
{
    const QFont font = QApplication::font();
    const QSize noPrefix = TextRenderer::MeasureText("&File", font, QSize(), TextFormatFlags::NoPrefix);
    const QSize prefix = TextRenderer::MeasureText("&File", font, QSize(), TextFormatFlags::Default);
    EXPECT_GT(noPrefix.width(), prefix.width()); // the ampersand is a mnemonic marker unless NoPrefix

    // Word wrap grows the height within a proposed width; single line does not.
    const QString text = QStringLiteral("one two three four five six seven eight nine ten");
    // The proposed height of 0 sets no limit; only the width of 80 steers the wrapping.
    const QSize wrapped = TextRenderer::MeasureText(text, font, QSize(80, 0), TextFormatFlags::WordBreak);
    const QSize single = TextRenderer::MeasureText(text, font, QSize(80, 0), TextFormatFlags::SingleLine);
    EXPECT_GT(wrapped.height(), QFontMetrics(font).height());
    EXPECT_LE(wrapped.width(), 80);
    EXPECT_EQ(single.height(), QFontMetrics(font).height());
    EXPECT_GT(single.width(), 80);
}

TEST_F(OrvaneTest, WrappedTextTallerThanItsRectangle)
{
    // Room for two and a half lines of a text that needs five.
    const QFont font = QApplication::font();
    // Limits are multiples of the measured line height, so they follow the font. With a line of
    // 14, r is 35 high: clipped text must end past 28 and by 35, while the text box cases must end
    // past 14 and by 28.
    const int line = QFontMetrics(font).height();
    const QString text = QStringLiteral("one two three four five six seven eight nine ten eleven twelve");
    const QRect r(5, 5, 80, line * 5 / 2);
    const struct {
        const char* name;
        TextFormatFlags flags;
        int inkBottomAtMost; // exclusive, relative to r.y()
        int inkBottomAbove; // the ink ends below this
    } cases[] = {
        // Lines run on from the top; the third shows as far as the clip allows.
        { "plain", TextFormatFlags::Default, r.height(), 2 * line },
        { "ellipsis", TextFormatFlags::EndEllipsis, r.height(), 2 * line },
        { "no clipping", TextFormatFlags::NoClipping, 8 * line, r.height() },
        // As an edit control: whole lines only, even when not clipped.
        { "text box", TextFormatFlags::TextBoxControl, 2 * line, line },
        { "text box, ellipsis, no clipping",
            TextFormatFlags::TextBoxControl | TextFormatFlags::EndEllipsis | TextFormatFlags::NoClipping, 2 * line,
            line },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Eight lines of canvas leave room for all five lines below r, so text that runs out of
        // the rectangle can still be measured.
        const QImage img = Paint(
            QSize(100, 8 * line),
            [&](QPainter& p) { TextRenderer::DrawText(p, text, font, r, kInk, TextFormatFlags::WordBreak | c.flags); },
            kBackground);
        const QRect ink = InkBounds(img, kBackground);
        ASSERT_FALSE(ink.isEmpty());
        EXPECT_GE(ink.y(), r.y()); // from the top, never centred up and out
        // y plus height is the exclusive bottom of the ink; subtracting r.y() makes it comparable
        // with the table's limits.
        EXPECT_LE(ink.y() + ink.height() - r.y(), c.inkBottomAtMost);
        EXPECT_GT(ink.y() + ink.height() - r.y(), c.inkBottomAbove);
    }

    // A rectangle lower than one line still shows the first line.
    const QImage low = Paint(
        QSize(100, 40),
        [&](QPainter& p) {
            // Half a line of room would leave no whole line at all, so the rule of whole lines
            // must make an exception for the first one.
            TextRenderer::DrawText(p, text, font, QRect(5, 5, 80, line / 2), kInk,
                TextFormatFlags::WordBreak | TextFormatFlags::TextBoxControl | TextFormatFlags::NoClipping);
        },
        kBackground);
    EXPECT_FALSE(InkBounds(low, kBackground).isEmpty());
}

TEST_F(OrvaneTest, SingleLineEllipsisOnlyWhenTheTextDoesNotFit)
{
    const QFont font = QApplication::font();
    for (const QString& text :
        { QStringLiteral("Pipe run 000012"), QStringLiteral("AVAWAY To"), QString::fromUtf8("配管ルート 12") }) {
        SCOPED_TRACE(text.toStdString());
        // The advance can be fractional, so it is rounded up to the narrowest whole width that
        // holds the text: 83.2 would give 84.
        const int fits = static_cast<int>(std::ceil(QFontMetricsF(font).horizontalAdvance(text)));
        // The canvas size does not depend on width, so two results can be compared as whole images
        // and differ only by what was drawn.
        auto draw = [&](int width, TextFormatFlags more) {
            return Paint(
                QSize(fits + 20, 30),
                [&](QPainter& p) {
                    TextRenderer::DrawText(p, text, font, QRect(2, 2, width, 24), kInk,
                        TextFormatFlags::SingleLine | TextFormatFlags::NoPadding | TextFormatFlags::NoPrefix | more);
                },
                kBackground);
        };
        // Exactly wide enough: drawn whole; any narrower: cut with an ellipsis.
        EXPECT_EQ(draw(fits, TextFormatFlags::EndEllipsis), draw(fits, TextFormatFlags::Default));
        // Rounding up adds less than one pixel, so a width three pixels smaller is certainly too
        // narrow for the text.
        EXPECT_NE(draw(fits - 3, TextFormatFlags::EndEllipsis), draw(fits - 3, TextFormatFlags::Default));
        // The rectangle starts at x = 2 and right() is the last ink column, so the bound tolerates
        // one column past the rectangle.
        EXPECT_LE(InkBounds(draw(fits - 3, TextFormatFlags::EndEllipsis), kBackground).right(), 2 + fits - 3);
    }
}

TEST_F(OrvaneTest, TextClipsUnlessToldNotTo)
{
    const QFont font = QApplication::font();
    const QRect r(10, 10, 20, 16);
    auto ink = [&](TextFormatFlags flags) {
        return InkBounds(Paint(
                             QSize(200, 40),
                             [&](QPainter& p) {
                                 TextRenderer::DrawText(p, QStringLiteral("WWWWWWWWWW"), font, r, kInk,
                                     flags | TextFormatFlags::SingleLine);
                             },
                             kBackground),
            kBackground);
    };
    // This also fails when nothing is drawn, because QRect::contains rejects a null rectangle.
    EXPECT_TRUE(r.contains(ink(TextFormatFlags::Default)));
    EXPECT_GT(ink(TextFormatFlags::NoClipping).width(), r.width());
}

TEST_F(OrvaneTest, DrawItemArgsColoursBackgroundAndFocus)
{
    QImage img(40, 20, QImage::Format_ARGB32);
    img.fill(kBackground);
    QPainter p(&img);
    const QFont font = QApplication::font();
    const QRect bounds(0, 0, 40, 20);

    const DrawItemEventArgs plain(p, font, bounds, 3, DrawItemState::None, kInk, Qt::yellow);
    EXPECT_EQ(plain.ForeColor(), kInk);
    EXPECT_EQ(plain.Index(), 3);
    const DrawItemEventArgs selected(
        p, font, bounds, 0, DrawItemState::Selected | DrawItemState::Focus, kInk, Qt::yellow);
    // The Selected state replaces the colours passed in with the system highlight pair; without
    // it, as in plain, they are kept.
    EXPECT_EQ(selected.ForeColor(), SystemColors::HighlightText());
    EXPECT_EQ(selected.BackColor(), SystemColors::Highlight());
    // With no colours passed, the background falls back to the window colour.
    const DrawItemEventArgs defaults(p, font, bounds, 0, DrawItemState::None);
    EXPECT_EQ(defaults.BackColor(), SystemColors::Window());

    // The fill must cover all 800 pixels; a focus rectangle drawn by mistake would lower the
    // yellow count checked below.
    plain.DrawBackground();
    plain.DrawFocusRectangle(); // no Focus state: nothing
    p.end();
    EXPECT_EQ(CountColor(img, Qt::yellow), 40 * 20);

    // Painting resumes on the yellow image left by the first pass, which lets the later check tell
    // the untouched inside from the edges.
    p.begin(&img);
    const DrawItemEventArgs focused(p, font, bounds, 0, DrawItemState::Focus, kInk, Qt::yellow);
    focused.DrawFocusRectangle();
    // Red appears nowhere else here, so a single red pixel would show that NoFocusRect was
    // ignored.
    const DrawItemEventArgs suppressed(
        p, font, QRect(10, 5, 10, 10), 0, DrawItemState::Focus | DrawItemState::NoFocusRect, Qt::red, Qt::yellow);
    suppressed.DrawFocusRectangle();
    p.end();
    // The bounding box equals bounds only if ink-coloured dots reach all four edges.
    EXPECT_EQ(ColorBounds(img, kInk), bounds); // dotted along the edges
    EXPECT_TRUE(IsColor(img, 20, 10, Qt::yellow)); // not inside
    EXPECT_EQ(CountColor(img, Qt::red), 0);
}

TEST_F(OrvaneTest, MeasureAndTreeNodeArgs)
{
    MeasureItemEventArgs e(2, 18);
    EXPECT_EQ(e.ItemHeight(), 18);
    EXPECT_EQ(e.ItemWidth(), 0);
    EXPECT_TRUE(e.Graphics().isActive()); // a scratch painter when none was given
    // Measures through the supplied painter and stores the result, the way a measure handler
    // would.
    e.SetItemWidth(e.Graphics().fontMetrics().horizontalAdvance(QStringLiteral("abc")));
    EXPECT_GT(e.ItemWidth(), 0);

    QImage img(4, 4, QImage::Format_ARGB32);
    QPainter p(&img);
    DrawTreeNodeEventArgsOf<int> node(p, 7, QRect(1, 2, 3, 4), TreeNodeState::Hot | TreeNodeState::Focused);
    EXPECT_EQ(node.Node(), 7);
    EXPECT_FALSE(node.DrawDefault());
    node.SetDrawDefault(true);
    EXPECT_TRUE(node.DrawDefault());
    EXPECT_TRUE(node.State().testFlag(TreeNodeState::Hot));
}

TEST_F(OrvaneTest, VisualStylesSwitchAndClassicFallbacks)
{
    EXPECT_TRUE(ButtonRenderer::IsSupported());
    // The switch reaches beyond this test. It has to stay off while the classic image is painted
    // and be on again before the test ends; the checks between are non-fatal, so they cannot skip
    // the restore.
    VisualStyles::SetEnabled(false);
    EXPECT_FALSE(ComboBoxRenderer::IsSupported());
    EXPECT_FALSE(TextBoxRenderer::IsSupported());
    EXPECT_FALSE(ProgressBarRenderer::IsSupported());
    const QImage classic = Paint(
        QSize(30, 20),
        [](QPainter& p) {
            PlatformPaint::DrawBorder3D(p, QRect(0, 0, 30, 20), Border3DStyle::Sunken);
            PlatformPaint::DrawComboButton(p, QRect(12, 2, 16, 16), ClassicButtonState::Pushed);
            ButtonRenderer::DrawButton(p, QRect(2, 2, 8, 8), false, PushButtonState::Normal);
        },
        kBackground);
    VisualStyles::SetEnabled(true);
    // The sunken border runs along the whole edge, so the ink must fill the full 30 by 20 image.
    EXPECT_EQ(InkBounds(classic, kBackground), QRect(0, 0, 30, 20));
    // The combo button covers x 12 to 27 and y 2 to 17; the arrow may be found at either of two
    // columns near its centre.
    EXPECT_TRUE(IsColor(classic, 20, 10, SystemColors::ControlText())
        || IsColor(classic, 21, 10, SystemColors::ControlText())); // the arrow
}

TEST_F(OrvaneTest, VisiblePartLimitsHugeRectanglesOnly)
{
    QImage img(100, 50, QImage::Format_ARGB32);
    QPainter p(&img);
    EXPECT_EQ(PlatformPaint::VisiblePart(p, QRect(10, 10, 30, 20)), QRect(10, 10, 30, 20));
    // Ordinary sizes stay whole even far off the device, so repaints agree.
    EXPECT_EQ(PlatformPaint::VisiblePart(p, QRect(-3000, 0, 4000, 20)), QRect(-3000, 0, 4000, 20));
    // The device is 100 wide and the margin 16, so x runs from -16 to 116, a width of 132. The
    // vertical extent already lies within the limits and stays.
    EXPECT_EQ(PlatformPaint::VisiblePart(p, QRect(-1000000, 5, 2000000, 10), 16), QRect(-16, 5, 132, 10));
    p.translate(-50, 0);
    // The shift makes logical x 50 to 150 visible; with 16 added on both sides that is 34 to 166,
    // again 132 wide.
    EXPECT_EQ(PlatformPaint::VisiblePart(p, QRect(0, 0, 1000000, 10), 16), QRect(34, 0, 132, 10));
}

TEST_F(OrvaneTest, DisabledImageIsGreyed)
{
    QPixmap red(8, 8);
    red.fill(Qt::red);
    const QImage grey = PlatformPaint::DisabledImage(red).toImage();
    ASSERT_FALSE(grey.isNull());
    const QColor c = grey.pixelColor(4, 4);
    EXPECT_NE(c.rgb(), QColor(Qt::red).rgb());
    // Pure red would differ by 255 between these channels.
    EXPECT_LT(std::abs(c.red() - c.green()), 40); // close to grey
    EXPECT_TRUE(PlatformPaint::DisabledImage(QPixmap()).isNull());
}

TEST_F(OrvaneTest, NoFullWidthCharacterBreakWrapsOnlyAtSpaces)
{
    const QFont font = QApplication::font();
    const QFontMetrics fm(font);
    const QString run = QStringLiteral("配管配管配管配管");
    // Room for three characters plus the padding on both sides, so the eight characters of run
    // need at least three lines.
    const int narrow = fm.horizontalAdvance(QStringLiteral("配管配"))
        + 2 * TextRenderer::HorizontalPadding(font, TextFormatFlags::WordBreak);
    const auto lines = [&](const QString& text, TextFormatFlags extra) {
        // The proposed height of 1000 leaves room for all lines, so dividing the measured height
        // by the font height gives the line count.
        const QSize s = TextRenderer::MeasureText(text, font, QSize(narrow, 1000), TextFormatFlags::WordBreak | extra);
        return s.height() / fm.height();
    };
    // Full-width text normally breaks between any two characters ...
    EXPECT_GE(lines(run, TextFormatFlags::Default), 3);
    // ... with the flag only at spaces: one unbreakable word stays on one line.
    EXPECT_EQ(lines(run, TextFormatFlags::NoFullWidthCharacterBreak), 1);
    // Two words and a space are already wider than three characters, so each word takes its own
    // line.
    EXPECT_EQ(lines(QStringLiteral("配管 配管 配管"), TextFormatFlags::NoFullWidthCharacterBreak), 3);
    // The joiners never change the width of what is drawn.
    EXPECT_EQ(TextRenderer::MeasureText(run, font, QSize(1000, 1000), TextFormatFlags::WordBreak).width(),
        TextRenderer::MeasureText(
            run, font, QSize(1000, 1000), TextFormatFlags::WordBreak | TextFormatFlags::NoFullWidthCharacterBreak)
            .width());
}
