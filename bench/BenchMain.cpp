#include <benchmark/benchmark.h>

#include "OrvaneSampleHost.h"

#include <QApplication>
#include <QFont>
#include <QDir>
#include <QLocale>
#include <QStyleFactory>

// Benchmarks run offscreen with the Fusion style and the sample host, like
// the tests.
int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QLocale::setDefault(QLocale::c());
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QApplication app(argc, argv);
    QApplication::setFont(QFont(QStringLiteral("DejaVu Sans"), 9));
    Orvane::SampleHost::Install(QDir::tempPath() + QStringLiteral("/orvane-bench-settings.ini"));
    ::benchmark::Initialize(&argc, argv);
    if (::benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    ::benchmark::RunSpecifiedBenchmarks();
    ::benchmark::Shutdown();
    Orvane::SampleHost::Uninstall();
    return 0;
}
