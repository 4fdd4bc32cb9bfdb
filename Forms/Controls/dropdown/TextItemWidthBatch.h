#pragma once

#include <QFont>
#include <QFontMetricsF>
#include <QHash>
#include <QString>

#include <vector>

namespace Orvane::Forms::Controls {

// The widest of many single-line text items, as ControlPaint::MeasureTextItem
// measures each of them, without laying out every text.
//
// A list drop-down sizes itself to its widest row; measuring 10,000 rows one
// by one costs a full text layout each. Here a text of plain left-to-right
// characters is first estimated from cached glyph advances and cached pair
// adjustments (kerning), which is what shaping gives such a text; then only
// the texts that can still be the widest are measured exactly, widest
// estimate first. Texts the estimate cannot vouch for (combining marks,
// right-to-left or complex scripts, control characters, surrogates, edge
// spaces) are always measured exactly. The result is the exact maximum of
// MeasureTextItem widths for fonts whose shaping of such texts is pair
// kerning, which holds for the Latin and CJK user-interface fonts.
class TextItemWidthBatch {
public:
    explicit TextItemWidthBatch(const QFont& font);

    // Queues a text and returns a width to report for it now: the estimate
    // for a plain text (within a pixel of the exact width), the exact width
    // for any other.
    int Add(int index, const QString& text);
    // The width finally reported for an index (after any handler changed
    // it). A width other than the one Add returned is taken as it is.
    void Report(int index, int width);
    // The widest reported width, with queued texts measured exactly where it
    // matters; 0 when nothing was added or reported.
    int MaxWidth();

    // How many texts were measured exactly (for tests and benchmarks).
    int ExactMeasures() const { return exactMeasures_; }

    // Whether a text can be estimated from glyph advances and pairs.
    static bool IsPlainText(const QString& text);

private:
    struct Entry {
        int index;
        double estimate;
        QString text;
    };
    double advance(char16_t c);
    double pairAdjustment(char16_t a, char16_t b);
    double estimate(const QString& text);
    int upperBound(double estimate);
    int exact(const QString& text);

    QFont font_;
    QFontMetricsF metrics_;
    QHash<char16_t, double> advances_;
    QHash<quint32, double> pairs_;
    std::vector<Entry> queued_;
    QHash<int, int> returned_; // index -> width Add returned for a queued text
    int widestReported_ = 0;
    int padding_ = -1;
    int exactMeasures_ = 0;
};

} // namespace Orvane::Forms::Controls
