// The report writer: the sample piping material list filled over three
// pages, with a picture and a few shapes, shown as its first printed page and
// in a sheet view, with preview and the three save formats.
#include "Gallery.h"

#include "Forms/Controls/report/ExcelReportCtrl.h"
#include "Forms/Controls/report/ExcelReportCtrlKit.h"
#include "Forms/Controls/report/WorkbookView.h"
#include "Forms/Controls/report/kit/PageRenderer.h"
#include "Forms/Controls/report/kit/Report.h"
#include "OrvaneSampleHost.h"
#include "host/DpiHelper.h"

#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

using namespace Orvane::Forms::Controls;

QImage pipeDiagram()
{
    // A small isometric pipe run, as a host would hand over a drawing snapshot.
    QImage image(160, 90, QImage::Format_RGB32);
    // A QImage of a given size starts with undefined pixels, so the white fill has to come before
    // any drawing.
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0x44, 0x72, 0xC4), 7, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPolyline(QPolygon({ QPoint(10, 70), QPoint(60, 45), QPoint(110, 70), QPoint(150, 20) }));
    p.setPen(QPen(QColor(0xED, 0x7D, 0x31), 3));
    p.setBrush(Qt::white);
    // The two circles sit on the inner corners of the polyline. Their white brush covers the 7
    // wide line beneath a radius of 6, so each corner reads as an open joint on the pipe.
    for (QPoint c : { QPoint(60, 45), QPoint(110, 70) })
        p.drawEllipse(c, 6, 6);
    return image;
}

// Paints the first printed page of a sheet, scaled to the widget's height. It keeps references
// only, so the workbook and the sheet must stay alive as long as the widget can be painted.
class PrintedPage final : public QWidget {
public:
    PrintedPage(ReportKit::Workbook& book, ReportKit::Sheet& sheet) : book_(book), sheet_(sheet)
    {
        setMinimumSize(Orvane::Application::DpiHelper::ToDevice(QSize(420, 594)));
    }
    QSize sizeHint() const override { return Orvane::Application::DpiHelper::ToDevice(QSize(460, 650)); }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.fillRect(rect(), QColor(0x80, 0x80, 0x80));
        // The renderer is built anew for each paint, so the page follows the present state of the
        // sheet and nothing has to be invalidated here.
        ReportKit::PageRenderer renderer(book_, sheet_);
        const auto pages = renderer.Pages();
        // A sheet without pages leaves just the grey background; without this test front() would
        // be called on an empty list.
        if (pages.empty())
            return;
        const QSizeF paper = renderer.Layout().fullRect(QPageLayout::Inch).size();
        const int margin = Orvane::Application::DpiHelper::ToDevice(8);
        const int h = height() - 2 * margin;
        // The paper size serves only as a ratio, so its unit cancels out. For A4 portrait at scale
        // 1 and the minimum size of 420 by 594, h is 594 - 16 = 578 and w is 408, which leaves 6
        // pixels at the left.
        const int w = int(h * paper.width() / paper.height());
        const QRect r((width() - w) / 2, margin, w, h);
        p.fillRect(r, Qt::white);
        // Clipping keeps whatever the renderer draws beyond the paper's edge off the grey
        // surround.
        p.setClipRect(r);
        renderer.PaintPage(p, pages.front(), r);
    }

private:
    ReportKit::Workbook& book_;
    ReportKit::Sheet& sheet_;
};

// Fills the report once in the constructor, then builds the buttons and both views on the filled
// result. The kit pointer and the sheet shown are reached through report_, which is not replaced
// afterwards, so the button handlers can go on using them.
class ReportPage final : public QWidget {
public:
    ReportPage()
    {
        // Shapes belong to the binary format's operations; its report reads
        // the XML template directly and keeps shapes in the drawing part.
        report_ = ExcelReportCtrl::OpenFile(
            Orvane::SampleHost::TemplatesFolder() + QStringLiteral("PipingMaterialList.xlsx"), ExcelReportFormat::Xls);
        // Filling comes first because the page count and the first output sheet are read from the
        // kit further down.
        fill();
        auto* kit = dynamic_cast<ExcelReportCtrlKit*>(report_.get())->KitReport();
        auto* layout = new QVBoxLayout(this);
        auto* buttons = new QHBoxLayout;
        // Each handler is its own closure type, hence the auto parameter. The button is returned
        // for callers that want to adjust it, as the .xls one does for its tooltip. With this as
        // context, the connections end with the page.
        auto add = [&](const QString& text, auto fn) {
            auto* b = new QPushButton(text, this);
            connect(b, &QPushButton::clicked, this, fn);
            buttons->addWidget(b);
            return b;
        };
        add(QStringLiteral("Preview"), [this] { report_->Preview(this); });
        add(QStringLiteral("Save .xlsx"), [this, kit] {
            const QString f = ask(QStringLiteral("Excel workbook (*.xlsx)"), QStringLiteral("xlsx"));
            if (f.isEmpty())
                return;
            // The page's report is a binary one (for its shapes): the XML
            // workbook is the kit's own save, with the kit's error number.
            kit->ClearError();
            // The failure text is set directly and not through status(), which would ask report_
            // for its message while this save ran on the kit.
            if (kit->SaveXlsx(f))
                status(true, f);
            else
                status_->setText(QStringLiteral("Not saved: report kit error %1").arg(kit->ErrorNo()));
        });
        auto* xls = add(QStringLiteral("Save .xls"), [this] {
            const QString f = ask(QStringLiteral("Excel 97-2003 workbook (*.xls)"), QStringLiteral("xls"));
            if (!f.isEmpty())
                status(report_->Save(f), f);
        });
        xls->setToolTip(QStringLiteral("Needs the office suite (soffice)"));
        add(QStringLiteral("Save PDF"), [this] {
            const QString f = ask(QStringLiteral("PDF (*.pdf)"), QStringLiteral("pdf"));
            if (!f.isEmpty())
                status(report_->SavePDF(f), f);
        });
        buttons->addStretch();
        layout->addLayout(buttons);
        status_ = new QLabel(
            QStringLiteral("Piping material list: %1 pages filled from the sample template.").arg(kit->PageCount()),
            this);
        layout->addWidget(status_);
        auto* row = new QHBoxLayout;
        // Both views get the same output sheet: the left one paints its first page, the right one
        // shows it as a grid and takes the spare width.
        ReportKit::Sheet* first = kit->OutputSheets().front();
        row->addWidget(new PrintedPage(kit->Book(), *first));
        auto* view = new WorkbookView(this);
        view->SetSheet(&kit->Book(), first);
        // The view works on the kit's own workbook, so read-only mode keeps typing from changing
        // it.
        view->SetReadOnly(true);
        row->addWidget(view, 1);
        layout->addLayout(row, 1);
    }
    QSize sizeHint() const override { return Orvane::Application::DpiHelper::ToDevice(QSize(1180, 760)); }

private:
    // Writes 60 numbered lines, 20 to a page, and derives each column from the line number by
    // remainders, so the data is the same on every run.
    void fill()
    {
        ExcelReportCtrl& r = *report_;
        r.SelectSheet(QStringLiteral("MaterialList"));
        const char* items[] = { "Pipe", "Elbow 90°", "Tee", "Reducer", "Flange", "Gate valve", "Gasket", "Bolt set" };
        const char* sizes[] = { "25A", "40A", "50A", "80A" };
        for (int page = 0; page < 3; ++page) {
            // Selecting the sheet already gives the first page, so NextPage runs only twice for
            // three pages.
            if (page > 0)
                r.NextPage();
            r.SetString(QStringLiteral("project"), QStringLiteral("Orvane Plant - 冷温水配管"));
            r.SetString(QStringLiteral("date"), QStringLiteral("2026-12-22"));
            r.SetValue(QStringLiteral("page"), page + 1);
            for (int i = 0; i < 20; ++i) {
                // Numbering runs on across the pages: on the second page (page 1), i = 4 gives 25.
                // That line becomes "Elbow 90°" (25 % 8 = 1), 40A (25 % 4 = 1), SGP and 2 pcs.
                const int n = page * 20 + i + 1;
                r.SetValue(QStringLiteral("no"), 0, i, n);
                // The item names need UTF-8 decoding because of the degree sign; the sizes are
                // plain ASCII.
                r.SetString(QStringLiteral("item"), 0, i, QString::fromUtf8(items[n % 8]));
                r.SetString(QStringLiteral("size"), 0, i, QString::fromLatin1(sizes[n % 4]));
                r.SetString(
                    QStringLiteral("material"), 0, i, n % 3 ? QStringLiteral("SGP") : QStringLiteral("STPG370"));
                r.SetValue(QStringLiteral("qty"), 0, i, n % 8 == 0 ? 6.0 * (n % 5 + 1) : double(n % 4 + 1));
                r.SetString(QStringLiteral("unit"), 0, i, n % 8 == 0 ? QStringLiteral("m") : QStringLiteral("pcs"));
            }
            if (page == 0) {
                r.PrintArea(0, 0, 5, 39); // room for the sketch under the remarks
                r.SetString(
                    QStringLiteral("remarks"), QStringLiteral("Shop-fabricated spools are marked on the drawing."));
                r.SetImage(QStringLiteral("remarks"), 0, 2, pipeDiagram(), 2.0, 2.0);
                // The line and fill settings precede the ellipse, and Init stands between them and
                // the text settings for the box. The settings name cell 0, 28 while the shapes are
                // placed from columns 1 and 3, so keep the order of calls when adding a shape.
                r.SetLineStyle(0, 28, ExcelReportCtrl::LineStyle::Normal);
                r.SetLineWeight(0, 28, 1.5);
                r.SetLineColor(0, 28, ExcelReportCtrl::XlsColor::Red);
                r.SetShapeNoFill(0, 28, true);
                r.DrawEllipse(1, 28, 2, 1, 40, 12);
                r.Init(0, 28);
                r.SetTextAlign(0, 28, ExcelReportCtrl::TextAlign::Center);
                r.SetTextAnchor(0, 28, ExcelReportCtrl::TextAnchor::Center);
                r.SetFontPoint(0, 28, 10);
                r.DrawTextBox(3, 28, QStringLiteral("検査済 / Checked"), 2, 1, 30, 12);
                r.DrawLine(1, 29, 2, 14, 72, 14);
            }
        }
        // Closing the sheet ends the filling, after the last page and before the constructor reads
        // the result.
        r.CloseSheet();
    }

    // Returns the chosen path, or an empty string on cancel, which the callers take as a sign to
    // leave the status line alone. The suffix is passed without its dot: "list" with "pdf" becomes
    // "list.pdf", while "LIST.PDF" stays as it is.
    QString ask(const QString& filter, const QString& suffix)
    {
        QString f = QFileDialog::getSaveFileName(
            this, QString(), QString(), filter, nullptr, QFileDialog::DontUseNativeDialog);
        if (!f.isEmpty() && !f.endsWith(u'.' + suffix, Qt::CaseInsensitive))
            f += u'.' + suffix;
        return f;
    }

    // On failure the text comes from report_'s last error, so call this straight after a save made
    // through report_, before another call can change that message.
    void status(bool ok, const QString& file)
    {
        status_->setText(ok ? QStringLiteral("Saved %1").arg(file)
                            : QStringLiteral("Not saved: %1").arg(report_->GetLastErrorMessage().trimmed()));
    }

    std::unique_ptr<ExcelReportCtrl> report_;
    QLabel* status_ = nullptr;
};

} // namespace

ORVANE_GALLERY_PAGE(800, "Report", [] { return new ReportPage; });
