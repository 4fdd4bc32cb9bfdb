/*
 * Cuts a cell text into plain and link segments, lays them out on one line and finds the link
 * under a point. Split works on the raw text and notes where each link element stands; Place gives
 * the segments their positions. HitTest repeats both steps and only then has ParseElement read the
 * element as XML. Nothing is kept between calls.
 */
#include "Forms/Controls/lists/LinkedText.h"

#include <QXmlStreamReader>

#include <algorithm>
#include <cmath>

namespace Orvane::Forms::Controls::LinkedText {

namespace {

const QString kOpen = QStringLiteral("<link");
const QString kClose = QStringLiteral("</link>");

} // namespace

// For "a <link>b</link>" this gives plain "a " and link "b" with ElementStart 2 and ElementLength
// 14. A text that begins with a link still gets an empty plain segment first, and an empty text
// gives no segments.
QList<Segment> Split(const QString& text)
{
    QList<Segment> segments;
    qsizetype pos = 0;
    const qsizetype n = text.size();
    while (pos < n) {
        const qsizetype open = text.indexOf(kOpen, pos);
        if (open < 0) {
            segments.append({ text.mid(pos), false, 0, 0 });
            break;
        }
        const qsizetype gt = text.indexOf(QLatin1Char('>'), open + kOpen.size());
        if (gt < 0) {
            // An opening that never closes is no link: plain to the end.
            segments.append({ text.mid(pos), false, 0, 0 });
            break;
        }
        segments.append({ text.mid(pos, open - pos), false, 0, 0 });
        const qsizetype linkStart = gt + 1;
        const qsizetype close = text.indexOf(kClose, linkStart);
        if (close < 0) {
            segments.append({ text.mid(linkStart), true, static_cast<int>(open), static_cast<int>(n - open) });
            break;
        }
        const qsizetype end = close + kClose.size();
        segments.append(
            { text.mid(linkStart, close - linkStart), true, static_cast<int>(open), static_cast<int>(end - open) });
        pos = end;
    }
    return segments;
}

std::optional<Link> ParseElement(QStringView element)
{
    QXmlStreamReader reader(element.toString());
    // The element alone: one <link>, nothing but whitespace around it.
    while (!reader.atEnd() && !reader.isStartElement())
        reader.readNext();
    if (reader.hasError() || !reader.isStartElement() || reader.name() != QLatin1String("link"))
        return std::nullopt;
    Link link;
    link.Arg = reader.attributes().value(QLatin1String("arg")).toString();
    // Text of nested elements is included and entities are decoded, so this can differ from the
    // raw segment text that is drawn.
    link.Text = reader.readElementText(QXmlStreamReader::IncludeChildElements);
    if (reader.hasError())
        return std::nullopt;
    // The reader reports an error only when it reaches it, so the rest is read to the end.
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isStartElement() || (reader.isCharacters() && !reader.isWhitespace()))
            return std::nullopt;
    }
    if (reader.hasError())
        return std::nullopt;
    return link;
}

std::vector<PlacedSegment> Place(
    const QList<Segment>& segments, double startX, double limitX, const Measure& plain, const Measure& link)
{
    std::vector<PlacedSegment> placed;
    double x = startX;
    // Every character is at least this wide or nothing at all; a run cut to
    // this many characters beyond the limit still reaches past it when its
    // characters have any width.
    const double room = std::max(limitX - startX, 0.0);
    // A room of 100 pixels keeps 464 characters. The upper bound keeps the conversion to an
    // integer in range.
    const qsizetype keep = static_cast<qsizetype>(std::min(room * 4.0 + 64.0, 1.0e7));
    for (int i = 0; i < segments.size(); ++i) {
        if (x >= limitX)
            break;
        const Segment& s = segments[i];
        PlacedSegment p;
        p.Index = i;
        p.X = x;
        p.Shown = s.Text.size() > keep ? s.Text.left(keep) : s.Text;
        const Measure& measure = s.IsLink ? link : plain;
        p.Width = measure ? measure(p.Shown) : 0.0;
        // A bad width counts as 0, so positions never run backwards; HitTest relies on that when
        // it stops at the first segment beyond the point.
        if (!std::isfinite(p.Width) || p.Width < 0)
            p.Width = 0;
        x += p.Width;
        placed.push_back(std::move(p));
    }
    return placed;
}

std::optional<Link> HitTest(
    const QString& text, double startX, double limitX, double pointX, const Measure& plain, const Measure& link)
{
    if (pointX < startX)
        return std::nullopt;
    const QList<Segment> segments = Split(text);
    // Placed exactly as drawn, so what is hit is what is shown.
    for (const PlacedSegment& p : Place(segments, startX, limitX, plain, link)) {
        if (p.X > pointX)
            break;
        // The right edge is exclusive: a segment at 10 with width 20 covers 10 up to but not
        // including 30, and one of zero width is never hit.
        if (pointX >= p.X + p.Width)
            continue;
        const Segment& s = segments[p.Index];
        if (!s.IsLink)
            return std::nullopt;
        // Parses the slice of the source text, because the shown text may be cut and lacks the
        // attributes.
        return ParseElement(QStringView(text).mid(s.ElementStart, s.ElementLength));
    }
    return std::nullopt;
}

} // namespace Orvane::Forms::Controls::LinkedText
