#include "platform/SystemColors.h"

#include <QGuiApplication>
#include <QPalette>

namespace Orvane::Platform {

namespace {
QColor role(QPalette::ColorRole r, QPalette::ColorGroup g = QPalette::Active)
{
    return QGuiApplication::palette().color(g, r);
}
} // namespace

QColor SystemColors::Control()
{
    return role(QPalette::Button);
}
QColor SystemColors::ControlText()
{
    return role(QPalette::ButtonText);
}
QColor SystemColors::ControlDark()
{
    return role(QPalette::Dark);
}
QColor SystemColors::ControlDarkDark()
{
    return role(QPalette::Shadow);
}
QColor SystemColors::ControlLight()
{
    return role(QPalette::Midlight);
}
QColor SystemColors::ControlLightLight()
{
    return role(QPalette::Light);
}
QColor SystemColors::GrayText()
{
    return role(QPalette::Text, QPalette::Disabled);
}
QColor SystemColors::Window()
{
    return role(QPalette::Base);
}
QColor SystemColors::WindowText()
{
    return role(QPalette::Text);
}
QColor SystemColors::Highlight()
{
    return role(QPalette::Highlight);
}
QColor SystemColors::HighlightText()
{
    return role(QPalette::HighlightedText);
}
QColor SystemColors::HotTrack()
{
    return role(QPalette::Link);
}
QColor SystemColors::Info()
{
    return role(QPalette::ToolTipBase);
}
QColor SystemColors::InfoText()
{
    return role(QPalette::ToolTipText);
}
QColor SystemColors::WindowFrame()
{
    return role(QPalette::Shadow);
}
// Qt's menus are drawn on the window colour with the window text colour.
QColor SystemColors::Menu()
{
    return role(QPalette::Window);
}
QColor SystemColors::MenuText()
{
    return role(QPalette::WindowText);
}

QColor SystemColors::ActiveCaption()
{
    // The palette has no caption colour; a light tint of the highlight on the
    // window background follows the theme as a caption does.
    const QColor h = role(QPalette::Highlight);
    const QColor b = role(QPalette::Base);
    auto mix = [](int a, int c) { return (a * 2 + c * 3) / 5; };
    return QColor(mix(h.red(), b.red()), mix(h.green(), b.green()), mix(h.blue(), b.blue()));
}

} // namespace Orvane::Platform
