#include "Forms/Controls/menus/ContextMenuStrip.h"

#include "Forms/Controls/menus/ContextMenuStripRenderer.h"
#include "Forms/Controls/menus/ToolStripSplitMenuItem.h"
#include "host/DpiHelper.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>

namespace Orvane::Forms::Controls {

ContextMenuStrip::ContextMenuStrip(QWidget* parent)
    : QMenu(parent),
      renderer(std::make_unique<ContextMenuStripRenderer>()),
      imageScalingSize(Application::DpiHelper::ToDevice(QSize(16, 16)))
{
    setStyle(renderer.get());
    // The host's UI font, as its forms have, so entries scale with the host.
    Application::DpiHelper::SetupDefaultFont(this);
}

ContextMenuStrip::~ContextMenuStrip()
{
    // The widget does not own its style: hand it back before the renderer goes.
    setStyle(nullptr);
}

void ContextMenuStrip::SetShowCheckMargin(bool value)
{
    showCheckMargin = value;
    RemeasureEntries();
}

void ContextMenuStrip::SetShowImageMargin(bool value)
{
    showImageMargin = value;
    RemeasureEntries();
}

void ContextMenuStrip::RemeasureEntries()
{
    // Entry sizes depend on the margin; the menu measures them again after
    // a style change.
    QEvent change(QEvent::StyleChange);
    QCoreApplication::sendEvent(this, &change);
    update();
}

ToolStripSplitMenuItem* ContextMenuStrip::TrackSplitEntry(const QPoint& pos)
{
    auto* split = qobject_cast<ToolStripSplitMenuItem*>(actionAt(pos));
    if (trackedSplit && trackedSplit != split)
        trackedSplit->OnMouseLeave();
    trackedSplit = split;
    if (split) {
        const QRect entry = actionGeometry(split);
        split->OnMouseMove(pos - entry.topLeft(), entry.size());
    }
    return split;
}

void ContextMenuStrip::mouseMoveEvent(QMouseEvent* event)
{
    TrackSplitEntry(event->position().toPoint());
    QMenu::mouseMoveEvent(event);
}

void ContextMenuStrip::mousePressEvent(QMouseEvent* event)
{
    pressedInside = rect().contains(event->position().toPoint());
    if (!pressedInside && opener && opener->isVisible()
        && QRect(opener->mapToGlobal(QPoint(0, 0)), opener->size()).contains(event->globalPosition().toPoint()))
        setAttribute(Qt::WA_NoMouseReplay);
    // A press with no move before it still knows which part it is on.
    TrackSplitEntry(event->position().toPoint());
    QMenu::mousePressEvent(event);
}

namespace {

// After a click on (or Enter at) a split entry: when its main part ran, the
// event is done; otherwise only a sub-menu may open (the menu's own
// handling), and an entry without one takes the event and does nothing.
bool splitChoiceDone(const ToolStripSplitMenuItem& split, bool mainPartRan)
{
    return mainPartRan || !split.menu();
}

} // namespace

void ContextMenuStrip::mouseReleaseEvent(QMouseEvent* event)
{
    // Only a click that began in this menu chooses (not the release of the
    // press that opened it).
    const bool pressed = pressedInside;
    pressedInside = false;
    if (event->button() == Qt::LeftButton) {
        ToolStripSplitMenuItem* split = TrackSplitEntry(event->position().toPoint());
        if (split && splitChoiceDone(*split, pressed && split->OnItemClick())) {
            event->accept();
            return;
        }
    }
    QMenu::mouseReleaseEvent(event);
}

void ContextMenuStrip::ForgetSplitEntry()
{
    if (trackedSplit)
        trackedSplit->OnMouseLeave();
    trackedSplit.clear();
}

void ContextMenuStrip::leaveEvent(QEvent* event)
{
    ForgetSplitEntry();
    QMenu::leaveEvent(event);
}

void ContextMenuStrip::keyPressEvent(QKeyEvent* event)
{
    const int key = event->key();
    if ((key == Qt::Key_Return || key == Qt::Key_Enter) && event->modifiers() == Qt::NoModifier) {
        auto* split = qobject_cast<ToolStripSplitMenuItem*>(activeAction());
        if (split && splitChoiceDone(*split, split->PerformClick())) {
            event->accept();
            return;
        }
    }
    QMenu::keyPressEvent(event);
}

void ContextMenuStrip::hideEvent(QHideEvent* event)
{
    ForgetSplitEntry();
    pressedInside = false;
    QMenu::hideEvent(event);
}

} // namespace Orvane::Forms::Controls
