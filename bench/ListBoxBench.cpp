// ListBox against a stock QListWidget: filling a large list and painting its
// viewport, and moving 1,000 scattered selected rows to the top.
#include "Forms/Controls/lists/ListBox.h"

#include <benchmark/benchmark.h>

#include <QImage>
#include <QListWidget>
#include <QPainter>

namespace {

using Orvane::Forms::Controls::ListBox;
using Orvane::Forms::Controls::PlatformListBox;

constexpr int kWidth = 300;
constexpr int kHeight = 400;
constexpr int kMoved = 1000;

QStringList Texts(int n)
{
    QStringList t;
    t.reserve(n);
    for (int i = 0; i < n; ++i)
        t << QStringLiteral("Row %1 pipe DN%2").arg(i).arg(15 + i % 50);
    return t;
}

void PaintViewport(QAbstractItemView& view)
{
    QImage image(view.viewport()->size(), QImage::Format_ARGB32_Premultiplied);
    view.viewport()->render(&image);
    benchmark::DoNotOptimize(image.constBits());
}

// --- Populate and paint ---

void BM_ListBox_AddAndPaint(benchmark::State& state)
{
    const QStringList texts = Texts(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        ListBox list;
        list.resize(kWidth, kHeight);
        for (const QString& t : texts)
            list.Items().Add(t);
        list.TopIndex(); // lays the rows out
        PaintViewport(list);
    }
    state.SetComplexityN(state.range(0));
}

void BM_ListBox_AddRangeAndPaint(benchmark::State& state)
{
    const QStringList texts = Texts(static_cast<int>(state.range(0)));
    QVariantList values;
    for (const QString& t : texts)
        values << t;
    for (auto _ : state) {
        ListBox list;
        list.resize(kWidth, kHeight);
        list.Items().AddRange(values);
        list.TopIndex();
        PaintViewport(list);
    }
    state.SetComplexityN(state.range(0));
}

void BM_QListWidget_AddAndPaint(benchmark::State& state)
{
    const QStringList texts = Texts(static_cast<int>(state.range(0)));
    const bool uniform = state.range(1) != 0;
    for (auto _ : state) {
        QListWidget list;
        list.setUniformItemSizes(uniform);
        list.resize(kWidth, kHeight);
        for (const QString& t : texts)
            list.addItem(t);
        list.visualItemRect(list.item(0)); // lays the rows out
        PaintViewport(list);
    }
    state.SetComplexityN(state.range(0));
}

void BM_QListWidget_AddItemsAndPaint(benchmark::State& state)
{
    const QStringList texts = Texts(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        QListWidget list;
        list.setUniformItemSizes(true);
        list.resize(kWidth, kHeight);
        list.addItems(texts);
        list.visualItemRect(list.item(0));
        PaintViewport(list);
    }
    state.SetComplexityN(state.range(0));
}

// --- Move 1,000 scattered selected rows to the top ---

QList<int> Scattered(int n)
{
    QList<int> rows;
    const int step = n / kMoved;
    for (int k = 0; k < kMoved; ++k)
        rows << k * step + step / 2;
    return rows;
}

void BM_ListBox_MoveScatteredToTop(benchmark::State& state)
{
    const int n = static_cast<int>(state.range(0));
    QVariantList values;
    for (const QString& t : Texts(n))
        values << t;
    const QList<int> rows = Scattered(n);
    for (auto _ : state) {
        state.PauseTiming();
        ListBox list;
        list.resize(kWidth, kHeight);
        list.SetSelectionMode(PlatformListBox::SelectionMode::MultiExtended);
        list.Items().AddRange(values);
        for (int r : rows)
            list.SetSelected(r, true);
        list.TopIndex();
        state.ResumeTiming();

        list.InsertOrders(rows, 0);
        list.TopIndex();
        PaintViewport(list);
    }
    state.SetComplexityN(n);
}

void BM_QListWidget_MoveScatteredToTop(benchmark::State& state)
{
    const int n = static_cast<int>(state.range(0));
    const QStringList texts = Texts(n);
    const QList<int> rows = Scattered(n);
    const bool uniform = state.range(1) != 0;
    for (auto _ : state) {
        state.PauseTiming();
        QListWidget list;
        list.setUniformItemSizes(uniform);
        list.resize(kWidth, kHeight);
        list.setSelectionMode(QAbstractItemView::ExtendedSelection);
        list.addItems(texts);
        for (int r : rows)
            list.item(r)->setSelected(true);
        list.visualItemRect(list.item(0));
        state.ResumeTiming();

        // Taken from the bottom up so the remaining indexes stay valid.
        QList<QListWidgetItem*> taken;
        taken.reserve(rows.size());
        for (int k = static_cast<int>(rows.size()) - 1; k >= 0; --k)
            taken.prepend(list.takeItem(rows[k]));
        for (int k = 0; k < taken.size(); ++k) {
            list.insertItem(k, taken[k]);
            taken[k]->setSelected(k == 0);
        }
        list.setCurrentRow(0, QItemSelectionModel::NoUpdate);
        list.visualItemRect(list.item(0));
        PaintViewport(list);
    }
    state.SetComplexityN(n);
}

} // namespace

BENCHMARK(BM_ListBox_AddAndPaint)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ListBox_AddRangeAndPaint)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_QListWidget_AddAndPaint)
    ->Args({ 10000, 0 })
    ->Args({ 100000, 0 })
    ->Args({ 10000, 1 })
    ->Args({ 100000, 1 })
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_QListWidget_AddItemsAndPaint)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ListBox_MoveScatteredToTop)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_QListWidget_MoveScatteredToTop)
    ->Args({ 10000, 0 })
    ->Args({ 100000, 0 })
    ->Args({ 10000, 1 })
    ->Args({ 100000, 1 })
    ->Unit(benchmark::kMillisecond);
