#include "Forms/Controls/valuebox/TextBoxWithHeadline.h"

#include "host/DpiHelper.h"

namespace Orvane::Forms::Controls {

TextBoxWithHeadline::TextBoxWithHeadline(QWidget* parent) : ValueBoxWithAliases(parent)
{
    ValueBox::SetStyle(ValueBoxStyle::TextBox);
    ValueBox::SetBoxOnly(false);
    ValueBox::SetTitleWidth(Application::DpiHelper::ToDevice(50));
}

} // namespace Orvane::Forms::Controls
