#include "Forms/Controls/buttons/ImageButton.h"

#include "platform/SystemColors.h"

#include <algorithm>

namespace Orvane::Forms::Controls {

ImageButton::ImageButton(QWidget* parent) : ImageSkinLabel(parent)
{
}

ImageButton::~ImageButton() = default;

QColor ImageButton::OutlineColor() const
{
    return Platform::SystemColors::WindowFrame();
}

bool ImageButton::PaintSkin(QPainter& g)
{
    const QRect client(0, 0, width(), height());
    if (!isEnabled())
        return DrawDisabled(g, ImageUp);
    if (drag && !ImageDowns.isEmpty()) {
        const QPoint p(
            std::clamp(Pointer().x(), 0, std::max(0, width())), std::clamp(Pointer().y(), 0, std::max(0, height())));
        // The pressed images under the pointer; edges included, so a point on
        // the right or bottom edge belongs too. A missing image or rectangle
        // fails the whole face before anything is drawn.
        QList<int> pressed;
        for (int i = 0; i < ImageDowns.size(); ++i) {
            if (i >= RectDowns.size())
                return false;
            const QRect& r = RectDowns[i];
            if (p.x() >= r.x() && p.x() <= r.x() + r.width() && p.y() >= r.y() && p.y() <= r.y() + r.height()) {
                if (ImageDowns[i].isNull())
                    return false;
                pressed.append(i);
            }
        }
        for (int i : pressed)
            DrawClipped(g, ImageDowns[i], client);
        return true;
    }
    if (hover && !ImageHover.isNull())
        return DrawClipped(g, ImageHover, client);
    return DrawClipped(g, ImageUp, client);
}

void ImageButton::OnButtonClick()
{
    emit ButtonClick();
}

} // namespace Orvane::Forms::Controls
