#pragma once

#include <QPoint>
#include <QString>

namespace Orvane::Tools {

// A control that carries a help topic; the host asks it.
class IHelpTopic {
public:
    virtual ~IHelpTopic() = default;
    virtual QString GetHelpTopic() const = 0;
};

// A panel that takes mouse-wheel input while the pointer is over it. The
// host keeps the current one in MainForm::MouseEnterPanel.
class IMouseEnterPanel {
public:
    virtual ~IMouseEnterPanel() = default;
    // location in the panel's client coordinates, delta as the wheel reports it
    // (positive away from the user, 120 a notch).
    virtual void OnMouseWheel(const QPoint& location, int delta) = 0;
    // The raw form: the wheel delta packed as a signed 16-bit value in bits
    // 16 to 31 of wParam; the panel reads the pointer position itself.
    virtual void OnMouseWheel(quintptr wParam) = 0;
};

} // namespace Orvane::Tools
