/*
 * Lays out, paints and drives a clickable label. Setters store plain fields, and a paint copies
 * these into a Face, from which DrawFace works out the rectangles and draws background, border,
 * drop-down mark, icon and caption in that order. The mouse handlers keep two flags, hot and
 * mouseDown, which PaintState combines with enabled and checked to choose the look. A left press
 * over the button arms it through mouseDown, and the release turns that into OnButtonClick, which
 * the keyboard path calls directly. Signal handlers may delete the button, so signals are raised
 * last or behind a QPointer check.
 */
#include "Forms/Controls/buttons/FlatButton.h"

#include "Forms/ControlPaint.h"
#include "Forms/ControlPaintDetail.h"
#include "Forms/Controls/buttons/ButtonAccessibleDetail.h"
#include "host/DpiHelper.h"
#include "platform/Geometry.h"
#include "platform/PlatformPaint.h"
#include "platform/Renderers.h"
#include "platform/SystemColors.h"
#include "platform/SystemInformation.h"
#include "platform/TextRenderer.h"
#include "platform/Validation.h"

#include <QFontMetrics>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QPointer>

#include <algorithm>
#include <climits>
#include <cmath>

namespace Orvane::Forms::Controls {

using Application::DpiHelper;
using ControlPaintDetail::LogicalSize;
using Platform::Bottom;
using Platform::PushButtonState;
using Platform::Right;
using Platform::TextFormatFlags;

FlatButton::FlatButton(QWidget* parent) : QLabel(parent), ButtonProperties(static_cast<QLabel&>(*this))
{
    // Like a tool button, a flat button takes no focus (ButtonProperties); a
    // host that puts one in a dialog's tab order gives it a focus policy and
    // gets keyboard clicks.
    ButtonAccessibleDetail::InstallAccessibleFactory();
    setContentsMargins(0, 0, 0, 0);
    // QLabel's default format interprets text that looks like markup; plain text turns that off.
    setTextFormat(Qt::PlainText);
    // A virtual call made in a constructor stops at this class, so a subclass that overrides
    // sizeHint has to resize itself.
    resize(sizeHint());
}

FlatButton::~FlatButton() = default;

QSize FlatButton::sizeHint() const
{
    return DefaultSize();
}

// QLabel::clear is not virtual, so this version hides it instead of overriding it: a call through
// a QLabel pointer runs the label's own clear and leaves the button text alone.
void FlatButton::clear()
{
    QLabel::clear();
    SetButtonText(QString());
}

// ---------------------------------------------------------------- layout

FlatButton::Bounds FlatButton::GetBounds(const QRect& client, const LayoutOptions& o)
{
    // At 100% scale an 80 x 22 client gives an inner rectangle of x 3, y 3, 74 x 16. Text and
    // image both start as that rectangle and are then cut down, while the mark starts as the whole
    // client.
    const int m = DpiHelper::ToDevice(3); // inner margin
    const int g = DpiHelper::ToDevice(1); // gap between image and text

    Bounds b;
    b.text = Platform::Inflate(client, -m, -m);
    b.image = b.text;
    b.mark = client;

    const bool iconShown = o.showImage || o.showColorIcon;
    bool imageAtRight = false;
    // The inner rectangle is divided only when text and icon are both shown. A lone icon or a lone
    // text keeps all of it and is placed within the full area.
    if (o.showText && iconShown) {
        int w = 0;
        int h = 0;
        if (o.imageSize && !o.imageSize->isEmpty()) {
            w = o.imageSize->width();
            h = o.imageSize->height();
        } else {
            // An unknown key keeps the nominal slot.
            w = h = DpiHelper::ToDevice(o.largeImage ? 32 : 16);
        }
        // Stacked layout: the icon takes the top h pixels and the text the rest below the gap. The
        // height is reduced by the same amount as the shift, so the text's bottom edge stays put.
        // imageOffset and imageToRight have no effect here.
        if (o.vertical) {
            b.image.setHeight(h);
            b.text.translate(0, h + g);
            b.text.setHeight(b.text.height() - (h + g));
        } else {
            // Side by side, a 16 pixel icon with no offset takes x 3 to 19 of the 80 pixel client,
            // and the text starts at 20 with width 74 - 17 = 57.
            const int off = DpiHelper::ToDevice(o.imageOffset);
            if (!o.imageToRight) {
                b.text.translate(off + w + g, 0);
                b.image.translate(off, 0);
            } else {
                // This must run before setWidth below, because it needs the right edge of the full
                // inner rectangle: 77 - 0 - 16 puts the icon at 61, and the text, ending at 60,
                // keeps its one pixel gap.
                b.image.moveLeft(Right(b.image) - off - w);
                imageAtRight = true;
            }
            b.image.setWidth(w);
            b.text.setWidth(b.text.width() - (off + w + g));
        }
    }

    if (o.dropDownButton) {
        // Qt's scroll-bar metric is a 96-DPI value, so the default mark size
        // takes it through the host scale (as the combo box button does).
        const int a = o.dropDownMarkButtonSize > 0
            ? o.dropDownMarkButtonSize
            : DpiHelper::ToDevice(Platform::SystemInformation::VerticalScrollBarWidth());
        // The mark sits against the client edge, but the text already stops m short of it, so only
        // a - m more has to go. With a = 17 and m = 3, the text's right edge moves from 77 to 63,
        // exactly where the mark begins. A mark narrower than the margin makes c negative and the
        // text grows to meet it.
        const int c = a - m;
        const bool bottom = o.dropDownMarkAlignmentBottom;
        if (o.showText && iconShown) {
            if (o.vertical) {
                if (bottom) {
                    b.mark.moveTop(Bottom(client) - a);
                    b.mark.setHeight(a);
                    b.text.setHeight(b.text.height() - c);
                } else {
                    // With the icon on top, a right-hand mark stands beside the text only, so the
                    // icon row keeps its full width.
                    b.mark = QRect(Right(client) - a, b.text.y(), a, b.text.height());
                    b.text.setWidth(b.text.width() - c);
                }
            } else {
                if (bottom) {
                    // The mark lies under the text alone; an icon beside it keeps its full height.
                    b.mark = QRect(b.text.x(), Bottom(client) - a, b.text.width(), a);
                    b.text.setHeight(b.text.height() - c);
                } else {
                    b.mark.moveLeft(Right(client) - a);
                    b.mark.setWidth(a);
                    b.text.setWidth(b.text.width() - c);
                    // An image at the right end would sit under the mark;
                    // it moves left with the text's right edge instead.
                    if (imageAtRight)
                        b.image.translate(-c, 0);
                }
            }
        } else if (o.showText || iconShown) {
            // With just one of text and icon shown, both rectangles are still the same inner area,
            // so both are cut alike and whichever is drawn stays clear of the mark.
            if (bottom) {
                b.mark.moveTop(Bottom(client) - a);
                b.mark.setHeight(a);
                b.text.setHeight(b.text.height() - c);
                b.image.setHeight(b.image.height() - c);
            } else {
                b.mark.moveLeft(Right(client) - a);
                b.mark.setWidth(a);
                b.text.setWidth(b.text.width() - c);
                b.image.setWidth(b.image.width() - c);
            }
        }
        // Nothing shown: the mark keeps the whole client rectangle.
    }
    return b;
}

// Goes through the virtual GetButtonImage, so a subclass that supplies its own image also changes
// the measured layout.
FlatButton::LayoutOptions FlatButton::CurrentLayoutOptions() const
{
    return OptionsFor(GetButtonImage());
}

FlatButton::LayoutOptions FlatButton::OptionsFor(const QPixmap& image) const
{
    LayoutOptions o;
    o.showText = ShowText();
    o.showImage = ShowImage();
    o.showColorIcon = showColorIcon;
    o.largeImage = LargeImage();
    o.vertical = Vertical();
    o.imageToRight = imageToRight;
    o.imageOffset = imageOffset;
    o.dropDownButton = dropDownButton;
    o.dropDownMarkAlignmentBottom = dropDownMarkAlignmentBottom;
    o.dropDownMarkButtonSize = dropDownMarkButtonSize;
    // A null image leaves imageSize unset, which makes GetBounds reserve the nominal icon slot.
    if (!image.isNull())
        o.imageSize = LogicalSize(image);
    return o;
}

FlatButton::Bounds FlatButton::GetBounds() const
{
    return GetBounds(rect(), CurrentLayoutOptions());
}

QRect FlatButton::GetTextBounds() const
{
    return GetBounds().text;
}

// The order of the tests matters: a disabled button never looks checked, and a checked one does
// not react to the pointer. mouseDown without hot gives Normal, which is how a press dragged off
// the button looks until the pointer returns.
FlatButton::ButtonState FlatButton::PaintState(bool enabled, bool checked, bool hot, bool mouseDown)
{
    if (!enabled)
        return ButtonState::Disabled;
    if (checked)
        return ButtonState::Pressed;
    if (hot)
        return mouseDown ? ButtonState::Pressed : ButtonState::Hot;
    return ButtonState::Normal;
}

FlatButton::ButtonState FlatButton::PaintState() const
{
    return PaintState(isEnabled(), checked, hot, mouseDown);
}

int FlatButton::GetTextOverLength() const
{
    if (!captionButtonMode)
        return TextOverLength(GetTextBounds());
    // The plain graphics measurement: no prefix processing, widest line.
    const QFontMetricsF metrics(font());
    // The huge rectangle prevents wrapping from influencing the result. With no flags set, '&'
    // counts as an ordinary character.
    const qreal width = metrics.boundingRect(QRectF(0, 0, 1e9, 1e9), 0, GetButtonText()).width();
    // Adding 0.999 before truncating rounds up, so 40.2 becomes 41 while 40.0 stays 40. The cap
    // comes before the cast because converting an out-of-range floating value to int is undefined.
    const int textWidth = static_cast<int>(std::min<qreal>(width + 0.999, INT_MAX));
    // On a narrow button the text rectangle can have a negative width; it counts as zero, so the
    // result never exceeds the text's own width.
    return std::max(0, textWidth - std::max(0, GetTextBounds().width()));
}

// ---------------------------------------------------------------- content

QPixmap FlatButton::GetButtonImage() const
{
    return ShowImage() ? OwnOrKeyedImage() : QPixmap();
}

// ---------------------------------------------------------------- properties

void FlatButton::SetDropDownButton(bool value)
{
    // Layout is not stored anywhere: GetBounds derives it from the fields at each call, so the
    // setters have no rectangles to refresh.
    SetAndRepaint(dropDownButton, value);
}
void FlatButton::SetDropDownButtonFlatStyle(bool value)
{
    SetAndRepaint(dropDownButtonFlatStyle, value);
}
void FlatButton::SetDropDownMarkAlignmentBottom(bool value)
{
    SetAndRepaint(dropDownMarkAlignmentBottom, value);
}

// The value is used as device pixels without scaling, unlike ImageOffset: 20 stays 20 at any DPI.
// Zero or less selects the scaled scroll-bar width.
void FlatButton::SetDdropDownMarkButtonSize(int value)
{
    SetAndRepaint(dropDownMarkButtonSize, value);
}

void FlatButton::SetTextHorizontalAlignment(TextAlignment value)
{
    SetAndRepaint(textHorizontalAlignment, value);
}

void FlatButton::SetTextVerticalAlignment(TextAlignment value)
{
    SetAndRepaint(textVerticalAlignment, value);
}

void FlatButton::SetClipText(bool value)
{
    SetAndRepaint(clipText, value);
}
void FlatButton::SetTextSingleLine(bool value)
{
    SetAndRepaint(textSingleLine, value);
}
// The swatch appears only while ShowImage is off, even if the image key finds nothing.
void FlatButton::SetShowColorIcon(bool value)
{
    SetAndRepaint(showColorIcon, value);
}

// An invalid colour removes the swatch but not its slot, since the layout looks only at
// showColorIcon.
void FlatButton::SetIconColor(const QColor& value)
{
    SetAndRepaint(iconColor, value);
}

// Matters only when text and icon are both shown and the layout is not vertical.
void FlatButton::SetImageToRight(bool value)
{
    SetAndRepaint(imageToRight, value);
}

void FlatButton::SetImageOffset(int value)
{
    SetAndRepaint(imageOffset, value);
}

// The field changes before the notification, so a handler reads the new value, and one that sets
// the same value again stops at the early return. OnCheckedChange comes last because a handler may
// delete the button.
void FlatButton::SetChecked(bool value)
{
    if (checked == value)
        return;
    checked = value;
    update();
    OnCheckedChange();
}

void FlatButton::SetShowDisableChecked(bool value)
{
    SetAndRepaint(showDisableChecked, value);
}
void FlatButton::SetCausesValidation(bool value)
{
    causesValidation = value;
}
void FlatButton::SetUseMnemonic(bool value)
{
    SetAndRepaint(useMnemonic, value);
}
// Besides the painting path, this selects how GetTextOverLength measures the text.
void FlatButton::SetCaptionButtonMode(bool value)
{
    SetAndRepaint(captionButtonMode, value);
}

// ---------------------------------------------------------------- events

void FlatButton::OnButtonClick()
{
    // A CheckedChange handler may destroy the button; the guard keeps the code below from touching
    // a dead object.
    QPointer<FlatButton> self(this);
    if (CheckOnClick()) {
        SetChecked(!checked);
        if (!self)
            return;
        // Repaints at once instead of queuing, so the toggled face is visible before a possibly
        // slow ButtonClick handler runs.
        repaint();
    }
    emit ButtonClick();
}

// An override that does not call this version suppresses the CheckedChange signal.
void FlatButton::OnCheckedChange()
{
    emit CheckedChange();
}

// ---------------------------------------------------------------- painting

void FlatButton::paintEvent(QPaintEvent*)
{
    const QRect client = rect();
    if (client.isEmpty())
        return;
    QPainter screen(this);
    if (captionButtonMode) {
        // Drawn off screen first so a caption bar never shows a half-drawn face.
        const qreal dpr = devicePixelRatioF();
        // The buffer is sized in device pixels, 120 x 33 for an 80 x 22 client at ratio 1.5.
        // Setting the ratio on it lets the face be drawn in the same coordinates as on screen.
        QPixmap buffer(client.size() * dpr);
        buffer.setDevicePixelRatio(dpr);
        {
            // The enclosing scope ends this painter before the pixmap is drawn to the screen.
            QPainter painter(&buffer);
            PaintFace(painter, QRect(QPoint(0, 0), client.size()), true);
        }
        screen.drawPixmap(client.topLeft(), buffer);
    } else {
        PaintFace(screen, client, false);
    }
    // Drawn straight on the widget after the face, so both painting modes show it and Face needs
    // no focus flag.
    if (hasFocus())
        Platform::PlatformPaint::DrawFocusRectangle(screen, client.adjusted(2, 2, -2, -2));
}

void FlatButton::PaintFace(QPainter& painter, const QRect& client, bool plainText)
{
    Face face;
    // A null image is enough here because DrawFace takes the size from face.image; this way the
    // image is looked up once per paint.
    face.layout = OptionsFor(QPixmap());
    face.state = PaintState();
    face.checked = checked;
    face.flatStyle = FlatStyle();
    face.dropDownButtonFlatStyle = dropDownButtonFlatStyle;
    face.showDisableChecked = showDisableChecked;
    face.iconColor = iconColor;
    face.textHorizontalAlignment = textHorizontalAlignment;
    face.textVerticalAlignment = textVerticalAlignment;
    face.clipText = clipText;
    face.textSingleLine = textSingleLine;
    face.useMnemonic = useMnemonic;
    face.text = GetButtonText();
    face.image = GetButtonImage();
    face.font = font();
    face.backColor = BackColor();
    face.foreColor = ForeColor();
    DrawFace(painter, client, face, CaptionCache(), plainText);
}

void FlatButton::DrawFace(
    QPainter& painter, const QRect& client, const Face& face, ButtonFace::Caption& caption, bool plainText)
{
    const QColor& backColor = face.backColor;
    const QColor& foreColor = face.foreColor;
    ControlPaint::FillRectangle(painter, client, backColor);

    const ButtonState state = face.state;
    const bool disabled = state == ButtonState::Disabled;
    const QPixmap& image = face.image;
    LayoutOptions options = face.layout;
    // Any size the caller left in the layout is dropped, so the slot matches the image that is
    // really drawn.
    options.imageSize.reset();
    if (!image.isNull())
        options.imageSize = LogicalSize(image);
    const Bounds bounds = GetBounds(client, options);

    // The border.
    switch (state) {
    // Hot and Pressed draw a border even in flat style; the default branch, for Normal and
    // Disabled, draws one only for a non-flat face or a checked disabled button that asks to show
    // it.
    case ButtonState::Hot:
        ControlPaint::DrawButton(painter, client, PushButtonState::Hot);
        break;
    case ButtonState::Pressed:
        ControlPaint::DrawButton(painter, client, PushButtonState::Pressed);
        break;
    default:
        if (disabled && face.showDisableChecked && face.checked)
            ControlPaint::DrawButton(painter, client, PushButtonState::Pressed);
        else if (!face.flatStyle)
            ControlPaint::DrawButton(painter, client, disabled ? PushButtonState::Disabled : PushButtonState::Normal);
        break;
    }

    if (options.dropDownButton) {
        const QColor markColor = disabled ? Platform::SystemColors::GrayText() : foreColor;
        // On a flat face with a non-flat mark, the mark gets a border of its own. Hot and Pressed
        // are left out because the whole button already has one then.
        if (face.flatStyle && !face.dropDownButtonFlatStyle) {
            if (state == ButtonState::Disabled)
                ControlPaint::DrawButton(painter, bounds.mark, PushButtonState::Disabled);
            else if (state == ButtonState::Normal)
                ControlPaint::DrawButton(painter, bounds.mark, PushButtonState::Normal);
        }
        const int n = DpiHelper::ToDevice(11);
        // Centres the icon in the mark: for a 17 x 22 mark at x 63, an 11 pixel icon lands at x
        // 66, y 5.
        ControlPaint::DrawDropDownIcon(painter, markColor, bounds.mark.x() + (bounds.mark.width() - n) / 2,
            bounds.mark.y() + (bounds.mark.height() - n) / 2, n);
    }

    if (options.showImage) {
        if (!image.isNull()) {
            const QSize size = LogicalSize(image);
            // An image larger than its slot gives a negative offset here and so hangs over both
            // sides about equally.
            const int x = bounds.image.x() + (bounds.image.width() - size.width()) / 2;
            const int y = bounds.image.y() + (bounds.image.height() - size.height()) / 2;
            ButtonFace::DrawImage(painter, image, x, y, disabled, backColor);
        }
    } else if (options.showColorIcon && face.iconColor.isValid()) {
        const int w = DpiHelper::ToDevice(options.largeImage ? 30 : 14);
        // A 14 pixel swatch is 11 high (11.2 truncated), which leaves one pixel free on each side
        // of the nominal 16 pixel slot.
        const int h = static_cast<int>(0.8 * w);
        const QRect swatch(bounds.image.x() + (bounds.image.width() - w) / 2,
            bounds.image.y() + (bounds.image.height() - h) / 2, w, h);
        ControlPaint::FillRectangle(painter, swatch, face.iconColor);
        ControlPaint::DrawRectangleInner(painter, swatch, foreColor);
    }

    if (!options.showText)
        return;
    // The casts carry over the bare numbers, so TextAlignment and ButtonFace::Alignment must
    // number their members alike.
    ButtonFace::TextFormat format
        = ButtonFace::CaptionFormat(static_cast<ButtonFace::Alignment>(face.textHorizontalAlignment),
            static_cast<ButtonFace::Alignment>(face.textVerticalAlignment), options.vertical);
    // Without mnemonics the text renderer draws '&' literally, while plain
    // graphics text still swallows the marker but shows no underline.
    if (!face.useMnemonic)
        format.flags |= plainText ? TextFormatFlags::HidePrefix : TextFormatFlags::NoPrefix;
    // ClipText and TextSingleLine act only here; caption-button painting ignores both.
    if (!plainText) {
        if (!face.clipText)
            format.flags |= TextFormatFlags::NoClipping | TextFormatFlags::NoFullWidthCharacterBreak;
        if (options.showColorIcon)
            format.flags |= TextFormatFlags::TextBoxControl;
        if (face.textSingleLine)
            format.flags |= TextFormatFlags::SingleLine;
    }
    // Plain graphics text keeps to its rectangle: it never gets NoClipping.
    const int d = plainText ? DpiHelper::ToDevice(2) - 1 : DpiHelper::ToDevice(2);
    caption.Draw(painter, face.text, face.font, bounds.text, disabled ? Platform::SystemColors::GrayText() : foreColor,
        format, d);
}

// ---------------------------------------------------------------- mouse

void FlatButton::mouseMoveEvent(QMouseEvent* event)
{
    QLabel::mouseMoveEvent(event);
    // Qt keeps sending moves to the pressed widget after the pointer leaves it, so hot can go
    // false while mouseDown stays set. Dragging back in then shows the pressed look again.
    const bool nowHot = Platform::Contains(rect(), event->position().toPoint());
    if (nowHot != hot) {
        hot = nowHot;
        repaint();
    }
    event->accept();
}

void FlatButton::enterEvent(QEnterEvent* event)
{
    QLabel::enterEvent(event);
    if (!hot && Platform::Contains(rect(), event->position().toPoint())) {
        hot = true;
        repaint();
    }
}

// Dropping mouseDown as well means that a release arriving afterwards does not click.
void FlatButton::leaveEvent(QEvent* event)
{
    if (hot || mouseDown) {
        hot = false;
        mouseDown = false;
        repaint();
    }
    QLabel::leaveEvent(event);
}

void FlatButton::mousePressEvent(QMouseEvent* event)
{
    QLabel::mousePressEvent(event);
    // Accepting has to follow the base call, which may leave the event ignored; an ignored press
    // would travel on to the parent widget.
    event->accept();
    if (causesValidation && window() != this) {
        // Validation can run host code that deletes the button, so self is tested before any
        // member is used. Returning here leaves mouseDown unset, and the matching release then
        // does nothing.
        QPointer<FlatButton> self(this);
        const bool valid = Platform::ValidateChildren(window());
        if (!self || !valid)
            return;
    }
    // A press that arrives with no move before it (a tap, a window opened
    // under a still pointer) still finds the pointer over the button.
    const bool wasHot = hot;
    if (!hot && Platform::Contains(rect(), event->position().toPoint()))
        hot = true;
    if (event->button() == Qt::LeftButton && hot) {
        mouseDown = true;
        repaint();
    } else if (hot != wasHot) {
        repaint();
    }
}

void FlatButton::mouseReleaseEvent(QMouseEvent* event)
{
    QLabel::mouseReleaseEvent(event);
    event->accept();
    if (event->button() != Qt::LeftButton || !mouseDown)
        return;
    // Both flags are cleared before the click is raised, because its handler may delete the button
    // or open a dialog that takes the pointer away. The button becomes hot again at the next move,
    // enter or press over it.
    const bool wasHot = hot;
    mouseDown = false;
    hot = false;
    if (wasHot && isEnabled()) {
        // A toggling button skips this repaint, since OnButtonClick repaints after changing
        // checked; painting here would briefly show the old state.
        if (!CheckOnClick())
            repaint();
        OnButtonClick();
    } else {
        repaint();
    }
}

// Clicks on key down without setting hot or mouseDown, so the keyboard gives no pressed look.
// Nothing touches the button after OnButtonClick, whose handler may have deleted it.
void FlatButton::keyPressEvent(QKeyEvent* event)
{
    const int key = event->key();
    if ((key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter) && event->modifiers() == Qt::NoModifier
        && isEnabled()) {
        event->accept();
        OnButtonClick();
        return;
    }
    QLabel::keyPressEvent(event);
}

// The focus rectangle is part of the painting, so gaining or losing focus needs a repaint to draw
// or remove it.
void FlatButton::focusInEvent(QFocusEvent* event)
{
    QLabel::focusInEvent(event);
    update();
}

void FlatButton::focusOutEvent(QFocusEvent* event)
{
    QLabel::focusOutEvent(event);
    update();
}

// Because hot is dropped too, a button enabled again under a still pointer looks normal until the
// next move, enter or press.
void FlatButton::changeEvent(QEvent* event)
{
    // A button disabled mid-press never sees its release; drop the press so it
    // does not come back enabled looking pressed.
    if (event->type() == QEvent::EnabledChange && !isEnabled() && (hot || mouseDown)) {
        hot = false;
        mouseDown = false;
        update();
    }
    QLabel::changeEvent(event);
}

} // namespace Orvane::Forms::Controls
