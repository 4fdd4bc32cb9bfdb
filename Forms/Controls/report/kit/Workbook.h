#pragma once

#include "Forms/Controls/report/kit/ZipPackage.h"

#include <QColor>
#include <QFont>
#include <QString>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

namespace pugi {
class xml_document;
class xml_node;
} // namespace pugi

namespace Orvane::Forms::Controls::ReportKit {

// Columns and rows are counted from 0 (column 0 is "A", row 0 is "1").
constexpr int MaxColumns = 16384;
constexpr int MaxRows = 1048576;

struct CellPos {
    int col = -1;
    int row = -1;
    bool operator==(const CellPos&) const = default;
};

struct CellRange {
    int col1 = 0, row1 = 0, col2 = 0, row2 = 0;
    bool Contains(int col, int row) const { return col >= col1 && col <= col2 && row >= row1 && row <= row2; }
    bool operator==(const CellRange&) const = default;
};

std::string ColumnName(int col);
std::string AddressA1(int col, int row, bool absolute = false);
std::string RangeA1(const CellRange& range, bool absolute = false);
// "B3", "$B$3", "b3"; nullopt for anything else or out of the sheet.
std::optional<CellPos> ParseA1(const std::string& text);
// "B3" or "B3:D5", optionally with a sheet prefix ("'Sheet 1'!$B$3").
std::optional<CellRange> ParseRangeA1(const std::string& text, std::string* sheet = nullptr);
// Quotes a sheet name for use in a reference when it needs quoting.
std::string QuoteSheetName(const std::string& name);

// Moves the A1 references of a formula that point into one sheet: rows (or
// columns) at or after `at` move by `delta`. References without a sheet prefix
// count as pointing into `sheet` when `unqualifiedIsSheet` is set.
std::string ShiftFormulaRefs(const std::string& formula, const std::string& sheet, bool unqualifiedIsSheet, bool rows,
    int at, int delta, bool relativeOnly = false);

// A string that costs one pointer while empty: most cells have no formula
// and no rich text.
class CompactString {
public:
    CompactString() = default;
    CompactString(const CompactString& o) : p_(o.p_ ? std::make_unique<std::string>(*o.p_) : nullptr) { }
    CompactString(CompactString&&) noexcept = default;
    CompactString& operator=(const CompactString& o)
    {
        if (this != &o)
            p_ = o.p_ ? std::make_unique<std::string>(*o.p_) : nullptr;
        return *this;
    }
    CompactString& operator=(CompactString&&) noexcept = default;
    CompactString& operator=(std::string s)
    {
        if (s.empty())
            p_.reset();
        else
            p_ = std::make_unique<std::string>(std::move(s));
        return *this;
    }
    CompactString& operator+=(const std::string& s)
    {
        if (!p_)
            p_ = std::make_unique<std::string>();
        *p_ += s;
        return *this;
    }
    const std::string& str() const
    {
        static const std::string empty;
        return p_ ? *p_ : empty;
    }
    operator const std::string&() const { return str(); }
    bool empty() const { return !p_ || p_->empty(); }
    void clear() { p_.reset(); }
    friend bool operator==(const CompactString& a, const std::string& b) { return a.str() == b; }
    friend bool operator==(const CompactString& a, const char* b) { return a.str() == b; }
    friend std::ostream& operator<<(std::ostream& os, const CompactString& s) { return os << s.str(); }

private:
    std::unique_ptr<std::string> p_;
};

struct Cell {
    enum class Kind : std::uint8_t { Empty, Number, Bool, Error, Shared, Text, Inline };
    Kind kind = Kind::Empty;
    bool hasFormula = false;
    int style = 0;
    int sst = -1; // Shared: index into the template's string table
    double number = 0; // Number, Bool
    std::string text; // Text, Error, Inline (plain text)
    CompactString raw; // Inline: the inner XML of <is>
    CompactString formula; // text of <f>
    CompactString formulaAttrs;
    // False for template formulas: their stored result predates the fill.
    bool answerKnown = true;
};

struct Row {
    double height = -1; // points; -1 = default
    bool customHeight = false;
    bool hidden = false;
    int style = -1;
    std::map<int, Cell> cells;
};

struct ColRange {
    int min = 0, max = 0; // 0-based, inclusive
    double width = -1; // character units as stored; -1 = default
    bool customWidth = false;
    bool hidden = false;
    int style = -1;
};

struct Relationship {
    std::string id;
    std::string type; // full relationship type URI
    std::string target; // package path (absolute, without leading '/') or the external target
    bool external = false;
};

struct DefinedName {
    std::string name;
    std::string formula;
    std::vector<std::pair<std::string, std::string>> attributes; // everything except name and localSheetId
};

// A sheet's drawing part: pictures, shapes and charts anchored to cells.
class Drawing {
public:
    std::string path; // package path
    std::string original; // bytes as read (used while untouched)
    std::vector<Relationship> rels;
    bool dirty = false;

    pugi::xml_document& Dom();
    std::string Serialize();
    std::unique_ptr<Drawing> Clone() const;
    // Puts back a state taken with Serialize().
    void Restore(std::string xml, bool wasDirty);
    Drawing();
    ~Drawing();

private:
    std::unique_ptr<pugi::xml_document> dom_;
};

class Sheet {
public:
    Sheet();
    ~Sheet();

    std::string name;
    std::string templateName; // the template sheet this page was copied from
    std::map<int, Row> rows;
    std::vector<ColRange> cols;
    std::vector<CellRange> merges;
    std::set<int> rowBreaks; // a new printed page starts at these rows
    std::set<int> colBreaks;
    std::optional<CellRange> printArea;
    std::vector<DefinedName> localNames; // names local to this sheet, except the print area
    std::vector<Relationship> rels; // the sheet's relationships except its drawing
    std::unique_ptr<Drawing> drawing;
    std::string drawingRelId;
    double defaultRowHeight = 15; // points
    double defaultColWidth = -1; // character units; -1 = Excel's default
    bool landscape = false;
    int paperSize = 9; // 9 = A4
    double margins[4] = { 0.7, 0.75, 0.7, 0.75 }; // left, top, right, bottom, inches
    int printScale = 100;

    Cell* FindCell(int col, int row);
    const Cell* FindCell(int col, int row) const;
    Cell& CellAt(int col, int row);
    Row& RowAt(int row) { return rows[row]; }

    double RowHeightPt(int row) const;
    void SetRowHeightPt(int row, double pt);
    double ColWidthChars(int col) const; // as stored (with padding)
    void SetColWidthChars(int col, double width);
    int ColStyle(int col) const;
    bool ColHidden(int col) const;
    // Pixel sizes at 96 DPI, as Excel lays a sheet out.
    int ColWidthPx(int col) const;
    int RowHeightPx(int row) const;
    double ColLeftPx(int col) const;
    double RowTopPx(int row) const;
    // The column and row under a sheet pixel position.
    int ColAtPx(double x) const;
    int RowAtPx(double y) const;

    const CellRange* MergeAt(int col, int row) const;
    CellRange UsedRange() const;

    // Row and column structure; they move cells, merges, breaks, the print
    // area, local names, formulas and drawing anchors.
    void InsertRows(int at, int count);
    void DeleteRows(int at, int count);
    void InsertCols(int at, int count);
    void DeleteCols(int at, int count);
    // Copies a row's cells, styles, height and the merges inside it onto another.
    void CopyRow(int from, int to);
    void CopyCol(int from, int to);

    pugi::xml_document& Dom();

private:
    friend class Workbook;
    std::unique_ptr<pugi::xml_document> dom_; // the worksheet minus the parts the model holds
    ColRange* SplitCol(int col);
    void ShiftNamesAndFormulas(bool rows, int at, int delta);
    void ShiftAnchors(bool rows, int at, int delta);
};

// One resolved cell format, for drawing.
struct CellFormat {
    QString fontName = QStringLiteral("Calibri");
    double fontSize = 11;
    bool bold = false, italic = false, strike = false;
    int underline = 0; // 0 none, 1 single, 2 double
    int vertAlign = 0; // 0 baseline, 1 superscript, 2 subscript
    QColor fontColor = Qt::black;
    QColor fill; // invalid = none
    struct Edge {
        QString style; // "", "thin", "medium", "thick", "dashed", "dotted", "double", "hair", ...
        QColor color = Qt::black;
    } edges[4]; // left, top, right, bottom
    QString horizontal; // "", "left", "center", "right", "justify", ...
    QString vertical; // "", "top", "center", "bottom"
    bool wrap = false;
    int numFmtId = 0;
    QString numFmt; // format code for custom ids
};

// A colour as the cell formats store it.
struct ColorSpec {
    enum class Kind { Auto, Rgb, Indexed } kind = Kind::Auto;
    std::uint32_t value = 0; // ARGB or palette index
    static ColorSpec Rgb(QColor c) { return { Kind::Rgb, c.rgba() }; }
    static ColorSpec Indexed(int i) { return { Kind::Indexed, std::uint32_t(i) }; }
};

// Excel's standard palette (index 0-63, 64 = system foreground).
QColor PaletteColor(int index);

// The cell format table (styles part). Changes derive new formats from a
// cell's current one; the same change on the same format yields the same
// new format, so filling many cells does not grow the table.
class Styles {
public:
    Styles();
    ~Styles();
    void Load(const std::string& xml, const std::vector<QColor>& themeColors);
    bool Dirty() const { return dirty_; }
    std::string Serialize() const;

    const CellFormat& Format(int xf);
    int WithNumberFormat(int xf, const std::string& code);
    int WithFontColor(int xf, ColorSpec color);
    int WithFill(int xf, ColorSpec color);
    // side: 0 left, 1 top, 2 right, 3 bottom; style "" removes the edge.
    int WithBorder(int xf, int side, const std::string& style, ColorSpec color);
    int XfCount() const;

private:
    struct Impl;
    std::unique_ptr<Impl> d;
    bool dirty_ = false;
};

// A workbook template and the pages filled from it.
class Workbook {
public:
    Workbook();
    ~Workbook();
    Workbook(const Workbook&) = delete;
    Workbook& operator=(const Workbook&) = delete;

    // Throws KitError on any failure.
    void Open(const QString& fileName);
    // Writes the given sheets (pages) as the workbook's sheets, in order.
    // `progress` hears the number of sheets written so far.
    void Save(
        const QString& fileName, const std::vector<Sheet*>& sheets, const std::function<void(int)>& progress = {});
    void Save(const QString& fileName);

    std::vector<std::unique_ptr<Sheet>>& Sheets() { return sheets_; }
    Sheet* FindSheet(const std::string& name);
    // A deep copy of a sheet, with its drawing and other sheet parts duplicated.
    // With `reuseParts` the copy keeps the source's parts (the first page of
    // a template: the template itself is then not written).
    std::unique_ptr<Sheet> CopySheet(const Sheet& source, bool reuseParts = false);

    // The deflate level of saves (1 fastest .. 9 smallest).
    int CompressionLevel() const { return compressionLevel_; }
    void SetCompressionLevel(int level) { compressionLevel_ = std::clamp(level, 1, 9); }

    Styles& CellStyles() { return styles_; }
    const std::vector<DefinedName>& Names() const { return names_; }
    std::vector<DefinedName>& MutableNames() { return names_; }
    std::string SharedText(int index) const;
    QString CellText(const Cell& cell); // formatted as shown
    QString PlainText(const Cell& cell) const;
    // The result of a simple aggregate formula (SUM, AVERAGE, MIN, MAX,
    // COUNT over ranges of the same sheet); nullopt for anything else.
    static std::optional<double> Evaluate(const Sheet& sheet, const Cell& cell);

    // Adds a picture to the package; returns its path.
    std::string AddMedia(const std::string& bytes, const std::string& extension);
    const std::string& Part(const std::string& path) const { return package_.Get(path); }
    // Makes sure the sheet has a drawing part.
    Drawing& EnsureDrawing(Sheet& sheet);

    // Parses a package part: no document type, nesting at most kMaxXmlDepth
    // elements deep, at most kMaxParsedNodes nodes in one tree. Throws
    // KitError(FileCannotOpen, MemoryError).
    static std::unique_ptr<pugi::xml_document> ParseXml(const std::string& xml);
    static constexpr int kMaxXmlDepth = 256;
    static constexpr std::size_t kMaxParsedNodes = 2'000'000;
    // The memory the cells, rows and shared strings of one template may take
    // (about three million filled cells).
    static constexpr std::size_t kMemoryBudget = std::size_t(512) << 20;

    // Where an element's content lies in a part's text: the root element, or
    // a child of it, whose content holds nothing that could hide markup
    // (comments, character data sections, processing instructions).
    struct XmlSpan {
        std::size_t open = 0, contentBegin = 0, contentEnd = 0, close = 0;
        std::string prefix; // the root's namespace prefix with its colon, or ""
    };
    static std::optional<XmlSpan> FindSpan(const std::string& xml, const std::string& localName, bool isRoot);
    // Calls `each` with the top-level nodes of the span's content, parsed a
    // chunk of children at a time (cut after an end tag of `child` once a
    // chunk passes the chunk size: a megabyte unless set).
    static void ForEachChunk(const std::string& xml, const XmlSpan& span, const std::string& child,
        const std::function<void(const pugi::xml_node&)>& each);
    static void SetParseChunkSize(std::size_t bytes) { chunkSize_ = std::max<std::size_t>(bytes, 1); }
    // How many elements deep the tree under `root` nests (iteratively).
    static int TreeDepth(const pugi::xml_node& root);

private:
    void LoadSheet(Sheet& sheet, const std::string& path, const std::string& xml);
    void LoadRow(Sheet& sheet, const pugi::xml_node& row, int& nextRow);
    // Takes `bytes` off the memory budget; throws KitError(MemoryError).
    void Charge(std::size_t bytes);
    static constexpr std::size_t kRowCost = sizeof(std::pair<const int, Row>) + 32;
    static constexpr std::size_t kCellCost = sizeof(std::pair<const int, Cell>) + 32;
    std::string WriteSheet(Sheet& sheet, const std::string& drawingRelId, bool firstSheet) const;
    std::string NewPartName(const std::string& folder, const std::string& stem, const std::string& extension);
    void SetOverride(const std::string& path, const std::string& contentType);
    void EnsureDefault(const std::string& extension, const std::string& contentType);
    std::string ContentTypesXml() const;

    ZipPackage package_;
    std::string workbookPath_;
    std::unique_ptr<pugi::xml_document> workbookDom_;
    std::unique_ptr<pugi::xml_document> contentTypes_;
    std::vector<Relationship> workbookRels_;
    std::vector<std::unique_ptr<Sheet>> sheets_;
    std::vector<std::string> sheetPaths_;
    std::vector<DefinedName> names_;
    std::vector<std::string> sst_; // raw <si> items of the template
    std::vector<std::string> sstText_; // their plain text
    std::string sstPath_;
    std::string stylesPath_;
    Styles styles_;
    std::vector<QColor> theme_;
    int partCounter_ = 0;
    int compressionLevel_ = ZipPackage::kDefaultCompressionLevel;
    std::set<std::string> reserved_;
    std::size_t budgetLeft_ = kMemoryBudget;
    static inline std::size_t chunkSize_ = std::size_t(1) << 20;
};

// Relationship type suffixes.
namespace RelType {
inline const std::string Worksheet = "/worksheet";
inline const std::string Drawing = "/drawing";
inline const std::string Image = "/image";
inline const std::string Chart = "/chart";
} // namespace RelType

std::string XmlEscape(const std::string& text, bool attribute = false);
std::string Utf8(const QString& s);
// A number read from a template, kept within [lo, hi]; NaN becomes `fallback`.
double BoundedNumber(double v, double lo, double hi, double fallback);

} // namespace Orvane::Forms::Controls::ReportKit
