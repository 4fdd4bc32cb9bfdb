/*
 * Turns mouse events on a small label into hot and pressed looks and a Click signal, leaving the
 * drawing to a subclass through PaintButton(). The event handlers feed a tracker, whose return
 * value decides whether to repaint, and the paint event reads the look back through PaintState().
 * Whether a release counts as a click is tracked apart from the look, in clickPending.
 */
#include "Forms/Controls/buttons/CaptionIconButton.h"
#include "Forms/Controls/buttons/ButtonAccessibleDetail.h"

#include "Forms/Controls/buttons/ButtonFace.h"
#include "host/DpiHelper.h"
#include "platform/Geometry.h"

#include <QMouseEvent>
#include <QPainter>

namespace Orvane::Forms::Controls {

bool IconButtonTracker::Move(bool inside)
{
    if (hot == inside)
        return false;
    hot = inside;
    return true;
}

bool IconButtonTracker::Leave()
{
    // Either flag alone is enough to need clearing: a button held with the pointer outside has
    // mouseDown set and hot clear.
    if (!hot && !mouseDown)
        return false;
    hot = mouseDown = false;
    return true;
}

bool IconButtonTracker::Press()
{
    // The pointer must be known to be over the button first, so Move() has to run before Press().
    if (!hot || mouseDown)
        return false;
    mouseDown = true;
    return true;
}

bool IconButtonTracker::Release()
{
    if (!mouseDown)
        return false;
    // Clearing hot too drops the look to Normal even with the pointer still over the button; the
    // next Move(true) makes it hot again.
    hot = mouseDown = false;
    return true;
}

// Move(true) gives Hot, Press() Pressed, Move(false) while held Normal, Move(true) Pressed again,
// and Release() Normal.
ButtonState IconButtonTracker::State(bool enabled) const
{
    if (!enabled)
        return ButtonState::Disabled;
    if (hot && mouseDown)
        return ButtonState::Pressed;
    return hot ? ButtonState::Hot : ButtonState::Normal;
}

CaptionIconButton::CaptionIconButton(QWidget* parent) : QLabel(parent)
{
    ButtonAccessibleDetail::InstallAccessibleFactory();
    setFocusPolicy(Qt::NoFocus);
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAutoFillBackground(false);
    resize(sizeHint());
}

CaptionIconButton::~CaptionIconButton() = default;

QSize CaptionIconButton::sizeHint() const
{
    return Application::DpiHelper::ToDevice(QSize(16, 16));
}

QColor CaptionIconButton::BackColor() const
{
    // Reads the active group explicitly, so the colour does not change when the window loses
    // activation.
    return palette().color(QPalette::Active, backgroundRole());
}

void CaptionIconButton::SetBackColor(const QColor& value)
{
    ButtonFace::SetPaletteColor(*this, backgroundRole(), value);
}

QColor CaptionIconButton::ForeColor() const
{
    return palette().color(QPalette::Active, foregroundRole());
}

void CaptionIconButton::SetForeColor(const QColor& value)
{
    ButtonFace::SetPaletteColor(*this, foregroundRole(), value);
}

void CaptionIconButton::paintEvent(QPaintEvent*)
{
    if (rect().isEmpty())
        return;
    QPainter painter(this);
    PaintButton(painter, rect(), ForeColor(), BackColor(), PaintState());
}

void CaptionIconButton::mouseMoveEvent(QMouseEvent* event)
{
    QLabel::mouseMoveEvent(event);
    if (tracker.Move(Platform::Contains(rect(), event->position().toPoint())))
        repaint();
}

void CaptionIconButton::leaveEvent(QEvent* event)
{
    if (tracker.Leave())
        repaint();
    QLabel::leaveEvent(event);
}

void CaptionIconButton::mousePressEvent(QMouseEvent* event)
{
    QLabel::mousePressEvent(event);
    // QLabel may leave the event ignored, and an ignored press would go on to the parent.
    event->accept();
    if (event->button() != Qt::LeftButton)
        return;
    // A press with no move before it (a tap) still finds the pointer here.
    bool changed = tracker.Move(Platform::Contains(rect(), event->position().toPoint()));
    // Press() stands first because || would skip it when the move had already changed the look.
    changed = tracker.Press() || changed;
    // Kept apart from tracker.mouseDown, which Leave() also clears, so a leave during the press
    // does not cancel the click.
    clickPending = tracker.mouseDown;
    if (changed)
        repaint();
}

void CaptionIconButton::mouseReleaseEvent(QMouseEvent* event)
{
    QLabel::mouseReleaseEvent(event);
    event->accept();
    if (event->button() != Qt::LeftButton)
        return;
    // Decided before the state is cleared below; a release outside the button, or on a disabled
    // one, gives no click.
    const bool click = clickPending && isEnabled() && Platform::Contains(rect(), event->position().toPoint());
    clickPending = false;
    if (tracker.Release())
        repaint();
    // Comes last, after the look is reset, so no member is touched once a handler has run.
    if (click)
        emit Click();
}

void CaptionIconButton::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::EnabledChange && !isEnabled()) {
        // A press begun before disabling must not become a click if the button is enabled again
        // before the release.
        clickPending = false;
        if (tracker.Leave())
            update();
    }
    QLabel::changeEvent(event);
}

} // namespace Orvane::Forms::Controls
