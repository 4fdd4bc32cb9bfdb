#pragma once

#include "Forms/Controls/buttons/CaptionIconButton.h"

namespace Orvane::Forms::Controls {

// The pin button of a tool window's caption. Pushed shows the pushed pin;
// clicks do not change it (the owner does, in its Click handler).
class FlatPinButton : public CaptionIconButton {
    Q_OBJECT
public:
    explicit FlatPinButton(QWidget* parent = nullptr);
    ~FlatPinButton() override;

    bool Pushed() const { return pushed; }
    // Repaints at once.
    void SetPushed(bool value);

protected:
    void PaintButton(QPainter& painter, const QRect& bounds, const QColor& foreColor, const QColor& backColor,
        ButtonState state) override;

private:
    bool pushed = false;
};

} // namespace Orvane::Forms::Controls
