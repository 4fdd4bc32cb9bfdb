/*
 * Sets up the base that the line-pattern and line-width pickers build on, and repaints the box
 * when the layer's number is set.
 */
#include "Forms/Controls/valuebox/LayerItemComboBox.h"

#include "Forms/Controls/valuebox/ListPickerDetail.h"

namespace Orvane::Forms::Controls {

LayerItemComboBox::LayerItemComboBox(QWidget* parent, int width) : ValueBox(parent)
{
    PickerDetail::SetUpListPicker(*this, width);
}

LayerItemComboBox::~LayerItemComboBox() = default;

void LayerItemComboBox::SetLayerNo(std::int16_t value)
{
    layerNo = value;
    update();
}

} // namespace Orvane::Forms::Controls
