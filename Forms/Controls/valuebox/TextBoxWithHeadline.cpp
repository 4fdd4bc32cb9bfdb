/*
 * Fixes the arguments that make a ValueBoxWithAliases a text box with a headline.
 */
#include "Forms/Controls/valuebox/TextBoxWithHeadline.h"

namespace Orvane::Forms::Controls {

TextBoxWithHeadline::TextBoxWithHeadline(QWidget* parent)
    : ValueBoxWithAliases(parent, ValueBoxStyle::TextBox, false, 50)
{
}

} // namespace Orvane::Forms::Controls
