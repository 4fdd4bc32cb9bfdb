/*
 * Holds the parts of a zip package in memory: loads them from a file, hands them out and changes
 * them by name, and packs them into a new zip. Read goes through the entries twice, first judging
 * names and declared sizes, then inflating, and stores each part through Set. Write takes the
 * finished bytes from ToBytes and passes them to ReplaceFile, which alone touches the target. The
 * map parts_ and the list order_ must hold the same names, which Set and Remove see to. Failures
 * are thrown as KitError, while ReplaceFile returns a number.
 */
#include "Forms/Controls/report/kit/ZipPackage.h"

#include "Forms/Controls/report/kit/KitErrors.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <zip.h>

#include <algorithm>
#include <memory>

namespace Orvane::Forms::Controls::ReportKit {
namespace {

// Discards instead of closing, so an archive left behind by an exception is freed without any
// attempt to write it.
struct ArchiveCloser {
    void operator()(zip_t* z) const
    {
        if (z)
            zip_discard(z);
    }
};

} // namespace

// Whole segments are compared, not substrings: "a/../b" fails at its second segment (start 2, end
// 4), while "a..b/c" passes.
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
    // The bound is inclusive because a name ending in '/' has an empty last segment at start ==
    // size(); the step past it ends the loop.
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
    // Every entry's declared size is checked before any is inflated, so a
    // hostile package is refused before it costs memory or time.
    struct Entry {
        zip_uint64_t index;
        std::string name;
        std::size_t size;
    };
    std::vector<Entry> entries;
    std::size_t total = 0;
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
        // Subtracting on the limit's side avoids overflow, and total never exceeds the limit, so
        // the difference cannot wrap. With the default limits and 200 MiB counted, 56 MiB remain
        // and a 60 MiB entry is refused.
        if (!(st.valid & ZIP_STAT_SIZE) || st.size > limits.maxEntrySize || st.size > limits.maxTotalSize - total)
            throw KitError(ErrorNo::MemoryError, "package entry too large: " + name);
        total += std::size_t(st.size);
        // The zip index is stored because skipped folders make positions in this list differ from
        // it.
        entries.push_back({ zip_uint64_t(i), std::move(name), std::size_t(st.size) });
    }
    std::vector<char> buffer(64 * 1024);
    for (const Entry& e : entries) {
        zip_file_t* file = zip_fopen_index(archive.get(), e.index, 0);
        if (!file)
            throw KitError(ErrorNo::FileCannotOpen, "cannot open entry: " + e.name);
        std::string data;
        data.reserve(e.size);
        bool failed = false;
        // Reads until zero comes back instead of stopping at the declared size, so surplus data is
        // noticed as well as missing data.
        for (;;) {
            const zip_int64_t n = zip_fread(file, buffer.data(), buffer.size());
            if (n < 0) {
                failed = true;
                break;
            }
            if (n == 0)
                break;
            // The declared size bounds the real one: a lying header cannot
            // make us inflate past it.
            if (std::size_t(n) > e.size - data.size()) {
                failed = true;
                break;
            }
            data.append(buffer.data(), std::size_t(n));
        }
        zip_fclose(file);
        if (failed || data.size() != e.size)
            throw KitError(ErrorNo::FileCannotOpen, "corrupt entry: " + e.name);
        Set(e.name, std::move(data));
    }
}

// Compression happens in zip_close, which writes into a memory source; the bytes are then read
// back from that source.
std::string ZipPackage::ToBytes(int compressionLevel) const
{
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* buffer = zip_source_buffer_create(nullptr, 0, 0, &error);
    if (!buffer)
        throw KitError(ErrorNo::SaveFailed, "cannot create the package in memory");
    std::unique_ptr<zip_t, ArchiveCloser> archive(zip_open_from_source(buffer, ZIP_TRUNCATE, &error));
    zip_error_fini(&error);
    if (!archive) {
        // A failed open does not take over the source, so it is freed here.
        zip_source_free(buffer);
        throw KitError(ErrorNo::SaveFailed, "cannot create the package in memory");
    }
    // The archive owns the source and releases it on close; a reference of
    // our own keeps the bytes for reading after.
    zip_source_keep(buffer);
    std::unique_ptr<zip_source_t, decltype(&zip_source_free)> keep(buffer, &zip_source_free);
    // [Content_Types].xml goes first, as readers expect.
    std::vector<std::string> names = order_;
    auto ct = std::find(names.begin(), names.end(), "[Content_Types].xml");
    // Brings the one part to the front and keeps the rest in order: a, b, ct, d becomes ct, a, b,
    // d.
    if (ct != names.end())
        std::rotate(names.begin(), ct, ct + 1);
    // Clamped while still signed: 0 and -1 give 1, 12 gives 9, and no negative level turns into a
    // huge unsigned one.
    const zip_uint32_t level = zip_uint32_t(std::clamp(compressionLevel, 1, 9));
    for (const std::string& name : names) {
        const std::string& data = *parts_.at(name);
        // The final 0 leaves ownership with parts_. libzip reads the data only during zip_close,
        // so the strings must stay unchanged until then.
        zip_source_t* source = zip_source_buffer(archive.get(), data.data(), data.size(), 0);
        if (!source)
            throw KitError(ErrorNo::SaveFailed, "cannot add a part");
        const zip_int64_t index
            = zip_file_add(archive.get(), name.c_str(), source, ZIP_FL_ENC_UTF_8 | ZIP_FL_OVERWRITE);
        if (index < 0) {
            zip_source_free(source);
            throw KitError(ErrorNo::SaveFailed, "cannot add a part");
        }
        zip_set_file_compression(archive.get(), zip_uint64_t(index), ZIP_CM_DEFLATE, level);
    }
    // A failed close leaves the handle open for the guard to discard; a successful one frees it,
    // so the guard must let go below.
    if (zip_close(archive.get()) != 0)
        throw KitError(ErrorNo::SaveFailed, "cannot write the package");
    archive.release(); // closed
    zip_stat_t st;
    zip_stat_init(&st);
    if (zip_source_stat(buffer, &st) != 0 || !(st.valid & ZIP_STAT_SIZE) || zip_source_open(buffer) != 0)
        throw KitError(ErrorNo::SaveFailed, "cannot read the package back");
    std::string bytes(std::size_t(st.size), '\0');
    const zip_int64_t n = zip_source_read(buffer, bytes.data(), bytes.size());
    zip_source_close(buffer);
    if (n != zip_int64_t(bytes.size()))
        throw KitError(ErrorNo::SaveFailed, "cannot read the package back");
    return bytes;
}

void ZipPackage::Write(const QString& fileName, int compressionLevel) const
{
    const std::string bytes = ToBytes(compressionLevel);
    const int code = ReplaceFile(fileName,
        [&](QIODevice& out) { return out.write(bytes.data(), qint64(bytes.size())) == qint64(bytes.size()); });
    if (code != ErrorNo::None)
        throw KitError(code, "cannot write the output file");
}

// A missing part and an empty one look alike here; Contains tells them apart. The reference holds
// until the part is replaced or removed.
const std::string& ZipPackage::Get(const std::string& name) const
{
    static const std::string empty;
    auto it = parts_.find(name);
    return it == parts_.end() ? empty : *it->second;
}

// New bytes go into a new shared string, not into the old one, so copies of the package keep
// theirs. A replaced part keeps its place in order_.
void ZipPackage::Set(const std::string& name, std::string data)
{
    auto bytes = std::make_shared<const std::string>(std::move(data));
    auto [it, inserted] = parts_.try_emplace(name, bytes);
    if (inserted)
        order_.push_back(name);
    else
        it->second = std::move(bytes);
}

void ZipPackage::Remove(const std::string& name)
{
    if (parts_.erase(name))
        order_.erase(std::remove(order_.begin(), order_.end(), name), order_.end());
}

int ReplaceFile(const QString& target, const std::function<bool(QIODevice&)>& write)
{
    const QFileInfo info(target);
    // exists() follows links and is false for a dangling one, hence the second test.
    if (info.exists() || info.isSymLink()) {
        // A folder, a device, a pipe or a dangling link is never replaced; a
        // file without any write permission is refused even where the user
        // could rename over it (the owner, root).
        constexpr auto anyWrite = QFileDevice::WriteOwner | QFileDevice::WriteGroup | QFileDevice::WriteOther;
        if (!info.isFile() || !info.isWritable() || !(info.permissions() & anyWrite))
            return ErrorNo::SaveFailed;
    }
    QSaveFile out(target);
    // Unbuffered, so a short write (a full disk, a size limit) shows in the
    // writer's own count instead of being lost in a later flush.
    if (!out.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return ErrorNo::SaveFailed;
    if (!write(out)) {
        out.cancelWriting();
        return ErrorNo::SaveFailed;
    }
    return out.commit() ? ErrorNo::None : ErrorNo::SaveFailed;
}

} // namespace Orvane::Forms::Controls::ReportKit
