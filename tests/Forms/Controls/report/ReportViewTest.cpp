/*
 * Checks the report sheet view, the page renderer and the preview form against the piping
 * template, by sending real mouse and key events and by probing the pixels of painted images. The
 * fixture opens the template and selects a sheet, and the tests then work on the report's current
 * page. The preview tests queue a zero-delay timer before they call Preview: the call blocks in a
 * modal loop, so the queued lambda is what inspects the form and then closes it. Cells are
 * addressed column first and counted from zero in the control, the renderer and the view alike.
 */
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
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>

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
        // The tests need this before they call CurrentPage: selecting the sheet makes a page,
        // which the preview later counts along with the filled ones.
        report->SelectSheet(QStringLiteral("MaterialList"));
    }
    std::unique_ptr<ExcelReportCtrl> report;
    // Taken from report in SetUp and not deleted here; report is the owning member.
    Kit::Report* kit = nullptr;
};

TEST_F(ReportViewTest, PageRendererDrawsFillsBordersAndPictures)
{
    // The column comes first and both numbers start at zero, so (1, 6) is column B, row 7.
    report->SetBackColor(1, 6, QColor(Qt::red)); // B7
    report->SetLineBottom(2, 8, ExcelReportCtrl::ReportBorderStyles::Medium); // C9
    Kit::Sheet& sheet = *kit->CurrentPage();
    Kit::PageRenderer renderer(kit->Book(), sheet);
    // First column, first row, last column, last row: A1 to F30. As the range starts at A1, the
    // rectangles asked of the renderer below can be used directly as image coordinates.
    const Kit::CellRange range { 0, 0, 5, 29 };
    const QRectF whole = renderer.RangeRect(range);
    const QImage image = Paint(whole.size().toSize(), [&](QPainter& p) { renderer.Paint(p, range); });
    const QRect b7 = renderer.RangeRect({ 1, 6, 1, 6 }).toRect();
    EXPECT_TRUE(IsColor(image, b7.center().x(), b7.center().y(), Qt::red));
    const QRectF c9 = renderer.RangeRect({ 2, 8, 2, 8 });
    // QRectF::bottom() is y plus height, the edge shared with the row below, and a medium line
    // covers it. The centre of the cell is probed next to show that only the edge was painted.
    EXPECT_TRUE(IsColor(image, int(c9.center().x()), int(c9.bottom()), Qt::black));
    EXPECT_TRUE(IsColor(image, int(c9.center().x()), int(c9.center().y()), Qt::white));
    // The template's header fill and the logo's pipe colour.
    const QRect d4 = renderer.RangeRect({ 3, 3, 3, 3 }).toRect();
    // Three pixels in from the corner, the probe misses the cell's border line and still lands on
    // the fill.
    EXPECT_TRUE(IsColor(image, d4.left() + 3, d4.top() + 3, QColor(0xDD, 0xEB, 0xF7)));
    // The logo is drawn from a picture, so its colour is counted over the whole image instead of
    // being expected at one exact pixel.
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
    // The renderer works in sheet pixels without headers, while the view puts a row header 40 wide
    // and a column header 20 high before cell A1. The offset turns the one position into the other
    // at scale 1.
    const QPoint logo = renderer.Shapes().front().rect.center().toPoint() + QPoint(40, 20);
    const QRect b6 = view.CellRect(1, 5);

    view.SetReadOnly(true);
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, logo);
    // -1 means that no shape is selected; the same click gives index 0 once the view is writable.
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
    // An assertion that stops the test, because the keys below go to whatever widget has the
    // focus, and that is the cell editor only if editing really began.
    ASSERT_TRUE(view.BeginEdit());
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Elbow"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    ProcessEvents();
    EXPECT_EQ(edited.count(), 1);
    EXPECT_EQ(CellText(kit->Book(), *kit->CurrentPage(), "B6"), QStringLiteral("Elbow"));
}

TEST_F(ReportViewTest, PreviewShowsTheFilledPagesInATwoThirdsWindow)
{
    FillPipingList(*report, 2);
    QString title;
    QSize size;
    int pages = 0;
    // Starts as true, and pages as zero, so that the expected results can only come from the
    // lambda having run on the form.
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
        // Ends the modal loop. The locals captured by reference are still alive here, since
        // Preview does not return before the form is closed.
        form->reject();
    });
    // Makes the program behave as if no office suite were installed. The setting is static and
    // would reach other tests, so it is put back right after Preview, before an assertion can
    // leave the test early.
    Kit::OfficeSuite::SetExecutable(QStringLiteral("-"));
    ExcelReportCtrl::ResetExcelInstall();
    report->Preview(nullptr);
    Kit::OfficeSuite::SetExecutable(QString());
    ExcelReportCtrl::ResetExcelInstall();
    EXPECT_EQ(title, QStringLiteral("Report"));
    // The multiplication has to come first: a width of 1000 gives 2000 / 3 = 666, while 2 / 3 in
    // integers would give 0.
    EXPECT_EQ(size, QSize(kWorkingArea.width() * 2 / 3, kWorkingArea.height() * 2 / 3));
    EXPECT_EQ(pages, 3); // the template page made by SetUp's SelectSheet, then two filled ones
    EXPECT_FALSE(xlsVisible); // no suite: no binary save
    ASSERT_FALSE(first.isNull());
    EXPECT_EQ(first.width(), 600);
    EXPECT_GT(CountColor(first, QColor(0xDD, 0xEB, 0xF7)), 100); // the table header is drawn
}

// The sheet view draws sheet pixels at the host's scale: cells, headers and
// hit tests alike.
TEST_F(ReportViewTest, SheetViewFollowsTheHostScale)
{
    Kit::Sheet& sheet = *kit->CurrentPage();
    for (const int scale : { 1, 2 }) {
        SCOPED_TRACE(scale);
        SampleHost::SetScale(scale);
        WorkbookView view;
        view.resize(900, 600);
        view.SetSheet(&kit->Book(), &sheet);
        view.show();
        ProcessEvents();
        // The header band scales with the cells: A1 starts at (40, 20) at scale 1 and at (80, 40)
        // at scale 2.
        EXPECT_EQ(view.CellRect(0, 0).topLeft(), QPoint(40, 20) * scale);
        const QRect d4 = view.CellRect(3, 3);
        // One pixel of tolerance leaves room for rounding of the cell edges.
        EXPECT_NEAR(d4.width(), sheet.ColWidthPx(3) * scale, 1);
        EXPECT_NEAR(d4.height(), sheet.RowHeightPx(3) * scale, 1);
        EXPECT_EQ(view.CellAt(d4.center()), (Kit::CellPos { 3, 3 }));
        // QRect::bottomRight() is the last pixel inside the cell, so two further in both
        // directions is just within the diagonal neighbour, E5.
        EXPECT_EQ(view.CellAt(d4.bottomRight() + QPoint(2, 2)), (Kit::CellPos { 4, 4 }));
        // The header fill of D4 fills its scaled cell.
        const QImage image = RenderWidget(view);
        // CellRect is relative to the viewport, but the image shows the whole widget with its
        // frame, so the point is mapped first.
        const QPoint inside = view.viewport()->mapTo(&view, d4.topLeft() + QPoint(6, 4));
        EXPECT_TRUE(IsColor(image, inside.x(), inside.y(), QColor(0xDD, 0xEB, 0xF7)));
    }
}

// A press alone: the view may be gone before a release could follow.
void Press(WorkbookView* v, const QPoint& p)
{
    SendMouse(v->viewport(), QEvent::MouseButtonPress, p, Qt::LeftButton, Qt::LeftButton);
}

// A handler that releases the view from inside any of its events: the view
// touches nothing of itself afterwards (checked under the address sanitizer).
TEST_F(ReportViewTest, HandlersMayReleaseTheViewFromItsEvents)
{
    Kit::PageRenderer renderer(kit->Book(), *kit->CurrentPage());
    const QPoint logo = renderer.Shapes().front().rect.center().toPoint() + QPoint(40, 20);
    // One way to lose the view: connect installs a handler that calls the release function, and
    // act causes the event that runs it.
    struct Case {
        const char* what;
        std::function<void(WorkbookView*, const std::function<void()>&)> connect;
        std::function<void(WorkbookView*)> act;
    };
    const std::vector<Case> cases = {
        { "shape selection",
            [](WorkbookView* v, const std::function<void()>& release) {
                // The release function is captured by value. The loop below passes a temporary
                // that is gone once connect returns, long before the signal is raised.
                QObject::connect(v, &WorkbookView::ShapeSelectionChanging, v, [release](int, bool&) { release(); });
            },
            [&](WorkbookView* v) { Press(v, logo); } },
        { "shape deselection by a cell click",
            [](WorkbookView* v, const std::function<void()>& release) {
                QObject::connect(v, &WorkbookView::ShapeSelectionChanging, v, [release](int shape, bool&) {
                    // Selecting the logo raises this signal too, with index 0. Only the later
                    // deselection, with a negative index, may release the view, or the case would
                    // repeat the one before it.
                    if (shape < 0)
                        release();
                });
            },
            [&](WorkbookView* v) {
                Click(v->viewport(), logo);
                Press(v, v->CellRect(1, 5).center());
            } },
        { "edit begins",
            [](WorkbookView* v, const std::function<void()>& release) {
                QObject::connect(v, &WorkbookView::CellBeginEdit, v, [release](int, int, bool&) { release(); });
            },
            [](WorkbookView* v) { QTest::keyClick(v, Qt::Key_F2); } },
        { "edit ends with Return",
            [](WorkbookView* v, const std::function<void()>& release) {
                QObject::connect(v, &WorkbookView::CellEdited, v, [release](int, int, const QString&) { release(); });
            },
            [](WorkbookView* v) {
                v->BeginEdit();
                QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Tee"));
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            } },
        { "edit ends by a click elsewhere",
            [](WorkbookView* v, const std::function<void()>& release) {
                QObject::connect(v, &WorkbookView::CellEdited, v, [release](int, int, const QString&) { release(); });
            },
            [](WorkbookView* v) {
                v->BeginEdit();
                Press(v, v->CellRect(3, 9).center());
            } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Held by a plain pointer because the handler deletes it; an owning pointer would delete
        // it a second time.
        auto* view = new WorkbookView;
        view->resize(800, 500);
        view->SetSheet(&kit->Book(), kit->CurrentPage());
        view->show();
        ProcessEvents();
        QPointer<WorkbookView> watch(view);
        // The watch turns null when the view dies, so a second signal would delete a null pointer,
        // which does nothing.
        c.connect(view, [&] { delete watch.data(); });
        c.act(view);
        // Runs what the view had posted or deferred, so that late access to the deleted view shows
        // up as well.
        ProcessEvents();
        EXPECT_TRUE(watch.isNull());
        // Frees the view if its handler never ran; otherwise the pointer is null and nothing
        // happens.
        delete watch.data();
    }
}

// Saving from the preview has no caller to read the error number: a save
// that fails shows the error in the host's message box, under the caption
// of the writer's own error boxes.
TEST_F(ReportViewTest, FailedSavesFromThePreviewShowTheError)
{
    FillPipingList(*report, 1);
    QTemporaryDir dir;
    const QString blocker = dir.filePath(QStringLiteral("blocker"));
    // The temporary QFile closes at the end of the statement and leaves an empty file, so no path
    // below it can be created.
    QFile(blocker).open(QIODevice::WriteOnly); // a file where a folder should be
    std::vector<bool> saved;
    QTimer::singleShot(0, [&] {
        auto* form = qobject_cast<ReportPreviewForm*>(QApplication::activeModalWidget());
        ASSERT_NE(form, nullptr);
        saved.push_back(form->SaveXlsx(blocker + QStringLiteral("/list.xlsx")));
        saved.push_back(form->SavePdf(blocker + QStringLiteral("/list.pdf")));
        // A good path after two bad ones: the form must still be able to save, and the log checked
        // below must hold no third entry.
        saved.push_back(form->SavePdf(dir.filePath(QStringLiteral("list.pdf"))));
        form->reject();
    });
    report->Preview(nullptr);
    EXPECT_EQ(saved, (std::vector<bool> { false, false, true }));
    EXPECT_EQ(SampleHost::ErrorLog(),
        (QStringList { "Excel output: Failed in preservation.  ", "PDF output: Failed in preservation.  " }));
}

} // namespace
} // namespace Orvane::Test::Report
