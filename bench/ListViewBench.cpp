// ListView against a stock QTreeWidget: filling a four-column details view
// and painting it, and moving 1,000 scattered selected items to the top; the
// tag editor laying out and painting 1,000 tags (and 1,000 never shown
// before), against a QListWidget that wraps 1,000 labelled icons the same
// way.
#include "Forms/Controls/lists/ListView.h"
#include "Forms/Controls/richtext/TagEdit.h"

#include "BenchPairs.h"

#include <benchmark/benchmark.h>

#include <QImage>
#include <QListWidget>
#include <QPainter>
#include <QTreeWidget>

#include <algorithm>

namespace {

using Orvane::Forms::Controls::ListView;
using Orvane::Platform::ListViewItem;

constexpr int kWidth = 480;
constexpr int kHeight = 400;
constexpr int kMoved = 1000;

QList<QStringList> Rows(int n)
{
    QList<QStringList> rows;
    rows.reserve(n);
    for (int i = 0; i < n; ++i)
        rows.append({ QStringLiteral("Pipe %1").arg(i), QStringLiteral("%1A").arg(15 + i % 50), QStringLiteral("SGP"),
            QStringLiteral("Level %1").arg(i % 12) });
    return rows;
}

void PaintViewport(QAbstractItemView& view)
{
    QImage image(view.viewport()->size(), QImage::Format_ARGB32_Premultiplied);
    view.viewport()->render(&image);
    benchmark::DoNotOptimize(image.constBits());
}

// The list view as a host uses it: owner-drawn, the platform drawing the
// cells on request.
void SetUp(ListView& list)
{
    list.resize(kWidth, kHeight);
    list.SetView(Orvane::Platform::View::Details);
    for (const char* title : { "Name", "Size", "Material", "Note" })
        list.Columns().Add(QString::fromLatin1(title), 110);
    QObject::connect(
        &list, &ListView::DrawItem, [](Orvane::Platform::DrawListViewItemEventArgs& e) { e.SetDrawDefault(true); });
    QObject::connect(&list, &ListView::DrawColumnHeader,
        [](Orvane::Platform::DrawListViewColumnHeaderEventArgs& e) { e.SetDrawDefault(true); });
}

void SetUp(QTreeWidget& tree)
{
    tree.resize(kWidth, kHeight);
    tree.setColumnCount(4);
    tree.setHeaderLabels({ "Name", "Size", "Material", "Note" });
    tree.setRootIsDecorated(false);
    tree.setUniformRowHeights(true); // the fast configuration for flat lists
    for (int c = 0; c < 4; ++c)
        tree.setColumnWidth(c, 110);
}

// --- Fill and first paint ---

void BM_ListView_FillAndPaint(benchmark::State& state)
{
    const QList<QStringList> rows = Rows(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        ListView list;
        SetUp(list);
        QList<ListViewItem> items;
        items.reserve(rows.size());
        for (const QStringList& r : rows)
            items.append(ListViewItem(r));
        list.Items().AddRange(items);
        list.TopItem(); // lays the items out
        PaintViewport(list);
    }
    state.SetComplexityN(state.range(0));
}

void BM_QTreeWidget_FillAndPaint(benchmark::State& state)
{
    const QList<QStringList> rows = Rows(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        QTreeWidget tree;
        SetUp(tree);
        QList<QTreeWidgetItem*> items;
        items.reserve(rows.size());
        for (const QStringList& r : rows)
            items.append(new QTreeWidgetItem(r));
        tree.addTopLevelItems(items);
        tree.visualItemRect(tree.topLevelItem(0)); // lays the rows out
        PaintViewport(tree);
    }
    state.SetComplexityN(state.range(0));
}

// --- Move 1,000 scattered selected items to the top ---

QList<int> Scattered(int n)
{
    QList<int> rows;
    const int step = n / kMoved;
    for (int k = 0; k < kMoved; ++k)
        rows << k * step + step / 2;
    return rows;
}

void BM_ListView_MoveScatteredToTop(benchmark::State& state)
{
    const int n = static_cast<int>(state.range(0));
    QList<ListViewItem> items;
    for (const QStringList& r : Rows(n))
        items.append(ListViewItem(r));
    const QList<int> moved = Scattered(n);
    for (auto _ : state) {
        state.PauseTiming();
        ListView list;
        SetUp(list);
        list.Items().AddRange(items);
        for (int r : moved)
            list.SetSelected(r, true);
        list.TopItem();
        state.ResumeTiming();

        list.InsertOrders(list.SelectedIndices(), 0);
        PaintViewport(list);
    }
    state.SetComplexityN(n);
}

void FillSelected(QTreeWidget& tree, const QList<QStringList>& rows, const QList<int>& selected)
{
    SetUp(tree);
    tree.setSelectionMode(QAbstractItemView::ExtendedSelection);
    QList<QTreeWidgetItem*> items;
    for (const QStringList& r : rows)
        items.append(new QTreeWidgetItem(r));
    tree.addTopLevelItems(items);
    for (int r : selected)
        tree.topLevelItem(r)->setSelected(true);
    tree.visualItemRect(tree.topLevelItem(0));
}

// The moved block at the top selected in one range, then the first paint.
void SelectTopAndPaint(QTreeWidget& tree)
{
    tree.selectionModel()->select(QItemSelection(tree.model()->index(0, 0), tree.model()->index(kMoved - 1, 3)),
        QItemSelectionModel::ClearAndSelect);
    tree.visualItemRect(tree.topLevelItem(0));
    PaintViewport(tree);
}

// The textbook move: take the items from the bottom up, insert them at the
// top, select them again.
void BM_QTreeWidget_MoveScatteredTakeInsert(benchmark::State& state)
{
    const int n = static_cast<int>(state.range(0));
    const QList<QStringList> rows = Rows(n);
    const QList<int> moved = Scattered(n);
    for (auto _ : state) {
        state.PauseTiming();
        QTreeWidget tree;
        FillSelected(tree, rows, moved);
        state.ResumeTiming();

        QList<QTreeWidgetItem*> taken;
        taken.reserve(moved.size());
        for (int k = static_cast<int>(moved.size()) - 1; k >= 0; --k)
            taken.prepend(tree.takeTopLevelItem(moved[k]));
        tree.insertTopLevelItems(0, taken);
        SelectTopAndPaint(tree);
    }
    state.SetComplexityN(n);
}

// The linear move: take all children at once, reorder, put them back.
void BM_QTreeWidget_MoveScatteredTakeAll(benchmark::State& state)
{
    const int n = static_cast<int>(state.range(0));
    const QList<QStringList> rows = Rows(n);
    const QList<int> moved = Scattered(n);
    for (auto _ : state) {
        state.PauseTiming();
        QTreeWidget tree;
        FillSelected(tree, rows, moved);
        state.ResumeTiming();

        QList<QTreeWidgetItem*> all = tree.invisibleRootItem()->takeChildren();
        QList<QTreeWidgetItem*> reordered;
        reordered.reserve(all.size());
        std::vector<bool> isMoved(static_cast<size_t>(all.size()), false);
        for (int r : moved) {
            isMoved[static_cast<size_t>(r)] = true;
            reordered.append(all[r]);
        }
        for (int i = 0; i < all.size(); ++i) {
            if (!isMoved[static_cast<size_t>(i)])
                reordered.append(all[i]);
        }
        tree.addTopLevelItems(reordered);
        SelectTopAndPaint(tree);
    }
    state.SetComplexityN(n);
}

// --- Tags ---

const QString kTagPair = QStringLiteral("lay out and paint 1000 tags");
const QString kNewTagPair = QStringLiteral("lay out and paint 1000 tags never shown before");

// The texts of round 0, or of a later round: as long, with other words.
QStringList TagTexts(int round = 0)
{
    static const char* const kWords[] = { "Level", "Layer", "Label", "Lever", "Lines", "Loops", "Laser" };
    static const char16_t* const kJapanese[] = { u"給水", u"排水", u"配管", u"空調", u"電気", u"照明", u"換気" };
    const size_t word = static_cast<size_t>(round) % std::size(kWords);
    QStringList t;
    for (int i = 0; i < 1000; ++i)
        t << QStringLiteral("%1 %2")
                 .arg(i % 3 == 0 ? QString::fromUtf16(kJapanese[word]) : QString::fromLatin1(kWords[word]))
                 .arg(i);
    return t;
}

// A third each of colour, label and text tags.
QList<Orvane::Forms::Controls::TagPtr> Tags(const QStringList& texts)
{
    using namespace Orvane::Forms::Controls;
    QList<TagPtr> tags;
    for (int i = 0; i < texts.size(); ++i) {
        switch (i % 3) {
        case 0:
            tags.append(std::make_shared<ColorTag>(texts[i], QColor(0x2B6CC4)));
            break;
        case 1:
            tags.append(std::make_shared<LabelTag>(texts[i]));
            break;
        default:
            tags.append(std::make_shared<TextTag>(texts[i]));
            break;
        }
    }
    return tags;
}

void LayOutAndPaintTags(benchmark::State& state, bool newTexts)
{
    QStringList texts = TagTexts();
    int round = 0;
    for (auto _ : state) {
        if (newTexts) {
            // Texts of their own at every round (a word comes back after
            // seven rounds, long after its chips' texts were let go): no chip
            // text shaped before.
            state.PauseTiming();
            texts = TagTexts(++round);
            state.ResumeTiming();
        }
        Orvane::Forms::Controls::TagEdit edit;
        edit.resize(kWidth, edit.height());
        edit.Tags().AddRange(Tags(texts));
        QImage image(edit.size(), QImage::Format_ARGB32_Premultiplied);
        edit.render(&image);
        benchmark::DoNotOptimize(image.constBits());
    }
}

void BM_TagEdit_LayOutAndPaint1000(benchmark::State& state)
{
    Orvane::Bench::Ours(state, kTagPair);
    LayOutAndPaintTags(state, false);
}

void BM_TagEdit_LayOutAndPaint1000NewTexts(benchmark::State& state)
{
    Orvane::Bench::Ours(state, kNewTagPair);
    LayOutAndPaintTags(state, true);
}

// A stock widget laying out 1,000 labelled icons in wrapped rows and
// painting them all: sized to show every item (no scroll bars, which would
// take width and move the rows), laid out once, then the whole widget
// painted as the tag editor is.
void BM_QListWidget_WrapAndPaint1000(benchmark::State& state)
{
    Orvane::Bench::Anchor(state, kTagPair + QStringLiteral(" ; ") + kNewTagPair,
        QStringLiteral("QListWidget, left-to-right wrapping list mode, 1000 items with text and a 12 px icon, no "
                       "scroll bars: fill, lay out, resize to show all, paint the whole widget"));
    const QStringList texts = TagTexts();
    QPixmap pixmap(12, 12);
    pixmap.fill(QColor(0x2B6CC4));
    const QIcon icon(pixmap);
    for (auto _ : state) {
        QListWidget list;
        list.setViewMode(QListView::ListMode);
        list.setFlow(QListView::LeftToRight);
        list.setWrapping(true);
        list.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        list.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        list.resize(kWidth, 100);
        for (const QString& t : texts)
            list.addItem(new QListWidgetItem(icon, t));
        const QRect last = list.visualItemRect(list.item(texts.size() - 1)); // lays out every item
        list.resize(kWidth, last.bottom() + 8);
        QImage image(list.size(), QImage::Format_ARGB32_Premultiplied);
        list.render(&image);
        benchmark::DoNotOptimize(image.constBits());
    }
}

} // namespace

BENCHMARK(BM_ListView_FillAndPaint)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_QTreeWidget_FillAndPaint)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ListView_MoveScatteredToTop)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_QTreeWidget_MoveScatteredTakeInsert)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_QTreeWidget_MoveScatteredTakeAll)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TagEdit_LayOutAndPaint1000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TagEdit_LayOutAndPaint1000NewTexts)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_QListWidget_WrapAndPaint1000)->Unit(benchmark::kMillisecond);
