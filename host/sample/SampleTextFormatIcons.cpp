// Icons of the text format controls: the dialog's tabs, the bold and italic
// buttons, the symbol directions and the base points of the alignment grid.
#include "host/sample/SampleIcons.h"

#include <QPainter>
#include <QPainterPath>

namespace Orvane::SampleHost::Detail {
namespace {

const QColor kInk(0x30, 0x3A, 0x46);
const QColor kBlue(0x2B, 0x6C, 0xC4);
const QColor kRed(0xD0, 0x3B, 0x32);
const QColor kPaper(0xFA, 0xFA, 0xFA);

// Replaces the whole pen, so it also brings outlines back after Qt::NoPen, but leaves the brush
// alone; glyphs that draw closed shapes set that themselves. The width is in the same units as the
// coordinates and scales with the painter.
void pen(QPainter& p, const QColor& c, qreal w = 1.2)
{
    p.setPen(QPen(c, w, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
}

// A letter drawn with strokes: B for bold, a slanted I for italic.
void letterB(QPainter& p)
{
    pen(p, kInk, 2.2);
    // drawPath also fills with the current brush, and would fill open outlines as if they were
    // closed.
    p.setBrush(Qt::NoBrush);
    QPainterPath b;
    b.moveTo(5, 2.5);
    b.lineTo(5, 13.5);
    b.lineTo(9.5, 13.5);
    b.cubicTo(13, 13.5, 13, 8, 9.5, 8);
    b.lineTo(5, 8);
    // Starts a second outline for the upper bowl. It is a little narrower than the lower one: the
    // curves reach x = 11.25 and about 12.1, three quarters of the way to their control points.
    b.moveTo(5, 2.5);
    b.lineTo(9, 2.5);
    b.cubicTo(12, 2.5, 12, 8, 9, 8);
    p.drawPath(b);
}

void letterI(QPainter& p)
{
    pen(p, kInk, 1.4);
    p.drawLine(QPointF(9.5, 2.5), QPointF(6.5, 13.5));
    p.drawLine(QPointF(7.5, 2.5), QPointF(12, 2.5));
    p.drawLine(QPointF(4.5, 13.5), QPointF(9, 13.5));
}

// A 3 x 3 grid of dots with the base point (col, row) marked; (-1, -1) marks
// none and draws "A" for the automatic choice.
void basePoint(QPainter& p, int col, int row)
{
    pen(p, kInk, 1.0);
    p.setBrush(kPaper);
    p.drawRect(QRectF(2.5, 2.5, 11, 11));
    p.setPen(Qt::NoPen);
    p.setBrush(kInk);
    // Steps of 5.5 from 2.5 give 2.5, 8 and 13.5, so the dots fall on the corners, edge midpoints
    // and centre of the frame.
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            p.drawEllipse(QPointF(2.5 + 5.5 * c, 2.5 + 5.5 * r), 0.9, 0.9);
    // The column alone decides this case; the row is not looked at. The return keeps the red
    // marker from being drawn off the grid.
    if (col < 0) {
        pen(p, kBlue, 1.4);
        p.setBrush(Qt::NoBrush);
        p.drawPolyline(QPolygonF({ QPointF(5, 12), QPointF(8, 4.5), QPointF(11, 12) }));
        p.drawLine(QPointF(6.2, 9.3), QPointF(9.8, 9.3));
        return;
    }
    // The pen is still Qt::NoPen here, so the marker has no outline. Drawn last, it covers the
    // small dot beneath: (2, 0) puts it at (13.5, 2.5), the top right corner.
    p.setBrush(kRed);
    p.drawEllipse(QPointF(2.5 + 5.5 * col, 2.5 + 5.5 * row), 2.2, 2.2);
}

// A balloon (a circle on a short leader) turned to the screen (0), along the
// grid line (1) or across it (2); `axis` draws an X or Y tag.
void balloon(QPainter& p, int direction, QChar axis)
{
    // Positive angles turn clockwise on screen, so -30 leans the balloon to the left and 60 is at
    // right angles to that. A direction other than 0 or 1 gets 60.
    const qreal angle = direction == 0 ? 0.0 : direction == 1 ? -30.0 : 60.0;
    pen(p, QColor(0x9A, 0xA5, 0xB1), 1.0);
    // Drawn before the rotation so that the ground line stays level whatever the direction.
    p.drawLine(QPointF(1, 14), QPointF(15, 14));
    p.save();
    // Moving the origin to (8, 8) before rotating makes the balloon turn about the middle of the
    // icon instead of its top left corner.
    p.translate(8, 8);
    p.rotate(angle);
    pen(p, kInk, 1.0);
    p.setBrush(kPaper);
    p.drawEllipse(QPointF(0, -1), 4.5, 4.5);
    p.drawLine(QPointF(0, 3.5), QPointF(0, 6));
    pen(p, kBlue, 1.2);
    p.drawLine(QPointF(-2, -1), QPointF(2, -1));
    p.restore();
    // The tag comes after restore(), so it stays upright in the top right corner. A null QChar
    // means no tag, and a character other than X is drawn as Y.
    if (!axis.isNull()) {
        pen(p, kRed, 1.1);
        if (axis == u'X') {
            p.drawLine(QPointF(11.5, 1), QPointF(14.5, 4.5));
            p.drawLine(QPointF(14.5, 1), QPointF(11.5, 4.5));
        } else {
            p.drawLine(QPointF(11.5, 1), QPointF(13, 2.8));
            p.drawLine(QPointF(14.5, 1), QPointF(13, 2.8));
            p.drawLine(QPointF(13, 2.8), QPointF(13, 4.8));
        }
    }
}

} // namespace

// Stores drawing functions that run later with the caller's painter, so what they need is captured
// by value. QHash::insert replaces an entry that has the same key.
void AddTextFormatGlyphs(QHash<QString, IconGlyph>& g)
{
    g.insert(QStringLiteral("TextBold"), letterB);
    g.insert(QStringLiteral("TextItalic"), letterI);
    g.insert(QStringLiteral("MeasureStyleWxH"), [](QPainter& p) {
        pen(p, kInk, 1.0);
        p.setBrush(kPaper);
        p.drawRect(QRectF(2.5, 5.5, 11, 8));
        pen(p, kBlue, 1.1);
        p.drawLine(QPointF(2.5, 2.5), QPointF(13.5, 2.5));
        p.drawLine(QPointF(5, 8), QPointF(11, 11));
        p.drawLine(QPointF(11, 8), QPointF(5, 11));
    });
    g.insert(QStringLiteral("DecorationDetail"), [](QPainter& p) {
        pen(p, kBlue, 1.2);
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QPointF(8, 8), 6, 6);
        pen(p, kInk, 1.5);
        p.drawLine(QPointF(5.5, 5.5), QPointF(10.5, 5.5));
        p.drawLine(QPointF(8, 5.5), QPointF(8, 11));
    });
    g.insert(QStringLiteral("EtceteraStyleDetail"), [](QPainter& p) {
        p.setPen(Qt::NoPen);
        p.setBrush(kInk);
        for (qreal x : { 3.5, 8.0, 12.5 })
            p.drawEllipse(QPointF(x, 8), 1.5, 1.5);
    });
    const QString directions[3] = { QStringLiteral("Plane"), QStringLiteral("Lean"), QStringLiteral("VerticalLean") };
    // The array position doubles as balloon()'s direction, so the order of the names matters. For
    // d = 2 the X key is "ArchiXBalloonVerticalLean", drawn at 60 degrees.
    for (int d = 0; d < 3; ++d) {
        g.insert(QStringLiteral("ArchiBalloon") + directions[d], [d](QPainter& p) { balloon(p, d, QChar()); });
        g.insert(QStringLiteral("ArchiXBalloon") + directions[d], [d](QPainter& p) { balloon(p, d, u'X'); });
        g.insert(QStringLiteral("ArchiYBalloon") + directions[d], [d](QPainter& p) { balloon(p, d, u'Y'); });
    }
    const struct {
        const char* name;
        int col, row;
    } points[] = { { "LeftTop", 0, 0 }, { "Top", 1, 0 }, { "RightTop", 2, 0 }, { "Left", 0, 1 }, { "Center", 1, 1 },
        { "Right", 2, 1 }, { "LeftBottom", 0, 2 }, { "Bottom", 1, 2 }, { "RightBottom", 2, 2 }, { "Auto", -1, -1 } };
    for (const auto& pt : points) {
        // Copied into locals because the points array is gone by the time the glyph is drawn.
        // "RightTop" becomes "SteelAlignVRightTop" and draws basePoint(p, 2, 0).
        const int col = pt.col, row = pt.row;
        g.insert(QStringLiteral("SteelAlignV") + QLatin1String(pt.name),
            [col, row](QPainter& p) { basePoint(p, col, row); });
    }
}

} // namespace Orvane::SampleHost::Detail
