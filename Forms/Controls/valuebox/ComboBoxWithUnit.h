#pragma once

#include "Forms/Controls/valuebox/ValueBoxWithAliases.h"

namespace Orvane::Forms::Controls {

// An editable combo value box without a title (the box is the whole control),
// for a value followed by its unit.
class ComboBoxWithUnit : public ValueBoxWithAliases {
    Q_OBJECT
    Q_PROPERTY(QStringList SubTexts READ SubTexts WRITE SetSubTexts)
    Q_CLASSINFO("SubTexts", "X.使用禁止")
    Q_CLASSINFO("SubTexts.Description", "Use SuffixTexts instead.")
    Q_PROPERTY(int DropDownHeight READ DropDownHeight WRITE SetDropDownHeight)
    Q_CLASSINFO("DropDownHeight", "X.使用禁止")
    Q_CLASSINFO("DropDownHeight.Description", "Use DropDownMaximumHeight instead.")
    Q_PROPERTY(Orvane::Platform::ComboBoxStyle DropDownStyle READ DropDownStyle WRITE SetDropDownStyle)
    Q_CLASSINFO("DropDownStyle", "X.使用禁止")
    Q_CLASSINFO("DropDownStyle.Description", "Use Style instead.")
    Q_PROPERTY(bool AutoUpdateDropDownWidth READ AutoUpdateDropDownWidth WRITE SetAutoUpdateDropDownWidth)
    Q_CLASSINFO("AutoUpdateDropDownWidth", "X.使用禁止")
    Q_CLASSINFO("AutoUpdateDropDownWidth.Description", "Not used: the list is measured at every opening.")
    Q_PROPERTY(bool FormattingEnabled READ FormattingEnabled WRITE SetFormattingEnabled)
    Q_CLASSINFO("FormattingEnabled", "X.使用禁止")
    Q_CLASSINFO("FormattingEnabled.Description", "Not used: use FormatString instead.")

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
