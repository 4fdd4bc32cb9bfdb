#pragma once

#include <QColor>
#include <QList>
#include <QString>

namespace Orvane::Tools {

// A layer of the drawing: its path name (\folder\...\layer; a trailing
// backslash names a folder), colour and place among sibling layers.
struct LayerInfo {
    QString Name;
    QColor Color;
    int Order = 0;
};

} // namespace Orvane::Tools
