#pragma once

#include <QList>
#include <QString>

namespace Orvane::Tools {

struct WidthItem {
    QString Name;
    double Width = 0.0; // drawn thickness in millimetres
};

// The indexed line-width table, numbered 1..Count(); 0 is by-layer.
class Widths {
public:
    Widths() = default;
    explicit Widths(QList<WidthItem> items) : items_(std::move(items)) {}

    int Count() const { return static_cast<int>(items_.size()); }
    const WidthItem& Item(int index) const;
    void Add(const WidthItem& item) { items_.append(item); }
    bool IsEnableIndex(int index) const;

private:
    QList<WidthItem> items_;
};

} // namespace Orvane::Tools
