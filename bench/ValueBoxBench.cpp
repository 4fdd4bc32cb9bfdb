// Selecting by value in a box of 10,000 items and repainting after each
// change, against a stock combo box doing setCurrentText and a repaint.
#include <benchmark/benchmark.h>

#include "Forms/Controls/valuebox/ValueBox.h"

#include <QComboBox>
#include <QImage>
#include <QStringList>

namespace {

constexpr int kItems = 10000;

const QStringList& itemValues()
{
    static const QStringList values = [] {
        QStringList v;
        v.reserve(kItems);
        for (int i = 0; i < kItems; ++i)
            v << QStringLiteral("Item %1").arg(i, 5, 10, QLatin1Char('0'));
        return v;
    }();
    return values;
}

// Every item once, in a scattered order (7919 is prime to 10,000).
int scattered(int i)
{
    return static_cast<int>((static_cast<long long>(i) * 7919) % kItems);
}

} // namespace

static void BM_ValueBox_SetValueAndRepaint(benchmark::State& state)
{
    using namespace Orvane::Forms::Controls;
    ValueBox box;
    box.resize(200, 22);
    box.SetStyle(ValueBoxStyle::ListComboBox);
    box.Items().AddRange(itemValues());
    QImage image(box.size(), QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        for (int i = 0; i < kItems; ++i) {
            box.SetValue(itemValues().at(scattered(i)));
            box.render(&image);
        }
        benchmark::DoNotOptimize(box.SelectedIndex());
    }
    state.SetItemsProcessed(state.iterations() * kItems);
}
BENCHMARK(BM_ValueBox_SetValueAndRepaint)->Unit(benchmark::kMillisecond);

static void BM_QComboBox_SetCurrentTextAndRepaint(benchmark::State& state)
{
    QComboBox combo;
    combo.resize(200, 22);
    combo.addItems(itemValues());
    QImage image(combo.size(), QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        for (int i = 0; i < kItems; ++i) {
            combo.setCurrentText(itemValues().at(scattered(i)));
            combo.render(&image);
        }
        benchmark::DoNotOptimize(combo.currentIndex());
    }
    state.SetItemsProcessed(state.iterations() * kItems);
}
BENCHMARK(BM_QComboBox_SetCurrentTextAndRepaint)->Unit(benchmark::kMillisecond);
