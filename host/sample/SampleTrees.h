#pragma once

#include "host/Providers.h"

namespace Orvane::SampleHost::Detail {

// The catalogue value lists of every language (the hidden catalogue folders).
QMap<int, std::shared_ptr<Tools::ValueLists>> MakeLanguageValueLists();

} // namespace Orvane::SampleHost::Detail
