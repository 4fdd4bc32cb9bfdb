/*
 * Passes construction on, with or without a text, to IndicatorButton, which implements the
 * declared properties.
 */
#include "Forms/Controls/buttons/CheckBox.h"

namespace Orvane::Forms::Controls {

CheckBox::CheckBox(QWidget* parent) : IndicatorButton(parent)
{
}

CheckBox::CheckBox(const QString& text, QWidget* parent) : IndicatorButton(text, parent)
{
}

CheckBox::~CheckBox() = default;

} // namespace Orvane::Forms::Controls
