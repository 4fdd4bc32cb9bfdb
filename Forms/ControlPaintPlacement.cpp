// Placement of pop-up windows against the working area of the screen.
#include "Forms/ControlPaint.h"

#include "host/DpiHelper.h"
#include "platform/Geometry.h"
#include "platform/Screens.h"

namespace Orvane::Forms {

using Platform::Bottom;
using Platform::Right;

namespace {

// The horizontal rule shared by both directions: right edges aligned for a
// narrower pop-up (or on request), else the cell's left edge.
int alignedX(const QRect& cell, int width, bool alignRight)
{
    return (alignRight || width < cell.width()) ? Right(cell) - width : cell.x();
}

// Keeps the pop-up inside the area horizontally; the left edge wins when it is
// wider than the area.
void fitHorizontally(QRect& r, const QRect& area)
{
    if (Right(r) > Right(area))
        r.moveLeft(Right(area) - r.width());
    if (r.x() < area.x())
        r.moveLeft(area.x());
}

// The window system's intersection test, which also answers for rectangles of
// negative size (a window smaller than the margins).
bool intersectsWith(const QRect& a, const QRect& b)
{
    return b.x() < Right(a) && a.x() < Right(b) && b.y() < Bottom(a) && a.y() < Bottom(b);
}

} // namespace

QRect ControlPaint::GetDropDownBounds(const QRect& cellBounds, const QSize& dropDownSize, bool alignRight)
{
    QRect r(alignedX(cellBounds, dropDownSize.width(), alignRight), Bottom(cellBounds), dropDownSize.width(),
        dropDownSize.height());
    const QRect area = Platform::WorkingArea(cellBounds);
    if (Bottom(r) > Bottom(area))
        r.moveTop(cellBounds.y() - r.height());
    if (r.y() < area.y())
        r.moveTop(area.y());
    fitHorizontally(r, area);
    return r;
}

QRect ControlPaint::GetDropUpBounds(const QRect& cellBounds, const QSize& dropDownSize)
{
    QRect r(alignedX(cellBounds, dropDownSize.width(), false), cellBounds.y() - dropDownSize.height(),
        dropDownSize.width(), dropDownSize.height());
    const QRect area = Platform::WorkingArea(cellBounds);
    if (r.y() < area.y())
        r.moveTop(Bottom(cellBounds));
    if (Bottom(r) > Bottom(area))
        r.moveTop(area.y());
    fitHorizontally(r, area);
    return r;
}

QRect ControlPaint::BoundsInWorkingArea(const QRect& bounds)
{
    QRect r = bounds;
    const QRect area = Platform::WorkingArea(bounds);
    if (Bottom(r) > Bottom(area))
        r.moveTop(Bottom(area) - r.height());
    if (r.y() < area.y())
        r.moveTop(area.y());
    fitHorizontally(r, area);
    return r;
}

QRect ControlPaint::BoundsIntersectWorkingArea(const QRect& bounds)
{
    const int margin = Orvane::Application::DpiHelper::ToDevice(16);
    const QRect core = Platform::Inflate(bounds, -margin, -margin);
    if (intersectsWith(core, Platform::WorkingArea(bounds)))
        return bounds;
    return BoundsInWorkingArea(bounds);
}

} // namespace Orvane::Forms
