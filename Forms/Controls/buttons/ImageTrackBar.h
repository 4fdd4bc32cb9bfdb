#pragma once

#include "Forms/Controls/buttons/ImageSkinLabel.h"

#include <QPixmap>
#include <QPoint>
#include <QRect>
#include <QSize>

namespace Orvane::Forms::Controls {

// A slider drawn from the host's bitmaps: a background (ImageBackHover while
// the pointer is over it or drags) and a thumb (ImageValHover while
// dragging). Pressing and dragging set BarValue from the pointer, the bottom
// (left) end being Minimum, and raise ValueChanged for each change.
//
// An empty range (Minimum = Maximum, as a new slider has) or a control
// without size puts the thumb at the minimum end and the pointer's value at
// Minimum; no value or position is ever computed from a division by zero.
class ImageTrackBar : public ImageSkinLabel {
    Q_OBJECT
    Q_CLASSINFO("DefaultEvent", "ValueChanged")
    Q_PROPERTY(double BarValue READ BarValue WRITE SetBarValue)

public:
    explicit ImageTrackBar(QWidget* parent = nullptr);
    ~ImageTrackBar() override;

    double Minimum = 0;
    double Maximum = 0;
    QPixmap ImageBack;
    QPixmap ImageBackHover;
    QPixmap ImageVal;
    QPixmap ImageValHover;
    // Its X (horizontal slider: Y) fixes the thumb across the slider; its
    // size is the thumb's.
    QRect TrackSize { 0, 0, 10, 16 };
    bool IsHorizontal = false;

    double BarValue() const { return barValue; }
    // Stores the value and repaints; raises no event.
    void SetBarValue(double value);

    // The value a pointer at a client point stands for, within the range.
    static double ValueAt(const QPoint& point, const QSize& size, bool horizontal, double minimum, double maximum);
    // The thumb's rectangle for a value.
    static QRect ThumbBounds(
        const QSize& size, const QRect& trackSize, bool horizontal, double value, double minimum, double maximum);
    QRect ThumbBounds() const;

signals:
    void ValueChanged();

protected:
    virtual void OnValueChanged();

    bool PaintSkin(QPainter& g) override;
    QColor OutlineColor() const override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    void FollowPointer(const QPoint& point);

    double barValue = 0;
};

} // namespace Orvane::Forms::Controls
