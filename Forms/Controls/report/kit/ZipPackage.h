#pragma once

#include <QString>

#include <cstddef>
#include <map>
#include <string>
#include <vector>

namespace Orvane::Forms::Controls::ReportKit {

// The parts of an Open Packaging (zip) file held in memory, in their original
// order. Reading is bounded: entry count, each entry's size and the total are
// capped, and entry names that could escape a folder are refused.
class ZipPackage {
public:
    struct Limits {
        std::size_t maxEntries = 20000;
        std::size_t maxEntrySize = std::size_t(256) << 20;
        std::size_t maxTotalSize = std::size_t(1) << 30;
    };

    // Throws KitError (FileCannotOpen, MemoryError) on failure.
    void Read(const QString& fileName, const Limits& limits);
    void Read(const QString& fileName) { Read(fileName, Limits()); }
    // Writes every part; throws KitError(FileMakingError / SaveFailed).
    void Write(const QString& fileName) const;

    bool Contains(const std::string& name) const { return parts_.count(name) != 0; }
    const std::string& Get(const std::string& name) const;
    void Set(const std::string& name, std::string data);
    void Remove(const std::string& name);
    const std::vector<std::string>& Names() const { return order_; }

    static bool IsSafeEntryName(const std::string& name);

private:
    std::map<std::string, std::string> parts_;
    std::vector<std::string> order_;
};

} // namespace Orvane::Forms::Controls::ReportKit
