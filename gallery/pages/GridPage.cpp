// The data grid with its selected area and fill handle, custom text, combo
// and colour cells, row moves by drag or buttons; the parts list in normal
// and table mode.
#include "Gallery.h"

#include "Forms/ControlPaint.h"
#include "Forms/Controls/buttons/FlatButton.h"
#include "Forms/Controls/grid/DataGridView.h"
#include "Forms/Controls/grid/DataGridViewColorCell.h"
#include "Forms/Controls/grid/DataGridViewCustomComboBoxColumn.h"
#include "Forms/Controls/grid/DataGridViewCustomTextColumn.h"
#include "Forms/Controls/grid/PartsListView.h"
#include "OrvaneSampleHost.h"
#include "host/Application.h"

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidget>

namespace {

using namespace Orvane::Forms::Controls;
using Orvane::Application::DpiHelper;

// Builds the whole page in the constructor: two grids from one factory on top, two parts lists
// below, and a label that the signal handlers write to. MakeSchedule fixes the column order, and
// the constructor's column numbers (1, 3 and 4) depend on it. grid_ is the live grid, which the
// page fills and reports on. marker_ holds a staged picture: when the page is rendered off screen,
// showEvent queues HoldDrag, which plays an unfinished mouse drag into it. log_ must exist before
// anything can raise a signal, because Log uses it without a null check.
class GridPage final : public QWidget {
public:
    GridPage()
    {
        DpiHelper::SetupDefaultFont(this);
        // Created ahead of the controls because the selections made further down may already raise
        // signals that log. It joins the layout at the very end, which puts it at the bottom of
        // the page.
        log_ = new QLabel(QStringLiteral(" "));
        auto* outer = new QVBoxLayout(this);
        outer->setSpacing(DpiHelper::ToDevice(8));
        auto* intro = new QLabel(QStringLiteral(
            "Drag the small square at the corner of the selected area to fill down or across. Select rows by their "
            "headers and drag them, or use Up/Down; the marker shows where they go. The material column shows "
            "value-list names and opens the list from its drop-down button; the fitting column raises DropDown for "
            "the host's own picker; the layer colour column draws its value."));
        intro->setWordWrap(true);
        outer->addWidget(intro);

        auto* top = new QGridLayout;
        top->setHorizontalSpacing(DpiHelper::ToDevice(16));
        // Stretch 5 here and 7 for the parts lists share the spare height about 5 to 7; the intro
        // and the log line have no stretch and keep their own height.
        outer->addLayout(top, 5);
        top->addWidget(new QLabel(QStringLiteral("<b>Pipe schedule</b>")), 0, 0);
        top->addWidget(new QLabel(QStringLiteral("<b>A row drag in progress</b>")), 0, 1);

        // The row count also picks a style: above 20 rows MakeSchedule turns on the browse button
        // style of the fitting column, so this grid has it and the 10-row one does not.
        grid_ = MakeSchedule(24);
        grid_->setObjectName(QStringLiteral("schedule"));
        grid_->SetEnabledDragAutoFillMode(DataGridViewDragAutoFillMode::Both);
        grid_->SetEnabledRowsMoveInsertByDragDrop(true);
        auto* up = new FlatButton;
        up->SetButtonImageKey(QStringLiteral("Up"));
        up->SetShowImage(true);
        up->SetButtonText(QStringLiteral("Up"));
        up->setFixedSize(DpiHelper::ToDevice(QSize(70, 24)));
        auto* down = new FlatButton;
        down->SetButtonImageKey(QStringLiteral("Down"));
        down->SetShowImage(true);
        down->SetButtonText(QStringLiteral("Down"));
        down->setFixedSize(DpiHelper::ToDevice(QSize(70, 24)));
        // The grid is handed the buttons and the page connects no click handler to them. What the
        // page sees of a move is the RowsMoveInsert and RowsMoveInserted signals.
        grid_->SetRowsUpButton(up);
        grid_->SetRowsDownButton(down);
        auto* buttons = new QHBoxLayout;
        buttons->addWidget(up);
        buttons->addWidget(down);
        buttons->addStretch();
        auto* left = new QVBoxLayout;
        left->addWidget(grid_, 1);
        left->addLayout(buttons);
        top->addLayout(left, 1, 0);
        top->setColumnStretch(0, 3);

        // The area rows 2-4 of the size and length columns, the material cell
        // of row 3 current (its buttons show).
        grid_->SetCurrentCell(1, 3);
        // Comes after the current cell is set, to drop any selection that left behind, and before
        // the loop, which it would otherwise undo.
        grid_->ClearSelection();
        // Cell arguments are column first, then row, both from 0. The six cells hold sizes 25, 30
        // and 35 beside lengths 2.25, 2.75 and 3.25.
        for (int r = 2; r <= 4; ++r) {
            grid_->SetCellSelected(3, r, true);
            grid_->SetCellSelected(4, r, true);
        }

        marker_ = MakeSchedule(10);
        marker_->SetSelectionMode(DataGridViewSelectionMode::FullRowSelect);
        marker_->SetEnabledRowsMoveInsertByDragDrop(true);
        // HoldDrag presses the mouse on this same row 1, so the two numbers have to change
        // together.
        marker_->SetSelectedRowIndex(1);
        top->addWidget(marker_, 1, 1);
        top->setColumnStretch(1, 2);
        top->setRowStretch(1, 1);

        // With direction Down, e.RowIndex() 2 and an area of rows 2 to 6, the cells of column 3 in
        // those rows take the value of cell (3, 2), which is 25 in the sample data. The source row
        // is copied onto itself, so it still holds its values when the later rows read it.
        QObject::connect(grid_, &DataGridView::DragAutoFill, this, [this](DataGridViewDragAutoFillEventArgs& e) {
            // The host fills: copy the first row (column) of the area on.
            const bool rows = e.Direction() == DataGridViewDragAutoFillDirection::Up
                || e.Direction() == DataGridViewDragAutoFillDirection::Down;
            // A local copy, so the loop bounds stay put while the cells are being written.
            const DataGridViewSelectedArea a = grid_->SelectedArea();
            for (int r = a.RowIndex(); r < a.RowIndex() + a.RowCount(); ++r) {
                for (int c = a.ColumnIndex(); c < a.ColumnIndex() + a.ColumnCount(); ++c) {
                    // A vertical fill keeps the column and takes the row from the event; a
                    // horizontal fill keeps the row and takes the column from the event.
                    const int fromRow = rows ? e.RowIndex() : r;
                    const int fromCol = rows ? c : e.ColumnIndex();
                    grid_->SetValue(c, r, grid_->Value(fromCol, fromRow));
                }
            }
            // The direction's numeric value indexes the list, so the words must stand in
            // enumerator order starting at 0, and a further direction would need a further word.
            Log(QStringLiteral("DragAutoFill %1 by %2")
                    .arg(QStringList({ "up", "down", "left", "right" })[static_cast<int>(e.Direction())])
                    .arg(e.Count()));
        });
        QObject::connect(grid_, &DataGridView::RowsMoveInsert, this, [this](DataGridViewRowsMoveInsertEventArgs& e) {
            QStringList r;
            // The log line names at most five rows to stay short; mid() copes with shorter lists.
            // Moving rows 3 to 9 in that order would show 3,4,5,6,7.
            for (int i : e.RowIndexes().mid(0, 5))
                r << QString::number(i);
            Log(QStringLiteral("RowsMoveInsert rows %1 to %2").arg(r.join(u',')).arg(e.TargetRowIndex()));
        });
        // Extends the text already in the label, so it reads properly when the RowsMoveInsert line
        // was the last one logged.
        QObject::connect(grid_, &DataGridView::RowsMoveInserted, this,
            [this](DataGridViewRowsMoveInsertEventArgs&) { Log(log_->text() + QStringLiteral(" -> moved")); });

        // Parts lists.
        auto* bottom = new QGridLayout;
        bottom->setHorizontalSpacing(DpiHelper::ToDevice(16));
        outer->addLayout(bottom, 7);
        bottom->addWidget(new QLabel(QStringLiteral("<b>Parts list</b>")), 0, 0);
        bottom->addWidget(new QLabel(QStringLiteral("<b>Parts list, table mode</b>")), 0, 1);
        const QImage fallback = NoPicture();
        auto* parts = new PartsListView;
        auto* table = new PartsListView;
        table->SetColumnCount(2);
        // Both lists get the same catalogue and the same handler. The handler is connected after
        // filling and before the selections below, so filling logs nothing while those selections
        // can. The list pointer is captured by value, so each list reports its own selection.
        for (PartsListView* list : { parts, table }) {
            list->SetDefaultImage(fallback);
            for (const auto& p : Orvane::SampleHost::PartsCatalogue(240))
                list->Add(p.ID, p.BaseID, p.Properties, p.Image, p.HighlightNames, p.HighlightValues);
            QObject::connect(list, &PartsListView::SelectedIndexChanged, this,
                [this, list] { Log(QStringLiteral("Selected part: %1").arg(list->SelectedPartsID().FullID())); });
        }
        parts->SetSelectedIndex(1);
        table->SetTableMode(true);
        table->SetSelectedIndex(2);
        bottom->addWidget(parts, 1, 0);
        bottom->addWidget(table, 1, 1);
        bottom->setColumnStretch(0, 3);
        bottom->setColumnStretch(1, 2);
        bottom->setRowStretch(1, 1);

        outer->addWidget(log_);
        // A virtual call in a constructor is fine here: the class is final, so its own sizeHint
        // answers, and the page starts at 1100 by 960 logical pixels whatever the layout would
        // suggest.
        resize(sizeHint());
    }

    QSize sizeHint() const override { return DpiHelper::ToDevice(QSize(1100, 960)); }

protected:
    void showEvent(QShowEvent* e) override
    {
        QWidget::showEvent(e);
        // For the picture of the page only: a row drag held over row 6.
        if (testAttribute(Qt::WA_DontShowOnScreen) && !dragShown_) {
            // Set before the timer is queued, so hiding and showing the page again cannot start a
            // second drag.
            dragShown_ = true;
            // The zero delay lets the show finish and the event loop run first, as HoldDrag needs
            // cell rectangles from a laid-out grid. With the page as context, the call is dropped
            // if the page is destroyed before then.
            QTimer::singleShot(0, this, [this] { HoldDrag(); });
        }
    }

private:
    // Returns a grid without a parent; the layout it is added to gives it one. Columns come first,
    // then rows whose values follow the column order: number, material, fitting, size, length,
    // colour. A column inserted in between shifts the indexes used in the constructor and the
    // value lists below.
    DataGridView* MakeSchedule(int rows)
    {
        auto* g = new DataGridView;
        g->SetAllowUserToAddRows(true);
        auto* no = new DataGridViewTextBoxColumn;
        no->SetHeaderText(QStringLiteral("No."));
        no->SetWidth(DpiHelper::ToDevice(70));
        g->Columns().Add(no);

        auto* material = new DataGridViewCustomTextColumn;
        material->SetHeaderText(QStringLiteral("材質"));
        material->SetWidth(DpiHelper::ToDevice(150));
        material->SetShowDropDownButton(true);
        material->SetShowTextButton(true);
        material->SetButtonText(QStringLiteral("..."));
        // The same list supplies the cell values further down, so what the cells store can be
        // found in the list the column shows names from.
        material->ValueList = Orvane::Application::ValueLists().Item(QStringLiteral("PipeMaterial"));
        g->Columns().Add(material);

        auto* fitting = new DataGridViewCustomComboBoxColumn;
        fitting->SetHeaderText(QStringLiteral("Fitting"));
        fitting->SetWidth(DpiHelper::ToDevice(110));
        // Style and signals are attached once to the template cell, not row by row. The handlers
        // therefore learn which cell is meant from the event or from the grid's current cell.
        auto* fittingCell = qobject_cast<DataGridViewCustomComboBoxCell*>(fitting->CellTemplate());
        fittingCell->SetBrowseButtonStyle(rows > 20);
        g->Columns().Add(fitting);

        auto* size = new DataGridViewCustomTextColumn;
        size->SetHeaderText(QStringLiteral("Size"));
        size->SetWidth(DpiHelper::ToDevice(70));
        // The cell keeps the plain number and the format adds the letter for display: 25 shows as
        // 25A.
        size->SetFormatString(QStringLiteral("{0}A"));
        g->Columns().Add(size);

        auto* length = new DataGridViewCustomTextColumn;
        length->SetHeaderText(QStringLiteral("Length (m)"));
        length->SetWidth(DpiHelper::ToDevice(90));
        length->SetFormatString(QStringLiteral("{0:0.00}"));
        g->Columns().Add(length);

        auto* colour = new DataGridViewTextBoxColumn;
        colour->SetHeaderText(QStringLiteral("Layer colour"));
        colour->SetCellTemplate(new DataGridViewColorCell);
        colour->SetWidth(DpiHelper::ToDevice(70));
        g->Columns().Add(colour);

        // The list may be empty; the row loop then stores an empty string, which also avoids a
        // remainder by zero.
        const QStringList materials
            = Orvane::Application::ValueLists().Item(QStringLiteral("PipeMaterial")).GetValueArray();
        // The row loop picks with r % 5, so that number has to follow the length of this array.
        const char* fittings[] = { "Elbow", "Tee", "Reducer", "Valve", "Flange" };
        const Orvane::Tools::Colors& colours = Orvane::SampleHost::Colors();
        QList<QVariantList> values;
        for (int r = 0; r < rows; ++r) {
            // Row 12 gives 2-3-34 (12 / 10 is 1, 12 % 10 is 2, 84 % 50 is 34), then Reducer, size
            // 15, length 2.75 and colour item 6. Colour items run from 1 to 7 here, hence the 1
            // added to the remainder.
            values << QVariantList { QStringLiteral("%1-%2-%3").arg(1 + r / 10).arg(1 + r % 10).arg(r * 7 % 50),
                materials.isEmpty() ? QString() : materials[r % materials.size()], QString::fromLatin1(fittings[r % 5]),
                15 + (r % 6) * 5, 0.5 * (r % 9) + 1.25, colours.Item(1 + r % 7).Color };
        }
        g->Rows().AddRange(values);
        QObject::connect(
            fittingCell, &DataGridViewCustomComboBoxCell::DrawItem, g, [g](DataGridViewCellPaintingEventArgs& e) {
                // The host draws the fitting as a text item with a dot for its kind.
                const bool selected = e.State().testFlag(DataGridViewElementState::Selected);
                // Insets the drawing by 4 logical pixels on the left and 22 on the right, which
                // keeps the text clear of the cell's right end, and leaves the bottom pixel row
                // alone.
                const QRect r = e.CellBounds().adjusted(DpiHelper::ToDevice(4), 0, -DpiHelper::ToDevice(22), -1);
                const QColor fore = selected ? e.CellStyle().SelectionForeColor() : e.CellStyle().ForeColor();
                // The painter belongs to the grid. Saving and restoring keeps the brush, the
                // missing pen and the antialiasing away from the text below and from whatever is
                // painted next.
                e.Graphics().save();
                e.Graphics().setRenderHint(QPainter::Antialiasing);
                e.Graphics().setBrush(QColor(70, 120, 190));
                e.Graphics().setPen(Qt::NoPen);
                const int d = DpiHelper::ToDevice(6);
                // Centres the dot vertically: at scale 1, a height of 20 and a dot of 6 put it 7
                // pixels down.
                e.Graphics().drawEllipse(QRect(r.x(), r.y() + (r.height() - d) / 2, d, d));
                e.Graphics().restore();
                Orvane::Forms::ControlPaint::DrawTextItem(e.Graphics(), e.Value().toString(), g->font(),
                    r.adjusted(d + DpiHelper::ToDevice(4), 0, 0, 0), fore,
                    Orvane::Forms::ControlPaint::HorizontalAlignment::Left);
            });
        QObject::connect(fittingCell, &DataGridViewCustomComboBoxCell::DropDown, g, [this, g] {
            // The signal carries no arguments, so the row is read from the current cell of the
            // grid that was captured, which works for both schedules.
            const DataGridViewCellAddress c = g->CurrentCellAddress();
            Log(QStringLiteral("DropDown for the fitting of row %1 (the host opens its picker)").arg(c.RowIndex));
        });
        QObject::connect(material, &DataGridViewCustomTextColumn::TextButtonClicked, g,
            [this](DataGridViewCustomTextCell*, const DataGridViewCellEventArgs& e) {
                Log(QStringLiteral("Text button of row %1").arg(e.RowIndex()));
            });
        return g;
    }

    static QImage NoPicture()
    {
        QImage image(DpiHelper::ToDevice(QSize(194, 150)), QImage::Format_ARGB32_Premultiplied);
        // A new QImage has undefined pixels, so it is filled before anything is drawn.
        image.fill(QColor(236, 238, 232));
        QPainter p(&image);
        p.setPen(QPen(QColor(160, 160, 150), DpiHelper::ToDevice(2), Qt::DashLine));
        // The far edge drawn by drawRect lies at left plus width, so -11 balances the 10 on the
        // near side: in an image 194 wide the lines centre on x 10 and x 183, ten from either end
        // column.
        p.drawRect(image.rect().adjusted(10, 10, -11, -11));
        p.drawText(image.rect(), Qt::AlignCenter, QStringLiteral("No picture"));
        return image;
    }

    // Plays a press on row 1, a short move and a jump to row 6. No release follows, so the drag
    // stays in progress and its marker remains to be painted.
    void HoldDrag()
    {
        // Takes grid client coordinates and converts them, since the events go straight to the
        // viewport. As in real Qt input, a move names no changed button but still reports the held
        // one. sendEvent returns after delivery, so the event can live on the stack.
        auto send = [this](QEvent::Type type, const QPoint& client, Qt::MouseButtons buttons) {
            const QPoint p = marker_->ClientToViewport(client);
            QMouseEvent e(type, QPointF(p), marker_->viewport()->mapToGlobal(QPointF(p)),
                type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, buttons, Qt::NoModifier);
            QApplication::sendEvent(marker_->viewport(), &e);
        };
        const QPoint start = marker_->GetCellDisplayRectangle(0, 1).center();
        send(QEvent::MouseButtonPress, start, Qt::LeftButton);
        send(QEvent::MouseMove, start + QPoint(0, 6), Qt::LeftButton);
        const QRect target = marker_->GetCellDisplayRectangle(0, 6);
        // Three pixels below the top edge puts the pointer in the upper part of row 6.
        send(QEvent::MouseMove, QPoint(target.center().x(), target.y() + 3), Qt::LeftButton);
    }

    void Log(const QString& text) { log_->setText(text); }

    DataGridView* grid_ = nullptr;
    DataGridView* marker_ = nullptr;
    QLabel* log_ = nullptr;
    bool dragShown_ = false;
};

} // namespace

ORVANE_GALLERY_PAGE(65, "Grid and parts list", [] { return new GridPage; });
