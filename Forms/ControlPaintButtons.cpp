// Themed push buttons, grid-cell buttons, icon-button chrome, check boxes,
// text and combo box frames, spin buttons and the state mappings.
#include "Forms/ControlPaint.h"

#include "Forms/ControlPaintDetail.h"
#include "host/DpiHelper.h"
#include "host/Services.h"
#include "platform/Geometry.h"
#include "platform/PlatformPaint.h"
#include "platform/Renderers.h"
#include "platform/SystemColors.h"
#include "platform/SystemInformation.h"

#include <QPainter>

namespace Orvane::Forms {

using Platform::Bottom;
using Platform::ButtonRenderer;
using Platform::ClassicButtonState;
using Platform::ClassicButtonStates;
using Platform::Right;
using Platform::SystemColors;
namespace App = Orvane::Application;
using App::DpiHelper;

namespace {

using ControlPaintDetail::LogicalSize;
using ControlPaintDetail::PainterScope;
using ControlPaintDetail::StoreImage;

// The image centred in r at its natural size.
QRect centredImageBounds(const QRect& r, const QPixmap& image)
{
    // LogicalSize converts a high-DPI pixmap to widget units first. Centring with raw pixel counts
    // would push such an image too far up and left.
    const QSize s = LogicalSize(image);
    // Half the image is taken from the middle of r, so an image larger than r gets a negative
    // offset and overhangs both sides instead of being scaled. For r 20 wide and an image 16 wide,
    // the offset from r.x() is 10 - 8 = 2.
    return QRect(r.x() + r.width() / 2 - s.width() / 2, r.y() + r.height() / 2 - s.height() / 2, s.width(), s.height());
}

// The shrink of a push button at higher scales keeps its edges clear of the
// neighbouring chrome.
QRect pushButtonBounds(const QRect& bounds)
{
    // The inset is the scaled pixel minus one, so nothing changes at normal scale. When
    // ToDevice(1) is 2, the sides move in by one and a 100 x 30 button becomes 98 x 28.
    const int one = DpiHelper::ToDevice(1);
    return one > 1 ? Platform::Inflate(bounds, -(one - 1), -(one - 1)) : bounds;
}

// The cell is filled edge to edge: the themed border of the grown rectangle
// falls outside the cell's clip and is cut away.
QRect cellFace(QPainter& g, const QRect& bounds)
{
    // Callers must clip to bounds before calling this, because the fill below also covers the
    // one-pixel ring outside the cell. A cell at (10, 10) of 50 x 20 gives a face at (9, 9) of 52
    // x 22. The caller draws the button on the returned rectangle, so fill and button match.
    const QRect grown = Platform::Inflate(bounds, 1, 1);
    ControlPaint::FillRectangle(g, grown, SystemColors::Control());
    return grown;
}

using CellIcon = void (*)(QPainter&, const QColor&, int, int, int);

// Shared body of the four arrow cell buttons, which differ just in the icon function they pass.
// The button has to be painted first, since its face fill would otherwise cover the arrow.
void drawArrowCellButton(QPainter& g, const QRect& bounds, ButtonState state, CellIcon icon)
{
    const QColor color = state == ButtonState::Disabled ? SystemColors::GrayText() : SystemColors::ControlText();
    ControlPaint::DrawCellButton(g, bounds, ControlPaint::ToPushButtonState(state));
    // The arrow gets a square of 11 logical pixels, scaled to the host and centred in the cell. At
    // normal scale a cell 25 wide places it (25 - 11) / 2 = 7 pixels from the left edge.
    const int n = DpiHelper::ToDevice(11);
    icon(g, color, bounds.x() + (bounds.width() - n) / 2, bounds.y() + (bounds.height() - n) / 2, n);
}

// Background, hover frame and the icon colour and offset shared by the icon buttons.
struct IconChrome {
    QColor color;
    int shift = 0;
};

// Paints the background and frame, then hands back what the caller needs to draw its icon on top.
// Callers must therefore run this before drawing the icon, and add shift to both x and y.
IconChrome iconChrome(
    QPainter& g, const QRect& bounds, const QColor& foreColor, const QColor& backColor, ButtonState state)
{
    // FillRectangle ignores an invalid colour, so a caller can pass a default QColor to leave the
    // existing background showing behind the icon.
    ControlPaint::FillRectangle(g, bounds, backColor);
    // The frame uses foreColor and lies wholly inside bounds, so hovering never paints over a
    // neighbour.
    if (state == ButtonState::Hot || state == ButtonState::Pressed)
        ControlPaint::DrawRectangleInner(g, bounds, foreColor, DpiHelper::ToDevice(1));
    IconChrome chrome { foreColor, 0 };
    // A disabled icon turns grey and stays in place. A pressed one keeps foreColor and moves down
    // and right by one scaled pixel; the other states keep the defaults set above.
    if (state == ButtonState::Disabled)
        chrome.color = SystemColors::GrayText();
    else if (state == ButtonState::Pressed)
        chrome.shift = DpiHelper::ToDevice(1);
    return chrome;
}

} // namespace

// --- State mappings ---

ControlPaint::PushButtonState ControlPaint::ToPushButtonState(ButtonState state)
{
    // This is a plain translation. The Windows-dependent change to Pressed is made later by
    // ToCorrectPushButtonState, inside the drawing methods, so callers need not apply it
    // themselves.
    switch (state) {
    case ButtonState::Hot:
        return PushButtonState::Hot;
    case ButtonState::Pressed:
        return PushButtonState::Pressed;
    case ButtonState::Disabled:
        return PushButtonState::Disabled;
    default:
        return PushButtonState::Normal;
    }
}

ControlPaint::ComboBoxState ControlPaint::ToComboBoxState(ButtonState state)
{
    switch (state) {
    case ButtonState::Hot:
        return ComboBoxState::Hot;
    case ButtonState::Pressed:
        return ComboBoxState::Pressed;
    case ButtonState::Disabled:
        return ComboBoxState::Disabled;
    default:
        return ComboBoxState::Normal;
    }
}

// Used by DrawComboButton when themed combo boxes are not supported. Hot has no case of its own
// and falls to Normal, so hovering does not change the classic button.
ClassicButtonStates ControlPaint::ToClassicComboButtonState(ButtonState state)
{
    switch (state) {
    case ButtonState::Pressed:
        return ClassicButtonState::Pushed;
    case ButtonState::Disabled:
        return ClassicButtonState::Inactive;
    default:
        return ClassicButtonState::Normal;
    }
}

// Differs from ToClassicComboButtonState in the pressed case alone, where Flat is added to Pushed.
// DrawComboBoxButton and the classic branch of DrawComboBox use this one, so keep the two mappings
// separate.
ClassicButtonStates ControlPaint::ToClassicComboBoxButtonState(ButtonState state)
{
    switch (state) {
    case ButtonState::Pressed:
        return ClassicButtonState::Flat | ClassicButtonState::Pushed;
    case ButtonState::Disabled:
        return ClassicButtonState::Inactive;
    default:
        return ClassicButtonState::Normal;
    }
}

Platform::ThemedTextBoxState ControlPaint::ToThemedTextBoxState(TextBoxState state)
{
    using T = Platform::ThemedTextBoxState;
    switch (state) {
    case TextBoxState::Hot:
        return T::Hot;
    case TextBoxState::Selected:
        return T::Selected;
    case TextBoxState::Disabled:
        return T::Disabled;
    case TextBoxState::Readonly:
        return T::Readonly;
    default:
        return T::Normal;
    }
}

// Computes the result as the first state of a row plus an offset, instead of listing the
// combinations. This depends on the order of CheckBoxState: after UncheckedNormal, CheckedNormal
// and MixedNormal, the hot, pressed and disabled values must follow consecutively. Reordering that
// enum would silently select the wrong picture.
ControlPaint::CheckBoxState ControlPaint::ToCheckBoxState(Qt::CheckState checkState, ButtonState state)
{
    // Rows of four: normal, hot, pressed, disabled.
    int phase = 0;
    switch (state) {
    case ButtonState::Hot:
        phase = 1;
        break;
    case ButtonState::Pressed:
        phase = 2;
        break;
    case ButtonState::Disabled:
        phase = 3;
        break;
    default:
        break;
    }
    CheckBoxState first = CheckBoxState::UncheckedNormal;
    if (checkState == Qt::Checked)
        first = CheckBoxState::CheckedNormal;
    else if (checkState == Qt::PartiallyChecked)
        first = CheckBoxState::MixedNormal;
    // For Qt::Checked with ButtonState::Pressed, first is CheckedNormal and phase is 2, which
    // lands on the pressed entry of the checked row.
    return static_cast<CheckBoxState>(static_cast<int>(first) + phase);
}

// --- Push buttons ---

ControlPaint::PushButtonState ControlPaint::ToCorrectPushButtonState(PushButtonState state)
{
    // From Windows 10 on, a pressed button is drawn with the hot look; the other states pass
    // through unchanged. The push-button, cell-button and up-down drawing code all route their
    // state through here before calling ButtonRenderer, so a new drawing method should do the same
    // to look alike.
    if (App::MachineSpec::IsWindows10Later() && state == PushButtonState::Pressed)
        return PushButtonState::Hot;
    return state;
}

// Takes the caller's full bounds and applies the high-scale inset itself. Callers should not
// shrink the rectangle beforehand, or the inset would be applied twice.
void ControlPaint::DrawButton(QPainter& graphics, const QRect& bounds, PushButtonState state)
{
    ButtonRenderer::DrawButton(graphics, pushButtonBounds(bounds), false, ToCorrectPushButtonState(state));
}

void ControlPaint::DrawButton(QPainter& graphics, const QRect& bounds, const QString& text, PushButtonState state)
{
    ButtonRenderer::DrawButton(graphics, pushButtonBounds(bounds), text, Platform::SystemFonts::DefaultFont(), false,
        ToCorrectPushButtonState(state));
}

void ControlPaint::DrawButton(QPainter& graphics, const QRect& bounds, const QPixmap& image, PushButtonState state)
{
    // The inset rectangle is kept because it serves both as the button face and as the area the
    // image is centred in. Centring in the original bounds could move the image off the middle
    // after rounding.
    const QRect r = pushButtonBounds(bounds);
    // A null pixmap has no size to centre, so the button is drawn without content and the method
    // still leaves a usable face.
    if (image.isNull()) {
        ButtonRenderer::DrawButton(graphics, r, false, ToCorrectPushButtonState(state));
        return;
    }
    ButtonRenderer::DrawButton(
        graphics, r, image, centredImageBounds(r, image), false, ToCorrectPushButtonState(state));
}

void ControlPaint::DrawButton(
    QPainter& graphics, const QRect& bounds, const QString& text, const QColor& backColor, ButtonState state)
{
    // The fill covers the full bounds while the button may be inset at higher scales. The strip
    // left between the two then shows backColor instead of old pixels.
    FillRectangle(graphics, bounds, backColor);
    DrawButton(graphics, bounds, text, ToPushButtonState(state));
}

// Looks the image up in the small store, paints the background and then picks the overload. A key
// the store does not know yields a null pixmap and ends in a plain button without an image.
void ControlPaint::DrawImageButton(
    QPainter& graphics, const QRect& bounds, const QString& imageKey, const QColor& backColor, ButtonState state)
{
    const PushButtonState push = ToPushButtonState(state);
    const QPixmap image = StoreImage(imageKey);
    FillRectangle(graphics, bounds, backColor);
    if (image.isNull())
        DrawButton(graphics, bounds, push);
    else
        DrawButton(graphics, bounds, image, push);
}

// --- Grid-cell buttons ---

void ControlPaint::DrawCellButton(QPainter& graphics, const QRect& bounds, PushButtonState state)
{
    // The scope must exist before the clip is changed, because its destructor is what brings the
    // caller's clip back on return.
    PainterScope scope(graphics);
    // Intersecting keeps any clip the caller has already set, such as the visible area of a grid.
    // Replacing it would let a partly scrolled-out cell paint beyond that area.
    graphics.setClipRect(bounds, Qt::IntersectClip);
    const PushButtonState s = ToCorrectPushButtonState(state);
    ButtonRenderer::DrawButton(graphics, cellFace(graphics, bounds), false, s);
}

// Follows the same order as the plain cell button: save, clip, fill, draw. The text always uses
// the default system font, not the font set on the painter.
void ControlPaint::DrawCellButton(QPainter& graphics, const QRect& bounds, const QString& text, PushButtonState state)
{
    PainterScope scope(graphics);
    graphics.setClipRect(bounds, Qt::IntersectClip);
    const PushButtonState s = ToCorrectPushButtonState(state);
    ButtonRenderer::DrawButton(
        graphics, cellFace(graphics, bounds), text, Platform::SystemFonts::DefaultFont(), false, s);
}

void ControlPaint::DrawCellButton(QPainter& graphics, const QRect& bounds, const QPixmap& image, PushButtonState state)
{
    PainterScope scope(graphics);
    graphics.setClipRect(bounds, Qt::IntersectClip);
    const PushButtonState s = ToCorrectPushButtonState(state);
    // The face is stored since the button and the image both need it. Growing by one on each side
    // keeps the centre: a cell at x 10, 20 wide, has its middle at 20, and so has its face at x 9,
    // 22 wide.
    const QRect face = cellFace(graphics, bounds);
    if (image.isNull())
        ButtonRenderer::DrawButton(graphics, face, false, s);
    else
        ButtonRenderer::DrawButton(graphics, face, image, centredImageBounds(face, image), false, s);
}

// No background colour is needed here, unlike in the push-button counterpart, because cellFace
// fills the whole cell with the system control colour first.
void ControlPaint::DrawCellButton(QPainter& graphics, const QRect& bounds, const QString& text, ButtonState state)
{
    DrawCellButton(graphics, bounds, text, ToPushButtonState(state));
}

void ControlPaint::DrawImageCellButton(
    QPainter& graphics, const QRect& bounds, const QString& imageKey, ButtonState state)
{
    const PushButtonState push = ToPushButtonState(state);
    const QPixmap image = StoreImage(imageKey);
    // An unknown key leads to the plain cell button, so a missing image costs the picture but not
    // the button.
    if (image.isNull())
        DrawCellButton(graphics, bounds, push);
    else
        DrawCellButton(graphics, bounds, image, push);
}

void ControlPaint::DrawDropDownCellButton(QPainter& graphics, const QRect& bounds, ButtonState state)
{
    // The four wrappers from here on pass a static ControlPaint function as the icon, so any new
    // arrow needs the same signature: painter, colour, x, y and size.
    drawArrowCellButton(graphics, bounds, state, &ControlPaint::DrawDropDownCellIcon);
}

void ControlPaint::DrawDropUpCellButton(QPainter& graphics, const QRect& bounds, ButtonState state)
{
    drawArrowCellButton(graphics, bounds, state, &ControlPaint::DrawDropUpCellIcon);
}

void ControlPaint::DrawDropLeftCellButton(QPainter& graphics, const QRect& bounds, ButtonState state)
{
    drawArrowCellButton(graphics, bounds, state, &ControlPaint::DrawDropLeftCellIcon);
}

void ControlPaint::DrawDropRightCellButton(QPainter& graphics, const QRect& bounds, ButtonState state)
{
    drawArrowCellButton(graphics, bounds, state, &ControlPaint::DrawDropRightCellIcon);
}

// --- Icon buttons ---

void ControlPaint::DrawCloseIconButton(
    QPainter& graphics, const QRect& bounds, const QColor& foreColor, const QColor& backColor, ButtonState state)
{
    const IconChrome c = iconChrome(graphics, bounds, foreColor, backColor, state);
    // The icon is a square with the shorter side as its length, anchored at the top left and not
    // centred. In bounds of 20 x 16 it is 16 pixels in size and leaves 4 free on the right.
    DrawCloseIcon(
        graphics, c.color, bounds.x() + c.shift, bounds.y() + c.shift, std::min(bounds.width(), bounds.height()));
}

// The two state arguments are independent: pushed chooses which pin is drawn, while state controls
// frame, colour and offset. A pushed pin can therefore also be hot or disabled.
void ControlPaint::DrawPinIconButton(QPainter& graphics, const QRect& bounds, const QColor& foreColor,
    const QColor& backColor, bool pushed, ButtonState state)
{
    const IconChrome c = iconChrome(graphics, bounds, foreColor, backColor, state);
    const int size = std::min(bounds.width(), bounds.height());
    if (pushed)
        DrawPushedPinIcon(graphics, c.color, bounds.x() + c.shift, bounds.y() + c.shift, size);
    else
        DrawPinIcon(graphics, c.color, bounds.x() + c.shift, bounds.y() + c.shift, size);
}

void ControlPaint::DrawScrollIconButton(QPainter& graphics, const QRect& bounds, const QColor& foreColor,
    const QColor& backColor, ScrollButton direction, ButtonState state)
{
    const IconChrome c = iconChrome(graphics, bounds, foreColor, backColor, state);
    // One scaled pixel is kept free on each side so that the arrow does not touch the hover frame.
    // With 16 x 16 bounds at normal scale the arrow is 14 in size at (1, 1), and at (2, 2) while
    // pressed.
    const int p = DpiHelper::ToDevice(1);
    const int x = bounds.x() + p + c.shift;
    const int y = bounds.y() + p + c.shift;
    const int size = std::min(bounds.width(), bounds.height()) - 2 * p;
    // There is no default case, so a new ScrollButton value would get the background and frame but
    // no arrow until it is added here.
    switch (direction) {
    case ScrollButton::Up:
        DrawUpArrowIcon(graphics, c.color, x, y, size);
        break;
    case ScrollButton::Down:
        DrawDownArrowIcon(graphics, c.color, x, y, size);
        break;
    case ScrollButton::Left:
        DrawLeftArrowIcon(graphics, c.color, x, y, size);
        break;
    case ScrollButton::Right:
        DrawRightArrowIcon(graphics, c.color, x, y, size);
        break;
    }
}

void ControlPaint::DrawDropDownIconButton(
    QPainter& graphics, const QRect& bounds, const QColor& foreColor, const QColor& backColor, ButtonState state)
{
    const IconChrome c = iconChrome(graphics, bounds, foreColor, backColor, state);
    // Uses the same inset as DrawScrollIconButton, so a drop-down button placed beside scroll
    // buttons of equal bounds has an icon of the same size and position.
    const int p = DpiHelper::ToDevice(1);
    DrawDropDownIcon(graphics, c.color, bounds.x() + p + c.shift, bounds.y() + p + c.shift,
        std::min(bounds.width(), bounds.height()) - 2 * p);
}

// --- Check boxes ---

void ControlPaint::DrawCheckBox(QPainter& graphics, const QRect& bounds, CheckBoxState checkBoxState)
{
    // The style's glyph size is a 96-DPI metric; it follows the host scale
    // like the rows the box sits in.
    const QSize glyph = DpiHelper::ToDevice(Platform::CheckBoxRenderer::GetGlyphSize(checkBoxState));
    // The scaled glyph size is used for centring and also passed to the renderer; the two must
    // agree or the box would sit off centre. A 13-pixel glyph in a 20-pixel row starts (20 - 13) /
    // 2 = 3 pixels down.
    Platform::CheckBoxRenderer::DrawCheckBox(graphics,
        QPoint(bounds.x() + (bounds.width() - glyph.width()) / 2, bounds.y() + (bounds.height() - glyph.height()) / 2),
        checkBoxState, glyph);
}

void ControlPaint::DrawCheckBox(QPainter& graphics, const QRect& bounds, Qt::CheckState checkState, ButtonState state)
{
    DrawCheckBox(graphics, bounds, ToCheckBoxState(checkState, state));
}

// --- Text boxes and combo boxes ---

void ControlPaint::DrawTextBox(QPainter& graphics, const QRect& bounds, TextBoxState state)
{
    // Support is asked for on each call instead of being cached, so a theme change takes effect at
    // the next paint. The classic border has a single look, so state has no influence on that
    // branch.
    if (Platform::TextBoxRenderer::IsSupported())
        Platform::TextBoxRenderer::DrawTextBox(graphics, bounds, ToThemedTextBoxState(state));
    else
        Platform::PlatformPaint::DrawBorder3D(graphics, bounds, Platform::Border3DStyle::Sunken);
}

// Has the same themed branch as DrawComboBoxButton. The two look different just on the classic
// branch, where this one shows a pressed button without the Flat flag.
void ControlPaint::DrawComboButton(QPainter& graphics, const QRect& bounds, ButtonState state)
{
    if (Platform::ComboBoxRenderer::IsSupported())
        Platform::ComboBoxRenderer::DrawDropDownButton(graphics, bounds, ToComboBoxState(state));
    else
        Platform::PlatformPaint::DrawComboButton(graphics, bounds, ToClassicComboButtonState(state));
}

void ControlPaint::DrawComboBoxButton(QPainter& graphics, const QRect& bounds, ButtonState buttonState)
{
    if (Platform::ComboBoxRenderer::IsSupported())
        Platform::ComboBoxRenderer::DrawDropDownButton(graphics, bounds, ToComboBoxState(buttonState));
    else
        Platform::PlatformPaint::DrawComboButton(graphics, bounds, ToClassicComboBoxButtonState(buttonState));
}

void ControlPaint::DrawComboBox(QPainter& graphics, const QRect& bounds, ButtonState buttonState)
{
    // Both branches need the button rectangle, and GetComboBoxButtonBounds makes its own themed or
    // classic choice by the same test, so the rectangle fits the branch taken below.
    const QRect button = GetComboBoxButtonBounds(bounds);
    if (Platform::ComboBoxRenderer::IsSupported()) {
        const ComboBoxState s = ToComboBoxState(buttonState);
        // The frame spans the whole bounds, including the button's area, so it must be drawn
        // before the button.
        Platform::ComboBoxRenderer::DrawTextBox(graphics, bounds, s);
        Platform::ComboBoxRenderer::DrawDropDownButton(graphics, button, s);
    } else {
        Platform::PlatformPaint::DrawBorder3D(graphics, bounds, Platform::Border3DStyle::Sunken);
        Platform::PlatformPaint::DrawComboButton(graphics, button, ToClassicComboBoxButtonState(buttonState));
    }
}

void ControlPaint::DrawComboBox(QPainter& graphics, const QString& imageKey, const QString& text, const QFont& font,
    const QRect& bounds, bool enabled, bool focused, ButtonState buttonState)
{
    // The layers go from back to front: frame and button, then the item with its background, and
    // the focus rectangle last. Drawing the item earlier would let the frame cover it.
    DrawComboBox(graphics, bounds, buttonState);
    const QRect item = GetComboBoxItemBounds(bounds);
    QColor fore = SystemColors::WindowText();
    QColor back = SystemColors::Window();
    // Disabled is tested before focused, so a disabled box keeps the grey colours even if it is
    // passed as focused.
    if (!enabled) {
        fore = SystemColors::GrayText();
        back = SystemColors::Control();
    } else if (focused) {
        fore = SystemColors::HighlightText();
        back = SystemColors::Highlight();
    }
    // A null key means that no image was asked for. A key that is set but unknown to the store
    // still goes to DrawImageItem.
    if (imageKey.isNull())
        DrawTextItem(graphics, text, font, item, fore, back);
    else
        DrawImageItem(graphics, imageKey, text, font, item, fore, back);
    if (focused)
        Platform::PlatformPaint::DrawFocusRectangle(graphics, item, fore, back);
}

// Draws both halves on every call, and up tells which of them buttonState belongs to; the other
// half is drawn as Normal.
void ControlPaint::DrawUpDownBoxButton(QPainter& graphics, const QRect& bounds, ButtonState buttonState, bool up)
{
    QRect upper(bounds.x(), bounds.y(), bounds.width(), bounds.height() / 2);
    // The lower half takes the remaining height, so an odd row is not lost: a height of 21 splits
    // into 10 and 11.
    QRect lower(bounds.x(), bounds.y() + upper.height(), bounds.width(), bounds.height() - upper.height());
    // Both halves grow by one pixel, and the upper gets one more row so that no gap shows between
    // them. For bounds starting at 0 with height 21, the upper covers rows -1 to 11 and the lower
    // rows 9 to 21. The lower is drawn second and covers the shared rows. No clip is set here, so
    // the outer pixel is limited just by the caller's clip.
    upper = Platform::Inflate(upper, 1, 1);
    lower = Platform::Inflate(lower, 1, 1);
    upper.setHeight(upper.height() + 1);

    const PushButtonState s = ToCorrectPushButtonState(ToPushButtonState(buttonState));
    ButtonRenderer::DrawButton(graphics, upper, false, up ? s : PushButtonState::Normal);
    ButtonRenderer::DrawButton(graphics, lower, false, up ? PushButtonState::Normal : s);

    const QColor color = buttonState == ButtonState::Disabled ? SystemColors::GrayText() : SystemColors::ControlText();
    // a is both the height of the arrow and its reach to either side, which gives slopes of 45
    // degrees. A width of 17 at normal scale gives 8 - 3 = 5.
    const int a = bounds.width() / 2 - DpiHelper::ToDevice(3);
    // xl and xr are the middle columns. They coincide for an odd width, giving a one-pixel tip,
    // and differ by one for an even width, giving a two-pixel tip that stays symmetrical.
    const int xl = upper.x() + (upper.width() - 1) / 2;
    const int xr = upper.x() + upper.width() / 2;
    const int top = upper.y() + (upper.height() - a) / 2;
    // Measured up from the last row of the lower half with the upper half's margin, so the arrows
    // mirror each other. For bounds of 17 x 21 at the origin and normal scale, the up arrow's tip
    // is at row 3 and the down arrow's at row 17, three rows from either end.
    const int bottom = Bottom(lower) - 1 - (upper.height() - a) / 2;
    FillPolygon(graphics,
        QPolygon { QPoint(xl, top), QPoint(xl - a, top + a), QPoint(xr + a, top + a), QPoint(xr, top) }, color);
    FillPolygon(graphics,
        QPolygon { QPoint(xl, bottom), QPoint(xl - a, bottom - a), QPoint(xr + a, bottom - a), QPoint(xr, bottom) },
        color);
}

QRect ControlPaint::GetComboBoxButtonBounds(const QRect& bounds)
{
    // The style's scroll-bar width is a 96-DPI metric; the button follows the
    // host scale like every other length here.
    const int bw
        = DpiHelper::ToDevice(Platform::SystemInformation::VerticalScrollBarWidth()) - 2 * DpiHelper::ToDevice(1);
    // The themed button is flush with the right edge and takes the full height, as the themed
    // frame is drawn beneath it.
    if (Platform::ComboBoxRenderer::IsSupported())
        return QRect(Right(bounds) - bw, bounds.y(), bw, bounds.height());
    const QSize b3 = Platform::SystemInformation::Border3DSize();
    // The classic button sits inside the sunken border. With bounds of 100 x 22 at the origin, a
    // border of 2 and bw 15, it starts at (83, 2) and is 18 high.
    return QRect(Right(bounds) - bw - b3.width(), bounds.y() + b3.height(), bw, bounds.height() - 2 * b3.height());
}

QRect ControlPaint::GetComboBoxItemBounds(const QRect& bounds)
{
    const QSize b = Platform::SystemInformation::BorderSize();
    const QRect button = GetComboBoxButtonBounds(bounds);
    // The left border and the button are taken off the width, so beside a themed button the item
    // ends exactly where the button begins. For a width of 100, a border of 1 and a button of 15,
    // the item starts at 1, is 84 wide and ends at 85.
    return QRect(bounds.x() + b.width(), bounds.y() + b.height(), bounds.width() - b.width() - button.width(),
        bounds.height() - 2 * b.height());
}

QRect ControlPaint::GetTextBoxItemBounds(const QRect& bounds)
{
    const QSize b = Platform::SystemInformation::BorderSize();
    // No button has to be left out here, so the border comes off all four sides: 100 x 20 with a
    // border of 1 leaves 98 x 18.
    return Platform::Inflate(bounds, -b.width(), -b.height());
}

} // namespace Orvane::Forms
