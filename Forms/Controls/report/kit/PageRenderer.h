#pragma once

#include "Forms/Controls/report/kit/Workbook.h"

#include <QPageLayout>
#include <QRectF>

#include <functional>

class QPainter;
class QPaintDevice;

namespace Orvane::Forms::Controls::ReportKit {

// Draws a sheet as it prints: column widths, row heights, fills, borders,
// fonts, merged cells, pictures and shapes. Coordinates are sheet pixels
// (96 per inch); callers scale the painter.
class PageRenderer {
public:
    PageRenderer(Workbook& book, Sheet& sheet);

    // The print area, or the used range when there is none.
    CellRange Area() const;
    QPageLayout Layout() const;
    // The printed pages of the area, down then over, split at the page
    // breaks and wherever the paper is full.
    std::vector<CellRange> Pages() const;
    // The sheet-pixel scale a page is printed at.
    double PrintScale() const { return sheet_.printScale / 100.0; }

    QRectF RangeRect(const CellRange& range) const; // in sheet pixels from A1
    // Draws `range` with its top left at the painter's origin.
    void Paint(QPainter& painter, const CellRange& range, bool gridLines = false);
    // Draws one printed page on a device the size of the paper.
    void PaintPage(QPainter& painter, const CellRange& page, const QRectF& paperRect);

    // Writes every page of every sheet; returns a kit error number.
    static int ExportPdf(Workbook& book, const std::vector<Sheet*>& sheets, const QString& fileName,
        const std::function<void(int)>& progress = {});
    static int CountPages(Workbook& book, const std::vector<Sheet*>& sheets);

    // The drawing objects of the sheet in sheet pixels, for hit tests.
    struct Shape {
        QRectF rect;
        bool picture = false;
    };
    std::vector<Shape> Shapes();
    // One drawing object alone, drawn at `scale` device pixels per sheet
    // pixel on a transparent image the size of its frame.
    QImage RenderShape(int index, double scale);

private:
    void paintDrawing(QPainter& painter, const QRectF& clip, int only = -1);
    QFont fontFor(const CellFormat& f, const QPaintDevice* device) const;

    Workbook& book_;
    Sheet& sheet_;
};

} // namespace Orvane::Forms::Controls::ReportKit
