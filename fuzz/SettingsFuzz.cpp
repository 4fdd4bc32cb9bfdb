// libFuzzer target: the settings file reader. Whatever the bytes, reading
// must not crash, an untouched document must give back the text it read,
// and values set or removed must read back the same after a rewrite.
#include "host/sample/IniDocument.h"

#include <QString>

#include <cstddef>
#include <cstdint>

using Orvane::SampleHost::Detail::IniDocument;

namespace {

void check(bool ok)
{
    if (!ok)
        __builtin_trap();
}

void exercise(const QString& text, const QString& extra)
{
    IniDocument doc = IniDocument::Parse(text);
    check(doc.Text() == (text.startsWith(QChar(0xFEFF)) ? text.mid(1) : text));

    // Change every other entry, remove the rest, add two of our own (with
    // keys and values taken from the input, so escaping is tried too).
    const QStringList keys = doc.Keys();
    QHash<QString, std::optional<QString>> expected;
    int n = 0;
    for (const QString& key : keys) {
        if (++n > 200)
            break;
        if (n % 2) {
            const QString value = doc.Value(key).value_or(QString()) + extra;
            doc.SetValue(key, value);
            expected.insert(key, value);
        } else {
            doc.Remove(key);
            expected.insert(key, std::nullopt);
        }
    }
    const QString added = IniDocument::NormalizedKey(extra);
    if (!added.isEmpty()) {
        doc.SetValue(added, extra + text.left(16));
        expected.insert(added, extra + text.left(16));
    }
    doc.SetValue(QStringLiteral("Section/") + (added.isEmpty() ? QStringLiteral("k") : added), extra);
    expected.insert(QStringLiteral("Section/") + (added.isEmpty() ? QStringLiteral("k") : added), extra);

    const IniDocument again = IniDocument::Parse(doc.Text());
    for (auto it = expected.cbegin(); it != expected.cend(); ++it)
        check(again.Value(it.key()) == it.value());
    // Entries not touched keep their values.
    for (const QString& key : IniDocument::Parse(text).Keys())
        if (!expected.contains(key))
            check(again.Value(key) == IniDocument::Parse(text).Value(key));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    // The last few bytes double as a key and value of our own.
    const QString extra = QString::fromUtf8(bytes.right(12));
    QString text;
    IniDocument::Encoding encoding {};
    if (IniDocument::Decode(bytes, text, encoding)) {
        if (encoding == IniDocument::Encoding::Utf8)
            check(IniDocument::Parse(text).Serialize() == bytes);
        exercise(text, extra);
    }
    // Text that no encoding reads cleanly still must not break the parser.
    exercise(QString::fromUtf8(bytes), extra);
    return 0;
}
