/*
 * Checks how the report kit opens, fills, pages, saves and draws workbooks, mostly by deriving
 * damaged or extreme copies of the piping template and comparing error codes and results. The
 * tests drive it either through the ExcelReportCtrl facade or directly through Kit::Report. A
 * typical run opens a file, selects a sheet or starts a page, writes cells, ends the page and
 * saves, and several tests then read the result back. Files go to temporary folders, so the tests
 * share no output.
 */
#include "ReportTestSupport.h"

#include "Forms/Controls/report/ExcelReportCtrlKit.h"
#include "Forms/Controls/report/ExcelReportCtrlXls.h"
#include "Forms/Controls/report/kit/KitErrors.h"
#include "Forms/Controls/report/kit/PageRenderer.h"
#include "Forms/Controls/report/kit/Report.h"
#include "support/OrvaneTest.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include <sys/resource.h>

#include <algorithm>
#include <csignal>
#include <cstring>
#include <functional>

namespace Orvane::Test::Report {
namespace {

using Orvane::Forms::Controls::ExcelReportFormat;

// GoogleTest builds a new fixture for every test, so the folder starts empty and goes away with
// the fixture. That is why different tests may reuse plain file names.
class ReportKitTest : public OrvaneTest {
protected:
    void SetUp() override
    {
        // The base class is set up first. A failed ASSERT in SetUp keeps the test body from
        // running, so no test works with an invalid folder.
        OrvaneTest::SetUp();
        ASSERT_TRUE(dir.isValid());
    }
    // Joins the name to the folder and creates nothing, so a path that no one has written to stays
    // a missing file.
    QString Path(const QString& name) const { return dir.filePath(name); }
    // The template's parts, changed by `edit`, written as a new package.
    QString Variant(const QString& name, const std::function<void(Kit::ZipPackage&)>& edit) const
    {
        return WriteVariant(Path(name), edit);
    }
    QTemporaryDir dir;
};

TEST_F(ReportKitTest, BadTemplatesGiveAClearErrorAndNoReportContent)
{
    // A case holds a function rather than a finished path, so its file is built inside the loop,
    // under the trace that names the case.
    struct Case {
        const char* what;
        std::function<QString()> make;
    };
    const std::vector<Case> cases = {
        { "missing file", [&] { return Path(QStringLiteral("none.xlsx")); } },
        { "not a zip",
            [&] {
                QFile f(Path(QStringLiteral("text.xlsx")));
                f.open(QIODevice::WriteOnly);
                f.write("No. Item Size\n1 Pipe 50A\n");
                return f.fileName();
            } },
        { "truncated zip",
            [&] {
                // A zip keeps its central directory at the end. The first half therefore still
                // starts like a zip but has lost the index of its entries.
                const QByteArray all = ReadAll(PipingTemplate());
                QFile f(Path(QStringLiteral("cut.xlsx")));
                f.open(QIODevice::WriteOnly);
                f.write(all.left(all.size() / 2));
                return f.fileName();
            } },
        { "entry leaving the folder",
            [&] {
                return Variant(QStringLiteral("dotdot.xlsx"), [](Kit::ZipPackage& p) { p.Set("../evil.xml", "<x/>"); });
            } },
        { "absolute entry",
            [&] {
                return Variant(QStringLiteral("abs.xlsx"), [](Kit::ZipPackage& p) { p.Set("/etc/evil.xml", "<x/>"); });
            } },
        { "entity expansion",
            [&] {
                return Variant(QStringLiteral("entities.xlsx"), [](Kit::ZipPackage& p) {
                    std::string wb = p.Get("xl/workbook.xml");
                    // Fully expanded, b would give 4 x 10 = 40 characters, and the inserted text
                    // does not use it in the document body. The open must therefore fail on the
                    // declaration, not on the size of an expansion.
                    const std::string doctype
                        = "<!DOCTYPE workbook [<!ENTITY a \"aaaaaaaaaa\"><!ENTITY b \"&a;&a;&a;&a;\">]>";
                    // A DOCTYPE has to stand after the XML declaration and before the root
                    // element, which is where this position falls.
                    wb.insert(wb.find("<workbook"), doctype);
                    p.Set("xl/workbook.xml", wb);
                });
            } },
        { "deep nesting",
            [&] {
                return Variant(QStringLiteral("deep.xlsx"), [](Kit::ZipPackage& p) {
                    // The part nests 20,000 levels deep and closes none of them, so a parser that
                    // recursed once per level would be far down its stack before it met the end of
                    // the input.
                    std::string x = "<sst>";
                    for (int i = 0; i < 20000; ++i)
                        x += "<si>";
                    p.Set("xl/sharedStrings.xml", x);
                });
            } },
        { "deep nesting hidden by processing instructions",
            [&] {
                return Variant(QStringLiteral("pi.xlsx"), [](Kit::ZipPackage& p) {
                    // The pad holds 200,000 closing marks that are mere text inside a processing
                    // instruction. A depth count that took them for end tags would reach -200,000
                    // and cancel out the 200,000 real levels that follow. The added elements are
                    // balanced, so it is their depth that has to be noticed.
                    std::string sst = p.Get("xl/sharedStrings.xml");
                    std::string pad = "<?pad ";
                    for (int i = 0; i < 200000; ++i)
                        pad += "</";
                    pad += "?>";
                    std::string deep;
                    for (int i = 0; i < 200000; ++i)
                        deep += "<r>";
                    for (int i = 0; i < 200000; ++i)
                        deep += "</r>";
                    sst.insert(sst.find("<si>"), pad);
                    // The pad contains no "<si>", so this search finds the same element as the one
                    // before. Adding 4 steps past the tag, which puts the nested runs inside the
                    // first string item and after the pad.
                    sst.insert(sst.find("<si>") + 4, deep);
                    p.Set("xl/sharedStrings.xml", sst);
                });
            } },
        { "missing workbook part",
            [&] {
                return Variant(
                    QStringLiteral("noworkbook.xlsx"), [](Kit::ZipPackage& p) { p.Remove("xl/workbook.xml"); });
            } },
        { "bad cell reference",
            [&] {
                return Variant(QStringLiteral("badref.xlsx"), [](Kit::ZipPackage& p) {
                    std::string s = p.Get("xl/worksheets/sheet1.xml");
                    // The six characters replaced are exactly r="A2". The new reference lies far
                    // beyond the last cell of a sheet, XFD1048576, in both column and row.
                    s.replace(s.find("r=\"A2\""), 6, "r=\"ZZZZ99999999\"");
                    p.Set("xl/worksheets/sheet1.xml", s);
                });
            } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QString file = c.make();
        auto report = ExcelReportCtrl::OpenFile(file, ExcelReportFormat::Xlsx);
        // A failed open still hands back an object. The failure is read from its error code and
        // message, so callers must check those and not the pointer.
        ASSERT_NE(report, nullptr);
        EXPECT_EQ(report->LastErrorNo(), Kit::ErrorNo::FileCannotOpen);
        EXPECT_EQ(report->GetLastErrorMessage(), QStringLiteral("A file cannot open."));
        // Nothing to fill and nothing saved.
        report->SetString(0, 0, QStringLiteral("x"));
        // Save has to report failure and also leave no file behind, not even an empty one.
        EXPECT_FALSE(report->Save(Path(QStringLiteral("out.xlsx"))));
        EXPECT_FALSE(QFile::exists(Path(QStringLiteral("out.xlsx"))));
    }
}

// Sets the uncompressed size a zip file declares for an entry, in its local
// header and in the central directory alike.
void DeclareSize(QByteArray& zip, const std::string& entry, quint32 size)
{
    // Writes the size in zip's little-endian order, lowest byte first: 100 MiB is 0x06400000 and
    // becomes 00 00 40 06.
    auto put = [&](qsizetype at) {
        for (int i = 0; i < 4; ++i)
            zip[at + i] = char((size >> (8 * i)) & 0xFF);
    };
    // The cast to uchar matters where char is signed: a byte of 0xFF would otherwise read as -1
    // and spoil the combined number.
    auto u16 = [&](qsizetype at) { return int(uchar(zip[at])) | int(uchar(zip[at + 1])) << 8; };
    auto u32 = [&](qsizetype at) { return quint32(u16(at)) | quint32(u16(at + 2)) << 16; };
    // Walks the central directory by its header signature. The next search starts 4 bytes on, past
    // the signature just seen, so the loop always advances.
    for (qsizetype c = zip.indexOf("PK\x01\x02"); c >= 0; c = zip.indexOf("PK\x01\x02", c + 4)) {
        // The name length is at offset 28 and the name follows the 46 fixed bytes. Comparing the
        // full name also passes over signature bytes that happen to occur elsewhere.
        if (zip.mid(c + 46, u16(c + 28)).toStdString() != entry)
            continue;
        put(c + 24);
        // Offset 42 of the central record gives the position of the local header, whose own size
        // field is 22 bytes in. Both copies have to agree, or a reader could object to the
        // mismatch instead.
        put(qsizetype(u32(c + 42)) + 22);
        return;
    }
    // Reached when no record has the name. The test is marked as failed and the zip stays
    // unchanged, so a mistyped entry name does not go unnoticed.
    ADD_FAILURE() << "no entry " << entry;
}

// Declared sizes are checked for every entry before any is inflated (the
// first entry is damaged: inflating it first would report a corrupt file),
// the real size may not pass the declared one, and the default caps are what
// a template needs.
TEST_F(ReportKitTest, PackageReadingIsBoundedBeforeAndWhileInflating)
{
    const QString big = Variant(QStringLiteral("big.xlsx"), [](Kit::ZipPackage& p) {
        // The 3 MiB are chosen to fit the limits below: above the 1 MiB entry cap in the first
        // case, but under the 8 MiB entry cap in the second, where the 2 MiB total is what stops
        // it.
        p.Set("xl/media/zeros.bin", std::string(std::size_t(3) << 20, '\0')); // compresses to a few KB
    });
    Kit::ZipPackage names;
    names.Read(big);
    auto limits = [](std::size_t entries, std::size_t entry, std::size_t total) {
        Kit::ZipPackage::Limits l;
        l.maxEntries = entries;
        l.maxEntrySize = entry;
        l.maxTotalSize = total;
        return l;
    };
    const Kit::ZipPackage::Limits defaults;
    struct Case {
        const char* what;
        Kit::ZipPackage::Limits limits;
        std::function<void(QByteArray&)> edit;
        int code;
    };
    const std::size_t MiB = std::size_t(1) << 20;
    const std::vector<Case> cases = {
        { "entry over its cap", limits(100, MiB, 64 * MiB), nullptr, Kit::ErrorNo::MemoryError },
        { "total over its cap", limits(100, 8 * MiB, 2 * MiB), nullptr, Kit::ErrorNo::MemoryError },
        { "too many entries", limits(5, 8 * MiB, 64 * MiB), nullptr, Kit::ErrorNo::FileCannotOpen },
        { "four entries of 100 MiB declared", defaults,
            [&](QByteArray& zip) {
                // Index 0 is skipped. The four entries together claim 400 MiB although the file
                // itself stays small, so the refusal can come from the declared sizes without
                // unpacking anything.
                for (int i = 1; i <= 4; ++i)
                    DeclareSize(zip, names.Names()[std::size_t(i)], quint32(100 * MiB));
            },
            Kit::ErrorNo::MemoryError },
        { "entry bigger than declared", defaults,
            [&](QByteArray& zip) { DeclareSize(zip, "xl/media/zeros.bin", quint32(MiB)); },
            Kit::ErrorNo::FileCannotOpen },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QByteArray zip = ReadAll(big);
        // Cases without an edit keep their file intact, so there the limits alone must cause the
        // error.
        if (c.edit) {
            c.edit(zip);
            // Damage the first entry's data.
            const int nameLength = int(uchar(zip[26])) | int(uchar(zip[27])) << 8;
            const int extraLength = int(uchar(zip[28])) | int(uchar(zip[29])) << 8;
            const qsizetype data = 30 + nameLength + extraLength;
            // Inverting all bits guarantees that every one of the eight bytes changes, whatever it
            // held before.
            for (int i = 0; i < 8; ++i)
                zip[data + i] = char(~zip[data + i]);
        }
        const QString file = Path(QStringLiteral("edited.xlsx"));
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(zip);
        // QFile buffers its writes, so the file has to be closed before the package reads it.
        f.close();
        Kit::ZipPackage pkg;
        try {
            // Read must throw; the line after it runs only if it did not. An exception other than
            // KitError is not caught here and fails the test through GoogleTest.
            pkg.Read(file, c.limits);
            ADD_FAILURE() << "read past the limit";
        } catch (const Kit::KitError& e) {
            EXPECT_EQ(e.code(), c.code) << e.what();
        }
    }
    // Control run: the unedited package reads without the tight limits, so its 3 MiB entry is not
    // by itself a reason for refusal.
    Kit::ZipPackage pkg;
    EXPECT_NO_THROW(pkg.Read(big));
}

// GIVEN an earlier report at the target, WHEN a save cannot complete (the disk
// fills up, the target is read-only), THEN the earlier report is still there
// byte for byte, the error is set, and nothing is left beside it.
TEST_F(ReportKitTest, FailedSavesLeaveTheOldTargetByteForByte)
{
    // Puts the different ways of saving behind one call: run returns the result of the save and
    // passes the error code out through its second argument.
    struct Save {
        const char* what;
        const char* name;
        std::function<bool(const QString&, int&)> run;
    };
    const std::vector<Save> saves = {
        { "kit save", "old.xlsx",
            [&](const QString& target, int& error) {
                Kit::Report kit;
                EXPECT_TRUE(kit.Open(PipingTemplate()));
                const bool ok = kit.SaveXlsx(target);
                error = kit.ErrorNo();
                return ok;
            } },
        { "report save", "old.xlsx",
            [&](const QString& target, int& error) {
                auto report = ExcelReportCtrl::OpenFile(PipingTemplate());
                FillPipingList(*report, 2);
                const bool ok = report->Save(target);
                error = report->LastErrorNo();
                return ok;
            } },
        { "PDF export", "old.pdf",
            [&](const QString& target, int& error) {
                auto report = ExcelReportCtrl::OpenFile(PipingTemplate());
                FillPipingList(*report, 2);
                const bool ok = report->SavePDF(target);
                error = report->LastErrorNo();
                return ok;
            } },
    };
    struct Obstacle {
        const char* what;
        std::function<void(const QString&)> set;
        std::function<void(const QString&)> clear;
    };
    rlimit saved {};
    // The original limit is kept so that clearing the obstacle can put it back. It applies to the
    // whole process, not just to the report.
    getrlimit(RLIMIT_FSIZE, &saved);
    const std::vector<Obstacle> obstacles = {
        { "disk full",
            [&](const QString&) {
                // Writing past the file size limit raises SIGXFSZ, which ends the process by
                // default. With the signal ignored, the write fails with an error instead, much as
                // it would on a full disk.
                std::signal(SIGXFSZ, SIG_IGN);
                rlimit small = saved;
                // Lowers the soft limit only. An unprivileged process may raise it again up to the
                // hard limit, which it could not do if the hard limit had been lowered too.
                small.rlim_cur = 4096;
                setrlimit(RLIMIT_FSIZE, &small);
            },
            [&](const QString&) {
                // The limit goes back up before the signal gets its default action, so no write in
                // between can end the process.
                setrlimit(RLIMIT_FSIZE, &saved);
                std::signal(SIGXFSZ, SIG_DFL);
            } },
        { "read-only target",
            [](const QString& target) { QFile::setPermissions(target, QFile::ReadOwner | QFile::ReadGroup); },
            [](const QString& target) { QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner); } },
    };
    // At 20,000 bytes the old content is itself above the 4096-byte limit, so it has to be written
    // before the obstacle is set.
    const QByteArray old(20000, 'o');
    for (const Obstacle& o : obstacles)
        for (const Save& s : saves) {
            SCOPED_TRACE(std::string(o.what) + ", " + s.what);
            // A new folder for each pairing of obstacle and save, so the listing at the end shows
            // just what this one save left.
            QTemporaryDir folder;
            const QString target = folder.filePath(QString::fromLatin1(s.name));
            {
                // The inner block closes the file, and so flushes it, before the obstacle takes
                // effect.
                QFile f(target);
                ASSERT_TRUE(f.open(QIODevice::WriteOnly));
                f.write(old);
            }
            o.set(target);
            int error = 0;
            const bool ok = s.run(target, error);
            // Cleared before any result is checked. An ASSERT between set and clear could leave
            // the test with the process still limited, so keep that stretch free of them.
            o.clear(target);
            EXPECT_FALSE(ok);
            EXPECT_EQ(error, Kit::ErrorNo::SaveFailed);
            EXPECT_EQ(ReadAll(target), old);
            // Hidden files are listed too, so a leftover temporary file whose name starts with a
            // dot is also found.
            EXPECT_EQ(
                QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList { QString::fromLatin1(s.name) });
        }
    // Without the obstacle the same saves replace the target.
    for (const Save& s : saves) {
        SCOPED_TRACE(s.what);
        const QString target = Path(QString::fromLatin1(s.name));
        // Two of the saves use the same name, so the output of the first is removed before the old
        // content is written again.
        QFile::remove(target);
        QFile f(target);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(old);
        f.close();
        // Starts at -1 because success is 0: a run that did not set the code would be noticed.
        int error = -1;
        EXPECT_TRUE(s.run(target, error));
        EXPECT_EQ(error, 0);
        EXPECT_NE(ReadAll(target), old);
    }
}

TEST_F(ReportKitTest, UnknownSheetsCellsAndNamesAreErrorsNotCrashes)
{
    auto report = ExcelReportCtrl::OpenFile(PipingTemplate());
    // Opening a book selects no sheet, so a write at this point has no page to go to and must set
    // an error. The message texts are compared exactly, including their two trailing spaces.
    report->SetString(0, 0, QStringLiteral("before any page"));
    EXPECT_EQ(report->GetLastErrorMessage(), QStringLiteral("Start is not called.  "));
    report->SelectSheet(QStringLiteral("NoSuchSheet"));
    EXPECT_EQ(report->GetLastErrorMessage(), QStringLiteral("Seat which I specified does not exist.  "));
    report->SelectSheet(QStringLiteral("MaterialList"));
    // Coordinates are column, then row, from zero, so 16384 is one past the last column, XFD. A0
    // is no address, since rows in that notation start at 1, and it counts as an unknown name.
    // Excel allows 31 characters in a sheet name and no slash, hence the 32 characters and "a/b".
    const std::pair<std::function<void()>, int> cases[] = {
        { [&] { report->SetString(QStringLiteral("nosuch"), QStringLiteral("x")); }, Kit::ErrorNo::VariableNotFound },
        { [&] { report->SetValue(QStringLiteral("A0"), 1); }, Kit::ErrorNo::VariableNotFound },
        { [&] { report->SetValue(-1, 0, 1); }, Kit::ErrorNo::CoordinateError },
        { [&] { report->SetString(QStringLiteral("no"), 0, -9, QStringLiteral("x")); }, Kit::ErrorNo::CoordinateError },
        { [&] { report->SetValue(16384, 0, 1); }, Kit::ErrorNo::CoordinateError },
        { [&] { report->SetSheetName(QStringLiteral("a/b")); }, Kit::ErrorNo::ParameterError },
        { [&] { report->SetSheetName(QString(32, u'x')); }, Kit::ErrorNo::ParameterError },
        { [&] { report->SetFormat(0, 0, QString()); }, Kit::ErrorNo::ParameterError },
    };
    // All calls go to the same report, so an earlier error must neither block a later call nor
    // hide its code.
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(i);
        cases[i].first();
        EXPECT_EQ(report->LastErrorNo(), cases[i].second);
    }
    // A good save afterwards still works, and clears the error.
    EXPECT_TRUE(report->Save(Path(QStringLiteral("ok.xlsx"))));
    EXPECT_FALSE(report->IsLastError());
}

TEST_F(ReportKitTest, VariablesNamesAndAddressesAllAddressCells)
{
    auto report = ExcelReportCtrl::OpenFile(PipingTemplate());
    report->SelectSheet(QStringLiteral("MaterialList"));
    EXPECT_EQ(report->GetPageVarNames(),
        (QStringList { "date", "item", "material", "no", "page", "project", "qty", "remarks", "size", "unit" }));
    // Positions are zero-based with the column as x and the row as y, so (4, 4) is cell E5. A name
    // works with or without its braces, and an address such as c7 may be in lower case.
    EXPECT_EQ(report->GetCellPos(QStringLiteral("qty")), QPoint(4, 4));
    EXPECT_EQ(report->GetCellPos(QStringLiteral("{{qty}}")), QPoint(4, 4));
    EXPECT_EQ(report->GetCellPos(QStringLiteral("TotalQty")), QPoint(4, 25));
    EXPECT_EQ(report->GetCellPos(QStringLiteral("c7")), QPoint(2, 6));
    // An unknown name gives (-1, -1), which cannot be mistaken for a cell because A1 is (0, 0).
    EXPECT_EQ(report->GetCellPos(QStringLiteral("nothing")), QPoint(-1, -1));
    int c1, r1, c2, r2;
    EXPECT_TRUE(report->GetRangeAddress(QStringLiteral("B2:D9"), c1, r1, c2, r2));
    EXPECT_EQ(std::vector<int>({ c1, r1, c2, r2 }), std::vector<int>({ 1, 1, 3, 8 }));
    // The variables still hold 1, 1, 3, 8 from the call before, so the zeros show that a failed
    // lookup resets them.
    EXPECT_FALSE(report->GetRangeAddress(QStringLiteral("nothing"), c1, r1, c2, r2));
    EXPECT_EQ(std::vector<int>({ c1, r1, c2, r2 }), std::vector<int>({ 0, 0, 0, 0 }));
    // A merge named by its range, and a value read back through a name.
    report->CellJoint(QStringLiteral("B3:D3"));
    report->SetValue(QStringLiteral("TotalQty"), 12.5);
    // TotalQty was found at (4, 25) above, which is E26, so the value written by name is read back
    // by address.
    EXPECT_EQ(report->GetObject(QStringLiteral("E26")).toDouble(), 12.5);
    EXPECT_FALSE(report->IsLastError());
}

TEST_F(ReportKitTest, OpenBook2TakesAVariableKeywordAndALengthUnit)
{
    const QString file = Variant(QStringLiteral("keyword.xlsx"), [](Kit::ZipPackage& p) {
        std::string sst = p.Get("xl/sharedStrings.xml");
        // The 11 characters are the whole of {{project}}. The new marker is a prefix with nothing
        // to close it.
        sst.replace(sst.find("{{project}}"), 11, "**project");
        p.Set("xl/sharedStrings.xml", sst);
    });
    Orvane::Forms::Controls::ExcelReportCtrlXls report;
    report.OpenBook2(file, QStringLiteral("**"), ExcelReportCtrl::ScaleMode::Centimeter);
    ASSERT_FALSE(report.IsLastError());
    report.SelectSheet(QStringLiteral("MaterialList"));
    // The other variables keep their braces, which mean nothing once ** is the keyword, so project
    // is the one name left.
    EXPECT_EQ(report.GetPageVarNames(), QStringList { QStringLiteral("project") });
    EXPECT_EQ(report.GetCellPos(QStringLiteral("project")), QPoint(1, 1));
    report.SetString(QStringLiteral("**project"), QStringLiteral("Plant B"));
    report.SetRowHeight(6, 1.0); // one centimetre
    auto* kit = report.KitReport();
    // One centimetre is 10 mm, or 10 x 72 / 25.4 = about 28.35 points. Row index 6 is the same row
    // in both calls.
    EXPECT_NEAR(kit->CurrentPage()->RowHeightPt(6), 10.0 * 72.0 / 25.4, 1e-9);
    EXPECT_EQ(report.GetString(1, 1), std::optional<QString>(QStringLiteral("Plant B")));
}

// A repeated page is written that many times, as the pages that follow it;
// the page numbers (and names) go on after the copies.
TEST_F(ReportKitTest, RepeatedPagesAreWrittenThatManyTimes)
{
    Kit::Report report;
    ASSERT_TRUE(report.Open(PipingTemplate()));
    ASSERT_TRUE(report.PageStart(QStringLiteral("MaterialList"), QStringLiteral("1")));
    report.SetStr(report.GetVarNamePos(QStringLiteral("project"), 0), QStringLiteral("Repeated"));
    // A count of zero is refused, yet the page stays open and the valid count that follows is
    // accepted.
    EXPECT_FALSE(report.PageRepeat(0));
    EXPECT_EQ(report.ErrorNo(), Kit::ErrorNo::ParameterError);
    ASSERT_TRUE(report.PageRepeat(3));
    ASSERT_TRUE(report.PageNext(true));
    // The variable is found again, so the new page starts from the template and not from the
    // filled page before it.
    report.SetStr(report.GetVarNamePos(QStringLiteral("project"), 0), QStringLiteral("Once"));
    ASSERT_TRUE(report.PageRepeat(1));
    ASSERT_TRUE(report.PageEnd());
    std::vector<std::pair<std::string, QString>> pages;
    // Three copies and one single page make four sheets. The first keeps the plain name and the
    // later ones are numbered from 2 without a gap, so the page after the copies is (4).
    for (Kit::Sheet* s : report.OutputSheets())
        pages.emplace_back(s->name, CellText(report.Book(), *s, "B2"));
    const std::vector<std::pair<std::string, QString>> expected = { { "MaterialList", "Repeated" },
        { "MaterialList (2)", "Repeated" }, { "MaterialList (3)", "Repeated" }, { "MaterialList (4)", "Once" } };
    EXPECT_EQ(pages, expected);
    // The copies are pages of their own in the file, each with its own drawing.
    const QString out = Path(QStringLiteral("repeated.xlsx"));
    ASSERT_TRUE(report.SaveXlsx(out));
    Kit::Workbook book;
    book.Open(out);
    ASSERT_EQ(book.Sheets().size(), 4u);
    EXPECT_EQ(CellText(book, *book.Sheets()[2], "B2"), QStringLiteral("Repeated"));
    // Two of the copies are compared here. If they shared a drawing part, changing the pictures of
    // one page would change the other as well.
    EXPECT_NE(book.Sheets()[1]->drawing->path, book.Sheets()[2]->drawing->path);

    // Repeats may not pass the end of the page range.
    Kit::Report bounded;
    ASSERT_TRUE(bounded.Open(PipingTemplate()));
    ASSERT_TRUE(bounded.PageStart(QStringLiteral("MaterialList"), QStringLiteral("1-2")));
    // The range 1-2 has room for two pages, but the repeat count itself is accepted. The error
    // comes from PageEnd, where the copies are made, and the two pages that fit are kept.
    ASSERT_TRUE(bounded.PageRepeat(3));
    EXPECT_FALSE(bounded.PageEnd());
    EXPECT_EQ(bounded.ErrorNo(), Kit::ErrorNo::PageLimit);
    EXPECT_EQ(bounded.PageCount(), 2);
}

TEST_F(ReportKitTest, FormulaReferencesMoveWithInsertedRows)
{
    struct Case {
        const char* formula;
        bool relativeOnly;
        int delta;
        const char* expected;
    } cases[] = {
        { "SUM(A1:B3)", false, 1, "SUM(A1:B4)" },
        { "LOG10(A5)*2", false, 1, "LOG10(A6)*2" },
        { "\"A5\"&A5", false, 1, "\"A5\"&A6" },
        { "Other!A5+A5+'S'!$A$5", false, 1, "Other!A5+A6+'S'!$A$6" },
        { "A5+$A$5", true, 2, "A7+$A$5" },
        { "SUM(A2:A9)", false, -2, "SUM(A2:A7)" },
        // Malformed text after a range colon is copied, not looped on.
        { "S!$A$5:99999$F$24", false, 1, "S!$A$6:99999$F$25" },
    };
    // The fifth argument is the first zero-based row that moves. With 2, A1 stays and B3 becomes
    // B4; with a delta of -2, A2 stays and A9 becomes A7. Relative-only cases start at row 0, so
    // A5 moves by 2 while $A$5 stays. References to another sheet, quoted text and function names
    // such as LOG10 are left alone.
    for (const Case& c : cases)
        EXPECT_EQ(Kit::ShiftFormulaRefs(c.formula, "S", true, true, c.relativeOnly ? 0 : 2, c.delta, c.relativeOnly),
            c.expected)
            << c.formula;
}

TEST_F(ReportKitTest, RepeatedFormatChangesShareOneNewFormat)
{
    auto report = ExcelReportCtrl::OpenFile(PipingTemplate());
    // OpenFile returns the general report type, while the style table can be reached only through
    // the kit's own class.
    auto* kit = dynamic_cast<Orvane::Forms::Controls::ExcelReportCtrlKit*>(report.get());
    ASSERT_NE(kit, nullptr);
    report->SelectSheet(QStringLiteral("MaterialList"));
    // Counted after the sheet is selected, so formats that selecting might add are not mistaken
    // for the effect of the colour changes.
    const int before = kit->KitReport()->Book().CellStyles().XfCount();
    // This covers 20 rows by 6 columns, 120 changes in all. Without sharing, the table could grow
    // by up to 120 formats instead of two.
    for (int r = 4; r < 24; ++r)
        for (int c = 0; c < 6; ++c)
            report->SetBackColor(c, r, QColor(0xFF, 0xF2, 0xCC));
    // Two template formats (text and number cells) gain one filled twin each.
    EXPECT_EQ(kit->KitReport()->Book().CellStyles().XfCount(), before + 2);
}

// Sizes, margins and colour tints out of any sane range (or not numbers at
// all) are held to bounds, so that pages are laid out and drawn with finite,
// small numbers; a tall sheet of hidden-height rows with a far cell pages
// without walking its rows once per column band.
TEST_F(ReportKitTest, OutlandishTemplateNumbersAreBounded)
{
    struct Case {
        const char* what;
        const char* part;
        const char* from;
        const char* to;
    };
    const Case cases[] = {
        { "huge default width", "xl/worksheets/sheet1.xml", "<sheetFormatPr defaultRowHeight=\"15\"/>",
            "<sheetFormatPr defaultRowHeight=\"15\" defaultColWidth=\"1e300\"/>" },
        { "NaN default height", "xl/worksheets/sheet1.xml", "defaultRowHeight=\"15\"", "defaultRowHeight=\"nan\"" },
        { "NaN column width", "xl/worksheets/sheet1.xml", "width=\"30.7109375\"", "width=\"nan\"" },
        { "NaN row height", "xl/worksheets/sheet1.xml", "ht=\"30\"", "ht=\"nan\"" },
        { "huge margin", "xl/worksheets/sheet1.xml", "left=\"0.7\"", "left=\"1e300\"" },
        { "huge tint", "xl/styles.xml", "<color rgb=\"FF595959\"/>", "<color rgb=\"FF595959\" tint=\"-1e300\"/>" },
        { "huge font", "xl/styles.xml", "<sz val=\"16\"/>", "<sz val=\"1e300\"/>" },
        { "huge picture", "xl/drawings/drawing1.xml", "<xdr:ext cx=\"457200\" cy=\"304800\"/>",
            "<xdr:ext cx=\"457200\" cy=\"999999999999999999\"/>" },
        { "far cell, rows of no height", "xl/worksheets/sheet1.xml", "<sheetFormatPr defaultRowHeight=\"15\"/>",
            "<sheetFormatPr defaultRowHeight=\"0\" defaultColWidth=\"255\"/>" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The case's description doubles as a switch: starting with "far" turns on the extra cell
        // and the wider range, so rewording it would quietly drop both.
        const bool far = std::string(c.what).starts_with("far");
        const QString file = Variant(QStringLiteral("odd.xlsx"), [&](Kit::ZipPackage& p) {
            std::string xml = p.Get(c.part);
            const std::size_t at = xml.find(c.from);
            // The text to replace must occur in the template exactly as written. If the template
            // changes, this reports it instead of testing an unedited part.
            ASSERT_NE(at, std::string::npos);
            xml.replace(at, std::strlen(c.from), c.to);
            if (far) {
                // A replace of length 0 is an insertion. The new row goes in last, because rows
                // are stored in ascending order and this is the highest one a sheet can have.
                xml.replace(xml.find("</sheetData>"), 0, "<row r=\"1048576\"><c r=\"XFD1048576\"><v>1</v></c></row>");
                std::string wb = p.Get("xl/workbook.xml");
                // Ten characters is the length of $A$1:$F$30. The range in the workbook now spans
                // the whole sheet and takes in the far cell.
                wb.replace(wb.find("$A$1:$F$30"), 10, "$A$1:$XFD$1048576");
                p.Set("xl/workbook.xml", wb);
            }
            p.Set(c.part, xml);
        });
        Kit::Report report;
        ASSERT_TRUE(report.Open(file)) << report.ErrorNo();
        ASSERT_TRUE(report.PageStart(QStringLiteral("MaterialList"), QStringLiteral("1")));
        EXPECT_TRUE(report.SetStr(report.GetVarNamePos(QStringLiteral("item"), 0), QStringLiteral("Pipe")));
        ASSERT_TRUE(report.PageEnd());
        EXPECT_TRUE(report.SaveXlsx(Path(QStringLiteral("odd-out.xlsx"))));

        Kit::Sheet& sheet = *report.OutputSheets().front();
        // Samples two columns near the start and the last one, index 16383, so defaults and edges
        // are held to the same bounds.
        for (int col : { 1, 6, 16383 }) {
            EXPECT_GE(sheet.ColWidthPx(col), 0);
            EXPECT_LE(sheet.ColWidthPx(col), 1800); // 255 characters
        }
        for (int row : { 0, 6, 1048575 }) {
            EXPECT_GE(sheet.RowHeightPx(row), 0);
            // At 96 pixels to 72 points, 409 points are 545.3 pixels, which rounds up to 546.
            EXPECT_LE(sheet.RowHeightPx(row), 546); // 409 points
        }
        // An offset far below the sheet must give the last row, index 1048575, and not overflow or
        // run on.
        EXPECT_EQ(sheet.RowAtPx(1e15), 1048575);
        Kit::PageRenderer renderer(report.Book(), sheet);
        // The printable area is in inches. An unbounded margin of 1e300 would make it negative,
        // hence the check for above zero as well as below 100.
        const QRectF paper = renderer.Layout().paintRect(QPageLayout::Inch);
        EXPECT_TRUE(paper.width() > 0 && paper.height() > 0 && paper.width() < 100 && paper.height() < 100);
        const std::vector<Kit::CellRange> pages = renderer.Pages();
        ASSERT_FALSE(pages.empty());
        if (far) { // the million rows of no height share the first column's last page
            EXPECT_TRUE(std::any_of(pages.begin(), pages.end(),
                [&](const Kit::CellRange& r) { return r.col1 == pages.front().col1 && r.row2 == 1048575; }));
        }
        QImage image(210, 297, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::white);
        QPainter painter(&image);
        // No pixel is compared: the drawing has to finish without failing on the odd sizes. The
        // image has A4 proportions at one pixel per millimetre, which keeps it cheap.
        renderer.PaintPage(painter, pages.front(), QRectF(0, 0, 210, 297));
    }
}

// What a template may hold follows the memory a workbook costs: the writer's
// own output of a million filled cells opens again, while a few kilobytes of
// zipped empty cells that would unpack into millions of cells in memory are
// refused before their rows are parsed.
TEST_F(ReportKitTest, TemplateSizeFollowsTheMemoryAWorkbookCosts)
{
    const QString million = Path(QStringLiteral("million.xlsx"));
    {
        // The block destroys the writer before the file is opened again, so the two large
        // workbooks are not in memory together.
        Kit::Report writer;
        ASSERT_TRUE(writer.Open(SampleHost::TemplatesFolder() + QStringLiteral("ExcelCheck.xlsx")));
        ASSERT_TRUE(writer.PageStart(QStringLiteral("Sheet1"), QStringLiteral("1")));
        writer.Book().SetCompressionLevel(1);
        for (int i = 0; i < 1000000; ++i) {
            // Fills ten columns and 100,000 rows. The last two, 999998 and 999999, land in I100000
            // as text and in J100000 as 999999 x 0.25 = 249999.75, which are the cells checked
            // below.
            const Kit::CellPos p { i % 10, i / 10 };
            if (i % 2)
                writer.SetValue(p, i * 0.25);
            else
                writer.SetStr(p, QStringLiteral("Item %1").arg(i));
        }
        writer.End();
        ASSERT_TRUE(writer.SaveXlsx(million)) << writer.ErrorNo();
    }
    Kit::Report again;
    ASSERT_TRUE(again.Open(million)) << again.ErrorNo();
    Kit::Sheet& sheet = *again.Book().Sheets().front();
    // The exact row count shows that the whole sheet came back, not just its last row.
    EXPECT_EQ(sheet.rows.size(), 100000u);
    EXPECT_EQ(CellText(again.Book(), sheet, "I100000"), QStringLiteral("Item 999998"));
    EXPECT_EQ(CellText(again.Book(), sheet, "J100000"), QStringLiteral("249999.75"));

    const QString empty = Variant(QStringLiteral("cells.xlsx"), [](Kit::ZipPackage& p) {
        std::string row = "<row>";
        for (int c = 0; c < 16384; ++c)
            row += "<c/>";
        row += "</row>";
        std::string data = "<sheetData>";
        for (int r = 0; r < 300; ++r) // 4.9 million cells
            data += row;
        std::string xml = p.Get("xl/worksheets/sheet1.xml");
        // The span starts at the opening tag and stops before the closing one, so the new data
        // brings its own opening tag and reuses the old closing tag.
        const std::size_t from = xml.find("<sheetData>"), to = xml.find("</sheetData>");
        xml.replace(from, to - from, data);
        p.Set("xl/worksheets/sheet1.xml", xml);
    });
    // The sheet unpacks to 300 rows of 65,547 bytes, about 19.7 MB of XML. The small size on disk
    // shows that a check on the file's length alone would not refuse it.
    EXPECT_LT(QFileInfo(empty).size(), 100000);
    Kit::Report report;
    EXPECT_FALSE(report.Open(empty));
    EXPECT_EQ(report.ErrorNo(), Kit::ErrorNo::MemoryError);
    // After the refusal the report counts as not open, so no half-loaded workbook is left to work
    // on.
    EXPECT_FALSE(report.IsOpen());
}

} // namespace
} // namespace Orvane::Test::Report
