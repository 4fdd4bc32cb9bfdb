#pragma once

#include <QFont>
#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

namespace Orvane::Application {

// Converts lengths given in logical pixels at 96 DPI into device pixels.
// The factor is the host's (the sample host lets tests set it); 1 by default,
// because Qt already maps logical to physical pixels through the device pixel
// ratio of high-DPI screens.
class DpiHelper {
public:
    static int ToDevice(int n);
    static QSize ToDevice(const QSize& s);
    static QPoint ToDevice(const QPoint& p);
    static QRect ToDevice(const QRect& r);
    static double ToDevice(double n);

    // The reverse conversion (device to logical), used when a size is stored.
    static int ToLogical(int n);

    static double Scale();
    static void SetScale(double factor);
    // 96 x Scale().
    static int DeviceDpi();
    // The resolution logical pixels are given at: 96.
    static int LogicalDpi();

    // Gives a form the host's user-interface font.
    static void SetupDefaultFont(QWidget* form);
    // That font: the application's, following the host scale.
    static QFont DefaultFont();
};

} // namespace Orvane::Application
