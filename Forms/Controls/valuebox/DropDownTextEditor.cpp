/*
 * Turns a format string into plain text for the cell and, for editing, opens a drop-down form that
 * reports through the caller's handler.
 */
#include "Forms/Controls/valuebox/DropDownTextEditor.h"

#include "Forms/Controls/valuebox/DropDownFormTextBox.h"
#include "host/MathFunctions.h"

#include <QStringList>

namespace Orvane::Forms::Controls {

QString DropDownTextEditor::ValueToDisplayText(const QString& value) const
{
    QStringList names, entities, properties, types, values;
    Math::StringConvert::DivStringFormat(value, names, entities, properties, types, values);
    return Math::StringConvert::JoinStringFormat(values);
}

void DropDownTextEditor::ShowDropDown(
    QWidget* owner, const QRect& cellBounds, const QString& value, Forms::ValueChangedEventHandler eventHandler)
{
    auto* form = new DropDownFormTextBox(owner);
    // Text, handler and position are set before Show, so the form appears filled and in place.
    form->SetCellData(cellBounds, value, std::move(eventHandler));
    form->Show(owner);
}

} // namespace Orvane::Forms::Controls
