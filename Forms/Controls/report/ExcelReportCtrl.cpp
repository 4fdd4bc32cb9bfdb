/*
 * Opens Excel reports in the class that fits the file format and finds out whether the office
 * suite can really process them. The shorter overloads fill in defaults and forward to the full
 * ones. Installation answers are kept for the whole process, one per format, while errorNo belongs
 * to each report and is turned into text through a table. The remaining helpers write a finished
 * temporary file over its target and clean up after it.
 */
#include "Forms/Controls/report/ExcelReportCtrl.h"

#include "Forms/Controls/report/ExcelReportCtrlXls.h"
#include "Forms/Controls/report/ExcelReportCtrlXlsx.h"
#include "Forms/Controls/report/kit/KitErrors.h"
#include "Forms/Controls/report/kit/OfficeSuite.h"
#include "Forms/Controls/report/kit/Report.h"
#include "Forms/Controls/report/kit/TemporaryFolder.h"
#include "Forms/Controls/report/kit/ZipPackage.h"
#include "Forms/LanguageText.h"
#include "host/Services.h"

#include <QFile>
#include <QFileInfo>

#include <map>

namespace Orvane::Forms::Controls {

namespace {

using Text = LanguageText::ExcelReportCtrl;
namespace Kit = ReportKit;

// Remembered per format: unknown until the first check.
std::optional<bool>& installAnswer(ExcelReportFormat format)
{
    // Handed out by reference, so IsExcelInstall fills and ResetExcelInstall clears the same
    // variable. Auto would land in the xlsx slot; callers resolve it to the two real formats
    // first.
    static std::optional<bool> xls, xlsx;
    return format == ExcelReportFormat::Xls ? xls : xlsx;
}

// Runs a small report from template to saved file and has the suite convert the result. A failure
// at any step, an exception included, means that the format is not available.
bool trialReport(ExcelReportFormat format)
{
    if (!Kit::OfficeSuite::IsAvailable())
        return false;
    const bool xls = format == ExcelReportFormat::Xls;
    const QString folder = Orvane::Application::Directories::Templates();
    QString templ = folder + (xls ? QStringLiteral("ExcelCheck.xls") : QStringLiteral("ExcelCheck.xlsx"));
    // The binary check template may be absent: the XML one serves the same trial.
    if (xls && !QFileInfo::exists(templ))
        templ = folder + QStringLiteral("ExcelCheck.xlsx");
    // Declared outside the try block so that it outlives the report, which may have been opened
    // from a file converted into this folder.
    Kit::TemporaryFolder work;
    if (!work.IsValid())
        return false;
    try {
        // Looks at the content and not at the name: the fallback template is already a zip package
        // and needs no conversion, while a real binary one is converted to xlsx before the kit
        // opens it.
        if (xls && !Kit::OfficeSuite::IsZipFile(templ)) {
            const QString converted = work.FileName(QStringLiteral("xlsx"));
            if (Kit::OfficeSuite::ToXlsx(templ, converted) != 0)
                return false;
            templ = converted;
        }
        Kit::Report report;
        // The order matters: open, start a page, draw on it, end the page, end the report, and
        // only then save.
        if (!report.Open(templ) || !report.PageStart(QStringLiteral("Sheet1"), QStringLiteral("1")))
            return false;
        // A text box and a picture: a suite that converts bare cells but
        // crashes on drawings would fail every real report.
        QImage picture(8, 8, QImage::Format_RGB32);
        picture.fill(Qt::darkCyan);
        if (!report.AddTextBox({ 1, 1 }, Kit::ShapeCode::Rectangle, QStringLiteral("Check"), 0, 0, 20, 8)
            || !report.AddImage({ 1, 4 }, picture, 0, 0, 2, 2) || !report.PageEnd())
            return false;
        report.End();
        const QString written = work.FileName(QStringLiteral("xlsx"));
        if (xls)
            return report.SaveXlsxForBinary(written)
                && Kit::OfficeSuite::ToXls(written, work.FileName(QStringLiteral("xls"))) == 0;
        // The suite must also read what the kit writes.
        return report.SaveXlsx(written)
            && Kit::OfficeSuite::ToXlsx(written, work.FileName(QStringLiteral("xlsx"))) == 0;
    } catch (...) {
        // A probe answers yes or no, so exceptions do not reach whoever asks for availability.
        return false;
    }
}

} // namespace

// toStdString converts to UTF-8, so what() returns the Japanese message as UTF-8 bytes.
ExcelReportNotSupportedException::ExcelReportNotSupportedException() : std::runtime_error(Message().toStdString())
{
}

QString ExcelReportNotSupportedException::Message()
{
    return QStringLiteral("未対応の関数です。");
}

ExcelReportCtrl::~ExcelReportCtrl() = default;

std::unique_ptr<ExcelReportCtrl> ExcelReportCtrl::OpenFile(
    const QString& fileName, ExcelReportFormat format, ExcelReportVarInsertMode varInsertMode)
{
    // Auto goes by the suffix after the last dot, ignoring case: "a.b.XLS" opens as Xls. Any other
    // suffix, such as "csv", gives null, so callers that pass Auto must test the pointer.
    if (format == ExcelReportFormat::Auto) {
        const QString suffix = QFileInfo(fileName).suffix();
        if (suffix.compare(QLatin1String("xls"), Qt::CaseInsensitive) == 0 && fileName.contains(u'.'))
            format = ExcelReportFormat::Xls;
        else if (suffix.compare(QLatin1String("xlsx"), Qt::CaseInsensitive) == 0)
            format = ExcelReportFormat::Xlsx;
        else
            return nullptr;
    }
    std::unique_ptr<ExcelReportCtrl> report;
    // Auto has been resolved by now, so everything but Xls means Xlsx.
    if (format == ExcelReportFormat::Xls)
        report = std::make_unique<ExcelReportCtrlXls>();
    else
        report = std::make_unique<ExcelReportCtrlXlsx>();
    // A pointer that is not null says that a format was settled; it is no proof of the book's
    // contents.
    report->OpenBook(fileName, varInsertMode);
    return report;
}

std::unique_ptr<ExcelReportCtrl> ExcelReportCtrl::OpenFile(
    const QString& fileName, ExcelReportVarInsertMode varInsertMode)
{
    return OpenFile(fileName, ExcelReportFormat::Auto, varInsertMode);
}

std::unique_ptr<ExcelReportCtrl> ExcelReportCtrl::OpenFile(const QString& fileName, ExcelReportFormat format)
{
    return OpenFile(fileName, format, ExcelReportVarInsertMode::None);
}

std::unique_ptr<ExcelReportCtrl> ExcelReportCtrl::OpenFile(const QString& fileName)
{
    return OpenFile(fileName, ExcelReportFormat::Auto, ExcelReportVarInsertMode::None);
}

bool ExcelReportCtrl::IsExcelInstall(ExcelReportFormat format)
{
    // Both formats must work. When the Xls check fails, the Xlsx one is not run and its answer
    // stays unknown.
    if (format == ExcelReportFormat::Auto)
        return IsExcelInstall(ExcelReportFormat::Xls) && IsExcelInstall(ExcelReportFormat::Xlsx);
    // Tested before the remembered answer, so the debug switch takes effect at once and leaves
    // that answer untouched for when it is turned off.
    if (Orvane::Application::Debug::IsDebugMode() && Orvane::Application::Debug::IsOn(QStringLiteral("Excel非表示")))
        return false;
    std::optional<bool>& answer = installAnswer(format);
    // The trial runs once per format. A negative answer is remembered as well, so a suite
    // installed later goes unnoticed until ResetExcelInstall is called.
    if (!answer)
        answer = trialReport(format);
    return *answer;
}

bool ExcelReportCtrl::IsExcelInstall()
{
    return IsExcelInstall(ExcelReportFormat::Auto);
}

void ExcelReportCtrl::ResetExcelInstall()
{
    installAnswer(ExcelReportFormat::Xls).reset();
    installAnswer(ExcelReportFormat::Xlsx).reset();
}

bool ExcelReportCtrl::Save(const QString& fileName)
{
    // The application's main window stands in for the widget the caller did not give.
    return Save(fileName, Orvane::Application::MainForm::Widget());
}

bool ExcelReportCtrl::SavePDF(const QString& fileName)
{
    return SavePDF(fileName, Orvane::Application::MainForm::Widget());
}

void ExcelReportCtrl::SelectSheet(const QString& sheetName)
{
    SelectSheet(sheetName, QStringLiteral("1"));
}

void ExcelReportCtrl::Preview(QWidget* parent)
{
    Preview(parent, true);
}

bool ExcelReportCtrl::IsLastError() const
{
    // Zero is the only value that means no error.
    return errorNo != 0;
}

QString ExcelReportCtrl::GetLastErrorMessage() const
{
    return GetLastErrorMessage(errorNo);
}

void ExcelReportCtrl::DrawFillRectangle(
    int col, int row, double x, double y, double width, double height, const QColor& color)
{
    // Dividing by 0.265 turns the size into pixels, and the cast below drops the fraction: a width
    // of 10 gives 37.7 and so 37 pixels. Each side must come to between 1 and 20000 pixels, which
    // allows sizes up to about 5300. The test is written as a negated "in range" so that NaN, for
    // which every comparison is false, is rejected too.
    const double w = width / 0.265, h = height / 0.265;
    // Bound the bitmap: a sheet picture larger than this is a caller's mistake.
    if (!(w >= 1 && h >= 1 && w <= 20000 && h <= 20000)) {
        errorNo = Kit::ErrorNo::ParameterError;
        return;
    }
    QImage bitmap(int(w), int(h), QImage::Format_RGB888);
    bitmap.fill(color);
    // Only the size is converted; x and y are passed on in the caller's units.
    SetImage(col, row, bitmap, x, y);
}

void ExcelReportCtrl::ReportProgressEvent(QObject* /*sender*/, const ReportProgressEventArgs& e)
{
    Orvane::Application::ProgressBar::Set(e.Count);
}

QString ExcelReportCtrl::GetTemporaryFileName(Kit::TemporaryFolder& folder, const QString& fileName)
{
    // Keeps the target's suffix, so a temporary file for "a.b.xlsx" also ends in xlsx.
    return folder.FileName(QFileInfo(fileName).suffix());
}

// Copies the content instead of renaming, so the temporary file is still there afterwards and must
// be removed separately. False means that the source could not be read or the target not replaced.
bool ExcelReportCtrl::Move(const QString& tmpFileName, const QString& fileName)
{
    QFile in(tmpFileName);
    if (!in.open(QIODevice::ReadOnly))
        return false;
    return Kit::ReplaceFile(fileName, [&](QIODevice& out) {
        QByteArray chunk;
        // Reads pieces of at most 1 MiB, so a large book is not held in memory whole; 2.5 MiB
        // takes three reads and an empty one that ends the loop.
        while (!(chunk = in.read(1 << 20)).isEmpty())
            if (out.write(chunk) != chunk.size())
                return false;
        // An empty read means either the end of the file or a read error; this check tells them
        // apart, so a partly read source is not reported as success.
        return in.error() == QFileDevice::NoError;
    }) == Kit::ErrorNo::None;
}

void ExcelReportCtrl::RemoveNoThrow(const QString& tmpFileName)
{
    // Meant for cleanup: a missing file, an empty name or a failed removal is passed over
    // silently.
    try {
        if (!tmpFileName.isEmpty() && QFileInfo::exists(tmpFileName))
            QFile::remove(tmpFileName);
    } catch (...) {
    }
}

QString ExcelReportCtrl::GetLastErrorMessage(int code)
{
    // Built on the first call. It holds pointers to the texts and not copies, so a text that
    // changes later is still returned in its current form.
    static const std::map<int, const QString*> table
        = { { 0, &Text::Error01 }, { 1, &Text::Error02 }, { 2, &Text::Error03 }, { 3, &Text::Error04 },
              { 4, &Text::Error05 }, { 5, &Text::Error06 }, { 6, &Text::Error07 }, { 7, &Text::Error08 },
              { 8, &Text::Error09 }, { 9, &Text::Error10 }, { 20, &Text::Error11 }, { 21, &Text::Error12 },
              { 22, &Text::Error13 }, { 23, &Text::Error14 }, { 24, &Text::Error15 }, { 31, &Text::Error16 },
              { 32, &Text::Error17 }, { 33, &Text::Error18 }, { 34, &Text::Error19 }, { 35, &Text::Error20 },
              { 36, &Text::Error21 }, { 37, &Text::Error22 }, { 38, &Text::Error23 }, { 40, &Text::Error24 },
              { 41, &Text::Error25 }, { 50, &Text::Error26 }, { 100, &Text::Error27 }, { 200, &Text::Error28 },
              { 202, &Text::Error29 }, { 203, &Text::Error30 }, { 204, &Text::Error31 }, { 205, &Text::Error32 },
              { 213, &Text::Error33 }, { 214, &Text::Error34 }, { 215, &Text::Error35 }, { 216, &Text::Error36 },
              { 217, &Text::Error37 }, { 218, &Text::Error38 }, { 219, &Text::Error39 }, { 220, &Text::Error40 },
              { 221, &Text::Error41 }, { 222, &Text::Error42 }, { 223, &Text::Error43 }, { 224, &Text::Error44 },
              { 225, &Text::Error45 }, { 226, &Text::Error46 }, { 227, &Text::Error47 }, { 300, &Text::Error48 },
              { 301, &Text::Error49 }, { 302, &Text::Error50 }, { 303, &Text::Error51 }, { 304, &Text::Error52 },
              { 400, &Text::Error53 }, { 401, &Text::Error54 }, { 402, &Text::Error55 }, { 403, &Text::Error56 },
              { 404, &Text::Error57 }, { 500, &Text::Error58 }, { 501, &Text::Error59 } };
    auto it = table.find(code);
    // The codes have gaps; one without an entry, such as 10 or 39, gets the general text Error60.
    return it == table.end() ? Text::Error60 : *it->second;
}

} // namespace Orvane::Forms::Controls
