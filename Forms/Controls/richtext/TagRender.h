#pragma once

#include "Forms/Controls/buttons/ButtonFace.h"
#include "Forms/Controls/richtext/TagTypes.h"

#include <QColor>
#include <QFont>
#include <QList>
#include <QRect>
#include <QSize>
#include <QString>

class QPainter;
class QPixmap;

namespace Orvane::Forms::Controls {

// Measures and paints tag chips: a rounded outline, an optional square icon
// at the left and the text centred in the rest.
class TagRender {
public:
    TagRender() = delete;

    // A chip's text drawn as DrawText draws it, shaped once and kept for
    // the chip's repaints (lines are shared with other texts of the same
    // text and font). A control painting many chips keeps one per chip.
    class ChipText {
    public:
        // The text's width as MeasureTag measures it.
        int Width(const QString& text, const QFont& font);
        void Draw(QPainter& graphics, const QRect& bounds, const QString& text, const QFont& font, const QColor& color);

    private:
        ButtonFace::Caption caption_;
    };

    // The chip size for a text (and an icon square when drawIcon).
    static QSize MeasureTag(const QString& text, const QFont& font, bool drawIcon);
    // With an icon when the tag has one; a missing tag measures as an empty text.
    static QSize MeasureTag(const ITag* tag, const QFont& font);
    // The same, the text measured through the chip's own `text`.
    static QSize MeasureTag(const ITag* tag, const QFont& font, ChipText& text);

    static void DrawTag(QPainter& graphics, const QRect& bounds, const QString& text, const QFont& font,
        const QColor& foreColor, const QColor& backColor);
    // A null icon draws the chip without one.
    static void DrawTag(QPainter& graphics, const QRect& bounds, const QString& text, const QFont& font,
        const QColor& foreColor, const QColor& backColor, const ITagIcon* icon);
    static void DrawTag(QPainter& graphics, const QRect& bounds, const ITag* tag, const QFont& font,
        const QColor& foreColor, const QColor& backColor);
    // The same, the text drawn through the chip's own `text`.
    static void DrawTag(QPainter& graphics, const QRect& bounds, const ITag* tag, const QFont& font,
        const QColor& foreColor, const QColor& backColor, ChipText& text);
    // What DrawTag draws inside the outline: the text, then the icon.
    static void DrawTagContent(QPainter& graphics, const QRect& bounds, const ITag* tag, const QFont& font,
        const QColor& foreColor, ChipText& text);
    static void DrawColorTag(QPainter& graphics, const QRect& bounds, const QString& text, const QFont& font,
        const QColor& foreColor, const QColor& backColor, const QColor& iconColor);
    static void DrawLabelTag(QPainter& graphics, const QRect& bounds, const QString& text, const QFont& font,
        const QColor& foreColor, const QColor& backColor, const QColor& iconColor);
    static void DrawLabelTag(QPainter& graphics, const QRect& bounds, const QString& text, const QFont& font,
        const QColor& foreColor, const QColor& backColor);
    static void DrawImageTag(QPainter& graphics, const QRect& bounds, const QString& text, const QFont& font,
        const QColor& foreColor, const QColor& backColor, const QString& iconImageKey, bool largeIcon, bool scaleIcon);

    // The rounded chip outline over the bounds, filled with backColor.
    static void DrawBorder(QPainter& graphics, const QRect& bounds, const QColor& borderColor, const QColor& backColor);
    // The outlines of many chips that do not overlap, in one pass: the
    // pixels DrawBorder gives each of them.
    static void DrawBorders(
        QPainter& graphics, const QList<QRect>& bounds, const QColor& borderColor, const QColor& backColor);
    // Centred, one line, end ellipsis, ampersands as they are.
    static void DrawText(
        QPainter& graphics, const QRect& bounds, const QString& text, const QFont& font, const QColor& color);

    static void DrawColorIcon(QPainter& graphics, const QRect& bounds, const QColor& color);
    static void DrawLabelIcon(QPainter& graphics, const QRect& bounds, const QColor& color);
    // Nothing is drawn without an image.
    static void DrawImageIcon(QPainter& graphics, const QRect& bounds, const QPixmap* image, bool scale);
    static void DrawImageIcon(
        QPainter& graphics, const QRect& bounds, const QString& imageKey, bool largeIcon, bool scale);

    // The parts of a chip inside its bounds.
    static QRect IconBounds(const QRect& bounds);
    static QRect TextBounds(const QRect& bounds, bool withIcon);
    // The font's height, rounded up.
    static int FontHeight(const QFont& font);
    // The outline colour of chips and icons.
    static QColor BorderColor();
};

} // namespace Orvane::Forms::Controls
