/*
 * Turns numbers into text by format strings, independently of the user's locale, and fills
 * numbered placeholders in a longer text. FormatNumber first tries the string as a standard
 * format, a letter with an optional precision; if that is refused, it splits the string into
 * sections and applies one as a custom pattern. Both routes round through splitDigits and add the
 * sign last, once it is known whether a nonzero digit is left. FormatComposite parses the
 * placeholders and hands their numeric part to FormatNumber.
 */
#include "platform/Format.h"

#include <QLocale>
#include <QRegularExpression>
#include <QStringList>

#include <cmath>

namespace Orvane::Platform {
namespace {

// Puts a comma wherever the number of digits still to come is a multiple of three: 1234567 becomes
// 1,234,567. Expects digits only, without sign or point.
QString grouped(const QString& integerDigits)
{
    QString out;
    const int n = integerDigits.size();
    for (int i = 0; i < n; ++i) {
        if (i > 0 && (n - i) % 3 == 0)
            out += u',';
        out += integerDigits.at(i);
    }
    return out;
}

// Rounds |value| half away from zero to `decimals` places and returns the
// digits before and after the point.
void splitDigits(double value, int decimals, QString& intPart, QString& fracPart)
{
    // Larger requests yield 15 places, which also keeps the scale at 1e15 or below.
    decimals = std::clamp(decimals, 0, 15);
    const double scale = std::pow(10.0, decimals);
    double r = std::abs(value) * scale;
    // 1.005 * 100 comes out just below 100.5; the tiny increase lifts it over the half, so two
    // places give 1.01 and not 1.00.
    r = std::round(r + r * 1e-15); // absorb binary representation error
    QString digits = QString::number(r, 'f', 0);
    if (decimals > 0) {
        // Padding guarantees at least one digit before the point: 0.05 at two places is "5", then
        // "005", split into "0" and "05".
        while (digits.size() <= decimals)
            digits.prepend(u'0');
        intPart = digits.left(digits.size() - decimals);
        fracPart = digits.right(decimals);
    } else {
        intPart = digits;
        fracPart.clear();
    }
}

// Returns false when the string is no standard format or does not suit the value; the caller then
// reads the same string as a custom pattern.
bool standardFormat(double value, const QString& format, QString& out)
{
    if (format.isEmpty())
        return false;
    const QChar kind = format.at(0).toUpper();
    bool ok = true;
    int precision = -1;
    if (format.size() > 1) {
        precision = format.mid(1).toInt(&ok);
        // This also turns away patterns such as "0.00", whose remainder is not a whole number.
        if (!ok || precision < 0 || precision > 99)
            return false;
    }
    if (!QStringLiteral("NFDGPX").contains(kind))
        return false;
    const bool negative = value < 0;
    QString intPart, fracPart;
    switch (kind.unicode()) {
    case 'N':
    case 'F':
    case 'P': {
        // Two decimals unless a precision is given: 1234.5 gives 1,234.50 with "N", 1234.5 with
        // "F1", and 0.25 gives 25 % with "P0".
        const double v = kind == u'P' ? value * 100.0 : value;
        splitDigits(v, precision < 0 ? 2 : precision, intPart, fracPart);
        out = kind == u'F' ? intPart : grouped(intPart);
        if (!fracPart.isEmpty())
            out += u'.' + fracPart;
        if (kind == u'P')
            out += QStringLiteral(" %");
        break;
    }
    case 'D': {
        // Whole numbers only. The precision is a minimum count of digits without the sign, so -7
        // with "D3" becomes -007.
        if (value != std::trunc(value))
            return false;
        out = QString::number(std::abs(value), 'f', 0);
        while (precision > 0 && out.size() < precision)
            out.prepend(u'0');
        break;
    }
    case 'X': {
        if (value != std::trunc(value) || value < 0)
            return false;
        out = QString::number(static_cast<qulonglong>(value), 16).toUpper();
        while (precision > 0 && out.size() < precision)
            out.prepend(u'0');
        // The letter's case selects that of the digits: 255 is 00FF with "X4" and 00ff with "x4".
        if (format.at(0) == u'x')
            out = out.toLower();
        return true;
    }
    case 'G':
        out = QLocale::c().toString(std::abs(value), 'g', precision <= 0 ? 15 : precision);
        break;
    }
    // Decided on the finished digits, so -0.001 with "F2" reads 0.00 without a minus.
    const bool allZero = !out.contains(QRegularExpression(QStringLiteral("[1-9]")));
    if (negative && !allZero)
        out.prepend(u'-');
    return true;
}

// Splits at semicolons outside quotes and escapes. Quotes and backslashes stay in the sections
// because customFormat interprets them again.
QStringList splitSections(const QString& format)
{
    // Starting with one empty section means the caller can rely on index 0.
    QStringList sections{QString()};
    bool quoted = false;
    QChar quote;
    for (int i = 0; i < format.size(); ++i) {
        const QChar c = format.at(i);
        if (quoted) {
            sections.last() += c;
            if (c == quote)
                quoted = false;
        } else if (c == u'\\' && i + 1 < format.size()) {
            sections.last() += c;
            sections.last() += format.at(++i);
        } else if (c == u'\'' || c == u'"') {
            quoted = true;
            quote = c;
            sections.last() += c;
        } else if (c == u';') {
            sections.append(QString());
        } else {
            sections.last() += c;
        }
    }
    return sections;
}

// Works in two passes over the pattern: the first counts placeholders and notes point, grouping
// and percent, the second copies the literals around the finished number. Both must skip quoted
// and escaped characters alike, or they would disagree on what is a placeholder.
QString customFormat(double value, const QString& pattern, bool omitSign)
{
    // Parse the pattern: integer placeholders, fraction placeholders, literals.
    int intZeros = 0, intDigits = 0, fracZeros = 0, fracHashes = 0;
    bool seenPoint = false, grouping = false, percent = false;
    bool quoted = false;
    QChar quote;
    for (int i = 0; i < pattern.size(); ++i) {
        const QChar c = pattern.at(i);
        if (quoted) {
            if (c == quote)
                quoted = false;
            continue;
        }
        if (c == u'\\') {
            ++i;
            continue;
        }
        if (c == u'\'' || c == u'"') {
            quoted = true;
            quote = c;
        } else if (c == u'0' || c == u'#') {
            if (seenPoint) {
                // A zero makes the hashes before it mandatory too: "0.#0" ends with two fixed
                // decimals.
                if (c == u'0')
                    fracZeros = fracZeros + fracHashes + 1, fracHashes = 0; // zeros after hashes still count
                else
                    ++fracHashes;
            } else {
                ++intDigits;
                if (c == u'0')
                    ++intZeros;
            }
        } else if (c == u'.') {
            seenPoint = true;
        } else if (c == u',' && !seenPoint) {
            grouping = true;
        } else if (c == u'%') {
            percent = true;
        }
    }
    if (intDigits == 0 && fracZeros == 0 && fracHashes == 0) {
        // No placeholders: the pattern is all literal.
        QString out;
        for (int i = 0; i < pattern.size(); ++i) {
            const QChar c = pattern.at(i);
            if (c == u'\\' && i + 1 < pattern.size())
                out += pattern.at(++i);
            else if (c != u'\'' && c != u'"')
                out += c;
        }
        return out;
    }
    // The percent sign scales the value and is also copied as a literal, so 0.256 with "0.0%"
    // becomes 25.6%.
    const double v = percent ? value * 100.0 : value;
    QString intPart, fracPart;
    splitDigits(v, fracZeros + fracHashes, intPart, fracPart);
    // Trailing optional decimals drop their zeros.
    while (fracPart.size() > fracZeros && fracPart.endsWith(u'0'))
        fracPart.chop(1);
    // Integer digits: at least intZeros, a lone zero vanishes for "#".
    intPart.remove(QRegularExpression(QStringLiteral("^0+")));
    // "000" turns 7 into 007, while "#.##" leaves no integer digit for 0.5 and prints .5.
    while (intPart.size() < intZeros)
        intPart.prepend(u'0');
    // Grouping follows the padding so that filled-in zeros are grouped too: 12 with "0,000" gives
    // 0,012.
    if (grouping)
        intPart = grouped(intPart);
    QString number = intPart;
    if (!fracPart.isEmpty())
        number += u'.' + fracPart;
    // Zero under a pattern with hashes only, such as "#", prints no digits at all.
    if (number.isEmpty())
        number = intZeros == 0 && fracPart.isEmpty() ? QString() : QStringLiteral("0");

    // Rebuild: literals in place, the number at the first placeholder.
    QString out;
    bool placed = false;
    quoted = false;
    for (int i = 0; i < pattern.size(); ++i) {
        const QChar c = pattern.at(i);
        if (quoted) {
            if (c == quote)
                quoted = false;
            else
                out += c;
            continue;
        }
        // A backslash at the very end has nothing to escape and is copied as it is.
        if (c == u'\\' && i + 1 < pattern.size()) {
            out += pattern.at(++i);
        } else if (c == u'\'' || c == u'"') {
            quoted = true;
            quote = c;
        } else if (c == u'0' || c == u'#' || c == u'.' || c == u',') {
            // The number goes in whole, so the remaining placeholders add nothing.
            if (!placed) {
                out += number;
                placed = true;
            }
        } else {
            out += c;
        }
    }
    const bool isZero = !number.contains(QRegularExpression(QStringLiteral("[1-9]")));
    // The minus goes before the literals as well: -5 with "$0" is -$5. With omitSign the section
    // itself is expected to show that the value is negative.
    if (value < 0 && !omitSign && !isZero)
        out.prepend(u'-');
    return out;
}

} // namespace

QString FormatNumber(double value, const QString& format)
{
    // Handled first because the digit code below needs finite values.
    if (!std::isfinite(value))
        return std::isnan(value) ? QStringLiteral("NaN") : (value > 0 ? QStringLiteral("∞") : QStringLiteral("-∞"));
    if (format.isEmpty())
        return QLocale::c().toString(value, 'g', 15);
    QString out;
    if (standardFormat(value, format, out))
        return out;
    const QStringList sections = splitSections(format);
    // The third section serves zero; if it is empty, zero prints as nothing.
    if (sections.size() >= 3 && value == 0)
        return customFormat(value, sections.at(2), true);
    // With "0;(0)" the value -5 becomes (5). An empty second section falls through to the first,
    // which adds the minus.
    if (sections.size() >= 2 && value < 0 && !sections.at(1).isEmpty())
        return customFormat(value, sections.at(1), true);
    return customFormat(value, sections.at(0), false);
}

QString FormatNumber(qlonglong value, const QString& format)
{
    if (format.isEmpty())
        return QString::number(value);
    return FormatNumber(static_cast<double>(value), format);
}

QString FormatComposite(const QString& format, const QVariantList& args)
{
    QString out;
    out.reserve(format.size() + 16);
    for (int i = 0; i < format.size(); ++i) {
        const QChar c = format.at(i);
        // A doubled brace stands for one literal brace and must be recognised before a placeholder
        // is looked for.
        if (c == u'{' && i + 1 < format.size() && format.at(i + 1) == u'{') {
            out += u'{';
            ++i;
            continue;
        }
        if (c == u'}' && i + 1 < format.size() && format.at(i + 1) == u'}') {
            out += u'}';
            ++i;
            continue;
        }
        if (c != u'{') {
            out += c;
            continue;
        }
        // Without a closing brace the rest of the text is copied unchanged.
        const int close = format.indexOf(u'}', i + 1);
        if (close < 0) {
            out += format.mid(i);
            break;
        }
        const QString placeholder = format.mid(i + 1, close - i - 1);
        const int colon = placeholder.indexOf(u':');
        QString head = colon < 0 ? placeholder : placeholder.left(colon);
        const QString numeric = colon < 0 ? QString() : placeholder.mid(colon + 1);
        int alignment = 0;
        // The comma is sought only before the colon, so the one in "{0:#,0}" belongs to the number
        // format and not to an alignment.
        const int comma = head.indexOf(u',');
        bool alignOk = true;
        if (comma >= 0) {
            alignment = head.mid(comma + 1).trimmed().toInt(&alignOk);
            head = head.left(comma);
        }
        bool ok = false;
        const int index = head.trimmed().toInt(&ok);
        // A placeholder that cannot be filled stays visible as written: "{3}" with two arguments
        // remains "{3}". The limit of 1000 bounds the padding.
        if (!ok || !alignOk || index < 0 || index >= args.size() || std::abs(alignment) > 1000) {
            out += format.mid(i, close - i + 1);
            i = close;
            continue;
        }
        const QVariant& arg = args.at(index);
        QString text;
        const auto type = arg.typeId();
        // Only numeric arguments use the part after the colon; other types ignore it and are
        // converted with toString().
        if (type == QMetaType::Int || type == QMetaType::LongLong || type == QMetaType::UInt
            || type == QMetaType::ULongLong || type == QMetaType::Short)
            text = numeric.isEmpty() ? arg.toString() : FormatNumber(arg.toLongLong(), numeric);
        else if (type == QMetaType::Double || type == QMetaType::Float)
            text = numeric.isEmpty() ? QLocale::c().toString(arg.toDouble(), 'g', 15) : FormatNumber(arg.toDouble(), numeric);
        else
            text = arg.toString();
        // Positive widths align to the right, negative ones to the left: 42 with "{0,5}" gets
        // three leading spaces. Longer texts are not cut.
        if (alignment > 0)
            text = text.rightJustified(alignment, u' ');
        else if (alignment < 0)
            text = text.leftJustified(-alignment, u' ');
        out += text;
        // Resumes behind the placeholder, so braces inside an argument's text are not parsed
        // again.
        i = close;
    }
    return out;
}

} // namespace Orvane::Platform
