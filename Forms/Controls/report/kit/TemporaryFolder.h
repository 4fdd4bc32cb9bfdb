#pragma once

#include <QString>

#include <memory>

class QTemporaryDir;

namespace Orvane::Forms::Controls::ReportKit {

// A folder of our own for the temporary files of one report operation: made
// fresh and private (mode 0700) in the system's temporary folder, checked to
// belong to us before use, and removed with everything in it when the object
// goes. A shared, predictable folder would let another user of the machine
// read or swap a report on its way to the target.
class TemporaryFolder {
public:
    TemporaryFolder();
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    // False when no private folder could be made (the kit's FileMakingError).
    bool IsValid() const;
    QString Path() const;
    // A new file name in the folder with the given extension (without its dot).
    QString FileName(const QString& extension);

    // Whether `path` is a folder (not a link) that only this user can enter.
    static bool IsPrivate(const QString& path);

private:
    std::unique_ptr<QTemporaryDir> dir_;
    int counter_ = 0;
};

} // namespace Orvane::Forms::Controls::ReportKit
