#pragma once

#include "host/DocumentObjects.h" // ZoneCategory

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

#include <memory>

namespace Orvane::Tools {

// A property the host can show for the entities of a category.
struct PropertyInfo {
    QString ID;
    QString Name;
};

// A property the user defined. Expression and combination properties compute
// their values from other properties.
class CustomPropertySetting {
public:
    explicit CustomPropertySetting(QString propertyName) : PropertyName(std::move(propertyName)) { }
    virtual ~CustomPropertySetting() = default;
    QString PropertyName;
};

class CustomExpressionsPropertySetting : public CustomPropertySetting {
public:
    using CustomPropertySetting::CustomPropertySetting;
};

class CustomCombinationPropertySetting : public CustomPropertySetting {
public:
    using CustomPropertySetting::CustomPropertySetting;
};

// The user-defined properties of a drawing, in their order.
class CustomPropertySettings {
public:
    void Add(std::shared_ptr<const CustomPropertySetting> setting) { settings_.append(std::move(setting)); }
    int Count() const { return static_cast<int>(settings_.size()); }
    const QList<std::shared_ptr<const CustomPropertySetting>>& Settings() const { return settings_; }

private:
    QList<std::shared_ptr<const CustomPropertySetting>> settings_;
};

// The property names that external property files brought in, by category
// key (ExternalProperties::ToCategoryFromShortTitle).
class LoadedExternalPropertyNames {
public:
    bool ContainsKey(const QString& key) const { return names_.contains(key); }
    QStringList Item(const QString& key) const { return names_.value(key); }
    void Add(const QString& key, const QStringList& names) { names_.insert(key, names); }
    QStringList Keys() const { return names_.keys(); }

private:
    QMap<QString, QStringList> names_;
};

// External property categories are listed as "Custom (title)"; their key is
// "External." + title.
class ExternalProperties {
public:
    static QString ToCategoryFromShortTitle(const QString& shortTitle);
    // The listed name of a category key (the inverse of the above); empty for
    // a key that is not an external category.
    static QString ToShortTitle(const QString& categoryKey);
};

} // namespace Orvane::Tools

namespace Orvane::Application {

// The host's property catalogue: which properties each category offers and
// the order of the categories.
class IPropertyInfos {
public:
    virtual ~IPropertyInfos() = default;
    // The properties of a category (selectableOnly: those a user may pick).
    virtual QList<Tools::PropertyInfo> GetInfos(const QString& category, bool selectableOnly) const = 0;
    // Every category in the host's order, external ones included when loaded
    // is given.
    virtual QStringList GetCategoryList(const Tools::LoadedExternalPropertyNames* loaded) const = 0;
};

class PropertyInfos {
public:
    // Empty when the host has no catalogue.
    static QList<Tools::PropertyInfo> GetInfos(const QString& category, bool selectableOnly);
    // The names of GetInfos, leaving out the identifiers in excludeIDs.
    static QStringList GetNameList(const QString& category, bool selectableOnly, const QStringList* excludeIDs);
    static QStringList GetCategoryList(const Tools::LoadedExternalPropertyNames* loaded);
};

} // namespace Orvane::Application
