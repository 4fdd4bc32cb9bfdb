#include "Forms/Controls/menus/ContextMenuStrip.h"

#include "Forms/Controls/menus/ContextMenuStripRenderer.h"
#include "Forms/Controls/menus/ToolStripSplitMenuItem.h"
#include "host/DpiHelper.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>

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

void ContextMenuStrip::mouseReleaseEvent(QMouseEvent* event)
{
    const bool pressed = pressedInside;
    pressedInside = false;
    if (event->button() == Qt::LeftButton) {
        if (ToolStripSplitMenuItem* split = TrackSplitEntry(event->position().toPoint())) {
            // Only a click that began in this menu chooses (not the release
            // of the press that opened it).
            QPointer<ContextMenuStrip> self(this);
            if (pressed && split->OnItemClick()) {
                event->accept();
                return;
            }
            if (!self)
                return;
            // The arrow part, or a disabled main part: only a sub-menu opens.
            if (!split->menu()) {
                event->accept();
                return;
            }
        }
    }
    QMenu::mouseReleaseEvent(event);
}

void ContextMenuStrip::leaveEvent(QEvent* event)
{
    if (trackedSplit)
        trackedSplit->OnMouseLeave();
    trackedSplit.clear();
    QMenu::leaveEvent(event);
}

void ContextMenuStrip::keyPressEvent(QKeyEvent* event)
{
    const int key = event->key();
    if ((key == Qt::Key_Return || key == Qt::Key_Enter) && event->modifiers() == Qt::NoModifier) {
        if (auto* split = qobject_cast<ToolStripSplitMenuItem*>(activeAction())) {
            if (split->PerformClick()) {
                event->accept();
                return;
            }
            if (!split->menu()) {
                event->accept();
                return;
            }
        }
    }
    QMenu::keyPressEvent(event);
}

void ContextMenuStrip::hideEvent(QHideEvent* event)
{
    if (trackedSplit)
        trackedSplit->OnMouseLeave();
    trackedSplit.clear();
    pressedInside = false;
    QMenu::hideEvent(event);
}

} // namespace Orvane::Forms::Controls
