#pragma once

#include "Forms/Controls/buttons/IndicatorButton.h"

#include <QCheckBox>

namespace Orvane::Forms::Controls {

extern template class IndicatorButton<QCheckBox, ScaledIndicator::CheckBox>;

// Qt's check box with NoFocus: a box that never takes the keyboard focus
// (clicks still toggle it), for dialogs whose focus must stay in an editor.
class CheckBox : public IndicatorButton<QCheckBox, ScaledIndicator::CheckBox> {
    Q_OBJECT
    Q_PROPERTY(bool NoFocus READ NoFocus WRITE SetNoFocus)
    Q_CLASSINFO("NoFocus", "1.フォーカス")
    Q_PROPERTY(bool UseVisualStyleBackColor READ UseVisualStyleBackColor WRITE SetUseVisualStyleBackColor)

public:
    explicit CheckBox(QWidget* parent = nullptr);
    explicit CheckBox(const QString& text, QWidget* parent = nullptr);
    ~CheckBox() override;
};

} // namespace Orvane::Forms::Controls
