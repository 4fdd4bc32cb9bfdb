/*
 * Sets up the headline layout and repeats each index change under a second signal.
 */
#include "Forms/Controls/valuebox/ComboBoxWithHeadline.h"

#include <QPointer>

namespace Orvane::Forms::Controls {

ComboBoxWithHeadline::ComboBoxWithHeadline(QWidget* parent)
    : ValueBoxWithAliases(parent, ValueBoxStyle::ComboBox, false, 50)
{
    SetDesignDefaultsForDropDown(true);
}

void ComboBoxWithHeadline::OnSelectedIndexChanged()
{
    // Handlers run by the base call may delete this control, so emitting needs the check.
    QPointer<ComboBoxWithHeadline> self(this);
    ValueBox::OnSelectedIndexChanged();
    if (self)
        emit SelectedValueChanged();
}

} // namespace Orvane::Forms::Controls
