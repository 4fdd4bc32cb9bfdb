#pragma once

#include <QMetaObject>
#include <QPointer>

#include <functional>

class QObject;

namespace Orvane::Forms::Controls {

class FlatButton;

// The two external buttons that move a control's selected rows (or node)
// up and down. A control listens to the buttons set last only: setting one
// stops listening to the previous button's ButtonClick. The buttons belong
// to the host; the control never deletes them.
class RowMoveButtons {
public:
    FlatButton* Up() const { return up_; }
    FlatButton* Down() const { return down_; }
    // `receiver` is the control: the connection ends with it.
    void SetUp(FlatButton* button, QObject* receiver, std::function<void()> onClick);
    void SetDown(FlatButton* button, QObject* receiver, std::function<void()> onClick);
    // Enables or disables each button that is set.
    void SetEnabled(bool up, bool down) const;

private:
    static void Listen(QPointer<FlatButton>& slot, QMetaObject::Connection& connection, FlatButton* button,
        QObject* receiver, std::function<void()> onClick);

    QPointer<FlatButton> up_;
    QPointer<FlatButton> down_;
    QMetaObject::Connection upConnection_;
    QMetaObject::Connection downConnection_;
};

} // namespace Orvane::Forms::Controls
