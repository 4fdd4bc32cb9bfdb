/*
 * Fixes the style and layout arguments its base class needs.
 */
#include "Forms/Controls/valuebox/ComboBox.h"

namespace Orvane::Forms::Controls {

ComboBox::ComboBox(QWidget* parent) : ValueBoxWithAliases(parent, ValueBoxStyle::ComboBox, true, -1)
{
}

} // namespace Orvane::Forms::Controls
