#pragma once

#include <QSize>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <cstdint>

class QWidget;

namespace Orvane::Application {

// Typed settings by string key. A host supplies the storage (Read, Write,
// Remove, Keys); the typed accessors are shared. Reads of an absent key, or of
// a stored value that does not convert, return the given default.
class SettingsProvider {
public:
    virtual ~SettingsProvider();

    virtual QVariant Read(const QString& key) const = 0; // invalid when absent
    virtual void Write(const QString& key, const QVariant& value) = 0;
    virtual void Remove(const QString& key) = 0;
    virtual QStringList Keys() const = 0;
    virtual void Flush() {}

    bool Contains(const QString& key) const { return Read(key).isValid(); }

    std::int32_t GetInt32(const QString& key, std::int32_t defaultValue) const;
    std::uint32_t GetUInt32(const QString& key, std::uint32_t defaultValue) const;
    bool GetBoolean(const QString& key, bool defaultValue) const;
    QString GetString(const QString& key, const QString& defaultValue) const;

    // Indexers: read with a zero/empty default, write through.
    std::int32_t Int32(const QString& key) const { return GetInt32(key, 0); }
    void SetInt32(const QString& key, std::int32_t value);
    std::uint32_t UInt32(const QString& key) const { return GetUInt32(key, 0); }
    void SetUInt32(const QString& key, std::uint32_t value);
    bool Boolean(const QString& key) const { return GetBoolean(key, false); }
    void SetBoolean(const QString& key, bool value);
    QString String(const QString& key) const { return GetString(key, QString()); }
    void SetString(const QString& key, const QString& value);

    // A length in device pixels, stored in logical pixels so that it survives a
    // change of screen density. `horizontal` tells which axis it measures.
    int GetDots(const QString& key, int defaultValue, bool horizontal) const;
    void SetDots(const QString& key, int deviceValue);

    // Restores a window's size stored under the key (keeps the current size
    // when none is stored); stores a window's current size.
    bool GetWindowSize(const QString& key, QWidget* window) const;
    void SetWindowSize(const QString& key, const QWidget* window);
    QSize GetWindowSize(const QString& key, const QSize& defaultValue) const;
    void SetWindowSize(const QString& key, const QSize& size);

    void RemoveStartsWith(const QString& prefix);
};

// The host's settings; an in-memory store until a host installs one.
SettingsProvider& Parameters();

} // namespace Orvane::Application
