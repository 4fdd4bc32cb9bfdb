/*
 * Passes the same base arguments as ComboBox, leaving behaviour to the base.
 */
#include "Forms/Controls/valuebox/ComboBoxWithUnit.h"

namespace Orvane::Forms::Controls {

ComboBoxWithUnit::ComboBoxWithUnit(QWidget* parent) : ValueBoxWithAliases(parent, ValueBoxStyle::ComboBox, true, -1)
{
}

} // namespace Orvane::Forms::Controls
