/*
 * Declares the class that puts the whole report interface, from cell values and borders to images,
 * shapes and saving, on top of one ReportKit::Report held in report_. The format is a flag handed
 * to the protected constructor, so a derived class picks it and otherwise shares everything
 * declared here. Opening is protected too and takes either OpenBook or Open, the latter adding a
 * length unit and a variable keyword. Many operations come in two address forms, a column and row
 * or a cell name with optional offsets, and the private helpers have signatures wide enough to
 * carry both.
 */
#pragma once

#include "Forms/Controls/report/ExcelReportCtrl.h"

namespace Orvane::Forms::Controls {

namespace ReportKit {
// A forward declaration is enough here because the class holds only a pointer to it; code that
// calls into KitReport() needs the full type.
class Report;
}

// The report operations over the library's own report kit, shared by the
// two formats. The format decides which operations are supported and how a
// workbook is read and written.
class ExcelReportCtrlKit : public ExcelReportCtrl {
public:
    ~ExcelReportCtrlKit() override;
    using ExcelReportCtrl::Preview;
    using ExcelReportCtrl::Save;
    using ExcelReportCtrl::SavePDF;
    using ExcelReportCtrl::SelectSheet;

    bool IsXls() const { return xls_; }
    // The kit report (null before opening and after Close).
    ReportKit::Report* KitReport() const { return report_.get(); }

    // An override hides every base overload of the same name, so the using-declarations above are
    // what keep the other Save, SavePDF, SelectSheet and Preview forms callable on this type.
    bool Save(const QString& fileName, QWidget* parent) override;
    bool SavePDF(const QString& fileName, QWidget* parent) override;
    void SelectSheet(const QString& sheetName, const QString& page) override;
    void Preview(QWidget* parent, bool overfit) override;
    void Close() override;
    QStringList GetPageVarNames() override;
    void CloseSheet() override;
    void NextPage() override;
    void PrintArea(int colS, int rowS, int colE, int rowE) override;
    void SetSheetName(const QString& sheetName) override;
    void SetString(int col, int row, const QString& value) override;
    void SetString(const QString& cellName, int offsetX, int offsetY, const QString& value) override;
    void SetString(const QString& cellName, const QString& value) override;
    void SetValue(const QString& cellName, int offsetX, int offsetY, const QVariant& value) override;
    void SetValue(const QString& cellName, const QVariant& value) override;
    void SetValue(int col, int row, const QVariant& value) override;
    // Watch the order of the ints: here the size comes before the cell offsets, while the column
    // and row form below has the position first and the size after it.
    void SetImage(const QString& cellName, int width, int height, int cellOffsetX, int cellOffsetY, const QImage& image,
        double offsetX, double offsetY) override;
    void SetImage(const QString& cellName, int cellOffsetX, int cellOffsetY, const QImage& image, double offsetX,
        double offsetY) override;
    void SetImage(
        int col, int row, int width, int height, const QImage& image, double offsetX, double offsetY) override;
    void SetImage(int col, int row, const QImage& image, double offsetX, double offsetY) override;
    void SetFunc(int col, int row, const QString& func, const QVariant& answer) override;
    void SetFormat(int col, int row, const QString& format) override;
    void SetFormat(const QString& cellName, int offsetX, int offsetY, const QString& format) override;
    QVariant GetObject(int col, int row) override;
    QVariant GetObject(const QString& cellName) override;
    // An empty optional is not the same as an empty string, so test the result before using it.
    std::optional<QString> GetString(int col, int row) override;
    std::optional<QString> GetString(const QString& cellName) override;
    void RowCopy(int rowBase, int rowCopy) override;
    void RowCopyInsert(int rowBase, int rowInsert) override;
    void RowInsert(int row) override;
    void RowDelete(int row) override;
    void ColumnDelete(int column) override;
    void ColumnCopy(int from, int to) override;
    void ColumnPaste(int column) override;
    void ColumnInsert(int column, int count) override;
    void SetRowHeight(int row, double height) override;
    void SetColumnWidth(int col, double width) override;
    // The width methods form two pairs, one in int and one in double. A fractional width passed to
    // this one loses its fraction, so 8.43 arrives as 8.
    void SetColumnWidth2(int col, int width) override;
    int GetColumnWidth2(int col) override;
    double GetColumnWidth(int col) override;
    // Takes a position with a width and height, where the other shapes take two x/y pairs: a box
    // from (10, 20) to (40, 60) is passed as 10, 20, 30, 40.
    void DrawRectangle(int col, int row, double x, double y, double width, double height) override;
    void DrawLine(const QString& cellName, double x1, double y1, double x2, double y2) override;
    void DrawLine(int col, int row, double x1, double y1, double x2, double y2) override;
    void DrawEllipse(int col, int row, double x1, double y1, double x2, double y2) override;
    void DrawTriangle(int col, int row, double x1, double y1, double x2, double y2) override;
    void DrawTriangle2(int col, int row, double x1, double y1, double x2, double y2) override;
    void DrawDiamond(int col, int row, double x1, double y1, double x2, double y2) override;
    void DrawTextBox(int col, int row, const QString& text, double x1, double y1, double x2, double y2) override;
    void DrawTextBoxDiamond(int col, int row, const QString& text, double x1, double y1, double x2, double y2) override;
    void DrawTextBoxCircle(int col, int row, const QString& text, double x1, double y1, double x2, double y2) override;
    void SetLineColor(int col, int row, XlsColor color) override;
    void SetLineStyle(int col, int row, LineStyle style) override;
    void SetLineWeight(int col, int row, double weight) override;
    void SetTextAlign(int col, int row, TextAlign align) override;
    void SetTextAnchor(int col, int row, TextAnchor anchor) override;
    void SetFontPoint(int col, int row, double point) override;
    void SetFontStyle(int col, int row, FontStyle style) override;
    void SetFontULine(int col, int row, FontULine line) override;
    void SetShapeNoFill(int col, int row, bool noFill) override;
    void SetFontColor(int col, int row, XlsColor color) override;
    void SetFontName(int col, int row, const QString& name) override;
    void Init(int col, int row) override;
    void SetBreak(int col, int row) override;
    void SetBackColor(int col, int row, const QColor& color) override;
    // A plain int selects this palette overload, and so does Qt::red, since promoting an enum to
    // int beats converting it to QColor. Write QColor(Qt::red) to get the colour itself.
    void SetBackColor(int col, int row, int paletteNumber) override;
    void SetBackColor(int col, int row, ReportColors color) override;
    void SetLineTop(const QString& cellName, int offsetX, int offsetY, ReportBorderStyles style) override;
    void SetLineTop(int col, int row, ReportBorderStyles style) override;
    void SetLineBottom(const QString& cellName, int offsetX, int offsetY, ReportBorderStyles style) override;
    void SetLineBottom(int col, int row, ReportBorderStyles style) override;
    void SetLineRight(const QString& cellName, int offsetX, int offsetY, ReportBorderStyles style) override;
    void SetLineRight(int col, int row, ReportBorderStyles style) override;
    void SetLineLeft(const QString& cellName, int offsetX, int offsetY, ReportBorderStyles style) override;
    void SetLineLeft(int col, int row, ReportBorderStyles style) override;
    void CellJoint(const QString& cellName) override;
    QPoint GetCellPos(const QString& cellName) override;
    void CellCopy(int a, int b, int c, int d) override;
    // The corners come back through the four references, start before end and column before row;
    // check the returned bool before relying on them.
    bool GetRangeAddress(const QString& cellName, int& sCol, int& sRow, int& eCol, int& eRow) override;
    void GetAreaSize(const QString& cellName, int& width, int& height) override;

protected:
    explicit ExcelReportCtrlKit(bool xls);
    void OpenBook(const QString& fileName, ExcelReportVarInsertMode varInsertMode) override;
    // Opens with a length unit and a variable keyword (empty: the default
    // "{{name}}" form).
    void Open(const QString& fileName, int kitVarMode, ScaleMode scale, const QString& keyWord);

private:
    // Fills the text boxes holding the variable; true when that is all the
    // name stands for.
    bool textBoxesOnly(const QString& cellName, int offsetX, int offsetY, const QString& text);
    void requireXls() const;
    void requireXlsx() const;
    bool ready();
    void takeError();
    // Joins the two address forms of the SetLine methods: a cell name with offsets, or a column
    // and row when no name is given. The side is an argument, so one helper can serve all four
    // edges.
    void border(const QString* cellName, int col, int row, int offsetX, int offsetY, int side, ReportBorderStyles style,
        bool blackByPosition);
    // Apart from the shape code, the parameters are those of DrawLine, DrawEllipse, DrawTriangle
    // and DrawDiamond, so their coordinates can be passed on unchanged.
    void shape(int col, int row, int code, double x1, double y1, double x2, double y2);
    void textBox(int col, int row, int code, const QString& text, double x1, double y1, double x2, double y2);
    // The optional position, the nullable name and the optional size let one signature carry all
    // four SetImage forms.
    void image(std::optional<std::pair<int, int>> pos, const QString* cellName, int cellOffsetX, int cellOffsetY,
        std::optional<QSize> size, const QImage& picture, double offsetX, double offsetY);
    // Pdf is a result that the xls_ flag cannot express, so the output is passed apart from the
    // format of the report.
    enum class Output { Xlsx, Xls, Pdf };
    // Saves through a private temporary file; with `showErrors` a kit error
    // is also shown in the host's message box.
    bool saveThrough(const QString& fileName, Output output, bool showErrors);

    // Has no default, so a constructor must set it.
    bool xls_;
    // With 1.0 a length of 25 means 25 mm; for centimetres the factor would be 10.0, and 2.5 would
    // mean the same 25 mm.
    double unit_ = 1.0; // millimetres per length unit
    // KitReport() hands out the bare pointer, which does not keep the report alive once the last
    // shared owner lets go.
    std::shared_ptr<ReportKit::Report> report_;
};

} // namespace Orvane::Forms::Controls
