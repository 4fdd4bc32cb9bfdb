/*
 * Paints rows made of text and images side by side. OnDrawItem takes the row's record and picks
 * the colours, then draws either one image with its text or, for one particular text, a run of
 * three texts and two images. In that run each part returns the x where the next one starts. Rows
 * without a record go to the base class.
 */
#include "Forms/Controls/valuebox/JointMarkComboBox.h"

#include "Forms/ControlPaint.h"
#include "host/Images.h"
#include "platform/SystemColors.h"

#include <QPainter>

namespace Orvane::Forms::Controls {

namespace {

// An image slot that starts at x: returns the x after it (the slot's x
// after its horizontal shrink plus the image width and 4).
int drawImagePart(QPainter& g, const QPixmap* image, int x, const QRect& bounds)
{
    // A missing image still takes a slot of 16 by 16, so the text after it keeps its distance.
    // From x = 10 a missing image leads to 30, and a real one 16 wide to 32.
    const QSize size = image && !image->isNull() ? image->size() : QSize(16, 16);
    QRect slot(x, bounds.y(), size.width() + 4, bounds.height());
    if (image && !image->isNull()) {
        QRect source(QPoint(0, 0), image->size());
        // Too tall an image loses rows at top and bottom: 24 high in a slot of 20 skips (24 + 1 -
        // 20) / 2 = 2 rows and shows the next 20.
        if (source.height() > slot.height()) {
            source.translate(0, (source.height() + 1 - slot.height()) / 2);
            source.setHeight(slot.height());
        }
        // Takes back the 4 added to the width, leaving 2 free on each side of the image.
        slot.adjust(2, 0, -2, 0);
        // Centres a shorter image: 16 high in a slot of 20 moves down (20 + 1 - 16) / 2 = 2. A
        // cropped image has the slot's height by now and is not moved.
        if (source.height() < slot.height()) {
            slot.translate(0, (slot.height() + 1 - source.height()) / 2);
            slot.setHeight(source.height());
        }
        // The image's own pixels, unscaled.
        g.drawPixmap(QRect(slot.topLeft(), source.size()), *image,
            QRectF(source.topLeft() * image->devicePixelRatio(), source.size() * image->devicePixelRatio()).toRect());
        return slot.x() + size.width() + 4;
    }
    return x + size.width() + 4;
}

int drawTextPart(QPainter& g, const QString& text, int x, const QFont& font, const QRect& bounds, const QColor& fore)
{
    // The extra 4 leaves a gap before the next part; an empty text still advances x by at least
    // that.
    const int width = ControlPaint::MeasureTextItem(text, font).width() + 4;
    ControlPaint::DrawTextItem(g, text, font, QRect(x, bounds.y(), width, bounds.height()), fore);
    return x + width;
}

} // namespace

JointMarkComboBox::JointMarkComboBox(QWidget* parent) : ImageItemComboBox(parent)
{
    SetOwnerDrawItem(true);
}

void JointMarkComboBox::DrawImageItem(QPainter& g, const QString& text1, const QPixmap* image1, const QString& text2,
    const QPixmap* image2, const QString& text, const QFont& font, const QRect& bounds, const QColor& foreColor)
{
    int x = drawTextPart(g, text1, bounds.x(), font, bounds, foreColor);
    x = drawImagePart(g, image1, x, bounds);
    x = drawTextPart(g, text2, x, font, bounds, foreColor);
    x = drawImagePart(g, image2, x, bounds);
    drawTextPart(g, text, x, font, bounds, foreColor);
}

void JointMarkComboBox::DrawImageItem(QPainter& g, const QString& text1, const QPixmap* image1, const QString& text2,
    const QPixmap* image2, const QString& text, const QFont& font, const QRect& bounds, const QColor& foreColor,
    const QColor& backColor)
{
    // The overload called next paints no background, so the fill has to come first or it would
    // cover the parts.
    ControlPaint::FillRectangle(g, bounds, backColor);
    DrawImageItem(g, text1, image1, text2, image2, text, font, bounds, foreColor);
}

void JointMarkComboBox::OnDrawItem(DrawItemEventArgs& e)
{
    const auto record = Record(e.Index());
    if (!record) {
        ValueBox::OnDrawItem(e); // the owner's DrawItem
        return;
    }
    const QString text = record->Text();
    const QPixmap image = ImageOf(record->ImageKey);
    QColor fore = e.ForeColor();
    QColor back = e.BackColor();
    // Disabled rows replace both colours before either way of drawing, so the two look alike.
    if (e.State().testFlag(Platform::DrawItemState::Disabled)) {
        fore = Platform::SystemColors::GrayText();
        back = Platform::SystemColors::Control();
    }
    // Chosen by the row's text, not its image key; the record's own image is not drawn in this
    // case.
    if (text == QStringLiteral("Duct 4")) {
        const QPixmap* branch = Application::OtherImages().Item(QStringLiteral("Facility.PurposeSymbol1.Branch"));
        const QPixmap* bump = Application::OtherImages().Item(QStringLiteral("Facility.PurposeSymbol1.Bump"));
        DrawImageItem(e.Graphics(), QStringLiteral("Take off with full radius"), branch,
            QStringLiteral("Straight tap-in "), bump, text, e.Font(), e.Bounds(), fore, back);
    } else {
        // A null pixmap is passed on as a null pointer, so no image is told apart from an image to
        // draw.
        ControlPaint::DrawImageItem(
            e.Graphics(), image.isNull() ? nullptr : &image, text, e.Font(), e.Bounds(), fore, back);
    }
    if (e.State().testFlag(Platform::DrawItemState::Focus))
        e.DrawFocusRectangle();
}

} // namespace Orvane::Forms::Controls
