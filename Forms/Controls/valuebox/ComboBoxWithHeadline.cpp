#include "Forms/Controls/valuebox/ComboBoxWithHeadline.h"

#include "host/DpiHelper.h"

#include <QPointer>

namespace Orvane::Forms::Controls {

ComboBoxWithHeadline::ComboBoxWithHeadline(QWidget* parent) : ValueBoxWithAliases(parent)
{
    ValueBox::SetStyle(ValueBoxStyle::ComboBox);
    ValueBox::SetBoxOnly(false);
    ValueBox::SetTitleWidth(Application::DpiHelper::ToDevice(50));
    SetDesignDefaultsForDropDown(true);
}

void ComboBoxWithHeadline::OnSelectedIndexChanged()
{
    QPointer<ComboBoxWithHeadline> self(this);
    ValueBox::OnSelectedIndexChanged();
    if (self)
        emit SelectedValueChanged();
}

} // namespace Orvane::Forms::Controls
