/*
 * Turns typed settings into stored text and back, on top of the storage functions a provider
 * implements. Number and boolean getters go through Read and fall back to the caller's default
 * when the key is absent or its text does not convert. Pixel lengths are built on the 32-bit
 * integer accessors with a density conversion, and window sizes on two pixel lengths under one
 * key. Parameters() chooses the store at every call: the installed provider if there is one,
 * otherwise a store in memory.
 */
#include "host/SettingsProvider.h"

#include "host/DpiHelper.h"
#include "host/Providers.h"

#include <QHash>
#include <QWidget>

#include <limits>

namespace Orvane::Application {

SettingsProvider::~SettingsProvider() = default;

std::int32_t SettingsProvider::GetInt32(const QString& key, std::int32_t defaultValue) const
{
    const QVariant v = Read(key);
    if (!v.isValid())
        return defaultValue;
    bool ok = false;
    // Parsed as 64 bits so that the range check sees the real number: 3000000000 parses, exceeds
    // 2147483647 and yields the default instead of a wrapped value.
    const qlonglong n = v.toString().trimmed().toLongLong(&ok);
    if (!ok || n < std::numeric_limits<std::int32_t>::min() || n > std::numeric_limits<std::int32_t>::max())
        return defaultValue;
    return static_cast<std::int32_t>(n);
}

std::uint32_t SettingsProvider::GetUInt32(const QString& key, std::uint32_t defaultValue) const
{
    const QVariant v = Read(key);
    if (!v.isValid())
        return defaultValue;
    bool ok = false;
    const qulonglong n = v.toString().trimmed().toULongLong(&ok);
    if (!ok || n > std::numeric_limits<std::uint32_t>::max())
        return defaultValue;
    return static_cast<std::uint32_t>(n);
}

bool SettingsProvider::GetBoolean(const QString& key, bool defaultValue) const
{
    const QVariant v = Read(key);
    if (!v.isValid())
        return defaultValue;
    const QString s = v.toString().trimmed().toLower();
    if (s == u"true" || s == u"1")
        return true;
    if (s == u"false" || s == u"0")
        return false;
    // Other text, such as "yes", counts as unreadable rather than as false.
    return defaultValue;
}

QString SettingsProvider::GetString(const QString& key, const QString& defaultValue) const
{
    const QVariant v = Read(key);
    // A stored empty string is still a valid variant, so it is returned and does not trigger the
    // default.
    return v.isValid() ? v.toString() : defaultValue;
}

void SettingsProvider::SetInt32(const QString& key, std::int32_t value) { Write(key, QString::number(value)); }
void SettingsProvider::SetUInt32(const QString& key, std::uint32_t value) { Write(key, QString::number(value)); }
void SettingsProvider::SetBoolean(const QString& key, bool value)
{
    Write(key, value ? QStringLiteral("true") : QStringLiteral("false"));
}
void SettingsProvider::SetString(const QString& key, const QString& value) { Write(key, value); }

int SettingsProvider::GetDots(const QString& key, int defaultValue, bool) const
{
    // Both axes scale by the same factor here; the axis matters to hosts whose
    // horizontal and vertical densities differ.
    if (!Contains(key))
        return defaultValue;
    // The default arrives in device pixels, so it is made logical first and goes through the same
    // conversion as a stored value. This default only matters when the key exists but its text is
    // not a number.
    return DpiHelper::ToDevice(GetInt32(key, DpiHelper::ToLogical(defaultValue)));
}

void SettingsProvider::SetDots(const QString& key, int deviceValue) { SetInt32(key, DpiHelper::ToLogical(deviceValue)); }

QSize SettingsProvider::GetWindowSize(const QString& key, const QSize& defaultValue) const
{
    // -1 stands for a missing side. If either side is missing or not positive, the whole size is
    // rejected, so a half-stored size is never combined with the default.
    const int w = GetDots(key + QStringLiteral(".Width"), -1, true);
    const int h = GetDots(key + QStringLiteral(".Height"), -1, false);
    if (w <= 0 || h <= 0)
        return defaultValue;
    return QSize(w, h);
}

void SettingsProvider::SetWindowSize(const QString& key, const QSize& size)
{
    // An empty size is not written, which leaves the last usable size in the store.
    if (size.width() <= 0 || size.height() <= 0)
        return;
    SetDots(key + QStringLiteral(".Width"), size.width());
    SetDots(key + QStringLiteral(".Height"), size.height());
}

bool SettingsProvider::GetWindowSize(const QString& key, QWidget* window) const
{
    if (!window)
        return false;
    const QSize size = GetWindowSize(key, QSize());
    // A default QSize is invalid (-1 by -1), which is how a missing size is recognised here.
    if (!size.isValid())
        return false;
    // The maximum is applied last: with a maximum width of 1000, a stored 1200 becomes 1000.
    window->resize(size.expandedTo(window->minimumSize()).boundedTo(window->maximumSize()));
    return true;
}

void SettingsProvider::SetWindowSize(const QString& key, const QWidget* window)
{
    if (window)
        SetWindowSize(key, window->size());
}

void SettingsProvider::RemoveStartsWith(const QString& prefix)
{
    // The keys are collected before anything is removed, so removal cannot disturb the loop. An
    // empty prefix matches every key.
    const QStringList keys = Keys();
    for (const QString& key : keys)
        if (key.startsWith(prefix))
            Remove(key);
}

namespace {
// Settings kept in memory until a host installs its provider.
class MemorySettings final : public SettingsProvider {
public:
    // A missing key gives an invalid QVariant, which the getters and Contains rely on.
    QVariant Read(const QString& key) const override { return values_.value(key); }
    void Write(const QString& key, const QVariant& value) override { values_.insert(key, value); }
    void Remove(const QString& key) override { values_.remove(key); }
    QStringList Keys() const override { return values_.keys(); }

private:
    QHash<QString, QVariant> values_;
};
} // namespace

SettingsProvider& Parameters()
{
    // Created on the first call and kept until exit. Values written here are not carried over when
    // a provider is installed later, and a reference obtained earlier still points at this store.
    static MemorySettings memory;
    const auto& installed = InstalledProviders().parameters;
    return installed ? *installed : static_cast<SettingsProvider&>(memory);
}

} // namespace Orvane::Application
