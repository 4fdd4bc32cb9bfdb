// Mark item renderers of ControlPaint: edge, omit, end-of-use, article and
// shading-markup marks drawn on a short horizontal line sample.
#include "Forms/ControlPaint.h"

#include "Forms/ControlPaintDetail.h"
#include "host/Application.h"
#include "platform/DrawItemEventArgs.h"
#include "platform/Geometry.h"
#include "platform/SystemColors.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>
#include <QPen>

#include <algorithm>
#include <cmath>

namespace Orvane::Forms {

namespace {

using ControlPaintDetail::DrawArcClockwise;
using ControlPaintDetail::EvenDashPattern;
using ControlPaintDetail::PainterScope;
using ControlPaintDetail::SolidPen;
using Orvane::Application::DpiHelper;
using Orvane::Platform::Bottom;
using Orvane::Platform::Right;

// Qt measures dash lengths in pen widths, so { 4.0, 2.0 } at width 2 draws 8 pixels and skips 4.
// Flat caps keep the dashes from growing into the gaps, and the floor of 1 avoids width 0, which
// Qt treats as a cosmetic pen.
QPen DashedPen(const QColor& color, int width, const QVector<qreal>& dashes)
{
    QPen pen(color, std::max(1, width), Qt::CustomDashLine, Qt::FlatCap, Qt::MiterJoin);
    pen.setDashPattern(dashes);
    return pen;
}

// The geometry shared by the mark operations: H, h and the two end points.
struct MarkFrame {
    // H is the full mark height and h is half of it rounded down. With the odd heights from
    // MarkRowBounds, h rows lie above and h below the middle row: H = 15 gives h = 7.
    int H;
    int h;
    QPoint Lp;
    QPoint Rp;

    // Both ends lie on the middle row, and Rp is pulled in by one so that it names a pixel to draw
    // on. A rectangle at (10, 20), 60 by 15, gives Lp = (10, 27).
    explicit MarkFrame(const QRect& m)
        : H(m.height()), h(m.height() / 2), Lp(m.x(), m.y() + m.height() / 2), Rp(Right(m) - 1, m.y() + m.height() / 2)
    {
    }
    // The end that carries the mark and the sign pointing into the line.
    QPoint End(bool reverse) const { return reverse ? Rp : Lp; }
    // The base line runs to this end, so it must be asked with the same `reverse` as End.
    QPoint OtherEnd(bool reverse) const { return reverse ? Lp : Rp; }
    static int Sign(bool reverse) { return reverse ? -1 : 1; }
};

// Declared ahead because MarkStrokes::DrawShared calls it before its definition.
void DrawTriangle(QPainter& graphics, const QPoint& p, int dx, int h, const QColor& color, bool fill);

// The strokes of one mark at its end P, mirrored by `reverse`: offsets along
// the line point into it.
struct MarkStrokes {
    // The painter and the frame are held by reference, so both must outlive this object. Callers
    // brace-initialise the first three members only; P and sg are then computed from them, which
    // is why they must stay declared after f and reverse.
    QPainter& graphics;
    const MarkFrame& f;
    bool reverse;
    QPoint P = f.End(reverse);
    int sg = MarkFrame::Sign(reverse);

    // The point `along` into the line from P and `dy` below it.
    QPoint At(int along, int dy) const { return QPoint(P.x() + sg * along, P.y() + dy); }
    // A barb from P to H along, dy up or down (negative: above the line).
    void Barb(int dy) const { graphics.drawLine(P, At(f.H, dy)); }
    // A barb closed by a stroke back to the line.
    void HalfTriangle(int dy) const
    {
        // The barb runs outward from P, and the closing stroke then drops from its far end back to
        // the middle row.
        Barb(dy);
        graphics.drawLine(At(f.H, dy), At(f.H, 0));
    }

    // The marks the edge and omit rows share; false for any other name.
    // `lineStart` is where the base line then begins.
    bool DrawShared(const QString& name, const QColor& color, QPoint& lineStart) const
    {
        // Set before the name is examined, so it also holds when false is returned. OutsideArrow,
        // ReverseHalfArrow and ReverseHalfTriangle in the callers rely on it and leave lineStart
        // alone.
        lineStart = P;
        if (name == QLatin1String("Arrow")) {
            Barb(f.h);
            Barb(-f.h);
        } else if (name == QLatin1String("HalfArrow")) {
            Barb(-f.h);
        } else if (name == QLatin1String("HalfTriangle")) {
            HalfTriangle(-f.h);
        } else if (name == QLatin1String("Triangle") || name == QLatin1String("FillTriangle")) {
            // The signed width makes the triangle open into the line from either end. A filled one
            // leaves the painter with no pen, so the caller has to set its pen again before
            // drawing the base line.
            DrawTriangle(graphics, P, sg * f.H, f.h, color, name == QLatin1String("FillTriangle"));
            // The base line starts at the triangle's back edge, so it does not cross the inside of
            // an outlined triangle.
            lineStart = At(f.H, 0);
        } else {
            // Nothing has been drawn at this point, so the caller can go on to test its own names.
            return false;
        }
        return true;
    }
};

// p is the tip and dx the signed distance to the back edge. The outline uses whatever pen is
// current, so the caller must have set it.
void DrawTriangle(QPainter& graphics, const QPoint& p, int dx, int h, const QColor& color, bool fill)
{
    // For p = (10, 27), dx = 15 and h = 7 the corners are (10, 27), (25, 34) and (25, 20).
    const QPolygon triangle({ p, QPoint(p.x() + dx, p.y() + h), QPoint(p.x() + dx, p.y() - h) });
    // Edge by edge, so that every corner pixel is covered as a one-pixel
    // outline covers it (Qt's polygon outline leaves out some end points).
    for (int i = 0; i < 3; ++i)
        graphics.drawLine(triangle[i], triangle[(i + 1) % 3]);
    // The fill goes over the outline without a pen. The painter keeps this brush and the missing
    // pen on return.
    if (fill) {
        graphics.setPen(Qt::NoPen);
        graphics.setBrush(color);
        graphics.drawPolygon(triangle);
    }
}

// The outline is drawn with the current pen and an empty brush, then the inside is filled without
// a pen. As with DrawTriangle, a filled circle leaves the painter with no pen.
void DrawCircle(QPainter& graphics, const QRect& box, const QColor& color, bool fill)
{
    graphics.setBrush(Qt::NoBrush);
    graphics.drawEllipse(box);
    if (fill) {
        graphics.setPen(Qt::NoPen);
        graphics.setBrush(color);
        graphics.drawEllipse(box);
    }
}

// A row's mark rectangle for a font height: 4k x k, k the largest odd number
// not above the height.
QRect MarkRowBounds(int fontHeight, const QRect& bounds)
{
    // Heights 15 and 16 both give k = 15, since (16 + 1) / 2 * 2 - 1 = 15. A height of 0 gives k =
    // -1 and a negative size, which MarkUsable later rejects.
    const int g = DpiHelper::ToDevice(2);
    const int k = ((fontHeight + 1) / 2) * 2 - 1;
    // When the spare height is odd, the extra pixel goes above: a row of 20 with k = 15 has 3 rows
    // above the mark and 2 below.
    return QRect(bounds.x() + g, bounds.y() + (bounds.height() + 1 - k) / 2, 4 * k, k);
}

// Without text the mark is centred in the row; a reversed mark in a row too
// narrow for it keeps its right end in view instead.
QRect PlaceWithoutText(QRect m, const QRect& bounds, bool reverse)
{
    // m arrives already g inside the left edge, so only the remaining space is halved. With a row
    // of 100, g = 2 and a mark of 60, it moves by (100 - 4 - 60) / 2 = 18, leaving 20 on both
    // sides.
    const int g = DpiHelper::ToDevice(2);
    const int gaps = 2 * g;
    if (m.width() + gaps < bounds.width())
        m.moveLeft(m.x() + (bounds.width() - gaps - m.width()) / 2);
    else if (m.width() + gaps > bounds.width() && reverse)
        m.moveLeft(bounds.x() + bounds.width() - g - m.width());
    // A mark that fits exactly, or a forward one that is too wide, stays at the left gap, so its
    // marked left end remains in view.
    return m;
}

// Guards the drawing methods against the zero or negative sizes that very small font heights
// produce.
bool MarkUsable(const QRect& m)
{
    return m.width() > 0 && m.height() > 0;
}

} // namespace

// --- Edge marks ---

void ControlPaint::DrawEdgeMarkItem(
    QPainter& graphics, const QString& edgeMarkName, bool reverse, const QRect& bounds, const QColor& color)
{
    if (!MarkUsable(bounds))
        return;
    const MarkFrame f(bounds);
    const int H = f.H;
    const int h = f.h;
    PainterScope scope(graphics, SolidPen(color, DpiHelper::ToDevice(1)));
    // `mark` takes its own copy of `reverse`, so changing the parameter further down affects only
    // the choice of the base line's far end.
    const MarkStrokes mark { graphics, f, reverse };
    QPoint lineStart;
    if (mark.DrawShared(edgeMarkName, color, lineStart)) {
        // Arrow, HalfArrow, HalfTriangle, Triangle, FillTriangle.
    } else if (edgeMarkName == QLatin1String("OutsideArrow")) {
        // Pointing back toward the line's far end, its tip 2H inside.
        graphics.drawLine(mark.At(2 * H, 0), mark.At(H, h));
        // lineStart is still P here, so the base line passes through the arrow instead of stopping
        // at it.
        graphics.drawLine(mark.At(2 * H, 0), mark.At(H, -h));
    } else if (edgeMarkName == QLatin1String("Circle") || edgeMarkName == QLatin1String("FillCircle")) {
        // The box is H - 1 wide because a one-pixel outline covers one pixel more than the box.
        // With H = 15 and Lp.x = 10 the box starts at 11 and the outline ends at column 25.
        const int left = reverse ? f.Rp.x() + 1 - H : f.Lp.x() + 1;
        DrawCircle(
            graphics, QRect(left, mark.P.y() - h, H - 1, H - 1), color, edgeMarkName == QLatin1String("FillCircle"));
        // The line begins on the circle's inner side, so an outlined circle stays empty.
        lineStart = mark.At(H, 0);
    } else if (edgeMarkName == QLatin1String("Slash") || edgeMarkName == QLatin1String("ReverseSlash")
        || edgeMarkName == QLatin1String("Cross")) {
        // The strokes keep their slant when reversed.
        const bool cross = edgeMarkName == QLatin1String("Cross");
        // Cross takes both this branch and the next one; the two single slashes take one each.
        if (cross || edgeMarkName == QLatin1String("Slash")) {
            // Only the box moves to the other end; the stroke goes from top right to bottom left
            // either way. With H = 15 and Lp = (10, 27) it runs from (24, 20) to (10, 34).
            if (reverse)
                graphics.drawLine(QPoint(f.Rp.x(), f.Rp.y() - h), QPoint(f.Rp.x() + 1 - H, f.Rp.y() + h));
            else
                graphics.drawLine(QPoint(f.Lp.x() + H - 1, f.Lp.y() - h), QPoint(f.Lp.x(), f.Lp.y() + h));
        }
        // The same box, crossed from top left to bottom right.
        if (cross || edgeMarkName == QLatin1String("ReverseSlash")) {
            if (reverse)
                graphics.drawLine(QPoint(f.Rp.x() + 1 - H, f.Rp.y() - h), QPoint(f.Rp.x(), f.Rp.y() + h));
            else
                graphics.drawLine(QPoint(f.Lp.x(), f.Lp.y() - h), QPoint(f.Lp.x() + H - 1, f.Lp.y() + h));
        }
        // h along the line is where the stroke crosses the middle row: 10 + 7 = 17, halfway
        // between columns 10 and 24.
        lineStart = mark.At(h, 0);
    } else {
        // An unknown name gives a plain line from left to right. `reverse` has to be cleared along
        // with this, or OtherEnd would return Lp again and the line would shrink to a point.
        lineStart = f.Lp;
        reverse = false;
    }
    // The filled marks have left the painter without a pen, so the base line would not show unless
    // the pen is set again.
    graphics.setPen(SolidPen(color, DpiHelper::ToDevice(1)));
    graphics.drawLine(lineStart, f.OtherEnd(reverse));
}

void ControlPaint::DrawEdgeMarkItem(QPainter& graphics, const QString& edgeMarkName, bool reverse, const QString& text,
    const QFont& font, const QRect& bounds, const QColor& foreColor, const QColor& backColor)
{
    FillRectangle(graphics, bounds, backColor);
    const int g = DpiHelper::ToDevice(2);
    // The uncentred row bounds are used here, so the marks and the texts start at the same x in
    // rows of the same left edge and font, however wide the rows are.
    const QRect m = MarkRowBounds(QFontMetrics(font).height(), bounds);
    DrawEdgeMarkItem(graphics, edgeMarkName, reverse, m, foreColor);
    // One gap lies before the mark and one between mark and text. A row of 100 with g = 2 and a
    // mark of 60 leaves 36 for the text; if nothing is left, only the text is skipped.
    const QRect textBounds(Right(m) + g, bounds.y(), bounds.width() - 2 * g - m.width(), bounds.height());
    if (textBounds.width() > 0)
        DrawTextItem(graphics, text, font, textBounds, foreColor);
}

void ControlPaint::DrawEdgeMarkItem(QPainter& graphics, const QString& edgeMarkName, bool reverse, int fontHeight,
    const QRect& bounds, const QColor& foreColor, const QColor& backColor)
{
    FillRectangle(graphics, bounds, backColor);
    DrawEdgeMarkItem(graphics, edgeMarkName, reverse, GetEdgeMarkBounds(fontHeight, bounds, reverse), foreColor);
}

int ControlPaint::MeasureEdgeMarkItemMaxWidth(const QStringList& texts, const QFont& font)
{
    int width = 0;
    for (const QString& text : texts)
        width = std::max(width, MeasureTextItem(text, font).width());
    const int fh = QFontMetrics(font).height();
    // This equals the mark width 4k plus two gaps, written without k. For fh = 16 and a gap of 2
    // it is 2 * (32 + 2 - 2) = 64, the same as 4 * 15 + 2 * 2. Keep it in step with MarkRowBounds.
    // An empty list still yields this part.
    return width + 2 * (4 * ((fh + 1) / 2) + DpiHelper::ToDevice(2) - 2);
}

// The textless edge rows and the omit rows both take their mark position from here, so a change
// moves both.
QRect ControlPaint::GetEdgeMarkBounds(int fontHeight, const QRect& bounds, bool reverse)
{
    return PlaceWithoutText(MarkRowBounds(fontHeight, bounds), bounds, reverse);
}

// --- Omit marks ---

void ControlPaint::DrawOmitMarkItem(
    QPainter& graphics, const QString& omitMarkName, bool reverse, const QRect& bounds, const QColor& color)
{
    if (!MarkUsable(bounds))
        return;
    const MarkFrame f(bounds);
    const int H = f.H;
    const int h = f.h;
    // Kept in a variable because the filled marks drop the pen and the base line needs it again.
    const QPen pen = SolidPen(color, DpiHelper::ToDevice(1));
    PainterScope scope(graphics, pen);
    const MarkStrokes mark { graphics, f, reverse };
    QPoint lineStart;
    QPoint lineEnd = f.OtherEnd(reverse);
    if (mark.DrawShared(omitMarkName, color, lineStart)) {
        // Arrow, HalfArrow, HalfTriangle, Triangle, FillTriangle.
    } else if (omitMarkName == QLatin1String("FillCircle")) {
        // This dot has a fixed, DPI-scaled size that does not follow the row height. It is centred
        // on P, so half of it reaches past the end of the line.
        const int c = DpiHelper::ToDevice(5);
        graphics.setPen(Qt::NoPen);
        graphics.setBrush(color);
        graphics.drawEllipse(QRect(mark.P.x() - c / 2, mark.P.y() - c / 2, c, c));
        // The line spans the full width and runs through the dot, so which end comes first makes
        // no difference.
        lineStart = f.Rp;
        lineEnd = f.Lp;
    } else if (omitMarkName == QLatin1String("ReverseHalfArrow")) {
        mark.Barb(h);
    } else if (omitMarkName == QLatin1String("ReverseHalfTriangle")) {
        mark.HalfTriangle(h);
    } else if (omitMarkName == QLatin1String("Wave")) {
        // An S-shaped break, always at the right end.
        const double a = static_cast<double>(static_cast<float>(std::sqrt(2.0) * H)) * 0.5;
        // a is the diameter of a circle whose quarter arc has a chord of H / 2, so two such arcs
        // stacked cover the height H. For H = 15, a is about 10.6, o about 3.1 and q is 7.5.
        const double o = a - H * 0.5;
        const double q = H * 0.5;
        DrawArcClockwise(graphics, QRectF(f.Rp.x() - o, f.Rp.y() - q - 1, a, a), 135.0, 90.0);
        // Because o + q equals a, this lower box ends at Rp.x. It sits q lower and q further left
        // than the upper one, which lets the two arcs meet and curve opposite ways.
        DrawArcClockwise(graphics, QRectF(f.Rp.x() - o - q, f.Rp.y() - 1, a, a), -45.0, 90.0);
        // The line stops at the left edge of the upper arc's box and is drawn here in floating
        // point, so the shared integer base line below must be skipped.
        graphics.drawLine(QPointF(f.Lp), QPointF(f.Rp.x() - o, f.Rp.y()));
        return;
    } else {
        lineStart = f.Lp;
        lineEnd = f.Rp;
    }
    // FillTriangle and FillCircle have removed the pen by now.
    graphics.setPen(pen);
    graphics.drawLine(lineStart, lineEnd);
}

void ControlPaint::DrawOmitMarkItem(QPainter& graphics, const QString& omitMarkName, bool reverse, int fontHeight,
    const QRect& bounds, const QColor& foreColor, const QColor& backColor)
{
    FillRectangle(graphics, bounds, backColor);
    DrawOmitMarkItem(graphics, omitMarkName, reverse, GetEdgeMarkBounds(fontHeight, bounds, reverse), foreColor);
}

// --- End-of-use marks ---

void ControlPaint::DrawEndOfUseItem(
    QPainter& graphics, const QString& endOfUseName, const QRect& bounds, const QColor& color)
{
    if (!MarkUsable(bounds))
        return;
    const MarkFrame f(bounds);
    const int H = f.H;
    const int h = f.h;
    // About a quarter of H; it centres the shape, which is H + h long, on the middle of the line.
    // For H = 16, s = 4: the shifted shape reaches from 12 left of the middle to 12 right of it.
    const int s = (H / 4) * 3 - h;
    QPoint C((f.Lp.x() + f.Rp.x()) / 2, f.Lp.y());
    PainterScope scope(graphics);
    const QPen solid = SolidPen(color, DpiHelper::ToDevice(1));
    const QPen dashed = DashedPen(color, DpiHelper::ToDevice(1), { 4.0, 2.0 });
    // The pen given here stays on the painter after the call, so a later direct drawing call
    // inherits it.
    const auto line = [&](const QPen& pen, const QPoint& a, const QPoint& b) {
        graphics.setPen(pen);
        graphics.drawLine(a, b);
    };
    if (endOfUseName == QLatin1String("Circle") || endOfUseName == QLatin1String("Rect")) {
        // The closed side faces right and lies h beyond C, while the open arms reach H to the
        // left. The line is solid up to the closed side and dashed after it.
        C.rx() += s;
        line(solid, f.Lp, QPoint(C.x() + h, C.y()));
        line(dashed, QPoint(C.x() + h, C.y()), f.Rp);
        // The last line left the dashed pen in place, and the arc would be drawn dashed without
        // this.
        graphics.setPen(solid);
        if (endOfUseName == QLatin1String("Circle")) {
            // The half circle's ends meet the two arms only if H = 2h, which holds for the even
            // heights from GetEndOfUseBounds.
            DrawArcClockwise(graphics, QRectF(C.x() - h, C.y() - h, H, H), -90.0, 180.0);
            line(solid, QPoint(C.x(), C.y() - h), QPoint(C.x() - H, C.y() - h));
            line(solid, QPoint(C.x(), C.y() + h), QPoint(C.x() - H, C.y() + h));
        } else {
            line(solid, QPoint(C.x() + h, C.y() - h), QPoint(C.x() + h, C.y() + h));
            line(solid, QPoint(C.x() + h, C.y() - h), QPoint(C.x() - H, C.y() - h));
            line(solid, QPoint(C.x() + h, C.y() + h), QPoint(C.x() - H, C.y() + h));
        }
    } else if (endOfUseName == QLatin1String("CircleReverse") || endOfUseName == QLatin1String("RectReverse")) {
        // The mirrored shape reaches h left and H right of C, so the shift becomes s - h. For H =
        // 16 that is -4, which again gives 12 on either side of the middle.
        C.rx() += s - h;
        line(solid, f.Lp, QPoint(C.x() - h, C.y()));
        line(dashed, QPoint(C.x() - h, C.y()), f.Rp);
        graphics.setPen(solid);
        if (endOfUseName == QLatin1String("CircleReverse")) {
            DrawArcClockwise(graphics, QRectF(C.x() - h, C.y() - h, H, H), 90.0, 180.0);
            line(solid, QPoint(C.x(), C.y() - h), QPoint(C.x() + H, C.y() - h));
            line(solid, QPoint(C.x(), C.y() + h), QPoint(C.x() + H, C.y() + h));
        } else {
            line(solid, QPoint(C.x() - h, C.y() - h), QPoint(C.x() - h, C.y() + h));
            line(solid, QPoint(C.x() - h, C.y() - h), QPoint(C.x() + H, C.y() - h));
            line(solid, QPoint(C.x() - h, C.y() + h), QPoint(C.x() + H, C.y() + h));
        }
    } else if (endOfUseName == QLatin1String("None")) {
        // With no shape, the change from solid to dashed at the middle is the whole mark.
        line(solid, f.Lp, C);
        line(dashed, C, f.Rp);
    } else {
        // An unknown name gets a solid line with no dashed part.
        line(solid, f.Lp, f.Rp);
    }
}

void ControlPaint::DrawEndOfUseItem(QPainter& graphics, const QString& endOfUseName, int fontHeight,
    const QRect& bounds, const QColor& foreColor, const QColor& backColor)
{
    FillRectangle(graphics, bounds, backColor);
    DrawEndOfUseItem(graphics, endOfUseName, GetEndOfUseBounds(fontHeight, bounds), foreColor);
}

QRect ControlPaint::GetEndOfUseBounds(int fontHeight, const QRect& bounds)
{
    const int g = DpiHelper::ToDevice(2);
    // Rounded down to an even number, unlike the odd mark height of the edge rows, so that the
    // height is exactly twice its half: 17 gives 16. A font height of 1 gives 0, and nothing is
    // drawn over the background.
    const int e = (fontHeight / 2) * 2;
    return QRect(bounds.x() + g, bounds.y() + (bounds.height() + 1 - e) / 2, bounds.width() - 2 * g, e);
}

// --- Article marks ---

QVector<QLine> ControlPaint::GetArticleMarkStrokes(
    const Orvane::Tools::ArticleMarkInfo& info, const QRect& bounds, int& totalWidth)
{
    QVector<QLine> strokes;
    totalWidth = 0;
    const int cx = bounds.x() + bounds.width() / 2;
    const int cy = bounds.y() + bounds.height() / 2;
    const int t = bounds.height() / 3;
    // Dividing by the square root of 3 slants a stroke about 30 degrees from the vertical. A
    // height of 30 gives t = 10 and s = 5 after truncation.
    const int s = static_cast<int>(t / std::sqrt(3.0));
    if (info.EmptyPlumbing) {
        // No strokes are returned, but the width is still reported because the caller places the
        // subscript by it.
        totalWidth = s;
        return strokes;
    }
    const int u = bounds.height() / 6;
    const int v = bounds.height() / 3;
    // x is shared by both kinds and carries on from power to earth, so the order of the two layout
    // calls decides which stands on the left.
    int x = 0;
    int W = 0;
    bool anyStroke = false;
    QVector<int> power;
    QVector<int> earth;
    // Positions of one kind: strokes of a group u apart, groups v apart.
    const auto layout = [&](const QVector<std::int16_t>& groups, QVector<int>& positions) {
        // With u = 5 and v = 10, the groups { 2, 1 } give positions 0, 5 and 15. A group of 0
        // strokes adds no position, but the gap after it still counts.
        for (int i = 0; i < groups.size(); ++i) {
            for (int j = 0; j < groups[i]; ++j) {
                positions.append(x);
                anyStroke = true;
                if (j < groups[i] - 1) {
                    x += u;
                    W += u;
                }
            }
            if (i < groups.size() - 1) {
                x += v;
                W += v;
            }
        }
    };
    layout(info.PowerLines, power);
    // The gap between the kinds is added only if both lists have entries and the first power group
    // is not zero; otherwise the earth strokes start right at x.
    if (!info.EarthLines.isEmpty() && !info.PowerLines.isEmpty() && info.PowerLines.first() > 0) {
        x += v;
        W += v;
    }
    layout(info.EarthLines, earth);
    // The positions count only the spacing between strokes, so the sideways reach of one slanted
    // stroke is added once. In the example W becomes 15 + 5 = 20.
    if (anyStroke)
        W += s;
    const int top = cy - t / 2;
    const int bottom = top + t;
    // Power strokes lean down to the left. With s = 5 and W = 20 the first runs from cx - 8 at the
    // top to cx - 13 at the bottom.
    for (int p : power) {
        const int x0 = p + s / 2 - W / 2 + cx;
        strokes.append(QLine(x0, top, x0 - s, bottom));
    }
    // Earth strokes mirror the slant, so both s / 2 and the bottom offset change sign.
    for (int p : earth) {
        const int x0 = p + (-s) / 2 - W / 2 + cx;
        strokes.append(QLine(x0, top, x0 + s, bottom));
    }
    totalWidth = W;
    return strokes;
}

void ControlPaint::DrawArticleMarkItem(QPainter& graphics, const Orvane::Tools::ArticleMarkInfo& info,
    const QString& subscriptFontName, const QString& subscriptAlignment, const Orvane::Tools::PatternItem* item,
    const QRect& bounds, const QColor& foreColor, const QColor& backColor, bool linesFlag)
{
    DrawArticleMarkItem(
        graphics, info, subscriptFontName, subscriptAlignment, item, bounds, foreColor, backColor, linesFlag, false);
}

void ControlPaint::DrawArticleMarkItem(QPainter& graphics, const Orvane::Tools::ArticleMarkInfo& info,
    const QString& subscriptFontName, const QString& subscriptAlignment, const Orvane::Tools::PatternItem* item,
    const QRect& bounds, const QColor& foreColor, const QColor& backColor, bool linesFlag, bool lineOnly)
{
    FillRectangle(graphics, bounds, backColor);
    // The empty case is tested after the background call and before the sizes are used for the
    // line, strokes and font.
    if (bounds.width() <= 0 || bounds.height() <= 0)
        return;
    PainterScope scope(graphics);
    const int p1 = DpiHelper::ToDevice(1);
    const int g = DpiHelper::ToDevice(2);
    QPen basePen = SolidPen(foreColor, p1);
    if (item && !item->Pattern.isEmpty()) {
        QVector<qreal> dashes;
        // Lengths are doubled and rounded to whole units, with a floor of 1 so that no entry
        // vanishes: 3.0 becomes 7 and 0.0 becomes 1.
        for (double length : item->Pattern)
            dashes.append(std::max(1.0, std::trunc(length * 2.0 + 1.5)));
        // Qt expects an even number of entries, alternating dash and gap, so the list goes through
        // EvenDashPattern first.
        basePen = DashedPen(foreColor, p1, EvenDashPattern(dashes));
    }
    const int c = bounds.y() + bounds.height() / 2;
    graphics.setPen(basePen);
    if (linesFlag) {
        graphics.drawLine(QPoint(bounds.x(), c - g), QPoint(Right(bounds) - 1, c - g));
        graphics.drawLine(QPoint(bounds.x(), c + g), QPoint(Right(bounds) - 1, c + g));
    } else {
        graphics.drawLine(QPoint(bounds.x(), c), QPoint(Right(bounds) - 1, c));
    }
    if (lineOnly)
        return;

    // The same centre as in GetArticleMarkStrokes; the two must agree or the subscript drifts away
    // from the strokes.
    const int cx = bounds.x() + bounds.width() / 2;
    const int cy = c;
    const int t = bounds.height() / 3;
    int W = 0;
    const QVector<QLine> strokes = GetArticleMarkStrokes(info, bounds, W);
    // The base line may have been dashed, while the mark itself is drawn solid.
    graphics.setPen(SolidPen(foreColor, p1));
    if (info.EmptyPlumbing) {
        // An empty conduit: a "C" open to the right.
        const int s = DpiHelper::ToDevice(6);
        // The 280 degree sweep leaves an 80 degree opening. The box has a DPI-scaled size, so
        // unlike the strokes it does not grow with the row, and its right edge lies on cx.
        DrawArcClockwise(graphics, QRectF(cx - s, cy - s, s, 2 * s), 40.0, 280.0);
    } else {
        graphics.drawLines(strokes);
    }

    // The subscript is a third of the row height, rounded. A row 1 pixel high rounds to 0, which
    // QFont does not accept as a pixel size, so the method ends there.
    const int fontPixels = static_cast<int>(std::lround(bounds.height() / 3.0));
    if (info.Subscript.isEmpty() || fontPixels <= 0)
        return;
    QFont font(subscriptFontName);
    font.setPixelSize(fontPixels);
    font.setStyle(QFont::StyleNormal);
    font.setWeight(QFont::Normal);
    const QSize size = MeasureTextItem(info.Subscript, font);
    const int w = size.width();
    const int hg = size.height();
    int x = cx - w / 2;
    int y = cy - hg / 2;
    // Half of the text and stroke heights together puts the text box right against the strokes.
    // With cy = 15, hg = 12 and t = 10, y goes from 9 to -2, so the box ends at 10, where the
    // strokes begin.
    if (subscriptAlignment == QLatin1String("Top")) {
        y -= (hg + t) / 2;
    } else if (subscriptAlignment == QLatin1String("Bottom")) {
        y += (hg + t) / 2;
    } else {
        // Start and end of the name are tested separately, so a combined name moves the text both
        // ways, by half its height vertically. A name that matches nothing leaves it centred on
        // the mark. The left side gets 2 extra pixels: with w = 10 and W = 20 the box ends at cx -
        // 12.
        if (subscriptAlignment.startsWith(QLatin1String("Left")))
            x -= (w + W) / 2 + 2;
        else if (subscriptAlignment.startsWith(QLatin1String("Right")))
            x += (w + W) / 2;
        if (subscriptAlignment.endsWith(QLatin1String("Top")))
            y -= hg / 2;
        else if (subscriptAlignment.endsWith(QLatin1String("Bottom")))
            y += hg / 2;
    }
    graphics.setFont(font);
    graphics.setPen(foreColor);
    // The measured box holds the text's side padding, as plain graphics text
    // keeps it: centred in the box, the text sits where the rule expects.
    graphics.drawText(QRect(x, y, w, hg), Qt::AlignHCenter | Qt::AlignTop | Qt::TextSingleLine, info.Subscript);
}

QSize ControlPaint::MeasureArticleMarkItem(const QString& text, const QFont& font, int markWidth)
{
    // The mark adds to the width only; the height is that of the text.
    QSize size = MeasureTextItem(text, font);
    size.setWidth(size.width() + markWidth);
    return size;
}

int ControlPaint::MeasureArticleMarkItemMaxWidth(
    const QList<Orvane::Tools::ArticleMarkInfo>& infoList, const QFont& font, int markWidth)
{
    // An empty list gives 0, without the mark width, since that is added per entry.
    int width = 0;
    for (const auto& info : infoList)
        width = std::max(width, MeasureArticleMarkItem(info.Name, font, markWidth).width());
    return width;
}

// --- Shading-markup arrows ---

void ControlPaint::DrawShadingMarkupArrowItem(Orvane::Platform::DrawItemEventArgs& e, bool reverse)
{
    QPainter& graphics = e.Graphics();
    const QRect& b = e.Bounds();
    // A disabled item ignores the colours supplied with the event for both background and arrow.
    const bool disabled = e.State().testFlag(Orvane::Platform::DrawItemState::Disabled);
    const QColor foreColor = disabled ? Orvane::Platform::SystemColors::GrayText() : e.ForeColor();
    const QColor backColor = disabled ? Orvane::Platform::SystemColors::Control() : e.BackColor();
    FillRectangle(graphics, b, backColor);

    const int index = e.Index();
    // Any other index, such as -1 for no item, shows just the background and the focus rectangle.
    // Index 0 is a plain line without a head.
    if (index >= 0 && index <= 4) {
        const int m = DpiHelper::ToDevice(15);
        const int mid = b.y() + b.height() / 2;
        // The margin m is kept at the head end, which is the left end unless reversed; the other
        // end runs to the edge of the bounds.
        const QPoint A = reverse ? QPoint(b.x(), mid) : QPoint(b.x() + m, mid);
        const QPoint Z = reverse ? QPoint(Right(b) - m - 1, mid) : QPoint(Right(b) - 1, mid);
        const QPoint head = reverse ? Z : A;
        // Offsets run from the head end into the line.
        const int into = reverse ? -1 : 1;
        const auto d = [](int n) { return DpiHelper::ToDevice(n); };
        PainterScope scope(graphics);
        graphics.setPen(SolidPen(foreColor, DpiHelper::ToDevice(2)));
        graphics.drawLine(A, Z);
        const auto step = [&](int height, int from, int to) {
            graphics.drawLine(
                QPoint(head.x() + into * from, head.y() + height), QPoint(head.x() + into * to, head.y() + height));
        };
        if (index == 1 || index == 3 || index == 4) {
            // Each step rises 1 unit over 2 along the line, from height 1 at 2 to 4 up to height 5
            // at 10 to 12. A step ends at the same scaled offset where the next begins, so no gap
            // opens at any DPI. Index 1 repeats the steps below the line.
            for (int n = 1; n <= 5; ++n) {
                step(-d(n), d(2 * n), d(2 * n + 2));
                if (index == 1)
                    step(d(n), d(2 * n), d(2 * n + 2));
            }
        }
        // Closes the head with an upright stroke from the end of the fifth step, 12 along and 5
        // up, back to the line.
        if (index == 4)
            graphics.drawLine(
                QPoint(head.x() + into * d(12), head.y()), QPoint(head.x() + into * d(12), head.y() - d(5)));
        // The dot is centred on the head end of the line and extends r into the margin. Its colour
        // comes from the brush, so the pen is dropped.
        if (index == 2) {
            const int r = DpiHelper::ToDevice(4);
            graphics.setPen(Qt::NoPen);
            graphics.setBrush(foreColor);
            graphics.drawEllipse(QRect(head.x() - r, head.y() - r, 2 * r, 2 * r));
        }
    }
    // Called for any index and after all drawing, so that the arrow cannot cover it.
    e.DrawFocusRectangle();
}

} // namespace Orvane::Forms
