#pragma once

#include "Forms/Controls/valuebox/ValueBoxWithAliases.h"

namespace Orvane::Forms::Controls {

// The plain editable combo value box (no title).
class ComboBox : public ValueBoxWithAliases {
    Q_OBJECT
    Q_PROPERTY(int DropDownHeight READ DropDownHeight WRITE SetDropDownHeight)
    Q_CLASSINFO("DropDownHeight", "X.使用禁止")
    Q_CLASSINFO("DropDownHeight.Description", "Use DropDownMaximumHeight instead.")
    Q_PROPERTY(Orvane::Platform::ComboBoxStyle DropDownStyle READ DropDownStyle WRITE SetDropDownStyle)
    Q_CLASSINFO("DropDownStyle", "X.使用禁止")
    Q_CLASSINFO("DropDownStyle.Description", "Use Style instead.")
    Q_PROPERTY(bool FormattingEnabled READ FormattingEnabled WRITE SetFormattingEnabled)
    Q_CLASSINFO("FormattingEnabled", "X.使用禁止")
    Q_CLASSINFO("FormattingEnabled.Description", "Not used: use FormatString instead.")

public:
    explicit ComboBox(QWidget* parent = nullptr);

    using ValueBoxWithAliases::DropDownHeight;
    using ValueBoxWithAliases::DropDownStyle;
    using ValueBoxWithAliases::FormattingEnabled;
    using ValueBoxWithAliases::SetDropDownHeight;
    using ValueBoxWithAliases::SetDropDownStyle;
    using ValueBoxWithAliases::SetFormattingEnabled;
};

} // namespace Orvane::Forms::Controls
