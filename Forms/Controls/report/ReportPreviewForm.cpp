/*
 * Shows the printed pages of a set of sheets stacked in a scroll area, with three save actions
 * above them. PageView collects the page ranges once, when it is built, and keeps a reference to
 * the workbook and pointers to the sheets, so these must outlive the window. Fit sizes the stack
 * for a viewport width, and paintEvent walks the same layout to place each page. RenderPage shares
 * paintPage with the screen but draws into an image. Saving itself is left to the callbacks set by
 * the owner.
 */
#include "Forms/Controls/report/ReportPreviewForm.h"

#include "Forms/Controls/report/kit/PageRenderer.h"
#include "host/DpiHelper.h"
#include "host/Services.h"

#include <QAction>
#include <QFileDialog>
#include <QPainter>
#include <QPointer>
#include <QResizeEvent>
#include <QScrollArea>
#include <QToolBar>
#include <QVBoxLayout>

namespace Orvane::Forms::Controls {

namespace Kit = ReportKit;

// The pages, laid out top to bottom on a grey desk.
class ReportPreviewForm::PageView : public QWidget {
public:
    struct Page {
        Kit::Sheet* sheet;
        Kit::CellRange range;
        QSizeF paperInches;
    };

    PageView(Kit::Workbook& book, const std::vector<Kit::Sheet*>& sheets, bool overfit) : book_(book), overfit_(overfit)
    {
        for (Kit::Sheet* s : sheets) {
            Kit::PageRenderer r(book, *s);
            // The full rectangle is the whole paper, margins included, with the orientation
            // applied: landscape A4 gives about 11.7 by 8.3 inches.
            const QSizeF paper = r.Layout().fullRect(QPageLayout::Inch).size();
            for (const Kit::CellRange& range : r.Pages())
                pages_.push_back({ s, range, paper });
        }
    }

    int Count() const { return int(pages_.size()); }
    QSizeF PaperInches(int index) const { return pages_[std::size_t(index)].paperInches; }

    void Fit(int viewportWidth)
    {
        width_ = viewportWidth;
        // One gap above the first page and one below each: with a gap of 12, two pages 1000 high
        // make 12 + 1012 + 1012 = 2036. paintEvent must step in the same way or pages would miss
        // the reserved space.
        int h = gap();
        for (const Page& p : pages_)
            h += paperSize(p).height() + gap();
        setFixedSize(std::max(1, viewportWidth), std::max(1, h));
        update();
    }

    QSize paperSize(const Page& p) const
    {
        // Over-fit scales each page to the window's width; otherwise 100 %
        // (at the host's scale).
        const double w = overfit_ ? std::max(100, width_ - 2 * gap())
                                  : Orvane::Application::DpiHelper::ToDevice(p.paperInches.width() * 96.0);
        // The height follows the paper's proportions. Over-fit with a width of 800 and a gap of 12
        // gives 776, so Letter paper (8.5 by 11) becomes 776 by 1004; at 100 % it is 816 by 1056
        // before host scaling.
        return QSize(int(w), int(w * p.paperInches.height() / p.paperInches.width()));
    }

    void paintPage(QPainter& painter, int index, const QRect& paper) const
    {
        const Page& p = pages_[std::size_t(index)];
        painter.fillRect(paper, Qt::white);
        Kit::PageRenderer(book_, *p.sheet).PaintPage(painter, p.range, paper);
    }

protected:
    void paintEvent(QPaintEvent* e) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), QColor(0x80, 0x80, 0x80));
        int y = gap();
        for (int i = 0; i < Count(); ++i) {
            const QSize s = paperSize(pages_[std::size_t(i)]);
            const QRect paper((width() - s.width()) / 2, y, s.width(), s.height());
            // Pages outside the exposed area are skipped, but y still has to advance past them.
            if (paper.intersects(e->rect())) {
                painter.save();
                painter.setClipRect(paper);
                paintPage(painter, i, paper);
                painter.restore();
                painter.setPen(QColor(0x40, 0x40, 0x40));
                // One less each way, because a one-pixel outline reaches a pixel beyond the
                // rectangle's width and height.
                painter.drawRect(paper.adjusted(0, 0, -1, -1));
            }
            y += s.height() + gap();
        }
    }

private:
    static int gap() { return Orvane::Application::DpiHelper::ToDevice(12); }
    Kit::Workbook& book_;
    bool overfit_;
    int width_ = 800;
    std::vector<Page> pages_;
};

ReportPreviewForm::ReportPreviewForm(
    Kit::Workbook& book, std::vector<Kit::Sheet*> sheets, bool overfit, bool xlsAvailable, QWidget* parent)
    : QDialog(parent)
{
    setWindowFlag(Qt::WindowMaximizeButtonHint, true);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto* tools = new QToolBar(this);
    saveXlsx_ = tools->addAction(QStringLiteral("Save as .xlsx"));
    saveXls_ = tools->addAction(QStringLiteral("Save as .xls"));
    savePdf_ = tools->addAction(QStringLiteral("Save as PDF"));
    // Hidden rather than left out, so SaveXlsAction() still returns a valid action.
    saveXls_->setVisible(xlsAvailable);
    layout->addWidget(tools);
    scroll_ = new QScrollArea(this);
    scroll_->setHorizontalScrollBarPolicy(overfit ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAsNeeded);
    view_ = new PageView(book, sheets, overfit);
    scroll_->setWidget(view_);
    scroll_->setWidgetResizable(false);
    layout->addWidget(scroll_);
    // The lambdas read the callbacks when triggered, so the owner can assign them after
    // construction.
    connect(saveXlsx_, &QAction::triggered, this,
        [this] { save(QStringLiteral("Excel workbook (*.xlsx)"), QStringLiteral("xlsx"), SaveXlsx); });
    connect(saveXls_, &QAction::triggered, this,
        [this] { save(QStringLiteral("Excel 97-2003 workbook (*.xls)"), QStringLiteral("xls"), SaveXls); });
    connect(savePdf_, &QAction::triggered, this,
        [this] { save(QStringLiteral("PDF (*.pdf)"), QStringLiteral("pdf"), SavePdf); });
    // Gives the view a size before the first resize event arrives.
    view_->Fit(Orvane::Application::DpiHelper::ToDevice(800));
}

ReportPreviewForm::~ReportPreviewForm() = default;

void ReportPreviewForm::resizeEvent(QResizeEvent* e)
{
    QDialog::resizeEvent(e);
    view_->Fit(scroll_->viewport()->width());
}

int ReportPreviewForm::PageCount() const
{
    return view_->Count();
}

QImage ReportPreviewForm::RenderPage(int index, int width) const
{
    // Bad arguments yield a null image. The upper limit bounds memory: Letter paper 10000 wide is
    // 12941 high, about 518 MB at four bytes a pixel.
    if (index < 0 || index >= view_->Count() || width <= 0 || width > 10000)
        return {};
    const QSizeF inches = view_->PaperInches(index);
    QImage image(width, int(width * inches.height() / inches.width()), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    view_->paintPage(painter, index, image.rect());
    return image;
}

void ReportPreviewForm::save(
    const QString& filter, const QString& suffix, const std::function<bool(const QString&)>& fn)
{
    if (!fn)
        return;
    // The file dialog runs its own event loop, in which this window may be deleted. The callback
    // is a member reached by reference, so it would be gone as well.
    QPointer<ReportPreviewForm> guard(this);
    QString file
        = QFileDialog::getSaveFileName(this, QString(), QString(), filter, nullptr, QFileDialog::DontUseNativeDialog);
    if (!guard || file.isEmpty())
        return;
    // The test ignores case, so "a.XLSX" stays as it is while "a.v2" becomes "a.v2.xlsx".
    if (!file.endsWith(u'.' + suffix, Qt::CaseInsensitive))
        file += u'.' + suffix;
    fn(file);
}

} // namespace Orvane::Forms::Controls
