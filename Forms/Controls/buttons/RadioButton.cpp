#include "Forms/Controls/buttons/RadioButton.h"

#include "Forms/Controls/buttons/LabelDetail.h"

namespace Orvane::Forms::Controls {

RadioButton::RadioButton(QWidget* parent) : QRadioButton(parent), focusable(focusPolicy())
{
}

RadioButton::RadioButton(const QString& text, QWidget* parent) : QRadioButton(text, parent), focusable(focusPolicy())
{
}

RadioButton::~RadioButton() = default;

void RadioButton::SetNoFocus(bool value)
{
    LabelDetail::SetNoFocus(*this, value, focusable);
}

} // namespace Orvane::Forms::Controls
