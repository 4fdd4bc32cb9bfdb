#pragma once

#include "Forms/Controls/valuebox/ValueBoxWithAliases.h"

namespace Orvane::Forms::Controls {

// A text value box with a headline (title) column, 50 wide.
class TextBoxWithHeadline : public ValueBoxWithAliases {
    Q_OBJECT

public:
    explicit TextBoxWithHeadline(QWidget* parent = nullptr);

    using ValueBoxWithAliases::HeadlineWidth;
    using ValueBoxWithAliases::LabelText;
    using ValueBoxWithAliases::SetHeadlineWidth;
    using ValueBoxWithAliases::SetLabelText;
};

} // namespace Orvane::Forms::Controls
