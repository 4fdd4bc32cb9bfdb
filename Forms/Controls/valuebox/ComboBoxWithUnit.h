#pragma once

#include "Forms/Controls/valuebox/ValueBoxWithAliases.h"

namespace Orvane::Forms::Controls {

// An editable combo value box without a title (the box is the whole control),
// for a value followed by its unit.
class ComboBoxWithUnit : public ValueBoxWithAliases {
    Q_OBJECT

public:
    explicit ComboBoxWithUnit(QWidget* parent = nullptr);

    using ValueBoxWithAliases::AutoUpdateDropDownWidth;
    using ValueBoxWithAliases::DropDownHeight;
    using ValueBoxWithAliases::DropDownStyle;
    using ValueBoxWithAliases::FormattingEnabled;
    using ValueBoxWithAliases::SetAutoUpdateDropDownWidth;
    using ValueBoxWithAliases::SetDropDownHeight;
    using ValueBoxWithAliases::SetDropDownStyle;
    using ValueBoxWithAliases::SetFormattingEnabled;
    using ValueBoxWithAliases::SetSubTexts;
    using ValueBoxWithAliases::SubTexts;
};

} // namespace Orvane::Forms::Controls
