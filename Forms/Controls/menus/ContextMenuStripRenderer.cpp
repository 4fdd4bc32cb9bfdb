/*
 * Adds to the professional menu look what two-part split entries and sub-menu arrows need. The
 * background, text and image steps first check whether the entry is a split one, or one whose main
 * part is off, and hand the rest to the base step; the arrow step replaces the base one outright.
 * SplitMainBounds and SplitArrowBounds hold the geometry that the background step frames and
 * fills.
 */
#include "Forms/Controls/menus/ContextMenuStripRenderer.h"

#include "Forms/ControlPaint.h"
#include "Forms/Controls/menus/ToolStripSplitMenuItem.h"
#include "host/DpiHelper.h"
#include "platform/Geometry.h"
#include "platform/PlatformPaint.h"
#include "platform/SystemColors.h"
#include "platform/SystemInformation.h"

#include <QAction>
#include <QMenu>
#include <QPainter>
#include <QPolygon>

namespace Orvane::Forms::Controls {

namespace {

int border3D()
{
    return Platform::SystemInformation::Border3DSize().width();
}

// A split entry whose own command is off while the entry (its sub-menu) is on.
bool mainPartDisabled(const QAction* action)
{
    const auto* split = qobject_cast<const ToolStripSplitMenuItem*>(action);
    return split && split->isEnabled() && !split->ItemEnabled();
}

} // namespace

ContextMenuStripRenderer::ContextMenuStripRenderer(QObject* parent) : ToolStripProfessionalRenderer(parent)
{
}

// The entry's height is taken off the width to leave room for the arrow part. With a border of 2,
// a 200 x 22 entry gives x 2, width 200 - 2 - 2 - 22 = 174 and height 21.
QRect ContextMenuStripRenderer::SplitMainBounds(const QSize& entrySize)
{
    const int b = border3D();
    return QRect(b, 0, entrySize.width() - 2 - b - entrySize.height(), entrySize.height() - 1);
}

QRect ContextMenuStripRenderer::SplitArrowBounds(const QSize& entrySize)
{
    const int b = border3D();
    // Placed from the main part's right edge, so the two parts move together; the gap of 2 holds
    // the dividing line drawn while the entry is not highlighted.
    return QRect(Platform::Right(SplitMainBounds(entrySize)) + 2, 0, entrySize.height() - b, entrySize.height() - 1);
}

void ContextMenuStripRenderer::OnRenderMenuItemBackground(ToolStripItemRenderEventArgs& e) const
{
    const auto* split = qobject_cast<const ToolStripSplitMenuItem*>(e.Item);
    if (!split) {
        ToolStripProfessionalRenderer::OnRenderMenuItemBackground(e);
        return;
    }
    const ProfessionalColorTable colors = ColorTable(e.ToolStrip);
    QRect main = SplitMainBounds(e.Size);
    QRect arrow = SplitArrowBounds(e.Size);
    if (e.Selected) {
        const bool enabled = split->isEnabled();
        // While the main part is not itself selected, only the arrow part is framed; a disabled
        // entry gets both frames and returns before the fills.
        if (split->ItemSelected() || !enabled)
            ControlPaint::DrawRectangle(e.Graphics, main, colors.MenuItemBorder);
        ControlPaint::DrawRectangle(e.Graphics, arrow, colors.MenuItemBorder);
        if (!enabled)
            return;
        main = QRect(main.x() + 1, main.y() + 1, main.width() - 1, main.height() - 1);
        arrow = QRect(arrow.x() + 1, arrow.y() + 1, arrow.width() - 1, arrow.height() - 1);
        const QColor fill = colors.MenuItemSelectedGradientBegin == colors.MenuItemSelectedGradientEnd
            ? colors.MenuItemSelectedGradientBegin
            : colors.MenuItemSelected;
        if (split->ItemSelected() && split->ItemEnabled())
            ControlPaint::FillRectangle(e.Graphics, main, fill);
        ControlPaint::FillRectangle(e.Graphics, arrow, fill);
    } else {
        // The line between the two parts.
        const int x = Platform::Right(main) + 1;
        e.Graphics.save();
        e.Graphics.setPen(colors.SeparatorDark);
        e.Graphics.drawLine(x, main.top() + 1, x, Platform::Bottom(main) - 1);
        e.Graphics.restore();
    }
}

void ContextMenuStripRenderer::OnRenderItemText(ToolStripItemTextRenderEventArgs& e) const
{
    if (!mainPartDisabled(e.Item)) {
        ToolStripProfessionalRenderer::OnRenderItemText(e);
        return;
    }
    // DrawMenuItem sends caption and shortcut through this step separately, so both turn grey. The
    // colour is put back because the arguments belong to the caller.
    const QColor color = e.TextColor;
    e.TextColor = Platform::SystemColors::GrayText();
    ToolStripProfessionalRenderer::OnRenderItemText(e);
    e.TextColor = color;
}

void ContextMenuStripRenderer::OnRenderItemImage(ToolStripItemImageRenderEventArgs& e) const
{
    if (!mainPartDisabled(e.Item) || e.Image.isNull()) {
        ToolStripProfessionalRenderer::OnRenderItemImage(e);
        return;
    }
    // The entry as a whole is enabled here, so the base step would draw the image in full colour.
    Platform::PlatformPaint::DrawImageDisabled(
        e.Graphics, e.Image, e.ImageRectangle.x(), e.ImageRectangle.y(), Platform::SystemColors::Menu());
}

void ContextMenuStripRenderer::OnRenderArrow(ToolStripArrowRenderEventArgs& e) const
{
    // Works from the entry's size and the border, not from ArrowRectangle or ArrowColor. At scale
    // 1 with a border of 2 and height 22, the tip is at y 2 + 18 / 2 = 11 and h is 4.
    const int b = border3D();
    const QRect r(b, b, e.Size.width() - 2 * b, e.Size.height() - 2 * b);
    const int x = Platform::Right(r) - r.height() / 2 + Application::DpiHelper::ToDevice(2);
    const int y = r.y() + r.height() / 2;
    const int h = (Application::DpiHelper::ToDevice(9) - 1) / 2;
    ControlPaint::FillPolygon(e.Graphics, QPolygon({ QPoint(x, y), QPoint(x - h, y - h), QPoint(x - h, y + h) }),
        Platform::SystemColors::MenuText());
}

} // namespace Orvane::Forms::Controls
