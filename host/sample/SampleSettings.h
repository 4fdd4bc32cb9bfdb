#pragma once

#include "host/SettingsProvider.h"
#include "host/sample/IniDocument.h"

#include <QHash>
#include <QObject>

#include <functional>
#include <optional>

class QTimer;

namespace Orvane::SampleHost::Detail {

// Settings in an INI file, held in memory. Reads and writes cost a hash
// lookup whatever the file size; changes go back to the file in batches -
// from the event loop a moment after the first change, on Flush, when the
// application quits and when the store is destroyed (with no application
// object, at once) - through a temporary file renamed over the old one, so a
// failed write leaves the old file whole.
// Changes another program made to the file meanwhile are merged, not lost.
//
// Only regular files are read or written (through a symbolic link too): a
// device, FIFO, directory or socket at the path is left alone and the values
// live in memory. A file that exists but cannot be read, or is read-only, is
// never written. Content that no known encoding reads is moved aside to
// "<file>.corrupt" (then ".corrupt.2", ...) and the defaults apply. Every
// such case is told through the logger (the host's debug log).
class IniSettings final : public QObject, public Application::SettingsProvider {
public:
    using Logger = std::function<void(const QString&)>;
    explicit IniSettings(const QString& fileName, Logger logger = {});
    ~IniSettings() override;

    QVariant Read(const QString& key) const override;
    void Write(const QString& key, const QVariant& value) override;
    void Remove(const QString& key) override;
    QStringList Keys() const override;
    void Flush() override;

    // Whether the last load or write reached the file.
    bool IsPersistent() const { return persistent_; }
    // Whether changes wait to be written.
    bool HasPendingWrites() const { return !pending_.isEmpty(); }
    // The encoding the file was read in.
    IniDocument::Encoding SourceEncoding() const { return encoding_; }

    // The delay between the first change and its write-back.
    static constexpr int kWriteBackDelayMs = 500;

    struct FileStamp {
        bool exists = false;
        quint64 device = 0;
        quint64 inode = 0;
        qint64 size = -1;
        qint64 modifiedNs = 0;
        bool operator==(const FileStamp&) const = default;
    };

private:
    void load();
    bool write(bool quiet);
    void changed(const QString& key, std::optional<QString> value);
    void report(const QString& problem, bool quiet);

    QString fileName_;
    Logger logger_;
    IniDocument document_;
    IniDocument::Encoding encoding_ = IniDocument::Encoding::Utf8;
    // Changes not yet in the file: a value, or nothing for a removed key.
    QHash<QString, std::optional<QString>> pending_;
    FileStamp stamp_; // the file as we last read or wrote it
    bool keepFile_ = false; // a file we could not read is never replaced
    bool persistent_ = true;
    QString lastProblem_;
    QTimer* timer_ = nullptr;
    qint64 lastWriteMs_ = 0;
};

} // namespace Orvane::SampleHost::Detail
