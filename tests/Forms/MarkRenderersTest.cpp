#include "support/OrvaneTest.h"

#include "Forms/ControlPaint.h"
#include "OrvaneSampleHost.h"
#include "host/Application.h"
#include "platform/DrawItemEventArgs.h"

#include <QFontMetrics>
#include <QPainter>

#include <cstdlib>
#include <vector>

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

namespace {

// Regions (points are 1 x 1) that must hold ink, and regions that must not.
struct Probes {
    std::vector<QRect> ink;
    std::vector<QRect> blank;
};

QRect At(int x, int y)
{
    return QRect(x, y, 1, 1);
}

bool AnyInk(const QImage& image, const QRect& region)
{
    return !InkBounds(image.copy(region)).isEmpty();
}

void ExpectProbes(const QImage& image, const Probes& probes)
{
    for (const QRect& r : probes.ink)
        EXPECT_TRUE(AnyInk(image, r)) << "ink expected in " << r.x() << "," << r.y() << " " << r.width() << "x"
                                      << r.height();
    for (const QRect& r : probes.blank)
        EXPECT_FALSE(AnyInk(image, r)) << "nothing expected in " << r.x() << "," << r.y() << " " << r.width() << "x"
                                       << r.height();
}

} // namespace

TEST_F(OrvaneTest, EdgeAndOmitMarksByName)
{
    // The canvas is the mark rectangle kMark: H = 11, h = 5, Lp = (0, 5), Rp = (43, 5).
    const auto edge = [](const QString& name, bool reverse) {
        return Paint(kMark.size(), [&](QPainter& p) { ControlPaint::DrawEdgeMarkItem(p, name, reverse, kMark, kInk); });
    };
    const auto omit = [](const QString& name, bool reverse) {
        return Paint(kMark.size(), [&](QPainter& p) { ControlPaint::DrawOmitMarkItem(p, name, reverse, kMark, kInk); });
    };
    const QRect above(0, 0, 44, 5), below(0, 6, 44, 5);
    const struct {
        bool omitMark;
        const char* name;
        bool reverse;
        Probes probes;
    } cases[] = {
        // Barbs end H along the line, h above or below it.
        { false, "HalfArrow", false, { { At(11, 0), At(43, 5) }, { below } } },
        { false, "HalfArrow", true, { { At(32, 0), At(0, 5) }, { below } } },
        { false, "HalfTriangle", false, { { At(11, 0), At(11, 3), At(11, 4) }, { below } } },
        { false, "HalfTriangle", true, { { At(32, 0), At(32, 3), At(32, 4) }, { below } } },
        // The arrowhead points back along the line: its tip lies 2H inside,
        // its barbs end H inside, and nothing stands at the end itself.
        { false, "OutsideArrow", false,
            { { At(11, 0), At(11, 10), QRect(17, 0, 5, 5), QRect(17, 6, 5, 5) },
                { QRect(0, 0, 9, 5), QRect(0, 6, 9, 5), QRect(23, 0, 21, 5) } } },
        { false, "OutsideArrow", true,
            { { At(32, 0), At(32, 10), QRect(22, 0, 5, 5), QRect(22, 6, 5, 5) },
                { QRect(35, 0, 9, 5), QRect(35, 6, 9, 5), QRect(0, 0, 21, 5) } } },
        // The ellipse starts one pixel in; the line starts at its far side.
        { false, "Circle", false, { { At(1, 5), At(6, 0), At(6, 10), At(20, 5) }, { At(0, 5), At(6, 5) } } },
        { false, "Circle", true, { { At(43, 5), At(38, 0), At(38, 10), At(32, 5) }, { At(38, 5) } } },
        { false, "FillCircle", false, { { At(6, 5), At(1, 5) }, { At(0, 5) } } },
        { false, "ReverseSlash", false, { { At(0, 0), At(10, 10) }, { At(10, 0), At(0, 10) } } },
        { false, "ReverseSlash", true, { { At(33, 0), At(43, 10) }, { At(43, 0), At(33, 10) } } },
        { false, "Cross", false, { { At(0, 0), At(10, 10), At(10, 0), At(0, 10) }, { At(5, 0), At(20, 0) } } },
        { false, "Cross", true, { { At(33, 0), At(43, 10), At(43, 0), At(33, 10) }, { At(38, 0), At(20, 0) } } },
        // A dot of scaled 5 centred on the end; the line runs the whole way.
        { true, "FillCircle", false, { { At(0, 4), At(1, 7), At(43, 5) }, { At(0, 1), At(43, 3) } } },
        { true, "FillCircle", true, { { At(42, 4), At(43, 7), At(0, 5) }, { At(43, 1), At(0, 3) } } },
        { true, "ReverseHalfArrow", false, { { At(11, 10), At(43, 5) }, { above } } },
        { true, "ReverseHalfArrow", true, { { At(32, 10), At(0, 5) }, { above } } },
        { true, "ReverseHalfTriangle", false, { { At(11, 10), At(11, 7), At(11, 6) }, { above } } },
        { true, "ReverseHalfTriangle", true, { { At(32, 10), At(32, 7), At(32, 6) }, { above } } },
        { true, "HalfArrow", false, { { At(11, 0) }, { below } } },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(
            testing::Message() << (c.omitMark ? "omit " : "edge ") << c.name << (c.reverse ? " reversed" : ""));
        const QString name = QString::fromLatin1(c.name);
        ExpectProbes(c.omitMark ? omit(name, c.reverse) : edge(name, c.reverse), c.probes);
    }
}

TEST_F(OrvaneTest, EndOfUseCapsSitWhereTheirNameSays)
{
    // 100 x 12: H = 12, h = 6, s = 3, midpoint C = (49, 6).
    const QRect m(0, 0, 100, 12);
    const struct {
        const char* name;
        int solidEnd; // the solid part runs from Lp to here, then the dashes
        Probes probes;
        QRect arcSide; // the half circle's side holds ink ...
        QRect openSide; // ... the other side does not
    } cases[] = {
        // Cap centre C.x + s = 52: closed side at 58, open towards the left.
        { "Circle", 58, { { At(40, 0), At(40, 12), At(52, 0) }, { At(39, 0), At(39, 12) } }, { 55, 1, 3, 4 },
            { 46, 2, 3, 3 } },
        { "Rect", 58, { { At(40, 0), At(58, 3), At(58, 9) }, { At(39, 0), At(59, 3) } }, {}, {} },
        // Reversed: centre C.x + s - h = 46, closed side at 40, open towards the right.
        { "CircleReverse", 40, { { At(58, 0), At(58, 12), At(46, 0) }, { At(59, 0), At(59, 12) } }, { 40, 1, 3, 4 },
            { 50, 2, 3, 3 } },
        { "RectReverse", 40, { { At(58, 0), At(40, 3), At(40, 9) }, { At(59, 0), At(39, 3) } }, {}, {} },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QImage image = Paint(QSize(110, 14),
            [&](QPainter& p) { ControlPaint::DrawEndOfUseItem(p, QString::fromLatin1(c.name), m, kInk); });
        for (int x = 0; x <= c.solidEnd; ++x)
            ASSERT_TRUE(Ink(image, x, 6)) << x;
        EXPECT_TRUE(Ink(image, c.solidEnd + 3, 6));
        EXPECT_FALSE(Ink(image, c.solidEnd + 4, 6));
        EXPECT_FALSE(Ink(image, c.solidEnd + 5, 6));
        ExpectProbes(image, c.probes);
        if (!c.arcSide.isEmpty()) {
            EXPECT_TRUE(AnyInk(image, c.arcSide));
            EXPECT_FALSE(AnyInk(image, c.openSide));
        }
    }
}

TEST_F(OrvaneTest, ArticleMarkBaseLineDashesAndDoubleLine)
{
    const QRect row(0, 0, 100, 18); // c = 9
    Tools::ArticleMarkInfo info;
    const auto lineOnly = [&](const Tools::PatternItem* item, bool twin) {
        return Paint(row.size(), [&](QPainter& p) {
            ControlPaint::DrawArticleMarkItem(p, info, QString(), QString(), item, row, kInk, kBack, twin, true);
        });
    };
    // Each length L in millimetres becomes trunc(L x 2 + 1.5) pen widths; an
    // odd count repeats so dashes and gaps keep alternating.
    Tools::PatternItem item;
    item.Pattern = { 3.0, 1.0 };
    QList<int> runs = Orvane::Test::InkRuns(lineOnly(&item, false), 9);
    ASSERT_GE(runs.size(), 4);
    EXPECT_EQ(runs.mid(0, 4), (QList<int> { 7, 3, 7, 3 }));
    item.Pattern = { 1.0, 0.2, 0.4 };
    runs = Orvane::Test::InkRuns(lineOnly(&item, false), 9);
    ASSERT_GE(runs.size(), 6);
    EXPECT_EQ(runs.mid(0, 6), (QList<int> { 3, 1, 2, 3, 1, 2 }));

    // The double line: scaled 2 above and below the middle, the whole row long.
    const QImage twin = lineOnly(nullptr, true);
    EXPECT_EQ(InkBounds(twin), QRect(0, 7, 100, 5));
    for (int x : { 0, 50, 99 }) {
        EXPECT_TRUE(Ink(twin, x, 7));
        EXPECT_TRUE(Ink(twin, x, 11));
        EXPECT_FALSE(Ink(twin, x, 9));
    }
}

TEST_F(OrvaneTest, ArticleSubscriptMovesByItsAlignment)
{
    // A row of 48 at y = 40 on a taller canvas (the subscript may leave the
    // row): cx = 60, cy = 64, t = 16; two power strokes give W = u + s = 8 + 9.
    const QRect row(0, 40, 120, 48);
    const int cx = 60, cy = 64, W = 17;
    Tools::ArticleMarkInfo info;
    info.PowerLines = { 2 };
    int width = 0;
    ControlPaint::GetArticleMarkStrokes(info, row, width);
    ASSERT_EQ(width, W);
    const auto draw = [&](const QString& subscript, const QString& alignment) {
        info.Subscript = subscript;
        return Paint(QSize(120, 130), [&](QPainter& p) {
            ControlPaint::DrawArticleMarkItem(
                p, info, QStringLiteral("DejaVu Sans"), alignment, nullptr, row, kInk, kBack, false);
        });
    };
    const QImage without = draw(QString(), QString());
    const struct {
        const char* alignment;
        int horizontal; // -1 left of the strokes, 0 centred on them, 1 right of them
        int vertical; // -1 above the middle, 0 across it, 1 below it
    } cases[] = {
        { "Top", 0, -1 },
        { "Bottom", 0, 1 },
        { "LeftTop", -1, -1 },
        { "RightTop", 1, -1 },
        { "LeftBottom", -1, 1 },
        { "RightBottom", 1, 1 },
        { "Middle", 0, 0 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.alignment);
        const QImage with = draw(QStringLiteral("E"), QString::fromLatin1(c.alignment));
        // The subscript's own pixels: what the row without it does not have.
        QImage diff(with.size(), QImage::Format_ARGB32);
        diff.fill(kBack);
        for (int y = 0; y < with.height(); ++y)
            for (int x = 0; x < with.width(); ++x)
                if (with.pixel(x, y) != without.pixel(x, y))
                    diff.setPixel(x, y, kInk.rgba());
        const QRect ink = InkBounds(diff);
        ASSERT_FALSE(ink.isEmpty());
        const int left = ink.x(), right = ink.x() + ink.width(); // exclusive
        switch (c.horizontal) {
        case -1:
            EXPECT_LE(right, cx - W / 2);
            break;
        case 1:
            EXPECT_GE(left, cx + W / 2);
            break;
        default:
            EXPECT_LE(std::abs((left + right) / 2 - cx), 2);
            break;
        }
        const int top = ink.y(), bottom = ink.y() + ink.height();
        switch (c.vertical) {
        case -1:
            EXPECT_LE(bottom, cy);
            break;
        case 1:
            EXPECT_GE(top, cy);
            break;
        default:
            EXPECT_LT(top, cy);
            EXPECT_GT(bottom, cy);
            break;
        }
    }
}

TEST_F(OrvaneTest, EdgeMarkMaxWidthIsTheWidestTextBesideTheMark)
{
    const QStringList texts { QStringLiteral("Arrow"), QStringLiteral("OutsideArrow (rev)"), QStringLiteral("x") };
    for (double scale : { 1.0, 2.0 }) {
        for (int pixels : { 11, 12, 13 }) {
            SCOPED_TRACE(testing::Message() << scale << " " << pixels);
            SampleHost::SetScale(scale);
            QFont font(QStringLiteral("DejaVu Sans"));
            font.setPixelSize(pixels);
            int widest = 0;
            for (const QString& t : texts)
                widest = std::max(widest, ControlPaint::MeasureTextItem(t, font).width());
            // The row: a gap, the mark rectangle, a gap, then the text.
            const int g = Application::DpiHelper::ToDevice(2);
            const QRect mark = ControlPaint::GetEdgeMarkBounds(QFontMetrics(font).height(), QRect(0, 0, 1, 40), false);
            EXPECT_EQ(ControlPaint::MeasureEdgeMarkItemMaxWidth(texts, font), g + mark.width() + g + widest);
        }
    }
}
