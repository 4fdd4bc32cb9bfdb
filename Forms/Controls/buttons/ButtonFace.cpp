#include "Forms/Controls/buttons/ButtonFace.h"

#include "host/Images.h"
#include "platform/PlatformPaint.h"

#include <QFontMetrics>
#include <QPainter>

#include <climits>

namespace Orvane::Forms::Controls {

using Platform::TextFormatFlags;

QPixmap ButtonFace::ImageForKey(const QString& key, bool large)
{
    if (key.isEmpty())
        return QPixmap();
    if (!Application::HasImageStores())
        return large ? Application::CreateLargeImageForDesigner(key) : Application::CreateSmallImageForDesigner(key);
    const QPixmap* image = large ? Application::LargeImages().Item(key) : Application::SmallImages().Item(key);
    return image ? *image : QPixmap();
}

QSize ButtonFace::NaturalSize(const QPixmap& image)
{
    return image.deviceIndependentSize().toSize();
}

void ButtonFace::DrawImage(
    QPainter& painter, const QPixmap& image, int x, int y, bool disabled, const QColor& backColor)
{
    if (image.isNull())
        return;
    if (disabled)
        Platform::PlatformPaint::DrawImageDisabled(painter, image, x, y, backColor);
    else
        painter.drawPixmap(x, y, image);
}

ButtonFace::TextFormat ButtonFace::CaptionFormat(Alignment horizontal, Alignment vertical, bool verticalLayout)
{
    TextFormat format;
    format.flags = TextFormatFlags::WordBreak | TextFormatFlags::EndEllipsis;
    switch (horizontal) {
    case Alignment::Center:
        format.centred = true;
        break;
    case Alignment::Far:
        format.right = true;
        break;
    case Alignment::Auto:
        format.centred = verticalLayout;
        break;
    case Alignment::Near:
        break;
    }
    if (format.centred)
        format.flags |= TextFormatFlags::HorizontalCenter;
    else if (format.right)
        format.flags |= TextFormatFlags::Right;
    switch (vertical) {
    case Alignment::Far:
        format.flags |= TextFormatFlags::Bottom;
        break;
    case Alignment::Near:
        break;
    case Alignment::Auto:
    case Alignment::Center:
        format.flags |= TextFormatFlags::VerticalCenter;
        break;
    }
    return format;
}

void ButtonFace::Caption::Draw(QPainter& painter, const QString& text, const QFont& font, const QRect& bounds,
    const QColor& color, const TextFormat& format, int d)
{
    if (text.isEmpty())
        return;
    QRect r = bounds;
    r.setWidth(r.width() + d);
    if (format.centred)
        r.setWidth(r.width() + d);
    if (format.centred || format.right)
        r.translate(-d, 0);
    if (r.width() <= 0 || r.height() <= 0)
        return;

    // A caption that fits on one line is drawn without the wrapping and
    // ellipsis passes: the result is the same, and the text is laid out once
    // per paint instead of twice.
    TextFormatFlags flags = format.flags;
    if (Platform::HasFlag(flags, TextFormatFlags::WordBreak)
        && !Platform::HasFlag(flags, TextFormatFlags::SingleLine)) {
        const QSize size = SingleLineSize(text, font, flags);
        const int pad = Platform::TextRenderer::HorizontalPadding(font, flags);
        if (size.width() <= r.width() - 2 * pad && size.height() <= r.height())
            flags = flags & ~(TextFormatFlags::WordBreak | TextFormatFlags::EndEllipsis);
    }
    Platform::TextRenderer::DrawText(painter, text, font, r, color, flags);
}

QSize ButtonFace::Caption::SingleLineSize(const QString& text, const QFont& font, TextFormatFlags flags)
{
    const int prefix = Platform::HasFlag(flags, TextFormatFlags::NoPrefix) ? 0
        : Platform::HasFlag(flags, TextFormatFlags::HidePrefix)            ? int(Qt::TextHideMnemonic)
                                                                           : int(Qt::TextShowMnemonic);
    if (!cache_ || cache_->text != text || cache_->prefix != prefix || cache_->font != font) {
        QSize size(INT_MAX, INT_MAX); // a caption with a line break never "fits on one line"
        if (!text.contains(QLatin1Char('\n')) && !text.contains(QChar::LineSeparator)
            && !text.contains(QChar::ParagraphSeparator)) {
            const QFontMetrics metrics(font);
            size = metrics.boundingRect(QRect(0, 0, 1 << 24, 1 << 24), Qt::TextSingleLine | prefix, text).size();
            size.setHeight(std::max(size.height(), metrics.height()));
        }
        cache_ = Cache { text, font, prefix, size };
    }
    return cache_->size;
}

} // namespace Orvane::Forms::Controls
