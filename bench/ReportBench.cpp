// Filling and saving a workbook through the report writer, side by side with
// libxlsxwriter writing the same cells to a new file; and a 20-page PDF export.
#include <benchmark/benchmark.h>

#include "Forms/Controls/report/ExcelReportCtrl.h"
#include "OrvaneSampleHost.h"

#include <QDir>
#include <QFile>

#include <sys/resource.h>
#include <xlsxwriter.h>

namespace {

using Orvane::Forms::Controls::ExcelReportCtrl;

constexpr int kCells = 100000;
constexpr int kColumns = 10;

QString out(const char* name)
{
    return QDir::tempPath() + QStringLiteral("/orvane-bench-") + QLatin1String(name);
}

// The process's peak resident size so far; run one benchmark per process
// (--benchmark_filter) to read it as that benchmark's peak.
double peakMiB()
{
    rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_maxrss) / 1024.0;
}

void BM_ReportFill100kCells(benchmark::State& state)
{
    const QString templ = Orvane::SampleHost::TemplatesFolder() + QStringLiteral("ExcelCheck.xlsx");
    const QString file = out("report.xlsx");
    const QString label = QStringLiteral("Item ");
    for (auto _ : state) {
        auto report = ExcelReportCtrl::OpenFile(templ);
        report->SelectSheet(QStringLiteral("Sheet1"));
        for (int i = 0; i < kCells; ++i) {
            const int row = i / kColumns + 1, col = i % kColumns;
            if (i % 2 == 0)
                report->SetString(col, row, label + QString::number(i));
            else
                report->SetValue(col, row, i * 0.25);
        }
        if (!report->Save(file))
            state.SkipWithError("save failed");
    }
    state.counters["peak_MiB"] = peakMiB();
    state.counters["file_KiB"] = double(QFile(file).size()) / 1024.0;
}
BENCHMARK(BM_ReportFill100kCells)->Unit(benchmark::kMillisecond);

void BM_LibXlsxWriter100kCells(benchmark::State& state)
{
    const QByteArray file = QFile::encodeName(out("xlsxwriter.xlsx"));
    for (auto _ : state) {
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
        if (workbook_close(book) != LXW_NO_ERROR)
            state.SkipWithError("save failed");
    }
    state.counters["peak_MiB"] = peakMiB();
    state.counters["file_KiB"] = double(QFile(QFile::decodeName(file)).size()) / 1024.0;
}
BENCHMARK(BM_LibXlsxWriter100kCells)->Unit(benchmark::kMillisecond);

void BM_ReportPdf20Pages(benchmark::State& state)
{
    const QString templ = Orvane::SampleHost::TemplatesFolder() + QStringLiteral("PipingMaterialList.xlsx");
    const QString file = out("report.pdf");
    for (auto _ : state) {
        state.PauseTiming();
        auto report = ExcelReportCtrl::OpenFile(templ);
        report->SelectSheet(QStringLiteral("MaterialList"));
        for (int page = 0; page < 20; ++page) {
            if (page > 0)
                report->NextPage();
            report->SetString(QStringLiteral("project"), QStringLiteral("Benchmark plant"));
            for (int i = 0; i < 20; ++i) {
                report->SetValue(QStringLiteral("no"), 0, i, page * 20 + i + 1);
                report->SetString(QStringLiteral("item"), 0, i, QStringLiteral("Pipe"));
                report->SetValue(QStringLiteral("qty"), 0, i, 1.5);
            }
        }
        state.ResumeTiming();
        if (!report->SavePDF(file))
            state.SkipWithError("export failed");
    }
}
BENCHMARK(BM_ReportPdf20Pages)->Unit(benchmark::kMillisecond);

} // namespace
