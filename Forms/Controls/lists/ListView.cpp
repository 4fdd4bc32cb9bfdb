#include "Forms/Controls/lists/ListView.h"

#include "Forms/ControlPaint.h"
#include "Forms/ControlPaintDetail.h"
#include "host/DpiHelper.h"
#include "platform/Geometry.h"
#include "platform/SystemColors.h"
#include "platform/TextRenderer.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>

#include <algorithm>
#include <cmath>

namespace Orvane::Forms::Controls {

using Orvane::Application::DpiHelper;
using Orvane::Platform::Bottom;
using Orvane::Platform::ListViewItem;
using Orvane::Platform::ListViewItemState;
using Orvane::Platform::Right;
using ViewKind = Orvane::Platform::View;

ListView::ListView(QWidget* parent) : NormalListView(parent), drag(this, *this)
{
    SetOwnerDraw(true);
}

ListView::~ListView() = default;

void ListView::SetEnabledRowsMoveInsertByDragDrop(bool value)
{
    enabledRowsMoveInsertByDragDrop = value;
    viewport()->update();
}

void ListView::SetRowsUpButton(FlatButton* button)
{
    moveButtons.SetUp(button, this, [this] { OnRowsButtonClick(true); });
}

void ListView::SetRowsDownButton(FlatButton* button)
{
    moveButtons.SetDown(button, this, [this] { OnRowsButtonClick(false); });
}

QSize ListView::EffectiveTileSize() const
{
    const QSize tile = TileSize();
    if (tile.width() > 0 && tile.height() > 0)
        return tile;
    // The size the view chose: that of any laid-out tile.
    if (Items().Count() > 0 && View() == ViewKind::Tile)
        return GetItemRect(0).size();
    return tile;
}

int ListView::ColumnNum() const
{
    if (View() == ViewKind::Tile && TileSize().width() != 0)
        return std::max(1, ClientRectangle().width() / TileSize().width());
    return 1;
}

int ListView::GroupOf(int index) const
{
    const int g = Items().Item(index).Group;
    return g >= 0 && g < Groups().Count() ? g : -1;
}

// --- Where the visible items are ---

int ListView::GetStartIndex() const
{
    if (Items().Count() == 0)
        return 0;
    if (!IsGrouped() && View() != ViewKind::Tile)
        return TopItem();
    const int top = GetTopListViewItem();
    return top >= 0 ? top : 0;
}

int ListView::GetEndIndex() const
{
    const int n = Items().Count();
    if (n == 0)
        return 0;
    if (!IsGrouped()) {
        const int i = GetItemAt(0, ClientRectangle().height() - 1);
        return i >= 0 ? i - 1 : n - 1;
    }
    const int bottom = GetBottomListViewItem();
    return bottom >= 0 ? bottom : 0;
}

int ListView::GetTopListViewItem() const
{
    const int clientHeight = ClientRectangle().height();
    const int x = DpiHelper::ToDevice(10);
    int y = 0;
    int step = 0;
    if (View() == ViewKind::Tile) {
        step = EffectiveTileSize().height() / 2;
    } else {
        y = DpiHelper::ToDevice(25);
        step = DpiHelper::ToDevice(5);
    }
    step = std::max(step, 1);
    for (; y < clientHeight; y += step) {
        const int i = GetItemAt(x, y);
        if (i >= 0)
            return i;
    }
    return -1;
}

int ListView::GetBottomListViewItem() const
{
    const QRect client = ClientRectangle();
    if (View() == ViewKind::Tile) {
        const QSize tile = EffectiveTileSize();
        const int dx = tile.width() / 2, dy = tile.height() / 2;
        if (dx <= 0 || dy <= 0)
            return -1;
        for (int y = client.height(); y >= 0; y -= dy) {
            for (int x = client.width(); x >= 0; x -= dx) {
                const int i = GetItemAt(x, y);
                if (i >= 0)
                    return i;
            }
        }
        return -1;
    }
    const QList<int> selected = SelectedIndices();
    const int h = selected.isEmpty() ? 0 : GetItemRect(selected.first()).height();
    const int x = DpiHelper::ToDevice(10);
    for (int y = client.height(); y > 2 * h; --y) {
        const int i = GetItemAt(x, y);
        if (i >= 0)
            return i;
    }
    return -1;
}

int ListView::GetLastListViewItem() const
{
    int best = -1;
    int bestTop = 0;
    const int n = Items().Count();
    for (int i = 0; i < n; ++i) {
        const int top = GetItemRect(i).y();
        if (top > bestTop) {
            bestTop = top;
            best = i;
        }
    }
    return best;
}

int ListView::GetNextIndex(int index) const
{
    const int n = Items().Count();
    if (index < 0 || index >= n)
        return -1;
    int start, end, count;
    GetGroupIndexCount(GroupOf(index), start, end, count);
    if (index != end)
        return index + 1;
    const QRect r = GetItemRect(index);
    const int h = r.height();
    if (h <= 0)
        return -1;
    const int limit = (h + 5) * (n + Groups().Count());
    const int x = DpiHelper::ToDevice(10);
    for (int y = Bottom(r); y < limit; y += h) {
        const int i = GetItemAt(x, y);
        if (i >= 0 && i != index)
            return i;
    }
    return -1;
}

void ListView::GetGroupIndexCount(int group, int& start, int& end, int& count) const
{
    const int n = Items().Count();
    start = n;
    end = -1;
    count = 0;
    const bool none = group < 0 || group >= Groups().Count();
    for (int i = 0; i < n; ++i) {
        const int g = GroupOf(i);
        if (none ? g >= 0 : g != group)
            continue;
        start = std::min(start, i);
        end = std::max(end, i);
        ++count;
    }
}

void ListView::InsertItem(int group, int index, const ListViewItem& item)
{
    if (group < 0 || group >= Groups().Count()) {
        Items().Insert(index, item);
        return;
    }
    ListViewItem added = item;
    added.Group = group;
    const int n = Items().Count();
    Items().Add(added);
    // The group's items (with the new one at `index`) go after all others.
    std::vector<int> order;
    std::vector<int> members;
    order.reserve(static_cast<size_t>(n) + 1);
    for (int i = 0; i < n; ++i) {
        if (GroupOf(i) == group)
            members.push_back(i);
        else
            order.push_back(i);
    }
    if (index < 0 || index > static_cast<int>(members.size()))
        members.push_back(n);
    else
        members.insert(members.begin() + index, n);
    order.insert(order.end(), members.begin(), members.end());
    ApplyPermutation(order);
}

// --- Keeping the view ---

void ListView::TopAlign(int index, int last)
{
    const int n = Items().Count();
    if (index < 0 || index >= n)
        return;
    if (last == -2)
        last = IsGrouped() ? GetLastListViewItem() : n - 1;
    if (last < 0) {
        // Nothing lies below the top edge: scroll the item to the top directly.
        SetTopItem(index);
        return;
    }
    EnsureVisible(last);
    EnsureVisible(index);
}

void ListView::KeepView(int s, int e, int p, int n)
{
    const int count = Items().Count();
    if (count == 0 || n <= 0)
        return;
    p = std::clamp(p, 0, count - 1);
    const int last = std::min(p + n - 1, count - 1);
    // The moved items as one selection range: one change, not one per item.
    selectionModel()->select(QItemSelection(model()->index(p, 0), model()->index(last, model()->columnCount() - 1)),
        QItemSelectionModel::ClearAndSelect);
    SetFocusedItem(p);
    setFocus();
    EnsureVisible(count - 1);
    const int min = p, max = last;
    if (min <= s) {
        TopAlign(min);
    } else if (max < e) {
        TopAlign(s);
    } else if (n > e - s + 1) {
        TopAlign(min);
    } else if (!IsGrouped()) {
        TopAlign(s + (max - e));
    } else {
        int k = s;
        for (int step = 0; step < max - e && k >= 0; ++step)
            k = GetNextIndex(k);
        if (k >= 0)
            TopAlign(k);
    }
    viewport()->update();
}

void ListView::AddListViewItem(int targetIndex, const QList<ListViewItem>& items)
{
    if (items.isEmpty())
        return;
    const int s = GetStartIndex();
    const int e = GetEndIndex();
    targetIndex = std::clamp(targetIndex, 0, Items().Count());
    for (int k = 0; k < items.size(); ++k)
        Items().Insert(targetIndex + k, items[k]);
    KeepView(s, e, targetIndex, static_cast<int>(items.size()));
}

void ListView::EditListViewItem(int targetIndex, const ListViewItem& item)
{
    if (targetIndex < 0 || targetIndex >= Items().Count())
        return;
    const int s = GetStartIndex();
    Items().SetItem(targetIndex, item);
    SetSelected(targetIndex, true);
    setFocus();
    EnsureVisible(Items().Count() - 1);
    TopAlign(s);
    viewport()->update();
}

void ListView::DeleteListViewItem(const QList<int>& targetIndexes)
{
    if (targetIndexes.isEmpty())
        return;
    const int s = GetStartIndex();
    const int e = GetEndIndex();
    // Every given item goes, whatever order the indexes come in.
    QList<int> rows = RowMove::NormalizeRows(targetIndexes, Items().Count());
    BeginUpdate();
    for (auto it = rows.crbegin(); it != rows.crend(); ++it)
        Items().RemoveAt(*it);
    EndUpdate();
    const int n = Items().Count();
    if (n == 0 || rows.isEmpty()) {
        viewport()->update();
        return;
    }
    const int d = std::clamp(targetIndexes.first(), 0, n - 1);
    SetSelected(d, true);
    SetFocusedItem(d);
    setFocus();
    EnsureVisible(n - 1);
    if (d < s)
        TopAlign(d);
    else if (d <= e)
        TopAlign(s);
    else
        TopAlign(d - e + s);
    viewport()->update();
}

void ListView::SetViewPositonForTileView(int targetIndex)
{
    if (View() != ViewKind::Tile || targetIndex < 0 || targetIndex >= Items().Count())
        return;
    const int clientHeight = ClientRectangle().height();
    for (;;) {
        const int start = GetStartIndex();
        const int next = ColumnNum() + start;
        if (GetItemRect(targetIndex).y() < clientHeight || next >= Items().Count())
            break;
        TopAlign(next);
        if (GetStartIndex() == start)
            break; // the view cannot scroll further
    }
}

bool ListView::TryGetOrigin(QPoint& point) const
{
    point = ScrollPosition();
    return true;
}

void ListView::SetOrigin(const QPoint& point)
{
    BeginUpdate();
    QPoint origin;
    if (TryGetOrigin(origin)) {
        ScrollBy(point.x() - origin.x(), point.y() - origin.y());
    } else {
        ScrollBy(0, 0);
        ScrollBy(point.x(), point.y());
    }
    EndUpdate();
}

// --- Moving items ---

void ListView::InsertOrders(const QList<int>& rowIndexes, int insertIndex)
{
    const int n = Items().Count();
    const QList<int> rows = RowMove::ValidRowsInOrder(rowIndexes, n);
    if (rows.isEmpty())
        return;
    const int s = GetStartIndex();
    const int e = GetEndIndex();
    const int moved = static_cast<int>(rows.size());

    if (View() == ViewKind::Tile) {
        // The unmoved items in order, the moved ones as one block.
        int first = -1;
        ApplyPermutation(RowMove::MovePermutation(n, rows, insertIndex, &first));
        SetViewPositonForTileView(first + moved - 1);
        return;
    }

    int firstGroup = -1;
    for (int r : rows) {
        if (GroupOf(r) >= 0) {
            firstGroup = GroupOf(r);
            break;
        }
    }
    if (firstGroup < 0) {
        int first = -1;
        ApplyPermutation(RowMove::MovePermutation(n, rows, insertIndex, &first));
        if (IsGrouped())
            EnsureVisible(first + moved - 1);
        else
            KeepView(s, e, first, moved);
        return;
    }

    // Items that belong to groups go back into their own group, at the
    // position made relative to the first such group.
    int groupStart, groupEnd, groupCount;
    GetGroupIndexCount(firstGroup, groupStart, groupEnd, groupCount);
    const int position = RowMove::PositionAfterTaking(n, rows, std::clamp(insertIndex, 0, n)) - groupStart;
    std::vector<bool> taken(static_cast<size_t>(n), false);
    for (int r : rows)
        taken[static_cast<size_t>(r)] = true;
    std::vector<int> order; // old indexes in their new order
    order.reserve(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) {
        if (!taken[static_cast<size_t>(i)])
            order.push_back(i);
    }
    for (int k = 0; k < moved; ++k) {
        const int item = rows[k];
        const int group = GroupOf(item);
        const int at = position + k;
        if (group < 0) {
            order.insert(order.begin() + std::clamp(at, 0, static_cast<int>(order.size())), item);
            continue;
        }
        std::vector<int> others, members;
        for (int old : order)
            (GroupOf(old) == group ? members : others).push_back(old);
        if (at < 0 || at > static_cast<int>(members.size()))
            members.push_back(item);
        else
            members.insert(members.begin() + at, item);
        others.insert(others.end(), members.begin(), members.end());
        order = std::move(others);
    }
    const std::vector<int> newIndexOf = RowMove::InversePermutation(order);
    ApplyPermutation(order);
    EnsureVisible(newIndexOf[static_cast<size_t>(rows.last())]);
}

void ListView::RunRowsMoveInsert(ListViewRowsMoveInsertEventArgs& e)
{
    RowMove::RunInsert(
        this, e, [this](ListViewRowsMoveInsertEventArgs& a) { emit RowsMoveInsert(a); },
        [this](ListViewRowsMoveInsertEventArgs& a) { InsertOrders(a.RowIndexes(), a.TargetRowIndex()); },
        [this](ListViewRowsMoveInsertEventArgs& a) { emit RowsMoveInserted(a); });
}

void ListView::OnRowsButtonClick(bool up)
{
    const auto move = RowMove::ButtonMoveOf(up, SelectedIndices(), Items().Count(), allowUserToAddRows);
    if (!move)
        return;
    ListViewRowsMoveInsertEventArgs e(move->Rows, move->Position);
    RunRowsMoveInsert(e);
}

// --- Drawing ---

void ListView::OnDrawItem(Platform::DrawListViewItemEventArgs& e)
{
    if (e.ItemIndex() < 0)
        return;
    QPointer<ListView> self(this);
    OnDrawOriginalItem(e);
    if (self && enabledRowsMoveInsertByDragDrop && View() == ViewKind::Tile)
        DrawVerticalMarker(e);
}

void ListView::OnDrawSubItem(Platform::DrawListViewSubItemEventArgs& e)
{
    if (e.ItemIndex() < 0)
        return;
    QPointer<ListView> self(this);
    OnDrawOriginalSubItem(e);
    if (self && enabledRowsMoveInsertByDragDrop)
        DrawHorizontalMarker(e);
}

void ListView::OnDrawOriginalItem(Platform::DrawListViewItemEventArgs& e)
{
    QPointer<ListView> self(this);
    NormalListView::OnDrawItem(e);
    if (self && View() == ViewKind::Tile)
        DrawTile(e);
}

void ListView::OnDrawOriginalSubItem(Platform::DrawListViewSubItemEventArgs& e)
{
    NormalListView::OnDrawSubItem(e);
}

void ListView::DrawTile(Platform::DrawListViewItemEventArgs& e)
{
    QPainter& g = e.Graphics();
    const QRect b = e.Bounds();
    const ListViewItem& item = e.Item();
    if (isEnabled())
        e.DrawBackground();
    else
        ControlPaint::FillRectangle(g, b, Platform::SystemColors::Control());
    double x = b.x() + 3;
    double y = b.y();
    const Application::ImageList* images = LargeImageList();
    if (images) {
        y += (b.height() - images->ImageSize().height()) * 0.5;
        if (!item.ImageKey.isEmpty()) {
            const QPixmap image = ItemImage(item, true);
            if (!image.isNull())
                g.drawPixmap(QPointF(x, y), image);
            x += images->ImageSize().width() + 2;
        }
    }
    const int left = static_cast<int>(x);
    const QRect text(left, b.y(), Right(b) - left, b.height());
    const bool selected = e.State().testFlag(ListViewItemState::Selected);
    const QColor fore = selected ? Platform::SystemColors::HighlightText() : e.ForeColor();
    const QColor back = selected ? Platform::SystemColors::Highlight() : e.BackColor();
    ControlPaint::FillRectangle(g, text, back);
    using Platform::TextFormatFlags;
    Platform::TextRenderer::DrawText(g, Platform::TextRenderer::CutToBounds(item.Text(), e.Font(), text), e.Font(),
        text, fore,
        TextFormatFlags::Left | TextFormatFlags::VerticalCenter | TextFormatFlags::WordBreak
            | TextFormatFlags::EndEllipsis | TextFormatFlags::NoPrefix | TextFormatFlags::PreserveGraphicsClipping
            | TextFormatFlags::PreserveGraphicsTranslateTransform);
}

void ListView::DrawLineTriangle(
    Platform::DrawListViewSubItemEventArgs& e, int x1, int x2, int y, bool line, bool triangleUp, bool triangleDown)
{
    ControlPaintDetail::DrawInsertLine(
        e.Graphics(), x1, x2, y, line, triangleUp, triangleDown, Platform::SystemColors::ControlText());
}

void ListView::DrawLineVerticalTriangle(
    Platform::DrawListViewItemEventArgs& e, int x, int y1, int y2, bool line, bool triangleLeft, bool triangleRight)
{
    QPainter& g = e.Graphics();
    const QColor color = Platform::SystemColors::ControlText();
    g.save();
    g.setRenderHint(QPainter::Antialiasing, false);
    if (line) {
        g.setPen(QPen(color, 2));
        g.drawLine(x, y1, x, y2);
    }
    if (triangleLeft || triangleRight) {
        ControlPaint::FillPolygon(g, QPolygon({ QPoint(x - 3, y1), QPoint(x + 3, y1), QPoint(x, y1 + 4) }), color);
        ControlPaint::FillPolygon(g, QPolygon({ QPoint(x - 3, y2), QPoint(x + 3, y2), QPoint(x, y2 - 4) }), color);
    }
    g.restore();
}

void ListView::DrawHorizontalMarker(Platform::DrawListViewSubItemEventArgs& e)
{
    const int t = dropRowsMoveInsertTargetIndex;
    const int i = e.ItemIndex();
    if (t == -1 || (i != t && i != t - 1))
        return;
    const int n = Items().Count();
    const QRect r = GetItemRect(i);
    const int x1 = r.x();
    const int x2 = ClientRectangle().width();
    if (IsGrouped()) {
        const QList<int> selected = SelectedIndices();
        const int g = selected.isEmpty() ? -1 : GroupOf(selected.first());
        const bool beforeIn = t - 1 >= 0 && t - 1 < n && GroupOf(t - 1) == g;
        const bool atIn = t >= 0 && t < n && GroupOf(t) == g;
        if (beforeIn && !atIn) {
            if (i == t - 1)
                DrawLineTriangle(e, x1, x2, Bottom(r) - 1, true, true, true);
            return;
        }
        if (!beforeIn) {
            if (i == t)
                DrawLineTriangle(e, x1, x2, r.y() + 1, true, true, true);
            return;
        }
    }
    if (i == t)
        DrawLineTriangle(e, x1, x2, r.y() + 1, true, false, true);
    else
        DrawLineTriangle(e, x1, x2, Bottom(r) + 1, t == n, false, true);
}

void ListView::DrawVerticalMarker(Platform::DrawListViewItemEventArgs& e)
{
    const int t = dropRowsMoveInsertTargetIndex;
    const int i = e.ItemIndex();
    if (t == -1 || (i != t && i != t - 1))
        return;
    const int columns = ColumnNum();
    const bool onPrevious = t == Items().Count() || (!dropToUpper && (t + 1) % columns == 1 % columns);
    const QRect r = GetItemRect(i);
    if (onPrevious && i == t - 1)
        DrawLineVerticalTriangle(e, Right(r) - 2, r.y(), Bottom(r) - 1, true, true, true);
    else if (!onPrevious && i == t)
        DrawLineVerticalTriangle(e, r.x() + 2, r.y(), Bottom(r) - 1, true, true, true);
}

QRect ListView::DragDropTargetRowsBounds(int t) const
{
    if (t < 0)
        return {};
    const int n = Items().Count();
    const int clientWidth = ClientRectangle().width();
    auto widened
        = [clientWidth](const QRect& r) { return QRect(r.x(), r.y(), std::max(clientWidth - r.x(), 0), r.height()); };
    QRect area;
    if (t >= n) {
        if (n > 0) {
            const QRect last = GetItemRect(n - 1);
            area = QRect(
                last.x(), Bottom(last), std::max(clientWidth - last.x(), 0), std::max(height() - Bottom(last), 0));
        }
    } else {
        area = widened(GetItemRect(t));
    }
    if (t >= 1 && t - 1 < n)
        area = area.united(widened(GetItemRect(t - 1)));
    return area;
}

void ListView::InvalidateDragDropTargetRows(int t)
{
    const QRect r = DragDropTargetRowsBounds(t);
    // The wedges reach a few pixels past the item edges.
    if (!r.isEmpty())
        viewport()->update(r.adjusted(0, -DpiHelper::ToDevice(4), 0, DpiHelper::ToDevice(4)));
}

void ListView::SetTargetIndex(int index)
{
    if (index == dropRowsMoveInsertTargetIndex)
        return;
    const int old = dropRowsMoveInsertTargetIndex;
    dropRowsMoveInsertTargetIndex = index;
    InvalidateDragDropTargetRows(old);
    InvalidateDragDropTargetRows(index);
}

// --- Column widths ---

int ListView::UpdateColumnMaxWidth(int, int defaultMaxWidth)
{
    return defaultMaxWidth;
}

bool ListView::IsTrackingColumnDivider(int& columnIndex) const
{
    if (!trackingColumnIndex)
        return false;
    columnIndex = *trackingColumnIndex;
    return true;
}

void ListView::OnColumnTrack(int columnIndex, bool begin)
{
    if (begin)
        trackingColumnIndex = columnIndex;
    else
        trackingColumnIndex.reset();
    NormalListView::OnColumnTrack(columnIndex, begin);
}

void ListView::OnColumnWidthChanging(Platform::ColumnWidthChangingEventArgs& e)
{
    QPointer<ListView> self(this);
    NormalListView::OnColumnWidthChanging(e);
    if (!self || e.Cancel() || trackingColumnIndex || capping)
        return;
    const int max = UpdateColumnMaxWidth(e.ColumnIndex(), e.NewWidth());
    if (!self || max == e.NewWidth())
        return;
    e.SetCancel(true);
    e.SetNewWidth(max);
    capping = true;
    SetColumnWidthDirect(e.ColumnIndex(), max);
    capping = false;
}

// --- Mouse and keys ---

QItemSelectionModel::SelectionFlags ListView::selectionCommand(const QModelIndex& index, const QEvent* event) const
{
    // A plain press on an item of a multi-selection keeps the selection, so
    // the selected items can be dragged together; the release selects the
    // item alone when no drag followed.
    if (enabledRowsMoveInsertByDragDrop && MultiSelect() && index.isValid()
        && selectionModel()->isSelected(index.siblingAtColumn(0)) && deferredSelect.Defer(event, index.row()))
        return QItemSelectionModel::NoUpdate;
    return NormalListView::selectionCommand(index, event);
}

void ListView::mousePressEvent(QMouseEvent* e)
{
    if (drag.Swallow(e))
        return;
    deferredSelect.Clear();
    QPointer<ListView> self(this);
    NormalListView::mousePressEvent(e);
    if (!self)
        return;
    if (!IsOnHeader(e->position().toPoint()))
        click.Press(e->position().toPoint());
}

void ListView::mouseMoveEvent(QMouseEvent* e)
{
    const QPoint p = e->position().toPoint();
    if (drag.Move(e, p))
        return;
    if (enabledRowsMoveInsertByDragDrop && (e->buttons() & Qt::LeftButton) && click.Moved(p) && !clickNewRow
        && !IsHeaderMouseActive()) {
        const RowMove::MovableRows movable
            = RowMove::CollectMovableRows(SelectedIndices(), Items().Count(), allowUserToAddRows);
        if (movable.PlaceholderSelected)
            clickNewRow = true;
        if (!movable.Rows.isEmpty()) {
            deferredSelect.Clear();
            e->accept();
            drag.Begin(movable.Rows, rect().translated(-viewport()->pos()), p, e->buttons(), e->modifiers());
            return;
        }
    }
    NormalListView::mouseMoveEvent(e);
}

void ListView::mouseReleaseEvent(QMouseEvent* e)
{
    if (drag.Release(e, e->position().toPoint(), [this] {
            EndRowDrag();
            click.Invalidate();
            deferredSelect.Clear();
        }))
        return;
    QPointer<ListView> self(this);
    NormalListView::mouseReleaseEvent(e);
    if (!self)
        return;
    clickNewRow = false;
    click.Invalidate();
    if (const int row = deferredSelect.Take(); row >= 0 && row < Items().Count())
        selectionModel()->setCurrentIndex(
            model()->index(row, 0), QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

void ListView::mouseDoubleClickEvent(QMouseEvent* e)
{
    if (drag.Swallow(e))
        return;
    NormalListView::mouseDoubleClickEvent(e);
}

void ListView::keyPressEvent(QKeyEvent* e)
{
    if (!drag.Key(e, [this] { EndRowDrag(); }))
        NormalListView::keyPressEvent(e);
}

void ListView::EndRowDrag()
{
    drag.End();
    SetTargetIndex(-1);
    viewport()->unsetCursor();
}

// --- The item drag ---

void ListView::RowDragOver(RowDragEventArgs& e)
{
    if (!drag.IsMoving())
        return;
    QPoint p = e.Point;
    if (View() != ViewKind::Tile)
        p.setX(DpiHelper::ToDevice(10));
    int i = GetItemAt(p.x(), p.y());
    ListViewRowsMoveEventArgs a(SelectedIndices(), p);
    QPointer<ListView> self(this);
    emit RowsMove(a);
    if (!self || !drag.IsMoving())
        return;
    const int n = Items().Count();
    if (i >= n)
        i = -1; // a handler removed items
    if (i >= 0) {
        if (a.RowsMove()) {
            e.Effect = Qt::MoveAction;
            const QRect r = GetItemRect(i);
            dropToUpper
                = View() == ViewKind::Tile ? (p.x() - r.x() < r.width() / 2.0) : (p.y() - r.y() < r.height() / 2.0);
        } else {
            e.Effect = Qt::IgnoreAction;
        }
    } else {
        e.Effect = Qt::IgnoreAction;
        if (!IsGrouped()) {
            i = -1;
            dropToUpper = true;
        } else {
            const int top = GetTopListViewItem();
            const int topY = top >= 0 ? GetItemRect(top).y() : 0;
            const QList<int> selected = SelectedIndices();
            int start = 0, end = -1, count = 0;
            GetGroupIndexCount(selected.isEmpty() ? -1 : GroupOf(selected.first()), start, end, count);
            i = (p.y() > topY && p.y() > GetItemRect(start).y()) ? end : start;
            SetTargetIndex(-1);
            InvalidateDragDropTargetRows(i);
            a.SetRowsMove(false);
        }
    }
    if (i >= 0)
        i = RowMove::InsertPositionAtRow(i, dropToUpper, n, allowUserToAddRows);
    if (a.RowsMove() && i != dropRowsMoveInsertTargetIndex)
        SetTargetIndex(i);
    // What the window system's drag loop shows for the effect.
    viewport()->setCursor(e.Effect == Qt::IgnoreAction ? Qt::ForbiddenCursor : Qt::DragMoveCursor);
}

void ListView::RowDragLeave(const QPoint& p)
{
    if (!drag.IsMoving())
        return;
    // Leaving through the top or bottom keeps the position, for scrolling.
    if (p.x() < 0 || p.x() >= width())
        SetTargetIndex(-1);
}

void ListView::RowQueryContinueDrag(RowQueryContinueDragEventArgs& q)
{
    const auto clearTarget = [this] { SetTargetIndex(-1); };
    const auto ask = [this, &q]() -> std::optional<bool> {
        ListViewRowsMoveEventArgs a(SelectedIndices(), q.Point);
        QPointer<ListView> self(this);
        emit RowsMove(a);
        return self ? std::optional<bool>(a.RowsMove()) : std::nullopt;
    };
    // Accepted inside, the cursor stays as it is; a release outside restores
    // the arrow.
    drag.Poll(q,
        { size(), clearTarget,
            [&](RowQueryContinueDragEventArgs& query, bool left) {
                drag.AskHost(query, left, ask, clearTarget, nullptr);
            },
            [this] { viewport()->setCursor(Qt::ArrowCursor); }, [this](const QPoint& p) { DoScroll(p); } });
}

void ListView::DoScroll(const QPoint& p)
{
    if (!drag.IsMoving())
        return;
    QPointer<ListView> self(this);
    drag.Timer()->Step([&] {
        const QList<int> selected = SelectedIndices();
        ListViewScrollableEventArgs a(selected.isEmpty() ? -1 : selected.first());
        emit Scrolled(a);
        if (!self || !drag.IsMoving() || !a.Scrollable())
            return false;
        const int n = Items().Count();
        if (n == 0)
            return false;
        const int clientHeight = ClientRectangle().height();
        int last = n - 1;
        int s0 = GetStartIndex();
        int topY = GetItemRect(s0).y();
        int gs = n, ge = -1;
        if (a.LimitScroll()) {
            const int top = GetTopListViewItem();
            if (top < 0)
                return false;
            s0 = top;
            topY = GetItemRect(top).y();
            int count = 0;
            GetGroupIndexCount(selected.isEmpty() ? -1 : GroupOf(selected.first()), gs, ge, count);
            if (IsGrouped())
                last = GetLastListViewItem();
        }
        if (p.y() < 0) {
            if (a.LimitScroll()) {
                const QRect first = GetItemRect(gs);
                if (!first.isNull() && first.y() >= topY && Bottom(first) <= clientHeight)
                    return false; // the group's first item is in view: stop
                if (s0 > 0) {
                    TopAlign(s0 - 1, last);
                    dropRowsMoveInsertTargetIndex = -1;
                    viewport()->update();
                }
            } else if (s0 > 0) {
                TopAlign(s0 - 1, last);
                dropRowsMoveInsertTargetIndex = s0;
                viewport()->update();
            }
            return true;
        }
        if (p.y() > clientHeight) {
            if (a.LimitScroll()) {
                int next;
                if (IsGrouped()) {
                    next = GetNextIndex(s0);
                } else {
                    gs = a.StartGroupIndex();
                    ge = a.EndGroupIndex();
                    next = s0 + 1;
                }
                const QRect end = GetItemRect(ge);
                if (!end.isNull() && Bottom(end) <= clientHeight)
                    return false; // the group's last item is in view: stop
                if (next >= 0 && next < n) {
                    TopAlign(next, last);
                    dropRowsMoveInsertTargetIndex = -1;
                    viewport()->update();
                }
            } else if (View() == ViewKind::Tile) {
                const int columns = ColumnNum();
                for (int k = s0; k < n; k += columns) {
                    if (GetItemRect(k).y() > clientHeight) {
                        dropRowsMoveInsertTargetIndex = RowMove::InsertPositionAtRow(k, false, n, allowUserToAddRows);
                        break;
                    }
                }
                TopAlign(s0 + columns, last);
                viewport()->update();
            } else {
                int sum = GetItemRect(s0).y();
                int fitting = 0;
                for (int j = s0; j < n; ++j) {
                    sum += GetItemRect(j).height();
                    if (sum > clientHeight)
                        break;
                    ++fitting;
                }
                const int k = s0 + fitting;
                if (k < n) {
                    dropRowsMoveInsertTargetIndex = RowMove::InsertPositionAtRow(k, false, n, allowUserToAddRows);
                    TopAlign(s0 + 1, last);
                    viewport()->update();
                }
            }
            return true;
        }
        return false;
    });
}

void ListView::RowDragDrop(RowDragEventArgs& e)
{
    if (!drag.IsMoving())
        return;
    const int position = dropRowsMoveInsertTargetIndex;
    SetTargetIndex(-1);
    drag.SetMoving(false);
    QPointer<ListView> self(this);
    if (position >= 0 && e.Data) {
        // The items selected now; never the placeholder for a new item.
        const RowMove::MovableRows rows
            = RowMove::CollectMovableRows(SelectedIndices(), Items().Count(), allowUserToAddRows);
        ListViewRowsMoveInsertEventArgs a(rows.Rows, position);
        RunRowsMoveInsert(a);
        if (!self)
            return;
        e.Effect = Qt::MoveAction;
    }
    if (position >= 0)
        InvalidateDragDropTargetRows(position);
    drag.Timer()->Stop();
}

} // namespace Orvane::Forms::Controls
