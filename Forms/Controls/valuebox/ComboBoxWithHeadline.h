#pragma once

#include "Forms/Controls/valuebox/ValueBoxWithAliases.h"

namespace Orvane::Forms::Controls {

// An editable combo value box with a headline (title) column, 50 wide.
// IndexOf finds a value (as IndexOfValue does), never a display text.
class ComboBoxWithHeadline : public ValueBoxWithAliases {
    Q_OBJECT

public:
    explicit ComboBoxWithHeadline(QWidget* parent = nullptr);

    using ValueBoxWithAliases::AutoUpdateDropDownWidth;
    using ValueBoxWithAliases::DropDownHeight;
    using ValueBoxWithAliases::DropDownStyle;
    using ValueBoxWithAliases::EmptyText;
    using ValueBoxWithAliases::FormattingEnabled;
    using ValueBoxWithAliases::HeadlineWidth;
    using ValueBoxWithAliases::LabelText;
    using ValueBoxWithAliases::SetAutoUpdateDropDownWidth;
    using ValueBoxWithAliases::SetDropDownHeight;
    using ValueBoxWithAliases::SetDropDownStyle;
    using ValueBoxWithAliases::SetEmptyText;
    using ValueBoxWithAliases::SetFormattingEnabled;
    using ValueBoxWithAliases::SetHeadlineWidth;
    using ValueBoxWithAliases::SetLabelText;
    using ValueBoxWithAliases::SetSubTexts;
    using ValueBoxWithAliases::SubTexts;
    using ValueBoxWithAliases::UpdateDropDownWidth;

    // The first index whose item value is `value`; -1 for none.
    int IndexOf(const QString& value) const { return IndexOfValue(value); }

signals:
    // Raised with SelectedIndexChanged (after its handlers), for the handlers
    // of the old name.
    void SelectedValueChanged();

protected:
    void OnSelectedIndexChanged() override;
};

} // namespace Orvane::Forms::Controls
