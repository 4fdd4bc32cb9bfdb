// Opening the colour palettes: the RGB palette drop-down of a true-colour
// picker (create, fill, lay out, show, first paint) side by side with the
// stock QColorDialog (create, show, first paint), and the indexed palette
// drop-down of the indexed colour picker.
#include <benchmark/benchmark.h>

#include "BenchSupport.h"

#include "Forms/Controls/palettes/DropDownFormColorPalette.h"
#include "Forms/Controls/palettes/DropDownFormRGBColorPalette.h"
#include "Forms/Controls/valuebox/ColorComboBox.h"
#include "Forms/Controls/valuebox/RGBColorComboBox.h"
#include "OrvaneSampleHost.h"

#include <QApplication>
#include <QColorDialog>
#include <QMouseEvent>

#include <memory>

using namespace Orvane::Forms::Controls;
using Orvane::Bench::ClickBox;
using Orvane::Bench::Settle;

namespace {

// Times one opening per iteration: the click on the box, the search for the form it opened and the
// form's first paint. The box must already be shown and its events settled. Form is named by the
// caller and Box is deduced; if the box opens another type of form, the search finds nothing and
// the run ends with an error.
template <class Form, class Box> void OpenThroughPicker(benchmark::State& state, Box& box)
{
    for (auto _ : state) {
        ClickBox(box);
        Form* form = nullptr;
        // A form closed in an earlier round may still be a child of the box, so closed ones are
        // passed over; if several are open, the last one found is taken.
        for (Form* f : box.template findChildren<Form*>(QString(), Qt::FindDirectChildrenOnly))
            if (!f->IsClosed())
                form = f;
        if (!form) {
            state.SkipWithError("the palette did not open");
            // SkipWithError does not leave the loop by itself, and form is null here.
            break;
        }
        benchmark::DoNotOptimize(form->grab());
        // Closing and event handling stay off the clock, and the next click starts from a closed
        // palette.
        state.PauseTiming();
        form->close();
        Settle();
        state.ResumeTiming();
    }
}

} // namespace

static void BM_RGBColorPaletteOpen(benchmark::State& state)
{
    auto window = std::make_unique<QWidget>();
    window->setGeometry(100, 100, 400, 300);
    auto* box = new RGBColorComboBox(window.get());
    box->move(10, 10);
    box->SetRecentKey(QStringLiteral("Bench"));
    box->SetSelectedColor(0xFF4169E1u); // a named colour of another page than the first
    window->show();
    // Handles the window's own show events before the clock starts, so the first iteration does
    // not pay for them.
    Settle();
    OpenThroughPicker<DropDownFormRGBColorPalette>(state, *box);
}
BENCHMARK(BM_RGBColorPaletteOpen)->Unit(benchmark::kMillisecond);

static void BM_QColorDialogOpen(benchmark::State& state)
{
    auto window = std::make_unique<QWidget>();
    window->setGeometry(100, 100, 400, 300);
    window->show();
    Settle();
    for (auto _ : state) {
        // The same colour as the RGB picker's 0xFF4169E1: red 0x41, green 0x69, blue 0xE1, opaque.
        auto* dialog = new QColorDialog(QColor(0x41, 0x69, 0xE1), window.get());
        // Set before show(), so that Qt's own widgets are built and grab() has them to paint.
        dialog->setOption(QColorDialog::DontUseNativeDialog);
        dialog->show();
        benchmark::DoNotOptimize(dialog->grab());
        state.PauseTiming();
        // Each iteration builds a new dialog, so the old one is destroyed here, untimed, rather
        // than piling up under the window.
        delete dialog;
        Settle();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_QColorDialogOpen)->Unit(benchmark::kMillisecond);

static void BM_IndexedColorPaletteOpen(benchmark::State& state)
{
    auto window = std::make_unique<QWidget>();
    window->setGeometry(100, 100, 400, 300);
    auto* box = new ColorComboBox(window.get());
    box->move(10, 10);
    box->SetColors(&Orvane::SampleHost::Colors());
    box->SetByPaper(true);
    box->SetColorNo(128);
    window->show();
    Settle();
    OpenThroughPicker<DropDownFormColorPalette>(state, *box);
}
BENCHMARK(BM_IndexedColorPaletteOpen)->Unit(benchmark::kMillisecond);
