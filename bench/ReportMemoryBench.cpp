// The peak resident memory of a report save (ReportBench's ReportSave100k
// pair), each side in a process of its own: ReportBench again, filtered to one
// benchmark; what a side takes is its peak above an idle run of the same
// executable. The pair compares the "compare" counter (MiB).
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>

#include <xlsxwriter.h>

namespace {

// ReportBench, beside this executable.
QString reportBench()
{
    return QFileInfo(QCoreApplication::applicationFilePath()).dir().filePath(QStringLiteral("ReportBench"));
}

// The "peak_MiB" counter of one benchmark run alone in a new process of ReportBench; negative when the run failed.
double peakInOwnProcess(const char* benchmark)
{
    QProcess child;
    child.setProcessChannelMode(QProcess::SeparateChannels);
    child.start(reportBench(),
        { QStringLiteral("--benchmark_filter=^%1$").arg(QLatin1String(benchmark)),
            QStringLiteral("--benchmark_format=csv") });
    if (!child.waitForFinished(600000) || child.exitCode() != 0)
        return -1;
    const QStringList lines = QString::fromUtf8(child.readAllStandardOutput()).split(u'\n');
    QStringList header;
    for (const QString& line : lines) {
        if (line.startsWith(QLatin1String("name,"))) {
            header = QString(line).remove(u'"').split(u',');
        } else if (!header.isEmpty() && line.startsWith(u'"')) {
            const QStringList fields = line.split(u',');
            const qsizetype at = header.indexOf(QStringLiteral("peak_MiB"));
            if (at >= 0 && at < fields.size())
                return fields[at].toDouble();
        }
    }
    return -1;
}

void peakMemory(benchmark::State& state, const char* benchmark, const char* label)
{
    double above = 0, peak = 0, idle = 0;
    for (auto _ : state) {
        idle = peakInOwnProcess("ReportIdle");
        peak = peakInOwnProcess(benchmark);
        if (idle < 0 || peak < 0) {
            state.SkipWithError("the child process failed");
            break;
        }
        above = peak - idle;
    }
    // Every run reports the same counters (the CSV output needs them all).
    state.counters["compare"] = above;
    state.counters["peak_MiB"] = peak;
    state.counters["idle_MiB"] = idle;
    state.SetLabel(label);
}

const bool registered = [] {
    using benchmark::RegisterBenchmark;
    RegisterBenchmark("ReportPeakMemory/ours",
        [](benchmark::State& s) {
            peakMemory(s, "ReportSave100k/ours", "MiB above an idle process; kit save of 100k cells");
        })
        ->Iterations(1)
        ->Unit(benchmark::kMillisecond);
    RegisterBenchmark("ReportPeakMemory/anchor",
        [](benchmark::State& s) {
            peakMemory(s, "ReportSave100k/anchor",
                "MiB above an idle process; libxlsxwriter " LXW_VERSION " defaults; the same 100k cells");
        })
        ->Iterations(1)
        ->Unit(benchmark::kMillisecond);
    return true;
}();

} // namespace
