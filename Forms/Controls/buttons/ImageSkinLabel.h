#pragma once

#include <QColor>
#include <QLabel>
#include <QPixmap>
#include <QPoint>
#include <QRect>

namespace Orvane::Forms::Controls {

// The common ground of the bitmap-skinned touch controls (ImageButton,
// ImageCheckButton, ImageTrackBar): a label (never focused) registered for
// the host's touch gestures from its first showing until it is destroyed,
// that fills itself with its back colour and then draws its bitmaps at their
// natural size. When a bitmap it needs is missing, it draws a one-pixel
// outline of itself instead.
//
// It keeps the pointer's state for its skins: hover (the pointer is over it)
// and press (the left button went down on it). A left click - press and
// release over the control - and a left double click each count as one click.
class ImageSkinLabel : public QLabel {
    Q_OBJECT

public:
    explicit ImageSkinLabel(QWidget* parent = nullptr);
    ~ImageSkinLabel() override;

    // Whether the control is registered for touch gestures.
    bool IsGestureRegistered() const { return gestureRegistered; }
    bool IsHover() const { return hover; }
    bool IsDrag() const { return drag; }
    // Drops hover and press and repaints.
    void ResetRefresh();

protected:
    // Draws the skin over the filled background; false when a bitmap was
    // missing (the outline is drawn then).
    virtual bool PaintSkin(QPainter& g) = 0;
    // The colour of the outline drawn when the skin cannot be drawn.
    virtual QColor OutlineColor() const = 0;
    // A click or a double click; the base does nothing.
    virtual void OnSkinClick();
    // Whether the pointer leaving also ends the press (else the press lasts
    // until the button comes up).
    virtual bool LeaveEndsPress() const { return false; }
    // Whether moves during a press repaint (the face depends on the pointer).
    virtual bool RepaintWhilePressed() const { return true; }

    // A bitmap at its natural size at the rectangle's top-left, clipped to
    // it; false for a missing bitmap.
    static bool DrawClipped(QPainter& g, const QPixmap& image, const QRect& bounds);
    // The bitmap greyed for a disabled control at (0, 0); false when missing.
    bool DrawDisabled(QPainter& g, const QPixmap& image) const;
    // The pointer's last position in client coordinates.
    QPoint Pointer() const { return pointer; }

    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

    bool hover = false;
    bool drag = false;

private:
    bool gestureRegistered = false;
    // A press went down here; its release clicks unless a double click
    // already counted it.
    bool clickPending = false;
    QPoint pointer;
};

} // namespace Orvane::Forms::Controls
