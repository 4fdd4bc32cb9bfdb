#pragma once

#include <QColor>

namespace Orvane::Platform {

// The window system's named colours, taken from the active style's palette
// so that every control agrees with the themed parts around it.
class SystemColors {
public:
    static QColor Control(); // button face
    static QColor ControlText(); // text on a button face
    static QColor ControlDark(); // shadow of a three-dimensional element
    static QColor ControlDarkDark(); // dark shadow
    static QColor ControlLight(); // light edge
    static QColor ControlLightLight(); // highlight edge
    static QColor GrayText(); // disabled text
    static QColor Window(); // text box and list background
    static QColor WindowText(); // text in a window
    static QColor Highlight(); // selected item background
    static QColor HighlightText(); // selected item text
    static QColor HotTrack(); // hot-tracked item text
    static QColor Info(); // tooltip background
    static QColor InfoText(); // tooltip text
    static QColor WindowFrame(); // thin frame around windows
    static QColor Menu(); // pop-up menu background
    static QColor MenuText(); // text in a pop-up menu
    static QColor ActiveCaption(); // title bar of the active window (a light tint of the highlight)
};

} // namespace Orvane::Platform
