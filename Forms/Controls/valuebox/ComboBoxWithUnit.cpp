#include "Forms/Controls/valuebox/ComboBoxWithUnit.h"

namespace Orvane::Forms::Controls {

ComboBoxWithUnit::ComboBoxWithUnit(QWidget* parent) : ValueBoxWithAliases(parent)
{
    ValueBox::SetStyle(ValueBoxStyle::ComboBox);
    ValueBox::SetBoxOnly(true);
    ValueBox::SetTitleWidth(-1);
}

} // namespace Orvane::Forms::Controls
