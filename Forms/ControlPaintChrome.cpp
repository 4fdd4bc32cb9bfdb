// Fills, frames, text items, tabs, the progress bar and the insert marker.
#include "Forms/ControlPaint.h"

#include "Forms/ControlPaintDetail.h"
#include "host/DpiHelper.h"
#include "platform/Geometry.h"
#include "platform/Renderers.h"
#include "platform/SystemColors.h"
#include "platform/TextRenderer.h"

#include <QPainter>
#include <QPen>

#include <algorithm>
#include <climits>
#include <cstdint>

namespace Orvane::Forms {

using ControlPaintDetail::DrawArcClockwise;
using ControlPaintDetail::OnePixelPen;
using ControlPaintDetail::PainterScope;
using ControlPaintDetail::SolidPen;
using Orvane::Application::DpiHelper;
using Platform::Bottom;
using Platform::Right;
using Platform::TextFormatFlags;

namespace {

// Measuring and drawing share these flags so that a size from MeasureTextItem fits what
// DrawTextItem paints. A flag that affects layout belongs here, not in kItemFormat alone.
constexpr TextFormatFlags kMeasureFormat = TextFormatFlags::VerticalCenter | TextFormatFlags::SingleLine
    | TextFormatFlags::NoPrefix | TextFormatFlags::EndEllipsis;
// The two added flags concern the painter's clip and translation, which exist just when drawing,
// so measuring does without them.
constexpr TextFormatFlags kItemFormat
    = kMeasureFormat | TextFormatFlags::PreserveGraphicsClipping | TextFormatFlags::PreserveGraphicsTranslateTransform;

TextFormatFlags itemFormat(ControlPaint::HorizontalAlignment align)
{
    // Left needs no flag of its own and is handled by the default case.
    switch (align) {
    case ControlPaint::HorizontalAlignment::Right:
        return kItemFormat | TextFormatFlags::Right;
    case ControlPaint::HorizontalAlignment::Center:
        return kItemFormat | TextFormatFlags::HorizontalCenter;
    default:
        return kItemFormat;
    }
}

} // namespace

// --- Fills and frames ---

void ControlPaint::FillRectangle(QPainter& graphics, const QRect& bounds, const QColor& color)
{
    // An invalid colour means "do not paint". Callers use this for optional backgrounds, and empty
    // rectangles such as a progress chunk of zero width need no check of their own.
    if (!color.isValid() || bounds.width() <= 0 || bounds.height() <= 0)
        return;
    graphics.fillRect(bounds, color);
}

void ControlPaint::FillPolygon(QPainter& graphics, const QPolygon& range, const QColor& color)
{
    if (!color.isValid() || range.isEmpty())
        return;
    // Pen and brush share one colour, so the outline pixels belong to the shape. The points are
    // therefore the outermost pixels themselves, which is why callers pass right - 1 and bottom -
    // 1.
    PainterScope scope(graphics, OnePixelPen(color), QBrush(color));
    graphics.drawPolygon(range);
    // Qt's aliased lines may leave out an end pixel; the corners are part of
    // the outline, so set them explicitly.
    graphics.drawPoints(range);
}

void ControlPaint::DrawRectangle(QPainter& graphics, const QRect& bounds, const QColor& color)
{
    // Zero is allowed because width and height are distances between the edge lines, not pixel
    // counts. The frame covers width + 1 columns, so a width of 0 still draws a vertical line.
    if (!color.isValid() || bounds.width() < 0 || bounds.height() < 0)
        return;
    PainterScope scope(graphics, OnePixelPen(color));
    graphics.drawRect(QRectF(bounds.x(), bounds.y(), bounds.width(), bounds.height()));
}

// Keeps the whole frame within bounds, whereas DrawRectangle reaches one pixel past the right and
// bottom. The width is in device pixels; callers that want it to follow the host scale must
// convert it first.
void ControlPaint::DrawRectangleInner(QPainter& graphics, const QRect& bounds, const QColor& color, int width)
{
    if (!color.isValid() || width <= 0)
        return;
    // For width 1 this shortens the rectangle by one, so bounds of 10 x 10 become a path of 9 x 9
    // that covers pixels 0 to 9.
    const QRect r(bounds.x() + width / 2, bounds.y() + width / 2, bounds.width() - width, bounds.height() - width);
    if (r.width() < 0 || r.height() < 0)
        return;
    if (width == 1) {
        DrawRectangle(graphics, r, color);
        return;
    }
    // A wide pen centred on the path of r lands inside bounds: fill the band
    // directly so odd and even widths stay inside exactly.
    const int left = bounds.x(), top = bounds.y(), right = Right(bounds), bottom = Bottom(bounds);
    const int w = std::min(width, std::max(0, bounds.width()));
    const int h = std::min(width, std::max(0, bounds.height()));
    // Four strips make up the frame. With width 3 in bounds of 20 x 10 at the origin they cover
    // rows 0 to 2, rows 7 to 9, columns 0 to 2 and columns 17 to 19.
    graphics.fillRect(QRect(left, top, bounds.width(), h), color);
    graphics.fillRect(QRect(left, bottom - h, bounds.width(), h), color);
    graphics.fillRect(QRect(left, top, w, bounds.height()), color);
    graphics.fillRect(QRect(right - w, top, w, bounds.height()), color);
}

void ControlPaint::DrawRectangleInner(QPainter& graphics, const QRect& bounds, const QColor& color)
{
    DrawRectangleInner(graphics, bounds, color, 1);
}

void ControlPaint::DrawIconButtonBorder(QPainter& graphics, const QRect& bounds, const QColor& color)
{
    // The line is one logical pixel thick, the same as the hover frame of the icon buttons, so
    // both match at any scale.
    DrawRectangleInner(graphics, bounds, color, DpiHelper::ToDevice(1));
}

void ControlPaint::DrawRoundedRectangle(
    QPainter& graphics, const QRect& bounds, int radius, const QColor& color, int width)
{
    if (!color.isValid() || width <= 0)
        return;
    // A negative radius counts as 0. The arcs are then skipped and the four lines alone form a
    // frame with square corners.
    const int r = std::max(0, radius);
    const int d = 2 * r;
    const int left = bounds.x(), top = bounds.y(), right = Right(bounds), bottom = Bottom(bounds);
    PainterScope scope(graphics, SolidPen(color, width));
    if (d > 0) {
        // The box of an arc is the full circle's square, of which a quarter is drawn clockwise.
        // Starting at 180, the top-left arc runs from the left edge up to the top edge.
        auto arc = [&](int x, int y, int start) { DrawArcClockwise(graphics, QRectF(x, y, d, d), start, 90); };
        arc(left, top, 180);
        arc(right - d, top, 270);
        arc(left, bottom - d, 90);
        arc(right - d, bottom - d, 0);
    }
    // The straight sides start where the arcs end, r away from the corners, and run one pixel
    // further at the far end. Right and bottom lie at x + width and y + height, so a caller that
    // wants the frame inside its area passes a rectangle one smaller.
    graphics.drawLine(QPoint(left, top + r), QPoint(left, bottom - r + 1));
    graphics.drawLine(QPoint(right, top + r), QPoint(right, bottom - r + 1));
    graphics.drawLine(QPoint(left + r, top), QPoint(right - r + 1, top));
    graphics.drawLine(QPoint(left + r, bottom), QPoint(right - r + 1, bottom));
}

// --- Text items ---

void ControlPaint::DrawTextItem(QPainter& graphics, const QString& text, const QFont& font, const QRect& bounds,
    const QColor& foreColor, const QColor& backColor, HorizontalAlignment align)
{
    // An invalid backColor skips the fill and leaves the text on whatever is already there.
    FillRectangle(graphics, bounds, backColor);
    DrawTextItem(graphics, text, font, bounds, foreColor, align);
}

void ControlPaint::DrawTextItem(QPainter& graphics, const QString& text, const QFont& font, const QRect& bounds,
    const QColor& foreColor, HorizontalAlignment align)
{
    Platform::TextRenderer::DrawText(graphics, text, font, bounds, foreColor, itemFormat(align));
}

void ControlPaint::DrawTextItem(QPainter& graphics, const QString& text, const QFont& font, const QRect& bounds,
    const QColor& foreColor, const QColor& backColor)
{
    DrawTextItem(graphics, text, font, bounds, foreColor, backColor, HorizontalAlignment::Left);
}

void ControlPaint::DrawTextItem(
    QPainter& graphics, const QString& text, const QFont& font, const QRect& bounds, const QColor& foreColor)
{
    DrawTextItem(graphics, text, font, bounds, foreColor, HorizontalAlignment::Left);
}

QSize ControlPaint::MeasureTextItem(const QString& text, const QFont& font)
{
    // The unlimited size keeps the text from being shortened by the ellipsis flag, so the result
    // is the natural size of the full line.
    return Platform::TextRenderer::MeasureText(text, font, QSize(INT_MAX, INT_MAX), kMeasureFormat);
}

// --- Tabs ---

void ControlPaint::DrawTabItem(QPainter& graphics, const QRect& bounds, const QColor& tabColor,
    const QColor& underColor, const QColor& edgeColor, TabAlignment alignment)
{
    // d is the edge thickness, c the size of the cut corners and t the distance from the outer to
    // the inner contour. t is one less than d because FillPolygon's outline adds a pixel: at
    // normal scale t is 0 and the edge is one pixel thick, at double scale t is 1 and it is two.
    const int d = DpiHelper::ToDevice(1);
    const int c = 2 * d;
    const int t = d - 1;
    const int L = bounds.x(), T = bounds.y(), R = Right(bounds), B = Bottom(bounds);
    // Points 0 to 5 run along the outer contour and 6 to 11 return along the inner one. The side
    // that joins the page stays open. The fills below rely on this numbering, so a new alignment
    // must keep it.
    QPoint p[12];
    switch (alignment) {
    case TabAlignment::Bottom:
        p[0] = { L, T };
        p[1] = { L, B - c - 1 };
        p[2] = { L + c, B - 1 };
        p[3] = { R - c - 1, B - 1 };
        p[4] = { R - 1, B - c - 1 };
        p[5] = { R - 1, T };
        p[6] = { R - t - 1, T };
        p[7] = { R - t - 1, B - t - c - 1 };
        p[8] = { R - t - c - 1, B - t - 1 };
        p[9] = { L + t + c, B - t - 1 };
        p[10] = { L + t, B - t - c - 1 };
        p[11] = { L + t, T };
        break;
    case TabAlignment::Left:
        p[0] = { R - 1, T };
        p[1] = { L + c, T };
        p[2] = { L, T + c };
        p[3] = { L, B - c - 1 };
        p[4] = { L + c, B - 1 };
        p[5] = { R - 1, B - 1 };
        p[6] = { R - 1, B - t - 1 };
        p[7] = { L + t + c, B - t - 1 };
        p[8] = { L + t, B - t - c - 1 };
        p[9] = { L + t, T + t + c };
        p[10] = { L + t + c, T + t };
        p[11] = { R - 1, T + t };
        break;
    case TabAlignment::Right:
        p[0] = { L, T };
        p[1] = { R - c - 1, T };
        p[2] = { R - 1, T + c };
        p[3] = { R - 1, B - c - 1 };
        p[4] = { R - c - 1, B - 1 };
        p[5] = { L, B - 1 };
        p[6] = { L, B - t - 1 };
        p[7] = { R - t - c - 1, B - t - 1 };
        p[8] = { R - t - 1, B - t - c - 1 };
        p[9] = { R - t - 1, T + t + c };
        p[10] = { R - t - c - 1, T + t };
        p[11] = { L, T + t };
        break;
    default: // Top
        // For bounds of 50 x 20 at the origin and normal scale, the outer contour is (0, 19), (0,
        // 2), (2, 0), (47, 0), (49, 2), (49, 19). There is no line along the bottom, where the tab
        // meets its page.
        p[0] = { L, B - 1 };
        p[1] = { L, T + c };
        p[2] = { L + c, T };
        p[3] = { R - c - 1, T };
        p[4] = { R - 1, T + c };
        p[5] = { R - 1, B - 1 };
        p[6] = { R - t - 1, B - 1 };
        p[7] = { R - t - 1, T + t + c };
        p[8] = { R - t - c - 1, T + t };
        p[9] = { L + t + c, T + t };
        p[10] = { L + t, T + t + c };
        p[11] = { L + t, B - 1 };
        break;
    }
    // Points 0, 1, 4 and 5 span the body, and 1 to 4 the band between the cut corners at the outer
    // end, which gets underColor.
    FillPolygon(graphics, QPolygon { p[0], p[1], p[4], p[5] }, tabColor);
    FillPolygon(graphics, QPolygon { p[1], p[2], p[3], p[4] }, underColor);
    // The edge must come last, since both fills also paint the pixels of the outer contour.
    FillPolygon(graphics, QPolygon(QList<QPoint>(std::begin(p), std::end(p))), edgeColor);
}

void ControlPaint::DrawTabItem(
    QPainter& graphics, const QRect& bounds, const QColor& tabColor, const QColor& edgeColor, TabAlignment alignment)
{
    DrawTabItem(graphics, bounds, tabColor, tabColor, edgeColor, alignment);
}

// --- Progress bar ---

QRect ControlPaint::GetProgressChunkBounds(const QRect& bounds, int value)
{
    // Leaves out the one-pixel frame that DrawProgressBar draws in its classic branch. If that
    // frame gets thicker, this inset has to follow.
    const QRect inner = Platform::Inflate(bounds, -1, -1);
    if (inner.width() <= 0 || inner.height() <= 0)
        return QRect(inner.x(), inner.y(), 0, std::max(0, inner.height()));
    // Rounded up, so any value above 0 shows. Values above 100 stop at the
    // end of the bar instead of painting over whatever lies beside it.
    const std::int64_t w = (static_cast<std::int64_t>(inner.width()) * value + 99) / 100;
    // With an inner width of 98, a value of 1 gives (98 + 99) / 100 = 1 pixel, 50 gives 49 and 0
    // gives 0. Negative values are clamped to 0. The product is formed in 64 bits so that a large
    // value cannot overflow before the clamp.
    return QRect(inner.x(), inner.y(), static_cast<int>(std::clamp<std::int64_t>(w, 0, inner.width())), inner.height());
}

void ControlPaint::DrawProgressBar(QPainter& graphics, const QRect& bounds, int value)
{
    const QRect chunk = GetProgressChunkBounds(bounds, value);
    if (Platform::ProgressBarRenderer::IsSupported()) {
        Platform::ProgressBarRenderer::DrawHorizontalBar(graphics, bounds);
        // The themed renderer is not called for an empty chunk; the classic branch leaves that
        // check to FillRectangle.
        if (chunk.width() > 0)
            Platform::ProgressBarRenderer::DrawHorizontalChunks(graphics, chunk);
    } else {
        DrawRectangleInner(graphics, bounds, Platform::SystemColors::ControlDark(), 1);
        FillRectangle(graphics, chunk, QColor(6, 176, 37));
    }
}

// --- Insert marker ---

void ControlPaint::DrawInsertLine(QPainter& graphics, const QRect& bounds, bool vertical, const QColor& color)
{
    const int L = bounds.x(), T = bounds.y(), R = Right(bounds), B = Bottom(bounds);
    if (vertical) {
        // k is three eighths of the width, rounded down, and sets both the depth and the length of
        // the flared ends. For bounds of 8 x 40 at the origin, k is 3: the marker is 8 wide at the
        // ends and narrows over three rows to a shaft in columns 3 and 4.
        const int k = static_cast<int>(bounds.width() * 0.125 * 3.0);
        FillPolygon(graphics,
            QPolygon { QPoint(L, T), QPoint(L + k, T + k), QPoint(L + k, B - k - 1), QPoint(L, B - 1),
                QPoint(R - 1, B - 1), QPoint(R - k - 1, B - k - 1), QPoint(R - k - 1, T + k), QPoint(R - 1, T) },
            color);
    } else {
        // The same shape turned on its side, so k comes from the height and the flares sit at the
        // left and right ends.
        const int k = static_cast<int>(bounds.height() * 0.125 * 3.0);
        FillPolygon(graphics,
            QPolygon { QPoint(L, T), QPoint(L + k, T + k), QPoint(R - k - 1, T + k), QPoint(R - 1, T),
                QPoint(R - 1, B - 1), QPoint(R - k - 1, B - k - 1), QPoint(L + k, B - k - 1), QPoint(L, B - 1) },
            color);
    }
}

} // namespace Orvane::Forms
