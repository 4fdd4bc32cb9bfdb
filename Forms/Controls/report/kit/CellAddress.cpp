/*
 * Converts between zero-based column and row numbers and A1 text, and rewrites the references
 * inside a formula when rows or columns move. Text going out is built up from column name to cell
 * to range; text coming in is checked against the sheet limits and refused with an empty optional.
 * Sheet names are quoted on the way out and unquoted on the way in by the same doubled-apostrophe
 * rule. The formula rewriter scans the text once, uses the A1 parser for each candidate, and
 * copies whatever is not a reference unchanged. Nothing is shared between calls.
 */
#include "Forms/Controls/report/kit/Workbook.h"

#include <algorithm>
#include <cctype>

namespace Orvane::Forms::Controls::ReportKit {

std::string ColumnName(int col)
{
    std::string name;
    // Letters have no zero digit, so 1 is taken off before each division. Column 27 starts as n =
    // 28: 27 % 26 gives B, then n = 1 gives A, so the name is "AB".
    for (int n = col + 1; n > 0; n = (n - 1) / 26)
        name.insert(name.begin(), char('A' + (n - 1) % 26));
    return name;
}

std::string AddressA1(int col, int row, bool absolute)
{
    std::string s;
    if (absolute)
        s += '$';
    s += ColumnName(col);
    if (absolute)
        s += '$';
    s += std::to_string(row + 1);
    return s;
}

std::string RangeA1(const CellRange& r, bool absolute)
{
    if (r.col1 == r.col2 && r.row1 == r.row2)
        return AddressA1(r.col1, r.row1, absolute);
    return AddressA1(r.col1, r.row1, absolute) + ":" + AddressA1(r.col2, r.row2, absolute);
}

// Accepts one cell with optional dollar signs and nothing around it; "$B$3" gives column 1, row 2.
// Whether the dollars were there is not reported.
std::optional<CellPos> ParseA1(const std::string& text)
{
    std::size_t i = 0;
    if (i < text.size() && text[i] == '$')
        ++i;
    int col = 0;
    std::size_t letters = 0;
    while (i < text.size() && std::isalpha(static_cast<unsigned char>(text[i]))) {
        // The limit also keeps `col` small: three letters reach 18278 at most, so the sum cannot
        // overflow before the range check.
        if (++letters > 3)
            return std::nullopt;
        col = col * 26 + (std::toupper(static_cast<unsigned char>(text[i])) - 'A' + 1);
        ++i;
    }
    if (letters == 0)
        return std::nullopt;
    if (i < text.size() && text[i] == '$')
        ++i;
    long row = 0;
    std::size_t digits = 0;
    while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) {
        if (++digits > 7)
            return std::nullopt;
        row = row * 10 + (text[i] - '0');
        ++i;
    }
    // `row` and `col` are still one-based here, so "A0" fails on row < 1. Comparing `i` with the
    // size refuses trailing text such as "A1B".
    if (digits == 0 || i != text.size() || row < 1 || row > MaxRows || col > MaxColumns)
        return std::nullopt;
    return CellPos { col - 1, int(row - 1) };
}

std::optional<CellRange> ParseRangeA1(const std::string& input, std::string* sheet)
{
    std::string text = input;
    // The last '!' is the separator, because a quoted sheet name may itself contain one.
    const std::size_t bang = text.rfind('!');
    if (bang != std::string::npos) {
        std::string s = text.substr(0, bang);
        if (s.size() >= 2 && s.front() == '\'' && s.back() == '\'') {
            s = s.substr(1, s.size() - 2);
            std::string unq;
            for (std::size_t k = 0; k < s.size(); ++k) {
                unq += s[k];
                // A doubled apostrophe stands for one, so 'It''s' becomes It's; skipping the
                // second keeps it from being added again.
                if (s[k] == '\'' && k + 1 < s.size() && s[k + 1] == '\'')
                    ++k;
            }
            s = unq;
        }
        if (sheet)
            *sheet = s;
        text = text.substr(bang + 1);
    } else if (sheet) {
        // Cleared so the caller does not mistake an old value for a prefix in this text.
        sheet->clear();
    }
    const std::size_t colon = text.find(':');
    // Without a colon the count is npos, so the whole text is parsed as a single cell.
    auto a = ParseA1(text.substr(0, colon));
    if (!a)
        return std::nullopt;
    if (colon == std::string::npos)
        return CellRange { a->col, a->row, a->col, a->row };
    auto b = ParseA1(text.substr(colon + 1));
    if (!b)
        return std::nullopt;
    // The corners may come in any order: "B5:A2" gives columns 0 to 1 and rows 1 to 4.
    return CellRange { std::min(a->col, b->col), std::min(a->row, b->row), std::max(a->col, b->col),
        std::max(a->row, b->row) };
}

std::string QuoteSheetName(const std::string& name)
{
    bool plain = !name.empty() && !std::isdigit(static_cast<unsigned char>(name[0]));
    for (char c : name)
        if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '.'))
            plain = false;
    // A name that reads as a cell, such as "AB12", needs quotes too, or it could be taken for a
    // reference.
    if (plain && !ParseA1(name))
        return name;
    std::string q = "'";
    for (char c : name) {
        q += c;
        if (c == '\'')
            q += '\'';
    }
    return q + "'";
}

namespace {

bool isNameChar(char c)
{
    // The 0x80 test counts each byte of a multi-byte UTF-8 character as part of a name.
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '.' || (c & 0x80);
}

} // namespace

// `at` is zero-based and `rows` picks the axis. With rows, at = 3 and delta = 2, "A5+$B$2" becomes
// "A7+$B$2": row index 4 moves to 6, index 1 lies before `at`. With `relativeOnly`, a part fixed
// by a dollar sign stays put.
std::string ShiftFormulaRefs(const std::string& f, const std::string& sheet, bool unqualifiedIsSheet, bool rows, int at,
    int delta, bool relativeOnly)
{
    std::string out;
    out.reserve(f.size() + 8);
    std::size_t i = 0;
    std::size_t lastRefEnd = std::string::npos;
    bool lastQualified = false;
    std::string lastSheet;
    while (i < f.size()) {
        const char c = f[i];
        if (c == '"') { // string literal
            std::size_t j = i + 1;
            // A doubled quote is text within the literal and is stepped over as a pair; only a
            // lone quote ends it. An unclosed literal runs to the end of the formula.
            while (j < f.size() && !(f[j] == '"' && (j + 1 >= f.size() || f[j + 1] != '"')))
                j += (f[j] == '"') ? 2 : 1;
            out.append(f, i, std::min(j + 1, f.size()) - i);
            i = j + 1;
            continue;
        }
        // An optional sheet prefix, then a reference; the end of a range
        // ("Sheet!A1:B2") belongs to the sheet of its start.
        std::string refSheet;
        bool qualified = false;
        if (i > 0 && f[i - 1] == ':' && i - 1 == lastRefEnd && lastQualified) {
            qualified = true;
            refSheet = lastSheet;
        }
        std::size_t start = i;
        std::size_t j = i;
        // A reference cannot begin right after a name character. Operators and the colon that
        // follow a reference are copied here too.
        if (i > 0 && isNameChar(f[i - 1])) {
            out += c;
            ++i;
            continue;
        }
        if (c == '\'') {
            std::size_t k = i + 1;
            while (k < f.size()) {
                if (f[k] == '\'') {
                    if (k + 1 < f.size() && f[k + 1] == '\'') {
                        refSheet += '\'';
                        k += 2;
                        continue;
                    }
                    break;
                }
                refSheet += f[k++];
            }
            if (k + 1 < f.size() && f[k + 1] == '!') {
                qualified = true;
                j = k + 2;
            }
        } else if (isNameChar(c)) {
            std::size_t k = i;
            while (k < f.size() && isNameChar(f[k]))
                ++k;
            if (k < f.size() && f[k] == '!') {
                refSheet = f.substr(i, k - i);
                qualified = true;
                j = k + 1;
            }
        }
        // Parse [$]COL[$]ROW at j.
        std::size_t k = j;
        if (k < f.size() && f[k] == '$')
            ++k;
        std::size_t ls = k;
        while (k < f.size() && std::isalpha(static_cast<unsigned char>(f[k])))
            ++k;
        std::size_t le = k;
        if (k < f.size() && f[k] == '$')
            ++k;
        std::size_t ds = k;
        while (k < f.size() && std::isdigit(static_cast<unsigned char>(f[k])))
            ++k;
        // The character after the digits decides cases like "LOG10(", which is a function, and
        // "A1B", which is a plain name.
        const bool isRef = le > ls && le - ls <= 3 && k > ds && (k >= f.size() || (!isNameChar(f[k]) && f[k] != '('));
        if (!isRef) {
            if (j > i) { // a sheet prefix, then something else: keep the prefix
                out.append(f, start, j - start);
                i = j;
            } else {
                // Copy the whole name token so its tail is not read as a reference.
                std::size_t e = i;
                while (e < f.size() && isNameChar(f[e]))
                    ++e;
                if (e == i)
                    e = i + 1;
                out.append(f, i, e - i);
                i = e;
            }
            continue;
        }
        const bool mine = qualified ? refSheet == sheet : unqualifiedIsSheet;
        std::string ref = f.substr(j, k - j);
        // Text shaped like a reference but beyond the sheet limits gives no position and is copied
        // as it stands.
        auto pos = ParseA1(ref);
        out.append(f, start, j - start);
        const bool colAbs = f[j] == '$';
        const bool rowAbs = f[le] == '$';
        if (mine && pos && !(relativeOnly && (rows ? rowAbs : colAbs))) {
            int col = pos->col, row = pos->row;
            int& v = rows ? row : col;
            // With at = 3 and delta = -2, index 6 becomes 4, while index 3 would become 1 and is
            // held at 3.
            if (v >= at) {
                v += delta;
                if (v < at && delta < 0)
                    v = at; // a reference into deleted cells collapses to the edge
            }
            v = std::clamp(v, 0, rows ? MaxRows - 1 : MaxColumns - 1);
            if (colAbs)
                out += '$';
            out += ColumnName(col);
            if (rowAbs)
                out += '$';
            out += std::to_string(row + 1);
        } else {
            out += ref;
        }
        // Kept so that a range end directly after the colon can take over this reference's sheet.
        lastRefEnd = k;
        lastQualified = qualified;
        lastSheet = refSheet;
        i = k;
    }
    return out;
}

} // namespace Orvane::Forms::Controls::ReportKit
