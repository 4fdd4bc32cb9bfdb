#include "Forms/Controls/valuebox/ComboBox.h"

namespace Orvane::Forms::Controls {

ComboBox::ComboBox(QWidget* parent) : ValueBoxWithAliases(parent)
{
    ValueBox::SetStyle(ValueBoxStyle::ComboBox);
    ValueBox::SetBoxOnly(true);
    ValueBox::SetTitleWidth(-1);
}

} // namespace Orvane::Forms::Controls
