#pragma once

#include <QPoint>
#include <QSize>

#include <optional>

namespace Orvane::Platform {

// The image size and hot spot of a cursor, in logical pixels.
struct CursorInfo {
    QSize Size;
    QPoint HotSpot;
};

// The cursor shown right now: the application's override cursor, else the
// cursor of the widget under the pointer, else the arrow. Qt does not expose
// the images of the system's shape cursors; they count as 32 x 32 with the
// hot spot where the window system puts it for the shape.
std::optional<CursorInfo> CurrentCursor();

} // namespace Orvane::Platform
