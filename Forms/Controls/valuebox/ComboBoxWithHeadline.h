#pragma once

#include "Forms/Controls/valuebox/ValueBoxWithAliases.h"

namespace Orvane::Forms::Controls {

// An editable combo value box with a headline (title) column, 50 wide.
// IndexOf finds a value (as IndexOfValue does), never a display text.
class ComboBoxWithHeadline : public ValueBoxWithAliases {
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
    Q_PROPERTY(QString EmptyText READ EmptyText WRITE SetEmptyText)
    Q_CLASSINFO("EmptyText", "X.使用禁止")
    Q_CLASSINFO("EmptyText.Description", "Use EmptyValueDispleyText instead.")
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
