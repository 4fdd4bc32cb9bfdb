#pragma once

#include <QString>

#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

class QIODevice;

namespace Orvane::Forms::Controls::ReportKit {

// The parts of an Open Packaging (zip) file held in memory, in their original
// order. Reading is bounded: entry count, each entry's size and the total are
// capped (checked on the sizes the package declares before anything is
// inflated, and again while inflating), and entry names that could escape a
// folder are refused. Copies share the parts' bytes until one is replaced.
class ZipPackage {
public:
    // A template is a page layout: its biggest sheet part is a few tens of
    // megabytes even for a million filled cells.
    struct Limits {
        std::size_t maxEntries = 10000;
        std::size_t maxEntrySize = std::size_t(128) << 20;
        std::size_t maxTotalSize = std::size_t(256) << 20;
    };
    // zlib's own default: files a fifth smaller than the fastest level for a
    // little more time (the size matters to users who mail reports).
    static constexpr int kDefaultCompressionLevel = 6;

    // Throws KitError (FileCannotOpen, MemoryError) on failure.
    void Read(const QString& fileName, const Limits& limits);
    void Read(const QString& fileName) { Read(fileName, Limits()); }
    // Writes every part beside the target and replaces it in one step;
    // throws KitError(SaveFailed) and leaves an existing target as it was.
    void Write(const QString& fileName, int compressionLevel = kDefaultCompressionLevel) const;
    // The zip file's bytes. Throws KitError(SaveFailed).
    std::string ToBytes(int compressionLevel = kDefaultCompressionLevel) const;

    bool Contains(const std::string& name) const { return parts_.count(name) != 0; }
    const std::string& Get(const std::string& name) const;
    void Set(const std::string& name, std::string data);
    void Remove(const std::string& name);
    const std::vector<std::string>& Names() const { return order_; }

    static bool IsSafeEntryName(const std::string& name);

private:
    std::map<std::string, std::shared_ptr<const std::string>> parts_;
    std::vector<std::string> order_;
};

// Replaces `target` with what `write` puts into a new file beside it, in one
// rename: on any failure (the writer's, a full disk, a size limit) the old
// target stays byte for byte. A target that exists but may not be written
// (read-only, not a regular file) is refused. Returns a kit error number.
int ReplaceFile(const QString& target, const std::function<bool(QIODevice&)>& write);

} // namespace Orvane::Forms::Controls::ReportKit
