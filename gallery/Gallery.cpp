#include "Gallery.h"

#include <QApplication>
#include <QPixmap>
#include <QWidget>

#include <algorithm>
#include <vector>

namespace Orvane::Gallery {
namespace {
std::vector<Page>& registry()
{
    static std::vector<Page> pages;
    return pages;
}
} // namespace

bool RegisterPage(int order, const QString& title, PageFactory factory)
{
    registry().push_back(Page{order, title, std::move(factory)});
    std::stable_sort(registry().begin(), registry().end(),
                     [](const Page& a, const Page& b) { return a.order < b.order; });
    return true;
}

const std::vector<Page>& Pages() { return registry(); }

QPixmap Snapshot(QWidget& form)
{
    form.setAttribute(Qt::WA_DontShowOnScreen);
    form.show();
    QApplication::processEvents();
    const QPixmap image = form.grab();
    form.hide();
    return image;
}

} // namespace Orvane::Gallery
