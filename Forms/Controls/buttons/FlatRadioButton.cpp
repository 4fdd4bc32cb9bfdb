/*
 * Turns a flat button into one of a group in which a click can check but never uncheck. The click
 * handler sets the state, and OnCheckedChange then clears the siblings before announcing the
 * change.
 */
#include "Forms/Controls/buttons/FlatRadioButton.h"

#include <QPointer>

namespace Orvane::Forms::Controls {

FlatRadioButton::FlatRadioButton(QWidget* parent) : FlatButton(parent)
{
    SetFlatStyle(false);
    SetTextHorizontalAlignment(TextAlignment::Center);
    SetCheckOnClick(true);
}

FlatRadioButton::~FlatRadioButton() = default;

bool FlatRadioButton::TextAlignmentedLeft() const
{
    return TextHorizontalAlignment() == TextAlignment::Near;
}

void FlatRadioButton::SetTextAlignmentedLeft(bool value)
{
    SetTextHorizontalAlignment(value ? TextAlignment::Near : TextAlignment::Center);
}

void FlatRadioButton::OnButtonClick()
{
    QPointer<FlatRadioButton> self(this);
    // The base click handler is not called, so a checked button skips this step and is only
    // repainted before ButtonClick.
    if (!Checked()) {
        SetChecked(true);
        if (!self)
            return;
    }
    repaint();
    emit ButtonClick();
}

void FlatRadioButton::OnCheckedChange()
{
    QPointer<FlatRadioButton> self(this);
    // A button being unchecked skips the loop, so clearing a sibling does not start another round.
    if (Checked() && parentWidget()) {
        // Collected first: a sibling's handler may add, remove or delete
        // buttons while the group is being unchecked.
        QList<QPointer<FlatRadioButton>> others;
        for (QObject* child : parentWidget()->children()) {
            auto* radio = qobject_cast<FlatRadioButton*>(child);
            if (radio && radio != this)
                others << radio;
        }
        for (const QPointer<FlatRadioButton>& other : others) {
            if (other)
                other->SetChecked(false);
            // A sibling's handler may have deleted this button.
            if (!self)
                return;
        }
    }
    emit CheckedChanged();
}

} // namespace Orvane::Forms::Controls
