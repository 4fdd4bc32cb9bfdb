#pragma once

#include <QList>
#include <QStringList>

namespace Orvane::Forms::Controls {

// The recent heights of a height input: at most 10, oldest first, each at
// most once. Heights that are not finite numbers are refused.
class HeightHistory {
public:
    static constexpr int kMaxCount = 10;

    // Moves h to the newest place (dropping the oldest beyond 10); false when
    // h was refused.
    bool Add(double h);
    void Clear() { heights.clear(); }
    // The heights in the given order, the last 10 of them (non-finite ones
    // left out); none at all gives the single height 0.
    void Set(const QList<double>& values);
    QList<double> Values() const { return heights; }
    // The item texts: the heights in descending order, in the general form
    // of the current locale (2500 gives "2500").
    QStringList ItemTexts() const;

private:
    QList<double> heights;
};

} // namespace Orvane::Forms::Controls
