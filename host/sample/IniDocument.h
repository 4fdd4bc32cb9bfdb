#pragma once

#include <QByteArray>
#include <QHash>
#include <QMultiHash>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>
#include <vector>

namespace Orvane::SampleHost::Detail {

// The text of an INI settings file, held line by line so that a rewrite keeps
// everything the program does not understand: comments, blank lines, lines
// without '=', odd spacing, duplicate keys and the line endings. Only the
// entries that were set or removed change; a document that was not edited
// serialises to the text it was parsed from.
//
// The format is the one QSettings writes (IniFormat): "[Section]" headers,
// "key=value" entries, keys of the [General] section without a prefix, keys
// of other sections as "Section/key", %XX escapes in keys and backslash
// escapes and quotes in values. Unquoted commas are kept as text (QSettings
// would read a list); ';' starts a comment outside quotes; a line ending in a
// backslash continues on the next. A header without its closing bracket
// still names the section of the lines below it.
class IniDocument {
public:
    enum class Encoding : std::uint8_t { Utf8, Utf16, Local8Bit, ShiftJis };

    IniDocument(); // empty

    // Reads a settings file's bytes: UTF-8 (with or without a byte order
    // mark), UTF-16 with a byte order mark, else the local 8-bit encoding,
    // else Shift-JIS (Windows code page 932). False when none of them reads
    // the bytes cleanly, or when they hold NUL bytes outside UTF-16: that is
    // not a settings file.
    static bool Decode(const QByteArray& bytes, QString& text, Encoding& encoding);

    static IniDocument Parse(const QString& text);
    // The text, and its UTF-8 bytes (with the byte order mark the source had).
    QString Text() const;
    QByteArray Serialize() const;

    std::optional<QString> Value(const QString& key) const;
    // Sets an entry (added at the end of its section when new); false when
    // the key is empty or the value is already that.
    bool SetValue(const QString& key, const QString& value);
    // Removes every entry of the key; false when there was none.
    bool Remove(const QString& key);
    QStringList Keys() const;
    qsizetype Count() const { return index_.size(); }

    // Keys as QSettings stores them: no leading, trailing or doubled '/'.
    static QString NormalizedKey(const QString& key);

private:
    enum class Kind : std::uint8_t { Other, Header, Entry, Removed };
    enum class Eol : std::uint8_t { None, Lf, CrLf };
    struct Line {
        QString raw; // the text as in the file, continuation lines included
        int valueStart = 0; // entries: where the value begins in raw
        int keyEnd = 0; // entries: where '=' is in raw
        Kind kind = Kind::Other;
        Eol eol = Eol::Lf;
    };
    struct Block {
        QString section; // unescaped name; empty for the top-level keys
        int insertAt = 0; // where a new entry goes: after the last entry or header
        std::vector<Line> lines;
    };
    struct Loc {
        int block = 0;
        int line = 0;
    };

    int blockFor(const QString& section);
    void addEntry(int block, const QString& localKey, const QString& value);

    std::vector<Block> blocks_;
    std::vector<int> order_; // blocks in file order (new sections go at the end)
    QHash<QString, Loc> index_; // key -> the entry that counts (the last one)
    QMultiHash<QString, Loc> shadowed_; // earlier entries of duplicate keys
    QHash<QString, int> sectionBlock_; // section -> the block that takes new entries
    Eol newEol_ = Eol::Lf; // the file's own line ending, for the lines we add
    bool bom_ = false;
};

} // namespace Orvane::SampleHost::Detail
