#include "support/OrvaneTest.h"

#include "Forms/ControlPaint.h"
#include "OrvaneSampleHost.h"
#include "host/Application.h"
#include "platform/DrawItemEventArgs.h"

#include <QPainter>

using namespace Orvane;
using Orvane::Forms::ControlPaint;
using Orvane::Test::InkBounds;
using Orvane::Test::IsColor;
using Orvane::Test::OrvaneTest;
using Orvane::Test::Paint;

namespace {

const QColor kInk(Qt::black);
const QColor kBack(Qt::white);

bool Ink(const QImage& image, int x, int y)
{
    return IsColor(image, x, y, kInk);
}

// 44 x 11 at (0, 0): H = 11, h = 5, Lp = (0, 5), Rp = (43, 5).
const QRect kMark(0, 0, 44, 11);

QImage Edge(const QString& name, bool reverse, const QRect& m = kMark)
{
    return Paint(QSize(60, 20), [&](QPainter& p) { ControlPaint::DrawEdgeMarkItem(p, name, reverse, m, kInk); });
}

} // namespace

TEST_F(OrvaneTest, EdgeMarkRowRectangleFollowsTheFontHeight)
{
    const struct {
        double scale;
        int fontHeight;
        QRect row;
        bool reverse;
        QRect mark;
    } cases[] = {
        // Centred in a wide row: 4k x k, k the odd number at or below the height.
        { 1.0, 12, QRect(0, 0, 200, 20), false, QRect(78, 5, 44, 11) },
        { 1.0, 13, QRect(0, 0, 200, 20), true, QRect(74, 4, 52, 13) },
        // Too narrow: left margin, or right margin when reversed.
        { 1.0, 12, QRect(10, 0, 30, 20), false, QRect(12, 5, 44, 11) },
        { 1.0, 12, QRect(10, 0, 30, 20), true, QRect(-6, 5, 44, 11) },
        { 2.0, 12, QRect(10, 0, 30, 20), true, QRect(-8, 5, 44, 11) },
        // Exactly the mark and its margins: stays at the left margin.
        { 1.0, 12, QRect(0, 0, 48, 20), true, QRect(2, 5, 44, 11) },
    };
    for (const auto& tc : cases) {
        SCOPED_TRACE(testing::Message() << tc.scale << " " << tc.fontHeight << " " << tc.reverse);
        SampleHost::SetScale(tc.scale);
        EXPECT_EQ(ControlPaint::GetEdgeMarkBounds(tc.fontHeight, tc.row, tc.reverse), tc.mark);
    }
}

TEST_F(OrvaneTest, UnknownMarkNamesDrawTheBaseLineOnly)
{
    const QRect m(4, 3, 44, 11);
    for (const char* name : { "", "arrow", "Nothing", "NoSuchMark" }) {
        SCOPED_TRACE(name);
        EXPECT_EQ(InkBounds(Edge(QString::fromLatin1(name), true, m)), QRect(4, 8, 44, 1));
        const QImage omit = Paint(QSize(60, 20),
            [&](QPainter& p) { ControlPaint::DrawOmitMarkItem(p, QString::fromLatin1(name), false, m, kInk); });
        EXPECT_EQ(InkBounds(omit), QRect(4, 8, 44, 1));
        const QImage end = Paint(
            QSize(60, 20), [&](QPainter& p) { ControlPaint::DrawEndOfUseItem(p, QString::fromLatin1(name), m, kInk); });
        EXPECT_EQ(InkBounds(end), QRect(4, 8, 44, 1));
    }
}

TEST_F(OrvaneTest, EdgeMarksMirrorExceptTheSlashes)
{
    // Arrow: barbs H to the right of Lp, or H to the left of Rp.
    QImage image = Edge(QStringLiteral("Arrow"), false);
    EXPECT_TRUE(Ink(image, 11, 0));
    EXPECT_TRUE(Ink(image, 11, 10));
    EXPECT_FALSE(Ink(image, 32, 0));
    image = Edge(QStringLiteral("Arrow"), true);
    EXPECT_TRUE(Ink(image, 32, 0));
    EXPECT_TRUE(Ink(image, 32, 10));
    EXPECT_FALSE(Ink(image, 11, 0));

    // Slash reversed still runs from upper right to lower left, at the right end.
    image = Edge(QStringLiteral("Slash"), true);
    EXPECT_TRUE(Ink(image, 43, 0));
    EXPECT_TRUE(Ink(image, 33, 10));
    EXPECT_FALSE(Ink(image, 33, 0));
    EXPECT_FALSE(Ink(image, 43, 10));
    // Its base line starts h inside the mark end and runs to Lp.
    EXPECT_TRUE(Ink(image, 0, 5));
    EXPECT_FALSE(Ink(image, 41, 5));
    image = Edge(QStringLiteral("Slash"), false);
    EXPECT_TRUE(Ink(image, 10, 0));
    EXPECT_TRUE(Ink(image, 0, 10));
    EXPECT_FALSE(Ink(image, 0, 0));

    // A triangle's base line starts at its back, so the tip stands alone.
    image = Edge(QStringLiteral("FillTriangle"), false);
    EXPECT_TRUE(Ink(image, 6, 5));
    EXPECT_TRUE(Ink(image, 43, 5));
    EXPECT_EQ(InkBounds(image), QRect(0, 0, 44, 11));
}

TEST_F(OrvaneTest, WaveOmitMarkSitsAtTheRightEndEitherWay)
{
    const auto wave = [](bool reverse) {
        return Paint(QSize(60, 20),
            [&](QPainter& p) { ControlPaint::DrawOmitMarkItem(p, QStringLiteral("Wave"), reverse, kMark, kInk); });
    };
    const QImage plain = wave(false);
    EXPECT_EQ(plain, wave(true));
    EXPECT_TRUE(Ink(plain, 0, 5));
    // Only the break leaves the line's row, and only near the right end.
    const QRect above = InkBounds(plain.copy(0, 0, 60, 5));
    ASSERT_FALSE(above.isEmpty());
    EXPECT_GT(above.x(), 30);
}

TEST_F(OrvaneTest, EndOfUseNoneIsSolidThenDashed)
{
    // 100 x 12: Lp = (0, 6), Rp = (99, 6), C = (49, 6).
    const QRect m(0, 0, 100, 12);
    const QImage image = Paint(
        QSize(110, 14), [&](QPainter& p) { ControlPaint::DrawEndOfUseItem(p, QStringLiteral("None"), m, kInk); });
    for (int x = 0; x <= 48; ++x)
        ASSERT_TRUE(Ink(image, x, 6)) << x;
    // Dashes of 4 and gaps of 2 from the middle on.
    EXPECT_TRUE(Ink(image, 49, 6));
    EXPECT_TRUE(Ink(image, 52, 6));
    EXPECT_FALSE(Ink(image, 53, 6));
    EXPECT_FALSE(Ink(image, 54, 6));
    EXPECT_TRUE(Ink(image, 55, 6));
    EXPECT_EQ(InkBounds(image).height(), 1);

    // A cap reaches half the height above and below the line.
    const QImage rect = Paint(
        QSize(110, 14), [&](QPainter& p) { ControlPaint::DrawEndOfUseItem(p, QStringLiteral("Rect"), m, kInk); });
    // s = (12 / 4) x 3 - 6 = 3: the cap's closed side at C.x + s + h = 58.
    EXPECT_TRUE(Ink(rect, 58, 0));
    EXPECT_TRUE(Ink(rect, 58, 12));
    EXPECT_TRUE(Ink(rect, 40, 0));
    EXPECT_FALSE(Ink(rect, 39, 0));
}

TEST_F(OrvaneTest, ArticleMarkStrokesAreLaidOutInGroups)
{
    const QRect row(0, 0, 100, 18); // cx = 50, cy = 9, t = 6, s = 3
    Tools::ArticleMarkInfo info;
    info.PowerLines = { 2 };
    int width = 0;
    EXPECT_EQ(ControlPaint::GetArticleMarkStrokes(info, row, width),
        (QVector<QLine> { QLine(48, 6, 45, 12), QLine(51, 6, 48, 12) }));
    EXPECT_EQ(width, 6);

    // One power stroke, one earth stroke: a group gap v = 6 between them and
    // the earth stroke leaning the other way.
    info.PowerLines = { 1 };
    info.EarthLines = { 1 };
    EXPECT_EQ(ControlPaint::GetArticleMarkStrokes(info, row, width),
        (QVector<QLine> { QLine(47, 6, 44, 12), QLine(51, 6, 54, 12) }));
    EXPECT_EQ(width, 9);

    // Empty conduit: no strokes, but the arc and the subscript are drawn.
    info.EmptyPlumbing = true;
    EXPECT_TRUE(ControlPaint::GetArticleMarkStrokes(info, row, width).isEmpty());
    const auto draw = [&](const QString& subscript) {
        info.Subscript = subscript;
        return Paint(row.size(), [&](QPainter& p) {
            ControlPaint::DrawArticleMarkItem(
                p, info, QStringLiteral("DejaVu Sans"), QStringLiteral("Top"), nullptr, row, kInk, kBack, false);
        });
    };
    const QImage bare = draw(QString());
    EXPECT_FALSE(InkBounds(bare.copy(0, 0, 100, 8)).isEmpty()); // the arc above the line
    EXPECT_NE(draw(QStringLiteral("E")), bare);

    // Line only: the base line across the whole row and nothing else.
    const QImage line = Paint(row.size(), [&](QPainter& p) {
        ControlPaint::DrawArticleMarkItem(
            p, info, QStringLiteral("DejaVu Sans"), QString(), nullptr, row, kInk, kBack, false, true);
    });
    EXPECT_EQ(InkBounds(line), QRect(0, 9, 100, 1));
}

TEST_F(OrvaneTest, ShadingMarkupRowsByIndex)
{
    const QRect row(0, 0, 120, 20);
    const auto draw = [&](int index, bool reverse) {
        return Paint(row.size(), [&](QPainter& p) {
            Platform::DrawItemEventArgs e(
                p, QFont(), row, index, Platform::DrawItemState::None, kInk, QColor(Qt::yellow));
            ControlPaint::DrawShadingMarkupArrowItem(e, reverse);
        });
    };
    const QImage background = Paint(
        row.size(), [](QPainter&) {}, Qt::yellow);
    EXPECT_EQ(draw(5, false), background);
    EXPECT_EQ(draw(-1, true), background);
    // The line leaves scaled 15 free at the tail end.
    const QImage line = draw(0, false);
    EXPECT_EQ(InkBounds(line, Qt::yellow).x(), 15);
    EXPECT_EQ(InkBounds(line, Qt::yellow).height(), 2);
    EXPECT_EQ(InkBounds(draw(0, true), Qt::yellow).x(), 0);
    // The half arrowhead rises d(5) above the line, the full one also below.
    EXPECT_EQ(InkBounds(draw(3, false), Qt::yellow).y(), InkBounds(line, Qt::yellow).y() - 5);
    const QRect full = InkBounds(draw(1, false), Qt::yellow);
    EXPECT_EQ(full.height(), 2 + 10);
}

TEST_F(OrvaneTest, MarkRowsSurviveDegenerateInput)
{
    const QImage blank = Paint(QSize(40, 20), [](QPainter&) {});
    Tools::ArticleMarkInfo info;
    info.PowerLines = { 3, -2, 0 };
    info.EarthLines = { -1 };
    info.Subscript = QStringLiteral("x");
    for (const QRect& r : { QRect(5, 5, 0, 0), QRect(5, 5, -8, 10), QRect(5, 5, 30, -3) }) {
        const QImage image = Paint(QSize(40, 20), [&](QPainter& p) {
            ControlPaint::DrawEdgeMarkItem(p, QStringLiteral("Arrow"), false, r, kInk);
            ControlPaint::DrawOmitMarkItem(p, QStringLiteral("Wave"), true, r, kInk);
            ControlPaint::DrawEndOfUseItem(p, QStringLiteral("Circle"), r, kInk);
            ControlPaint::DrawEndOfUseItem(p, QStringLiteral("Circle"), 0, r, kInk, kBack);
            ControlPaint::DrawArticleMarkItem(
                p, info, QString(), QStringLiteral("LeftTop"), nullptr, r, kInk, kBack, true);
        });
        EXPECT_EQ(image, blank);
    }
    // Negative counts lay out nothing; the zero-count group still spaces.
    int width = 0;
    EXPECT_EQ(ControlPaint::GetArticleMarkStrokes(info, QRect(0, 0, 100, 18), width).size(), 3);
}
