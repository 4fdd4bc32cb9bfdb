#pragma once

#include "Forms/Controls/buttons/IndicatorButton.h"

#include <QRadioButton>

namespace Orvane::Forms::Controls {

extern template class IndicatorButton<QRadioButton, ScaledIndicator::RadioButton>;

// Qt's radio button with NoFocus: a button that never takes the keyboard focus
// (clicks still check it), for dialogs whose focus must stay in an editor.
class RadioButton : public IndicatorButton<QRadioButton, ScaledIndicator::RadioButton> {
    Q_OBJECT
    Q_PROPERTY(bool NoFocus READ NoFocus WRITE SetNoFocus)
    Q_CLASSINFO("NoFocus", "1.フォーカス")
    Q_PROPERTY(bool UseVisualStyleBackColor READ UseVisualStyleBackColor WRITE SetUseVisualStyleBackColor)

public:
    explicit RadioButton(QWidget* parent = nullptr);
    explicit RadioButton(const QString& text, QWidget* parent = nullptr);
    ~RadioButton() override;
};

} // namespace Orvane::Forms::Controls
