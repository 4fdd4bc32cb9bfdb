#pragma once

#include "Forms/Controls/buttons/ScaledIndicator.h"

#include <QPoint>
#include <QSize>
#include <QString>

class QPaintEvent;
class QWidget;

namespace Orvane::Forms::Controls {

// What the library's check box and radio button add to Qt's (`Button`, a
// QCheckBox or QRadioButton; `kind`, its indicator's style elements):
// NoFocus, the stored UseVisualStyleBackColor and an indicator that follows
// the host scale. Instantiated for those two only; each declares its own Qt
// properties on top, as Qt needs them on the class itself.
template <typename Button, const ScaledIndicator::Kind& kind> class IndicatorButton : public Button {
public:
    explicit IndicatorButton(QWidget* parent);
    IndicatorButton(const QString& text, QWidget* parent);
    ~IndicatorButton() override;

    // Whether the button is left out of the focus (neither click nor Tab
    // gives it the focus).
    bool NoFocus() const { return this->focusPolicy() == Qt::NoFocus; }
    void SetNoFocus(bool value);
    // The themed background; stored for form layouts that set it.
    bool UseVisualStyleBackColor() const { return useVisualStyleBackColor; }
    void SetUseVisualStyleBackColor(bool value) { useVisualStyleBackColor = value; }

    // The indicator follows the host scale.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    bool hitButton(const QPoint& pos) const override;

private:
    Qt::FocusPolicy focusable; // the policy NoFocus false gives back
    bool useVisualStyleBackColor = true;
};

} // namespace Orvane::Forms::Controls
