// Opening the calculator from a numeric value box (a right click: create,
// lay out, show, load and evaluate the box's text, first paint) side by side
// with a stock QDialog holding a QLineEdit, a result label and a 4 x 5 grid
// of QPushButtons, shown, evaluated with the same host evaluator and painted
// the same way.
#include "BenchPairs.h"

#include "Forms/Controls/valuebox/CalculateDialog.h"
#include "Forms/Controls/valuebox/ValueBox.h"
#include "host/MathFunctions.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QCheckBox>
#include <QContextMenuEvent>
#include <QDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <memory>

using namespace Orvane::Forms::Controls;

namespace {

void Settle()
{
    for (int i = 0; i < 3; ++i)
        QApplication::processEvents();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

const char* const kKeys[]
    = { "7", "8", "9", "/", "C", "4", "5", "6", "*", "BS", "1", "2", "3", "-", "(", "0", ".", "=", "+", ")" };

// The stock dialog as a Qt programmer writes it: a line edit, a label and
// the keypad, either placed at fixed positions (as the calculator is) or
// by layouts. `full` adds what the calculator has besides: eleven more
// buttons and a group box with a check box.
QDialog* StockDialog(QWidget* owner, bool layouts, bool full = false)
{
    auto* dialog = new QDialog(owner, Qt::Tool | Qt::FramelessWindowHint);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    auto* edit = new QLineEdit(QStringLiteral("12"), dialog);
    auto* answer = new QLabel(dialog);
    QList<QPushButton*> keys;
    for (const char* k : kKeys)
        keys << new QPushButton(QLatin1String(k), dialog);
    if (layouts) {
        auto* outer = new QVBoxLayout(dialog);
        auto* top = new QHBoxLayout;
        top->addWidget(edit);
        top->addWidget(answer);
        outer->addLayout(top);
        auto* grid = new QGridLayout;
        for (int i = 0; i < keys.size(); ++i)
            grid->addWidget(keys[i], i / 5, i % 5);
        outer->addLayout(grid);
    } else {
        dialog->resize(301, 187);
        edit->setGeometry(3, 14, 175, 22);
        answer->setGeometry(181, 14, 117, 22);
        for (int i = 0; i < keys.size(); ++i)
            keys[i]->setGeometry(124 + 35 * (i % 5), 39 + 29 * (i / 5), 34, 28);
    }
    if (full) {
        auto* group = new QGroupBox(QStringLiteral("加算・減算"), dialog);
        group->setGeometry(4, 52, 116, 130);
        for (int i = 0; i < 8; ++i)
            (new QPushButton(QStringLiteral("+%1").arg(i), group))
                ->setGeometry(3 + 55 * (i % 2), 15 + 22 * (i / 2), 55, 22);
        (new QCheckBox(QStringLiteral("値を丸める"), group))->setGeometry(3, 103, 110, 22);
        for (int i = 0; i < 3; ++i)
            (new QPushButton(QStringLiteral("コピー"), dialog))->setGeometry(124 + 60 * i, 154, 56, 28);
    }
    bool error = false;
    const double value = Orvane::Math::StringConvert::Calculate(edit->text(), error);
    answer->setText(QString::number(value, 'g', 15));
    return dialog;
}

struct BoxFixture {
    BoxFixture()
    {
        window->setGeometry(100, 100, 400, 300);
        box = new ValueBox(window.get());
        box->setGeometry(10, 10, 200, 22);
        box->SetValueType(ValueType::Double);
        box->SetValue(QStringLiteral("12"));
        window->show();
        QApplication::setActiveWindow(window.get());
        Settle();
    }
    std::unique_ptr<QWidget> window = std::make_unique<QWidget>();
    ValueBox* box = nullptr;
};

} // namespace

static void BM_CalculatorOpen(benchmark::State& state)
{
    BoxFixture f;
    for (auto _ : state) {
        QContextMenuEvent click(QContextMenuEvent::Mouse, QPoint(5, 5), f.box->Editor()->mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(f.box->Editor(), &click);
        auto* dialog = f.box->findChild<CalculateDialog*>();
        if (!dialog) {
            state.SkipWithError("the calculator did not open");
            break;
        }
        benchmark::DoNotOptimize(dialog->grab()); // the first paint
        state.PauseTiming();
        dialog->close();
        Settle();
        state.ResumeTiming();
    }
    Orvane::Bench::Ours(state, QStringLiteral("calculator open"));
}
BENCHMARK(BM_CalculatorOpen)->Unit(benchmark::kMillisecond);

static void BM_QDialogKeypadOpen(benchmark::State& state)
{
    const bool layouts = state.range(0) == 1;
    const bool full = state.range(0) == 2;
    BoxFixture f;
    for (auto _ : state) {
        QDialog* dialog = StockDialog(f.box, layouts, full);
        dialog->move(f.box->mapToGlobal(QPoint(0, f.box->height())));
        dialog->show();
        benchmark::DoNotOptimize(dialog->grab());
        state.PauseTiming();
        dialog->close();
        Settle();
        state.ResumeTiming();
    }
    const QString configuration = full
        ? QStringLiteral("QDialog with as many widgets as the calculator: QLineEdit + QLabel + 31 QPushButton + "
                         "QGroupBox + QCheckBox at fixed positions")
        : layouts ? QStringLiteral("QDialog, QLineEdit + QLabel + 4 x 5 QPushButton in layouts")
                  : QStringLiteral("QDialog, QLineEdit + QLabel + 4 x 5 QPushButton at fixed positions");
    Orvane::Bench::Anchor(state, QStringLiteral("calculator open"), configuration, layouts || full);
}
BENCHMARK(BM_QDialogKeypadOpen)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);
