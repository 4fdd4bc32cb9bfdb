/*
 * Draws details-view cells whose texts mix plain runs with inline links, and turns a press and
 * release on the same cell's link into LinkClick. Drawing and hit testing both start at TextStart,
 * end at the cell's right edge and use the same two measures, so a point is tested against the
 * layout that was painted. Cutting, placing and parsing the text is left to the LinkedText
 * functions. The mouse handlers remember the pressed cell and skip link handling while rows or
 * headers are being dragged.
 */
#include "Forms/Controls/lists/LinkedListView.h"

#include "Forms/ControlPaint.h"
#include "platform/Geometry.h"
#include "platform/SystemColors.h"

#include <QFontMetricsF>
#include <QMouseEvent>
#include <QPainter>

namespace Orvane::Forms::Controls {

using Orvane::Platform::Bottom;
using Orvane::Platform::ListViewItemState;
using Orvane::Platform::Right;

LinkedListView::LinkedListView(QWidget* parent) : ListView(parent)
{
    // Drawing and hit testing below work on columns and sub-item rectangles, hence the details
    // view.
    SetOwnerDraw(true);
    SetView(Platform::View::Details);
}

QFont LinkedListView::LinkFont() const
{
    QFont f = font();
    f.setUnderline(true);
    return f;
}

LinkedText::Measure LinkedListView::PlainMeasure() const
{
    // The metrics are held by value, so the returned function outlives this call but keeps the
    // font it was made with; fetch a new one after a font change.
    return [fm = QFontMetricsF(font())](QStringView s) { return fm.horizontalAdvance(s.toString()); };
}

LinkedText::Measure LinkedListView::LinkMeasure() const
{
    return [fm = QFontMetricsF(LinkFont())](QStringView s) { return fm.horizontalAdvance(s.toString()); };
}

// Only column 0 is shifted: one image width per indent level and one more for an image. With
// 16-pixel images, indent 2 and an image key, a cell at x 10 gives 10 + 32 + 16 = 58. Without a
// small image list the width counts as 0.
int LinkedListView::TextStart(int index, int column, const QRect& cell) const
{
    int x = cell.x();
    if (column != 0)
        return x;
    const Platform::ListViewItem& item = Items().Item(index);
    const int imageWidth = SmallImageList() ? SmallImageList()->ImageSize().width() : 0;
    if (item.IndentCount > 0)
        x += item.IndentCount * imageWidth;
    if (!item.ImageKey.isEmpty() || item.ImageIndex >= 0)
        x += imageWidth;
    return x;
}

void LinkedListView::OnDrawColumnHeader(Platform::DrawListViewColumnHeaderEventArgs& e)
{
    e.SetDrawDefault(true);
    ListView::OnDrawColumnHeader(e);
}

void LinkedListView::OnScroll(int dx, int dy)
{
    // Grid lines would be torn by a partial repaint.
    if (GridLines())
        viewport()->update();
    ListView::OnScroll(dx, dy);
}

// Paints in layers, each over the one before: background, selection, grid lines, image, text.
// Changing the order would hide the earlier parts.
void LinkedListView::OnDrawOriginalSubItem(Platform::DrawListViewSubItemEventArgs& e)
{
    QPainter& g = e.Graphics();
    const QRect cell = e.Bounds();
    const Platform::ListViewItem& item = e.Item();
    const bool selected = e.ItemState().testFlag(ListViewItemState::Selected);
    const bool focused = hasFocus();

    if (isEnabled())
        e.DrawBackground();
    else
        ControlPaint::FillRectangle(g, cell, Platform::SystemColors::Control());
    if (selected) {
        if (focused)
            ControlPaint::FillRectangle(g, cell, Platform::SystemColors::Highlight());
        else if (!HideSelection())
            ControlPaint::FillRectangle(g, cell, Platform::SystemColors::Control());
    }
    if (GridLines()) {
        const QRect r = cell.translated(0, -1);
        g.setPen(Platform::SystemColors::Control());
        g.drawLine(r.x(), Bottom(r), Right(r), Bottom(r));
        g.drawLine(Right(r), r.y(), Right(r), Bottom(r));
    }

    if (e.ColumnIndex() == 0) {
        const int imageWidth = SmallImageList() ? SmallImageList()->ImageSize().width() : 0;
        int x = cell.x() + (item.IndentCount > 0 ? item.IndentCount * imageWidth : 0);
        if (!item.ImageKey.isEmpty() || item.ImageIndex >= 0) {
            const QPixmap image = ItemImage(item, false);
            if (!image.isNull())
                g.drawPixmap(x, cell.y(), image);
        }
    }
    const double start = TextStart(e.ItemIndex(), e.ColumnIndex(), cell);
    const QList<LinkedText::Segment> segments = LinkedText::Split(e.SubItem());
    const auto placed = LinkedText::Place(segments, start, Right(cell), PlainMeasure(), LinkMeasure());
    const QFont plainFont = font();
    const QFont linkFont = LinkFont();
    const QColor highlightText = Platform::SystemColors::HighlightText();
    // The clip is intersected, so a narrower clip already set stays in force; the restore also
    // undoes the font and pen changes of the loop.
    g.save();
    g.setClipRect(cell, Qt::IntersectClip);
    for (const LinkedText::PlacedSegment& p : placed) {
        const bool link = segments[p.Index].IsLink;
        const QFont& f = link ? linkFont : plainFont;
        const QFontMetricsF fm(f);
        const double textHeight = fm.height();
        // Centres the line and lets it run to the cell's bottom: a cell at y 100, 20 high, with
        // 14-pixel text gives top 103 and height 17.
        const double top = cell.y() + (cell.height() - textHeight) * 0.5;
        const double height = cell.height() - (cell.height() - textHeight) * 0.5;
        // The room left in the column, not the measured width, so a run that is too long gets an
        // ellipsis. Positions never decrease, so once no room is left the later segments have none
        // either.
        const double width = e.Header().Width - (p.X - cell.x());
        if (width <= 0)
            break;
        QColor color = link ? Platform::SystemColors::HotTrack() : e.ForeColor();
        if (selected && focused)
            color = highlightText;
        g.setFont(f);
        g.setPen(color);
        g.drawText(QRectF(p.X, top, width, height), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine,
            fm.elidedText(p.Shown, Qt::ElideRight, width));
    }
    g.restore();
}

std::optional<LinkedListView::LinkClickEventArg> LinkedListView::LinkAt(const QPoint& point) const
{
    const int index = GetItemAt(point.x(), point.y());
    if (index < 0)
        return std::nullopt;
    for (int c = 0; c < Columns().Count(); ++c) {
        const QRect cell = GetSubItemRect(index, c);
        if (!Platform::Contains(cell, point))
            continue;
        const Platform::ListViewItem& item = Items().Item(index);
        const auto link = LinkedText::HitTest(
            item.SubItemText(c), TextStart(index, c, cell), Right(cell), point.x(), PlainMeasure(), LinkMeasure());
        if (!link)
            return std::nullopt;
        // The item is copied, so the argument does not depend on the row still existing while a
        // LinkClick handler runs.
        return LinkClickEventArg { item, index, item.SubItemText(c), c, link->Text, link->Arg };
    }
    return std::nullopt;
}

// Notes the cell before the base class acts on the press. Any button is recorded here; the release
// accepts only the left one.
void LinkedListView::mousePressEvent(QMouseEvent* e)
{
    const QPoint p = e->position().toPoint();
    pressedItem = GetItemAt(p.x(), p.y());
    pressedColumn = -1;
    for (int c = 0; pressedItem >= 0 && c < Columns().Count(); ++c) {
        if (Platform::Contains(GetSubItemRect(pressedItem, c), p))
            pressedColumn = c;
    }
    ListView::mousePressEvent(e);
}

void LinkedListView::mouseMoveEvent(QMouseEvent* e)
{
    QPointer<LinkedListView> self(this);
    ListView::mouseMoveEvent(e);
    if (!self || IsRowsMoving() || IsHeaderMouseActive())
        return;
    const QPoint p = e->position().toPoint();
    if (IsOnHeader(p))
        return;
    viewport()->setCursor(LinkAt(p) ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

void LinkedListView::mouseReleaseEvent(QMouseEvent* e)
{
    // Read before the base call, which may end the drag; a release that finishes a drag must not
    // count as a click.
    const bool dragging = IsRowsMoving() || IsHeaderMouseActive();
    const int item = pressedItem, column = pressedColumn;
    pressedItem = pressedColumn = -1;
    QPointer<LinkedListView> self(this);
    ListView::mouseReleaseEvent(e);
    if (!self || dragging || e->button() != Qt::LeftButton || item < 0)
        return;
    const auto link = LinkAt(e->position().toPoint());
    // A click: pressed and released on the same cell.
    if (link && link->ItemIndex == item && link->ColumnIndex == column)
        emit LinkClick(*link);
}

} // namespace Orvane::Forms::Controls
