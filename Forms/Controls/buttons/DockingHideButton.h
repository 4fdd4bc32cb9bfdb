#pragma once

#include "Forms/Controls/buttons/CaptionIconButton.h"

namespace Orvane::Forms::Controls {

// The hide button of a docking window's caption: a close icon.
class DockingHideButton : public CaptionIconButton {
    Q_OBJECT
public:
    explicit DockingHideButton(QWidget* parent = nullptr);
    ~DockingHideButton() override;

protected:
    void PaintButton(QPainter& painter, const QRect& bounds, const QColor& foreColor, const QColor& backColor,
        ButtonState state) override;
};

} // namespace Orvane::Forms::Controls
