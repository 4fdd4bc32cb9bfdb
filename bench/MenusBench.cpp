// Opening a command drop-down of 200 commands with icons and captions in
// the grid style (create the form and its cells, lay them out, ask the
// host for their state, show, first paint), side by side with a QMenu
// holding the same 200 commands as actions with icons (popup and first
// paint; the menu and its actions exist beforehand, as a host would keep
// them; and, as a footnote, a QMenu built at each opening).
//
// The grid is measured twice: opened again with the captions of the last
// opening (the captions' shaped text is kept between openings), and opened
// with captions never shown before (every caption shaped afresh).
#include <benchmark/benchmark.h>

#include "BenchPairs.h"

#include "Forms/Controls/buttons/CommandButton.h"
#include "Forms/Controls/buttons/CommandItem.h"
#include "Forms/Controls/buttons/DropDownFormCommand.h"
#include "Forms/Controls/menus/ContextMenuStrip.h"
#include "host/Commands.h"
#include "host/Images.h"
#include "host/Services.h"

#include <QAction>
#include <QApplication>
#include <QIcon>
#include <QMenu>
#include <QWidget>

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

using namespace Orvane::Forms::Controls;

namespace {

constexpr int kCommands = 200;
constexpr int kPerRow = 10;

const char* const kSampleCommands[] = { "File.Open", "File.Save", "File.Print", "Edit.Cut", "Edit.Copy", "Edit.Paste",
    "Edit.Delete", "View.Grid", "View.Layer", "Draw.Pipe", "Draw.Duct", "Draw.Wire", "Draw.Valve", "Tools.Settings",
    "Tools.Pick", "View.Snap", "View.Picture", "Draw.Link", "Tools.Check", "Help.Contents" };

// 200 commands of the sample host (with icons), a row break after every ten.
QList<CommandItem> Commands()
{
    QList<CommandItem> items;
    for (int i = 0; i < kCommands; ++i) {
        if (i > 0 && i % kPerRow == 0)
            items.append(CommandItem { QStringLiteral("Break"), QString(), false, QString(), QString(), QString(), 0 });
        const QString command = QLatin1String(kSampleCommands[i % std::size(kSampleCommands)]);
        items.append(CommandItem { command, QString::number(i), false, QString(), QString(), QString(), 0 });
    }
    return items;
}

// The machine is shared: the least disturbed repetition is the one to compare.
double Fastest(const std::vector<double>& v)
{
    return v.empty() ? 0.0 : *std::min_element(v.begin(), v.end());
}

void Settle()
{
    for (int i = 0; i < 3; ++i)
        QApplication::processEvents();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The commands as QActions with the host's icons, text and enabled state
// (separators for the row breaks).
void FillMenu(QMenu& menu, const QList<CommandItem>& items)
{
    for (const CommandItem& item : items) {
        if (item.IsBreak()) {
            menu.addSeparator();
            continue;
        }
        const Orvane::Tools::CommandInfo* info = Orvane::Application::CommandInfos().Item(item.Command);
        QAction* action = menu.addAction(info ? info->Name : item.Command);
        if (const QPixmap* icon = Orvane::Application::SmallImages().Item(item.Command))
            action->setIcon(QIcon(*icon));
        Orvane::Tools::CommandStatus status;
        Orvane::Application::MainForm::OnCommandStatus(item.FullCommand(), status);
        action->setEnabled(status.Enabled);
    }
}

QRect Opener(const QWidget& window)
{
    return QRect(window.mapToGlobal(QPoint(10, 10)), QSize(80, 24));
}

} // namespace

namespace {

const QString kGridPair = QStringLiteral("grid drop-down of 200 commands, captions shown before");
const QString kGridColdPair = QStringLiteral("grid drop-down of 200 commands, captions never shown before");

void OpenGrid(benchmark::State& state, bool newCaptions)
{
    auto window = std::make_unique<QWidget>();
    window->setGeometry(0, 0, 400, 60);
    window->show();
    QList<CommandItem> items = Commands();
    Settle();
    int opening = 0;
    for (auto _ : state) {
        if (newCaptions) {
            state.PauseTiming();
            // 200 captions of their own at every opening (short numbers, as
            // short as the registered names): nothing shaped before.
            ++opening;
            int index = 0;
            for (CommandItem& item : items)
                if (!item.IsBreak())
                    item.Text = QString::number(opening * 1000 + index++);
            state.ResumeTiming();
        }
        auto* form = new DropDownFormCommand(window.get());
        form->SetCommands(false, items, true, false);
        form->CalcBounds(Opener(*window));
        form->Show(window.get());
        benchmark::DoNotOptimize(form->grab()); // the first paint of every cell
        state.PauseTiming();
        form->close();
        Settle();
        state.ResumeTiming();
    }
}

} // namespace

static void BM_CommandGridDropDown200(benchmark::State& state)
{
    Orvane::Bench::Ours(state, kGridPair);
    OpenGrid(state, false);
}
BENCHMARK(BM_CommandGridDropDown200)->Unit(benchmark::kMillisecond)->ComputeStatistics("min", Fastest);

static void BM_CommandGridDropDown200NewCaptions(benchmark::State& state)
{
    Orvane::Bench::Ours(state, kGridColdPair);
    OpenGrid(state, true);
}
BENCHMARK(BM_CommandGridDropDown200NewCaptions)->Unit(benchmark::kMillisecond)->ComputeStatistics("min", Fastest);

static void BM_QMenuPopup200(benchmark::State& state)
{
    Orvane::Bench::Anchor(state, kGridPair + QStringLiteral(" ; ") + kGridColdPair,
        QStringLiteral("QMenu with the 200 actions and icons built beforehand: popup + first paint"));
    auto window = std::make_unique<QWidget>();
    window->setGeometry(0, 0, 400, 60);
    window->show();
    QMenu menu(window.get());
    FillMenu(menu, Commands());
    Settle();
    for (auto _ : state) {
        menu.popup(Opener(*window).bottomLeft());
        benchmark::DoNotOptimize(menu.grab());
        state.PauseTiming();
        menu.hide();
        Settle();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_QMenuPopup200)->Unit(benchmark::kMillisecond)->ComputeStatistics("min", Fastest);

// For comparison, the menu style: a library menu of the same commands built
// at each opening (as the list buttons do), and a QMenu built the same way.
static void BuildAndPopup(
    benchmark::State& state, const std::function<QMenu*(QWidget*, const QList<CommandItem>&)>& build)
{
    auto window = std::make_unique<QWidget>();
    window->setGeometry(0, 0, 400, 60);
    window->show();
    const QList<CommandItem> items = Commands();
    Settle();
    for (auto _ : state) {
        QMenu* menu = build(window.get(), items);
        menu->popup(Opener(*window).bottomLeft());
        benchmark::DoNotOptimize(menu->grab());
        state.PauseTiming();
        delete menu;
        Settle();
        state.ResumeTiming();
    }
}

const QString kMenuPair = QStringLiteral("menu of 200 commands built at each opening");

static void BM_CommandMenu200(benchmark::State& state)
{
    Orvane::Bench::Ours(state, kMenuPair);
    BuildAndPopup(state, [](QWidget* owner, const QList<CommandItem>& items) {
        return CommandButton::CreateContextMenu(owner, items, nullptr);
    });
}
BENCHMARK(BM_CommandMenu200)->Unit(benchmark::kMillisecond)->ComputeStatistics("min", Fastest);

static void BM_QMenuBuildPopup200(benchmark::State& state)
{
    Orvane::Bench::Anchor(state, kMenuPair,
        QStringLiteral("QMenu built at each opening (200 actions, icons, host state): popup + first paint"));
    BuildAndPopup(state, [](QWidget* owner, const QList<CommandItem>& items) {
        auto* menu = new QMenu(owner);
        FillMenu(*menu, items);
        return menu;
    });
}
BENCHMARK(BM_QMenuBuildPopup200)->Unit(benchmark::kMillisecond)->ComputeStatistics("min", Fastest);

// The grid against a QMenu built at each opening too: what the grid costs
// beside a host that does not keep its menus.
static void BM_QMenuBuildPopup200ForGrid(benchmark::State& state)
{
    Orvane::Bench::Anchor(state, kGridPair + QStringLiteral(" ; ") + kGridColdPair,
        QStringLiteral("QMenu built at each opening (200 actions, icons, host state): popup + first paint"), true);
    BuildAndPopup(state, [](QWidget* owner, const QList<CommandItem>& items) {
        auto* menu = new QMenu(owner);
        FillMenu(*menu, items);
        return menu;
    });
}
BENCHMARK(BM_QMenuBuildPopup200ForGrid)->Unit(benchmark::kMillisecond)->ComputeStatistics("min", Fastest);
