#include "host/sample/SampleSettings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

namespace Orvane::SampleHost::Detail {
namespace {

// QSettings' INI reader accepts almost anything; reject content that is
// plainly not a settings file before it can be rewritten.
bool looksCorrupt(const QString& fileName)
{
    QFile f(fileName);
    if (!f.exists() || f.size() == 0)
        return false;
    if (!f.open(QIODevice::ReadOnly))
        return false; // unreadable is handled separately
    const QByteArray data = f.read(4 * 1024 * 1024);
    if (data.contains('\0'))
        return true;
    auto decoder = QStringDecoder(QStringDecoder::Utf8);
    const QString text = decoder.decode(data);
    return decoder.hasError();
}

} // namespace

IniSettings::IniSettings(const QString& fileName)
{
    const QFileInfo info(fileName);
    QDir().mkpath(info.absolutePath());
    if (info.exists() && !info.isReadable()) {
        persistent_ = false;
    } else if (looksCorrupt(fileName)) {
        const QString aside = fileName + QStringLiteral(".corrupt");
        QFile::remove(aside);
        if (!QFile::rename(fileName, aside))
            persistent_ = false;
    }
    if (persistent_) {
        settings_ = std::make_unique<QSettings>(fileName, QSettings::IniFormat);
        if (settings_->status() != QSettings::NoError) {
            // Parsed badly after all: keep the file as it is and do not write.
            persistent_ = false;
        }
    }
    if (!persistent_) {
        // An in-memory store in the same format: a file name nobody writes.
        settings_ = std::make_unique<QSettings>(QString(), QSettings::IniFormat);
    }
}

IniSettings::~IniSettings() { Flush(); }

QVariant IniSettings::Read(const QString& key) const { return settings_->value(key); }

void IniSettings::Write(const QString& key, const QVariant& value)
{
    settings_->setValue(key, value.toString());
    Flush();
}

void IniSettings::Remove(const QString& key)
{
    settings_->remove(key);
    Flush();
}

QStringList IniSettings::Keys() const { return settings_->allKeys(); }

void IniSettings::Flush()
{
    if (persistent_)
        settings_->sync();
}

} // namespace Orvane::SampleHost::Detail
