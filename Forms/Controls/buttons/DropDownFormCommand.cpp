/*
 * Lays out command items as painted cells on a single form and runs the one chosen. SetCommands or
 * SetCommandsMenuStyle fills the cells and lines and sizes the form, CalcBounds places it, and
 * showing it fetches the enabled and checked states from the host. Mouse events are turned into
 * cell indexes kept in hot_ and pressed_, from which painting and accessibility derive each cell's
 * look. A click runs the command, emits ButtonClick and closes the form. Host calls and handlers
 * may destroy the form, so a QPointer is tested before members are used after them.
 */
#include "Forms/Controls/buttons/DropDownFormCommand.h"

#include "Forms/AccessibleFactoryDetail.h"
#include "Forms/ControlPaint.h"
#include "Forms/Controls/buttons/CommandButtonDetail.h"
#include "host/DpiHelper.h"
#include "host/Services.h"
#include "platform/Geometry.h"
#include "platform/SystemColors.h"
#include "platform/TextRenderer.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAccessibleWidget>
#include <QCursor>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPointer>
#include <QToolTip>

#include <algorithm>

namespace Orvane::Forms::Controls {

using Application::DpiHelper;
namespace Detail = CommandButtonDetail;

namespace {

// --- Accessibility: the cells are painted, so they get interfaces of their own ---

class CommandCellAccessible final : public AccessibleFactoryDetail::PaintedPart<DropDownFormCommand>,
                                    public QAccessibleActionInterface {
public:
    CommandCellAccessible(DropDownFormCommand* form, int index) : PaintedPart(form, index) { }

    // The cell is known by its index alone, so after a refill this describes whichever cell now
    // has that index, or becomes invalid when the list got shorter.
    bool isValid() const override { return owner_ && index_ < owner_->Cells().size(); }
    QString text(QAccessible::Text t) const override
    {
        if (!isValid())
            return {};
        const DropDownFormCommand::Cell& cell = owner_->Cells().at(index_);
        switch (t) {
        case QAccessible::Name:
            return cell.Text;
        case QAccessible::Help:
            return Detail::HelpTopicOf(QString(), cell.Item.Command);
        default:
            return {};
        }
    }
    QRect rect() const override
    {
        if (!isValid())
            return {};
        const QRect r = owner_->Cells().at(index_).Bounds;
        return QRect(owner_->mapToGlobal(r.topLeft()), r.size());
    }
    QAccessible::Role role() const override { return QAccessible::Button; }
    QAccessible::State state() const override
    {
        QAccessible::State s;
        if (!isValid()) {
            s.invalid = true;
            return s;
        }
        const DropDownFormCommand::Cell& cell = owner_->Cells().at(index_);
        s.invisible = !owner_->isVisible();
        s.disabled = !cell.Enabled;
        // A cell stores no separate checkable flag, so it counts as checkable only while it is
        // checked.
        s.checkable = cell.Checked;
        s.checked = cell.Checked;
        const FlatButton::ButtonState paint = owner_->CellState(index_);
        s.hotTracked = paint == FlatButton::ButtonState::Hot;
        // The paint state is worked out from Checked as well as from the press, so a pressed look
        // on a checked cell is not reported as a held button.
        s.pressed = paint == FlatButton::ButtonState::Pressed && !cell.Checked;
        return s;
    }
    void* interface_cast(QAccessible::InterfaceType t) override
    {
        // The cast matters: the action interface is a second base class, so its address differs
        // from that of the object itself.
        return t == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this) : nullptr;
    }
    QStringList actionNames() const override
    {
        return isValid() && owner_->Cells().at(index_).Enabled ? QStringList { pressAction() } : QStringList();
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }
    void doAction(const QString& name) override
    {
        // PerformClick tests the range, the enabled state and whether the form is closed, so a
        // stale index or a disabled cell does nothing.
        if (name == pressAction() && owner_)
            owner_->PerformClick(index_);
    }
};

class CommandFormAccessible final : public QAccessibleWidget {
public:
    explicit CommandFormAccessible(DropDownFormCommand* form)
        : QAccessibleWidget(form, QAccessible::Window, QStringLiteral("Commands"))
    {
    }

    int childCount() const override { return static_cast<int>(Form()->Cells().size()); }
    QAccessibleInterface* child(int index) const override
    {
        // The current count goes along with each lookup, because a refill changes the number of
        // cells.
        return cells_.At(index, childCount(), [this](int i) { return new CommandCellAccessible(Form(), i); });
    }
    int indexOfChild(const QAccessibleInterface* child) const override { return cells_.IndexOf(child, childCount()); }
    QAccessibleInterface* childAt(int x, int y) const override
    {
        // Screen coordinates come in and are mapped to the form; a point on a line or in a gap has
        // no child.
        const int index = Form()->CellAt(Form()->mapFromGlobal(QPoint(x, y)));
        return index < 0 ? nullptr : child(index);
    }

private:
    DropDownFormCommand* Form() const { return static_cast<DropDownFormCommand*>(widget()); }
    AccessibleFactoryDetail::PaintedParts cells_;
};

} // namespace

DropDownFormCommand::DropDownFormCommand(QWidget* owner) : DropDownForm(owner)
{
    AccessibleFactoryDetail::InstallOnce(
        AccessibleFactoryDetail::FactoryOf<DropDownFormCommand, CommandFormAccessible>);
    setObjectName(QStringLiteral("DropDownFormCommand"));
    SetFormBorderStyle(BorderStyle::FixedToolWindow);
    // Without tracking, Qt sends move events only while a button is held, and cells would not turn
    // hot under a passing pointer.
    setMouseTracking(true);
    // The frame, the gaps and every cell are painted opaque.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

DropDownFormCommand::~DropDownFormCommand() = default;

void DropDownFormCommand::ClearContent()
{
    // Cells and captions run in parallel and must be emptied together. hot_ and pressed_ are
    // indexes into them, so they are reset here too; the mouse handlers use pressed_ without a
    // range check.
    cells_.clear();
    lines_.clear();
    captions_.clear();
    hot_ = -1;
    pressed_ = -1;
    update();
}

int DropDownFormCommand::AddCell(const CommandItem& item, const QRect& bounds)
{
    // What a CommandButton given the item shows: SetCommand(item) makes the
    // item's text and image key the button's own, and both fall back to the
    // command's registered ones.
    Cell cell;
    cell.Item = item;
    cell.Bounds = bounds;
    cell.Text = Detail::TextOf(item.Text, item.Command);
    // Reads largeImage_, so the layout methods set it before they add a cell.
    cell.Image = Detail::ImageOf(QPixmap(), item.ImageKey, item.Command, largeImage_);
    cells_.append(std::move(cell));
    // One caption per cell at the same index, which is how paintEvent finds it.
    captions_.push_back(std::make_unique<ButtonFace::Caption>());
    return static_cast<int>(cells_.size()) - 1;
}

int DropDownFormCommand::AddLine(const QString& name, const QRect& bounds, const QColor& color)
{
    lines_.append(Line { name, bounds, color });
    return static_cast<int>(lines_.size()) - 1;
}

void DropDownFormCommand::SetCommands(bool preview, const QList<CommandItem>& items, bool largeImage, bool imageOnly)
{
    // Small images with text are the menu look, so they go to the column layout, with no minimum
    // width.
    if (!largeImage && !imageOnly) {
        SetCommandsMenuStyle(preview, items, 0);
        return;
    }
    ClearContent();
    preview_ = preview;
    showText_ = !imageOnly;
    largeImage_ = largeImage;
    vertical_ = true;
    const QPoint origin = ClientRectangle().topLeft();
    // Sizes before DPI scaling: 60 by 66 for a large image with text, 40 by 40 for a large image
    // alone, 24 by 22 for a small one.
    const QSize cell = largeImage ? (imageOnly ? QSize(40, 40) : QSize(60, 66)) : QSize(24, 22);
    const int cellWidth = DpiHelper::ToDevice(cell.width());
    const int cellHeight = DpiHelper::ToDevice(cell.height());
    const int px1 = DpiHelper::ToDevice(1);
    cells_.reserve(items.size());
    captions_.reserve(static_cast<size_t>(items.size()));
    int x = 0;
    int y = 0;
    for (const CommandItem& item : items) {
        // A separator takes 3 units of the row with its line in the middle: after a cell ending at
        // x 40, the line is at 41 and the next cell starts at 43.
        if (item.IsSeparator()) {
            AddLine(QStringLiteral("Separator"),
                QRect(origin + QPoint(x + px1, y + DpiHelper::ToDevice(2)),
                    QSize(px1, cellHeight - DpiHelper::ToDevice(4))),
                Platform::SystemColors::ControlText());
            x += DpiHelper::ToDevice(3);
        } else if (item.IsBreak()) {
            // The line lies between two rows: with cells 40 high the first is at y 41 and the next
            // row starts at 43. Its width is provisional, since the form's width is known only
            // after the last item.
            AddLine(QStringLiteral("Break"),
                QRect(origin + QPoint(DpiHelper::ToDevice(2), y + cellHeight + px1), QSize(px1, px1)),
                Platform::SystemColors::ControlText());
            x = 0;
            y += cellHeight + DpiHelper::ToDevice(3);
        } else {
            // An item's own width counts only when text is shown; cells with an image alone all
            // keep the standard width.
            const int width = !imageOnly && item.ButtonWidth != 0 ? DpiHelper::ToDevice(item.ButtonWidth) : cellWidth;
            AddCell(item, QRect(origin + QPoint(x, y), QSize(width, cellHeight)));
            x += width;
        }
    }
    // Sizes the form to the cells first, because the final width of the break lines is taken from
    // the client area.
    FinishLayout();
    // The break lines run across the whole form.
    const int width = ClientRectangle().width() - DpiHelper::ToDevice(4);
    for (Line& line : lines_)
        if (line.Name == QLatin1String("Break"))
            line.Bounds.setWidth(width);
    Application::DpiHelper::SetupDefaultFont(this);
}

void DropDownFormCommand::SetCommandsMenuStyle(bool preview, const QList<CommandItem>& items, int minimunWidth)
{
    ClearContent();
    preview_ = preview;
    showText_ = true;
    largeImage_ = false;
    vertical_ = false;
    // The font has to be set before the loop, since the column widths come from text measured with
    // it.
    Application::DpiHelper::SetupDefaultFont(this);
    const QPoint origin = ClientRectangle().topLeft();
    // r is the place of the next cell, and its width stays the base width of 28 units; e is the
    // extra width the current column needs beyond that.
    QRect r(QPoint(0, 0), DpiHelper::ToDevice(QSize(28, 22)));
    const int px1 = DpiHelper::ToDevice(1);
    const int px2 = DpiHelper::ToDevice(2);
    const int px4 = DpiHelper::ToDevice(4);
    // At 100% scaling a minimum width of 100 starts the column with 100 - 28 = 72 extra; a minimum
    // below 28 gives 0.
    auto extraFor = [&] { return std::max(0, minimunWidth - r.width()); };
    int e = extraFor();
    QList<int> columnLines;
    QList<int> columnCells;
    QList<int> breaks;
    // Every line and button of the finished column takes its full width.
    auto widenColumn = [&] {
        // A line starts 2 units inside the column and is 4 shorter than it, which leaves 2 free at
        // each end.
        for (int line : std::as_const(columnLines))
            lines_[line].Bounds.setWidth(r.width() + e - px4);
        for (int cell : std::as_const(columnCells))
            cells_[cell].Bounds.setWidth(r.width() + e);
        columnLines.clear();
        columnCells.clear();
    };
    for (const CommandItem& item : items) {
        if (item.IsSeparator()) {
            columnLines << AddLine(QStringLiteral("Separator"),
                QRect(origin + QPoint(r.x() + px2, r.y() + px1), QSize(r.width(), px1)),
                Platform::SystemColors::ControlDark());
            r.translate(0, DpiHelper::ToDevice(3));
        } else if (item.IsBreak()) {
            // The finished column must be widened before e starts again for the next one. With 90
            // extra the first column is 118 wide, its break line stands at x 119 and the next
            // column begins at 121.
            widenColumn();
            breaks << AddLine(QStringLiteral("Break"),
                QRect(origin + QPoint(r.x() + r.width() + e + px1, px2), QSize(px1, px1)),
                Platform::SystemColors::ControlDark());
            r.moveTo(r.x() + r.width() + e + DpiHelper::ToDevice(3), 0);
            e = extraFor();
        } else {
            const int cell = AddCell(item, QRect(origin + r.topLeft(), r.size()));
            columnCells << cell;
            // The widest text decides: in a column with 72 extra, a text of 90 raises it to 90,
            // for a width of 28 + 90 = 118.
            e = std::max(e, Platform::TextRenderer::MeasureText(cells_[cell].Text, font()).width());
            r.translate(0, r.height());
        }
    }
    // No break follows the last column, so it is widened here, before the form is measured.
    widenColumn();
    FinishLayout();
    // Break lines were added 1 unit high; they get their height only now that the tallest column
    // has set the form's height.
    const int height = ClientRectangle().height() - px4;
    for (int line : std::as_const(breaks))
        lines_[line].Bounds.setHeight(height);
}

void DropDownFormCommand::FinishLayout()
{
    // Bounds include the client origin, which is subtracted to get a pure size. Lines count as
    // well as cells, and an empty list gives a size of 0 by 0.
    const QPoint origin = ClientRectangle().topLeft();
    int right = 0;
    int bottom = 0;
    auto extend = [&](const QRect& r) {
        right = std::max(right, Platform::Right(r) - origin.x());
        bottom = std::max(bottom, Platform::Bottom(r) - origin.y());
    };
    for (const Cell& cell : std::as_const(cells_))
        extend(cell.Bounds);
    for (const Line& line : std::as_const(lines_))
        extend(line.Bounds);
    SetClientSize(QSize(right, bottom));
}

void DropDownFormCommand::CalcBounds(const QRect& cellBounds, bool dropup)
{
    // Uses the form's current size, so the commands must be set before this is called.
    const QRect bounds = dropup ? ControlPaint::GetDropUpBounds(cellBounds, size())
                                : ControlPaint::GetDropDownBounds(cellBounds, size());
    setGeometry(bounds);
}

int DropDownFormCommand::CellAt(const QPoint& pos) const
{
    // Only cells are searched, so a point on a separator, a break or a gap gives -1.
    for (int i = 0; i < cells_.size(); ++i)
        if (Platform::Contains(cells_[i].Bounds, pos))
            return i;
    return -1;
}

FlatButton::ButtonState DropDownFormCommand::CellState(int index) const
{
    if (index < 0 || index >= cells_.size())
        return FlatButton::ButtonState::Normal;
    const Cell& cell = cells_[index];
    return FlatButton::PaintState(cell.Enabled, cell.Checked, hot_ == index, pressed_ == index);
}

FlatButton::Face DropDownFormCommand::CellFace(int index) const
{
    FlatButton::Face face;
    if (index < 0 || index >= cells_.size())
        return face;
    const Cell& cell = cells_[index];
    face.layout.showText = showText_;
    // Images are always shown here; the styles differ in text, image size and direction.
    face.layout.showImage = true;
    face.layout.largeImage = largeImage_;
    face.layout.vertical = vertical_;
    face.state = CellState(index);
    face.checked = cell.Checked;
    face.text = cell.Text;
    face.image = cell.Image;
    face.font = font();
    // The colours a child button would take from the form, in its own
    // colour group.
    const QPalette::ColorGroup group
        = !cell.Enabled ? QPalette::Disabled : (isActiveWindow() ? QPalette::Active : QPalette::Inactive);
    face.backColor = palette().color(group, QPalette::Window);
    face.foreColor = palette().color(group, QPalette::WindowText);
    return face;
}

QString DropDownFormCommand::GetHelpTopic() const
{
    const int index = CellAt(mapFromGlobal(QCursor::pos()));
    return index < 0 ? QString() : Detail::HelpTopicOf(QString(), cells_[index].Item.Command);
}

// ---------------------------------------------------------------- state

void DropDownFormCommand::OnShown()
{
    DropDownForm::OnShown();
    // The layout leaves Enabled and Checked at their defaults; the host's values are fetched once
    // the form is shown.
    UpdateState();
}

void DropDownFormCommand::UpdateState()
{
    QPointer<DropDownFormCommand> self(this);
    for (int i = 0; i < cells_.size(); ++i) {
        const CommandItem& item = cells_[i].Item;
        const Tools::CommandStatus status
            = Detail::QueryStatus(item.FullCommand(), item.CommandOnCurrentForm ? this : nullptr);
        // The host may close, refill or destroy the form from a status call.
        if (!self)
            return;
        if (i >= cells_.size())
            break;
        // Looked up only after the host call, because a reference taken earlier could dangle after
        // a refill.
        Cell& cell = cells_[i];
        // An unchanged cell causes no repaint and no accessibility event.
        if (cell.Enabled == status.Enabled && cell.Checked == status.Checked)
            continue;
        cell.Enabled = status.Enabled;
        cell.Checked = status.Checked;
        // A cell disabled mid-press never sees its release.
        if (!cell.Enabled) {
            if (hot_ == i)
                hot_ = -1;
            if (pressed_ == i)
                pressed_ = -1;
        }
        UpdateCell(i);
        NotifyAccessibleState(i);
    }
}

void DropDownFormCommand::UpdateCell(int index)
{
    if (index >= 0 && index < cells_.size())
        update(cells_[index].Bounds);
}

void DropDownFormCommand::NotifyAccessibleState(int index)
{
    // Skips building accessible interfaces when no assistive technology is in use.
    if (!QAccessible::isActive())
        return;
    QAccessibleInterface* form = QAccessible::queryAccessibleInterface(this);
    QAccessibleInterface* cell = form ? form->child(index) : nullptr;
    if (!cell)
        return;
    // The flags name which states may have changed, not their new values; a listener reads those
    // from the cell.
    QAccessible::State changed;
    changed.disabled = true;
    changed.checked = true;
    QAccessibleStateChangeEvent event(cell, changed);
    QAccessible::updateAccessibility(&event);
}

void DropDownFormCommand::SetHot(int index)
{
    Track(hot_, index);
}

void DropDownFormCommand::SetPressed(int index)
{
    Track(pressed_, index);
}

void DropDownFormCommand::Track(int& cell, int index)
{
    // Repaints both the cell left and the cell entered; -1 for none is allowed, since UpdateCell
    // ignores indexes out of range.
    if (cell == index)
        return;
    const int old = cell;
    cell = index;
    UpdateCell(old);
    UpdateCell(index);
}

// ---------------------------------------------------------------- clicks

void DropDownFormCommand::PerformClick(int index)
{
    // Guards clicks made from code; ClickCell itself checks neither the index nor the state, so
    // its callers must.
    if (index < 0 || index >= cells_.size() || !cells_[index].Enabled || IsClosed())
        return;
    ClickCell(index);
}

void DropDownFormCommand::ClickCell(int index)
{
    // A copy: the command or a handler may refill or destroy the form.
    const CommandItem item = cells_[index].Item;
    QPointer<DropDownFormCommand> self(this);
    // The command runs before the signal, so handlers see its effects, and the form closes last. A
    // preview skips only the command.
    if (!preview_)
        Detail::Run(item.FullCommand(), item.CommandOnCurrentForm ? this : nullptr);
    if (!self)
        return;
    emit ButtonClick(DropDownFormCmdButtonClickEventArgs(item));
    if (self && !IsClosed())
        close();
}

bool DropDownFormCommand::ProcessDialogKey(QKeyEvent& e)
{
    // Enter on the keypad carries the keypad modifier, which is masked out so that it counts as a
    // plain key. Enter closes the form without choosing a cell; with Shift or Ctrl the key goes to
    // the base class.
    const Qt::KeyboardModifiers mods = e.modifiers() & ~Qt::KeypadModifier;
    if (mods == Qt::NoModifier
        && (e.key() == Qt::Key_Return || e.key() == Qt::Key_Enter || e.key() == Qt::Key_Escape)) {
        close();
        return true;
    }
    return DropDownForm::ProcessDialogKey(e);
}

// ---------------------------------------------------------------- mouse

// The pointer rules of a flat button, for each cell: hot while over it (a
// held press tracks only the cell it went down on), a release over the
// pressed cell clicks it. Disabled cells take no part.

void DropDownFormCommand::mouseMoveEvent(QMouseEvent* event)
{
    DropDownForm::mouseMoveEvent(event);
    const QPoint pos = event->position().toPoint();
    // With cell 2 pressed, moving over cell 3 leaves no cell hot, and moving back makes cell 2 hot
    // again.
    if (pressed_ >= 0) {
        SetHot(Platform::Contains(cells_[pressed_].Bounds, pos) ? pressed_ : -1);
        return;
    }
    const int index = CellAt(pos);
    SetHot(index >= 0 && cells_[index].Enabled ? index : -1);
}

void DropDownFormCommand::mousePressEvent(QMouseEvent* event)
{
    const int index = CellAt(event->position().toPoint());
    // Presses on lines, gaps and disabled cells are left to the base form.
    if (index < 0 || !cells_[index].Enabled) {
        DropDownForm::mousePressEvent(event);
        return;
    }
    event->accept();
    // A press that arrives with no move before it (a form opened under a
    // still pointer) still finds the cell hot.
    SetHot(index);
    // Other buttons make the cell hot and are accepted, but start no press, so their release
    // clicks nothing.
    if (event->button() == Qt::LeftButton)
        SetPressed(index);
}

void DropDownFormCommand::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || pressed_ < 0) {
        DropDownForm::mouseReleaseEvent(event);
        return;
    }
    event->accept();
    // The index and hot state are saved and the members reset before the click, which may destroy
    // the form; nothing is touched after ClickCell.
    const int index = pressed_;
    const bool wasHot = hot_ == index;
    // After a click the cell is not hot until the pointer moves again.
    pressed_ = -1;
    hot_ = -1;
    UpdateCell(index);
    // A pointer dragged off the cell had cleared hot_, so that release cancels the click.
    if (wasHot && cells_[index].Enabled)
        ClickCell(index);
}

void DropDownFormCommand::leaveEvent(QEvent* event)
{
    // The press is dropped too, so a release after the pointer has left no longer clicks the cell.
    SetHot(-1);
    SetPressed(-1);
    DropDownForm::leaveEvent(event);
}

// ---------------------------------------------------------------- tooltips

bool DropDownFormCommand::event(QEvent* event)
{
    if (event->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(event);
        ShowToolTip(help->pos(), help->globalPos());
        // Handled here in full, so QWidget does not show a tooltip of its own for the whole form.
        return true;
    }
    return DropDownForm::event(event);
}

void DropDownFormCommand::ShowToolTip(const QPoint& pos, const QPoint& globalPos)
{
    const int index = CellAt(pos);
    const QString id = index >= 0 ? cells_[index].Item.ToolTipInfoID : QString();
    if (id.isEmpty()) {
        QToolTip::hideText();
        return;
    }
    // The host formats the tip of the item on the form itself; it shows
    // for the cell alone, so it goes when the pointer leaves that cell.
    QPointer<DropDownFormCommand> self(this);
    Application::ToolTip::Set(this, id, 1);
    if (!self)
        return;
    // The text is read back from the form and cleared at once, so that it does not linger as the
    // tip of every other cell.
    const QString text = toolTip();
    setToolTip(QString());
    // The index is tested again because the host call may have refilled the form with fewer cells.
    if (text.isEmpty() || index >= cells_.size())
        QToolTip::hideText();
    else
        QToolTip::showText(globalPos, text, this, cells_[index].Bounds);
}

// ---------------------------------------------------------------- painting

void DropDownFormCommand::paintEvent(QPaintEvent* event)
{
    DropDownForm::paintEvent(event);
    QPainter painter(this);
    const QRect dirty = event->rect();
    // Lines are drawn first, while no cell's clip rectangle is set on the painter yet.
    for (const Line& line : std::as_const(lines_))
        if (line.Bounds.intersects(dirty))
            painter.fillRect(line.Bounds, line.Color);
    for (int i = 0; i < cells_.size(); ++i) {
        const QRect& bounds = cells_[i].Bounds;
        if (!bounds.intersects(dirty) || bounds.isEmpty())
            continue;
        // Each cell keeps to its own rectangle, as a child button would.
        painter.setClipRect(bounds);
        FlatButton::DrawFace(painter, bounds, CellFace(i), *captions_[static_cast<size_t>(i)]);
    }
}

} // namespace Orvane::Forms::Controls
