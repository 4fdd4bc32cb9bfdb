#pragma once

#include <QList>
#include <QString>
#include <QVector>

#include <cstdint>

namespace Orvane::Tools {

// An article mark of an electrical wiring line: the conductor-count strokes
// drawn across the line, in groups, with a subscript.
struct ArticleMarkInfo {
    // An empty conduit: an open arc instead of strokes.
    bool EmptyPlumbing = false;
    // Stroke counts, one per group.
    QVector<std::int16_t> PowerLines;
    QVector<std::int16_t> EarthLines;
    QString Subscript;
    // The row's name in a list of marks.
    QString Name;
};

} // namespace Orvane::Tools
