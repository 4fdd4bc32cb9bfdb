/*
 * Divides a widget into two panels with a movable splitter and keeps the division when the widget
 * is resized, scaled or nested in another. splitterDistance holds the wanted length, and
 * SplitterDistance() fits it to the room on each read. Setting a distance or limit runs
 * UpdateFixedParameter, which records what a resize must preserve, and then LayoutPanels. A resize
 * goes the other way: PerformLayout derives the distance from that record before placing the
 * panels. Nested containers are found among the panels' children for docking, borders and scaling.
 */
#include "Forms/Controls/panels/SplitContainer.h"
#include "Forms/Controls/panels/PanelAccessibleDetail.h"

#include "Forms/ControlPaint.h"
#include "host/Services.h"
#include "platform/Geometry.h"
#include "platform/SystemColors.h"

#include <QKeyEvent>
#include <QLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace Orvane::Forms::Controls {

namespace {

using Orvane::Application::Windows;
using Orvane::Platform::RoundHalfEvenToInt;

// Rounds a stored length for the integer properties; values beyond the
// int range (a huge scale) saturate instead of overflowing.
int RoundLength(double value)
{
    // Clamping would let a NaN through, and converting that to int is undefined.
    if (!std::isfinite(value))
        return 0;
    // With a bound of 1e9 the sum of two rounded lengths is at most 2e9, which still fits a 32-bit
    // int.
    return RoundHalfEvenToInt(std::clamp(value, -1e9, 1e9));
}

int ScaleInt(int value, double factor)
{
    return RoundLength(value * factor);
}

// The cursor over the splitter: a bar that moves sideways or up and down.
QCursor SplitCursor(SplitContainer::Orientation orientation)
{
    return QCursor(orientation == SplitContainer::Orientation::Vertical ? Qt::SplitHCursor : Qt::SplitVCursor);
}

} // namespace

SplitterPanel::SplitterPanel(QWidget* parent) : QFrame(parent)
{
    setFrameShape(QFrame::NoFrame);
}

SplitContainer::SplitContainer(QWidget* parent) : QWidget(parent)
{
    PanelAccessibleDetail::InstallAccessibleFactory();
    panel1 = new SplitterPanel(this);
    panel1->setObjectName(QStringLiteral("Panel1"));
    panel2 = new SplitterPanel(this);
    panel2->setObjectName(QStringLiteral("Panel2"));
    // The pointer entering a panel has left the splitter.
    panel1->installEventFilter(this);
    panel2->installEventFilter(this);
    setFocusPolicy(Qt::StrongFocus);
    // Without tracking, moves arrive only while a button is held, and mouseMoveEvent could not
    // show the split cursor on hover.
    setMouseTracking(true);
    resize(sizeHint());
    // The first resize event computes the distance back from this record, so it has to be taken
    // from the initial distance beforehand.
    UpdateFixedParameter();
    LayoutPanels();
}

SplitContainer::~SplitContainer() = default;

QSize SplitContainer::sizeHint() const
{
    return QSize(150, 100);
}

int SplitContainer::Extent() const
{
    // The length being divided: a vertical splitter bar shares out the width, a horizontal one the
    // height.
    return orientation == Orientation::Vertical ? width() : height();
}

int SplitContainer::Panel1MinSize() const
{
    return RoundLength(panel1MinSize);
}

int SplitContainer::Panel2MinSize() const
{
    return RoundLength(panel2MinSize);
}

int SplitContainer::SplitterWidth() const
{
    return RoundLength(splitterWidth);
}

int SplitContainer::SplitterDistanceInternal() const
{
    return RoundLength(splitterDistance);
}

int SplitContainer::SplitterDistance() const
{
    // Fits the wanted distance between the two minimum sizes. With an extent of 150, a panel 2
    // minimum of 25 and a splitter of 4, a wanted 140 gives 125 - 4 = 121. The upper limit is
    // applied last, so in a container too small for both minimums panel 2's wins, and the result
    // can fall below panel 1's minimum or even below zero.
    int d = std::max(RoundLength(splitterDistance), Panel1MinSize());
    const int limit = Extent() - Panel2MinSize();
    if (SplitterWidth() + d > limit)
        d = limit - SplitterWidth();
    return d;
}

void SplitContainer::SetPanel1MinSize(int value)
{
    panel1MinSize = std::max(value, 0);
    // A new minimum can move the effective distance, so the record is taken again; otherwise the
    // next resize would work from the old one.
    UpdateFixedParameter();
    LayoutPanels();
}

void SplitContainer::SetPanel2MinSize(int value)
{
    panel2MinSize = std::max(value, 0);
    UpdateFixedParameter();
    LayoutPanels();
}

void SplitContainer::SetSplitterWidth(int value)
{
    // Zero or less becomes one pixel, so a strip remains that the pointer can hit.
    splitterWidth = std::max(value, 1);
    UpdateFixedParameter();
    LayoutPanels();
}

void SplitContainer::SetSplitterDistance(int value)
{
    // Stored as given, even outside the limits, since reading it applies them. The next
    // PerformLayout with both panels open may replace it with the distance derived from the
    // record.
    splitterDistance = value;
    UpdateFixedParameter();
    LayoutPanels();
}

QRect SplitContainer::SplitterRectangle() const
{
    if (orientation == Orientation::Vertical)
        return QRect(SplitterDistance(), 0, SplitterWidth(), height());
    return QRect(0, SplitterDistance(), width(), SplitterWidth());
}

void SplitContainer::SetFixedPanel(FixedPanel value)
{
    fixedPanel = value;
    UpdateFixedParameter();
}

// Records, from the fitted distance, what a resize must keep: panel 1's length, panel 2's length
// or the share of panel 1. With an extent of 150, a splitter of 4 and a distance of 73, these are
// 73, 150 - 73 - 4 = 73 and 73 / 146 = 0.5.
void SplitContainer::UpdateFixedParameter()
{
    const int extent = Extent();
    switch (fixedPanel) {
    case FixedPanel::Panel1:
        fixedPanelSize = SplitterDistance();
        break;
    case FixedPanel::Panel2:
        // A container with no room yet (not sized) has no panel 2 to keep.
        if (extent - SplitterWidth() > 0)
            fixedPanelSize = extent - SplitterDistance() - SplitterWidth();
        break;
    case FixedPanel::None: {
        // The share is taken of the room without the splitter. With no room the former ratio
        // stays, which also avoids a division by zero.
        const int room = extent - SplitterWidth();
        if (room > 0)
            fixedRatio = static_cast<double>(SplitterDistance()) / room;
        break;
    }
    }
}

// The inverse of UpdateFixedParameter: a ratio of 0.5 in an extent of 204 with a splitter of 4
// gives 0.5 * 200 = 100. The record itself is not touched, so a container squeezed for a while
// returns to its old division when it grows back.
void SplitContainer::DistanceFromFixedParameter()
{
    const int room = Extent() - SplitterWidth();
    switch (fixedPanel) {
    case FixedPanel::Panel1:
        splitterDistance = fixedPanelSize;
        break;
    case FixedPanel::Panel2:
        if (room > 0)
            splitterDistance = room - fixedPanelSize;
        break;
    case FixedPanel::None:
        if (room > 0)
            splitterDistance = fixedRatio * room;
        break;
    }
}

void SplitContainer::LayoutPanels()
{
    const QRect client = rect();
    QRect bounds1;
    QRect bounds2;
    const bool both = !panel1Collapsed && !panel2Collapsed;
    if (panel1Collapsed && !panel2Collapsed) {
        bounds2 = client;
    } else if (panel2Collapsed && !panel1Collapsed) {
        bounds1 = client;
    } else {
        // SplitterDistance() can be negative in a container with too little room.
        const int d = std::max(SplitterDistance(), 0);
        const int w = SplitterWidth();
        if (orientation == Orientation::Vertical) {
            bounds1 = QRect(0, 0, d, client.height());
            bounds2 = QRect(d + w, 0, std::max(client.width() - d - w, 0), client.height());
        } else {
            bounds1 = QRect(0, 0, client.width(), d);
            bounds2 = QRect(0, d + w, client.width(), std::max(client.height() - d - w, 0));
        }
    }
    // A collapsed panel is hidden and keeps its last bounds; the other one has been given the
    // whole client area.
    if (!panel1Collapsed && panel1->geometry() != bounds1)
        panel1->setGeometry(bounds1);
    if (!panel2Collapsed && panel2->geometry() != bounds2)
        panel2->setGeometry(bounds2);
    // Nested containers follow their panel at once (a hidden panel sends its
    // resize only when it is shown).
    for (SplitterPanel* panel : { panel1, panel2 }) {
        for (QObject* child : panel->children()) {
            auto* nested = qobject_cast<SplitContainer*>(child);
            if (nested && nested->dock != DockStyle::None)
                nested->ApplyDock();
        }
    }
    if (both)
        RepaintSplitter();
}

void SplitContainer::PerformLayout()
{
    // ScaleTree changes bounds while its lengths are only partly scaled. A layout caused by such a
    // resize is dropped here and made up for in LayoutScaled.
    if (layoutSuspended > 0)
        return;
    layoutPending = false;
    // Borders come first: a panel's frame narrows its contents rectangle, and LayoutPanels docks
    // nested containers to that rectangle.
    ApplyBorderRule(borderStyle);
    // With one panel collapsed the stored distance is left alone, so it is still there when
    // SetCollapsed opens both panels again.
    if (!panel1Collapsed && !panel2Collapsed)
        DistanceFromFixedParameter();
    LayoutPanels();
    RepaintSplitter();
}

void SplitContainer::SetPanelBorder(SplitterPanel* panel, BorderStyle style)
{
    int frameStyle = QFrame::NoFrame;
    int lineWidth = 1;
    switch (style) {
    case BorderStyle::None:
        break;
    case BorderStyle::FixedSingle:
        frameStyle = QFrame::Box | QFrame::Plain;
        break;
    case BorderStyle::Fixed3D:
        frameStyle = QFrame::Panel | QFrame::Sunken;
        lineWidth = 2;
        break;
    }
    // Every layout pass applies the rule: change only what differs, so the
    // panels are not relaid for nothing.
    if (panel->frameStyle() != frameStyle)
        panel->setFrameStyle(frameStyle);
    if (panel->lineWidth() != lineWidth)
        panel->setLineWidth(lineWidth);
}

// Gives each panel the border unless a nested container of the same style fills it. In that case
// the panel goes without and the nested container's panels carry the border, so two frames never
// lie directly around each other. The recursion passes the outermost style down through as many
// levels as match.
void SplitContainer::ApplyBorderRule(BorderStyle reference)
{
    for (SplitterPanel* panel : { panel1, panel2 }) {
        SplitContainer* nested = nullptr;
        for (QObject* child : panel->children()) {
            auto* candidate = qobject_cast<SplitContainer*>(child);
            // A nested container of another style, or one docked other than Fill, does not match:
            // our panel keeps its border and the nested container's panels are not touched from
            // here.
            if (candidate && candidate->dock == DockStyle::Fill && candidate->borderStyle == reference) {
                nested = candidate;
                break;
            }
        }
        if (nested) {
            SetPanelBorder(panel, BorderStyle::None);
            nested->ApplyBorderRule(reference);
        } else {
            SetPanelBorder(panel, reference);
        }
    }
}

// Shared by both collapse setters, which pass the flags and panels in their own order. The flags
// are references, so the members themselves change.
void SplitContainer::SetCollapsed(bool& flag, bool& other, SplitterPanel* panel, SplitterPanel* otherPanel, bool value)
{
    Windows::SuspendDrawing(this);
    flag = value;
    panel->setVisible(!value);
    // Both panels may not be collapsed at once: collapsing the second one opens the first again.
    if (flag && other) {
        other = false;
        otherPanel->setVisible(true);
    }
    // The container may have been resized while a panel was collapsed, so the distance is measured
    // against the present extent. With a panel still collapsed the record must stay as it was.
    if (!panel1Collapsed && !panel2Collapsed)
        UpdateFixedParameter();
    LayoutPanels();
    Windows::ResumeDrawing(this, false);
}

void SplitContainer::SetPanel1Collapsed(bool value)
{
    SetCollapsed(panel1Collapsed, panel2Collapsed, panel1, panel2, value);
}

void SplitContainer::SetPanel2Collapsed(bool value)
{
    SetCollapsed(panel2Collapsed, panel1Collapsed, panel2, panel1, value);
}

void SplitContainer::SetOrientation(Orientation value)
{
    if (value == orientation)
        return;
    orientation = value;
    // The distance keeps its number but now runs along the other axis, so the record has to be
    // taken against the new extent.
    UpdateFixedParameter();
    LayoutPanels();
    update();
}

void SplitContainer::SetBorderStyle(BorderStyle value)
{
    if (value == borderStyle)
        return;
    borderStyle = value;
    // An enclosing container decides about our panels' borders when we fill
    // one of its panels; otherwise we do.
    auto* outer = parentWidget() ? qobject_cast<SplitContainer*>(parentWidget()->parentWidget()) : nullptr;
    // The outer pass can change the frame and the bounds around this container, so it runs before
    // our own layout.
    if (outer)
        outer->PerformLayout();
    PerformLayout();
}

void SplitContainer::SetIsSplitterFixed(bool value)
{
    isSplitterFixed = value;
    // A running drag is not checked against the flag on each move, so it has to be ended here,
    // together with the hover cursor.
    if (value) {
        RestoreCursor();
        StopDragging();
    }
}

void SplitContainer::SetSplitterIncrement(int value)
{
    splitterIncrement = std::max(value, 1);
}

void SplitContainer::SetDock(DockStyle value)
{
    if (value == dock)
        return;
    dock = value;
    // WatchParent reads dock to decide whether to install the filter, so the new value has to be
    // stored first.
    WatchParent(parentWidget());
    DockChanged();
}

void SplitContainer::DockChanged()
{
    ApplyDock();
    QWidget* parent = parentWidget();
    // A panel lies between a nested container and the one enclosing it, hence the parent's parent.
    auto* outer = parent ? qobject_cast<SplitContainer*>(parent->parentWidget()) : nullptr;
    // Only a child docked with Fill takes over a panel's border, so a change of docking can move
    // the border from one level to the other.
    if (outer && (parent == outer->panel1 || parent == outer->panel2))
        outer->ApplyBorderRule(outer->borderStyle);
    PerformLayout();
}

// Keeps the event filter on one parent at a time. The old parent is released first, or its resizes
// would go on reaching this container after a move.
void SplitContainer::WatchParent(QWidget* parent)
{
    if (watchedParent == parent)
        return;
    if (watchedParent)
        watchedParent->removeEventFilter(this);
    watchedParent = nullptr;
    if (parent && dock != DockStyle::None) {
        watchedParent = parent;
        parent->installEventFilter(this);
    }
}

void SplitContainer::ApplyDock()
{
    QWidget* parent = parentWidget();
    if (dock == DockStyle::None || !parent)
        return;
    // The contents rectangle leaves out the panel's frame, so a docked container does not cover
    // the border.
    const QRect area = parent->contentsRect();
    QRect bounds = geometry();
    switch (dock) {
    case DockStyle::None:
        break;
    case DockStyle::Top:
        // Docking to an edge keeps the size across it: Top and Bottom keep the height, Left and
        // Right the width. Only Fill takes both from the parent.
        bounds = QRect(area.x(), area.y(), area.width(), height());
        break;
    case DockStyle::Bottom:
        bounds = QRect(area.x(), Platform::Bottom(area) - height(), area.width(), height());
        break;
    case DockStyle::Left:
        bounds = QRect(area.x(), area.y(), width(), area.height());
        break;
    case DockStyle::Right:
        bounds = QRect(Platform::Right(area) - width(), area.y(), width(), area.height());
        break;
    case DockStyle::Fill:
        bounds = area;
        break;
    }
    // Unchanged bounds end the chain here. A layout docks the nested containers, whose own layouts
    // dock the next level, and nothing more is done where the bounds already fit.
    if (geometry() == bounds)
        return;
    setGeometry(bounds);
    // A shown container lays itself out on its resize; a hidden one gets
    // that resize only when it is shown.
    if (!isVisible())
        PerformLayout();
}

void SplitContainer::Scale(const QSizeF& factor)
{
    const double fx = factor.width();
    const double fy = factor.height();
    // The factors multiply stored lengths for good: after a zero, no later factor could bring them
    // back. One bad factor therefore cancels both.
    if (!std::isfinite(fx) || !std::isfinite(fy) || fx <= 0 || fy <= 0)
        return;
    ScaleTree(fx, fy);
    // One layout pass from the outside in: laying out the innermost first
    // would be undone whenever a rounded, scaled bound differs from the one
    // its panel docks it to, relaying every level below again.
    LayoutScaled();
}

void SplitContainer::ScaleTree(double fx, double fy)
{
    // Held for the whole walk, so that resize events from the new bounds do not lay out the panels
    // before their contents are scaled.
    ++layoutSuspended;
    const QRect g = geometry();
    setGeometry(ScaleInt(g.x(), fx), ScaleInt(g.y(), fy), ScaleInt(g.width(), fx), ScaleInt(g.height(), fy));
    for (SplitterPanel* panel : { panel1, panel2 }) {
        for (QObject* child : panel->children()) {
            if (auto* nested = qobject_cast<SplitContainer*>(child)) {
                // A nested container scales its own bounds and contents. Of the other widgets only
                // direct children of the panel are scaled here, not what lies inside them. The
                // panels' own bounds are left to the layout pass.
                nested->ScaleTree(fx, fy);
            } else if (auto* widget = qobject_cast<QWidget*>(child); widget && !widget->isWindow()) {
                const QRect c = widget->geometry();
                widget->setGeometry(
                    ScaleInt(c.x(), fx), ScaleInt(c.y(), fy), ScaleInt(c.width(), fx), ScaleInt(c.height(), fy));
            }
        }
    }
    // Comes after setGeometry, because it ends in UpdateFixedParameter, which has to compare the
    // scaled distance with the scaled extent.
    ScaleControl(QSizeF(fx, fy));
    --layoutSuspended;
    layoutPending = true;
}

void SplitContainer::LayoutScaled()
{
    // A docked container keeps its scaled bounds until its parent, scaled in
    // the same pass, docks it again; docking it to new bounds lays it out.
    if (layoutPending)
        PerformLayout();
    for (SplitterPanel* panel : { panel1, panel2 }) {
        for (QObject* child : panel->children()) {
            if (auto* nested = qobject_cast<SplitContainer*>(child))
                nested->LayoutScaled();
        }
    }
}

void SplitContainer::ScaleControl(const QSizeF& factor)
{
    // Only the factor along the divided axis counts. The products are stored unrounded: a length
    // of 5 scaled twice by 1.5 is 11.25 and reads 11, while rounding in between would give 8 and
    // then 12.
    const double f = orientation == Orientation::Vertical ? factor.width() : factor.height();
    panel1MinSize *= f;
    panel2MinSize *= f;
    splitterWidth *= f;
    splitterDistance *= f;
    UpdateFixedParameter();
}

void SplitContainer::RepaintSplitter()
{
    update(SplitterRectangle());
}

void SplitContainer::paintEvent(QPaintEvent* event)
{
    QWidget::paintEvent(event);
    if (panel1Collapsed || panel2Collapsed)
        return;
    // savedCursor doubles as the hover mark: it is set exactly while the split cursor is shown.
    // The border thus appears on a drag, on focus or on hover.
    if (splitterPressed || hasFocus() || savedCursor) {
        QPainter painter(this);
        ControlPaint::DrawIconButtonBorder(painter, SplitterRectangle(), Platform::SystemColors::ControlDark());
    }
}

void SplitContainer::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // A plain LayoutPanels would keep the old distance; PerformLayout first derives it anew for
    // the new extent.
    PerformLayout();
}

void SplitContainer::RestoreCursor()
{
    if (!savedCursor)
        return;
    // If the widget had no cursor of its own, setting the saved copy would pin it. Unsetting lets
    // the widget follow its parent's cursor again.
    if (savedCursorWasSet)
        setCursor(*savedCursor);
    else
        unsetCursor();
    savedCursor.reset();
}

void SplitContainer::StopDragging()
{
    if (!splitterPressed)
        return;
    splitterPressed = false;
    RepaintSplitter();
}

void SplitContainer::mousePressEvent(QMouseEvent* event)
{
    QWidget::mousePressEvent(event);
    const QPoint p = event->position().toPoint();
    if (event->button() == Qt::LeftButton && !isSplitterFixed && !panel1Collapsed && !panel2Collapsed
        && SplitterRectangle().contains(p)) {
        splitterPressed = true;
        // Starts from the fitted distance, so the splitter does not jump on the first move when
        // the stored value lies outside the limits.
        movingDistance = SplitterDistance();
        lastMousePoint = p;
        RepaintSplitter();
    }
}

void SplitContainer::mouseMoveEvent(QMouseEvent* event)
{
    QWidget::mouseMoveEvent(event);
    const QPoint p = event->position().toPoint();
    if (!splitterPressed) {
        const bool over = !isSplitterFixed && !panel1Collapsed && !panel2Collapsed && SplitterRectangle().contains(p);
        if (over) {
            // Saved only on the way in; a second move over the splitter would otherwise save the
            // split cursor as the one to go back to.
            if (!savedCursor) {
                savedCursor = cursor();
                savedCursorWasSet = testAttribute(Qt::WA_SetCursor);
                setCursor(SplitCursor(orientation));
                RepaintSplitter();
            }
        } else if (savedCursor) {
            RestoreCursor();
            RepaintSplitter();
        }
        return;
    }
    if (p == lastMousePoint)
        return;
    // The running sum is not clamped, so the splitter stays with the pointer. From a distance of
    // 20, a move of 50 to the left gives -30 and a distance of 0; the pointer has to come back 30
    // before the splitter leaves the edge.
    movingDistance += orientation == Orientation::Vertical ? p.x() - lastMousePoint.x() : p.y() - lastMousePoint.y();
    lastMousePoint = p;
    const int distance = std::max(movingDistance, 0);
    if (DisableSuspendDrawing) {
        SetSplitterDistance(distance);
        repaint();
    } else {
        Windows::SuspendDrawing(this);
        SetSplitterDistance(distance);
        Windows::ResumeDrawing(this, true);
    }
}

void SplitContainer::mouseReleaseEvent(QMouseEvent* event)
{
    QWidget::mouseReleaseEvent(event);
    splitterPressed = false;
    RepaintSplitter();
}

void SplitContainer::leaveEvent(QEvent* event)
{
    QWidget::leaveEvent(event);
    RestoreCursor();
    // This only schedules a repaint, so the painting later sees splitterPressed as cleared below.
    RepaintSplitter();
    splitterPressed = false;
}

void SplitContainer::MoveSplitterBy(int delta)
{
    Windows::SuspendDrawing(this);
    // Steps from the fitted distance, so presses at a limit do not add up. With a limit of 121 and
    // an increment of 5, 126 is stored but read as 121, and the next step back gives 116.
    SetSplitterDistance(std::max(SplitterDistance() + delta, 0));
    Windows::ResumeDrawing(this, true);
}

void SplitContainer::keyPressEvent(QKeyEvent* event)
{
    // These keys end a drag and leave the splitter at the distance reached, Escape included.
    if (splitterPressed
        && (event->key() == Qt::Key_Escape || event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)) {
        splitterPressed = false;
        if (QWidget::mouseGrabber() == this)
            releaseMouse();
        RepaintSplitter();
        event->accept();
        return;
    }
    // A fixed splitter does not move from the keyboard either.
    if (!isSplitterFixed) {
        // Both pairs of arrow keys work in either orientation: Left and Up shrink panel 1, Right
        // and Down enlarge it.
        switch (event->key()) {
        case Qt::Key_Left:
        case Qt::Key_Up:
            MoveSplitterBy(-splitterIncrement);
            event->accept();
            return;
        case Qt::Key_Right:
        case Qt::Key_Down:
            MoveSplitterBy(splitterIncrement);
            event->accept();
            return;
        default:
            break;
        }
    }
    QWidget::keyPressEvent(event);
}

void SplitContainer::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    // The border painted around the splitter depends on the focus, so gaining it needs a repaint,
    // as does losing it.
    RepaintSplitter();
}

void SplitContainer::focusOutEvent(QFocusEvent* event)
{
    QWidget::focusOutEvent(event);
    RepaintSplitter();
}

bool SplitContainer::eventFilter(QObject* watched, QEvent* event)
{
    // Moving onto a child widget sends its parent no Leave event, so the hover is ended here.
    // During a drag the cursor stays as it is.
    if ((watched == panel1 || watched == panel2) && event->type() == QEvent::Enter && savedCursor && !splitterPressed) {
        RestoreCursor();
        RepaintSplitter();
    } else if (watched == watchedParent && event->type() == QEvent::Resize) {
        ApplyDock();
    }
    // The events are only observed; passing them to the base lets the panels and the parent handle
    // them as usual.
    return QWidget::eventFilter(watched, event);
}

void SplitContainer::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::ParentChange) {
        // Moves the filter to the new parent before docking, so that its later resizes are
        // followed too.
        WatchParent(parentWidget());
        if (dock != DockStyle::None)
            DockChanged();
    }
}

// Puts the page into the first panel without one, panel 1 before panel 2, and returns false for
// null or when both are taken. Adding it to the layout makes the panel the page's parent, and so
// its owner.
bool SplitContainer::AddPage(QWidget* page)
{
    if (!page)
        return false;
    for (SplitterPanel* panel : { panel1, panel2 }) {
        if (Page(panel == panel1 ? 0 : 1))
            continue;
        QLayout* layout = panel->layout();
        if (!layout) {
            layout = new QVBoxLayout(panel);
            layout->setContentsMargins(0, 0, 0, 0);
            layout->setSpacing(0);
        }
        layout->addWidget(page);
        return true;
    }
    return false;
}

// Finds the first widget in the panel's layout, with 0 for panel 1 and 1 for panel 2; another
// number gives null. A widget that is a child of the panel but not in its layout does not count as
// a page, so AddPage still takes that panel for free.
QWidget* SplitContainer::Page(int panel) const
{
    const SplitterPanel* holder = panel == 0 ? panel1 : panel == 1 ? panel2 : nullptr;
    if (!holder || !holder->layout())
        return nullptr;
    for (int i = 0; i < holder->layout()->count(); ++i)
        if (QWidget* page = holder->layout()->itemAt(i)->widget())
            return page;
    return nullptr;
}

} // namespace Orvane::Forms::Controls
