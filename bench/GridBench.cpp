// DataGridView against a stock QTableWidget: filling 100,000 rows of 10
// columns and painting, sorting a column of "12-3-45" texts, moving 1,000
// scattered rows to the top. PartsListView against a stock icon-mode
// QListWidget: scrolling through 10,000 parts.
#include "Forms/Controls/grid/DataGridView.h"
#include "Forms/Controls/grid/PartsListView.h"
#include "OrvaneSampleHost.h"
#include "host/MathFunctions.h"
#include "platform/ClassicScrollBar.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QListWidget>
#include <QPainter>
#include <QScrollBar>
#include <QTableWidget>

#include <QHash>

#include <map>
#include <random>

namespace {

using namespace Orvane::Forms::Controls;

constexpr int kColumns = 10;
constexpr int kMoved = 1000;
const QSize kGridSize(900, 600);

// The cell texts, made once: column 0 holds separated numbers in random
// order, the others ordinary texts and numbers.
const std::vector<QStringList>& Texts(int rows)
{
    static std::map<int, std::vector<QStringList>> cache;
    auto& t = cache[rows];
    if (t.empty()) {
        std::mt19937 random(42);
        t.resize(static_cast<size_t>(rows));
        for (int r = 0; r < rows; ++r) {
            QStringList row;
            row << QStringLiteral("%1-%2-%3").arg(random() % 40).arg(random() % 20).arg(random() % 100);
            for (int c = 1; c < kColumns; ++c)
                row << (c % 2 ? QStringLiteral("Pipe %1 DN%2").arg(r).arg(15 + c * 5) : QString::number(r * c));
            t[static_cast<size_t>(r)] = row;
        }
    }
    return t;
}

QList<QVariantList> Values(int rows)
{
    QList<QVariantList> values;
    values.reserve(rows);
    for (const QStringList& row : Texts(rows)) {
        QVariantList v;
        v.reserve(kColumns);
        for (const QString& s : row)
            v << s;
        values << v;
    }
    return values;
}

void PaintViewport(QAbstractItemView& view)
{
    QImage image(view.viewport()->size(), QImage::Format_ARGB32_Premultiplied);
    view.viewport()->render(&image);
    benchmark::DoNotOptimize(image.constBits());
}

void SetUpGrid(DataGridView& g)
{
    g.resize(kGridSize);
    g.SetAllowUserToAddRows(false);
    for (int c = 0; c < kColumns; ++c)
        g.Columns().Add(QStringLiteral("c%1").arg(c), QStringLiteral("Column %1").arg(c));
}

void FillTable(QTableWidget& t, int rows)
{
    t.resize(kGridSize);
    t.setColumnCount(kColumns);
    t.setRowCount(rows);
    const auto& texts = Texts(rows);
    for (int r = 0; r < rows; ++r) {
        const QStringList& row = texts[static_cast<size_t>(r)];
        for (int c = 0; c < kColumns; ++c)
            t.setItem(r, c, new QTableWidgetItem(row[c]));
    }
}

// Times `act` and the repaint after it on a view that `make` fills anew
// (and paints once) for every iteration; making and deleting it is not timed.
template <typename Make, typename Act> void TimeOnFresh(benchmark::State& state, Make&& make, Act&& act)
{
    for (auto _ : state) {
        state.PauseTiming();
        auto view = make();
        PaintViewport(*view);
        state.ResumeTiming();
        act(*view);
        PaintViewport(*view);
        state.PauseTiming();
        view.reset();
        state.ResumeTiming();
    }
}

std::unique_ptr<DataGridView> FilledGrid(const QList<QVariantList>& values)
{
    auto g = std::make_unique<DataGridView>();
    SetUpGrid(*g);
    g->Rows().AddRange(values);
    return g;
}

std::unique_ptr<QTableWidget> FilledTable(int rows)
{
    auto t = std::make_unique<QTableWidget>();
    FillTable(*t, rows);
    return t;
}

// --- Fill and first paint ---

void BM_DataGridView_FillAndPaint(benchmark::State& state)
{
    const int rows = static_cast<int>(state.range(0));
    const QList<QVariantList> values = Values(rows);
    for (auto _ : state) {
        DataGridView g;
        SetUpGrid(g);
        g.Rows().AddRange(values);
        PaintViewport(g);
    }
    state.SetComplexityN(rows);
}

void BM_DataGridView_FillRowByRowAndPaint(benchmark::State& state)
{
    const int rows = static_cast<int>(state.range(0));
    const QList<QVariantList> values = Values(rows);
    for (auto _ : state) {
        DataGridView g;
        SetUpGrid(g);
        for (const QVariantList& v : values)
            g.Rows().Add(v);
        PaintViewport(g);
    }
    state.SetComplexityN(rows);
}

void BM_QTableWidget_FillAndPaint(benchmark::State& state)
{
    const int rows = static_cast<int>(state.range(0));
    Texts(rows);
    for (auto _ : state) {
        QTableWidget t;
        FillTable(t, rows);
        PaintViewport(t);
    }
    state.SetComplexityN(rows);
}

// --- Sorting column 0 ---

void BM_DataGridView_SortDivideNumber(benchmark::State& state)
{
    const int rows = static_cast<int>(state.range(0));
    const QList<QVariantList> values = Values(rows);
    TimeOnFresh(
        state, [&] { return FilledGrid(values); }, [](DataGridView& g) { g.SortDivideNumber(0, false); });
    state.SetComplexityN(rows);
}

// The stock sort: plain text order.
void BM_QTableWidget_SortItems(benchmark::State& state)
{
    const int rows = static_cast<int>(state.range(0));
    Texts(rows);
    TimeOnFresh(
        state, [&] { return FilledTable(rows); }, [](QTableWidget& t) { t.sortItems(0, Qt::AscendingOrder); });
    state.SetComplexityN(rows);
}

// The same order as SortDivideNumber on the stock widget: items that
// compare through the host's CompareDivideNumber.
class DivideNumberItem : public QTableWidgetItem {
public:
    using QTableWidgetItem::QTableWidgetItem;
    bool operator<(const QTableWidgetItem& other) const override
    {
        return Orvane::Math::StringConvert::CompareDivideNumber(text(), other.text()) < 0;
    }
};

void BM_QTableWidget_SortItemsDivideNumber(benchmark::State& state)
{
    const int rows = static_cast<int>(state.range(0));
    const auto& texts = Texts(rows);
    const auto make = [&] {
        auto t = FilledTable(rows);
        for (int r = 0; r < rows; ++r)
            t->setItem(r, 0, new DivideNumberItem(texts[static_cast<size_t>(r)][0]));
        return t;
    };
    TimeOnFresh(state, make, [](QTableWidget& t) { t.sortItems(0, Qt::AscendingOrder); });
    state.SetComplexityN(rows);
}

// --- Moving 1,000 scattered rows to the top ---

QList<int> Scattered(int rows)
{
    QList<int> r;
    const int step = rows / kMoved;
    for (int k = 0; k < kMoved; ++k)
        r << k * step + step / 2;
    return r;
}

void BM_DataGridView_MoveScatteredToTop(benchmark::State& state)
{
    const int rows = static_cast<int>(state.range(0));
    const QList<QVariantList> values = Values(rows);
    const QList<int> moved = Scattered(rows);
    TimeOnFresh(
        state, [&] { return FilledGrid(values); }, [&](DataGridView& g) { g.InsertOrders(moved, 0); });
    state.SetComplexityN(rows);
}

// What the stock widget offers: take the row's items, remove the row,
// insert a row at the top and put the items back, row by row.
void BM_QTableWidget_TakeInsertScatteredToTop(benchmark::State& state)
{
    const int rows = static_cast<int>(state.range(0));
    Texts(rows);
    const QList<int> moved = Scattered(rows);
    TimeOnFresh(
        state, [&] { return FilledTable(rows); },
        [&](QTableWidget& t) {
            // Bottom up, so that the indexes still to move stay valid; each goes
            // to the top, which keeps their order.
            for (qsizetype k = moved.size() - 1, inserted = 0; k >= 0; --k, ++inserted) {
                const int from = moved[k] + static_cast<int>(inserted);
                QList<QTableWidgetItem*> items;
                for (int c = 0; c < kColumns; ++c)
                    items << t.takeItem(from, c);
                t.removeRow(from);
                t.insertRow(0);
                for (int c = 0; c < kColumns; ++c)
                    t.setItem(0, c, items[c]);
            }
            t.clearSelection();
            t.selectRow(0);
        });
    state.SetComplexityN(rows);
}

// The linear form: take every item out once, then put them back in the new
// order (no rows inserted or removed).
void BM_QTableWidget_LinearRebuildScatteredToTop(benchmark::State& state)
{
    const int rows = static_cast<int>(state.range(0));
    Texts(rows);
    const QList<int> moved = Scattered(rows);
    TimeOnFresh(
        state, [&] { return FilledTable(rows); },
        [&](QTableWidget& t) {
            std::vector<bool> isMoved(static_cast<size_t>(rows), false);
            std::vector<int> order;
            order.reserve(static_cast<size_t>(rows));
            for (int r : moved) {
                isMoved[static_cast<size_t>(r)] = true;
                order.push_back(r);
            }
            for (int r = 0; r < rows; ++r) {
                if (!isMoved[static_cast<size_t>(r)])
                    order.push_back(r);
            }
            std::vector<QTableWidgetItem*> items(static_cast<size_t>(rows) * kColumns);
            for (int r = 0; r < rows; ++r)
                for (int c = 0; c < kColumns; ++c)
                    items[static_cast<size_t>(r) * kColumns + c] = t.takeItem(r, c);
            for (int r = 0; r < rows; ++r)
                for (int c = 0; c < kColumns; ++c)
                    t.setItem(r, c, items[static_cast<size_t>(order[static_cast<size_t>(r)]) * kColumns + c]);
            t.clearSelection();
            t.selectRow(0);
        });
    state.SetComplexityN(rows);
}

// --- Scrolling the parts list ---

void RenderWidget(QWidget& w)
{
    QImage image(w.size(), QImage::Format_ARGB32_Premultiplied);
    w.render(&image);
    benchmark::DoNotOptimize(image.constBits());
}

const QList<Orvane::SampleHost::CataloguePart>& Catalogue(int count)
{
    static std::map<int, QList<Orvane::SampleHost::CataloguePart>> cache;
    auto& c = cache[count];
    if (c.isEmpty())
        c = Orvane::SampleHost::PartsCatalogue(count);
    return c;
}

void FillPartsList(PartsListView& list, int count)
{
    list.resize(700, 420);
    for (const auto& p : Catalogue(count))
        list.Add(p.ID, p.BaseID, p.Properties, p.Image, p.HighlightNames, p.HighlightValues);
    list.show();
    QApplication::processEvents();
}

// One step: the tiles bound to the next parts and (second argument 1) the
// list painted; with 0 the binding alone.
void BM_PartsListView_ScrollStep(benchmark::State& state)
{
    const int count = static_cast<int>(state.range(0));
    PartsListView list;
    FillPartsList(list, count);
    int value = 0;
    for (auto _ : state) {
        value = (value + 1) % (count - 3);
        list.HorizontalScrollBar()->SetValue(value);
        if (state.range(1))
            RenderWidget(list);
    }
    state.SetComplexityN(count);
}

// Through all the parts a page at a time, painting each page.
void BM_PartsListView_ScrollThrough(benchmark::State& state)
{
    const int count = static_cast<int>(state.range(0));
    PartsListView list;
    FillPartsList(list, count);
    int frames = 0;
    for (auto _ : state) {
        for (int v = 0; v < count; v += list.ColumnCount()) {
            list.HorizontalScrollBar()->SetValue(v);
            RenderWidget(list);
            ++frames;
        }
        list.HorizontalScrollBar()->SetValue(0);
    }
    state.counters["frames"] = benchmark::Counter(frames, benchmark::Counter::kAvgIterations);
    state.SetComplexityN(count);
}

// The stock picture list: icon mode with the part's picture and name, one
// row of tiles the same size, scrolled a page of three at a time.
void BM_QListWidget_IconModeScrollThrough(benchmark::State& state)
{
    const int count = static_cast<int>(state.range(0));
    QListWidget list;
    list.resize(700, 420);
    list.setViewMode(QListView::IconMode);
    list.setFlow(QListView::LeftToRight);
    list.setWrapping(false);
    list.setUniformItemSizes(true);
    list.setIconSize(QSize(194, 150));
    list.setGridSize(QSize(232, 380));
    list.setHorizontalScrollMode(QAbstractItemView::ScrollPerItem);
    // Parts of a kind share their picture, as they do in the parts list.
    QHash<qint64, QIcon> icons;
    for (const auto& p : Catalogue(count)) {
        QString text;
        for (const auto& [name, value] : p.Properties)
            text += name + QStringLiteral(": ") + value + u'\n';
        auto icon = icons.find(p.Image.cacheKey());
        if (icon == icons.end())
            icon = icons.insert(p.Image.cacheKey(), p.Image.isNull() ? QIcon() : QIcon(QPixmap::fromImage(p.Image)));
        list.addItem(new QListWidgetItem(*icon, text));
    }
    list.show();
    // Its layout and scroll bar come from posted events: let them run, so
    // that its scroll bar is shown and painted as ours is.
    QApplication::processEvents();
    // Icon mode scrolls in pixels (whatever the scroll mode): a page of three
    // parts is three grid cells, so both lists move the same parts per frame
    // and paint the same number of frames.
    const int page = 3 * list.gridSize().width();
    list.horizontalScrollBar()->setValue(page);
    const QRect fourth = list.visualRect(list.model()->index(3, 0));
    list.horizontalScrollBar()->setValue(0);
    if (fourth.left() < 0 || fourth.left() >= list.gridSize().width()) {
        state.SkipWithError("a page step does not bring the fourth part to the front");
        return;
    }
    int frames = 0;
    for (auto _ : state) {
        for (int v = 0; v < count; v += 3) {
            list.horizontalScrollBar()->setValue(v / 3 * page);
            RenderWidget(list);
            ++frames;
        }
        list.horizontalScrollBar()->setValue(0);
    }
    state.counters["frames"] = benchmark::Counter(frames, benchmark::Counter::kAvgIterations);
    state.SetComplexityN(count);
}

} // namespace

BENCHMARK(BM_DataGridView_FillAndPaint)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DataGridView_FillRowByRowAndPaint)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_QTableWidget_FillAndPaint)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DataGridView_SortDivideNumber)
    ->Arg(10000)
    ->Arg(100000)
    ->Complexity(benchmark::oNLogN)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_QTableWidget_SortItems)
    ->Arg(10000)
    ->Arg(100000)
    ->Complexity(benchmark::oNLogN)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_QTableWidget_SortItemsDivideNumber)
    ->Arg(10000)
    ->Arg(100000)
    ->Complexity(benchmark::oNLogN)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DataGridView_MoveScatteredToTop)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_QTableWidget_TakeInsertScatteredToTop)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_QTableWidget_LinearRebuildScatteredToTop)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PartsListView_ScrollStep)
    ->Args({ 1000, 1 })
    ->Args({ 10000, 1 })
    ->Args({ 10000, 0 })
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PartsListView_ScrollThrough)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_QListWidget_IconModeScrollThrough)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(1);
