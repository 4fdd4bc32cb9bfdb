#pragma once

#include "Forms/Controls/menus/ToolStripMenuItem.h"

#include <QPoint>
#include <QRect>
#include <QSize>

namespace Orvane::Forms::Controls {

// A two-part menu entry: the square at its right end (as wide as the entry
// is high) opens its sub-menu, the rest - the main part - is a command of
// its own that can be disabled alone (ItemEnabled) while the sub-menu stays
// usable.
//
// The menu that shows the entry (ContextMenuStrip) passes it the pointer's
// moves and its clicks; a click counts only on an enabled main part.
class ToolStripSplitMenuItem : public ToolStripMenuItem {
    Q_OBJECT
    Q_PROPERTY(bool ItemEnabled READ ItemEnabled WRITE SetItemEnabled)
public:
    explicit ToolStripSplitMenuItem(QObject* parent = nullptr);
    explicit ToolStripSplitMenuItem(const QString& text, QObject* parent = nullptr);

    // The pointer is over the main part.
    bool ItemSelected() const { return itemSelected; }
    // The main part can be clicked.
    bool ItemEnabled() const { return itemEnabled; }
    void SetItemEnabled(bool value);

    // The main part of an entry of that size, in entry coordinates.
    static QRect MainPartBounds(const QSize& entrySize);

    // The pointer moved to `pos` (entry coordinates) over an entry of `entrySize`.
    void OnMouseMove(const QPoint& pos, const QSize& entrySize);
    // The pointer left the entry.
    void OnMouseLeave();
    // A click on the entry: on an enabled main part it closes the menus that
    // show it and raises Click, returning true; anywhere else it does nothing
    // and returns false.
    bool OnItemClick();
    // The main part's command, as a click on it or Enter on the entry runs
    // it: false (and nothing happens) when the main part is disabled.
    bool PerformClick();

private:
    void SetItemSelected(bool value);
    void RepaintEntry();

    bool itemSelected = false;
    bool itemEnabled = true;
};

} // namespace Orvane::Forms::Controls
