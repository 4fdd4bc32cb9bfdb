#pragma once

#include <QMenu>
#include <QPointer>
#include <QSize>

#include <memory>

namespace Orvane::Forms::Controls {

class ContextMenuStripRenderer;
class ToolStripSplitMenuItem;

// The library's pop-up menu: a QMenu drawn by a ContextMenuStripRenderer
// of its own, with icons at scaled 16 x 16 (the host scale; the host's
// images carry the screen's pixel ratio), and the pointer and click handling
// of two-part split entries (ToolStripSplitMenuItem). Entries are actions:
// ToolStripMenuItem, ToolStripSplitMenuItem and ToolStripSeparator.
//
// Keyboard: the menu's own (arrows, Enter, Escape, mnemonics); Enter on a
// split entry runs its main part when that is enabled, else opens its
// sub-menu, and Right opens the sub-menu.
class ContextMenuStrip : public QMenu {
    Q_OBJECT
public:
    explicit ContextMenuStrip(QWidget* parent = nullptr);
    ~ContextMenuStrip() override;

    ContextMenuStripRenderer* Renderer() const { return renderer.get(); }
    // The size menu icons are drawn at.
    QSize ImageScalingSize() const { return imageScalingSize; }

    // The control that opened the menu: a press on it closes the menu and
    // goes no further, so the opener does not open the menu again at once.
    QWidget* Opener() const { return opener; }
    void SetOpener(QWidget* control) { opener = control; }

    // The column left of the entries that holds check marks and images.
    // With both off the entries have no such column: no images, no checks.
    bool ShowCheckMargin() const { return showCheckMargin; }
    void SetShowCheckMargin(bool value);
    bool ShowImageMargin() const { return showImageMargin; }
    void SetShowImageMargin(bool value);

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    // Passes the pointer to the split entry under it (and a leave to the
    // one it left); returns that entry.
    ToolStripSplitMenuItem* TrackSplitEntry(const QPoint& pos);
    void ForgetSplitEntry();
    void RemeasureEntries();

    std::unique_ptr<ContextMenuStripRenderer> renderer;
    QSize imageScalingSize;
    QPointer<ToolStripSplitMenuItem> trackedSplit;
    QPointer<QWidget> opener;
    bool pressedInside = false;
    bool showCheckMargin = true;
    bool showImageMargin = true;
};

} // namespace Orvane::Forms::Controls
