/*
 * Turns one label into two clickable parts by computing rectangles on demand and testing the
 * pointer against them. GetBounds is the common source: painting, hit testing and the text
 * measurements call it, so what is drawn and what reacts stay in step. The mouse handlers keep
 * only two values, the hot part and the part a press began on, and the two part-state methods turn
 * these into a look for paintEvent. A release on the part where the press began leads to
 * OnButtonClick or OnDropDownButtonClick, and the latter builds a new menu from the stored items.
 */
#include "Forms/Controls/buttons/SplitFlatButton.h"
#include "Forms/Controls/buttons/ButtonAccessibleDetail.h"

#include "Forms/ControlPaint.h"
#include "Forms/ControlPaintDetail.h"
#include "Forms/Controls/buttons/CommandButtonDetail.h"
#include "Forms/Controls/menus/ContextMenuStrip.h"
#include "Forms/Controls/menus/ToolStripMenuItem.h"
#include "Forms/Controls/menus/ToolStripSeparator.h"
#include "host/DpiHelper.h"
#include "host/Images.h"
#include "host/Services.h"
#include "platform/Geometry.h"
#include "platform/SystemColors.h"
#include "platform/SystemInformation.h"
#include "platform/TextRenderer.h"

#include <QEvent>
#include <QKeySequence>
#include <QMouseEvent>
#include <QPainter>
#include <QShortcutEvent>

#include <climits>
#include <cmath>

namespace Orvane::Forms::Controls {

using Application::DpiHelper;
using Platform::Bottom;
using Platform::PushButtonState;
using Platform::Right;
using Platform::TextFormatFlags;

namespace {

// Separators are told apart from other items by this text alone, so an item added through
// AddDropDownItem with the same text also becomes a line, and its click handler is not connected.
const QString kSeparator = QStringLiteral("Separator");

// The character after the first single '&' of a label text, or a null char.
QChar mnemonicOf(const QString& text)
{
    // The loop stops one short of the end, so a trailing '&' has no character to give and counts
    // for nothing. For "A && &B" the doubled pair is skipped as a whole and the result is 'B';
    // without the extra step its second '&' would be read as a marker and the space after it
    // returned.
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text.at(i) != QLatin1Char('&'))
            continue;
        if (text.at(i + 1) != QLatin1Char('&'))
            return text.at(i + 1);
        ++i; // "&&" is a literal ampersand
    }
    return QChar();
}

} // namespace

SplitFlatButton::SplitFlatButton(QWidget* parent) : QLabel(parent), ButtonProperties(static_cast<QLabel&>(*this))
{
    ButtonAccessibleDetail::InstallAccessibleFactory();
    // The window system's padding; the face is laid out on the client area.
    setContentsMargins(4, 4, 4, 4);
    // Virtual calls inside a constructor resolve to this class, so a derived class's sizeHint has
    // no effect on this first size.
    resize(sizeHint());
}

SplitFlatButton::~SplitFlatButton()
{
    // This has to happen before the base destructors run, because QWidget deletes its children at
    // once, and the menu may be the very one whose click handler is deleting this button.
    ReleaseMenu();
}

QSize SplitFlatButton::sizeHint() const
{
    return DefaultSize();
}

// ---------------------------------------------------------------- layout

SplitFlatButton::Bounds SplitFlatButton::GetBounds(const QRect& client, const LayoutOptions& o)
{
    // Worked example at scale 1, for an 80 x 22 client, splitSize 17, side-by-side parts and a
    // small icon with text: button is 63 wide, dropDown starts at x 63, and buttonFrame is 66
    // wide. The text starts as (3, 3, 60, 16), the icon takes (3, 3, 16, 16), and the text moves
    // to x 20 with width 43. The mark lands at (66, 6).
    const int g = DpiHelper::ToDevice(1);
    const int m = DpiHelper::ToDevice(3);
    const int n = DpiHelper::ToDevice(11); // the drop-down mark
    // Qt's scroll-bar metric is a 96-DPI value, as for the flat button's mark.
    const int split
        = o.splitSize > 0 ? o.splitSize : DpiHelper::ToDevice(Platform::SystemInformation::VerticalScrollBarWidth());

    Bounds b;
    b.button = client;
    b.dropDown = client;
    b.buttonFrame = client;
    if (o.splitVertical) {
        b.button.setHeight(client.height() - split);
        b.dropDown.setHeight(split);
        b.dropDown.moveTop(Bottom(b.button));
        b.buttonFrame = b.button;
        // The frame reaches 2 * g + 1 pixels into the drop part, 3 at scale 1, so the two borders
        // overlap instead of standing side by side. Only the drawing overlaps; button keeps its
        // own size for hit testing.
        b.buttonFrame.setHeight(b.button.height() + 2 * g + 1);
    } else {
        b.button.setWidth(client.width() - split);
        b.dropDown.setWidth(split);
        b.dropDown.moveLeft(Right(b.button));
        b.buttonFrame = b.button;
        b.buttonFrame.setWidth(b.button.width() + 2 * g + 1);
    }

    const QSize icon = o.imageSize && !o.imageSize->isEmpty()
        ? *o.imageSize
        : QSize(DpiHelper::ToDevice(o.largeImage ? 32 : 16), DpiHelper::ToDevice(o.largeImage ? 32 : 16));
    const QRect& drop = b.dropDown;

    // Here the icon has the button part to itself and the caption shares the drop part with the
    // mark. Example at scale 1: a 60 x 72 client split vertically at 36 with a large icon and
    // Vertical set gives the icon (14, 3, 32, 32), the mark (25, 57, 11, 11) and the text (3, 39,
    // 54, 30), whose height is then cut to 18 so that it ends where the mark begins.
    if (o.textInDropDown) {
        const QRect& f = b.buttonFrame;
        b.image = QRect(f.x() + (f.width() - icon.width()) / 2, f.y() + (f.height() - icon.height()) / 2, icon.width(),
            icon.height());
        if (o.vertical)
            b.mark = QRect(drop.x() + (drop.width() + 1 - n) / 2, Bottom(drop) - DpiHelper::ToDevice(15), n, n);
        else
            b.mark = QRect(Right(drop) - DpiHelper::ToDevice(15), drop.y() + (drop.height() + 1 - n) / 2, n, n);
        b.text = Platform::Inflate(drop, -m, -m);
        if (!o.overlapText) {
            if (o.vertical)
                b.text.setHeight(b.mark.y() - b.text.y());
            else
                b.text.setWidth(b.mark.x() - b.text.x());
        }
        return b;
    }

    b.text = Platform::Inflate(b.buttonFrame, -m, -m);
    // The icon rectangle is filled in even when no image is shown, but the text gives way to it
    // only when there is one and overlapping is off. Otherwise the text keeps the full inset
    // frame.
    const bool moveText = o.showImage && !o.overlapText;
    if (o.showText) {
        if (o.vertical) {
            b.image = QRect(b.text.x() + (b.text.width() - icon.width()) / 2, b.text.y(), icon.width(), icon.height());
            if (moveText) {
                b.text.translate(0, icon.height() + g);
                b.text.setHeight(b.text.height() - (icon.height() + g));
            }
        } else {
            b.image
                = QRect(b.text.x(), b.text.y() + (b.text.height() - icon.height()) / 2, icon.width(), icon.height());
            if (moveText) {
                b.text.translate(icon.width() + g, 0);
                b.text.setWidth(b.text.width() - (icon.width() + g));
            }
        }
    } else {
        // With no caption the icon is centred both ways, and the text rectangle stays at the full
        // inset frame.
        b.image = QRect(b.text.x() + (b.text.width() - icon.width()) / 2,
            b.text.y() + (b.text.height() - icon.height()) / 2, icon.width(), icon.height());
    }
    b.mark = QRect(drop.x() + (drop.width() + 1 - n) / 2, drop.y() + (drop.height() + 1 - n) / 2, n, n);
    return b;
}

SplitFlatButton::LayoutOptions SplitFlatButton::CurrentLayoutOptions() const
{
    LayoutOptions o;
    o.showText = ShowText();
    o.showImage = ShowImage();
    o.largeImage = LargeImage();
    o.vertical = Vertical();
    o.splitVertical = splitVertical;
    o.textInDropDown = textInDropDown;
    o.overlapText = overlapText;
    o.splitSize = splitVertical ? VerticalSplitSize() : HorizontalSplitSize();
    // Only the label's own image sets the slot; keyed images take the
    // nominal 16 or 32.
    const QPixmap own = pixmap();
    if (!own.isNull())
        o.imageSize = ControlPaintDetail::LogicalSize(own);
    return o;
}

SplitFlatButton::Bounds SplitFlatButton::GetBounds() const
{
    return GetBounds(rect(), CurrentLayoutOptions());
}

SplitFlatButton::Part SplitFlatButton::PartAt(const QPoint& pos) const
{
    const Bounds b = GetBounds();
    // The test uses button and not buttonFrame, so a point in the strip where the frames overlap
    // belongs to the drop part.
    if (Platform::Contains(b.button, pos))
        return Part::Button;
    if (Platform::Contains(b.dropDown, pos))
        return Part::DropDown;
    return Part::None;
}

QRect SplitFlatButton::GetDropDownButtonRectangle() const
{
    return GetBounds().dropDown;
}

QRect SplitFlatButton::GetTextBounds() const
{
    return GetBounds().text;
}

int SplitFlatButton::GetTextOverLength() const
{
    return TextOverLength(GetTextBounds());
}

SplitFlatButton::ButtonState SplitFlatButton::ButtonPartState() const
{
    // The order of the tests is the priority: disabled hides everything else, and a checked button
    // looks pressed wherever the pointer is. The drop part has no checked look.
    if (!isEnabled() || !buttonEnabled)
        return ButtonState::Disabled;
    if (checked)
        return ButtonState::Pressed;
    if (hotIndex == Part::Button) {
        if (mouseDownIndex == Part::Button)
            return ButtonState::Pressed;
        // When a press is dragged onto the other part, both parts end up LowHot. For example, with
        // the press begun on DropDown and the pointer over Button, this returns LowHot, and
        // DropDownPartState does too because hotIndex is Button. Neither then looks as if
        // releasing would click it.
        return mouseDownIndex == Part::DropDown ? ButtonState::LowHot : ButtonState::Hot;
    }
    return hotIndex == Part::DropDown ? ButtonState::LowHot : ButtonState::Normal;
}

SplitFlatButton::ButtonState SplitFlatButton::DropDownPartState() const
{
    if (!isEnabled() || !dropDownButtonEnabled)
        return ButtonState::Disabled;
    if (hotIndex == Part::DropDown) {
        if (mouseDownIndex == Part::DropDown)
            return ButtonState::Pressed;
        return mouseDownIndex == Part::Button ? ButtonState::LowHot : ButtonState::Hot;
    }
    return hotIndex == Part::Button ? ButtonState::LowHot : ButtonState::Normal;
}

// ---------------------------------------------------------------- content

QPixmap SplitFlatButton::GetButtonImage() const
{
    return OwnOrKeyedImage();
}

// ---------------------------------------------------------------- items

void SplitFlatButton::AddDropDownItem(
    const QString& text, const QString& imageKey, std::function<void()> clickEventHandler)
{
    // Items are only read when a drop click builds its menu, so adding one while a menu is open
    // shows up the next time.
    dropDownItems.append(DropDownItem { text, imageKey, std::move(clickEventHandler) });
}

void SplitFlatButton::AddDropDownSeparator()
{
    dropDownItems.append(DropDownItem { kSeparator, QString(), nullptr });
}

void SplitFlatButton::ClearDropDown()
{
    // A menu that is already open keeps its entries, since each has its own copy of the click
    // handler.
    dropDownItems.clear();
}

QMenu* SplitFlatButton::CurrentDropDownMenu() const
{
    return dropDownMenu;
}

void SplitFlatButton::ReleaseMenu()
{
    // The menu may be running the click that got here (a handler that
    // deletes the button): it goes from the event loop, not now.
    QPointer<QWidget> menu(dropDownMenu.data());
    // The member is cleared before the menu is handed over, so CurrentDropDownMenu already answers
    // null while the popup is being released.
    dropDownMenu.clear();
    CommandButtonDetail::ReleasePopup(menu, this);
}

// ---------------------------------------------------------------- properties

void SplitFlatButton::SetButtonEnabled(bool value)
{
    // No layout is cached, so for this and the setters below a repaint is enough to bring changed
    // fields into effect.
    SetAndRepaint(buttonEnabled, value);
}
void SplitFlatButton::SetDropDownButtonEnabled(bool value)
{
    SetAndRepaint(dropDownButtonEnabled, value);
}
void SplitFlatButton::SetTextHorizontalAlignment(TextAlignment value)
{
    SetAndRepaint(textHorizontalAlignment, value);
}
void SplitFlatButton::SetTextVerticalAlignment(TextAlignment value)
{
    SetAndRepaint(textVerticalAlignment, value);
}
void SplitFlatButton::SetOverlapText(bool value)
{
    SetAndRepaint(overlapText, value);
}
void SplitFlatButton::SetChecked(bool value)
{
    SetAndRepaint(checked, value);
}

int SplitFlatButton::SplitSizeOf(float stored)
{
    // Halves go to the even neighbour: a stored 12.5 reads back as 12 and 13.5 as 14.
    return Platform::RoundHalfEvenToInt(stored);
}

int SplitFlatButton::VerticalSplitSize() const
{
    return SplitSizeOf(verticalSplitSize);
}
void SplitFlatButton::SetVerticalSplitSize(int value)
{
    // The comparison is with the stored fraction, not with the rounded value the getter returns.
    // With 12.5 stored the getter says 12, yet setting 12 is a real change and drops the fraction.
    if (verticalSplitSize == static_cast<float>(value))
        return;
    verticalSplitSize = static_cast<float>(value);
    update();
}
int SplitFlatButton::HorizontalSplitSize() const
{
    return SplitSizeOf(horizontalSplitSize);
}
void SplitFlatButton::SetHorizontalSplitSize(int value)
{
    if (horizontalSplitSize == static_cast<float>(value))
        return;
    horizontalSplitSize = static_cast<float>(value);
    update();
}
void SplitFlatButton::SetSplitVertical(bool value)
{
    SetAndRepaint(splitVertical, value);
}
void SplitFlatButton::SetTextInDropDown(bool value)
{
    SetAndRepaint(textInDropDown, value);
}

void SplitFlatButton::SetUseMnemonic(bool value)
{
    if (useMnemonic == value)
        return;
    useMnemonic = value;
    // The shortcut is registered with Qt separately from the painted text, so it has to be grabbed
    // or released here as well.
    UpdateMnemonic();
    update();
}

void SplitFlatButton::SetText(const QString& text)
{
    setText(text);
    // QLabel::setText is not virtual, so calling it directly leaves the old shortcut in place
    // until the next show event; this setter updates it at once.
    UpdateMnemonic();
}

void SplitFlatButton::ScaleControl(const QSizeF& factor, bool allBounds)
{
    // Keeping the fraction stops rounding errors from adding up: 17 scaled twice by 1.5 is 25.5
    // and then 38.25, read as 38, whereas rounding in between would give 39. A size of 0 stays 0
    // and so keeps meaning the scroll-bar width.
    if (allBounds) {
        verticalSplitSize = static_cast<float>(verticalSplitSize * factor.height());
        horizontalSplitSize = static_cast<float>(horizontalSplitSize * factor.height());
    }
    const QRect g = geometry();
    setGeometry(Platform::RoundHalfEvenToInt(g.x() * factor.width()),
        Platform::RoundHalfEvenToInt(g.y() * factor.height()), Platform::RoundHalfEvenToInt(g.width() * factor.width()),
        Platform::RoundHalfEvenToInt(g.height() * factor.height()));
    update();
}

// ---------------------------------------------------------------- events

void SplitFlatButton::OnButtonClick()
{
    if (CheckOnClick()) {
        // The new state is set and painted before the signal, so handlers read the value after the
        // toggle. Keep the emit last: a handler may delete the button, and neither this method nor
        // its callers here touch a member afterwards.
        checked = !checked;
        repaint();
    }
    emit ButtonClick();
}

void SplitFlatButton::OnDropDownButtonClick()
{
    // A handler of the signal may delete this button, so the guard is tested before any member is
    // read. The item list is examined only after the signal, which lets a handler fill it for the
    // menu about to open.
    QPointer<SplitFlatButton> self(this);
    emit DropDownButtonClick();
    if (!self || dropDownItems.isEmpty())
        return;

    ReleaseMenu();
    auto* menu = new ContextMenuStrip(this);
    menu->SetOpener(this);
    for (const DropDownItem& item : std::as_const(dropDownItems)) {
        if (item.Text == kSeparator) {
            menu->addAction(new ToolStripSeparator(menu));
            continue;
        }
        auto* entry = new ToolStripMenuItem(item.Text, menu);
        if (!item.ImageKey.isEmpty()) {
            if (const QPixmap* image = Application::SmallImages().Item(item.ImageKey))
                entry->SetImage(*image);
        }
        // The entry is the context object, so the connection ends with it, and the handler is
        // copied into the connection, independent of the item list.
        if (item.Click)
            connect(entry, &ToolStripMenuItem::Click, entry, item.Click);
        menu->addAction(entry);
    }
    // Each click builds a fresh menu; a closed one is done with.
    connect(menu, &QMenu::aboutToHide, menu, &QObject::deleteLater);
    dropDownMenu = menu;
    Application::ContextMenu::Show(menu, this, QPoint(0, height()));
}

bool SplitFlatButton::ProcessMnemonic(QChar charCode)
{
    // A button that is its own window is refused along with a disabled one. The comparison below
    // ignores case, so "&Save" answers to both 's' and 'S'.
    if (!useMnemonic || !isEnabled() || !window() || window() == this)
        return false;
    const QChar mnemonic = mnemonicOf(text());
    if (mnemonic.isNull() || mnemonic.toUpper() != charCode.toUpper())
        return false;
    OnButtonClick();
    return true;
}

void SplitFlatButton::UpdateMnemonic()
{
    // An id of 0 means that nothing is grabbed. Releasing the old id first makes the method
    // repeatable, which matters because each show event calls it again; otherwise earlier grabs
    // would stay registered.
    if (mnemonicShortcut != 0) {
        releaseShortcut(mnemonicShortcut);
        mnemonicShortcut = 0;
    }
    if (!useMnemonic)
        return;
    const QKeySequence sequence = QKeySequence::mnemonic(text());
    if (!sequence.isEmpty())
        mnemonicShortcut = grabShortcut(sequence);
}

bool SplitFlatButton::event(QEvent* event)
{
    if (event->type() == QEvent::Shortcut) {
        auto* shortcut = static_cast<QShortcutEvent*>(event);
        // Comparing ids separates the shortcut grabbed here from others delivered to this widget,
        // which go on to QLabel.
        if (mnemonicShortcut != 0 && shortcut->shortcutId() == mnemonicShortcut) {
            ProcessMnemonic(mnemonicOf(text()));
            return true;
        }
    } else if (event->type() == QEvent::Show) {
        // Text set through the label's own setText takes effect here.
        UpdateMnemonic();
    }
    return QLabel::event(event);
}

// ---------------------------------------------------------------- painting

void SplitFlatButton::DrawFrame(QPainter& painter, const QRect& bounds, ButtonState state) const
{
    // LowHot gets the normal frame even in flat style, while Normal and Disabled then draw
    // nothing. So a flat button at rest has no frames, and pointing at one enabled part also
    // outlines the other if that one is enabled.
    switch (state) {
    case ButtonState::LowHot:
        ControlPaint::DrawButton(painter, bounds, PushButtonState::Normal);
        break;
    case ButtonState::Hot:
        ControlPaint::DrawButton(painter, bounds, PushButtonState::Hot);
        break;
    case ButtonState::Pressed:
        ControlPaint::DrawButton(painter, bounds, PushButtonState::Pressed);
        break;
    case ButtonState::Disabled:
        if (!FlatStyle())
            ControlPaint::DrawButton(painter, bounds, PushButtonState::Disabled);
        break;
    case ButtonState::Normal:
        if (!FlatStyle())
            ControlPaint::DrawButton(painter, bounds, PushButtonState::Normal);
        break;
    }
}

void SplitFlatButton::paintEvent(QPaintEvent*)
{
    const QRect client = rect();
    if (client.isEmpty())
        return;
    QPainter painter(this);
    const QColor backColor = BackColor();
    const QColor foreColor = ForeColor();
    ControlPaint::FillRectangle(painter, client, backColor);

    const ButtonState buttonState = ButtonPartState();
    const ButtonState dropState = DropDownPartState();
    const Bounds b = GetBounds();

    // The hot or pressed part's frame lies on top.
    if (buttonState == ButtonState::Hot || buttonState == ButtonState::Pressed) {
        DrawFrame(painter, b.dropDown, dropState);
        DrawFrame(painter, b.buttonFrame, buttonState);
    } else {
        DrawFrame(painter, b.buttonFrame, buttonState);
        DrawFrame(painter, b.dropDown, dropState);
    }

    ControlPaint::DrawDropDownIcon(painter,
        dropState == ButtonState::Disabled ? Platform::SystemColors::GrayText() : foreColor, b.mark.x(), b.mark.y(),
        b.mark.width());

    // Icon and caption follow the button part's state, even when the caption lies in the drop
    // part; the mark alone follows the drop part.
    const bool buttonDisabled = buttonState == ButtonState::Disabled;
    if (ShowImage())
        ButtonFace::DrawImage(painter, GetButtonImage(), b.image.x(), b.image.y(), buttonDisabled, backColor);

    if (ShowText()) {
        // The casts rely on both alignment enumerations having the same values, so a change to one
        // must be made in the other.
        ButtonFace::TextFormat format
            = ButtonFace::CaptionFormat(static_cast<ButtonFace::Alignment>(textHorizontalAlignment),
                static_cast<ButtonFace::Alignment>(textVerticalAlignment), Vertical());
        format.flags |= TextFormatFlags::NoFullWidthCharacterBreak;
        // Without mnemonics an '&' in the caption is drawn as an ordinary character instead of
        // underlining the next one.
        if (!useMnemonic)
            format.flags |= TextFormatFlags::NoPrefix;
        DrawCaption(painter, b.text, buttonDisabled ? Platform::SystemColors::GrayText() : foreColor, format,
            DpiHelper::ToDevice(2));
    }
}

// ---------------------------------------------------------------- mouse

void SplitFlatButton::mouseMoveEvent(QMouseEvent* event)
{
    QLabel::mouseMoveEvent(event);
    // The base handler may leave the event ignored, which would pass it on to the parent widget,
    // so it is accepted after that call. The press and release handlers do the same.
    event->accept();
    const Part part = PartAt(event->position().toPoint());
    if (part != hotIndex) {
        hotIndex = part;
        repaint();
    }
}

void SplitFlatButton::leaveEvent(QEvent* event)
{
    QLabel::leaveEvent(event);
    // Leaving also forgets the press, so a release that arrives later finds mouseDownIndex at None
    // and raises nothing.
    if (hotIndex != Part::None || mouseDownIndex != Part::None) {
        hotIndex = Part::None;
        mouseDownIndex = Part::None;
        repaint();
    }
}

void SplitFlatButton::mousePressEvent(QMouseEvent* event)
{
    QLabel::mousePressEvent(event);
    event->accept();
    if (event->button() != Qt::LeftButton)
        return;
    // A press with no move before it (the pointer arrived while another
    // window had it, or a touch) still knows its part.
    hotIndex = PartAt(event->position().toPoint());
    if (hotIndex != Part::None) {
        // A press on a disabled part is recorded too; the part's enabled flag is checked at
        // release, and until then its state method keeps showing it as disabled.
        mouseDownIndex = hotIndex;
        repaint();
    }
}

void SplitFlatButton::mouseReleaseEvent(QMouseEvent* event)
{
    QLabel::mouseReleaseEvent(event);
    event->accept();
    if (event->button() != Qt::LeftButton || mouseDownIndex == Part::None)
        return;
    // The part is saved and the state cleared and painted before any click is raised, because a
    // handler may open a menu or delete the button. The hot part stays None until the next move or
    // press.
    const Part began = mouseDownIndex;
    hotIndex = Part::None;
    mouseDownIndex = Part::None;
    repaint();
    // A release on the other part (or outside) cancels the click.
    if (PartAt(event->position().toPoint()) != began || !isEnabled())
        return;
    if (began == Part::Button && buttonEnabled)
        OnButtonClick();
    else if (began == Part::DropDown && dropDownButtonEnabled)
        OnDropDownButtonClick();
}

void SplitFlatButton::changeEvent(QEvent* event)
{
    // Disabled mid-press, the release never comes: drop the press.
    if (event->type() == QEvent::EnabledChange && !isEnabled()
        && (hotIndex != Part::None || mouseDownIndex != Part::None)) {
        hotIndex = Part::None;
        mouseDownIndex = Part::None;
        update();
    }
    // The base class receives the event in every case, whether or not a press was dropped.
    QLabel::changeEvent(event);
}

} // namespace Orvane::Forms::Controls
