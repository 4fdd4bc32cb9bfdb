/*
 * Extends the platform list box with its own text drawing, moving rows by drag or by up and down
 * buttons, item clicks and selection by hovering. A drag begins in mouseMoveEvent; the RowDrag
 * callbacks then maintain an insert target, which is painted as a line, and RowDragDrop turns it
 * into a position. Button moves and drops both go through RunRowsMoveInsert, with InsertOrders as
 * the reordering step. The press point, clickPending and deferredSelect carry a press over to its
 * release. Signal handlers may delete the list, so code that goes on after such a call checks a
 * QPointer first.
 */
#include "Forms/Controls/lists/ListBox.h"

#include "Forms/ControlPaintDetail.h"
#include "host/DpiHelper.h"
#include "host/Services.h"
#include "host/ValueLists.h"
#include "platform/Geometry.h"
#include "platform/SystemColors.h"
#include "platform/SystemInformation.h"
#include "platform/TextRenderer.h"

#include <QKeyEvent>
#include <QMouseEvent>

namespace Orvane::Forms::Controls {

using Orvane::Application::DpiHelper;
using Orvane::Platform::Bottom;
using Orvane::Platform::Right;

ListBox::ListBox(QWidget* parent) : PlatformListBox(parent), drag(this, *this)
{
    // A default length, scaled like every control's default size.
    SetItemHeight(DpiHelper::ToDevice(16));
    SetIntegralHeight(false);
}

ListBox::~ListBox() = default;

void ListBox::SetOwnerDrawItem(bool value)
{
    if (value == ownerDrawItem)
        return;
    ownerDrawItem = value;
    viewport()->update();
}

void ListBox::SetRowsUpButton(FlatButton* button)
{
    moveButtons.SetUp(button, this, [this] { OnRowsButtonClick(true); });
}

void ListBox::SetRowsDownButton(FlatButton* button)
{
    moveButtons.SetDown(button, this, [this] { OnRowsButtonClick(false); });
}

void ListBox::SetMultiColumn(bool value)
{
    SetMultiColumnMode(value);
}

// An invalid item gives an empty string, a value-list item its Value rather than its display text,
// and anything else its text.
QString ListBox::ItemValue(int index) const
{
    const QVariant v = Items().Item(index);
    if (!v.isValid())
        return {};
    if (v.metaType() == QMetaType::fromType<Tools::ValueListItem>())
        return v.value<Tools::ValueListItem>().Value;
    return ListItemText(v);
}

// The first item with the value wins when several share it; no match clears the selection.
void ListBox::SetSelectedValue(const QString& value)
{
    const int count = Items().Count();
    for (int i = 0; i < count; ++i) {
        if (ItemValue(i) == value) {
            SetSelectedIndex(i);
            return;
        }
    }
    SetSelectedIndex(-1);
}

// Measures each item's text, so the cost grows with the list. The padding matches the left and
// right margins that OnDrawItem leaves; an empty list gives the padding alone.
int ListBox::GetMaxItemWidth() const
{
    int widest = 0;
    const int count = Items().Count();
    const QFont f = font();
    for (int i = 0; i < count; ++i)
        widest = std::max(widest, Platform::TextRenderer::MeasureText(GetItemText(i), f).width());
    return widest + 2 * DpiHelper::ToDevice(5);
}

int ListBox::CalcWindowWidth(int min) const
{
    return CalcWindowWidth(min, DpiHelper::ToDevice(1000));
}

int ListBox::CalcWindowWidth(int min, int max) const
{
    // Frame and other room outside the viewport, plus the widest text, plus a vertical scroll bar.
    // The maximum is applied last and wins over a larger minimum: with min 300 and max 200, a
    // width of 250 ends as 200.
    int w = (width() - viewport()->width()) + GetMaxItemWidth() + Platform::SystemInformation::VerticalScrollBarWidth();
    if (w < min)
        w = min;
    if (w > max)
        w = max;
    return w;
}

void ListBox::Invalidate(int index)
{
    if (index < 0 || index >= Items().Count())
        return;
    const QRect r = GetItemRectangle(index);
    if (r.intersects(ClientRectangle()))
        viewport()->update(r);
}

void ListBox::ScaleControl(double factorX, double factorY)
{
    // Taken before the setters run, so the resize scales the old size whatever they do to it.
    // Halves round to the even number: an item height of 15 scaled by 1.5 is 22.5 and becomes 22.
    const QSize before = size();
    SetItemHeight(Platform::RoundHalfEvenToInt(ItemHeight() * factorY));
    SetColumnWidth(Platform::RoundHalfEvenToInt(ColumnWidth() * factorY));
    resize(Platform::RoundHalfEvenToInt(before.width() * factorX),
        Platform::RoundHalfEvenToInt(before.height() * factorY));
}

// --- Drawing ---

void ListBox::OnMeasureItem(Orvane::Platform::MeasureItemEventArgs& e)
{
    e.SetItemHeight(ItemHeight());
    PlatformListBox::OnMeasureItem(e);
}

// The row is drawn either by the base class or as plain text here. The insert line comes last in
// both cases, so that it lies on top of the row.
void ListBox::OnDrawItem(Orvane::Platform::DrawItemEventArgs& e)
{
    if (ownerDrawItem) {
        QPointer<ListBox> self(this);
        PlatformListBox::OnDrawItem(e);
        if (!self)
            return;
    } else if (e.Index() >= 0) {
        using Platform::TextFormatFlags;
        e.DrawBackground();
        const int s5 = DpiHelper::ToDevice(5);
        const int s2 = DpiHelper::ToDevice(2);
        const QRect b = e.Bounds();
        // At a scale of 1, bounds of 100 by 16 at the origin give a text area at (5, 2) of 91 by
        // 12.
        const QRect text(b.x() + s5, b.y() + s2, b.width() + 1 - 2 * s5, b.height() - 2 * s2);
        Platform::TextRenderer::DrawText(e.Graphics(), GetItemText(e.Index()), e.Font(), text, e.ForeColor(),
            TextFormatFlags::Left | TextFormatFlags::VerticalCenter | TextFormatFlags::EndEllipsis
                | TextFormatFlags::NoPrefix | TextFormatFlags::PreserveGraphicsClipping
                | TextFormatFlags::PreserveGraphicsTranslateTransform);
    }
    DrawRowsMoveInsertLine(e);
}

// A line between two rows is shared by both, since its marks reach into each of them. For an upper
// target 3, row 3 draws the line and the lower wedges at its top, and row 2 adds the upper wedges
// at its bottom. A target that is not upper is drawn whole by its own row, just inside the bottom
// edge.
void ListBox::DrawRowsMoveInsertLine(Orvane::Platform::DrawItemEventArgs& e)
{
    const int i = e.Index();
    const int t = dropRowsMoveInsertTargetIndex;
    if (i < 0 || t == -1)
        return;
    const bool upper = dropRowsMoveInsertTargetUpper;
    const bool own = i == t;
    const bool above = upper && i == t - 1;
    if (!own && !above)
        return;

    const QRect b = e.Bounds();
    auto draw = [&](int y, bool line, bool upperWedges, bool lowerWedges) {
        ControlPaintDetail::DrawInsertLine(
            e.Graphics(), b.x(), Right(b), y, line, upperWedges, lowerWedges, Platform::SystemColors::ControlText());
    };
    if (!upper) {
        draw(Bottom(b) - 1, true, true, true);
    } else if (own) {
        draw(b.y() + 1, true, false, true);
    } else {
        // A target equal to the count has no row of its own, so the last row draws the line and
        // both pairs of wedges.
        const bool last = t == Items().Count();
        draw(Bottom(b) + 1, last, true, last);
    }
}

// Covers what DrawRowsMoveInsertLine may paint for a target: the row and the one above it, or for
// a target past the end the last row and the space down to the client bottom. A negative target
// gives an empty rectangle, which the caller skips.
QRect ListBox::DragDropTargetRowsBounds(int t) const
{
    if (t < 0)
        return {};
    const int count = Items().Count();
    QRect area;
    if (t >= count) {
        if (count > 0) {
            const QRect last = GetItemRectangle(count - 1);
            area = Platform::FromLTRB(
                last.x(), Bottom(last), Right(last), std::max(Bottom(ClientRectangle()), Bottom(last)));
            area = area.united(last);
        }
    } else {
        area = GetItemRectangle(t);
        if (t >= 1)
            area = area.united(GetItemRectangle(t - 1));
    }
    return area;
}

void ListBox::InvalidateDragDropTargetRows(int t)
{
    const QRect r = DragDropTargetRowsBounds(t);
    if (!r.isEmpty())
        viewport()->update(r);
}

// The fields change before the two repaints are requested, so the old place is redrawn without the
// line and the new one with it. An unchanged target returns early, which spares repaints on each
// drag move.
void ListBox::SetInsertTarget(int index, bool upper)
{
    if (index == dropRowsMoveInsertTargetIndex && upper == dropRowsMoveInsertTargetUpper)
        return;
    const int old = dropRowsMoveInsertTargetIndex;
    dropRowsMoveInsertTargetIndex = index;
    dropRowsMoveInsertTargetUpper = upper;
    InvalidateDragDropTargetRows(old);
    InvalidateDragDropTargetRows(index);
}

// --- Moving rows ---

void ListBox::InsertOrders(const QList<int>& rowIndexes, int insertIndex)
{
    const int count = Items().Count();
    QList<int> rows = RowMove::ValidRowsInOrder(rowIndexes, count);
    if (allowUserToAddRows && count > 0) {
        // The new-row placeholder neither moves nor gets rows below it.
        rows.removeAll(count - 1);
        // With five rows the placeholder is index 4, so an insert index of 5 becomes 4.
        insertIndex = std::min(insertIndex, count - 1);
    }
    if (rows.isEmpty())
        return;
    int first = -1;
    const std::vector<int> order = RowMove::MovePermutation(count, rows, insertIndex, &first);
    // No position for the moved rows means nothing to reorder; the selection stays and no event is
    // raised.
    if (first < 0)
        return;

    // Both tables are indexed by old row numbers, so they must be filled before the permutation is
    // applied.
    std::vector<bool> wasSelected(static_cast<size_t>(count), false);
    for (int r : SelectedIndices())
        wasSelected[static_cast<size_t>(r)] = true;
    std::vector<bool> moved(static_cast<size_t>(count), false);
    for (int r : rows)
        moved[static_cast<size_t>(r)] = true;

    // Reordering and reselecting would raise selection events in between states. They are held
    // back, and one OnSelectedIndexChanged is raised by hand at the end.
    SetSelectionSignalsSuppressed(true);
    ApplyPermutation(order);

    if (GetSelectionMode() != SelectionMode::None) {
        // Moved rows lose their selection except the first; rows that stay
        // keep theirs (a multi-selection only).
        const bool multi = GetSelectionMode() != SelectionMode::One;
        QItemSelection selection;
        int runStart = -1;
        // Joins neighbouring selected rows into one range; end is exclusive. The call after the
        // loop closes a run that reaches the last row.
        auto flush = [&](int end) {
            if (runStart >= 0)
                selection.select(model()->index(runStart, 0), model()->index(end - 1, 0));
            runStart = -1;
        };
        for (int j = 0; j < count; ++j) {
            // order gives the old index of the row now at j. For order 0, 3, 1, 2, 4 with first 2,
            // rows 1 and 2 moved and rows 0, 1 and 2 selected before, a multi-selection ends with
            // positions 0 and 2 selected.
            const int old = order[static_cast<size_t>(j)];
            const bool sel
                = j == first || (multi && wasSelected[static_cast<size_t>(old)] && !moved[static_cast<size_t>(old)]);
            if (sel && runStart < 0)
                runStart = j;
            else if (!sel)
                flush(j);
        }
        flush(count);
        selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect);
        // NoUpdate moves only the current index; the selection made above is left alone.
        selectionModel()->setCurrentIndex(model()->index(first, 0), QItemSelectionModel::NoUpdate);
    }
    SetSelectionSignalsSuppressed(false);
    viewport()->update();
    OnSelectedIndexChanged();
}

// The reordering step reads rows and target from the event object when it runs, not from values
// captured earlier.
void ListBox::RunRowsMoveInsert(ListBoxRowsMoveInsertEventArgs& e)
{
    RowMove::RunInsert(
        this, e, [this](ListBoxRowsMoveInsertEventArgs& a) { emit RowsMoveInsert(a); },
        [this](ListBoxRowsMoveInsertEventArgs& a) { InsertOrders(a.RowIndexes(), a.TargetRowIndex()); },
        [this](ListBoxRowsMoveInsertEventArgs& a) { emit RowsMoveInserted(a); });
}

void ListBox::OnRowsButtonClick(bool up)
{
    const auto move = RowMove::ButtonMoveOf(up, SelectedIndices(), Items().Count(), allowUserToAddRows);
    if (!move)
        return;
    ListBoxRowsMoveInsertEventArgs e(move->Rows, move->Position); // DragDrop false: a button move
    RunRowsMoveInsert(e);
}

// --- Mouse and keys ---

void ListBox::OnItemClick()
{
    emit ItemClick();
}
void ListBox::OnItemDoubleClick()
{
    emit ItemDoubleClick();
}

// The view asks this while it handles a press. Defer stands last in the condition, so a row is
// noted for the release only when all the other conditions hold.
QItemSelectionModel::SelectionFlags ListBox::selectionCommand(const QModelIndex& index, const QEvent* event) const
{
    // In an extended multi-selection a plain press on a selected row keeps
    // the selection, so that the selected rows can be dragged together; the
    // release selects the row alone when no drag followed.
    if (enabledRowsMoveInsertByDragDrop && GetSelectionMode() == SelectionMode::MultiExtended && index.isValid()
        && selectionModel()->isSelected(index) && deferredSelect.Defer(event, index.row()))
        return QItemSelectionModel::NoUpdate;
    return PlatformListBox::selectionCommand(index, event);
}

void ListBox::mousePressEvent(QMouseEvent* e)
{
    if (drag.Swallow(e))
        return;
    // Must come before the base call, which reaches selectionCommand and may defer a row for this
    // very press.
    deferredSelect.Clear();
    QPointer<ListBox> self(this);
    PlatformListBox::mousePressEvent(e);
    if (!self)
        return;
    click.Press(e->position().toPoint());
    clickPending = true;
}

void ListBox::mouseMoveEvent(QMouseEvent* e)
{
    const QPoint p = e->position().toPoint();
    if (drag.Move(e, p))
        return;
    QPointer<ListBox> self(this);
    if (enabledRowsMoveInsertByDragDrop && (e->buttons() & Qt::LeftButton) && click.IsValid() && click.Moved(p)
        && !clickNewRow) {
        // Raised before the selected rows are collected, so a selection changed by the handler is
        // the one that gets dragged.
        emit PreDragDrop(*e);
        if (!self)
            return;
        const RowMove::MovableRows movable
            = RowMove::CollectMovableRows(SelectedIndices(), Items().Count(), allowUserToAddRows);
        // Stops further drag attempts for this press once the placeholder is among the selected
        // rows; the release resets it.
        if (movable.PlaceholderSelected)
            clickNewRow = true;
        if (!movable.Rows.isEmpty()) {
            // The rows are dragged together, so the release must no longer reduce the selection to
            // the pressed row.
            deferredSelect.Clear();
            clickPending = false; // a drag is no item click, even when cancelled
            OnSelectedIndexChanged();
            if (!self)
                return;
            e->accept();
            // Expresses the whole widget in viewport coordinates: with the viewport at (2, 2) the
            // rectangle starts at (-2, -2).
            drag.Begin(movable.Rows, rect().translated(-viewport()->pos()), p, e->buttons(), e->modifiers());
            return;
        }
    }
    PlatformListBox::mouseMoveEvent(e);
    if (!self)
        return;
    if (selectedByMouseMove && e->buttons() == Qt::NoButton)
        SelectHovered(p);
}

void ListBox::SelectHovered(const QPoint& p)
{
    const int i = IndexFromPoint(p);
    if (i < 0)
        return;
    const QRect r = GetItemRectangle(i);
    // Accepts only a point that really lies on the row, and skips the row that is already
    // selected.
    if (!r.contains(p) || i == SelectedIndex())
        return;
    if (ClientRectangle().contains(r)) {
        SetSelectedIndex(i);
        return;
    }
    // Selecting a partly visible row would scroll it into view; hovering
    // must not move the list. The selection event waits until the list is
    // back where it was.
    {
        // Declared first and so destroyed last, after the top index is restored and drawing is
        // resumed.
        SelectionEvents events(*this);
        Application::Windows::SuspendDrawing(this);
        const int top = TopIndex();
        SetSelectedIndex(i);
        if (TopIndex() != top)
            SetTopIndex(top);
        Application::Windows::ResumeDrawing(this, true);
    }
}

void ListBox::mouseReleaseEvent(QMouseEvent* e)
{
    const QPoint p = e->position().toPoint();
    // When the drag takes the release, nothing below runs; the cleanup passed along drops the
    // pending click and the deferred selection.
    if (drag.Release(e, p, [this] {
            EndRowDrag();
            click.Invalidate();
            clickPending = false;
            deferredSelect.Clear();
        }))
        return;
    QPointer<ListBox> self(this);
    PlatformListBox::mouseReleaseEvent(e);
    if (!self)
        return;
    clickNewRow = false;
    click.Invalidate();
    if (const int row = deferredSelect.Take(); row >= 0) {
        // The base handler may have shortened the list since the press, so the row is checked
        // again.
        if (row < Items().Count()) {
            // The guard ends with this block, and the selection event it holds may delete the
            // list; hence the check right after.
            SelectionEvents events(*this);
            selectionModel()->setCurrentIndex(model()->index(row, 0), QItemSelectionModel::ClearAndSelect);
        }
        if (!self)
            return;
    }
    if (clickPending) {
        clickPending = false;
        const int i = IndexFromPoint(p);
        // Counts as an item click only when the release lies on a selected row, not in the empty
        // space around the rows.
        if (i >= 0 && GetSelected(i) && GetItemRectangle(i).contains(p))
            OnItemClick();
    }
}

// Qt sends this instead of a second press, so the press point is set here too and a drag can start
// from the second click.
void ListBox::mouseDoubleClickEvent(QMouseEvent* e)
{
    if (drag.Swallow(e))
        return;
    QPointer<ListBox> self(this);
    PlatformListBox::mouseDoubleClickEvent(e);
    if (!self)
        return;
    const QPoint p = e->position().toPoint();
    click.Press(p);
    clickPending = false; // the second click of a double click is no item click
    const int i = IndexFromPoint(p);
    if (i >= 0 && GetSelected(i) && GetItemRectangle(i).contains(p))
        OnItemDoubleClick();
}

void ListBox::keyPressEvent(QKeyEvent* e)
{
    if (!drag.Key(e, [this] { EndRowDrag(); }))
        PlatformListBox::keyPressEvent(e);
}

void ListBox::leaveEvent(QEvent* e)
{
    // The pointer may leave during a row drag without ending it, so the press point is dropped
    // only when no drag loop runs.
    if (!drag.IsLooping())
        click.Invalidate();
    PlatformListBox::leaveEvent(e);
}

void ListBox::EndRowDrag()
{
    drag.End();
    // An index of -1 alone hides the line. Passing the current upper flag lets SetInsertTarget
    // return early when the target is already cleared.
    SetInsertTarget(-1, dropRowsMoveInsertTargetUpper);
}

// --- The row drag ---

RowMove::VerticalRows ListBox::Rows() const
{
    // Describes the rows for the RowMove calculations. RowHeight asks the list on demand and
    // captures this, so the result must not outlive the list. The top is 0 for an empty list,
    // which has no first row to measure.
    RowMove::VerticalRows rows;
    rows.RowCount = Items().Count();
    rows.TopIndex = TopIndex();
    rows.TopRowTop = rows.RowCount > 0 ? GetItemRectangle(rows.TopIndex).y() : 0;
    rows.RowHeight = [this](int i) { return GetItemRectangle(i).height(); };
    return rows;
}

void ListBox::RowDragOver(RowDragEventArgs& e)
{
    if (!drag.IsMoving())
        return;
    e.Effect = Qt::MoveAction;
    QPoint p = e.Point;
    // In a single column only the height of the pointer matters. A fixed x keeps it over the rows
    // when it strays sideways, and the changed point is also handed back in the event.
    if (!MultiColumn())
        p.setX(10);
    e.Point = p;
    const int i = IndexFromPoint(p);
    const RowMove::InsertTarget target = RowMove::InsertTargetFromPoint(
        p, ClientRectangle().height(), height(), i, GetItemRectangle(i), Rows(), MultiColumn(), allowUserToAddRows);
    ListBoxRowsMoveEventArgs a(p, target.Position, target.Upper);
    QPointer<ListBox> self(this);
    emit RowsMove(a);
    if (!self || !drag.IsMoving())
        return;
    // Permission, index and side are read from the event only after RowsMove was raised, so the
    // handler's answer decides what is shown.
    if (!a.RowsMove()) {
        e.Effect = Qt::IgnoreAction;
        SetInsertTarget(-1, target.Upper);
    } else {
        SetInsertTarget(a.TargetRowIndex(), a.DropToUpper());
    }
}

void ListBox::RowDragLeave(const QPoint& p)
{
    if (!drag.IsMoving())
        return;
    // Leaving through the top or bottom keeps the position, for scrolling.
    if (p.x() < 0 || p.x() >= width())
        SetInsertTarget(-1, dropRowsMoveInsertTargetUpper);
}

void ListBox::RowQueryContinueDrag(RowQueryContinueDragEventArgs& q)
{
    const auto clearTarget = [this] {
        SetInsertTarget(-1, dropRowsMoveInsertTargetUpper);
        click.Invalidate();
    };
    // Asks the host without a target. No value means that the handler deleted the list, which is
    // different from a refusal.
    const auto ask = [this, &q]() -> std::optional<bool> {
        ListBoxRowsMoveEventArgs a(q.Point, -1, false);
        QPointer<ListBox> self(this);
        emit RowsMove(a);
        return self ? std::optional<bool>(a.RowsMove()) : std::nullopt;
    };
    drag.Poll(q,
        { ClientRectangle().size(), clearTarget,
            [&](RowQueryContinueDragEventArgs& query, bool left) {
                drag.AskHost(query, left, ask, clearTarget, [this] { viewport()->setCursor(Qt::ArrowCursor); });
            },
            nullptr, [this](const QPoint& p) { DoScroll(p); } });
}

void ListBox::DoScroll(const QPoint& p)
{
    if (!drag.IsMoving())
        return;
    drag.Timer()->Step([&] {
        const RowMove::ScrollStep s
            = RowMove::AutoScrollStep(p.y(), ClientRectangle().height(), Rows(), allowUserToAddRows);
        if (s.Scrolled) {
            SetTopIndex(s.TopIndex);
            // Set directly instead of through SetInsertTarget, because the whole viewport is
            // repainted after a scroll anyway. A negative position leaves the target as it was.
            if (s.Position >= 0)
                dropRowsMoveInsertTargetIndex = s.Position;
            viewport()->update();
        }
        return true;
    });
}

void ListBox::RowDragDrop(RowDragEventArgs& e)
{
    if (!drag.IsMoving())
        return;
    // Read before the target is cleared below. The lower side of row 3 means position 4, its upper
    // side position 3.
    int position = dropRowsMoveInsertTargetIndex;
    if (position >= 0 && !dropRowsMoveInsertTargetUpper)
        position += 1;
    SetInsertTarget(-1, dropRowsMoveInsertTargetUpper);
    // Switched off before the insert events run, so RowDragOver, RowDragLeave and DoScroll return
    // at once if a handler causes them to be called.
    drag.SetMoving(false);
    click.Invalidate();
    QPointer<ListBox> self(this);
    if (position >= 0 && e.Data) {
        ListBoxRowsMoveInsertEventArgs a(*e.Data, position);
        a.SetDragDrop(true);
        RunRowsMoveInsert(a);
        if (!self)
            return;
        e.Effect = Qt::MoveAction;
    }
    if (position >= 0)
        InvalidateDragDropTargetRows(position);
    drag.Timer()->Stop();
    // Raised even when there was no position and nothing moved. It comes last, so no member is
    // touched after a handler that deletes the list.
    emit AfterDragDrop(e);
}

} // namespace Orvane::Forms::Controls
