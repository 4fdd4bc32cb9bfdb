#pragma once

#include "Forms/Controls/buttons/ImageSkinLabel.h"

#include <QList>
#include <QPixmap>
#include <QPoint>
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

    // Drops hover and press and repaints.
    void ResetRefresh();
    bool IsHover() const { return hover; }
    bool IsDrag() const { return drag; }

signals:
    void ButtonClick();

protected:
    virtual void OnButtonClick();

    bool PaintSkin(QPainter& g) override;
    QColor OutlineColor() const override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    bool hover = false;
    bool drag = false;
    // A press went down here; its release clicks unless a double click
    // already reported it.
    bool clickPending = false;
    QPoint pointer;
};

} // namespace Orvane::Forms::Controls
