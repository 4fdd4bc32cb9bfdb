#include "Forms/Controls/textformat/DropDownFormTextAlignmentEditor.h"

#include "Forms/Controls/textformat/AlignmentGridDetail.h"
#include "Forms/LanguageText.h"

#include <QStringList>

namespace Orvane::Forms::Controls {
namespace {

using T = LanguageText::DropDownFormTextAlignment::DropDownFormTextAlignmentEditor;

// In grid order, left top first.
const AlignmentGridDetail::PositionTexts kTexts = {
    &T::Text07, // LeftTop
    &T::Text05, // Top
    &T::Text08, // RightTop
    &T::Text02, // Left
    &T::Text03, // Center
    &T::Text04, // Right
    &T::Text09, // LeftBottom
    &T::Text06, // Bottom
    &T::Text10, // RightBottom
};

} // namespace

QString DropDownFormTextAlignmentEditor::ValueToDisplayText(const QString& value) const
{
    // Only a point placed by hand shows its name.
    const QStringList parts = value.split(u':');
    const QString text = parts.size() > 1 && parts.at(1) == QLatin1String("Manualed")
        ? AlignmentGridDetail::TextOfName(parts.at(0), kTexts)
        : QString();
    return text.isEmpty() ? T::Text01 : text;
}

void DropDownFormTextAlignmentEditor::ShowDropDown(
    QWidget* owner, const QRect& cellBounds, const QString& value, Orvane::Forms::ValueChangedEventHandler eventHandler)
{
    AlignmentGridDetail::ShowTextAlignmentDropDown(true, true, owner, cellBounds, value, std::move(eventHandler));
}

} // namespace Orvane::Forms::Controls
