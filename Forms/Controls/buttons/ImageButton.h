#pragma once

#include "Forms/Controls/buttons/ImageSkinLabel.h"

#include <QList>
#include <QPixmap>
#include <QRect>

namespace Orvane::Forms::Controls {

// A push button drawn entirely from the host's bitmaps: ImageUp, ImageHover
// while the pointer is over it, and while pressed every ImageDowns[i] whose
// RectDowns[i] holds the pointer (so a rocker can press the half under the
// finger). A click and a double click each raise ButtonClick.
class ImageButton : public ImageSkinLabel {
    Q_OBJECT
    Q_CLASSINFO("DefaultEvent", "ButtonClick")

public:
    explicit ImageButton(QWidget* parent = nullptr);
    ~ImageButton() override;

    QPixmap ImageUp;
    QPixmap ImageHover;
    // Parallel lists: the pressed bitmaps and the client rectangles (edges
    // included) that select them.
    QList<QPixmap> ImageDowns;
    QList<QRect> RectDowns;

signals:
    void ButtonClick();

protected:
    virtual void OnButtonClick();

    bool PaintSkin(QPainter& g) override;
    QColor OutlineColor() const override;
    void OnSkinClick() override { OnButtonClick(); }
    bool LeaveEndsPress() const override { return true; }
    bool RepaintWhilePressed() const override { return ImageDowns.size() > 1; }
};

} // namespace Orvane::Forms::Controls
