#pragma once

#include <QList>
#include <QMap>
#include <QString>
#include <QVector>

#include <cstdint>

namespace Orvane::Tools {

struct PatternItem {
    std::int16_t ID = 0;
    QString Name;
    QVector<double> Pattern; // dash and gap lengths in millimetres, dash first; empty = solid
};

// The standard line patterns, numbered from 1.
class StandardPatterns {
public:
    int Count() const { return static_cast<int>(items_.size()); }
    // Pattern numbers in display order.
    QList<std::int16_t> GetSortedNumbers() const;
    bool IsEnableIndex(int number) const { return items_.contains(static_cast<std::int16_t>(number)); }
    const PatternItem* Find(std::int16_t number) const;
    void Add(const PatternItem& item);

private:
    QMap<std::int16_t, PatternItem> items_;
    QList<std::int16_t> order_;
};

// User-defined patterns.
class CustomPatternList {
public:
    const QList<PatternItem>& Values() const { return items_; }
    const PatternItem* Find(std::int16_t id) const;
    void Add(const PatternItem& item) { items_.append(item); }

private:
    QList<PatternItem> items_;
};

class PatternsEx {
public:
    StandardPatterns& Patterns() { return standard_; }
    const StandardPatterns& Patterns() const { return standard_; }
    CustomPatternList& CustomPatterns() { return custom_; }
    const CustomPatternList& CustomPatterns() const { return custom_; }

    bool Contains(int number) const;
    // The standard or custom pattern with that number; an empty item otherwise.
    const PatternItem& Item(int number) const;

private:
    StandardPatterns standard_;
    CustomPatternList custom_;
};

} // namespace Orvane::Tools
