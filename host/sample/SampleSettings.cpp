/*
 * Keeps settings in memory as an INI document and carries changes to disk in batches. The
 * constructor loads the file; from then on reads are answered from document_, while a change goes
 * into both document_ and pending_ until write() has replaced the file. stamp_ records the file as
 * last read or written, so write() can tell that someone else altered it and replay pending_ on a
 * fresh copy. A failed write keeps pending_ for the next attempt. The free helpers do the POSIX
 * work on the path that resolve() returns, and report() tells of problems.
 */
#include "host/sample/SampleSettings.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QRandomGenerator>
#include <QTimer>

#include <algorithm>
#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Orvane::SampleHost::Detail {
namespace {

// write() can block its thread for this long while another program holds the lock.
constexpr int kLockTimeoutMs = 2000;
// Upper end of the write-back delay, which is ten times the duration of the last write and at
// least kWriteBackDelayMs: 20 ms gives 500, 120 ms gives 1200, and 4 s gives 30000 instead of
// 40000.
constexpr int kMaxWriteBackDelayMs = 30000;
constexpr int kMaxLinkHops = 40;

// The result is a temporary at the call sites, so its constData() may be used only within the same
// full expression.
QByteArray native(const QString& path)
{
    return QFile::encodeName(path);
}

// Must be called straight after the failing call, before another one can overwrite errno.
QString lastError()
{
    return qt_error_string(errno);
}

// Device and inode are part of the stamp because a program that saves by renaming a new file into
// place may leave the size unchanged. The seconds are widened to 64 bits before the
// multiplication; 2 s and 5 ns become 2000000005.
IniSettings::FileStamp stampOf(const struct stat& st)
{
    IniSettings::FileStamp s;
    s.exists = true;
    s.device = static_cast<quint64>(st.st_dev);
    s.inode = static_cast<quint64>(st.st_ino);
    s.size = static_cast<qint64>(st.st_size);
    s.modifiedNs = static_cast<qint64>(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
    return s;
}

QString describe(mode_t mode)
{
    if (S_ISDIR(mode))
        return QStringLiteral("a directory");
    if (S_ISCHR(mode))
        return QStringLiteral("a character device");
    if (S_ISBLK(mode))
        return QStringLiteral("a block device");
    if (S_ISFIFO(mode))
        return QStringLiteral("a FIFO");
    if (S_ISSOCK(mode))
        return QStringLiteral("a socket");
    return QStringLiteral("not a regular file");
}

// The file the settings path stands for, symbolic links followed one by one
// (a link to a file not yet there counts as that missing file).
struct Target {
    enum class Kind { Absent, Regular, Refused } kind = Kind::Absent;
    QString path;
    QString reason; // Refused: why
};

// Following the links here makes replaceFile() rename over the real file; renaming over the link
// itself would destroy the link. Only ENOENT counts as absent. Other errors, such as a folder that
// may not be searched, are refused, since a file might well be there.
Target resolve(const QString& fileName)
{
    const QString start = QFileInfo(fileName).absoluteFilePath();
    QString path = start;
    // Captures path by reference, so the message names the place reached so far, for example
    // "/a/real (reached through /a/link) is a directory, not a regular file".
    auto refused = [&](const QString& what) {
        const QString via = path == start ? QString() : QStringLiteral(" (reached through %1)").arg(start);
        return Target { Target::Kind::Refused, path, path + via + u' ' + what };
    };
    // The limit is what ends a circle such as a to b to a. A chain of 39 links still reaches its
    // file on the last pass; 40 links are refused as a loop.
    for (int hop = 0; hop < kMaxLinkHops; ++hop) {
        struct stat st { };
        if (::lstat(native(path).constData(), &st) != 0) {
            if (errno == ENOENT)
                return Target { Target::Kind::Absent, path, QString() };
            return refused(QStringLiteral("cannot be examined: %1").arg(lastError()));
        }
        if (S_ISLNK(st.st_mode)) {
            // symLinkTarget() gives an absolute path, so a relative link is taken from the link's
            // own folder and not from the working directory.
            const QString next = QFileInfo(path).symLinkTarget();
            if (next.isEmpty())
                return refused(QStringLiteral("is a symbolic link that cannot be followed"));
            path = next;
            continue;
        }
        if (S_ISREG(st.st_mode))
            return Target { Target::Kind::Regular, path, QString() };
        return refused(QStringLiteral("is %1, not a regular file").arg(describe(st.st_mode)));
    }
    return refused(QStringLiteral("is a loop of symbolic links"));
}

enum class ReadResult { Ok, Missing, Failed };

// Opens without blocking (a FIFO swapped in would otherwise wait for a
// writer) and reads only what is still a regular file once open.
ReadResult readFile(const QString& path, QByteArray& bytes, IniSettings::FileStamp& stamp, QString& error)
{
    // O_CLOEXEC keeps the descriptor out of child processes, and O_NOCTTY keeps a terminal at this
    // path from becoming the controlling one.
    const int fd = ::open(native(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        if (errno == ENOENT)
            return ReadResult::Missing;
        error = lastError();
        return ReadResult::Failed;
    }
    struct stat st { };
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        error = QStringLiteral("it is %1").arg(describe(st.st_mode));
        ::close(fd);
        return ReadResult::Failed;
    }
    QFile file;
    // On success QFile owns the descriptor and closes it on every later return; if open() fails it
    // is still ours to close.
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        error = file.errorString();
        return ReadResult::Failed;
    }
    bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        error = file.errorString();
        return ReadResult::Failed;
    }
    // This stamp was taken before the bytes were read. A change made during the read therefore
    // tends to show up as a difference in the next write(), which then reads again.
    stamp = stampOf(st);
    return ReadResult::Ok;
}

// A file that cannot be examined gives the default stamp, the same as a missing one. If it is
// there at the next write(), the stamps differ and it is read again.
IniSettings::FileStamp currentStamp(const QString& path)
{
    struct stat st { };
    if (::lstat(native(path).constData(), &st) != 0)
        return IniSettings::FileStamp();
    return stampOf(st);
}

// write() may take only part of the data, so the loop advances by what was accepted. An
// interrupted call is repeated; a result of zero counts as failure, which keeps the loop from
// spinning.
bool writeAll(int fd, const QByteArray& bytes)
{
    const char* data = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, data, static_cast<size_t>(left));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        data += n;
        left -= n;
    }
    return true;
}

// Writes a new file beside the target and renames it over the target: the
// target is either the old file or the new one, never a part of either.
bool replaceFile(const QString& target, const QByteArray& bytes, const struct stat* old, QString& error)
{
    const QFileInfo info(target);
    QString temp;
    int fd = -1;
    // The temporary file sits in the target's folder because rename() cannot cross file systems.
    // O_EXCL guarantees a file of our own, and only a name already in use leads to another try.
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        temp = info.absolutePath() + QStringLiteral("/.") + info.fileName() + u'.'
            + QString::number(QRandomGenerator::global()->generate(), 36) + QStringLiteral(".tmp");
        fd = ::open(native(temp).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0666);
        if (fd < 0 && errno != EEXIST)
            break;
    }
    if (fd < 0) {
        error = QStringLiteral("no temporary file beside it: %1").arg(lastError());
        return false;
    }
    // A replaced file keeps its permission bits; a new one gets 0666 less the umask. fsync() comes
    // before the rename so that the target's name does not point at data that is not yet on disk.
    // The error text is taken before close() can change errno.
    bool ok = (!old || ::fchmod(fd, old->st_mode & 07777) == 0) && writeAll(fd, bytes) && ::fsync(fd) == 0;
    if (!ok)
        error = lastError();
    // Some file systems report a write error only on closing, so a failure here also prevents the
    // rename.
    if (::close(fd) != 0 && ok) {
        ok = false;
        error = lastError();
    }
    if (ok && ::rename(native(temp).constData(), native(target).constData()) != 0) {
        ok = false;
        error = lastError();
    }
    if (!ok)
        ::unlink(native(temp).constData());
    return ok;
}

// Renames a file that cannot be read to the first free backup name.
QString moveAside(const QString& path)
{
    // rename() would silently replace an earlier backup, hence the look for a free name; lstat()
    // also counts a dangling link as taken. The names run ".corrupt", ".corrupt.2", ".corrupt.3".
    // An empty result means the rename failed or 9999 names were in use.
    for (int n = 1; n < 10000; ++n) {
        const QString candidate = path + QStringLiteral(".corrupt") + (n == 1 ? QString() : u'.' + QString::number(n));
        struct stat st { };
        if (::lstat(native(candidate).constData(), &st) == 0)
            continue;
        return ::rename(native(path).constData(), native(candidate).constData()) == 0 ? candidate : QString();
    }
    return QString();
}

QString encodingName(IniDocument::Encoding e)
{
    switch (e) {
    case IniDocument::Encoding::Utf8:
        return QStringLiteral("UTF-8");
    case IniDocument::Encoding::Utf16:
        return QStringLiteral("UTF-16");
    case IniDocument::Encoding::Local8Bit:
        return QStringLiteral("the local 8-bit encoding");
    case IniDocument::Encoding::ShiftJis:
        return QStringLiteral("Shift-JIS");
    }
    return QString();
}

} // namespace

// Without an application object timer_ stays null and changed() writes at once. load() runs last,
// so the logger can already be called during construction.
IniSettings::IniSettings(const QString& fileName, Logger logger) : fileName_(fileName), logger_(std::move(logger))
{
    if (QCoreApplication::instance()) {
        timer_ = new QTimer(this);
        timer_->setSingleShot(true);
        connect(timer_, &QTimer::timeout, this, [this] { write(false); });
        connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, this, [this] { Flush(); });
    }
    load();
}

// The last attempt to save: changes that still cannot be written are lost with the object.
IniSettings::~IniSettings()
{
    // The host may be going away already: problems go to the plain log.
    write(true);
}

void IniSettings::load()
{
    const Target target = resolve(fileName_);
    if (target.kind == Target::Kind::Refused) {
        persistent_ = false;
        report(target.reason + QStringLiteral("; settings are kept in memory only."), false);
        return;
    }
    // No file yet is a normal start: persistent_ stays true, and stamp_ keeps its default, which
    // write() will find equal to a file that is still absent.
    if (target.kind == Target::Kind::Absent) {
        QDir().mkpath(QFileInfo(target.path).absolutePath());
        return;
    }
    QByteArray bytes;
    QString error;
    FileStamp stamp;
    switch (readFile(target.path, bytes, stamp, error)) {
    case ReadResult::Missing:
        return;
    case ReadResult::Failed:
        // Never replace what we could not read.
        persistent_ = false;
        report(
            QStringLiteral("%1 cannot be read (%2); settings are kept in memory only.").arg(target.path, error), false);
        return;
    case ReadResult::Ok:
        break;
    }
    QString text;
    if (IniDocument::Decode(bytes, text, encoding_)) {
        document_ = IniDocument::Parse(text);
        stamp_ = stamp;
        // Loading alone converts nothing, since write() returns early until a setting changes.
        if (encoding_ != IniDocument::Encoding::Utf8)
            report(QStringLiteral("%1 was read as %2; it is written back in UTF-8.")
                       .arg(target.path, encodingName(encoding_)),
                false);
        return;
    }
    const QString aside = moveAside(target.path);
    // stamp_ still says "no file" here, so each later write() finds a difference, reads the file
    // again and refuses to replace it while it does not decode.
    if (aside.isEmpty()) {
        persistent_ = false;
        report(QStringLiteral("%1 is not a settings file and cannot be moved aside; settings are kept in memory only.")
                   .arg(target.path),
            false);
        return;
    }
    report(
        QStringLiteral("%1 is not a settings file; it was moved to %2 and the defaults apply.").arg(target.path, aside),
        false);
}

// A missing key gives an invalid QVariant, which a caller can tell from a stored empty string.
QVariant IniSettings::Read(const QString& key) const
{
    const std::optional<QString> value = document_.Value(key);
    return value ? QVariant(*value) : QVariant();
}

// Values are kept as text: true is stored as "true" and 5 as "5", and Read() hands back strings.
// The normalized key gives pending_ one entry for each setting, and nothing is queued unless
// SetValue() reports true.
void IniSettings::Write(const QString& key, const QVariant& value)
{
    const QString k = IniDocument::NormalizedKey(key);
    const QString text = value.toString();
    if (document_.SetValue(k, text))
        changed(k, text);
}

void IniSettings::Remove(const QString& key)
{
    const QString k = IniDocument::NormalizedKey(key);
    if (document_.Remove(k))
        changed(k, std::nullopt);
}

QStringList IniSettings::Keys() const
{
    return document_.Keys();
}

// Stopping the timer spares a second run for the changes written here. Should the write fail, they
// wait for the next change, Flush() or the destructor.
void IniSettings::Flush()
{
    if (timer_)
        timer_->stop();
    write(false);
}

void IniSettings::changed(const QString& key, std::optional<QString> value)
{
    pending_.insert(key, std::move(value));
    if (!timer_) {
        write(false); // no event loop to batch in
        return;
    }
    // A running timer is not restarted, so a steady stream of changes cannot put the write off for
    // ever.
    if (!timer_->isActive()) {
        // A file that takes long to write is written less often.
        timer_->start(static_cast<int>(std::clamp<qint64>(lastWriteMs_ * 10, kWriteBackDelayMs, kMaxWriteBackDelayMs)));
    }
}

bool IniSettings::write(bool quiet)
{
    if (pending_.isEmpty())
        return true;
    // The time includes waiting for the lock, so a contended file is also written less often.
    QElapsedTimer clock;
    clock.start();
    const Target target = resolve(fileName_);
    if (target.kind == Target::Kind::Refused) {
        persistent_ = false;
        report(target.reason + QStringLiteral("; changed settings are kept in memory only."), quiet);
        return false;
    }
    const QString folder = QFileInfo(target.path).absolutePath();
    // The folder has to exist before the lock file can be created in it. The lock is held until
    // this method returns and so covers the comparison, the merge and the rename.
    QDir().mkpath(folder);
    QLockFile lock(target.path + QStringLiteral(".lock"));
    if (!lock.tryLock(kLockTimeoutMs)) {
        persistent_ = false;
        report(QStringLiteral("%1 cannot be written: %2; changed settings are kept in memory.")
                   .arg(target.path,
                       lock.error() == QLockFile::LockFailedError ? QStringLiteral("another program holds its lock")
                                                                  : QStringLiteral("no lock file in %1").arg(folder)),
            quiet);
        return false;
    }

    // Whatever changed on disk since we last read or wrote the file is kept:
    // read it again and apply our changes on top.
    struct stat old { };
    const bool exists = ::lstat(native(target.path).constData(), &old) == 0;
    if (exists && !S_ISREG(old.st_mode)) {
        persistent_ = false;
        report(QStringLiteral("%1 is %2, not a regular file; changed settings are kept in memory only.")
                   .arg(target.path, describe(old.st_mode)),
            quiet);
        return false;
    }
    const FileStamp now = exists ? stampOf(old) : FileStamp();
    // With equal stamps document_ already holds the file's content plus our changes. Otherwise
    // they are replayed: if the file now says A=2 and B=3 is pending, the result has both, and for
    // a key changed on both sides ours wins. A file that has vanished counts as empty, so only
    // pending entries remain.
    if (now != stamp_) {
        IniDocument fresh;
        if (exists) {
            QByteArray bytes;
            QString error, text;
            FileStamp readStamp;
            const ReadResult r = readFile(target.path, bytes, readStamp, error);
            // Decode() runs only after a successful read. A file that disappeared just now leaves
            // text empty and is no failure.
            if (r == ReadResult::Failed || (r == ReadResult::Ok && !IniDocument::Decode(bytes, text, encoding_))) {
                persistent_ = false;
                report(QStringLiteral("%1 cannot be read back%2; it is not replaced and changed settings are kept "
                                      "in memory.")
                           .arg(target.path, error.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(error)),
                    quiet);
                return false;
            }
            fresh = IniDocument::Parse(text);
        }
        for (auto it = pending_.cbegin(); it != pending_.cend(); ++it) {
            if (it.value())
                fresh.SetValue(it.key(), *it.value());
            else
                fresh.Remove(it.key());
        }
        document_ = std::move(fresh);
    }
    // rename() needs write permission on the folder, not on the file, so without this check a
    // read-only file would be replaced.
    if (exists && ::access(native(target.path).constData(), W_OK) != 0) {
        persistent_ = false;
        report(QStringLiteral("%1 is read-only; changed settings are kept in memory.").arg(target.path), quiet);
        return false;
    }
    QString error;
    if (!replaceFile(target.path, document_.Serialize(), exists ? &old : nullptr, error)) {
        persistent_ = false;
        report(
            QStringLiteral("%1 cannot be written (%2); changed settings are kept in memory.").arg(target.path, error),
            quiet);
        return false;
    }
    // The rename gave the file a new inode; without a new stamp our own write would look like a
    // foreign change next time.
    stamp_ = currentStamp(target.path);
    // Cleared only now that the file is in place. Forgetting the last problem lets report()
    // mention it again if it returns.
    pending_.clear();
    persistent_ = true;
    lastProblem_.clear();
    lastWriteMs_ = clock.elapsed();
    return true;
}

void IniSettings::report(const QString& problem, bool quiet)
{
    if (problem == lastProblem_)
        return; // said once is enough while it lasts
    lastProblem_ = problem;
    // The fixed "%s" format keeps a percent sign in a path from being read as a conversion.
    if (quiet || !logger_)
        qWarning("%s", qUtf8Printable(problem));
    else
        logger_(problem);
}

} // namespace Orvane::SampleHost::Detail
