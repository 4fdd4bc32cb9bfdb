#pragma once

#include "Forms/Controls/lists/FlatButtonListBox.h"
#include "Forms/Controls/lists/ListBox.h"
#include "host/Interfaces.h"

#include <QCursor>
#include <QEnterEvent>

namespace Orvane::Forms::Controls {

namespace Detail {

// The host's main form learns which panel is under the pointer.
void EnterMouseEnterPanel(Tools::IMouseEnterPanel* panel);
void LeaveMouseEnterPanel();
// A destroyed panel must not stay registered.
void ForgetMouseEnterPanel(Tools::IMouseEnterPanel* panel);
// The signed delta in bits 16 to 31 of a wheel message's wParam.
int WheelDelta(quintptr wParam);

// A list that tells the host's main form it is the panel under the pointer,
// so that the host can route mouse-wheel input to it.
template <class List> class MouseEnterPanelList : public List, public Tools::IMouseEnterPanel {
public:
    explicit MouseEnterPanelList(QWidget* parent) : List(parent) { }
    ~MouseEnterPanelList() override { ForgetMouseEnterPanel(this); }

    // Takes the keyboard focus; nothing else.
    void OnMouseWheel(const QPoint&, int) override { this->setFocus(Qt::MouseFocusReason); }
    // The delta from bits 16 to 31 of wParam (signed), the pointer in client
    // coordinates.
    void OnMouseWheel(quintptr wParam) override
    {
        OnMouseWheel(this->viewport()->mapFromGlobal(QCursor::pos()), WheelDelta(wParam));
    }

protected:
    void enterEvent(QEnterEvent* e) override
    {
        EnterMouseEnterPanel(this);
        List::enterEvent(e);
    }
    void leaveEvent(QEvent* e) override
    {
        LeaveMouseEnterPanel();
        List::leaveEvent(e);
    }
};

} // namespace Detail

// A FlatButtonListBox that registers as the panel under the pointer.
class WheelableListBox : public Detail::MouseEnterPanelList<FlatButtonListBox> {
    Q_OBJECT
public:
    explicit WheelableListBox(QWidget* parent = nullptr);
    ~WheelableListBox() override;
};

// A ListBox that registers as the panel under the pointer.
class WheelableNormalListBox : public Detail::MouseEnterPanelList<ListBox> {
    Q_OBJECT
public:
    explicit WheelableNormalListBox(QWidget* parent = nullptr);
    ~WheelableNormalListBox() override;
};

} // namespace Orvane::Forms::Controls
