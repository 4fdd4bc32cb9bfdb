#pragma once

#include <QString>
#include <QVariant>
#include <QVariantList>

namespace Orvane::Platform {

// Composite formats: literal text with placeholders "{index[,alignment][:format]}";
// "{{" and "}}" stand for literal braces. Numbers take the numeric format
// after the colon (see FormatNumber); other values are shown as text. A
// placeholder whose index has no argument, or a malformed placeholder, is
// kept as literal text rather than failing.
QString FormatComposite(const QString& format, const QVariantList& args);
inline QString FormatComposite(const QString& format, const QVariant& arg0)
{
    return FormatComposite(format, QVariantList{arg0});
}

// Numeric formats, C locale:
// - standard: "N2" (grouped, 2 decimals), "F1" (fixed), "D3" (integer, at
//   least 3 digits), "G" (shortest round trip), "P0" (percent), "X4" (hex);
// - custom: "0" (digit or zero), "#" (digit if significant), "." decimal
//   point, "," grouping, "%" percent, "'literal'" and "\c" literals, and
//   ";" sections for positive;negative;zero.
// Halves round away from zero, as users expect of shown values.
QString FormatNumber(double value, const QString& format);
QString FormatNumber(qlonglong value, const QString& format);

} // namespace Orvane::Platform
