#include "Forms/Controls/textformat/DropDownFormTextAlignmentHideAutoEditor.h"

#include "Forms/Controls/textformat/AlignmentGridDetail.h"
#include "Forms/LanguageText.h"

#include <QStringList>

namespace Orvane::Forms::Controls {
namespace {

const struct {
    const char* name;
    const QString* text;
} kTexts[] = {
    { "Left", &LanguageText::DropDownFormTextAlignment::DropDownFormTextAlignmentHideAutoEditor::Text01 },
    { "Center", &LanguageText::DropDownFormTextAlignment::DropDownFormTextAlignmentHideAutoEditor::Text02 },
    { "Right", &LanguageText::DropDownFormTextAlignment::DropDownFormTextAlignmentHideAutoEditor::Text03 },
    { "Top", &LanguageText::DropDownFormTextAlignment::DropDownFormTextAlignmentHideAutoEditor::Text04 },
    { "Bottom", &LanguageText::DropDownFormTextAlignment::DropDownFormTextAlignmentHideAutoEditor::Text05 },
    { "LeftTop", &LanguageText::DropDownFormTextAlignment::DropDownFormTextAlignmentHideAutoEditor::Text06 },
    { "RightTop", &LanguageText::DropDownFormTextAlignment::DropDownFormTextAlignmentHideAutoEditor::Text07 },
    { "LeftBottom", &LanguageText::DropDownFormTextAlignment::DropDownFormTextAlignmentHideAutoEditor::Text08 },
    { "RightBottom", &LanguageText::DropDownFormTextAlignment::DropDownFormTextAlignmentHideAutoEditor::Text09 },
};

} // namespace

QString DropDownFormTextAlignmentHideAutoEditor::ValueToDisplayText(const QString& value) const
{
    for (const auto& entry : kTexts)
        if (value == QLatin1String(entry.name))
            return *entry.text;
    return QString();
}

void DropDownFormTextAlignmentHideAutoEditor::ShowDropDown(
    QWidget* owner, const QRect& cellBounds, const QString& value, Orvane::Forms::ValueChangedEventHandler eventHandler)
{
    AlignmentGridDetail::ShowTextAlignmentDropDown(false, true, owner, cellBounds, value, std::move(eventHandler));
}

} // namespace Orvane::Forms::Controls
