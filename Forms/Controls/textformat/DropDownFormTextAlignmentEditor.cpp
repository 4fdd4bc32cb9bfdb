#include "Forms/Controls/textformat/DropDownFormTextAlignmentEditor.h"

#include "Forms/Controls/textformat/AlignmentGridDetail.h"
#include "Forms/LanguageText.h"

#include <QStringList>

namespace Orvane::Forms::Controls {
namespace {

const struct {
    const char* name;
    const QString* text;
} kTexts[] = {
    { "Left", &LanguageText::DropDownFormTextAlignment::DropDownFormTextAlignmentEditor::Text02 },
    { "Center", &LanguageText::DropDownFormTextAlignment::DropDownFormTextAlignmentEditor::Text03 },
    { "Right", &LanguageText::DropDownFormTextAlignment::DropDownFormTextAlignmentEditor::Text04 },
    { "Top", &LanguageText::DropDownFormTextAlignment::DropDownFormTextAlignmentEditor::Text05 },
    { "Bottom", &LanguageText::DropDownFormTextAlignment::DropDownFormTextAlignmentEditor::Text06 },
    { "LeftTop", &LanguageText::DropDownFormTextAlignment::DropDownFormTextAlignmentEditor::Text07 },
    { "RightTop", &LanguageText::DropDownFormTextAlignment::DropDownFormTextAlignmentEditor::Text08 },
    { "LeftBottom", &LanguageText::DropDownFormTextAlignment::DropDownFormTextAlignmentEditor::Text09 },
    { "RightBottom", &LanguageText::DropDownFormTextAlignment::DropDownFormTextAlignmentEditor::Text10 },
};

} // namespace

QString DropDownFormTextAlignmentEditor::ValueToDisplayText(const QString& value) const
{
    // Only a point placed by hand shows its name.
    const QStringList parts = value.split(u':');
    if (parts.size() > 1 && parts.at(1) == QLatin1String("Manualed"))
        for (const auto& entry : kTexts)
            if (parts.at(0) == QLatin1String(entry.name))
                return *entry.text;
    return LanguageText::DropDownFormTextAlignment::DropDownFormTextAlignmentEditor::Text01;
}

void DropDownFormTextAlignmentEditor::ShowDropDown(
    QWidget* owner, const QRect& cellBounds, const QString& value, Orvane::Forms::ValueChangedEventHandler eventHandler)
{
    AlignmentGridDetail::ShowTextAlignmentDropDown(true, true, owner, cellBounds, value, std::move(eventHandler));
}

} // namespace Orvane::Forms::Controls
