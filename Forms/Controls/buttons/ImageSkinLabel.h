#pragma once

#include <QColor>
#include <QLabel>
#include <QPixmap>
#include <QRect>

namespace Orvane::Forms::Controls {

// The common ground of the bitmap-skinned touch controls (ImageButton,
// ImageCheckButton, ImageTrackBar): a label (never focused) registered for
// the host's touch gestures from its first showing until it is destroyed,
// that fills itself with its back colour and then draws its bitmaps at their
// natural size. When a bitmap it needs is missing, it draws a one-pixel
// outline of itself instead.
class ImageSkinLabel : public QLabel {
    Q_OBJECT

public:
    explicit ImageSkinLabel(QWidget* parent = nullptr);
    ~ImageSkinLabel() override;

    // Whether the control is registered for touch gestures.
    bool IsGestureRegistered() const { return gestureRegistered; }

protected:
    // Draws the skin over the filled background; false when a bitmap was
    // missing (the outline is drawn then).
    virtual bool PaintSkin(QPainter& g) = 0;
    // The colour of the outline drawn when the skin cannot be drawn.
    virtual QColor OutlineColor() const = 0;

    // A bitmap at its natural size at the rectangle's top-left, clipped to
    // it; false for a missing bitmap.
    static bool DrawClipped(QPainter& g, const QPixmap& image, const QRect& bounds);
    // The bitmap greyed for a disabled control at (0, 0); false when missing.
    bool DrawDisabled(QPainter& g, const QPixmap& image) const;

    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    bool gestureRegistered = false;
};

} // namespace Orvane::Forms::Controls
