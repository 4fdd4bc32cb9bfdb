#pragma once

#include "host/Providers.h"
#include "host/ValueLists.h"

#include <QHash>
#include <QPainter>
#include <QString>

#include <functional>

// The sample host's part for the host dialog controls (layer thumbnails,
// add-in tiles, skinned touch controls, circuit numbers, property picking).
namespace Orvane::SampleHost::Detail {

// Icons of the status strips and the circuit types, on the 16 x 16 grid.
void AddHostDialogGlyphs(QHash<QString, std::function<void(QPainter&)>>& glyphs);
// The value list of the circuit types ("ExtendedDecoration").
void AddHostDialogValueLists(Tools::ValueLists& lists);
// Touch gestures, named cursors, the web-page opener and the property catalogue.
void AddHostDialogProviders(Application::Providers& providers);

} // namespace Orvane::SampleHost::Detail
