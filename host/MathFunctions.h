#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>

namespace Orvane::Math {

class Calc {
public:
    // Rounds halves away from zero, to an integer or to a number of decimals.
    static double Round(double value);
    static double Round(double value, int decimals);
    // Drops the digits after the given number of decimals (towards zero).
    static double RoundDown(double value, int decimals);
};

class StringConvert {
public:
    // Evaluates an arithmetic expression: + - * / ^ (also "×" "÷" "−" and
    // full-width forms), parentheses, superscript powers ("2²", "10⁻³"),
    // functions (sqrt, sin, cos, tan, abs, min, max, sum, avg ...) and the
    // constants pi and e. Commas separate thousands as the number converter
    // reads them ("12,345,678.9") and, inside a function's parentheses, its
    // arguments ("max(1, 2)"); a comma that fits neither, or both
    // ("max(100,200)"), is an error. `error` is set when the text is not a
    // valid expression or the result is not finite; the value is then 0.
    static double Calculate(const QString& text, bool& error);

    // Conversions with a fallback for text that does not convert. Full-width
    // digits and signs are accepted, surrounding spaces ignored.
    static std::int32_t ToInt32(const QString& text, std::int32_t fallback = 0);
    static std::uint32_t ToUInt32(const QString& text, std::uint32_t fallback = 0);
    static double ToDouble(const QString& text, double fallback = 0.0);
    static float ToSingle(const QString& text, float fallback = 0.0f);
    // "true"/"false" (any case), "1"/"0", "yes"/"no", "on"/"off".
    static bool ToBoolean(const QString& text, bool fallback = false);

    // Orders two texts holding numbers split by separators ("1-2-10" after
    // "1-2-9"), number by number; non-numeric parts compare as text.
    // Negative, zero or positive.
    static int CompareDivideNumber(const QString& a, const QString& b);
    // The same order in two steps, for sorts that compare each text many
    // times: a text's prepared form is made once, and comparing prepared
    // forms gives exactly CompareDivideNumber of the texts.
    static QString DivideNumberKey(const QString& text);
    static int CompareDivideNumberKeys(QStringView a, QStringView b);

    // Formatted text: plain text mixed with property links. A link is written
    // {{linkName|entityID|propertyID|parameterType|value}}; a backslash escapes
    // '\\', '{', '}' and '|'. DivStringFormat splits such a text into
    // segments, one entry per segment in each of the five lists (plain text
    // has an empty link name and its text as the value); JoinStringFormat is
    // the inverse. Malformed link syntax is kept as plain text.
    static void DivStringFormat(const QString& text, QStringList& linkNames, QStringList& entityIDs,
                                QStringList& propertyIDs, QStringList& parameterTypes, QStringList& values);
    static QString JoinStringFormat(const QStringList& linkNames, const QStringList& entityIDs,
                                    const QStringList& propertyIDs, const QStringList& parameterTypes,
                                    const QStringList& values);
    // The plain join of one list (the values alone).
    static QString JoinStringFormat(const QStringList& values);
    struct FormatComponent {
        QString LinkName;
        QString EntityID;
        QString PropertyID;
        QString ParameterType;
        QString Value;
        bool IsLink() const { return !LinkName.isEmpty(); }
    };
    static QList<FormatComponent> DivStringFormat(const QString& text);

    // Compares two font family names ignoring case and width of characters.
    static bool IsEqualFontFamilyName(const QString& a, const QString& b);

    // The enumeration member a text names, or gives by its number; the
    // fallback for any other text. The members come from EnumNames(E {}),
    // found next to the enumeration.
    template <typename E> static E ToEnum(const QString& text, E fallback = E {})
    {
        const QString trimmed = text.trimmed();
        bool number = false;
        const long long value = trimmed.toLongLong(&number);
        for (const auto& member : EnumNames(E {})) {
            if (number ? static_cast<long long>(member.second) == value : member.first == trimmed)
                return member.second;
        }
        return fallback;
    }
};

} // namespace Orvane::Math
