#include "Forms/Controls/panels/Wire.h"
#include "Forms/Controls/panels/PanelAccessibleDetail.h"

#include <QPalette>
#include <QPointF>

#include <array>

namespace Orvane::Forms::Controls {

namespace {

// The window system's default tension (0.5) of a cardinal spline, as the
// share of the neighbours' difference that places a Bezier control point.
constexpr double kControl = 0.5 * 0.3;

// Appends a cardinal spline through the points to the path, whose current
// position is the first point.
void AddCurve(QPainterPath& path, const std::array<QPointF, 5>& p)
{
    const int n = static_cast<int>(p.size());
    for (int i = 0; i + 1 < n; ++i) {
        const QPointF c1 = i == 0 ? p[0] + kControl * (p[1] - p[0]) : p[i] + kControl * (p[i + 1] - p[i - 1]);
        const QPointF c2
            = i + 2 == n ? p[i + 1] + kControl * (p[i] - p[i + 1]) : p[i + 1] - kControl * (p[i + 2] - p[i]);
        path.cubicTo(c1, c2, p[i + 1]);
    }
}

} // namespace

Wire::Wire(QWidget* parent) : QWidget(parent)
{
    PanelAccessibleDetail::InstallAccessibleFactory();
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::blue);
    setPalette(pal);
    setAutoFillBackground(true);
    resize(sizeHint());
    SetConnectLine(QPoint(320, 200), QPoint(433, 263));
}

QPainterPath Wire::RibbonPath(const QPoint& s, const QPoint& e)
{
    int k = s.x() <= e.x() ? 1 : -1;
    if (s.y() > e.y())
        k = -k;
    // Integer halves and sixths truncate toward zero, as C++ division does.
    const int d = (e.y() - s.y()) / 6;
    std::array<QPoint, 5> p;
    p[0] = s;
    p[2] = QPoint((s.x() + e.x()) / 2, (s.y() + e.y()) / 2);
    p[4] = e;
    p[1] = QPoint((p[0].x() + p[2].x()) / 2, (p[0].y() + p[2].y()) / 2 - d);
    p[3] = QPoint((p[2].x() + p[4].x()) / 2, (p[2].y() + p[4].y()) / 2 + d);
    std::array<QPoint, 5> q;
    for (int i = 0; i <= 4; ++i)
        q[4 - i] = QPoint(p[i].x() - k, p[i].y() + 1);
    for (QPoint& point : p)
        point.ry() -= 1;

    std::array<QPointF, 5> upper;
    std::array<QPointF, 5> lower;
    for (int i = 0; i < 5; ++i) {
        upper[i] = p[i];
        lower[i] = q[i];
    }
    QPainterPath path;
    path.moveTo(upper[0]);
    AddCurve(path, upper);
    path.lineTo(lower[0]);
    AddCurve(path, lower);
    path.closeSubpath();
    return path;
}

QRegion Wire::RibbonRegion(const QList<QPoint>& points)
{
    QPainterPath path;
    path.setFillRule(Qt::OddEvenFill);
    for (int i = 0; i + 1 < points.size(); i += 2)
        path.addPath(RibbonPath(points[i], points[i + 1]));
    if (path.isEmpty())
        return {};
    return QRegion(path.toFillPolygon().toPolygon(), Qt::OddEvenFill);
}

void Wire::SetConnectLine(const QPoint& s, const QPoint& e)
{
    ApplyRegion(RibbonRegion({ s, e }));
}

void Wire::SetConnectLine(const QList<QPoint>& points)
{
    ApplyRegion(RibbonRegion(points));
}

void Wire::ApplyRegion(const QRegion& value)
{
    region = value;
    // An empty mask would show the whole window: keep one outside it instead.
    setMask(region.isEmpty() ? QRegion(-2, -2, 1, 1) : region);
}

} // namespace Orvane::Forms::Controls
