#include "ReportTestSupport.h"

#include "Forms/Controls/report/ExcelReportCtrlKit.h"
#include "Forms/Controls/report/ReportPreviewForm.h"
#include "Forms/Controls/report/WorkbookView.h"
#include "Forms/Controls/report/kit/OfficeSuite.h"
#include "Forms/Controls/report/kit/PageRenderer.h"
#include "Forms/Controls/report/kit/Report.h"
#include "support/OrvaneTest.h"

#include <QAction>
#include <QApplication>
#include <QPainter>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

namespace Orvane::Test::Report {
namespace {

using Orvane::Forms::Controls::ExcelReportCtrlKit;
using Orvane::Forms::Controls::ReportPreviewForm;
using Orvane::Forms::Controls::WorkbookView;

class ReportViewTest : public OrvaneTest {
protected:
    void SetUp() override
    {
        OrvaneTest::SetUp();
        report = ExcelReportCtrl::OpenFile(PipingTemplate());
        ASSERT_NE(report, nullptr);
        kit = dynamic_cast<ExcelReportCtrlKit*>(report.get())->KitReport();
        report->SelectSheet(QStringLiteral("MaterialList"));
    }
    std::unique_ptr<ExcelReportCtrl> report;
    Kit::Report* kit = nullptr;
};

TEST_F(ReportViewTest, PageRendererDrawsFillsBordersAndPictures)
{
    report->SetBackColor(1, 6, QColor(Qt::red)); // B7
    report->SetLineBottom(2, 8, ExcelReportCtrl::ReportBorderStyles::Medium); // C9
    Kit::Sheet& sheet = *kit->CurrentPage();
    Kit::PageRenderer renderer(kit->Book(), sheet);
    const Kit::CellRange range { 0, 0, 5, 29 };
    const QRectF whole = renderer.RangeRect(range);
    const QImage image = Paint(whole.size().toSize(), [&](QPainter& p) { renderer.Paint(p, range); });
    const QRect b7 = renderer.RangeRect({ 1, 6, 1, 6 }).toRect();
    EXPECT_TRUE(IsColor(image, b7.center().x(), b7.center().y(), Qt::red));
    const QRectF c9 = renderer.RangeRect({ 2, 8, 2, 8 });
    EXPECT_TRUE(IsColor(image, int(c9.center().x()), int(c9.bottom()), Qt::black));
    EXPECT_TRUE(IsColor(image, int(c9.center().x()), int(c9.center().y()), Qt::white));
    // The template's header fill and the logo's pipe colour.
    const QRect d4 = renderer.RangeRect({ 3, 3, 3, 3 }).toRect();
    EXPECT_TRUE(IsColor(image, d4.left() + 3, d4.top() + 3, QColor(0xDD, 0xEB, 0xF7)));
    EXPECT_GT(CountColor(image, QColor(0x44, 0x72, 0xC4)), 100);
}

TEST_F(ReportViewTest, WorkbookViewReadOnlyCancelsEditsAndShapeSelection)
{
    WorkbookView view;
    view.resize(800, 500);
    view.SetSheet(&kit->Book(), kit->CurrentPage());
    view.show();
    ProcessEvents();
    // The logo sits in F2: a left click there selects it.
    Kit::PageRenderer renderer(kit->Book(), *kit->CurrentPage());
    const QPoint logo = renderer.Shapes().front().rect.center().toPoint() + QPoint(40, 20);
    const QRect b6 = view.CellRect(1, 5);

    view.SetReadOnly(true);
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, logo);
    EXPECT_EQ(view.SelectedShape(), -1);
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, b6.center());
    EXPECT_FALSE(view.BeginEdit());
    EXPECT_FALSE(view.IsEditing());

    view.SetReadOnly(false);
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, logo);
    EXPECT_EQ(view.SelectedShape(), 0);
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, b6.center());
    EXPECT_EQ(view.ActiveCell(), (Kit::CellPos { 1, 5 }));
    // The right button is not seen: the active cell stays.
    QTest::mouseClick(view.viewport(), Qt::RightButton, {}, view.CellRect(3, 9).center());
    EXPECT_EQ(view.ActiveCell(), (Kit::CellPos { 1, 5 }));
    QSignalSpy edited(&view, &WorkbookView::CellEdited);
    ASSERT_TRUE(view.BeginEdit());
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Elbow"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(edited.count(), 1);
    EXPECT_EQ(CellText(kit->Book(), *kit->CurrentPage(), "B6"), QStringLiteral("Elbow"));
}

TEST_F(ReportViewTest, PreviewShowsTheFilledPagesInATwoThirdsWindow)
{
    FillPipingList(*report, 2);
    QString title;
    QSize size;
    int pages = 0;
    bool xlsVisible = true;
    QImage first;
    QTimer::singleShot(0, [&] {
        auto* form = qobject_cast<ReportPreviewForm*>(QApplication::activeModalWidget());
        ASSERT_NE(form, nullptr);
        title = form->windowTitle();
        size = form->size();
        pages = form->PageCount();
        xlsVisible = form->SaveXlsAction()->isVisible();
        first = form->RenderPage(0, 600);
        form->reject();
    });
    Kit::OfficeSuite::SetExecutable(QStringLiteral("-"));
    ExcelReportCtrl::ResetExcelInstall();
    report->Preview(nullptr);
    Kit::OfficeSuite::SetExecutable(QString());
    ExcelReportCtrl::ResetExcelInstall();
    EXPECT_EQ(title, QStringLiteral("Report"));
    EXPECT_EQ(size, QSize(kWorkingArea.width() * 2 / 3, kWorkingArea.height() * 2 / 3));
    EXPECT_EQ(pages, 3); // the template page made by SetUp's SelectSheet, then two filled ones
    EXPECT_FALSE(xlsVisible); // no suite: no binary save
    ASSERT_FALSE(first.isNull());
    EXPECT_EQ(first.width(), 600);
    EXPECT_GT(CountColor(first, QColor(0xDD, 0xEB, 0xF7)), 100); // the table header is drawn
}

} // namespace
} // namespace Orvane::Test::Report
