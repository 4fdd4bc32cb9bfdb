#include "Forms/Controls/buttons/RadioButton.h"

#include "Forms/Controls/buttons/LabelDetail.h"
#include "Forms/Controls/buttons/ScaledIndicator.h"

#include <QStyleOptionButton>

namespace Orvane::Forms::Controls {

RadioButton::RadioButton(QWidget* parent) : QRadioButton(parent), focusable(focusPolicy())
{
}

RadioButton::RadioButton(const QString& text, QWidget* parent) : QRadioButton(text, parent), focusable(focusPolicy())
{
}

RadioButton::~RadioButton() = default;

void RadioButton::SetNoFocus(bool value)
{
    LabelDetail::SetNoFocus(*this, value, focusable);
}

QSize RadioButton::sizeHint() const
{
    if (!ScaledIndicator::Applies())
        return QRadioButton::sizeHint();
    QStyleOptionButton option;
    initStyleOption(&option);
    return ScaledIndicator::SizeHint(*this, option, ScaledIndicator::RadioButton);
}

QSize RadioButton::minimumSizeHint() const
{
    return sizeHint();
}

void RadioButton::paintEvent(QPaintEvent* event)
{
    if (!ScaledIndicator::Applies()) {
        QRadioButton::paintEvent(event);
        return;
    }
    QStyleOptionButton option;
    initStyleOption(&option);
    ScaledIndicator::Paint(*this, option, ScaledIndicator::RadioButton);
}

bool RadioButton::hitButton(const QPoint& pos) const
{
    return ScaledIndicator::Applies() ? rect().contains(pos) : QRadioButton::hitButton(pos);
}

} // namespace Orvane::Forms::Controls
