/*
 * Edits a base point stored as a bare name: the cell text is looked up from the value in a table
 * of nine texts, and editing opens the shared alignment drop-down.
 */
#include "Forms/Controls/textformat/DropDownFormTextAlignmentHideAutoEditor.h"

#include "Forms/Controls/textformat/AlignmentGridDetail.h"
#include "Forms/LanguageText.h"

namespace Orvane::Forms::Controls {
namespace {

using T = LanguageText::DropDownFormTextAlignment::DropDownFormTextAlignmentHideAutoEditor;

// In grid order, left top first.
const AlignmentGridDetail::PositionTexts kTexts = {
    &T::Text06, // LeftTop
    &T::Text04, // Top
    &T::Text07, // RightTop
    &T::Text01, // Left
    &T::Text02, // Center
    &T::Text03, // Right
    &T::Text08, // LeftBottom
    &T::Text05, // Bottom
    &T::Text09, // RightBottom
};

} // namespace

QString DropDownFormTextAlignmentHideAutoEditor::ValueToDisplayText(const QString& value) const
{
    // The whole value is the lookup key. No ":Manualed" is split off first, as the form adds that
    // suffix only when its automatic button is offered.
    return AlignmentGridDetail::TextOfName(value, kTexts);
}

void DropDownFormTextAlignmentHideAutoEditor::ShowDropDown(
    QWidget* owner, const QRect& cellBounds, const QString& value, Orvane::Forms::ValueChangedEventHandler eventHandler)
{
    AlignmentGridDetail::ShowTextAlignmentDropDown(false, true, owner, cellBounds, value, std::move(eventHandler));
}

} // namespace Orvane::Forms::Controls
