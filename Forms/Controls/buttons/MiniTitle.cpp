/*
 * Runs a small title strip: it paints two optional icon buttons, moves its window when dragged and
 * keeps itself docked in its parent. GetButtonBounds supplies the same rectangles to painting and
 * hit testing. A press either goes to the button under the pointer or starts a drag, and the
 * release finishes whichever began. Docking is applied when Dock or the parent changes and,
 * through an event filter on the parent, whenever the parent is resized.
 */
#include "Forms/Controls/buttons/MiniTitle.h"

#include "host/DpiHelper.h"
#include "host/Services.h"
#include "platform/Geometry.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPainter>

namespace Orvane::Forms::Controls {

using Application::DpiHelper;
using Platform::Contains;
using Platform::Right;

MiniTitle::MiniTitle(QWidget* parent) : QLabel(parent)
{
    setFocusPolicy(Qt::NoFocus);
    setMouseTracking(true);
    // Nothing is erased beforehand; paintEvent covers the whole strip with the back colour.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setContentsMargins(0, 0, 0, 0);
    // The inner spacing of the strip.
    const int padding = DpiHelper::ToDevice(5);
    setMargin(padding);
    resize(sizeHint());
    // A parent given to the constructor is picked up here, as changeEvent of this class cannot run
    // while the base is being built.
    WatchParent();
}

MiniTitle::~MiniTitle() = default;

QSize MiniTitle::sizeHint() const
{
    return DpiHelper::ToDevice(QSize(80, 22));
}

// The pin sits one button size from the close button, or takes its place when that is hidden. If n
// is 11, a left strip 22 wide has both at x = (22 - 11) / 2 = 5, close at y = 0 and pin at y = 11.
MiniTitle::ButtonBounds MiniTitle::GetButtonBounds(const QRect& c, bool horizontal, bool showCloseButton)
{
    const int n = DpiHelper::ToDevice(11);
    ButtonBounds b;
    if (horizontal) {
        b.close = QRect(Right(c) - n, c.y() + (c.height() - n) / 2, n, n);
        b.pin = showCloseButton ? b.close.translated(-n, 0) : b.close;
    } else {
        b.close = QRect(c.x() + (c.width() - n) / 2, c.y(), n, n);
        b.pin = showCloseButton ? b.close.translated(0, n) : b.close;
    }
    return b;
}

MiniTitle::ButtonBounds MiniTitle::GetButtonBounds() const
{
    return GetButtonBounds(rect(), Horizontal(), showCloseButton);
}

void MiniTitle::SetShowCloseButton(bool value)
{
    showCloseButton = value;
    update();
}

void MiniTitle::SetShowPinButton(bool value)
{
    showPinButton = value;
    update();
}

void MiniTitle::SetPushedPinButton(bool value)
{
    pushedPinButton = value;
    update();
}

void MiniTitle::SetDock(DockStyle value)
{
    if (dock == value)
        return;
    dock = value;
    ApplyDock();
    update();
}

// Keeps the filter on one parent at a time. The guarded pointer turns null if the old parent is
// destroyed, so nothing is removed from a dead object.
void MiniTitle::WatchParent()
{
    if (watchedParent == parentWidget())
        return;
    if (watchedParent)
        watchedParent->removeEventFilter(this);
    watchedParent = parentWidget();
    if (watchedParent)
        watchedParent->installEventFilter(this);
}

void MiniTitle::ApplyDock()
{
    QWidget* parent = parentWidget();
    // A strip that is a window of its own has screen coordinates, so the parent's area does not
    // apply.
    if (!parent || isWindow())
        return;
    const QRect area = parent->contentsRect();
    switch (dock) {
    case DockStyle::Top:
        setGeometry(area.x(), area.y(), area.width(), height());
        break;
    case DockStyle::Bottom:
        // Keeps its own height and takes the full width: in an area of 300 x 200 at the origin, a
        // strip 22 high goes to y = 178.
        setGeometry(area.x(), area.y() + area.height() - height(), area.width(), height());
        break;
    case DockStyle::Left:
        setGeometry(area.x(), area.y(), width(), area.height());
        break;
    case DockStyle::Right:
        setGeometry(area.x() + area.width() - width(), area.y(), width(), area.height());
        break;
    case DockStyle::Fill:
        setGeometry(area);
        break;
    case DockStyle::None:
        break;
    }
}

bool MiniTitle::eventFilter(QObject* watched, QEvent* event)
{
    // Qt has already stored the parent's new size when this event arrives. The event is passed on,
    // so the parent still handles its own resize.
    if (watched == watchedParent && event->type() == QEvent::Resize)
        ApplyDock();
    return QLabel::eventFilter(watched, event);
}

void MiniTitle::changeEvent(QEvent* event)
{
    QLabel::changeEvent(event);
    if (event->type() == QEvent::ParentChange) {
        WatchParent();
        ApplyDock();
    } else if (event->type() == QEvent::EnabledChange && !isEnabled()) {
        // A disabled widget receives no mouse events, so a drag or a pressed button would
        // otherwise never end.
        dragging = false;
        bool changed = closeTracker.Leave();
        // Leave() stands before the || so that it runs even when the close button has already
        // changed.
        changed = pinTracker.Leave() || changed;
        if (changed)
            update();
    }
}

void MiniTitle::paintEvent(QPaintEvent*)
{
    const QRect c = rect();
    if (c.isEmpty())
        return;
    QPainter painter(this);
    const QColor back = Application::SystemColors::RibonItemBorder();
    const QColor fore = Application::SystemColors::RibonItemText();
    ControlPaint::FillRectangle(painter, c, back);
    const ButtonBounds b = GetButtonBounds();
    if (showCloseButton)
        ControlPaint::DrawCloseIconButton(painter, b.close, fore, back, CloseButtonState());
    if (showPinButton)
        ControlPaint::DrawPinIconButton(painter, b.pin, fore, back, pushedPinButton, PinButtonState());
}

bool MiniTitle::TrackButtons(const QPoint& pos)
{
    const ButtonBounds b = GetButtonBounds();
    bool changed = false;
    // Move() comes first for the same reason: short-circuiting must not skip a tracker's update.
    if (showCloseButton)
        changed = closeTracker.Move(Contains(b.close, pos)) || changed;
    if (showPinButton)
        changed = pinTracker.Move(Contains(b.pin, pos)) || changed;
    return changed;
}

void MiniTitle::mouseMoveEvent(QMouseEvent* event)
{
    QLabel::mouseMoveEvent(event);
    if (dragging) {
        // Screen coordinates are used because the window moves under the pointer, which would
        // distort local ones. From (500, 300) to (510, 305) the window shifts by (10, 5).
        const QPoint now = event->globalPosition().toPoint();
        const QPoint delta = now - dragFrom;
        dragFrom = now;
        if (!delta.isNull() && window() != this)
            window()->move(window()->pos() + delta);
        return;
    }
    if (TrackButtons(event->position().toPoint()))
        repaint();
}

void MiniTitle::leaveEvent(QEvent* event)
{
    dragging = false;
    bool changed = closeTracker.Leave();
    changed = pinTracker.Leave() || changed;
    if (changed)
        repaint();
    QLabel::leaveEvent(event);
}

void MiniTitle::mousePressEvent(QMouseEvent* event)
{
    QLabel::mousePressEvent(event);
    event->accept();
    if (event->button() != Qt::LeftButton)
        return;
    const QPoint pos = event->position().toPoint();
    // A press with no move before it still finds the button under the pointer.
    bool changed = TrackButtons(pos);
    // Only a press that hits neither shown button can start a drag.
    if (showCloseButton && closeTracker.hot)
        changed = closeTracker.Press() || changed;
    else if (showPinButton && pinTracker.hot)
        changed = pinTracker.Press() || changed;
    else if (Contains(rect(), pos)) {
        dragging = true;
        dragFrom = event->globalPosition().toPoint();
    }
    if (changed)
        repaint();
}

void MiniTitle::mouseReleaseEvent(QMouseEvent* event)
{
    QLabel::mouseReleaseEvent(event);
    event->accept();
    if (event->button() != Qt::LeftButton)
        return;
    if (dragging) {
        dragging = false;
        return;
    }
    const QPoint pos = event->position().toPoint();
    const ButtonBounds b = GetButtonBounds();
    // A click needs both press and release on the same button. Both results are taken before the
    // trackers are released, because they depend on mouseDown.
    const bool closeClicked = showCloseButton && closeTracker.mouseDown && Contains(b.close, pos);
    const bool pinClicked = showPinButton && pinTracker.mouseDown && Contains(b.pin, pos);
    closeTracker.Release();
    pinTracker.Release();
    if (closeClicked) {
        // A CloseButtonClick handler may delete the strip, so no member is touched until self is
        // checked.
        QPointer<MiniTitle> self(this);
        emit CloseButtonClick();
        if (!self)
            return;
        repaint();
        // A strip that is itself the window raises the signal but does not close.
        if (window() != this)
            window()->close();
        return;
    }
    // The pin only flips its own flag; no signal is raised for it.
    if (pinClicked)
        pushedPinButton = !pushedPinButton;
    repaint();
}

} // namespace Orvane::Forms::Controls
