/*
 * Does integer rectangle arithmetic in which the right and bottom edges lie outside the rectangle,
 * and rounds scaled bounds to whole pixels without overflowing int.
 */
#include "platform/Geometry.h"

#include <cfenv>
#include <climits>

namespace Orvane::Platform {

QRect Intersect(const QRect& a, const QRect& b) noexcept
{
    const int l = std::max(a.x(), b.x());
    const int t = std::max(a.y(), b.y());
    const int r = std::min(Right(a), Right(b));
    const int btm = std::min(Bottom(a), Bottom(b));
    // Rectangles that merely touch do not overlap: spans 0 to 10 and 10 to 20 give l = 10 and r =
    // 10, so the result is empty.
    if (r <= l || btm <= t)
        return QRect();
    return FromLTRB(l, t, r, btm);
}

bool Contains(const QRect& r, const QPoint& p) noexcept
{
    return p.x() >= r.x() && p.x() < Right(r) && p.y() >= r.y() && p.y() < Bottom(r);
}

int RoundHalfEvenToInt(double v) noexcept
{
    if (std::isnan(v))
        return 0;
    // nearbyint honours the current rounding mode, which is round-to-nearest-even
    // unless someone changed it; guard against that.
    const int saved = std::fegetround();
    if (saved != FE_TONEAREST)
        std::fesetround(FE_TONEAREST);
    double r = std::nearbyint(v);
    if (saved != FE_TONEAREST)
        std::fesetround(saved);
    // The limits are tested before the cast because converting an out-of-range double to int is
    // undefined; infinities end here too.
    if (r >= static_cast<double>(INT_MAX))
        return INT_MAX;
    if (r <= static_cast<double>(INT_MIN))
        return INT_MIN;
    return static_cast<int>(r);
}

QRect ScaleBounds(const QRect& r, double factorX, double factorY) noexcept
{
    // Position and size round separately: x = 1 and width = 1 at 1.5 both become 2, so the right
    // edge lands on 4, not 3.
    return QRect(RoundHalfEvenToInt(r.x() * factorX), RoundHalfEvenToInt(r.y() * factorY),
        RoundHalfEvenToInt(r.width() * factorX), RoundHalfEvenToInt(r.height() * factorY));
}

} // namespace Orvane::Platform
