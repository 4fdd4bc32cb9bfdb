// ListBox against a stock QListWidget: filling a large list and painting its
// viewport, and moving 1,000 scattered selected rows to the top.
//
// The list box's rows are of one height, so the fair anchor is a QListWidget
// with uniform item sizes (its default, which measures every row, is a
// footnote). A Qt programmer moves many rows of a QListWidget in one pass:
// take the texts in their new order, clear and add them again, select the
// first moved row (one takeItem/insertItem per row is the footnote).
#include "BenchPairs.h"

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

QVariantList Values(int n)
{
    QVariantList values;
    values.reserve(n);
    for (const QString& t : Texts(n))
        values << t;
    return values;
}

void PaintViewport(QAbstractItemView& view)
{
    QImage image(view.viewport()->size(), QImage::Format_ARGB32_Premultiplied);
    view.viewport()->render(&image);
    benchmark::DoNotOptimize(image.constBits());
}

QString FillKey(const benchmark::State& state, bool oneByOne)
{
    return QStringLiteral("fill %1 rows%2 and paint")
        .arg(state.range(0))
        .arg(oneByOne ? QStringLiteral(" one by one") : QString());
}

QString UniformText(bool uniform)
{
    return uniform ? QStringLiteral("QListWidget, uniform item sizes")
                   : QStringLiteral("QListWidget, default (rows measured)");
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
    Orvane::Bench::Ours(state, FillKey(state, true));
}

void BM_ListBox_AddRangeAndPaint(benchmark::State& state)
{
    const QVariantList values = Values(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        ListBox list;
        list.resize(kWidth, kHeight);
        list.Items().AddRange(values);
        list.TopIndex();
        PaintViewport(list);
    }
    Orvane::Bench::Ours(state, FillKey(state, false));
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
    Orvane::Bench::Anchor(state, FillKey(state, true), UniformText(uniform), !uniform);
}

void BM_QListWidget_AddItemsAndPaint(benchmark::State& state)
{
    const QStringList texts = Texts(static_cast<int>(state.range(0)));
    const bool uniform = state.range(1) != 0;
    for (auto _ : state) {
        QListWidget list;
        list.setUniformItemSizes(uniform);
        list.resize(kWidth, kHeight);
        list.addItems(texts);
        list.visualItemRect(list.item(0));
        PaintViewport(list);
    }
    Orvane::Bench::Anchor(state, FillKey(state, false), UniformText(uniform) + QStringLiteral(", addItems"), !uniform);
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

// The anchor's list before a move: the rows, the moved ones selected.
void FillSelected(QListWidget& list, const QStringList& texts, const QList<int>& rows)
{
    list.setUniformItemSizes(true);
    list.resize(kWidth, kHeight);
    list.setSelectionMode(QAbstractItemView::ExtendedSelection);
    list.addItems(texts);
    for (int r : rows)
        list.item(r)->setSelected(true);
    list.visualItemRect(list.item(0));
}

QString MoveKey(const benchmark::State& state)
{
    return QStringLiteral("move %1 scattered rows of %2 to the top").arg(kMoved).arg(state.range(0));
}

void BM_ListBox_MoveScatteredToTop(benchmark::State& state)
{
    const int n = static_cast<int>(state.range(0));
    const QVariantList values = Values(n);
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
    Orvane::Bench::Ours(state, MoveKey(state));
}

// The anchor's move, timed from the filled list to the repainted one.
template <typename Move> void MoveAnchor(benchmark::State& state, Move move)
{
    const int n = static_cast<int>(state.range(0));
    const QStringList texts = Texts(n);
    const QList<int> rows = Scattered(n);
    for (auto _ : state) {
        state.PauseTiming();
        QListWidget list;
        FillSelected(list, texts, rows);
        state.ResumeTiming();
        move(list, rows);
        list.visualItemRect(list.item(0));
        PaintViewport(list);
    }
}

// The rows' texts in their new order, added again in one call.
void BM_QListWidget_MoveScatteredToTopLinear(benchmark::State& state)
{
    MoveAnchor(state, [](QListWidget& list, const QList<int>& rows) {
        const int n = list.count();
        std::vector<bool> moved(static_cast<size_t>(n), false);
        QStringList order;
        order.reserve(n);
        for (int r : rows) {
            moved[static_cast<size_t>(r)] = true;
            order << list.item(r)->text();
        }
        for (int i = 0; i < n; ++i)
            if (!moved[static_cast<size_t>(i)])
                order << list.item(i)->text();
        list.clear();
        list.addItems(order);
        list.setCurrentRow(0, QItemSelectionModel::ClearAndSelect);
    });
    Orvane::Bench::Anchor(
        state, MoveKey(state), QStringLiteral("QListWidget, uniform item sizes, clear and addItems in the new order"));
}

// One takeItem/insertItem per moved row.
void BM_QListWidget_MoveScatteredToTop(benchmark::State& state)
{
    MoveAnchor(state, [](QListWidget& list, const QList<int>& rows) {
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
    });
    Orvane::Bench::Anchor(
        state, MoveKey(state), QStringLiteral("QListWidget, uniform item sizes, takeItem/insertItem per row"), true);
}

} // namespace

BENCHMARK(BM_ListBox_AddAndPaint)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ListBox_AddRangeAndPaint)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_QListWidget_AddAndPaint)->ArgsProduct({ { 10000, 100000 }, { 1, 0 } })->Unit(benchmark::kMillisecond);
BENCHMARK(BM_QListWidget_AddItemsAndPaint)->ArgsProduct({ { 10000, 100000 }, { 1, 0 } })->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ListBox_MoveScatteredToTop)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_QListWidget_MoveScatteredToTopLinear)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_QListWidget_MoveScatteredToTop)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
