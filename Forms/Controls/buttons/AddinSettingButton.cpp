/*
 * Runs a clickable add-in tile that paints itself and holds two child labels, an installed marker
 * and a help icon. Pointer, leave and enable events set the shared hot and mouseDown flags;
 * PaintState turns them into one state, from which paintEvent draws border, icon and caption. A
 * finished left click, or Space or Return without a modifier, ends in OnButtonClick, which flips
 * Checked, asks the handlers and then flips the marker or puts Checked back. The help icon's
 * events pass through eventFilter and lead to OpenAddinPage instead. GetBounds supplies the
 * geometry for painted parts and labels alike.
 */
#include "Forms/Controls/buttons/AddinSettingButton.h"
#include "Forms/Controls/buttons/ButtonAccessibleDetail.h"

#include "Forms/ControlPaintDetail.h"
#include "Forms/LanguageText.h"
#include "host/DesktopServices.h"
#include "host/Services.h"
#include "platform/Geometry.h"
#include "platform/PlatformPaint.h"
#include "platform/SystemColors.h"
#include "platform/TextRenderer.h"

#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>

namespace Orvane::Forms::Controls {

using Orvane::Platform::Contains;
using Orvane::Platform::Right;
using Orvane::Platform::SystemColors;
using Orvane::Platform::TextFormatFlags;

namespace {
using ControlPaintDetail::RoundToInt;
} // namespace

AddinSettingButton::AddinSettingButton(QWidget* parent) : QWidget(parent)
{
    ButtonAccessibleDetail::InstallAccessibleFactory();
    // Moves must arrive with no button held, because mouseMoveEvent is what turns the tile hot.
    setMouseTracking(true);
    setFocusPolicy(Qt::TabFocus);
    // Qt does not erase the background of an opaque widget, so paintEvent has to fill the whole
    // client area itself.
    setAttribute(Qt::WA_OpaquePaintEvent);

    installedLabel = new QLabel(LanguageText::AddinSettingButton::Installed, this);
    installedLabel->setAlignment(Qt::AlignCenter);
    installedLabel->setAutoFillBackground(false);
    installedLabel->setAttribute(Qt::WA_TranslucentBackground);
    // The marker is part of the tile: the pointer over it is over the tile,
    // in the tile's own coordinates.
    installedLabel->setAttribute(Qt::WA_TransparentForMouseEvents);
    installedLabel->resize(22, 22);
    installedLabel->hide();

    helpLabel = new QLabel(this);
    helpLabel->resize(16, 16);
    helpLabel->setPixmap(ControlPaintDetail::StoreImage(QStringLiteral("Help")));
    if (const auto cursor = Application::Cursors::Item(QStringLiteral("Help")))
        helpLabel->setCursor(*cursor);
    helpLabel->setMouseTracking(true);
    // A plain QLabel has no click signal, so the tile watches the icon's raw events.
    helpLabel->installEventFilter(this);
    // Both labels have to exist by now: LayoutChildren uses them without a null check.
    LayoutChildren();
}

AddinSettingButton::~AddinSettingButton() = default;

// --- Properties ---

void AddinSettingButton::SetAddinText(const QString& value)
{
    addinText = value;
    update();
}

void AddinSettingButton::SetAddinImageKey(const QString& value)
{
    addinImageKey = value;
    update();
}

void AddinSettingButton::SetAddinUrl(const QString& value)
{
    addinUrl = value;
    update();
}

void AddinSettingButton::SetChecked(bool value)
{
    if (checked == value)
        return;
    checked = value;
    update();
}

bool AddinSettingButton::IsAddinButtonTextShow() const
{
    // Asks for the marker's own hidden flag; isVisible would also be false while the tile or its
    // window is not shown.
    return !installedLabel->isHidden();
}

void AddinSettingButton::SetIsAddinButtonTextShow(bool value)
{
    installedLabel->setVisible(value);
    update();
}

void AddinSettingButton::ScaleControl(const QSizeF& factor, bool wholeControl)
{
    setGeometry(Platform::ScaleBounds(geometry(), factor.width(), factor.height()));
    if (wholeControl)
        scaleFactor = factor;
    // setGeometry may already have laid out the labels through resizeEvent, but with the previous
    // factor, so they are placed again once the new one is stored.
    LayoutChildren();
    update();
}

// --- Layout ---

AddinSettingButton::Bounds AddinSettingButton::GetBounds(
    const QRect& client, const QMargins& padding, const QSizeF& scale)
{
    // At scale (1, 1) without padding, a 200 by 150 client gives an image area at y 20 (32 high),
    // a caption at y 60 (26 high), a marker at (40, 92) sized 120 by 22 and a help icon at (168,
    // 16) sized 16 by 16.
    const double sw = scale.width(), sh = scale.height();
    Bounds b;
    QRect t = client.marginsRemoved(padding);
    t.setY(t.y() + RoundToInt(20 * sh)); // the bottom stays
    b.Image = QRect(t.x(), t.y(), t.width(), RoundToInt(32 * sh));
    // The 32 is rounded separately, exactly as for the image height, so the caption cannot slide
    // into the image area at fractional scales.
    t.moveTop(t.y() + RoundToInt(8 * sh) + RoundToInt(32 * sh));
    t.setHeight(RoundToInt(26 * sh));
    b.Text = t;
    const int markerWidth = RoundToInt(120 * sw);
    b.Marker
        = QRect(t.x() + (t.width() - markerWidth) / 2, t.y() + RoundToInt(32 * sh), markerWidth, RoundToInt(22 * sh));
    const int helpWidth = RoundToInt(16 * sw);
    // Placed from the client's top right corner, not from the padded area, so padding does not
    // move the help icon.
    b.Help = QRect(Right(client) - RoundToInt(16 * sw) - helpWidth, client.y() + RoundToInt(16 * sh), helpWidth,
        RoundToInt(16 * sh));
    return b;
}

AddinSettingButton::Bounds AddinSettingButton::GetBounds() const
{
    return GetBounds(rect(), contentsMargins(), scaleFactor);
}

void AddinSettingButton::LayoutChildren()
{
    const Bounds b = GetBounds();
    installedLabel->setGeometry(b.Marker);
    helpLabel->setGeometry(b.Help);
}

// The painted parts are measured anew at each paint, but the labels are real child widgets and
// have to be moved when the size changes.
void AddinSettingButton::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    LayoutChildren();
}

// --- Painting ---

ButtonState AddinSettingButton::PaintState() const
{
    if (!isEnabled())
        return ButtonState::Disabled;
    // mouseDown survives a drag off the tile with the button held: the tile then shows Normal, and
    // Pressed again when the pointer comes back.
    if (hot)
        return mouseDown ? ButtonState::Pressed : ButtonState::Hot;
    return ButtonState::Normal;
}

QPixmap AddinSettingButton::GetButtonImage() const
{
    // The null pixmap makes DrawImage return early, leaving the icon area blank.
    if (addinImageKey.isEmpty())
        return QPixmap();
    return ControlPaintDetail::StoreImage(addinImageKey, true);
}

QString AddinSettingButton::GetButtonText() const
{
    return addinText;
}

void AddinSettingButton::DrawBorder(QPainter& g, const QRect& client, ButtonState state)
{
    const QRect r = Platform::Inflate(client, -1, -1);
    // The fill goes first, as it would otherwise cover the border line.
    if (state == ButtonState::Pressed)
        ControlPaint::FillRectangle(g, r, QColor(240, 248, 255));
    if (state == ButtonState::Hot || state == ButtonState::Pressed)
        ControlPaint::DrawRectangleInner(g, r, SystemColors::Highlight());
}

void AddinSettingButton::DrawImage(QPainter& g, const QRect& imageBounds, ButtonState state)
{
    const QPixmap image = GetButtonImage();
    if (image.isNull())
        return;
    const QSize size = ControlPaintDetail::LogicalSize(image);
    // An icon larger than its area gets a negative offset and overhangs evenly: 48 high in an area
    // of 32 starts 8 above it.
    const int x = imageBounds.x() + (imageBounds.width() - size.width()) / 2;
    const int y = imageBounds.y() + (imageBounds.height() - size.height()) / 2;
    if (state == ButtonState::Disabled)
        Platform::PlatformPaint::DrawImageDisabled(g, image, x, y, palette().color(backgroundRole()));
    else
        g.drawPixmap(x, y, image);
}

void AddinSettingButton::DrawText(QPainter& g, const QRect& textBounds, ButtonState state)
{
    // Whole lines only: a caption taller than its area ends with an ellipsis
    // instead of a half-cut line.
    const QString text = GetButtonText();
    const QColor color = state == ButtonState::Disabled ? SystemColors::GrayText() : palette().color(foregroundRole());
    Platform::TextRenderer::DrawText(g, Platform::TextRenderer::CutToBounds(text, font(), textBounds), font(),
        textBounds, color,
        TextFormatFlags::HorizontalCenter | TextFormatFlags::VerticalCenter | TextFormatFlags::WordBreak
            | TextFormatFlags::EndEllipsis | TextFormatFlags::TextBoxControl);
}

void AddinSettingButton::paintEvent(QPaintEvent*)
{
    QPainter g(this);
    const QRect client = rect();
    ControlPaint::FillRectangle(g, client, palette().color(backgroundRole()));
    const ButtonState state = PaintState();
    // Border before image and caption: its Pressed fill covers nearly the whole client and would
    // hide them.
    DrawBorder(g, client, state);
    const Bounds b = GetBounds();
    DrawImage(g, b.Image, state);
    DrawText(g, b.Text, state);
    // One pixel further in than the border rectangle, so a hot tile with the focus shows both.
    if (hasFocus())
        Platform::PlatformPaint::DrawFocusRectangle(g, Platform::Inflate(client, -2, -2));
}

// --- Pointer and keys ---

void AddinSettingButton::SetHot(bool value)
{
    if (hot == value)
        return;
    hot = value;
    repaint();
}

void AddinSettingButton::mouseMoveEvent(QMouseEvent* event)
{
    // The position can lie outside the tile, since Qt keeps sending moves to the pressed widget
    // while a button is held.
    SetHot(Contains(rect(), event->position().toPoint()));
    event->accept();
}

void AddinSettingButton::mousePressEvent(QMouseEvent* event)
{
    event->accept();
    // A press with no move before it (a tap) finds the pointer over the tile.
    if (!hot && Contains(rect(), event->position().toPoint()))
        SetHot(true);
    if (event->button() == Qt::LeftButton && hot) {
        mouseDown = true;
        repaint();
    }
}

void AddinSettingButton::mouseReleaseEvent(QMouseEvent* event)
{
    event->accept();
    if (event->button() != Qt::LeftButton || !mouseDown)
        return;
    const bool wasHot = hot;
    // State is reset and painted before the click is raised, because a handler may delete the
    // tile; nothing here touches a member afterwards. The tile stays Normal until the next move or
    // press makes it hot.
    hot = false;
    mouseDown = false;
    repaint();
    if (wasHot && isEnabled())
        OnButtonClick();
}

void AddinSettingButton::leaveEvent(QEvent* event)
{
    // Also drops a press in progress, so a later release finds mouseDown false and does not click.
    if (hot || mouseDown) {
        hot = false;
        mouseDown = false;
        repaint();
    }
    QWidget::leaveEvent(event);
}

void AddinSettingButton::keyPressEvent(QKeyEvent* event)
{
    const int key = event->key();
    // Auto-repeat is left out so that holding a key toggles the tile once instead of over and
    // over.
    if ((key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter) && event->modifiers() == Qt::NoModifier
        && !event->isAutoRepeat()) {
        event->accept();
        OnButtonClick();
        return;
    }
    QWidget::keyPressEvent(event);
}

void AddinSettingButton::changeEvent(QEvent* event)
{
    // Qt sends no mouse events to a disabled widget, so a hot or held state would otherwise still
    // be set when the tile is enabled again.
    if (event->type() == QEvent::EnabledChange && !isEnabled()) {
        hot = false;
        mouseDown = false;
    }
    if (event->type() == QEvent::FontChange || event->type() == QEvent::EnabledChange)
        update();
    QWidget::changeEvent(event);
}

bool AddinSettingButton::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != helpLabel)
        return QWidget::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::Enter:
        // The help icon is a control of its own: over it, the tile is not hot.
        if (hot || mouseDown) {
            // Moving onto a child gives the parent no leave event, so the flags are cleared here
            // in the same way as in leaveEvent.
            hot = false;
            mouseDown = false;
            repaint();
        }
        return false;
    case QEvent::MouseMove:
        // Swallowed, because a move the label ignores would pass to the tile and make it hot
        // again.
        return true;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        // The second press of a quick pair arrives as a double click; treating it as a press lets
        // its release count as another click.
        helpPressed = static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton;
        return true;
    case QEvent::MouseButtonRelease: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        // Press and release must both be on the icon with the left button; sliding off before the
        // release cancels the click.
        const bool click = helpPressed && mouse->button() == Qt::LeftButton
            && Contains(helpLabel->rect(), mouse->position().toPoint());
        helpPressed = false;
        if (click)
            OpenAddinPage();
        return true;
    }
    default:
        return false;
    }
}

void AddinSettingButton::OpenAddinPage()
{
    QString error;
    if (!Application::Shell::OpenUrl(addinUrl, error))
        Application::MessageBox::ShowError(error, windowTitle());
}

void AddinSettingButton::OnButtonClick()
{
    // A handler may delete the tile while the signal runs; the pointer then turns null and no
    // member is touched.
    QPointer<AddinSettingButton> self(this);
    AddinSettingButtonInstallButtonClickEventArgs e;
    const bool old = checked;
    // Handlers already see the new Checked value. The old one is kept in a local, so a refusal
    // restores it even if a handler changed Checked itself.
    SetChecked(!old);
    emit InstallButtonClick(e);
    if (!self)
        return;
    if (e.Cancel())
        SetChecked(old);
    else
        SetIsAddinButtonTextShow(!IsAddinButtonTextShow());
}

} // namespace Orvane::Forms::Controls
