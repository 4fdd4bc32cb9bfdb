#pragma once

#include "Forms/Controls/buttons/ImageSkinLabel.h"

#include <QPixmap>

namespace Orvane::Forms::Controls {

// A toggle drawn from the host's bitmaps, one set for each state: up, hover
// and pressed, unchecked (ImageUp ...) and checked (ImageCheckUp ...). A click
// and a double click each invert Checked and raise CheckChanged.
class ImageCheckButton : public ImageSkinLabel {
    Q_OBJECT
    Q_CLASSINFO("DefaultEvent", "CheckChanged")
    Q_PROPERTY(bool Checked READ Checked WRITE SetChecked)

public:
    explicit ImageCheckButton(QWidget* parent = nullptr);
    ~ImageCheckButton() override;

    QPixmap ImageUp;
    QPixmap ImageHover;
    QPixmap ImageDown;
    QPixmap ImageCheckUp;
    QPixmap ImageCheckHover;
    QPixmap ImageCheckDown;

    bool Checked() const { return checked; }
    // Stores the state and resets hover and press; raises no event.
    void SetChecked(bool value);

signals:
    void CheckChanged();

protected:
    virtual void OnCheckChanged();

    bool PaintSkin(QPainter& g) override;
    QColor OutlineColor() const override;
    // Inverts the state, raises CheckChanged and repaints.
    void OnSkinClick() override;

private:
    bool checked = false;
};

} // namespace Orvane::Forms::Controls
