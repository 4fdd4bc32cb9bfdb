/*
 * Implements the shared check box and radio button behaviour as a template whose bodies live here,
 * compiled for the two instantiations at the end. Size, painting and hit testing each ask
 * ScaledIndicator::Applies() first and leave the work to Qt's button when it says no, so the three
 * must keep using the same test to agree with each other.
 */
#include "Forms/Controls/buttons/IndicatorButton.h"

#include "Forms/Controls/buttons/LabelDetail.h"

#include <QCheckBox>
#include <QRadioButton>
#include <QStyleOptionButton>

namespace Orvane::Forms::Controls {

// The Qt base is constructed first, so focusable starts with the policy that Qt gave the button.
template <typename Button, const ScaledIndicator::Kind& kind>
IndicatorButton<Button, kind>::IndicatorButton(QWidget* parent) : Button(parent), focusable(this->focusPolicy())
{
}

template <typename Button, const ScaledIndicator::Kind& kind>
IndicatorButton<Button, kind>::IndicatorButton(const QString& text, QWidget* parent)
    : Button(text, parent), focusable(this->focusPolicy())
{
}

template <typename Button, const ScaledIndicator::Kind& kind>
IndicatorButton<Button, kind>::~IndicatorButton() = default;

template <typename Button, const ScaledIndicator::Kind& kind> void IndicatorButton<Button, kind>::SetNoFocus(bool value)
{
    // Passed by reference: true saves the current policy in focusable, false restores it. A button
    // with TabFocus gets TabFocus back.
    LabelDetail::SetNoFocus(*this, value, focusable);
}

template <typename Button, const ScaledIndicator::Kind& kind> QSize IndicatorButton<Button, kind>::sizeHint() const
{
    if (!ScaledIndicator::Applies())
        return Button::sizeHint();
    QStyleOptionButton option;
    this->initStyleOption(&option);
    return ScaledIndicator::SizeHint(*this, option, kind);
}

template <typename Button, const ScaledIndicator::Kind& kind>
QSize IndicatorButton<Button, kind>::minimumSizeHint() const
{
    // Layouts that respect the minimum cannot squeeze the button below its preferred size.
    return sizeHint();
}

template <typename Button, const ScaledIndicator::Kind& kind>
void IndicatorButton<Button, kind>::paintEvent(QPaintEvent* event)
{
    if (!ScaledIndicator::Applies()) {
        Button::paintEvent(event);
        return;
    }
    QStyleOptionButton option;
    this->initStyleOption(&option);
    ScaledIndicator::Paint(*this, option, kind);
}

template <typename Button, const ScaledIndicator::Kind& kind>
bool IndicatorButton<Button, kind>::hitButton(const QPoint& pos) const
{
    // With the scaled indicator the whole widget takes clicks, not just the area Qt's style
    // reports.
    return ScaledIndicator::Applies() ? this->rect().contains(pos) : Button::hitButton(pos);
}

// Another button type or kind needs its own line here, or its members will not link.
template class IndicatorButton<QCheckBox, ScaledIndicator::CheckBox>;
template class IndicatorButton<QRadioButton, ScaledIndicator::RadioButton>;

} // namespace Orvane::Forms::Controls
