#include "Forms/Controls/lists/ListBox.h"

#include "Forms/ControlPaint.h"
#include "Forms/Controls/buttons/FlatButton.h"
#include "host/DpiHelper.h"
#include "host/Services.h"
#include "host/ValueLists.h"
#include "platform/Geometry.h"
#include "platform/SystemColors.h"
#include "platform/SystemInformation.h"
#include "platform/TextRenderer.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace Orvane::Forms::Controls {

using Orvane::Application::DpiHelper;
using Orvane::Platform::Bottom;
using Orvane::Platform::Right;

ListBox::ListBox(QWidget* parent) : PlatformListBox(parent), dragTimer(new RowMoveAutoScroll(this, 100))
{
    // A default length, scaled like every control's default size.
    SetItemHeight(DpiHelper::ToDevice(16));
    SetIntegralHeight(false);
    // The window system's drag loop polls while the pointer rests; ours polls
    // when the pacing timer fires, so auto-scroll goes on without movement.
    connect(dragTimer, &RowMoveAutoScroll::Ticked, this, [this] {
        if (dragLoop.IsActive())
            dragLoop.Poll(*this);
    });
}

ListBox::~ListBox() = default;

void ListBox::SetOwnerDrawItem(bool value)
{
    if (value == ownerDrawItem)
        return;
    ownerDrawItem = value;
    viewport()->update();
}

int ListBox::IntervalScrollByDragDrop() const
{
    return dragTimer->Interval();
}
void ListBox::SetIntervalScrollByDragDrop(int ms)
{
    dragTimer->SetInterval(ms);
}

void ListBox::SetRowsUpButton(FlatButton* button)
{
    disconnect(rowsUpConnection);
    rowsUpButton = button;
    if (button)
        rowsUpConnection = connect(button, &FlatButton::ButtonClick, this, &ListBox::OnRowsUpButtonClick);
}

void ListBox::SetRowsDownButton(FlatButton* button)
{
    disconnect(rowsDownConnection);
    rowsDownButton = button;
    if (button)
        rowsDownConnection = connect(button, &FlatButton::ButtonClick, this, &ListBox::OnRowsDownButtonClick);
}

void ListBox::SetMultiColumn(bool value)
{
    SetMultiColumnMode(value);
}

QString ListBox::ItemValue(int index) const
{
    const QVariant v = Items().Item(index);
    if (!v.isValid())
        return {};
    if (v.metaType() == QMetaType::fromType<Tools::ValueListItem>())
        return v.value<Tools::ValueListItem>().Value;
    return ListItemText(v);
}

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
        const QRect text(b.x() + s5, b.y() + s2, b.width() + 1 - 2 * s5, b.height() - 2 * s2);
        Platform::TextRenderer::DrawText(e.Graphics(), GetItemText(e.Index()), e.Font(), text, e.ForeColor(),
            TextFormatFlags::Left | TextFormatFlags::VerticalCenter | TextFormatFlags::EndEllipsis
                | TextFormatFlags::NoPrefix | TextFormatFlags::PreserveGraphicsClipping
                | TextFormatFlags::PreserveGraphicsTranslateTransform);
    }
    DrawRowsMoveInsertLine(e);
}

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

    QPainter& g = e.Graphics();
    const QRect b = e.Bounds();
    const int L = b.x();
    const int R = Right(b);
    const QColor color = Platform::SystemColors::ControlText();
    g.save();
    g.setRenderHint(QPainter::Antialiasing, false);
    auto line = [&](int y) {
        g.setPen(QPen(color, 2));
        g.drawLine(L, y, R, y);
    };
    auto lowerWedges = [&](int y) {
        ControlPaint::FillPolygon(g, QPolygon({ QPoint(L, y), QPoint(L + 3, y), QPoint(L, y + 3) }), color);
        ControlPaint::FillPolygon(g, QPolygon({ QPoint(R, y), QPoint(R - 3, y), QPoint(R, y + 3) }), color);
    };
    auto upperWedges = [&](int y) {
        ControlPaint::FillPolygon(g, QPolygon({ QPoint(L, y - 1), QPoint(L + 3, y - 1), QPoint(L, y - 4) }), color);
        ControlPaint::FillPolygon(g, QPolygon({ QPoint(R, y - 1), QPoint(R - 3, y - 1), QPoint(R, y - 4) }), color);
    };
    if (!upper) {
        const int y = Bottom(b) - 1;
        line(y);
        lowerWedges(y);
        upperWedges(y);
    } else if (own) {
        const int y = b.y() + 1;
        line(y);
        lowerWedges(y);
    } else {
        const int y = Bottom(b) + 1;
        upperWedges(y);
        if (t == Items().Count()) {
            line(y);
            lowerWedges(y);
        }
    }
    g.restore();
}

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
        insertIndex = std::min(insertIndex, count - 1);
    }
    if (rows.isEmpty())
        return;
    int first = -1;
    const std::vector<int> order = RowMove::MovePermutation(count, rows, insertIndex, &first);
    if (first < 0)
        return;

    std::vector<bool> wasSelected(static_cast<size_t>(count), false);
    for (int r : SelectedIndices())
        wasSelected[static_cast<size_t>(r)] = true;
    std::vector<bool> moved(static_cast<size_t>(count), false);
    for (int r : rows)
        moved[static_cast<size_t>(r)] = true;

    SetSelectionSignalsSuppressed(true);
    ApplyPermutation(order);

    if (GetSelectionMode() != SelectionMode::None) {
        // Moved rows lose their selection except the first; rows that stay
        // keep theirs (a multi-selection only).
        const bool multi = GetSelectionMode() != SelectionMode::One;
        QItemSelection selection;
        int runStart = -1;
        auto flush = [&](int end) {
            if (runStart >= 0)
                selection.select(model()->index(runStart, 0), model()->index(end - 1, 0));
            runStart = -1;
        };
        for (int j = 0; j < count; ++j) {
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
        selectionModel()->setCurrentIndex(model()->index(first, 0), QItemSelectionModel::NoUpdate);
    }
    SetSelectionSignalsSuppressed(false);
    viewport()->update();
    OnSelectedIndexChanged();
}

void ListBox::RunRowsMoveInsert(ListBoxRowsMoveInsertEventArgs& e)
{
    RowMove::RunInsert(
        this, e, [this](ListBoxRowsMoveInsertEventArgs& a) { emit RowsMoveInsert(a); },
        [this](ListBoxRowsMoveInsertEventArgs& a) { InsertOrders(a.RowIndexes(), a.TargetRowIndex()); },
        [this](ListBoxRowsMoveInsertEventArgs& a) { emit RowsMoveInserted(a); });
}

void ListBox::OnRowsUpButtonClick()
{
    const auto move = RowMove::UpButtonMove(SelectedIndices(), Items().Count(), allowUserToAddRows);
    if (!move)
        return;
    ListBoxRowsMoveInsertEventArgs e(move->Rows, move->Position);
    e.SetDragDrop(false);
    RunRowsMoveInsert(e);
}

void ListBox::OnRowsDownButtonClick()
{
    const auto move = RowMove::DownButtonMove(SelectedIndices(), Items().Count(), allowUserToAddRows);
    if (!move)
        return;
    ListBoxRowsMoveInsertEventArgs e(move->Rows, move->Position);
    e.SetDragDrop(false);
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

QItemSelectionModel::SelectionFlags ListBox::selectionCommand(const QModelIndex& index, const QEvent* event) const
{
    // In an extended multi-selection a plain press on a selected row keeps
    // the selection, so that the selected rows can be dragged together; the
    // release selects the row alone when no drag followed.
    if (enabledRowsMoveInsertByDragDrop && event && event->type() == QEvent::MouseButtonPress
        && GetSelectionMode() == SelectionMode::MultiExtended && index.isValid()
        && selectionModel()->isSelected(index)) {
        const auto* me = static_cast<const QMouseEvent*>(event);
        if (me->button() == Qt::LeftButton && me->modifiers() == Qt::NoModifier) {
            const_cast<ListBox*>(this)->deferredSelectRow = index.row();
            return QItemSelectionModel::NoUpdate;
        }
    }
    return PlatformListBox::selectionCommand(index, event);
}

void ListBox::mousePressEvent(QMouseEvent* e)
{
    if (dragLoop.IsActive()) {
        e->accept();
        return;
    }
    deferredSelectRow = -1;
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
    if (dragLoop.IsActive()) {
        dragLoop.Move(*this, p, e->buttons(), e->modifiers());
        e->accept();
        return;
    }
    QPointer<ListBox> self(this);
    if (enabledRowsMoveInsertByDragDrop && (e->buttons() & Qt::LeftButton) && click.IsValid() && click.Moved(p)
        && !clickNewRow) {
        emit PreDragDrop(*e);
        if (!self)
            return;
        const RowMove::MovableRows movable
            = RowMove::CollectMovableRows(SelectedIndices(), Items().Count(), allowUserToAddRows);
        if (movable.PlaceholderSelected)
            clickNewRow = true;
        if (!movable.Rows.isEmpty()) {
            deferredSelectRow = -1;
            clickPending = false; // a drag is no item click, even when cancelled
            OnSelectedIndexChanged();
            if (!self)
                return;
            dragDropRowsMoving = true;
            dragLoop.Begin(this, movable.Rows, rect().translated(-viewport()->pos()));
            dragLoop.Move(*this, p, e->buttons(), e->modifiers());
            e->accept();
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
    QPointer<ListBox> self(this);
    if (dragLoop.IsActive() || dragDropRowsMoving) {
        if (dragLoop.IsActive())
            dragLoop.Release(*this, p, e->buttons(), e->modifiers());
        if (!self)
            return;
        EndRowDrag();
        click.Invalidate();
        clickPending = false;
        deferredSelectRow = -1;
        e->accept();
        return;
    }
    PlatformListBox::mouseReleaseEvent(e);
    if (!self)
        return;
    clickNewRow = false;
    click.Invalidate();
    if (deferredSelectRow >= 0) {
        const int row = deferredSelectRow;
        deferredSelectRow = -1;
        if (row < Items().Count()) {
            SelectionEvents events(*this);
            selectionModel()->setCurrentIndex(model()->index(row, 0), QItemSelectionModel::ClearAndSelect);
        }
        if (!self)
            return;
    }
    if (clickPending) {
        clickPending = false;
        const int i = IndexFromPoint(p);
        if (i >= 0 && GetSelected(i) && GetItemRectangle(i).contains(p))
            OnItemClick();
    }
}

void ListBox::mouseDoubleClickEvent(QMouseEvent* e)
{
    if (dragLoop.IsActive()) {
        e->accept();
        return;
    }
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
    if (dragLoop.IsActive()) {
        if (e->key() == Qt::Key_Escape) {
            QPointer<ListBox> self(this);
            dragLoop.Escape(*this);
            if (self)
                EndRowDrag();
        }
        e->accept();
        return;
    }
    PlatformListBox::keyPressEvent(e);
}

void ListBox::leaveEvent(QEvent* e)
{
    if (!dragLoop.IsActive())
        click.Invalidate();
    PlatformListBox::leaveEvent(e);
}

void ListBox::EndRowDrag()
{
    dragDropRowsMoving = false;
    SetInsertTarget(-1, dropRowsMoveInsertTargetUpper);
    dragTimer->Stop();
    dragLoop.End();
}

// --- The row drag ---

RowMove::VerticalRows ListBox::Rows() const
{
    RowMove::VerticalRows rows;
    rows.RowCount = Items().Count();
    rows.TopIndex = TopIndex();
    rows.TopRowTop = rows.RowCount > 0 ? GetItemRectangle(rows.TopIndex).y() : 0;
    rows.RowHeight = [this](int i) { return GetItemRectangle(i).height(); };
    return rows;
}

void ListBox::RowDragOver(RowDragEventArgs& e)
{
    if (!dragDropRowsMoving)
        return;
    e.Effect = Qt::MoveAction;
    QPoint p = e.Point;
    if (!MultiColumn())
        p.setX(10);
    e.Point = p;
    const int i = IndexFromPoint(p);
    const RowMove::InsertTarget target = RowMove::InsertTargetFromPoint(
        p, ClientRectangle().height(), height(), i, GetItemRectangle(i), Rows(), MultiColumn(), allowUserToAddRows);
    ListBoxRowsMoveEventArgs a(p, target.Position, target.Upper);
    QPointer<ListBox> self(this);
    emit RowsMove(a);
    if (!self || !dragDropRowsMoving)
        return;
    if (!a.RowsMove()) {
        e.Effect = Qt::IgnoreAction;
        SetInsertTarget(-1, target.Upper);
    } else {
        SetInsertTarget(a.TargetRowIndex(), a.DropToUpper());
    }
}

void ListBox::RowDragLeave(const QPoint& p)
{
    if (!dragDropRowsMoving)
        return;
    // Leaving through the top or bottom keeps the position, for scrolling.
    if (p.x() < 0 || p.x() >= width())
        SetInsertTarget(-1, dropRowsMoveInsertTargetUpper);
}

void ListBox::RowQueryContinueDrag(RowQueryContinueDragEventArgs& q)
{
    if (!dragDropRowsMoving) {
        q.Action = RowDragAction::Cancel;
        return;
    }
    const QPoint p = q.Point;
    const QRect client = ClientRectangle();
    const bool left = q.Buttons & Qt::LeftButton;
    auto cancel = [&] {
        SetInsertTarget(-1, dropRowsMoveInsertTargetUpper);
        dragDropRowsMoving = false;
        click.Invalidate();
        dragTimer->Stop();
        q.Action = RowDragAction::Cancel;
    };
    if (q.EscapePressed) {
        cancel();
        return;
    }
    if (p.x() >= 0 && p.x() <= client.width() && p.y() >= 0 && p.y() <= client.height()) {
        dragTimer->Stop();
        ListBoxRowsMoveEventArgs a(p, -1, false);
        QPointer<ListBox> self(this);
        emit RowsMove(a);
        if (!self) {
            q.Action = RowDragAction::Cancel;
            return;
        }
        if (a.RowsMove()) {
            viewport()->setCursor(Qt::ArrowCursor);
            q.Action = left ? RowDragAction::Continue : RowDragAction::Drop;
        } else if (left) {
            q.Action = RowDragAction::Continue;
        } else {
            cancel();
        }
        return;
    }
    if (!left) {
        cancel();
        return;
    }
    q.Action = RowDragAction::Continue;
    if (p.x() >= 0 && p.x() < client.width() && (p.y() < 0 || p.y() > client.height()))
        DoScroll(p);
}

void ListBox::DoScroll(const QPoint& p)
{
    if (!dragDropRowsMoving)
        return;
    dragTimer->Step([&] {
        const RowMove::ScrollStep s
            = RowMove::AutoScrollStep(p.y(), ClientRectangle().height(), Rows(), allowUserToAddRows);
        if (s.Scrolled) {
            SetTopIndex(s.TopIndex);
            if (s.Position >= 0)
                dropRowsMoveInsertTargetIndex = s.Position;
            viewport()->update();
        }
        return true;
    });
}

void ListBox::RowDragDrop(RowDragEventArgs& e)
{
    if (!dragDropRowsMoving)
        return;
    int position = dropRowsMoveInsertTargetIndex;
    if (position >= 0 && !dropRowsMoveInsertTargetUpper)
        position += 1;
    SetInsertTarget(-1, dropRowsMoveInsertTargetUpper);
    dragDropRowsMoving = false;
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
    dragTimer->Stop();
    emit AfterDragDrop(e);
}

} // namespace Orvane::Forms::Controls
