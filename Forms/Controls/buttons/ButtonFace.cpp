#include "Forms/Controls/buttons/ButtonFace.h"

#include "platform/PlatformPaint.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QHash>
#include <QPainter>
#include <QTextLayout>
#include <QWidget>

#include <climits>
#include <cmath>

namespace Orvane::Forms::Controls {

using Platform::TextFormatFlags;

void ButtonFace::SetPaletteColor(QWidget& widget, QPalette::ColorRole role, const QColor& color)
{
    QPalette p = widget.palette();
    p.setColor(role, color);
    widget.setPalette(p);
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

// The caption shaped once on an unbounded line, as the text renderer lays
// out a single line.
struct ButtonFace::Caption::Line {
    QString text;
    QFont font;
    QTextLayout layout;
    QSize size; // what a measurement of the text reports: its fit box
    qreal height = 0; // the line's ascent and descent
    qreal naturalWidth = 0;
    qreal advance = 0;
};

namespace {

// The lines shaped lately, by text and font. Two generations: a line found
// in the older one moves to the newer; when the newer is full the older is
// dropped, so the cache keeps between kGeneration and twice as many lines
// and the ones in use stay.
template <class Line> class ShapedLines {
public:
    static ShapedLines& Instance()
    {
        static ShapedLines lines;
        return lines;
    }

    std::shared_ptr<const Line> Find(const QString& text, const QFont& font)
    {
        const Key key { text, font };
        if (auto it = current_.constFind(key); it != current_.constEnd())
            return it.value();
        auto it = previous_.find(key);
        if (it == previous_.end())
            return nullptr;
        std::shared_ptr<const Line> line = it.value();
        previous_.erase(it);
        Insert(line);
        return line;
    }

    void Insert(const std::shared_ptr<const Line>& line)
    {
        // Fonts and layouts must go before the application does.
        if (current_.isEmpty() && previous_.isEmpty())
            qAddPostRoutine([] { Instance().Clear(); });
        if (current_.size() >= kGeneration) {
            previous_ = std::move(current_);
            current_.clear();
        }
        current_.insert(Key { line->text, line->font }, line);
    }

    void Clear()
    {
        current_.clear();
        previous_.clear();
    }

private:
    static constexpr qsizetype kGeneration = 512;
    struct Key {
        QString text;
        QFont font;
        bool operator==(const Key& other) const { return text == other.text && font == other.font; }
    };
    friend size_t qHash(const Key& key, size_t seed) { return qHashMulti(seed, key.text, key.font); }

    QHash<Key, std::shared_ptr<const Line>> current_;
    QHash<Key, std::shared_ptr<const Line>> previous_;
};

} // namespace

ButtonFace::Caption::Caption() = default;
ButtonFace::Caption::~Caption() = default;

const ButtonFace::Caption::Line* ButtonFace::Caption::SingleLine(
    const QString& text, const QFont& font, TextFormatFlags flags, Qt::LayoutDirection direction)
{
    // A painter on an image lays out by the text's own direction; left to
    // right is what both give for a text that starts left to right.
    if (direction == Qt::RightToLeft || text.isRightToLeft() || text.startsWith(QLatin1Char(' ')))
        return nullptr;
    const bool prefixes = !Platform::HasFlag(flags, TextFormatFlags::NoPrefix);
    for (const QChar c : text) {
        switch (c.unicode()) {
        case u'&':
            if (prefixes)
                return nullptr;
            break;
        case u'\r':
        case u'\n':
        case u'\t':
        case 0x9c: // a text with length variants
        case QChar::LineSeparator:
        case QChar::ParagraphSeparator:
            return nullptr;
        default:
            break;
        }
    }
    if (line_ && line_->text == text && line_->font == font)
        return line_.get();
    auto& shaped = ShapedLines<Line>::Instance();
    if ((line_ = shaped.Find(text, font)))
        return line_.get();

    auto line = std::make_shared<Line>();
    line->text = text;
    line->font = font;
    line->layout.setText(text);
    line->layout.setFont(font);
    line->layout.setCacheEnabled(true);
    QTextOption option;
    option.setTextDirection(Qt::LeftToRight);
    option.setAlignment(Qt::AlignLeft);
    option.setFlags(QTextOption::IncludeTrailingSpaces);
    line->layout.setTextOption(option);
    line->layout.beginLayout();
    QTextLine l = line->layout.createLine();
    if (l.isValid()) {
        l.setLineWidth(1 << 24);
        l.setPosition(QPointF(0, 0));
        line->height = l.ascent() + l.descent();
        line->naturalWidth = l.naturalTextWidth();
        line->advance = l.horizontalAdvance();
    }
    line->layout.endLayout();
    const QFontMetrics metrics(font);
    line->size = QSize(static_cast<int>(std::ceil(line->naturalWidth)),
        std::max(static_cast<int>(std::ceil(line->height)), metrics.height()));
    shaped.Insert(line);
    line_ = std::move(line);
    return line_.get();
}

int ButtonFace::Caption::MeasureWidth(const QString& text, const QFont& font, TextFormatFlags flags)
{
    // A measurement leaves trailing spaces out; the drawn line keeps them.
    const Line* line
        = text.isEmpty() || text.back().isSpace() ? nullptr : SingleLine(text, font, flags, Qt::LeftToRight);
    if (!line)
        return Platform::TextRenderer::MeasureText(text, font, QSize(), flags).width();
    return line->size.width() + 2 * Platform::TextRenderer::HorizontalPadding(font, flags);
}

void ButtonFace::Caption::Draw(QPainter& painter, const QString& text, const QFont& font, const QRect& bounds,
    const QColor& color, const TextFormat& format, int d)
{
    if (text.isEmpty() || !color.isValid())
        return;
    QRect r = bounds;
    r.setWidth(r.width() + d);
    if (format.centred)
        r.setWidth(r.width() + d);
    if (format.centred || format.right)
        r.translate(-d, 0);
    if (r.width() <= 0 || r.height() <= 0)
        return;

    const TextFormatFlags flags = format.flags;
    // A text that wraps, or a single line, takes one line when it fits.
    const bool singleLine = Platform::HasFlag(flags, TextFormatFlags::SingleLine);
    const bool oneLine = singleLine || Platform::HasFlag(flags, TextFormatFlags::WordBreak);
    const Line* line = oneLine ? SingleLine(text, font, flags, painter.layoutDirection()) : nullptr;
    if (!line) {
        Platform::TextRenderer::DrawText(painter, text, font, r, color, flags);
        return;
    }
    const int pad = Platform::TextRenderer::HorizontalPadding(font, flags);
    const QRect inner = r.adjusted(pad, 0, -pad, 0);
    if (inner.width() <= 0)
        return;
    // A single line may be taller than its rectangle: centred on it and cut
    // by it, as the text renderer draws it.
    if (line->size.width() > inner.width() || (!singleLine && line->size.height() > r.height())
        || (singleLine && line->advance > inner.width())) {
        // Too long for one line: wrapped, or cut, and ended with an ellipsis.
        Platform::TextRenderer::DrawText(painter, text, font, r, color, flags);
        return;
    }

    // It fits: the one line, placed as the text renderer places a single
    // line without wrapping or ellipsis.
    const bool right = Platform::HasFlag(flags, TextFormatFlags::Right);
    const bool centre = Platform::HasFlag(flags, TextFormatFlags::HorizontalCenter);
    qreal y = 0;
    if (Platform::HasFlag(flags, TextFormatFlags::VerticalCenter))
        y = (inner.height() - line->height) / 2;
    else if (Platform::HasFlag(flags, TextFormatFlags::Bottom))
        y = inner.height() - line->height;
    qreal boxX = 0;
    if (centre)
        boxX = (inner.width() - line->naturalWidth) / 2;
    else if (right)
        boxX = inner.width() - line->naturalWidth;
    qreal x = 0;
    if (centre)
        x = (inner.width() - line->advance) / 2;
    else if (right)
        x = inner.width() - line->advance;

    painter.save();
    painter.setFont(font);
    painter.setPen(color);
    painter.setBrush(Qt::NoBrush);
    const QRectF box(inner.x() + boxX, inner.y() + y, line->naturalWidth, line->height);
    if (!Platform::HasFlag(flags, TextFormatFlags::NoClipping) && !QRectF(inner).contains(box))
        painter.setClipRect(inner, Qt::IntersectClip);
    line->layout.lineAt(0).draw(&painter, QPointF(inner.x() + x, inner.y() + y));
    painter.restore();
}

} // namespace Orvane::Forms::Controls
