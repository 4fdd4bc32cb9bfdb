// Attribute item renderers of ControlPaint: colours, widths, patterns,
// hatches, fonts, images and layouts drawn as list rows.
#include "Forms/ControlPaint.h"

#include "Forms/ControlPaintDetail.h"
#include "Forms/LanguageText.h"
#include "host/Application.h"
#include "platform/Geometry.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPen>

#include <algorithm>
#include <cmath>
#include <optional>

namespace Orvane::Forms {

namespace {

using ControlPaintDetail::EvenDashPattern;
using ControlPaintDetail::LogicalSize;
using ControlPaintDetail::PainterScope;
using ControlPaintDetail::SolidPen;
using ControlPaintDetail::StoreImage;
using Orvane::Application::DpiHelper;
using Orvane::Platform::Bottom;
using Orvane::Platform::Right;

// The resolution the millimetre lengths are converted with. Widget
// coordinates are logical pixels, so this is the host's scaled DPI rather than
// the paint device's, which keeps the samples in step with the scaled columns.
double GraphicsDpi()
{
    return DpiHelper::DeviceDpi();
}

// These captions are built on first use and live until the program ends, so the returned reference
// can be kept or passed on as a default argument value.
const QString& DefaultColorByLayerText()
{
    static const QString text = QStringLiteral("Layer color");
    return text;
}
const QString& DefaultCGColorByLayerText()
{
    static const QString text = QStringLiteral("Layer CG color");
    return text;
}
const QString& DefaultWidthByLayerText()
{
    static const QString text = QStringLiteral("Layer thickness");
    return text;
}
const QString& DefaultPatternByLayerText()
{
    static const QString text = QStringLiteral("Layer line class");
    return text;
}
const QString& PaperColorText()
{
    static const QString text = QStringLiteral("Paper color");
    return text;
}
const QString& NoDecorationLineText()
{
    static const QString text = QStringLiteral("No decoration line");
    return text;
}

// A reserved number that stands for the paper colour. ResolveColor looks in the table first, so an
// enabled table entry with this number would win.
constexpr int kPaperColorNo = 999;

// Joins the caption and the name with full-width brackets, as in "Layer color （Red）". Drawing and
// measuring both build the text here, so the widths agree.
QString WithLayerName(const QString& byLayerText, const QString& layerName)
{
    return byLayerText + QStringLiteral(" （") + layerName + QStringLiteral("）");
}

// The message is set off by two full-width spaces; an empty one adds nothing, not even the gap.
QString WithSubMessage(const QString& text, const QString& subMsg)
{
    return subMsg.isEmpty() ? text : text + QStringLiteral("　　") + subMsg;
}

// Returns a reference to one of its arguments, so both must outlive the use of the result. The
// callers here use it within the same expression.
const QString& OrDefault(const QString& text, const QString& fallback)
{
    return text.isEmpty() ? fallback : text;
}

// A text column to the right of a sample column; nothing when it has no width.
void DrawColumnText(QPainter& graphics, const QString& text, const QFont& font, const QRect& bounds, int column,
    const QColor& foreColor)
{
    const QRect textBounds(bounds.x() + column, bounds.y(), bounds.width() - column, bounds.height());
    if (textBounds.width() > 0)
        ControlPaint::DrawTextItem(graphics, text, font, textBounds, foreColor);
}

// Hands the background to the text renderer as well. The sample column to the left is not touched,
// so callers fill the whole row beforehand.
void DrawColumnText(QPainter& graphics, const QString& text, const QFont& font, const QRect& bounds, int column,
    const QColor& foreColor, const QColor& backColor)
{
    const QRect textBounds(bounds.x() + column, bounds.y(), bounds.width() - column, bounds.height());
    if (textBounds.width() > 0)
        ControlPaint::DrawTextItem(graphics, text, font, textBounds, foreColor, backColor);
}

QSize WidenedBy(QSize size, int extra)
{
    size.setWidth(size.width() + extra);
    return size;
}

// --- Table resolution ---

struct ColorRow {
    // The finished row text, with the layer name already added where the layer's entry was used.
    QString text;
    QColor color;
    DrawColorType type = DrawColorType::Normal;
};

// Tries the item's own number, then the paper colour, then the same two for the layer. With a
// colorNo the table does not enable and a layer colour named "Red", the row reads "Layer color
// （Red）" and shows the layer's colour. A null table skips the table lookups but still allows the
// paper colour.
ColorRow ResolveColor(const Orvane::Tools::Colors* colors, int colorNo, int layerColorNo, const QString& byLayerText)
{
    if (colors && colors->IsEnableIndex(colorNo))
        return { colors->Item(colorNo).Name, colors->Item(colorNo).Color, DrawColorType::Normal };
    if (colorNo == kPaperColorNo)
        return { PaperColorText(), Orvane::Application::SystemColors::Paper(), DrawColorType::Normal };
    if (colors && colors->IsEnableIndex(layerColorNo))
        return { WithLayerName(byLayerText, colors->Item(layerColorNo).Name), colors->Item(layerColorNo).Color,
            DrawColorType::Normal };
    if (layerColorNo == kPaperColorNo)
        return { WithLayerName(byLayerText, PaperColorText()), Orvane::Application::SystemColors::Paper(),
            DrawColorType::Normal };
    // Neither number resolved. Hide suppresses the swatch, so the white is not shown; the caption
    // still appears.
    return { byLayerText, QColor(Qt::white), DrawColorType::Hide };
}

struct WidthRow {
    QString text;
    double width = 0.0;
    // Hidden by default, so a row without a resolved width draws no sample line.
    bool hideLine = true;
};

// The item's own width wins over the layer's, and the layer's name is put in brackets after the
// caption. An item number that is not enabled therefore shows the layer's width whenever that one
// is enabled.
WidthRow ResolveWidth(const Orvane::Tools::Widths* widths, int widthNo, int layerWidthNo, const QString& byLayerText)
{
    if (widths && widths->IsEnableIndex(widthNo))
        return { widths->Item(widthNo).Name, widths->Item(widthNo).Width, false };
    if (widths && widths->IsEnableIndex(layerWidthNo))
        return { WithLayerName(byLayerText, widths->Item(layerWidthNo).Name), widths->Item(layerWidthNo).Width, false };
    // Reached when neither number is enabled. Number 0 stands for by layer and keeps that caption;
    // other numbers read as no line.
    return { widthNo == 0 ? byLayerText : NoDecorationLineText(), 0.0, true };
}

// Follows the lookup order of ResolveWidth but yields just the text, which is all that measuring
// needs.
QString MeasuredWidthText(
    const Orvane::Tools::Widths* widths, int widthNo, int layerWidthNo, const QString& byLayerText)
{
    if (widths && widths->IsEnableIndex(widthNo))
        return widths->Item(widthNo).Name;
    if (widths && widths->IsEnableIndex(layerWidthNo))
        return WithLayerName(byLayerText, widths->Item(layerWidthNo).Name);
    return byLayerText;
}

struct PatternRow {
    QString text;
    // Dash and gap lengths in millimetres, turned into pen units by GetPatternDashPattern.
    QVector<double> pattern;
    bool hideLine = true;
};

// A null table contains nothing. The cast is there because the table is keyed by 16-bit numbers.
bool IsPattern(const Orvane::Tools::PatternsEx* patterns, int number)
{
    return patterns && patterns->Contains(static_cast<std::int16_t>(number));
}

// The same order as for widths: own pattern, then the layer's with its name in brackets, then the
// bare caption with the line hidden.
PatternRow ResolvePattern(
    const Orvane::Tools::PatternsEx* patterns, int patternNo, int layerPatternNo, const QString& byLayerText)
{
    if (IsPattern(patterns, patternNo)) {
        const auto& item = patterns->Item(static_cast<std::int16_t>(patternNo));
        return { item.Name, item.Pattern, false };
    }
    if (IsPattern(patterns, layerPatternNo)) {
        const auto& item = patterns->Item(static_cast<std::int16_t>(layerPatternNo));
        return { WithLayerName(byLayerText, item.Name), item.Pattern, false };
    }
    return { byLayerText, {}, true };
}

// The by-layer row of a CG colour list, with the layer colour's short name.
QString CGColorByLayerText(bool byLayerColor, std::uint32_t layerCGColor)
{
    // The flag selects the caption alone; the short name after it comes from layerCGColor in both
    // cases.
    QString text = byLayerColor ? DefaultColorByLayerText() : DefaultCGColorByLayerText();
    // Zero means there is no layer colour to name, so the caption stands alone.
    if (layerCGColor != 0)
        text += Orvane::Application::RGBColorNames().SubName(layerCGColor);
    return text;
}

// A missing or null image still claims a 16-unit square, which keeps the texts of rows with and
// without icons in one column.
QSize ImageSize(const QPixmap* image)
{
    if (!image || image->isNull())
        return QSize(DpiHelper::ToDevice(16), DpiHelper::ToDevice(16));
    return LogicalSize(*image);
}

} // namespace

// --- Colours ---

void ControlPaint::DrawColorItem(QPainter& graphics, DrawColorType drawColorType, const QColor& color,
    const QString& text, const QFont& font, const QRect& bounds, const QColor& foreColor)
{
    // A row without area shows nothing (the swatch would land outside it).
    if (bounds.isEmpty())
        return;
    // The swatch column: 20 units with a 2-unit gap at each side, which leaves 16 for the swatch.
    // MeasureColorItem adds the same 20, so the two must change together.
    const int col = DpiHelper::ToDevice(20);
    const int g = DpiHelper::ToDevice(2);
    const int p = DpiHelper::ToDevice(1);
    // Hide draws no swatch but leaves its column empty, so the texts of a list stay aligned.
    if (drawColorType == DrawColorType::Normal || drawColorType == DrawColorType::None) {
        QRect swatch;
        // The order matters: setX moves the left edge and leaves the right one, so the width is
        // set afterwards, and moveTop keeps the height, so the height must be known first.
        swatch.setX(bounds.x() + g);
        swatch.setWidth(col - 2 * g);
        // The height follows the font rather than the row, so taller rows do not get taller
        // swatches.
        swatch.setHeight(QFontMetrics(font).height() - 2 * p);
        // Centred, with an odd spare pixel going above: a 14-pixel swatch in a 21-pixel row starts
        // at (22 - 14) / 2 = 4 and leaves 3 below.
        swatch.moveTop(bounds.y() + (bounds.height() + 1 - swatch.height()) / 2);
        // A very small font can leave no height for the swatch; the text is drawn all the same.
        if (swatch.width() > 0 && swatch.height() > 0) {
            graphics.fillRect(swatch, color);
            if (drawColorType == DrawColorType::None) {
                // The mark for no colour: a red diagonal from bottom left to top right, inset by
                // the frame thickness.
                PainterScope scope(graphics, SolidPen(QColor(Qt::red), p));
                graphics.drawLine(
                    QPoint(swatch.x() + p, Bottom(swatch) - p - 1), QPoint(Right(swatch) - p - 1, swatch.y() + p));
            }
            // The frame comes last so that neither the fill nor the diagonal covers it.
            DrawRectangleInner(graphics, swatch, foreColor, p);
        }
    }
    DrawColumnText(graphics, text, font, bounds, col, foreColor);
}

// Fills the whole row, the swatch column included, and then draws over it. The inner call takes no
// background, so this fill is what shows behind the text.
void ControlPaint::DrawColorItem(QPainter& graphics, DrawColorType drawColorType, const QColor& color,
    const QString& text, const QFont& font, const QRect& bounds, const QColor& foreColor, const QColor& backColor)
{
    FillRectangle(graphics, bounds, backColor);
    DrawColorItem(graphics, drawColorType, color, text, font, bounds, foreColor);
}

// The flag picks between Hide and Normal; the crossed-out None swatch cannot be asked for through
// this overload.
void ControlPaint::DrawColorItem(QPainter& graphics, const QColor& color, const QString& text, bool hideColor,
    const QFont& font, const QRect& bounds, const QColor& foreColor, const QColor& backColor)
{
    DrawColorItem(graphics, hideColor ? DrawColorType::Hide : DrawColorType::Normal, color, text, font, bounds,
        foreColor, backColor);
}

void ControlPaint::DrawColorItem(QPainter& graphics, const Orvane::Tools::Colors* colors, int colorNo, int layerColorNo,
    const QFont& font, const QRect& bounds, const QColor& foreColor, const QColor& backColor)
{
    DrawColorItem(
        graphics, colors, colorNo, layerColorNo, font, bounds, foreColor, backColor, DefaultColorByLayerText());
}

// The caption is used exactly as given, even if empty; the overload with subMsg replaces an empty
// one by the default.
void ControlPaint::DrawColorItem(QPainter& graphics, const Orvane::Tools::Colors* colors, int colorNo, int layerColorNo,
    const QFont& font, const QRect& bounds, const QColor& foreColor, const QColor& backColor,
    const QString& byLayerText)
{
    const ColorRow row = ResolveColor(colors, colorNo, layerColorNo, byLayerText);
    DrawColorItem(graphics, row.type, row.color, row.text, font, bounds, foreColor, backColor);
}

void ControlPaint::DrawColorItem(QPainter& graphics, const Orvane::Tools::Colors* colors, int colorNo, int layerColorNo,
    const QFont& font, const QRect& bounds, const QColor& foreColor, const QColor& backColor,
    const QString& byLayerText, const QString& subMsg)
{
    // The message is added after the lookup, so it follows the layer name: "Layer color （Red）",
    // two wide spaces, then the message.
    const ColorRow row = ResolveColor(colors, colorNo, layerColorNo, OrDefault(byLayerText, DefaultColorByLayerText()));
    DrawColorItem(graphics, row.type, row.color, WithSubMessage(row.text, subMsg), font, bounds, foreColor, backColor);
}

// The text size plus the swatch column. The height is that of the text alone.
QSize ControlPaint::MeasureColorItem(const QString& text, const QFont& font)
{
    return WidenedBy(MeasureTextItem(text, font), DpiHelper::ToDevice(20));
}

QSize ControlPaint::MeasureColorItem(
    const Orvane::Tools::Colors* colors, int colorNo, int layerColorNo, const QFont& font)
{
    return MeasureColorItem(colors, colorNo, layerColorNo, font, DefaultColorByLayerText());
}

// Resolves the row just as drawing does and measures the resulting text, layer name included.
QSize ControlPaint::MeasureColorItem(
    const Orvane::Tools::Colors* colors, int colorNo, int layerColorNo, const QFont& font, const QString& byLayerText)
{
    return MeasureColorItem(ResolveColor(colors, colorNo, layerColorNo, byLayerText).text, font);
}

int ControlPaint::MeasureColorItemMaxWidth(const Orvane::Tools::Colors* colors, int layerColorNo, const QFont& font)
{
    return MeasureColorItemMaxWidth(colors, layerColorNo, font, DefaultColorByLayerText());
}

int ControlPaint::MeasureColorItemMaxWidth(
    const Orvane::Tools::Colors* colors, int layerColorNo, const QFont& font, const QString& byLayerText)
{
    // Number 0 stands for the by-layer row, left out without a layer colour.
    const int count = colors ? colors->Count() : 0;
    int width = 0;
    // Table entries are numbered from 1, hence the inclusive end. With 3 colours and layer colour
    // 2 the numbers 0 to 3 are measured; with layer colour -1 just 1 to 3. A null table leaves at
    // most the by-layer row, and 0 is returned if that is left out too.
    for (int n = layerColorNo < 0 ? 1 : 0; n <= count; ++n)
        width = std::max(width, MeasureColorItem(colors, n, layerColorNo, font, byLayerText).width());
    return width;
}

// --- CG colours ---

QString ControlPaint::CGColorToString(std::uint32_t cgColor)
{
    return Orvane::Application::RGBColorNames().Item(cgColor);
}

// Zero stands for by layer and gets the caption instead of a colour name. It still counts as
// Normal, so the swatch frame is drawn.
void ControlPaint::DrawCGColorItem(QPainter& graphics, std::uint32_t cgColor, const QFont& font, const QRect& bounds,
    const QColor& foreColor, const QColor& backColor)
{
    const QString text = cgColor != 0 ? CGColorToString(cgColor) : DefaultCGColorByLayerText();
    // fromRgba keeps the alpha byte: 0xFFFF0000 is opaque red, while 0 is fully transparent and
    // lets the row background show inside the frame.
    DrawColorItem(graphics, DrawColorType::Normal, QColor::fromRgba(cgColor), text, font, bounds, foreColor, backColor);
}

// The by-layer row: the swatch shows the layer's colour and the text comes from
// CGColorByLayerText, which the matching measure overload uses too.
void ControlPaint::DrawCGColorItem(QPainter& graphics, bool byLayerColor, std::uint32_t layerCGColor, const QFont& font,
    const QRect& bounds, const QColor& foreColor, const QColor& backColor)
{
    DrawColorItem(graphics, DrawColorType::Normal, QColor::fromRgba(layerCGColor),
        CGColorByLayerText(byLayerColor, layerCGColor), font, bounds, foreColor, backColor);
}

// The caller supplies the text, so zero has no special caption here.
void ControlPaint::DrawCGColorItem(QPainter& graphics, std::uint32_t cgColor, const QString& text, const QFont& font,
    const QRect& bounds, const QColor& foreColor, const QColor& backColor)
{
    DrawColorItem(graphics, DrawColorType::Normal, QColor::fromRgba(cgColor), text, font, bounds, foreColor, backColor);
}

// Has to choose its text by the same test as DrawCGColorItem, or the measured width would belong
// to another caption.
QSize ControlPaint::MeasureCGColorItem(std::uint32_t cgColor, const QFont& font)
{
    return MeasureColorItem(cgColor != 0 ? CGColorToString(cgColor) : DefaultCGColorByLayerText(), font);
}

QSize ControlPaint::MeasureCGColorItem(bool byLayerColor, std::uint32_t layerCGColor, const QFont& font)
{
    return MeasureColorItem(CGColorByLayerText(byLayerColor, layerCGColor), font);
}

QSize ControlPaint::MeasureCGColorItem(const QString& text, const QFont& font)
{
    return MeasureColorItem(text, font);
}

// The widest of the listed colours and, if byLayer is set, of the by-layer row. An empty list
// without that row gives 0.
int ControlPaint::MeasureCGColorItemMaxWidth(const QList<std::uint32_t>& cgColors, bool byLayer, bool byLayerColor,
    std::uint32_t layerCGColor, const QFont& font)
{
    int width = 0;
    for (std::uint32_t c : cgColors)
        width = std::max(width, MeasureCGColorItem(c, font).width());
    if (byLayer)
        width = std::max(width, MeasureCGColorItem(byLayerColor, layerCGColor, font).width());
    return width;
}

// --- RGB colours ---

QString ControlPaint::RGBColorToString(std::uint32_t rgbColor)
{
    return Orvane::Application::RGBColorNames().Item(rgbColor);
}

void ControlPaint::DrawRGBColorItem(QPainter& graphics, std::uint32_t rgbColor, const QFont& font, const QRect& bounds,
    const QColor& foreColor, const QColor& backColor)
{
    DrawRGBColorItem(graphics, rgbColor, RGBColorToString(rgbColor), font, bounds, foreColor, backColor);
}

// Zero hides the swatch here, whereas a CG colour row keeps an empty frame. Opaque black is
// 0xFF000000, not zero, and is drawn normally.
void ControlPaint::DrawRGBColorItem(QPainter& graphics, std::uint32_t rgbColor, const QString& text, const QFont& font,
    const QRect& bounds, const QColor& foreColor, const QColor& backColor)
{
    DrawColorItem(graphics, rgbColor == 0 ? DrawColorType::Hide : DrawColorType::Normal, QColor::fromRgba(rgbColor),
        text, font, bounds, foreColor, backColor);
}

// A white swatch with the red diagonal, for the choice of having no colour.
void ControlPaint::DrawRGBNonColorItem(QPainter& graphics, const QString& text, const QFont& font, const QRect& bounds,
    const QColor& foreColor, const QColor& backColor)
{
    DrawColorItem(graphics, DrawColorType::None, QColor(Qt::white), text, font, bounds, foreColor, backColor);
}

QSize ControlPaint::MeasureRGBColorItem(const QString& text, const QFont& font)
{
    return MeasureColorItem(text, font);
}

QSize ControlPaint::MeasureRGBColorItem(std::uint32_t rgbColor, const QFont& font)
{
    return MeasureColorItem(RGBColorToString(rgbColor), font);
}

// --- Layouts ---

void ControlPaint::DrawLayoutItem(QPainter& graphics, std::uint32_t rgbColor, const QString& text, const QFont& font,
    const QRect& bounds, const QColor& foreColor, const QColor& backColor)
{
    // The icon store may not exist yet, so it is asked for first. Without an icon DrawImageItem
    // still keeps the icon column free and draws the text.
    const QPixmap* image
        = Orvane::Application::HasImageStores() ? Orvane::Application::SmallImages().LayoutIcon(rgbColor) : nullptr;
    DrawImageItem(graphics, image, text, font, bounds, foreColor, backColor);
}

// Borrows the colour column: its 20 units equal a 16-unit icon with a 2-unit gap on both sides.
QSize ControlPaint::MeasureLayoutItem(const QString& text, const QFont& font)
{
    return MeasureColorItem(text, font);
}

// --- Widths ---

void ControlPaint::DrawWidthItem(QPainter& graphics, double width, const QString& text, bool hideLine,
    const QFont& font, const QRect& bounds, const QColor& foreColor, const QColor& backColor)
{
    // Filled before the sample is drawn, so hidden lines and negative widths still leave a clean
    // row background.
    FillRectangle(graphics, bounds, backColor);
    const int col = DpiHelper::ToDevice(20);
    const int g = DpiHelper::ToDevice(2);
    // A negative width is no width at all; a thin one still shows one pixel.
    if (!hideLine && width >= 0.0 && !bounds.isEmpty()) {
        // Millimetres to pixels, with 0.5 added so that the later cut rounds to nearest. At 96 DPI
        // a 0.5 mm line gives 1.89 + 0.5 = 2.39 and is drawn 2 pixels wide.
        const double pixels = GraphicsDpi() * width / static_cast<double>(25.4f) + 0.5;
        // A 0.1 mm line comes to 0.88 and is raised to 1. The upper bound keeps the conversion to
        // int in range for huge widths.
        int penWidth = pixels < 1.0 ? 1 : static_cast<int>(std::min(pixels, 1.0e6));
        // A line thicker than the row is cut to the row height, so it does not spread into the
        // neighbouring rows.
        penWidth = std::min(penWidth, bounds.height());
        const int y = bounds.y() + bounds.height() / 2;
        PainterScope scope(graphics, SolidPen(foreColor, penWidth));
        // Horizontal through the middle of the row, with the 2-unit gap kept at both ends of the
        // 20-unit column.
        graphics.drawLine(QPoint(bounds.x() + g, y), QPoint(bounds.x() + col - g, y));
    }
    DrawColumnText(graphics, text, font, bounds, col, foreColor, backColor);
}

void ControlPaint::DrawWidthItem(QPainter& graphics, const Orvane::Tools::Widths* widths, int widthNo, int layerWidthNo,
    const QFont& font, const QRect& bounds, const QColor& foreColor, const QColor& backColor)
{
    DrawWidthItem(
        graphics, widths, widthNo, layerWidthNo, font, bounds, foreColor, backColor, DefaultWidthByLayerText());
}

void ControlPaint::DrawWidthItem(QPainter& graphics, const Orvane::Tools::Widths* widths, int widthNo, int layerWidthNo,
    const QFont& font, const QRect& bounds, const QColor& foreColor, const QColor& backColor,
    const QString& byLayerText)
{
    const WidthRow row = ResolveWidth(widths, widthNo, layerWidthNo, byLayerText);
    DrawWidthItem(graphics, row.width, row.text, row.hideLine, font, bounds, foreColor, backColor);
}

// An empty caption becomes the default one before the lookup, so the layer name is added to a
// readable text.
void ControlPaint::DrawWidthItem(QPainter& graphics, const Orvane::Tools::Widths* widths, int widthNo, int layerWidthNo,
    const QFont& font, const QRect& bounds, const QColor& foreColor, const QColor& backColor,
    const QString& byLayerText, const QString& subMsg)
{
    const WidthRow row = ResolveWidth(widths, widthNo, layerWidthNo, OrDefault(byLayerText, DefaultWidthByLayerText()));
    DrawWidthItem(
        graphics, row.width, WithSubMessage(row.text, subMsg), row.hideLine, font, bounds, foreColor, backColor);
}

// Width rows use the same 20-unit sample column as colour rows, so the colour measure fits them.
QSize ControlPaint::MeasureWidthItem(const QString& text, const QFont& font)
{
    return MeasureColorItem(text, font);
}

QSize ControlPaint::MeasureWidthItem(
    const Orvane::Tools::Widths* widths, int widthNo, int layerWidthNo, const QFont& font)
{
    return MeasureWidthItem(widths, widthNo, layerWidthNo, font, DefaultWidthByLayerText());
}

QSize ControlPaint::MeasureWidthItem(
    const Orvane::Tools::Widths* widths, int widthNo, int layerWidthNo, const QFont& font, const QString& byLayerText)
{
    return MeasureWidthItem(MeasuredWidthText(widths, widthNo, layerWidthNo, byLayerText), font);
}

int ControlPaint::MeasureWidthItemMaxWidth(const Orvane::Tools::Widths* widths, int layerWidthNo, const QFont& font)
{
    return MeasureWidthItemMaxWidth(widths, layerWidthNo, font, DefaultWidthByLayerText());
}

int ControlPaint::MeasureWidthItemMaxWidth(
    const Orvane::Tools::Widths* widths, int layerWidthNo, const QFont& font, const QString& byLayerText)
{
    const int count = widths ? widths->Count() : 0;
    int width = 0;
    // Number 0 measures the by-layer row and is skipped for a negative layer number; the widths
    // themselves are numbered 1 to Count.
    for (int n = layerWidthNo < 0 ? 1 : 0; n <= count; ++n)
        width = std::max(width, MeasureWidthItem(widths, n, layerWidthNo, font, byLayerText).width());
    return width;
}

// --- Patterns ---

QVector<qreal> ControlPaint::GetPatternDashPattern(const QVector<double>& pattern, double dpiX)
{
    // A dash needs a gap to go with it. An empty result tells DrawPatternItem to keep the pen
    // solid.
    if (pattern.size() < 2)
        return {};
    // Millimetres to pixels at 70 %, in single precision.
    const float f = (static_cast<float>(dpiX) / 25.4f) * 0.7f;
    // Callers add 0.5 first, so the cut rounds to nearest, and no dash or gap falls below 1. At 96
    // DPI the factor is about 2.65, so a pattern of 6 and 2 mm becomes 16 and 5.
    const auto atLeastOne = [](float v) { return std::max(1.0f, std::trunc(v)); };
    QVector<float> d(pattern.size());
    float total = 0.0f;
    for (int i = 0; i < pattern.size(); ++i) {
        d[i] = atLeastOne(static_cast<float>(pattern[i]) * f + 0.5f);
        total += d[i];
    }
    // One period must fit the sample, which is 46 units long (a 50-unit column less two gaps).
    // Shorter patterns keep their size.
    if (total > 45.0f) {
        // Taken when the first dash makes up at least half the period and more than one dash and
        // gap exist. Lengths 79, 5, 5, 5 qualify, since half of 94 is 47; scaling them evenly
        // would shrink the small parts to about 2.
        if (total * 0.5f <= d[0] && pattern.size() > 2) {
            // A dominant first dash keeps its dominance: the rest comes to at
            // most about 25 and the first dash fills up to about 45.
            const float rest = total - d[0];
            if (rest > 25.0f) {
                // The loop scales the first dash along with the others and counts it in the new
                // total; the next step subtracts it again, so just the rest matters.
                const float f2 = 25.0f / rest;
                total = 0.0f;
                for (float& v : d) {
                    v = atLeastOne(v * f2 + 0.5f);
                    total += v;
                }
            }
            // The first dash gets half of what the rest leaves of 45. For 79, 5, 5, 5 the rest is
            // 15, so it becomes (45 - 15) * 0.5 = 15.
            d[0] = (45.0f - (total - d[0])) * 0.5f;
            // With very many elements the rest alone passes 45; keep a dash.
            if (!(d[0] >= 1.0f))
                d[0] = 1.0f;
        } else {
            // Without a dominant first dash all parts shrink by one factor. Lengths 53 and 26
            // total 79 and become 30 and 15. Rounding and the minimum of 1 can push the sum
            // slightly past 45.
            const float f3 = 45.0f / total;
            for (float& v : d)
                v = atLeastOne(v * f3 + 0.5f);
        }
    }
    QVector<qreal> dashes;
    dashes.reserve(d.size());
    for (float v : d)
        dashes.append(v);
    // Qt expects a dash pattern with an even number of entries, which a table pattern need not
    // have.
    return EvenDashPattern(dashes);
}

void ControlPaint::DrawPatternItem(QPainter& graphics, const QVector<double>& pattern, const QString& text,
    bool hideLine, const QFont& font, const QRect& bounds, const QColor& foreColor, const QColor& backColor)
{
    DrawPatternItem(graphics, pattern, text, hideLine, font, bounds, foreColor, backColor, false);
}

// With lines set the sample is a pair of parallel lines instead of one. The other overloads all
// end up here.
void ControlPaint::DrawPatternItem(QPainter& graphics, const QVector<double>& pattern, const QString& text,
    bool hideLine, const QFont& font, const QRect& bounds, const QColor& foreColor, const QColor& backColor, bool lines)
{
    FillRectangle(graphics, bounds, backColor);
    // Wider than the 20 units of colours and widths, because a dash pattern needs length to be
    // recognised. MeasurePatternItem adds the same 50.
    const int col = DpiHelper::ToDevice(50);
    const int g = DpiHelper::ToDevice(2);
    if (!hideLine && !bounds.isEmpty()) {
        // Qt measures dashes in pen widths, so this thickness also scales the pattern: with a
        // 2-pixel pen a dash of 16 is 32 pixels long.
        QPen pen = SolidPen(foreColor, DpiHelper::ToDevice(1));
        const QVector<qreal> dashes = GetPatternDashPattern(pattern, GraphicsDpi());
        if (!dashes.isEmpty()) {
            // Square caps lengthen each dash by half a pen width at both ends, which would close a
            // gap of length 1 completely.
            pen.setCapStyle(Qt::FlatCap);
            pen.setDashPattern(dashes);
        }
        const int c = bounds.y() + bounds.height() / 2;
        const int x1 = bounds.x() + g;
        const int x2 = bounds.x() + col - g;
        PainterScope scope(graphics, pen);
        // The pair sits 2 units above and below the middle, so both lines use the same pen and the
        // same start and their dashes line up.
        if (lines) {
            graphics.drawLine(QPoint(x1, c - g), QPoint(x2, c - g));
            graphics.drawLine(QPoint(x1, c + g), QPoint(x2, c + g));
        } else {
            graphics.drawLine(QPoint(x1, c), QPoint(x2, c));
        }
    }
    DrawColumnText(graphics, text, font, bounds, col, foreColor, backColor);
}

void ControlPaint::DrawPatternItem(QPainter& graphics, const Orvane::Tools::PatternsEx* patterns, int patternNo,
    int layerPatternNo, const QFont& font, const QRect& bounds, const QColor& foreColor, const QColor& backColor)
{
    DrawPatternItem(graphics, patterns, patternNo, layerPatternNo, font, bounds, foreColor, backColor,
        DefaultPatternByLayerText(), false);
}

void ControlPaint::DrawPatternItem(QPainter& graphics, const Orvane::Tools::PatternsEx* patterns, int patternNo,
    int layerPatternNo, const QFont& font, const QRect& bounds, const QColor& foreColor, const QColor& backColor,
    const QString& byLayerText)
{
    DrawPatternItem(
        graphics, patterns, patternNo, layerPatternNo, font, bounds, foreColor, backColor, byLayerText, false);
}

void ControlPaint::DrawPatternItem(QPainter& graphics, const Orvane::Tools::PatternsEx* patterns, int patternNo,
    int layerPatternNo, const QFont& font, const QRect& bounds, const QColor& foreColor, const QColor& backColor,
    bool lines)
{
    DrawPatternItem(graphics, patterns, patternNo, layerPatternNo, font, bounds, foreColor, backColor,
        DefaultPatternByLayerText(), lines);
}

// The table overloads that take a lines flag meet here: the lookup gives text, dashes and
// visibility, and the row is drawn from those.
void ControlPaint::DrawPatternItem(QPainter& graphics, const Orvane::Tools::PatternsEx* patterns, int patternNo,
    int layerPatternNo, const QFont& font, const QRect& bounds, const QColor& foreColor, const QColor& backColor,
    const QString& byLayerText, bool lines)
{
    const PatternRow row = ResolvePattern(patterns, patternNo, layerPatternNo, byLayerText);
    DrawPatternItem(graphics, row.pattern, row.text, row.hideLine, font, bounds, foreColor, backColor, lines);
}

// Replaces an empty caption by the default and appends the message. This form draws a single line.
void ControlPaint::DrawPatternItem(QPainter& graphics, const Orvane::Tools::PatternsEx* patterns, int patternNo,
    int layerPatternNo, const QFont& font, const QRect& bounds, const QColor& foreColor, const QColor& backColor,
    const QString& byLayerText, const QString& subMsg)
{
    const PatternRow row
        = ResolvePattern(patterns, patternNo, layerPatternNo, OrDefault(byLayerText, DefaultPatternByLayerText()));
    DrawPatternItem(graphics, row.pattern, WithSubMessage(row.text, subMsg), row.hideLine, font, bounds, foreColor,
        backColor, false);
}

// Needed for string literals: a char pointer converts to bool more readily than to QString, so
// without this overload a literal caption would be taken as the lines flag.
void ControlPaint::DrawPatternItem(QPainter& graphics, const Orvane::Tools::PatternsEx* patterns, int patternNo,
    int layerPatternNo, const QFont& font, const QRect& bounds, const QColor& foreColor, const QColor& backColor,
    const char* byLayerText)
{
    DrawPatternItem(graphics, patterns, patternNo, layerPatternNo, font, bounds, foreColor, backColor,
        QString::fromUtf8(byLayerText), false);
}

// Serves the same purpose for a literal message, which would otherwise select the overload ending
// in the lines flag and lose its text.
void ControlPaint::DrawPatternItem(QPainter& graphics, const Orvane::Tools::PatternsEx* patterns, int patternNo,
    int layerPatternNo, const QFont& font, const QRect& bounds, const QColor& foreColor, const QColor& backColor,
    const QString& byLayerText, const char* subMsg)
{
    DrawPatternItem(graphics, patterns, patternNo, layerPatternNo, font, bounds, foreColor, backColor, byLayerText,
        QString::fromUtf8(subMsg));
}

// The text size plus the 50-unit sample column of DrawPatternItem.
QSize ControlPaint::MeasurePatternItem(const QString& text, const QFont& font)
{
    return WidenedBy(MeasureTextItem(text, font), DpiHelper::ToDevice(50));
}

QSize ControlPaint::MeasurePatternItem(
    const Orvane::Tools::PatternsEx* patterns, int patternNo, int layerPatternNo, const QFont& font)
{
    return MeasurePatternItem(patterns, patternNo, layerPatternNo, font, DefaultPatternByLayerText());
}

// Measures the text that ResolvePattern yields, so the layer name in brackets is part of the
// width.
QSize ControlPaint::MeasurePatternItem(const Orvane::Tools::PatternsEx* patterns, int patternNo, int layerPatternNo,
    const QFont& font, const QString& byLayerText)
{
    return MeasurePatternItem(ResolvePattern(patterns, patternNo, layerPatternNo, byLayerText).text, font);
}

int ControlPaint::MeasurePatternItemMaxWidth(
    const Orvane::Tools::PatternsEx* patterns, int layerPatternNo, const QFont& font)
{
    return MeasurePatternItemMaxWidth(patterns, layerPatternNo, font, DefaultPatternByLayerText());
}

int ControlPaint::MeasurePatternItemMaxWidth(
    const Orvane::Tools::PatternsEx* patterns, int layerPatternNo, const QFont& font, const QString& byLayerText)
{
    // The by-layer row, looked up as number 0 and left out for a negative layer number. It is
    // measured even without a table.
    int width = layerPatternNo >= 0 ? MeasurePatternItem(patterns, 0, layerPatternNo, font, byLayerText).width() : 0;
    if (!patterns)
        return width;
    // Every standard pattern by its own number (the table need not number
    // them 1..Count), then every custom pattern.
    for (std::int16_t n : patterns->Patterns().GetSortedNumbers())
        width = std::max(width, MeasurePatternItem(patterns->Item(n).Name, font).width());
    // Custom patterns are reached by value, so their names are measured directly and no number is
    // needed.
    for (const auto& custom : patterns->CustomPatterns().Values())
        width = std::max(width, MeasurePatternItem(custom.Name, font).width());
    return width;
}

// --- Hatch styles ---

void ControlPaint::DrawHatchStyleItem(QPainter& graphics, const Orvane::Tools::HatchStyles* hatchStyles,
    int hatchStyleNo, const QFont& font, const QRect& bounds, const QColor& foreColor, const QColor& backColor)
{
    // Number 0 is the row for no particular style and is kept out of the lookup even if the table
    // holds an entry for it.
    if (hatchStyleNo != 0 && hatchStyles && hatchStyles->Contains(hatchStyleNo)) {
        DrawHatchStyleItem(graphics, hatchStyles->Item(hatchStyleNo), font, bounds, foreColor, backColor);
        return;
    }
    // An unknown number draws an empty text, which still passes the background colour on for the
    // row.
    const QString text = hatchStyleNo == 0 ? Controls::LanguageText::ControlPaint::Text01 : QString();
    DrawTextItem(graphics, text, font, bounds, foreColor, backColor);
}

void ControlPaint::DrawHatchStyleItem(QPainter& graphics, const Orvane::Tools::HatchStyle& hatchStyle,
    const QFont& font, const QRect& bounds, const QColor& foreColor, const QColor& backColor)
{
    if (bounds.width() > 0)
        DrawTextItem(graphics, hatchStyle.Name, font, bounds, foreColor, backColor);
}

QSize ControlPaint::MeasureHatchStyleItem(
    const Orvane::Tools::HatchStyles* hatchStyles, int hatchStyleNo, const QFont& font)
{
    // Tests 0 before the table, in line with DrawHatchStyleItem, so both agree on which text a
    // number stands for.
    if (hatchStyleNo == 0)
        return MeasureTextItem(Controls::LanguageText::ControlPaint::Text01, font);
    if (hatchStyles && hatchStyles->Contains(hatchStyleNo))
        return MeasureHatchStyleItem(hatchStyles->Item(hatchStyleNo), font);
    return MeasureTextItem(QString(), font);
}

QSize ControlPaint::MeasureHatchStyleItem(const Orvane::Tools::HatchStyle& hatchStyle, const QFont& font)
{
    return MeasureTextItem(hatchStyle.Name, font);
}

int ControlPaint::MeasureHatchStyleItemMaxWidth(const Orvane::Tools::HatchStyles* hatchStyles, const QFont& font)
{
    // Starts from the text of row 0, so that row fits even if every style name is shorter or the
    // table is null.
    int width = MeasureTextItem(Controls::LanguageText::ControlPaint::Text01, font).width();
    if (hatchStyles)
        for (int key : hatchStyles->Keys())
            width = std::max(width, MeasureHatchStyleItem(hatchStyles->Item(key), font).width());
    return width;
}

// --- Fonts ---

namespace {

// A regular font of the family at a pixel height; nullopt for no height.
std::optional<QFont> FontOfHeight(const QString& fontFamily, int fontHeight)
{
    // Qt accepts pixel sizes above 0 only, so the callers get no font and handle that case
    // themselves.
    if (fontHeight <= 0)
        return std::nullopt;
    QFont font(fontFamily);
    // A pixel size ties the text to the row height directly, where a point size would vary with
    // the resolution.
    font.setPixelSize(fontHeight);
    font.setStyle(QFont::StyleNormal);
    font.setWeight(QFont::Normal);
    return font;
}

} // namespace

// Writes the family's name in that family itself, so the row doubles as a sample. Without a usable
// height just the background is painted.
void ControlPaint::DrawFontItem(QPainter& graphics, const QString& fontFamily, int fontHeight, const QRect& bounds,
    const QColor& foreColor, const QColor& backColor)
{
    if (bounds.width() <= 0)
        return;
    if (const auto font = FontOfHeight(fontFamily, fontHeight))
        DrawTextItem(graphics, fontFamily, *font, bounds, foreColor, backColor);
    else
        FillRectangle(graphics, bounds, backColor);
}

// Gives 0 by 0 when the height is not positive, so such a family does not affect the maximum
// width.
QSize ControlPaint::MeasureFontItem(const QString& fontFamily, int fontHeight)
{
    const auto font = FontOfHeight(fontFamily, fontHeight);
    return font ? MeasureTextItem(fontFamily, *font) : QSize(0, 0);
}

int ControlPaint::MeasureFontItemMaxWidth(const QStringList& fontFamilies, int fontHeight)
{
    int width = 0;
    for (const QString& family : fontFamilies)
        width = std::max(width, MeasureFontItem(family, fontHeight).width());
    return width;
}

// --- Images ---

void ControlPaint::DrawImageItem(QPainter& graphics, const QPixmap* image, const QString& text, const QFont& font,
    const QRect& bounds, const QColor& foreColor)
{
    const int g = DpiHelper::ToDevice(2);
    const bool hasImage = image && !image->isNull();
    // Taken even without an image, because the text column further down depends on the placeholder
    // width.
    const QSize size = ImageSize(image);
    if (bounds.isEmpty())
        return;
    if (hasImage) {
        // The cell starts as the full row height and is narrowed below; its width is the image's
        // own, so the image is not stretched.
        QRect cell(bounds.x() + g, bounds.y(), size.width(), bounds.height());
        QRect source(0, 0, size.width(), size.height());
        if (source.height() > cell.height()) {
            // Taller than the row: show the middle of the image.
            source.moveTop((size.height() + 1 - cell.height()) / 2);
            // Set after moveTop, which keeps the height. A 20-pixel image in a 16-pixel row starts
            // at (21 - 16) / 2 = 2 and shows its rows 2 to 17.
            source.setHeight(cell.height());
        }
        // Shorter than the row: the cell shrinks to the image and is centred. A 16-pixel image in
        // a 21-pixel row moves down by (22 - 16) / 2 = 3.
        if (source.height() < cell.height()) {
            cell.moveTop(cell.y() + (cell.height() + 1 - source.height()) / 2);
            cell.setHeight(source.height());
        }
        if (source.width() > 0 && source.height() > 0) {
            // The source rectangle is in the pixmap's own pixels.
            const qreal ratio = image->devicePixelRatio();
            // With a ratio of 2, a logical area of 16 by 16 is read from 32 by 32 pixmap pixels.
            const QRectF sourcePixels(
                source.x() * ratio, source.y() * ratio, source.width() * ratio, source.height() * ratio);
            graphics.drawPixmap(QRectF(cell), *image, sourcePixels);
        }
    }
    // The text begins after the image and a gap on both sides, 16 + 2 * 2 = 20 units for the
    // placeholder. MeasureImageItem adds the same sum.
    DrawColumnText(graphics, text, font, bounds, size.width() + 2 * g, foreColor);
}

// Paints the background first, so transparent parts of the image show the row colour.
void ControlPaint::DrawImageItem(QPainter& graphics, const QPixmap* image, const QString& text, const QFont& font,
    const QRect& bounds, const QColor& foreColor, const QColor& backColor)
{
    FillRectangle(graphics, bounds, backColor);
    DrawImageItem(graphics, image, text, font, bounds, foreColor);
}

// Passing the address is enough, since a null pixmap is treated like a null pointer.
void ControlPaint::DrawImageItem(QPainter& graphics, const QPixmap& image, const QString& text, const QFont& font,
    const QRect& bounds, const QColor& foreColor)
{
    DrawImageItem(graphics, &image, text, font, bounds, foreColor);
}

void ControlPaint::DrawImageItem(QPainter& graphics, const QPixmap& image, const QString& text, const QFont& font,
    const QRect& bounds, const QColor& foreColor, const QColor& backColor)
{
    DrawImageItem(graphics, &image, text, font, bounds, foreColor, backColor);
}

void ControlPaint::DrawImageItem(QPainter& graphics, const QString& imageKey, const QString& text, const QFont& font,
    const QRect& bounds, const QColor& foreColor)
{
    // The local copy keeps the pixmap alive while the call below works with its address.
    const QPixmap image = StoreImage(imageKey);
    DrawImageItem(graphics, image.isNull() ? nullptr : &image, text, font, bounds, foreColor);
}

void ControlPaint::DrawImageItem(QPainter& graphics, const QString& imageKey, const QString& text, const QFont& font,
    const QRect& bounds, const QColor& foreColor, const QColor& backColor)
{
    FillRectangle(graphics, bounds, backColor);
    DrawImageItem(graphics, imageKey, text, font, bounds, foreColor);
}

// Adds exactly the column that DrawImageItem reserves. The height is the text's, so a taller image
// does not raise it and is cropped when drawn in such a row.
QSize ControlPaint::MeasureImageItem(const QPixmap* image, const QString& text, const QFont& font)
{
    return WidenedBy(MeasureTextItem(text, font), ImageSize(image).width() + 2 * DpiHelper::ToDevice(2));
}

QSize ControlPaint::MeasureImageItem(const QPixmap& image, const QString& text, const QFont& font)
{
    return MeasureImageItem(&image, text, font);
}

QSize ControlPaint::MeasureImageItem(const QString& imageKey, const QString& text, const QFont& font)
{
    // Without image stores the pointer stays null and the 16-unit placeholder is measured.
    const QPixmap* image
        = Orvane::Application::HasImageStores() ? Orvane::Application::SmallImages().Item(imageKey) : nullptr;
    return MeasureImageItem(image, text, font);
}

// Measures each text beside the placeholder, so the result assumes icons 16 units wide. An empty
// list gives 0.
int ControlPaint::MeasureImageItemMaxWidth(const QStringList& texts, const QFont& font)
{
    int width = 0;
    for (const QString& text : texts)
        width = std::max(width, MeasureImageItem(static_cast<const QPixmap*>(nullptr), text, font).width());
    return width;
}

} // namespace Orvane::Forms
