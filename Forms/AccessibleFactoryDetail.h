#pragma once

// Private to the controls' sources: not installed, not in the umbrella header.

#include <QAccessible>
#include <QList>

namespace Orvane::Forms::AccessibleFactoryDetail {

// Installs an accessibility factory the first time a control asks for it;
// later calls with the same factory do nothing.
inline void InstallOnce(QAccessible::InterfaceFactory factory)
{
    static QList<QAccessible::InterfaceFactory> installed;
    if (installed.contains(factory))
        return;
    installed.append(factory);
    QAccessible::installFactory(factory);
}

} // namespace Orvane::Forms::AccessibleFactoryDetail
