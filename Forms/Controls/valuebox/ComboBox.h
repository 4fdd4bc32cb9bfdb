/*
 * Narrows a general value box to a plain combo and widens access to selected base members through
 * using-declarations, adding no state of its own.
 */
#pragma once

#include "Forms/Controls/valuebox/ValueBoxWithAliases.h"

namespace Orvane::Forms::Controls {

// The plain editable combo value box (no title).
class ComboBox : public ValueBoxWithAliases {
    Q_OBJECT

public:
    // Explicit, so a widget pointer never converts silently into a combo.
    explicit ComboBox(QWidget* parent = nullptr);

    using ValueBoxWithAliases::DropDownHeight;
    using ValueBoxWithAliases::DropDownStyle;
    using ValueBoxWithAliases::FormattingEnabled;
    using ValueBoxWithAliases::SetDropDownHeight;
    using ValueBoxWithAliases::SetDropDownStyle;
    using ValueBoxWithAliases::SetFormattingEnabled;
};

} // namespace Orvane::Forms::Controls
