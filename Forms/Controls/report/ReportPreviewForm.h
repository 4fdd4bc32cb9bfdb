#pragma once

#include <QDialog>

#include <functional>
#include <vector>

class QAction;
class QScrollArea;

namespace Orvane::Forms::Controls {

namespace ReportKit {
class Workbook;
class Sheet;
} // namespace ReportKit

// The preview window of a filled report: its printed pages, one under the
// other, with actions to save the report.
class ReportPreviewForm : public QDialog {
    Q_OBJECT
public:
    ReportPreviewForm(ReportKit::Workbook& book, std::vector<ReportKit::Sheet*> sheets, bool overfit, bool xlsAvailable,
        QWidget* parent = nullptr);
    ~ReportPreviewForm() override;

    // Called with the chosen file name; each returns whether it succeeded.
    std::function<bool(const QString&)> SaveXlsx;
    std::function<bool(const QString&)> SaveXls;
    std::function<bool(const QString&)> SavePdf;

    int PageCount() const;
    QAction* SaveXlsxAction() const { return saveXlsx_; }
    QAction* SaveXlsAction() const { return saveXls_; }
    QAction* SavePdfAction() const { return savePdf_; }
    // Draws one page at the given width in pixels.
    QImage RenderPage(int index, int width) const;

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    void save(const QString& filter, const QString& suffix, const std::function<bool(const QString&)>& fn);

    class PageView;
    PageView* view_ = nullptr;
    QScrollArea* scroll_ = nullptr;
    QAction* saveXlsx_ = nullptr;
    QAction* saveXls_ = nullptr;
    QAction* savePdf_ = nullptr;
};

} // namespace Orvane::Forms::Controls
