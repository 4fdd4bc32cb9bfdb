// The sample host's settings file: batched atomic writes, what a rewrite
// keeps, encodings, damaged files and paths that are not regular files.
#include "support/OrvaneTest.h"

#include "OrvaneSampleHost.h"
#include "host/SettingsProvider.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStringEncoder>
#include <QTest>

#include <csignal>
#include <functional>

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace Orvane::Test {
namespace {

using Application::Parameters;

// Adds raw file access, a log search and a bounded wait to the common fixture. Reading the bytes
// past the settings provider matters, because the provider answers from memory and would hide what
// has reached the file.
class SettingsFileTest : public OrvaneTest {
protected:
    // A file that cannot be opened reads as empty, so an empty result does not tell a missing file
    // from an empty one.
    static QByteArray ReadBytes(const QString& path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // The ASSERT macros leave just this helper: a failure is recorded, but the calling test
    // carries on. The data is on disk once the file object goes out of scope.
    static void WriteBytes(const QString& path, const QByteArray& bytes)
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ASSERT_EQ(f.write(bytes), bytes.size());
    }
    // Starts the host on `path` with that content already there.
    void InstallWith(const QString& path, const QByteArray& content)
    {
        // The order matters. Uninstalling writes pending settings and would overwrite the new
        // content if it came later, and clearing the log just before Install leaves in it the
        // messages of this load and what follows.
        SampleHost::Uninstall();
        WriteBytes(path, content);
        SampleHost::ClearDebugLog();
        SampleHost::Install(path);
    }
    // Uses the fixture's own settings path, the one RestartHost and most tests work with.
    void InstallWith(const QByteArray& content) { InstallWith(SettingsFile(), content); }
    // Matches a case-sensitive part of a line. An empty text would match any line, so callers skip
    // the call when they expect no message.
    static bool LogMentions(const QString& text)
    {
        for (const QString& line : SampleHost::DebugLog())
            if (line.contains(text))
                return true;
        return false;
    }
    // Polls about every 10 ms; qWait runs the event loop meanwhile, so timers and posted events
    // can do the awaited work. The condition is asked once more at the end, so success right at
    // the deadline still counts.
    static bool WaitFor(const std::function<bool()>& done, int ms = 5000)
    {
        QDeadlineTimer deadline(ms);
        while (!done() && !deadline.hasExpired())
            QTest::qWait(10);
        return done();
    }
    // Every file in the settings folder, for spotting stray temporaries.
    QStringList FolderEntries() const
    {
        // Hidden and System widen the listing to dot files and special files, where a stray
        // temporary could otherwise go unnoticed.
        return QDir(QFileInfo(SettingsFile()).absolutePath()).entryList(QDir::Files | QDir::Hidden | QDir::System);
    }
};

TEST_F(SettingsFileTest, WritesStayInMemoryUntilTheBatchIsWrittenBack)
{
    // A large file: a write must not rewrite it.
    QByteArray big = "[General]\n";
    for (int i = 0; i < 20000; ++i)
        big += "Key" + QByteArray::number(i) + "=" + QByteArray::number(i) + "\n";
    InstallWith(big);
    // A thousand changes to existing keys plus one new key form a single batch. All of it is done
    // without returning to the event loop.
    for (int i = 0; i < 1000; ++i)
        Parameters().SetInt32(QStringLiteral("Key%1").arg(i), -i);
    Parameters().SetString("New", "added");
    // Nothing has run the event loop since the first change, so the file must still hold the
    // original bytes while the getter below already sees the new value.
    EXPECT_EQ(ReadBytes(SettingsFile()), big) << "a write went to the file at once";
    EXPECT_EQ(Parameters().GetInt32("Key999", 0), -999);

    // The event loop writes the batch back without being asked.
    ASSERT_TRUE(WaitFor([&] { return ReadBytes(SettingsFile()) != big; }));
    const QByteArray after = ReadBytes(SettingsFile());
    // The line breaks on both sides pin whole lines: "Key1000=1000" alone would also be found
    // inside "Key1000=10001".
    EXPECT_TRUE(after.contains("\nKey999=-999\n"));
    EXPECT_TRUE(after.contains("\nKey1000=1000\n"));
    EXPECT_TRUE(after.contains("\nNew=added\n"));
    EXPECT_EQ(FolderEntries(), QStringList({ "settings.ini" })) << "temporary or lock files left behind";

    // Uninstall (the application's exit) writes what is still pending.
    Parameters().SetInt32("Last", 1);
    // A restart straight after the change leaves the event loop no time to write, so the value
    // survives through Uninstall alone.
    RestartHost();
    EXPECT_EQ(Parameters().GetInt32("Last", 0), 1);
}

TEST_F(SettingsFileTest, ARewriteKeepsWhatTheProgramDoesNotUnderstand)
{
    const QByteArray original = "; settings of the drawing panel\r\n"
                                "# hand-written note\r\n"
                                "[General]\r\n"
                                "  Width = 120 ; the old width\r\n"
                                "just a line without an equals sign\r\n"
                                "Dup=1\r\n"
                                "Dup=2\r\n"
                                "\r\n"
                                "[Dialog\r\n"
                                "Height=30\r\n"
                                "\r\n"
                                "[Other]\r\n"
                                "Name=\"quoted, with comma\"\r\n";
    InstallWith(original);
    // The malformed header names the section of the lines below it; nothing
    // else is lost to it.
    EXPECT_EQ(Parameters().GetInt32("Width", 0), 120);
    // The last of two equal keys wins on reading, and a rewrite leaves both lines in place.
    EXPECT_EQ(Parameters().GetInt32("Dup", 0), 2);
    EXPECT_EQ(Parameters().GetInt32("Dialog/Height", 0), 30);
    EXPECT_EQ(Parameters().GetString("Other/Name", ""), "quoted, with comma");

    // The four changes cover an existing value, one under the malformed header, a new key in an
    // existing section and a new section. Just the 120 of the Width line is replaced; its indent,
    // spacing and trailing comment stay.
    Parameters().SetInt32("Width", 140);
    Parameters().SetInt32("Dialog/Height", 31);
    Parameters().SetString("Added", "x");
    Parameters().SetString("Fresh/Key", "y");
    Parameters().Flush();
    // The whole file is compared, so CRLF endings and order count too. The new General key goes
    // after the last entry and before the blank line, and the new section goes to the end behind a
    // blank line of its own.
    EXPECT_EQ(ReadBytes(SettingsFile()),
        QByteArray("; settings of the drawing panel\r\n"
                   "# hand-written note\r\n"
                   "[General]\r\n"
                   "  Width = 140 ; the old width\r\n"
                   "just a line without an equals sign\r\n"
                   "Dup=1\r\n"
                   "Dup=2\r\n"
                   "Added=x\r\n"
                   "\r\n"
                   "[Dialog\r\n"
                   "Height=31\r\n"
                   "\r\n"
                   "[Other]\r\n"
                   "Name=\"quoted, with comma\"\r\n"
                   "\r\n"
                   "[Fresh]\r\n"
                   "Key=y\r\n"));

    // A removed duplicate does not come back from its earlier line.
    Parameters().Remove("Dup");
    // Rereading the file is what makes this check meaningful: if one Dup line were left, the key
    // would reappear with its value after the restart.
    RestartHost();
    EXPECT_FALSE(Parameters().Contains("Dup"));
    EXPECT_EQ(Parameters().GetInt32("Width", 0), 140);
    EXPECT_TRUE(ReadBytes(SettingsFile()).contains("just a line without an equals sign\r\n"));
}

// Runs the same table in both directions, so that neither program's quoting and escaping can drift
// from the other's unnoticed.
TEST_F(SettingsFileTest, FilesStayReadableBothWaysWithQSettings)
{
    // The values hit the places where the INI format of QSettings needs care: commas form lists, a
    // semicolon starts a comment, outer spaces are trimmed and a leading @ marks an encoded type.
    // The control text is split into pieces because a hex escape would swallow a following b or f
    // as another digit. "General/Nested" must stay apart from the General section that holds keys
    // without a group.
    const struct {
        QString key;
        QString value;
    } cases[] = {
        { "Plain", "12" },
        { "Panel.Width", "-3" },
        { "Recent", QStringLiteral("赤 / red") },
        { "List", "1,2,3" },
        { "Semi", "a;b=c" },
        { "Spaces", "  lead and trail  " },
        { "Escapes", "tab\there\nnew \"quote\" back\\slash" },
        { "Control",
            QString("\x01"
                    "b\x1f"
                    "f") },
        { "At", "@Variant(not one)" },
        { "Empty", "" },
        { "Odd key; [x] = %", "v" },
        { QStringLiteral("日本語キー"), QStringLiteral("値") },
        { "Dialog/Size/Width", "300" },
        { "General/Nested", "g" },
    };
    // Ours -> QSettings.
    for (const auto& c : cases)
        Parameters().SetString(c.key, c.value);
    // QSettings reads the file, so the batch has to be on disk before it is opened.
    Parameters().Flush();
    {
        QSettings qt(SettingsFile(), QSettings::IniFormat);
        for (const auto& c : cases)
            EXPECT_EQ(qt.value(c.key).toString(), c.value) << c.key.toStdString();
    }
    // QSettings -> ours.
    SampleHost::Uninstall();
    // Removing the file after the host is gone makes sure that what is read next was written by
    // QSettings alone.
    QFile::remove(SettingsFile());
    {
        // QSettings writes its changes back at the latest when it is destroyed, so the block has
        // to end before the host is installed.
        QSettings qt(SettingsFile(), QSettings::IniFormat);
        for (const auto& c : cases)
            qt.setValue(c.key, c.value);
    }
    SampleHost::Install(SettingsFile());
    // The fallback "absent" tells a missing key from the "Empty" one, whose stored value is an
    // empty text.
    for (const auto& c : cases)
        EXPECT_EQ(Parameters().GetString(c.key, "absent"), c.value) << c.key.toStdString();
}

TEST_F(SettingsFileTest, FilesInOtherEncodingsAreRead)
{
    // Qt can offer this encoding or not, depending on how it was built; without it the test stops
    // here, since there would be no bytes to read.
    QStringEncoder sjis("windows-31j");
    ASSERT_TRUE(sjis.isValid());
    // The circled digit belongs to the Windows extension of Shift-JIS and not to the basic
    // character set, so a stricter decoder would fail on it.
    const QString text = QStringLiteral("; 配管の設定\n[General]\nLayer=配管①\n");
    const struct {
        const char* name;
        // The UTF-16 bytes are copied straight from the string's memory, two per code unit, behind
        // an FF FE mark. That mark means little-endian, so this case presumes a little-endian
        // machine.
        QByteArray bytes;
        // What the debug log has to mention about the encoding; empty where no message is
        // demanded.
        QString logged;
    } cases[] = {
        { "Shift-JIS", sjis.encode(text), "Shift-JIS" },
        { "UTF-8 with BOM", "\xEF\xBB\xBF" + text.toUtf8(), "" },
        { "UTF-16 with BOM",
            QByteArray("\xFF\xFE") + QByteArray(reinterpret_cast<const char*>(text.utf16()), text.size() * 2),
            "UTF-16" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        InstallWith(c.bytes);
        EXPECT_EQ(Parameters().GetString("Layer", ""), QStringLiteral("配管①"));
        // Another encoding is not damage, so no backup may appear.
        EXPECT_FALSE(QFile::exists(SettingsFile() + ".corrupt"));
        if (!c.logged.isEmpty()) {
            EXPECT_TRUE(LogMentions(c.logged));
        }
        // Written back in UTF-8 (keeping a byte order mark), comment and all.
        Parameters().SetInt32("Runs", 1);
        Parameters().Flush();
        const QByteArray expected = QStringLiteral("; 配管の設定\n[General]\nLayer=配管①\nRuns=1\n").toUtf8();
        // A byte order mark is expected again just for the file that began with the UTF-8 one; the
        // UTF-16 file comes back as UTF-8 without a mark.
        EXPECT_EQ(ReadBytes(SettingsFile()), c.bytes.startsWith("\xEF\xBB\xBF") ? "\xEF\xBB\xBF" + expected : expected);
    }
}

TEST_F(SettingsFileTest, EveryUnreadableFileIsKeptAsANumberedBackup)
{
    // Invalid in UTF-8 and in Shift-JIS (0x80 and 0xA0 are no Shift-JIS bytes).
    const QByteArray first("[General]\nA=\x80\xA0\xFD\n");
    // The explicit length keeps the leading zero byte from ending the data; the nine bytes leave
    // out the literal's terminator.
    const QByteArray second("\x00\x01 binary", 9);
    InstallWith(first);
    EXPECT_FALSE(Parameters().Contains("A"));
    EXPECT_TRUE(LogMentions("moved to"));
    // Gives the host something to save after the first damaged load, so the backup must also
    // survive a regular write to the original path.
    Parameters().SetInt32("B", 2);
    InstallWith(second);
    // The same content a second time still gets a backup of its own, numbered 3: an earlier backup
    // is neither overwritten nor reused.
    InstallWith(first);
    EXPECT_EQ(ReadBytes(SettingsFile() + ".corrupt"), first);
    EXPECT_EQ(ReadBytes(SettingsFile() + ".corrupt.2"), second);
    EXPECT_EQ(ReadBytes(SettingsFile() + ".corrupt.3"), first);
    // After three damaged files in a row, saving to the original path still has to work.
    Parameters().SetInt32("C", 3);
    RestartHost();
    EXPECT_EQ(Parameters().GetInt32("C", 0), 3);
}

TEST_F(SettingsFileTest, AFailedWriteLeavesTheOldFileAndIsReported)
{
    Parameters().SetString("Keep", "old");
    Parameters().Flush();
    const QByteArray before = ReadBytes(SettingsFile());

    // A file-size limit makes the write fail part way, as a full disk does.
    struct rlimit saved { };
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    // Crossing the size limit raises SIGXFSZ, which ends the process by default. With the signal
    // ignored, the write returns an error that the provider can handle.
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit limited = saved;
    // Lowering the soft limit alone lets the process raise it again afterwards without special
    // rights. 4096 bytes are far less than the 20000 characters written below.
    limited.rlim_cur = 4096;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limited), 0);
    SampleHost::ClearDebugLog();
    Parameters().SetString("Big", QString(20000, u'x'));
    Parameters().Flush();
    // The limit and the handler go back before anything is checked, so that neither later writes
    // nor other tests run under them.
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, oldHandler);

    // The old file must be identical byte for byte and alone in its folder: a partial write may
    // neither reach it nor leave a temporary behind.
    EXPECT_EQ(ReadBytes(SettingsFile()), before);
    EXPECT_EQ(FolderEntries(), QStringList({ "settings.ini" }));
    EXPECT_TRUE(LogMentions("cannot be written")) << SampleHost::DebugLog().join('\n').toStdString();
    EXPECT_EQ(Parameters().GetString("Big", "").size(), 20000); // still in memory
    // No setter has run since the failed attempt, so the big value reaches the file because the
    // failed batch stays pending.
    Parameters().Flush(); // the next write goes through
    RestartHost();
    EXPECT_EQ(Parameters().GetString("Big", "").size(), 20000);
    EXPECT_EQ(Parameters().GetString("Keep", ""), "old");
}

TEST_F(SettingsFileTest, ChangesAnotherProgramMadeAreMergedNotLost)
{
    Parameters().SetString("Mine", "1");
    Parameters().Flush();
    {
        // Plays the other program: it changes the file behind the host's back and writes it out
        // when the block ends.
        QSettings other(SettingsFile(), QSettings::IniFormat);
        other.setValue("Theirs", "2");
        other.setValue("Mine", "changed by them");
    }
    // Both sides have now changed "Mine". The host's pending value wins for that key, while
    // "Theirs", which the host never touched, is taken over.
    Parameters().SetString("Mine", "3");
    Parameters().Flush();
    // The foreign key shows up without a restart, so the merge updates the memory as well as the
    // file.
    EXPECT_EQ(Parameters().GetString("Theirs", ""), "2");
    RestartHost();
    EXPECT_EQ(Parameters().GetString("Theirs", ""), "2");
    EXPECT_EQ(Parameters().GetString("Mine", ""), "3");
}

// What sits at the settings path; each case leaves it exactly as it was.
struct NonRegularCase {
    const char* name;
    std::function<bool(const QString& dir, const QString& path)> make; // false: not possible here
    // A word the debug log must contain, naming the kind of thing found at the path.
    const char* logged;
    // The file type bits of what the path leads to after links are followed, so a link to a FIFO
    // expects S_IFIFO and not a link type.
    mode_t type;
};

TEST_F(SettingsFileTest, PathsThatAreNotRegularFilesAreNeverWritten)
{
    const NonRegularCase cases[] = {
        { "FIFO", [](const QString&, const QString& p) { return mkfifo(QFile::encodeName(p), 0600) == 0; }, "FIFO",
            S_IFIFO },
        { "directory", [](const QString&, const QString& p) { return QDir().mkdir(p); }, "directory", S_IFDIR },
        { "link to a FIFO",
            [](const QString& d, const QString& p) {
                return mkfifo(QFile::encodeName(d + "/fifo"), 0600) == 0 && QFile::link(d + "/fifo", p);
            },
            "FIFO", S_IFIFO },
        { "link to a directory",
            [](const QString& d, const QString& p) { return QDir().mkdir(d + "/sub") && QFile::link(d + "/sub", p); },
            "directory", S_IFDIR },
        // A device node of our own, numbered like /dev/null: whatever goes
        // wrong stays in the test folder. Needs the right to make devices.
        { "link to a device",
            [](const QString& d, const QString& p) {
                return mknod(QFile::encodeName(d + "/null"), S_IFCHR | 0666, makedev(1, 3)) == 0
                    && QFile::link(d + "/null", p);
            },
            "device", S_IFCHR },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A folder per case keeps leftovers of one from disturbing the next. It is removed at the
        // end of the round, after the host has been uninstalled from it.
        QTemporaryDir dir;
        const QString path = dir.filePath("settings.ini");
        // Creating a device node usually needs privileges, so a case that cannot be set up is
        // reported and passed over without failing the test.
        if (!c.make(dir.path(), path)) {
            std::printf("skipped: %s cannot be made here\n", c.name);
            continue;
        }
        SampleHost::Uninstall();
        SampleHost::ClearDebugLog();
        alarm(60); // a FIFO opened for reading waits for a writer: end the run instead of hanging
        SampleHost::Install(path);
        alarm(0);
        Parameters().SetInt32("Value", 5);
        EXPECT_EQ(Parameters().GetInt32("Value", 0), 5); // kept in memory
        Parameters().Flush();
        // Uninstalling is a second occasion to write, so it comes before the path is inspected.
        SampleHost::Uninstall();
        struct stat st { };
        // stat follows links, unlike lstat, so this is the type of the target. Had a regular file
        // been put in place of the path or its target, S_IFREG would show up here.
        ASSERT_EQ(stat(QFile::encodeName(path), &st), 0);
        EXPECT_EQ(st.st_mode & S_IFMT, c.type) << "the path's target was replaced";
        EXPECT_TRUE(LogMentions(c.logged)) << SampleHost::DebugLog().join('\n').toStdString();
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).filter(".tmp"), QStringList());
    }
    // The last case's folder is gone by now, so the host returns to the fixture's own file.
    SampleHost::Install(SettingsFile());
}

TEST_F(SettingsFileTest, ALinkToARegularFileIsWrittenThroughAndStaysALink)
{
    const QString real = QFileInfo(SettingsFile()).absolutePath() + "/real.ini";
    const QString link = QFileInfo(SettingsFile()).absolutePath() + "/link.ini";
    // The second round has a link that points at nothing; writing through it must create the
    // target.
    for (const bool targetExists : { true, false }) {
        SCOPED_TRACE(targetExists ? "target exists" : "target not there yet");
        SampleHost::Uninstall();
        // Clears what the first round left, since QFile::link fails when the link name is already
        // taken.
        QFile::remove(real);
        QFile::remove(link);
        if (targetExists)
            WriteBytes(real, "[General]\nOld=1\n");
        ASSERT_TRUE(QFile::link(real, link));
        SampleHost::Install(link);
        Parameters().SetInt32("New", 2);
        Parameters().Flush();
        // Renaming a finished temporary over the link's path would turn it into a regular file, so
        // the target has to be resolved before writing.
        EXPECT_TRUE(QFileInfo(link).isSymLink());
        EXPECT_TRUE(ReadBytes(real).contains("New=2"));
        // "Old" must be kept when the target had it and must not turn up when the target was new.
        EXPECT_EQ(ReadBytes(real).contains("Old=1"), targetExists);
    }
    SampleHost::Uninstall();
    SampleHost::Install(SettingsFile());
}

} // namespace
} // namespace Orvane::Test
