/*
 * Runs the registered benchmarks and ends the report with a table of our times against the stock
 * Qt ones. main prepares Qt and the sample host, then hands a PairReporter to the benchmark
 * library, which calls ReportRuns as results arrive and Finalize at the end. The two share pairs_,
 * keyed by the text in the run labels, so either side of a pair may run first.
 */
#include <benchmark/benchmark.h>

#include "OrvaneSampleHost.h"

#include <QApplication>
#include <QDir>
#include <QFont>
#include <QLocale>
#include <QStyleFactory>

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace {

// The console output, then every pair of ours and its anchors (labels set by
// BenchPairs.h) with the ratio of their times (their medians when repeated).
class PairReporter final : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            // With repetitions the median comes after the repetitions and
            // stands for them.
            const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
            if (run.error_occurred || (run.run_type != Run::RT_Iteration && !median))
                continue;
            // The adjusted time is in the benchmark's own unit; seconds make runs in different
            // units comparable, e.g. 12 ms / 1000 = 0.012.
            const double seconds = run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
            const std::string& label = run.report_label;
            if (label.rfind("ours: ", 0) == 0) {
                // A later run with the same key overwrites this time.
                pairs_[label.substr(6)].ours = seconds;
                continue;
            }
            for (const char* prefix : { "anchor: ", "anchor footnote: " }) {
                const std::string p(prefix);
                if (label.rfind(p, 0) != 0)
                    continue;
                const std::string rest = label.substr(p.size());
                // The first bar ends the keys, so a key must not contain " | "; without a bar the
                // whole rest is keys.
                const size_t bar = rest.find(" | ");
                const std::string keys = rest.substr(0, bar);
                const std::string configuration = bar == std::string::npos ? std::string() : rest.substr(bar + 3);
                // One anchor run may stand against several of ours.
                for (size_t from = 0; from <= keys.size();) {
                    // For "a ; b" this stores "a", moves from to 4, stores "b" up to the clamped
                    // end 5, then leaves the loop with from at 8.
                    const size_t to = std::min(keys.find(" ; ", from), keys.size());
                    pairs_[keys.substr(from, to - from)].anchors.push_back(
                        { seconds, configuration, p == "anchor footnote: " });
                    from = to + 3;
                }
            }
        }
    }

    void Finalize() override
    {
        ConsoleReporter::Finalize();
        if (pairs_.empty())
            return;
        std::printf("\nPairs (ours / anchor; below 1 means ours is faster):\n");
        for (const auto& [key, pair] : pairs_) {
            // A benchmark filter can leave a key with one side only, which gives no ratio.
            if (pair.ours < 0.0 || pair.anchors.empty())
                continue;
            // Two passes put the footnotes below the headline anchors, whatever order they ran in.
            for (bool footnote : { false, true }) {
                for (const Anchor& a : pair.anchors) {
                    if (a.footnote != footnote)
                        continue;
                    std::printf("%s %-50s ours %s  anchor %s  ratio %5.2f  anchor: %s\n",
                        footnote ? "  footnote" : "pair", key.c_str(), format(pair.ours).c_str(),
                        format(a.seconds).c_str(), pair.ours / a.seconds, a.configuration.c_str());
                }
            }
        }
        std::fflush(stdout);
    }

private:
    struct Anchor {
        double seconds;
        std::string configuration;
        bool footnote;
    };
    struct Pair {
        // Negative means no run of ours has been seen, as a measured time is not below zero.
        double ours = -1.0;
        std::vector<Anchor> anchors;
    };

    static std::string format(double seconds)
    {
        char text[32];
        // 0.002 s prints as 2.000 ms and 0.0005 s as 500.00 us.
        if (seconds >= 1e-3)
            std::snprintf(text, sizeof text, "%9.3f ms", seconds * 1e3);
        else
            std::snprintf(text, sizeof text, "%9.2f us", seconds * 1e6);
        return text;
    }

    // Sorted by key, so the table does not follow the run order.
    std::map<std::string, Pair> pairs_;
};

} // namespace

// Benchmarks run offscreen with the Fusion style and the sample host, like
// the tests.
int main(int argc, char** argv)
{
    // Must precede the QApplication, which picks its platform plugin when constructed; a value
    // already in the environment wins.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QLocale::setDefault(QLocale::c());
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QApplication app(argc, argv);
    QApplication::setFont(QFont(QStringLiteral("DejaVu Sans"), 9));
    Orvane::SampleHost::Install(QDir::tempPath() + QStringLiteral("/orvane-bench-settings.ini"));
    ::benchmark::Initialize(&argc, argv);
    // QApplication and Initialize have each removed the options they know from argv, so anything
    // left is a mistyped one.
    if (::benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    PairReporter reporter;
    ::benchmark::RunSpecifiedBenchmarks(&reporter);
    ::benchmark::Shutdown();
    Orvane::SampleHost::Uninstall();
    return 0;
}
