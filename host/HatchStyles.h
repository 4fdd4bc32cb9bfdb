#pragma once

#include <QList>
#include <QMap>
#include <QString>

namespace Orvane::Tools {

struct HatchStyle {
    int Number = 0;
    QString Name;
    double Angle = 0.0;   // degrees of the first line family
    double Spacing = 0.0; // millimetres between lines
    bool Cross = false;   // a second family at right angles
};

class HatchStyles {
public:
    QList<int> Keys() const { return items_.keys(); }
    bool Contains(int number) const { return items_.contains(number); }
    // The style for a number, or an empty style.
    const HatchStyle& Item(int number) const;
    void Add(const HatchStyle& style) { items_.insert(style.Number, style); }
    int Count() const { return static_cast<int>(items_.size()); }

private:
    QMap<int, HatchStyle> items_;
};

} // namespace Orvane::Tools
