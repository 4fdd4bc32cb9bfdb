#include "platform/TextRenderer.h"

#include <QFontMetrics>
#include <QFontMetricsF>
#include <QPainter>
#include <QTextLayout>

#include <algorithm>
#include <cmath>

namespace Orvane::Platform {

namespace {

using F = TextFormatFlags;

// Sizes beyond this are treated as unbounded; keeps Qt's integer layout
// arithmetic clear of overflow for "infinite" proposals.
constexpr int kUnbounded = 1 << 24;

int prefixFlags(TextFormatFlags flags)
{
    if (HasFlag(flags, F::NoPrefix))
        return 0;
    if (HasFlag(flags, F::HidePrefix))
        return Qt::TextHideMnemonic;
    return Qt::TextShowMnemonic;
}

int alignmentFlags(TextFormatFlags flags)
{
    int a = 0;
    if (HasFlag(flags, F::HorizontalCenter))
        a |= Qt::AlignHCenter;
    else if (HasFlag(flags, F::Right))
        a |= Qt::AlignRight;
    else
        a |= Qt::AlignLeft;
    if (HasFlag(flags, F::VerticalCenter))
        a |= Qt::AlignVCenter;
    else if (HasFlag(flags, F::Bottom))
        a |= Qt::AlignBottom;
    else
        a |= Qt::AlignTop;
    return a;
}

bool wraps(TextFormatFlags flags)
{
    return HasFlag(flags, F::WordBreak) && !HasFlag(flags, F::SingleLine);
}

// Full-width (East Asian wide) characters: CJK ideographs, kana, Hangul and
// the full-width forms.
bool isFullWidth(char32_t c)
{
    return (c >= 0x1100 && c <= 0x115F) || (c >= 0x2E80 && c <= 0x303E) || (c >= 0x3041 && c <= 0x33FF)
        || (c >= 0x3400 && c <= 0x4DBF) || (c >= 0x4E00 && c <= 0x9FFF) || (c >= 0xA000 && c <= 0xA4CF)
        || (c >= 0xAC00 && c <= 0xD7A3) || (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFE30 && c <= 0xFE4F)
        || (c >= 0xFF00 && c <= 0xFF60) || (c >= 0xFFE0 && c <= 0xFFE6) || (c >= 0x20000 && c <= 0x3FFFD);
}

// With NoFullWidthCharacterBreak the line breaker must not break next to a
// full-width character; a word joiner (zero width, never drawn) between such
// neighbours removes those break opportunities and keeps the ones at spaces.
QString applyBreakRule(const QString& text, TextFormatFlags flags)
{
    if (!wraps(flags) || !HasFlag(flags, F::NoFullWidthCharacterBreak))
        return text;
    const QList<uint> ucs = text.toUcs4();
    QString out;
    out.reserve(text.size() + text.size() / 2);
    for (qsizetype i = 0; i < ucs.size(); ++i) {
        const char32_t c = ucs.at(i);
        if (i > 0) {
            const char32_t prev = ucs.at(i - 1);
            const bool prevSpace = QChar::isSpace(prev), curSpace = QChar::isSpace(c);
            if (!prevSpace && !curSpace && (isFullWidth(prev) || isFullWidth(c)))
                out += QChar(0x2060);
        }
        out += QStringView(QString::fromUcs4(&c, 1));
    }
    return out;
}

int qtFlags(TextFormatFlags flags)
{
    int f = alignmentFlags(flags) | prefixFlags(flags);
    if (HasFlag(flags, F::SingleLine))
        f |= Qt::TextSingleLine;
    else if (wraps(flags))
        f |= Qt::TextWordWrap;
    if (HasFlag(flags, F::ExpandTabs))
        f |= Qt::TextExpandTabs;
    if (HasFlag(flags, F::NoClipping))
        f |= Qt::TextDontClip;
    return f;
}

// Word-wrapped text taller than its rectangle, as an edit control shows it:
// only the lines that fit whole (the first one always), the last of them
// ending in an ellipsis with EndEllipsis.
void drawWholeLines(QPainter& painter, const QString& text, const QFont& font, const QRect& r, TextFormatFlags flags)
{
    const QFontMetrics fm(font);
    QString plain = text;
    plain.replace(QLatin1Char('\n'), QChar::LineSeparator);
    QTextLayout layout(plain, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    QStringList lines;
    const int lineHeight = fm.height();
    const int maxLines = std::max(1, r.height() / std::max(1, lineHeight));
    layout.beginLayout();
    for (;;) {
        QTextLine line = layout.createLine();
        if (!line.isValid())
            break;
        line.setLineWidth(r.width());
        if (static_cast<int>(lines.size()) == maxLines - 1 && HasFlag(flags, F::EndEllipsis)) {
            // The last line that fits takes the rest of the text, elided.
            QString rest = plain.mid(line.textStart());
            rest.replace(QChar::LineSeparator, QLatin1Char(' '));
            lines << fm.elidedText(rest, Qt::ElideRight, r.width(), prefixFlags(flags));
            break;
        }
        if (static_cast<int>(lines.size()) == maxLines)
            break;
        lines << plain.mid(line.textStart(), line.textLength()).trimmed();
    }
    layout.endLayout();

    const int total = static_cast<int>(lines.size()) * lineHeight;
    int y = r.y();
    if (HasFlag(flags, F::VerticalCenter))
        y = r.y() + (r.height() - total) / 2;
    else if (HasFlag(flags, F::Bottom))
        y = r.y() + r.height() - total;
    const int h = alignmentFlags(flags) & Qt::AlignHorizontal_Mask;
    for (const QString& l : lines) {
        painter.drawText(QRect(r.x(), y, r.width(), lineHeight),
            h | Qt::AlignTop | Qt::TextSingleLine | prefixFlags(flags) | (qtFlags(flags) & Qt::TextDontClip), l);
        y += lineHeight;
    }
}

} // namespace

QString TextRenderer::CutToBounds(const QString& text, const QFont& font, const QRect& bounds)
{
    const qsizetype lines = std::max(1, bounds.height() / std::max(1, QFontMetrics(font).height()));
    const qsizetype keep = 4 * static_cast<qsizetype>(std::max(bounds.width(), 0)) * lines + 64;
    return text.size() > keep ? text.left(keep) : text;
}

QString TextRenderer::PathElidedText(const QString& text, const QFont& font, int width, TextFormatFlags flags)
{
    const QFontMetrics fm(font);
    const int prefix = prefixFlags(flags);
    const auto widthOf
        = [&](const QString& s) { return fm.boundingRect(QRect(0, 0, kUnbounded, kUnbounded), prefix, s).width(); };
    if (widthOf(text) <= width)
        return text;
    const qsizetype sep = std::max(text.lastIndexOf(QLatin1Char('\\')), text.lastIndexOf(QLatin1Char('/')));
    if (sep <= 0)
        return fm.elidedText(text, Qt::ElideMiddle, width, prefix);
    // The last part, with its separator, stays whole when it can; the head
    // loses its end to the ellipsis.
    const QString tail = text.mid(sep);
    const QString ellipsis = QStringLiteral("...");
    const int room = width - widthOf(ellipsis + tail);
    if (room < 0)
        return fm.elidedText(ellipsis + tail, Qt::ElideRight, width, prefix);
    QString head = text.left(sep);
    // The longest start of the head that fits (widths grow with length).
    qsizetype lo = 0, hi = head.size();
    while (lo < hi) {
        const qsizetype mid = (lo + hi + 1) / 2;
        if (widthOf(head.left(mid)) <= room)
            lo = mid;
        else
            hi = mid - 1;
    }
    return head.left(lo) + ellipsis + tail;
}

int TextRenderer::HorizontalPadding(const QFont& font, TextFormatFlags flags)
{
    if (HasFlag(flags, F::NoPadding))
        return 0;
    // The glyph overhang padding: about a sixth of the font height.
    const int pad = static_cast<int>(std::lround(QFontMetrics(font).height() / 6.0));
    return HasFlag(flags, F::LeftAndRightPadding) ? 2 * pad : pad;
}

void TextRenderer::DrawText(QPainter& painter, const QString& text, const QFont& font, const QRect& bounds,
    const QColor& foreColor, const QColor& backColor, TextFormatFlags flags)
{
    if (backColor.isValid() && !bounds.isEmpty())
        painter.fillRect(bounds, backColor);
    DrawText(painter, text, font, bounds, foreColor, flags);
}

void TextRenderer::DrawText(QPainter& painter, const QString& original, const QFont& font, const QRect& bounds,
    const QColor& foreColor, TextFormatFlags flags)
{
    if (original.isEmpty() || !foreColor.isValid())
        return;
    const QString text = applyBreakRule(original, flags);
    const int pad = HorizontalPadding(font, flags);
    const QRect r = bounds.adjusted(pad, 0, -pad, 0);
    if (r.width() <= 0 || r.height() <= 0)
        return;
    // The painter's clip and translation always apply here; the "preserve"
    // flags are therefore what this renderer does anyway.
    painter.save();
    painter.setFont(font);
    painter.setPen(foreColor);
    painter.setBrush(Qt::NoBrush);
    if (wraps(flags)) {
        const QFontMetrics fm(font);
        const QRect need = fm.boundingRect(QRect(0, 0, r.width(), kUnbounded), qtFlags(flags), text);
        if (need.height() <= r.height()) {
            painter.drawText(r, qtFlags(flags), text);
        } else if (HasFlag(flags, F::TextBoxControl)) {
            drawWholeLines(painter, text, font, r, flags);
        } else {
            // Text taller than its rectangle starts at the top and runs on:
            // the last line shows as far as the clip lets it.
            const int f = (qtFlags(flags) & ~Qt::AlignVertical_Mask) | Qt::AlignTop;
            painter.drawText(r, f, text);
        }
    } else if (HasFlag(flags, F::PathEllipsis)) {
        QString line = text;
        line.replace(QLatin1Char('\n'), QLatin1Char(' '));
        painter.drawText(r, qtFlags(flags), PathElidedText(line, font, r.width(), flags));
    } else if (HasFlag(flags, F::EndEllipsis)) {
        const QFontMetrics fm(font);
        QString line = text;
        if (HasFlag(flags, F::SingleLine))
            line.replace(QLatin1Char('\n'), QLatin1Char(' '));
        // Eliding lays the text out: a line that fits (most list rows) is
        // drawn as it is after the cheaper measure. Mnemonics are left to
        // the eliding, which knows how they count.
        if (!line.contains(QLatin1Char('&')) && QFontMetricsF(font).horizontalAdvance(line) <= r.width())
            painter.drawText(r, qtFlags(flags), line);
        else
            painter.drawText(r, qtFlags(flags), fm.elidedText(line, Qt::ElideRight, r.width(), prefixFlags(flags)));
    } else {
        painter.drawText(r, qtFlags(flags), text);
    }
    painter.restore();
}

QSize TextRenderer::MeasureText(const QString& text, const QFont& font)
{
    return MeasureText(text, font, QSize(kUnbounded, kUnbounded), F::Default);
}

QSize TextRenderer::MeasureText(
    const QString& original, const QFont& font, const QSize& proposedSize, TextFormatFlags flags)
{
    if (original.isEmpty())
        return QSize(0, 0);
    const QString text = applyBreakRule(original, flags);
    const QFontMetrics fm(font);
    const int pad = HorizontalPadding(font, flags);
    int width = kUnbounded;
    if (wraps(flags) && proposedSize.width() > 0)
        width = std::clamp(proposedSize.width() - 2 * pad, 1, kUnbounded);
    const int f = (qtFlags(flags) & ~(Qt::AlignHorizontal_Mask | Qt::AlignVertical_Mask | Qt::TextDontClip))
        | Qt::AlignLeft | Qt::AlignTop;
    const QRect need = fm.boundingRect(QRect(0, 0, width, kUnbounded), f, text);
    return QSize(need.width() + 2 * pad, std::max(need.height(), fm.height()));
}

} // namespace Orvane::Platform
