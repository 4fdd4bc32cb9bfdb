/*
 * Adds a fill handle, row moving by drag or by two buttons, and host-controlled clicks to the
 * platform grid. OnCellMouseDown decides what a left press on a cell becomes: a pending click, a
 * fill drag, an armed drag or a plain platform selection. While a fill drag or row drag runs, the
 * mouse overrides feed it and keep the events from the platform. The selected block is cached in
 * four fields, which have to be refreshed by UpdateSelectedIndex whenever selection, rows or
 * columns change, because painting and fill drags read them. Cell geometry is worked out in client
 * coordinates, so viewport positions are converted first. Handlers may delete the grid, hence the
 * QPointer checks after events are raised.
 */
#include "Forms/Controls/grid/DataGridView.h"

#include "Forms/ControlPaint.h"
#include "Forms/Controls/buttons/FlatButton.h"
#include "Forms/Controls/grid/DataGridViewRowDivideNumberSorter.h"
#include "Forms/Controls/grid/GridDetail.h"
#include "host/DpiHelper.h"
#include "host/MathFunctions.h"
#include "host/Services.h"
#include "platform/Exceptions.h"
#include "platform/Geometry.h"
#include "platform/SystemColors.h"
#include "platform/SystemInformation.h"
#include "platform/TextRenderer.h"

#include <QComboBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>

#include <algorithm>

namespace Orvane::Forms::Controls {

using Orvane::Application::DpiHelper;
using Platform::Bottom;
using Platform::Right;
using Platform::SystemColors;
using Platform::TextFormatFlags;

namespace {

// Whether every cell of `rect` (rows top..bottom, columns left..right) lies
// in one of the ranges: band by band, the ranges covering a band must join
// into the whole width.
bool Covers(const QItemSelection& ranges, int top, int bottom, int left, int right)
{
    // The top and bottom edges of the ranges cut the rectangle into bands of rows. Within a band
    // no range starts or ends, so each range either spans it whole or misses it. Rows 0..3 with
    // ranges on rows 0-1 and 2-3 give the edges 0, 2, 4 and so the bands 0..1 and 2..3.
    std::vector<int> edges { top, bottom + 1 };
    for (const QItemSelectionRange& r : ranges) {
        edges.push_back(std::clamp(r.top(), top, bottom + 1));
        // Edges are half-open, hence the + 1. Clamping turns ranges outside the rectangle into
        // copies of its own border edges, which unique removes below.
        edges.push_back(std::clamp(r.bottom() + 1, top, bottom + 1));
    }
    std::sort(edges.begin(), edges.end());
    edges.erase(std::unique(edges.begin(), edges.end()), edges.end());
    for (size_t i = 0; i + 1 < edges.size(); ++i) {
        const int y0 = edges[i], y1 = edges[i + 1] - 1;
        std::vector<std::pair<int, int>> spans;
        for (const QItemSelectionRange& r : ranges) {
            if (r.top() <= y0 && r.bottom() >= y1)
                spans.emplace_back(r.left(), r.right());
        }
        std::sort(spans.begin(), spans.end());
        // `reached` is the first column not yet covered. With columns 0..4 and spans 0-1 and 3-4
        // it stops at 2, since 3 > 2 leaves a gap, and 2 <= 4 means the band is not covered.
        int reached = left;
        for (const auto& [a, b] : spans) {
            if (a > reached)
                break;
            // A span can lie wholly within an earlier one, so the maximum keeps `reached` from
            // going back.
            reached = std::max(reached, b + 1);
        }
        if (reached <= right)
            return false;
    }
    return true;
}

// The first run of consecutive indexes in an ascending list; false when a
// further index follows the run.
bool SingleRun(const QList<int>& sorted, int& start, int& length)
{
    // An empty list leaves both outputs untouched, so callers set them beforehand.
    if (sorted.isEmpty())
        return false;
    start = sorted.first();
    int end = start;
    for (qsizetype i = 1; i < sorted.size(); ++i) {
        // The list must be ascending. 3, 4, 5 gives start 3 and length 3, while 3, 5 fails at the
        // second item, and so would a repeated index.
        if (sorted[i] != end + 1)
            return false;
        end = sorted[i];
    }
    length = end - start + 1;
    return true;
}

void FillBand(QPainter& g, const QRect& r, const QColor& c)
{
    // Bands and dots are computed from clipped edges and can come out empty or negative; those are
    // dropped here so that callers need no checks.
    if (r.width() > 0 && r.height() > 0)
        g.fillRect(r, c);
}

// A 2-pixel dotted line (2 on, 2 off) from a to b, horizontal or vertical.
void DottedLine(QPainter& g, int x0, int y0, int x1, int y1, const QColor& c)
{
    // Equal y values mean a horizontal line; anything else is drawn vertically at x0, and x1 is
    // ignored. The end is exclusive and the last dot is cut to fit: from 0 to 9 the dots start at
    // 0, 4 and 8 and are 2, 2 and 1 pixels long.
    if (y0 == y1) {
        for (int x = std::min(x0, x1); x < std::max(x0, x1); x += 4)
            FillBand(g, QRect(x, y0 - 1, std::min(2, std::max(x0, x1) - x), 2), c);
    } else {
        for (int y = std::min(y0, y1); y < std::max(y0, y1); y += 4)
            FillBand(g, QRect(x0 - 1, y, 2, std::min(2, std::max(y0, y1) - y)), c);
    }
}

} // namespace

DataGridView::DataGridView(QWidget* parent)
    : PlatformDataGridView(parent), dragAutoFillDisableColumns(this), drag(this, *this)
{
    // Lengths follow the host scale as the form would scale them.
    SetColumnHeadersHeightSizeMode(DataGridViewColumnHeadersHeightSizeMode::DisableResizing);
    SetColumnHeadersHeight(DpiHelper::ToDevice(20));
    SetRowTemplateHeight(DpiHelper::ToDevice(20));
    SetRowHeadersWidth(DpiHelper::ToDevice(41));
    SetColumnHeadersWrapMode(DataGridViewTriState::False);
}

DataGridView::~DataGridView() = default;

// --- Properties ---

void DataGridView::SetEnabledDragAutoFillMode(DataGridViewDragAutoFillMode mode)
{
    if (mode == dragAutoFillMode)
        return;
    dragAutoFillMode = mode;
    // SelectedArea reads the cached fields as soon as the mode is not Off, so they must be filled
    // now and not at the next selection change. Going to Off empties them.
    UpdateSelectedIndex();
    viewport()->update();
}

void DataGridView::SetRowsUpButton(FlatButton* button)
{
    moveButtons.SetUp(button, this, [this] { OnRowsButtonClick(true); });
    // Gives the newly attached button its enabled state at once; otherwise it would wait for the
    // next selection or row change.
    SetEnableUpDownButton();
}

void DataGridView::SetRowsDownButton(FlatButton* button)
{
    moveButtons.SetDown(button, this, [this] { OnRowsButtonClick(false); });
    SetEnableUpDownButton();
}

void DataGridView::SetDisplayDisabled(bool value)
{
    isDisplayDisabled = value;
    // Turning the option off leaves the colours as they were last applied; it merely stops
    // changeEvent from applying them again.
    if (value)
        ApplyDisplayColors();
}

void DataGridView::ApplyDisplayColors()
{
    const bool enabled = isEnabled();
    const QColor back = enabled ? SystemColors::Window() : SystemColors::Control();
    const QColor fore = enabled ? SystemColors::ControlText() : SystemColors::GrayText();
    // While disabled, selected cells get the same colours as the others, so the selection does not
    // stand out.
    const QColor selBack = enabled ? SystemColors::Highlight() : SystemColors::Control();
    const QColor selFore = enabled ? SystemColors::HighlightText() : SystemColors::GrayText();
    SetBackgroundColor(back);
    // The style is read, changed and set back as a whole, so that fonts, padding and other
    // settings in it survive. The header style below is handled alike.
    DataGridViewCellStyle cells = DefaultCellStyle();
    cells.SetBackColor(back);
    cells.SetForeColor(fore);
    cells.SetSelectionBackColor(selBack);
    cells.SetSelectionForeColor(selFore);
    SetDefaultCellStyle(cells);
    DataGridViewCellStyle headers = ColumnHeadersDefaultCellStyle();
    headers.SetBackColor(back);
    headers.SetForeColor(fore);
    headers.SetSelectionBackColor(selBack);
    headers.SetSelectionForeColor(selFore);
    SetColumnHeadersDefaultCellStyle(headers);
    SetEnableHeadersVisualStyles(enabled);
}

void DataGridView::SetShowMarkOnRowHeader(bool value)
{
    if (value == bShowMarkOnRowHeader)
        return;
    bShowMarkOnRowHeader = value;
    // PaintRowHeader reads the flag, and it concerns the row headers alone, so the cells need no
    // repaint.
    verticalHeader()->viewport()->update();
}

DataGridViewTriState DataGridView::ColumnHeadersWrapMode() const
{
    return ColumnHeadersDefaultCellStyle().WrapMode();
}

void DataGridView::SetColumnHeadersWrapMode(DataGridViewTriState value)
{
    DataGridViewCellStyle s = ColumnHeadersDefaultCellStyle();
    s.SetWrapMode(value);
    SetColumnHeadersDefaultCellStyle(s);
}

int DataGridView::SelectedRowIndex() const
{
    const QList<int> rows = SelectedRows();
    return rows.isEmpty() ? -1 : rows.first();
}

void DataGridView::SetSelectedRowIndex(int rowIndex)
{
    // Clearing comes first and stands for itself: an index out of range, such as -1, leaves
    // nothing selected.
    BatchSelection([&] {
        ClearSelection();
        if (rowIndex >= 0 && rowIndex < RowCount())
            SetRowSelected(rowIndex, true);
    });
}

// --- The selected area ---

DataGridViewSelectedArea DataGridView::SelectedArea() const
{
    // In Off mode the cached fields are kept empty, so the area is worked out on request. In the
    // other modes the cache spares this work on each paint and mouse move.
    if (dragAutoFillMode == DataGridViewDragAutoFillMode::Off)
        return ComputeSelectedArea();
    return DataGridViewSelectedArea(selectedRowIndex, selectedRowCount, selectedColumnIndex, selectedColumnCount);
}

DataGridViewSelectedArea DataGridView::ComputeSelectedArea() const
{
    // Every path below returns an empty area unless the selection is one solid rectangle.
    if (RowCount() == 0 || ColumnCount() == 0)
        return {};
    int start = 0, length = 0;
    switch (SelectionMode()) {
    // Whole columns span all rows. Columns 2 and 3 selected in a grid of 10 rows give row 0, 10
    // rows, column 2, 2 columns; columns 2 and 4 give an empty area.
    case DataGridViewSelectionMode::FullColumnSelect:
        if (!SingleRun(SelectedColumns(), start, length))
            return {};
        return DataGridViewSelectedArea(0, RowCount(), start, length);
    case DataGridViewSelectionMode::FullRowSelect:
        if (!SingleRun(SelectedRows(), start, length))
            return {};
        return DataGridViewSelectedArea(start, length, 0, ColumnCount());
    default:
        break;
    }
    // In the other modes the selection may be made of several ranges. Their bounding box is taken
    // first, and then Covers checks that no cell of the box is left out.
    const QItemSelection sel = selectionModel()->selection();
    if (sel.isEmpty())
        return {};
    int top = INT_MAX, bottom = INT_MIN, left = INT_MAX, right = INT_MIN;
    for (const QItemSelectionRange& r : sel) {
        top = std::min(top, r.top());
        bottom = std::max(bottom, r.bottom());
        left = std::min(left, r.left());
        right = std::max(right, r.right());
    }
    // Example: cells in rows 0-1, columns 0-1 plus the single cell in row 2, column 0 have the box
    // rows 0-2, columns 0-1. Row 2 lacks column 1, so there is no area.
    if (top > bottom || left > right || !Covers(sel, top, bottom, left, right))
        return {};
    return DataGridViewSelectedArea(top, bottom - top + 1, left, right - left + 1);
}

void DataGridView::UpdateSelectedIndex()
{
    const DataGridViewSelectedArea a
        = dragAutoFillMode == DataGridViewDragAutoFillMode::Off ? DataGridViewSelectedArea() : ComputeSelectedArea();
    // Compared before the fields are overwritten, so that a selection change which leaves the
    // block as it was causes no repaint from here.
    const bool changed = a.RowIndex() != selectedRowIndex || a.RowCount() != selectedRowCount
        || a.ColumnIndex() != selectedColumnIndex || a.ColumnCount() != selectedColumnCount;
    selectedRowIndex = a.RowIndex();
    selectedRowCount = a.RowCount();
    selectedColumnIndex = a.ColumnIndex();
    selectedColumnCount = a.ColumnCount();
    if (changed)
        viewport()->update();
}

// One column that is not in dragAutoFillDisableColumns is enough to offer the fill. A block is
// refused when all its columns are listed there, so handlers of DragAutoFill can still meet
// disabled columns inside a block.
bool DataGridView::AreaOffersAutoFill(const DataGridViewSelectedArea& area) const
{
    if (dragAutoFillMode == DataGridViewDragAutoFillMode::Off || area.IsEmpty())
        return false;
    for (int c = area.ColumnIndex(); c < area.ColumnIndex() + area.ColumnCount(); ++c) {
        const DataGridViewColumn* column = Columns().Item(c);
        if (column && !dragAutoFillDisableColumns.Contains(column))
            return true;
    }
    return false;
}

// --- Cell geometry ---

namespace {
// Where a section starts in the viewport; a hidden one starts where the next
// shown one does (or where the last shown one before it ends).
int SectionStart(const QHeaderView* h, int logicalIndex)
{
    // The walk follows the visual order, which differs from the logical one once sections have
    // been moved. If B is hidden between A and C on screen, B starts where C does.
    for (int v = h->visualIndex(logicalIndex); v >= 0 && v < h->count(); ++v) {
        const int i = h->logicalIndex(v);
        if (!h->isSectionHidden(i))
            return h->sectionViewportPosition(i);
    }
    // Length minus scroll offset is the end of the last section in viewport coordinates. An index
    // the header does not know has visual index -1, skips the loop and lands here too.
    return h->length() - h->offset();
}
} // namespace

int DataGridView::VisibleColumnLeft(int columnIndex) const
{
    // Header positions count from the viewport; adding the corner of CellsArea turns them into
    // client coordinates, which the hit tests and the painting here use.
    return SectionStart(horizontalHeader(), columnIndex) + CellsArea().x();
}

int DataGridView::VisibleRowTop(int rowIndex) const
{
    return SectionStart(verticalHeader(), rowIndex) + CellsArea().y();
}

QPoint DataGridView::CellTopLeft(int columnIndex, int rowIndex) const
{
    return QPoint(VisibleColumnLeft(columnIndex), VisibleRowTop(rowIndex));
}

QPoint DataGridView::CellBottomRight(int columnIndex, int rowIndex) const
{
    // A hidden section counts as zero wide, so both corners coincide. The result is exclusive: a
    // column starting at 100 and 50 wide ends at 150, one past its last pixel.
    const int w = horizontalHeader()->isSectionHidden(columnIndex) ? 0 : columnWidth(columnIndex);
    const int h = verticalHeader()->isSectionHidden(rowIndex) ? 0 : rowHeight(rowIndex);
    return QPoint(VisibleColumnLeft(columnIndex) + w, VisibleRowTop(rowIndex) + h);
}

QRect DataGridView::FillHandleBounds() const
{
    const DataGridViewSelectedArea area = SelectedArea();
    // The area is checked against the present row and column counts, so that no geometry is asked
    // for cells beyond them.
    if (!AreaOffersAutoFill(area) || area.RowIndex() + area.RowCount() > RowCount()
        || area.ColumnIndex() + area.ColumnCount() > ColumnCount())
        return {};
    const QPoint br
        = CellBottomRight(area.ColumnIndex() + area.ColumnCount() - 1, area.RowIndex() + area.RowCount() - 1);
    // OnPaintDragAutoFillFrame uses the same size, and the two must stay equal. If ToDevice(6)
    // gives 6, h is 7, and a block ending at (200, 120) has its handle at (193, 113), 7 by 7
    // pixels.
    const int h = DpiHelper::ToDevice(6) + 1;
    return QRect(br.x() - h, br.y() - h, h, h);
}

bool DataGridView::IsDarkMode() const
{
    // Dark mode is inferred from the colours: one of the two row styles must have exactly black as
    // its background. Another dark shade counts as light, and markers are then drawn in the
    // control text colour.
    const QColor black(Qt::black);
    return DefaultCellStyle().BackColor() == black || RowsDefaultCellStyle().BackColor() == black;
}

// --- Painting ---

void DataGridView::OnPaint(QPainter& graphics, const QRect& clipRectangle)
{
    // The platform paints first, so that the marker and the frame lie on top of the cells. The
    // clip keeps both out of the headers.
    PlatformDataGridView::OnPaint(graphics, clipRectangle);
    graphics.save();
    graphics.setClipRect(CellsArea().intersected(clipRectangle));
    // A true result means the insert position is hidden under the column headers; the frame is
    // then left out as well.
    const bool stop = PaintInsertMarker(graphics);
    if (!stop)
        OnPaintDragAutoFillFrame(graphics, IsDarkMode());
    graphics.restore();
}

bool DataGridView::PaintInsertMarker(QPainter& g)
{
    // -1 stands for no marker. Other values are a row index, or RowCount for the place below the
    // last row.
    const int t = dropRowsMoveInsertTargetIndex;
    if (t == -1 || RowCount() == 0)
        return false;
    const int last = RowCount() - 1;
    int y;
    // The line goes to the upper edge of the target row, to its lower edge, or below the last row.
    // With a row top of 60 and a height of 20, y is 61 for the upper edge and 79 for the lower
    // one. A lower mark on an index out of range falls back to the last row.
    if (t >= 0 && t < RowCount() && !dropRowsMoveInsertTargetLower)
        y = VisibleRowTop(t) + 1;
    else if (dropRowsMoveInsertTargetLower)
        y = CellBottomRight(0, t >= 0 && t < RowCount() ? t : last).y() - 1;
    else
        y = CellBottomRight(0, last).y() + 1;
    if (ColumnHeadersVisible() && y < ColumnHeadersHeight())
        return true;
    // First and last shown column in screen order, not in logical order, as the line has to span
    // the cells as the user sees them.
    int first = -1, lastCol = -1;
    for (int v = 0; v < ColumnCount(); ++v) {
        const int c = horizontalHeader()->logicalIndex(v);
        if (horizontalHeader()->isSectionHidden(c))
            continue;
        if (first < 0)
            first = c;
        lastCol = c;
    }
    if (first < 0)
        return false;
    const int x1 = VisibleColumnLeft(first);
    const int x2 = CellBottomRight(lastCol, 0).x();
    const QColor color = IsDarkMode() ? QColor(Qt::white) : SystemColors::ControlText();
    g.save();
    g.setRenderHint(QPainter::Antialiasing, false);
    g.setPen(QPen(color, 2));
    g.drawLine(x1, y, x2, y);
    // Above the first row there is no room, so its end wedges point downwards only. Elsewhere they
    // reach to both sides of the line, from y - 4 to y + 3.
    if (t == 0) {
        ControlPaint::FillPolygon(g, QPolygon({ QPoint(x1, y), QPoint(x1 + 3, y), QPoint(x1, y + 3) }), color);
        ControlPaint::FillPolygon(g, QPolygon({ QPoint(x2, y), QPoint(x2 - 3, y), QPoint(x2, y + 3) }), color);
    } else {
        ControlPaint::FillPolygon(
            g, QPolygon({ QPoint(x1, y + 3), QPoint(x1 + 3, y), QPoint(x1 + 3, y - 1), QPoint(x1, y - 4) }), color);
        ControlPaint::FillPolygon(
            g, QPolygon({ QPoint(x2, y + 3), QPoint(x2 - 3, y), QPoint(x2 - 3, y - 1), QPoint(x2, y - 4) }), color);
    }
    g.restore();
    return false;
}

void DataGridView::OnPaintDragAutoFillFrame(QPainter& g, bool isDarkMode)
{
    // While a cell is being edited no frame is drawn; OnEditingControlShowing repaints the
    // viewport so that an old one goes away.
    if (IsCurrentCellInEditMode())
        return;
    const DataGridViewSelectedArea area = SelectedArea();
    if (area.IsEmpty() || area.RowIndex() + area.RowCount() > RowCount()
        || area.ColumnIndex() + area.ColumnCount() > ColumnCount())
        return;
    const int r0 = area.RowIndex(), rc = area.RowCount(), c0 = area.ColumnIndex(), cc = area.ColumnCount();
    const QColor color = isDarkMode ? QColor(Qt::white) : SystemColors::ControlText();
    const QRect a = CellsArea();
    const QPoint tl = CellTopLeft(c0, r0);
    const QPoint br = CellBottomRight(c0 + cc - 1, r0 + rc - 1);
    // An edge scrolled out of the cells area is not drawn, and its coordinate below is set to the
    // border of that area. A block that is partly out of view thus looks open on that side.
    const bool showL = tl.x() >= a.x();
    const bool showT = tl.y() >= a.y();
    const bool showR = br.x() <= Right(a);
    const bool showB = br.y() <= Bottom(a);
    // Insets keep the 2-pixel bands inside the block. A block from 40 to 140 gives L = 41 and R =
    // 138, so the bands fill pixels 40-41 and 137-138 and leave 139 free.
    const int L = showL ? tl.x() + 1 : a.x();
    const int T = showT ? tl.y() + 1 : a.y();
    const int R = showR ? br.x() - 2 : Right(a);
    const int B = showB ? br.y() - 2 : Bottom(a);
    // Edges as 2-pixel bands on the frame line and the pixel before it.
    auto edges = [&](int l, int t, int r, int b, bool sl, bool st, bool sr, bool sb) {
        // The extra 2 in the length makes a band start one pixel before the frame line and end on
        // it, so that the four bands meet at the corners.
        if (sl)
            FillBand(g, QRect(l - 1, t - 1, 2, b - t + 2), color);
        if (sr)
            FillBand(g, QRect(r - 1, t - 1, 2, b - t + 2), color);
        if (st)
            FillBand(g, QRect(l - 1, t - 1, r - l + 2, 2), color);
        if (sb)
            FillBand(g, QRect(l - 1, b - 1, r - l + 2, 2), color);
    };
    g.save();
    g.setRenderHint(QPainter::Antialiasing, false);
    const int er = extendingRowIndex, ec = extendingColumnIndex;
    // When the pointer has gone back into the block there is nothing to extend, and the ordinary
    // frame with its handle is drawn instead.
    const bool outside = er < r0 || er >= r0 + rc || ec < c0 || ec >= c0 + cc;
    if (isDraggingAutoFill && outside && er >= 0 && er < RowCount() && ec >= 0 && ec < ColumnCount()) {
        int l = L, t = T, r = R, b = B;
        bool sl = showL, st = showT, sr = showR, sb = showB;
        // FillDragMove changes at most one of the two indexes, so testing rows before columns
        // hides no extension. The edge on the dragged side moves out to the target cell, and the
        // block's old edge stays as a dotted line.
        if (er < r0) {
            const int y = CellTopLeft(c0, er).y() + 1;
            st = y >= 0 && y >= a.y();
            t = st ? y : a.y();
            if (showT)
                DottedLine(g, L - 1, T - 1, R + 1, T - 1, color);
        } else if (er >= r0 + rc) {
            // Same inset as for B: a target row ending at 200 puts the edge at 198. If that lies
            // below the cells area, the frame is left open at the bottom.
            const int y = CellBottomRight(c0, er).y() - 2;
            sb = y >= 0 && y <= Bottom(a);
            b = sb ? y : Bottom(a);
            if (showB)
                DottedLine(g, L - 1, B + 1, R + 1, B + 1, color);
        } else if (ec < c0) {
            const int x = CellTopLeft(ec, r0).x() + 1;
            sl = x >= 0 && x >= a.x();
            l = sl ? x : a.x();
            if (showL)
                DottedLine(g, L - 1, T - 1, L - 1, B + 1, color);
        } else {
            const int x = CellBottomRight(ec, r0).x() - 2;
            sr = x >= 0 && x <= Right(a);
            r = sr ? x : Right(a);
            if (showR)
                DottedLine(g, R + 1, T - 1, R + 1, B + 1, color);
        }
        edges(l, t, r, b, sl, st, sr, sb);
    } else if (AreaOffersAutoFill(area)) {
        edges(L, T, R, B, showL, showT, showR, showB);
        // The handle sits in the bottom right corner, so both edges there have to be in view.
        if (showR && showB) {
            const int h = DpiHelper::ToDevice(6) + 1;
            // Drawn 2 pixels smaller than FillHandleBounds, from the same top left corner. With h
            // = 7 the square is 5 by 5, while the mouse can grab 7 by 7.
            ControlPaint::FillRectangle(g, QRect(br.x() - h, br.y() - h, h - 2, h - 2), color);
        }
    }
    g.restore();
}

void DataGridView::OnCellPainting(DataGridViewCellPaintingEventArgs& e)
{
    // Laid down before the platform's own painting, which then goes on top of it.
    if (Orvane::Application::MachineSpec::IsWindows10Later())
        ControlPaint::FillRectangle(e.Graphics(), e.CellBounds(), SystemColors::Control());
    PlatformDataGridView::OnCellPainting(e);
}

void DataGridView::PaintRowHeader(QPainter& graphics, const QRect& bounds, int rowIndex)
{
    // With the mark wanted, the platform paints the whole header. Otherwise the steps are done
    // here: background, CellPainting event, then the text.
    if (bShowMarkOnRowHeader) {
        PlatformDataGridView::PaintRowHeader(graphics, bounds, rowIndex);
        return;
    }
    QPointer<DataGridView> self(this);
    const DataGridViewCellStyle style = RowHeadersDefaultCellStyle();
    if (Orvane::Application::MachineSpec::IsWindows10Later())
        ControlPaint::FillRectangle(graphics, bounds, SystemColors::Control());
    graphics.save();
    PaintHeaderBackground(graphics, bounds, style, false, true);
    const QVariant value = RowHeaderValue(rowIndex);
    // Column index -1 identifies the row header to handlers of CellPainting.
    DataGridViewCellPaintingEventArgs e(this, graphics, bounds, bounds, rowIndex, -1,
        DataGridViewElementState::Displayed | DataGridViewElementState::Visible, value,
        QVariant(value.isValid() ? value.toString() : QString()), QString(), style, DataGridViewPaintPart::All);
    Guard(-1, rowIndex, [&] { emit CellPainting(e); });
    // Handled suppresses only the text, as the background is already there. If a handler deleted
    // the grid, neither its members nor the painter are touched any more.
    if (self && !e.Handled) {
        const QMargins pad = style.Padding();
        const QRect text(bounds.x() + pad.left(), bounds.y() + pad.top(), bounds.width() - pad.left() - pad.right(),
            bounds.height() - pad.top() - pad.bottom());
        // Top-left when the style sets no alignment; one line only when
        // wrapping is off.
        const TextFormatFlags f = Detail::StyleTextFlags(style, DataGridViewContentAlignment::TopLeft, true, false);
        Platform::TextRenderer::DrawText(
            graphics, value.isValid() ? value.toString() : QString(), font(), text, style.ForeColor(), f);
    }
    if (self)
        graphics.restore();
}

// --- Presses, clicks and cell drags ---

void DataGridView::OnCellMouseDown(DataGridViewCellMouseEventArgs& e)
{
    QPointer<DataGridView> self(this);
    // Other buttons, header cells and presses during an edit belong to the platform and can start
    // none of the gestures below.
    if (e.Button() != Qt::LeftButton || e.RowIndex() < 0 || e.ColumnIndex() < 0 || IsCurrentCellInEditMode()) {
        PlatformDataGridView::OnCellMouseDown(e);
        return;
    }
    // 1. Not-selectable columns: pending until the release.
    if (notSelectColumnIndexs.contains(e.ColumnIndex())) {
        // The platform is not told of this press, so the selection stays. OnCellMouseUp finishes
        // the click if the release comes on the same cell.
        notSelectColumnClickIndex = e.ColumnIndex();
        notSelectRowClickIndex = e.RowIndex();
        return;
    }
    // 2. The host may drop the press.
    DataGridViewBeforeSelectCancelEventArgs before(e);
    // Cancel ends the press here: it neither selects nor arms a drag.
    OnCellBeforeSelect(before);
    if (!self || before.Cancel)
        return;
    // 3. The fill handle.
    const QPoint press = CellTopLeft(e.ColumnIndex(), e.RowIndex()) + e.Location();
    const QRect handle = FillHandleBounds();
    if (!handle.isEmpty() && handle.contains(press) && e.RowIndex() < RowCount()) {
        const DataGridViewSelectedArea area = SelectedArea();
        // The first cell of the block stands for no extension, so a release without any movement
        // raises no DragAutoFill.
        extendingRowIndex = area.RowIndex();
        extendingColumnIndex = area.ColumnIndex();
        isDraggingAutoFill = true;
        // FillDragMove measures from this point when it must choose between rows and columns.
        dragStartPoint = press;
        viewport()->update();
        return;
    }
    // 4. A press on selected rows keeps them for dragging.
    const bool drags = enabledCellDrag || enabledRowsMoveInsertByDragDrop;
    if (drags && Orvane::Application::ModifierKeys::None() && IsCellSelected(e.ColumnIndex(), e.RowIndex())
        && SelectedRows().size() > 1) {
        // Passing this press on would let the platform reduce the selection to one row before a
        // drag could take all of them. mouseUpSelect makes up for it: a release without a drag
        // selects the row then.
        enabledDragStartPoint = true;
        armedGesture.Press(e.Location());
        armedCell = { e.ColumnIndex(), e.RowIndex() };
        mouseUpSelect = true;
        return;
    }
    // 5. The platform selects; then a drag may follow.
    PlatformDataGridView::OnCellMouseDown(e);
    if (!self)
        return;
    if (drags) {
        enabledDragStartPoint = true;
        armedGesture.Press(e.Location());
        armedCell = { e.ColumnIndex(), e.RowIndex() };
        // The platform has already selected on this press, so the release has nothing to catch up
        // on.
        mouseUpSelect = false;
    }
}

void DataGridView::OnCellMouseMove(DataGridViewCellMouseEventArgs& e)
{
    QPointer<DataGridView> self(this);
    PlatformDataGridView::OnCellMouseMove(e);
    if (!self || !enabledDragStartPoint || isDraggingAutoFill)
        return;
    // The drag must start within the pressed cell; moving on to another cell gives it up.
    if (DataGridViewCellAddress { e.ColumnIndex(), e.RowIndex() } != armedCell) {
        Disarm();
        return;
    }
    if ((e.Buttons() & Qt::LeftButton) && armedGesture.Moved(e.Location(), 5))
        StartArmedDrag(e);
}

// Leaves mouseUpSelect alone, because OnCellMouseUp disarms first and reads that flag afterwards.
void DataGridView::Disarm()
{
    enabledDragStartPoint = false;
    armedGesture.Invalidate();
    armedCell = {};
}

void DataGridView::StartArmedDrag(const DataGridViewCellMouseEventArgs& e)
{
    QPointer<DataGridView> self(this);
    // Disarmed before any event is raised, so that a handler which lets further mouse moves in
    // cannot start the drag twice. Clearing mouseUpSelect keeps the release from reducing the
    // selection.
    Disarm();
    mouseUpSelect = false;
    // If both kinds of drag are enabled, CellDrag wins and no rows are moved.
    if (enabledCellDrag) {
        emit CellDrag(DataGridViewCellEventArgs(e.ColumnIndex(), e.RowIndex()));
        return;
    }
    if (!enabledRowsMoveInsertByDragDrop)
        return;
    // One selected cell is enough for its row to be taken along. The new-row placeholder is left
    // out, and if nothing else was selected there is no drag.
    QList<int> rows = RowsWithSelectedCells();
    rows.removeIf([this](int r) { return IsNewRow(r); });
    if (rows.isEmpty())
        return;
    DataGridViewRowsMoveStartEventArgs start(rows);
    OnRowsMoveStart(start);
    if (!self || start.Cancel())
        return;
    // The platform's press ends here: the row drag owns the mouse now.
    if (PlatformSawPress())
        AbandonPlatformPress();
    // The event gives the point relative to its cell; Begin is handed client coordinates together
    // with the client rectangle.
    const QPoint client = CellTopLeft(e.ColumnIndex(), e.RowIndex()) + e.Location();
    drag.Begin(rows, rect(), client, e.Buttons(), e.Modifiers());
}

void DataGridView::OnCellMouseUp(DataGridViewCellMouseEventArgs& e)
{
    QPointer<DataGridView> self(this);
    if (notSelectColumnClickIndex >= 0) {
        const bool same = e.Button() == Qt::LeftButton && e.ColumnIndex() == notSelectColumnClickIndex
            && e.RowIndex() == notSelectRowClickIndex;
        // Cleared before the click is completed, so that a handler which causes another release
        // does not meet the same pending click again.
        notSelectColumnClickIndex = -1;
        notSelectRowClickIndex = -1;
        if (same) {
            CompleteNotSelectClick(e);
            if (!self)
                return;
        }
    }
    if (enabledDragStartPoint) {
        Disarm();
        // The press on a multi-row selection ended without a drag, so it is treated as a plain
        // click now: only the row under the release stays selected. A release on a header row,
        // index -1, just clears the selection.
        if (mouseUpSelect) {
            mouseUpSelect = false;
            const int row = e.RowIndex();
            const int col = e.ColumnIndex();
            BatchSelection([&] {
                ClearSelection();
                if (row >= 0 && row < RowCount()) {
                    SetRowSelected(row, true);
                    SetCurrentCellAddress(col, row);
                }
            });
            if (!self)
                return;
        }
    }
    PlatformDataGridView::OnCellMouseUp(e);
    if (!self)
        return;
    emit CellMouseUpped(e);
}

void DataGridView::CompleteNotSelectClick(const DataGridViewCellMouseEventArgs& e)
{
    QPointer<DataGridView> self(this);
    const int col = e.ColumnIndex(), row = e.RowIndex();
    if (changeCheckOnNotSelectColumnCellClick && !IsNewRow(row)) {
        auto* check = qobject_cast<DataGridViewCheckBoxCell*>(SharedCell(col, row));
        // Toggling needs two known values to choose between, so a check cell lacking either one is
        // left unchanged.
        if (check && check->TrueValue().isValid() && check->FalseValue().isValid() && !IsCellReadOnly(col, row)) {
            // Whatever differs from FalseValue turns into FalseValue. With "Y" and "N" as true and
            // false values, "N" becomes "Y", while "Y" and an empty cell both become "N".
            const QVariant value = Value(col, row) == check->FalseValue() ? check->TrueValue() : check->FalseValue();
            // Read before SetValue, whose handlers may change the selection.
            const bool rowSelected = IsRowSelected(row);
            SetValue(col, row, value);
            if (!self)
                return;
            if (CurrentCellAddress() == DataGridViewCellAddress { col, row })
                InvalidateCell(col, row);
            // The other selected rows take the value of the clicked one rather than toggling by
            // themselves, so a mixed selection ends up uniform.
            if (rowSelected) {
                for (int r : SelectedRows()) {
                    // The list of rows is taken once, but each SetValue can run handlers that
                    // remove rows or the grid, so both are checked on every round.
                    if (r != row && !IsNewRow(r) && r < RowCount() && !IsCellReadOnly(col, r))
                        SetValue(col, r, value);
                    if (!self)
                        return;
                }
            }
        }
    }
    // Raised whether or not a check value was changed, and after the change, so handlers read the
    // new value.
    emit NotSelectColumnCellClick(e);
}

// --- Mouse plumbing: fill drags and row drags own the mouse while they run ---

void DataGridView::mousePressEvent(QMouseEvent* e)
{
    // Order matters in all these overrides: the row drag is asked first, then the fill drag, and
    // the platform gets what neither took.
    if (drag.Swallow(e))
        return;
    if (isDraggingAutoFill) {
        e->accept();
        return;
    }
    PlatformDataGridView::mousePressEvent(e);
}

void DataGridView::mouseMoveEvent(QMouseEvent* e)
{
    // Mouse events of the viewport carry viewport positions, while the drags and HitTest work with
    // client ones.
    const QPoint client = ViewportToClient(e->position().toPoint());
    if (drag.Move(e, client))
        return;
    if (isDraggingAutoFill) {
        FillDragMove(client);
        e->accept();
        return;
    }
    PlatformDataGridView::mouseMoveEvent(e);
}

void DataGridView::mouseReleaseEvent(QMouseEvent* e)
{
    if (drag.Release(e, ViewportToClient(e->position().toPoint()), [this] { EndRowDrag(); }))
        return;
    if (isDraggingAutoFill) {
        // Releasing another button during a fill drag is swallowed without ending it.
        if (e->button() == Qt::LeftButton)
            FillDragRelease();
        e->accept();
        return;
    }
    PlatformDataGridView::mouseReleaseEvent(e);
}

void DataGridView::keyPressEvent(QKeyEvent* e)
{
    // A running row drag sees keys first and gets EndRowDrag as its way to finish. Keys it does
    // not take go to the grid.
    if (!drag.Key(e, [this] { EndRowDrag(); }))
        PlatformDataGridView::keyPressEvent(e);
}

// --- The fill drag ---

void DataGridView::FillDragMove(const QPoint& client)
{
    const DataGridViewSelectedArea area = SelectedArea();
    if (area.IsEmpty())
        return;
    const QRect a = CellsArea();
    // A pointer outside the cells area is pulled back onto its border, so that it still hits the
    // outermost cell on that side. With a right border of 341, a pointer at 500 counts as 340.
    const QPoint p(std::clamp(client.x(), a.x(), Right(a) - 1), std::clamp(client.y(), a.y(), Bottom(a) - 1));
    const DataGridViewHitTestInfo hit = HitTest(p.x(), p.y());
    if (hit.Type() != DataGridViewHitTestInfo::HitTestType::Cell)
        return;
    const int r0 = area.RowIndex(), c0 = area.ColumnIndex();
    const bool rows = dragAutoFillMode == DataGridViewDragAutoFillMode::Row
        || dragAutoFillMode == DataGridViewDragAutoFillMode::Both;
    const bool cols = dragAutoFillMode == DataGridViewDragAutoFillMode::Column
        || dragAutoFillMode == DataGridViewDragAutoFillMode::Both;
    // Each axis counts only if the mode allows it, so in Row mode a pointer beside the block
    // extends nothing.
    const bool outRow = rows && (hit.RowIndex() < r0 || hit.RowIndex() >= r0 + area.RowCount());
    const bool outCol = cols && (hit.ColumnIndex() < c0 || hit.ColumnIndex() >= c0 + area.ColumnCount());
    int er = r0, ec = c0;
    if (outRow && outCol) {
        // Beyond a corner only one direction can be filled, and the longer way from the press
        // decides. 30 across and -12 down extends the columns; equal distances extend the rows.
        // The unclamped pointer is used, so movement past the border still counts.
        const int dx = client.x() - dragStartPoint.x();
        const int dy = client.y() - dragStartPoint.y();
        if (std::abs(dx) > std::abs(dy))
            ec = hit.ColumnIndex();
        else
            er = hit.RowIndex();
    } else if (outRow) {
        er = hit.RowIndex();
    } else if (outCol) {
        ec = hit.ColumnIndex();
    }
    // A move within the same target cell changes nothing on screen, so the repaint is skipped.
    if (er == extendingRowIndex && ec == extendingColumnIndex)
        return;
    extendingRowIndex = er;
    extendingColumnIndex = ec;
    viewport()->update();
}

void DataGridView::FillDragRelease()
{
    QPointer<DataGridView> self(this);
    // Cleared before handlers run, so that mouse events arriving meanwhile are no longer taken as
    // part of the drag.
    isDraggingAutoFill = false;
    const DataGridViewSelectedArea area = SelectedArea();
    viewport()->update();
    if (area.IsEmpty())
        return;
    const int r0 = area.RowIndex(), rc = area.RowCount(), c0 = area.ColumnIndex(), cc = area.ColumnCount();
    const int er = extendingRowIndex, ec = extendingColumnIndex;
    // Stays empty when the target is within the block, and then no event is raised. Count is the
    // number of rows or columns added: for a block of rows 2..4, target row 7 gives Down with 7 -
    // 5 + 1 = 3, and target row 0 gives Up with 2.
    std::optional<DataGridViewDragAutoFillEventArgs> e;
    if (er < r0)
        e.emplace(r0, rc, c0, cc, DataGridViewDragAutoFillDirection::Up, r0 - er);
    else if (er >= r0 + rc)
        e.emplace(r0, rc, c0, cc, DataGridViewDragAutoFillDirection::Down, er - (r0 + rc) + 1);
    else if (ec < c0)
        e.emplace(r0, rc, c0, cc, DataGridViewDragAutoFillDirection::Left, c0 - ec);
    else if (ec >= c0 + cc)
        e.emplace(r0, rc, c0, cc, DataGridViewDragAutoFillDirection::Right, ec - (c0 + cc) + 1);
    if (e)
        Guard(-1, -1, [&] { OnDragAutoFill(*e); });
    if (self)
        viewport()->update();
}

// Works out the extended block from the source block in `e`. Source rows 5..6 filled Up by 3 begin
// at row 2 and count 5, so rows 2..6 are selected.
void DataGridView::OnDragAutoFill(DataGridViewDragAutoFillEventArgs& e)
{
    QPointer<DataGridView> self(this);
    int top = e.RowIndex(), rows = e.RowCount(), left = e.ColumnIndex(), cols = e.ColumnCount();
    switch (e.Direction()) {
    case DataGridViewDragAutoFillDirection::Up:
        top -= e.Count();
        rows += e.Count();
        break;
    case DataGridViewDragAutoFillDirection::Down:
        rows += e.Count();
        break;
    case DataGridViewDragAutoFillDirection::Left:
        left -= e.Count();
        cols += e.Count();
        break;
    case DataGridViewDragAutoFillDirection::Right:
        cols += e.Count();
        break;
    }
    top = std::max(top, 0);
    left = std::max(left, 0);
    const int bottom = std::min(top + rows, RowCount()) - 1;
    const int right = std::min(left + cols, ColumnCount()) - 1;
    if (bottom >= top && right >= left) {
        // Selected before the event is raised, so that handlers find the extended block selected
        // while `e` still describes the source.
        BatchSelection([&] {
            selectionModel()->select(QItemSelection(model()->index(top, left), model()->index(bottom, right)),
                QItemSelectionModel::ClearAndSelect);
        });
    }
    if (!self)
        return;
    emit DragAutoFill(e);
}

// --- The row drag ---

void DataGridView::SetInsertTarget(int index, bool lower)
{
    if (index == dropRowsMoveInsertTargetIndex && lower == dropRowsMoveInsertTargetLower)
        return;
    const int old = dropRowsMoveInsertTargetIndex;
    // Both fields are set before anything is invalidated. The old place is repainted to remove the
    // marker, the new one to draw it.
    dropRowsMoveInsertTargetIndex = index;
    dropRowsMoveInsertTargetLower = lower;
    InvalidateInsertTarget(old);
    InvalidateInsertTarget(index);
}

void DataGridView::InvalidateInsertTarget(int t)
{
    if (t < 0)
        return;
    if (t >= RowCount()) {
        // The band below the last row down to the bottom, full width.
        const int y = RowCount() > 0 ? CellBottomRight(0, RowCount() - 1).y() - 4 : 0;
        viewport()->update(QRect(0, ClientToViewport(QPoint(0, y)).y(), viewport()->width(), height()));
        return;
    }
    // The marker lies on the border between two rows and touches both of them.
    InvalidateRow(t);
    if (t >= 1)
        InvalidateRow(t - 1);
    // The wedges reach a few pixels into the neighbours.
    const int y = ClientToViewport(QPoint(0, VisibleRowTop(t))).y();
    viewport()->update(QRect(0, y - 5, viewport()->width(), 10));
}

void DataGridView::RowDragOver(RowDragEventArgs& e)
{
    // Drag events are ignored unless this grid has a row drag under way; RowDragDrop ends that
    // state before it moves the rows.
    if (!drag.IsMoving())
        return;
    QPointer<DataGridView> self(this);
    e.Effect = Qt::MoveAction;
    const QPoint p = e.Point;
    const DataGridViewHitTestInfo hit = HitTest(p.x(), p.y());
    int position;
    // The middle of the row decides between before and after. For row 4 with top 100 and height
    // 20, y = 110 gives position 4, while y = 111 gives 5.
    if (hit.RowIndex() >= 0 && hit.RowIndex() < RowCount()) {
        const int top = VisibleRowTop(hit.RowIndex());
        position = p.y() - top > rowHeight(hit.RowIndex()) / 2 ? hit.RowIndex() + 1 : hit.RowIndex();
    } else if (p.y() <= ColumnHeadersHeight()) {
        // At the height of the column headers the rows would go before the first displayed one.
        position = FirstDisplayedScrollingRowIndex();
    } else {
        // Below the rows they would go after the last one that is displayed whole.
        position = FirstDisplayedScrollingRowIndex() + DisplayedRowCount(false);
    }
    // The computed position is a proposal: handlers can change the target, ask for the lower edge
    // or refuse the move. They may also end the drag, so that is checked again afterwards.
    DataGridViewRowsMoveEventArgs a(RowsWithSelectedCells(), position, p);
    OnRowsMove(a);
    if (!self || !drag.IsMoving())
        return;
    bool lower = false;
    if (!a.RowsMove()) {
        // -1 removes the marker, and a drop at this point then moves nothing.
        position = -1;
        e.Effect = Qt::IgnoreAction;
    } else {
        position = a.TargetRowIndex();
        lower = a.DropToLower();
    }
    // Nothing may go below the new-row placeholder. With 5 rows of which the last is the
    // placeholder, position 5 becomes 4.
    if (position == RowCount() && RowCount() > 0 && IsNewRow(RowCount() - 1))
        position -= 1;
    SetInsertTarget(position, lower);
}

void DataGridView::RowDragLeave(const QPoint& p)
{
    if (!drag.IsMoving())
        return;
    // The marker goes away only when the pointer leaves sideways. Above and below, the grid keeps
    // scrolling and the marker has to stay.
    if (p.x() < 0 || p.x() >= width())
        SetInsertTarget(-1, dropRowsMoveInsertTargetLower);
}

void DataGridView::RowQueryContinueDrag(RowQueryContinueDragEventArgs& q)
{
    // Inside, the grid scrolls by itself near its top and bottom edges while
    // rows remain hidden there; a release drops.
    const auto inside = [this](RowQueryContinueDragEventArgs& query, bool left) {
        if (!left) {
            drag.Timer()->Stop();
            query.Action = RowDragAction::Drop;
            return;
        }
        query.Action = RowDragAction::Continue;
        const QPoint p = query.Point;
        const int first = FirstDisplayedScrollingRowIndex();
        const int shown = DisplayedRowCount(false);
        // Any shown row further up will do; if all rows above are hidden, there is nothing to
        // scroll to. The search below does the same for the other end.
        bool visibleAbove = false;
        for (int r = first - 1; r >= 0 && !visibleAbove; --r)
            visibleAbove = IsRowVisible(r);
        // Within 32 pixels of the top edge; the bottom edge uses the same distance.
        if (p.y() < 32 && first > 0 && visibleAbove) {
            drag.Timer()->Step([this] { return AutoScrollUp(); });
            return;
        }
        bool visibleBelow = false;
        for (int r = first + 1; r <= RowCount() - shown && r < RowCount() && !visibleBelow; ++r)
            visibleBelow = IsRowVisible(r);
        if (first + shown < RowCount() && p.y() > height() - 32 && visibleBelow) {
            drag.Timer()->Step([this] { return AutoScrollDown(); });
            return;
        }
        drag.Timer()->Stop();
    };
    drag.Poll(q,
        { size(), [this] { SetInsertTarget(-1, dropRowsMoveInsertTargetLower); }, inside, nullptr,
            [this](const QPoint& p) {
                // A negative y lies above the grid and scrolls up, other points scroll down. The
                // direction is fixed in the lambda, as it is chosen for this step.
                drag.Timer()->Step([this, up = p.y() < 0] { return up ? AutoScrollUp() : AutoScrollDown(); });
            } });
}

bool DataGridView::AutoScrollUp()
{
    const int first = FirstDisplayedScrollingRowIndex();
    if (first <= 0)
        return true;
    // A hidden row cannot be the first displayed one, so nothing is scrolled and Step receives
    // false.
    if (!IsRowVisible(first - 1))
        return false;
    // The qualified call sets exactly this row; the grid's own version would check and search for
    // a shown row again.
    PlatformDataGridView::SetFirstDisplayedScrollingRowIndex(first - 1);
    // Set directly instead of through SetInsertTarget, since the scroll repaints the whole
    // viewport anyway.
    dropRowsMoveInsertTargetIndex = first - 1;
    viewport()->update();
    return true;
}

bool DataGridView::AutoScrollDown()
{
    const int first = FirstDisplayedScrollingRowIndex();
    if (first < 0)
        return true;
    // The row after the last one displayed whole. With first 0, 5 rows displayed and 10 in all, k
    // is 5 and the target becomes 6, just below the row that scrolls into view.
    const int k = first + DisplayedRowCount(false);
    if (k < RowCount()) {
        // If only the placeholder follows, the target stays at k, which is before it: 6 rows with
        // 5 displayed give 5, not 6.
        dropRowsMoveInsertTargetIndex = (k + 1 == RowCount() && IsNewRow(RowCount() - 1)) ? k : k + 1;
        if (first + 1 >= RowCount() || !IsRowVisible(first + 1))
            return false;
        PlatformDataGridView::SetFirstDisplayedScrollingRowIndex(first + 1);
        viewport()->update();
    }
    return true;
}

void DataGridView::RowDragDrop(RowDragEventArgs& e)
{
    if (!drag.IsMoving())
        return;
    QPointer<DataGridView> self(this);
    // Both values are copied before SetInsertTarget wipes the marker.
    int position = dropRowsMoveInsertTargetIndex;
    const bool lower = dropRowsMoveInsertTargetLower;
    // InsertOrders expects the position before which the rows go, so the lower edge of row 4
    // becomes 5.
    if (position >= 0 && lower)
        position += 1;
    SetInsertTarget(-1, lower);
    // Ended before the move is run, so that drag events raised by its handlers are ignored.
    drag.SetMoving(false);
    if (position >= 0 && e.Data) {
        DataGridViewRowsMoveInsertEventArgs a(*e.Data, position, lower);
        RunRowsMoveInsert(a);
        if (!self)
            return;
        e.Effect = Qt::MoveAction;
    }
    InvalidateInsertTarget(position);
    drag.Timer()->Stop();
}

void DataGridView::EndRowDrag()
{
    drag.End();
    SetInsertTarget(-1, dropRowsMoveInsertTargetLower);
}

// --- Moving rows ---

bool DataGridView::InsertOrders(const QList<int>& rowIndexes, int position)
{
    QPointer<DataGridView> self(this);
    // One placeholder among the rows refuses the whole move; the others are not moved without it.
    for (int r : rowIndexes) {
        if (IsNewRow(r))
            return false;
    }
    // Count of the rows that can be moved, which leaves out the placeholder.
    const int real = RowCount() - (AllowUserToAddRows() ? 1 : 0);
    const QList<int> rows = RowMove::ValidRowsInOrder(rowIndexes, real);
    if (rows.isEmpty())
        return false;
    // Nothing goes below the new-row placeholder.
    position = std::clamp(position, 0, real);
    // Receives the index at which the moved rows begin in the new order. If it is still negative
    // afterwards, the call reports that nothing was moved.
    int first = -1;
    const std::vector<int> order = RowMove::MovePermutation(real, rows, position, &first);
    if (first < 0)
        return false;
    BatchSelection([&] {
        ApplyRowOrder(order);
        if (!self)
            return;
        int firstVisibleColumn = -1;
        for (int v = 0; v < ColumnCount() && firstVisibleColumn < 0; ++v) {
            const int c = horizontalHeader()->logicalIndex(v);
            if (!horizontalHeader()->isSectionHidden(c))
                firstVisibleColumn = c;
        }
        // The moved rows stand together: one range per run of shown columns.
        const int last = first + (MultiSelect() ? static_cast<int>(rows.size()) : 1) - 1;
        if (firstVisibleColumn >= 0)
            SetCurrentCellAddress(firstVisibleColumn, first);
        // The selection is applied last and replaces the old one, so whatever setting the current
        // cell did to it does not matter.
        QItemSelection selection;
        auto block = [&](int left, int right) {
            selection.append(QItemSelectionRange(model()->index(first, left), model()->index(last, right)));
        };
        // Whole rows include the hidden columns, so one range over all columns is used.
        if (SelectionMode() == DataGridViewSelectionMode::FullRowSelect) {
            block(0, ColumnCount() - 1);
        } else if (!MultiSelect()) {
            if (firstVisibleColumn >= 0)
                block(firstVisibleColumn, firstVisibleColumn);
        } else {
            int runStart = -1;
            // Runs one past the last column so that an open run is closed. With column 2 of 0..4
            // hidden, the blocks are 0-1 and 3-4. Logical indexes are used, as model ranges know
            // no screen order.
            for (int c = 0; c <= ColumnCount(); ++c) {
                const bool shown = c < ColumnCount() && !horizontalHeader()->isSectionHidden(c);
                if (shown && runStart < 0)
                    runStart = c;
                else if (!shown && runStart >= 0) {
                    block(runStart, c - 1);
                    runStart = -1;
                }
            }
        }
        selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect);
    });
    return true;
}

void DataGridView::RunRowsMoveInsert(DataGridViewRowsMoveInsertEventArgs& e)
{
    // RowMove gets three steps: raise RowsMoveInsert, reorder, raise RowsMoveInserted. The second
    // takes rows and target from the event arguments, not from the caller, and returns false if
    // InsertOrders moved nothing.
    Guard(-1, -1, [&] {
        RowMove::RunInsertWhenMoved(
            this, e, [this](DataGridViewRowsMoveInsertEventArgs& a) { OnRowsMoveInsert(a); },
            [this](DataGridViewRowsMoveInsertEventArgs& a) { return InsertOrders(a.RowIndexes(), a.TargetRowIndex()); },
            [this](DataGridViewRowsMoveInsertEventArgs& a) { OnRowsMoveInserted(a); });
    });
}

void DataGridView::RunButtonMove(const QList<int>& rows, int proposal)
{
    QPointer<DataGridView> self(this);
    // Buttons ask through the same RowsMove event as the drag, so one handler governs both. There
    // is no mouse position, hence the empty point.
    DataGridViewRowsMoveEventArgs move(rows, proposal, QPoint());
    OnRowsMove(move);
    if (!self || !move.RowsMove())
        return;
    DataGridViewRowsMoveInsertEventArgs e(rows, move.TargetRowIndex(), false);
    RunRowsMoveInsert(e);
}

void DataGridView::OnRowsButtonClick(bool up)
{
    QPointer<DataGridView> self(this);
    // An open edit is finished before any rows change place; its handlers may delete the grid.
    EndEdit();
    if (!self)
        return;
    const QList<int> rows = RowsWithSelectedCells();
    if (rows.isEmpty())
        return;
    const int first = rows.first();
    const int last = rows.last();
    // Positions count with the rows still in place. For rows 3..4, up proposes 2 and down proposes
    // 6, because 5 is the gap right below them and would change nothing. At either end the
    // proposal stays within the grid.
    const int proposal = up ? (first == 0 ? 0 : first - 1) : (last == RowCount() - 1 ? last : last + 2);
    Guard(-1, -1, [&] { RunButtonMove(rows, proposal); });
}

// Asks the host by raising RowsMoveStart and RowsMove without moving anything. Handlers of these
// events must therefore expect calls that no move follows.
bool DataGridView::ProbeMove(const QList<int>& rows, int position)
{
    QPointer<DataGridView> self(this);
    DataGridViewRowsMoveStartEventArgs start(rows);
    OnRowsMoveStart(start);
    if (!self || start.Cancel())
        return false;
    DataGridViewRowsMoveEventArgs move(rows, position, QPoint());
    OnRowsMove(move);
    return self && move.RowsMove();
}

void DataGridView::SetEnableUpDownButton()
{
    // The probes below run host handlers, which may change the selection and come back here;
    // updatingButtons stops that recursion.
    if ((!moveButtons.Up() && !moveButtons.Down()) || updatingButtons)
        return;
    QPointer<DataGridView> self(this);
    updatingButtons = true;
    const QList<int> rows = RowsWithSelectedCells();
    const bool hasNew = AllowUserToAddRows() && RowCount() > 0;
    // Relies on ascending order: the placeholder is the last row, so it is enough to look at the
    // last entry.
    const bool movable = !rows.isEmpty() && !IsNewRow(rows.last());
    bool up = false, down = false;
    Guard(-1, -1, [&] {
        // Rows that already stand at the top cannot go further up, so the host is not asked.
        if (movable && !RowMove::IsLeadingBlock(rows))
            up = ProbeMove(rows, rows.first() - 1);
        if (!self)
            return;
        // With 6 rows including the placeholder, the last movable row is 4. Moving row 3 down
        // proposes min(5, 5) = 5, the place right before the placeholder.
        const int lastReal = RowCount() - (hasNew ? 2 : 1);
        if (movable && !RowMove::IsTrailingBlock(rows, lastReal))
            down = ProbeMove(rows, std::min(rows.last() + 2, hasNew ? RowCount() - 1 : RowCount()));
    });
    if (!self)
        return;
    // Reset only while the grid still exists, as the flag is a member of it.
    updatingButtons = false;
    moveButtons.SetEnabled(up, down);
}

// --- Reacting to the platform ---

void DataGridView::OnSelectionChanged()
{
    QPointer<DataGridView> self(this);
    // The cached area is brought up to date before the platform raises its event, so handlers
    // calling SelectedArea get the new block.
    if (dragAutoFillMode != DataGridViewDragAutoFillMode::Off)
        UpdateSelectedIndex();
    PlatformDataGridView::OnSelectionChanged();
    if (self)
        SetEnableUpDownButton();
}

void DataGridView::OnCurrentCellChanged()
{
    QPointer<DataGridView> self(this);
    PlatformDataGridView::OnCurrentCellChanged();
    if (!self)
        return;
    SetEnableUpDownButton();
    if (!self)
        return;
    // A platform combo box cell opens its editor at once when it becomes the
    // current cell of its own (after the press that made it current).
    QMetaObject::invokeMethod(
        this,
        [self] {
            if (self)
                self->StartComboEditingIfWanted();
        },
        Qt::QueuedConnection);
}

void DataGridView::StartComboEditingIfWanted()
{
    // This runs later from the event queue, so the current cell is read afresh and may differ from
    // the one that queued the call.
    const DataGridViewCellAddress c = CurrentCellAddress();
    if (c.ColumnIndex < 0 || IsCurrentCellInEditMode())
        return;
    if (!qobject_cast<DataGridViewComboBoxCell*>(SharedCell(c.ColumnIndex, c.RowIndex)))
        return;
    bool start = false;
    // In the full-column and full-row modes the editor opens only if nothing but the current
    // column or row is selected, so extending a selection over combo box cells does not open one.
    switch (SelectionMode()) {
    case DataGridViewSelectionMode::FullColumnSelect:
        start = IsColumnSelected(c.ColumnIndex) && SelectedColumns().size() < 2;
        break;
    case DataGridViewSelectionMode::FullRowSelect: {
        const QList<int> rows = SelectedRows();
        start = rows.size() == 1 && rows.first() == c.RowIndex;
        break;
    }
    default:
        start = !IsCellSelected(c.ColumnIndex, c.RowIndex);
        break;
    }
    if (start)
        BeginEdit(false);
}

void DataGridView::OnRowsAdded(DataGridViewRowsEventArgs& e)
{
    QPointer<DataGridView> self(this);
    UpdateSelectedIndex();
    PlatformDataGridView::OnRowsAdded(e);
    if (self)
        SetEnableUpDownButton();
}

void DataGridView::OnRowsRemoved(DataGridViewRowsEventArgs& e)
{
    QPointer<DataGridView> self(this);
    UpdateSelectedIndex();
    // Keeps the drag target inside the grid if rows disappear during a fill drag; with no rows
    // left it becomes 0.
    if (extendingRowIndex >= RowCount())
        extendingRowIndex = std::max(RowCount() - 1, 0);
    PlatformDataGridView::OnRowsRemoved(e);
    if (self)
        SetEnableUpDownButton();
}

void DataGridView::OnColumnRemoved(DataGridViewColumnEventArgs& e)
{
    // The list is compared by column pointer, so a removed column must not stay in it.
    dragAutoFillDisableColumns.Remove(e.Column());
    UpdateSelectedIndex();
    if (extendingColumnIndex >= ColumnCount())
        extendingColumnIndex = std::max(ColumnCount() - 1, 0);
    PlatformDataGridView::OnColumnRemoved(e);
}

void DataGridView::OnCellEndEdit(DataGridViewCellEventArgs& e)
{
    QPointer<DataGridView> self(this);
    PlatformDataGridView::OnCellEndEdit(e);
    if (self)
        SetEnableUpDownButton();
}

void DataGridView::OnSorted()
{
    QPointer<DataGridView> self(this);
    // Sorting changes which rows are selected by index, so the cached block is worked out anew
    // before handlers run.
    UpdateSelectedIndex();
    PlatformDataGridView::OnSorted();
    if (self)
        SetEnableUpDownButton();
}

void DataGridView::OnEditingControlShowing(QWidget* control)
{
    if (auto* combo = qobject_cast<QComboBox*>(control)) {
        const QFontMetrics fm(font());
        // The list is made wide enough for its longest text even if the column is narrow. A text
        // of 120 pixels, a scroll bar of 17 and ToDevice(1) of 1 give 120 + 17 - 2 = 135. Without
        // texts the width is left alone.
        int widest = 0;
        for (int i = 0; i < combo->count(); ++i)
            widest = std::max(widest, fm.horizontalAdvance(combo->itemText(i)));
        if (widest > 0)
            combo->view()->setMinimumWidth(
                widest + Platform::SystemInformation::VerticalScrollBarWidth() - 2 * DpiHelper::ToDevice(1));
    }
    if (auto* line = qobject_cast<QLineEdit*>(control))
        line->installEventFilter(this);
    // The frame is not drawn during an edit, so the viewport has to be repainted to take it away.
    viewport()->update();
    PlatformDataGridView::OnEditingControlShowing(control);
}

bool DataGridView::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress && watched == EditingControl()) {
        auto* line = qobject_cast<QLineEdit*>(watched);
        const auto* key = static_cast<QKeyEvent*>(event);
        // Home and End move the caret within the text even when all of it
        // is selected (the selection goes first).
        if (line && (key->key() == Qt::Key_Home || key->key() == Qt::Key_End) && key->modifiers() == Qt::NoModifier
            && !line->text().isEmpty() && line->selectedText() == line->text())
            line->deselect();
    }
    // The key is not consumed: after the selection is gone, the line edit still has to move the
    // caret itself.
    return PlatformDataGridView::eventFilter(watched, event);
}

void DataGridView::changeEvent(QEvent* e)
{
    PlatformDataGridView::changeEvent(e);
    if (e->type() == QEvent::EnabledChange && isDisplayDisabled)
        ApplyDisplayColors();
}

// --- Raising events ---

void DataGridView::OnCellBeforeSelect(DataGridViewBeforeSelectCancelEventArgs& e)
{
    // The argument goes out by reference, so a directly connected slot can set Cancel and
    // OnCellMouseDown sees it on return.
    emit CellBeforeSelect(e);
}
void DataGridView::OnRowsMove(DataGridViewRowsMoveEventArgs& e)
{
    emit RowsMove(e);
}
void DataGridView::OnRowsMoveStart(DataGridViewRowsMoveStartEventArgs& e)
{
    emit RowsMoveStart(e);
}
void DataGridView::OnRowsMoveInsert(DataGridViewRowsMoveInsertEventArgs& e)
{
    emit RowsMoveInsert(e);
}
void DataGridView::OnRowsMoveInserted(DataGridViewRowsMoveInsertEventArgs& e)
{
    emit RowsMoveInserted(e);
}

// --- Scroll and selection helpers ---

void DataGridView::SetFirstDisplayedScrollingRowIndex(int firstIndex)
{
    // Without a window on screen or a displayed row there is nothing to scroll, and the request is
    // dropped, not remembered.
    if (!isVisible() || !window() || FirstDisplayedScrollingRowIndex() < 0 || RowCount() == 0)
        return;
    firstIndex = std::clamp(firstIndex, 0, RowCount() - 1);
    // A hidden row cannot come first, so the next shown row below is taken, and failing that the
    // nearest one above. With rows 4 and 5 hidden, a request for 4 shows 6.
    for (int r = firstIndex; r < RowCount(); ++r) {
        if (IsRowVisible(r)) {
            PlatformDataGridView::SetFirstDisplayedScrollingRowIndex(r);
            return;
        }
    }
    for (int r = firstIndex - 1; r >= 0; --r) {
        if (IsRowVisible(r)) {
            PlatformDataGridView::SetFirstDisplayedScrollingRowIndex(r);
            return;
        }
    }
}

void DataGridView::SetFirstDisplayedScrollingColumnIndex(int firstIndex)
{
    if (!isVisible() || !window() || FirstDisplayedScrollingRowIndex() < 0 || ColumnCount() == 0)
        return;
    firstIndex = std::clamp(firstIndex, 0, ColumnCount() - 1);
    // The same search for columns, by logical index.
    for (int c = firstIndex; c < ColumnCount(); ++c) {
        if (!horizontalHeader()->isSectionHidden(c)) {
            PlatformDataGridView::SetFirstDisplayedScrollingColumnIndex(c);
            return;
        }
    }
    for (int c = firstIndex - 1; c >= 0; --c) {
        if (!horizontalHeader()->isSectionHidden(c)) {
            PlatformDataGridView::SetFirstDisplayedScrollingColumnIndex(c);
            return;
        }
    }
}

void DataGridView::SetDisplayedScrollingRowIndex(int index)
{
    const int first = FirstDisplayedScrollingRowIndex();
    if (!isVisible() || first < 0 || index < 0 || index >= RowCount() || !IsRowVisible(index))
        return;
    // A row at or above the top is simply put first; the rest is for rows further down.
    if (index <= first) {
        PlatformDataGridView::SetFirstDisplayedScrollingRowIndex(index);
        return;
    }
    // Scroll down by as little as needed: the row becomes the last whole one.
    const int height = viewport()->height();
    // Walks up from the wanted row as long as whole rows still fit. With height 100, rows of 20,
    // first row 0 and index 7, rows 6, 5, 4 and 3 fill it to 100, row 2 would make 120, so row 3
    // becomes the first.
    int newFirst = index;
    int used = rowHeight(index);
    for (int r = index - 1; r > first; --r) {
        if (!IsRowVisible(r))
            continue;
        if (used + rowHeight(r) > height)
            break;
        used += rowHeight(r);
        newFirst = r;
    }
    const int bottomOfIndex = rowViewportPosition(index) + rowHeight(index);
    if (bottomOfIndex <= height)
        return; // already displayed whole
    PlatformDataGridView::SetFirstDisplayedScrollingRowIndex(std::max(newFirst, first));
}

void DataGridView::SetCurrentCell(int columnIndex, int rowIndex)
{
    SetCurrentCellAddress(columnIndex, rowIndex);
}

void DataGridView::SelectColumn(int index)
{
    if (index < 0 || index >= ColumnCount())
        return;
    BatchSelection([&] {
        // With single selection the old one is cleared even when the mode then selects no column.
        // With MultiSelect the column is added to what is selected.
        if (!MultiSelect())
            ClearSelection();
        if ((SelectionMode() == DataGridViewSelectionMode::FullColumnSelect
                || SelectionMode() == DataGridViewSelectionMode::ColumnHeaderSelect)
            && RowCount() > 0) {
            selectionModel()->select(QItemSelection(model()->index(0, index), model()->index(RowCount() - 1, index)),
                QItemSelectionModel::Select);
            InvalidateColumn(index);
        }
    });
}

void DataGridView::SelectRow(int index)
{
    if (index < 0 || index >= RowCount())
        return;
    BatchSelection([&] {
        if (!MultiSelect())
            ClearSelection();
        // Only the modes that know whole-row selection select anything here.
        if (SelectionMode() == DataGridViewSelectionMode::FullRowSelect
            || SelectionMode() == DataGridViewSelectionMode::RowHeaderSelect) {
            SetRowSelected(index, true);
            InvalidateRow(index);
        }
    });
}

void DataGridView::SelectCell(int columnIndex, int rowIndex)
{
    if (columnIndex < 0 || columnIndex >= ColumnCount() || rowIndex < 0 || rowIndex >= RowCount())
        return;
    BatchSelection([&] {
        if (!MultiSelect())
            ClearSelection();
        // The cell grows to the unit of the mode: a whole column, a whole row or the cell itself.
        switch (SelectionMode()) {
        case DataGridViewSelectionMode::FullColumnSelect:
            selectionModel()->select(
                QItemSelection(model()->index(0, columnIndex), model()->index(RowCount() - 1, columnIndex)),
                QItemSelectionModel::Select);
            InvalidateColumn(columnIndex);
            break;
        case DataGridViewSelectionMode::FullRowSelect:
            SetRowSelected(rowIndex, true);
            InvalidateRow(rowIndex);
            break;
        default:
            SetCellSelected(columnIndex, rowIndex, true);
            InvalidateCell(columnIndex, rowIndex);
            break;
        }
    });
}

void DataGridView::SortDivideNumber(int columnIndex, bool descending)
{
    DataGridViewColumn* column = Columns().Item(columnIndex);
    if (!column)
        throw Platform::ArgumentOutOfRangeException("columnIndex", "no column at that index");
    SortDivideNumber(column, descending);
}

void DataGridView::SortDivideNumber(DataGridViewColumn* column, bool descending)
{
    if (!column)
        throw Platform::ArgumentNullException("column");
    if (!Columns().Contains(column))
        throw Platform::ArgumentException("the column is not a column of this grid", "column");
    // Ended before the sorter prepares, so that an open edit does not reach into the sort.
    EndEdit();
    DataGridViewRowDivideNumberSorter sorter(column, descending);
    sorter.Prepare();
    // Equal texts keep their order, reversed for descending, so that a
    // descending sort is exactly the reverse of the ascending one.
    Sort([&](int a, int b) {
        // Both arguments are row indexes. For equal rows 2 and 5 in a descending sort the result
        // is 1, which puts row 5 before row 2.
        const int c = sorter.Compare(a, b);
        if (c != 0 || !descending)
            return c;
        return a < b ? 1 : (a > b ? -1 : 0);
    });
}

QMimeData* DataGridView::GetClipboardContent()
{
    if (IsCurrentCellInEditMode()) {
        auto* line = qobject_cast<QLineEdit*>(EditingControl());
        if (line) {
            // Copying during an edit takes the marked part of the text, or all of it if nothing is
            // marked. Empty text gives null rather than empty data.
            const QString text = line->hasSelectedText() ? line->selectedText() : line->text();
            if (text.isEmpty())
                return nullptr;
            // Created without an owner; it passes to the caller.
            auto* data = new QMimeData;
            data->setText(text);
            return data;
        }
    }
    return PlatformDataGridView::GetClipboardContent();
}

void DataGridView::ScaleControl(double factorX, double factorY)
{
    using Orvane::Math::Calc;
    auto scaled = [](int v, double f) { return static_cast<int>(Calc::Round(v * f)); };
    // An automatic header height follows from the content, so it is not scaled here.
    if (ColumnHeadersHeightSizeMode() != DataGridViewColumnHeadersHeightSizeMode::AutoSize)
        SetColumnHeadersHeight(scaled(ColumnHeadersHeight(), factorY));
    SetRowHeadersWidth(scaled(RowHeadersWidth(), factorX));
    for (DataGridViewColumn* c : Columns().ToList()) {
        c->SetMinimumWidth(scaled(c->MinimumWidth(), factorX));
        c->SetDividerWidth(scaled(c->DividerWidth(), factorX));
        // A fill column gets its width from the space that is left, so only its minimum and
        // divider are scaled.
        if (!c->IsFill())
            c->SetWidth(scaled(c->Width(), factorX));
    }
    const int rows = RowCount() - (AllowUserToAddRows() ? 1 : 0);
    const int oldTemplate = RowTemplateHeight();
    for (int r = 0; r < rows; ++r) {
        const int h = RowHeight(r);
        // Rows that differ from the template are scaled one by one. With template 20 and factor
        // 1.5, a row of 30 becomes 45. The template follows after the loop, so that the heights
        // read here are still unscaled.
        if (h != oldTemplate)
            SetRowHeight(r, scaled(h, factorY));
    }
    SetRowTemplateHeight(scaled(oldTemplate, factorY));
}

} // namespace Orvane::Forms::Controls
