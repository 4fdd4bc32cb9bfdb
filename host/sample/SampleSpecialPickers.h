#pragma once

#include "host/IfcEntityInfos.h"
#include "host/ValueLists.h"

#include <QHash>
#include <QMap>
#include <QString>

#include <functional>
#include <memory>

class QPainter;

namespace Orvane::SampleHost::Detail {

// The sample IFC schema records, per version.
QMap<int, std::shared_ptr<const Tools::IfcEntityInfos>> MakeIfcEntityInfos();
// The value lists the pickers read ("PurposeMarkImage").
void AddSpecialPickerValueLists(Tools::ValueLists& lists);
// The icons the pickers show: reference groups and file kinds, layouts, the
// pin list's fixed entries and the purpose-mark line types (16 x 16 grid).
void AddSpecialPickerGlyphs(QHash<QString, std::function<void(QPainter&)>>& glyphs);

} // namespace Orvane::SampleHost::Detail
