/*
 * Returns the available geometry of the screen that shares the largest area with a rectangle,
 * unless a stored override answers first.
 */
#include "platform/Screens.h"

#include <QGuiApplication>
#include <QScreen>

namespace Orvane::Platform {
namespace {
QRect& overrideArea()
{
    static QRect area;
    return area;
}
} // namespace

QRect WorkingArea(const QRect& globalRect)
{
    if (!overrideArea().isEmpty())
        return overrideArea();
    if (!qGuiApp)
        return QRect();
    QScreen* best = nullptr;
    // Starting at -1 lets even a first screen without overlap be taken, with area 0.
    qint64 bestArea = -1;
    const auto screens = QGuiApplication::screens();
    for (QScreen* screen : screens) {
        const QRect common = screen->geometry().intersected(globalRect);
        const qint64 area = common.isEmpty() ? 0 : qint64(common.width()) * common.height();
        if (area > bestArea) {
            bestArea = area;
            best = screen;
        }
    }
    if (bestArea <= 0) // nowhere on a screen: the nearest one, by its centre
        best = QGuiApplication::screenAt(globalRect.center());
    // screenAt returns null for a point on no screen, so the primary screen answers then.
    if (!best)
        best = QGuiApplication::primaryScreen();
    return best ? best->availableGeometry() : QRect();
}

void SetWorkingAreaOverride(const QRect& area) { overrideArea() = area; }
QRect WorkingAreaOverride() { return overrideArea(); }

} // namespace Orvane::Platform
