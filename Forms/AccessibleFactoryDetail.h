#pragma once

// Private to the controls' sources: not installed, not in the umbrella header.

#include <QAccessible>
#include <QAccessibleInterface>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <QWindow>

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

// The base of the interface of one part a control paints itself (a cell, a
// chip): a leaf, part `index_` of `owner_`, a child of the owner's own
// interface; invalid once the owner is gone.
template <class Owner> class PaintedPart : public QAccessibleInterface {
public:
    PaintedPart(Owner* owner, int index) : owner_(owner), index_(index) { }

    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return owner_ ? owner_->window()->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override
    {
        return owner_ ? QAccessible::queryAccessibleInterface(owner_.data()) : nullptr;
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    void setText(QAccessible::Text, const QString&) override { }

protected:
    QPointer<Owner> owner_;
    int index_;
};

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
