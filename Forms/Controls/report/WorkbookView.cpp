/*
 * Draws one sheet as a grid with headers and turns mouse and key input into moves of the active
 * cell, shape selection and cell edits. Sheet pixels and view pixels differ by the zoom, the
 * scroll position and the header bands; toSheet and toView convert between them for painting, hit
 * testing and placing the editor. An edit runs from BeginEdit, which asks through CellBeginEdit,
 * to EndEdit, which writes the cell and then emits CellEdited. Signal handlers may delete the
 * view, so after an emit a QPointer is checked before members are touched again.
 */
#include "Forms/Controls/report/WorkbookView.h"

#include "Forms/Controls/report/kit/PageRenderer.h"
#include "host/DpiHelper.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QPointer>
#include <QScrollBar>

namespace Orvane::Forms::Controls {

namespace Kit = ReportKit;

namespace {

// The header band widths, and the scale of sheet pixels (96 per inch) on the
// view: both follow the host's scale.
int rowHeader()
{
    return Orvane::Application::DpiHelper::ToDevice(40);
}

int colHeader()
{
    return Orvane::Application::DpiHelper::ToDevice(20);
}

double zoom()
{
    // The floor keeps the divisions by zoom() away from zero.
    return std::max(0.25, Orvane::Application::DpiHelper::Scale());
}

} // namespace

WorkbookView::WorkbookView(QWidget* parent) : QAbstractScrollArea(parent)
{
    setAccessibleName(QStringLiteral("Workbook"));
    setFocusPolicy(Qt::StrongFocus);
    viewport()->setBackgroundRole(QPalette::Base);
    horizontalScrollBar()->setSingleStep(Orvane::Application::DpiHelper::ToDevice(20));
    verticalScrollBar()->setSingleStep(Orvane::Application::DpiHelper::ToDevice(20));
}

WorkbookView::~WorkbookView() = default;

void WorkbookView::SetSheet(Kit::Workbook* book, Kit::Sheet* sheet)
{
    // The open editor belongs to a cell of the old sheet, so it is dropped before the pointers
    // change. Discarding emits no signal, so no handler can release the view here.
    EndEdit(false);
    book_ = book;
    sheet_ = sheet;
    active_ = { 0, 0 };
    selectedShape_ = -1;
    updateScrollBars();
    viewport()->update();
}

void WorkbookView::SetReadOnly(bool value)
{
    if (readOnly_ == value)
        return;
    readOnly_ = value;
    if (readOnly_)
        EndEdit(false);
}

QPointF WorkbookView::sheetOrigin() const
{
    // Scroll bars count view pixels: at zoom 1.5 a value of 300 is sheet position 200.
    return QPointF(horizontalScrollBar()->value(), verticalScrollBar()->value()) / zoom();
}

QPointF WorkbookView::toSheet(const QPoint& viewportPos) const
{
    // With that origin of 200 and a header 60 wide, view x 210 gives 200 + (210 - 60) / 1.5 = 300.
    // toView goes back: (300 - 200) * 1.5 + 60 = 210.
    return sheetOrigin() + QPointF(viewportPos - QPoint(rowHeader(), colHeader())) / zoom();
}

QRectF WorkbookView::toView(const QRectF& sheetRect) const
{
    const double z = zoom();
    return QRectF((sheetRect.topLeft() - sheetOrigin()) * z + QPointF(rowHeader(), colHeader()), sheetRect.size() * z);
}

void WorkbookView::updateScrollBars()
{
    if (!sheet_) {
        horizontalScrollBar()->setRange(0, 0);
        verticalScrollBar()->setRange(0, 0);
        return;
    }
    // The scrollable area runs past the used cells, by up to 20 columns and 50 rows, so there is
    // empty room to fill in.
    const Kit::CellRange used = sheet_->UsedRange();
    const int w = int(sheet_->ColLeftPx(used.col2 + 20) * zoom());
    const int h = int(sheet_->RowTopPx(used.row2 + 50) * zoom());
    horizontalScrollBar()->setPageStep(viewport()->width());
    verticalScrollBar()->setPageStep(viewport()->height());
    // The header is added back because it covers part of the viewport: for a width of 2000, a
    // viewport of 840 and a header of 40 the maximum is 1200, which leaves 1200 to 2000 in the 800
    // visible pixels.
    horizontalScrollBar()->setRange(0, std::max(0, w - viewport()->width() + rowHeader()));
    verticalScrollBar()->setRange(0, std::max(0, h - viewport()->height() + colHeader()));
}

// Gives column and row -1 over the headers or without a sheet; callers test for a negative column.
Kit::CellPos WorkbookView::CellAt(const QPoint& pos) const
{
    if (!sheet_ || pos.x() < rowHeader() || pos.y() < colHeader())
        return { -1, -1 };
    const QPointF s = toSheet(pos);
    return { sheet_->ColAtPx(s.x()), sheet_->RowAtPx(s.y()) };
}

// The result is in view pixels and may lie outside the viewport or under the headers when the cell
// is scrolled away. Without a sheet it is empty.
QRect WorkbookView::CellRect(int col, int row) const
{
    if (!sheet_)
        return {};
    return toView(
        QRectF(sheet_->ColLeftPx(col), sheet_->RowTopPx(row), sheet_->ColWidthPx(col), sheet_->RowHeightPx(row)))
        .toRect();
}

// The order matters: cells first, then the selection and shape outlines, then the headers. The
// outlines are drawn after the clip is gone and can run into the bands, which then cover them.
void WorkbookView::paintEvent(QPaintEvent*)
{
    QPainter painter(viewport());
    painter.fillRect(viewport()->rect(), palette().base());
    if (!book_ || !sheet_)
        return;
    const QPoint header(rowHeader(), colHeader());
    const Kit::CellPos first = CellAt(header);
    const Kit::CellPos last = CellAt(QPoint(viewport()->width() - 1, viewport()->height() - 1));
    // Happens when the viewport is too small to show anything beyond the headers.
    if (first.col < 0 || last.col < 0)
        return;
    const Kit::CellRange range { first.col, first.row, last.col, last.row };
    Kit::PageRenderer renderer(*book_, *sheet_);
    const QRectF rangeRect = renderer.RangeRect(range);
    painter.save();
    painter.setClipRect(QRect(header, viewport()->size()));
    // The first visible cell may be partly scrolled off, so the range can start left of or above
    // the header corner; the clip cuts off that part.
    painter.translate(toView(rangeRect).topLeft());
    painter.scale(zoom(), zoom());
    renderer.Paint(painter, range, true);
    painter.restore();
    // Selection.
    painter.setPen(QPen(palette().highlight().color(), 2));
    painter.setBrush(Qt::NoBrush);
    QRect sel = CellRect(active_.col, active_.row);
    // The active cell may be any cell of a merged area, so the frame is widened to the whole area,
    // from its first cell to its last.
    if (const Kit::CellRange* m = sheet_->MergeAt(active_.col, active_.row))
        sel = CellRect(m->col1, m->row1).united(CellRect(m->col2, m->row2));
    painter.drawRect(sel.adjusted(0, 0, -1, -1));
    if (selectedShape_ >= 0) {
        const auto shapes = renderer.Shapes();
        // The index was stored at an earlier click, and the sheet may hold fewer shapes by now.
        if (std::size_t(selectedShape_) < shapes.size()) {
            painter.setPen(QPen(palette().highlight().color(), 1, Qt::DashLine));
            painter.drawRect(toView(shapes[std::size_t(selectedShape_)].rect));
        }
    }
    // Headers.
    painter.fillRect(QRect(0, 0, viewport()->width(), header.y()), palette().button());
    painter.fillRect(QRect(0, 0, header.x(), viewport()->height()), palette().button());
    painter.setPen(palette().buttonText().color());
    QFont headerFont = font();
    headerFont.setPointSizeF(headerFont.pointSizeF() * zoom());
    painter.setFont(headerFont);
    for (int c = first.col; c <= last.col; ++c) {
        const QRect r = CellRect(c, first.row);
        const QRect h(r.x(), 0, r.width(), header.y());
        painter.drawText(h, Qt::AlignCenter, QString::fromStdString(Kit::ColumnName(c)));
        painter.drawLine(h.topRight(), h.bottomRight());
    }
    for (int row = first.row; row <= last.row; ++row) {
        const QRect r = CellRect(first.col, row);
        const QRect h(0, r.y(), header.x(), r.height());
        // Rows count from 0 inside and from 1 on screen.
        painter.drawText(h, Qt::AlignCenter, QString::number(row + 1));
        painter.drawLine(h.bottomLeft(), h.bottomRight());
    }
}

// False means only that the view no longer exists and the caller must return at once. A refused
// change still returns true, with the old selection kept.
bool WorkbookView::selectShape(int index)
{
    if (index == selectedShape_)
        return true;
    bool cancel = readOnly_; // a read-only view keeps its shape selection
    QPointer<WorkbookView> self(this);
    emit ShapeSelectionChanging(index, cancel);
    if (!self)
        return false; // a handler released the view
    if (cancel)
        return true;
    selectedShape_ = index;
    viewport()->update();
    return true;
}

void WorkbookView::mousePressEvent(QMouseEvent* e)
{
    // The right button is not seen by the view at all.
    if (e->button() == Qt::RightButton) {
        e->accept();
        return;
    }
    if (e->button() != Qt::LeftButton || !sheet_) {
        QAbstractScrollArea::mousePressEvent(e);
        return;
    }
    QPointer<WorkbookView> self(this);
    // Must come before the active cell moves, since EndEdit writes to the cell at active_.
    EndEdit(true);
    if (!self)
        return;
    // A shape click selects the shape; the shape's own action never runs.
    Kit::PageRenderer renderer(*book_, *sheet_);
    const auto shapes = renderer.Shapes();
    const QPointF s = toSheet(e->position().toPoint());
    // Goes from last to first, so where shapes overlap the later one in the list wins.
    for (int i = int(shapes.size()) - 1; i >= 0; --i)
        if (shapes[std::size_t(i)].rect.contains(s)) {
            selectShape(i);
            return;
        }
    // Index -1 clears the shape selection. Even if a handler refuses that, the click goes on to
    // move the active cell.
    if (!selectShape(-1))
        return;
    const Kit::CellPos p = CellAt(e->position().toPoint());
    // A click on a header leaves the active cell where it was.
    if (p.col >= 0) {
        active_ = p;
        viewport()->update();
    }
}

void WorkbookView::mouseReleaseEvent(QMouseEvent* e)
{
    if (e->button() == Qt::RightButton) {
        e->accept(); // no context menu either
        return;
    }
    QAbstractScrollArea::mouseReleaseEvent(e);
}

void WorkbookView::mouseDoubleClickEvent(QMouseEvent* e)
{
    // The first press of the double click has already been through mousePressEvent, so BeginEdit
    // works on whatever cell is active by then. The test keeps out the headers.
    if (e->button() == Qt::LeftButton && CellAt(e->position().toPoint()).col >= 0)
        BeginEdit();
}

void WorkbookView::keyPressEvent(QKeyEvent* e)
{
    if (!sheet_)
        return QAbstractScrollArea::keyPressEvent(e);
    switch (e->key()) {
    case Qt::Key_F2:
        BeginEdit();
        return;
    case Qt::Key_Left:
        // Arrow moves stop at the sheet's edges: Left in column 0 stays in column 0.
        active_.col = std::max(0, active_.col - 1);
        break;
    case Qt::Key_Right:
        active_.col = std::min(Kit::MaxColumns - 1, active_.col + 1);
        break;
    case Qt::Key_Up:
        active_.row = std::max(0, active_.row - 1);
        break;
    case Qt::Key_Down:
        active_.row = std::min(Kit::MaxRows - 1, active_.row + 1);
        break;
    default:
        return QAbstractScrollArea::keyPressEvent(e);
    }
    viewport()->update();
}

// Returns false when there is no sheet, an editor is already open, or the edit was cancelled.
bool WorkbookView::BeginEdit()
{
    if (!sheet_ || editor_)
        return false;
    bool cancel = readOnly_; // a read-only view cancels every edit as it begins
    QPointer<WorkbookView> self(this);
    emit CellBeginEdit(active_.col, active_.row, cancel);
    if (!self || cancel)
        return false;
    // A child of the viewport, so CellRect's coordinates fit it directly and it is destroyed
    // together with the view.
    editor_ = new QLineEdit(viewport());
    editor_->setFrame(false);
    // A cell that does not exist yet gives null, and the editor starts empty.
    if (const Kit::Cell* c = sheet_->FindCell(active_.col, active_.row))
        editor_->setText(book_->PlainText(*c));
    editor_->setGeometry(CellRect(active_.col, active_.row));
    editor_->show();
    editor_->setFocus();
    // Queued: a CellEdited handler may release the view, editor and all,
    // which must not happen inside the editor's own key handling.
    connect(
        editor_, &QLineEdit::returnPressed, this, [this] { EndEdit(true); }, Qt::QueuedConnection);
    return true;
}

void WorkbookView::EndEdit(bool commit)
{
    if (!editor_)
        return;
    QLineEdit* editor = editor_;
    // Cleared before the signal goes out, so a handler that calls EndEdit or SetSheet finds no
    // editor and cannot commit the same edit twice.
    editor_ = nullptr;
    if (commit && sheet_ && !readOnly_) {
        Kit::Cell& c = sheet_->CellAt(active_.col, active_.row);
        const QString text = editor->text();
        bool isNumber = false;
        // Parsing follows the C locale whatever the user's settings: "1.5" and "1e3" are numbers,
        // "007" becomes 7, and "1,5" stays text.
        const double v = text.toDouble(&isNumber);
        // Committing replaces a formula with the plain value, and typed text such as "=1+2" is
        // stored as text.
        c.hasFormula = false;
        c.formula.clear();
        // Tested first because empty text does not parse as a number and would otherwise be stored
        // as a text cell.
        if (text.isEmpty()) {
            c.kind = Kit::Cell::Kind::Empty;
        } else if (isNumber) {
            c.kind = Kit::Cell::Kind::Number;
            c.number = v;
        } else {
            c.kind = Kit::Cell::Kind::Text;
            c.text = Kit::Utf8(text);
        }
        QPointer<WorkbookView> self(this);
        emit CellEdited(active_.col, active_.row, text);
        if (!self)
            return; // released by the handler, the editor with it
    }
    editor->hide();
    // Deferred deletion lets calls into the editor that are still on the stack finish first.
    editor->deleteLater();
    setFocus();
    viewport()->update();
}

void WorkbookView::resizeEvent(QResizeEvent* e)
{
    QAbstractScrollArea::resizeEvent(e);
    // The page steps and scroll limits depend on the viewport's size.
    updateScrollBars();
}

void WorkbookView::scrollContentsBy(int, int)
{
    // The editor is a separate widget and has to be moved along with its cell. The whole viewport
    // is repainted, since the header bands stay in place while the cells shift.
    if (editor_)
        editor_->setGeometry(CellRect(active_.col, active_.row));
    viewport()->update();
}

} // namespace Orvane::Forms::Controls
