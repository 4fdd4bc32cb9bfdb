/*
 * Turns the bytes of an INI file into text, splits that text into blocks of raw lines, and writes
 * it back with edits confined to the entries that were set or removed. Decode picks the encoding;
 * Parse takes such text and fills an index from normalized key to block and line. Lookups and
 * edits go through that index, while Text walks the blocks in file order. Blocks are only
 * appended, and removed lines stay as empty markers, so the stored positions hold across edits.
 * The escape helpers come in pairs whose two halves must agree.
 */
#include "host/sample/IniDocument.h"

#include <QStringDecoder>

#include <algorithm>

#ifdef Q_OS_UNIX
#include <langinfo.h>
#endif

namespace Orvane::SampleHost::Detail {
namespace {

constexpr QChar kBom(0xFEFF);

bool isPlainKeyChar(char16_t c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') || c == u'-' || c == u'.'
        || c == u'_';
}

int hexValue(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= u'0' && u <= u'9')
        return u - u'0';
    if (u >= u'a' && u <= u'f')
        return u - u'a' + 10;
    if (u >= u'A' && u <= u'F')
        return u - u'A' + 10;
    return -1;
}

void appendHex(QString& out, unsigned value, int digits)
{
    out += QString::number(value, 16).toUpper().rightJustified(digits, u'0');
}

// Keys and section names: letters, digits and "-._" as they are, '/' as '\',
// everything else as %XX (Latin-1) or %UXXXX.
QString escapeKey(QStringView key)
{
    QString out;
    out.reserve(key.size());
    for (QChar c : key) {
        const char16_t u = c.unicode();
        if (isPlainKeyChar(u)) {
            out += c;
        } else if (u == u'/') {
            out += u'\\';
        } else if (u < 0x100) {
            // '%' and the backslash land here too, as %25 and %5C, since unescapeKey gives both a
            // meaning of their own. '=' becomes %3D, so the first '=' of a written line is its
            // separator, and '[' becomes %5B, so a key is not taken for a header.
            out += u'%';
            appendHex(out, u, 2);
        } else {
            out += QStringLiteral("%U");
            appendHex(out, u, 4);
        }
    }
    return out;
}

// Undoes escapeKey. A '%' without enough hex digits after it stays as text, so "50%" comes back
// unchanged.
QString unescapeKey(QStringView key)
{
    if (!key.contains(u'%') && !key.contains(u'\\'))
        return key.toString();
    QString out;
    out.reserve(key.size());
    for (qsizetype i = 0; i < key.size(); ++i) {
        const QChar c = key.at(i);
        if (c == u'\\') {
            out += u'/';
            continue;
        }
        if (c == u'%') {
            const bool wide = i + 1 < key.size() && key.at(i + 1) == u'U';
            const int digits = wide ? 4 : 2;
            const qsizetype first = i + (wide ? 2 : 1);
            if (first + digits <= key.size()) {
                int value = 0;
                bool ok = true;
                for (int d = 0; d < digits && ok; ++d) {
                    const int h = hexValue(key.at(first + d));
                    ok = h >= 0;
                    value = value * 16 + h;
                }
                if (ok) {
                    out += QChar(static_cast<char16_t>(value));
                    // The loop's own increment steps past the last digit. In "a%20b" the '%' is at
                    // 1, first is 2 and i becomes 3, so the 'b' at 4 is read next.
                    i = first + digits - 1;
                    continue;
                }
            }
        }
        out += c;
    }
    return out;
}

// A header's name as written; "General" (or nothing) is the top level and
// "%General" a section of that name.
QString sectionName(QStringView raw)
{
    if (raw.isEmpty() || raw == u"General")
        return QString();
    if (raw == u"%General")
        return QStringLiteral("General");
    return unescapeKey(raw);
}

// The letter a value's backslash escape writes for a character, or 0.
char16_t escapeLetter(QChar c)
{
    static constexpr char16_t kLetters[][2]
        = { { u'\\', u'\\' }, { u'"', u'"' }, { u'\n', u'n' }, { u'\r', u'r' }, { u'\t', u't' } };
    for (const auto& l : kLetters)
        if (l[0] == c.unicode())
            return l[1];
    return 0;
}

QString escapeValue(const QString& value)
{
    QString out;
    out.reserve(value.size() + 2);
    // A leading '@' marks a typed value in QSettings' files.
    if (value.startsWith(u'@'))
        out += u'@';
    // Unquoted, a ';' would start a comment, and blanks at either end would be lost on reading.
    const bool quote = value.contains(u',') || value.contains(u';') || value.contains(u'=')
        || (!value.isEmpty() && (value.front().isSpace() || value.back().isSpace()));
    if (quote)
        out += u'"';
    // Set while the last thing written was a \x escape. U+0001 followed by 'A' is written as
    // \x1\x41, because \x1A would read back as the single character U+001A.
    bool afterHexEscape = false;
    for (qsizetype i = 0; i < value.size(); ++i) {
        const QChar c = value.at(i);
        const char16_t u = c.unicode();
        const bool hexDigit = hexValue(c) >= 0;
        // A lone surrogate has no UTF-8 form: escape it like a control.
        const bool pairedHigh = c.isHighSurrogate() && i + 1 < value.size() && value.at(i + 1).isLowSurrogate();
        const bool pairedLow = c.isLowSurrogate() && i > 0 && value.at(i - 1).isHighSurrogate();
        const bool loneSurrogate = c.isSurrogate() && !pairedHigh && !pairedLow;
        // The letters are tried first, so a line feed is written as \n rather than \xA, and a
        // written value never holds a real line break.
        if (const char16_t letter = escapeLetter(c)) {
            out += u'\\';
            out += QChar(letter);
        } else if (u < 0x20 || loneSurrogate || (afterHexEscape && hexDigit)) {
            // A hex escape swallows the hex digits that follow it, so a digit
            // right after one is escaped too.
            out += QStringLiteral("\\x");
            appendHex(out, u, 1);
            afterHexEscape = true;
            continue;
        } else {
            out += c;
        }
        afterHexEscape = false;
    }
    if (quote)
        out += u'"';
    return out;
}

// The one-letter escapes of a value and the characters they stand for.
char16_t simpleEscape(QChar c)
{
    static constexpr char16_t kEscapes[][2]
        = { { u'a', u'\a' }, { u'b', u'\b' }, { u'f', u'\f' }, { u'n', u'\n' }, { u'r', u'\r' }, { u't', u'\t' },
              { u'v', u'\v' }, { u'\'', u'\'' }, { u'"', u'"' }, { u'?', u'?' }, { u'\\', u'\\' } };
    for (const auto& e : kEscapes)
        if (e[0] == c.unicode())
            return e[1];
    return 0;
}

QString unescapeValue(QStringView v)
{
    QString out;
    out.reserve(v.size());
    qsizetype i = 0;
    while (i < v.size() && (v.at(i) == u' ' || v.at(i) == u'\t'))
        ++i;
    // The length of out up to the last character that must survive. For "abc  ; note" out grows to
    // five characters while keep stays at 3, so the final truncate leaves "abc".
    qsizetype keep = 0; // trailing unquoted blanks are dropped
    bool quoted = false;
    while (i < v.size()) {
        const QChar c = v.at(i);
        if (c == u'\\') {
            if (i + 1 >= v.size())
                break;
            const QChar d = v.at(i + 1);
            i += 2;
            if (const char16_t e = simpleEscape(d)) {
                out += QChar(e);
                keep = out.size();
                continue;
            }
            switch (d.unicode()) {
            case u'\n': // continued on the next line
                continue;
            case u'\r':
                if (i < v.size() && v.at(i) == u'\n')
                    ++i;
                continue;
            case u'x': {
                unsigned value = 0;
                while (i < v.size() && hexValue(v.at(i)) >= 0) {
                    // The run of hex digits has no length limit, so the mask keeps the value
                    // within one UTF-16 unit: \x12345 gives 0x2345.
                    value = (value * 16 + static_cast<unsigned>(hexValue(v.at(i)))) & 0xFFFF;
                    ++i;
                }
                out += QChar(static_cast<char16_t>(value));
                break;
            }
            default:
                if (d >= u'0' && d <= u'7') {
                    unsigned value = d.unicode() - u'0';
                    // At most three octal digits in all: \101 is 1*64 + 0*8 + 1 = 65, the letter
                    // 'A', and a fourth digit is plain text.
                    for (int n = 0; n < 2 && i < v.size() && v.at(i) >= u'0' && v.at(i) <= u'7'; ++n, ++i)
                        value = value * 8 + (v.at(i).unicode() - u'0');
                    out += QChar(static_cast<char16_t>(value));
                }
                // Unknown escapes are dropped, as QSettings does.
                break;
            }
            keep = out.size();
            continue;
        }
        ++i;
        if (c == u'"') {
            quoted = !quoted;
            keep = out.size();
            continue;
        }
        if (!quoted && c == u';')
            break;
        if (c == u'\n' || c == u'\r')
            continue;
        out += c;
        if (quoted || (c != u' ' && c != u'\t'))
            keep = out.size();
    }
    out.truncate(keep);
    if (out.startsWith(QStringLiteral("@@")))
        out.remove(0, 1);
    return out;
}

// Where an unquoted ';' starts a comment after a value, or -1.
qsizetype commentStart(QStringView v)
{
    bool quoted = false;
    for (qsizetype i = 0; i < v.size(); ++i) {
        const QChar c = v.at(i);
        // Steps over the escaped character, so neither \" nor \; counts: in a\;b;c the result is
        // 4.
        if (c == u'\\')
            ++i;
        else if (c == u'"')
            quoted = !quoted;
        else if (c == u';' && !quoted)
            return i;
    }
    return -1;
}

QString joinKey(const QString& section, const QString& local)
{
    return IniDocument::NormalizedKey(section.isEmpty() ? local : section + u'/' + local);
}

// The bytes are the whole file: a sequence cut off at its end is an error,
// not a start kept for more input.
constexpr QStringConverter::Flags kWhole = QStringConverter::Flag::Stateless;

bool decodeStrict(QStringDecoder& decoder, const QByteArray& bytes, QString& text)
{
    if (!decoder.isValid())
        return false;
    // The conversion runs when the result of decode is assigned to the string, so hasError must be
    // asked after that.
    text = decoder.decode(bytes);
    return !decoder.hasError() && !text.contains(QChar(0));
}

// The POSIX locale's character set when it is one of its own (Qt reads UTF-8
// on Unix whatever the locale says).
QByteArray localCharset()
{
#ifdef Q_OS_UNIX
    const QByteArray name = QByteArray(nl_langinfo(CODESET)).toUpper();
    if (name.isEmpty() || name == "UTF-8" || name == "UTF8" || name == "ANSI_X3.4-1968" || name == "ASCII")
        return QByteArray();
    return name;
#else
    return QByteArray("System");
#endif
}

} // namespace

bool IniDocument::Decode(const QByteArray& bytes, QString& text, Encoding& encoding)
{
    // A UTF-16 mark settles the matter: if the rest does not decode, no other encoding is tried.
    // This must come before the NUL test, because UTF-16 holds a zero byte for every plain Latin
    // letter.
    if (bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF")) {
        QStringDecoder utf16(
            bytes.startsWith("\xFF\xFE") ? QStringConverter::Utf16LE : QStringConverter::Utf16BE, kWhole);
        encoding = Encoding::Utf16;
        return decodeStrict(utf16, bytes.mid(2), text);
    }
    if (bytes.contains('\0'))
        return false;
    // The flag keeps a leading byte order mark in the text as U+FEFF, which is how Parse learns
    // that Serialize must write it again.
    QStringDecoder utf8(QStringConverter::Utf8, kWhole | QStringConverter::Flag::ConvertInitialBom);
    // UTF-8 goes first because its byte patterns are strict, while 8-bit encodings accept many
    // sequences that are really UTF-8.
    if (decodeStrict(utf8, bytes, text)) {
        encoding = Encoding::Utf8;
        return true;
    }
    const QByteArray local = localCharset();
    if (!local.isEmpty()) {
#ifdef Q_OS_UNIX
        QStringDecoder decoder(local.constData(), kWhole);
#else
        QStringDecoder decoder(QStringConverter::System, kWhole);
#endif
        if (decodeStrict(decoder, bytes, text)) {
            encoding = Encoding::Local8Bit;
            return true;
        }
    }
    // Windows' Shift-JIS (with the NEC and IBM extensions).
    QStringDecoder sjis("windows-31j", kWhole);
    // The converter may be known under only one of the two names. If neither is found,
    // decodeStrict turns the invalid decoder down.
    if (!sjis.isValid())
        sjis = QStringDecoder("Shift_JIS", kWhole);
    if (decodeStrict(sjis, bytes, text)) {
        encoding = Encoding::ShiftJis;
        return true;
    }
    text.clear();
    return false;
}

// Only a key with misplaced slashes is rebuilt: "/a//b/" becomes "a/b", and "//" becomes the empty
// key that SetValue refuses.
QString IniDocument::NormalizedKey(const QString& key)
{
    if (!key.startsWith(u'/') && !key.endsWith(u'/') && !key.contains(QStringLiteral("//")))
        return key;
    return key.split(u'/', Qt::SkipEmptyParts).join(u'/');
}

IniDocument::IniDocument()
{
    // Block 0 exists in every document and stays first in order_: Parse needs a current block
    // before any header, and blockFor inserts right behind it.
    blocks_.emplace_back(); // the lines before the first header
    order_.push_back(0);
}

IniDocument IniDocument::Parse(const QString& input)
{
    IniDocument doc;
    QStringView text(input);
    if (text.startsWith(kBom)) {
        doc.bom_ = true;
        text = text.mid(1);
    }
    bool eolSeen = false;
    qsizetype pos = 0;
    const qsizetype n = text.size();
    doc.index_.reserve(text.count(u'\n') + 1);

    // One physical line from pos: its content end and its line ending.
    auto nextLine = [&](qsizetype from, qsizetype& contentEnd, qsizetype& next, Eol& eol) {
        const qsizetype nl = text.indexOf(u'\n', from);
        const qsizetype end = nl < 0 ? n : nl;
        contentEnd = end;
        eol = nl < 0 ? Eol::None : Eol::Lf;
        if (nl >= 0 && end > from && text.at(end - 1) == u'\r') {
            --contentEnd;
            eol = Eol::CrLf;
        }
        next = nl < 0 ? n : nl + 1;
        // The first line ending in the text decides which one added lines get, even when the file
        // mixes both.
        if (!eolSeen && nl >= 0) {
            doc.newEol_ = eol;
            eolSeen = true;
        }
    };

    while (pos < n) {
        qsizetype contentEnd = 0, next = 0;
        Line line;
        nextLine(pos, contentEnd, next, line.eol);
        const QStringView content = text.mid(pos, contentEnd - pos);
        const QStringView trimmed = content.trimmed();
        const int b = static_cast<int>(doc.blocks_.size()) - 1;

        if (trimmed.startsWith(u'[')) {
            QStringView name = trimmed.mid(1);
            const qsizetype close = name.indexOf(u']');
            if (close >= 0)
                name = name.left(close);
            Block block;
            block.section = sectionName(name.trimmed());
            line.raw = content.toString();
            line.kind = Kind::Header;
            block.lines.push_back(std::move(line));
            block.insertAt = 1;
            doc.blocks_.push_back(std::move(block));
            const int index = static_cast<int>(doc.blocks_.size()) - 1;
            doc.order_.push_back(index);
            // A repeated header opens a block of its own and replaces the earlier one here, so new
            // entries go to the later block while the old ones stay where they are.
            doc.sectionBlock_.insert(doc.blocks_.back().section, index);
            pos = next;
            continue;
        }

        // Searched in the untrimmed content, so the offset also fits raw, where the indentation is
        // kept. With eq at 0 there is no key text.
        const qsizetype eq = content.indexOf(u'=');
        const bool comment = trimmed.startsWith(u';') || trimmed.startsWith(u'#');
        QString key;
        if (!comment && eq > 0)
            key = joinKey(doc.blocks_[b].section, unescapeKey(content.left(eq).trimmed()));
        if (key.isEmpty()) {
            line.raw = content.toString();
            doc.blocks_[b].lines.push_back(std::move(line));
            pos = next;
            continue;
        }

        // A value ending in an odd run of backslashes goes on on the next line.
        auto continues = [&](qsizetype end) {
            // Backslashes at the end pair up as escaped backslashes: two close the value, while
            // one or three leave one over that takes in the line break.
            qsizetype slashes = 0;
            while (end - slashes > pos && text.at(end - 1 - slashes) == u'\\')
                ++slashes;
            return slashes % 2 == 1;
        };
        // The ending is overwritten each round, so the entry gets that of its last physical line,
        // and the inner line breaks stay inside raw.
        while (continues(contentEnd) && next < n)
            nextLine(next, contentEnd, next, line.eol);
        line.raw = text.mid(pos, contentEnd - pos).toString();
        line.kind = Kind::Entry;
        line.keyEnd = static_cast<int>(eq);
        line.valueStart = static_cast<int>(eq) + 1;
        Block& block = doc.blocks_[b];
        block.lines.push_back(std::move(line));
        // Keeps insertAt behind the last entry, so a later insertion shifts only lines that hold
        // no entry, and no stored Loc goes stale.
        block.insertAt = static_cast<int>(block.lines.size());
        const Loc loc { b, static_cast<int>(block.lines.size()) - 1 };
        // operator[] inserts a missing key, so an unchanged size shows that the key was there and
        // slot still holds the earlier entry's position.
        const qsizetype before = doc.index_.size();
        Loc& slot = doc.index_[key];
        if (doc.index_.size() == before)
            doc.shadowed_.insert(key, slot); // a duplicate: the last one counts
        slot = loc;
        // The block before the first header is registered only once it holds an entry; without
        // one, blockFor creates a [General] block for top-level keys.
        if (block.section.isEmpty() && !doc.sectionBlock_.contains(QString()))
            doc.sectionBlock_.insert(QString(), b);
        pos = next;
    }
    return doc;
}

QString IniDocument::Text() const
{
    QString out;
    qsizetype size = 0;
    for (const Block& b : blocks_)
        for (const Line& l : b.lines)
            size += l.raw.size() + 2;
    out.reserve(size);
    const QLatin1String newEol = newEol_ == Eol::CrLf ? QLatin1String("\r\n") : QLatin1String("\n");
    bool lastOpen = false; // the last line written had no line ending of its own
    bool joinsNext = false; // ... or ended in a backslash that would join the next line to it
    qsizetype lastEolSize = 0;
    for (int b : order_) {
        for (const Line& l : blocks_[b].lines) {
            if (l.kind == Kind::Removed)
                continue;
            // A backslash and a space read as nothing and end the line.
            if (joinsNext)
                out.insert(out.size() - lastEolSize, u' ');
            out += l.raw;
            // The file's last line, when lines follow it now, ends where a
            // carriage return of its own joins the new line ending.
            QStringView content(l.raw);
            const bool openCr = l.eol == Eol::None && content.endsWith(u'\r');
            if (openCr)
                content.chop(1);
            qsizetype slashes = 0;
            while (slashes < content.size() && content.at(content.size() - 1 - slashes) == u'\\')
                ++slashes;
            joinsNext = l.kind == Kind::Entry && slashes % 2 == 1;
            const QLatin1String eol = l.eol == Eol::CrLf ? QLatin1String("\r\n")
                : l.eol == Eol::Lf                       ? QLatin1String("\n")
                                                         : newEol;
            // A line without an ending gets newEol in case more lines follow. If none do, the chop
            // after the loop takes it off again, so an unedited text comes back as it was.
            out += eol;
            lastEolSize = eol.size() + (openCr ? 1 : 0);
            lastOpen = l.eol == Eol::None;
        }
    }
    if (lastOpen)
        out.chop(newEol.size());
    return out;
}

// Writes UTF-8 whatever encoding Decode found; only the byte order mark seen by Parse is restored.
QByteArray IniDocument::Serialize() const
{
    QByteArray bytes = Text().toUtf8();
    if (bom_)
        bytes.prepend("\xEF\xBB\xBF");
    return bytes;
}

std::optional<QString> IniDocument::Value(const QString& key) const
{
    const auto it = index_.constFind(NormalizedKey(key));
    if (it == index_.constEnd())
        return std::nullopt;
    const Line& l = blocks_[it->block].lines[it->line];
    return unescapeValue(QStringView(l.raw).mid(l.valueStart));
}

bool IniDocument::SetValue(const QString& key, const QString& value)
{
    const QString k = NormalizedKey(key);
    if (k.isEmpty())
        return false;
    const auto it = index_.constFind(k);
    if (it != index_.constEnd()) {
        Line& l = blocks_[it->block].lines[it->line];
        // Unescaped values are compared, so a line that only spells the value differently, such as
        // a="x" for x, is left untouched.
        if (unescapeValue(QStringView(l.raw).mid(l.valueStart)) == value)
            return false;
        // Keep the key as it was written (spacing, escapes) and the comment
        // after the value; only the value changes.
        const QStringView old = QStringView(l.raw).mid(l.valueStart);
        // With "a = 1 ; note" and the new value 2, old is " 1 ; note", lead is 1 and tail is " ;
        // note", which gives "a = 2 ; note".
        qsizetype lead = 0;
        while (lead < old.size() && (old.at(lead) == u' ' || old.at(lead) == u'\t'))
            ++lead;
        QStringView tail;
        const qsizetype comment = commentStart(old);
        if (comment >= 0 && !old.contains(u'\n')) {
            qsizetype from = comment;
            while (from > lead && (old.at(from - 1) == u' ' || old.at(from - 1) == u'\t'))
                --from;
            tail = old.mid(from);
        }
        // old and tail are views into l.raw, so the new text is built apart and moved in last. The
        // part up to valueStart does not change, which keeps the line's offsets right.
        QString raw = l.raw.left(l.valueStart);
        raw.append(old.left(lead)).append(escapeValue(value)).append(tail);
        l.raw = std::move(raw);
        return true;
    }
    // Only the first '/' splits off the section: "A/b/c" goes to section A under the local key
    // b/c, which escapeKey writes as b\c.
    const qsizetype slash = k.indexOf(u'/');
    const QString section = slash < 0 ? QString() : k.left(slash);
    addEntry(blockFor(section), slash < 0 ? k : k.mid(slash + 1), value);
    return true;
}

bool IniDocument::Remove(const QString& key)
{
    const QString k = NormalizedKey(key);
    const auto it = index_.constFind(k);
    if (it == index_.constEnd())
        return false;
    // The line keeps its slot in the block. Erasing it would shift the lines after it and break
    // the positions held in index_ and shadowed_.
    auto drop = [this](const Loc& loc) {
        Line& l = blocks_[loc.block].lines[loc.line];
        l.kind = Kind::Removed;
        l.raw = QString();
    };
    drop(it.value());
    // Earlier duplicates must go too, or the key would come back when the written text is parsed
    // again.
    for (auto s = shadowed_.constFind(k); s != shadowed_.constEnd() && s.key() == k; ++s)
        drop(s.value());
    shadowed_.remove(k);
    index_.remove(k);
    return true;
}

// The keys come in hash order, not file order, and a duplicated key appears once.
QStringList IniDocument::Keys() const
{
    return index_.keys();
}

// Finds or creates the block that takes a section's new entries. A new block is appended to
// blocks_, so existing indices hold, and order_ alone says where it is written.
int IniDocument::blockFor(const QString& section)
{
    const auto it = sectionBlock_.constFind(section);
    if (it != sectionBlock_.constEnd())
        return it.value();

    // Where the file ends without a blank line, a new section starts after one.
    bool endsBlank = true;
    for (auto o = order_.rbegin(); o != order_.rend(); ++o) {
        const auto& lines = blocks_[*o].lines;
        auto l = std::find_if(lines.rbegin(), lines.rend(), [](const Line& x) { return x.kind != Kind::Removed; });
        if (l != lines.rend()) {
            endsBlank = l->raw.trimmed().isEmpty();
            break;
        }
    }

    Block block;
    block.section = section;
    Line header;
    header.kind = Kind::Header;
    header.eol = newEol_;
    QString name = section.isEmpty() ? QStringLiteral("General") : escapeKey(section);
    // A bare [General] would read back as the top level, so a section of that name gets the '%'
    // that sectionName looks for.
    if (!section.isEmpty() && name == u"General")
        name.prepend(u'%');
    header.raw = u'[' + name + u']';
    const int index = static_cast<int>(blocks_.size());
    if (section.isEmpty()) {
        // The top-level keys come first, as QSettings writes them.
        block.lines.push_back(std::move(header));
        block.insertAt = 1;
        // More than one block means that sections follow, so a blank line parts them from this
        // one. insertAt stays 1, which puts entries between the header and that blank line.
        if (order_.size() > 1) {
            Line blank;
            blank.eol = newEol_;
            block.lines.push_back(std::move(blank));
        }
        blocks_.push_back(std::move(block));
        order_.insert(order_.begin() + 1, index);
    } else {
        if (!endsBlank) {
            Line blank;
            blank.eol = newEol_;
            block.lines.push_back(std::move(blank));
        }
        block.lines.push_back(std::move(header));
        block.insertAt = static_cast<int>(block.lines.size());
        blocks_.push_back(std::move(block));
        order_.push_back(index);
    }
    sectionBlock_.insert(section, index);
    return index;
}

void IniDocument::addEntry(int b, const QString& localKey, const QString& value)
{
    Block& block = blocks_[b];
    Line line;
    const QString key = escapeKey(localKey);
    line.raw = key + u'=' + escapeValue(value);
    line.kind = Kind::Entry;
    line.keyEnd = static_cast<int>(key.size());
    line.valueStart = line.keyEnd + 1;
    line.eol = newEol_;
    block.lines.insert(block.lines.begin() + block.insertAt, std::move(line));
    // Indexed under the unescaped key, the same one Parse would form from the written line.
    // insertAt is still the new line's own position here, so it is raised only afterwards.
    index_.insert(joinKey(block.section, localKey), Loc { b, block.insertAt });
    ++block.insertAt;
}

} // namespace Orvane::SampleHost::Detail
