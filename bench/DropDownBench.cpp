// Opening the list drop-down of a value box holding 10,000 items (measure
// every item, create the form, show it, paint it once), side by side with
// QComboBox::showPopup on a combo box holding the same items.
#include <benchmark/benchmark.h>

#include "BenchSupport.h"

#include "Forms/ControlPaint.h"
#include "Forms/Controls/dropdown/DropDownFormListBox.h"
#include "Forms/Controls/valuebox/ValueBox.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QMouseEvent>
#include <QStringList>

#include <memory>

using namespace Orvane::Forms::Controls;
using Orvane::Bench::ClickBox;
using Orvane::Bench::Settle;

namespace {

constexpr int kItems = 10000;

// Japanese names with digits: next to kana the digits take the CJK font
// (see TextItemWidthBatch).
QStringList JapaneseItemTexts()
{
    QStringList texts;
    texts.reserve(kItems);
    for (int i = 0; i < kItems; ++i)
        texts << QString::fromUtf8("配管ルート %1 系統%2").arg(i + 1, 5, 10, QLatin1Char('0')).arg(i % 12);
    return texts;
}

QStringList ItemTexts()
{
    QStringList texts;
    texts.reserve(kItems);
    for (int i = 0; i < kItems; ++i)
        texts << QStringLiteral("Pipe run %1 - level %2%3")
                     .arg(i + 1, 5, 10, QLatin1Char('0'))
                     .arg(i % 12)
                     .arg(i % 7 == 0 ? QStringLiteral(" (riser)") : QString());
    return texts;
}

} // namespace

static void OpenList(benchmark::State& state, const QStringList& texts)
{
    auto window = std::make_unique<QWidget>();
    window->setGeometry(100, 100, 400, 300);
    auto* box = new ValueBox(window.get());
    box->setGeometry(10, 10, 200, 22);
    box->SetStyle(ValueBoxStyle::ListComboBox);
    box->Items().AddRange(texts);
    box->SetSelectedIndex(5000);
    window->show();
    Settle();
    for (auto _ : state) {
        ClickBox(*box); // measure, create, place, show
        auto* form = box->findChild<DropDownFormListBox*>(QString(), Qt::FindDirectChildrenOnly);
        if (!form) {
            state.SkipWithError("the list did not open");
            break;
        }
        benchmark::DoNotOptimize(form->grab()); // the first paint of every visible row
        state.PauseTiming();
        form->close();
        Settle();
        state.ResumeTiming();
    }
}
static void BM_ValueBoxOpenList(benchmark::State& state)
{
    OpenList(state, ItemTexts());
}
BENCHMARK(BM_ValueBoxOpenList)->Unit(benchmark::kMillisecond);

static void BM_ValueBoxOpenListJapanese(benchmark::State& state)
{
    OpenList(state, JapaneseItemTexts());
}
BENCHMARK(BM_ValueBoxOpenListJapanese)->Unit(benchmark::kMillisecond);

static void ShowPopup(benchmark::State& state, const QStringList& texts)
{
    auto window = std::make_unique<QWidget>();
    window->setGeometry(100, 100, 400, 300);
    auto* combo = new QComboBox(window.get());
    combo->setGeometry(10, 10, 200, 22);
    combo->addItems(texts);
    combo->setCurrentIndex(5000);
    window->show();
    Settle();
    for (auto _ : state) {
        combo->showPopup();
        benchmark::DoNotOptimize(combo->view()->window()->grab());
        state.PauseTiming();
        combo->hidePopup();
        Settle();
        state.ResumeTiming();
    }
}
static void BM_QComboBoxShowPopup(benchmark::State& state)
{
    ShowPopup(state, ItemTexts());
}
BENCHMARK(BM_QComboBoxShowPopup)->Unit(benchmark::kMillisecond);

static void BM_QComboBoxShowPopupJapanese(benchmark::State& state)
{
    ShowPopup(state, JapaneseItemTexts());
}
BENCHMARK(BM_QComboBoxShowPopupJapanese)->Unit(benchmark::kMillisecond);

// The part of the opening that grows with the items: measuring them all.
static void BM_MeasureTextItems(benchmark::State& state)
{
    const QStringList texts = ItemTexts();
    const QFont font = QApplication::font();
    for (auto _ : state) {
        int widest = 0;
        for (const QString& text : texts)
            widest = std::max(widest, Orvane::Forms::ControlPaint::MeasureTextItem(text, font).width());
        benchmark::DoNotOptimize(widest);
    }
}
BENCHMARK(BM_MeasureTextItems)->Unit(benchmark::kMillisecond);
