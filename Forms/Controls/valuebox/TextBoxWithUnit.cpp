/*
 * Passes true and -1 where the headline variant passes false and 50.
 */
#include "Forms/Controls/valuebox/TextBoxWithUnit.h"

namespace Orvane::Forms::Controls {

TextBoxWithUnit::TextBoxWithUnit(QWidget* parent) : ValueBoxWithAliases(parent, ValueBoxStyle::TextBox, true, -1)
{
}

} // namespace Orvane::Forms::Controls
