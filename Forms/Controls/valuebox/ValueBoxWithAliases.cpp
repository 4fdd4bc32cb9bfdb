/*
 * Routes old property names to the value box's own properties and, in the designer, decides which
 * of two competing writes wins. Writing an old name while designMode is on raises a flag, and from
 * then on the setter of the matching new name returns without storing anything. Nothing here
 * lowers a flag again, and design mode has to be on before a layout's values are written for the
 * rule to apply.
 */
#include "Forms/Controls/valuebox/ValueBoxWithAliases.h"

#include "host/DpiHelper.h"

namespace Orvane::Forms::Controls {

namespace {
constexpr int kDesignDropDownHeight = 300;
}

ValueBoxWithAliases::ValueBoxWithAliases(QWidget* parent, ValueBoxStyle style, bool boxOnly, int titleWidth)
    : ValueBox(parent)
{
    ValueBox::SetStyle(style);
    ValueBox::SetBoxOnly(boxOnly);
    // Only a positive width is scaled for the device; 0 and -1 go through unchanged.
    ValueBox::SetTitleWidth(titleWidth > 0 ? Application::DpiHelper::ToDevice(titleWidth) : titleWidth);
}

void ValueBoxWithAliases::SetValue(const QString& value)
{
    if (designMode && textWritten)
        return;
    ValueBox::SetValue(value);
}

QString ValueBoxWithAliases::Text() const
{
    return designMode ? QString() : ValueBox::Text();
}

void ValueBoxWithAliases::SetText(const QString& value)
{
    if (designMode)
        textWritten = true;
    ValueBox::SetText(value);
}

void ValueBoxWithAliases::SetTitle(const QString& value)
{
    if (designMode && labelTextWritten)
        return;
    ValueBox::SetTitle(value);
}

void ValueBoxWithAliases::SetTitleWidth(int value)
{
    if (designMode && headlineWidthWritten)
        return;
    ValueBox::SetTitleWidth(value);
}

void ValueBoxWithAliases::SetEmptyValueDispleyText(const QString& value)
{
    if (designMode && emptyTextWritten)
        return;
    ValueBox::SetEmptyValueDispleyText(value);
}

QString ValueBoxWithAliases::LabelText() const
{
    return designMode ? QString() : ValueBox::Title();
}

void ValueBoxWithAliases::SetLabelText(const QString& value)
{
    if (designMode)
        labelTextWritten = true;
    // Calls the base setter directly: in the designer this class's own SetTitle would return
    // early, because the flag has just been raised.
    ValueBox::SetTitle(value);
}

int ValueBoxWithAliases::HeadlineWidth() const
{
    return designMode ? -1 : ValueBox::TitleWidth();
}

void ValueBoxWithAliases::SetHeadlineWidth(int value)
{
    if (designMode)
        headlineWidthWritten = true;
    ValueBox::SetTitleWidth(value);
}

QString ValueBoxWithAliases::EmptyText() const
{
    return designMode ? QString() : ValueBox::EmptyValueDispleyText();
}

void ValueBoxWithAliases::SetEmptyText(const QString& value)
{
    if (designMode)
        emptyTextWritten = true;
    ValueBox::SetEmptyValueDispleyText(value);
}

int ValueBoxWithAliases::DropDownHeight() const
{
    // Both flags are needed: a variant that has not asked for drop-down defaults shows its real
    // height in the designer too.
    if (designMode && designDefaultsForDropDown)
        return kDesignDropDownHeight;
    return DropDownMaximumHeight();
}

Platform::ComboBoxStyle ValueBoxWithAliases::DropDownStyle() const
{
    if (designMode && designDefaultsForDropDown)
        return Platform::ComboBoxStyle::DropDown;
    return Style() == ValueBoxStyle::ListComboBox ? Platform::ComboBoxStyle::DropDownList
                                                  : Platform::ComboBoxStyle::DropDown;
}

void ValueBoxWithAliases::SetDropDownStyle(Platform::ComboBoxStyle value)
{
    // Reading and writing back can change the style: a box that is neither ComboBox nor
    // ListComboBox reads as DropDown, which then makes it a ComboBox.
    SetStyle(value == Platform::ComboBoxStyle::DropDown ? ValueBoxStyle::ComboBox : ValueBoxStyle::ListComboBox);
}

} // namespace Orvane::Forms::Controls
