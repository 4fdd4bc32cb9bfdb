#include "Forms/Controls/report/kit/TemporaryFolder.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <sys/stat.h>
#include <unistd.h>

namespace Orvane::Forms::Controls::ReportKit {

namespace {

bool lstatOf(const QString& path, struct stat& st)
{
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0;
}

// Another user cannot rename or replace entries of this folder: it belongs
// to us or to root, and is not writable by others unless it is sticky.
bool isSafeParent(const QString& path)
{
    struct stat st;
    if (!lstatOf(path, st) || !S_ISDIR(st.st_mode))
        return false;
    if (st.st_uid != ::geteuid() && st.st_uid != 0)
        return false;
    const bool othersWrite = (st.st_mode & (S_IWGRP | S_IWOTH)) != 0;
    return !othersWrite || (st.st_mode & S_ISVTX);
}

} // namespace

TemporaryFolder::TemporaryFolder()
{
    for (const QString& parent : { QDir::tempPath(), QStringLiteral("/tmp") }) {
        if (!isSafeParent(parent))
            continue;
        auto dir = std::make_unique<QTemporaryDir>(parent + QStringLiteral("/orvane-report-XXXXXX"));
        if (dir->isValid() && IsPrivate(dir->path())) {
            dir_ = std::move(dir);
            return;
        }
    }
}

TemporaryFolder::~TemporaryFolder() = default;

bool TemporaryFolder::IsValid() const
{
    // Checked again at each use: the folder must still be the one we made.
    return dir_ && IsPrivate(dir_->path());
}

QString TemporaryFolder::Path() const
{
    return dir_ ? dir_->path() : QString();
}

QString TemporaryFolder::FileName(const QString& extension)
{
    if (!dir_)
        return {};
    QString ext = extension;
    ext.remove(u'/');
    ext.remove(u'\\');
    while (ext.startsWith(u'.'))
        ext.remove(0, 1);
    QString name = dir_->filePath(QStringLiteral("report-%1").arg(++counter_));
    return ext.isEmpty() ? name : name + u'.' + ext;
}

bool TemporaryFolder::IsPrivate(const QString& path)
{
    struct stat st;
    return lstatOf(path, st) && S_ISDIR(st.st_mode) && st.st_uid == ::geteuid() && (st.st_mode & 077) == 0;
}

} // namespace Orvane::Forms::Controls::ReportKit
