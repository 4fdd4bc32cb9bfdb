#pragma once

#include "Forms/Controls/valuebox/ValueBox.h"
#include "platform/Enums.h"

#include <QString>
#include <QStringList>

namespace Orvane::Forms::Controls {

// The base of the value boxes with preset styles that also answer to the
// property names of the earlier controls they replace, so that form layouts
// written for those still load. Each variant makes public the old names it
// had; at run time an old name is the new property under another name.
//
// In a form designer (DesignMode) the old names read their defaults, so that
// they are not written back into layouts, and a layout's old name wins: once
// LabelText, HeadlineWidth, EmptyText or Text has been written there, the
// designer's writes to Title, TitleWidth, EmptyValueDispleyText or Value are
// ignored.
//
// The old names are declared as properties here once, for every variant, so
// that a layout loader finds them by name; in C++ each variant makes public
// only the ones its earlier control had.
class ValueBoxWithAliases : public ValueBox {
    Q_OBJECT
    Q_PROPERTY(QString Value READ Value WRITE SetValue NOTIFY ValueChanged)
    Q_CLASSINFO("Value", "4.値")
    Q_PROPERTY(QString Text READ Text WRITE SetText)
    Q_CLASSINFO("Text", "4.値")
    Q_PROPERTY(QString EmptyValueDispleyText READ EmptyValueDispleyText WRITE SetEmptyValueDispleyText)
    Q_CLASSINFO("EmptyValueDispleyText", "4.値")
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
    // A box of the given style, box-only flag and title width (-1 or a
    // logical width, scaled here).
    ValueBoxWithAliases(QWidget* parent, ValueBoxStyle style, bool boxOnly, int titleWidth);

    bool DesignMode() const { return designMode; }
    void SetDesignMode(bool value) { designMode = value; }

    // The value box's setters, with the designer's rule above (the getters
    // are the value box's; Text reads empty in the designer).
    void SetValue(const QString& value);
    QString Text() const;
    void SetText(const QString& value);
    void SetTitle(const QString& value);
    void SetTitleWidth(int value);
    void SetEmptyValueDispleyText(const QString& value);

protected:
    // The old names; a variant makes public those it has.
    QString LabelText() const;
    void SetLabelText(const QString& value);
    int HeadlineWidth() const;
    void SetHeadlineWidth(int value);
    QString EmptyText() const;
    void SetEmptyText(const QString& value);
    QStringList SubTexts() const { return SuffixTexts(); }
    void SetSubTexts(const QStringList& value) { SetSuffixTexts(value); }
    int DropDownHeight() const;
    void SetDropDownHeight(int value) { SetDropDownMaximumHeight(value); }
    // DropDownList for a ListComboBox box, DropDown for any other style;
    // DropDown makes a ComboBox box, anything else a ListComboBox box.
    Platform::ComboBoxStyle DropDownStyle() const;
    void SetDropDownStyle(Platform::ComboBoxStyle value);
    // The list is measured at every opening; these are kept for layouts only.
    bool AutoUpdateDropDownWidth() const { return false; }
    void SetAutoUpdateDropDownWidth(bool) { }
    bool FormattingEnabled() const { return false; }
    void SetFormattingEnabled(bool) { }
    void UpdateDropDownWidth() { }

    // Whether the designer reads DropDownHeight and DropDownStyle as their
    // defaults too.
    void SetDesignDefaultsForDropDown(bool value) { designDefaultsForDropDown = value; }

private:
    bool designMode = false;
    bool designDefaultsForDropDown = false;
    bool labelTextWritten = false;
    bool headlineWidthWritten = false;
    bool emptyTextWritten = false;
    bool textWritten = false;
};

} // namespace Orvane::Forms::Controls
