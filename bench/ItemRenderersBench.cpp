// 10,000 list rows painted into an image: our colour rows (swatch and name)
// and pattern rows (dash sample and name), against a QListWidget's standard
// delegate painting rows with a decoration icon and a text.
#include <benchmark/benchmark.h>

#include "Forms/ControlPaint.h"
#include "OrvaneSampleHost.h"
#include "host/Application.h"

#include <QApplication>
#include <QIcon>
#include <QImage>
#include <QListWidget>
#include <QPainter>
#include <QPixmap>
#include <QStyledItemDelegate>

namespace {

using Orvane::Forms::ControlPaint;

constexpr int kItems = 10000;
constexpr int kRowHeight = 18;
constexpr int kRowsPerImage = 50;
constexpr QSize kImageSize(220, kRowHeight* kRowsPerImage);

// Rows wrap round after kRowsPerImage, so 10,000 items fit an image 900 pixels high. Item 137
// lands in slot 37, at y = 37 * 18 = 666, over what item 87 painted there; one iteration covers
// the image 200 times.
QRect RowRect(int i)
{
    return QRect(0, (i % kRowsPerImage) * kRowHeight, kImageSize.width(), kRowHeight);
}

QImage Target()
{
    QImage image(kImageSize, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    return image;
}

void BM_ControlPaint_ColorItems(benchmark::State& state)
{
    const Orvane::Tools::Colors& colors = Orvane::SampleHost::Colors();
    const QFont font = QApplication::font();
    QImage image = Target();
    for (auto _ : state) {
        // Opening and ending the painter is inside the timed loop in all three benchmarks, so its
        // cost, spread over kItems rows, weighs on each alike.
        QPainter p(&image);
        for (int i = 0; i < kItems; ++i)
            ControlPaint::DrawColorItem(p, &colors, 1 + i % colors.Count(), -1, font, RowRect(i), Qt::black, Qt::white);
        p.end();
        benchmark::DoNotOptimize(image.constBits());
    }
    // Counts rows rather than iterations, so the report gives rows per second.
    state.SetItemsProcessed(state.iterations() * kItems);
}

void BM_ControlPaint_PatternItems(benchmark::State& state)
{
    const Orvane::Tools::PatternsEx& patterns = Orvane::SampleHost::Patterns();
    // Patterns are drawn by number, so the loop cycles through this list instead of computing 1 +
    // i % count as for colours. The list must not be empty, since its size is the divisor.
    const QList<std::int16_t> numbers = patterns.Patterns().GetSortedNumbers();
    const QFont font = QApplication::font();
    QImage image = Target();
    for (auto _ : state) {
        QPainter p(&image);
        for (int i = 0; i < kItems; ++i)
            ControlPaint::DrawPatternItem(
                p, &patterns, numbers[i % numbers.size()], -1, font, RowRect(i), Qt::black, Qt::white);
        p.end();
        benchmark::DoNotOptimize(image.constBits());
    }
    state.SetItemsProcessed(state.iterations() * kItems);
}

// Exposes the view's own option set-up, so the delegate paints exactly as
// the list would.
class ListWidget : public QListWidget {
public:
    using QListWidget::initViewItemOption;
};

void BM_QListWidget_DelegateItems(benchmark::State& state)
{
    const Orvane::Tools::Colors& colors = Orvane::SampleHost::Colors();
    QList<QIcon> icons;
    // Colours are numbered from 1, so colour n ends up at icons[n - 1]. The fill below keeps the
    // pair together: row 0 takes icons[0] and the name of Item(1).
    for (int n = 1; n <= colors.Count(); ++n) {
        // The swatch has the same size as the list's icon size, so the icon needs no scaling when
        // painted.
        QPixmap swatch(16, 12);
        swatch.fill(colors.Item(n).Color);
        icons.append(QIcon(swatch));
    }
    // The list is never shown. It supplies the model, the delegate and the style options, and the
    // loop calls the delegate directly.
    ListWidget list;
    list.resize(kImageSize.width(), 400);
    list.setIconSize(QSize(16, 12));
    for (int i = 0; i < kItems; ++i)
        list.addItem(new QListWidgetItem(icons[i % icons.size()], colors.Item(1 + i % colors.Count()).Name));
    QAbstractItemDelegate* delegate = list.itemDelegate();
    QAbstractItemModel* model = list.model();
    QStyleOptionViewItem base;
    // Taken after setIconSize, because the option carries the view's decoration size. Filling it
    // once keeps that work out of the timing.
    list.initViewItemOption(&base);
    QImage image = Target();
    for (auto _ : state) {
        QPainter p(&image);
        for (int i = 0; i < kItems; ++i) {
            // Each row starts from a fresh copy in which only the rectangle changes; the copy and
            // the index lookup are timed with the paint.
            QStyleOptionViewItem option = base;
            option.rect = RowRect(i);
            delegate->paint(&p, option, model->index(i, 0));
        }
        p.end();
        benchmark::DoNotOptimize(image.constBits());
    }
    state.SetItemsProcessed(state.iterations() * kItems);
}

} // namespace

BENCHMARK(BM_ControlPaint_ColorItems)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ControlPaint_PatternItems)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_QListWidget_DelegateItems)->Unit(benchmark::kMillisecond);
