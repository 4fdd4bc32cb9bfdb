#pragma once

#include <QRect>
#include <QRectF>

#include <cmath>

namespace Orvane::Platform {

// The control geometry follows the exclusive rule: Right = X + Width and
// Bottom = Y + Height. QRect::right()/bottom() are one less, so geometry code
// uses these helpers instead.
constexpr int Right(const QRect& r) noexcept { return r.x() + r.width(); }
constexpr int Bottom(const QRect& r) noexcept { return r.y() + r.height(); }
inline QRect FromLTRB(int left, int top, int right, int bottom) noexcept
{
    return QRect(left, top, right - left, bottom - top);
}
inline QRect WithRight(QRect r, int right) noexcept
{
    r.setWidth(right - r.x());
    return r;
}
inline QRect WithBottom(QRect r, int bottom) noexcept
{
    r.setHeight(bottom - r.y());
    return r;
}
// Inflate by dx/dy on every side (negative shrinks), as the classic Inflate does.
inline QRect Inflate(const QRect& r, int dx, int dy) noexcept
{
    return QRect(r.x() - dx, r.y() - dy, r.width() + 2 * dx, r.height() + 2 * dy);
}
// Intersection that keeps the exclusive rule; empty rectangles give an empty result.
QRect Intersect(const QRect& a, const QRect& b) noexcept;
bool Contains(const QRect& r, const QPoint& p) noexcept;

// Rounds halves to the even neighbour (banker's rounding), the rule used where
// values are "converted" rather than truncated.
inline double RoundHalfEven(double v) noexcept { return std::nearbyint(v); }
int RoundHalfEvenToInt(double v) noexcept;
// Bounds scaled as the window system scales a control: X, Y, width and height
// each multiplied and rounded halves to even.
QRect ScaleBounds(const QRect& r, double factorX, double factorY) noexcept;

} // namespace Orvane::Platform
