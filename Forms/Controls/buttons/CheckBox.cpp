#include "Forms/Controls/buttons/CheckBox.h"

#include "Forms/Controls/buttons/LabelDetail.h"

namespace Orvane::Forms::Controls {

CheckBox::CheckBox(QWidget* parent) : QCheckBox(parent), focusable(focusPolicy())
{
}

CheckBox::CheckBox(const QString& text, QWidget* parent) : QCheckBox(text, parent), focusable(focusPolicy())
{
}

CheckBox::~CheckBox() = default;

void CheckBox::SetNoFocus(bool value)
{
    LabelDetail::SetNoFocus(*this, value, focusable);
}

} // namespace Orvane::Forms::Controls
