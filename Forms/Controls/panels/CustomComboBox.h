#pragma once

#include "Forms/ControlPaint.h"
#include "platform/DrawItemEventArgs.h"

#include <QWidget>

namespace Orvane::Forms::Controls {

// A closed combo-box frame whose content the host draws (DrawItem, with the
// item rectangle clipped), reporting drop-down and previous/next requests as
// events: a left press asks for the drop-down, the wheel and the arrow keys
// (without modifiers) step to the next or previous item.
class CustomComboBox : public QWidget {
    Q_OBJECT
public:
    explicit CustomComboBox(QWidget* parent = nullptr);

    // The frame's state for the next paint.
    ButtonState PaintState() const;

    QSize sizeHint() const override { return QSize(120, 20); }

signals:
    void DropDown();
    void NextItem();
    void PrevItem();
    void DrawItem(Orvane::Platform::DrawItemEventArgs& e);

protected:
    virtual void OnDropDown();
    virtual void OnNextItem();
    virtual void OnPrevItem();
    virtual void OnDrawItem(Orvane::Platform::DrawItemEventArgs& e);

    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    bool mousePressed = false;
    bool hot = false;
};

} // namespace Orvane::Forms::Controls
