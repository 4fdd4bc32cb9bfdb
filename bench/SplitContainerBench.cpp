// Split containers against stock QSplitter, both as a tree of 10 nested
// splitters that alternate between side by side and stacked panels, each
// nested one filling the second panel of the one before.
//  - Scale: the window is scaled by 1.5 (and 1.25) and back; one iteration is one round
//    trip, the run 1,000 of them. Ours scales through Scale (its distances,
//    minimum sizes and splitter widths follow); QSplitter has no scaling of
//    its own, so the window is resized and the splitters keep their
//    proportions as QSplitter does. The "drift" counter is the sum over the
//    10 splitters of |distance after - distance before| in pixels.
//  - Resize: the window alternates between two widths and is painted, as a
//    user's drag of the window edge does; one iteration is one frame.
#include "Forms/Controls/panels/SplitContainer.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QSplitter>

#include <cmath>
#include <memory>
#include <vector>

namespace {

using Orvane::Forms::Controls::SplitContainer;

constexpr int kDepth = 10;
constexpr int kWidth = 1600;
constexpr int kHeight = 1000;

struct OurTree {
    std::unique_ptr<QWidget> window;
    std::vector<SplitContainer*> containers;
};

OurTree MakeOurs()
{
    OurTree t;
    t.window = std::make_unique<QWidget>();
    t.window->resize(kWidth, kHeight);
    QWidget* parent = t.window.get();
    for (int i = 0; i < kDepth; ++i) {
        auto* c = new SplitContainer(parent);
        c->SetOrientation(i % 2 == 0 ? SplitContainer::Orientation::Vertical : SplitContainer::Orientation::Horizontal);
        c->SetDock(SplitContainer::DockStyle::Fill);
        c->SetBorderStyle(SplitContainer::BorderStyle::FixedSingle);
        c->SetPanel1MinSize(5);
        c->SetPanel2MinSize(5);
        // Uneven distances, so rounding has a chance to show.
        const int extent = i % 2 == 0 ? c->width() : c->height();
        c->SetSplitterDistance(extent * (i + 3) / 17 + 1);
        t.containers.push_back(c);
        parent = c->Panel2();
    }
    t.window->show();
    QApplication::processEvents();
    return t;
}

struct StockTree {
    std::unique_ptr<QWidget> window;
    std::vector<QSplitter*> splitters;
};

StockTree MakeStock()
{
    StockTree t;
    t.window = std::make_unique<QWidget>();
    t.window->resize(kWidth, kHeight);
    auto* top = new QSplitter(Qt::Horizontal, t.window.get());
    top->setGeometry(t.window->rect());
    QSplitter* current = top;
    for (int i = 0; i < kDepth; ++i) {
        current->setChildrenCollapsible(false);
        current->setOpaqueResize(true);
        auto* first = new QFrame;
        first->setFrameStyle(QFrame::Box | QFrame::Plain);
        current->addWidget(first);
        QWidget* second = nullptr;
        if (i + 1 < kDepth) {
            auto* next = new QSplitter(i % 2 == 0 ? Qt::Vertical : Qt::Horizontal);
            second = next;
        } else {
            auto* last = new QFrame;
            last->setFrameStyle(QFrame::Box | QFrame::Plain);
            second = last;
        }
        current->addWidget(second);
        t.splitters.push_back(current);
        if (i + 1 < kDepth)
            current = static_cast<QSplitter*>(second);
    }
    t.window->show();
    QApplication::processEvents();
    for (int i = 0; i < kDepth; ++i) {
        QSplitter* s = t.splitters[i];
        const int extent = s->orientation() == Qt::Horizontal ? s->width() : s->height();
        const int first = extent * (i + 3) / 17 + 1;
        s->setSizes({ first, extent - first - s->handleWidth() });
    }
    QApplication::processEvents();
    return t;
}

std::vector<int> Distances(const OurTree& t)
{
    std::vector<int> d;
    for (const SplitContainer* c : t.containers)
        d.push_back(c->SplitterDistance());
    return d;
}

std::vector<int> Distances(const StockTree& t)
{
    std::vector<int> d;
    for (const QSplitter* s : t.splitters)
        d.push_back(s->sizes().value(0));
    return d;
}

double Drift(const std::vector<int>& before, const std::vector<int>& after)
{
    double sum = 0;
    for (size_t i = 0; i < before.size(); ++i)
        sum += std::abs(after[i] - before[i]);
    return sum;
}

void BM_ScaleRoundTrip_Ours(benchmark::State& state)
{
    OurTree t = MakeOurs();
    auto* outer = t.containers.front();
    // The window scales with the tree, as a form scales with its children.
    const double f = state.range(0) / 100.0;
    const std::vector<int> before = Distances(t);
    const QSize size = t.window->size();
    for (auto _ : state) {
        outer->Scale(QSizeF(f, f));
        t.window->resize(std::lround(size.width() * f), std::lround(size.height() * f));
        outer->Scale(QSizeF(1 / f, 1 / f));
        t.window->resize(size);
    }
    state.counters["drift"] = Drift(before, Distances(t));
    state.SetLabel("nested SplitContainer, Scale(f) and back");
}

void BM_ScaleRoundTrip_Stock(benchmark::State& state)
{
    StockTree t = MakeStock();
    const double f = state.range(0) / 100.0;
    const std::vector<int> before = Distances(t);
    const QSize size = t.window->size();
    QSplitter* top = t.splitters.front();
    for (auto _ : state) {
        t.window->resize(std::lround(size.width() * f), std::lround(size.height() * f));
        top->setGeometry(t.window->rect());
        t.window->resize(size);
        top->setGeometry(t.window->rect());
    }
    state.counters["drift"] = Drift(before, Distances(t));
    state.SetLabel("nested QSplitter (opaque, not collapsible), window resized by f and back");
}

template <typename Tree> void Frame(Tree& t, QImage& image, int width)
{
    t.window->resize(width, kHeight);
    if constexpr (std::is_same_v<Tree, StockTree>)
        t.splitters.front()->setGeometry(t.window->rect());
    t.window->render(&image);
    benchmark::DoNotOptimize(image.constBits());
}

void BM_ResizeFrame_Ours(benchmark::State& state)
{
    OurTree t = MakeOurs();
    QImage image(kWidth + 200, kHeight, QImage::Format_ARGB32_Premultiplied);
    bool wide = false;
    for (auto _ : state) {
        wide = !wide;
        Frame(t, image, wide ? kWidth + 120 : kWidth);
    }
    state.SetLabel("nested SplitContainer: resize + paint");
}

void BM_ResizeFrame_Stock(benchmark::State& state)
{
    StockTree t = MakeStock();
    QImage image(kWidth + 200, kHeight, QImage::Format_ARGB32_Premultiplied);
    bool wide = false;
    for (auto _ : state) {
        wide = !wide;
        Frame(t, image, wide ? kWidth + 120 : kWidth);
    }
    state.SetLabel("nested QSplitter: resize + paint");
}

} // namespace

// The argument is the factor in percent: 150 is the case that matters, 125
// the other common screen setting.
BENCHMARK(BM_ScaleRoundTrip_Ours)
    ->Name("SplitScale1000/ours")
    ->Arg(150)
    ->Arg(125)
    ->Iterations(1000)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ScaleRoundTrip_Stock)
    ->Name("SplitScale1000/anchor")
    ->Arg(150)
    ->Arg(125)
    ->Iterations(1000)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ResizeFrame_Ours)->Name("SplitResizeFrame/ours")->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ResizeFrame_Stock)->Name("SplitResizeFrame/anchor")->Unit(benchmark::kMicrosecond);
