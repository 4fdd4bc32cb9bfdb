#pragma once

#include "Forms/Controls/valuebox/ValueBoxWithAliases.h"

namespace Orvane::Forms::Controls {

// A text value box without a title (the box is the whole control), for a
// value followed by its unit.
class TextBoxWithUnit : public ValueBoxWithAliases {
    Q_OBJECT

public:
    explicit TextBoxWithUnit(QWidget* parent = nullptr);
};

} // namespace Orvane::Forms::Controls
