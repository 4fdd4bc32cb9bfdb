/*
 * Runs the office suite as a child process to turn one workbook file into another format. A
 * conversion finds the executable, copies the input into a work folder, starts the suite with a
 * profile shared by the whole process, waits, and then moves the result to the caller's path. How
 * the run ended is kept in one process-wide record, which each conversion resets and fills, so it
 * describes the latest call only. The executable override is process-wide as well and is read
 * again for each conversion.
 */
#include "Forms/Controls/report/kit/OfficeSuite.h"

#include "Forms/Controls/report/kit/KitErrors.h"
#include "Forms/Controls/report/kit/TemporaryFolder.h"
#include "host/Services.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

#include <memory>

namespace Orvane::Forms::Controls::ReportKit {

namespace {

OfficeSuite::Run& lastRun()
{
    static OfficeSuite::Run run;
    return run;
}

QString& overridePath()
{
    static QString path;
    return path;
}

// One profile per process: the suite takes seconds to set a new one up. It
// lives in a private folder, made again if it stops being ours.
QString profileUrl()
{
    static std::unique_ptr<TemporaryFolder> dir;
    if (!dir || !dir->IsValid()) {
        dir = std::make_unique<TemporaryFolder>();
        // An empty address tells Convert that no profile folder could be made; the next call tries
        // again.
        if (!dir->IsValid())
            return {};
    }
    return QUrl::fromLocalFile(dir->Path()).toString();
}

} // namespace

QString OfficeSuite::Executable()
{
    const QString& o = overridePath();
    if (o == QLatin1String("-"))
        return {};
    // An override that cannot be executed counts as no suite; the search below is not used as a
    // second choice.
    if (!o.isEmpty())
        return QFileInfo(o).isExecutable() ? o : QString();
    for (const char* name : { "soffice", "libreoffice" }) {
        const QString found = QStandardPaths::findExecutable(QString::fromLatin1(name));
        if (!found.isEmpty())
            return found;
    }
    return {};
}

void OfficeSuite::SetExecutable(const QString& path)
{
    overridePath() = path;
}

bool OfficeSuite::IsZipFile(const QString& fileName)
{
    QFile f(fileName);
    // A file that cannot be opened, or is shorter than two bytes, counts as not a zip.
    return f.open(QIODevice::ReadOnly) && f.read(2) == "PK";
}

OfficeSuite::Run OfficeSuite::LastRun()
{
    return lastRun();
}

int OfficeSuite::Convert(const QString& input, const QString& filter, const QString& output, int timeoutMs)
{
    Run& run = lastRun();
    // Reset before the first early return, so a call that never starts the suite does not show the
    // previous run's details.
    run = Run();
    const QString exe = Executable();
    if (exe.isEmpty())
        return ErrorNo::ExcelNotFound;
    const QString profile = profileUrl();
    TemporaryFolder work;
    if (!work.IsValid() || profile.isEmpty())
        return ErrorNo::FileMakingError;
    // A plain ASCII name keeps the suite's own file naming predictable.
    const QString suffix = QFileInfo(input).suffix().toLower();
    const QString source = work.Path() + QStringLiteral("/input.") + suffix;
    if (!QFile::copy(input, source))
        return ErrorNo::FileCannotOpen;
    const QString outDir = work.Path() + QStringLiteral("/out");
    QDir().mkpath(outDir);
    QProcess process;
    // Both output streams are joined so that one readAll collects errors along with normal output.
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(exe,
        { QStringLiteral("-env:UserInstallation=") + profile, QStringLiteral("--headless"),
            QStringLiteral("--norestore"), QStringLiteral("--nologo"), QStringLiteral("--nolockcheck"),
            QStringLiteral("--convert-to"), filter, QStringLiteral("--outdir"), outDir, source });
    // Starting has its own limit of 30 seconds; `timeoutMs` counts only from here on.
    if (!process.waitForStarted(30000))
        return ErrorNo::ExcelCannotOpen;
    run.started = true;
    if (!process.waitForFinished(timeoutMs)) {
        // The killed process is given up to 5 seconds to end, so its output can still be collected
        // below.
        process.kill();
        process.waitForFinished(5000);
        run.timedOut = true;
    }
    // Only the last 4000 characters are kept, the end being where a failure shows.
    run.output = QString::fromLocal8Bit(process.readAll()).right(4000);
    // "xls:MS Excel 97" gives "xls", so the search is for "*.xls" in the output folder.
    const QString ext = filter.section(u':', 0, 0);
    const QStringList produced = QDir(outDir).entryList({ QStringLiteral("*.") + ext }, QDir::Files, QDir::Name);
    run.produced = !produced.isEmpty();
    // Skipped after a timeout, since the kill above would otherwise be recorded as a crash.
    if (!run.timedOut) {
        // Killed by a signal, or the suite's start script reporting one (128 + n).
        if (process.exitStatus() == QProcess::CrashExit) {
            run.crashed = true;
            run.signal = process.exitCode();
        } else {
            run.exitCode = process.exitCode();
            // An exit code of 139 is read as signal 11; the range covers 129 to 192.
            if (run.exitCode > 128 && run.exitCode < 128 + 65) {
                run.crashed = true;
                run.signal = run.exitCode - 128;
            }
        }
    }
    if (run.timedOut || run.crashed) {
        Orvane::Application::Message::Debug(QStringLiteral("Report"),
            run.timedOut ? QStringLiteral("The office suite ran out of time: %1").arg(run.output)
                         : QStringLiteral("The office suite crashed (signal %1): %2").arg(run.signal).arg(run.output));
        return ErrorNo::ExcelCannotOpen;
    }
    if (run.exitCode != 0 || !run.produced) {
        Orvane::Application::Message::Debug(QStringLiteral("Report"),
            QStringLiteral("The office suite did not convert (exit code %1): %2").arg(run.exitCode).arg(run.output));
        return ErrorNo::SaveFailed;
    }
    // Rename does not replace an existing file, so the old one goes first. This happens only after
    // a successful conversion, so a failed one leaves the old output in place.
    QFile::remove(output);
    const QString result = QDir(outDir).filePath(produced.front());
    if (!QFile::rename(result, output) && !(QFile::copy(result, output)))
        return ErrorNo::FileMakingError;
    return ErrorNo::None;
}

} // namespace Orvane::Forms::Controls::ReportKit
