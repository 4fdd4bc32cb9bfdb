/*
 * Paints classic borders, combo buttons, dotted focus cues and greyed images from the application
 * palette, the system colours and the current style. The functions are static and keep no state
 * between calls, so a palette change shows at the next drawing. VisiblePart stands apart: it
 * paints nothing but limits how much of a huge rectangle others have to paint, as the focus cue
 * does here.
 */
#include "platform/PlatformPaint.h"

#include "platform/SystemColors.h"

#include <QApplication>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>
#include <qdrawutil.h>

#include <algorithm>

namespace Orvane::Platform {

QRect PlatformPaint::VisiblePart(const QPainter& painter, const QRect& bounds, int margin)
{
    // Ordinary sizes are never touched, so partial repaints and full ones
    // render a part identically; only absurd sizes are cut to the device.
    constexpr int kOrdinary = 4096;
    const QPaintDevice* device = painter.device();
    if (!device || bounds.isEmpty() || (bounds.width() <= kOrdinary && bounds.height() <= kOrdinary))
        return bounds;
    // A transform that cannot be inverted, such as a scale by zero, gives no way back from the
    // device to the coordinates of the bounds, so they stay uncut.
    bool invertible = false;
    const QTransform inverse = painter.worldTransform().inverted(&invertible);
    if (!invertible)
        return bounds;
    // The device area is mapped back into the painter's coordinates. With an 800 by 600 device, a
    // translation of 100 to the right and a margin of 16, the limit runs from x = -116 to 716, so
    // bounds at x = 0 that are 10000 wide come back 716 wide.
    const QRect visible = inverse.mapRect(QRect(0, 0, device->width(), device->height()));
    const QRect limit = visible.adjusted(-margin, -margin, margin, margin);
    if (limit.contains(bounds))
        return bounds;
    // The margin puts a cut edge outside the device, so a border drawn along it stays out of
    // sight. The result is empty when the bounds lie wholly beyond the limit, which callers must
    // check.
    return bounds.intersected(limit);
}

void PlatformPaint::DrawBorder3D(QPainter& painter, const QRect& bounds, Border3DStyle style)
{
    if (bounds.isEmpty())
        return;
    const QPalette pal = QApplication::palette();
    switch (style) {
    case Border3DStyle::Raised:
        qDrawWinPanel(&painter, bounds, pal, false);
        break;
    case Border3DStyle::Sunken:
        qDrawWinPanel(&painter, bounds, pal, true);
        break;
    case Border3DStyle::Etched:
        // Sunken shading with one-pixel lines reads as a groove; the same call with the flag
        // false, for Bump, reads as a ridge.
        qDrawShadeRect(&painter, bounds, pal, true, 1, 0);
        break;
    case Border3DStyle::Bump:
        qDrawShadeRect(&painter, bounds, pal, false, 1, 0);
        break;
    case Border3DStyle::Flat:
        qDrawPlainRect(&painter, bounds, SystemColors::ControlDark(), 1);
        break;
    case Border3DStyle::RaisedOuter: {
        // Light edge at the top and left, dark shadow at the bottom and right.
        const int l = bounds.x(), t = bounds.y();
        // These are the last pixels inside the bounds: x = 0 with width 10 gives r = 9.
        const int r = bounds.x() + bounds.width() - 1, b = bounds.y() + bounds.height() - 1;
        painter.fillRect(QRect(l, t, bounds.width(), 1), SystemColors::ControlLight());
        painter.fillRect(QRect(l, t, 1, bounds.height()), SystemColors::ControlLight());
        // The dark edges are painted after the light ones and so own the bottom-left and top-right
        // corners.
        painter.fillRect(QRect(l, b, bounds.width(), 1), SystemColors::ControlDarkDark());
        painter.fillRect(QRect(r, t, 1, bounds.height()), SystemColors::ControlDarkDark());
        break;
    }
    }
}

QColor PlatformPaint::Light(const QColor& color)
{
    float h = 0, s = 0, l = 0, a = 0;
    color.toHsl().getHslF(&h, &s, &l, &a);
    // Moves lightness half of the remaining way to white: 0.4 becomes 0.7, and 1 stays 1. Hue,
    // saturation and alpha are kept.
    return QColor::fromHslF(h, s, l + (1.0f - l) * 0.5f, a).toRgb();
}

QColor PlatformPaint::Dark(const QColor& color)
{
    float h = 0, s = 0, l = 0, a = 0;
    color.toHsl().getHslF(&h, &s, &l, &a);
    // Halves the lightness, so 0.6 becomes 0.3 and black stays black.
    return QColor::fromHslF(h, s, l * 0.5f, a).toRgb();
}

void PlatformPaint::DrawComboButton(QPainter& painter, const QRect& bounds, ClassicButtonStates state)
{
    if (bounds.isEmpty())
        return;
    const QPalette pal = QApplication::palette();
    const bool pushed = state.testFlag(ClassicButtonState::Pushed);
    const bool inactive = state.testFlag(ClassicButtonState::Inactive);
    const QBrush face(SystemColors::Control());
    if (state.testFlag(ClassicButtonState::Flat)) {
        painter.fillRect(bounds, face);
        qDrawPlainRect(&painter, bounds, SystemColors::ControlDark(), 1);
    } else {
        qDrawWinButton(&painter, bounds, pal, pushed, &face);
    }
    // A small solid down arrow, one pixel lower and to the right while pushed.
    const int shift = pushed ? 1 : 0;
    // The arrow scales with the shorter side. A 17 by 17 button gives half = 2: the top edge runs
    // from cx - 3 to cx + 3 at cy - 1, and the tip is at cy + 2. The minimum of 1 keeps an arrow
    // on tiny buttons.
    const int half = std::max(1, std::min(bounds.width(), bounds.height()) / 6);
    const int cx = bounds.x() + bounds.width() / 2 + shift;
    const int cy = bounds.y() + bounds.height() / 2 + shift;
    const QPolygon arrow { QPoint(cx - half * 2 + 1, cy - half + 1), QPoint(cx + half * 2 - 1, cy - half + 1),
        QPoint(cx, cy + half) };
    const QColor color = inactive ? SystemColors::GrayText() : SystemColors::ControlText();
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(color);
    painter.setBrush(color);
    painter.drawPolygon(arrow);
    painter.restore();
}

void PlatformPaint::DrawFocusRectangle(
    QPainter& painter, const QRect& bounds, const QColor& foreColor, const QColor& backColor)
{
    if (bounds.width() <= 0 || bounds.height() <= 0)
        return;
    // Dotted like the window system's cue; the colour must show on the back.
    QColor color = foreColor;
    // A missing foreground, or one equal to the background, is replaced by white on a dark back
    // and black otherwise. Navy on navy has a lightness of about 0.25 and so gets white dots.
    if (!color.isValid() || (backColor.isValid() && color.rgb() == backColor.rgb()))
        color = backColor.isValid() && backColor.lightnessF() < 0.5 ? QColor(Qt::white) : QColor(Qt::black);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    const int l = bounds.x(), t = bounds.y();
    const int r = bounds.x() + bounds.width() - 1, b = bounds.y() + bounds.height() - 1;
    // Only the dots the painter can show are set.
    const QRect seen = VisiblePart(painter, bounds, 1);
    if (seen.isEmpty()) {
        painter.restore();
        return;
    }
    // The pattern depends on absolute coordinates, not on where the loops start, so dots from
    // separate partial repaints line up: (0, 0) is set, (1, 0) is not.
    auto dot = [&](int x, int y) {
        if (((x + y) & 1) == 0)
            painter.fillRect(QRect(x, y, 1, 1), color);
    };
    for (int x = std::max(l, seen.x()); x <= std::min(r, seen.x() + seen.width() - 1); ++x) {
        dot(x, t);
        // A rectangle one pixel high has a single row, which must not be painted twice or a
        // translucent colour would come out darker.
        if (b != t)
            dot(x, b);
    }
    // The rows t and b already include the corners, so the sides run strictly between them.
    for (int y = std::max(t + 1, seen.y()); y < std::min(b, seen.y() + seen.height()); ++y) {
        dot(l, y);
        if (r != l)
            dot(r, y);
    }
    painter.restore();
}

void PlatformPaint::DrawFocusRectangle(QPainter& painter, const QRect& bounds)
{
    DrawFocusRectangle(painter, bounds, SystemColors::WindowText(), SystemColors::Window());
}

QPixmap PlatformPaint::DisabledImage(const QPixmap& image)
{
    if (image.isNull())
        return image;
    QStyleOption opt;
    opt.palette = QApplication::palette();
    // The style produces the grey version, so disabled images match the other disabled parts it
    // draws.
    return QApplication::style()->generatedIconPixmap(QIcon::Disabled, image, &opt);
}

void PlatformPaint::DrawImageDisabled(QPainter& painter, const QPixmap& image, int x, int y, const QColor&)
{
    if (image.isNull())
        return;
    painter.drawPixmap(x, y, DisabledImage(image));
}

} // namespace Orvane::Platform
