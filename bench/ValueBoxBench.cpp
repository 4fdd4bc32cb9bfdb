// Value box painting against the stock widgets a Qt programmer would use for
// the same job, each in its fast configuration: a non-editable QComboBox for
// a list box, an editable one for a combo box, QLineEdit for a text box and
// QSpinBox for an up-down box. Both sides render into the same kind of image.
//
//  Repaint        one box repainted, at device pixel ratio 1 and 2
//  Panel50        a panel of 50 boxes (10 rows of 5) repainted; "Titled":
//                 each box with its title, against a QLabel beside each
//                 combo box
//  SetAndRepaint  10,000 items, select by value and repaint; both sides look
//                 the value up in a hash (the box keeps one of its own, the
//                 combo box gets one built once beside it)
//
// Every widget is shown (off screen) before it is painted, as on a panel.
#include <benchmark/benchmark.h>

#include "Forms/Controls/valuebox/ValueBox.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHash>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <memory>

namespace {

using Orvane::Forms::Controls::ValueBox;
using Orvane::Forms::Controls::ValueBoxStyle;
using Orvane::Forms::Controls::ValueType;

constexpr int kItems = 10000;
constexpr QSize kBoxSize(160, 22);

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

const QStringList kMaterials { "SGP", "STPG", "SUS", "VP", "HIVP", "CU" };

// Every item once, in a scattered order (7919 is prime to 10,000).
int scattered(int i)
{
    return static_cast<int>((static_cast<long long>(i) * 7919) % kItems);
}

// The kinds of box compared; each makes our box and its stock counterpart.
enum class Kind { List, Combo, Text, UpDown };

std::unique_ptr<QWidget> makeValueBox(Kind kind, QWidget* parent = nullptr)
{
    auto box = std::make_unique<ValueBox>(parent);
    switch (kind) {
    case Kind::List:
        box->SetStyle(ValueBoxStyle::ListComboBox);
        box->Items().AddRange(kMaterials);
        box->SetSelectedIndex(2);
        break;
    case Kind::Combo:
        box->SetStyle(ValueBoxStyle::ComboBox);
        box->Items().AddRange(kMaterials);
        box->SetSelectedIndex(2);
        break;
    case Kind::Text:
        box->SetValue(QStringLiteral("Supply line 1"));
        break;
    case Kind::UpDown:
        box->SetStyle(ValueBoxStyle::UpDownBox);
        box->SetValueType(ValueType::Integer);
        box->SetUpDownMaximum(100);
        box->SetValue(QStringLiteral("25"));
        break;
    }
    box->resize(kBoxSize);
    return box;
}

std::unique_ptr<QWidget> makeStockBox(Kind kind, QWidget* parent = nullptr)
{
    std::unique_ptr<QWidget> w;
    switch (kind) {
    case Kind::List:
    case Kind::Combo: {
        auto combo = std::make_unique<QComboBox>(parent);
        combo->setEditable(kind == Kind::Combo);
        combo->addItems(kMaterials);
        combo->setCurrentIndex(2);
        w = std::move(combo);
        break;
    }
    case Kind::Text:
        w = std::make_unique<QLineEdit>(QStringLiteral("Supply line 1"), parent);
        break;
    case Kind::UpDown: {
        auto spin = std::make_unique<QSpinBox>(parent);
        spin->setRange(0, 100);
        spin->setValue(25);
        w = std::move(spin);
        break;
    }
    }
    w->resize(kBoxSize);
    return w;
}

using Factory = std::function<std::unique_ptr<QWidget>(Kind, QWidget*)>;

QImage imageFor(const QSize& size, int dpr)
{
    QImage image(size * dpr, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(dpr);
    image.fill(Qt::white);
    return image;
}

void showOffScreen(QWidget& w)
{
    w.setAttribute(Qt::WA_DontShowOnScreen);
    w.show();
}

void BM_Repaint(benchmark::State& state, const Factory& make, Kind kind, int dpr)
{
    const std::unique_ptr<QWidget> box = make(kind, nullptr);
    showOffScreen(*box);
    QImage image = imageFor(box->size(), dpr);
    for (auto _ : state) {
        box->render(&image);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations());
}

// 50 boxes in 10 rows of 5, laid out once, repainted as one panel; with
// titles, each box says what it is ("Material 1", ...) - our box in its own
// title column, the stock one in a QLabel beside it.
void BM_Panel50(benchmark::State& state, const Factory& make, Kind kind, bool titled)
{
    QWidget panel;
    auto* grid = new QGridLayout(&panel);
    grid->setSpacing(4);
    std::vector<std::unique_ptr<QWidget>> widgets;
    for (int i = 0; i < 50; ++i) {
        const QString title = QStringLiteral("Material %1").arg(i + 1);
        widgets.push_back(make(kind, &panel));
        QWidget* box = widgets.back().get();
        const int column = (i % 5) * 2;
        if (auto* valueBox = dynamic_cast<ValueBox*>(box); titled && valueBox) {
            valueBox->SetTitle(title);
            valueBox->SetTitleWidth(80);
            box->setFixedSize(kBoxSize + QSize(80, 0));
            grid->addWidget(box, i / 5, column, 1, 2);
            continue;
        }
        box->setFixedSize(kBoxSize);
        if (titled) {
            widgets.push_back(std::make_unique<QLabel>(title, &panel));
            widgets.back()->setFixedSize(76, kBoxSize.height());
            grid->addWidget(widgets.back().get(), i / 5, column);
        }
        grid->addWidget(box, i / 5, column + 1);
    }
    panel.resize(panel.sizeHint());
    showOffScreen(panel); // lays the boxes out
    QImage image = imageFor(panel.size(), 1);
    for (auto _ : state) {
        panel.render(&image);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * 50);
    panel.hide();
    widgets.clear(); // before the panel's layout goes
}

void BM_SetAndRepaint_ValueBox(benchmark::State& state, ValueBoxStyle style)
{
    ValueBox box;
    box.resize(kBoxSize);
    box.SetStyle(style);
    box.Items().AddRange(itemValues());
    showOffScreen(box);
    QImage image = imageFor(box.size(), 1);
    for (auto _ : state) {
        for (int i = 0; i < kItems; ++i) {
            box.SetValue(itemValues().at(scattered(i)));
            box.render(&image);
        }
        benchmark::DoNotOptimize(box.SelectedIndex());
    }
    state.SetItemsProcessed(state.iterations() * kItems);
}

void BM_SetAndRepaint_QComboBox(benchmark::State& state, bool editable)
{
    QComboBox combo;
    combo.resize(kBoxSize);
    combo.setEditable(editable);
    // The completer of an editable combo box searches all 10,000 items on
    // every text change; a list of this size goes without it.
    if (editable)
        combo.setCompleter(nullptr);
    combo.addItems(itemValues());
    QHash<QString, int> index;
    index.reserve(kItems);
    for (int i = kItems - 1; i >= 0; --i)
        index.insert(itemValues().at(i), i);
    showOffScreen(combo);
    QImage image = imageFor(combo.size(), 1);
    for (auto _ : state) {
        for (int i = 0; i < kItems; ++i) {
            combo.setCurrentIndex(index.value(itemValues().at(scattered(i)), -1));
            combo.render(&image);
        }
        benchmark::DoNotOptimize(combo.currentIndex());
    }
    state.SetItemsProcessed(state.iterations() * kItems);
}

const Factory ours = [](Kind kind, QWidget* parent) { return makeValueBox(kind, parent); };
const Factory stock = [](Kind kind, QWidget* parent) { return makeStockBox(kind, parent); };

} // namespace

// The stock side of each pair, printed with the run's context.
static const bool anchorsNoted = [] {
    benchmark::AddCustomContext("ValueBoxBench anchors",
        "non-editable QComboBox (list), editable QComboBox (combo; without completer when selecting among 10,000), "
        "QLineEdit (text), QSpinBox (up-down), QLabel + QComboBox (titled panel); Fusion, shown off screen, "
        "rendered into ARGB32 premultiplied images");
    return true;
}();

// Each pair: our box, then the stock widget.
BENCHMARK_CAPTURE(BM_Repaint, ValueBox_List, ours, Kind::List, 1)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Repaint, QComboBox, stock, Kind::List, 1)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Repaint, ValueBox_List_Dpr2, ours, Kind::List, 2)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Repaint, QComboBox_Dpr2, stock, Kind::List, 2)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Repaint, ValueBox_Combo, ours, Kind::Combo, 1)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Repaint, QComboBox_Editable, stock, Kind::Combo, 1)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Repaint, ValueBox_Text, ours, Kind::Text, 1)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Repaint, QLineEdit, stock, Kind::Text, 1)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Repaint, ValueBox_UpDown, ours, Kind::UpDown, 1)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Repaint, QSpinBox, stock, Kind::UpDown, 1)->Unit(benchmark::kMicrosecond);

BENCHMARK_CAPTURE(BM_Panel50, ValueBox_List, ours, Kind::List, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Panel50, QComboBox, stock, Kind::List, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Panel50, ValueBox_Combo, ours, Kind::Combo, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Panel50, QComboBox_Editable, stock, Kind::Combo, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Panel50, ValueBox_List_Titled, ours, Kind::List, true)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Panel50, QLabel_QComboBox, stock, Kind::List, true)->Unit(benchmark::kMicrosecond);

BENCHMARK_CAPTURE(BM_SetAndRepaint_ValueBox, List, ValueBoxStyle::ListComboBox)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SetAndRepaint_QComboBox, NotEditable, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SetAndRepaint_ValueBox, Combo, ValueBoxStyle::ComboBox)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SetAndRepaint_QComboBox, Editable, true)->Unit(benchmark::kMillisecond);
