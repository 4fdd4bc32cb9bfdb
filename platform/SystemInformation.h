#pragma once

#include <QFont>
#include <QSize>

namespace Orvane::Platform {

// The window system's metrics, read from the active style in one place.
class SystemInformation {
public:
    // Width of a vertical scroll bar (and height of a horizontal one).
    static int VerticalScrollBarWidth();
    static int HorizontalScrollBarHeight();
    // Thickness of a plain one-line border.
    static QSize BorderSize();
    // Thickness of a sunken or raised three-dimensional border.
    static QSize Border3DSize();
    // Pixels the pointer may move before a press becomes a drag.
    static QSize DragSize();
    // Double-click interval and caret blink interval, in milliseconds.
    static int DoubleClickTime();
    static int CaretBlinkTime();
};

// The window system's fonts.
class SystemFonts {
public:
    // The default font of controls (the application font).
    static QFont DefaultFont();
};

} // namespace Orvane::Platform
