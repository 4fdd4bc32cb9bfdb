/*
 * Converts lengths with one process-wide scale factor. Results are plain values, so sizes and
 * fonts computed before a SetScale call keep the old scale.
 */
#include "host/DpiHelper.h"

#include <QApplication>
#include <QWidget>

#include <atomic>
#include <cmath>
#include <limits>

namespace Orvane::Application {
namespace {
double& scaleFactor()
{
    static double factor = 1.0;
    return factor;
}

int scaled(int n)
{
    // The product is clamped while still a double, because casting an out-of-range double to int
    // is undefined. Halves round away from zero: 3 at 1.5 is 4.5 and becomes 5.
    const double v = std::round(n * scaleFactor());
    if (v >= std::numeric_limits<int>::max())
        return std::numeric_limits<int>::max();
    if (v <= std::numeric_limits<int>::min())
        return std::numeric_limits<int>::min();
    return static_cast<int>(v);
}
} // namespace

int DpiHelper::ToDevice(int n)
{
    return scaleFactor() == 1.0 ? n : scaled(n);
}
QSize DpiHelper::ToDevice(const QSize& s)
{
    return QSize(ToDevice(s.width()), ToDevice(s.height()));
}
QPoint DpiHelper::ToDevice(const QPoint& p)
{
    return QPoint(ToDevice(p.x()), ToDevice(p.y()));
}
QRect DpiHelper::ToDevice(const QRect& r)
{
    return QRect(ToDevice(r.topLeft()), ToDevice(r.size()));
}
double DpiHelper::ToDevice(double n)
{
    return n * scaleFactor();
}

int DpiHelper::ToLogical(int n)
{
    return scaleFactor() == 1.0 ? n : static_cast<int>(std::round(n / scaleFactor()));
}

double DpiHelper::Scale()
{
    return scaleFactor();
}

// A rejected factor leaves the previous one in force; the negated comparison also rejects NaN.
void DpiHelper::SetScale(double factor)
{
    // Non-positive or absurd factors would turn every length into nonsense.
    if (!(factor > 0.0) || factor > 16.0)
        return;
    scaleFactor() = factor;
}

int DpiHelper::DeviceDpi()
{
    return static_cast<int>(std::round(96.0 * scaleFactor()));
}

int DpiHelper::LogicalDpi()
{
    return 96;
}

void DpiHelper::SetupDefaultFont(QWidget* form)
{
    if (form)
        form->setFont(DefaultFont());
}

QFont DpiHelper::DefaultFont()
{
    QFont font = QApplication::font();
    // The host's UI font is given at 96 DPI; follow the host scale.
    if (scaleFactor() != 1.0) {
        // QFont reports a pixel size of -1 when the font was set in points, so the unit in use is
        // the one scaled.
        if (font.pixelSize() > 0)
            font.setPixelSize(ToDevice(font.pixelSize()));
        else
            font.setPointSizeF(font.pointSizeF() * scaleFactor());
    }
    return font;
}

} // namespace Orvane::Application
