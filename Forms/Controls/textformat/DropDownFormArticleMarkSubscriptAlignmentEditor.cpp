/*
 * Supplies the display texts and the drop-down for this alignment value, both through the shared
 * grid helpers. Names of the middle row have null entries in the table and so display as empty
 * text, in step with the drop-down, which leaves that row out.
 */
#include "Forms/Controls/textformat/DropDownFormArticleMarkSubscriptAlignmentEditor.h"

#include "Forms/Controls/textformat/AlignmentGridDetail.h"
#include "Forms/LanguageText.h"

namespace Orvane::Forms::Controls {
namespace {

using T = LanguageText::DropDownFormTextAlignment::DropDownFormArticleMarkSubscriptAlignmentEditor;

// In grid order, left top first.
const AlignmentGridDetail::PositionTexts kTexts = {
    &T::Text03, // LeftTop
    &T::Text01, // Top
    &T::Text04, // RightTop
    nullptr, // Left
    nullptr, // Center
    nullptr, // Right
    &T::Text05, // LeftBottom
    &T::Text02, // Bottom
    &T::Text06, // RightBottom
};

} // namespace

QString DropDownFormArticleMarkSubscriptAlignmentEditor::ValueToDisplayText(const QString& value) const
{
    return AlignmentGridDetail::TextOfName(value, kTexts);
}

void DropDownFormArticleMarkSubscriptAlignmentEditor::ShowDropDown(
    QWidget* owner, const QRect& cellBounds, const QString& value, Orvane::Forms::ValueChangedEventHandler eventHandler)
{
    // Without the automatic button the form reports a bare name with no suffix, which
    // ValueToDisplayText can look up as it is.
    AlignmentGridDetail::ShowTextAlignmentDropDown(false, false, owner, cellBounds, value, std::move(eventHandler));
}

} // namespace Orvane::Forms::Controls
