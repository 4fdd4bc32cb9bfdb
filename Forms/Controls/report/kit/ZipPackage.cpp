#include "Forms/Controls/report/kit/ZipPackage.h"

#include "Forms/Controls/report/kit/KitErrors.h"

#include <QFile>

#include <zip.h>

#include <algorithm>
#include <memory>

namespace Orvane::Forms::Controls::ReportKit {
namespace {

struct ArchiveCloser {
    void operator()(zip_t* z) const
    {
        if (z)
            zip_discard(z);
    }
};

} // namespace

bool ZipPackage::IsSafeEntryName(const std::string& name)
{
    if (name.empty() || name.size() > 1024)
        return false;
    if (name.front() == '/' || name.find('\\') != std::string::npos || name.find(':') != std::string::npos)
        return false;
    if (name.find('\0') != std::string::npos)
        return false;
    // Reject any ".." path segment.
    std::size_t start = 0;
    while (start <= name.size()) {
        std::size_t end = name.find('/', start);
        if (end == std::string::npos)
            end = name.size();
        if (name.compare(start, end - start, "..") == 0)
            return false;
        start = end + 1;
    }
    return true;
}

void ZipPackage::Read(const QString& fileName, const Limits& limits)
{
    parts_.clear();
    order_.clear();
    int error = 0;
    const QByteArray path = QFile::encodeName(fileName);
    std::unique_ptr<zip_t, ArchiveCloser> archive(zip_open(path.constData(), ZIP_RDONLY | ZIP_CHECKCONS, &error));
    if (!archive)
        throw KitError(ErrorNo::FileCannotOpen, "not a readable zip package");
    const zip_int64_t count = zip_get_num_entries(archive.get(), 0);
    if (count < 0 || std::size_t(count) > limits.maxEntries)
        throw KitError(ErrorNo::FileCannotOpen, "too many entries in the package");
    std::size_t total = 0;
    std::vector<char> buffer(64 * 1024);
    for (zip_int64_t i = 0; i < count; ++i) {
        zip_stat_t st;
        zip_stat_init(&st);
        if (zip_stat_index(archive.get(), zip_uint64_t(i), 0, &st) != 0 || !(st.valid & ZIP_STAT_NAME))
            throw KitError(ErrorNo::FileCannotOpen, "unreadable entry");
        std::string name = st.name;
        if (!name.empty() && name.back() == '/')
            continue; // folder entry
        if (!IsSafeEntryName(name))
            throw KitError(ErrorNo::FileCannotOpen, "unsafe entry name: " + name);
        if (!(st.valid & ZIP_STAT_SIZE) || st.size > limits.maxEntrySize || total + st.size > limits.maxTotalSize)
            throw KitError(ErrorNo::MemoryError, "package entry too large: " + name);
        zip_file_t* file = zip_fopen_index(archive.get(), zip_uint64_t(i), 0);
        if (!file)
            throw KitError(ErrorNo::FileCannotOpen, "cannot open entry: " + name);
        std::string data;
        data.reserve(std::size_t(st.size));
        bool failed = false;
        for (;;) {
            const zip_int64_t n = zip_fread(file, buffer.data(), buffer.size());
            if (n < 0) {
                failed = true;
                break;
            }
            if (n == 0)
                break;
            // The declared size bounds the real one: a lying header cannot
            // make us inflate without end.
            if (data.size() + std::size_t(n) > std::size_t(st.size)) {
                failed = true;
                break;
            }
            data.append(buffer.data(), std::size_t(n));
        }
        zip_fclose(file);
        if (failed || data.size() != std::size_t(st.size))
            throw KitError(ErrorNo::FileCannotOpen, "corrupt entry: " + name);
        total += data.size();
        if (!parts_.count(name))
            order_.push_back(name);
        parts_[name] = std::move(data);
    }
}

void ZipPackage::Write(const QString& fileName) const
{
    int error = 0;
    const QByteArray path = QFile::encodeName(fileName);
    std::unique_ptr<zip_t, ArchiveCloser> archive(zip_open(path.constData(), ZIP_CREATE | ZIP_TRUNCATE, &error));
    if (!archive)
        throw KitError(ErrorNo::FileMakingError, "cannot create the output file");
    // [Content_Types].xml goes first, as readers expect.
    std::vector<std::string> names = order_;
    auto ct = std::find(names.begin(), names.end(), "[Content_Types].xml");
    if (ct != names.end())
        std::rotate(names.begin(), ct, ct + 1);
    for (const std::string& name : names) {
        const std::string& data = parts_.at(name);
        zip_source_t* source = zip_source_buffer(archive.get(), data.data(), data.size(), 0);
        if (!source)
            throw KitError(ErrorNo::SaveFailed, "cannot add a part");
        const zip_int64_t index
            = zip_file_add(archive.get(), name.c_str(), source, ZIP_FL_ENC_UTF_8 | ZIP_FL_OVERWRITE);
        if (index < 0) {
            zip_source_free(source);
            throw KitError(ErrorNo::SaveFailed, "cannot add a part");
        }
        // Small parts compress well enough fast; the big sheet parts dominate.
        zip_set_file_compression(archive.get(), zip_uint64_t(index), ZIP_CM_DEFLATE, 1);
    }
    zip_t* raw = archive.release();
    if (zip_close(raw) != 0) {
        zip_discard(raw);
        QFile::remove(fileName);
        throw KitError(ErrorNo::SaveFailed, "cannot write the output file");
    }
}

const std::string& ZipPackage::Get(const std::string& name) const
{
    static const std::string empty;
    auto it = parts_.find(name);
    return it == parts_.end() ? empty : it->second;
}

void ZipPackage::Set(const std::string& name, std::string data)
{
    if (!parts_.count(name))
        order_.push_back(name);
    parts_[name] = std::move(data);
}

void ZipPackage::Remove(const std::string& name)
{
    if (parts_.erase(name))
        order_.erase(std::remove(order_.begin(), order_.end(), name), order_.end());
}

} // namespace Orvane::Forms::Controls::ReportKit
