#pragma once

#include <QRect>

namespace Orvane::Platform {

// The working area (screen minus task bars) of the screen that holds most of
// a rectangle in global coordinates. A fixed area installed with
// SetWorkingAreaOverride answers for every rectangle instead (tests, and the
// offscreen platform whose single screen is small).
QRect WorkingArea(const QRect& globalRect);
// An empty rectangle removes the override.
void SetWorkingAreaOverride(const QRect& area);
QRect WorkingAreaOverride();

} // namespace Orvane::Platform
