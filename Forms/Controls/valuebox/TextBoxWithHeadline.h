#pragma once

#include "Forms/Controls/valuebox/ValueBoxWithAliases.h"

namespace Orvane::Forms::Controls {

// A text value box with a headline (title) column, 50 wide.
class TextBoxWithHeadline : public ValueBoxWithAliases {
    Q_OBJECT
    Q_PROPERTY(QString Title READ Title WRITE SetTitle)
    Q_CLASSINFO("Title", "3.タイトル")
    Q_PROPERTY(int TitleWidth READ TitleWidth WRITE SetTitleWidth)
    Q_CLASSINFO("TitleWidth", "3.タイトル")
    Q_PROPERTY(QString LabelText READ LabelText WRITE SetLabelText)
    Q_CLASSINFO("LabelText", "X.使用禁止")
    Q_CLASSINFO("LabelText.Description", "Use Title instead.")
    Q_PROPERTY(int HeadlineWidth READ HeadlineWidth WRITE SetHeadlineWidth)
    Q_CLASSINFO("HeadlineWidth", "X.使用禁止")
    Q_CLASSINFO("HeadlineWidth.Description", "Use TitleWidth instead.")

public:
    explicit TextBoxWithHeadline(QWidget* parent = nullptr);

    using ValueBoxWithAliases::HeadlineWidth;
    using ValueBoxWithAliases::LabelText;
    using ValueBoxWithAliases::SetHeadlineWidth;
    using ValueBoxWithAliases::SetLabelText;
};

} // namespace Orvane::Forms::Controls
