#pragma once

#include "Forms/Controls/lists/FlatButtonListBox.h"
#include "Forms/Controls/lists/ListBox.h"
#include "host/Interfaces.h"

namespace Orvane::Forms::Controls {

// A FlatButtonListBox that tells the host's main form it is the panel under
// the pointer, so that the host can route mouse-wheel input to it.
class WheelableListBox : public FlatButtonListBox, public Orvane::Tools::IMouseEnterPanel {
    Q_OBJECT
public:
    explicit WheelableListBox(QWidget* parent = nullptr);
    ~WheelableListBox() override;

    // Takes the keyboard focus; nothing else.
    void OnMouseWheel(const QPoint& location, int delta) override;
    // The delta from bits 16 to 31 of wParam (signed), the pointer in client
    // coordinates.
    void OnMouseWheel(quintptr wParam) override;

protected:
    void enterEvent(QEnterEvent* e) override;
    void leaveEvent(QEvent* e) override;
};

// A ListBox registering with the host's main form like WheelableListBox.
class WheelableNormalListBox : public ListBox, public Orvane::Tools::IMouseEnterPanel {
    Q_OBJECT
public:
    explicit WheelableNormalListBox(QWidget* parent = nullptr);
    ~WheelableNormalListBox() override;

    void OnMouseWheel(const QPoint& location, int delta) override;
    void OnMouseWheel(quintptr wParam) override;

protected:
    void enterEvent(QEnterEvent* e) override;
    void leaveEvent(QEvent* e) override;
};

} // namespace Orvane::Forms::Controls
