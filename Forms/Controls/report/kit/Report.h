#pragma once

#include "Forms/Controls/report/kit/Workbook.h"

#include <QImage>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <array>
#include <functional>
#include <optional>
#include <set>

namespace Orvane::Forms::Controls::ReportKit {

// Drawing attributes used by the next shapes, lines and text boxes.
struct DrawingAttributes {
    ColorSpec lineColor = ColorSpec::Indexed(8);
    int lineStyle = 1; // ExcelReportCtrl::LineStyle values
    double lineWeight = 0.75; // points
    int textAlign = 5; // ExcelReportCtrl::TextAlign values
    int textAnchor = 1; // ExcelReportCtrl::TextAnchor values
    double fontPoint = 11;
    int fontStyle = 0; // ExcelReportCtrl::FontStyle flags
    int fontULine = 0; // ExcelReportCtrl::FontULine values
    bool noFill = false;
    QString fontName;
    ColorSpec fillColor = ColorSpec::Indexed(9);
};

// Shape codes of the drawing operations.
namespace ShapeCode {
constexpr int Rectangle = 18;
constexpr int Ellipse = 50;
constexpr int Diamond = 66;
constexpr int Triangle = 82;
constexpr int RightTriangle = 98;
constexpr int Line = 322;
} // namespace ShapeCode

// Variable insertion modes of the kit: flags that turn off one kind of
// variable each (All fills every kind).
namespace VarMode {
constexpr int All = 0;
constexpr int InvalidAnswer = 1; // formulas whose answer is a variable
constexpr int InvalidTextBox = 2; // variables in the text of text boxes and shapes
constexpr int InvalidCellText = 4; // cells whose text is a variable
} // namespace VarMode

// A report over a workbook template: pages are copies of template sheets,
// filled cell by cell. Every operation returns false (and sets ErrorNo) on
// failure instead of throwing.
class Report {
public:
    Report();
    ~Report();

    int ErrorNo() const { return errorNo_; }
    void ClearError() { errorNo_ = 0; }
    int varInsertMode = VarMode::All;
    // When set, a variable is a cell whose text is this keyword followed by
    // the name; otherwise it is "{{name}}".
    QString keyword;

    bool Open(const QString& fileName);
    bool IsOpen() const { return open_; }
    void End(); // ends the report: the current page ends, no further pages

    // Starts a page of the template sheet. `page` numbers it: "n" is page n
    // (page 1 named like the sheet, page n "Name (n)"); "a-b" starts at a and
    // lets PageNext go up to b (then PageLimit). Anything else is a
    // ParameterError.
    bool PageStart(const QString& sheetName, const QString& page);
    // Ends the page; with `copy` the next page starts as a new copy of the
    // template sheet.
    bool PageNext(bool copy);
    // The current page is written `count` times (the copies as the pages
    // that follow it, when the page ends).
    bool PageRepeat(int count);
    bool PageEnd();
    bool SetPageName(const QString& name);
    bool SetPrintArea(int colS, int rowS, int colE, int rowE);
    // The variables of the page: in cells, formula answers and text boxes.
    QStringList VarNames() const;
    // Puts `value` in place of the variable in the page's text boxes; false
    // when no text box holds it.
    bool FillTextBoxes(const QString& name, const QString& value);
    int PageCount() const { return int(pages_.size()); }
    Sheet* CurrentPage() { return current_; }

    // Cell addressing: a variable of the page, a defined name, or an address.
    std::optional<CellPos> Resolve(const QString& cellName, int offsetX = 0, int offsetY = 0);
    std::optional<CellPos> Pos(int col, int row);
    CellPos GetVarNamePos(const QString& name, int index) const;
    CellPos GetNamePos(const QString& name);
    std::vector<CellRange> RangeList(const QString& name);

    bool SetStr(CellPos p, const QString& value);
    bool SetValue(CellPos p, const QVariant& value);
    bool SetFunc(CellPos p, const QString& formula, const QVariant& answer);
    bool SetFormat(CellPos p, const QString& format);
    QVariant GetValue(CellPos p);
    std::optional<QString> GetText(CellPos p);
    bool SetBreak(CellPos p);
    bool SetBackColor(CellPos p, ColorSpec color);
    bool SetFontColor(CellPos p, ColorSpec color);
    // side: 0 left, 1 top, 2 right, 3 bottom; style "" = none.
    bool SetBorder(CellPos p, int side, const std::string& style, ColorSpec color);
    bool MergeCells(const CellRange& range);

    bool RowCopy(int rowBase, int rowCopy);
    bool RowCopy(int rowBase);
    bool RowInsertCopied(int row);
    bool RowInsert(int row);
    bool RowDelete(int row);
    bool ColumnDelete(int col);
    bool ColumnCopy(int from, int to);
    bool ColumnPaste(int col);
    bool ColumnInsert(int col, int count);
    bool CellCopy(CellPos p);
    bool CellPaste(CellPos p);

    bool SetRowHeight(int row, double mm);
    bool SetColWidth(int col, double mm);
    double ColWidth(int col); // millimetres
    bool SetColWidth2(int col, int px); // pixels
    int ColWidth2(int col);
    int RowHeight2(int row);

    DrawingAttributes& Drawing() { return attributes_; }
    void DrawingInit() { attributes_ = DrawingAttributes(); }
    // Corners in millimetres from the top left of the cell.
    bool AddShape(CellPos p, int code, double x1, double y1, double x2, double y2);
    bool AddLine(CellPos p, double x1, double y1, double x2, double y2);
    bool AddTextBox(CellPos p, int code, const QString& text, double x1, double y1, double x2, double y2);
    bool AddImage(CellPos p, const QImage& image, double x1, double y1, double x2, double y2);

    Workbook& Book() { return book_; }
    // The sheets a save writes: the pages, or the template when no page was made.
    std::vector<Sheet*> OutputSheets();
    bool SaveXlsx(const QString& fileName, const std::function<void(int)>& progress = {});
    // Like SaveXlsx, for conversion to the binary format: shapes that the
    // conversion cannot carry (anything but rectangles and lines) are written
    // as pictures of themselves. The report itself is left as it was.
    bool SaveXlsxForBinary(const QString& fileName, const std::function<void(int)>& progress = {});

private:
    bool fail(int code);
    bool needPage();
    bool checkPos(CellPos p);
    void startPage(Sheet& templ, int number);
    // Throws KitError(PageLimit) when the repeats pass the page limit.
    void finishPage();
    void scanVariables();
    QString variableName(const QString& cellText) const;
    template <typename F> void forEachTextBoxVariable(F&& f);
    // Replaces the text-box variable `name` (every one when null); returns
    // how many markers were replaced.
    int replaceTextBoxVariables(const std::string* name, const QString& value);
    std::string pageName(const std::string& base, int number) const;
    // Global names that point into the current page's template follow the
    // first page made from it.
    void shiftGlobalNames(bool rows, int at, int delta);
    void shiftVariables(bool rows, int at, int delta);
    QString marker(const QString& name) const;
    QString bareName(const QString& name) const;
    std::string uniquePageName(const std::string& base) const;
    template <typename F> bool guarded(F&& f);
    // The anchor of a point given in pixels from the sheet's top left.
    void appendAnchor(
        Sheet& s, CellPos p, double x1, double y1, double x2, double y2, const std::string& content, bool oneCell);
    int nextShapeId(pugi::xml_document& dom);

    Workbook book_;
    bool open_ = false;
    bool ended_ = false;
    int errorNo_ = 0;
    static constexpr std::size_t kMaxPages = 10000;
    std::vector<std::unique_ptr<Sheet>> pages_;
    Sheet* current_ = nullptr;
    Sheet* currentTemplate_ = nullptr;
    int pageNumber_ = 0; // of the current page
    std::optional<int> lastPage_; // the end of the range PageStart gave
    int repeat_ = 1; // how often the current page is written
    std::map<std::string, std::vector<CellPos>> vars_;
    std::set<std::string> boxVars_; // variables in the page's text boxes
    std::optional<Row> copiedRow_;
    int copiedRowIndex_ = 0;
    std::optional<int> copiedCol_;
    std::optional<Cell> copiedCell_;
    DrawingAttributes attributes_;
};

} // namespace Orvane::Forms::Controls::ReportKit
