#pragma once

#include <QList>
#include <QString>
#include <QStringView>

#include <functional>
#include <optional>
#include <vector>

namespace Orvane::Forms::Controls::LinkedText {

// A cell text cut into plain runs and links. A link is written
//   <link>text</link>  or  <link arg="value">text</link>
// A "<link" without a ">" after it is plain text to the end; a link without
// "</link>" runs to the end.
struct Segment {
    QString Text; // what is drawn
    bool IsLink = false;
    // For links: the element from "<link" to the end of "</link>" (or of the
    // text), as it stands in the cell text.
    int ElementStart = 0;
    int ElementLength = 0;
};

QList<Segment> Split(const QString& text);

struct Link {
    QString Text; // the element's inner text
    QString Arg; // its "arg" attribute, empty when absent
};

// Reads one link element; none when it is not a well-formed <link> element.
std::optional<Link> ParseElement(QStringView element);

// The width of a run of text in pixels.
using Measure = std::function<double(QStringView)>;

// A segment placed on a line: from X, Width wide, showing Shown (the text
// cut to what can matter within the line's limit).
struct PlacedSegment {
    int Index = 0; // into the split segments
    double X = 0;
    double Width = 0;
    QString Shown;
};

// Places the segments from startX; stops once a segment starts at or past
// limitX (nothing further is visible). Huge runs are cut to a length that
// still reaches past limitX before they are measured.
std::vector<PlacedSegment> Place(
    const QList<Segment>& segments, double startX, double limitX, const Measure& plain, const Measure& link);

// The link under pointX on a line placed as above, none when the point is
// on plain text, past the text or on a link element that does not parse.
std::optional<Link> HitTest(
    const QString& text, double startX, double limitX, double pointX, const Measure& plain, const Measure& link);

} // namespace Orvane::Forms::Controls::LinkedText
