#pragma once

#include <QString>

#include <functional>
#include <vector>

class QPixmap;
class QWidget;

namespace Orvane::Gallery {

using PageFactory = std::function<QWidget*()>;

// Pages register themselves at start-up; the gallery lists them by order.
bool RegisterPage(int order, const QString& title, PageFactory factory);

struct Page {
    int order;
    QString title;
    PageFactory factory;
};
const std::vector<Page>& Pages();

// A form as it looks open: laid out like a shown window (scroll bars
// included), but never on screen.
QPixmap Snapshot(QWidget& form);

// The gallery's main window: the page list and the first page; every other
// page is built the first time it is chosen.
QWidget* CreateMainWindow();

} // namespace Orvane::Gallery

#define ORVANE_GALLERY_CONCAT_(a, b) a##b
#define ORVANE_GALLERY_CONCAT(a, b) ORVANE_GALLERY_CONCAT_(a, b)
// ORVANE_GALLERY_PAGE(20, "Flat button", [] { return new FlatButtonPage; });
#define ORVANE_GALLERY_PAGE(order, title, factory)                                                         \
    namespace {                                                                                            \
    const bool ORVANE_GALLERY_CONCAT(galleryPageRegistered_, __LINE__) =                                   \
        ::Orvane::Gallery::RegisterPage((order), QStringLiteral(title), (factory));                        \
    }
