#include "support/OrvaneTest.h"

#include "Forms/Controls/buttons/ButtonFace.h"
#include "platform/TextRenderer.h"

#include <QApplication>
#include <QPainter>

namespace {

using namespace Orvane;
using Forms::Controls::ButtonFace;
using Orvane::Test::OrvaneTest;
using Platform::TextFormatFlags;
namespace Fixture = Orvane::Test;
using Align = ButtonFace::Alignment;

// A caption drawn by the button face is the text renderer's drawing: on one
// line (its own layout, kept for repaints) when it fits, wrapped (or, on a
// single line, cut) with an ellipsis when it does not.
TEST_F(OrvaneTest, CaptionDrawsAsTheTextRenderer)
{
    const QFont font = QApplication::font();
    const QSize size(90, 40);
    const QRect tall(3, 4, 84, 32);
    const QRect shallow(3, 14, 84, 9); // lower than a line: a chip's text
    const QString texts[] = { QStringLiteral("Route"), QStringLiteral("配管ルート 2"), QStringLiteral("a b"),
        QStringLiteral("A caption far too long for the button") };
    for (const QString& text : texts) {
        for (const Align h : { Align::Near, Align::Center, Align::Far }) {
            for (const Align v : { Align::Near, Align::Center, Align::Far }) {
                for (const int mode :
                    { 0, 1, 2, 3 }) { // wrapped; unclipped; one line without padding; in a low rectangle
                    const bool clip = mode != 1;
                    const bool single = mode >= 2;
                    const QRect bounds = mode == 3 ? shallow : tall;
                    SCOPED_TRACE(text.toStdString() + " h" + std::to_string(int(h)) + " v" + std::to_string(int(v))
                        + " mode " + std::to_string(mode));
                    ButtonFace::TextFormat format = ButtonFace::CaptionFormat(h, v, false);
                    if (!clip)
                        format.flags |= TextFormatFlags::NoClipping | TextFormatFlags::NoFullWidthCharacterBreak;
                    if (single)
                        format.flags = (format.flags & ~TextFormatFlags::WordBreak) | TextFormatFlags::SingleLine
                            | TextFormatFlags::NoPrefix | TextFormatFlags::NoPadding;
                    const bool fits = Platform::TextRenderer::MeasureText(text, font).width() < 60;
                    const TextFormatFlags reference = fits && !single
                        ? format.flags & ~(TextFormatFlags::WordBreak | TextFormatFlags::EndEllipsis)
                        : format.flags;
                    const QImage expected = Fixture::Paint(size, [&](QPainter& p) {
                        Platform::TextRenderer::DrawText(p, text, font, bounds, Qt::black, reference);
                    });
                    ButtonFace::Caption caption;
                    for (int paint = 0; paint < 2; ++paint) { // the first paint and a repaint
                        const QImage actual = Fixture::Paint(
                            size, [&](QPainter& p) { caption.Draw(p, text, font, bounds, Qt::black, format, 0); });
                        EXPECT_EQ(actual, expected) << "paint " << paint;
                    }
                }
            }
        }
    }
}

// One caption object repainting different texts and fonts (a button whose
// text changed) never draws the text it laid out before; nor does a fresh
// caption, which finds the lines others shaped by text and font.
TEST_F(OrvaneTest, CaptionFollowsItsTextAndFont)
{
    const QSize size(90, 24);
    const QRect bounds(0, 0, 90, 24);
    QFont bold = QApplication::font();
    bold.setBold(true);
    const ButtonFace::TextFormat format = ButtonFace::CaptionFormat(Align::Near, Align::Center, false);
    const TextFormatFlags oneLine = format.flags & ~(TextFormatFlags::WordBreak | TextFormatFlags::EndEllipsis);
    ButtonFace::Caption caption;
    for (const auto& [text, font] : { std::pair { QStringLiteral("Pipe"), QApplication::font() },
             std::pair { QStringLiteral("Duct"), QApplication::font() }, std::pair { QStringLiteral("Duct"), bold } }) {
        SCOPED_TRACE(text.toStdString() + (font.bold() ? " bold" : ""));
        const QImage expected = Fixture::Paint(
            size, [&](QPainter& p) { Platform::TextRenderer::DrawText(p, text, font, bounds, Qt::black, oneLine); });
        const QImage actual
            = Fixture::Paint(size, [&](QPainter& p) { caption.Draw(p, text, font, bounds, Qt::black, format, 0); });
        EXPECT_EQ(actual, expected);
        ButtonFace::Caption fresh;
        const QImage shared
            = Fixture::Paint(size, [&](QPainter& p) { fresh.Draw(p, text, font, bounds, Qt::black, format, 0); });
        EXPECT_EQ(shared, expected);
    }
}

// A caption measures a text as the text renderer does, whether it lays the
// text out itself or hands it over.
TEST_F(OrvaneTest, CaptionMeasuresAsTheTextRenderer)
{
    const QString texts[] = { QStringLiteral("Level 7"), QStringLiteral("給水 12"), QStringLiteral("ffi fj W."),
        QStringLiteral("A & B"), QStringLiteral("trailing "), QStringLiteral(" leading"), QStringLiteral("tab\there"),
        QStringLiteral("two\nlines"), QStringLiteral("e\u0301 ok"), QStringLiteral("שלום"), QStringLiteral("x"),
        QString() };
    QFont large = QApplication::font();
    large.setPointSize(15);
    large.setItalic(true);
    for (const QFont& font : { QApplication::font(), large }) {
        for (const TextFormatFlags flags :
            { TextFormatFlags::SingleLine | TextFormatFlags::NoPrefix | TextFormatFlags::NoPadding,
                TextFormatFlags::SingleLine, TextFormatFlags::Default }) {
            for (const QString& text : texts) {
                SCOPED_TRACE(text.toStdString() + " flags " + std::to_string(static_cast<unsigned>(flags)));
                ButtonFace::Caption caption;
                EXPECT_EQ(caption.MeasureWidth(text, font, flags),
                    Platform::TextRenderer::MeasureText(text, font, QSize(), flags).width());
            }
        }
    }
}

} // namespace
