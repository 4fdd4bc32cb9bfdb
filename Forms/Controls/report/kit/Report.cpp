/*
 * Builds a report by copying template sheets into output pages, filling their cells and variables,
 * drawing shapes on them and saving the result as xlsx. A book is opened first, then a page is
 * started; that page becomes current_, which the cell, row, column and shape calls change.
 * Starting a page scans it for variables, and finishing it blanks the markers still left and makes
 * its repeats. Failures leave a code through fail(), and guarded() turns exceptions into such
 * codes. Shapes are composed as XML text, given a frame by appendAnchor and copied into the
 * sheet's drawing.
 */
#include "Forms/Controls/report/kit/Report.h"

#include "Forms/Controls/report/kit/KitErrors.h"
#include "Forms/Controls/report/kit/PageRenderer.h"

#include <QBuffer>
#include <QDateTime>
#include <QRegularExpression>

#include <pugixml.hpp>

#include <cmath>
#include <cstring>
#include <set>

namespace Orvane::Forms::Controls::ReportKit {

namespace {

// Sheet pixels are 96 to the inch and an inch is 25.4 mm, so 10 mm is about 37.8 pixels.
constexpr double kPxPerMm = 96.0 / 25.4;

// Compares elements without their namespace prefix, since a drawing may bind any prefix: "xdr:sp"
// and "sp" both give "sp".
std::string localNameOf(const pugi::xml_node& n)
{
    const char* s = n.name();
    const char* c = std::strchr(s, ':');
    return c ? c + 1 : s;
}
// There are 914400 EMU to the inch, and 914400 / 96 = 9525.
constexpr long kEmuPerPx = 9525;

// The pattern is built on the first call and shared afterwards. Capture 1 is the name, 1 to 200
// characters with no braces or white space, so "{{a b}}" is plain text.
const QRegularExpression& variablePattern()
{
    // A template variable is a cell whose whole text is {{name}}.
    static const QRegularExpression re(QStringLiteral("^\\{\\{([^{}\\s]{1,200})\\}\\}$"));
    return re;
}

// Gives RRGGBB without the alpha, the form srgbClr takes. A colour that is neither RGB nor indexed
// comes out black, "000000". The buffer needs seven bytes, six digits and the terminator.
std::string hexColor(ColorSpec c)
{
    QColor q = c.kind == ColorSpec::Kind::Rgb ? QColor::fromRgba(c.value)
        : c.kind == ColorSpec::Kind::Indexed  ? PaletteColor(int(c.value))
                                              : QColor(Qt::black);
    char buf[8];
    std::snprintf(buf, sizeof buf, "%02X%02X%02X", q.red(), q.green(), q.blue());
    return buf;
}

std::string num(long v)
{
    return std::to_string(v);
}

// Styles 2 to 9 select a dash pattern; other codes, the compound ones among them, draw solid.
// Styles 2 and 9 share "sysDot", and lineXml tells them apart by a round cap.
const char* dashOf(int lineStyle)
{
    switch (lineStyle) {
    case 2:
        return "sysDot";
    case 3:
        return "sysDash";
    case 4:
        return "dash";
    case 5:
        return "dashDot";
    case 6:
        return "lgDash";
    case 7:
        return "lgDashDot";
    case 8:
        return "lgDashDotDot";
    case 9:
        return "sysDot";
    default:
        return "solid";
    }
}

// These codes do not overlap those of dashOf, so one lineStyle gives either a dash pattern or a
// compound line, never both.
const char* compoundOf(int lineStyle)
{
    switch (lineStyle) {
    case 32:
        return "dbl";
    case 48:
        return "thickThin";
    case 64:
        return "thinThick";
    case 80:
        return "tri";
    default:
        return "sng";
    }
}

std::string lineXml(const DrawingAttributes& a)
{
    // Style 0 has to write an explicit noFill; it would otherwise fall through to the default
    // cases and become a solid single line.
    if (a.lineStyle == 0)
        return "<a:ln><a:noFill/></a:ln>";
    // Widths are in EMU, 12700 to the point, so a weight of 0.75 becomes 9525. The clamp keeps the
    // result between 0 and 1270000.
    const long w = std::lround(std::clamp(a.lineWeight, 0.0, 100.0) * 12700.0);
    std::string s = "<a:ln w=\"" + num(w) + "\" cmpd=\"" + compoundOf(a.lineStyle) + "\"";
    if (a.lineStyle == 9)
        s += " cap=\"rnd\"";
    return s + "><a:solidFill><a:srgbClr val=\"" + hexColor(a.lineColor) + "\"/></a:solidFill><a:prstDash val=\""
        + dashOf(a.lineStyle) + "\"/></a:ln>";
}

// A code without a case here is drawn as a rectangle rather than refused, so AddShape and
// AddTextBox do not fail on an unknown shape.
std::string prstOf(int code)
{
    switch (code) {
    case ShapeCode::Ellipse:
        return "ellipse";
    case ShapeCode::Diamond:
        return "diamond";
    case ShapeCode::Triangle:
        return "triangle";
    case ShapeCode::RightTriangle:
        return "rtTriangle";
    default:
        return "rect";
    }
}

// Each anchor carries these declarations itself, so its prefixes stay bound whatever prefixes the
// drawing's root element declares.
const char* namespaces()
{
    return " xmlns:xdr=\"http://schemas.openxmlformats.org/drawingml/2006/spreadsheetDrawing\""
           " xmlns:a=\"http://schemas.openxmlformats.org/drawingml/2006/main\""
           " xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\"";
}

} // namespace

Report::Report() = default;
Report::~Report() = default;

// Returns false so that a caller can record the code and leave in one statement. A later success
// does not reset the code here, so it means something only after a failed call.
bool Report::fail(int code)
{
    errorNo_ = code;
    return false;
}

// Runs f and turns what it throws into an error code. The bad_alloc handler must stand before the
// std::exception one, which would catch it too. Nothing is rolled back: changes f made before the
// throw remain.
template <typename F> bool Report::guarded(F&& f)
{
    try {
        return f();
    } catch (const KitError& e) {
        return fail(e.code());
    } catch (const std::bad_alloc&) {
        return fail(ErrorNo::MemoryError);
    } catch (const std::exception&) {
        return fail(ErrorNo::InternalError);
    }
}

bool Report::Open(const QString& fileName)
{
    if (open_)
        return fail(ErrorNo::AlreadyOpen);
    return guarded([&] {
        book_.Open(fileName);
        // Set only after the book has loaded without throwing, so after a failed attempt Open can
        // be called again.
        open_ = true;
        return true;
    });
}

// The document is tested before the page, so a caller who has done neither gets DocumentNotMade.
bool Report::needPage()
{
    if (!open_)
        return fail(ErrorNo::DocumentNotMade);
    if (!current_)
        return fail(ErrorNo::StartNotCalled);
    return true;
}

// Positions count from 0, so the limits themselves are already outside. Success also means
// current_ is set, which is why callers use it without a test of their own.
bool Report::checkPos(CellPos p)
{
    if (!needPage())
        return false;
    if (p.col < 0 || p.row < 0 || p.col >= MaxColumns || p.row >= MaxRows)
        return fail(ErrorNo::CoordinateError);
    return true;
}

// Compares names without regard to case, as Excel does for sheet names, and only with the pages
// made so far. The search ends because each round tries a new number and the list of pages is
// finite.
std::string Report::uniquePageName(const std::string& base) const
{
    auto taken = [&](const std::string& n) {
        const QString q = QString::fromStdString(n);
        for (const auto& p : pages_)
            if (QString::fromStdString(p->name).compare(q, Qt::CaseInsensitive) == 0)
                return true;
        return false;
    };
    if (!taken(base))
        return base;
    for (int i = 2;; ++i) {
        std::string suffix = " (" + std::to_string(i) + ")";
        QString b = QString::fromStdString(base);
        // Sheet names hold at most 31 characters, so the base gives way to the suffix: with "
        // (2)", four characters long, at most 27 of the base are kept.
        b.truncate(31 - int(suffix.size()));
        const std::string n = Utf8(b) + suffix;
        if (!taken(n))
            return n;
    }
}

// Returns the name inside a marker, or an empty string when the text is not one. A keyword
// replaces the braces altogether: with "$" as keyword, "$total" gives "total" and "{{total}}" is
// ordinary text.
QString Report::variableName(const QString& text) const
{
    if (!keyword.isEmpty()) {
        // The text must be longer than the keyword, since the keyword alone would give an empty
        // name, which means "no variable" to the caller.
        if (text.size() > keyword.size() && text.startsWith(keyword) && text.size() <= keyword.size() + 200
            && !text.contains(QRegularExpression(QStringLiteral("\\s"))))
            return text.mid(keyword.size());
        return {};
    }
    // Spares the regular expression for ordinary cells, as this runs for each text cell of a page.
    if (!text.startsWith(QLatin1String("{{")))
        return {};
    const auto m = variablePattern().match(text);
    return m.hasMatch() ? m.captured(1) : QString();
}

// Rebuilds both variable tables from current_, so it must run after current_ points to the new
// page. vars_ maps a name to all its cells, since one name may stand in several; boxVars_ holds
// only names, because their places are searched anew at each replacement.
void Report::scanVariables()
{
    vars_.clear();
    boxVars_.clear();
    // Cells whose text is a variable, and formulas whose answer is one; each
    // kind can be turned off by the insertion mode.
    const bool cellText = !(varInsertMode & VarMode::InvalidCellText);
    const bool answers = !(varInsertMode & VarMode::InvalidAnswer);
    if (cellText || answers)
        for (auto& [ri, row] : current_->rows)
            for (auto& [ci, cell] : row.cells) {
                // Only these kinds hold text; numbers, booleans and empty cells cannot be markers.
                if (cell.kind != Cell::Kind::Shared && cell.kind != Cell::Kind::Text && cell.kind != Cell::Kind::Inline)
                    continue;
                // A formula cell is judged by the answers switch alone and a plain cell by the
                // cellText switch alone.
                if (!(cell.hasFormula ? answers : cellText))
                    continue;
                const QString name = variableName(book_.PlainText(cell));
                if (!name.isEmpty())
                    vars_[Utf8(name)].push_back({ ci, ri });
            }
    // Text boxes and shapes whose text holds variables.
    if (!(varInsertMode & VarMode::InvalidTextBox) && current_->drawing)
        forEachTextBoxVariable([&](const QString& name, auto&&...) { boxVars_.insert(Utf8(name)); });
}

// The variables in the text of the page's drawing objects, paragraph by
// paragraph: `f(name, runs, start, end)` with the marker's place in the
// paragraph's text (the runs' texts joined). A marker may span runs where
// its characters are formatted differently.
template <typename F> void Report::forEachTextBoxVariable(F&& f)
{
    // Collects the paragraphs before anything is changed, so that edits made by f do not disturb
    // the walk. The walk covers the whole tree, so text bodies inside groups are found as well.
    struct Paragraphs : pugi::xml_tree_walker {
        std::vector<pugi::xml_node> found;
        bool for_each(pugi::xml_node& n) override
        {
            if (n.type() == pugi::node_element && localNameOf(n) == "p" && localNameOf(n.parent()) == "txBody")
                found.push_back(n);
            return true;
        }
    } walker;
    current_->drawing->Dom().traverse(walker);
    // Not anchored, unlike the pattern for cells: in a text box a marker may stand in the middle
    // of a sentence.
    static const QRegularExpression braces(QStringLiteral("\\{\\{([^{}\\s]{1,200})\\}\\}"));
    // The keyword is escaped so that a character like "$" is taken literally. A keyed name runs to
    // the next white space, so "$a,b c" holds the name "a,b".
    const QRegularExpression keyed(QRegularExpression::escape(keyword) + QStringLiteral("([^\\s]{1,200})"));
    for (pugi::xml_node p : walker.found) {
        std::vector<pugi::xml_node> runs;
        QString text;
        for (pugi::xml_node r : p.children()) {
            const std::string ln = localNameOf(r);
            // Only text runs and fields are joined; other children of the paragraph add nothing to
            // the offsets.
            if (ln != "r" && ln != "fld")
                continue;
            for (pugi::xml_node t : r.children())
                if (localNameOf(t) == "t") {
                    // Keeps the text element rather than the run, so a callback can change the
                    // text and leave the run's formatting alone.
                    runs.push_back(t);
                    text += QString::fromUtf8(t.text().get());
                }
        }
        if (runs.empty())
            continue;
        // Last marker first, so that replacing one keeps the places of the others.
        std::vector<QRegularExpressionMatch> matches;
        for (auto it = (keyword.isEmpty() ? braces : keyed).globalMatch(text); it.hasNext();)
            matches.push_back(it.next());
        // In "{{a}} and {{b}}" the marker b at 10 to 15 is handled first, so a still stands at 0
        // to 5 afterwards.
        for (auto m = matches.rbegin(); m != matches.rend(); ++m)
            f(m->captured(1), runs, int(m->capturedStart()), int(m->capturedEnd()));
    }
}

// Replaces the markers of one name, or with a null name those of all names in boxVars_, and
// returns how many it replaced. An empty boxVars_, as when the insertion mode leaves text boxes
// out, ends it at once.
int Report::replaceTextBoxVariables(const std::string* name, const QString& value)
{
    if (!current_ || !current_->drawing || boxVars_.empty())
        return 0;
    int replaced = 0;
    forEachTextBoxVariable([&](const QString& found, std::vector<pugi::xml_node>& runs, int start, int end) {
        if (name && Utf8(found) != *name)
            return;
        // Text that only looks like a marker, for example from a filled-in value, is left alone
        // unless the scan found that name too.
        if (!name && !boxVars_.count(Utf8(found)))
            return;
        // The runs' texts, and where each begins in the paragraph.
        int at = 0;
        bool first = true;
        for (pugi::xml_node t : runs) {
            const QString text = QString::fromUtf8(t.text().get());
            // The part of the marker inside this run. With runs "Dear {{na" and "me}}!" the marker
            // is 5 to 13: the first run covers 5 to 9 and becomes "Dear " plus the value, the
            // second covers 9 to 13 and keeps "!".
            const int from = std::max(start, at), to = std::min(end, at + int(text.size()));
            if (from < to) {
                // The first run touched takes the value; the marker's rest goes.
                const QString kept = text.left(from - at) + (first ? value : QString()) + text.mid(to - at);
                t.text().set(kept.toUtf8().constData());
                // White space at the ends of the text could be dropped by a reader, so the element
                // is marked to preserve it.
                if (kept != kept.trimmed())
                    t.attribute("xml:space") ? t.attribute("xml:space").set_value("preserve")
                                             : t.append_attribute("xml:space").set_value("preserve");
                first = false;
            }
            // Advances by the old length, because start and end are places in the paragraph as it
            // was before this replacement.
            at += int(text.size());
        }
        ++replaced;
    });
    if (replaced)
        current_->drawing->dirty = true;
    return replaced;
}

// The name may be given bare or as a marker. An unknown name returns false without setting an
// error code. The name stays in boxVars_ after filling, so a second call still returns true though
// no marker is left to replace.
bool Report::FillTextBoxes(const QString& name, const QString& value)
{
    if (!needPage())
        return false;
    const std::string n = Utf8(bareName(name));
    if (!boxVars_.count(n))
        return false;
    return guarded([&] {
        replaceTextBoxVariables(&n, value);
        return true;
    });
}

// Throws at the page limit, so it has to be called inside guarded().
void Report::startPage(Sheet& templ, int number)
{
    if (pages_.size() >= kMaxPages)
        throw KitError(ErrorNo::PageLimit, "too many pages");
    // True when no page has been made from this template yet. shiftGlobalNames likewise treats the
    // first page of a template as the one its book-wide names follow.
    const bool first = std::none_of(
        pages_.begin(), pages_.end(), [&](const auto& p) { return p->templateName == templ.templateName; });
    auto page = book_.CopySheet(templ, first);
    // Named before the page joins pages_, so that it cannot clash with its own name.
    page->name = pageName(templ.name, number);
    // Taken before the move below. Moving the pointer into pages_ leaves the sheet where it is, so
    // current_ stays valid while pages_ grows.
    current_ = page.get();
    currentTemplate_ = &templ;
    pageNumber_ = number;
    repeat_ = 1;
    pages_.push_back(std::move(page));
    scanVariables();
}

// Page 1 is named like its template sheet, page n "Name (n)"; a name taken
// already gives the next free one.
std::string Report::pageName(const std::string& base, int number) const
{
    if (number > 1) {
        const std::string suffix = " (" + std::to_string(number) + ")";
        QString b = QString::fromStdString(base);
        // Cut to the 31 characters of a sheet name, as in uniquePageName; page 12 has the suffix "
        // (12)" and leaves room for 26.
        b.truncate(31 - int(suffix.size()));
        const std::string n = Utf8(b) + suffix;
        // Getting the same name back means it is free. Otherwise the number is given up and the
        // search starts again from the plain base name.
        if (uniquePageName(n) == n)
            return n;
    }
    return uniquePageName(base);
}

// Closes the current page; with no page open it does nothing, so PageStart and End can call it
// freely. Variables are blanked before the repeats are made, so the copies are clean of markers
// too. It can throw, so it belongs inside guarded().
void Report::finishPage()
{
    if (!current_)
        return;
    // Variables that were never filled print as empty cells and texts.
    for (const auto& [name, positions] : vars_) {
        const QString text = marker(QString::fromStdString(name));
        for (CellPos p : positions)
            if (Cell* c = current_->FindCell(p.col, p.row))
                if (!c->hasFormula && book_.PlainText(*c) == text) {
                    // Only the content goes; the style is left, so borders and fills still print.
                    c->kind = Cell::Kind::Empty;
                    c->text.clear();
                    c->sst = -1;
                }
    }
    replaceTextBoxVariables(nullptr, QString());
    vars_.clear();
    boxVars_.clear();
    // A repeated page is written that many times, as pages of their own.
    Sheet* page = current_;
    // Cleared before copying, so the page counts as finished even if a copy throws. The sheet
    // stays alive through pages_.
    current_ = nullptr;
    // Starts at 1 because the page itself is the first of the repeats: page 4 with a repeat of 3
    // adds pages 5 and 6.
    for (int i = 1; i < repeat_; ++i) {
        if (pages_.size() >= kMaxPages || (lastPage_ && pageNumber_ >= *lastPage_))
            throw KitError(ErrorNo::PageLimit, "too many pages");
        // Copies the finished page rather than the template, so each repeat has the filled-in
        // values. Its name is still built from the template's name.
        auto copy = book_.CopySheet(*page);
        copy->name = pageName(page->templateName, ++pageNumber_);
        pages_.push_back(std::move(copy));
    }
    repeat_ = 1;
}

bool Report::PageStart(const QString& sheetName, const QString& page)
{
    if (!open_)
        return fail(ErrorNo::DocumentNotMade);
    if (ended_)
        return fail(ErrorNo::StartNotCalled);
    // "n" starts at page number n; "a-b" starts at a and ends at b.
    static const QRegularExpression range(QStringLiteral("^\\s*(\\d{1,5})\\s*(?:-\\s*(\\d{1,5})\\s*)?$"));
    const auto m = range.match(page);
    // Text that does not match gives 0, which the range check below rejects together with page 0
    // and with ranges that run backwards, such as "5-2".
    const int firstPage = m.hasMatch() ? m.captured(1).toInt() : 0;
    const int lastPage = m.hasMatch() && m.hasCaptured(2) ? m.captured(2).toInt() : firstPage;
    if (firstPage < 1 || lastPage < firstPage || lastPage > int(kMaxPages))
        return fail(ErrorNo::ParameterError);
    return guarded([&] {
        // Looked up before the open page is finished, so a wrong sheet name leaves that page as it
        // was.
        Sheet* templ = book_.FindSheet(Utf8(sheetName));
        if (!templ)
            return fail(ErrorNo::SheetNotFound);
        finishPage();
        // Set after finishPage, because the old page's repeats still count against the old limit.
        // For "2-5" the limit is 5; for "2" there is none.
        lastPage_ = m.hasCaptured(2) ? std::optional<int>(lastPage) : std::nullopt;
        startPage(*templ, firstPage);
        return true;
    });
}

// Finishes the current page and, with copy, starts the next from the same template. Without copy
// no page is open afterwards, and PageStart has to be called before more cells are set.
bool Report::PageNext(bool copy)
{
    if (!needPage())
        return false;
    return guarded([&] {
        Sheet* templ = currentTemplate_;
        finishPage();
        if (copy && templ) {
            // Checked after finishPage, whose repeats may have advanced pageNumber_. When it
            // fails, the old page is already closed.
            if (lastPage_ && pageNumber_ >= *lastPage_)
                return fail(ErrorNo::PageLimit);
            startPage(*templ, pageNumber_ + 1);
        }
        return true;
    });
}

// Only records the count, which includes the page itself; finishPage makes the copies. Starting a
// page sets it back to 1.
bool Report::PageRepeat(int count)
{
    if (!needPage())
        return false;
    if (count < 1 || count > int(kMaxPages))
        return fail(ErrorNo::ParameterError);
    repeat_ = count;
    return true;
}

bool Report::PageEnd()
{
    if (!open_)
        return fail(ErrorNo::DocumentNotMade);
    if (!current_)
        return fail(ErrorNo::EndWithoutStart);
    return guarded([&] {
        finishPage();
        return true;
    });
}

// Has no result, so a failure to finish the last page shows only in the error code. The page is
// closed either way, and ended_ makes later PageStart calls fail.
void Report::End()
{
    guarded([&] {
        finishPage();
        return true;
    });
    current_ = nullptr;
    ended_ = true;
}

bool Report::SetPageName(const QString& name)
{
    if (!needPage())
        return false;
    // Excel does not allow these characters in a sheet name, nor more than 31 characters, nor an
    // apostrophe at either end.
    static const QRegularExpression bad(QStringLiteral("[\\[\\]:*?/\\\\]"));
    if (name.isEmpty() || name.size() > 31 || name.contains(bad) || name.startsWith(u'\'') || name.endsWith(u'\''))
        return fail(ErrorNo::ParameterError);
    for (const auto& p : pages_)
        if (p.get() != current_ && QString::fromStdString(p->name).compare(name, Qt::CaseInsensitive) == 0)
            return fail(ErrorNo::ParameterError);
    current_->name = Utf8(name);
    return true;
}

bool Report::SetPrintArea(int colS, int rowS, int colE, int rowE)
{
    if (!checkPos({ colS, rowS }) || !checkPos({ colE, rowE }))
        return false;
    // The corners may come in any order; they are sorted so that the stored range runs from top
    // left to bottom right, both ends included.
    current_->printArea
        = CellRange { std::min(colS, colE), std::min(rowS, rowE), std::max(colS, colE), std::max(rowS, rowE) };
    return true;
}

QStringList Report::VarNames() const
{
    // The set lists a name once even if it occurs both in cells and in text boxes, and sorts the
    // list by the names' UTF-8 bytes.
    std::set<std::string> names(boxVars_);
    for (const auto& [name, positions] : vars_)
        names.insert(name);
    QStringList out;
    for (const std::string& name : names)
        out << QString::fromStdString(name);
    return out;
}

// The reverse of variableName; finishPage relies on the two agreeing when it looks for cells that
// still show their marker.
QString Report::marker(const QString& name) const
{
    return keyword.isEmpty() ? QStringLiteral("{{") + name + QStringLiteral("}}") : keyword + name;
}

// Lets callers pass a name or its marker: "{{a}}" is five characters, and the middle 5 - 4 = 1 is
// "a". A name equal to the keyword alone is returned unchanged.
QString Report::bareName(const QString& name) const
{
    if (keyword.isEmpty() && name.startsWith(QLatin1String("{{")) && name.endsWith(QLatin1String("}}")))
        return name.mid(2, name.size() - 4);
    if (!keyword.isEmpty() && name.startsWith(keyword) && name.size() > keyword.size())
        return name.mid(keyword.size());
    return name;
}

CellPos Report::GetVarNamePos(const QString& name, int index) const
{
    const QString n = bareName(name);
    auto it = vars_.find(Utf8(n));
    // The size test is needed even for a known name, since deleting rows or columns can leave it
    // with no positions. Failure is { -1, -1 } and sets no error code.
    if (it == vars_.end() || index < 0 || std::size_t(index) >= it->second.size())
        return { -1, -1 };
    return it->second[std::size_t(index)];
}

// Looks the name up as a variable, then among the page's own names, then the book's, and last as a
// cell address. The first kind that matches decides, even if its list turns out empty, so a
// variable called "A1" hides the address A1.
std::vector<CellRange> Report::RangeList(const QString& nameText)
{
    std::vector<CellRange> out;
    if (!open_)
        return out;
    const std::string name = Utf8(bareName(nameText));
    if (auto it = vars_.find(name); it != vars_.end()) {
        for (CellPos p : it->second)
            out.push_back({ p.col, p.row, p.col, p.row });
        return out;
    }
    // Sheet names in formulas are compared with the template's name, since a page may have a name
    // of its own such as "Name (2)". With no page open, the first sheet of the book stands in.
    const std::string templ = current_ ? current_->templateName : book_.Sheets().front()->templateName;
    auto fromFormula = [&](const std::string& formula) {
        // Splits at the commas, so "$A$1,$C$3" gives two ranges. Parts that are not ranges, or
        // that name another sheet, are left out. The last round sets start past the end, which
        // stops the loop.
        std::size_t start = 0;
        while (start <= formula.size()) {
            std::size_t comma = formula.find(',', start);
            if (comma == std::string::npos)
                comma = formula.size();
            std::string sheet;
            if (auto r = ParseRangeA1(formula.substr(start, comma - start), &sheet))
                if (sheet.empty() || sheet == templ)
                    out.push_back(*r);
            start = comma + 1;
        }
    };
    const QString qn = QString::fromStdString(name);
    if (current_)
        for (const DefinedName& d : current_->localNames)
            if (QString::fromStdString(d.name).compare(qn, Qt::CaseInsensitive) == 0) {
                fromFormula(d.formula);
                return out;
            }
    for (const DefinedName& d : book_.Names())
        if (QString::fromStdString(d.name).compare(qn, Qt::CaseInsensitive) == 0) {
            fromFormula(d.formula);
            return out;
        }
    if (auto r = ParseRangeA1(name))
        out.push_back(*r);
    return out;
}

CellPos Report::GetNamePos(const QString& name)
{
    // Only names and addresses here; variables are GetVarNamePos's.
    if (name.startsWith(QLatin1String("{{")) || (!keyword.isEmpty() && name.startsWith(keyword)))
        return { -1, -1 };
    // Set aside so that RangeList, which looks at variables first, finds only names and addresses
    // here. It is cleared as well because a moved-from container has no guaranteed content.
    auto saved = std::move(vars_);
    vars_.clear();
    auto ranges = RangeList(name);
    vars_ = std::move(saved);
    if (ranges.empty())
        return { -1, -1 };
    // A name that covers several cells or ranges stands for the top left cell of its first range.
    return { ranges.front().col1, ranges.front().row1 };
}

std::optional<CellPos> Report::Resolve(const QString& cellName, int offsetX, int offsetY)
{
    if (!needPage())
        return std::nullopt;
    // A variable comes before a name or address of the same spelling, and only its first position
    // is used.
    CellPos p = GetVarNamePos(cellName, 0);
    if (p.col < 0)
        p = GetNamePos(cellName);
    if (p.col < 0) {
        fail(ErrorNo::VariableNotFound);
        return std::nullopt;
    }
    p.col += offsetX;
    p.row += offsetY;
    // The offsets can lead off the sheet, so the final position is checked and not the one that
    // was found.
    if (!checkPos(p))
        return std::nullopt;
    return p;
}

std::optional<CellPos> Report::Pos(int col, int row)
{
    if (!checkPos({ col, row }))
        return std::nullopt;
    return CellPos { col, row };
}

bool Report::SetStr(CellPos p, const QString& value)
{
    if (!checkPos(p))
        return false;
    // The most characters Excel holds in one cell.
    if (value.size() > 32767)
        return fail(ErrorNo::LengthError);
    Cell& c = current_->CellAt(p.col, p.row);
    // The formula goes with the old content; left in place, it would stand beside a value it did
    // not produce. vars_ still holds the position, so a filled variable can be found and filled
    // again.
    c.hasFormula = false;
    c.formula.clear();
    c.formulaAttrs.clear();
    c.kind = Cell::Kind::Text;
    c.text = Utf8(value);
    return true;
}

bool Report::SetValue(CellPos p, const QVariant& value)
{
    if (!checkPos(p))
        return false;
    Cell& c = current_->CellAt(p.col, p.row);
    c.hasFormula = false;
    c.formula.clear();
    c.formulaAttrs.clear();
    switch (value.typeId()) {
    // An invalid QVariant empties the cell but keeps its style.
    case QMetaType::UnknownType:
        c.kind = Cell::Kind::Empty;
        c.text.clear();
        return true;
    case QMetaType::Bool:
        c.kind = Cell::Kind::Bool;
        c.number = value.toBool() ? 1 : 0;
        return true;
    // Text stays text even when it looks like a number, so a code such as "0012" keeps its leading
    // zeros.
    case QMetaType::QString:
    case QMetaType::QByteArray:
    case QMetaType::QChar:
        return SetStr(p, value.toString());
    case QMetaType::QDate:
    case QMetaType::QDateTime: {
        // Dates are serial day numbers from 1899-12-30, as Excel stores them.
        const QDateTime dt = value.toDateTime();
        // The whole part counts days and the fraction is the time over 86400000 ms: 2024-01-01
        // 18:00 becomes 45292.75. A plain date has the time 0:00 and so no fraction.
        const double days
            = double(QDate(1899, 12, 30).daysTo(dt.date())) + dt.time().msecsSinceStartOfDay() / 86400000.0;
        c.kind = Cell::Kind::Number;
        c.number = days;
        return true;
    }
    default:
        break;
    }
    // Other types are stored as numbers where they convert. NaN and infinity have no number form
    // in a cell, so they are written as text.
    bool ok = false;
    const double d = value.toDouble(&ok);
    if (ok && std::isfinite(d)) {
        c.kind = Cell::Kind::Number;
        c.number = d;
        return true;
    }
    return SetStr(p, value.toString());
}

bool Report::SetFunc(CellPos p, const QString& formula, const QVariant& answer)
{
    if (!checkPos(p))
        return false;
    QString f = formula.trimmed();
    // Formulas are kept without the leading "=", as the xlsx format stores them.
    if (f.startsWith(u'='))
        f.remove(0, 1);
    if (f.isEmpty() || f.size() > 8192)
        return fail(ErrorNo::ParameterError);
    // Must come before the formula is set, because SetValue clears the formula fields. If the
    // answer is refused, the formula is not set either.
    if (!SetValue(p, answer))
        return false;
    Cell& c = current_->CellAt(p.col, p.row);
    c.hasFormula = true;
    c.formula = Utf8(f);
    return true;
}

bool Report::SetFormat(CellPos p, const QString& format)
{
    if (!checkPos(p))
        return false;
    if (format.isEmpty() || format.size() > 255)
        return fail(ErrorNo::ParameterError);
    Cell& c = current_->CellAt(p.col, p.row);
    // The new style is derived from the cell's present one, so font, fill and borders carry over.
    c.style = book_.CellStyles().WithNumberFormat(c.style, Utf8(format));
    return true;
}

QVariant Report::GetValue(CellPos p)
{
    if (!checkPos(p))
        return {};
    const Cell* c = current_->FindCell(p.col, p.row);
    if (!c)
        return {};
    // A formula whose answer is not known is worked out now; if that is not possible the result is
    // an invalid QVariant, the same as for an empty cell.
    if (c->hasFormula && !c->answerKnown) {
        auto v = Workbook::Evaluate(*current_, *c);
        return v ? QVariant(*v) : QVariant();
    }
    switch (c->kind) {
    case Cell::Kind::Number:
        return c->number;
    case Cell::Kind::Bool:
        return c->number != 0;
    case Cell::Kind::Empty:
        return {};
    default:
        return book_.PlainText(*c);
    }
}

// Gives nullopt both for an empty cell and for a bad position; only the latter sets an error code.
std::optional<QString> Report::GetText(CellPos p)
{
    if (!checkPos(p))
        return std::nullopt;
    const Cell* c = current_->FindCell(p.col, p.row);
    if (!c || c->kind == Cell::Kind::Empty)
        return std::nullopt;
    return book_.CellText(*c);
}

bool Report::SetBreak(CellPos p)
{
    if (!checkPos(p))
        return false;
    // A break lies before the given row or column, so index 0 has none. A position off both edges
    // sets a break in each direction, and A1 sets none yet returns true.
    if (p.row > 0)
        current_->rowBreaks.insert(p.row);
    if (p.col > 0)
        current_->colBreaks.insert(p.col);
    return true;
}

bool Report::SetBackColor(CellPos p, ColorSpec color)
{
    if (!checkPos(p))
        return false;
    Cell& c = current_->CellAt(p.col, p.row);
    c.style = book_.CellStyles().WithFill(c.style, color);
    return true;
}

bool Report::SetFontColor(CellPos p, ColorSpec color)
{
    if (!checkPos(p))
        return false;
    Cell& c = current_->CellAt(p.col, p.row);
    c.style = book_.CellStyles().WithFontColor(c.style, color);
    return true;
}

bool Report::SetBorder(CellPos p, int side, const std::string& style, ColorSpec color)
{
    if (!checkPos(p))
        return false;
    Cell& c = current_->CellAt(p.col, p.row);
    c.style = book_.CellStyles().WithBorder(c.style, side, style, color);
    return true;
}

bool Report::MergeCells(const CellRange& r)
{
    if (!checkPos({ r.col1, r.row1 }) || !checkPos({ r.col2, r.row2 }))
        return false;
    // A single cell needs no merge, so this succeeds and leaves existing merges alone.
    if (r.col1 == r.col2 && r.row1 == r.row2)
        return true;
    auto& m = current_->merges;
    // A new merge replaces those it overlaps, as in Excel.
    m.erase(std::remove_if(m.begin(), m.end(),
                [&](const CellRange& o) {
                    // Two ranges are apart if one ends before the other starts in either
                    // direction; otherwise they share a cell. B2:C3 and C3:D4 share C3, so the
                    // older one goes. This test needs r's first corner to be its top left.
                    return !(o.col2 < r.col1 || o.col1 > r.col2 || o.row2 < r.row1 || o.row1 > r.row2);
                }),
        m.end());
    m.push_back(r);
    return true;
}

// Book-wide names exist once while a template may have many pages. They follow the first page made
// from it; otherwise inserting a row on three pages would shift the same name three times.
void Report::shiftGlobalNames(bool rows, int at, int delta)
{
    for (const auto& p : pages_) {
        if (p->templateName != current_->templateName)
            continue;
        if (p.get() != current_)
            return; // not the first page of its template
        break;
    }
    for (DefinedName& n : book_.MutableNames())
        n.formula = ShiftFormulaRefs(n.formula, current_->templateName, false, rows, at, delta);
}

bool Report::RowCopy(int rowBase, int rowCopy)
{
    if (!checkPos({ 0, rowBase }) || !checkPos({ 0, rowCopy }))
        return false;
    current_->CopyRow(rowBase, rowCopy);
    return true;
}

bool Report::RowCopy(int rowBase)
{
    if (!checkPos({ 0, rowBase }))
        return false;
    auto it = current_->rows.find(rowBase);
    // Stored by value, so later changes to the row do not reach the copy. A row with no entry is
    // remembered as an empty one, which still counts as copied.
    copiedRow_ = it == current_->rows.end() ? Row() : it->second;
    copiedCol_.reset();
    // Remember where the copy came from, for merges.
    copiedRowIndex_ = rowBase;
    return true;
}

// Variables follow their cells when rows or columns are inserted (delta > 0)
// or deleted (delta < 0: the -delta lines from `at` go, with their variables).
void Report::shiftVariables(bool rows, int at, int delta)
{
    for (auto& [name, positions] : vars_) {
        if (delta < 0) {
            positions.erase(std::remove_if(positions.begin(), positions.end(),
                                [&](CellPos p) {
                                    const int v = rows ? p.row : p.col;
                                    // With at = 5 and delta = -2, positions 5 and 6 are removed
                                    // here and 7 becomes 5 in the loop below.
                                    return v >= at && v < at - delta;
                                }),
                positions.end());
        }
        for (CellPos& p : positions) {
            int& v = rows ? p.row : p.col;
            if (v >= (delta < 0 ? at - delta : at))
                v += delta;
        }
    }
}

bool Report::RowInsertCopied(int row)
{
    if (!checkPos({ 0, row }))
        return false;
    if (!copiedRow_)
        return fail(ErrorNo::PasteError);
    // Where the copied row stands once the new one is in: inserting at 3 moves a source at 5 to 6,
    // while a source at 2 stays. It is needed to find the source's merges after the insertion.
    const int from = copiedRowIndex_ >= row ? copiedRowIndex_ + 1 : copiedRowIndex_;
    current_->InsertRows(row, 1);
    shiftGlobalNames(true, row, 1);
    current_->rows[row] = *copiedRow_;
    // Relative references move by the distance between source and target, as in a normal paste:
    // from row 5 to row 8 that is 3.
    for (auto& [ci, cell] : current_->rows[row].cells)
        if (cell.hasFormula)
            cell.formula = ShiftFormulaRefs(cell.formula, current_->name, true, true, 0, row - copiedRowIndex_, true);
    // Gathered in a list first, because adding to merges while looping over it would invalidate
    // the loop. Only merges within the one row are repeated.
    std::vector<CellRange> add;
    for (const CellRange& m : current_->merges)
        if (m.row1 == from && m.row2 == from)
            add.push_back({ m.col1, row, m.col2, row });
    current_->merges.insert(current_->merges.end(), add.begin(), add.end());
    // Variables below the insertion move with their cells.
    shiftVariables(true, row, 1);
    return true;
}

bool Report::RowInsert(int row)
{
    if (!checkPos({ 0, row }))
        return false;
    // Cells, book-wide names and variable positions must shift together, or a later lookup would
    // land on the wrong row. The other insert and delete methods keep the same three steps.
    current_->InsertRows(row, 1);
    shiftGlobalNames(true, row, 1);
    shiftVariables(true, row, 1);
    return true;
}

bool Report::RowDelete(int row)
{
    if (!checkPos({ 0, row }))
        return false;
    current_->DeleteRows(row, 1);
    shiftGlobalNames(true, row, -1);
    shiftVariables(true, row, -1);
    return true;
}

bool Report::ColumnDelete(int col)
{
    if (!checkPos({ col, 0 }))
        return false;
    current_->DeleteCols(col, 1);
    shiftGlobalNames(false, col, -1);
    shiftVariables(false, col, -1);
    return true;
}

bool Report::ColumnCopy(int from, int to)
{
    if (!checkPos({ from, 0 }) || !checkPos({ to, 0 }))
        return false;
    current_->CopyCol(from, to);
    // Only the column's index is kept, so ColumnPaste copies what the column holds at that time,
    // unlike RowCopy, which stores the row itself.
    copiedCol_ = from;
    return true;
}

bool Report::ColumnPaste(int col)
{
    if (!checkPos({ col, 0 }))
        return false;
    if (!copiedCol_)
        return fail(ErrorNo::PasteError);
    current_->CopyCol(*copiedCol_, col);
    return true;
}

bool Report::ColumnInsert(int col, int count)
{
    if (!checkPos({ col, 0 }))
        return false;
    if (count < 1 || count > MaxColumns)
        return fail(ErrorNo::ParameterError);
    current_->InsertCols(col, count);
    shiftGlobalNames(false, col, count);
    shiftVariables(false, col, count);
    return true;
}

bool Report::CellCopy(CellPos p)
{
    if (!checkPos(p))
        return false;
    const Cell* c = current_->FindCell(p.col, p.row);
    // A missing cell is remembered as a default one, so pasting it blanks the target instead of
    // failing.
    copiedCell_ = c ? *c : Cell();
    return true;
}

bool Report::CellPaste(CellPos p)
{
    if (!checkPos(p))
        return false;
    if (!copiedCell_)
        return fail(ErrorNo::PasteError);
    current_->CellAt(p.col, p.row) = *copiedCell_;
    return true;
}

bool Report::SetRowHeight(int row, double mm)
{
    if (!checkPos({ 0, row }))
        return false;
    // Excel's tallest row is 409 points, about 144.29 mm; the 0.01 allows for rounding in the
    // caller's conversion. The negated comparison also rejects NaN.
    if (!(mm >= 0) || mm > 409.0 * 25.4 / 72.0 + 0.01)
        return fail(ErrorNo::ParameterError);
    current_->SetRowHeightPt(row, mm * 72.0 / 25.4);
    return true;
}

bool Report::SetColWidth(int col, double mm)
{
    if (!checkPos({ col, 0 }))
        return false;
    if (!(mm >= 0) || mm > 500)
        return fail(ErrorNo::ParameterError);
    // A character counts as 7 pixels here: 25.4 mm is 96 pixels, or about 13.7 characters.
    current_->SetColWidthChars(col, mm * kPxPerMm / 7.0);
    return true;
}

double Report::ColWidth(int col)
{
    if (!checkPos({ col, 0 }))
        return 0;
    return current_->ColWidthPx(col) / kPxPerMm;
}

bool Report::SetColWidth2(int col, int px)
{
    if (!checkPos({ col, 0 }))
        return false;
    // 255 characters is the widest column in Excel, which at 7 pixels each makes 1785.
    if (px < 0 || px > 255 * 7)
        return fail(ErrorNo::ParameterError);
    current_->SetColWidthChars(col, px / 7.0);
    return true;
}

int Report::ColWidth2(int col)
{
    if (!checkPos({ col, 0 }))
        return 0;
    return current_->ColWidthPx(col);
}

int Report::RowHeight2(int row)
{
    if (!checkPos({ 0, row }))
        return 0;
    return current_->RowHeightPx(row);
}

// One more than the highest id in use, searched under any prefix and at any depth. It starts from
// 1, so the first shape of an empty drawing gets 2. Call it before the new shape is appended.
int Report::nextShapeId(pugi::xml_document& dom)
{
    int maxId = 1;
    for (pugi::xpath_node n : dom.select_nodes("//*[local-name()='cNvPr']"))
        maxId = std::max(maxId, n.node().attribute("id").as_int());
    return maxId + 1;
}

// Puts one drawing object on the sheet. The corners are in millimetres from the top left of cell
// p, and content is the object's XML with placeholders for its frame. Throws if the XML cannot be
// parsed.
void Report::appendAnchor(
    Sheet& s, CellPos p, double x1, double y1, double x2, double y2, const std::string& content, bool oneCell)
{
    const double baseX = s.ColLeftPx(p.col);
    const double baseY = s.RowTopPx(p.row);
    // Turns a place in sheet pixels into a cell plus an EMU offset inside it. With columns 64
    // pixels wide, x = 150 falls in column 2, which starts at 128, with an offset of 22 * 9525 =
    // 209550.
    auto locate = [&](double xPx, double yPx) {
        int col = 0;
        double left = 0;
        while (col < MaxColumns - 1 && left + s.ColWidthPx(col) <= xPx) {
            left += s.ColWidthPx(col);
            ++col;
        }
        int row = 0;
        double top = 0;
        // Rows at default height are skipped in bulk.
        const double defPx = std::max(1, int(std::lround(s.defaultRowHeight * 96.0 / 72.0)));
        while (row < MaxRows - 1) {
            const double h = s.RowHeightPx(row);
            if (top + h > yPx)
                break;
            // A row with no entry has the default height, and so do all up to the next entry, so
            // they can be passed without being measured one by one.
            if (s.rows.find(row) == s.rows.end()) {
                auto next = s.rows.lower_bound(row);
                const int limit = next == s.rows.end() ? MaxRows - 1 : next->first;
                const int skip = std::min(limit - row, int((yPx - top) / defPx));
                if (skip > 1) {
                    // Stops one row short so that the normal step decides the last one. At 20
                    // pixels a row, y = 1000 gives skip = 50: it jumps to row 49 at 980, and the
                    // next round ends at row 50 with offset 0.
                    top += (skip - 1) * defPx;
                    row += skip - 1;
                    continue;
                }
            }
            top += h;
            ++row;
        }
        return std::array<long, 4> { col, std::lround((xPx - left) * kEmuPerPx), row,
            std::lround((yPx - top) * kEmuPerPx) };
    };
    // The corners may come in any order. AddLine has to record the direction as a flip, since it
    // is lost here.
    const double ax1 = baseX + std::min(x1, x2) * kPxPerMm, ay1 = baseY + std::min(y1, y2) * kPxPerMm;
    const double ax2 = baseX + std::max(x1, x2) * kPxPerMm, ay2 = baseY + std::max(y1, y2) * kPxPerMm;
    // An anchor cannot name a cell before A1, so corners beyond the top or left edge are moved
    // onto it.
    const auto from = locate(std::max(0.0, ax1), std::max(0.0, ay1));
    const auto to = locate(std::max(0.0, ax2), std::max(0.0, ay2));
    // A local helper that writes one corner of the anchor; it hides the method marker() within
    // this function.
    auto marker = [&](const char* tag, const std::array<long, 4>& m) {
        return std::string("<xdr:") + tag + "><xdr:col>" + num(m[0]) + "</xdr:col><xdr:colOff>" + num(m[1])
            + "</xdr:colOff><xdr:row>" + num(m[2]) + "</xdr:row><xdr:rowOff>" + num(m[3]) + "</xdr:rowOff></xdr:" + tag
            + ">";
    };
    // With "oneCell" the object moves with its cells but keeps its size when they are resized;
    // without it, it stretches with them.
    std::string xml = std::string("<xdr:twoCellAnchor") + namespaces() + (oneCell ? " editAs=\"oneCell\"" : "") + ">"
        + marker("from", from) + marker("to", to) + content + "<xdr:clientData/></xdr:twoCellAnchor>";
    // The content uses placeholders for the shape's own frame.
    const long offX = std::lround(ax1 * kEmuPerPx), offY = std::lround(ay1 * kEmuPerPx);
    const long cx = std::lround((ax2 - ax1) * kEmuPerPx), cy = std::lround((ay2 - ay1) * kEmuPerPx);
    auto replace = [&](const std::string& key, const std::string& v) {
        // Goes on after the inserted number, so each placeholder is replaced once and the loop
        // ends.
        for (std::size_t pos = xml.find(key); pos != std::string::npos; pos = xml.find(key, pos + v.size()))
            xml.replace(pos, key.size(), v);
    };
    replace("@OFFX@", num(offX));
    replace("@OFFY@", num(offY));
    replace("@CX@", num(std::max(0L, cx)));
    replace("@CY@", num(std::max(0L, cy)));
    ReportKit::Drawing& d = book_.EnsureDrawing(s);
    // Parsed in a document of its own, so that malformed XML throws before anything is added to
    // the drawing's tree.
    pugi::xml_document frag;
    if (!frag.load_buffer(xml.data(), xml.size(), pugi::parse_default, pugi::encoding_utf8))
        throw KitError(ErrorNo::InternalError, "bad drawing fragment");
    d.Dom().document_element().append_copy(frag.document_element());
    d.dirty = true;
}

namespace {

// The position and size are placeholders that appendAnchor fills in, because the frame is known
// only there.
std::string xfrm(bool flipH = false, bool flipV = false)
{
    std::string s = "<a:xfrm";
    if (flipH)
        s += " flipH=\"1\"";
    if (flipV)
        s += " flipV=\"1\"";
    return s + "><a:off x=\"@OFFX@\" y=\"@OFFY@\"/><a:ext cx=\"@CX@\" cy=\"@CY@\"/></a:xfrm>";
}

std::string textBody(const DrawingAttributes& a, const QString& text)
{
    // An alignment code without a case here falls back to the top for the vertical and to the left
    // for the horizontal.
    const char* anchor = a.textAnchor == 2 ? "ctr" : a.textAnchor == 3 ? "b" : a.textAnchor == 4 ? "just" : "t";
    const char* algn = a.textAlign == 1 ? "ctr" : a.textAlign == 3 ? "just" : a.textAlign == 6 ? "r" : "l";
    // Sizes are in hundredths of a point, so 10.5 becomes 1050.
    std::string rpr
        = "<a:rPr lang=\"ja-JP\" sz=\"" + std::to_string(std::lround(std::clamp(a.fontPoint, 1.0, 400.0) * 100)) + "\"";
    // fontStyle is a set of bits: 1 bold, 2 italic, 4 strikeout, 8 superscript and 16 subscript.
    // If both of the last two are set, superscript wins.
    rpr += std::string(" b=\"") + ((a.fontStyle & 1) ? "1" : "0") + "\" i=\"" + ((a.fontStyle & 2) ? "1" : "0") + "\"";
    if (a.fontULine == 1)
        rpr += " u=\"sng\"";
    else if (a.fontULine == 2)
        rpr += " u=\"dbl\"";
    if (a.fontStyle & 4)
        rpr += " strike=\"sngStrike\"";
    if (a.fontStyle & 8)
        rpr += " baseline=\"30000\"";
    else if (a.fontStyle & 16)
        rpr += " baseline=\"-25000\"";
    rpr += "><a:solidFill><a:srgbClr val=\"000000\"/></a:solidFill>";
    if (!a.fontName.isEmpty()) {
        const std::string f = XmlEscape(Utf8(a.fontName), true);
        // The font is set for Latin and for East Asian text; otherwise Japanese characters would
        // be shown in the theme's font.
        rpr += "<a:latin typeface=\"" + f + "\"/><a:ea typeface=\"" + f + "\"/>";
    }
    rpr += "</a:rPr>";
    std::string body = std::string("<xdr:txBody><a:bodyPr vertOverflow=\"clip\" wrap=\"square\" anchor=\"") + anchor
        + "\"/><a:lstStyle/>";
    // Each line becomes a paragraph. An empty line gives a paragraph with no run, so "a\n\nb"
    // keeps its blank line as the second of three.
    for (const QString& line : text.split(u'\n')) {
        body += std::string("<a:p><a:pPr algn=\"") + algn + "\"/>";
        if (!line.isEmpty())
            body += "<a:r>" + rpr + "<a:t>" + XmlEscape(Utf8(line)) + "</a:t></a:r>";
        body += "</a:p>";
    }
    return body + "</xdr:txBody>";
}

} // namespace

// Uses the fill and line attributes as they stand at the call; changing them later does not alter
// shapes already added.
bool Report::AddShape(CellPos p, int code, double x1, double y1, double x2, double y2)
{
    if (!checkPos(p))
        return false;
    return guarded([&] {
        ReportKit::Drawing& d = book_.EnsureDrawing(*current_);
        const int id = nextShapeId(d.Dom());
        const std::string fill = attributes_.noFill
            ? std::string("<a:noFill/>")
            : "<a:solidFill><a:srgbClr val=\"" + hexColor(attributes_.fillColor) + "\"/></a:solidFill>";
        const std::string sp = "<xdr:sp macro=\"\" textlink=\"\"><xdr:nvSpPr><xdr:cNvPr id=\"" + std::to_string(id)
            + "\" name=\"Shape " + std::to_string(id) + "\"/><xdr:cNvSpPr/></xdr:nvSpPr><xdr:spPr>" + xfrm()
            + "<a:prstGeom prst=\"" + prstOf(code) + "\"><a:avLst/></a:prstGeom>" + fill + lineXml(attributes_)
            + "</xdr:spPr></xdr:sp>";
        appendAnchor(*current_, p, x1, y1, x2, y2, sp, false);
        return true;
    });
}

bool Report::AddLine(CellPos p, double x1, double y1, double x2, double y2)
{
    if (!checkPos(p))
        return false;
    return guarded([&] {
        ReportKit::Drawing& d = book_.EnsureDrawing(*current_);
        const int id = nextShapeId(d.Dom());
        const std::string sp = "<xdr:cxnSp macro=\"\"><xdr:nvCxnSpPr><xdr:cNvPr id=\"" + std::to_string(id)
            + "\" name=\"Line " + std::to_string(id) + "\"/><xdr:cNvCxnSpPr/></xdr:nvCxnSpPr><xdr:spPr>"
            + xfrm(x2 < x1, y2 < y1) + "<a:prstGeom prst=\"line\"><a:avLst/></a:prstGeom>" + lineXml(attributes_)
            + "</xdr:spPr></xdr:cxnSp>";
        appendAnchor(*current_, p, x1, y1, x2, y2, sp, false);
        return true;
    });
}

// Builds the same shape as AddShape with a text body added. The variable tables are not rescanned,
// so FillTextBoxes knows a marker in this text only if the page's scan had already found its name.
bool Report::AddTextBox(CellPos p, int code, const QString& text, double x1, double y1, double x2, double y2)
{
    if (!checkPos(p))
        return false;
    if (text.size() > 32767)
        return fail(ErrorNo::LengthError);
    return guarded([&] {
        ReportKit::Drawing& d = book_.EnsureDrawing(*current_);
        const int id = nextShapeId(d.Dom());
        const std::string fill = attributes_.noFill
            ? std::string("<a:noFill/>")
            : "<a:solidFill><a:srgbClr val=\"" + hexColor(attributes_.fillColor) + "\"/></a:solidFill>";
        const std::string sp = "<xdr:sp macro=\"\" textlink=\"\"><xdr:nvSpPr><xdr:cNvPr id=\"" + std::to_string(id)
            + "\" name=\"TextBox " + std::to_string(id) + "\"/><xdr:cNvSpPr txBox=\"1\"/></xdr:nvSpPr><xdr:spPr>"
            + xfrm() + "<a:prstGeom prst=\"" + prstOf(code) + "\"><a:avLst/></a:prstGeom>" + fill + lineXml(attributes_)
            + "</xdr:spPr>" + textBody(attributes_, text) + "</xdr:sp>";
        appendAnchor(*current_, p, x1, y1, x2, y2, sp, false);
        return true;
    });
}

bool Report::AddImage(CellPos p, const QImage& image, double x1, double y1, double x2, double y2)
{
    if (!checkPos(p))
        return false;
    if (image.isNull())
        return fail(ErrorNo::ParameterError);
    return guarded([&] {
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        if (!image.save(&buffer, "PNG"))
            return fail(ErrorNo::InternalError);
        const std::string media = book_.AddMedia(std::string(png.constData(), std::size_t(png.size())), "png");
        ReportKit::Drawing& d = book_.EnsureDrawing(*current_);
        std::string rid;
        // Takes the lowest id not in use among the drawing's relationships, because the blip below
        // finds its image by this id alone.
        for (int n = 1;; ++n) {
            rid = "rId" + std::to_string(n);
            if (std::none_of(d.rels.begin(), d.rels.end(), [&](const Relationship& r) { return r.id == rid; }))
                break;
        }
        d.rels.push_back(
            { rid, "http://schemas.openxmlformats.org/officeDocument/2006/relationships/image", media, false });
        const int id = nextShapeId(d.Dom());
        const std::string pic = "<xdr:pic><xdr:nvPicPr><xdr:cNvPr id=\"" + std::to_string(id) + "\" name=\"Picture "
            + std::to_string(id)
            + "\"/><xdr:cNvPicPr><a:picLocks noChangeAspect=\"1\"/></xdr:cNvPicPr></xdr:nvPicPr>"
              "<xdr:blipFill><a:blip r:embed=\""
            + rid + "\"/><a:stretch><a:fillRect/></a:stretch></xdr:blipFill><xdr:spPr>" + xfrm()
            + "<a:prstGeom prst=\"rect\"><a:avLst/></a:prstGeom></xdr:spPr></xdr:pic>";
        // Anchored as "oneCell", so changing rows or columns later does not distort the picture.
        appendAnchor(*current_, p, x1, y1, x2, y2, pic, true);
        return true;
    });
}

// The pages made so far or, if there are none, the book's own sheets, so a book can be opened and
// saved without starting a page. The pointers stay owned by pages_ and the book.
std::vector<Sheet*> Report::OutputSheets()
{
    std::vector<Sheet*> out;
    for (auto& p : pages_)
        out.push_back(p.get());
    if (out.empty())
        for (auto& s : book_.Sheets())
            out.push_back(s.get());
    return out;
}

bool Report::SaveXlsx(const QString& fileName, const std::function<void(int)>& progress)
{
    if (!open_)
        return fail(ErrorNo::DocumentNotMade);
    return guarded([&] {
        // A page still open is saved as it stands; its unfilled markers are cleared only when it
        // is finished.
        book_.Save(fileName, OutputSheets(), progress);
        return true;
    });
}

} // namespace Orvane::Forms::Controls::ReportKit

namespace Orvane::Forms::Controls::ReportKit {

// Saves with the shapes that are neither rectangles nor lines turned into pictures, then puts the
// drawings back. The steps are to collect the shapes, keep the drawing's state, swap in pictures
// and save; the restoring comes last, whether or not the save worked.
bool Report::SaveXlsxForBinary(const QString& fileName, const std::function<void(int)>& progress)
{
    if (!open_)
        return fail(ErrorNo::DocumentNotMade);
    struct Saved {
        ReportKit::Drawing* drawing;
        std::string xml;
        bool dirty;
        std::vector<Relationship> rels;
    };
    // Declared outside the guarded call, so that it survives an exception and the drawings can
    // still be restored.
    std::vector<Saved> saved;
    const bool ok = guarded([&] {
        for (Sheet* sheet : OutputSheets()) {
            if (!sheet->drawing)
                continue;
            ReportKit::Drawing& d = *sheet->drawing;
            PageRenderer renderer(book_, *sheet);
            // The nodes are collected first and replaced later, since removing children during the
            // loops would disturb them.
            std::vector<std::pair<int, pugi::xml_node>> replace;
            int index = 0;
            for (pugi::xml_node a : d.Dom().document_element().children()) {
                const std::string kind = a.name();
                if (kind.find("Anchor") == std::string::npos)
                    continue;
                for (pugi::xml_node c : a.children()) {
                    const std::string n = c.name();
                    // Only shapes directly in the anchor count. A connector ends in ":cxnSp" and
                    // is passed over, as are pictures and groups. Requiring the colon also ensures
                    // that the prefix taken from the name below is not empty.
                    if (n.size() < 3 || n.compare(n.size() - 3, 3, ":sp") != 0)
                        continue;
                    pugi::xpath_node geom = c.select_node(".//*[local-name()='prstGeom']");
                    // A shape without a preset geometry counts as "custom" and is replaced as
                    // well.
                    const std::string prst = geom ? geom.node().attribute("prst").value() : "custom";
                    if (prst != "rect" && prst != "line")
                        replace.emplace_back(index, c);
                }
                // Counts anchors, not shapes, and serves as the index for RenderShape. It stays
                // right during the replacing because each picture goes into the same anchor.
                ++index;
            }
            if (replace.empty())
                continue;
            // Taken before the first change to this drawing. Drawings with nothing to replace are
            // never touched and need no entry.
            saved.push_back({ &d, d.Serialize(), d.dirty, d.rels });
            for (auto& [shape, node] : replace) {
                // Has to run while the shape is still in the drawing. A scale of 2 gives twice the
                // sheet's resolution, so a frame of 100 by 50 pixels becomes an image of about 200
                // by 100.
                const QImage image = renderer.RenderShape(shape, 2.0);
                QByteArray png;
                QBuffer buffer(&png);
                buffer.open(QIODevice::WriteOnly);
                image.save(&buffer, "PNG");
                const std::string media = book_.AddMedia(std::string(png.constData(), std::size_t(png.size())), "png");
                std::string rid;
                for (int n = 1;; ++n) {
                    rid = "rIdShape" + std::to_string(n);
                    if (std::none_of(d.rels.begin(), d.rels.end(), [&](const Relationship& r) { return r.id == rid; }))
                        break;
                }
                d.rels.push_back(
                    { rid, "http://schemas.openxmlformats.org/officeDocument/2006/relationships/image", media, false });
                // The picture takes over the shape's own prefix: "xdr:sp" gives "xdr:", and the
                // namespace declaration below drops the colon again.
                const std::string prefix = std::string(node.name()).substr(0, std::string(node.name()).find(':') + 1);
                const std::string pic = "<" + prefix + "pic xmlns:" + prefix.substr(0, prefix.size() - 1)
                    + "=\"http://schemas.openxmlformats.org/drawingml/2006/spreadsheetDrawing\" "
                      "xmlns:a=\"http://schemas.openxmlformats.org/drawingml/2006/main\" "
                      "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\"><"
                    + prefix + "nvPicPr><" + prefix + "cNvPr id=\"" + std::to_string(nextShapeId(d.Dom()))
                    + "\" name=\"Shape picture\"/><" + prefix + "cNvPicPr/></" + prefix + "nvPicPr><" + prefix
                    + "blipFill><a:blip r:embed=\"" + rid + "\"/><a:stretch><a:fillRect/></a:stretch></" + prefix
                    + "blipFill><" + prefix + "spPr><a:prstGeom prst=\"rect\"><a:avLst/></a:prstGeom></" + prefix
                    + "spPr></" + prefix + "pic>";
                pugi::xml_document frag;
                if (!frag.load_buffer(pic.data(), pic.size()))
                    throw KitError(ErrorNo::InternalError, "bad picture fragment");
                // Inserted before the shape is removed, so the picture takes its exact place among
                // the anchor's children, whose order the format fixes.
                node.parent().insert_copy_before(frag.document_element(), node);
                node.parent().remove_child(node);
            }
            d.dirty = true;
        }
        book_.Save(fileName, OutputSheets(), progress);
        return true;
    });
    // Runs after success and failure alike, so the pages keep their real shapes for further
    // drawing or for a later SaveXlsx.
    for (Saved& s : saved) {
        s.drawing->Restore(std::move(s.xml), s.dirty);
        s.drawing->rels = std::move(s.rels);
    }
    return ok;
}

} // namespace Orvane::Forms::Controls::ReportKit
