#pragma once

#include "Forms/Controls/valuebox/ImageComboBox.h"

class QPixmap;

namespace Orvane::Forms::Controls {

// The joint mark picker: caller-supplied rows with images, drawn by the
// picker (the "Duct 4" row as a composite of two marks); measuring is the
// owner's MeasureItem.
class JointMarkComboBox : public ImageItemComboBox {
    Q_OBJECT
public:
    explicit JointMarkComboBox(QWidget* parent = nullptr);

    // Five parts on one line: text1, image1, text2, image2, text. Lengths in
    // device pixels, not scaled; the overload with a background fills the
    // bounds first.
    static void DrawImageItem(QPainter& graphics, const QString& text1, const QPixmap* image1, const QString& text2,
        const QPixmap* image2, const QString& text, const QFont& font, const QRect& bounds, const QColor& foreColor);
    static void DrawImageItem(QPainter& graphics, const QString& text1, const QPixmap* image1, const QString& text2,
        const QPixmap* image2, const QString& text, const QFont& font, const QRect& bounds, const QColor& foreColor,
        const QColor& backColor);

    QString AccessibleDefaultName() const override { return QStringLiteral("Joint mark"); }

protected:
    void OnDrawItem(DrawItemEventArgs& e) override;
};

} // namespace Orvane::Forms::Controls
