/*
 * Sizes, places and paints a one-line pop-up beside the mouse cursor. Show drives it: CursorOffset
 * and the pointer give the wanted corner, SizeFor measures a new text, and CalcBounds fits the
 * result into the working area. The text and the working area are kept between calls, so moving
 * the window with an unchanged text skips the measuring.
 */
#include "Forms/Controls/buttons/ToolTip.h"

#include "Forms/ControlPaint.h"
#include "host/DesktopServices.h"
#include "host/DpiHelper.h"
#include "host/MathFunctions.h"
#include "platform/CursorInfo.h"
#include "platform/Geometry.h"
#include "platform/Screens.h"
#include "platform/SystemColors.h"
#include "platform/TextRenderer.h"

#include <QCursor>
#include <QFontMetrics>
#include <QPainter>

#include <algorithm>

namespace Orvane::Forms::Controls {

using Orvane::Platform::Bottom;
using Orvane::Platform::Right;
using Orvane::Platform::TextFormatFlags;

namespace {

constexpr TextFormatFlags kTextFlags = TextFormatFlags::SingleLine | TextFormatFlags::VerticalCenter
    | TextFormatFlags::NoPrefix | TextFormatFlags::EndEllipsis;

} // namespace

ToolTip::ToolTip(QWidget* parent)
    : QWidget(parent, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::WindowDoesNotAcceptFocus)
{
    setObjectName(QStringLiteral("ToolTip"));
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFocusPolicy(Qt::NoFocus);
    resize(Application::DpiHelper::ToDevice(QSize(61, 25)));
    Application::DpiHelper::SetupDefaultFont(this);
}

ToolTip::~ToolTip() = default;

int ToolTip::CursorOffset()
{
    int offset = 0;
    if (const auto cursor = Platform::CurrentCursor()) {
        const int h = cursor->Size.height();
        double hotY = cursor->HotSpot.y();
        // The hot spot is rescaled when the image height differs from the truth size. With h 32,
        // truth 48 and a hot spot at 6, it becomes 4, and the result is 32 - 4 + 2 = 30. Without a
        // cursor the result is 2.
        const int truth = Tools::Cursors::ConvertToTruthSize(Application::MachineInfo::ScaleFactor(), h);
        if (truth != h && truth > 0)
            hotY = Math::Calc::Round(double(h) / truth * hotY);
        offset = h - static_cast<int>(hotY);
    }
    return offset + 2;
}

QRect ToolTip::CalcBounds(const QPoint& pointer, int offset, const QSize& size, const QRect& area)
{
    // With a pointer at y 1050, offset 20, height 25 and an area ending at 1080, the bottom would
    // be 1095, so the window flips up to 1050 - 20 - 25 = 1005. The top and left clamps come last,
    // so an oversized window keeps its top left corner visible.
    QRect r(QPoint(pointer.x(), pointer.y() + offset), size);
    if (Bottom(r) > Bottom(area))
        r.moveTop(pointer.y() - offset - size.height());
    if (Bottom(r) > Bottom(area))
        r.moveTop(Bottom(area) - r.height());
    if (r.y() < area.y())
        r.moveTop(area.y());
    if (Right(r) > Right(area))
        r.moveLeft(Right(area) - r.width());
    if (r.x() < area.x())
        r.moveLeft(area.x());
    return r;
}

QSize ToolTip::SizeFor(const QString& value, const QSize& largest) const
{
    const QSize frame = frameGeometry().size() - geometry().size();
    // One line: a text longer than the widest window is cut before it is measured.
    const QString shown = Platform::TextRenderer::CutToBounds(
        value, font(), QRect(0, 0, largest.width(), QFontMetrics(font()).height()));
    const QSize measured = Platform::TextRenderer::MeasureText(
        shown, font(), QSize(INT_MAX, INT_MAX), kTextFlags & ~TextFormatFlags::EndEllipsis);
    // The 6 pixels match the 3-pixel inset on each side in paintEvent.
    QSize size = measured + frame + QSize(6, 6);
    if (!largest.isEmpty())
        size = size.boundedTo(largest);
    return size;
}

void ToolTip::Show(const QString& value)
{
    const QPoint pointer = QCursor::pos();
    const int offset = CursorOffset();
    const QPoint topLeft(pointer.x(), pointer.y() + offset);
    if (workingArea.isEmpty() || !workingArea.contains(topLeft))
        workingArea = Platform::WorkingArea(QRect(topLeft, QSize(1, 1)));
    // An empty first text equals the initial member, so hasText is what forces the first sizing.
    if (!hasText || value != text) {
        text = value;
        hasText = true;
        resize(SizeFor(text, workingArea.size()));
        update();
    }
    setGeometry(CalcBounds(pointer, offset, size(), workingArea));
    show();
    repaint();
}

void ToolTip::paintEvent(QPaintEvent*)
{
    QPainter g(this);
    const QRect client = rect();
    ControlPaint::FillRectangle(g, client, Platform::SystemColors::Info());
    // The window has no frame of its own; a one-pixel edge stands in for the
    // tool-window border.
    ControlPaint::DrawRectangle(
        g, QRect(0, 0, client.width() - 1, client.height() - 1), Platform::SystemColors::WindowFrame());
    const QRect bounds = Platform::Inflate(client, -3, -3);
    // Cut again here, because SizeFor cuts to the full largest width before the padding is added
    // and the sum is bounded.
    Platform::TextRenderer::DrawText(g, Platform::TextRenderer::CutToBounds(text, font(), bounds), font(), bounds,
        Platform::SystemColors::InfoText(), kTextFlags);
}

} // namespace Orvane::Forms::Controls
