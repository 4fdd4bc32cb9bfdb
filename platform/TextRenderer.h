#pragma once

#include <QColor>
#include <QFont>
#include <QRect>
#include <QSize>
#include <QString>

#include <cstdint>

class QPainter;

namespace Orvane::Platform {

// Text layout flags, with the window system's values so that combined flags
// read the same everywhere.
enum class TextFormatFlags : std::uint32_t {
    Default = 0,
    Left = 0,
    Top = 0,
    HorizontalCenter = 0x1,
    Right = 0x2,
    VerticalCenter = 0x4,
    Bottom = 0x8,
    WordBreak = 0x10,
    SingleLine = 0x20,
    ExpandTabs = 0x40,
    NoClipping = 0x100,
    ExternalLeading = 0x200,
    NoPrefix = 0x800,
    // Word-wrapped text taller than its rectangle is shown as an edit control
    // shows it: whole lines only, the last of them taking the ellipsis;
    // without it the lines run on and the last one is cut by the clip.
    TextBoxControl = 0x2000,
    // A single line too long for its rectangle loses characters in its
    // middle; a file path keeps as much as it can of its last part (after
    // the last '\\' or '/').
    PathEllipsis = 0x4000,
    EndEllipsis = 0x8000,
    // Wrapped lines break only where single-width text would (at spaces), not
    // between full-width characters.
    NoFullWidthCharacterBreak = 0x80000,
    HidePrefix = 0x100000,
    PreserveGraphicsClipping = 0x1000000,
    PreserveGraphicsTranslateTransform = 0x2000000,
    NoPadding = 0x10000000,
    LeftAndRightPadding = 0x20000000,
};

constexpr TextFormatFlags operator|(TextFormatFlags a, TextFormatFlags b) noexcept
{
    return static_cast<TextFormatFlags>(static_cast<std::uint32_t>(a) | static_cast<std::uint32_t>(b));
}
constexpr TextFormatFlags operator&(TextFormatFlags a, TextFormatFlags b) noexcept
{
    return static_cast<TextFormatFlags>(static_cast<std::uint32_t>(a) & static_cast<std::uint32_t>(b));
}
constexpr TextFormatFlags operator~(TextFormatFlags a) noexcept
{
    return static_cast<TextFormatFlags>(~static_cast<std::uint32_t>(a));
}
constexpr TextFormatFlags& operator|=(TextFormatFlags& a, TextFormatFlags b) noexcept
{
    return a = a | b;
}
constexpr bool HasFlag(TextFormatFlags flags, TextFormatFlags f) noexcept
{
    return (static_cast<std::uint32_t>(flags) & static_cast<std::uint32_t>(f)) != 0;
}

// Draws and measures text with the layout flags above. Single line, word
// wrap, end ellipsis, prefix (ampersand) processing, vertical alignment and
// clipping are honoured; without NoPadding a small overhang padding is kept on
// the left and right, as the window system's text renderer does.
class TextRenderer {
public:
    static void DrawText(QPainter& painter, const QString& text, const QFont& font, const QRect& bounds,
        const QColor& foreColor, TextFormatFlags flags = TextFormatFlags::Default);
    // The same after filling `bounds` with `backColor` (an invalid colour fills nothing).
    static void DrawText(QPainter& painter, const QString& text, const QFont& font, const QRect& bounds,
        const QColor& foreColor, const QColor& backColor, TextFormatFlags flags);

    // The size the text needs; a proposed width (> 0) limits word-wrapped lines.
    static QSize MeasureText(const QString& text, const QFont& font);
    static QSize MeasureText(const QString& text, const QFont& font, const QSize& proposedSize,
        TextFormatFlags flags = TextFormatFlags::Default);

    // The start of a text long enough to fill the bounds (a few characters
    // per pixel of every line), so that a huge text is cut before it is laid
    // out; shorter texts come back whole.
    static QString CutToBounds(const QString& text, const QFont& font, const QRect& bounds);

    // A text shortened by the path ellipsis rule to fit `width` pixels.
    static QString PathElidedText(const QString& text, const QFont& font, int width, TextFormatFlags flags);
    // The left/right padding applied for the flags with that font.
    static int HorizontalPadding(const QFont& font, TextFormatFlags flags);
};

} // namespace Orvane::Platform
