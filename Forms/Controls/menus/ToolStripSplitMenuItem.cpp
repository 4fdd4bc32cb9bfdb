/*
 * Tracks whether the pointer is over the command part of a two-part menu entry, and runs that
 * command on request. Pointer moves set a flag that OnItemClick reads instead of testing a
 * position itself, so the move has to be reported before the click.
 */
#include "Forms/Controls/menus/ToolStripSplitMenuItem.h"

#include "platform/Geometry.h"

#include <QApplication>
#include <QMenu>
#include <QPointer>

namespace Orvane::Forms::Controls {

ToolStripSplitMenuItem::ToolStripSplitMenuItem(QObject* parent) : ToolStripMenuItem(parent)
{
}

ToolStripSplitMenuItem::ToolStripSplitMenuItem(const QString& text, QObject* parent) : ToolStripMenuItem(text, parent)
{
}

QRect ToolStripSplitMenuItem::MainPartBounds(const QSize& entrySize)
{
    // The square at the right is taken off the width: a 200 by 22 entry has a main part 178 wide.
    return QRect(0, 0, entrySize.width() - entrySize.height(), entrySize.height());
}

void ToolStripSplitMenuItem::SetItemEnabled(bool value)
{
    if (itemEnabled == value)
        return;
    itemEnabled = value;
    RepaintEntry();
}

void ToolStripSplitMenuItem::RepaintEntry()
{
    for (QObject* object : associatedObjects())
        if (auto* menu = qobject_cast<QMenu*>(object))
            menu->update(menu->actionGeometry(this));
}

void ToolStripSplitMenuItem::SetItemSelected(bool value)
{
    if (itemSelected == value)
        return;
    itemSelected = value;
    RepaintEntry();
}

void ToolStripSplitMenuItem::OnMouseMove(const QPoint& pos, const QSize& entrySize)
{
    SetItemSelected(Platform::Contains(MainPartBounds(entrySize), pos));
}

void ToolStripSplitMenuItem::OnMouseLeave()
{
    SetItemSelected(false);
}

bool ToolStripSplitMenuItem::OnItemClick()
{
    return itemSelected && PerformClick();
}

bool ToolStripSplitMenuItem::PerformClick()
{
    if (!itemEnabled || !isEnabled())
        return false;
    // Closed as after any chosen entry: every open menu of the chain goes.
    QPointer<ToolStripSplitMenuItem> self(this);
    while (QWidget* popup = QApplication::activePopupWidget()) {
        if (!qobject_cast<QMenu*>(popup))
            break;
        popup->close();
    }
    // Closing the menus can destroy this entry; the click still counts as handled, but no member
    // may be touched.
    if (!self)
        return true;
    // Cleared before trigger(), whose handlers may destroy the entry.
    itemSelected = false;
    trigger();
    return true;
}

} // namespace Orvane::Forms::Controls
