#pragma once

#include <QColor>
#include <QList>
#include <QString>

namespace Orvane::Tools {

struct ColorItem {
    QColor Color;
    QString Name;
};

// The indexed CAD colour table. Entries are numbered 1..Count(); number 0 is
// the by-layer value and is never an entry.
class Colors {
public:
    Colors() = default;
    explicit Colors(QList<ColorItem> items) : items_(std::move(items)) {}

    int Count() const { return static_cast<int>(items_.size()); }
    // The entry for a number; an empty entry (invalid colour, empty name) for
    // numbers that are not entries.
    const ColorItem& Item(int index) const;
    void SetItem(int index, const ColorItem& item);
    void Add(const ColorItem& item) { items_.append(item); }
    bool IsEnableIndex(int index) const;
    // The first number whose colour is exactly `color`, or -1.
    int IndexOfColor(const QColor& color) const;

private:
    QList<ColorItem> items_;
};

} // namespace Orvane::Tools
