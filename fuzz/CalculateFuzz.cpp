// libFuzzer target: expression evaluation must return (with or without its
// error flag) for any input, quickly, without crashing.
#include "host/MathFunctions.h"

#include <QString>

#include <algorithm>
#include <cmath>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    bool error = false;
    const double calculated = Orvane::Math::StringConvert::Calculate(text, error);
    (void)Orvane::Math::StringConvert::ToInt32(text, -1);
    const double converted = Orvane::Math::StringConvert::ToDouble(text, std::nan(""));
    // A number both read is the same number to both (commas included).
    if (!error && !std::isnan(converted)
        && std::abs(calculated - converted) > 1e-9 * std::max(1.0, std::abs(converted)))
        __builtin_trap();
    (void)Orvane::Math::StringConvert::CompareDivideNumber(text, QStringLiteral("1-2-10"));
    QStringList a, b, c, d, e;
    Orvane::Math::StringConvert::DivStringFormat(text, a, b, c, d, e);
    const QString joined = Orvane::Math::StringConvert::JoinStringFormat(a, b, c, d, e);
    QStringList a2, b2, c2, d2, e2;
    Orvane::Math::StringConvert::DivStringFormat(joined, a2, b2, c2, d2, e2);
    // Joining what was split and splitting again must give the same segments.
    if (a != a2 || e != e2)
        __builtin_trap();
    return 0;
}
