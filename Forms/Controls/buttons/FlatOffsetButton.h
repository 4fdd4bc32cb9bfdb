#pragma once

#include "Forms/Controls/buttons/CaptionIconButton.h"

namespace Orvane::Forms::Controls {

// A scroll button for a caption or a strip of tabs: an arrow in one of four
// directions.
class FlatOffsetButton : public CaptionIconButton {
    Q_OBJECT
public:
    using ScrollButton = ControlPaint::ScrollButton;

    explicit FlatOffsetButton(QWidget* parent = nullptr);
    ~FlatOffsetButton() override;

    ScrollButton Direction() const { return direction; }
    // Repaints at once.
    void SetDirection(ScrollButton value);

protected:
    void PaintButton(QPainter& painter, const QRect& bounds, const QColor& foreColor, const QColor& backColor,
        ButtonState state) override;

private:
    ScrollButton direction = ScrollButton::Up;
};

} // namespace Orvane::Forms::Controls
