/*
 * Keeps the process-wide list of gallery pages and builds the window that shows them. Registration
 * fills a sorted list, which has to be complete before the window is made: the window uses a row's
 * position in its list widget as the index into that same list, and calls the page's factory when
 * the row is first chosen. Snapshot stands apart from both and turns a form into a picture.
 */
#include "Gallery.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QListWidget>
#include <QMainWindow>
#include <QPixmap>
#include <QScrollArea>
#include <QStackedWidget>
#include <QWidget>

#include <algorithm>
#include <memory>
#include <vector>

namespace Orvane::Gallery {
namespace {
// A function-local static is built on the first call, so RegisterPage works from static
// initialisers in other source files, whatever order those run in.
std::vector<Page>& registry()
{
    static std::vector<Page> pages;
    return pages;
}
} // namespace

bool RegisterPage(int order, const QString& title, PageFactory factory)
{
    registry().push_back(Page { order, title, std::move(factory) });
    // Stable, so pages with equal order keep the order in which they registered.
    std::stable_sort(
        registry().begin(), registry().end(), [](const Page& a, const Page& b) { return a.order < b.order; });
    return true;
}

const std::vector<Page>& Pages()
{
    return registry();
}

QPixmap Snapshot(QWidget& form)
{
    form.setAttribute(Qt::WA_DontShowOnScreen);
    form.show();
    QApplication::processEvents();
    const QPixmap image = form.grab();
    form.hide();
    return image;
}

QWidget* CreateMainWindow()
{
    auto* window = new QMainWindow;
    window->setWindowTitle(QStringLiteral("Orvane Forms gallery"));
    auto* central = new QWidget;
    auto* layout = new QHBoxLayout(central);
    auto* list = new QListWidget;
    auto* stack = new QStackedWidget;
    for (const Page& page : Pages())
        list->addItem(page.title);
    list->setFixedWidth(180);
    layout->addWidget(list);
    layout->addWidget(stack, 1);
    // Building all pages up front would make the gallery slow to open: a page
    // and its scroll area are made the first time the page is chosen.
    auto shown = std::make_shared<std::vector<QWidget*>>(Pages().size(), nullptr);
    // The shared_ptr is captured by value, which keeps the cache of built pages alive after this
    // function returns.
    QObject::connect(list, &QListWidget::currentRowChanged, stack, [stack, shown](int row) {
        if (row < 0 || static_cast<size_t>(row) >= shown->size())
            return;
        QWidget*& scroll = (*shown)[static_cast<size_t>(row)];
        if (!scroll) {
            auto* area = new QScrollArea;
            area->setWidgetResizable(true);
            area->setFrameShape(QFrame::NoFrame);
            area->setWidget(Pages()[static_cast<size_t>(row)].factory());
            stack->addWidget(area);
            scroll = area;
        }
        stack->setCurrentWidget(scroll);
    });
    // Must follow the connect: the change from no row to row 0 is what builds the first page.
    list->setCurrentRow(0);
    window->setCentralWidget(central);
    window->resize(1280, 860);
    return window;
}

} // namespace Orvane::Gallery
