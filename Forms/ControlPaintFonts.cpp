// The installed font families, cached because enumerating them is slow.
#include "Forms/ControlPaint.h"

#include <QFontDatabase>
#include <QRunnable>
#include <QThreadPool>

#include <mutex>

namespace Orvane::Forms {

namespace {

// A family passes when at least one of its styles is both upright and of weight QFont::Normal; one
// that offers just bold or italic faces fails.
bool hasRegularStyle(const QString& family)
{
    const QStringList styles = QFontDatabase::styles(family);
    for (const QString& style : styles) {
        if (!QFontDatabase::italic(family, style) && QFontDatabase::weight(family, style) == QFont::Normal)
            return true;
    }
    return false;
}

// Keeps the order of QFontDatabase::families(). Private families, which Qt keeps for the system's
// own use, are dropped before their styles are looked up.
QStringList buildFamilies()
{
    QStringList result;
    const QStringList all = QFontDatabase::families();
    for (const QString& family : all) {
        if (!QFontDatabase::isPrivateFamily(family) && hasRegularStyle(family))
            result << family;
    }
    return result;
}

} // namespace

QStringList ControlPaint::GetFontFamilies()
{
    // Built once; families installed later do not appear.
    static std::once_flag once;
    static QStringList families;
    // Threads that arrive during the first call wait here until the list is filled. After that
    // nothing writes to it, so callers can copy it without a lock.
    std::call_once(once, [] { families = buildFamilies(); });
    return families;
}

void ControlPaint::LoadFont()
{
    (void)QFontDatabase::families();
}

void ControlPaint::BackgroundLoadFont()
{
    // Only warms the platform's font list; nobody waits for it.
    QThreadPool::globalInstance()->start([] { LoadFont(); });
}

QString ControlPaint::GetFontFamilyName(const QString& familyName)
{
    return GetFontFamilyName(familyName, GetFontFamilies());
}

QString ControlPaint::GetFontFamilyName(const QString& familyName, const QStringList& families)
{
    bool calibri = false;
    bool sansSerif = false;
    for (const QString& family : families) {
        // The match is exact, so "arial" does not find "Arial" and ends in the fallbacks below.
        if (family.compare(familyName, Qt::CaseSensitive) == 0)
            return familyName;
        if (family == QLatin1String("Calibri"))
            calibri = true;
        else if (family == QLatin1String("Microsoft Sans Serif"))
            sansSerif = true;
    }
    // The fallbacks are chosen after the loop, because an exact match may still follow them in the
    // list.
    if (calibri)
        return QStringLiteral("Calibri");
    if (sansSerif)
        return QStringLiteral("Microsoft Sans Serif");
    return families.isEmpty() ? QString(QLatin1String("")) : families.first();
}

} // namespace Orvane::Forms
