/*
 * Holds two optional buttons of the host and forwards their clicks to the control; both setters go
 * through Listen, which swaps the old connection for the new.
 */
#include "Forms/Controls/lists/RowMoveButtons.h"

#include "Forms/Controls/buttons/FlatButton.h"

namespace Orvane::Forms::Controls {

void RowMoveButtons::SetUp(FlatButton* button, QObject* receiver, std::function<void()> onClick)
{
    Listen(up_, upConnection_, button, receiver, std::move(onClick));
}

void RowMoveButtons::SetDown(FlatButton* button, QObject* receiver, std::function<void()> onClick)
{
    Listen(down_, downConnection_, button, receiver, std::move(onClick));
}

void RowMoveButtons::SetEnabled(bool up, bool down) const
{
    if (up_)
        up_->setEnabled(up);
    if (down_)
        down_->setEnabled(down);
}

void RowMoveButtons::Listen(QPointer<FlatButton>& slot, QMetaObject::Connection& connection, FlatButton* button,
    QObject* receiver, std::function<void()> onClick)
{
    // Without this, setting the same button twice would run onClick twice per click; on a
    // connection never made it does nothing.
    QObject::disconnect(connection);
    slot = button;
    if (button)
        connection = QObject::connect(button, &FlatButton::ButtonClick, receiver, std::move(onClick));
}

} // namespace Orvane::Forms::Controls
