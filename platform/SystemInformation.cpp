/*
 * Answers metric and font queries from the application's style, style hints and font at each call,
 * so a changed style shows at once; the plain border is a fixed pixel.
 */
#include "platform/SystemInformation.h"

#include <QApplication>
#include <QStyle>
#include <QStyleHints>

namespace Orvane::Platform {

int SystemInformation::VerticalScrollBarWidth()
{
    return QApplication::style()->pixelMetric(QStyle::PM_ScrollBarExtent);
}
int SystemInformation::HorizontalScrollBarHeight()
{
    return VerticalScrollBarWidth();
}
QSize SystemInformation::BorderSize()
{
    return QSize(1, 1);
}
QSize SystemInformation::Border3DSize()
{
    const int w = QApplication::style()->pixelMetric(QStyle::PM_DefaultFrameWidth);
    return QSize(w, w);
}
QSize SystemInformation::DragSize()
{
    const int d = QApplication::startDragDistance();
    return QSize(d, d);
}
int SystemInformation::DoubleClickTime()
{
    return QGuiApplication::styleHints()->mouseDoubleClickInterval();
}
int SystemInformation::CaretBlinkTime()
{
    // Qt's flash time is a whole on-off cycle; the blink time is one phase.
    const int t = QGuiApplication::styleHints()->cursorFlashTime();
    // A cycle of 1000 ms gives 500. Zero or less means a caret that does not flash, which halves
    // to no usable interval, so 500 is returned.
    return t > 0 ? t / 2 : 500;
}

QFont SystemFonts::DefaultFont()
{
    return QApplication::font();
}

} // namespace Orvane::Platform
