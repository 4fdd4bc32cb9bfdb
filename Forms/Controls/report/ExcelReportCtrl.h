#pragma once

#include <QColor>
#include <QImage>
#include <QObject>
#include <QPoint>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <memory>
#include <optional>
#include <stdexcept>
#include <vector>

class QWidget;

namespace Orvane::Forms::Controls {

namespace ReportKit {
class TemporaryFolder;
}

enum class ExcelReportFormat { Auto = 0, Xls = 1, Xlsx = 2 };

enum class ExcelReportVarInsertMode { None = 0, All = 1, InvalidAnswer = 2, InvalidCellText = 3, InvalidTextBox = 4 };

// Thrown by the report operations that one workbook format does not support.
// what() is the UTF-8 message; Message() the same text.
class ExcelReportNotSupportedException : public std::runtime_error {
public:
    ExcelReportNotSupportedException();
    static QString Message();
};

// The progress of a save or an export: how many pages are written.
struct ReportProgressEventArgs {
    int Count = 0;
};

// A report written from an Excel workbook template: open a template, fill it
// page by page, then save it as a workbook or a PDF, or preview it.
class ExcelReportCtrl {
public:
    enum class ScaleMode { Twips = 1, Point = 2, Pixel = 3, Inch = 5, Millimeter = 6, Centimeter = 7 };
    enum class ReportBorderStyles : int { None = 0, Thin = 0x1000000, Medium = 0x2000000 };
    enum class ReportColors : int { Cyan = 0x7000000F };
    enum class LineStyle {
        None = 0,
        Normal = 1,
        SysDot = 2,
        SysDash = 3,
        Dash = 4,
        DashDot = 5,
        LongDash = 6,
        LongDashDot = 7,
        LongDashDotDot = 8,
        Round = 9,
        Single = 16,
        Double = 32,
        ThickThin = 48,
        ThinThick = 64,
        Triple = 80
    };
    enum class TextAlign { Center = 1, Justy = 3, Left = 5, Right = 6 };
    enum class TextAnchor { Top = 1, Center = 2, Bottom = 3, Justify = 4 };
    enum class FontStyle { Normal = 0, Bold = 1, Italic = 2, BoldItalic = 3, Strike = 4, Up = 8, Down = 16 };
    enum class FontULine { None = 0, Normal = 1, Double = 2 };
    // Excel's standard 56-colour palette: 0x70000000 + palette index.
    enum class XlsColor : int {
        Auto = 0x70000000,
        Black = 0x70000008,
        White = 0x70000009,
        Red = 0x7000000A,
        Green = 0x7000000B,
        Blue = 0x7000000C,
        Yellow = 0x7000000D,
        Pink = 0x7000000E,
        Cyan = 0x7000000F,
        DarkRed = 0x70000010,
        DarkGreen = 0x70000011,
        DrakBlue = 0x70000012,
        DrakYellow = 0x70000013,
        Purple = 0x70000014,
        BlueGreen = 0x70000015,
        Gray25 = 0x70000016,
        Gray50 = 0x70000017,
        Gray = 0x70000018,
        Plum = 0x70000019,
        Ivory = 0x7000001A,
        LightBlue = 0x7000001B,
        DrakPurple = 0x7000001C,
        Coral = 0x7000001D,
        OceanBlue = 0x7000001E,
        IceBlue = 0x7000001F,
        DrakBlue2 = 0x70000020,
        Pink2 = 0x70000021,
        Yellow2 = 0x70000022,
        Cyan2 = 0x70000023,
        Purple2 = 0x70000024,
        DarkRed2 = 0x70000025,
        BlueGreen2 = 0x70000026,
        Blue2 = 0x70000027,
        SkyBlue = 0x70000028,
        LightCyan2 = 0x70000029,
        LightGreen = 0x7000002A,
        LightYellow = 0x7000002B,
        VeilBlue = 0x7000002C,
        Rose = 0x7000002D,
        Lavender = 0x7000002E,
        Beige = 0x7000002F,
        LightBlue2 = 0x70000030,
        AquaBlue = 0x70000031,
        Lime = 0x70000032,
        Gold = 0x70000033,
        LightOrange = 0x70000034,
        Orange = 0x70000035,
        BlueGrey = 0x70000036,
        Gray40 = 0x70000037,
        DarkBlueGreen = 0x70000038,
        SeaGreen = 0x70000039,
        DarkGreen2 = 0x7000003A,
        Olive = 0x7000003B,
        Brown = 0x7000003C,
        Plum2 = 0x7000003D,
        Indigo = 0x7000003E,
        Gray80 = 0x7000003F,
    };

    virtual ~ExcelReportCtrl();

    // A report for the file, or none when the format cannot be told from
    // the extension.
    static std::unique_ptr<ExcelReportCtrl> OpenFile(
        const QString& fileName, ExcelReportFormat format, ExcelReportVarInsertMode varInsertMode);
    static std::unique_ptr<ExcelReportCtrl> OpenFile(const QString& fileName, ExcelReportVarInsertMode varInsertMode);
    static std::unique_ptr<ExcelReportCtrl> OpenFile(const QString& fileName, ExcelReportFormat format);
    static std::unique_ptr<ExcelReportCtrl> OpenFile(const QString& fileName);

    // Whether the office suite that reads and writes the format works here
    // (a trial report on the host's "ExcelCheck" template).
    static bool IsExcelInstall(ExcelReportFormat format);
    static bool IsExcelInstall();
    // Forgets the remembered answers (a host that installs or removes the suite).
    static void ResetExcelInstall();

    bool Save(const QString& fileName);
    bool SavePDF(const QString& fileName);
    void SelectSheet(const QString& sheetName);
    void Preview(QWidget* parent);
    bool IsLastError() const;
    QString GetLastErrorMessage() const;
    // A filled rectangle of width x height millimetres as a picture at the cell.
    void DrawFillRectangle(int col, int row, double x, double y, double width, double height, const QColor& color);
    void ReportProgressEvent(QObject* sender, const ReportProgressEventArgs& e);
    // The error number of the last failed operation (0 = none).
    int LastErrorNo() const { return errorNo; }
    // The images handed to the report, kept until it is released.
    const std::vector<QImage>& Images() const { return images; }

    // --- The operations each format implements. ---
    virtual bool Save(const QString& fileName, QWidget* parent) = 0;
    virtual bool SavePDF(const QString& fileName, QWidget* parent) = 0;
    virtual void SelectSheet(const QString& sheetName, const QString& page) = 0;
    virtual void Preview(QWidget* parent, bool overfit) = 0;
    virtual void Close() = 0;
    virtual QStringList GetPageVarNames() = 0;
    virtual void CloseSheet() = 0;
    virtual void NextPage() = 0;
    virtual void PrintArea(int colS, int rowS, int colE, int rowE) = 0;
    virtual void SetSheetName(const QString& sheetName) = 0;
    virtual void SetString(int col, int row, const QString& value) = 0;
    virtual void SetString(const QString& cellName, int offsetX, int offsetY, const QString& value) = 0;
    virtual void SetString(const QString& cellName, const QString& value) = 0;
    virtual void SetValue(const QString& cellName, int offsetX, int offsetY, const QVariant& value) = 0;
    virtual void SetValue(const QString& cellName, const QVariant& value) = 0;
    virtual void SetValue(int col, int row, const QVariant& value) = 0;
    virtual void SetImage(const QString& cellName, int width, int height, int cellOffsetX, int cellOffsetY,
        const QImage& image, double offsetX, double offsetY)
        = 0;
    virtual void SetImage(
        const QString& cellName, int cellOffsetX, int cellOffsetY, const QImage& image, double offsetX, double offsetY)
        = 0;
    virtual void SetImage(int col, int row, int width, int height, const QImage& image, double offsetX, double offsetY)
        = 0;
    virtual void SetImage(int col, int row, const QImage& image, double offsetX, double offsetY) = 0;
    virtual void SetFunc(int col, int row, const QString& func, const QVariant& answer) = 0;
    virtual void SetFormat(int col, int row, const QString& format) = 0;
    virtual void SetFormat(const QString& cellName, int offsetX, int offsetY, const QString& format) = 0;
    virtual QVariant GetObject(int col, int row) = 0;
    virtual QVariant GetObject(const QString& cellName) = 0;
    virtual std::optional<QString> GetString(int col, int row) = 0;
    virtual std::optional<QString> GetString(const QString& cellName) = 0;
    virtual void RowCopy(int rowBase, int rowCopy) = 0;
    virtual void RowCopyInsert(int rowBase, int rowInsert) = 0;
    virtual void RowInsert(int row) = 0;
    virtual void RowDelete(int row) = 0;
    virtual void ColumnDelete(int column) = 0;
    virtual void ColumnCopy(int from, int to) = 0;
    virtual void ColumnPaste(int column) = 0;
    virtual void ColumnInsert(int column, int count) = 0;
    virtual void SetRowHeight(int row, double height) = 0;
    virtual void SetColumnWidth(int col, double width) = 0;
    virtual void SetColumnWidth2(int col, int width) = 0; // Xls only
    virtual int GetColumnWidth2(int col) = 0; // Xls only
    virtual double GetColumnWidth(int col) = 0; // Xlsx only
    virtual void DrawRectangle(int col, int row, double x, double y, double width, double height) = 0; // Xls only
    virtual void DrawLine(const QString& cellName, double x1, double y1, double x2, double y2) = 0; // Xls only
    virtual void DrawLine(int col, int row, double x1, double y1, double x2, double y2) = 0; // Xls only
    virtual void DrawEllipse(int col, int row, double x1, double y1, double x2, double y2) = 0; // Xls only
    virtual void DrawTriangle(int col, int row, double x1, double y1, double x2, double y2) = 0; // Xls only
    virtual void DrawTriangle2(int col, int row, double x1, double y1, double x2, double y2) = 0; // Xls only
    virtual void DrawDiamond(int col, int row, double x1, double y1, double x2, double y2) = 0; // Xls only
    virtual void DrawTextBox(int col, int row, const QString& text, double x1, double y1, double x2, double y2) = 0;
    virtual void DrawTextBoxDiamond(int col, int row, const QString& text, double x1, double y1, double x2, double y2)
        = 0;
    virtual void DrawTextBoxCircle(int col, int row, const QString& text, double x1, double y1, double x2, double y2)
        = 0;
    virtual void SetLineColor(int col, int row, XlsColor color) = 0; // Xls only
    virtual void SetLineStyle(int col, int row, LineStyle style) = 0;
    virtual void SetLineWeight(int col, int row, double weight) = 0;
    virtual void SetTextAlign(int col, int row, TextAlign align) = 0;
    virtual void SetTextAnchor(int col, int row, TextAnchor anchor) = 0;
    virtual void SetFontPoint(int col, int row, double point) = 0;
    virtual void SetFontStyle(int col, int row, FontStyle style) = 0;
    virtual void SetFontULine(int col, int row, FontULine line) = 0;
    virtual void SetShapeNoFill(int col, int row, bool noFill) = 0;
    virtual void SetFontColor(int col, int row, XlsColor color) = 0; // Xls only
    virtual void SetFontName(int col, int row, const QString& name) = 0;
    virtual void Init(int col, int row) = 0;
    virtual void SetBreak(int col, int row) = 0;
    virtual void SetBackColor(int col, int row, const QColor& color) = 0; // Xlsx only
    virtual void SetBackColor(int col, int row, int paletteNumber) = 0; // Xls only
    virtual void SetBackColor(int col, int row, ReportColors color) = 0; // Xls only
    virtual void SetLineTop(const QString& cellName, int offsetX, int offsetY, ReportBorderStyles style) = 0;
    virtual void SetLineTop(int col, int row, ReportBorderStyles style) = 0;
    virtual void SetLineBottom(const QString& cellName, int offsetX, int offsetY, ReportBorderStyles style) = 0;
    virtual void SetLineBottom(int col, int row, ReportBorderStyles style) = 0;
    virtual void SetLineRight(const QString& cellName, int offsetX, int offsetY, ReportBorderStyles style) = 0;
    virtual void SetLineRight(int col, int row, ReportBorderStyles style) = 0;
    virtual void SetLineLeft(const QString& cellName, int offsetX, int offsetY, ReportBorderStyles style) = 0;
    virtual void SetLineLeft(int col, int row, ReportBorderStyles style) = 0;
    virtual void CellJoint(const QString& cellName) = 0;
    virtual QPoint GetCellPos(const QString& cellName) = 0;
    virtual void CellCopy(int a, int b, int c, int d) = 0;
    virtual bool GetRangeAddress(const QString& cellName, int& sCol, int& sRow, int& eCol, int& eRow) = 0;
    virtual void GetAreaSize(const QString& cellName, int& width, int& height) = 0; // Xls only

protected:
    ExcelReportCtrl() = default;
    virtual void OpenBook(const QString& fileName, ExcelReportVarInsertMode varInsertMode) = 0;

    // A temporary file name with the extension of `fileName`, in a private
    // folder of the operation (not the host's shared temporary folder).
    static QString GetTemporaryFileName(ReportKit::TemporaryFolder& folder, const QString& fileName);
    // Replaces `fileName` with the temporary file. The replacement is atomic:
    // the old target stays whole until the new one is complete; a target
    // that may not be written is refused.
    static bool Move(const QString& tmpFileName, const QString& fileName);
    static void RemoveNoThrow(const QString& tmpFileName);
    static QString GetLastErrorMessage(int code);

    int errorNo = 0;
    std::vector<QImage> images;
    // Expires with the object: callbacks that can outlive it (progress,
    // preview saves) check it before touching the report.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

} // namespace Orvane::Forms::Controls
