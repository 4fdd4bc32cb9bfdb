/*
 * Keeps one worksheet in memory as sparse rows of cells plus column ranges, merges, breaks, a
 * print area and an optional drawing, and edits them together. Rows and columns count from 0.
 * Inserting or deleting moves the cells first, then merges, breaks and print area, then formulas
 * and sheet-local names, and last the drawing anchors; a new kind of positioned data needs a step
 * there too. Sizes are held in points and characters, and the pixel methods derive from them.
 */
#include "Forms/Controls/report/kit/Workbook.h"

#include <pugixml.hpp>

#include <algorithm>
#include <cmath>

namespace Orvane::Forms::Controls::ReportKit {

namespace {

struct StringWriter : pugi::xml_writer {
    std::string* out;
    explicit StringWriter(std::string* o) : out(o) { }
    void write(const void* data, size_t size) override { out->append(static_cast<const char*>(data), size); }
};

// Moves an index at or after `at` by `delta`; nullopt when it falls inside
// deleted rows or columns.
std::optional<int> shiftIndex(int v, int at, int delta)
{
    // Example for deleting rows 4 to 6, at 4 and delta -3: 3 stays, 5 gives nullopt, and 7 becomes
    // 4. A positive delta skips the middle test.
    if (v < at)
        return v;
    if (delta < 0 && v < at - delta)
        return std::nullopt;
    return v + delta;
}

} // namespace

// --- Drawing ---

Drawing::Drawing() = default;
Drawing::~Drawing() = default;

// Builds the tree on first use, from the source text or, when there is no root element, as an
// empty drawing. A caller that changes the tree must set dirty, or Serialize and Clone go on using
// the source text where there is one.
pugi::xml_document& Drawing::Dom()
{
    if (!dom_) {
        dom_ = original.empty() ? std::make_unique<pugi::xml_document>() : Workbook::ParseXml(original);
        if (!dom_->document_element()) {
            dom_ = std::make_unique<pugi::xml_document>();
            auto root = dom_->append_child("xdr:wsDr");
            root.append_attribute("xmlns:xdr") = "http://schemas.openxmlformats.org/drawingml/2006/spreadsheetDrawing";
            root.append_attribute("xmlns:a") = "http://schemas.openxmlformats.org/drawingml/2006/main";
            root.append_attribute("xmlns:r") = "http://schemas.openxmlformats.org/officeDocument/2006/relationships";
        }
    }
    return *dom_;
}

// An unchanged drawing goes out as the very text it came from. Otherwise the declaration is
// written by hand, so pugixml is told to leave out its own.
std::string Drawing::Serialize()
{
    if (!dirty && !original.empty())
        return original;
    std::string out;
    StringWriter w(&out);
    Dom().save(w, "", pugi::format_raw | pugi::format_no_declaration);
    return "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n" + out;
}

void Drawing::Restore(std::string xml, bool wasDirty)
{
    original = std::move(xml);
    dom_.reset();
    dirty = wasDirty;
}

// Copies the tree when it holds changes, and otherwise just the text, which the copy parses when
// needed. After Restore the flag can be set while no tree exists; the text is then current.
std::unique_ptr<Drawing> Drawing::Clone() const
{
    auto c = std::make_unique<Drawing>();
    c->path = path;
    c->rels = rels;
    c->dirty = dirty;
    if (dom_ && dirty) {
        c->dom_ = std::make_unique<pugi::xml_document>();
        c->dom_->reset(*dom_);
    } else {
        c->original = original;
    }
    return c;
}

// --- Sheet ---

Sheet::Sheet() : dom_(std::make_unique<pugi::xml_document>())
{
}
Sheet::~Sheet() = default;

pugi::xml_document& Sheet::Dom()
{
    return *dom_;
}

// Looks up without creating, so null means the cell is not stored. InsertCols and DeleteCols
// rebuild the cell maps, so a pointer from here does not survive them.
Cell* Sheet::FindCell(int col, int row)
{
    auto r = rows.find(row);
    if (r == rows.end())
        return nullptr;
    auto c = r->second.cells.find(col);
    return c == r->second.cells.end() ? nullptr : &c->second;
}

const Cell* Sheet::FindCell(int col, int row) const
{
    return const_cast<Sheet*>(this)->FindCell(col, row);
}

// Creates the row and the cell when missing, so use FindCell for pure reads. The row's style wins
// over the column's, and with neither the cell gets style 0.
Cell& Sheet::CellAt(int col, int row)
{
    Row& r = rows[row];
    auto it = r.cells.find(col);
    if (it == r.cells.end()) {
        Cell c;
        // A new cell takes the row's or the column's format, as Excel shows it.
        c.style = r.style >= 0 ? r.style : std::max(0, ColStyle(col));
        it = r.cells.emplace(col, std::move(c)).first;
    }
    return it->second;
}

double Sheet::RowHeightPt(int row) const
{
    auto r = rows.find(row);
    if (r != rows.end()) {
        if (r->second.hidden)
            return 0;
        if (r->second.height >= 0)
            return r->second.height;
    }
    return defaultRowHeight;
}

void Sheet::SetRowHeightPt(int row, double pt)
{
    Row& r = rows[row];
    r.height = std::clamp(pt, 0.0, 409.0);
    r.customHeight = true;
}

// The first range that holds the column decides. With no width there and no sheet default, the
// result is 64 / 7 characters, which ColWidthPx turns into 64 pixels.
double Sheet::ColWidthChars(int col) const
{
    for (const ColRange& c : cols)
        if (col >= c.min && col <= c.max) {
            if (c.hidden)
                return 0;
            if (c.width >= 0)
                return c.width;
        }
    return defaultColWidth >= 0 ? defaultColWidth : 64.0 / 7.0;
}

int Sheet::ColStyle(int col) const
{
    for (const ColRange& c : cols)
        if (col >= c.min && col <= c.max)
            return c.style;
    return -1;
}

bool Sheet::ColHidden(int col) const
{
    for (const ColRange& c : cols)
        if (col >= c.min && col <= c.max)
            return c.hidden;
    return false;
}

// Gives the column a range of its own, so that a change to it leaves its neighbours alone.
// Splitting range 2-6 at column 4 gives 2-3, 4 and 5-6, and the middle one is returned. A column
// outside the ranges gets a new one, placed before the first range that starts later to keep the
// order. The pointer is into cols and holds until cols changes again.
ColRange* Sheet::SplitCol(int col)
{
    for (std::size_t i = 0; i < cols.size(); ++i) {
        ColRange c = cols[i];
        if (col < c.min || col > c.max)
            continue;
        std::vector<ColRange> parts;
        if (c.min < col) {
            ColRange a = c;
            a.max = col - 1;
            parts.push_back(a);
        }
        ColRange mid = c;
        mid.min = mid.max = col;
        parts.push_back(mid);
        if (col < c.max) {
            ColRange b = c;
            b.min = col + 1;
            parts.push_back(b);
        }
        cols.erase(cols.begin() + long(i));
        cols.insert(cols.begin() + long(i), parts.begin(), parts.end());
        return &cols[i + (c.min < col ? 1 : 0)];
    }
    ColRange n;
    n.min = n.max = col;
    auto it = std::find_if(cols.begin(), cols.end(), [&](const ColRange& c) { return c.min > col; });
    return &*cols.insert(it, n);
}

void Sheet::SetColWidthChars(int col, double width)
{
    ColRange* c = SplitCol(col);
    c->width = std::clamp(width, 0.0, 255.0);
    c->customWidth = true;
    c->hidden = false;
}

// Counts 7 pixels to a character and adds a small rounding term before cutting to whole pixels.
// Width 10 gives (2560 + 18) / 256 * 7 = 70.49, so 70.
int Sheet::ColWidthPx(int col) const
{
    const double w = ColWidthChars(col);
    if (w <= 0)
        return 0;
    return int(std::trunc((256.0 * w + std::trunc(128.0 / 7.0)) / 256.0 * 7.0));
}

int Sheet::RowHeightPx(int row) const
{
    return int(std::lround(RowHeightPt(row) * 96.0 / 72.0));
}

double Sheet::ColLeftPx(int col) const
{
    double x = 0;
    for (int c = 0; c < col; ++c)
        x += ColWidthPx(c);
    return x;
}

// With a default of 20 pixels and rows 2 and 5 stored at 40, the top of row 10 is 2 * 40 + 8 * 20
// = 240. Hidden rows add 0.
double Sheet::RowTopPx(int row) const
{
    // Rows at default height are counted in bulk; explicit ones one by one.
    double y = 0;
    int counted = 0;
    for (auto it = rows.begin(); it != rows.end() && it->first < row; ++it) {
        y += RowHeightPx(it->first);
        ++counted;
    }
    const int defPx = int(std::lround(defaultRowHeight * 96.0 / 72.0));
    return y + double(row - counted) * defPx;
}

// Columns of width 0 are passed over, because the right edge must lie beyond x. A negative x gives
// column 0, and one past the end the last column.
int Sheet::ColAtPx(double x) const
{
    int col = 0;
    double left = 0;
    while (col < MaxColumns - 1) {
        const int w = ColWidthPx(col);
        if (left + w > x)
            break;
        left += w;
        ++col;
    }
    return col;
}

// Alternates between a gap of rows that are not stored, crossed by division, and one stored row,
// measured on its own. With a default of 20 pixels and only row 5 stored at 40, y = 150 passes
// rows 0 to 4 (100), then row 5 (140), and ends in row 6.
int Sheet::RowAtPx(double y) const
{
    // Rows at the default height between explicit ones are skipped in bulk.
    const int defPx = std::max(1, int(std::lround(defaultRowHeight * 96.0 / 72.0)));
    double top = 0;
    int row = 0;
    auto it = rows.begin();
    while (row < MaxRows - 1) {
        while (it != rows.end() && it->first < row)
            ++it;
        if (it == rows.end() || it->first > row) {
            const int gapEnd = it == rows.end() ? MaxRows - 1 : it->first;
            // In floating point: a far point (a shape's huge offset) would
            // overflow an int.
            const double fit = std::floor((y - top) / defPx);
            if (fit < gapEnd - row)
                return std::min(MaxRows - 1, row + int(std::max(0.0, fit)));
            top += double(gapEnd - row) * defPx;
            row = gapEnd;
            continue;
        }
        const int h = RowHeightPx(row);
        if (top + h > y)
            return row;
        top += h;
        ++row;
    }
    return row;
}

const CellRange* Sheet::MergeAt(int col, int row) const
{
    for (const CellRange& m : merges)
        if (m.Contains(col, row))
            return &m;
    return nullptr;
}

// Reaches from the first cell of the sheet to the last one with content or a style other than 0,
// widened to take in merges. An empty sheet gives the range of just the first cell.
CellRange Sheet::UsedRange() const
{
    CellRange r { 0, 0, 0, 0 };
    bool any = false;
    for (const auto& [ri, row] : rows)
        for (const auto& [ci, cell] : row.cells) {
            if (cell.kind == Cell::Kind::Empty && cell.style == 0)
                continue;
            if (!any) {
                r = { ci, ri, ci, ri };
                any = true;
            }
            r.col1 = std::min(r.col1, ci);
            r.col2 = std::max(r.col2, ci);
            r.row1 = std::min(r.row1, ri);
            r.row2 = std::max(r.row2, ri);
        }
    for (const CellRange& m : merges) {
        r.col2 = std::max(r.col2, m.col2);
        r.row2 = std::max(r.row2, m.row2);
    }
    r.col1 = 0;
    r.row1 = 0;
    return r;
}

// Cell formulas are shifted under the sheet's own name, its local names under templateName.
// Formulas of other sheets are not reached from here.
void Sheet::ShiftNamesAndFormulas(bool byRows, int at, int delta)
{
    for (auto& [ri, row] : rows)
        for (auto& [ci, cell] : row.cells)
            if (cell.hasFormula && !cell.formula.empty())
                cell.formula = ShiftFormulaRefs(cell.formula, name, true, byRows, at, delta);
    for (DefinedName& n : localNames)
        n.formula = ShiftFormulaRefs(n.formula, templateName, false, byRows, at, delta);
}

// Moves the from and to corners of each anchor. A corner inside deleted rows or columns lands on
// index at, the first one after the cut; its offset within the cell stays. dirty is set just for a
// real change, so an unaffected drawing keeps its source text.
void Sheet::ShiftAnchors(bool byRows, int at, int delta)
{
    if (!drawing)
        return;
    pugi::xml_document& dom = drawing->Dom();
    const char* axis = byRows ? "row" : "col";
    bool changed = false;
    for (pugi::xml_node anchor : dom.document_element().children()) {
        for (const char* end : { "from", "to" }) {
            for (pugi::xml_node n : anchor.children()) {
                std::string nm = n.name();
                auto colon = nm.find(':');
                if ((colon == std::string::npos ? nm : nm.substr(colon + 1)) != end)
                    continue;
                for (pugi::xml_node v : n.children()) {
                    std::string vn = v.name();
                    auto c2 = vn.find(':');
                    if ((c2 == std::string::npos ? vn : vn.substr(c2 + 1)) != axis)
                        continue;
                    const int old = v.text().as_int();
                    auto moved = shiftIndex(old, at, delta);
                    const int nv = moved ? *moved : at;
                    if (nv != old) {
                        v.text().set(nv);
                        changed = true;
                    }
                }
            }
        }
    }
    if (changed)
        drawing->dirty = true;
}

namespace {

// The references a and b pick rows or columns, so both axes share the code. Inserting 2 rows at 3
// turns rows 2-4 into 2-6 and rows 3-4 into 5-6.
void shiftRanges(std::vector<CellRange>& ranges, bool byRows, int at, int delta)
{
    std::vector<CellRange> out;
    for (CellRange m : ranges) {
        int& a = byRows ? m.row1 : m.col1;
        int& b = byRows ? m.row2 : m.col2;
        if (delta > 0) {
            if (a >= at)
                a += delta;
            if (b >= at)
                b += delta;
        } else {
            // Deleting rows 4-5 turns 2-6 into 2-4. Deleting 4-7 cuts 2-5 back to 2-3, and
            // deleting 4-6 turns 5-9 into 4-6, the place its rows 7-9 move to.
            const int n = -delta;
            const int delEnd = at + n - 1;
            if (a >= at && b <= delEnd)
                continue; // entirely deleted
            auto shiftOne = [&](int v) { return v < at ? v : (v > delEnd ? v - n : at); };
            const int na = shiftOne(a);
            int nb = b > delEnd ? b - n : (b >= at ? at - 1 : b);
            if (a >= at && a <= delEnd)
                nb = b - n;
            a = na;
            b = std::max(na, nb);
        }
        if (m.col1 == m.col2 && m.row1 == m.row2)
            continue; // a merge of one cell is no merge
        out.push_back(m);
    }
    ranges = std::move(out);
}

void shiftSet(std::set<int>& s, int at, int delta)
{
    std::set<int> out;
    for (int v : s)
        if (auto m = shiftIndex(v, at, delta))
            out.insert(*m);
    s = std::move(out);
}

} // namespace

// Map keys are fixed, so the rows go into a new map: with at 3 and count 2, row 3 becomes 5 and
// row 2 stays. The new rows are not stored and so have the default height.
void Sheet::InsertRows(int at, int count)
{
    if (count <= 0)
        return;
    std::map<int, Row> moved;
    for (auto& [ri, row] : rows)
        moved.emplace(ri >= at ? ri + count : ri, std::move(row));
    rows = std::move(moved);
    shiftRanges(merges, true, at, count);
    shiftSet(rowBreaks, at, count);
    // shiftRanges drops a range of one cell, which suits merges but would lose a one-cell print
    // area, so that case is moved by hand.
    if (printArea) {
        std::vector<CellRange> pa { *printArea };
        shiftRanges(pa, true, at, count);
        if (!pa.empty())
            printArea = pa.front();
        else if (printArea->row1 >= at) {
            printArea->row1 += count;
            printArea->row2 += count;
        } else if (printArea->row2 >= at) {
            printArea->row2 += count;
        }
    }
    ShiftNamesAndFormulas(true, at, count);
    ShiftAnchors(true, at, count);
}

void Sheet::DeleteRows(int at, int count)
{
    if (count <= 0)
        return;
    std::map<int, Row> moved;
    for (auto& [ri, row] : rows) {
        if (ri >= at && ri < at + count)
            continue;
        moved.emplace(ri >= at ? ri - count : ri, std::move(row));
    }
    rows = std::move(moved);
    shiftRanges(merges, true, at, -count);
    shiftSet(rowBreaks, at, -count);
    if (printArea) {
        if (printArea->row1 > at)
            printArea->row1 = std::max(at, printArea->row1 - count);
        if (printArea->row2 >= at)
            printArea->row2 = std::max(printArea->row1, printArea->row2 - count);
    }
    ShiftNamesAndFormulas(true, at, -count);
    ShiftAnchors(true, at, -count);
}

// Cells sit inside their rows, so each row's map is rebuilt, and the column ranges are moved
// separately. Inserting 2 columns at 4 turns range 2-6 into 2-8.
void Sheet::InsertCols(int at, int count)
{
    if (count <= 0)
        return;
    for (auto& [ri, row] : rows) {
        std::map<int, Cell> moved;
        for (auto& [ci, cell] : row.cells)
            moved.emplace(ci >= at ? ci + count : ci, std::move(cell));
        row.cells = std::move(moved);
    }
    std::vector<ColRange> out;
    for (ColRange c : cols) {
        if (c.max < at) {
            out.push_back(c);
        } else if (c.min >= at) {
            c.min = std::min(c.min + count, MaxColumns - 1);
            c.max = std::min(c.max + count, MaxColumns - 1);
            out.push_back(c);
        } else { // spans the insertion point: the new columns take its format
            c.max = std::min(c.max + count, MaxColumns - 1);
            out.push_back(c);
        }
    }
    cols = std::move(out);
    shiftRanges(merges, false, at, count);
    shiftSet(colBreaks, at, count);
    if (printArea) {
        if (printArea->col1 >= at)
            printArea->col1 += count;
        if (printArea->col2 >= at)
            printArea->col2 += count;
    }
    ShiftNamesAndFormulas(false, at, count);
    ShiftAnchors(false, at, count);
}

void Sheet::DeleteCols(int at, int count)
{
    if (count <= 0)
        return;
    for (auto& [ri, row] : rows) {
        std::map<int, Cell> moved;
        for (auto& [ci, cell] : row.cells) {
            if (ci >= at && ci < at + count)
                continue;
            moved.emplace(ci >= at ? ci - count : ci, std::move(cell));
        }
        row.cells = std::move(moved);
    }
    std::vector<ColRange> out;
    const int end = at + count - 1;
    for (ColRange c : cols) {
        if (c.max < at) {
            out.push_back(c);
            continue;
        }
        if (c.min > end) {
            c.min -= count;
            c.max -= count;
            out.push_back(c);
            continue;
        }
        // Counts the columns kept on either side of the cut. Range 2-8 without 4-5 keeps 2 and 3,
        // giving 2-6; range 5-8 keeps 0 and 3 and now starts at 4, giving 4-6.
        const int keepLeft = std::max(0, at - c.min);
        const int keepRight = std::max(0, c.max - end);
        if (keepLeft + keepRight == 0)
            continue;
        c.min = std::min(c.min, at);
        c.max = c.min + keepLeft + keepRight - 1;
        out.push_back(c);
    }
    cols = std::move(out);
    shiftRanges(merges, false, at, -count);
    shiftSet(colBreaks, at, -count);
    if (printArea) {
        if (printArea->col1 > at)
            printArea->col1 = std::max(at, printArea->col1 - count);
        if (printArea->col2 >= at)
            printArea->col2 = std::max(printArea->col1, printArea->col2 - count);
    }
    ShiftNamesAndFormulas(false, at, -count);
    ShiftAnchors(false, at, -count);
}

// Replaces the whole target row, and hands the distance to - from to the formulas. A source that
// is not stored yields a default row, so the target's old cells go all the same.
void Sheet::CopyRow(int from, int to)
{
    if (from == to)
        return;
    auto src = rows.find(from);
    Row copy;
    if (src != rows.end())
        copy = src->second;
    for (auto& [ci, cell] : copy.cells)
        if (cell.hasFormula)
            cell.formula = ShiftFormulaRefs(cell.formula, name, true, true, 0, to - from, true);
    rows[to] = std::move(copy);
    // Merges that lie within the source row are repeated on the target row.
    std::vector<CellRange> add;
    // The target row's old merges go first, so they do not mix with the copied ones. A merge over
    // several rows is neither removed nor copied.
    merges.erase(
        std::remove_if(merges.begin(), merges.end(), [&](const CellRange& m) { return m.row1 == to && m.row2 == to; }),
        merges.end());
    for (const CellRange& m : merges)
        if (m.row1 == from && m.row2 == from)
            add.push_back({ m.col1, to, m.col2, to });
    merges.insert(merges.end(), add.begin(), add.end());
}

void Sheet::CopyCol(int from, int to)
{
    if (from == to)
        return;
    for (auto& [ri, row] : rows) {
        auto it = row.cells.find(from);
        if (it == row.cells.end()) {
            row.cells.erase(to);
            continue;
        }
        Cell c = it->second;
        if (c.hasFormula)
            c.formula = ShiftFormulaRefs(c.formula, name, true, false, 0, to - from, true);
        row.cells[to] = std::move(c);
    }
    // Read before SplitCol changes cols. A hidden source column counts as width 0 here.
    const double w = ColWidthChars(from);
    const int style = ColStyle(from);
    ColRange* t = SplitCol(to);
    t->width = w;
    t->customWidth = true;
    t->style = style;
    std::vector<CellRange> add;
    merges.erase(
        std::remove_if(merges.begin(), merges.end(), [&](const CellRange& m) { return m.col1 == to && m.col2 == to; }),
        merges.end());
    for (const CellRange& m : merges)
        if (m.col1 == from && m.col2 == from)
            add.push_back({ to, m.row1, to, m.row2 });
    merges.insert(merges.end(), add.begin(), add.end());
}

} // namespace Orvane::Forms::Controls::ReportKit
