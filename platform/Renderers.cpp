/*
 * Draws buttons, check boxes, combo box parts, text fields and progress bars through the
 * application's QStyle. A draw call turns its state value into style flags and a palette group,
 * fills a style option and passes it on without a widget, so the option must carry everything the
 * style needs. The bevel, field and progress helpers first cut huge rectangles with
 * PlatformPaint::VisiblePart and stop if nothing is left. One process-wide switch feeds
 * IsSupported(); among the drawing code only drawBevel consults it, so other callers should ask
 * IsSupported() first.
 */
#include "platform/Renderers.h"

#include "platform/PlatformPaint.h"
#include "platform/SystemColors.h"
#include "platform/TextRenderer.h"

#include <QApplication>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>
#include <qdrawutil.h>

#include <atomic>

namespace Orvane::Platform {

namespace {

std::atomic<bool>& visualStylesEnabled()
{
    // Created on first use, so it is ready even for calls made during static initialisation; being
    // atomic, it can be read and set from different threads.
    static std::atomic<bool> enabled { true };
    return enabled;
}

QStyle* style()
{
    return QApplication::style();
}

bool themed()
{
    // The order matters: QApplication::style() needs an application object, so qApp is tested
    // before the style is asked for.
    return visualStylesEnabled().load() && qApp && style();
}

// The palette the state is drawn with (disabled parts use the disabled group).
QPalette paletteFor(bool enabled)
{
    QPalette pal = QApplication::palette();
    // Colour lookups that name only a role now resolve in this group; drawFieldFrame relies on
    // that when it reads the window colour.
    pal.setCurrentColorGroup(enabled ? QPalette::Active : QPalette::Disabled);
    return pal;
}

void initButtonOption(QStyleOptionButton& opt, const QRect& bounds, bool focused, PushButtonState state)
{
    opt.rect = bounds;
    opt.state = QStyle::State_None;
    const bool enabled = state != PushButtonState::Disabled;
    if (enabled)
        opt.state |= QStyle::State_Enabled;
    switch (state) {
    case PushButtonState::Hot:
        opt.state |= QStyle::State_Raised | QStyle::State_MouseOver;
        break;
    case PushButtonState::Pressed:
        // A pressed button also counts as hovered, since the style treats the two flags
        // separately.
        opt.state |= QStyle::State_Sunken | QStyle::State_MouseOver;
        break;
    case PushButtonState::Default:
        opt.state |= QStyle::State_Raised;
        opt.features |= QStyleOptionButton::DefaultButton;
        break;
    default:
        opt.state |= QStyle::State_Raised;
        break;
    }
    // Some styles show a focus frame only when the focus came from the keyboard, so both flags are
    // set.
    if (focused)
        opt.state |= QStyle::State_HasFocus | QStyle::State_KeyboardFocusChange;
    // Fusion draws no hover look of its own on push buttons; a slightly
    // lighter face keeps the hot state visible. The palettes are built once
    // per application palette: a palette made anew on every call would defeat
    // the style's pixmap cache for the bevel.
    struct Cached {
        qint64 key = -1;
        QPalette normal, disabled, hot;
    };
    static Cached cache;
    const QPalette app = QApplication::palette();
    // The key starts at -1, so the first call fills the cache; afterwards a changed application
    // palette has a different key and causes all three palettes to be rebuilt together.
    if (cache.key != app.cacheKey()) {
        cache.key = app.cacheKey();
        cache.normal = paletteFor(true);
        cache.disabled = paletteFor(false);
        cache.hot = cache.normal;
        // A factor of 106 raises the brightness by 6 percent: a value of 200 becomes 212. The hot
        // palette is copied from the normal one first, so only its button colour differs.
        cache.hot.setColor(QPalette::Button, cache.normal.color(QPalette::Button).lighter(106));
    }
    opt.palette = !enabled ? cache.disabled : (state == PushButtonState::Hot ? cache.hot : cache.normal);
}

void drawBevel(QPainter& painter, const QRect& requested, bool focused, PushButtonState state)
{
    const QRect bounds = PlatformPaint::VisiblePart(painter, requested);
    if (bounds.isEmpty())
        return;
    if (!themed()) {
        // Without visual styles the classic raised or sunken button stands in.
        const QBrush face(SystemColors::Control());
        // Only Pressed changes the look on this path; hot, default, disabled and focused buttons
        // get the same raised face.
        qDrawWinButton(&painter, bounds, QApplication::palette(), state == PushButtonState::Pressed, &face);
        return;
    }
    QStyleOptionButton opt;
    initButtonOption(opt, bounds, focused, state);
    style()->drawControl(QStyle::CE_PushButtonBevel, &opt, &painter, nullptr);
}

QStyle::State comboStyleState(ComboBoxState state)
{
    switch (state) {
    case ComboBoxState::Hot:
        return QStyle::State_Enabled | QStyle::State_MouseOver;
    case ComboBoxState::Pressed:
        // Sunken and On together describe a button being held down. DrawDropDownButton does not
        // pass them to its arrow.
        return QStyle::State_Enabled | QStyle::State_MouseOver | QStyle::State_Sunken | QStyle::State_On;
    case ComboBoxState::Disabled:
        return QStyle::State_None;
    default:
        return QStyle::State_Enabled;
    }
}

void drawFieldFrame(QPainter& painter, const QRect& requested, QStyle::State state, bool readOnly)
{
    const QRect bounds = PlatformPaint::VisiblePart(painter, requested);
    if (bounds.isEmpty())
        return;
    QStyleOptionFrame opt;
    opt.rect = bounds;
    // Sunken is added for every field, whatever the caller passed, because an edit field is drawn
    // as recessed.
    opt.state = state | QStyle::State_Sunken;
    // The style draws the frame around the field only for a line width above zero, so its own
    // default width is supplied.
    opt.lineWidth = style()->pixelMetric(QStyle::PM_DefaultFrameWidth);
    opt.midLineWidth = 0;
    opt.palette = paletteFor(state & QStyle::State_Enabled);
    if (readOnly) {
        opt.state |= QStyle::State_ReadOnly;
        // A read-only field takes the window colour as its background. The palette is a local
        // copy, so other fields are unaffected.
        opt.palette.setColor(QPalette::Base, opt.palette.color(QPalette::Window));
    }
    style()->drawPrimitive(QStyle::PE_PanelLineEdit, &opt, &painter, nullptr);
}

// One part of an enabled horizontal progress bar: the groove drawn empty, or
// the chunks drawn full.
void drawProgressBarPart(QPainter& painter, const QRect& requested, QStyle::ControlElement element, int progress)
{
    const QRect bounds = PlatformPaint::VisiblePart(painter, requested);
    if (bounds.isEmpty())
        return;
    QStyleOptionProgressBar opt;
    opt.rect = bounds;
    // The horizontal flag has to be set by hand, as there is no widget to supply it; without it
    // the style would take the bar for a vertical one.
    opt.state = QStyle::State_Enabled | QStyle::State_Horizontal;
    opt.minimum = 0;
    opt.maximum = 100;
    // Against the range 0 to 100, a progress of 0 leaves the bar empty and 100 fills the whole
    // rectangle. The amount shown therefore depends on how wide a rectangle the caller passes for
    // the chunks.
    opt.progress = progress;
    opt.palette = paletteFor(true);
    style()->drawControl(element, &opt, &painter, nullptr);
}

} // namespace

bool VisualStyles::IsEnabled()
{
    return visualStylesEnabled().load();
}
void VisualStyles::SetEnabled(bool enabled)
{
    // Nothing is repainted here; the new value counts from the next query or bevel drawing.
    visualStylesEnabled().store(enabled);
}

// --- ButtonRenderer ---
bool ButtonRenderer::IsSupported()
{
    return themed();
}

void ButtonRenderer::DrawButton(QPainter& painter, const QRect& bounds, bool focused, PushButtonState state)
{
    drawBevel(painter, bounds, focused, state);
}

void ButtonRenderer::DrawButton(
    QPainter& painter, const QRect& bounds, const QString& text, const QFont& font, bool focused, PushButtonState state)
{
    drawBevel(painter, bounds, focused, state);
    const QColor color = state == PushButtonState::Disabled ? SystemColors::GrayText() : SystemColors::ControlText();
    // The text is laid out in the uncut bounds, so it stays centred on the whole button even where
    // drawBevel shortened the face.
    TextRenderer::DrawText(painter, text, font, bounds, color,
        TextFormatFlags::HorizontalCenter | TextFormatFlags::VerticalCenter | TextFormatFlags::SingleLine
            | TextFormatFlags::EndEllipsis);
}

void ButtonRenderer::DrawButton(QPainter& painter, const QRect& bounds, const QPixmap& image, const QRect& imageBounds,
    bool focused, PushButtonState state)
{
    drawBevel(painter, bounds, focused, state);
    if (image.isNull() || imageBounds.isEmpty())
        return;
    painter.save();
    // Intersecting keeps the caller's own clip in force while stopping an image larger than the
    // button from spilling over its edge. The restore below brings the former clip back.
    painter.setClipRect(bounds, Qt::IntersectClip);
    if (state == PushButtonState::Disabled)
        painter.drawPixmap(imageBounds, PlatformPaint::DisabledImage(image));
    else
        painter.drawPixmap(imageBounds, image);
    painter.restore();
}

// --- CheckBoxRenderer ---
bool CheckBoxRenderer::IsSupported()
{
    return themed();
}

QSize CheckBoxRenderer::GetGlyphSize(CheckBoxState)
{
    // The size comes from the style alone and is the same for every state.
    return QSize(style()->pixelMetric(QStyle::PM_IndicatorWidth), style()->pixelMetric(QStyle::PM_IndicatorHeight));
}

void CheckBoxRenderer::DrawCheckBox(
    QPainter& painter, const QPoint& glyphLocation, CheckBoxState state, const QSize& glyphSize)
{
    const int s = static_cast<int>(state);
    // The arithmetic needs state values that start at 1 and run in groups of four, one group per
    // check value. For 7, the phase is 6 % 4 = 2 and the check is 6 / 4 = 1: pressed and checked.
    // Reordering the enum would break both.
    const int phase = (s - 1) % 4; // 0 normal, 1 hot, 2 pressed, 3 disabled
    const int check = (s - 1) / 4; // 0 unchecked, 1 checked, 2 mixed
    QStyleOptionButton opt;
    // An empty glyph size means the style's own indicator size.
    opt.rect = QRect(glyphLocation, glyphSize.isEmpty() ? GetGlyphSize(state) : glyphSize);
    opt.state = QStyle::State_None;
    if (phase != 3)
        opt.state |= QStyle::State_Enabled;
    if (phase == 1 || phase == 2)
        opt.state |= QStyle::State_MouseOver;
    if (phase == 2)
        opt.state |= QStyle::State_Sunken;
    // Exactly one of the three check flags is set, so the style never sees a contradictory state.
    opt.state |= check == 1 ? QStyle::State_On : check == 2 ? QStyle::State_NoChange : QStyle::State_Off;
    opt.palette = paletteFor(phase != 3);
    style()->drawPrimitive(QStyle::PE_IndicatorCheckBox, &opt, &painter, nullptr);
}

// --- ComboBoxRenderer ---
bool ComboBoxRenderer::IsSupported()
{
    return themed();
}

void ComboBoxRenderer::DrawTextBox(QPainter& painter, const QRect& bounds, ComboBoxState state)
{
    // With On removed, a pressed combo box shows the same field as a hot one: enabled and hovered,
    // plus the Sunken flag that drawFieldFrame adds itself.
    drawFieldFrame(painter, bounds, comboStyleState(state) & ~(QStyle::State_Sunken | QStyle::State_On), false);
}

void ComboBoxRenderer::DrawDropDownButton(QPainter& painter, const QRect& requested, ComboBoxState state)
{
    // Cutting here gives the bevel and the arrow the same rectangle. When drawBevel applies
    // VisiblePart again, the result no longer changes.
    const QRect bounds = PlatformPaint::VisiblePart(painter, requested);
    if (bounds.isEmpty())
        return;
    PushButtonState push = PushButtonState::Normal;
    switch (state) {
    case ComboBoxState::Hot:
        push = PushButtonState::Hot;
        break;
    case ComboBoxState::Pressed:
        push = PushButtonState::Pressed;
        break;
    case ComboBoxState::Disabled:
        push = PushButtonState::Disabled;
        break;
    default:
        break;
    }
    drawBevel(painter, bounds, false, push);
    QStyleOption arrow;
    // The arrow takes half the shorter side and is centred: in a 17 by 21 button, side is 8 and
    // the offsets are 4 and 6. The minimum of 1 keeps its rectangle from being empty.
    const int side = std::max(1, std::min(bounds.width(), bounds.height()) / 2);
    arrow.rect = QRect(bounds.x() + (bounds.width() - side) / 2, bounds.y() + (bounds.height() - side) / 2, side, side);
    // Only the enabled flag is kept, so the arrow looks the same whether the button is normal, hot
    // or pressed.
    arrow.state = comboStyleState(state) & QStyle::State_Enabled;
    arrow.palette = paletteFor(state != ComboBoxState::Disabled);
    style()->drawPrimitive(QStyle::PE_IndicatorArrowDown, &arrow, &painter, nullptr);
}

// --- TextBoxRenderer ---
bool TextBoxRenderer::IsSupported()
{
    return themed();
}

void TextBoxRenderer::DrawTextBox(QPainter& painter, const QRect& bounds, ThemedTextBoxState state)
{
    QStyle::State s = QStyle::State_Enabled;
    switch (state) {
    case ThemedTextBoxState::Hot:
        s |= QStyle::State_MouseOver;
        break;
    case ThemedTextBoxState::Selected:
        s |= QStyle::State_HasFocus | QStyle::State_KeyboardFocusChange;
        break;
    case ThemedTextBoxState::Disabled:
        // This assigns rather than adds, to drop the enabled flag set above; drawFieldFrame then
        // picks the disabled palette.
        s = QStyle::State_None;
        break;
    default:
        break;
    }
    // Read-only is passed separately because such a field is still enabled and keeps the active
    // palette apart from its background.
    drawFieldFrame(painter, bounds, s, state == ThemedTextBoxState::Readonly);
}

// --- ProgressBarRenderer ---
bool ProgressBarRenderer::IsSupported()
{
    return themed();
}

void ProgressBarRenderer::DrawHorizontalBar(QPainter& painter, const QRect& requested)
{
    drawProgressBarPart(painter, requested, QStyle::CE_ProgressBarGroove, 0);
}

void ProgressBarRenderer::DrawHorizontalChunks(QPainter& painter, const QRect& requested)
{
    // This draws no groove, so DrawHorizontalBar has to come first or it would paint over the
    // chunks.
    drawProgressBarPart(painter, requested, QStyle::CE_ProgressBarContents, 100);
}

} // namespace Orvane::Platform
