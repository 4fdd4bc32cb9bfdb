#include "Forms/Controls/buttons/CheckBox.h"

#include "Forms/Controls/buttons/LabelDetail.h"
#include "Forms/Controls/buttons/ScaledIndicator.h"

#include <QStyleOptionButton>

namespace Orvane::Forms::Controls {

CheckBox::CheckBox(QWidget* parent) : QCheckBox(parent), focusable(focusPolicy())
{
}

CheckBox::CheckBox(const QString& text, QWidget* parent) : QCheckBox(text, parent), focusable(focusPolicy())
{
}

CheckBox::~CheckBox() = default;

void CheckBox::SetNoFocus(bool value)
{
    LabelDetail::SetNoFocus(*this, value, focusable);
}

QSize CheckBox::sizeHint() const
{
    if (!ScaledIndicator::Applies())
        return QCheckBox::sizeHint();
    QStyleOptionButton option;
    initStyleOption(&option);
    return ScaledIndicator::SizeHint(*this, option, ScaledIndicator::CheckBox);
}

QSize CheckBox::minimumSizeHint() const
{
    return sizeHint();
}

void CheckBox::paintEvent(QPaintEvent* event)
{
    if (!ScaledIndicator::Applies()) {
        QCheckBox::paintEvent(event);
        return;
    }
    QStyleOptionButton option;
    initStyleOption(&option);
    ScaledIndicator::Paint(*this, option, ScaledIndicator::CheckBox);
}

bool CheckBox::hitButton(const QPoint& pos) const
{
    return ScaledIndicator::Applies() ? rect().contains(pos) : QCheckBox::hitButton(pos);
}

} // namespace Orvane::Forms::Controls
