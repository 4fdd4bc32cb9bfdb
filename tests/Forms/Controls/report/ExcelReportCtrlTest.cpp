/*
 * Runs the Excel reports end to end: a test opens a template with OpenFile, selects a sheet, fills
 * or edits cells, saves, and reads the result back through Kit::Workbook, raw package parts or the
 * live kit report. Failures set an error number that IsLastError and GetLastErrorMessage report;
 * operations a format lacks throw instead. The fixture supplies a temporary directory and resets
 * the suite path and the remembered installation answer, which are shared by the whole process.
 * Tests that need a real office suite skip without one, while others replace it with "-" or a
 * shell script.
 */
#include "ReportTestSupport.h"

#include "Forms/Controls/report/ExcelReportCtrlKit.h"
#include "Forms/Controls/report/ExcelReportCtrlXls.h"
#include "Forms/Controls/report/ExcelReportCtrlXlsx.h"
#include "Forms/Controls/report/kit/KitErrors.h"
#include "Forms/Controls/report/kit/OfficeSuite.h"
#include "Forms/Controls/report/kit/Report.h"
#include "Forms/Controls/report/kit/TemporaryFolder.h"
#include "host/Providers.h"
#include "support/OrvaneTest.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <pugixml.hpp>

#include <functional>
#include <tuple>

#include <unistd.h>

namespace Orvane::Test::Report {
namespace {

using Orvane::Forms::Controls::ExcelReportCtrlXls;
using Orvane::Forms::Controls::ExcelReportCtrlXlsx;
using Orvane::Forms::Controls::ExcelReportFormat;
using Orvane::Forms::Controls::ExcelReportNotSupportedException;
using Orvane::Forms::Controls::ExcelReportVarInsertMode;

class ExcelReportCtrlTest : public OrvaneTest {
protected:
    // The suite's path and the remembered installation answer are static, so a value left by
    // another test would leak in here. An empty path drops an override, and the reset makes the
    // next installation check run afresh.
    void SetUp() override
    {
        OrvaneTest::SetUp();
        ASSERT_TRUE(dir.isValid());
        Kit::OfficeSuite::SetExecutable(QString());
        ExcelReportCtrl::ResetExcelInstall();
    }
    // Resets again, because a test may have pointed the suite at a script inside dir, which is
    // deleted together with the fixture.
    void TearDown() override
    {
        Kit::OfficeSuite::SetExecutable(QString());
        ExcelReportCtrl::ResetExcelInstall();
        OrvaneTest::TearDown();
    }
    QString Path(const QString& name) const { return dir.filePath(name); }
    // Copies the template under any name, so the content is the same workbook whatever the
    // extension says. The old copy is removed first because QFile::copy does not overwrite. It
    // checks with EXPECT, since ASSERT cannot be used in a function that returns a value.
    QString CopyTemplate(const QString& name) const
    {
        const QString p = Path(name);
        QFile::remove(p);
        EXPECT_TRUE(QFile::copy(PipingTemplate(), p));
        return p;
    }
    QTemporaryDir dir;
};

// The using declaration makes the overload that takes an error number callable from the tests,
// without a report object.
struct Probe : ExcelReportCtrl {
    using ExcelReportCtrl::GetLastErrorMessage;
};

// A host progress bar that records what the report tells it, and runs
// `onSet` on every step.
class RecordingProgress final : public Orvane::Application::IProgressBar {
public:
    void Start(bool canCancel, const QString& text, int minimum, int maximum, int step, int interval) override
    {
        log << QStringLiteral("Start %1 %2 %3 %4 %5 %6")
                   .arg(canCancel)
                   .arg(text)
                   .arg(minimum)
                   .arg(maximum)
                   .arg(step)
                   .arg(interval);
    }
    void Set(int value) override
    {
        // The step is logged before the handler runs, so it is on record even when the handler
        // destroys the report that is being saved.
        log << QStringLiteral("Set %1").arg(value);
        if (onSet)
            onSet();
    }
    // Saying no keeps the saves running to their end; the logs rely on one step per page.
    bool IsCanceled() const override { return false; }
    void End() override { log << QStringLiteral("End"); }

    QStringList log;
    std::function<void()> onSet;
};

// Starts from the providers already installed and swaps just the progress bar, so the other host
// services stay as they were. The caller shares ownership and can read the log or set onSet after
// installing.
std::shared_ptr<RecordingProgress> InstallRecordingProgress()
{
    auto progress = std::make_shared<RecordingProgress>();
    Orvane::Application::Providers p = Orvane::Application::InstalledProviders();
    p.progressBar = progress;
    Orvane::Application::InstallProviders(p);
    return progress;
}

TEST_F(ExcelReportCtrlTest, OpenFileChoosesTheFormatByExtension)
{
    struct Case {
        const char* name;
        ExcelReportFormat format;
        const char* expected; // "xls", "xlsx" or "" for none
    } cases[] = {
        { "list.XLSX", ExcelReportFormat::Auto, "xlsx" },
        { "list.xlsx", ExcelReportFormat::Auto, "xlsx" },
        { "list.Xls", ExcelReportFormat::Auto, "xls" },
        { "list.csv", ExcelReportFormat::Auto, "" },
        { "list", ExcelReportFormat::Auto, "" },
        { "list.xlsx", ExcelReportFormat::Xls, "xls" },
        { "list.csv", ExcelReportFormat::Xlsx, "xlsx" },
        { "配管材料表.XLSX", ExcelReportFormat::Auto, "xlsx" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString file = CopyTemplate(QString::fromUtf8(c.name));
        auto report = ExcelReportCtrl::OpenFile(file, c.format);
        if (!*c.expected) {
            EXPECT_EQ(report, nullptr);
            continue;
        }
        ASSERT_NE(report, nullptr);
        const bool xls = QByteArray(c.expected) == "xls";
        // Both casts are checked, so the report must be of the expected class and must not also be
        // of the other one.
        EXPECT_EQ(dynamic_cast<ExcelReportCtrlXls*>(report.get()) != nullptr, xls);
        EXPECT_EQ(dynamic_cast<ExcelReportCtrlXlsx*>(report.get()) != nullptr, !xls);
        // Every one of these is a real workbook, so each opens cleanly.
        EXPECT_FALSE(report->IsLastError()) << report->GetLastErrorMessage().toStdString();
    }
}

TEST_F(ExcelReportCtrlTest, FilledPagesReadBackWithEveryValueInPlace)
{
    auto report = ExcelReportCtrl::OpenFile(PipingTemplate());
    ASSERT_NE(report, nullptr);
    FillPipingList(*report, 3);
    const QString out = Path(QStringLiteral("filled.xlsx"));
    ASSERT_TRUE(report->Save(out)) << report->GetLastErrorMessage().toStdString();
    EXPECT_FALSE(report->IsLastError());
    EXPECT_EQ(report->GetLastErrorMessage(), QStringLiteral("There is no error."));

    Kit::Workbook book;
    book.Open(out);
    ASSERT_EQ(book.Sheets().size(), 3u);
    // The first page keeps the template sheet's name, and later pages add their number in
    // brackets.
    const char* names[] = { "MaterialList", "MaterialList (2)", "MaterialList (3)" };
    for (int p = 0; p < 3; ++p) {
        SCOPED_TRACE(p);
        Kit::Sheet& s = *book.Sheets()[std::size_t(p)];
        EXPECT_EQ(s.name, names[p]);
        EXPECT_EQ(CellText(book, s, "B2"), QStringLiteral("Plant A / 第2工区"));
        EXPECT_EQ(CellText(book, s, "F2"), QString::number(p + 1));
        for (int i = 0; i < 20; ++i) {
            // The items run on across the pages, 20 to a page in rows 5 to 24. On the last page p
            // is 2, so its first row holds 2 * 20 + 0 + 1 = 41 and its last one 60.
            const int n = p * 20 + i + 1;
            const std::string row = std::to_string(5 + i);
            EXPECT_EQ(CellText(book, s, ("A" + row).c_str()), QString::number(n));
            EXPECT_EQ(CellText(book, s, ("B" + row).c_str()), QStringLiteral("Pipe %1").arg(n));
            EXPECT_EQ(CellText(book, s, ("E" + row).c_str()), QString::number(0.5 * n));
        }
        // Variables never filled print empty; template texts and formulas stay.
        EXPECT_EQ(CellText(book, s, "B3"), QString());
        EXPECT_EQ(CellText(book, s, "B27"), QString());
        EXPECT_EQ(CellText(book, s, "D4"), QStringLiteral("Material"));
        // FindCell counts columns and rows from 0, so (4, 25) is E26, the total below the items.
        const Kit::Cell* total = s.FindCell(4, 25);
        ASSERT_NE(total, nullptr);
        EXPECT_EQ(total->formula, "SUM(E5:E24)");
        // Each page keeps the template's merges, print area and logo.
        EXPECT_EQ(s.merges.size(), 2u);
        ASSERT_TRUE(s.printArea.has_value());
        EXPECT_EQ(Kit::RangeA1(*s.printArea), "A1:F30");
        ASSERT_NE(s.drawing, nullptr);
        EXPECT_NE(s.drawing->original.find("Logo"), std::string::npos);
    }

    // The skip comes after the checks made with the kit's own reader, so those run even on a
    // machine without a suite.
    if (!Kit::OfficeSuite::IsAvailable())
        GTEST_SKIP() << "no office suite installed: the suite's reading is not checked";
    // The office suite reads the same values: as CSV (first sheet), and
    // re-saved by it, every sheet through our reader.
    const QString csv = Path(QStringLiteral("filled.csv"));
    ASSERT_EQ(Kit::OfficeSuite::Convert(out, QStringLiteral("csv:Text - txt - csv (StarCalc):44,34,76,1"), csv), 0)
        << SuiteDiagnosis();
    // The quotes are taken out so that the comparison does not depend on which fields the suite
    // chose to quote. Index 1 is row 2 of the sheet, and index 23 is row 24, whose quantity is 0.5
    // * 20 = 10.0.
    const QStringList lines = QString::fromUtf8(ReadAll(csv)).remove(u'"').split(u'\n');
    ASSERT_GE(lines.size(), 26);
    EXPECT_EQ(lines[1], QStringLiteral("Project,Plant A / 第2工区,,,Page,1"));
    EXPECT_EQ(lines[4], QStringLiteral("1,Pipe 1,50A,SGP,0.5,m"));
    EXPECT_EQ(lines[23], QStringLiteral("20,Pipe 20,50A,SGP,10.0,m"));
    const QString resaved = Path(QStringLiteral("resaved.xlsx"));
    ASSERT_EQ(Kit::OfficeSuite::ToXlsx(out, resaved), 0) << SuiteDiagnosis();
    Kit::Workbook again;
    again.Open(resaved);
    ASSERT_EQ(again.Sheets().size(), 3u);
    EXPECT_EQ(again.Sheets()[2]->name, "MaterialList (3)");
    EXPECT_EQ(CellText(again, *again.Sheets()[2], "B24"), QStringLiteral("Pipe 60"));
    // The total of items 41 to 60 at 0.5 each: (41 + 60) * 20 / 2 = 1010, halved to 505. It shows
    // that the formula on the third page adds up that page's own rows.
    EXPECT_EQ(CellText(again, *again.Sheets()[2], "E26").toDouble(), 0.5 * (41 + 60) * 20 / 2);
}

// Compares raw package parts before and after a fill, which catches anything lost or rewritten on
// the way. The style table is among them: filling variables must not add formats.
TEST_F(ExcelReportCtrlTest, PartsTheFillDoesNotTouchSurviveByteForByte)
{
    auto report = ExcelReportCtrl::OpenFile(PipingTemplate());
    ASSERT_NE(report, nullptr);
    FillPipingList(*report, 2);
    const QString out = Path(QStringLiteral("filled.xlsx"));
    ASSERT_TRUE(report->Save(out));
    Kit::ZipPackage before, after;
    before.Read(PipingTemplate());
    after.Read(out);
    for (const char* part : { "customXml/item1.xml", "xl/theme/theme1.xml", "xl/media/image1.png", "docProps/core.xml",
             "xl/styles.xml", "xl/drawings/drawing1.xml" }) {
        SCOPED_TRACE(part);
        ASSERT_TRUE(after.Contains(part));
        EXPECT_EQ(after.Get(part), before.Get(part));
    }
    // Only the first page is the selected tab (two would open grouped).
    EXPECT_NE(after.Get("xl/worksheets/sheet1.xml").find("tabSelected=\"1\""), std::string::npos);
    EXPECT_EQ(after.Get("xl/worksheets/sheet2.xml").find("tabSelected"), std::string::npos);
    // The second page's logo is its own drawing part over the shared image.
    int drawings = 0;
    for (const std::string& n : after.Names())
        if (n.rfind("xl/drawings/drawing", 0) == 0)
            ++drawings;
    EXPECT_EQ(drawings, 2);
}

TEST_F(ExcelReportCtrlTest, RowOperationsMoveMergesPicturesNamesAndFormulas)
{
    auto report = ExcelReportCtrl::OpenFile(PipingTemplate());
    ASSERT_NE(report, nullptr);
    report->SelectSheet(QStringLiteral("MaterialList"));
    report->RowInsert(0); // above everything: the logo moves down
    report->RowCopyInsert(6, 10); // a data row copied into the table
    report->SetString(0, 10, QStringLiteral("inserted"));
    ASSERT_FALSE(report->IsLastError()) << report->GetLastErrorMessage().toStdString();
    // Variables follow their cells.
    EXPECT_EQ(report->GetCellPos(QStringLiteral("remarks")), QPoint(1, 28));
    EXPECT_EQ(report->GetCellPos(QStringLiteral("TotalQty")), QPoint(4, 27));
    int sCol, sRow, eCol, eRow;
    ASSERT_TRUE(report->GetRangeAddress(QStringLiteral("Items"), sCol, sRow, eCol, eRow));
    // The first row of Items moves by one, from 4 to 5, because just the insertion at the top lies
    // above it. The last row moves by two, from 23 to 25, since the copied row falls inside the
    // range and widens it.
    EXPECT_EQ(std::vector<int>({ sCol, sRow, eCol, eRow }), std::vector<int>({ 0, 5, 5, 25 }));
    const QString out = Path(QStringLiteral("rows.xlsx"));
    ASSERT_TRUE(report->Save(out));

    Kit::Workbook book;
    book.Open(out);
    Kit::Sheet& s = *book.Sheets().front();
    std::vector<std::string> merges;
    for (const auto& m : s.merges)
        merges.push_back(Kit::RangeA1(m));
    // The title merge A1:F1 lies above the copied row and moves by one; the remarks B27:F28 lie
    // below it and move by two.
    EXPECT_EQ(merges, (std::vector<std::string> { "A2:F2", "B29:F30" }));
    EXPECT_EQ(CellText(book, s, "A11"), QStringLiteral("inserted"));
    // The sum grows with the table: E5:E24 starts one row lower and ends two rows lower, so the
    // inserted row is counted as well.
    EXPECT_EQ(s.FindCell(4, 27)->formula, "SUM(E6:E26)");
    EXPECT_EQ(Kit::RangeA1(*s.printArea), "A2:F32");
    auto dom = Kit::Workbook::ParseXml(s.drawing->Serialize());
    pugi::xpath_node row = dom->select_node("//*[local-name()='from']/*[local-name()='row']");
    // The logo sits above the copied row, so just the insertion at the top moves it, from row
    // index 1 to 2.
    EXPECT_EQ(row.node().text().as_int(), 2);
    const auto& names = book.Names();
    auto items = std::find_if(names.begin(), names.end(), [](const auto& n) { return n.name == "Items"; });
    ASSERT_NE(items, names.end());
    // The saved name counts from 1 and uses absolute references: row indexes 5 to 25 become rows 6
    // to 26.
    EXPECT_EQ(items->formula, "MaterialList!$A$6:$F$26");
}

TEST_F(ExcelReportCtrlTest, ColumnOperationsMoveMergesPicturesAndNames)
{
    auto report = ExcelReportCtrl::OpenFile(PipingTemplate());
    report->SelectSheet(QStringLiteral("MaterialList"));
    // Two columns go in before B, so qty moves from column index 4 to 6; the deletion of column A
    // then takes it back to 5.
    report->ColumnInsert(1, 2);
    EXPECT_EQ(report->GetCellPos(QStringLiteral("qty")), QPoint(6, 4));
    report->ColumnDelete(0);
    report->ColumnCopy(2, 10); // the Item column, now C
    // ColumnPaste has no source argument: it repeats the column last given to ColumnCopy, so K and
    // L both hold the Item column.
    report->ColumnPaste(11);
    ASSERT_FALSE(report->IsLastError()) << report->GetLastErrorMessage().toStdString();
    EXPECT_EQ(report->GetCellPos(QStringLiteral("qty")), QPoint(5, 4));
    EXPECT_EQ(report->GetString(10, 3), std::optional<QString>(QStringLiteral("Item")));
    EXPECT_EQ(report->GetString(11, 3), std::optional<QString>(QStringLiteral("Item")));
    const QString out = Path(QStringLiteral("cols.xlsx"));
    ASSERT_TRUE(report->Save(out));

    Kit::Workbook book;
    book.Open(out);
    Kit::Sheet& s = *book.Sheets().front();
    std::vector<std::string> merges;
    for (const auto& m : s.merges)
        merges.push_back(Kit::RangeA1(m));
    // The title merge A1:F1 spans the insertion and grows to A1:H1, then loses column A and
    // becomes A1:G1. The remarks merge B27:F28 just shifts, by two to the right and one back.
    EXPECT_EQ(merges, (std::vector<std::string> { "A1:G1", "C27:G28" }));
    EXPECT_EQ(s.FindCell(5, 25)->formula, "SUM(F5:F24)");
    EXPECT_EQ(Kit::RangeA1(*s.printArea), "A1:G30");
    // The column copy takes the width along with the cells.
    EXPECT_EQ(s.ColWidthPx(10), s.ColWidthPx(2));
    auto dom = Kit::Workbook::ParseXml(s.drawing->Serialize());
    // The logo's anchor column makes the same move as the cells: 5, plus two inserted, minus one
    // deleted, gives 6.
    EXPECT_EQ(dom->select_node("//*[local-name()='from']/*[local-name()='col']").node().text().as_int(), 6);
    const auto& names = book.Names();
    auto total = std::find_if(names.begin(), names.end(), [](const auto& n) { return n.name == "TotalQty"; });
    ASSERT_NE(total, names.end());
    EXPECT_EQ(total->formula, "MaterialList!$F$26");
}

// Every operation of one format only throws the message on the other; the
// operations of both formats throw on neither.
TEST_F(ExcelReportCtrlTest, UnsupportedOperationsThrowTheMessage)
{
    // Names the format that supports an operation; Both marks those that must not throw on either.
    enum class Only { Both, Xls, Xlsx };
    using R = ExcelReportCtrl;
    // Filled through the references captured by the GetAreaSize case, and checked after both
    // formats have run. On .xlsx that call throws, so the sizes come from the .xls pass.
    int w = 0, h = 0;
    const QString x = QStringLiteral("x");
    const std::vector<std::tuple<const char*, Only, std::function<void(R&)>>> cases = {
        { "DrawRectangle", Only::Xls, [](R& r) { r.DrawRectangle(1, 30, 1, 1, 5, 5); } },
        { "DrawLine by name", Only::Xls, [](R& r) { r.DrawLine(QStringLiteral("B31"), 0, 0, 5, 5); } },
        { "DrawLine", Only::Xls, [](R& r) { r.DrawLine(1, 30, 0, 0, 5, 5); } },
        { "DrawEllipse", Only::Xls, [](R& r) { r.DrawEllipse(1, 30, 0, 0, 5, 5); } },
        { "DrawTriangle", Only::Xls, [](R& r) { r.DrawTriangle(1, 30, 0, 0, 5, 5); } },
        { "DrawTriangle2", Only::Xls, [](R& r) { r.DrawTriangle2(1, 30, 0, 0, 5, 5); } },
        { "DrawDiamond", Only::Xls, [](R& r) { r.DrawDiamond(1, 30, 0, 0, 5, 5); } },
        { "DrawTextBox", Only::Xls, [&](R& r) { r.DrawTextBox(1, 30, x, 0, 0, 5, 5); } },
        { "DrawTextBoxDiamond", Only::Xls, [&](R& r) { r.DrawTextBoxDiamond(1, 30, x, 0, 0, 5, 5); } },
        { "DrawTextBoxCircle", Only::Xls, [&](R& r) { r.DrawTextBoxCircle(1, 30, x, 0, 0, 5, 5); } },
        { "SetColumnWidth2", Only::Xls, [](R& r) { r.SetColumnWidth2(1, 40); } },
        { "GetColumnWidth2", Only::Xls, [](R& r) { (void)r.GetColumnWidth2(1); } },
        { "SetLineColor", Only::Xls, [](R& r) { r.SetLineColor(0, 0, R::XlsColor::Red); } },
        { "SetFontColor", Only::Xls, [](R& r) { r.SetFontColor(0, 0, R::XlsColor::Red); } },
        { "SetBackColor palette", Only::Xls, [](R& r) { r.SetBackColor(0, 0, 10); } },
        { "SetBackColor ReportColors", Only::Xls, [](R& r) { r.SetBackColor(0, 0, R::ReportColors::Cyan); } },
        { "GetAreaSize", Only::Xls, [&](R& r) { r.GetAreaSize(QStringLiteral("Items"), w, h); } },
        { "GetColumnWidth", Only::Xlsx, [](R& r) { (void)r.GetColumnWidth(1); } },
        { "SetBackColor colour", Only::Xlsx, [](R& r) { r.SetBackColor(0, 0, QColor(Qt::red)); } },
        { "SetLineStyle", Only::Both, [](R& r) { r.SetLineStyle(0, 0, R::LineStyle::Dash); } },
        { "SetLineWeight", Only::Both, [](R& r) { r.SetLineWeight(0, 0, 2); } },
        { "SetTextAlign", Only::Both, [](R& r) { r.SetTextAlign(0, 0, R::TextAlign::Right); } },
        { "SetTextAnchor", Only::Both, [](R& r) { r.SetTextAnchor(0, 0, R::TextAnchor::Bottom); } },
        { "SetFontPoint", Only::Both, [](R& r) { r.SetFontPoint(0, 0, 12); } },
        { "SetFontStyle", Only::Both, [](R& r) { r.SetFontStyle(0, 0, R::FontStyle::Bold); } },
        { "SetFontULine", Only::Both, [](R& r) { r.SetFontULine(0, 0, R::FontULine::Double); } },
        { "SetShapeNoFill", Only::Both, [](R& r) { r.SetShapeNoFill(0, 0, true); } },
        { "SetFontName", Only::Both, [](R& r) { r.SetFontName(0, 0, QStringLiteral("Noto Sans CJK JP")); } },
        { "Init", Only::Both, [](R& r) { r.Init(0, 0); } },
        { "SetBreak", Only::Both, [](R& r) { r.SetBreak(0, 10); } },
    };
    for (const ExcelReportFormat format : { ExcelReportFormat::Xls, ExcelReportFormat::Xlsx }) {
        auto report = ExcelReportCtrl::OpenFile(PipingTemplate(), format);
        report->SelectSheet(QStringLiteral("MaterialList"));
        for (const auto& [name, only, op] : cases) {
            SCOPED_TRACE(std::string(name) + (format == ExcelReportFormat::Xls ? " on .xls" : " on .xlsx"));
            // The two comparisons must agree. An Xls operation on .xls gives true == true, an Xlsx
            // one on .xlsx gives false == false, and both count as supported; a mixed pair does
            // not.
            const bool supported = only == Only::Both || (only == Only::Xls) == (format == ExcelReportFormat::Xls);
            try {
                op(*report);
                // Reached when the operation did not throw, which is right just for a supported
                // one.
                EXPECT_TRUE(supported) << "no exception";
            } catch (const ExcelReportNotSupportedException& e) {
                EXPECT_FALSE(supported);
                EXPECT_EQ(QString::fromUtf8(e.what()), QStringLiteral("未対応の関数です。"));
            }
        }
        // A refused operation must leave no error number behind: the exception is its whole
        // report.
        EXPECT_FALSE(report->IsLastError()) << report->GetLastErrorMessage().toStdString();
    }
    EXPECT_GT(w, 0);
    // A row of 18 points is 18 * 96 / 72 = 24 pixels high at 96 dots an inch.
    EXPECT_EQ(h, 20 * 24); // twenty 18-point rows
}

// The attributes set before a drawing operation shape the object it draws;
// Init puts them back to the defaults, and an empty font name is ignored.
TEST_F(ExcelReportCtrlTest, DrawingAttributesShapeTheNextObject)
{
    using R = ExcelReportCtrl;
    // The strings in present must occur in the XML of the drawn shape, and those in absent must
    // not, which shows that an old value was replaced and not just joined by a new one.
    struct Case {
        const char* what;
        std::function<void(R&)> set;
        std::vector<const char*> present;
        std::vector<const char*> absent;
    };
    // Line widths are written in EMU, 12700 to a point: the default 9525 is 0.75 points, and 2.5
    // points give 31750. Font sizes are in hundredths of a point, so 14 points become 1400.
    const std::vector<Case> cases = {
        { "defaults", [](R&) {},
            { "<a:ln w=\"9525\" cmpd=\"sng\">", "<a:srgbClr val=\"000000\"/></a:solidFill><a:prstDash val=\"solid\"/>",
                "algn=\"l\"", "anchor=\"t\"", "sz=\"1100\" b=\"0\" i=\"0\"", "<a:srgbClr val=\"FFFFFF\"/>" },
            { "<a:noFill/>", "typeface" } },
        { "dashed", [](R& r) { r.SetLineStyle(0, 0, R::LineStyle::Dash); }, { "<a:prstDash val=\"dash\"/>" }, {} },
        { "double", [](R& r) { r.SetLineStyle(0, 0, R::LineStyle::Double); }, { "cmpd=\"dbl\"" }, {} },
        { "no line", [](R& r) { r.SetLineStyle(0, 0, R::LineStyle::None); }, { "<a:ln><a:noFill/></a:ln>" }, {} },
        { "weight", [](R& r) { r.SetLineWeight(0, 0, 2.5); }, { "<a:ln w=\"31750\"" }, {} },
        { "red line", [](R& r) { r.SetLineColor(0, 0, R::XlsColor::Red); },
            { "<a:ln w=\"9525\" cmpd=\"sng\"><a:solidFill><a:srgbClr val=\"FF0000\"/>" }, {} },
        { "right", [](R& r) { r.SetTextAlign(0, 0, R::TextAlign::Right); }, { "algn=\"r\"" }, { "algn=\"l\"" } },
        { "centred", [](R& r) { r.SetTextAlign(0, 0, R::TextAlign::Center); }, { "algn=\"ctr\"" }, {} },
        { "bottom", [](R& r) { r.SetTextAnchor(0, 0, R::TextAnchor::Bottom); }, { "anchor=\"b\"" }, {} },
        { "14 points", [](R& r) { r.SetFontPoint(0, 0, 14); }, { "sz=\"1400\"" }, {} },
        { "bold italic", [](R& r) { r.SetFontStyle(0, 0, R::FontStyle::BoldItalic); }, { "b=\"1\" i=\"1\"" }, {} },
        { "struck", [](R& r) { r.SetFontStyle(0, 0, R::FontStyle::Strike); }, { "strike=\"sngStrike\"" }, {} },
        { "raised", [](R& r) { r.SetFontStyle(0, 0, R::FontStyle::Up); }, { "baseline=\"30000\"" }, {} },
        { "underlined twice", [](R& r) { r.SetFontULine(0, 0, R::FontULine::Double); }, { "u=\"dbl\"" }, {} },
        { "no fill", [](R& r) { r.SetShapeNoFill(0, 0, true); }, { "</a:prstGeom><a:noFill/>" }, {} },
        { "font",
            [](R& r) {
                r.SetFontName(0, 0, QStringLiteral("Noto Sans CJK JP"));
                r.SetFontName(0, 0, QString());
            },
            { "<a:latin typeface=\"Noto Sans CJK JP\"/>" }, {} },
        { "reset by Init",
            [](R& r) {
                r.SetLineStyle(0, 0, R::LineStyle::Dash);
                r.SetFontPoint(0, 0, 20);
                r.SetShapeNoFill(0, 0, true);
                // Dash, 20 points and no fill are all set just before this, so the defaults found
                // in the shape can come from Init alone.
                r.Init(0, 0);
            },
            { "<a:prstDash val=\"solid\"/>", "sz=\"1100\"" }, { "<a:noFill/>", "dash\"" } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The text box is an operation of the .xls format; on .xlsx it would throw. A new report
        // for each case keeps one case's attributes out of the next.
        auto report = ExcelReportCtrl::OpenFile(PipingTemplate(), ExcelReportFormat::Xls);
        report->SelectSheet(QStringLiteral("MaterialList"));
        c.set(*report);
        report->DrawTextBox(1, 30, QStringLiteral("検査済"), 0, 0, 30, 10);
        ASSERT_FALSE(report->IsLastError());
        // Goes down to the kit report so that the drawing can be read from the current page
        // without saving a file.
        auto* kit = dynamic_cast<Orvane::Forms::Controls::ExcelReportCtrlKit*>(report.get())->KitReport();
        const std::string xml = kit->CurrentPage()->drawing->Serialize();
        // The new shape is the last one in the drawing, so the search runs from the end. Cutting
        // there keeps earlier objects out of the matches.
        const std::string shape = xml.substr(xml.rfind("<xdr:sp "));
        for (const char* p : c.present)
            EXPECT_NE(shape.find(p), std::string::npos) << p << " in " << shape;
        for (const char* a : c.absent)
            EXPECT_EQ(shape.find(a), std::string::npos) << a << " in " << shape;
    }
}

// Operations on single cells, read back from the saved workbook.
TEST_F(ExcelReportCtrlTest, CellOperationsLandWhereTheirArgumentsSay)
{
    auto report = ExcelReportCtrl::OpenFile(PipingTemplate());
    report->SelectSheet(QStringLiteral("MaterialList"));
    // The last argument is the stored answer, not something worked out here. The leading equals
    // sign is optional, as the next call shows, and the file holds the formula without it.
    report->SetFunc(7, 4, QStringLiteral("=SUM(A5:A6)"), 42); // H5
    // A text answer marks the cell as type "str"; the stored formula keeps its quotes and
    // ampersand after the XML has been read back.
    report->SetFunc(7, 5, QStringLiteral("B5&\"!\""), QStringLiteral("Pipe!")); // H6
    report->CellCopy(1, 3, 6, 10); // B4 ("Item", header format) to G11
    // The arguments are first column, first row, last column and last row, all from 0, so 1, 2, 3,
    // 9 is B3:D10.
    report->PrintArea(1, 2, 3, 9); // B3:D10
    report->SetColumnWidth(7, 30.0); // millimetres
    // Half an inch, 12.7 millimetres, is 36 points, the height expected on row 41, which has row
    // index 40.
    report->SetRowHeight(40, 12.7);
    ASSERT_FALSE(report->IsLastError()) << report->GetLastErrorMessage().toStdString();
    EXPECT_EQ(report->GetObject(7, 4).toDouble(), 42.0);
    EXPECT_NEAR(report->GetColumnWidth(7), 30.0, 0.3); // within a pixel
    const QString out = Path(QStringLiteral("cells.xlsx"));
    ASSERT_TRUE(report->Save(out));

    Kit::ZipPackage pkg;
    pkg.Read(out);
    auto sheet = Kit::Workbook::ParseXml(pkg.Get("xl/worksheets/sheet1.xml"));
    // Matches cells by local name and reference, so the lookup does not depend on the namespace
    // prefix. A cell that is absent gives a null node whose attributes read as empty.
    auto cell = [&](const char* ref) {
        return sheet->select_node((std::string("//*[local-name()='c'][@r='") + ref + "']").c_str()).node();
    };
    EXPECT_STREQ(cell("H5").child("f").text().get(), "SUM(A5:A6)");
    EXPECT_STREQ(cell("H5").child("v").text().get(), "42");
    EXPECT_STREQ(cell("H6").attribute("t").value(), "str");
    EXPECT_STREQ(cell("H6").child("f").text().get(), "B5&\"!\"");
    EXPECT_STREQ(cell("H6").child("v").text().get(), "Pipe!");
    // The same style index on both cells shows that the copy took the format as well as the text.
    EXPECT_STREQ(cell("G11").attribute("s").value(), cell("B4").attribute("s").value());
    EXPECT_EQ(sheet->select_node("//*[local-name()='row'][@r='41']").node().attribute("ht").as_double(), 36.0);
    // Column index 7 is written as column 8. The entry must end there too, or the width would
    // spread to the columns beside it.
    const pugi::xml_node col = sheet->select_node("//*[local-name()='col'][@min='8']").node();
    EXPECT_EQ(col.attribute("max").as_int(), 8);
    // 30 millimetres at 96 dots an inch are about 113.4 pixels; the file's width in characters
    // times 7 must come within one pixel of that.
    EXPECT_NEAR(col.attribute("width").as_double() * 7, 30.0 * 96 / 25.4, 1.0); // pixels of 7 per character
    Kit::Workbook book;
    book.Open(out);
    EXPECT_EQ(CellText(book, *book.Sheets().front(), "G11"), QStringLiteral("Item"));
    const std::string wb = pkg.Get("xl/workbook.xml");
    // The print area is saved as a name that belongs to the first sheet, with absolute references.
    EXPECT_NE(wb.find("localSheetId=\"0\">MaterialList!$B$3:$D$10<"), std::string::npos) << wb;
}

// Pictures are 0.266 millimetres a pixel: of the size given, or of the
// image's own size, in every form of SetImage.
TEST_F(ExcelReportCtrlTest, PicturesAreSizedByTheGivenOrTheImagesPixels)
{
    const QImage image(40, 20, QImage::Format_RGB32);
    using R = ExcelReportCtrl;
    const QString name = QStringLiteral("remarks"); // B27
    struct Case {
        const char* what;
        std::function<void(R&)> add;
        int col, row;
        long cx, cy; // EMU: 36000 a millimetre
    };
    // One pixel is 0.266 * 36000 = 9576 EMU, so 100 by 50 gives 957600 by 478800, and the image's
    // own 40 by 20 gives 383040 by 191520. The named forms add their offset to B27: column 1 + 1 =
    // 2, row 26 + 2 = 28.
    const std::vector<Case> cases = {
        { "name, size", [&](R& r) { r.SetImage(name, 100, 50, 1, 2, image, 0, 0); }, 2, 28, 957600, 478800 },
        { "name", [&](R& r) { r.SetImage(name, 1, 2, image, 0, 0); }, 2, 28, 383040, 191520 },
        { "position, size", [&](R& r) { r.SetImage(3, 31, 100, 50, image, 0, 0); }, 3, 31, 957600, 478800 },
        { "position", [&](R& r) { r.SetImage(3, 31, image, 0, 0); }, 3, 31, 383040, 191520 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto report = ExcelReportCtrl::OpenFile(PipingTemplate());
        report->SelectSheet(QStringLiteral("MaterialList"));
        c.add(*report);
        ASSERT_FALSE(report->IsLastError());
        EXPECT_EQ(report->Images().size(), 1u);
        auto* kit = dynamic_cast<Orvane::Forms::Controls::ExcelReportCtrlKit*>(report.get())->KitReport();
        auto dom = Kit::Workbook::ParseXml(kit->CurrentPage()->drawing->Serialize());
        // The template's logo already has an anchor in this drawing; the new picture is appended
        // after it, so it is the last child.
        const pugi::xml_node anchor = dom->document_element().last_child();
        const pugi::xml_node from = anchor.first_child();
        EXPECT_EQ(from.child("xdr:col").text().as_int(), c.col);
        EXPECT_EQ(from.child("xdr:row").text().as_int(), c.row);
        const pugi::xml_node ext = anchor.select_node(".//*[local-name()='ext']").node();
        EXPECT_EQ(ext.attribute("cx").as_llong(), c.cx);
        EXPECT_EQ(ext.attribute("cy").as_llong(), c.cy);
    }
}

// The right and left borders set by column and row are black; every other
// border is the automatic colour.
TEST_F(ExcelReportCtrlTest, BorderColourFollowsHowTheBorderWasAddressed)
{
    using R = ExcelReportCtrl;
    using S = R::ReportBorderStyles;
    // The cell is where the border is expected, which need not be the cell named in the call: I9
    // with offsets 0 and 1 means I10, and H10 with 1 and 1 means I11.
    struct Case {
        const char* cell;
        std::function<void(R&)> set;
        const char* side;
        const char* style;
        const char* colour; // the colour's attribute
    };
    const std::vector<Case> cases = {
        { "H10", [](R& r) { r.SetLineTop(7, 9, S::Thin); }, "top", "thin", "auto" },
        { "H11", [](R& r) { r.SetLineBottom(7, 10, S::Medium); }, "bottom", "medium", "auto" },
        { "H12", [](R& r) { r.SetLineRight(7, 11, S::Thin); }, "right", "thin", "indexed" },
        { "H13", [](R& r) { r.SetLineLeft(7, 12, S::Medium); }, "left", "medium", "indexed" },
        { "I10", [](R& r) { r.SetLineTop(QStringLiteral("I9"), 0, 1, S::Thin); }, "top", "thin", "auto" },
        { "I11", [](R& r) { r.SetLineBottom(QStringLiteral("H10"), 1, 1, S::Thin); }, "bottom", "thin", "auto" },
        { "I12", [](R& r) { r.SetLineRight(QStringLiteral("I12"), 0, 0, S::Medium); }, "right", "medium", "auto" },
        { "I13", [](R& r) { r.SetLineLeft(QStringLiteral("I12"), 0, 1, S::Thin); }, "left", "thin", "auto" },
        { "B5", [](R& r) { r.SetLineTop(1, 4, S::None); }, "top", "", "" },
    };
    auto report = ExcelReportCtrl::OpenFile(PipingTemplate());
    report->SelectSheet(QStringLiteral("MaterialList"));
    // All cases go into one report, so each needs a cell of its own; two on one cell would mix
    // their borders in a single style.
    for (const Case& c : cases)
        c.set(*report);
    ASSERT_FALSE(report->IsLastError()) << report->GetLastErrorMessage().toStdString();
    const QString out = Path(QStringLiteral("borders.xlsx"));
    ASSERT_TRUE(report->Save(out));
    Kit::ZipPackage pkg;
    pkg.Read(out);
    auto sheet = Kit::Workbook::ParseXml(pkg.Get("xl/worksheets/sheet1.xml"));
    auto styles = Kit::Workbook::ParseXml(pkg.Get("xl/styles.xml"));
    const pugi::xml_node xfs = styles->select_node("//*[local-name()='cellXfs']").node();
    const pugi::xml_node borders = styles->select_node("//*[local-name()='borders']").node();
    // Steps to the child at index n, counted from 0, as the style tables refer to their entries by
    // position. Past the end it returns a null node, and the checks on it then fail without a
    // crash.
    auto nth = [](pugi::xml_node parent, int n) {
        pugi::xml_node c = parent.first_child();
        while (c && n-- > 0)
            c = c.next_sibling();
        return c;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cell);
        // A cell names its border in two steps: its s attribute is an index into cellXfs, and that
        // entry's borderId is an index into the borders.
        const int xf = sheet->select_node((std::string("//*[local-name()='c'][@r='") + c.cell + "']").c_str())
                           .node()
                           .attribute("s")
                           .as_int();
        const pugi::xml_node border = nth(borders, nth(xfs, xf).attribute("borderId").as_int());
        const pugi::xml_node edge = border.child(c.side);
        EXPECT_STREQ(edge.attribute("style").value(), c.style);
        const pugi::xml_node colour = edge.child("color");
        // A border set to None leaves a side without a style and must leave no colour behind
        // either.
        if (!*c.colour) {
            EXPECT_FALSE(colour);
            continue;
        }
        EXPECT_TRUE(colour.attribute(c.colour)) << c.colour;
        if (std::string(c.colour) == "indexed") {
            EXPECT_EQ(colour.attribute("indexed").as_int(), 8); // black
        }
    }
}

TEST_F(ExcelReportCtrlTest, ErrorMessagesFollowTheCodeTable)
{
    // The spaces at the end belong to the messages and have to match. A code outside the table,
    // such as -1, gives the same text as 201.
    const std::pair<int, const char*> cases[] = {
        { 0, "There is no error." },
        { 1, "A file cannot open." },
        { 37, "Variable that I specified does not exist.  " },
        { 201, "Be unknown errors.  " },
        { 205, "Seat which I specified does not exist.  " },
        { 501, "Be during report processing.  " },
        { -1, "Be unknown errors.  " },
    };
    for (const auto& [code, text] : cases)
        EXPECT_EQ(Probe::GetLastErrorMessage(code), QString::fromLatin1(text)) << code;
}

TEST_F(ExcelReportCtrlTest, DrawFillRectangleMakesTheTruncatedBitmapAndPlacesIt)
{
    auto report = ExcelReportCtrl::OpenFile(PipingTemplate());
    report->SelectSheet(QStringLiteral("MaterialList"));
    // The size is in millimetres and becomes pixels by dividing by 0.266 and cutting off the
    // fraction: 10 gives 37.59, so 37, and 5 gives 18.79, so 18.
    report->DrawFillRectangle(1, 2, 3.0, 1.0, 10, 5, QColor(0x12, 0x34, 0x56));
    ASSERT_EQ(report->Images().size(), 1u);
    EXPECT_EQ(report->Images().front().size(), QSize(37, 18));
    // The pixel in the far corner shows that the colour fills the whole bitmap.
    EXPECT_EQ(report->Images().front().pixelColor(36, 17), QColor(0x12, 0x34, 0x56));
    const QString out = Path(QStringLiteral("rect.xlsx"));
    ASSERT_TRUE(report->Save(out));
    Kit::ZipPackage pkg;
    pkg.Read(out);
    // Tells a saved bitmap apart from an empty loop: the size check below runs just for media
    // other than the template's logo, so with no new image nothing would be compared.
    bool found = false;
    for (const std::string& n : pkg.Names())
        if (n.rfind("xl/media/", 0) == 0 && n != "xl/media/image1.png") {
            const std::string& bytes = pkg.Get(n);
            const QImage img = QImage::fromData(reinterpret_cast<const uchar*>(bytes.data()), int(bytes.size()));
            EXPECT_EQ(img.size(), QSize(37, 18));
            found = true;
        }
    EXPECT_TRUE(found);
}

TEST_F(ExcelReportCtrlTest, SetStringWithoutTextWritesAnEmptyText)
{
    auto report = ExcelReportCtrl::OpenFile(PipingTemplate());
    report->SelectSheet(QStringLiteral("MaterialList"));
    // D4 holds the text "Material" in the template. A null string must replace it with an empty
    // text, which reads back as an empty value and not as nullopt, the answer for a cell without a
    // value.
    report->SetString(QStringLiteral("D4"), QString());
    EXPECT_EQ(report->GetString(QStringLiteral("D4")), std::optional<QString>(QString()));
    EXPECT_EQ(report->GetString(5, 40), std::nullopt); // a cell with no value
    EXPECT_FALSE(report->IsLastError());
}

TEST_F(ExcelReportCtrlTest, FailedSavesLeaveTheTargetAndSetTheErrorNumber)
{
    auto report = ExcelReportCtrl::OpenFile(PipingTemplate());
    FillPipingList(*report, 1);
    // A folder that cannot exist: its parent is a regular file.
    const QString blocker = Path(QStringLiteral("blocker"));
    // Opening the temporary QFile creates an empty file, which is closed again at the end of the
    // statement. With a regular file in that place, no folder of that name can be made and both
    // saves must fail.
    QFile(blocker).open(QIODevice::WriteOnly);
    EXPECT_FALSE(report->Save(blocker + QStringLiteral("/out.xlsx")));
    EXPECT_TRUE(report->IsLastError());
    EXPECT_FALSE(QFileInfo::exists(blocker + QStringLiteral("/out.xlsx")));
    EXPECT_FALSE(report->SavePDF(blocker + QStringLiteral("/out.pdf")));
    EXPECT_TRUE(report->IsLastError());

    // A binary save without the office suite fails with a kit error, and the
    // old target stays whole.
    Kit::OfficeSuite::SetExecutable(QStringLiteral("-"));
    const QString target = Path(QStringLiteral("old.xls"));
    {
        QFile f(target);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("previous report");
    }
    // Opening still works without a suite, because the template itself is an .xlsx file; the
    // conversion to the binary format comes with the save.
    auto xls = ExcelReportCtrl::OpenFile(PipingTemplate(), ExcelReportFormat::Xls);
    FillPipingList(*xls, 1);
    EXPECT_FALSE(xls->Save(target));
    EXPECT_EQ(xls->GetLastErrorMessage(), QStringLiteral("Excel object is not found.  "));
    EXPECT_EQ(ReadAll(target), QByteArray("previous report"));
    // Then a good save replaces it and clears the error.
    EXPECT_TRUE(report->Save(Path(QStringLiteral("配管材料表 2026.xlsx"))));
    EXPECT_FALSE(report->IsLastError());
    // 300 letters are longer than the 255 bytes that common file systems allow for one name.
    EXPECT_FALSE(report->Save(Path(QString(300, u'x') + QStringLiteral(".xlsx"))));
    EXPECT_EQ(report->GetLastErrorMessage(), QStringLiteral("File name is too long.  "));
}

TEST_F(ExcelReportCtrlTest, PdfHasOnePagePerPrintedPage)
{
    // Counts the page objects in the raw PDF. The [^s] keeps out /Pages, the node that groups
    // them, which would make the count too high. Latin-1 maps each byte to one character, so
    // binary data cannot upset the search.
    auto countPages = [](const QByteArray& pdf) {
        return int(QString::fromLatin1(pdf).count(QRegularExpression(QStringLiteral("/Type\\s*/Page[^s]"))));
    };
    auto report = ExcelReportCtrl::OpenFile(PipingTemplate());
    FillPipingList(*report, 3);
    const QString pdf = Path(QStringLiteral("list.pdf"));
    ASSERT_TRUE(report->SavePDF(pdf)) << report->GetLastErrorMessage().toStdString();
    EXPECT_EQ(countPages(ReadAll(pdf)), 3);

    // A page break inside the print area splits the page in two.
    auto broken = ExcelReportCtrl::OpenFile(PipingTemplate());
    broken->SelectSheet(QStringLiteral("MaterialList"));
    // The break falls at row index 14, inside the print area A1:F30, so the rows on its two sides
    // print on separate pages.
    broken->SetBreak(0, 14);
    ASSERT_TRUE(broken->SavePDF(pdf));
    EXPECT_EQ(countPages(ReadAll(pdf)), 2);
}

TEST_F(ExcelReportCtrlTest, ExcelDetectionFollowsTheSuiteAndTheDebugSwitch)
{
    // With "-" in place of a path no suite is found, whatever the machine has installed.
    Kit::OfficeSuite::SetExecutable(QStringLiteral("-"));
    EXPECT_FALSE(ExcelReportCtrl::IsExcelInstall(ExcelReportFormat::Xlsx));
    EXPECT_FALSE(ExcelReportCtrl::IsExcelInstall());
    Kit::OfficeSuite::SetExecutable(QString());
    // The answer "not installed" found above is remembered; without the reset, the checks below
    // would still get it.
    ExcelReportCtrl::ResetExcelInstall();
    if (!Kit::OfficeSuite::IsAvailable())
        GTEST_SKIP() << "no office suite installed";
    ASSERT_TRUE(ExcelReportCtrl::IsExcelInstall(ExcelReportFormat::Xls)) << SuiteDiagnosis();
    ASSERT_TRUE(ExcelReportCtrl::IsExcelInstall(ExcelReportFormat::Xlsx)) << SuiteDiagnosis();
    // The debug switch is checked every time, over the remembered answer.
    SampleHost::SetDebugSwitch(QStringLiteral("Excel非表示"), true);
    EXPECT_FALSE(ExcelReportCtrl::IsExcelInstall());
    SampleHost::SetDebugSwitch(QStringLiteral("Excel非表示"), false);
    // With the switch off the earlier answer counts again, so the switch must not have overwritten
    // it.
    EXPECT_TRUE(ExcelReportCtrl::IsExcelInstall());
}

TEST_F(ExcelReportCtrlTest, BinaryReportsGoThroughTheSuite)
{
    if (!Kit::OfficeSuite::IsAvailable())
        GTEST_SKIP() << "no office suite installed";
    auto report = ExcelReportCtrl::OpenFile(PipingTemplate(), ExcelReportFormat::Xls);
    FillPipingList(*report, 2);
    // FillPipingList has made two pages, and selecting the sheet again starts a third. The
    // drawings land there, which is why three logos are counted below.
    report->SelectSheet(QStringLiteral("MaterialList"));
    report->DrawRectangle(1, 30, 0, 0, 20, 8);
    report->DrawTextBox(3, 30, QStringLiteral("検査済"), 0, 0, 25, 8);
    report->DrawEllipse(1, 33, 0, 0, 20, 8);
    const QString xlsFile = Path(QStringLiteral("list.xls"));
    ASSERT_TRUE(report->Save(xlsFile)) << report->GetLastErrorMessage().toStdString() << SuiteDiagnosis();
    // The bytes that open an OLE compound file, the container of the binary Excel format. An .xlsx
    // file under an .xls name would start with a zip header and fail here.
    EXPECT_TRUE(ReadAll(xlsFile).startsWith("\xD0\xCF\x11\xE0"));
    // Every drawing object reaches the binary file: the logos of the three
    // pages (the shapes went on a third one), the rectangle, the text box and
    // the ellipse (which travels as a picture).
    const QString back = Path(QStringLiteral("back.xlsx"));
    // The binary file is converted back so that its drawings can be counted as XML.
    ASSERT_EQ(Kit::OfficeSuite::ToXlsx(xlsFile, back), 0) << SuiteDiagnosis();
    Kit::ZipPackage pkg;
    pkg.Read(back);
    int shapes = 0, pictures = 0;
    for (const std::string& n : pkg.Names())
        if (n.rfind("xl/drawings/drawing", 0) == 0) {
            const QString xml = QString::fromStdString(pkg.Get(n));
            // Counts the tag with and without attributes. Searching for the bare start of the tag
            // would also hit longer names such as xdr:spPr.
            shapes += int(xml.count(QStringLiteral("<xdr:sp>")) + xml.count(QStringLiteral("<xdr:sp ")));
            pictures += int(xml.count(QStringLiteral("<xdr:pic>")) + xml.count(QStringLiteral("<xdr:pic ")));
        }
    EXPECT_EQ(shapes, 2);
    EXPECT_EQ(pictures, 4);
    // The binary file opens again as a template.
    auto again = ExcelReportCtrl::OpenFile(xlsFile);
    ASSERT_FALSE(again->IsLastError()) << again->GetLastErrorMessage().toStdString() << SuiteDiagnosis();
    again->SelectSheet(QStringLiteral("MaterialList (2)"));
    // The first item of the second page: 20 items on page one, then Pipe 21 in row 5.
    EXPECT_EQ(again->GetString(1, 4), std::optional<QString>(QStringLiteral("Pipe 21")));
}

// Each insertion mode turns off one kind of variable of the XML format:
// cell texts, formula answers or text boxes; the binary format fills all.
TEST_F(ExcelReportCtrlTest, InsertModesChooseWhichVariablesAreFilled)
{
    using Mode = ExcelReportVarInsertMode;
    const QString templ = TemplateWithEveryVariableKind(Path(QStringLiteral("kinds.xlsx")));
    struct Case {
        ExcelReportFormat format;
        Mode mode;
        // Whether this kind of variable is expected to be found and filled in the given format and
        // mode.
        bool cells, answers, boxes;
    } cases[] = {
        { ExcelReportFormat::Xlsx, Mode::None, true, true, true },
        { ExcelReportFormat::Xlsx, Mode::All, true, true, true },
        { ExcelReportFormat::Xlsx, Mode::InvalidAnswer, true, false, true },
        { ExcelReportFormat::Xlsx, Mode::InvalidTextBox, true, true, false },
        { ExcelReportFormat::Xlsx, Mode::InvalidCellText, false, true, true },
        { ExcelReportFormat::Xls, Mode::InvalidCellText, true, true, true },
    };
    for (const Case& c : cases) {
        // Puts format and mode into one number, the mode in the units and the format in the tens,
        // so that a failure names its case.
        SCOPED_TRACE(int(c.mode) + 10 * int(c.format));
        auto report = ExcelReportCtrl::OpenFile(templ, c.format, c.mode);
        ASSERT_FALSE(report->IsLastError());
        report->SelectSheet(QStringLiteral("MaterialList"));
        const QStringList names = report->GetPageVarNames();
        EXPECT_EQ(names.contains(QStringLiteral("project")), c.cells);
        EXPECT_EQ(names.contains(QStringLiteral("calc")), c.answers);
        EXPECT_EQ(names.contains(QStringLiteral("checker")), c.boxes);
        // In the template this variable's name is split over two text runs, {{me and mo}}, so it
        // must be recognised across the break. Its value goes into the first run and the second
        // keeps " end".
        EXPECT_EQ(names.contains(QStringLiteral("memo")), c.boxes);
        const std::pair<const char*, bool> fills[]
            = { { "project", c.cells }, { "calc", c.answers }, { "checker", c.boxes }, { "memo", c.boxes } };
        // Stays true when no kind of variable is turned off. Filling one that is turned off sets
        // VariableNotFound, so the expected error number follows from this flag.
        bool all = true;
        for (const auto& [name, filled] : fills) {
            report->SetString(QString::fromLatin1(name), QStringLiteral("<%1>").arg(QLatin1String(name)));
            all = all && filled;
        }
        // The error number stays from the first variable that was not found.
        EXPECT_EQ(report->LastErrorNo(), all ? 0 : Kit::ErrorNo::VariableNotFound);
        report->SetValue(QStringLiteral("page"), 7); // a plain cell variable, by value
        auto* kit = dynamic_cast<Orvane::Forms::Controls::ExcelReportCtrlKit*>(report.get());
        // Taken while the page is still the current one, since the texts are read after
        // CloseSheet.
        Kit::Sheet& page = *kit->KitReport()->CurrentPage();
        report->CloseSheet();
        Kit::Workbook& book = kit->KitReport()->Book();
        // A kind that is turned off is left alone: the cell keeps its {{name}} text and is not
        // emptied like an unfilled variable of a kind that is on.
        EXPECT_EQ(CellText(book, page, "B2"), c.cells ? QStringLiteral("<project>") : QStringLiteral("{{project}}"));
        EXPECT_EQ(CellText(book, page, "F2"), c.cells ? QStringLiteral("7") : QStringLiteral("{{page}}"));
        EXPECT_EQ(CellText(book, page, "H2"), c.answers ? QStringLiteral("<calc>") : QStringLiteral("{{calc}}"));
        // Text boxes keep the text around the variable and the first run's format.
        EXPECT_EQ(DrawingText(page),
            c.boxes ? QStringLiteral("Checked by <checker>|Memo <memo>| end|")
                    : QStringLiteral("Checked by {{checker}}|Memo {{me|mo}} end|"));
    }
    // A text-box variable left unfilled prints as empty text.
    auto report = ExcelReportCtrl::OpenFile(templ);
    report->SelectSheet(QStringLiteral("MaterialList"));
    // Opened without a mode and with nothing filled: closing the sheet has to empty both variables
    // and keep the words around them.
    auto* kit = dynamic_cast<Orvane::Forms::Controls::ExcelReportCtrlKit*>(report.get());
    Kit::Sheet& page = *kit->KitReport()->CurrentPage();
    report->CloseSheet();
    EXPECT_EQ(DrawingText(page), QStringLiteral("Checked by |Memo | end|"));
}

// The page argument numbers the pages (and names them); a range also ends
// them. A page argument that is no number or range starts nothing.
TEST_F(ExcelReportCtrlTest, SelectSheetNumbersAndBoundsThePages)
{
    struct Case {
        const char* page;
        int nextPages;
        int error; // of the last NextPage, or of SelectSheet
        std::vector<std::string> names;
    };
    // With "3" the numbering starts at 3, and one NextPage adds page 4. In "1-2" the first
    // NextPage reaches page 2, and the second goes over the end, sets PageLimit and adds no page.
    // Spaces around the numbers are accepted; a page 0 or a range that runs backwards is not.
    const Case cases[] = {
        { "1", 2, 0, { "MaterialList", "MaterialList (2)", "MaterialList (3)" } },
        { "3", 1, 0, { "MaterialList (3)", "MaterialList (4)" } },
        { " 2 - 3 ", 1, 0, { "MaterialList (2)", "MaterialList (3)" } },
        { "1-2", 2, Kit::ErrorNo::PageLimit, { "MaterialList", "MaterialList (2)" } },
        { "0", 0, Kit::ErrorNo::ParameterError, {} },
        { "3-2", 0, Kit::ErrorNo::ParameterError, {} },
        { "x", 0, Kit::ErrorNo::ParameterError, {} },
        { "", 0, Kit::ErrorNo::ParameterError, {} },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.page);
        auto report = ExcelReportCtrl::OpenFile(PipingTemplate());
        report->SelectSheet(QStringLiteral("MaterialList"), QString::fromLatin1(c.page));
        for (int i = 0; i < c.nextPages; ++i)
            report->NextPage();
        EXPECT_EQ(report->LastErrorNo(), c.error);
        auto* kit = dynamic_cast<Orvane::Forms::Controls::ExcelReportCtrlKit*>(report.get())->KitReport();
        // Ends the last page before the output sheets are listed.
        kit->End();
        std::vector<std::string> names;
        // The refused arguments start no page, so there is nothing to list and the names stay
        // empty.
        if (kit->PageCount() > 0)
            for (Kit::Sheet* s : kit->OutputSheets())
                names.push_back(s->name);
        EXPECT_EQ(names, c.names);
    }
}

TEST_F(ExcelReportCtrlTest, SavesReportTheirProgressThroughTheHost)
{
    auto progress = InstallRecordingProgress();
    auto report = ExcelReportCtrl::OpenFile(PipingTemplate());
    FillPipingList(*report, 3);
    ASSERT_TRUE(report->Save(Path(QStringLiteral("list.xlsx"))));
    // The numbers after the text are minimum, maximum, step and interval. The maximum is the
    // number of pages, 3, and one step follows for each page before End.
    EXPECT_EQ(progress->log, (QStringList { "Start 0 Save of Excel file 0 3 1 1", "Set 1", "Set 2", "Set 3", "End" }));
    // The same recorder serves both saves, so the first log is cleared to keep its entries out of
    // the second comparison.
    progress->log.clear();
    ASSERT_TRUE(report->SavePDF(Path(QStringLiteral("list.pdf"))));
    EXPECT_EQ(progress->log, (QStringList { "Start 0 Save of PDF file 0 3 1 1", "Set 1", "Set 2", "Set 3", "End" }));
}

// A host whose progress handler releases the report in the middle of a save:
// the save runs to its end on the kit report it holds, touches the released
// object no more, and the file is complete.
TEST_F(ExcelReportCtrlTest, ReleasingTheReportFromTheProgressHandlerIsSafe)
{
    auto progress = InstallRecordingProgress();
    for (const bool pdf : { false, true }) {
        SCOPED_TRACE(pdf ? "PDF" : "xlsx");
        std::unique_ptr<ExcelReportCtrl> report = ExcelReportCtrl::OpenFile(PipingTemplate());
        FillPipingList(*report, 3);
        // Runs inside Save or SavePDF at the first step and destroys the report whose method is
        // still on the stack.
        progress->onSet = [&] { report.reset(); };
        const QString file = Path(pdf ? QStringLiteral("gone.pdf") : QStringLiteral("gone.xlsx"));
        // Used for the one call only: once it returns, the object is gone and this pointer must
        // not be followed.
        ExcelReportCtrl* raw = report.get();
        EXPECT_TRUE(pdf ? raw->SavePDF(file) : raw->Save(file));
        EXPECT_EQ(report, nullptr);
        EXPECT_EQ(progress->log.count(QStringLiteral("Set 1")), 1);
        // Three pages would give three steps, but after the release the report's own progress
        // stops at the first, while End still has to arrive.
        EXPECT_EQ(progress->log.filter(QStringLiteral("Set ")).size(), 1); // no step after the release
        EXPECT_EQ(progress->log.back(), QStringLiteral("End"));
        progress->log.clear();
        // The handler holds a reference to this round's report, which goes out of scope at the end
        // of the loop body, so it must not stay installed.
        progress->onSet = nullptr;
        if (pdf) {
            EXPECT_TRUE(ReadAll(file).startsWith("%PDF"));
        } else {
            Kit::Workbook book;
            book.Open(file);
            // All three pages are in the file although the report was released at the first step.
            EXPECT_EQ(book.Sheets().size(), 3u);
        }
    }
}

// Temporaries go to a private folder made for the save and removed after
// it - never to the host's predictable shared folder, even one that another
// user made first.
TEST_F(ExcelReportCtrlTest, TemporariesLiveInAPrivateFolderRemovedAfterTheSave)
{
    QTemporaryDir systemTemp;
    const QByteArray savedTmp = qgetenv("TMPDIR");
    // Set before asking for the host's temporary folder, so that the shared folder lies below a
    // directory this test owns and can list. The assertion below makes sure of it.
    qputenv("TMPDIR", systemTemp.path().toLocal8Bit());
    const QString shared = QDir::cleanPath(Orvane::Application::Directories::Temp());
    ASSERT_TRUE(shared.startsWith(systemTemp.path()));
    ASSERT_TRUE(QDir().mkpath(shared));
    // Qt keeps a hex digit each for owner, user, group and others, and 7 is read, write and
    // execute, so the folder is open to everyone.
    QFile::setPermissions(shared, QFileDevice::Permissions(0x7777));
    // Only root may give a file away, so the case of a folder owned by somebody else is built just
    // when the test runs as root.
    if (::geteuid() == 0) {
        ASSERT_EQ(::chown(QFile::encodeName(shared).constData(), 65534, 65534), 0);
    }
    // Lists the folders directly below the temporary directory by kind and not by name, because
    // the private folder's name is not known beforehand.
    auto folders = [&] {
        QStringList out;
        for (const QFileInfo& f : QDir(systemTemp.path()).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot))
            out << (f.absoluteFilePath() == shared                          ? QStringLiteral("shared")
                    : Kit::TemporaryFolder::IsPrivate(f.absoluteFilePath()) ? QStringLiteral("private")
                                                                            : QStringLiteral("other"));
        return out;
    };
    auto progress = InstallRecordingProgress();
    QStringList during;
    // Looks at the folders in the middle of a save, the one moment when the private folder should
    // exist.
    progress->onSet = [&] { during = folders(); };
    auto report = ExcelReportCtrl::OpenFile(PipingTemplate());
    FillPipingList(*report, 1);
    for (const char* name : { "list.xlsx", "list.pdf" }) {
        SCOPED_TRACE(name);
        during.clear();
        const QString file = Path(QString::fromLatin1(name));
        ASSERT_TRUE(QByteArray(name).endsWith(".pdf") ? report->SavePDF(file) : report->Save(file));
        // The listing is in name order and the private folder's name varies, so the kinds are
        // sorted before comparing.
        during.sort();
        EXPECT_EQ(during, (QStringList { "private", "shared" }));
        // After the save the private folder is gone, and the shared one is still there with
        // nothing in it.
        EXPECT_EQ(folders(), QStringList { "shared" });
        EXPECT_TRUE(QDir(shared).isEmpty());
    }
    // qgetenv gives an empty value for a variable that was not set, so an empty one is removed
    // again instead of being left defined as empty.
    qputenv("TMPDIR", savedTmp);
    if (savedTmp.isEmpty())
        qunsetenv("TMPDIR");
}

// A stand-in for the office suite: a shell script that converts by copying
// its input, then ends as `ending` says.
QString FakeSuite(const QString& folder, const QString& ending)
{
    const QString path = folder + QStringLiteral("/fake-soffice");
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    // The script reads the arguments, prints a line that ends up in the captured output, and
    // copies its input aside when FAKE_SUITE_COPY is set. ${2%%:*} cuts a filter name off the
    // format, so "csv:Text" leaves csv. Making the output file is left to the ending, so a test
    // can also have none made.
    f.write(QStringLiteral("#!/bin/sh\n"
                           "out=; ext=; src=\n"
                           "while [ $# -gt 0 ]; do\n"
                           "  case \"$1\" in\n"
                           "    --outdir) out=$2; shift ;;\n"
                           "    --convert-to) ext=${2%%:*}; shift ;;\n"
                           "    -*) ;;\n"
                           "    *) src=$1 ;;\n"
                           "  esac\n"
                           "  shift\n"
                           "done\n"
                           "echo \"converting $src\"\n"
                           "[ -n \"$FAKE_SUITE_COPY\" ] && cp \"$src\" \"$FAKE_SUITE_COPY\"\n"
                           "%1\n")
                .arg(ending)
                .toUtf8());
    // Closed before it is used: this flushes the text, and Linux refuses to run a file that is
    // still open for writing.
    f.close();
    f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return path;
}

// Success needs exit code 0 and an output file; a crash (a signal, or the
// start script's 128 + n) is its own error with the signal and the output kept.
TEST_F(ExcelReportCtrlTest, OfficeSuiteEndingsGiveTheirOwnErrors)
{
    // The output takes the name input with the new extension inside the --outdir folder, which is
    // where the converter looks for its result.
    const QString convert = QStringLiteral("cp \"$src\" \"$out/input.$ext\"");
    // Signal 6 is ABRT, seen directly when the script kills itself, or as exit code 134 = 128 + 6
    // from a start script. Both count as crashes with ExcelCannotOpen, while exit code 1 or an
    // absent output file gives SaveFailed.
    struct Case {
        const char* what;
        QString ending;
        int code;
        bool crashed;
        int signal;
    } cases[] = {
        { "converted", convert + QStringLiteral("; exit 0"), 0, false, 0 },
        { "killed by a signal", convert + QStringLiteral("; kill -ABRT $$"), Kit::ErrorNo::ExcelCannotOpen, true, 6 },
        { "start script saw a signal", convert + QStringLiteral("; exit 134"), Kit::ErrorNo::ExcelCannotOpen, true, 6 },
        { "failed after writing", convert + QStringLiteral("; exit 1"), Kit::ErrorNo::SaveFailed, false, 0 },
        { "no output", QStringLiteral("exit 0"), Kit::ErrorNo::SaveFailed, false, 0 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Kit::OfficeSuite::SetExecutable(FakeSuite(dir.path(), c.ending));
        const QString out = Path(QStringLiteral("out.xls"));
        // Removes the file of the previous case, so that the existence check speaks for this run
        // alone.
        QFile::remove(out);
        EXPECT_EQ(Kit::OfficeSuite::ToXls(PipingTemplate(), out), c.code);
        // The target appears only on success, even in the cases where the script wrote its output
        // before it failed.
        EXPECT_EQ(QFileInfo::exists(out), c.code == 0);
        // Copied before the report below is saved, because that save runs the suite again and
        // replaces the last run.
        const Kit::OfficeSuite::Run run = Kit::OfficeSuite::LastRun();
        EXPECT_EQ(run.crashed, c.crashed);
        EXPECT_EQ(run.signal, c.signal);
        EXPECT_TRUE(run.output.startsWith(QStringLiteral("converting "))) << run.output.toStdString();
        // A report saved through that suite reports the same number.
        auto report = ExcelReportCtrl::OpenFile(PipingTemplate(), ExcelReportFormat::Xls);
        FillPipingList(*report, 1);
        EXPECT_EQ(report->Save(Path(QStringLiteral("report.xls"))), c.code == 0);
        EXPECT_EQ(report->LastErrorNo(), c.code);
    }
}

// The installation check converts a workbook with a text box and a picture:
// a suite that converts bare cells but crashes on drawings fails it.
TEST_F(ExcelReportCtrlTest, InstallationTrialCarriesATextBoxAndAPicture)
{
    const QString copy = Path(QStringLiteral("trial-input.xlsx"));
    // The script inherits this variable and leaves a copy of the trial workbook there, since the
    // test has no other view of the file the check converts.
    qputenv("FAKE_SUITE_COPY", copy.toLocal8Bit());
    Kit::OfficeSuite::SetExecutable(FakeSuite(dir.path(), QStringLiteral("cp \"$src\" \"$out/input.$ext\"")));
    EXPECT_TRUE(ExcelReportCtrl::IsExcelInstall(ExcelReportFormat::Xlsx));
    Kit::ZipPackage trial;
    trial.Read(copy);
    std::string drawings;
    for (const std::string& n : trial.Names())
        if (n.rfind("xl/drawings/drawing", 0) == 0)
            drawings += trial.Get(n);
    // The drawing must hold both a text box and a picture; a trial with just one of them would
    // miss a suite that crashes on the other.
    EXPECT_NE(drawings.find("txBox=\"1\""), std::string::npos);
    EXPECT_NE(drawings.find("<xdr:pic>"), std::string::npos);

    // The same suite crashing once it meets a drawing: not installed.
    Kit::OfficeSuite::SetExecutable(FakeSuite(
        dir.path(), QStringLiteral("grep -qa xl/drawings \"$src\" && kill -SEGV $$; cp \"$src\" \"$out/input.$ext\"")));
    // The good answer from the first script is remembered, so without the reset the crashing one
    // would not be tried. That script can search the raw .xlsx file for xl/drawings because a zip
    // stores its entry names uncompressed.
    ExcelReportCtrl::ResetExcelInstall();
    EXPECT_FALSE(ExcelReportCtrl::IsExcelInstall(ExcelReportFormat::Xlsx));
    EXPECT_FALSE(ExcelReportCtrl::IsExcelInstall(ExcelReportFormat::Xls));
    // Removed so that scripts made by later tests do not copy their input to this test's folder.
    qunsetenv("FAKE_SUITE_COPY");
}

} // namespace
} // namespace Orvane::Test::Report
