#include "host/Point.h"

#include "host/MathFunctions.h"

#include <QStringList>

namespace Orvane::Math {

namespace {

bool parseCoordinate(const QStringList& parts, int i, double& value)
{
    if (i >= parts.size() || parts.at(i).trimmed().isEmpty())
        return false;
    // A coordinate that is no number counts as missing: only a number gives
    // the same result for two different fallbacks.
    const double v = StringConvert::ToDouble(parts.at(i), 0.0);
    if (v != StringConvert::ToDouble(parts.at(i), 1.0))
        return false;
    value = v;
    return true;
}

} // namespace

QString Point::ToString() const
{
    return QStringLiteral("%1,%2,%3")
        .arg(QString::number(X, 'g', 15), QString::number(Y, 'g', 15), QString::number(Z, 'g', 15));
}

Point Point::Parse(const QString& text)
{
    bool x = false, y = false, z = false;
    return Parse(text, x, y, z);
}

Point Point::Parse(const QString& text, bool& hasX, bool& hasY, bool& hasZ)
{
    Point p;
    const QStringList parts = text.split(QLatin1Char(','));
    hasX = parseCoordinate(parts, 0, p.X);
    hasY = parseCoordinate(parts, 1, p.Y);
    hasZ = parseCoordinate(parts, 2, p.Z);
    return p;
}

} // namespace Orvane::Math
