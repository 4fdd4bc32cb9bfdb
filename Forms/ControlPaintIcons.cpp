// The vector icons, drawn from a nominal 11-pixel design grid.
#include "Forms/ControlPaint.h"

#include "Forms/ControlPaintDetail.h"
#include "host/DpiHelper.h"
#include "platform/Geometry.h"

#include <QPainter>
#include <QPen>

#include <initializer_list>

namespace Orvane::Forms {

namespace {

using ControlPaintDetail::OnePixelPen;
using ControlPaintDetail::PainterScope;
using Orvane::Application::DpiHelper;

int defaultSize()
{
    return DpiHelper::ToDevice(11);
}

// The integers every chevron and mark is built from, for one icon size.
struct Grid {
    // Must stay the first member: members are initialised in declaration order and h, w and k are
    // computed from it. At size 11 it is 1, which gives h 4, w 1 and k 1; at size 22 it is 2,
    // which gives h 8, w 3 and k 2.
    float s; // size / 11, single precision
    int h; // half span of a mark
    int w; // chevron stroke thickness
    int k; // half thickness of the back arrow's shaft

    // The casts drop the fraction, so shapes grow in whole pixels. For size 16, s is about 1.45: 9
    // * s is cut to 13 and h becomes 6, while w becomes 2 and k becomes 1.
    explicit Grid(int size)
        : s(static_cast<float>(size) / 11.0f),
          h((static_cast<int>(9.0f * s) - 1) / 2),
          w(static_cast<int>(1.5f * s)),
          k((static_cast<int>(3.0f * s) - 1) / 2)
    {
    }

    // The icon's anchor for design-grid coordinates (a, b), rounded halves to even.
    QPoint Anchor(int x, int y, int a, int b) const
    {
        // The scaled coordinate is rounded before x and y are added, so an icon keeps its shape
        // wherever it is placed. At size 16 the design point (5, 7) lands at x + 7, y + 10.
        return QPoint(x + Platform::RoundHalfEvenToInt(static_cast<float>(a) * s),
            y + Platform::RoundHalfEvenToInt(static_cast<float>(b) * s));
    }
};

// An icon of no size draws nothing (a degenerate polygon would still leave a dot).
void polygonAt(
    QPainter& g, const QColor& color, const Grid& grid, const QPoint& anchor, std::initializer_list<QPoint> offsets)
{
    // Negative sizes stop here as well, since their scale is negative.
    if (grid.s <= 0.0f)
        return;
    QPolygon poly;
    poly.reserve(static_cast<qsizetype>(offsets.size()));
    // The offsets are whole pixels already scaled through h, w and k; they must not be multiplied
    // by s again.
    for (const QPoint& o : offsets)
        poly << anchor + o;
    ControlPaint::FillPolygon(g, poly, color);
}

// End points in design units. They are multiplied by the scale only when drawn, unlike the offsets
// given to polygonAt.
struct Segment {
    float x1, y1, x2, y2;
};

// Straight strokes of width s with square caps, offsets in design units.
void strokes(QPainter& g, const QColor& color, int x, int y, float s, std::initializer_list<Segment> segments)
{
    // A pen of width 0 is a one-pixel cosmetic pen in Qt, so without this test an icon of no size
    // would still leave marks.
    if (!color.isValid() || s <= 0.0f)
        return;
    // The pen is one design unit wide and the coordinates stay fractional, so these icons scale
    // smoothly instead of in whole-pixel steps.
    PainterScope scope(g, QPen(color, s, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    for (const Segment& seg : segments)
        g.drawLine(QPointF(x + seg.x1 * s, y + seg.y1 * s), QPointF(x + seg.x2 * s, y + seg.y2 * s));
}

// Everything is laid out in multiples of d. At size 11, d is 1: the box is 9 by 9 at (1, 1), the
// horizontal bar runs 5 pixels from (3, 5), and the plus adds a vertical bar of 5 pixels from (5,
// 3).
void boxIcon(QPainter& g, const QColor& color, const QColor& boxColor, int x, int y, int size, bool plus)
{
    if (size <= 0)
        return;
    // The fraction is cut off, so the line thickness changes at multiples of 11: sizes 11 to 21
    // give 1, size 22 gives 2.
    const int d = static_cast<int>(Grid(size).s);
    const QRect box(x + d, y + d, size - 2 * d, size - 2 * d);
    // The fill has to come first, because the frame and the bars are painted on top of it.
    ControlPaint::FillRectangle(g, box, boxColor);
    ControlPaint::DrawRectangleInner(g, box, color, d);
    ControlPaint::FillRectangle(g, QRect(x + 3 * d, y + size / 2 - d / 2, size - 6 * d, d), color);
    if (plus)
        ControlPaint::FillRectangle(g, QRect(x + size / 2 - d / 2, y + 3 * d, d, size - 6 * d), color);
}

} // namespace

// A solid triangle pointing down, with its tip on the anchor. At size 11 the corners are (1, 3),
// (9, 3) and (5, 7).
void ControlPaint::DrawDropDownIcon(QPainter& graphics, const QColor& color, int x, int y, int size)
{
    const Grid gr(size);
    const int h = gr.h;
    polygonAt(graphics, color, gr, gr.Anchor(x, y, 5, 7), { { -h, -h }, { h, -h }, { 0, 0 } });
}

// The outline runs from the outer tip up the right arm, back through the inner notch and up the
// left arm. At size 11 it is (5, 7), (9, 3), (8, 2), (5, 5), (2, 2), (1, 3). The arm ends are cut
// at right angles to the stroke.
void ControlPaint::DrawDownArrowIcon(QPainter& graphics, const QColor& color, int x, int y, int size)
{
    const Grid gr(size);
    const int h = gr.h, w = gr.w;
    polygonAt(graphics, color, gr, gr.Anchor(x, y, 5, 7),
        { { 0, 0 }, { h, -h }, { h - w, -h - w }, { 0, -2 * w }, { w - h, -h - w }, { -h, -h } });
}

// The down arrow with its vertical offsets negated, hung from a tip at design row 3 instead of 7.
void ControlPaint::DrawUpArrowIcon(QPainter& graphics, const QColor& color, int x, int y, int size)
{
    const Grid gr(size);
    const int h = gr.h, w = gr.w;
    polygonAt(graphics, color, gr, gr.Anchor(x, y, 5, 3),
        { { 0, 0 }, { h, h }, { h - w, h + w }, { 0, 2 * w }, { w - h, h + w }, { -h, h } });
}

// The same chevron turned on its side: the tip is at design column 3 and the arms open to the
// right.
void ControlPaint::DrawLeftArrowIcon(QPainter& graphics, const QColor& color, int x, int y, int size)
{
    const Grid gr(size);
    const int h = gr.h, w = gr.w;
    polygonAt(graphics, color, gr, gr.Anchor(x, y, 3, 5),
        { { 0, 0 }, { h, h }, { h + w, h - w }, { 2 * w, 0 }, { h + w, w - h }, { h, -h } });
}

// Mirrors the left arrow by negating the horizontal offsets, with the tip at design column 7.
void ControlPaint::DrawRightArrowIcon(QPainter& graphics, const QColor& color, int x, int y, int size)
{
    const Grid gr(size);
    const int h = gr.h, w = gr.w;
    polygonAt(graphics, color, gr, gr.Anchor(x, y, 7, 5),
        { { 0, 0 }, { -h, h }, { -h - w, h - w }, { -2 * w, 0 }, { -h - w, w - h }, { -h, -h } });
}

// Differs from the down arrow in its arm ends, which are cut vertically: the inner edge is the
// outer edge moved up by w. At size 11 the right arm ends between (9, 4) and (9, 3).
void ControlPaint::DrawDropDownCellIcon(QPainter& graphics, const QColor& color, int x, int y, int size)
{
    const Grid gr(size);
    const int h = gr.h, w = gr.w;
    polygonAt(graphics, color, gr, gr.Anchor(x, y, 5, 8),
        { { 0, 0 }, { h, -h }, { h, -h - w }, { 0, -w }, { -h, -h - w }, { -h, -h } });
}

// The outer edge is moved down by w here, so the stroke thickness lies below the tip at design row
// 2.
void ControlPaint::DrawDropUpCellIcon(QPainter& graphics, const QColor& color, int x, int y, int size)
{
    const Grid gr(size);
    const int h = gr.h, w = gr.w;
    polygonAt(graphics, color, gr, gr.Anchor(x, y, 5, 2),
        { { 0, 0 }, { h, h }, { h, h + w }, { 0, w }, { -h, h + w }, { -h, h } });
}

// The inner edge is the outer edge moved right by w, which leaves the arm ends cut horizontally.
void ControlPaint::DrawDropLeftCellIcon(QPainter& graphics, const QColor& color, int x, int y, int size)
{
    const Grid gr(size);
    const int h = gr.h, w = gr.w;
    polygonAt(graphics, color, gr, gr.Anchor(x, y, 2, 5),
        { { 0, 0 }, { h, h }, { h + w, h }, { w, 0 }, { h + w, -h }, { h, -h } });
}

void ControlPaint::DrawDropRightCellIcon(QPainter& graphics, const QColor& color, int x, int y, int size)
{
    const Grid gr(size);
    const int h = gr.h, w = gr.w;
    polygonAt(graphics, color, gr, gr.Anchor(x, y, 8, 5),
        { { 0, 0 }, { -h, h }, { -h - w, h }, { -w, 0 }, { -h - w, -h }, { -h, -h } });
}

// A solid head of half height h, joined to a shaft of half thickness k. At size 11 the head spans
// (1, 5) to column 5, and the shaft runs on to column 10 between rows 4 and 6.
void ControlPaint::DrawBackIcon(QPainter& graphics, const QColor& color, int x, int y, int size)
{
    const Grid gr(size);
    const int h = gr.h, k = gr.k;
    polygonAt(graphics, color, gr, gr.Anchor(x, y, 1, 5),
        { { 0, 0 }, { h, h }, { h, k }, { 2 * h + k, k }, { 2 * h + k, -k }, { h, -k }, { h, -h } });
}

void ControlPaint::DrawCloseIcon(QPainter& graphics, const QColor& color, int x, int y, int size)
{
    // This icon does not go through polygonAt, so it needs its own test for size and colour.
    if (!color.isValid() || size <= 0)
        return;
    // The stroke ends stay at fixed scaled offsets whatever the size.
    const int p = DpiHelper::ToDevice(2);
    const int q = DpiHelper::ToDevice(3);
    // a and b mirror q and p from the far edge. With size 11, p 2 and q 3 they are 7 and 8, so the
    // first stroke runs from the corner at (2, 2) to the one at (8, 8).
    const int a = size - q - 1;
    const int b = size - p - 1;
    const QPoint o(x, y);
    const QPolygon strokes[2] = {
        QPolygon { o + QPoint(p, p), o + QPoint(q, p), o + QPoint(b, a), o + QPoint(b, b), o + QPoint(a, b),
            o + QPoint(p, q) },
        QPolygon { o + QPoint(p, b), o + QPoint(q, b), o + QPoint(b, q), o + QPoint(b, p), o + QPoint(a, p),
            o + QPoint(p, a) },
    };
    for (const QPolygon& stroke : strokes) {
        // A fresh scope for each stroke, because the body ends with no pen set and the next
        // outline needs one.
        PainterScope scope(graphics, OnePixelPen(color));
        graphics.drawPolygon(stroke);
        // The second pass fills the inside without a pen. Without antialiasing such a fill leaves
        // out the right and bottom edge pixels, which the outline has already covered.
        graphics.setPen(Qt::NoPen);
        graphics.setBrush(color);
        graphics.drawPolygon(stroke);
    }
}

// The pin lies on its side with the needle pointing left. The strokes at rows 6 and 7 touch and
// form one edge of double thickness.
void ControlPaint::DrawPinIcon(QPainter& graphics, const QColor& color, int x, int y, int size)
{
    strokes(graphics, color, x, y, Grid(size).s,
        { { 4, 2, 4, 8 }, { 9, 3, 9, 7 }, { 4, 3, 9, 3 }, { 4, 6, 9, 6 }, { 4, 7, 9, 7 }, { 1, 5, 4, 5 } });
}

// The upright pin, its needle running down from row 6 to 9. Columns 6 and 7 touch and give the
// thick edge.
void ControlPaint::DrawPushedPinIcon(QPainter& graphics, const QColor& color, int x, int y, int size)
{
    strokes(graphics, color, x, y, Grid(size).s,
        { { 3, 1, 7, 1 }, { 2, 6, 8, 6 }, { 3, 1, 3, 6 }, { 6, 1, 6, 6 }, { 7, 1, 7, 6 }, { 5, 6, 5, 9 } });
}

void ControlPaint::DrawPlusBoxIcon(
    QPainter& graphics, const QColor& color, const QColor& boxColor, int x, int y, int size)
{
    boxIcon(graphics, color, boxColor, x, y, size, true);
}

void ControlPaint::DrawMinusBoxIcon(
    QPainter& graphics, const QColor& color, const QColor& boxColor, int x, int y, int size)
{
    boxIcon(graphics, color, boxColor, x, y, size, false);
}

// The overloads without a size use the design size, scaled.
void ControlPaint::DrawDropDownIcon(QPainter& g, const QColor& c, int x, int y)
{
    DrawDropDownIcon(g, c, x, y, defaultSize());
}
void ControlPaint::DrawDownArrowIcon(QPainter& g, const QColor& c, int x, int y)
{
    DrawDownArrowIcon(g, c, x, y, defaultSize());
}
void ControlPaint::DrawUpArrowIcon(QPainter& g, const QColor& c, int x, int y)
{
    DrawUpArrowIcon(g, c, x, y, defaultSize());
}
void ControlPaint::DrawLeftArrowIcon(QPainter& g, const QColor& c, int x, int y)
{
    DrawLeftArrowIcon(g, c, x, y, defaultSize());
}
void ControlPaint::DrawRightArrowIcon(QPainter& g, const QColor& c, int x, int y)
{
    DrawRightArrowIcon(g, c, x, y, defaultSize());
}
void ControlPaint::DrawDropDownCellIcon(QPainter& g, const QColor& c, int x, int y)
{
    DrawDropDownCellIcon(g, c, x, y, defaultSize());
}
void ControlPaint::DrawDropUpCellIcon(QPainter& g, const QColor& c, int x, int y)
{
    DrawDropUpCellIcon(g, c, x, y, defaultSize());
}
void ControlPaint::DrawDropLeftCellIcon(QPainter& g, const QColor& c, int x, int y)
{
    DrawDropLeftCellIcon(g, c, x, y, defaultSize());
}
void ControlPaint::DrawDropRightCellIcon(QPainter& g, const QColor& c, int x, int y)
{
    DrawDropRightCellIcon(g, c, x, y, defaultSize());
}
void ControlPaint::DrawBackIcon(QPainter& g, const QColor& c, int x, int y)
{
    DrawBackIcon(g, c, x, y, defaultSize());
}
void ControlPaint::DrawCloseIcon(QPainter& g, const QColor& c, int x, int y)
{
    DrawCloseIcon(g, c, x, y, defaultSize());
}
void ControlPaint::DrawPinIcon(QPainter& g, const QColor& c, int x, int y)
{
    DrawPinIcon(g, c, x, y, defaultSize());
}
void ControlPaint::DrawPushedPinIcon(QPainter& g, const QColor& c, int x, int y)
{
    DrawPushedPinIcon(g, c, x, y, defaultSize());
}
void ControlPaint::DrawPlusBoxIcon(QPainter& g, const QColor& c, const QColor& box, int x, int y)
{
    DrawPlusBoxIcon(g, c, box, x, y, defaultSize());
}
void ControlPaint::DrawMinusBoxIcon(QPainter& g, const QColor& c, const QColor& box, int x, int y)
{
    DrawMinusBoxIcon(g, c, box, x, y, defaultSize());
}

} // namespace Orvane::Forms
