/*
 * Starts the image picker as box only, 120 by 20 scaled to the device.
 */
#include "Forms/Controls/valuebox/ImageComboBox.h"

#include "host/DpiHelper.h"

namespace Orvane::Forms::Controls {

ImageComboBox::ImageComboBox(QWidget* parent) : ImageItemComboBox(parent)
{
    SetBoxOnly(true);
    resize(Application::DpiHelper::ToDevice(QSize(120, 20)));
}

} // namespace Orvane::Forms::Controls
