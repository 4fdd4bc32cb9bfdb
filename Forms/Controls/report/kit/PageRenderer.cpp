/*
 * Draws a sheet through QPainter and divides it into printed pages, which can be written out as a
 * PDF. Everything is laid out in sheet pixels, 96 to the inch; the page and PDF steps only add a
 * scale and an offset to the painter. The print area and page layout give the page ranges, and
 * each range is painted in layers: fills, texts, borders, then the drawing on top. Shapes are
 * known by their position among the drawing's anchors, and the code that lists them and the code
 * that draws them must count alike.
 */
#include "Forms/Controls/report/kit/PageRenderer.h"

#include "Forms/Controls/report/kit/KitErrors.h"
#include "Forms/Controls/report/kit/ZipPackage.h"

#include <QBuffer>
#include <QFile>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPdfWriter>

#include <pugixml.hpp>

#include <cmath>
#include <cstring>

namespace Orvane::Forms::Controls::ReportKit {

namespace {

constexpr double kEmuPerPx = 9525.0;
// A sheet never prints more pages than this (a runaway print area).
constexpr std::size_t kMaxPages = 5000;

// Drops the namespace prefix, so "xdr:pic" is compared as "pic" whatever prefix the document
// chose.
std::string ln(const pugi::xml_node& n)
{
    const char* s = n.name();
    const char* c = std::strchr(s, ':');
    return c ? c + 1 : s;
}

// Returns an empty node when nothing matches. pugixml answers empty nodes with empty children and
// attributes, so lookups can be chained without a test at each step.
pugi::xml_node kid(const pugi::xml_node& n, const char* name)
{
    for (pugi::xml_node c : n.children())
        if (c.type() == pugi::node_element && ln(c) == name)
            return c;
    return {};
}

// Theme colours are not looked up: any `schemeClr` gives the same blue. The fallback is used only
// when none of the four colour elements is present.
QColor drawingColor(const pugi::xml_node& holder, QColor fallback)
{
    if (pugi::xml_node c = kid(holder, "srgbClr"))
        return QColor(QStringLiteral("#") + QString::fromLatin1(c.attribute("val").value()));
    if (pugi::xml_node c = kid(holder, "sysClr"))
        return QColor(QStringLiteral("#") + QString::fromLatin1(c.attribute("lastClr").value()));
    if (kid(holder, "schemeClr"))
        return QColor(0x44, 0x72, 0xC4);
    if (pugi::xml_node c = kid(holder, "prstClr"))
        return QColor(QString::fromLatin1(c.attribute("val").value()));
    return fallback;
}

// Codes not listed here are printed as A4.
QPageSize pageSizeOf(int paper)
{
    switch (paper) {
    case 1:
        return QPageSize(QPageSize::Letter);
    case 5:
        return QPageSize(QPageSize::Legal);
    case 8:
        return QPageSize(QPageSize::A3);
    case 11:
        return QPageSize(QPageSize::A5);
    case 12:
        return QPageSize(QPageSize::B4);
    case 13:
        return QPageSize(QPageSize::B5);
    default:
        return QPageSize(QPageSize::A4);
    }
}

QPen borderPen(const CellFormat::Edge& e)
{
    QPen pen(e.color, 1.0);
    // Qt's default square cap would push each line past its corner by half the pen width.
    pen.setCapStyle(Qt::FlatCap);
    const QString& s = e.style;
    // The prefix test also catches styles such as "mediumDashed", whose dash pattern is set
    // separately below.
    if (s == QLatin1String("medium") || s.startsWith(QLatin1String("medium")))
        pen.setWidthF(2.0);
    else if (s == QLatin1String("thick"))
        pen.setWidthF(3.0);
    // The longest pattern goes first, because "ashDotDot" also contains "ashDot". Leaving out the
    // first letter lets one test match both "dashDot" and "mediumDashDot".
    if (s.contains(QLatin1String("ashDotDot")))
        pen.setStyle(Qt::DashDotDotLine);
    else if (s.contains(QLatin1String("ashDot")))
        pen.setStyle(Qt::DashDotLine);
    else if (s.contains(QLatin1String("ashed")))
        pen.setStyle(Qt::DashLine);
    else if (s == QLatin1String("dotted") || s == QLatin1String("hair"))
        pen.setStyle(Qt::DotLine);
    return pen;
}

} // namespace

PageRenderer::PageRenderer(Workbook& book, Sheet& sheet) : book_(book), sheet_(sheet)
{
}

CellRange PageRenderer::Area() const
{
    // What holds content: cells with a value or a format, merges, shapes.
    CellRange used = sheet_.UsedRange();
    if (sheet_.drawing) {
        // Shapes() is not a const method, so the cast is needed to call it from here.
        auto* self = const_cast<PageRenderer*>(this);
        for (const Shape& s : self->Shapes()) {
            // One pixel is taken off so that a shape ending exactly on a column's edge does not
            // pull in the next column.
            used.col2 = std::max(used.col2, sheet_.ColAtPx(std::max(0.0, s.rect.right() - 1)));
            used.row2 = std::max(used.row2, sheet_.RowAtPx(std::max(0.0, s.rect.bottom() - 1)));
        }
    }
    if (!sheet_.printArea)
        return used;
    // Empty pages at the end of a print area are not printed.
    CellRange r = *sheet_.printArea;
    // The area is cut back to its content: A1:J100 with content up to C20 prints A1:C20. The outer
    // max keeps at least one column and row when the content ends before the area starts.
    r.col2 = std::max(r.col1, std::min(r.col2, used.col2));
    r.row2 = std::max(r.row1, std::min(r.row2, used.row2));
    return r;
}

QPageLayout PageRenderer::Layout() const
{
    const QPageSize size = pageSizeOf(sheet_.paperSize);
    QSizeF paper = size.size(QPageSize::Millimeter);
    // Margins are measured on the turned paper, so width and height must swap before the fitting
    // below.
    if (sheet_.landscape)
        paper.transpose();
    // Margins that meet or cross would leave no room to print: shrink each
    // pair to leave at least a tenth of the paper.
    double m[4];
    // The margins are stored in inches, in the order left, top, right, bottom.
    for (int i = 0; i < 4; ++i)
        m[i] = sheet_.margins[i] * 25.4;
    auto fit = [](double& a, double& b, double length) {
        const double room = 0.9 * length;
        if (a + b > room) {
            // Both margins shrink by the same factor, keeping their proportion. On paper 210 mm
            // wide the room is 189 mm, so margins of 150 and 100 are multiplied by 0.756 and
            // become 113.4 and 75.6.
            const double k = room / (a + b);
            a *= k;
            b *= k;
        }
    };
    fit(m[0], m[2], paper.width());
    fit(m[1], m[3], paper.height());
    return QPageLayout(size, sheet_.landscape ? QPageLayout::Landscape : QPageLayout::Portrait,
        QMarginsF(m[0], m[1], m[2], m[3]), QPageLayout::Millimeter);
}

QRectF PageRenderer::RangeRect(const CellRange& r) const
{
    const double x = sheet_.ColLeftPx(r.col1), y = sheet_.RowTopPx(r.row1);
    // The far edges are the near edges of the following column and row, so the last cell is
    // included in full.
    return QRectF(x, y, sheet_.ColLeftPx(r.col2 + 1) - x, sheet_.RowTopPx(r.row2 + 1) - y);
}

std::vector<CellRange> PageRenderer::Pages() const
{
    const CellRange area = Area();
    const QRectF paint = Layout().paintRect(QPageLayout::Inch);
    const double scale = PrintScale();
    // The paper's printable size in sheet pixels. A smaller scale fits more: 7 inches at scale 0.5
    // hold 7 * 96 / 0.5 = 1344 pixels.
    const double maxW = paint.width() * 96.0 / scale, maxH = paint.height() * 96.0 / scale;
    auto bands = [&](int first, int last, bool cols) {
        std::vector<std::pair<int, int>> out;
        int start = first;
        double used = 0;
        for (int i = first; i <= last; ++i) {
            const double size = cols ? sheet_.ColWidthPx(i) : sheet_.RowHeightPx(i);
            // A break is stored under the index of the column or row that starts the new page. One
            // on the first index of a band is ignored, as it would make an empty page.
            const bool forced = i > start && (cols ? sheet_.colBreaks.count(i) : sheet_.rowBreaks.count(i));
            // The products with 1 and 0 pick the limit for the current axis. With a limit of 1000
            // and sizes 400, 400, 400, the third would reach 1200 and starts a new band. An item
            // larger than the page still gets a band of its own, because a band is never closed
            // while empty.
            if (i > start && (forced || used + size > maxW * (cols ? 1 : 0) + maxH * (cols ? 0 : 1))) {
                out.emplace_back(start, i - 1);
                start = i;
                used = 0;
            }
            used += size;
        }
        out.emplace_back(start, last);
        return out;
    };
    std::vector<CellRange> pages;
    // The row bands are the same for every column band: work them out once,
    // or a tall area with many column bands walks its rows again and again.
    const auto rowBands = bands(area.row1, area.row2, false);
    // Pages run down first and then across: all row bands of one column band come before the next
    // column band.
    for (auto [c1, c2] : bands(area.col1, area.col2, true))
        for (auto [r1, r2] : rowBands) {
            // Reaching the cap ends the list without an error; the pages found so far are still
            // returned.
            if (pages.size() >= kMaxPages)
                return pages;
            pages.push_back({ c1, r1, c2, r2 });
        }
    return pages;
}

QFont PageRenderer::fontFor(const CellFormat& f, const QPaintDevice* device) const
{
    QFont font(f.fontName);
    // Sizes are points on a 96-per-inch sheet, whatever the device.
    const double dpi = device ? device->logicalDpiY() : 96.0;
    // The painter works in sheet pixels, while Qt turns points into units by the device's
    // resolution. An 11 point font on a 600 dpi device is set to 1.76 points, which gives the same
    // 14.67 units as 11 points at 96 dpi.
    double size = f.fontSize * 96.0 / dpi;
    if (f.vertAlign)
        size *= 0.66;
    // Qt needs a point size above zero, so very small results are raised to 0.5.
    font.setPointSizeF(std::max(0.5, size));
    font.setBold(f.bold);
    font.setItalic(f.italic);
    font.setStrikeOut(f.strike);
    font.setUnderline(f.underline != 0);
    return font;
}

// The range's top-left corner lands on the painter's origin, in sheet pixels, so callers set
// position and scale beforehand. The painter's state is restored at the end.
void PageRenderer::Paint(QPainter& painter, const CellRange& range, bool gridLines)
{
    painter.save();
    const QRectF whole = RangeRect(range);
    painter.translate(-whole.topLeft());
    // Borders on the last column and row sit on the area's edge: keep them.
    painter.setClipRect(whole.adjusted(-1.5, -1.5, 1.5, 1.5), Qt::IntersectClip);
    // Edge positions are worked out once for the range, with one entry more than there are columns
    // or rows, so that each cell finds its far edge in the next entry.
    std::vector<double> xs;
    for (int c = range.col1; c <= range.col2 + 1; ++c)
        xs.push_back(sheet_.ColLeftPx(c));
    std::vector<double> ys;
    double y = whole.top();
    for (int r = range.row1; r <= range.row2 + 1; ++r) {
        ys.push_back(y);
        y += sheet_.RowHeightPx(r);
    }
    // Valid only for cells inside the range, since it indexes the edge tables; `areaRect` asks the
    // sheet and so works anywhere.
    auto cellRect = [&](int c, int r) {
        return QRectF(xs[std::size_t(c - range.col1)], ys[std::size_t(r - range.row1)],
            xs[std::size_t(c - range.col1 + 1)] - xs[std::size_t(c - range.col1)],
            ys[std::size_t(r - range.row1 + 1)] - ys[std::size_t(r - range.row1)]);
    };
    auto areaRect = [&](const CellRange& m) {
        // A merge may reach outside the range being drawn.
        const double x1 = sheet_.ColLeftPx(m.col1), x2 = sheet_.ColLeftPx(m.col2 + 1);
        const double y1 = sheet_.RowTopPx(m.row1), y2 = sheet_.RowTopPx(m.row2 + 1);
        return QRectF(x1, y1, x2 - x1, y2 - y1);
    };
    painter.fillRect(whole, Qt::white);
    if (gridLines) {
        painter.setPen(QPen(QColor(0xD4, 0xD4, 0xD4), 0));
        for (double x : xs)
            painter.drawLine(QPointF(x, whole.top()), QPointF(x, whole.bottom()));
        for (double yy : ys)
            painter.drawLine(QPointF(whole.left(), yy), QPointF(whole.right(), yy));
    }
    Styles& styles = book_.CellStyles();
    // Only stored rows are visited, so empty stretches of a tall range cost nothing.
    auto rowsBegin = sheet_.rows.lower_bound(range.row1);
    auto rowsEnd = sheet_.rows.upper_bound(range.row2);
    // Merges that touch the range paint from their top-left cell, even when
    // that cell lies outside it.
    std::vector<const CellRange*> merges;
    for (const CellRange& m : sheet_.merges)
        if (!(m.col2 < range.col1 || m.col1 > range.col2 || m.row2 < range.row1 || m.row1 > range.row2))
            merges.push_back(&m);
    auto mergeOf = [&](int c, int r) -> const CellRange* {
        for (const CellRange* m : merges)
            if (m->Contains(c, r))
                return m;
        return nullptr;
    };
    // Fills.
    for (auto it = rowsBegin; it != rowsEnd; ++it)
        for (auto ct = it->second.cells.lower_bound(range.col1);
             ct != it->second.cells.end() && ct->first <= range.col2; ++ct) {
            const CellFormat& f = styles.Format(ct->second.style);
            if (f.fill.isValid())
                painter.fillRect(cellRect(ct->first, it->first), f.fill);
        }
    // Drawn after the single cells, so the top-left cell's fill covers the fills of the cells
    // hidden under the merge.
    for (const CellRange* m : merges)
        if (const Cell* c = sheet_.FindCell(m->col1, m->row1)) {
            const CellFormat& f = styles.Format(c->style);
            if (f.fill.isValid())
                painter.fillRect(areaRect(*m), f.fill);
        }
    // Texts.
    auto drawText = [&](const Cell& cell, int c, int r, QRectF rect, bool merged) {
        QString text;
        if (cell.hasFormula && !cell.answerKnown) {
            // A template formula prints its result worked out again, or nothing.
            if (auto v = Workbook::Evaluate(sheet_, cell)) {
                // The result goes into a copy, which keeps the cell's style while the sheet's own
                // cell stays a formula.
                Cell shown = cell;
                shown.kind = Cell::Kind::Number;
                shown.number = *v;
                text = book_.CellText(shown);
            }
        } else {
            text = book_.CellText(cell);
        }
        if (text.isEmpty())
            return;
        const CellFormat& f = styles.Format(cell.style);
        const QFont font = fontFor(f, painter.device());
        painter.setFont(font);
        painter.setPen(f.fontColor);
        int h = Qt::AlignLeft;
        if (f.horizontal == QLatin1String("center") || f.horizontal == QLatin1String("centerContinuous"))
            h = Qt::AlignHCenter;
        else if (f.horizontal == QLatin1String("right"))
            h = Qt::AlignRight;
        else if (f.horizontal.isEmpty() || f.horizontal == QLatin1String("general"))
            h = cell.kind == Cell::Kind::Number ? Qt::AlignRight
                : cell.kind == Cell::Kind::Bool ? Qt::AlignHCenter
                                                : Qt::AlignLeft;
        int v = Qt::AlignBottom;
        if (f.vertical == QLatin1String("center"))
            v = Qt::AlignVCenter;
        else if (f.vertical == QLatin1String("top"))
            v = Qt::AlignTop;
        // Measured on the same device the font was sized for; another device would give widths
        // that do not match the drawn text.
        const QFontMetricsF fm(font, painter.device());
        // The 4 pixels are the 2 pixel padding on either side used when the text is drawn. Numbers
        // under general alignment never spill, because they are right-aligned.
        if (!merged && !f.wrap && h == Qt::AlignLeft && fm.horizontalAdvance(text) > rect.width() - 4) {
            // Text runs over empty neighbours on the right, as on screen.
            for (int n = c + 1; n <= range.col2 && fm.horizontalAdvance(text) > rect.width() - 4; ++n) {
                const Cell* next = sheet_.FindCell(n, r);
                if ((next && next->kind != Cell::Kind::Empty) || mergeOf(n, r))
                    break;
                rect.setRight(xs[std::size_t(n - range.col1 + 1)]);
            }
        }
        // Saved around each text so that its clip is not intersected with the next cell's, which
        // would leave nothing visible.
        painter.save();
        painter.setClipRect(rect.intersected(whole), Qt::IntersectClip);
        painter.drawText(rect.adjusted(2, 1, -2, -1), h | v | (f.wrap ? Qt::TextWordWrap : 0), text);
        painter.restore();
    };
    for (auto it = rowsBegin; it != rowsEnd; ++it)
        for (auto ct = it->second.cells.lower_bound(range.col1);
             ct != it->second.cells.end() && ct->first <= range.col2; ++ct) {
            // Cells within a merge wait for the next loop, where only the top-left cell is drawn,
            // across the whole merged area.
            if (ct->second.kind == Cell::Kind::Empty || mergeOf(ct->first, it->first))
                continue;
            drawText(ct->second, ct->first, it->first, cellRect(ct->first, it->first), false);
        }
    for (const CellRange* m : merges)
        if (const Cell* c = sheet_.FindCell(m->col1, m->row1))
            drawText(*c, m->col1, m->row1, areaRect(*m), true);
    // Borders, on top of fills and texts.
    painter.setRenderHint(QPainter::Antialiasing, false);
    for (auto it = rowsBegin; it != rowsEnd; ++it)
        for (auto ct = it->second.cells.lower_bound(range.col1);
             ct != it->second.cells.end() && ct->first <= range.col2; ++ct) {
            const CellFormat& f = styles.Format(ct->second.style);
            const QRectF rc = cellRect(ct->first, it->first);
            // The order must match the format's `edges`: left, top, right, bottom. Even indexes
            // are therefore the vertical lines, which the double style below relies on.
            const QLineF lines[4] = { QLineF(rc.topLeft(), rc.bottomLeft()), QLineF(rc.topLeft(), rc.topRight()),
                QLineF(rc.topRight(), rc.bottomRight()), QLineF(rc.bottomLeft(), rc.bottomRight()) };
            for (int e = 0; e < 4; ++e) {
                if (f.edges[e].style.isEmpty() || f.edges[e].style == QLatin1String("none"))
                    continue;
                painter.setPen(borderPen(f.edges[e]));
                if (f.edges[e].style == QLatin1String("double")) {
                    // A double border is two lines, each moved one pixel from the edge, sideways
                    // for vertical edges and up or down for horizontal ones.
                    const QPointF n = (e % 2 == 0) ? QPointF(1, 0) : QPointF(0, 1);
                    painter.drawLine(lines[e].translated(-n));
                    painter.drawLine(lines[e].translated(n));
                } else {
                    painter.drawLine(lines[e]);
                }
            }
        }
    paintDrawing(painter, whole);
    painter.restore();
}

// Gives one entry per anchor, in document order. The index is the shape's number for RenderShape
// and paintDrawing, so an anchor kind added here has to be added to the filter there as well.
std::vector<PageRenderer::Shape> PageRenderer::Shapes()
{
    std::vector<Shape> out;
    if (!sheet_.drawing)
        return out;
    pugi::xml_node root = sheet_.drawing->Dom().document_element();
    for (pugi::xml_node a : root.children()) {
        const std::string kind = ln(a);
        QRectF rect;
        auto marker = [&](const pugi::xml_node& m) {
            // Clamped to the sheet, so an anchor with a column or row out of range still gives a
            // usable position.
            const int col = std::clamp(kid(m, "col").text().as_int(), 0, MaxColumns - 1);
            const int row = std::clamp(kid(m, "row").text().as_int(), 0, MaxRows - 1);
            // The offset within the cell is in EMU: 19050 is 2 pixels.
            return QPointF(sheet_.ColLeftPx(col) + kid(m, "colOff").text().as_llong() / kEmuPerPx,
                sheet_.RowTopPx(row) + kid(m, "rowOff").text().as_llong() / kEmuPerPx);
        };
        if (kind == "twoCellAnchor") {
            // Normalized because the second corner may lie left of or above the first, and a
            // negative size would upset later tests.
            rect = QRectF(marker(kid(a, "from")), marker(kid(a, "to"))).normalized();
        } else if (kind == "oneCellAnchor") {
            pugi::xml_node ext = kid(a, "ext");
            rect = QRectF(marker(kid(a, "from")),
                QSizeF(ext.attribute("cx").as_llong() / kEmuPerPx, ext.attribute("cy").as_llong() / kEmuPerPx));
        } else if (kind == "absoluteAnchor") {
            pugi::xml_node pos = kid(a, "pos"), ext = kid(a, "ext");
            rect = QRectF(pos.attribute("x").as_llong() / kEmuPerPx, pos.attribute("y").as_llong() / kEmuPerPx,
                ext.attribute("cx").as_llong() / kEmuPerPx, ext.attribute("cy").as_llong() / kEmuPerPx);
        } else {
            // Other children of the drawing get no entry and do not use up an index.
            continue;
        }
        out.push_back({ rect, bool(kid(a, "pic")) });
    }
    return out;
}

// Draws a single shape on a transparent image, without the cells beneath it. An index outside the
// list gives a null image.
QImage PageRenderer::RenderShape(int index, double scale)
{
    const std::vector<Shape> shapes = Shapes();
    if (index < 0 || std::size_t(index) >= shapes.size())
        return {};
    // The 2 pixel margin leaves room for the outline, half of which falls outside the shape's
    // rectangle.
    const QRectF r = shapes[std::size_t(index)].rect.adjusted(-2, -2, 2, 2);
    // Each side is kept between 1 and 8000 pixels, so a flat shape still gets an image and a huge
    // one does not exhaust memory.
    const QSize size = (r.size() * scale).toSize().expandedTo(QSize(1, 1)).boundedTo(QSize(8000, 8000));
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.scale(scale, scale);
    painter.translate(-r.topLeft());
    paintDrawing(painter, r, index);
    return image;
}

// A negative `only` draws each shape that meets `clip`; otherwise just the shape with that index.
// Document order is drawing order, so later shapes cover earlier ones.
void PageRenderer::paintDrawing(QPainter& painter, const QRectF& clip, int only)
{
    if (!sheet_.drawing)
        return;
    painter.setRenderHint(QPainter::Antialiasing, true);
    pugi::xml_node root = sheet_.drawing->Dom().document_element();
    // The rectangles are matched to the anchors by position, so `index` has to advance for each
    // anchor that Shapes() lists, including those skipped.
    const std::vector<Shape> shapes = Shapes();
    std::size_t index = 0;
    for (pugi::xml_node a : root.children()) {
        const std::string kind = ln(a);
        if (kind != "twoCellAnchor" && kind != "oneCellAnchor" && kind != "absoluteAnchor")
            continue;
        if (index >= shapes.size())
            break;
        if (only >= 0 && int(index) != only) {
            ++index;
            continue;
        }
        const QRectF rect = shapes[index++].rect;
        // A horizontal or vertical line has a rectangle without height or width, which Qt never
        // reports as intersecting. Such shapes are therefore let through and left to the painter's
        // clip.
        if (!rect.intersects(clip) && rect.width() > 0 && rect.height() > 0)
            continue;
        if (pugi::xml_node pic = kid(a, "pic")) {
            const std::string id = kid(kid(pic, "blipFill"), "blip").attribute("r:embed").value();
            // The picture holds only a relationship id; the drawing's relationships lead from it
            // to the part with the image bytes. External targets are passed over, and bytes that
            // Qt cannot decode draw nothing.
            for (const Relationship& r : sheet_.drawing->rels)
                if (r.id == id && !r.external) {
                    const std::string& bytes = book_.Part(r.target);
                    const QImage img
                        = QImage::fromData(reinterpret_cast<const uchar*>(bytes.data()), int(bytes.size()));
                    if (!img.isNull())
                        painter.drawImage(rect, img);
                }
            continue;
        }
        // The content of a graphic frame is not drawn; a pale grey box marks its place and size.
        if (kid(a, "graphicFrame")) {
            painter.setPen(QPen(Qt::gray, 1));
            painter.setBrush(QColor(0xF4, 0xF4, 0xF4));
            painter.drawRect(rect);
            continue;
        }
        pugi::xml_node sp = kid(a, "sp");
        const bool connector = !sp && kid(a, "cxnSp");
        if (connector)
            sp = kid(a, "cxnSp");
        if (!sp)
            continue;
        pugi::xml_node spPr = kid(sp, "spPr");
        const std::string prst = kid(spPr, "prstGeom").attribute("prst").value();
        const bool styled = bool(kid(sp, "style"));
        const bool textBox = kid(kid(sp, "nvSpPr"), "cNvSpPr").attribute("txBox").as_bool();
        // An explicit solid fill wins, then an explicit "no fill". With neither, a shape with a
        // style element gets the default blue, while text boxes and unstyled shapes get white. A
        // connector is filled only when it says so.
        QBrush brush = Qt::NoBrush;
        if (pugi::xml_node f = kid(spPr, "solidFill"))
            brush = drawingColor(f, Qt::white);
        else if (!kid(spPr, "noFill") && !connector)
            brush = styled && !textBox ? QBrush(QColor(0x44, 0x72, 0xC4)) : QBrush(Qt::white);
        QPen pen(Qt::black, 1);
        pugi::xml_node line = kid(spPr, "ln");
        // Only an explicit "no fill" removes the outline. A shape without an `ln` element keeps
        // the one pixel pen, black or, with a style, dark blue.
        if (line && kid(line, "noFill")) {
            pen = Qt::NoPen;
        } else {
            // The width is in EMU, so 19050 gives a pen of 2 sheet pixels.
            if (line && line.attribute("w"))
                pen.setWidthF(BoundedNumber(line.attribute("w").as_double() / kEmuPerPx, 0.5, 200.0, 0.5));
            if (pugi::xml_node f = kid(line, "solidFill"))
                pen.setColor(drawingColor(f, Qt::black));
            else if (styled)
                pen.setColor(QColor(0x2F, 0x52, 0x8F));
            // When the element or attribute is missing the text is empty, no case matches, and the
            // line stays solid.
            const std::string dash = kid(line, "prstDash").attribute("val").value();
            if (dash == "sysDot" || dash == "dot")
                pen.setStyle(Qt::DotLine);
            else if (dash == "dash" || dash == "sysDash" || dash == "lgDash")
                pen.setStyle(Qt::DashLine);
            else if (dash == "dashDot" || dash == "lgDashDot" || dash == "sysDashDot")
                pen.setStyle(Qt::DashDotLine);
            else if (dash == "lgDashDotDot" || dash == "sysDashDotDot")
                pen.setStyle(Qt::DashDotDotLine);
        }
        painter.setPen(pen);
        painter.setBrush(brush);
        if (connector || prst == "line" || prst == "straightConnector1") {
            pugi::xml_node x = kid(spPr, "xfrm");
            // The rectangle alone does not say which diagonal is meant. With only flipV set, the
            // line runs from the bottom left to the top right; with no flip, from the top left to
            // the bottom right.
            const bool fh = x.attribute("flipH").as_bool(), fv = x.attribute("flipV").as_bool();
            const QPointF p1(fh ? rect.right() : rect.left(), fv ? rect.bottom() : rect.top());
            const QPointF p2(fh ? rect.left() : rect.right(), fv ? rect.top() : rect.bottom());
            painter.drawLine(p1, p2);
            continue;
        }
        // Presets not listed are drawn as their bounding rectangle, so the shape still shows its
        // place, fill and text.
        QPainterPath path;
        if (prst == "ellipse") {
            path.addEllipse(rect);
        } else if (prst == "triangle") {
            path.moveTo(rect.center().x(), rect.top());
            path.lineTo(rect.bottomRight());
            path.lineTo(rect.bottomLeft());
            path.closeSubpath();
        } else if (prst == "rtTriangle") {
            path.moveTo(rect.topLeft());
            path.lineTo(rect.bottomRight());
            path.lineTo(rect.bottomLeft());
            path.closeSubpath();
        } else if (prst == "diamond") {
            path.moveTo(rect.center().x(), rect.top());
            path.lineTo(rect.right(), rect.center().y());
            path.lineTo(rect.center().x(), rect.bottom());
            path.lineTo(rect.left(), rect.center().y());
            path.closeSubpath();
        } else if (prst == "roundRect") {
            path.addRoundedRect(rect, 6, 6);
        } else {
            path.addRect(rect);
        }
        painter.drawPath(path);
        if (pugi::xml_node body = kid(sp, "txBody")) {
            const std::string anchor = kid(body, "bodyPr").attribute("anchor").value();
            QString text;
            std::string algn;
            // The whole text is drawn with one format. Each run writes its settings over the
            // previous ones, so the last run decides; size, typeface and colour carry over from
            // earlier runs when a run does not give them.
            CellFormat f;
            bool first = true;
            for (pugi::xml_node p : body.children()) {
                if (ln(p) != "p")
                    continue;
                if (!first)
                    text += u'\n';
                first = false;
                // The first paragraph that states an alignment sets it for the whole text.
                if (algn.empty())
                    algn = kid(p, "pPr").attribute("algn").value();
                for (pugi::xml_node r : p.children()) {
                    if (ln(r) != "r")
                        continue;
                    pugi::xml_node rpr = kid(r, "rPr");
                    // The size is given in hundredths of a point: 1400 is 14 points.
                    if (rpr.attribute("sz"))
                        f.fontSize = BoundedNumber(rpr.attribute("sz").as_double() / 100.0, 1.0, 409.0, 11.0);
                    f.bold = rpr.attribute("b").as_bool();
                    f.italic = rpr.attribute("i").as_bool();
                    f.underline = std::string(rpr.attribute("u").value()).empty()
                            || std::string(rpr.attribute("u").value()) == "none"
                        ? 0
                        : 1;
                    f.strike = std::string(rpr.attribute("strike").value()) == "sngStrike";
                    if (pugi::xml_node face = kid(rpr, "latin"))
                        f.fontName = QString::fromUtf8(face.attribute("typeface").value());
                    if (pugi::xml_node c = kid(rpr, "solidFill"))
                        f.fontColor = drawingColor(c, Qt::black);
                    text += QString::fromUtf8(kid(r, "t").text().get());
                }
            }
            int flags = Qt::TextWordWrap;
            // Text without a stated alignment starts at the top left.
            flags |= algn == "ctr" ? Qt::AlignHCenter : algn == "r" ? Qt::AlignRight : Qt::AlignLeft;
            flags |= anchor == "ctr" ? Qt::AlignVCenter : anchor == "b" ? Qt::AlignBottom : Qt::AlignTop;
            painter.setFont(fontFor(f, painter.device()));
            painter.setPen(f.fontColor);
            painter.drawText(rect.adjusted(4, 2, -4, -2), flags, text);
        }
    }
}

// `paperRect` is the full sheet of paper in device units, margins included, and its width sets the
// scale; the height is taken to be in proportion.
void PageRenderer::PaintPage(QPainter& painter, const CellRange& page, const QRectF& paperRect)
{
    const QPageLayout layout = Layout();
    const QRectF full = layout.fullRect(QPageLayout::Inch);
    const QRectF paint = layout.paintRect(QPageLayout::Inch);
    // A4 is about 793.7 sheet pixels wide, so paper 4960 units wide gives a factor of about 6.25.
    const double unit = paperRect.width() / (full.width() * 96.0); // device units per sheet pixel
    painter.save();
    // The margins are moved by `unit` alone, before the print scale is applied, so scaling the
    // content does not change them.
    painter.translate(paperRect.left() + paint.left() * 96.0 * unit, paperRect.top() + paint.top() * 96.0 * unit);
    painter.scale(unit * PrintScale(), unit * PrintScale());
    Paint(painter, page);
    painter.restore();
}

// Uses the same page lists as ExportPdf, so the total fits the numbers that its progress callback
// reports.
int PageRenderer::CountPages(Workbook& book, const std::vector<Sheet*>& sheets)
{
    int n = 0;
    for (Sheet* s : sheets)
        n += int(PageRenderer(book, *s).Pages().size());
    return n;
}

// Returns a kit error number, with exceptions from the kit turned into their codes. The target
// file is touched only after the whole document has been made in memory.
int PageRenderer::ExportPdf(Workbook& book, const std::vector<Sheet*>& sheets, const QString& fileName,
    const std::function<void(int)>& progress)
{
    try {
        // Written in memory first: the PDF writer does not notice a short
        // write (a full disk), and a truncated file must never count as saved.
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter writer(&buffer);
        writer.setCreator(QStringLiteral("Orvane Forms"));
        writer.setResolution(600);
        // Checked before the first sheet is read for its layout just below.
        if (sheets.empty())
            return ErrorNo::NoData;
        // Beginning to paint opens the first page, so its size must be set before that.
        writer.setPageLayout(PageRenderer(book, *sheets.front()).Layout());
        QPainter painter;
        if (!painter.begin(&writer))
            return ErrorNo::FileMakingError;
        int count = 0;
        bool first = true;
        for (Sheet* s : sheets) {
            PageRenderer renderer(book, *s);
            const QPageLayout layout = renderer.Layout();
            for (const CellRange& page : renderer.Pages()) {
                // A new layout applies from the next page on, so it is set before newPage. The
                // first page is already open and must not be followed by an empty one.
                if (!first) {
                    writer.setPageLayout(layout);
                    writer.newPage();
                } else if (writer.pageLayout() != layout) {
                    writer.setPageLayout(layout);
                }
                first = false;
                const QRectF paper(QPointF(0, 0), layout.fullRectPixels(writer.resolution()).size());
                // The painter's origin is the paint rect; shift back to the paper.
                const QRect paintPx = layout.paintRectPixels(writer.resolution());
                painter.save();
                painter.translate(-paintPx.topLeft());
                renderer.PaintPage(painter, page, paper);
                painter.restore();
                if (progress)
                    progress(++count);
            }
        }
        // The end of the PDF is written when the painter finishes, so `bytes` is complete only
        // after this call.
        if (!painter.end() || bytes.isEmpty())
            return ErrorNo::SaveFailed;
        // Comparing the written length with the size turns a short write into a failure.
        return ReplaceFile(fileName, [&](QIODevice& out) { return out.write(bytes) == bytes.size(); });
    } catch (const KitError& e) {
        // A KitError is also a std::exception, so its handler has to come first for its own code
        // to reach the caller.
        return e.code();
    } catch (const std::exception&) {
        return ErrorNo::InternalError;
    }
}

} // namespace Orvane::Forms::Controls::ReportKit
