// Opening the gallery up to its first painted page, and the first paint of
// the piping tool window page, against the same window drawn in Qt Designer
// from stock widgets (compiled by uic), filled with the same data.
#include "BenchPairs.h"
#include "Gallery.h"

#include "OrvaneSampleHost.h"
#include "host/Layers.h"
#include "host/Services.h"
#include "host/TextFormatSetting.h"
#include "ui_StockToolWindow.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QMainWindow>
#include <QMenu>
#include <QPixmap>
#include <QScrollArea>
#include <QStackedWidget>
#include <QTabBar>
#include <QTableWidget>
#include <QTreeWidget>

#include <memory>

using Orvane::Bench::Anchor;
using Orvane::Bench::Ours;

namespace {

const Orvane::Gallery::Page* toolWindowPage()
{
    for (const Orvane::Gallery::Page& page : Orvane::Gallery::Pages())
        if (page.title == QLatin1String("Piping tool window"))
            return &page;
    return nullptr;
}

// Shown off screen and painted once, as the first frame on screen would be.
void firstPaint(QWidget& widget)
{
    widget.setAttribute(Qt::WA_DontShowOnScreen);
    widget.show();
    benchmark::DoNotOptimize(widget.grab());
}

// The Designer form with what the library page shows: the sample layers as a
// tree, the attribute choices, three pages and the parts' property tables.
QWidget* stockToolWindow()
{
    auto* form = new QWidget;
    Ui::StockToolWindow ui;
    ui.setupUi(form);
    auto* menu = new QMenu(ui.pipe);
    for (const char* entry : { "Pipe", "Valve", "Fitting" })
        menu->addAction(QLatin1String(entry));
    ui.pipe->setMenu(menu);
    QHash<QString, QTreeWidgetItem*> folders;
    for (const Orvane::Tools::LayerInfo& layer : Orvane::SampleHost::Layers()) {
        const QStringList path = layer.Name.split(QLatin1Char('\\'), Qt::SkipEmptyParts);
        QTreeWidgetItem* parent = nullptr;
        QString key;
        for (const QString& part : path) {
            key += QLatin1Char('\\') + part;
            QTreeWidgetItem*& item = folders[key];
            if (!item) {
                item = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(ui.layers);
                item->setText(0, part);
            }
            parent = item;
        }
    }
    ui.layers->expandAll();
    for (QComboBox* box : { ui.colour, ui.width, ui.pattern, ui.hatch, ui.routeHeight })
        for (int i = 0; i < 8; ++i)
            box->addItem(QStringLiteral("Entry %1").arg(i));
    for (int i = 1; i <= 3; ++i)
        ui.partsPages->addTab(QString::number(i));
    // The label text format as the page shows it: its font, size and aspect.
    const Orvane::Tools::TextFormatSetting format = Orvane::Application::TextFormatSettings().Item(1);
    ui.font->addItem(format.FamilyName);
    for (double size : { 2.5, 3.0, 3.5, 5.0 })
        ui.textSize->addItem(QStringLiteral("%1 mm").arg(size));
    ui.textSize->setCurrentText(QStringLiteral("%1 mm").arg(format.TextSize));
    ui.aspect->addItem(QStringLiteral("%1 %").arg(format.Magnification * 100));
    ui.toolWindowSplit->setSizes({ 340, 640 });
    // The page loads the whole catalogue it pages through; so does this form.
    const QList<Orvane::SampleHost::CataloguePart> parts = Orvane::SampleHost::PartsCatalogue(36);
    QLabel* pictures[] = { ui.partPicture1, ui.partPicture2, ui.partPicture3 };
    QTableWidget* tables[] = { ui.partProperties1, ui.partProperties2, ui.partProperties3 };
    for (int p = 0; p < 3; ++p) {
        pictures[p]->setPixmap(QPixmap::fromImage(
            parts[p].Image.scaled(pictures[p]->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation)));
        tables[p]->verticalHeader()->hide();
        for (int r = 0; r < 6 && r < parts[p].Properties.size(); ++r) {
            tables[p]->setItem(r, 0, new QTableWidgetItem(parts[p].Properties[r].first));
            tables[p]->setItem(r, 1, new QTableWidgetItem(parts[p].Properties[r].second));
        }
    }
    return form;
}

// The gallery's window around a first page made by `firstPage`.
QWidget* stockGallery(QWidget* firstPage)
{
    auto* window = new QMainWindow;
    auto* central = new QWidget;
    auto* layout = new QHBoxLayout(central);
    auto* list = new QListWidget;
    auto* stack = new QStackedWidget;
    for (const Orvane::Gallery::Page& page : Orvane::Gallery::Pages())
        list->addItem(page.title);
    auto* scroll = new QScrollArea;
    scroll->setWidgetResizable(true);
    scroll->setWidget(firstPage);
    stack->addWidget(scroll);
    list->setFixedWidth(180);
    layout->addWidget(list);
    layout->addWidget(stack, 1);
    list->setCurrentRow(0);
    window->setCentralWidget(central);
    window->resize(1280, 860);
    return window;
}

void BM_GalleryStartUp(benchmark::State& state)
{
    Ours(state, QStringLiteral("gallery start-up to the first painted page"));
    for (auto _ : state) {
        std::unique_ptr<QWidget> window(Orvane::Gallery::CreateMainWindow());
        firstPaint(*window);
        // Closing is not part of opening.
        state.PauseTiming();
        window.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_GalleryStartUp)->Unit(benchmark::kMillisecond);

void BM_StockGalleryStartUp(benchmark::State& state)
{
    Anchor(state, QStringLiteral("gallery start-up to the first painted page"),
        QStringLiteral("QMainWindow, QListWidget and the Designer form of stock widgets as the first page"));
    for (auto _ : state) {
        std::unique_ptr<QWidget> window(stockGallery(stockToolWindow()));
        firstPaint(*window);
        // Closing is not part of opening.
        state.PauseTiming();
        window.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_StockGalleryStartUp)->Unit(benchmark::kMillisecond);

void BM_ToolWindowFirstPaint(benchmark::State& state)
{
    const Orvane::Gallery::Page* page = toolWindowPage();
    if (!page) {
        state.SkipWithError("no piping tool window page");
        return;
    }
    Ours(state, QStringLiteral("tool window page: built and first painted"));
    for (auto _ : state) {
        std::unique_ptr<QWidget> form(page->factory());
        form->resize(form->sizeHint());
        firstPaint(*form);
        // Closing is not part of opening.
        state.PauseTiming();
        form.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ToolWindowFirstPaint)->Unit(benchmark::kMillisecond);

void BM_StockToolWindowFirstPaint(benchmark::State& state)
{
    Anchor(state, QStringLiteral("tool window page: built and first painted"),
        QStringLiteral("the same window from stock widgets, Designer .ui through uic, same data"));
    for (auto _ : state) {
        std::unique_ptr<QWidget> form(stockToolWindow());
        form->resize(980, 640);
        firstPaint(*form);
        // Closing is not part of opening.
        state.PauseTiming();
        form.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_StockToolWindowFirstPaint)->Unit(benchmark::kMillisecond);

} // namespace
