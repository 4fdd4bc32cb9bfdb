// The piping tool window page: it builds from the library's controls, pages
// its parts with the pagination bar, and "Export report" writes the piping
// material list that the office suite reads back.
#include "support/OrvaneTest.h"

#include "Forms/Controls/buttons/CommandButton.h"
#include "Forms/Controls/buttons/FlatButton.h"
#include "Forms/Controls/grid/PartsListView.h"
#include "Forms/Controls/panels/PaginationButtonsBar.h"
#include "Forms/Controls/report/ReportTestSupport.h"
#include "Gallery.h"
#include "host/Services.h"
#include "host/TextFormatSetting.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace Orvane::Forms::Controls;
using namespace Orvane::Test::Report;
using Orvane::Test::OrvaneTest;

namespace {

// Builds the gallery page with this exact title through its factory, at its preferred size, and
// shows it. Pending events are run before it is returned, so callers get a page that is already
// laid out. The caller owns the widget; null means that no page has the title.
std::unique_ptr<QWidget> toolWindow()
{
    for (const Orvane::Gallery::Page& page : Orvane::Gallery::Pages())
        if (page.title == QStringLiteral("Piping tool window")) {
            std::unique_ptr<QWidget> widget(page.factory());
            widget->resize(widget->sizeHint());
            widget->show();
            Orvane::Test::ProcessEvents();
            return widget;
        }
    return nullptr;
}

// Reads the expected name from the same 36-part catalogue that the page is checked against. The
// index n counts from 0 and must stay below the number of parts, as it is not checked. A part
// without the property gives an empty string.
QString partName(int n)
{
    const auto parts = Orvane::SampleHost::PartsCatalogue(36);
    for (const auto& [name, value] : parts[n].Properties)
        if (name == QStringLiteral("品名"))
            return value;
    return {};
}

} // namespace

TEST_F(OrvaneTest, ToolWindowIsMadeOfLibraryControlsAndPagesItsParts)
{
    std::unique_ptr<QWidget> page = toolWindow();
    ASSERT_TRUE(page);
    EXPECT_GE(page->findChildren<CommandButton*>().size(), 4);
    // What the page places itself - on the page, the toolbar strip and the
    // split panels - is the library's, apart from the strip's frame.
    const QWidget* strip = page->findChild<CommandButton*>()->parentWidget();
    for (const QWidget* w : page->findChildren<QWidget*>()) {
        // Never null, since findChildren() returns only descendants of the page.
        const QWidget* holder = w->parentWidget();
        // Widgets deeper down, such as the inner parts of a library control, have other parents
        // and are not held to the rule. The class name is compared by its ending because it
        // includes the namespace.
        const bool placed = holder == page.get() || holder == strip
            || QByteArray(holder->metaObject()->className()).endsWith("SplitterPanel");
        if (placed && w != strip) {
            EXPECT_TRUE(QByteArray(w->metaObject()->className()).startsWith("Orvane::"))
                << w->metaObject()->className();
        }
    }
    auto* pages = page->findChild<PaginationButtonsBar*>(QStringLiteral("partsPages"));
    auto* parts = page->findChild<PartsListView*>();
    ASSERT_TRUE(pages && parts);
    // 36 parts at 12 to a page make three buttons.
    EXPECT_EQ(pages->ButtonCount(), 3);
    ASSERT_EQ(parts->ItemCount(), 12);
    const QString firstOfPage1 = parts->Item(0)->PartsID.FullID();
    QTest::keyClick(pages, Qt::Key_Right); // the keyboard turns the page
    ASSERT_EQ(parts->ItemCount(), 12);
    EXPECT_NE(parts->Item(0)->PartsID.FullID(), firstOfPage1);
    // The second page starts at catalogue index 12, right after indexes 0 to 11 of the first page.
    EXPECT_EQ(parts->Item(0)->PartsID.FullID(), Orvane::SampleHost::PartsCatalogue(36)[12].ID.FullID());

    // A command button on the strip runs its host command.
    Orvane::SampleHost::ClearCommandLog();
    for (CommandButton* b : page->findChildren<CommandButton*>())
        if (b->Command() == QStringLiteral("View.Grid"))
            Orvane::Test::Click(b, b->rect().center());
    EXPECT_TRUE(Orvane::SampleHost::CommandLog().contains(QStringLiteral("View.Grid")));
}

// Follows the export from button to file: the page gets its target path, the key press writes the
// workbook, the workbook is read back cell by cell, and then the office suite converts it to CSV
// as a second, independent reading.
TEST_F(OrvaneTest, ExportReportWritesTheMaterialListTheOfficeSuiteReadsBack)
{
    std::unique_ptr<QWidget> page = toolWindow();
    ASSERT_TRUE(page);
    QTemporaryDir dir;
    const QString out = dir.filePath(QStringLiteral("material.xlsx"));
    // The target path has to be set before the button is pressed, as the file is looked for at
    // exactly this place.
    page->setProperty("exportFile", out);
    auto* exportButton = page->findChild<FlatButton*>(QStringLiteral("exportReport"));
    ASSERT_TRUE(exportButton);
    exportButton->setFocus();
    QTest::keyClick(exportButton, Qt::Key_Space); // pressed from the keyboard
    ASSERT_TRUE(QFile::exists(out));

    Kit::Workbook book;
    book.Open(out);
    // The first sheet takes parts 1 to 20 and the second the other 16. The checks below index both
    // sheets, so a wrong count must stop the test.
    ASSERT_EQ(book.Sheets().size(), 2u); // 36 parts, 20 rows a page
    Kit::Sheet& first = *book.Sheets()[0];
    Kit::Sheet& second = *book.Sheets()[1];
    EXPECT_EQ(CellText(book, first, "B2"), QStringLiteral("Orvane Plant - \\Piping\\Hot water"));
    EXPECT_EQ(CellText(book, first, "A5"), QStringLiteral("1"));
    EXPECT_EQ(CellText(book, first, "B5"), partName(0));
    EXPECT_EQ(CellText(book, second, "F2"), QStringLiteral("2"));
    // Part rows start at row 5. The second sheet begins with part 21, so part 36 is 15 rows
    // further down, in row 20.
    EXPECT_EQ(CellText(book, second, "A20"), QStringLiteral("36"));
    EXPECT_EQ(CellText(book, second, "B20"), partName(35));
    EXPECT_EQ(CellText(book, second, "A21"), QString()); // rows past the last part stay empty
    EXPECT_TRUE(CellText(book, first, "B27").contains(QStringLiteral("height 2400 mm")));
    // The expected label text is built from the host's current setting, so it follows a change of
    // font or size there.
    const Orvane::Tools::TextFormatSetting labels = Orvane::Application::TextFormatSettings().Item(1);
    EXPECT_TRUE(CellText(book, first, "B27")
                    .contains(QStringLiteral("labels %1 %2 mm").arg(labels.FamilyName).arg(labels.TextSize)));

    // The skip comes after the workbook checks, so those still count on a machine without the
    // suite.
    if (!Kit::OfficeSuite::IsAvailable())
        GTEST_SKIP() << "no office suite installed: the suite's reading is not checked";
    const QString csv = dir.filePath(QStringLiteral("material.csv"));
    ASSERT_EQ(Kit::OfficeSuite::Convert(out, QStringLiteral("csv:Text - txt - csv (StarCalc):44,34,76,1"), csv), 0)
        << SuiteDiagnosis();
    // Quotes are removed so that quoted and bare fields compare alike. Line indexes count from 0:
    // lines[1] is sheet row 2 and lines[4] is row 5, the first part.
    const QStringList lines = QString::fromUtf8(ReadAll(csv)).remove(u'"').split(u'\n');
    ASSERT_GE(lines.size(), 5);
    EXPECT_TRUE(lines[1].startsWith(QStringLiteral("Project,Orvane Plant - \\Piping\\Hot water,")));
    EXPECT_TRUE(lines[4].startsWith(QStringLiteral("1,%1,").arg(partName(0)))) << lines[4].toStdString();
}
