/*
 * Translates between listed titles and keys of external property categories, recognises two zone
 * categories by their Japanese or English names, and answers catalogue queries. The queries look
 * up the installed provider on each call, so a newly installed host takes effect at once. Without
 * a catalogue they return empty lists, which callers can loop over unchecked.
 */
#include "host/PropertyInfos.h"

#include "host/Providers.h"

namespace Orvane::Tools {

namespace {
const QString kCustom = QStringLiteral("Custom");
const QString kExternal = QStringLiteral("External.");
} // namespace

QString ExternalProperties::ToCategoryFromShortTitle(const QString& shortTitle)
{
    QString title = shortTitle.trimmed();
    if (title.startsWith(kCustom))
        title = title.mid(kCustom.size()).trimmed();
    // Brackets come off only as a matching pair, either half-width or full-width. "Custom
    // (Pumps)", "(Pumps)" and plain "Pumps" all end as "External.Pumps".
    if ((title.startsWith(u'(') && title.endsWith(u')')) || (title.startsWith(u'（') && title.endsWith(u'）')))
        title = title.mid(1, title.size() - 2).trimmed();
    return kExternal + title;
}

QString ExternalProperties::ToShortTitle(const QString& categoryKey)
{
    // The bare prefix "External." carries no title, so it gives an empty string and not "Custom
    // ()".
    if (!categoryKey.startsWith(kExternal) || categoryKey.size() == kExternal.size())
        return QString();
    return QStringLiteral("%1 (%2)").arg(kCustom, categoryKey.mid(kExternal.size()));
}

bool ZoneCategory::IsRoomCategoryName(const QString& name)
{
    return name == QStringLiteral("部屋") || name == QStringLiteral("Room");
}

bool ZoneCategory::IsBoardTerritoryCategoryName(const QString& name)
{
    return name == QStringLiteral("盤テリトリー") || name == QStringLiteral("Board territory");
}

} // namespace Orvane::Tools

namespace Orvane::Application {

QList<Tools::PropertyInfo> PropertyInfos::GetInfos(const QString& category, bool selectableOnly)
{
    const auto& catalogue = InstalledProviders().propertyInfos;
    return catalogue ? catalogue->GetInfos(category, selectableOnly) : QList<Tools::PropertyInfo>();
}

QStringList PropertyInfos::GetNameList(const QString& category, bool selectableOnly, const QStringList* excludeIDs)
{
    QStringList names;
    for (const Tools::PropertyInfo& info : GetInfos(category, selectableOnly)) {
        // Exclusion compares identifiers although the result holds names; a null list excludes
        // nothing.
        if (!excludeIDs || !excludeIDs->contains(info.ID))
            names.append(info.Name);
    }
    return names;
}

QStringList PropertyInfos::GetCategoryList(const Tools::LoadedExternalPropertyNames* loaded)
{
    const auto& catalogue = InstalledProviders().propertyInfos;
    return catalogue ? catalogue->GetCategoryList(loaded) : QStringList();
}

} // namespace Orvane::Application
