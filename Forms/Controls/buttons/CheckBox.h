#pragma once

#include <QCheckBox>

namespace Orvane::Forms::Controls {

// Qt's check box with NoFocus: a box that never takes the keyboard focus
// (clicks still toggle it), for dialogs whose focus must stay in an editor.
class CheckBox : public QCheckBox {
    Q_OBJECT
    Q_PROPERTY(bool NoFocus READ NoFocus WRITE SetNoFocus)
    Q_CLASSINFO("NoFocus", "1.フォーカス")
    Q_PROPERTY(bool UseVisualStyleBackColor READ UseVisualStyleBackColor WRITE SetUseVisualStyleBackColor)

public:
    explicit CheckBox(QWidget* parent = nullptr);
    explicit CheckBox(const QString& text, QWidget* parent = nullptr);
    ~CheckBox() override;

    // Whether the box is left out of the focus (neither click nor Tab gives it
    // the focus).
    bool NoFocus() const { return focusPolicy() == Qt::NoFocus; }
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
