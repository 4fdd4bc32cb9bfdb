#pragma once

// The host facade and its data types in one include.
#include "host/ArticleMarkInfo.h"
#include "host/Colors.h"
#include "host/Commands.h"
#include "host/ConstructDivisionSetting.h"
#include "host/DpiHelper.h"
#include "host/HatchStyles.h"
#include "host/Images.h"
#include "host/Interfaces.h"
#include "host/MathFunctions.h"
#include "host/Patterns.h"
#include "host/Providers.h"
#include "host/RGBColorNames.h"
#include "host/Services.h"
#include "host/SettingsProvider.h"
#include "host/ValueLists.h"
#include "host/Widths.h"
