// Feeds arbitrary cell texts and click positions to the link splitter and
// hit test of the linked list view: no crash, no hang, and the pieces must
// stay consistent with the text they came from.
//
// The first four bytes are the start and the click x (little-endian 16-bit
// each); the rest is the cell text in UTF-8. Widths come once from a font and
// once from a fixed width per character (including zero-width ones).
#include "Forms/Controls/lists/LinkedText.h"

#include <QFont>
#include <QFontMetricsF>
#include <QGuiApplication>

#include <cmath>
#include <cstdint>
#include <cstdlib>

namespace LinkedText = Orvane::Forms::Controls::LinkedText;

namespace {

QFontMetricsF* g_metrics = nullptr;

void Check(bool condition)
{
    if (!condition)
        std::abort();
}

void Exercise(const QString& text, double startX, double pointX, const LinkedText::Measure& measure)
{
    const QList<LinkedText::Segment> segments = LinkedText::Split(text);
    qsizetype total = 0;
    for (const LinkedText::Segment& s : segments) {
        total += s.Text.size();
        if (s.IsLink) {
            Check(s.ElementStart >= 0 && s.ElementLength >= 0);
            Check(s.ElementStart + s.ElementLength <= text.size());
            Check(QStringView(text).mid(s.ElementStart).startsWith(QLatin1String("<link")));
        }
    }
    Check(total <= text.size());

    const double limit = startX + 400;
    const auto placed = LinkedText::Place(segments, startX, limit, measure, measure);
    double x = startX;
    for (const LinkedText::PlacedSegment& p : placed) {
        Check(p.Index >= 0 && p.Index < segments.size());
        Check(std::isfinite(p.Width) && p.Width >= 0 && p.X == x);
        x += p.Width;
    }
    // A hit is always on a link the splitter found, before the limit.
    if (LinkedText::HitTest(text, startX, limit, pointX, measure, measure)) {
        bool onLink = false;
        for (const LinkedText::PlacedSegment& p : placed)
            onLink = onLink || (segments[p.Index].IsLink && pointX >= p.X && pointX < p.X + p.Width);
        Check(onLink);
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication app(*argc, *argv);
    static QFontMetricsF metrics(QFont(QStringLiteral("DejaVu Sans"), 9));
    g_metrics = &metrics;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 4)
        return 0;
    const double startX = data[0] | (data[1] << 8);
    const double pointX = data[2] | (data[3] << 8);
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data + 4), static_cast<qsizetype>(size - 4));

    Exercise(text, startX, pointX, [](QStringView s) { return g_metrics->horizontalAdvance(s.toString()); });
    // Every character 7 pixels wide, but combining marks and controls none.
    Exercise(text, startX, pointX, [](QStringView s) {
        double w = 0;
        for (QChar c : s)
            w += (c.category() == QChar::Mark_NonSpacing || c.category() == QChar::Other_Control) ? 0 : 7;
        return w;
    });
    return 0;
}
