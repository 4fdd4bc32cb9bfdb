#pragma once

// The content of the link text box: an ordered list of segments (plain text
// and property links) kept in step with a QTextDocument. Private to the
// library's sources and the fuzz target: not installed, not in the umbrella
// header.
//
// A link's characters carry the link's id in a character-format property of
// our own; that property is what makes them protected. Adjacent links keep
// distinct ids, so they read back as separate links without measuring. A link
// with an empty value has no characters: it is held at a document position
// by a cursor that does not move when text is typed there.
//
// Reading the content back (Synchronise) rebuilds the segments from the
// document itself, so every character shown comes back: plain stretches as
// plain segments, protected stretches as their links (with the text shown),
// and text whose format names no known link as plain text.

#include <QColor>
#include <QList>
#include <QMetaObject>
#include <QPair>
#include <QString>
#include <QTextCharFormat>
#include <QTextCursor>

class QTextDocument;

namespace Orvane::Forms::Controls::TextLinkContentDetail {

// One piece of the content: plain text (no link name) or a link.
struct Segment {
    QString LinkName;
    QString EntityID;
    QString PropertyID;
    QString ParameterType;
    // The text shown; line breaks as "\r\n".
    QString Value;
    // The id its characters carry in the document (links only; 0 for none).
    int Id = 0;

    bool IsLink() const { return !LinkName.isEmpty(); }
    static Segment Plain(const QString& value)
    {
        Segment s;
        s.Value = value;
        return s;
    }
};

// A stretch of the document: plain text, or the characters of one link.
struct Run {
    QString Text; // line breaks as "\r\n"
    int Link = 0; // the link id, 0 for plain text
    int Start = 0; // document positions [Start, End)
    int End = 0;
};

// The document characters a value takes: every line break ("\r\n", or a
// lone "\r" or "\n") is one.
int BoxLength(const QString& value);
// The index in `value` where its document offset `offset` falls.
int StringOffset(const QString& value, int offset);

// The segments of a format string and the format string of segments, through
// the host's format functions.
QList<Segment> Divide(const QString& format);
QString Join(const QList<Segment>& segments);
// Merges adjacent plain segments and drops empty plain ones.
void Normalise(QList<Segment>& segments);

class Content {
public:
    // Which delete key a deletion comes from; Range is any other removal of
    // a selection (cut, word deletion).
    enum class DeleteKey { Backspace, Delete, Range };

    explicit Content(QTextDocument& document);
    ~Content();
    Content(const Content&) = delete;
    Content& operator=(const Content&) = delete;

    QTextDocument& Document() const { return document_; }
    void SetColors(const QColor& link, const QColor& plain);
    QTextCharFormat PlainFormat() const;
    QTextCharFormat LinkFormat(int id) const;
    // The link id a format carries (0 for plain text).
    static int LinkId(const QTextCharFormat& format);
    static bool IsProtected(const QTextCharFormat& format) { return LinkId(format) != 0; }

    // Writes the document from the segments as given (empty plain segments
    // and adjacent plain ones are merged first). The content is then
    // unchanged; the last format string is left to the caller.
    void Load(QList<Segment> segments);
    // Forgets every segment (the document is emptied by the caller).
    void Forget();

    const QList<Segment>& Segments() const { return segments_; }
    Segment& At(int index) { return segments_[index]; }
    int Count() const { return static_cast<int>(segments_.size()); }

    // The document may differ from the segments (set by every edit).
    bool Changed() const { return changed_; }
    void SetChanged(bool value) { changed_ = value; }
    // The format string last assigned or joined.
    const QString& LastFormat() const { return lastFormat_; }
    void SetLastFormat(const QString& value) { lastFormat_ = value; }

    // The document as runs, in order.
    QList<Run> ReadRuns() const;
    // Rebuilds the segments from the document when it changed; true when
    // it did. Afterwards the last format string is the join of the segments.
    bool Synchronise();

    // The document range of each segment (empty for an empty value).
    QList<QPair<int, int>> Ranges() const;
    // The index of the link with start < position < end, or -1.
    int LinkAt(int position) const;
    // The document length (without the final paragraph mark).
    int Length() const;

    // The range a delete key removes for the selection [start, end): widened
    // over every non-empty link it touches; `hits` gets their indexes.
    QPair<int, int> DeletionRange(int start, int end, DeleteKey key, QList<int>* hits = nullptr) const;
    // Turns the links into plain text, in the list and (their whole ranges)
    // in the document.
    void Unlink(const QList<int>& links);
    // Forgets the links with an empty value that a removal of [start, end)
    // takes: those strictly inside it, or all when it is the whole text.
    void DropEmptyLinks(int start, int end);
    // Whether [start, end) holds characters of a link.
    bool HasProtected(int start, int end) const;
    // The segments inside [start, end): links wholly inside as links, parts
    // of links as plain text.
    QList<Segment> Slice(int start, int end) const;
    // Inserts segments at a document position (splitting the plain segment
    // there; never a link) and rewrites the document. Returns the position
    // after them. The content is then changed.
    int Insert(int position, const QList<Segment>& inserted);
    // Replaces segment `index` and rewrites the document (changed after).
    void Replace(int index, const Segment& segment);

private:
    struct Anchor {
        int Id = 0;
        QTextCursor Cursor;
    };

    QTextDocument& document_;
    QMetaObject::Connection connection_;
    QList<Segment> segments_;
    QList<Anchor> anchors_;
    QString lastFormat_;
    bool changed_ = true;
    bool initialising_ = false;
    QColor linkColor_;
    QColor plainColor_;
};

} // namespace Orvane::Forms::Controls::TextLinkContentDetail
