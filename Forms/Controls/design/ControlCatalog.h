#pragma once

#include <QList>
#include <QSize>
#include <QString>

#include <functional>

class QWidget;
struct QMetaObject;

namespace Orvane::Forms::Controls {

// The controls a host places on its forms, as a form designer offers them:
// the one list the Designer plugin, the .ui support and the tests read.
struct ControlInfo {
    const QMetaObject* metaObject = nullptr;
    QString header; // include path as installed, "Forms/Controls/buttons/FlatButton.h"
    QString family; // "Buttons", "Value boxes", ...
    QString toolTip; // one line for the widget box
    QSize defaultSize; // at 96 DPI
    // Takes child widgets in a form designer (the split container in its two
    // panels' pages).
    bool container = false;
    std::function<QWidget*(QWidget* parent)> create;

    // The class name as forms store it, "Orvane::Forms::Controls::FlatButton".
    QString ClassName() const;
    // The name without namespaces, "FlatButton".
    QString ShortName() const;
};

class ControlCatalog {
public:
    // Every public control, grouped by family in the order the gallery shows them.
    static const QList<ControlInfo>& Controls();
    // The entry of a class (qualified or short name); nullptr when unknown.
    static const ControlInfo* Find(const QString& className);

    // The design-time category a control declares for one of its properties
    // (its class info under the property's name, the nearest class first);
    // empty when it declares none.
    static QString Category(const QMetaObject& metaObject, const char* property);
    // Properties inherited from the window system that must not be used.
    static bool IsForbiddenCategory(const QString& category);
};

} // namespace Orvane::Forms::Controls
