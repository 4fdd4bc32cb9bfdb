#include "Forms/Controls/valuebox/TextBoxWithUnit.h"

namespace Orvane::Forms::Controls {

TextBoxWithUnit::TextBoxWithUnit(QWidget* parent) : ValueBoxWithAliases(parent)
{
    ValueBox::SetStyle(ValueBoxStyle::TextBox);
    ValueBox::SetBoxOnly(true);
    ValueBox::SetTitleWidth(-1);
}

} // namespace Orvane::Forms::Controls
