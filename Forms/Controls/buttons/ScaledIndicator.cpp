/*
 * Measures and paints a check box or radio button whose indicator follows the host scale. Paint
 * and SizeHint take their sizes from the same Metric helper, so the room asked for agrees with
 * what is drawn. The Kind passed in picks the style elements, which lets the same functions serve
 * both button types. Rectangles are worked out for left-to-right layout and then mirrored where
 * the direction asks for it.
 */
#include "Forms/Controls/buttons/ScaledIndicator.h"

#include <QStyleOptionButton>
#include <QStyleOptionFocusRect>
#include <QStylePainter>

#include <algorithm>

#include "host/DpiHelper.h"

namespace Orvane::Forms::Controls::ScaledIndicator {

namespace {

int Metric(const QAbstractButton& button, const QStyleOptionButton& option, QStyle::PixelMetric metric)
{
    // A style metric of 13 becomes 26 at a host scale of 2.
    return Application::DpiHelper::ToDevice(button.style()->pixelMetric(metric, &option, &button));
}

QSize IndicatorSize(const QAbstractButton& button, const QStyleOptionButton& option, const Kind& kind)
{
    return { Metric(button, option, kind.width), Metric(button, option, kind.height) };
}

} // namespace

bool Applies()
{
    return Application::DpiHelper::Scale() != 1.0;
}

QRect IndicatorRect(const QAbstractButton& button, const QStyleOptionButton& option, const Kind& kind)
{
    const QSize size = IndicatorSize(button, option, kind);
    // Centred vertically: a 26-pixel indicator in a 40-pixel button starts at y = 7.
    const QRect rect(QPoint(0, (button.height() - size.height()) / 2), size);
    return QStyle::visualRect(option.direction, button.rect(), rect);
}

void Paint(QAbstractButton& button, const QStyleOptionButton& option, const Kind& kind)
{
    QStylePainter painter(&button);
    QStyleOptionButton indicator = option;
    indicator.rect = IndicatorRect(button, option, kind);
    painter.drawPrimitive(kind.indicator, indicator);

    // An unmirrored offset, so both rectangles built from it below must still go through
    // visualRect.
    const int start = indicator.rect.width() + Metric(button, option, kind.spacing);
    QStyleOptionButton label = option;
    // The width stops at 0 when the button is narrower than its indicator and spacing.
    label.rect = QStyle::visualRect(
        option.direction, button.rect(), QRect(start, 0, std::max(0, button.width() - start), button.height()));
    painter.drawControl(kind.label, label);

    if (option.state & QStyle::State_HasFocus) {
        QStyleOptionFocusRect focus;
        // Copies just the fields common to all style options, such as state and palette; the
        // rectangle is set below.
        focus.QStyleOption::operator=(option);
        // The 4 extra pixels, with the start moved left by 2, leave 2 on either side of the text.
        const int textWidth = std::min(label.rect.width(), button.fontMetrics().horizontalAdvance(option.text) + 4);
        const int textHeight = std::min(label.rect.height(), button.fontMetrics().height() + 2);
        focus.rect = QStyle::visualRect(option.direction, button.rect(),
            QRect(start - 2, (button.height() - textHeight) / 2, textWidth, textHeight));
        painter.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
    }
}

QSize SizeHint(const QAbstractButton& button, const QStyleOptionButton& option, const Kind& kind)
{
    const QSize indicator = IndicatorSize(button, option, kind);
    const QFontMetrics metrics = button.fontMetrics();
    // An empty text still counts as one line high, and TextShowMnemonic keeps the mnemonic's
    // ampersand out of the width.
    QSize label = option.text.isEmpty() ? QSize(0, metrics.height()) : metrics.size(Qt::TextShowMnemonic, option.text);
    if (!option.icon.isNull())
        label = QSize(label.width() + option.iconSize.width() + 4, std::max(label.height(), option.iconSize.height()));
    // Spacing is needed only beside a label. Indicator 26 x 26, spacing 12 and text 60 x 20 give
    // 102 x 26.
    const int spacing = option.text.isEmpty() && option.icon.isNull() ? 0 : Metric(button, option, kind.spacing);
    // Room for the focus cue around the text, as Qt's own measure leaves.
    return { indicator.width() + spacing + label.width() + 4, std::max(indicator.height(), label.height() + 2) };
}

} // namespace Orvane::Forms::Controls::ScaledIndicator
