#pragma once

// Small helpers the painting core and the controls built on it share.
// Private to the library's sources: not installed, not in the umbrella header.

#include "Forms/ControlPaint.h"
#include "host/Images.h"
#include "host/MathFunctions.h"

#include <QBrush>
#include <QColor>
#include <QPainter>
#include <QPen>
#include <QPixmap>
#include <QPolygon>
#include <QRectF>
#include <QSize>
#include <QString>
#include <QVector>

#include <algorithm>
#include <cmath>

namespace Orvane::Forms::ControlPaintDetail {

// Saves the painter for one drawing step and restores it when the scope ends,
// so a caller's pen, brush, font and clip come back whatever the step set.
class PainterScope {
public:
    explicit PainterScope(QPainter& painter) : painter_(painter) { painter_.save(); }
    PainterScope(QPainter& painter, const QPen& pen, const QBrush& brush = Qt::NoBrush) : PainterScope(painter)
    {
        painter_.setPen(pen);
        painter_.setBrush(brush);
    }
    ~PainterScope() { painter_.restore(); }
    PainterScope(const PainterScope&) = delete;
    PainterScope& operator=(const PainterScope&) = delete;

private:
    QPainter& painter_;
};

// The one-pixel pen of outlines: cosmetic, so every vertex pixel is covered
// the way the window system's one-pixel lines cover them.
inline QPen OnePixelPen(const QColor& color)
{
    QPen pen(color, 1, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin);
    pen.setCosmetic(true);
    return pen;
}

// A solid line pen: one-pixel lines include both end points, as the window
// system draws them; wider ones end flat.
inline QPen SolidPen(const QColor& color, int width)
{
    return QPen(color, std::max(1, width), Qt::SolidLine, width <= 1 ? Qt::SquareCap : Qt::FlatCap, Qt::MiterJoin);
}

// Qt's dash patterns are dash/gap pairs; an odd list repeats once so that
// dashes and gaps keep alternating through the cycle.
inline QVector<qreal> EvenDashPattern(QVector<qreal> dashes)
{
    if (dashes.size() % 2 == 1)
        dashes += QVector<qreal>(dashes);
    return dashes;
}

// An arc with its angles given clockwise from the positive x-axis (y points
// down), as the drawing rules state them; Qt counts counter-clockwise in
// sixteenths of a degree.
inline void DrawArcClockwise(QPainter& painter, const QRectF& box, double startDegrees, double sweepDegrees)
{
    painter.drawArc(
        box, static_cast<int>(std::lround(-startDegrees * 16.0)), static_cast<int>(std::lround(-sweepDegrees * 16.0)));
}

// An image's size in widget coordinates (a high-DPI pixmap covers fewer
// logical pixels than it has).
inline QSize LogicalSize(const QPixmap& image)
{
    return image.deviceIndependentSize().toSize();
}

// The host's image for a key from the small (or large) store; the designer
// stand-in when the host has no image stores. Null when the store does not
// know the key.
inline QPixmap StoreImage(const QString& imageKey, bool large = false)
{
    namespace App = Orvane::Application;
    if (!App::HasImageStores())
        return large ? App::CreateLargeImageForDesigner(imageKey) : App::CreateSmallImageForDesigner(imageKey);
    const QPixmap* image = large ? App::LargeImages().Item(imageKey) : App::SmallImages().Item(imageKey);
    return image ? *image : QPixmap();
}

// The insert marker of a row move in a list: a line 2 pixels wide from
// (x1, y) to (x2, y) and, at both ends, wedges above the line (their flat
// side at y - 1, pointing up) and below it (flat side at y, pointing down).
inline void DrawInsertLine(
    QPainter& g, int x1, int x2, int y, bool line, bool upperWedges, bool lowerWedges, const QColor& color)
{
    PainterScope scope(g);
    g.setRenderHint(QPainter::Antialiasing, false);
    if (line) {
        g.setPen(QPen(color, 2));
        g.drawLine(x1, y, x2, y);
    }
    if (upperWedges) {
        ControlPaint::FillPolygon(g, QPolygon({ QPoint(x1, y - 1), QPoint(x1 + 3, y - 1), QPoint(x1, y - 4) }), color);
        ControlPaint::FillPolygon(g, QPolygon({ QPoint(x2, y - 1), QPoint(x2 - 3, y - 1), QPoint(x2, y - 4) }), color);
    }
    if (lowerWedges) {
        ControlPaint::FillPolygon(g, QPolygon({ QPoint(x1, y), QPoint(x1 + 3, y), QPoint(x1, y + 3) }), color);
        ControlPaint::FillPolygon(g, QPolygon({ QPoint(x2, y), QPoint(x2 - 3, y), QPoint(x2, y + 3) }), color);
    }
}

// The host's rounding of a length (Orvane::Math::Calc::Round, halves away
// from zero), taken as an integer.
inline int RoundToInt(double value)
{
    return static_cast<int>(Orvane::Math::Calc::Round(value));
}

} // namespace Orvane::Forms::ControlPaintDetail
