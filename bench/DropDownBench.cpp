// The list drop-down of a value box, side by side with QComboBox's popup:
// opening it with 10,000 and 100,000 items (the first opening after the
// items changed measures every item; the second one of an unchanged list
// reuses the widest row), and a frame of paging down and of a wheel turn in
// the open list, against QListView over a QStringListModel.
#include "BenchPairs.h"

#include "Forms/ControlPaint.h"
#include "Forms/Controls/dropdown/DropDownFormListBox.h"
#include "Forms/Controls/lists/ListBox.h"
#include "Forms/Controls/valuebox/ValueBox.h"

#include <benchmark/benchmark.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QListView>
#include <QMouseEvent>
#include <QStringList>
#include <QStringListModel>
#include <QWheelEvent>

#include <memory>

using namespace Orvane::Forms::Controls;

namespace {

QStringList ItemTexts(int n)
{
    QStringList texts;
    texts.reserve(n);
    for (int i = 0; i < n; ++i)
        texts << QStringLiteral("Pipe run %1 - level %2%3")
                     .arg(i + 1, 6, 10, QLatin1Char('0'))
                     .arg(i % 12)
                     .arg(i % 7 == 0 ? QStringLiteral(" (riser)") : QString());
    return texts;
}

// Japanese names with digits: next to kana the digits take the CJK font.
QStringList JapaneseItemTexts(int n)
{
    QStringList texts;
    texts.reserve(n);
    for (int i = 0; i < n; ++i)
        texts << QString::fromUtf8("配管ルート %1 系統%2").arg(i + 1, 6, 10, QLatin1Char('0')).arg(i % 12);
    return texts;
}

QStringList Texts(const benchmark::State& state)
{
    const int n = static_cast<int>(state.range(0));
    return state.range(1) ? JapaneseItemTexts(n) : ItemTexts(n);
}

void SendMouse(QWidget* w, QEvent::Type type, const QPoint& p, Qt::MouseButton button, Qt::MouseButtons buttons)
{
    QMouseEvent e(type, QPointF(p), w->mapToGlobal(QPointF(p)), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

// Presses and releases a list combo box (all of it is its button).
void ClickBox(ValueBox& box)
{
    const QPoint p = box.BoxBounds().center();
    SendMouse(&box, QEvent::MouseMove, p, Qt::NoButton, Qt::NoButton);
    SendMouse(&box, QEvent::MouseButtonPress, p, Qt::LeftButton, Qt::LeftButton);
    SendMouse(&box, QEvent::MouseButtonRelease, p, Qt::LeftButton, Qt::NoButton);
}

void Settle()
{
    for (int i = 0; i < 3; ++i)
        QApplication::processEvents();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

DropDownFormListBox* OpenForm(ValueBox& box)
{
    ClickBox(box); // measure, create, place, show
    for (auto* form : box.findChildren<DropDownFormListBox*>(QString(), Qt::FindDirectChildrenOnly))
        if (!form->IsClosed())
            return form;
    return nullptr;
}

struct BoxFixture {
    explicit BoxFixture(const QStringList& texts)
    {
        window->setGeometry(100, 100, 400, 300);
        box = new ValueBox(window.get());
        box->setGeometry(10, 10, 200, 22);
        box->SetStyle(ValueBoxStyle::ListComboBox);
        box->Items().AddRange(texts);
        box->SetSelectedIndex(static_cast<int>(texts.size() / 2));
        window->show();
        Settle();
    }
    std::unique_ptr<QWidget> window = std::make_unique<QWidget>();
    ValueBox* box = nullptr;
};

struct ComboFixture {
    ComboFixture(const QStringList& texts, bool uniform)
    {
        window->setGeometry(100, 100, 400, 300);
        combo = new QComboBox(window.get());
        combo->setGeometry(10, 10, 200, 22);
        if (uniform) {
            // What a Qt programmer sets for a long list of equal rows.
            if (auto* list = qobject_cast<QListView*>(combo->view()))
                list->setUniformItemSizes(true);
        }
        combo->addItems(texts);
        combo->setCurrentIndex(static_cast<int>(texts.size() / 2));
        window->show();
        Settle();
    }
    std::unique_ptr<QWidget> window = std::make_unique<QWidget>();
    QComboBox* combo = nullptr;
};

} // namespace

// --- Opening ---

static void BM_ValueBoxOpenList(benchmark::State& state)
{
    BoxFixture f(Texts(state));
    const QVariant first = f.box->Items().Item(0);
    const bool changed = state.range(2) != 0;
    for (auto _ : state) {
        if (changed) {
            state.PauseTiming();
            f.box->Items().SetItem(0, first); // an item change: measured again
            state.ResumeTiming();
        }
        DropDownFormListBox* form = OpenForm(*f.box);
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
    const QString key = QStringLiteral("open %1%2 %3")
                            .arg(state.range(0))
                            .arg(state.range(1) ? QStringLiteral(" Japanese") : QString())
                            .arg(changed ? QStringLiteral("after a change") : QStringLiteral("unchanged"));
    Orvane::Bench::Ours(state, key);
}
BENCHMARK(BM_ValueBoxOpenList)->ArgsProduct({ { 10000, 100000 }, { 0, 1 }, { 1, 0 } })->Unit(benchmark::kMillisecond);

static void BM_QComboBoxShowPopup(benchmark::State& state)
{
    const bool uniform = state.range(2) != 0;
    ComboFixture f(Texts(state), uniform);
    for (auto _ : state) {
        f.combo->showPopup();
        benchmark::DoNotOptimize(f.combo->view()->window()->grab());
        state.PauseTiming();
        f.combo->hidePopup();
        Settle();
        state.ResumeTiming();
    }
    // QComboBox keeps nothing between openings: after a change or not, it
    // opens the same way.
    const QString list
        = QStringLiteral("open %1%2").arg(state.range(0)).arg(state.range(1) ? QStringLiteral(" Japanese") : QString());
    Orvane::Bench::Anchor(state, QStringLiteral("%1 after a change ; %1 unchanged").arg(list),
        uniform ? QStringLiteral("QComboBox::showPopup, view with uniform item sizes")
                : QStringLiteral("QComboBox::showPopup, default view"),
        !uniform);
}
BENCHMARK(BM_QComboBoxShowPopup)->ArgsProduct({ { 10000, 100000 }, { 0, 1 }, { 1, 0 } })->Unit(benchmark::kMillisecond);

// --- A frame in an open list of 100,000 rows ---

namespace {

enum class Input { PageDown, Wheel };

void SendInput(QAbstractItemView& view, Input input)
{
    if (input == Input::PageDown) {
        QKeyEvent key(QEvent::KeyPress, Qt::Key_PageDown, Qt::NoModifier);
        QApplication::sendEvent(&view, &key);
    } else {
        const QPointF at(20, 20);
        QWheelEvent wheel(at, view.viewport()->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
            Qt::NoScrollPhase, false);
        QApplication::sendEvent(view.viewport(), &wheel);
    }
}

// One frame: the input, then the repaint of the list's area.
void Frame(QAbstractItemView& view, Input input)
{
    SendInput(view, input);
    view.viewport()->repaint();
}

// Back to the top now and then, so that every frame scrolls.
void Rewind(QAbstractItemView& view, int& frames)
{
    if (++frames % 2000 != 0)
        return;
    view.scrollToTop();
    view.setCurrentIndex(view.model()->index(0, 0));
}

const char* InputName(Input input)
{
    return input == Input::PageDown ? "page down" : "wheel turn";
}

} // namespace

static void BM_DropDownFrame(benchmark::State& state)
{
    const auto input = static_cast<Input>(state.range(0));
    BoxFixture f(ItemTexts(100000));
    DropDownFormListBox* form = OpenForm(*f.box);
    if (!form) {
        state.SkipWithError("the list did not open");
        return;
    }
    ListBox* list = form->List();
    list->SetSelectedIndex(0);
    Settle();
    int frames = 0;
    for (auto _ : state) {
        Frame(*list, input);
        Rewind(*list, frames);
    }
    form->close();
    Orvane::Bench::Ours(state, QStringLiteral("drop-down frame, %1, 100000 rows").arg(InputName(input)));
}
BENCHMARK(BM_DropDownFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

static void BM_ListBoxFrame(benchmark::State& state)
{
    const auto input = static_cast<Input>(state.range(0));
    auto window = std::make_unique<QWidget>();
    auto* list = new ListBox(window.get());
    list->setGeometry(0, 0, 300, 400);
    QVariantList values;
    for (const QString& t : ItemTexts(100000))
        values << t;
    list->Items().AddRange(values);
    list->SetSelectedIndex(0);
    window->show();
    Settle();
    int frames = 0;
    for (auto _ : state) {
        Frame(*list, input);
        Rewind(*list, frames);
    }
    Orvane::Bench::Ours(state, QStringLiteral("list box frame, %1, 100000 rows").arg(InputName(input)));
}
BENCHMARK(BM_ListBoxFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

static void BM_QListViewFrame(benchmark::State& state)
{
    const auto input = static_cast<Input>(state.range(0));
    const bool dropDown = state.range(1) != 0;
    auto window = std::make_unique<QWidget>();
    QStringListModel model(ItemTexts(100000));
    auto* view = new QListView(window.get());
    view->setUniformItemSizes(true);
    view->setModel(&model);
    // The drop-down's list and the list box's sizes.
    view->setGeometry(0, 0, dropDown ? 200 : 300, dropDown ? 300 : 400);
    view->setCurrentIndex(model.index(0, 0));
    window->show();
    Settle();
    int frames = 0;
    for (auto _ : state) {
        Frame(*view, input);
        Rewind(*view, frames);
    }
    Orvane::Bench::Anchor(state,
        QStringLiteral("%1 frame, %2, 100000 rows")
            .arg(dropDown ? QStringLiteral("drop-down") : QStringLiteral("list box"), InputName(input)),
        QStringLiteral("QListView over a QStringListModel, uniform item sizes"));
}
BENCHMARK(BM_QListViewFrame)->ArgsProduct({ { 0, 1 }, { 1, 0 } })->Unit(benchmark::kMicrosecond);

// --- The part of the first opening that grows with the items ---

static void BM_MeasureTextItems(benchmark::State& state)
{
    const QStringList texts = Texts(state);
    const QFont font = QApplication::font();
    for (auto _ : state) {
        int widest = 0;
        for (const QString& text : texts)
            widest = std::max(widest, Orvane::Forms::ControlPaint::MeasureTextItem(text, font).width());
        benchmark::DoNotOptimize(widest);
    }
}
// One text layout per item: what the batched measure of the first opening
// saves.
BENCHMARK(BM_MeasureTextItems)->Args({ 10000, 0 })->Unit(benchmark::kMillisecond);
