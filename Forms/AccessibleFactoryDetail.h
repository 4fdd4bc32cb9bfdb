#pragma once

// Private to the controls' sources: not installed, not in the umbrella header.

#include <QAccessible>
#include <QList>
#include <QObject>
#include <QString>

#include <cstddef>
#include <vector>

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

// A factory for the interface `Interface` of the control class `Control`
// (that class itself, not classes derived from it).
template <class Control, class Interface> QAccessibleInterface* FactoryOf(const QString& className, QObject* object)
{
    if (object && object->isWidgetType() && className == QLatin1String(Control::staticMetaObject.className()))
        return new Interface(static_cast<Control*>(object));
    return nullptr;
}

// The interfaces of the parts a control paints itself (cells, chips): made
// on first request and kept by index, unregistered when the control's own
// interface goes.
class PaintedParts {
public:
    PaintedParts() = default;
    PaintedParts(const PaintedParts&) = delete;
    PaintedParts& operator=(const PaintedParts&) = delete;
    ~PaintedParts()
    {
        for (QAccessible::Id id : ids_)
            QAccessible::deleteAccessibleInterface(id);
    }

    // The interface of part `index` (below `count`, the parts there are
    // now); `make(i)` creates the one of part i.
    template <class Make> QAccessibleInterface* At(int index, int count, Make make) const
    {
        if (index < 0 || index >= count)
            return nullptr;
        while (static_cast<int>(ids_.size()) <= index)
            ids_.push_back(QAccessible::registerAccessibleInterface(make(static_cast<int>(ids_.size()))));
        return QAccessible::accessibleInterface(ids_[static_cast<std::size_t>(index)]);
    }
    // The index of a part's interface, or -1 (also for a part beyond `count`).
    int IndexOf(const QAccessibleInterface* part, int count) const
    {
        for (std::size_t i = 0; i < ids_.size(); ++i)
            if (part && QAccessible::accessibleInterface(ids_[i]) == part)
                return static_cast<int>(i) < count ? static_cast<int>(i) : -1;
        return -1;
    }

private:
    mutable std::vector<QAccessible::Id> ids_;
};

} // namespace Orvane::Forms::AccessibleFactoryDetail
