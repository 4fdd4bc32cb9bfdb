#pragma once

#include <QChar>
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
// by one costs a full text layout each. Here a Latin, Greek or Cyrillic text
// is first estimated from cached glyph advances, cached pair adjustments
// (kerning) and the ink overhang of its last glyph, which is what a line of
// such a text measures; then only the texts that can still be the widest are
// measured exactly, widest estimate first.
//
// A text with Japanese or Chinese (Han, kana, CJK punctuation and full-width
// forms, mixed with Latin, digits and punctuation) is estimated the way a
// line shapes it: split into script runs as the layout splits it (digits,
// spaces and punctuation join the run before them, or the first run), each
// character's advance and each pair's adjustment taken from a small layout in
// a run of the same script - so a digit next to kana gets the CJK font's
// advance and a digit next to Latin the primary font's.
//
// Texts the estimate cannot vouch for (ligatures, combining marks,
// right-to-left or complex scripts, control characters, surrogates, edge
// spaces) are always measured exactly. Should an exact measure ever come out
// wider than its estimate allowed, the estimates are distrusted and every
// remaining text is measured. The result is the exact maximum of the
// MeasureTextItem widths for fonts that shape such texts with pair kerning,
// as user-interface fonts do.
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

    // Whether a text can be estimated from glyph advances and pairs of one
    // font (Latin, Greek, Cyrillic).
    static bool IsPlainText(const QString& text);
    // Whether a text with Han or kana can be estimated from per-script
    // advances and pairs.
    static bool IsCjkText(const QString& text);

private:
    struct Entry {
        int index;
        double estimate;
        QString text;
    };
    double advance(char16_t c);
    double pairAdjustment(char16_t a, char16_t b);
    double rightOverhang(char16_t c);
    double estimate(const QString& text);
    // Advance and ink overhang of a character in a run of a script.
    struct RunMetrics {
        float advance;
        float overhang;
        bool valid;
    };
    const RunMetrics& runMetrics(QChar::Script script, char16_t c);
    float runPairAdjustment(QChar::Script script, char16_t a, char16_t b);
    // The width of a CJK text as a line lays it out; false when a piece of it
    // did not lay out glyph for character.
    bool cjkEstimate(const QString& text, double& width);
    int upperBound(double estimate);
    int exact(const QString& text);

    QFont font_;
    QFontMetricsF metrics_;
    // Advances (and pair adjustments) are multiples of 1/64 pixel: floats
    // hold them exactly. Latin, Greek and Cyrillic in flat tables, the rest
    // in hashes.
    static constexpr char16_t kFastAdvances = 0x800;
    static constexpr char16_t kFastPairs = 0x180;
    std::vector<float> fastAdvances_;
    std::vector<float> fastPairs_;
    QHash<char16_t, double> advances_;
    QHash<quint32, double> pairs_;
    QHash<char16_t, double> overhangs_;
    QHash<quint32, RunMetrics> runMetrics_; // (script, character)
    QHash<quint64, float> runPairs_; // (script, character, character); NaN: not one glyph each
    std::vector<Entry> queued_;
    QHash<int, int> returned_; // index -> width Add returned for a queued text
    int widestReported_ = 0;
    int padding_ = -1;
    int exactMeasures_ = 0;
};

} // namespace Orvane::Forms::Controls
