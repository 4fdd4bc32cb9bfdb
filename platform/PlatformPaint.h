#pragma once

#include <QColor>
#include <QFlags>
#include <QPixmap>
#include <QRect>

class QPainter;

namespace Orvane::Platform {

// The window system's classic (unthemed) button state flags.
enum class ClassicButtonState {
    Normal = 0,
    Inactive = 0x100,
    Pushed = 0x200,
    Checked = 0x400,
    Flat = 0x4000,
    All = 0x4700,
};
Q_DECLARE_FLAGS(ClassicButtonStates, ClassicButtonState)
Q_DECLARE_OPERATORS_FOR_FLAGS(ClassicButtonStates)

// RaisedOuter is the one-pixel outer edge of a raised border alone.
enum class Border3DStyle { Raised, Sunken, Etched, Bump, Flat, RaisedOuter };

// The window system's own drawing of classic elements, focus cues and greyed
// images, for the cases where no themed renderer applies.
class PlatformPaint {
public:
    // A three-dimensional border covering `bounds`.
    static void DrawBorder3D(QPainter& painter, const QRect& bounds, Border3DStyle style = Border3DStyle::Sunken);
    // The window system's light and dark shades of a colour (half way to
    // white, half way to black in lightness), as 3-D edges use them.
    static QColor Light(const QColor& color);
    static QColor Dark(const QColor& color);
    // The classic combo box drop-down button with its arrow.
    static void DrawComboButton(QPainter& painter, const QRect& bounds, ClassicButtonStates state);
    // The dotted focus cue inside `bounds`, in a colour that shows on `backColor`.
    static void DrawFocusRectangle(
        QPainter& painter, const QRect& bounds, const QColor& foreColor, const QColor& backColor);
    static void DrawFocusRectangle(QPainter& painter, const QRect& bounds);
    // The image greyed out as for a disabled control, at (x, y).
    static void DrawImageDisabled(QPainter& painter, const QPixmap& image, int x, int y, const QColor& background);
    static QPixmap DisabledImage(const QPixmap& image);

    // A huge `bounds` (more than 4096 pixels on a side) cut down to the
    // painter's device plus `margin` on every side, so that the style never
    // renders or caches a part far beyond the device. Other rectangles are
    // returned unchanged.
    static QRect VisiblePart(const QPainter& painter, const QRect& bounds, int margin = 16);
};

} // namespace Orvane::Platform
