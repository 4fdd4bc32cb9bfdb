#pragma once

#include "Forms/Controls/report/kit/Workbook.h"

#include <QAbstractScrollArea>

class QLineEdit;

namespace Orvane::Forms::Controls {

// A sheet view over the report kit's workbook model: cells, column widths,
// row heights, merges, borders, fills, pictures and shapes, with headers.
// Cells are edited by double-click or F2 unless the view is read-only;
// shapes can be selected; the right mouse button and shape actions are
// ignored.
class WorkbookView : public QAbstractScrollArea {
    Q_OBJECT
    Q_PROPERTY(bool ReadOnly READ ReadOnly WRITE SetReadOnly)
    Q_CLASSINFO("ReadOnly", "WorkbookView")

public:
    explicit WorkbookView(QWidget* parent = nullptr);
    ~WorkbookView() override;

    // The workbook and sheet shown; neither is owned.
    void SetSheet(ReportKit::Workbook* book, ReportKit::Sheet* sheet);
    ReportKit::Sheet* Sheet() const { return sheet_; }

    bool ReadOnly() const { return readOnly_; }
    void SetReadOnly(bool value);

    ReportKit::CellPos ActiveCell() const { return active_; }
    int SelectedShape() const { return selectedShape_; } // -1 = none
    bool IsEditing() const { return editor_ != nullptr; }
    // Starts editing the active cell; false when it was cancelled.
    bool BeginEdit();
    void EndEdit(bool commit);

    // The cell under a point in viewport coordinates.
    ReportKit::CellPos CellAt(const QPoint& viewportPos) const;
    QRect CellRect(int col, int row) const; // viewport coordinates

signals:
    // Raised before a cell edit begins; setting `cancel` stops it.
    void CellBeginEdit(int col, int row, bool& cancel);
    void CellEdited(int col, int row, const QString& text);
    // Raised before the shape selection changes; setting `cancel` stops it.
    void ShapeSelectionChanging(int shape, bool& cancel);

protected:
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    void updateScrollBars();
    QPointF sheetOrigin() const; // sheet pixel at the viewport's top-left of the cells
    QPointF toSheet(const QPoint& viewportPos) const;
    QRectF toView(const QRectF& sheetRect) const;
    // False when a handler released the view.
    bool selectShape(int index);

    ReportKit::Workbook* book_ = nullptr;
    ReportKit::Sheet* sheet_ = nullptr;
    bool readOnly_ = false;
    ReportKit::CellPos active_ { 0, 0 };
    int selectedShape_ = -1;
    QLineEdit* editor_ = nullptr;
};

} // namespace Orvane::Forms::Controls
