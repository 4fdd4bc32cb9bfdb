#pragma once

#include "host/SettingsProvider.h"

#include <QSettings>

#include <memory>

namespace Orvane::SampleHost::Detail {

// Settings in an INI file. A file that cannot be read, or whose content is
// not a settings file, gives the defaults; a corrupt file is moved aside
// (".corrupt") rather than overwritten, and an unreadable one is never
// written - values then live in memory for this run.
class IniSettings final : public Application::SettingsProvider {
public:
    explicit IniSettings(const QString& fileName);
    ~IniSettings() override;

    QVariant Read(const QString& key) const override;
    void Write(const QString& key, const QVariant& value) override;
    void Remove(const QString& key) override;
    QStringList Keys() const override;
    void Flush() override;

    bool IsPersistent() const { return persistent_; }

private:
    std::unique_ptr<QSettings> settings_;
    bool persistent_ = true;
};

} // namespace Orvane::SampleHost::Detail
