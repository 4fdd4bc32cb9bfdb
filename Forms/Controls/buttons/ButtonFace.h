#pragma once

#include "platform/TextRenderer.h"

#include <QColor>
#include <QFont>
#include <QPalette>
#include <QPixmap>
#include <QRect>
#include <QSize>
#include <QString>

#include <cstdint>
#include <memory>

class QPainter;
class QWidget;

namespace Orvane::Forms::Controls {

// The painting pieces the owner-drawn buttons share (the flat button, the
// split button and the buttons derived from them), so that their icons and
// captions look and lay out the same.
class ButtonFace {
public:
    ButtonFace() = delete;

    // The buttons' text alignments, with the values of their nested enumerations.
    enum class Alignment : std::int32_t { Auto = 0, Near = 1, Center = 2, Far = 3 };

    // Sets one colour role of the widget's own palette (a button's BackColor
    // or ForeColor).
    static void SetPaletteColor(QWidget& widget, QPalette::ColorRole role, const QColor& color);

    // The image at its natural size with its top-left corner at (x, y),
    // greyed on `backColor` when disabled.
    static void DrawImage(
        QPainter& painter, const QPixmap& image, int x, int y, bool disabled, const QColor& backColor);

    // How a caption sits in its rectangle: the layout flags and the side it
    // keeps to.
    struct TextFormat {
        Platform::TextFormatFlags flags = Platform::TextFormatFlags::Default;
        bool centred = false;
        bool right = false;
    };
    // Word wrap and end ellipsis with the alignment's flags. Horizontal Auto
    // is centred under an image (verticalLayout), else left; vertical Auto
    // is centred.
    static TextFormat CaptionFormat(Alignment horizontal, Alignment vertical, bool verticalLayout);

    // Draws captions, remembering the last one laid out on a single line:
    // a caption that fits on one line is shaped once and then drawn from
    // that layout at every repaint. The shaped lines are shared by all
    // captions through a small cache of the most recent ones (by text and
    // font), so a caption that many buttons show, or that a drop-down shows
    // again at its next opening, is shaped once.
    class Caption {
    public:
        Caption();
        ~Caption();
        Caption(const Caption&) = delete;
        Caption& operator=(const Caption&) = delete;

        // The rectangle is first widened by d to the right, by another d when
        // centred, and moved left by d when centred or right-aligned: a text
        // may run d into the margin on the side it is aligned away from, so
        // short captions are not cut by the renderer's padding.
        void Draw(QPainter& painter, const QString& text, const QFont& font, const QRect& bounds, const QColor& color,
            const TextFormat& format, int d);
        // The width the text renderer measures for the text on one line
        // (TextRenderer::MeasureText without a limit), from the line this
        // caption draws when it lays the text out itself: measuring and
        // drawing shape the text once.
        int MeasureWidth(const QString& text, const QFont& font, Platform::TextFormatFlags flags);

    private:
        struct Line;
        // The caption laid out on one line, or null when it needs the text
        // renderer's own handling (mnemonics, line breaks, tabs, leading
        // spaces, right-to-left text or painting).
        const Line* SingleLine(
            const QString& text, const QFont& font, Platform::TextFormatFlags flags, Qt::LayoutDirection direction);
        std::shared_ptr<const Line> line_;
    };
};

} // namespace Orvane::Forms::Controls
