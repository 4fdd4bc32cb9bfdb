/*
 * Holds a text as a list of segments, plain text and links, in step with a QTextDocument that
 * shows it. Load writes segments into the document, marking a link's characters with an id in
 * their character format and holding a link without text by a cursor. Later edits only set
 * changed_; Synchronise then rebuilds the list from the document's runs and ids. Ranges and the
 * methods built on it measure segments_ as it stands, so after an edit Synchronise must come
 * first. Positions are the document's, where a line break counts as one, while segment values
 * spell it with two characters.
 */
#include "Forms/Controls/richtext/TextLinkContentDetail.h"

#include "host/MathFunctions.h"

#include <QHash>
#include <QTextBlock>
#include <QTextDocument>

#include <algorithm>

namespace Orvane::Forms::Controls::TextLinkContentDetail {

namespace {

// The character-format property holding a link's id.
constexpr int kLinkIdProperty = QTextFormat::UserProperty + 0x7a1;

const QString kLineBreak = QStringLiteral("\r\n");

} // namespace

// Length in document positions: "a\r\nb" has four characters but takes three positions, since a
// paragraph mark is one.
int BoxLength(const QString& value)
{
    return static_cast<int>(value.size() - value.count(kLineBreak));
}

// Turns a position count into a string index without splitting a line break: offset 2 in "a\r\nb"
// gives 3. An offset past the end stops at the string's size.
int StringOffset(const QString& value, int offset)
{
    int i = 0;
    for (int k = 0; k < offset && i < value.size(); ++k)
        i += (value.at(i) == u'\r' && i + 1 < value.size() && value.at(i + 1) == u'\n') ? 2 : 1;
    return i;
}

QList<Segment> Divide(const QString& format)
{
    QStringList names, entities, properties, types, values;
    Math::StringConvert::DivStringFormat(format, names, entities, properties, types, values);
    QList<Segment> out;
    out.reserve(values.size());
    // The values decide how many segments there are; value(i) yields an empty string where another
    // list is shorter.
    for (qsizetype i = 0; i < values.size(); ++i)
        out.append(Segment { names.value(i), entities.value(i), properties.value(i), types.value(i), values.at(i) });
    return out;
}

QString Join(const QList<Segment>& segments)
{
    QStringList names, entities, properties, types, values;
    for (const Segment& s : segments) {
        names << s.LinkName;
        entities << s.EntityID;
        properties << s.PropertyID;
        types << s.ParameterType;
        values << s.Value;
    }
    return Math::StringConvert::JoinStringFormat(names, entities, properties, types, values);
}

// Drops empty plain segments and merges neighbouring plain ones; links stay, even empty ones.
// Going backwards keeps the unvisited indexes valid, and text merged to the left is carried on by
// the next step: "a", "", "b" becomes "ab".
void Normalise(QList<Segment>& segments)
{
    for (qsizetype i = segments.size() - 1; i >= 0; --i) {
        Segment& s = segments[i];
        if (s.IsLink())
            continue;
        if (s.Value.isEmpty()) {
            segments.removeAt(i);
        } else if (i > 0 && !segments[i - 1].IsLink()) {
            segments[i - 1].Value += s.Value;
            segments.removeAt(i);
        }
    }
}

Content::Content(QTextDocument& document) : document_(document), linkColor_(Qt::blue), plainColor_(Qt::black)
{
    // The lambda holds this object while the document may live longer, hence the stored connection
    // and the disconnect in the destructor. Changes made under initialising_ are the class's own
    // and don't mark the list stale.
    connection_ = QObject::connect(&document_, &QTextDocument::contentsChange, &document_, [this](int, int, int) {
        if (!initialising_)
            changed_ = true;
    });
}

Content::~Content()
{
    QObject::disconnect(connection_);
}

void Content::SetColors(const QColor& link, const QColor& plain)
{
    linkColor_ = link;
    plainColor_ = plain;
}

QTextCharFormat Content::PlainFormat() const
{
    QTextCharFormat f;
    f.setForeground(plainColor_);
    return f;
}

QTextCharFormat Content::LinkFormat(int id) const
{
    QTextCharFormat f;
    f.setForeground(linkColor_);
    f.setFontWeight(QFont::Bold);
    f.setFontUnderline(true);
    f.setProperty(kLinkIdProperty, id);
    return f;
}

// A format without the property gives 0, so 0 means plain text and real ids start at 1.
int Content::LinkId(const QTextCharFormat& format)
{
    return format.intProperty(kLinkIdProperty);
}

void Content::Load(QList<Segment> segments)
{
    Normalise(segments);
    initialising_ = true;
    anchors_.clear();
    document_.clear();
    QTextCursor cursor(&document_);
    cursor.beginEditBlock();
    int nextId = 1;
    const QTextCharFormat plain = PlainFormat();
    for (Segment& s : segments) {
        if (!s.IsLink()) {
            s.Id = 0;
            cursor.insertText(s.Value, plain);
            continue;
        }
        s.Id = nextId++;
        if (s.Value.isEmpty()) {
            // An empty link has no character to carry its id, so a cursor marks its place. Keeping
            // the position on insert leaves it in front of text inserted there, including the
            // segments this loop has yet to write.
            Anchor a { s.Id, QTextCursor(&document_) };
            a.Cursor.setPosition(cursor.position());
            a.Cursor.setKeepPositionOnInsert(true);
            anchors_.append(a);
        } else {
            cursor.insertText(s.Value, LinkFormat(s.Id));
        }
    }
    // The document reports the block's changes when the block ends, so initialising_ must stay set
    // until after this call.
    cursor.endEditBlock();
    segments_ = std::move(segments);
    changed_ = false;
    initialising_ = false;
}

// With the list and anchors gone, the next Synchronise knows no ids and takes whatever the
// document holds as plain text.
void Content::Forget()
{
    segments_.clear();
    anchors_.clear();
    changed_ = true;
}

// Joins adjacent pieces with the same link id, so a link spanning several lines comes back as one
// run. Each paragraph mark adds "\r\n" to the text but only one position to the range.
QList<Run> Content::ReadRuns() const
{
    QList<Run> runs;
    auto add = [&runs](const QString& text, int link, int start, int length) {
        if (!runs.isEmpty() && runs.last().Link == link && runs.last().End == start) {
            runs.last().Text += text;
            runs.last().End += length;
        } else {
            runs.append(Run { text, link, start, start + length });
        }
    };
    const QTextBlock first = document_.begin();
    for (QTextBlock block = first; block.isValid(); block = block.next()) {
        // A block's character format is that of the paragraph mark before it.
        if (block != first)
            add(kLineBreak, LinkId(block.charFormat()), block.position() - 1, 1);
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment f = it.fragment();
            if (f.isValid())
                add(f.text(), LinkId(f.charFormat()), f.position(), f.length());
        }
    }
    return runs;
}

bool Content::Synchronise()
{
    if (!changed_)
        return false;
    QHash<int, qsizetype> byId;
    for (qsizetype i = 0; i < segments_.size(); ++i)
        if (segments_.at(i).IsLink() && segments_.at(i).Id != 0)
            byId.insert(segments_.at(i).Id, i);

    struct Empty {
        int Position;
        int Id;
        // A copy, because segments_ is replaced at the end of the rebuild.
        Segment Link;
    };
    QList<Empty> empties;
    for (const Anchor& a : anchors_) {
        const qsizetype i = byId.value(a.Id, -1);
        if (i >= 0)
            empties.append(Empty { a.Cursor.position(), a.Id, segments_.at(i) });
    }
    // Load numbers links in order, so the id settles the order of empty links that share a
    // position.
    std::stable_sort(empties.begin(), empties.end(), [](const Empty& x, const Empty& y) {
        return x.Position != y.Position ? x.Position < y.Position : x.Id < y.Id;
    });

    QList<Segment> out;
    qsizetype e = 0;
    for (const Run& run : ReadRuns()) {
        const qsizetype link = run.Link != 0 ? byId.value(run.Link, -1) : -1;
        if (link >= 0) {
            // An empty link at the same place goes first when it came first.
            while (e < empties.size()
                && (empties[e].Position < run.Start || (empties[e].Position == run.Start && empties[e].Id < run.Link)))
                out.append(empties[e++].Link);
            Segment s = segments_.at(link);
            s.Value = run.Text; // what is shown is what comes back
            out.append(s);
            continue;
        }
        // Plain text, or protected text of no known link: kept as plain.
        while (e < empties.size() && empties[e].Position <= run.Start)
            out.append(empties[e++].Link);
        // Splits the plain run at each empty link inside it: "abcd" at 0 to 4 with an empty link
        // at 2 gives "ab", the link, "cd".
        QString rest = run.Text;
        int from = run.Start;
        while (e < empties.size() && empties[e].Position < run.End) {
            const int cut = StringOffset(rest, empties[e].Position - from);
            out.append(Segment::Plain(rest.left(cut)));
            rest = rest.mid(cut);
            from = empties[e].Position;
            out.append(empties[e++].Link);
        }
        out.append(Segment::Plain(rest));
    }
    // Places the empty links at the document's end, or all of them when the document has no text.
    while (e < empties.size())
        out.append(empties[e++].Link);
    Normalise(out);
    segments_ = std::move(out);
    lastFormat_ = Join(segments_);
    changed_ = false;
    return true;
}

// Half-open ranges laid end to end: plain "ab" and link "xyz" give 0 to 2 and 2 to 5. An empty
// link has equal ends.
QList<QPair<int, int>> Content::Ranges() const
{
    QList<QPair<int, int>> out;
    out.reserve(segments_.size());
    int a = 0;
    for (const Segment& s : segments_) {
        const int b = a + BoxLength(s.Value);
        out.append({ a, b });
        a = b;
    }
    return out;
}

// Only positions strictly inside count: for a link at 2 to 5, 3 and 4 find it, while the edges 2
// and 5 give -1.
int Content::LinkAt(int position) const
{
    int a = 0;
    for (int i = 0; i < Count(); ++i) {
        if (position < a)
            break;
        const int b = a + BoxLength(segments_.at(i).Value);
        if (segments_.at(i).IsLink() && a < position && position < b)
            return i;
        a = b;
    }
    return -1;
}

int Content::Length() const
{
    // characterCount includes the final paragraph mark, so an empty document counts 1.
    return std::max(0, document_.characterCount() - 1);
}

// Widens a deletion to whole links. Without a selection, the key decides which edge counts:
// between links at 2 to 5 and 5 to 8, Backspace at 5 gives 2 to 5 and Delete gives 5 to 8. Tests
// use the original start and end, not the widened ones, so a hit never spreads to a neighbour.
QPair<int, int> Content::DeletionRange(int start, int end, DeleteKey key, QList<int>* hits) const
{
    const QList<QPair<int, int>> ranges = Ranges();
    int s = start, e = end;
    for (int i = 0; i < Count(); ++i) {
        const auto [a, b] = ranges.at(i);
        if (!segments_.at(i).IsLink() || a == b)
            continue;
        bool hit;
        if (start == end)
            hit = (a < start && start < b) || (key == DeleteKey::Delete && a == start)
                || (key == DeleteKey::Backspace && b == start);
        else
            hit = (start <= a && b <= end) || (a <= start && start < b) || (a < end && end <= b);
        if (!hit)
            continue;
        if (hits)
            hits->append(i);
        s = std::min(s, a);
        e = std::max(e, b);
    }
    return { s, e };
}

void Content::Unlink(const QList<int>& links)
{
    if (links.isEmpty())
        return;
    // Taken once: changing formats moves no text, so the ranges hold for the whole loop.
    const QList<QPair<int, int>> ranges = Ranges();
    initialising_ = true;
    QTextCursor cursor(&document_);
    cursor.beginEditBlock();
    for (int i : links) {
        if (i < 0 || i >= Count())
            continue;
        cursor.setPosition(ranges.at(i).first);
        cursor.setPosition(ranges.at(i).second, QTextCursor::KeepAnchor);
        // Replaces the format rather than merging into it, which also removes the link id.
        cursor.setCharFormat(PlainFormat());
        Segment& s = segments_[i];
        s.LinkName.clear();
        s.EntityID.clear();
        s.PropertyID.clear();
        s.ParameterType.clear();
        s.Id = 0;
    }
    cursor.endEditBlock();
    initialising_ = false;
    // Set by hand, since initialising_ kept the signal from doing it; the next Synchronise merges
    // the new plain text with its neighbours.
    changed_ = true;
}

// Call it before the text is removed, while start and end still match the anchors' positions. For
// 2 to 5 an anchor at 3 goes and those at 2 and 5 stay, unless the range covers the whole
// document.
void Content::DropEmptyLinks(int start, int end)
{
    if (start >= end)
        return;
    const bool whole = start <= 0 && end >= Length();
    anchors_.removeIf([&](const Anchor& a) {
        const int p = a.Cursor.position();
        return whole || (start < p && p < end);
    });
    changed_ = true;
}

// Asks the document itself, not segments_, so the answer holds even before Synchronise.
bool Content::HasProtected(int start, int end) const
{
    if (start >= end)
        return false;
    for (const Run& run : ReadRuns()) {
        if (run.Start >= end)
            break;
        if (run.Link != 0 && run.End > start)
            return true;
    }
    return false;
}

// Links wholly inside stay links; a part of one becomes plain text, so 3 to 5 of link "xyz" at 2
// to 5 gives plain "yz".
QList<Segment> Content::Slice(int start, int end) const
{
    QList<Segment> out;
    if (start >= end)
        return out;
    const bool whole = start <= 0 && end >= Length();
    const QList<QPair<int, int>> ranges = Ranges();
    for (int i = 0; i < Count(); ++i) {
        const Segment& s = segments_.at(i);
        const auto [a, b] = ranges.at(i);
        if (a == b) {
            if (s.IsLink() && (whole || (start < a && a < end)))
                out.append(s);
            continue;
        }
        const int lo = std::max(a, start), hi = std::min(b, end);
        if (lo >= hi)
            continue;
        if (s.IsLink() && start <= a && b <= end) {
            out.append(s);
            continue;
        }
        const int from = StringOffset(s.Value, lo - a);
        out.append(Segment::Plain(s.Value.mid(from, StringOffset(s.Value, hi - a) - from)));
    }
    Normalise(out);
    // Ids belong to this document's formats; Load gives out new ones.
    for (Segment& s : out)
        s.Id = 0;
    return out;
}

// Returns the position after the inserted text, which the caller needs because Load rewrites the
// document. A position inside a link moves to its end: 3 in a link at 2 to 5 inserts at 5.
int Content::Insert(int position, const QList<Segment>& inserted)
{
    const QList<QPair<int, int>> ranges = Ranges();
    // Stays at the end when no segment contains the position, as in an empty document or at its
    // very end.
    qsizetype index = segments_.size();
    for (int i = 0; i < Count(); ++i) {
        const auto [a, b] = ranges.at(i);
        if (!(a <= position && position < b))
            continue;
        Segment& s = segments_[i];
        if (s.IsLink()) {
            // Never inside a link: before it at its start, else after it.
            index = position == a ? i : i + 1;
            if (position != a)
                position = b;
        } else {
            const int cut = StringOffset(s.Value, position - a);
            const QString before = s.Value.left(cut);
            s.Value = s.Value.mid(cut);
            // The front part may be empty when inserting at the segment's start; Normalise in Load
            // removes it.
            segments_.insert(i, Segment::Plain(before));
            index = i + 1;
        }
        break;
    }
    int length = 0;
    for (qsizetype k = 0; k < inserted.size(); ++k) {
        Segment s = inserted.at(k);
        s.Id = 0;
        length += BoxLength(s.Value);
        segments_.insert(index + k, s);
    }
    QList<Segment> all = segments_;
    Load(all);
    lastFormat_ = Join(segments_);
    changed_ = true;
    return position + length;
}

// The index must name an existing segment. The whole document is rewritten, so links get new ids.
void Content::Replace(int index, const Segment& segment)
{
    Segment s = segment;
    s.Id = 0;
    segments_[index] = s;
    QList<Segment> all = segments_;
    Load(all);
    lastFormat_ = Join(segments_);
    changed_ = true;
}

} // namespace Orvane::Forms::Controls::TextLinkContentDetail
