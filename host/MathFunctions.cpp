#include "host/MathFunctions.h"

#include <QLocale>
#include <QRegularExpression>
#include <QVarLengthArray>

#include <muParser.h>

#include <cmath>
#include <limits>

namespace Orvane::Math {
namespace {

// Expressions longer than this, or nested deeper, are rejected before parsing:
// nobody types them, and bounding them keeps evaluation cheap.
constexpr int kMaxExpressionLength = 4096;
constexpr int kMaxNesting = 64;

// The ASCII form of a full-width character (typed with a Japanese input
// method), the ideographic space and "×" "÷" "−"; 0 for any other character
// outside ASCII. Other compatibility forms (superscript, subscript, circled
// digits) have none: read as digits they would glue onto the number before.
char16_t asciiForm(QChar c)
{
    const char16_t u = c.unicode();
    if (u < 0x80)
        return u;
    if (u >= 0xFF01 && u <= 0xFF5E)
        return static_cast<char16_t>(u - 0xFEE0);
    switch (u) {
    case 0x3000:
        return u' ';
    case 0x00D7:
        return u'*';
    case 0x00F7:
        return u'/';
    case 0x2212:
        return u'-';
    default:
        return 0;
    }
}

QString normalized(const QString& text)
{
    QString s = text;
    for (QChar& c : s)
        if (const char16_t a = asciiForm(c))
            c = QChar(a);
    return s.trimmed();
}

bool parseDouble(const QString& text, double& out)
{
    const QString s = normalized(text);
    if (s.isEmpty())
        return false;
    bool ok = false;
    double v = QLocale::c().toDouble(s, &ok);
    if (!ok) {
        QString plain = s;
        plain.remove(u',');
        v = QLocale::c().toDouble(plain, &ok);
    }
    if (!ok || !std::isfinite(v))
        return false;
    out = v;
    return true;
}

} // namespace

double Calc::Round(double value)
{
    return std::round(value);
}

namespace {
// Applies `op` (round or trunc) at a number of decimals. The value is nudged
// by a relative epsilon so that 2.675 (stored as 2.67499...) behaves as the
// user sees it.
template <typename Op>
double atDecimals(double value, int decimals, Op op)
{
    if (!std::isfinite(value))
        return value;
    decimals = std::clamp(decimals, 0, 15);
    const double factor = std::pow(10.0, decimals);
    const double scaled = value * factor;
    if (!std::isfinite(scaled))
        return value;
    const double nudged = scaled + std::copysign(std::abs(scaled) * 1e-12, scaled);
    return op(nudged) / factor;
}
} // namespace

double Calc::Round(double value, int decimals)
{
    return atDecimals(value, decimals, [](double v) { return std::round(v); });
}

double Calc::RoundDown(double value, int decimals)
{
    return atDecimals(value, decimals, [](double v) { return std::trunc(v); });
}

namespace {

bool isIdentifierChar(QChar c)
{
    return c.isLetterOrNumber() || c == u'_';
}

// Superscript digits and signs, as an input method or a copied text gives them.
char superscriptToAscii(QChar c)
{
    static constexpr struct {
        char16_t superscript;
        char ascii;
    } kForms[] = { { 0x2070, '0' }, { 0x00B9, '1' }, { 0x00B2, '2' }, { 0x00B3, '3' }, { 0x2074, '4' }, { 0x2075, '5' },
        { 0x2076, '6' }, { 0x2077, '7' }, { 0x2078, '8' }, { 0x2079, '9' }, { 0x207A, '+' }, { 0x207B, '-' } };
    for (const auto& f : kForms)
        if (f.superscript == c.unicode())
            return f.ascii;
    return 0;
}

// The expression in ASCII (see asciiForm), a run of superscripts as a power
// ("2²" is 2^(2)); false for any other character.
bool toAsciiExpression(const QString& text, QString& out)
{
    out.clear();
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (superscriptToAscii(c)) {
            out += QStringLiteral("^(");
            for (; i < text.size() && superscriptToAscii(text.at(i)); ++i)
                out += QLatin1Char(superscriptToAscii(text.at(i)));
            out += u')';
            --i;
        } else if (const char16_t a = asciiForm(c)) {
            out += QChar(a);
        } else {
            return false;
        }
    }
    return true;
}

// Whether the comma at i sits in a number as a thousands separator: one to
// three digits before it (three after an earlier group), exactly three after.
bool isThousandsComma(const QString& s, qsizetype i)
{
    qsizetype start = i;
    while (start > 0 && s.at(start - 1).isDigit())
        --start;
    const qsizetype before = i - start;
    if (before < 1 || before > 3 || i + 3 >= s.size())
        return false;
    for (qsizetype d = 1; d <= 3; ++d)
        if (!s.at(i + d).isDigit())
            return false;
    if (i + 4 < s.size() && s.at(i + 4).isDigit())
        return false;
    if (start == 0)
        return true;
    const QChar p = s.at(start - 1);
    if (p == u',')
        return before == 3;
    return !isIdentifierChar(p) && p != u'.';
}

// Commas separate thousands the way the number converter reads them, and a
// function's arguments inside its parentheses ("max(1, 2)"). Anything else -
// "1,5", "1, 000", or "max(100,200)", which could be either - is an error
// rather than a number the user did not mean. Returns the expression without
// its thousands separators.
bool resolveCommas(const QString& s, QString& out)
{
    out.clear();
    out.reserve(s.size());
    QVarLengthArray<bool, 16> callParens;
    for (qsizetype i = 0; i < s.size(); ++i) {
        const QChar c = s.at(i);
        if (c == u'(') {
            qsizetype end = i;
            while (end > 0 && s.at(end - 1) == u' ')
                --end;
            qsizetype start = end;
            while (start > 0 && isIdentifierChar(s.at(start - 1)))
                --start;
            callParens.append(start < end && (s.at(start).isLetter() || s.at(start) == u'_'));
        } else if (c == u')') {
            if (!callParens.isEmpty())
                callParens.removeLast();
        } else if (c == u',') {
            const bool inCall = !callParens.isEmpty() && callParens.last();
            const bool thousands = isThousandsComma(s, i);
            if (inCall == thousands)
                return false;
            if (thousands)
                continue;
        }
        out += c;
    }
    return true;
}

} // namespace

double StringConvert::Calculate(const QString& text, bool& error)
{
    error = true;
    QString ascii, s;
    if (!toAsciiExpression(text, ascii))
        return 0.0;
    ascii = ascii.trimmed();
    if (ascii.isEmpty() || ascii.size() > kMaxExpressionLength)
        return 0.0;
    int depth = 0;
    for (QChar c : ascii) {
        if (c == u'(' && ++depth > kMaxNesting)
            return 0.0;
        if (c == u')')
            --depth;
        // Only expression characters; anything else (assignment, ternaries,
        // strings) is not arithmetic a user types into a value box.
        if (!(c.isLetterOrNumber() || QStringLiteral("+-*/^().,_ ").contains(c)))
            return 0.0;
    }
    if (!resolveCommas(ascii, s))
        return 0.0;
    try {
        mu::Parser parser;
        // The parser's own _pi stops at twelve decimals.
        constexpr double kPi = 3.14159265358979323846;
        constexpr double kE = 2.71828182845904523536;
        parser.DefineConst("pi", kPi);
        parser.DefineConst("_pi", kPi);
        parser.DefineConst("e", kE);
        parser.SetExpr(s.toStdString());
        const double v = parser.Eval();
        if (!std::isfinite(v))
            return 0.0;
        error = false;
        return v;
    } catch (const mu::Parser::exception_type&) {
        return 0.0;
    } catch (const std::exception&) {
        return 0.0;
    }
}

std::int32_t StringConvert::ToInt32(const QString& text, std::int32_t fallback)
{
    const QString s = normalized(text);
    bool ok = false;
    const qlonglong n = s.toLongLong(&ok);
    if (ok)
        return n < std::numeric_limits<std::int32_t>::min() || n > std::numeric_limits<std::int32_t>::max()
                   ? fallback
                   : static_cast<std::int32_t>(n);
    double v = 0;
    if (!parseDouble(s, v))
        return fallback;
    v = std::nearbyint(v); // halves to even
    if (v < std::numeric_limits<std::int32_t>::min() || v > std::numeric_limits<std::int32_t>::max())
        return fallback;
    return static_cast<std::int32_t>(v);
}

std::uint32_t StringConvert::ToUInt32(const QString& text, std::uint32_t fallback)
{
    const QString s = normalized(text);
    bool ok = false;
    const qulonglong n = s.toULongLong(&ok);
    if (ok)
        return n > std::numeric_limits<std::uint32_t>::max() ? fallback : static_cast<std::uint32_t>(n);
    double v = 0;
    if (!parseDouble(s, v))
        return fallback;
    v = std::nearbyint(v);
    if (v < 0 || v > std::numeric_limits<std::uint32_t>::max())
        return fallback;
    return static_cast<std::uint32_t>(v);
}

double StringConvert::ToDouble(const QString& text, double fallback)
{
    double v = 0;
    return parseDouble(text, v) ? v : fallback;
}

float StringConvert::ToSingle(const QString& text, float fallback)
{
    double v = 0;
    if (!parseDouble(text, v) || std::abs(v) > std::numeric_limits<float>::max())
        return fallback;
    return static_cast<float>(v);
}

bool StringConvert::ToBoolean(const QString& text, bool fallback)
{
    const QString s = normalized(text).toLower();
    if (s == u"true" || s == u"1" || s == u"yes" || s == u"on")
        return true;
    if (s == u"false" || s == u"0" || s == u"no" || s == u"off")
        return false;
    return fallback;
}

int StringConvert::CompareDivideNumber(const QString& a, const QString& b)
{
    return CompareDivideNumberKeys(normalized(a), normalized(b));
}

QString StringConvert::DivideNumberKey(const QString& text)
{
    return normalized(text);
}

int StringConvert::CompareDivideNumberKeys(QStringView x, QStringView y)
{
    // Walk both texts as alternating runs of digits and other characters.
    int i = 0, j = 0;
    while (i < x.size() && j < y.size()) {
        const bool dx = x.at(i).isDigit();
        const bool dy = y.at(j).isDigit();
        if (dx && dy) {
            int ei = i, ej = j;
            while (ei < x.size() && x.at(ei).isDigit())
                ++ei;
            while (ej < y.size() && y.at(ej).isDigit())
                ++ej;
            // Compare as numbers without converting (no overflow): strip
            // leading zeros, then longer is larger, then digit by digit.
            int si = i, sj = j;
            while (si < ei - 1 && x.at(si) == u'0')
                ++si;
            while (sj < ej - 1 && y.at(sj) == u'0')
                ++sj;
            const int li = ei - si, lj = ej - sj;
            if (li != lj)
                return li < lj ? -1 : 1;
            const int c = x.mid(si, li).compare(y.mid(sj, lj));
            if (c != 0)
                return c < 0 ? -1 : 1;
            i = ei;
            j = ej;
        } else if (dx != dy) {
            return dx ? -1 : 1; // numbers before text
        } else {
            if (x.at(i) != y.at(j)) {
                const int c = x.mid(i, 1).compare(y.mid(j, 1), Qt::CaseInsensitive);
                if (c != 0)
                    return c < 0 ? -1 : 1;
            }
            ++i;
            ++j;
        }
    }
    const int rx = x.size() - i, ry = y.size() - j;
    if (rx != ry)
        return rx < ry ? -1 : 1;
    return 0;
}

namespace {
QString escapeField(const QString& s)
{
    QString out;
    out.reserve(s.size());
    for (QChar c : s) {
        if (c == u'\\' || c == u'{' || c == u'}' || c == u'|')
            out += u'\\';
        out += c;
    }
    return out;
}

// Reads one link "{{a|b|c|d|e}}" starting at pos (which holds "{{"). Returns
// false when it is not a well-formed link.
bool readLink(const QString& s, int& pos, QStringList& fields)
{
    int i = pos + 2;
    fields = QStringList{QString()};
    while (i < s.size()) {
        const QChar c = s.at(i);
        if (c == u'\\' && i + 1 < s.size()) {
            fields.last() += s.at(i + 1);
            i += 2;
        } else if (c == u'|') {
            fields.append(QString());
            ++i;
        } else if (c == u'}' && i + 1 < s.size() && s.at(i + 1) == u'}') {
            if (fields.size() != 5 || fields.first().isEmpty())
                return false;
            pos = i + 2;
            return true;
        } else if (c == u'{' || c == u'}') {
            return false;
        } else {
            fields.last() += c;
            ++i;
        }
    }
    return false;
}
} // namespace

QList<StringConvert::FormatComponent> StringConvert::DivStringFormat(const QString& text)
{
    QList<FormatComponent> out;
    QString plain;
    auto flush = [&] {
        if (!plain.isEmpty()) {
            FormatComponent c;
            c.Value = plain;
            out.append(c);
            plain.clear();
        }
    };
    int i = 0;
    while (i < text.size()) {
        const QChar c = text.at(i);
        if (c == u'{' && i + 1 < text.size() && text.at(i + 1) == u'{') {
            int pos = i;
            QStringList fields;
            if (readLink(text, pos, fields)) {
                flush();
                out.append(FormatComponent{fields[0], fields[1], fields[2], fields[3], fields[4]});
                i = pos;
                continue;
            }
        }
        if (c == u'\\' && i + 1 < text.size()) {
            plain += text.at(i + 1);
            i += 2;
            continue;
        }
        plain += c;
        ++i;
    }
    flush();
    return out;
}

void StringConvert::DivStringFormat(const QString& text, QStringList& linkNames, QStringList& entityIDs,
                                    QStringList& propertyIDs, QStringList& parameterTypes, QStringList& values)
{
    linkNames.clear();
    entityIDs.clear();
    propertyIDs.clear();
    parameterTypes.clear();
    values.clear();
    for (const FormatComponent& c : DivStringFormat(text)) {
        linkNames.append(c.LinkName);
        entityIDs.append(c.EntityID);
        propertyIDs.append(c.PropertyID);
        parameterTypes.append(c.ParameterType);
        values.append(c.Value);
    }
}

QString StringConvert::JoinStringFormat(const QStringList& linkNames, const QStringList& entityIDs,
                                        const QStringList& propertyIDs, const QStringList& parameterTypes,
                                        const QStringList& values)
{
    QString out;
    for (int i = 0; i < values.size(); ++i) {
        const QString link = linkNames.value(i);
        if (link.isEmpty()) {
            out += escapeField(values.at(i));
        } else {
            out += QStringLiteral("{{") + escapeField(link) + u'|' + escapeField(entityIDs.value(i)) + u'|'
                   + escapeField(propertyIDs.value(i)) + u'|' + escapeField(parameterTypes.value(i)) + u'|'
                   + escapeField(values.at(i)) + QStringLiteral("}}");
        }
    }
    return out;
}

QString StringConvert::JoinStringFormat(const QStringList& values) { return values.join(QString()); }

bool StringConvert::IsEqualFontFamilyName(const QString& a, const QString& b)
{
    return QString::compare(a.normalized(QString::NormalizationForm_KC).trimmed(),
                            b.normalized(QString::NormalizationForm_KC).trimmed(), Qt::CaseInsensitive)
           == 0;
}

} // namespace Orvane::Math
