/*
 * Finds which cursor applies at the moment and turns it into a size and hot spot, measured for
 * cursors with a pixmap and assumed for the others.
 */
#include "platform/CursorInfo.h"

#include <QApplication>
#include <QCursor>
#include <QPixmap>
#include <QWidget>

namespace Orvane::Platform {
namespace {

CursorInfo infoOf(const QCursor& cursor)
{
    const QPixmap image = cursor.pixmap();
    // A pixmap of 64 x 64 at a device pixel ratio of 2 counts as 32 x 32 here.
    if (!image.isNull())
        return { image.deviceIndependentSize().toSize(), cursor.hotSpot() };
    const QSize standard(32, 32);
    switch (cursor.shape()) {
    case Qt::ArrowCursor:
    case Qt::UpArrowCursor:
    case Qt::WhatsThisCursor:
    case Qt::BusyCursor:
    case Qt::PointingHandCursor:
    case Qt::DragCopyCursor:
    case Qt::DragMoveCursor:
    case Qt::DragLinkCursor:
        return { standard, QPoint(0, 0) };
    default:
        return { standard, QPoint(16, 16) };
    }
}

} // namespace

std::optional<CursorInfo> CurrentCursor()
{
    // Without an application object there is no cursor state to ask.
    if (!qApp)
        return std::nullopt;
    if (const QCursor* override = QGuiApplication::overrideCursor())
        return infoOf(*override);
    if (const QWidget* under = QApplication::widgetAt(QCursor::pos()))
        return infoOf(under->cursor());
    return infoOf(QCursor(Qt::ArrowCursor));
}

} // namespace Orvane::Platform
