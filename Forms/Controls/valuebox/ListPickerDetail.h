#pragma once

// Private to the pickers' sources: not installed, not in the umbrella header.

#include "Forms/Controls/valuebox/PickerAccessibleDetail.h"
#include "Forms/Controls/valuebox/ValueBox.h"
#include "host/DpiHelper.h"

#include <QSize>

namespace Orvane::Forms::Controls::PickerDetail {

// Sets a picker up as a box-only list combo box, `width` logical pixels
// wide and 20 high, that reads to accessibility tools with its value.
inline void SetUpListPicker(ValueBox& box, int width)
{
    InstallAccessibleFactory();
    box.SetStyle(ValueBoxStyle::ListComboBox);
    box.SetBoxOnly(true);
    box.resize(Application::DpiHelper::ToDevice(QSize(width, 20)));
}

} // namespace Orvane::Forms::Controls::PickerDetail
