/*
 * Supplies the radio button's constructors, which only pass their arguments to the IndicatorButton
 * base, and its destructor.
 */
#include "Forms/Controls/buttons/RadioButton.h"

namespace Orvane::Forms::Controls {

RadioButton::RadioButton(QWidget* parent) : IndicatorButton(parent)
{
}

RadioButton::RadioButton(const QString& text, QWidget* parent) : IndicatorButton(text, parent)
{
}

RadioButton::~RadioButton() = default;

} // namespace Orvane::Forms::Controls
