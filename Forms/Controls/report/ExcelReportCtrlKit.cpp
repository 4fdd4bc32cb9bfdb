/*
 * Carries out the report operations for both workbook formats on one Kit::Report, with xls_
 * choosing the format. Open() creates the Report and has to succeed before the cell, drawing and
 * save calls can do anything; Close() drops it again. A typical operation checks ready(), finds
 * its cell with Pos() or Resolve(), calls the Report, and ends with takeError(), which moves the
 * Report's error into errorNo. Lengths from the caller are turned into millimetres by multiplying
 * with unit_. Both kinds of save, and the saves started from the preview window, run through
 * saveThrough(), which writes a temporary file first and then moves it over the target.
 */
#include "Forms/Controls/report/ExcelReportCtrlKit.h"

#include "Forms/Controls/report/ReportPreviewForm.h"
#include "Forms/Controls/report/kit/KitErrors.h"
#include "Forms/Controls/report/kit/OfficeSuite.h"
#include "Forms/Controls/report/kit/PageRenderer.h"
#include "Forms/Controls/report/kit/Report.h"
#include "Forms/Controls/report/kit/TemporaryFolder.h"
#include "Forms/LanguageText.h"
#include "host/Services.h"
#include "platform/Screens.h"

#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>

namespace Orvane::Forms::Controls {

namespace {

namespace Kit = ReportKit;
using Text = LanguageText::ExcelReportCtrl;

// Strips the 0x70000000 base to get the palette index: Red, 0x7000000A, gives Indexed(10). Auto
// gives index 0 and so, like an index above 64, an empty ColorSpec rather than a colour.
Kit::ColorSpec fromXlsColor(int value)
{
    const int index = value - 0x70000000;
    if (index <= 0 || index > 64)
        return {};
    return Kit::ColorSpec::Indexed(index);
}

// Gives the factor that unit_ holds, so that length * unit_ is in millimetres. With Point, 36
// becomes 36 * 25.4 / 72 = 12.7.
double mmPer(ExcelReportCtrl::ScaleMode scale)
{
    switch (scale) {
    case ExcelReportCtrl::ScaleMode::Twips:
        return 25.4 / 1440.0;
    case ExcelReportCtrl::ScaleMode::Point:
        return 25.4 / 72.0;
    case ExcelReportCtrl::ScaleMode::Pixel:
        return 25.4 / 96.0;
    case ExcelReportCtrl::ScaleMode::Inch:
        return 25.4;
    case ExcelReportCtrl::ScaleMode::Centimeter:
        return 10.0;
    // Shares the factor 1.0 below with values outside the enum, so the result is never zero and
    // GetColumnWidth() can divide by it.
    case ExcelReportCtrl::ScaleMode::Millimeter:
        break;
    }
    return 1.0;
}

// Names that no file system here accepts; checked before any work.
int targetNameError(const QString& fileName)
{
    if (fileName.isEmpty() || fileName.contains(QChar(0)) || fileName.endsWith(u'/'))
        return Kit::ErrorNo::InvalidFileName;
    // The limits count encoded bytes, not characters: a name of 100 characters that take three
    // bytes each is 300 bytes long and is refused.
    if (QFile::encodeName(QFileInfo(fileName).fileName()).size() > 255 || QFile::encodeName(fileName).size() > 4095)
        return Kit::ErrorNo::FileNameTooLong;
    return Kit::ErrorNo::None;
}

// Ends the progress bar from a destructor, so that it also closes when the export throws.
// Unwinding runs this before the catch block shows its message.
struct ProgressScope {
    ~ProgressScope() { Orvane::Application::ProgressBar::End(); }
};

} // namespace

ExcelReportCtrlKit::ExcelReportCtrlKit(bool xls) : xls_(xls)
{
}

ExcelReportCtrlKit::~ExcelReportCtrlKit() = default;

// A call that the format lacks throws instead of setting errorNo. Callers run this before ready(),
// so the exception comes even when no workbook is open.
void ExcelReportCtrlKit::requireXls() const
{
    if (!xls_)
        throw ExcelReportNotSupportedException();
}

void ExcelReportCtrlKit::requireXlsx() const
{
    if (xls_)
        throw ExcelReportNotSupportedException();
}

// The guard in front of the Report calls. It records DocumentNotMade when it fails but does not
// reset errorNo when it passes, so an older error number stays readable.
bool ExcelReportCtrlKit::ready()
{
    if (!report_ || !report_->IsOpen()) {
        errorNo = Kit::ErrorNo::DocumentNotMade;
        return false;
    }
    return true;
}

// Moves the Report's error into errorNo and clears it there, so that the next operation does not
// report it a second time. An operation without an error leaves the earlier errorNo in place.
void ExcelReportCtrlKit::takeError()
{
    if (report_ && report_->ErrorNo()) {
        errorNo = report_->ErrorNo();
        report_->ClearError();
    }
}

void ExcelReportCtrlKit::OpenBook(const QString& fileName, ExcelReportVarInsertMode varInsertMode)
{
    int mode = Kit::VarMode::All;
    // The insert mode has an effect for xlsx reports only; an xls report keeps the value set above
    // whatever the caller asks for.
    if (!xls_) {
        // The mode numbers do not follow the enum, so a cast cannot replace this switch:
        // InvalidCellText is 3 but maps to 4, and InvalidTextBox is 4 but maps to 2.
        switch (varInsertMode) {
        case ExcelReportVarInsertMode::All:
            mode = 0;
            break;
        case ExcelReportVarInsertMode::InvalidAnswer:
            mode = 1;
            break;
        case ExcelReportVarInsertMode::InvalidCellText:
            mode = 4;
            break;
        case ExcelReportVarInsertMode::InvalidTextBox:
            mode = 2;
            break;
        case ExcelReportVarInsertMode::None:
            break; // the kit's default
        }
    }
    Open(fileName, mode, ScaleMode::Millimeter, QString());
}

// Replaces any earlier Report before the file is looked at, so a failed open does not bring the
// previous workbook back. A failure still leaves a Report object behind, which is why ready() asks
// IsOpen() and does not stop at the pointer. Each path sets errorNo, with 0 after a successful
// open.
void ExcelReportCtrlKit::Open(const QString& fileName, int kitVarMode, ScaleMode scale, const QString& keyWord)
{
    report_ = std::make_shared<Kit::Report>();
    report_->varInsertMode = kitVarMode;
    report_->keyword = keyWord;
    unit_ = mmPer(scale);
    if (fileName.isEmpty()) {
        errorNo = Kit::ErrorNo::InvalidFileName;
        return;
    }
    QFile probe(fileName);
    if (!probe.open(QIODevice::ReadOnly)) {
        errorNo = Kit::ErrorNo::FileCannotOpen;
        return;
    }
    // The content decides how the file is read, not its extension. A zip package starts with "PK",
    // so an xlsx file with an .xls name is opened directly, even by an xls report.
    const QByteArray magic = probe.read(4);
    probe.close();
    if (!magic.startsWith("PK")) {
        // Not a zip package: only the binary format, through the suite.
        if (!xls_ || !magic.startsWith("\xD0\xCF\x11\xE0")) {
            errorNo = Kit::ErrorNo::FileCannotOpen;
            return;
        }
        Kit::TemporaryFolder work;
        if (!work.IsValid()) {
            errorNo = Kit::ErrorNo::FileMakingError;
            return;
        }
        // The converted copy belongs to the work folder of this block, so the Report opens it
        // here, while the folder object still exists.
        const QString converted = work.FileName(QStringLiteral("xlsx"));
        const int code = Kit::OfficeSuite::ToXlsx(fileName, converted);
        if (code == 0)
            report_->Open(converted);
        // A conversion error comes first, because the Report was not asked to open anything in
        // that case. The Report's own error is cleared once copied, or the first takeError() would
        // raise it again.
        errorNo = code ? code : report_->ErrorNo();
        report_->ClearError();
        return;
    }
    report_->Open(fileName);
    errorNo = report_->ErrorNo();
    report_->ClearError();
}

namespace {

// Writes the filled workbook to `tmpFile`; the binary format goes through
// the office suite. Returns a kit error number.
int writeWorkbook(Kit::Report& report, Kit::TemporaryFolder& work, const QString& tmpFile, bool asXls,
    const std::function<void(int)>& progress)
{
    if (!asXls)
        return report.SaveXlsx(tmpFile, progress) ? 0 : report.ErrorNo();
    // Checked before any sheet is written, so a missing suite fails at once instead of after a
    // full intermediate save.
    if (!Kit::OfficeSuite::IsAvailable())
        return Kit::ErrorNo::ExcelNotFound;
    const QString x = work.FileName(QStringLiteral("xlsx"));
    // The binary format takes two steps: an intermediate xlsx in the work folder, then its
    // conversion to tmpFile. The conversion is skipped when the first step fails. Progress is
    // reported for the first step only, as ToXls() is not given the callback.
    const int code = report.SaveXlsxForBinary(x, progress) ? 0 : report.ErrorNo();
    return code ? code : Kit::OfficeSuite::ToXls(x, tmpFile);
}

} // namespace

// Checks the name, ends the report, writes to a temporary file and moves that over the target, so
// a failed export does not touch the existing file. Returns true only for error number 0. With
// showErrors false the caller has to read errorNo, but an exception is shown in a message box
// either way.
bool ExcelReportCtrlKit::saveThrough(const QString& fileName, Output output, bool showErrors)
{
    const bool pdf = output == Output::Pdf;
    const QString caption = pdf ? Text::ErrorCaption01 : QStringLiteral("Excel output");
    if (!ready()) {
        if (showErrors)
            Orvane::Application::MessageBox::ShowError(GetLastErrorMessage(), caption);
        return false;
    }
    // The host's progress handler may release this report while it saves:
    // the kit report lives on to the end of the save, and this object is
    // touched only while it still exists.
    const std::shared_ptr<Kit::Report> report = report_;
    // A weak pointer, because a strong one would keep the flag alive and the checks below would
    // not notice that this object is gone.
    const std::weak_ptr<bool> alive = alive_;
    int code = Kit::ErrorNo::None;
    try {
        code = targetNameError(fileName);
        if (code == Kit::ErrorNo::None) {
            // The report is ended only after the target name has passed, so a refused name does
            // not end it. The sheets are collected afterwards, from the ended report.
            report->End();
            const std::vector<Kit::Sheet*> sheets = report->OutputSheets();
            // The bar's range has to match what the writer counts: pages for a PDF, sheets for a
            // workbook.
            const int total = pdf ? Kit::PageRenderer::CountPages(report->Book(), sheets) : int(sheets.size());
            Kit::TemporaryFolder work;
            if (!work.IsValid()) {
                code = Kit::ErrorNo::FileMakingError;
            } else {
                const QString tmp = GetTemporaryFileName(work, fileName);
                // The lambda holds a bare this pointer, so it tests the flag on each call before
                // it raises the event.
                auto progress = [this, alive](int n) {
                    if (!alive.expired())
                        ReportProgressEvent(nullptr, { n });
                };
                {
                    Orvane::Application::ProgressBar::Start(
                        false, pdf ? Text::ProgressBar01 : QStringLiteral("Save of Excel file"), 0, total, 1, 1);
                    // Declared after Start(), so End() answers a bar that was really started. The
                    // enclosing braces close the bar before the file is moved and before any error
                    // box appears.
                    ProgressScope scope;
                    code = pdf ? Kit::PageRenderer::ExportPdf(report->Book(), sheets, tmp, progress)
                               : writeWorkbook(*report, work, tmp, output == Output::Xls, progress);
                }
                // The folder must still be the private one we made.
                if (code == Kit::ErrorNo::None && (!work.IsValid() || !Move(tmp, fileName)))
                    code = Kit::ErrorNo::SaveFailed;
            }
        }
        // The error is already held in code. Clearing it here keeps a later takeError() from
        // reporting this save's failure as its own.
        report->ClearError();
    } catch (const std::exception& e) {
        // A failure is never reported as success: the number is set too.
        Orvane::Application::MessageBox::ShowError(QString::fromUtf8(e.what()), caption);
        if (!alive.expired())
            errorNo = Kit::ErrorNo::SaveFailed;
        return false;
    }
    // From here on, errorNo and GetLastErrorMessage() would need an object that no longer exists.
    // The caller still gets the true result, but no number is stored and no message is shown.
    if (alive.expired())
        return code == Kit::ErrorNo::None;
    errorNo = code;
    if (code != Kit::ErrorNo::None && showErrors)
        Orvane::Application::MessageBox::ShowError(GetLastErrorMessage(), caption);
    return code == Kit::ErrorNo::None;
}

// xls_ picks the format, not the extension of fileName. No message is shown for an error number;
// it stays in errorNo.
bool ExcelReportCtrlKit::Save(const QString& fileName, QWidget* /*parent*/)
{
    return saveThrough(fileName, xls_ ? Output::Xls : Output::Xlsx, false);
}

bool ExcelReportCtrlKit::SavePDF(const QString& fileName, QWidget* /*parent*/)
{
    return saveThrough(fileName, Output::Pdf, false);
}

void ExcelReportCtrlKit::SelectSheet(const QString& sheetName, const QString& page)
{
    if (!ready())
        return;
    report_->PageStart(sheetName, page);
    takeError();
}

void ExcelReportCtrlKit::Preview(QWidget* parent, bool overfit)
{
    if (!ready())
        return;
    Orvane::Application::FormManager::CloseAll();
    // Ends the report before its sheets are handed to the form, in the same order as in
    // saveThrough().
    report_->End();
    QScreen* screen = QGuiApplication::primaryScreen();
    const QRect area = Platform::WorkingArea(screen ? screen->geometry() : QRect());
    // Without the suite there is no binary save.
    const bool suite = IsExcelInstall(xls_ ? ExcelReportFormat::Xls : ExcelReportFormat::Xlsx);
    auto* form = new ReportPreviewForm(report_->Book(), report_->OutputSheets(), overfit, suite, parent);
    form->setWindowTitle(Text::Text01);
    // Two thirds of the working area, multiplied before dividing to keep the integer precision:
    // 1920 x 1080 gives 1280 x 720.
    form->resize(area.width() * 2 / 3, area.height() * 2 / 3);
    // The preview shows the kit report's pages: it stays alive while the
    // window is open, even when the host releases this report meanwhile.
    const std::shared_ptr<Kit::Report> keep = report_;
    const std::weak_ptr<bool> alive = alive_;
    // Saves from the preview have no caller to read the error number: a
    // failure is shown.
    auto saver = [this, alive](Output output) {
        // The flag is tested before saveThrough() touches this object. If the host has only called
        // Close(), the object still exists but report_ is empty, so the ready() check fails and
        // its error is shown.
        return [this, alive, output](const QString& f) { return !alive.expired() && saveThrough(f, output, true); };
    };
    form->SaveXlsx = saver(Output::Xlsx);
    form->SaveXls = saver(Output::Xls);
    form->SavePdf = saver(Output::Pdf);
    // Becomes null when the form is destroyed while it is shown, for instance together with its
    // parent, so the delete below cannot run twice.
    QPointer<ReportPreviewForm> guard(form);
    Orvane::Application::ModalDialog::Show(form, parent);
    if (guard)
        delete guard.data();
}

// Later operations fail in ready() with DocumentNotMade. A save or preview in progress holds its
// own shared pointer, so the Report outlives this reset until they finish. errorNo and images are
// left as they are.
void ExcelReportCtrlKit::Close()
{
    if (report_)
        report_->End();
    report_.reset();
}

QStringList ExcelReportCtrlKit::GetPageVarNames()
{
    if (!ready())
        return {};
    return report_->VarNames();
}

// Does not go through ready(): closing when no page is open is a harmless no-op and leaves errorNo
// unchanged.
void ExcelReportCtrlKit::CloseSheet()
{
    if (report_ && report_->CurrentPage())
        report_->PageEnd();
}

void ExcelReportCtrlKit::NextPage()
{
    if (!ready())
        return;
    // PageRepeat() depends on the page that PageNext() moved to, so it is skipped when that step
    // fails.
    if (report_->PageNext(true))
        report_->PageRepeat(1);
    takeError();
}

void ExcelReportCtrlKit::PrintArea(int colS, int rowS, int colE, int rowE)
{
    if (!ready())
        return;
    report_->SetPrintArea(colS, rowS, colE, rowE);
    takeError();
}

void ExcelReportCtrlKit::SetSheetName(const QString& sheetName)
{
    if (!ready())
        return;
    report_->SetPageName(sheetName);
    takeError();
}

// --- Cells ---

void ExcelReportCtrlKit::SetString(int col, int row, const QString& value)
{
    if (!ready())
        return;
    // A null QString is turned into an empty one, so SetStr() is always given a non-null text.
    // When Pos() finds no cell, nothing is written and takeError() picks up any error it recorded.
    if (auto p = report_->Pos(col, row))
        report_->SetStr(*p, value.isNull() ? QString(QLatin1String("")) : value);
    takeError();
}

bool ExcelReportCtrlKit::textBoxesOnly(const QString& cellName, int offsetX, int offsetY, const QString& text)
{
    // A variable of the page's text boxes takes the text there; the cell
    // operation still runs when the name also addresses a cell.
    if (offsetX != 0 || offsetY != 0 || !report_->FillTextBoxes(cellName, text))
        return false;
    // True means that the text went into text boxes and the name has no cell, so the caller must
    // not go on to Resolve(). When the name is a cell as well, the answer is false and both places
    // are filled.
    return report_->GetVarNamePos(cellName, 0).col < 0 && report_->GetNamePos(cellName).col < 0;
}

void ExcelReportCtrlKit::SetString(const QString& cellName, int offsetX, int offsetY, const QString& value)
{
    if (!ready())
        return;
    const QString text = value.isNull() ? QString(QLatin1String("")) : value;
    if (!textBoxesOnly(cellName, offsetX, offsetY, text))
        if (auto p = report_->Resolve(cellName, offsetX, offsetY))
            report_->SetStr(*p, text);
    takeError();
}

void ExcelReportCtrlKit::SetString(const QString& cellName, const QString& value)
{
    SetString(cellName, 0, 0, value);
}

void ExcelReportCtrlKit::SetValue(const QString& cellName, int offsetX, int offsetY, const QVariant& value)
{
    if (!ready())
        return;
    // Text boxes get the value as a string, while the cell receives the QVariant with its type
    // intact.
    if (!textBoxesOnly(cellName, offsetX, offsetY, value.toString()))
        if (auto p = report_->Resolve(cellName, offsetX, offsetY))
            report_->SetValue(*p, value);
    takeError();
}

void ExcelReportCtrlKit::SetValue(const QString& cellName, const QVariant& value)
{
    SetValue(cellName, 0, 0, value);
}

void ExcelReportCtrlKit::SetValue(int col, int row, const QVariant& value)
{
    if (!ready())
        return;
    if (auto p = report_->Pos(col, row))
        report_->SetValue(*p, value);
    takeError();
}

void ExcelReportCtrlKit::image(std::optional<std::pair<int, int>> pos, const QString* cellName, int cellOffsetX,
    int cellOffsetY, std::optional<QSize> size, const QImage& picture, double offsetX, double offsetY)
{
    if (!ready())
        return;
    // Exactly one way of addressing is used: without pos, cellName is dereferenced and must not be
    // null.
    std::optional<Kit::CellPos> p
        = pos ? report_->Pos(pos->first, pos->second) : report_->Resolve(*cellName, cellOffsetX, cellOffsetY);
    if (p) {
        // 0.266 millimetres per picture pixel.
        const QSize px = size ? *size : picture.size();
        // The size is in pixels and does not depend on unit_, unlike the offsets. A picture 100
        // pixels wide at offset 5 in millimetre scale runs from 5 to 31.6.
        const double w = px.width() * 0.266, h = px.height() * 0.266;
        const double x = offsetX * unit_, y = offsetY * unit_;
        // The picture is kept only when the Report accepted it, so Images() does not list failed
        // inserts.
        if (report_->AddImage(*p, picture, x, y, x + w, y + h))
            images.push_back(picture);
    }
    takeError();
}

void ExcelReportCtrlKit::SetImage(const QString& cellName, int width, int height, int cellOffsetX, int cellOffsetY,
    const QImage& picture, double offsetX, double offsetY)
{
    // The given width and height replace the picture's own pixel size, which stretches or shrinks
    // it; the overloads without them pass nullopt and keep that size.
    image(std::nullopt, &cellName, cellOffsetX, cellOffsetY, QSize(width, height), picture, offsetX, offsetY);
}

void ExcelReportCtrlKit::SetImage(
    const QString& cellName, int cellOffsetX, int cellOffsetY, const QImage& picture, double offsetX, double offsetY)
{
    image(std::nullopt, &cellName, cellOffsetX, cellOffsetY, std::nullopt, picture, offsetX, offsetY);
}

void ExcelReportCtrlKit::SetImage(
    int col, int row, int width, int height, const QImage& picture, double offsetX, double offsetY)
{
    image(std::make_pair(col, row), nullptr, 0, 0, QSize(width, height), picture, offsetX, offsetY);
}

void ExcelReportCtrlKit::SetImage(int col, int row, const QImage& picture, double offsetX, double offsetY)
{
    image(std::make_pair(col, row), nullptr, 0, 0, std::nullopt, picture, offsetX, offsetY);
}

void ExcelReportCtrlKit::SetFunc(int col, int row, const QString& func, const QVariant& answer)
{
    if (!ready())
        return;
    if (auto p = report_->Pos(col, row))
        report_->SetFunc(*p, func, answer);
    takeError();
}

void ExcelReportCtrlKit::SetFormat(int col, int row, const QString& format)
{
    if (!ready())
        return;
    if (auto p = report_->Pos(col, row))
        report_->SetFormat(*p, format);
    takeError();
}

void ExcelReportCtrlKit::SetFormat(const QString& cellName, int offsetX, int offsetY, const QString& format)
{
    if (!ready())
        return;
    if (auto p = report_->Resolve(cellName, offsetX, offsetY))
        report_->SetFormat(*p, format);
    takeError();
}

// An invalid QVariant comes back both without a workbook and when the position is not found;
// errorNo helps to tell the cases apart.
QVariant ExcelReportCtrlKit::GetObject(int col, int row)
{
    if (!ready())
        return {};
    QVariant v;
    if (auto p = report_->Pos(col, row))
        v = report_->GetValue(*p);
    takeError();
    return v;
}

QVariant ExcelReportCtrlKit::GetObject(const QString& cellName)
{
    if (!ready())
        return {};
    QVariant v;
    if (auto p = report_->Resolve(cellName))
        v = report_->GetValue(*p);
    takeError();
    return v;
}

// nullopt stands for no workbook or no such cell, which keeps it distinct from a cell whose text
// is empty.
std::optional<QString> ExcelReportCtrlKit::GetString(int col, int row)
{
    if (!ready())
        return std::nullopt;
    std::optional<QString> v;
    if (auto p = report_->Pos(col, row))
        v = report_->GetText(*p);
    takeError();
    return v;
}

std::optional<QString> ExcelReportCtrlKit::GetString(const QString& cellName)
{
    if (!ready())
        return std::nullopt;
    std::optional<QString> v;
    if (auto p = report_->Resolve(cellName))
        v = report_->GetText(*p);
    takeError();
    return v;
}

// --- Rows and columns ---

#define ORVANE_REPORT_OP(call)                                                                                         \
    do {                                                                                                               \
        if (!ready())                                                                                                  \
            return;                                                                                                    \
        report_->call;                                                                                                 \
        takeError();                                                                                                   \
    } while (false)

void ExcelReportCtrlKit::RowCopy(int rowBase, int rowCopy)
{
    // The macro's return leaves this method itself, so it fits void methods only; those that
    // return a value write the same steps out.
    ORVANE_REPORT_OP(RowCopy(rowBase, rowCopy));
}

void ExcelReportCtrlKit::RowCopyInsert(int rowBase, int rowInsert)
{
    if (!ready())
        return;
    // The insert uses the row that was just copied, so it must not run after a failed copy.
    if (report_->RowCopy(rowBase))
        report_->RowInsertCopied(rowInsert);
    takeError();
}

void ExcelReportCtrlKit::RowInsert(int row)
{
    ORVANE_REPORT_OP(RowInsert(row));
}
void ExcelReportCtrlKit::RowDelete(int row)
{
    ORVANE_REPORT_OP(RowDelete(row));
}
void ExcelReportCtrlKit::ColumnDelete(int column)
{
    ORVANE_REPORT_OP(ColumnDelete(column));
}
void ExcelReportCtrlKit::ColumnCopy(int from, int to)
{
    ORVANE_REPORT_OP(ColumnCopy(from, to));
}
void ExcelReportCtrlKit::ColumnPaste(int column)
{
    ORVANE_REPORT_OP(ColumnPaste(column));
}
void ExcelReportCtrlKit::ColumnInsert(int column, int count)
{
    ORVANE_REPORT_OP(ColumnInsert(column, count));
}
void ExcelReportCtrlKit::SetRowHeight(int row, double height)
{
    ORVANE_REPORT_OP(SetRowHeight(row, height * unit_));
}
void ExcelReportCtrlKit::SetColumnWidth(int col, double width)
{
    ORVANE_REPORT_OP(SetColWidth(col, width * unit_));
}

// The width is passed on unscaled, unlike in SetColumnWidth(), and GetColumnWidth2() reads it back
// in the same unit.
void ExcelReportCtrlKit::SetColumnWidth2(int col, int width)
{
    requireXls();
    ORVANE_REPORT_OP(SetColWidth2(col, width));
}

int ExcelReportCtrlKit::GetColumnWidth2(int col)
{
    requireXls();
    if (!ready())
        return 0;
    const int w = report_->ColWidth2(col);
    takeError();
    return w;
}

double ExcelReportCtrlKit::GetColumnWidth(int col)
{
    requireXlsx();
    if (!ready())
        return 0;
    // Divides where SetColumnWidth() multiplies, so the caller gets the width in the scale given
    // to Open().
    const double w = report_->ColWidth(col) / unit_;
    takeError();
    return w;
}

// --- Drawing ---

void ExcelReportCtrlKit::shape(int col, int row, int code, double x1, double y1, double x2, double y2)
{
    requireXls();
    if (!ready())
        return;
    if (auto p = report_->Pos(col, row)) {
        // A line has its own Report call, which takes no shape code; the other codes share
        // AddShape().
        if (code == Kit::ShapeCode::Line)
            report_->AddLine(*p, x1 * unit_, y1 * unit_, x2 * unit_, y2 * unit_);
        else
            report_->AddShape(*p, code, x1 * unit_, y1 * unit_, x2 * unit_, y2 * unit_);
    }
    takeError();
}

void ExcelReportCtrlKit::textBox(
    int col, int row, int code, const QString& text, double x1, double y1, double x2, double y2)
{
    requireXls();
    if (!ready())
        return;
    if (auto p = report_->Pos(col, row))
        report_->AddTextBox(*p, code, text, x1 * unit_, y1 * unit_, x2 * unit_, y2 * unit_);
    takeError();
}

void ExcelReportCtrlKit::DrawRectangle(int col, int row, double x, double y, double width, double height)
{
    // Turns origin and size into the two corners that shape() expects: x 10 with width 30 gives x2
    // = 40. Scaling by unit_ happens later, in shape().
    shape(col, row, Kit::ShapeCode::Rectangle, x, y, x + width, y + height);
}

// Repeats the steps of shape() because that helper finds its cell by column and row only, and a
// name needs Resolve().
void ExcelReportCtrlKit::DrawLine(const QString& cellName, double x1, double y1, double x2, double y2)
{
    requireXls();
    if (!ready())
        return;
    if (auto p = report_->Resolve(cellName))
        report_->AddLine(*p, x1 * unit_, y1 * unit_, x2 * unit_, y2 * unit_);
    takeError();
}

void ExcelReportCtrlKit::DrawLine(int col, int row, double x1, double y1, double x2, double y2)
{
    shape(col, row, Kit::ShapeCode::Line, x1, y1, x2, y2);
}

void ExcelReportCtrlKit::DrawEllipse(int col, int row, double x1, double y1, double x2, double y2)
{
    shape(col, row, Kit::ShapeCode::Ellipse, x1, y1, x2, y2);
}

void ExcelReportCtrlKit::DrawTriangle(int col, int row, double x1, double y1, double x2, double y2)
{
    shape(col, row, Kit::ShapeCode::Triangle, x1, y1, x2, y2);
}

void ExcelReportCtrlKit::DrawTriangle2(int col, int row, double x1, double y1, double x2, double y2)
{
    shape(col, row, Kit::ShapeCode::RightTriangle, x1, y1, x2, y2);
}

void ExcelReportCtrlKit::DrawDiamond(int col, int row, double x1, double y1, double x2, double y2)
{
    shape(col, row, Kit::ShapeCode::Diamond, x1, y1, x2, y2);
}

void ExcelReportCtrlKit::DrawTextBox(int col, int row, const QString& text, double x1, double y1, double x2, double y2)
{
    textBox(col, row, Kit::ShapeCode::Rectangle, text, x1, y1, x2, y2);
}

void ExcelReportCtrlKit::DrawTextBoxDiamond(
    int col, int row, const QString& text, double x1, double y1, double x2, double y2)
{
    textBox(col, row, Kit::ShapeCode::Diamond, text, x1, y1, x2, y2);
}

void ExcelReportCtrlKit::DrawTextBoxCircle(
    int col, int row, const QString& text, double x1, double y1, double x2, double y2)
{
    textBox(col, row, Kit::ShapeCode::Ellipse, text, x1, y1, x2, y2);
}

// The drawing attributes apply to the shapes drawn after them.
void ExcelReportCtrlKit::SetLineColor(int, int, XlsColor color)
{
    requireXls();
    if (ready())
        report_->Drawing().lineColor = fromXlsColor(int(color));
}

// The cell arguments are unused, since the style is a setting of the whole report. Unlike
// SetLineColor(), this does not throw for an xlsx report.
void ExcelReportCtrlKit::SetLineStyle(int, int, LineStyle style)
{
    if (ready())
        report_->Drawing().lineStyle = int(style);
}

void ExcelReportCtrlKit::SetLineWeight(int, int, double weight)
{
    // Out-of-range weights are clamped without an error: 250 is stored as 100 and -1 as 0.
    if (ready())
        report_->Drawing().lineWeight = std::clamp(weight, 0.0, 100.0);
}

void ExcelReportCtrlKit::SetTextAlign(int, int, TextAlign align)
{
    if (ready())
        report_->Drawing().textAlign = int(align);
}

void ExcelReportCtrlKit::SetTextAnchor(int, int, TextAnchor anchor)
{
    if (ready())
        report_->Drawing().textAnchor = int(anchor);
}

void ExcelReportCtrlKit::SetFontPoint(int, int, double point)
{
    if (ready())
        report_->Drawing().fontPoint = std::clamp(point, 1.0, 400.0);
}

void ExcelReportCtrlKit::SetFontStyle(int, int, FontStyle style)
{
    if (ready())
        report_->Drawing().fontStyle = int(style);
}

void ExcelReportCtrlKit::SetFontULine(int, int, FontULine line)
{
    if (ready())
        report_->Drawing().fontULine = int(line);
}

void ExcelReportCtrlKit::SetShapeNoFill(int, int, bool noFill)
{
    if (ready())
        report_->Drawing().noFill = noFill;
}

// Unlike the other font setters here, this changes the cell itself at once and does not touch the
// Drawing() settings, so it does not colour shapes drawn later.
void ExcelReportCtrlKit::SetFontColor(int col, int row, XlsColor color)
{
    requireXls();
    if (!ready())
        return;
    if (auto p = report_->Pos(col, row))
        report_->SetFontColor(*p, fromXlsColor(int(color)));
    takeError();
}

void ExcelReportCtrlKit::SetFontName(int, int, const QString& name)
{
    // An empty name keeps the current font, and since it is tested first, errorNo is not touched
    // either.
    if (!name.isEmpty() && ready())
        report_->Drawing().fontName = name;
}

void ExcelReportCtrlKit::Init(int, int)
{
    if (ready())
        report_->DrawingInit();
}

void ExcelReportCtrlKit::SetBreak(int col, int row)
{
    if (!ready())
        return;
    if (auto p = report_->Pos(col, row))
        report_->SetBreak(*p);
    takeError();
}

void ExcelReportCtrlKit::SetBackColor(int col, int row, const QColor& color)
{
    requireXlsx();
    if (!ready())
        return;
    // An invalid QColor is passed as an empty ColorSpec, not as a colour.
    if (auto p = report_->Pos(col, row))
        report_->SetBackColor(*p, color.isValid() ? Kit::ColorSpec::Rgb(color) : Kit::ColorSpec {});
    takeError();
}

void ExcelReportCtrlKit::SetBackColor(int col, int row, int paletteNumber)
{
    requireXls();
    if (!ready())
        return;
    Kit::ColorSpec c;
    // Two notations are accepted: 10 and 0x7000000A both end as Indexed(10). Negative numbers and
    // those from 64 up to the base are refused with ParameterError, before the cell is looked up.
    if (paletteNumber >= 0x70000000)
        c = fromXlsColor(paletteNumber);
    else if (paletteNumber >= 0 && paletteNumber < 64)
        c = Kit::ColorSpec::Indexed(paletteNumber);
    else {
        errorNo = Kit::ErrorNo::ParameterError;
        return;
    }
    if (auto p = report_->Pos(col, row))
        report_->SetBackColor(*p, c);
    takeError();
}

void ExcelReportCtrlKit::SetBackColor(int col, int row, ReportColors color)
{
    // The cast selects the int overload; without it, this method would call itself without end.
    SetBackColor(col, row, int(color));
}

// Shared by the eight border setters. side is 0 for left, 1 for top, 2 for right and 3 for bottom;
// a null cellName means that col and row are used instead of the name and offsets. The style None
// passes an empty string as the line style.
void ExcelReportCtrlKit::border(const QString* cellName, int col, int row, int offsetX, int offsetY, int side,
    ReportBorderStyles style, bool blackByPosition)
{
    if (!ready())
        return;
    std::string s;
    switch (style) {
    case ReportBorderStyles::None:
        break;
    case ReportBorderStyles::Thin:
        s = "thin";
        break;
    case ReportBorderStyles::Medium:
        s = "medium";
        break;
    default:
        errorNo = Kit::ErrorNo::ParameterError;
        return;
    }
    auto p = cellName ? report_->Resolve(*cellName, offsetX, offsetY) : report_->Pos(col, row);
    if (p) {
        // Black becomes Indexed(8), while Auto has index 0 and so becomes an empty ColorSpec.
        const Kit::ColorSpec color
            = blackByPosition ? fromXlsColor(int(XlsColor::Black)) : fromXlsColor(int(XlsColor::Auto));
        report_->SetBorder(*p, side, s, color);
    }
    takeError();
}

void ExcelReportCtrlKit::SetLineTop(const QString& n, int ox, int oy, ReportBorderStyles s)
{
    border(&n, 0, 0, ox, oy, 1, s, false);
}
void ExcelReportCtrlKit::SetLineTop(int col, int row, ReportBorderStyles s)
{
    border(nullptr, col, row, 0, 0, 1, s, false);
}
void ExcelReportCtrlKit::SetLineBottom(const QString& n, int ox, int oy, ReportBorderStyles s)
{
    border(&n, 0, 0, ox, oy, 3, s, false);
}
void ExcelReportCtrlKit::SetLineBottom(int col, int row, ReportBorderStyles s)
{
    border(nullptr, col, row, 0, 0, 3, s, false);
}
void ExcelReportCtrlKit::SetLineRight(const QString& n, int ox, int oy, ReportBorderStyles s)
{
    border(&n, 0, 0, ox, oy, 2, s, false);
}
void ExcelReportCtrlKit::SetLineRight(int col, int row, ReportBorderStyles s)
{
    // Right and left borders set by position are black, while the named overloads and the top and
    // bottom borders pass no colour. Merging these overloads would change the output.
    border(nullptr, col, row, 0, 0, 2, s, true);
}
void ExcelReportCtrlKit::SetLineLeft(const QString& n, int ox, int oy, ReportBorderStyles s)
{
    border(&n, 0, 0, ox, oy, 0, s, false);
}
void ExcelReportCtrlKit::SetLineLeft(int col, int row, ReportBorderStyles s)
{
    border(nullptr, col, row, 0, 0, 0, s, true);
}

void ExcelReportCtrlKit::CellJoint(const QString& cellName)
{
    if (!ready())
        return;
    const auto ranges = report_->RangeList(cellName);
    if (ranges.empty())
        errorNo = Kit::ErrorNo::VariableNotFound;
    else
        report_->MergeCells(ranges.front());
    takeError();
}

QPoint ExcelReportCtrlKit::GetCellPos(const QString& cellName)
{
    if (!ready())
        return { -1, -1 };
    // A variable takes precedence over a cell name with the same text. Without a workbook the
    // result is (-1, -1).
    Kit::CellPos p = report_->GetVarNamePos(cellName, 0);
    if (p.col == -1 && p.row == -1)
        p = report_->GetNamePos(cellName);
    return { p.col, p.row };
}

void ExcelReportCtrlKit::CellCopy(int a, int b, int c, int d)
{
    if (!ready())
        return;
    // a and b address the source, c and d the target. The paste is skipped when the copy fails, so
    // no other content lands in the target.
    if (report_->CellCopy({ a, b }))
        report_->CellPaste({ c, d });
    takeError();
}

bool ExcelReportCtrlKit::GetRangeAddress(const QString& cellName, int& sCol, int& sRow, int& eCol, int& eRow)
{
    // Cleared first, so the caller reads zeros and not old values when the result is false. An
    // unknown name gives false without setting errorNo here, unlike in CellJoint().
    sCol = sRow = eCol = eRow = 0;
    if (!ready())
        return false;
    const auto ranges = report_->RangeList(cellName);
    if (ranges.empty())
        return false;
    sCol = ranges.front().col1;
    sRow = ranges.front().row1;
    eCol = ranges.front().col2;
    eRow = ranges.front().row2;
    return true;
}

void ExcelReportCtrlKit::GetAreaSize(const QString& cellName, int& width, int& height)
{
    requireXls();
    width = height = 0;
    int sCol, sRow, eCol, eRow;
    if (!GetRangeAddress(cellName, sCol, sRow, eCol, eRow))
        return;
    // Both ends are included: columns 2 to 4 add three widths. The sums use the unit of
    // GetColumnWidth2() and are not scaled by unit_; both stay 0 when the name has no range.
    for (int c = sCol; c <= eCol; ++c)
        width += report_->ColWidth2(c);
    for (int r = sRow; r <= eRow; ++r)
        height += report_->RowHeight2(r);
    takeError();
}

} // namespace Orvane::Forms::Controls
