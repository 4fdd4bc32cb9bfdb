#pragma once

#include "Forms/ControlPaint.h"

#include <QColor>
#include <QLabel>
#include <QRect>

namespace Orvane::Forms::Controls {

// The pointer state of one caption icon button: hot (the pointer is over
// it) and mouse down (the left button went down on it and is held). Each
// operation returns whether the look changed, so the owner repaints only then.
struct IconButtonTracker {
    bool hot = false;
    bool mouseDown = false;

    // The pointer moved: hot follows whether it is over the button.
    bool Move(bool inside);
    // The pointer left the control: both flags clear.
    bool Leave();
    // Left button down: pressed when hot.
    bool Press();
    // Left button up: both flags clear when it was pressed.
    bool Release();
    // Disabled, else Pressed (hot and down), else Hot, else Normal.
    ButtonState State(bool enabled) const;
};

// The base of the caption icon buttons (hide, scroll, pin): a label drawn
// edge to edge by an icon-button painter in its colours and tracking state.
// The buttons raise no event of their own beyond Click, the press and
// release of the left button on the control, which the owner handles.
class CaptionIconButton : public QLabel {
    Q_OBJECT
    Q_PROPERTY(QColor BackColor READ BackColor WRITE SetBackColor)
    Q_CLASSINFO("BackColor", "9.その他")
    Q_PROPERTY(QColor ForeColor READ ForeColor WRITE SetForeColor)
    Q_CLASSINFO("ForeColor", "9.その他")

public:
    explicit CaptionIconButton(QWidget* parent = nullptr);
    ~CaptionIconButton() override;

    QColor BackColor() const;
    void SetBackColor(const QColor& value);
    QColor ForeColor() const;
    void SetForeColor(const QColor& value);

    // The state the next paint uses.
    ButtonState PaintState() const { return tracker.State(isEnabled()); }

    // The default size: 16 x 16, scaled.
    QSize sizeHint() const override;

signals:
    void Click();

protected:
    // Draws the whole button over `bounds`.
    virtual void PaintButton(
        QPainter& painter, const QRect& bounds, const QColor& foreColor, const QColor& backColor, ButtonState state)
        = 0;

    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    IconButtonTracker tracker;
    bool clickPending = false; // the left button went down on the control
};

} // namespace Orvane::Forms::Controls
