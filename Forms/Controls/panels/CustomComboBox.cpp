/*
 * Draws the closed part of a combo box and turns input into signals, without holding a list or a
 * selection of its own. Mouse events maintain the hot and mousePressed flags, PaintState reduces
 * them to one button state, and paintEvent draws the frame from it before handing the item area to
 * DrawItem handlers. A left press raises DropDown, while the wheel and the arrow keys raise
 * NextItem or PrevItem; what these change is up to whoever is connected.
 */
#include "Forms/Controls/panels/CustomComboBox.h"
#include "Forms/Controls/panels/PanelAccessibleDetail.h"

#include "platform/SystemColors.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

namespace Orvane::Forms::Controls {

using Orvane::Platform::DrawItemEventArgs;
using Orvane::Platform::DrawItemState;
using Orvane::Platform::SystemColors;

CustomComboBox::CustomComboBox(QWidget* parent) : QWidget(parent)
{
    PanelAccessibleDetail::InstallAccessibleFactory();
    setFocusPolicy(Qt::StrongFocus);
    // Without tracking, moves would arrive only while a button is held, and mouseMoveEvent could
    // not keep the hot state current.
    setMouseTracking(true);
    // Qt no longer erases the background before a paint, so paintEvent has to cover the widget
    // itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
    resize(sizeHint());
}

ButtonState CustomComboBox::PaintState() const
{
    // The order sets the priority: disabled hides both flags, and pressed wins over hot.
    if (!isEnabled())
        return ButtonState::Disabled;
    if (mousePressed)
        return ButtonState::Pressed;
    if (hot)
        return ButtonState::Hot;
    return ButtonState::Normal;
}

void CustomComboBox::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QRect bounds = rect();
    ControlPaint::DrawComboBox(painter, bounds, PaintState());
    const QRect r = ControlPaint::GetComboBoxItemBounds(bounds);
    Platform::DrawItemStates state = DrawItemState::None;
    QColor fore = SystemColors::WindowText();
    QColor back = SystemColors::Window();
    // Disabled is tested before focus, so a disabled box is never handed the highlight colours.
    if (!isEnabled()) {
        ControlPaint::FillRectangle(painter, r, SystemColors::Control());
        state = DrawItemState::Disabled;
        fore = SystemColors::GrayText();
        back = SystemColors::Control();
    } else if (hasFocus()) {
        // The highlight colours are handed on; the fill stays the window's.
        ControlPaint::FillRectangle(painter, r, SystemColors::Window());
        state = DrawItemState::Focus;
        fore = SystemColors::HighlightText();
        back = SystemColors::Highlight();
    } else {
        ControlPaint::FillRectangle(painter, r, SystemColors::Window());
    }
    // A very small widget can leave no item area; DrawItem is then not raised.
    if (r.width() > 0 && r.height() > 0) {
        painter.setClipRect(r);
        // The index is -1 because no list entry is being drawn. The arguments and the painter live
        // only for this call, so handlers must draw before they return.
        DrawItemEventArgs e(painter, font(), r, -1, state, fore, back);
        OnDrawItem(e);
    }
}

void CustomComboBox::OnDropDown()
{
    emit DropDown();
}

void CustomComboBox::OnNextItem()
{
    emit NextItem();
}

void CustomComboBox::OnPrevItem()
{
    emit PrevItem();
}

void CustomComboBox::OnDrawItem(DrawItemEventArgs& e)
{
    emit DrawItem(e);
}

void CustomComboBox::mousePressEvent(QMouseEvent* event)
{
    mousePressed = true;
    // repaint draws at once, whereas update waits for the event loop; the pressed look is thus
    // visible before a DropDown handler runs, even one that blocks.
    repaint();
    QWidget::mousePressEvent(event);
    if (event->button() == Qt::LeftButton) {
        update();
        OnDropDown();
    }
}

void CustomComboBox::mouseReleaseEvent(QMouseEvent* event)
{
    QWidget::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton) {
        mousePressed = false;
        update();
    }
}

void CustomComboBox::mouseMoveEvent(QMouseEvent* event)
{
    QWidget::mouseMoveEvent(event);
    // While a button is held, moves from outside the box still arrive here, so the position has to
    // be checked.
    hot = rect().contains(event->position().toPoint());
    update();
}

void CustomComboBox::enterEvent(QEnterEvent* event)
{
    QWidget::enterEvent(event);
    // A press with no move before it finds the box hot all the same.
    hot = true;
    update();
}

void CustomComboBox::leaveEvent(QEvent* event)
{
    QWidget::leaveEvent(event);
    hot = false;
    // Clears the pressed look even if the release never reaches this widget, as can happen when a
    // popup takes the mouse.
    mousePressed = false;
    update();
}

void CustomComboBox::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    update();
}

void CustomComboBox::focusOutEvent(QFocusEvent* event)
{
    QWidget::focusOutEvent(event);
    update();
}

void CustomComboBox::wheelEvent(QWheelEvent* event)
{
    const int delta = event->angleDelta().y();
    // Accepted even for a zero vertical delta, so that a scrolling parent does not move along.
    event->accept();
    // The sign alone counts: -120 and -240 both give a single step to the next item.
    if (delta < 0)
        OnNextItem();
    else if (delta > 0)
        OnPrevItem();
}

void CustomComboBox::keyPressEvent(QKeyEvent* event)
{
    // Arrow keys can carry the keypad modifier, so it is masked out; with Shift, Ctrl or Alt held
    // they go to the base class.
    if ((event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        switch (event->key()) {
        case Qt::Key_Down:
        case Qt::Key_Right:
            event->accept();
            OnNextItem();
            // Returning here skips the base handler, which would ignore the event and let it
            // travel on to the parent.
            return;
        case Qt::Key_Up:
        case Qt::Key_Left:
            event->accept();
            OnPrevItem();
            return;
        default:
            break;
        }
    }
    QWidget::keyPressEvent(event);
}

} // namespace Orvane::Forms::Controls
