#pragma once

#include "Forms/Controls/valuebox/ImageItemComboBox.h"

namespace Orvane::Forms::Controls {

// A picker of caller-supplied items drawn with their images (the value
// box's own image rows).
class ImageComboBox : public ImageItemComboBox {
    Q_OBJECT
public:
    explicit ImageComboBox(QWidget* parent = nullptr);
    QString AccessibleDefaultName() const override { return QStringLiteral("Image"); }

protected:
    bool IsShowImage() const override { return true; }
    QPixmap GetImage(int index) const override { return ImageOf(GetItemImageKey(index)); }
};

} // namespace Orvane::Forms::Controls
