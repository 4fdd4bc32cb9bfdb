// The report writer side by side with its anchors. Each pair is named
// "<pair>/ours" and "<pair>/anchor"; the anchor's label says how it runs, and a
// "compare" counter, where there is one, is what the pair compares instead of
// the time (scripts/bench.sh prints the pairs).
//
// - ReportSave100k: 100,000 cells filled and saved, against libxlsxwriter
//   writing the same cells; both deflate at zlib's default level 6 (the kit's
//   default). ReportSave100kLevel1: the kit at its fastest level.
// - ReportPeakMemory (ReportMemoryBench.cpp): the memory of the same save.
// - ReportPdf20Pages: a filled 20-page report exported as PDF, against the
//   office suite's own PDF export of the same filled workbook.
// - ReportOpen10kRows: a template of 10,000 rows opened and the first page of
//   its preview painted, against the office suite opening it and exporting
//   its first page alone as PDF.
#include <benchmark/benchmark.h>

#include "Forms/Controls/report/ExcelReportCtrl.h"
#include "Forms/Controls/report/ExcelReportCtrlKit.h"
#include "Forms/Controls/report/ReportPreviewForm.h"
#include "Forms/Controls/report/kit/OfficeSuite.h"
#include "Forms/Controls/report/kit/Report.h"
#include "OrvaneSampleHost.h"

#include <QDir>
#include <QFile>

#include <sys/resource.h>
#include <xlsxwriter.h>

#include <string>

namespace {

using Orvane::Forms::Controls::ExcelReportCtrl;
using Orvane::Forms::Controls::ExcelReportCtrlKit;
using Orvane::Forms::Controls::ReportPreviewForm;
namespace Kit = Orvane::Forms::Controls::ReportKit;

constexpr int kCells = 100000;
constexpr int kColumns = 10;

QString out(const char* name)
{
    return QDir::tempPath() + QStringLiteral("/orvane-bench-") + QLatin1String(name);
}

// The process's peak resident size so far.
double peakMiB()
{
    rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_maxrss) / 1024.0;
}

bool saveWithKit(const QString& file, int level)
{
    const QString templ = Orvane::SampleHost::TemplatesFolder() + QStringLiteral("ExcelCheck.xlsx");
    const QString label = QStringLiteral("Item ");
    auto report = ExcelReportCtrl::OpenFile(templ);
    dynamic_cast<ExcelReportCtrlKit&>(*report).KitReport()->Book().SetCompressionLevel(level);
    report->SelectSheet(QStringLiteral("Sheet1"));
    for (int i = 0; i < kCells; ++i) {
        const int row = i / kColumns + 1, col = i % kColumns;
        if (i % 2 == 0)
            report->SetString(col, row, label + QString::number(i));
        else
            report->SetValue(col, row, i * 0.25);
    }
    return report->Save(file);
}

bool saveWithLibXlsxWriter(const QByteArray& file)
{
    lxw_workbook* book = workbook_new(file.constData());
    lxw_worksheet* sheet = workbook_add_worksheet(book, "Sheet1");
    char text[32];
    for (int i = 0; i < kCells; ++i) {
        const int row = i / kColumns + 1, col = i % kColumns;
        if (i % 2 == 0) {
            std::snprintf(text, sizeof text, "Item %d", i);
            worksheet_write_string(sheet, lxw_row_t(row), lxw_col_t(col), text, nullptr);
        } else {
            worksheet_write_number(sheet, lxw_row_t(row), lxw_col_t(col), i * 0.25, nullptr);
        }
    }
    return workbook_close(book) == LXW_NO_ERROR;
}

void kitSave(benchmark::State& state, int level)
{
    const QString file = out("report.xlsx");
    for (auto _ : state)
        if (!saveWithKit(file, level))
            state.SkipWithError("save failed");
    state.counters["peak_MiB"] = peakMiB();
    state.counters["file_KiB"] = double(QFile(file).size()) / 1024.0;
    state.SetLabel(QStringLiteral("kit; deflate level %1").arg(level).toStdString());
}

void lxwSave(benchmark::State& state)
{
    const QByteArray file = QFile::encodeName(out("xlsxwriter.xlsx"));
    for (auto _ : state)
        if (!saveWithLibXlsxWriter(file))
            state.SkipWithError("save failed");
    state.counters["peak_MiB"] = peakMiB();
    state.counters["file_KiB"] = double(QFile(QFile::decodeName(file)).size()) / 1024.0;
    state.SetLabel("libxlsxwriter " LXW_VERSION "; workbook_new defaults (deflate at zlib's default level 6)");
}

// A 20-page piping list, filled.
std::unique_ptr<ExcelReportCtrl> filledPipingList()
{
    const QString templ = Orvane::SampleHost::TemplatesFolder() + QStringLiteral("PipingMaterialList.xlsx");
    auto report = ExcelReportCtrl::OpenFile(templ);
    report->SelectSheet(QStringLiteral("MaterialList"));
    for (int page = 0; page < 20; ++page) {
        if (page > 0)
            report->NextPage();
        report->SetString(QStringLiteral("project"), QStringLiteral("Benchmark plant"));
        report->SetValue(QStringLiteral("page"), page + 1);
        for (int i = 0; i < 20; ++i) {
            report->SetValue(QStringLiteral("no"), 0, i, page * 20 + i + 1);
            report->SetString(QStringLiteral("item"), 0, i, QStringLiteral("Pipe"));
            report->SetString(QStringLiteral("size"), 0, i, QStringLiteral("50A"));
            report->SetValue(QStringLiteral("qty"), 0, i, 1.5);
        }
    }
    report->CloseSheet();
    return report;
}

// The suite's first start in a process sets its profile up; that is not
// what a user waits for on every export.
bool suiteWarm()
{
    static const bool warm = [] {
        const QString templ = Orvane::SampleHost::TemplatesFolder() + QStringLiteral("ExcelCheck.xlsx");
        return Kit::OfficeSuite::IsAvailable()
            && Kit::OfficeSuite::Convert(templ, QStringLiteral("pdf"), out("warm.pdf")) == 0;
    }();
    return warm;
}

const char* const kSuiteLabel = "soffice --headless --convert-to (LibreOffice Calc); its profile warmed by one run "
                                "before; process start included";

void BM_Pdf_Ours(benchmark::State& state)
{
    const QString file = out("report.pdf");
    for (auto _ : state) {
        state.PauseTiming();
        auto report = filledPipingList();
        state.ResumeTiming();
        if (!report->SavePDF(file))
            state.SkipWithError("export failed");
    }
    state.SetLabel("kit; 20 pages at 600 dpi");
}

void BM_Pdf_Anchor(benchmark::State& state)
{
    const QString workbook = out("filled.xlsx");
    if (!suiteWarm() || !filledPipingList()->Save(workbook)) {
        state.SkipWithError("no working office suite");
        return;
    }
    for (auto _ : state)
        if (Kit::OfficeSuite::Convert(workbook, QStringLiteral("pdf"), out("suite.pdf")) != 0)
            state.SkipWithError("export failed");
    state.SetLabel(std::string(kSuiteLabel) + "; the same filled workbook to PDF");
}

// A material list template of 10,000 rows, written by libxlsxwriter.
QString largeTemplate()
{
    static const QString file = [] {
        const QString f = out("large-template.xlsx");
        const QByteArray name = QFile::encodeName(f);
        lxw_workbook* book = workbook_new(name.constData());
        lxw_worksheet* sheet = workbook_add_worksheet(book, "MaterialList");
        lxw_format* header = workbook_add_format(book);
        format_set_bold(header);
        format_set_bg_color(header, 0xDDEBF7);
        format_set_border(header, LXW_BORDER_THIN);
        lxw_format* cell = workbook_add_format(book);
        format_set_border(cell, LXW_BORDER_THIN);
        lxw_format* qty = workbook_add_format(book);
        format_set_border(qty, LXW_BORDER_THIN);
        format_set_num_format(qty, "#,##0.0");
        worksheet_set_column(sheet, 0, 0, 6, nullptr);
        worksheet_set_column(sheet, 1, 1, 30, nullptr);
        worksheet_set_column(sheet, 2, 5, 10, nullptr);
        const char* titles[] = { "No.", "Item", "Size", "Material", "Qty", "Unit" };
        for (int c = 0; c < 6; ++c)
            worksheet_write_string(sheet, 0, lxw_col_t(c), titles[c], header);
        char text[64];
        for (int r = 1; r <= 10000; ++r) {
            worksheet_write_number(sheet, lxw_row_t(r), 0, r, cell);
            std::snprintf(text, sizeof text, "Pipe run %d", r);
            worksheet_write_string(sheet, lxw_row_t(r), 1, text, cell);
            worksheet_write_string(sheet, lxw_row_t(r), 2, r % 2 ? "50A" : "80A", cell);
            worksheet_write_string(sheet, lxw_row_t(r), 3, r % 3 ? "SGP" : "STPG370", cell);
            worksheet_write_number(sheet, lxw_row_t(r), 4, 0.5 * r, qty);
            worksheet_write_string(sheet, lxw_row_t(r), 5, "m", cell);
        }
        return workbook_close(book) == LXW_NO_ERROR ? f : QString();
    }();
    return file;
}

void BM_Open_Ours(benchmark::State& state)
{
    const QString templ = largeTemplate();
    for (auto _ : state) {
        auto report = ExcelReportCtrl::OpenFile(templ);
        report->SelectSheet(QStringLiteral("MaterialList"));
        auto* kit = dynamic_cast<ExcelReportCtrlKit&>(*report).KitReport();
        kit->End();
        ReportPreviewForm preview(kit->Book(), kit->OutputSheets(), true, false);
        const QImage first = preview.RenderPage(0, 794); // A4 at 96 dpi
        if (report->IsLastError() || first.isNull())
            state.SkipWithError("open failed");
        benchmark::DoNotOptimize(first.constBits());
    }
    state.SetLabel("kit; open; first page of the preview at 794 px");
}

// The suite's PDF export of page 1 only: it opens the workbook, lays it out
// and draws the first page. (Its picture export does not run headless.)
const QString kFirstPagePdf
    = QStringLiteral("pdf:calc_pdf_Export:{\"PageRange\":{\"type\":\"string\",\"value\":\"1\"}}");

void BM_Open_Anchor(benchmark::State& state)
{
    const QString templ = largeTemplate();
    if (!suiteWarm()) {
        state.SkipWithError("no working office suite");
        return;
    }
    for (auto _ : state)
        if (Kit::OfficeSuite::Convert(templ, kFirstPagePdf, out("first-page.pdf")) != 0)
            state.SkipWithError("render failed");
    state.SetLabel(std::string(kSuiteLabel) + "; the template's first page as PDF");
}

void BM_Idle(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(state.iterations());
    state.counters["peak_MiB"] = peakMiB();
}

const bool registered = [] {
    using benchmark::RegisterBenchmark;
    RegisterBenchmark("ReportSave100k/ours", [](benchmark::State& s) { kitSave(s, 6); })->Unit(benchmark::kMillisecond);
    RegisterBenchmark("ReportSave100k/anchor", lxwSave)->Unit(benchmark::kMillisecond);
    RegisterBenchmark("ReportSave100kLevel1/ours", [](benchmark::State& s) {
        kitSave(s, 1);
    })->Unit(benchmark::kMillisecond);
    RegisterBenchmark("ReportSave100kLevel1/anchor", lxwSave)->Unit(benchmark::kMillisecond);
    RegisterBenchmark("ReportPdf20Pages/ours", BM_Pdf_Ours)->Unit(benchmark::kMillisecond);
    RegisterBenchmark("ReportPdf20Pages/anchor", BM_Pdf_Anchor)->Iterations(3)->Unit(benchmark::kMillisecond);
    RegisterBenchmark("ReportOpen10kRows/ours", BM_Open_Ours)->Unit(benchmark::kMillisecond);
    RegisterBenchmark("ReportOpen10kRows/anchor", BM_Open_Anchor)->Iterations(3)->Unit(benchmark::kMillisecond);
    RegisterBenchmark("ReportIdle", BM_Idle);
    return true;
}();

} // namespace
