#pragma once

#include "host/Colors.h"
#include "host/Commands.h"
#include "host/HatchStyles.h"
#include "host/Patterns.h"
#include "host/RGBColorNames.h"
#include "host/TextFormatSetting.h"
#include "host/ValueLists.h"
#include "host/Widths.h"

namespace Orvane::SampleHost::Detail {

Tools::Colors MakeColors();
Tools::Widths MakeWidths();
Tools::PatternsEx MakePatterns();
Tools::HatchStyles MakeHatchStyles();
Tools::ValueLists MakeValueLists();
// Adds the value lists the attribute pickers read (the edge mark labels).
void AddPickerValueLists(Tools::ValueLists& lists);
Tools::RGBColorNames MakeRGBColorNames();
Tools::CommandInfos MakeCommandInfos();
// The text format controls' lists and the named formats and styles.
void AddTextFormatValueLists(Tools::ValueLists& lists);
Tools::TextFormatSettings MakeTextFormatSettings();
Tools::MeasureStyleSettings MakeMeasureStyleSettings();

} // namespace Orvane::SampleHost::Detail
