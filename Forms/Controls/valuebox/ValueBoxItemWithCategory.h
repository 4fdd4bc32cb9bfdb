#pragma once

#include <QMetaType>
#include <QString>

namespace Orvane::Forms::Controls {

// A value box item that belongs to a category. The list drop-down of a box
// whose first item is one of these shows a category selector above the
// items; every item of such a box must then be one.
class ValueBoxItemWithCategory {
public:
    ValueBoxItemWithCategory() = default;
    ValueBoxItemWithCategory(
        const QString& category, const QString& name, const QString& value, const QString& displayText);
    ValueBoxItemWithCategory(const QString& category, const QString& name, const QString& value);

    QString Category;
    QString Name;
    QString Value;
    // Shown instead of "name(category)" when not empty.
    QString DisplayText;

    friend bool operator==(const ValueBoxItemWithCategory&, const ValueBoxItemWithCategory&) = default;
};

} // namespace Orvane::Forms::Controls

Q_DECLARE_METATYPE(Orvane::Forms::Controls::ValueBoxItemWithCategory)
