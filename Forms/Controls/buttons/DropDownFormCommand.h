#pragma once

#include "Forms/Controls/buttons/ButtonFace.h"
#include "Forms/Controls/buttons/CommandItem.h"
#include "Forms/Controls/buttons/FlatButton.h"
#include "Forms/Controls/dropdown/DropDownForm.h"
#include "host/Interfaces.h"

#include <QColor>
#include <QList>
#include <QPixmap>
#include <QRect>
#include <QString>

#include <memory>
#include <vector>

namespace Orvane::Forms::Controls {

// The drop-down of a command list shown as buttons: a grid of vertical
// icon buttons (rows split by "Break" items, vertical lines for
// "Separator"), or one or more columns of small-icon buttons with text that
// look like a menu ("Break" starts a new column).
//
// The buttons are cells the form draws and hit-tests itself, each painted
// and tracked exactly as a CommandButton of that place would be (the flat
// button's face and pointer rules): a click runs its command (unless
// preview), then the form raises ButtonClick with the cell's item and
// closes. Each cell is a button to accessibility clients, and shows the
// host's tooltip when its item names one.
//
// When shown it registers with the host's form manager and asks the host
// for the state of each of its cells. Enter and Escape close it.
class DropDownFormCommand : public DropDownForm, public Orvane::Tools::IHelpTopic {
    Q_OBJECT
public:
    // A command button of the form.
    struct Cell {
        CommandItem Item;
        QRect Bounds; // form coordinates
        QString Text; // the caption: the item's text, else the registered name, else the command
        QPixmap Image; // of the item's image key, else of the command
        bool Enabled = true; // as the host last reported
        bool Checked = false;
    };
    // A line of the layout, named "Separator" or "Break".
    struct Line {
        QString Name;
        QRect Bounds; // form coordinates
        QColor Color;
    };

    explicit DropDownFormCommand(QWidget* owner = nullptr);
    ~DropDownFormCommand() override;

    // The grid: cells of 60 x 66 (large icons with text), 40 x 40 (large
    // icons) or 24 x 22 (small icons). Without large icons or icon-only
    // buttons it lays out as the column instead.
    void SetCommands(bool preview, const QList<CommandItem>& items, bool largeImage, bool imageOnly);
    // The column layout, each column at least minimunWidth wide.
    void SetCommandsMenuStyle(bool preview, const QList<CommandItem>& items, int minimunWidth);
    // Places the form, at its current size, under (or above, `dropup`) the
    // screen rectangle of the button that opens it.
    void CalcBounds(const QRect& cellBounds, bool dropup = false);

    // The cells and lines, in item order.
    const QList<Cell>& Cells() const { return cells_; }
    const QList<Line>& Lines() const { return lines_; }
    // The cell at a point of the form, or -1.
    int CellAt(const QPoint& pos) const;
    // The painting state of a cell, by the flat button's rules.
    FlatButton::ButtonState CellState(int index) const;
    // The face a cell is painted with: the settings a CommandButton in its
    // place would have (shown icon and text, large icons, icon above the
    // text), its state, caption, image and colours.
    FlatButton::Face CellFace(int index) const;

    // Clicks run no command (they are still reported).
    bool PreviewMode() const { return preview_; }

    // Asks the host for the enabled and checked state of every cell (on
    // this form for items that run on the current form).
    void UpdateState();
    // Clicks a cell as a release over it does: its command (unless
    // preview), then ButtonClick, then the form closes. Nothing for a
    // disabled cell or an index out of range.
    void PerformClick(int index);

    // The help topic of the cell under the pointer: the registered
    // command's, else the command; empty elsewhere.
    QString GetHelpTopic() const override;

signals:
    void ButtonClick(const DropDownFormCmdButtonClickEventArgs& e);

protected:
    void OnShown() override;
    bool ProcessDialogKey(QKeyEvent& e) override;

    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    void ClearContent();
    int AddCell(const CommandItem& item, const QRect& bounds);
    int AddLine(const QString& name, const QRect& bounds, const QColor& color);
    void FinishLayout();
    void ClickCell(int index);
    void SetHot(int index);
    void SetPressed(int index);
    // Moves a tracked cell (hot or pressed), repainting the old and the new.
    void Track(int& cell, int index);
    void UpdateCell(int index);
    void ShowToolTip(const QPoint& pos, const QPoint& globalPos);
    void NotifyAccessibleState(int index);

    QList<Cell> cells_;
    QList<Line> lines_;
    // One caption per cell, keeping its shaped text between paints.
    std::vector<std::unique_ptr<ButtonFace::Caption>> captions_;
    bool preview_ = false;
    bool showText_ = true;
    bool largeImage_ = false;
    bool vertical_ = false;
    int hot_ = -1; // the cell under the pointer
    int pressed_ = -1; // the cell the left button went down on, while held
};

} // namespace Orvane::Forms::Controls
