/*
 * Keeps a short list of heights in order of age and turns it into sorted, locale-formatted item
 * texts. Storage order decides which height is dropped; display order exists only in the texts.
 */
#include "Forms/Controls/panels/HeightHistory.h"

#include <QLocale>

#include <algorithm>
#include <cmath>
#include <functional>

namespace Orvane::Forms::Controls {

bool HeightHistory::Add(double h)
{
    if (!std::isfinite(h))
        return false;
    // Removing before appending moves a repeated height to the end: 10, 20 and then 10 gives 20,
    // 10.
    heights.removeAll(h);
    heights.append(h);
    while (heights.size() > kMaxCount)
        heights.removeFirst();
    return true;
}

void HeightHistory::Set(const QList<double>& values)
{
    heights.clear();
    for (double v : values) {
        if (std::isfinite(v))
            heights.append(v);
    }
    if (heights.isEmpty())
        heights.append(0.0);
    while (heights.size() > kMaxCount)
        heights.removeFirst();
}

QStringList HeightHistory::ItemTexts() const
{
    // Sorts a copy, because the stored order tells which height is oldest.
    QList<double> sorted = heights;
    std::sort(sorted.begin(), sorted.end(), std::greater<double>());
    QStringList texts;
    const QLocale locale;
    for (double v : sorted) {
        QString text = locale.toString(v, 'g', QLocale::FloatingPointShortest);
        // No group separators in a value the box reads back.
        text.remove(locale.groupSeparator());
        texts.append(text);
    }
    return texts;
}

} // namespace Orvane::Forms::Controls
