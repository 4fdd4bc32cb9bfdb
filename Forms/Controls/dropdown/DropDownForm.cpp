/*
 * Runs a captionless pop-up window from first show to close, and sizes list rows to their font for
 * the pickers built on it. The first showEvent installs an application-wide key filter and
 * registers the form; closeEvent removes the filter, hides the form, hands the keyboard back and
 * only then calls OnClosed. The flags shown_ and closed_ let each of these paths run once. Signals
 * and focus changes can run code that destroys the form, so the closing steps check a guarded
 * pointer before going on. The frame is kept as contents margins, which the client size, painting
 * and manual resizing rely on.
 */
#include "Forms/Controls/dropdown/DropDownForm.h"

#include "Forms/Controls/dropdown/DropDownFormDetail.h"
#include "Forms/Controls/lists/ListBox.h"
#include "host/DpiHelper.h"
#include "host/Services.h"
#include "platform/SystemColors.h"
#include "platform/SystemInformation.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QWindow>

#include <functional>

namespace Orvane::Forms::Controls {

namespace {

// How far inside a sizable frame the pointer may grab an edge.
int sizableFrameWidth()
{
    // The same width serves as the contents margin of a sizable form, so children laid out inside
    // it leave the grip zone to the form's own mouse handlers.
    return Application::DpiHelper::ToDevice(4);
}

bool isDialogKey(int key)
{
    switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape:
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        return true;
    default:
        return false;
    }
}

// Passes the application's key presses to the form first. A separate
// object, so that a derived form keeps eventFilter for its own children.
class DialogKeyFilter final : public QObject {
public:
    explicit DialogKeyFilter(std::function<bool(QObject*, QEvent*)> handler, QObject* parent)
        : QObject(parent), handler_(std::move(handler))
    {
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // The type is tested first because the handler casts the event to a key event. Nothing of
        // this object is used after the handler returns, as the key may have closed the form.
        return event->type() == QEvent::KeyPress && handler_(watched, event);
    }

private:
    std::function<bool(QObject*, QEvent*)> handler_;
};

// Keeps a list's rows tall enough for its font, through font changes.
class RowFitter final : public QObject {
public:
    // As a child of the list, the fitter can be found again among its children and is deleted with
    // it.
    explicit RowFitter(ListBox* list) : QObject(list), list_(list) { list->installEventFilter(this); }
    void Fit(int requested)
    {
        // The requested height is kept apart from the applied one, so rows can shrink again: with
        // 15 requested, a font needing 20 gives 20, and a later font needing 12 gives 15.
        requested_ = requested;
        list_->SetItemHeight(std::max(requested_, DropDownFormDetail::FontRowHeight(list_->font())));
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // The list already has its new font when this event arrives. Returning false lets the list
        // handle the change as well.
        if (watched == list_ && event->type() == QEvent::FontChange)
            Fit(requested_);
        return false;
    }

private:
    ListBox* list_;
    int requested_ = 0;
};

} // namespace

namespace DropDownFormDetail {

QSize LimitFormSize(QSize size, int itemHeight, int minimumHeight, int maximumHeight, int cellWidth,
    const QSize& border, int scrollBarWidth)
{
    // At least 1, since the height is divided by it below.
    const int h = std::max(itemHeight, 1);
    if (size.height() > maximumHeight) {
        // Cuts the height to whole rows and adds the border on top: rows of 20, a maximum of 150
        // and a border of 1 give 20 * 7 + 2 = 142. A negative maximum counts as 0.
        size.setHeight(h * (std::max(maximumHeight, 0) / h) + 2 * border.height());
        // Rows were cut off, so a scroll bar is needed and gets its own width instead of covering
        // the cells.
        size.setWidth(size.width() + scrollBarWidth);
    }
    // Applied after the maximum, so the minimum wins when the two conflict.
    if (size.height() < minimumHeight)
        size.setHeight(minimumHeight);
    if (size.width() < cellWidth)
        size.setWidth(cellWidth);
    return size;
}

int FontRowHeight(const QFont& font)
{
    return QFontMetrics(font).height() + 2 * Application::DpiHelper::ToDevice(1);
}

void FitRowsToFont(ListBox& list, int requested)
{
    RowFitter* fitter = nullptr;
    // Reusing an existing fitter keeps a single filter per list however often this is called; two
    // would compete with different requested heights. RowFitter has no Q_OBJECT macro, hence
    // dynamic_cast.
    for (QObject* child : list.children())
        if ((fitter = dynamic_cast<RowFitter*>(child)))
            break;
    if (!fitter)
        fitter = new RowFitter(&list);
    fitter->Fit(requested);
}

} // namespace DropDownFormDetail

DropDownForm::DropDownForm(QWidget* owner) : QWidget(owner, Qt::Tool | Qt::FramelessWindowHint)
{
    // A closed drop-down is done with; nothing keeps it.
    setAttribute(Qt::WA_DeleteOnClose);
    // An open or closing pop-up does not count when Qt decides whether the last window has closed.
    setAttribute(Qt::WA_QuitOnClose, false);
    setWindowTitle(QString());
    Application::DpiHelper::SetupDefaultFont(this);
    const QSize b = FrameBorderSize();
    setContentsMargins(b.width(), b.height(), b.width(), b.height());
}

DropDownForm::~DropDownForm()
{
    // The filter's handler calls back into this form, so it has to leave the application before
    // the members go. After a normal close it is already off and this does nothing.
    setKeyFilter(false);
    // Destroyed while open (its owner went away): no report, but never leave
    // a dangling registration behind.
    unregister();
}

void DropDownForm::Show(QWidget* owner)
{
    if (closed_)
        return;
    // Changing the parent hides a widget and resets its position, so the placement made beforehand
    // is saved and restored. The flags are passed along because the form would otherwise become an
    // embedded child instead of a window.
    if (owner != parentWidget()) {
        const QRect bounds = geometry();
        setParent(owner, windowFlags());
        setGeometry(bounds);
    }
    if (!openerButton_ && owner)
        SetOpenerButton(owner, owner->rect());
    // showEvent runs inside this call, so OnShown has finished before the form is activated.
    show();
    raise();
    activateWindow();
    // The first control in tab order takes the keyboard.
    for (QWidget* w = nextInFocusChain(); w && w != this; w = w->nextInFocusChain()) {
        if (w->window() == this && w->isEnabled() && w->isVisibleTo(this) && (w->focusPolicy() & Qt::TabFocus)) {
            w->setFocus(Qt::ActiveWindowFocusReason);
            return;
        }
    }
    // No child can take the focus, so the form does, and keys still arrive in this window.
    setFocus(Qt::ActiveWindowFocusReason);
}

void DropDownForm::SetOpenerButton(QWidget* opener, const QRect& area)
{
    openerButton_ = opener;
    openerButtonArea_ = area;
}

bool DropDownForm::IsOpenerButtonAt(const QWidget* widget, const QPoint& globalPos) const
{
    QWidget* opener = openerButton_;
    // A press on a child of the opener counts too; the point is then checked in the opener's
    // coordinates, in which the area is given.
    if (!opener || !widget || !(widget == opener || opener->isAncestorOf(widget)))
        return false;
    return openerButtonArea_.contains(opener->mapFromGlobal(globalPos));
}

void DropDownForm::Dismiss(QWidget* target)
{
    if (closed_)
        return;
    // Both values are set before close(), because restoreActivation reads them during that call.
    dismissed_ = true;
    dismissTarget_ = target;
    close();
}

void DropDownForm::SetFormBorderStyle(BorderStyle style)
{
    if (borderStyle_ == style)
        return;
    // Measured before the style changes, so the frame grows outwards and the content keeps its
    // size: a 200 by 100 client area with a frame of 4 makes a window of 208 by 108.
    const QSize client = ClientRectangle().size();
    borderStyle_ = style;
    const QSize b = FrameBorderSize();
    setContentsMargins(b.width(), b.height(), b.width(), b.height());
    SetClientSize(client);
    update();
}

QSize DropDownForm::FrameBorderSize() const
{
    switch (borderStyle_) {
    case BorderStyle::None:
        return QSize(0, 0);
    case BorderStyle::SizableToolWindow:
        return QSize(sizableFrameWidth(), sizableFrameWidth());
    case BorderStyle::FixedToolWindow:
        break;
    }
    return Platform::SystemInformation::BorderSize();
}

QRect DropDownForm::ClientRectangle() const
{
    // Correct only while the contents margins equal FrameBorderSize(), so whatever changes the
    // border style must update the margins too.
    return contentsRect();
}

void DropDownForm::SetClientSize(const QSize& size)
{
    const QSize b = FrameBorderSize();
    resize(size.width() + 2 * b.width(), size.height() + 2 * b.height());
}

void DropDownForm::OnShown()
{
    Application::FormManager::AddDropDown(this);
}

void DropDownForm::OnClosed()
{
    // A handler of Closed may delete the form; the destructor has then unregistered it already.
    QPointer<DropDownForm> self(this);
    emit Closed();
    if (self)
        unregister();
}

bool DropDownForm::ProcessDialogKey(QKeyEvent& e)
{
    if (e.key() == Qt::Key_Escape && e.modifiers() == Qt::NoModifier) {
        close();
        return true;
    }
    return false;
}

void DropDownForm::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // A window can receive more than one show event; only the first registers it.
    if (shown_ || closed_)
        return;
    shown_ = true;
    setKeyFilter(true);
    OnShown();
}

void DropDownForm::closeEvent(QCloseEvent* event)
{
    event->accept();
    if (closed_)
        return;
    // Set before anything else runs, so a close() or Dismiss() called from a handler returns early
    // and OnClosed is not repeated.
    closed_ = true;
    setKeyFilter(false);
    // Hidden before anyone hears of it, as a closed window is.
    const bool wasActive = isActiveWindow();
    // The active state is read before hiding because a hidden window is no longer active. Hiding
    // can itself trigger code that destroys the form.
    QPointer<DropDownForm> self(this);
    hide();
    if (!self)
        return;
    // The keyboard's return may run the opener's focus handling.
    if (wasActive)
        restoreActivation();
    if (self)
        OnClosed();
}

void DropDownForm::restoreActivation()
{
    QWidget* opener = parentWidget();
    if (!opener)
        return;
    QWidget* window = opener->window();
    // A dismissal toward another window (or application) leaves the
    // activation there.
    if (dismissed_ && dismissTarget_ != window)
        return;
    if (!window->isVisible())
        return;
    // The window's focus widget gets the keyboard back; when that one can no
    // longer take it (a value box's editor is hidden once its editing ends),
    // the opener does.
    QWidget* focus = window->focusWidget();
    if ((!focus || !focus->isVisible() || !focus->isEnabled()) && opener->isEnabled()
        && opener->focusPolicy() != Qt::NoFocus)
        opener->setFocus(Qt::PopupFocusReason);
    // Comes last, so that the window already has the right focus widget when it becomes active.
    window->activateWindow();
}

void DropDownForm::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), Platform::SystemColors::Control());
    if (borderStyle_ == BorderStyle::None)
        return;
    // The frame without caption: a thin line round the window (a sizable
    // frame keeps a wider grip inside it).
    const QSize b = Platform::SystemInformation::BorderSize();
    const QColor frame = Platform::SystemColors::WindowFrame();
    p.fillRect(QRect(0, 0, width(), b.height()), frame);
    p.fillRect(QRect(0, height() - b.height(), width(), b.height()), frame);
    p.fillRect(QRect(0, 0, b.width(), height()), frame);
    p.fillRect(QRect(width() - b.width(), 0, b.width(), height()), frame);
}

Qt::Edges DropDownForm::resizeEdgesAt(const QPoint& pos) const
{
    Qt::Edges edges;
    if (borderStyle_ != BorderStyle::SizableToolWindow)
        return edges;
    const int grip = sizableFrameWidth();
    // The two axes are tested separately, so a corner yields two edges: with a grip of 4, the
    // point (1, 1) gives left and top.
    if (pos.x() < grip)
        edges |= Qt::LeftEdge;
    else if (pos.x() >= width() - grip)
        edges |= Qt::RightEdge;
    if (pos.y() < grip)
        edges |= Qt::TopEdge;
    else if (pos.y() >= height() - grip)
        edges |= Qt::BottomEdge;
    return edges;
}

void DropDownForm::mousePressEvent(QMouseEvent* event)
{
    const Qt::Edges edges
        = event->button() == Qt::LeftButton ? resizeEdgesAt(event->position().toPoint()) : Qt::Edges();
    if (!edges) {
        QWidget::mousePressEvent(event);
        return;
    }
    // When the window system takes over the drag, resizeEdges_ stays empty and the move handler
    // does no resizing of its own.
    if (windowHandle() && windowHandle()->startSystemResize(edges))
        return;
    resizeEdges_ = edges;
    // Every move is measured from this global point and the starting geometry, so rounding does
    // not add up and the form's own movement does not distort the distance.
    resizeStart_ = event->globalPosition().toPoint();
    resizeStartGeometry_ = geometry();
}

void DropDownForm::mouseMoveEvent(QMouseEvent* event)
{
    if (!resizeEdges_) {
        const Qt::Edges edges = resizeEdgesAt(event->position().toPoint());
        if ((edges & (Qt::LeftEdge | Qt::RightEdge)) && (edges & (Qt::TopEdge | Qt::BottomEdge)))
            setCursor((edges == (Qt::LeftEdge | Qt::TopEdge) || edges == (Qt::RightEdge | Qt::BottomEdge))
                    ? Qt::SizeFDiagCursor
                    : Qt::SizeBDiagCursor);
        else if (edges & (Qt::LeftEdge | Qt::RightEdge))
            setCursor(Qt::SizeHorCursor);
        else if (edges)
            setCursor(Qt::SizeVerCursor);
        else
            unsetCursor();
        QWidget::mouseMoveEvent(event);
        return;
    }
    const QPoint d = event->globalPosition().toPoint() - resizeStart_;
    QRect g = resizeStartGeometry_;
    // Never smaller than two grips, so that opposite edges can still be told apart.
    const QSize minimum = minimumSize().expandedTo(QSize(2 * sizableFrameWidth(), 2 * sizableFrameWidth()));
    // setLeft keeps the right edge in place, so the left edge must stop where the minimum width is
    // reached. With x 100, width 200 and a minimum of 50 it stops at 250, even if the pointer has
    // moved 180 to the right. The top edge works the same way.
    if (resizeEdges_ & Qt::LeftEdge)
        g.setLeft(std::min(g.left() + d.x(), g.x() + g.width() - minimum.width()));
    if (resizeEdges_ & Qt::RightEdge)
        g.setWidth(std::max(g.width() + d.x(), minimum.width()));
    if (resizeEdges_ & Qt::TopEdge)
        g.setTop(std::min(g.top() + d.y(), g.y() + g.height() - minimum.height()));
    if (resizeEdges_ & Qt::BottomEdge)
        g.setHeight(std::max(g.height() + d.y(), minimum.height()));
    setGeometry(g);
}

void DropDownForm::mouseReleaseEvent(QMouseEvent* event)
{
    if (resizeEdges_ && event->button() == Qt::LeftButton) {
        resizeEdges_ = {};
        return;
    }
    QWidget::mouseReleaseEvent(event);
}

bool DropDownForm::dialogKeyEvent(QObject* watched, QEvent* event)
{
    if (closed_)
        return false;
    auto* widget = qobject_cast<QWidget*>(watched);
    // The application filter sees keys for every object, including window handles and other
    // windows; these pass through untouched.
    if (!widget || widget->window() != this)
        return false;
    // Only at the first delivery (the focus widget); the same event passed
    // on to the parents must not be processed twice.
    QWidget* focus = QApplication::focusWidget();
    if (focus && focus->window() == this && widget != focus)
        return false;
    auto* key = static_cast<QKeyEvent*>(event);
    if (!isDialogKey(key->key()))
        return false;
    // The handler may close (and so destroy) the form: touch no member after it.
    const bool handled = ProcessDialogKey(*key);
    if (handled)
        key->accept();
    return handled;
}

void DropDownForm::setKeyFilter(bool on)
{
    // Does nothing when the filter is already in the wanted state, so closing and destruction can
    // both switch it off, or when no application object exists.
    if (on == (keyFilter_ != nullptr) || !qApp)
        return;
    if (on) {
        keyFilter_ = new DialogKeyFilter(
            [this](QObject* watched, QEvent* event) { return dialogKeyEvent(watched, event); }, this);
        qApp->installEventFilter(keyFilter_);
    } else {
        qApp->removeEventFilter(keyFilter_);
        // Not deleted here: the filter may be the caller (a key that closed
        // the form); it goes with the form.
        keyFilter_ = nullptr;
    }
}

void DropDownForm::unregister()
{
    // OnClosed and the destructor both come here, and a form that was never shown was not
    // registered, hence the check.
    if (Application::FormManager::IsRegistered(this))
        Application::FormManager::Remove(this);
}

} // namespace Orvane::Forms::Controls
