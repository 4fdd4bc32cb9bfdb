#pragma once

// The check box and radio button indicator at the host scale. Qt sizes the
// indicator with the style's 96-DPI metric, so at a host scale of 2 the box
// stayed small beside text twice its size. Used by the check box and radio
// button (IndicatorButton.h).

#include <QAbstractButton>
#include <QPoint>
#include <QSize>
#include <QStyle>

class QPaintEvent;
class QStyleOptionButton;

namespace Orvane::Forms::Controls::ScaledIndicator {

// The style elements of one kind of indicator.
struct Kind {
    QStyle::PrimitiveElement indicator;
    QStyle::ControlElement label;
    QStyle::PixelMetric width;
    QStyle::PixelMetric height;
    QStyle::PixelMetric spacing;
};

inline constexpr Kind CheckBox { QStyle::PE_IndicatorCheckBox, QStyle::CE_CheckBoxLabel, QStyle::PM_IndicatorWidth,
    QStyle::PM_IndicatorHeight, QStyle::PM_CheckBoxLabelSpacing };
inline constexpr Kind RadioButton { QStyle::PE_IndicatorRadioButton, QStyle::CE_RadioButtonLabel,
    QStyle::PM_ExclusiveIndicatorWidth, QStyle::PM_ExclusiveIndicatorHeight, QStyle::PM_RadioButtonLabelSpacing };

// Whether the host scale differs from the one Qt's own painting assumes; at
// scale 1 the button paints and measures as Qt does.
bool Applies();

// Paints indicator, label and focus cue with the metrics scaled.
void Paint(QAbstractButton& button, const QStyleOptionButton& option, const Kind& kind);

// The size the scaled indicator and the label need.
QSize SizeHint(const QAbstractButton& button, const QStyleOptionButton& option, const Kind& kind);

// The indicator's rectangle (the whole button is the click area at every
// scale other than 1, as the label rectangle is at 1).
QRect IndicatorRect(const QAbstractButton& button, const QStyleOptionButton& option, const Kind& kind);

} // namespace Orvane::Forms::Controls::ScaledIndicator
