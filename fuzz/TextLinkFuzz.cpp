// Feeds arbitrary format strings and edits to the link text box's content
// model (the document, its links and the reading back): no crash, no hang,
// every character shown comes back, and what is read back reads back the
// same when it is loaded again.
//
// The first byte n (taken modulo 17) is the number of edits; then 3 bytes
// per edit (kind, position, extent); the rest is the format string in UTF-8.
// Edits are the ones the box makes for typing, Backspace, Delete, removing a
// selection and inserting a link.
#include "Forms/Controls/richtext/TextLinkContentDetail.h"

#include <QGuiApplication>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <cstdint>
#include <cstdlib>

namespace Detail = Orvane::Forms::Controls::TextLinkContentDetail;
using Detail::Content;
using Detail::Segment;

namespace {

void Check(bool condition)
{
    if (!condition)
        std::abort();
}

// The document's text with its line breaks as "\r\n".
QString Shown(const QTextDocument& document)
{
    QString text;
    for (QTextBlock b = document.begin(); b.isValid(); b = b.next()) {
        if (b != document.begin())
            text += QStringLiteral("\r\n");
        text += b.text();
    }
    return text;
}

// The segments hold exactly what the document shows, as the box's ranges say.
void CheckInStep(Content& content)
{
    content.SetChanged(true);
    content.Synchronise();
    QString joined;
    for (const Segment& s : content.Segments())
        joined += s.Value;
    Check(joined == Shown(content.Document()));
    const auto ranges = content.Ranges();
    Check(ranges.isEmpty() || ranges.last().second == content.Length());
    // Plain text in one piece between links, never empty.
    for (int i = 0; i < content.Count(); ++i) {
        const Segment& s = content.Segments().at(i);
        Check(s.IsLink() || !s.Value.isEmpty());
        Check(i == 0 || s.IsLink() || content.Segments().at(i - 1).IsLink());
    }
}

void Delete(Content& content, int start, int end, Content::DeleteKey key)
{
    content.Synchronise();
    QList<int> hits;
    auto range = content.DeletionRange(start, end, key, &hits);
    if (hits.isEmpty() && start == end) {
        // A lone key: the character before or after the caret.
        range = key == Content::DeleteKey::Backspace ? qMakePair(std::max(0, start - 1), start)
                                                     : qMakePair(start, std::min(content.Length(), start + 1));
    }
    if (start < end)
        content.DropEmptyLinks(range.first, range.second);
    content.Unlink(hits);
    QTextCursor c(&content.Document());
    c.setPosition(range.first);
    c.setPosition(range.second, QTextCursor::KeepAnchor);
    c.removeSelectedText();
}

void Edit(Content& content, std::uint8_t kind, std::uint8_t where, std::uint8_t extent)
{
    content.Synchronise();
    const int length = content.Length();
    const int p = length == 0 ? 0 : where % (length + 1);
    const int e = std::min(length, p + extent % 8);
    switch (kind % 6) {
    case 0: { // typing: never inside a link
        int at = p;
        const int link = content.LinkAt(at);
        if (link >= 0)
            at = content.Ranges().at(link).second;
        QTextCursor c(&content.Document());
        c.setPosition(at);
        c.insertText(extent & 1 ? QStringLiteral("\n") : QStringLiteral("t{|}\\"), content.PlainFormat());
        break;
    }
    case 1:
        Delete(content, p, p, Content::DeleteKey::Backspace);
        break;
    case 2:
        Delete(content, p, p, Content::DeleteKey::Delete);
        break;
    case 3:
        Delete(content, p, e, Content::DeleteKey::Range);
        break;
    case 4: {
        Segment s;
        s.LinkName = QStringLiteral("L");
        s.EntityID = QString::number(extent);
        s.Value = extent % 3 == 0 ? QString() : QStringLiteral("v\r\n%1").arg(extent);
        int at = p;
        const int link = content.LinkAt(at);
        if (link >= 0)
            at = content.Ranges().at(link).second;
        content.Insert(at, { s });
        break;
    }
    default: {
        const QList<Segment> slice = content.Slice(p, e);
        content.Insert(p, slice);
        break;
    }
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication app(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1)
        return 0;
    const size_t edits = std::min<size_t>(data[0] % 17, (size - 1) / 3);
    const uint8_t* ops = data + 1;
    const size_t head = 1 + 3 * edits;
    const QString format
        = QString::fromUtf8(reinterpret_cast<const char*>(data + head), static_cast<qsizetype>(size - head));

    QTextDocument document;
    document.setUndoRedoEnabled(false);
    Content content(document);
    content.Load(Detail::Divide(format));
    CheckInStep(content);

    for (size_t i = 0; i < edits; ++i) {
        Edit(content, ops[3 * i], ops[3 * i + 1], ops[3 * i + 2]);
        CheckInStep(content);
    }

    // What is read back reads back the same once loaded again.
    const QString first = Detail::Join(content.Segments());
    content.Load(Detail::Divide(first));
    CheckInStep(content);
    const QString second = Detail::Join(content.Segments());
    Check(second == first);
    return 0;
}
