#pragma once

#include "platform/Enums.h"
#include "platform/PlatformPaint.h"
#include "platform/Renderers.h"

#include <QColor>
#include <QFont>
#include <QLine>
#include <QList>
#include <QPixmap>
#include <QPolygon>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QVector>

#include <concepts>
#include <cstdint>

class QPainter;

namespace Orvane::Tools {
class Colors;
class Widths;
class PatternsEx;
class HatchStyles;
struct HatchStyle;
struct PatternItem;
struct ArticleMarkInfo;
} // namespace Orvane::Tools

namespace Orvane::Platform {
class DrawItemEventArgs;
} // namespace Orvane::Platform

namespace Orvane::Forms {

// Visual state of a button part; every control reports its buttons in these.
enum class ButtonState : std::int16_t { Normal = 0, Hot = 1, Pressed = 2, Disabled = 3 };

// Visual state of a text box frame.
enum class TextBoxState : std::int16_t { Normal = 0, Hot = 1, Selected = 2, Disabled = 3, Readonly = 4 };

// How a colour item shows its swatch: drawn, left out (the text keeps its
// column), or drawn and crossed out (no colour).
enum class DrawColorType : std::int16_t { Normal = 0, Hide = 1, None = 2 };

// The painting toolkit shared by every control: fills and frames, text items,
// themed buttons, vector icons, box chrome, screen placement of pop-ups and
// the installed font families. Stateless apart from the font family cache;
// each call creates and drops its own pens and brushes.
class ControlPaint {
public:
    ControlPaint() = delete;

    using PushButtonState = Platform::PushButtonState;
    using CheckBoxState = Platform::CheckBoxState;
    using ComboBoxState = Platform::ComboBoxState;
    using HorizontalAlignment = Platform::HorizontalAlignment;
    using TabAlignment = Platform::TabAlignment;
    using ScrollButton = Platform::ScrollButton;

    // --- Fills and frames ---
    static void FillRectangle(QPainter& graphics, const QRect& bounds, const QColor& color);
    // Fills the polygon and outlines it with a one-pixel pen of the same
    // colour, so even a degenerate polygon leaves a line.
    static void FillPolygon(QPainter& graphics, const QPolygon& range, const QColor& color);
    // A one-pixel outline covering X..Right and Y..Bottom inclusive.
    static void DrawRectangle(QPainter& graphics, const QRect& bounds, const QColor& color);
    // An outline of `width` kept inside the rectangle.
    static void DrawRectangleInner(QPainter& graphics, const QRect& bounds, const QColor& color, int width);
    static void DrawRectangleInner(QPainter& graphics, const QRect& bounds, const QColor& color);
    static void DrawIconButtonBorder(QPainter& graphics, const QRect& bounds, const QColor& color);
    static void DrawRoundedRectangle(QPainter& graphics, const QRect& bounds, int radius, const QColor& color,
                                     int width);

    // --- Text items (vertically centred, single line, no prefix, end ellipsis) ---
    static void DrawTextItem(QPainter& graphics, const QString& text, const QFont& font, const QRect& bounds,
                             const QColor& foreColor, const QColor& backColor, HorizontalAlignment align);
    static void DrawTextItem(QPainter& graphics, const QString& text, const QFont& font, const QRect& bounds,
                             const QColor& foreColor, HorizontalAlignment align);
    // `right` must be a real bool (a colour never converts to it by accident).
    template <std::same_as<bool> Bool>
    static void DrawTextItem(QPainter& graphics, const QString& text, const QFont& font, const QRect& bounds,
                             const QColor& foreColor, const QColor& backColor, Bool right)
    {
        DrawTextItem(graphics, text, font, bounds, foreColor, backColor,
                     right ? HorizontalAlignment::Right : HorizontalAlignment::Left);
    }
    template <std::same_as<bool> Bool>
    static void DrawTextItem(QPainter& graphics, const QString& text, const QFont& font, const QRect& bounds,
                             const QColor& foreColor, Bool right)
    {
        DrawTextItem(graphics, text, font, bounds, foreColor,
                     right ? HorizontalAlignment::Right : HorizontalAlignment::Left);
    }
    static void DrawTextItem(QPainter& graphics, const QString& text, const QFont& font, const QRect& bounds,
                             const QColor& foreColor, const QColor& backColor);
    static void DrawTextItem(QPainter& graphics, const QString& text, const QFont& font, const QRect& bounds,
                             const QColor& foreColor);
    static QSize MeasureTextItem(const QString& text, const QFont& font);

    // --- Push buttons (themed) ---
    // On Windows 10 and later a pressed themed button shows its hover look.
    static PushButtonState ToCorrectPushButtonState(PushButtonState state);
    static void DrawButton(QPainter& graphics, const QRect& bounds, PushButtonState state);
    static void DrawButton(QPainter& graphics, const QRect& bounds, const QString& text, PushButtonState state);
    static void DrawButton(QPainter& graphics, const QRect& bounds, const QPixmap& image, PushButtonState state);
    static void DrawButton(QPainter& graphics, const QRect& bounds, const QString& text, const QColor& backColor,
                           ButtonState state);
    static void DrawImageButton(QPainter& graphics, const QRect& bounds, const QString& imageKey,
                                const QColor& backColor, ButtonState state);

    // --- Grid-cell buttons (fill the cell edge to edge) ---
    static void DrawCellButton(QPainter& graphics, const QRect& bounds, PushButtonState state);
    static void DrawCellButton(QPainter& graphics, const QRect& bounds, const QString& text, PushButtonState state);
    static void DrawCellButton(QPainter& graphics, const QRect& bounds, const QPixmap& image, PushButtonState state);
    static void DrawCellButton(QPainter& graphics, const QRect& bounds, const QString& text, ButtonState state);
    static void DrawImageCellButton(QPainter& graphics, const QRect& bounds, const QString& imageKey,
                                    ButtonState state);
    static void DrawDropDownCellButton(QPainter& graphics, const QRect& bounds, ButtonState state);
    static void DrawDropUpCellButton(QPainter& graphics, const QRect& bounds, ButtonState state);
    static void DrawDropLeftCellButton(QPainter& graphics, const QRect& bounds, ButtonState state);
    static void DrawDropRightCellButton(QPainter& graphics, const QRect& bounds, ButtonState state);

    // --- Icon buttons (background, hover frame, icon) ---
    static void DrawCloseIconButton(QPainter& graphics, const QRect& bounds, const QColor& foreColor,
                                    const QColor& backColor, ButtonState state);
    static void DrawPinIconButton(QPainter& graphics, const QRect& bounds, const QColor& foreColor,
                                  const QColor& backColor, bool pushed, ButtonState state);
    static void DrawScrollIconButton(QPainter& graphics, const QRect& bounds, const QColor& foreColor,
                                     const QColor& backColor, ScrollButton direction, ButtonState state);
    static void DrawDropDownIconButton(QPainter& graphics, const QRect& bounds, const QColor& foreColor,
                                       const QColor& backColor, ButtonState state);

    // --- Vector icons on a size x size square at (x, y); without size: scaled 11 ---
    static void DrawDropDownIcon(QPainter& graphics, const QColor& color, int x, int y, int size);
    static void DrawDropDownIcon(QPainter& graphics, const QColor& color, int x, int y);
    static void DrawDownArrowIcon(QPainter& graphics, const QColor& color, int x, int y, int size);
    static void DrawDownArrowIcon(QPainter& graphics, const QColor& color, int x, int y);
    static void DrawUpArrowIcon(QPainter& graphics, const QColor& color, int x, int y, int size);
    static void DrawUpArrowIcon(QPainter& graphics, const QColor& color, int x, int y);
    static void DrawLeftArrowIcon(QPainter& graphics, const QColor& color, int x, int y, int size);
    static void DrawLeftArrowIcon(QPainter& graphics, const QColor& color, int x, int y);
    static void DrawRightArrowIcon(QPainter& graphics, const QColor& color, int x, int y, int size);
    static void DrawRightArrowIcon(QPainter& graphics, const QColor& color, int x, int y);
    static void DrawDropDownCellIcon(QPainter& graphics, const QColor& color, int x, int y, int size);
    static void DrawDropDownCellIcon(QPainter& graphics, const QColor& color, int x, int y);
    static void DrawDropUpCellIcon(QPainter& graphics, const QColor& color, int x, int y, int size);
    static void DrawDropUpCellIcon(QPainter& graphics, const QColor& color, int x, int y);
    static void DrawDropLeftCellIcon(QPainter& graphics, const QColor& color, int x, int y, int size);
    static void DrawDropLeftCellIcon(QPainter& graphics, const QColor& color, int x, int y);
    static void DrawDropRightCellIcon(QPainter& graphics, const QColor& color, int x, int y, int size);
    static void DrawDropRightCellIcon(QPainter& graphics, const QColor& color, int x, int y);
    static void DrawBackIcon(QPainter& graphics, const QColor& color, int x, int y, int size);
    static void DrawBackIcon(QPainter& graphics, const QColor& color, int x, int y);
    static void DrawCloseIcon(QPainter& graphics, const QColor& color, int x, int y, int size);
    static void DrawCloseIcon(QPainter& graphics, const QColor& color, int x, int y);
    static void DrawPinIcon(QPainter& graphics, const QColor& color, int x, int y, int size);
    static void DrawPinIcon(QPainter& graphics, const QColor& color, int x, int y);
    static void DrawPushedPinIcon(QPainter& graphics, const QColor& color, int x, int y, int size);
    static void DrawPushedPinIcon(QPainter& graphics, const QColor& color, int x, int y);
    static void DrawPlusBoxIcon(QPainter& graphics, const QColor& color, const QColor& boxColor, int x, int y,
                                int size);
    static void DrawPlusBoxIcon(QPainter& graphics, const QColor& color, const QColor& boxColor, int x, int y);
    static void DrawMinusBoxIcon(QPainter& graphics, const QColor& color, const QColor& boxColor, int x, int y,
                                 int size);
    static void DrawMinusBoxIcon(QPainter& graphics, const QColor& color, const QColor& boxColor, int x, int y);

    // --- Check boxes, text boxes and combo boxes ---
    static void DrawCheckBox(QPainter& graphics, const QRect& bounds, CheckBoxState checkBoxState);
    static void DrawCheckBox(QPainter& graphics, const QRect& bounds, Qt::CheckState checkState, ButtonState state);
    static void DrawTextBox(QPainter& graphics, const QRect& bounds, TextBoxState state);
    static void DrawComboButton(QPainter& graphics, const QRect& bounds, ButtonState state);
    static void DrawComboBoxButton(QPainter& graphics, const QRect& bounds, ButtonState buttonState);
    static void DrawComboBox(QPainter& graphics, const QRect& bounds, ButtonState buttonState);
    // A whole closed combo box; a null imageKey shows the text alone.
    static void DrawComboBox(QPainter& graphics, const QString& imageKey, const QString& text, const QFont& font,
                             const QRect& bounds, bool enabled, bool focused, ButtonState buttonState);
    static void DrawUpDownBoxButton(QPainter& graphics, const QRect& bounds, ButtonState buttonState, bool up);
    static QRect GetComboBoxButtonBounds(const QRect& bounds);
    static QRect GetComboBoxItemBounds(const QRect& bounds);
    static QRect GetTextBoxItemBounds(const QRect& bounds);

    // The state mappings used by the drawing above.
    static PushButtonState ToPushButtonState(ButtonState state);
    static ComboBoxState ToComboBoxState(ButtonState state);
    static Platform::ClassicButtonStates ToClassicComboButtonState(ButtonState state);
    static Platform::ClassicButtonStates ToClassicComboBoxButtonState(ButtonState state);
    static Platform::ThemedTextBoxState ToThemedTextBoxState(TextBoxState state);
    static CheckBoxState ToCheckBoxState(Qt::CheckState checkState, ButtonState state);

    // --- Tabs, progress and insert marker ---
    static void DrawTabItem(QPainter& graphics, const QRect& bounds, const QColor& tabColor,
                            const QColor& underColor, const QColor& edgeColor, TabAlignment alignment);
    static void DrawTabItem(QPainter& graphics, const QRect& bounds, const QColor& tabColor,
                            const QColor& edgeColor, TabAlignment alignment);
    // `value` is a percentage (not clamped).
    static void DrawProgressBar(QPainter& graphics, const QRect& bounds, int value);
    // The filled part of a progress bar for that value.
    static QRect GetProgressChunkBounds(const QRect& bounds, int value);
    static void DrawInsertLine(QPainter& graphics, const QRect& bounds, bool vertical, const QColor& color);

    // --- Screen placement of pop-up windows (screen coordinates) ---
    static QRect GetDropDownBounds(const QRect& cellBounds, const QSize& dropDownSize, bool alignRight = false);
    static QRect GetDropUpBounds(const QRect& cellBounds, const QSize& dropDownSize);
    static QRect BoundsInWorkingArea(const QRect& bounds);
    static QRect BoundsIntersectWorkingArea(const QRect& bounds);

    // --- Font families ---
    // The installed families that have a regular style, cached on first use.
    static QStringList GetFontFamilies();
    // Makes the platform build its font list (slow the first time).
    static void LoadFont();
    // LoadFont on a pool thread; returns at once.
    static void BackgroundLoadFont();
    // `familyName` when installed, else "Calibri", "Microsoft Sans Serif",
    // the first installed family or "" - in that order.
    static QString GetFontFamilyName(const QString& familyName);
    static QString GetFontFamilyName(const QString& familyName, const QStringList& families);

    // --- Attribute item renderers ---
    // Attribute items: a sample column at the left of the row (swatch, line,
    // dash pattern, icon) and the value's name beside it. Tables are passed
    // by pointer; a missing table has no valid entry.

    // Colours. The core draws the swatch in the colour column by drawColorType
    // and the text beside it.
    static void DrawColorItem(QPainter& graphics, DrawColorType drawColorType, const QColor& color, const QString& text,
        const QFont& font, const QRect& bounds, const QColor& foreColor);
    static void DrawColorItem(QPainter& graphics, DrawColorType drawColorType, const QColor& color, const QString& text,
        const QFont& font, const QRect& bounds, const QColor& foreColor, const QColor& backColor);
    static void DrawColorItem(QPainter& graphics, const QColor& color, const QString& text, bool hideColor,
        const QFont& font, const QRect& bounds, const QColor& foreColor, const QColor& backColor);
    // From the indexed table: entry, paper colour (999), by-layer forms.
    static void DrawColorItem(QPainter& graphics, const Orvane::Tools::Colors* colors, int colorNo, int layerColorNo,
        const QFont& font, const QRect& bounds, const QColor& foreColor, const QColor& backColor);
    static void DrawColorItem(QPainter& graphics, const Orvane::Tools::Colors* colors, int colorNo, int layerColorNo,
        const QFont& font, const QRect& bounds, const QColor& foreColor, const QColor& backColor,
        const QString& byLayerText);
    static void DrawColorItem(QPainter& graphics, const Orvane::Tools::Colors* colors, int colorNo, int layerColorNo,
        const QFont& font, const QRect& bounds, const QColor& foreColor, const QColor& backColor,
        const QString& byLayerText, const QString& subMsg);
    static QSize MeasureColorItem(const QString& text, const QFont& font);
    static QSize MeasureColorItem(
        const Orvane::Tools::Colors* colors, int colorNo, int layerColorNo, const QFont& font);
    static QSize MeasureColorItem(const Orvane::Tools::Colors* colors, int colorNo, int layerColorNo, const QFont& font,
        const QString& byLayerText);
    static int MeasureColorItemMaxWidth(const Orvane::Tools::Colors* colors, int layerColorNo, const QFont& font);
    static int MeasureColorItemMaxWidth(
        const Orvane::Tools::Colors* colors, int layerColorNo, const QFont& font, const QString& byLayerText);

    // CG colours: 32-bit ARGB values, 0 following the layer.
    static QString CGColorToString(std::uint32_t cgColor);
    static void DrawCGColorItem(QPainter& graphics, std::uint32_t cgColor, const QFont& font, const QRect& bounds,
        const QColor& foreColor, const QColor& backColor);
    static void DrawCGColorItem(QPainter& graphics, bool byLayerColor, std::uint32_t layerCGColor, const QFont& font,
        const QRect& bounds, const QColor& foreColor, const QColor& backColor);
    static void DrawCGColorItem(QPainter& graphics, std::uint32_t cgColor, const QString& text, const QFont& font,
        const QRect& bounds, const QColor& foreColor, const QColor& backColor);
    static QSize MeasureCGColorItem(std::uint32_t cgColor, const QFont& font);
    static QSize MeasureCGColorItem(bool byLayerColor, std::uint32_t layerCGColor, const QFont& font);
    static QSize MeasureCGColorItem(const QString& text, const QFont& font);
    static int MeasureCGColorItemMaxWidth(const QList<std::uint32_t>& cgColors, bool byLayer, bool byLayerColor,
        std::uint32_t layerCGColor, const QFont& font);

    // RGB (true) colours: 32-bit ARGB values, 0 meaning none.
    static QString RGBColorToString(std::uint32_t rgbColor);
    static void DrawRGBColorItem(QPainter& graphics, std::uint32_t rgbColor, const QFont& font, const QRect& bounds,
        const QColor& foreColor, const QColor& backColor);
    static void DrawRGBColorItem(QPainter& graphics, std::uint32_t rgbColor, const QString& text, const QFont& font,
        const QRect& bounds, const QColor& foreColor, const QColor& backColor);
    // A white swatch crossed out: no colour.
    static void DrawRGBNonColorItem(QPainter& graphics, const QString& text, const QFont& font, const QRect& bounds,
        const QColor& foreColor, const QColor& backColor);
    static QSize MeasureRGBColorItem(const QString& text, const QFont& font);
    static QSize MeasureRGBColorItem(std::uint32_t rgbColor, const QFont& font);

    // Layouts: the host's layout icon in the tab colour and the name.
    static void DrawLayoutItem(QPainter& graphics, std::uint32_t rgbColor, const QString& text, const QFont& font,
        const QRect& bounds, const QColor& foreColor, const QColor& backColor);
    static QSize MeasureLayoutItem(const QString& text, const QFont& font);

    // Line widths in millimetres.
    static void DrawWidthItem(QPainter& graphics, double width, const QString& text, bool hideLine, const QFont& font,
        const QRect& bounds, const QColor& foreColor, const QColor& backColor);
    static void DrawWidthItem(QPainter& graphics, const Orvane::Tools::Widths* widths, int widthNo, int layerWidthNo,
        const QFont& font, const QRect& bounds, const QColor& foreColor, const QColor& backColor);
    static void DrawWidthItem(QPainter& graphics, const Orvane::Tools::Widths* widths, int widthNo, int layerWidthNo,
        const QFont& font, const QRect& bounds, const QColor& foreColor, const QColor& backColor,
        const QString& byLayerText);
    static void DrawWidthItem(QPainter& graphics, const Orvane::Tools::Widths* widths, int widthNo, int layerWidthNo,
        const QFont& font, const QRect& bounds, const QColor& foreColor, const QColor& backColor,
        const QString& byLayerText, const QString& subMsg);
    static QSize MeasureWidthItem(const QString& text, const QFont& font);
    static QSize MeasureWidthItem(
        const Orvane::Tools::Widths* widths, int widthNo, int layerWidthNo, const QFont& font);
    static QSize MeasureWidthItem(const Orvane::Tools::Widths* widths, int widthNo, int layerWidthNo, const QFont& font,
        const QString& byLayerText);
    static int MeasureWidthItemMaxWidth(const Orvane::Tools::Widths* widths, int layerWidthNo, const QFont& font);
    static int MeasureWidthItemMaxWidth(
        const Orvane::Tools::Widths* widths, int layerWidthNo, const QFont& font, const QString& byLayerText);

    // Line patterns: dash and gap lengths in millimetres, dash first; fewer
    // than two lengths draw a solid line. `lines` draws a double line.
    static void DrawPatternItem(QPainter& graphics, const QVector<double>& pattern, const QString& text, bool hideLine,
        const QFont& font, const QRect& bounds, const QColor& foreColor, const QColor& backColor);
    static void DrawPatternItem(QPainter& graphics, const QVector<double>& pattern, const QString& text, bool hideLine,
        const QFont& font, const QRect& bounds, const QColor& foreColor, const QColor& backColor, bool lines);
    static void DrawPatternItem(QPainter& graphics, const Orvane::Tools::PatternsEx* patterns, int patternNo,
        int layerPatternNo, const QFont& font, const QRect& bounds, const QColor& foreColor, const QColor& backColor);
    static void DrawPatternItem(QPainter& graphics, const Orvane::Tools::PatternsEx* patterns, int patternNo,
        int layerPatternNo, const QFont& font, const QRect& bounds, const QColor& foreColor, const QColor& backColor,
        const QString& byLayerText);
    static void DrawPatternItem(QPainter& graphics, const Orvane::Tools::PatternsEx* patterns, int patternNo,
        int layerPatternNo, const QFont& font, const QRect& bounds, const QColor& foreColor, const QColor& backColor,
        bool lines);
    static void DrawPatternItem(QPainter& graphics, const Orvane::Tools::PatternsEx* patterns, int patternNo,
        int layerPatternNo, const QFont& font, const QRect& bounds, const QColor& foreColor, const QColor& backColor,
        const QString& byLayerText, bool lines);
    static void DrawPatternItem(QPainter& graphics, const Orvane::Tools::PatternsEx* patterns, int patternNo,
        int layerPatternNo, const QFont& font, const QRect& bounds, const QColor& foreColor, const QColor& backColor,
        const QString& byLayerText, const QString& subMsg);
    // String literals would otherwise convert to the bool `lines` first.
    static void DrawPatternItem(QPainter& graphics, const Orvane::Tools::PatternsEx* patterns, int patternNo,
        int layerPatternNo, const QFont& font, const QRect& bounds, const QColor& foreColor, const QColor& backColor,
        const char* byLayerText);
    static void DrawPatternItem(QPainter& graphics, const Orvane::Tools::PatternsEx* patterns, int patternNo,
        int layerPatternNo, const QFont& font, const QRect& bounds, const QColor& foreColor, const QColor& backColor,
        const QString& byLayerText, const char* subMsg);
    static QSize MeasurePatternItem(const QString& text, const QFont& font);
    static QSize MeasurePatternItem(
        const Orvane::Tools::PatternsEx* patterns, int patternNo, int layerPatternNo, const QFont& font);
    static QSize MeasurePatternItem(const Orvane::Tools::PatternsEx* patterns, int patternNo, int layerPatternNo,
        const QFont& font, const QString& byLayerText);
    static int MeasurePatternItemMaxWidth(
        const Orvane::Tools::PatternsEx* patterns, int layerPatternNo, const QFont& font);
    static int MeasurePatternItemMaxWidth(
        const Orvane::Tools::PatternsEx* patterns, int layerPatternNo, const QFont& font, const QString& byLayerText);
    // The pen dash pattern (in pen widths) of a pattern sample at the given
    // horizontal resolution; empty for a solid line.
    static QVector<qreal> GetPatternDashPattern(const QVector<double>& pattern, double dpiX);

    // Hatch styles (text only; number 0 is "Nothing").
    static void DrawHatchStyleItem(QPainter& graphics, const Orvane::Tools::HatchStyles* hatchStyles, int hatchStyleNo,
        const QFont& font, const QRect& bounds, const QColor& foreColor, const QColor& backColor);
    static void DrawHatchStyleItem(QPainter& graphics, const Orvane::Tools::HatchStyle& hatchStyle, const QFont& font,
        const QRect& bounds, const QColor& foreColor, const QColor& backColor);
    static QSize MeasureHatchStyleItem(
        const Orvane::Tools::HatchStyles* hatchStyles, int hatchStyleNo, const QFont& font);
    static QSize MeasureHatchStyleItem(const Orvane::Tools::HatchStyle& hatchStyle, const QFont& font);
    static int MeasureHatchStyleItemMaxWidth(const Orvane::Tools::HatchStyles* hatchStyles, const QFont& font);

    // Fonts: the family's name in that family, fontHeight in pixels.
    static void DrawFontItem(QPainter& graphics, const QString& fontFamily, int fontHeight, const QRect& bounds,
        const QColor& foreColor, const QColor& backColor);
    static QSize MeasureFontItem(const QString& fontFamily, int fontHeight);
    static int MeasureFontItemMaxWidth(const QStringList& fontFamilies, int fontHeight);

    // Images: the icon at its natural size and the text; no image keeps a
    // 16-pixel slot.
    static void DrawImageItem(QPainter& graphics, const QPixmap* image, const QString& text, const QFont& font,
        const QRect& bounds, const QColor& foreColor);
    static void DrawImageItem(QPainter& graphics, const QPixmap* image, const QString& text, const QFont& font,
        const QRect& bounds, const QColor& foreColor, const QColor& backColor);
    static void DrawImageItem(QPainter& graphics, const QPixmap& image, const QString& text, const QFont& font,
        const QRect& bounds, const QColor& foreColor);
    static void DrawImageItem(QPainter& graphics, const QPixmap& image, const QString& text, const QFont& font,
        const QRect& bounds, const QColor& foreColor, const QColor& backColor);
    static void DrawImageItem(QPainter& graphics, const QString& imageKey, const QString& text, const QFont& font,
        const QRect& bounds, const QColor& foreColor);
    static void DrawImageItem(QPainter& graphics, const QString& imageKey, const QString& text, const QFont& font,
        const QRect& bounds, const QColor& foreColor, const QColor& backColor);
    static QSize MeasureImageItem(const QPixmap* image, const QString& text, const QFont& font);
    static QSize MeasureImageItem(const QPixmap& image, const QString& text, const QFont& font);
    static QSize MeasureImageItem(const QString& imageKey, const QString& text, const QFont& font);
    static int MeasureImageItemMaxWidth(const QStringList& texts, const QFont& font);

    // --- Mark item renderers ---
    // Marks drawn at the end of (or across) a short horizontal line sample,
    // chosen by name; an unknown name draws the plain line.

    // Edge marks.
    static void DrawEdgeMarkItem(
        QPainter& graphics, const QString& edgeMarkName, bool reverse, const QRect& bounds, const QColor& color);
    static void DrawEdgeMarkItem(QPainter& graphics, const QString& edgeMarkName, bool reverse, const QString& text,
        const QFont& font, const QRect& bounds, const QColor& foreColor, const QColor& backColor);
    static void DrawEdgeMarkItem(QPainter& graphics, const QString& edgeMarkName, bool reverse, int fontHeight,
        const QRect& bounds, const QColor& foreColor, const QColor& backColor);
    static int MeasureEdgeMarkItemMaxWidth(const QStringList& texts, const QFont& font);
    // The mark rectangle of an edge or omit mark row without text.
    static QRect GetEdgeMarkBounds(int fontHeight, const QRect& bounds, bool reverse);

    // Omit marks.
    static void DrawOmitMarkItem(
        QPainter& graphics, const QString& omitMarkName, bool reverse, const QRect& bounds, const QColor& color);
    static void DrawOmitMarkItem(QPainter& graphics, const QString& omitMarkName, bool reverse, int fontHeight,
        const QRect& bounds, const QColor& foreColor, const QColor& backColor);

    // End-of-use marks.
    static void DrawEndOfUseItem(
        QPainter& graphics, const QString& endOfUseName, const QRect& bounds, const QColor& color);
    static void DrawEndOfUseItem(QPainter& graphics, const QString& endOfUseName, int fontHeight, const QRect& bounds,
        const QColor& foreColor, const QColor& backColor);
    // The mark rectangle of an end-of-use row for a font height.
    static QRect GetEndOfUseBounds(int fontHeight, const QRect& bounds);

    // Article marks: conductor-count strokes across a wiring line, with a
    // subscript. `item` is the line's pattern (or none), `linesFlag` a double
    // base line, `lineOnly` the base line alone.
    static void DrawArticleMarkItem(QPainter& graphics, const Orvane::Tools::ArticleMarkInfo& info,
        const QString& subscriptFontName, const QString& subscriptAlignment, const Orvane::Tools::PatternItem* item,
        const QRect& bounds, const QColor& foreColor, const QColor& backColor, bool linesFlag);
    static void DrawArticleMarkItem(QPainter& graphics, const Orvane::Tools::ArticleMarkInfo& info,
        const QString& subscriptFontName, const QString& subscriptAlignment, const Orvane::Tools::PatternItem* item,
        const QRect& bounds, const QColor& foreColor, const QColor& backColor, bool linesFlag, bool lineOnly);
    // The conductor strokes of a row (top to bottom) and their total width.
    static QVector<QLine> GetArticleMarkStrokes(
        const Orvane::Tools::ArticleMarkInfo& info, const QRect& bounds, int& totalWidth);
    static QSize MeasureArticleMarkItem(const QString& text, const QFont& font, int markWidth);
    static int MeasureArticleMarkItemMaxWidth(
        const QList<Orvane::Tools::ArticleMarkInfo>& infoList, const QFont& font, int markWidth);

    // Shading-markup arrows: row e.Index of an owner-drawn list, then its
    // focus rectangle.
    static void DrawShadingMarkupArrowItem(Orvane::Platform::DrawItemEventArgs& e, bool reverse);
};

} // namespace Orvane::Forms
