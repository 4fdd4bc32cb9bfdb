#include "Forms/Controls/textformat/DropDownFormArticleMarkSubscriptAlignmentEditor.h"

#include "Forms/Controls/textformat/AlignmentGridDetail.h"
#include "Forms/LanguageText.h"

#include <QStringList>

namespace Orvane::Forms::Controls {
namespace {

const struct {
    const char* name;
    const QString* text;
} kTexts[] = {
    { "Top", &LanguageText::DropDownFormTextAlignment::DropDownFormArticleMarkSubscriptAlignmentEditor::Text01 },
    { "Bottom", &LanguageText::DropDownFormTextAlignment::DropDownFormArticleMarkSubscriptAlignmentEditor::Text02 },
    { "LeftTop", &LanguageText::DropDownFormTextAlignment::DropDownFormArticleMarkSubscriptAlignmentEditor::Text03 },
    { "RightTop", &LanguageText::DropDownFormTextAlignment::DropDownFormArticleMarkSubscriptAlignmentEditor::Text04 },
    { "LeftBottom", &LanguageText::DropDownFormTextAlignment::DropDownFormArticleMarkSubscriptAlignmentEditor::Text05 },
    { "RightBottom",
        &LanguageText::DropDownFormTextAlignment::DropDownFormArticleMarkSubscriptAlignmentEditor::Text06 },
};

} // namespace

QString DropDownFormArticleMarkSubscriptAlignmentEditor::ValueToDisplayText(const QString& value) const
{
    for (const auto& entry : kTexts)
        if (value == QLatin1String(entry.name))
            return *entry.text;
    return QString();
}

void DropDownFormArticleMarkSubscriptAlignmentEditor::ShowDropDown(
    QWidget* owner, const QRect& cellBounds, const QString& value, Orvane::Forms::ValueChangedEventHandler eventHandler)
{
    AlignmentGridDetail::ShowTextAlignmentDropDown(false, false, owner, cellBounds, value, std::move(eventHandler));
}

} // namespace Orvane::Forms::Controls
