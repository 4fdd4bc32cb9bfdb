// Expression evaluation as a value box uses it, against a plain number parse.
#include <benchmark/benchmark.h>

#include "host/MathFunctions.h"

#include <QString>

static void BM_Calculate(benchmark::State& state)
{
    const QString text = QStringLiteral("(1200 + 350) * 2 / 3 - 15.5");
    for (auto _ : state) {
        bool error = false;
        benchmark::DoNotOptimize(Orvane::Math::StringConvert::Calculate(text, error));
    }
}
BENCHMARK(BM_Calculate);

static void BM_QStringToDouble(benchmark::State& state)
{
    const QString text = QStringLiteral("1017.83");
    for (auto _ : state)
        benchmark::DoNotOptimize(text.toDouble());
}
BENCHMARK(BM_QStringToDouble);
