#pragma once

#include "Forms/Controls/valuebox/TextBoxWithUnit.h"

namespace Orvane::Forms::Controls {

// The plain text value box: a TextBoxWithUnit under the name forms use most.
class TextBox : public TextBoxWithUnit {
    Q_OBJECT

public:
    explicit TextBox(QWidget* parent = nullptr) : TextBoxWithUnit(parent) { }
};

} // namespace Orvane::Forms::Controls
