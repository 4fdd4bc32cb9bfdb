#pragma once

#include <QChar>
#include <QFont>
#include <QHash>
#include <QString>

#include <array>
#include <climits>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Orvane::Forms::Controls {

// The widest of many single-line text items, as ControlPaint::MeasureTextItem
// measures each of them, without laying out every text.
//
// A list drop-down sizes itself to its widest row; measuring 10,000 rows one
// by one costs a full text layout each. Here a text is first estimated the
// way a line shapes it: split into script runs as the layout splits it
// (digits, spaces and punctuation join the run before them, or the first
// run), each character's advance and each pair's adjustment (kerning) taken
// from a small layout in a run of the same script and cached, plus the ink
// overhang of the last glyph. So a digit next to kana gets the CJK font's
// advance and a digit next to Latin the primary font's. Then only the texts
// that can still be the widest are measured exactly, widest estimate first.
//
// Latin, Greek, Cyrillic, Han, kana, CJK punctuation and full-width forms are
// estimated. Texts the estimate cannot vouch for (ligatures, combining marks,
// right-to-left or complex scripts, control characters, surrogates, edge
// spaces, fonts with letter spacing or a case change) are always measured
// exactly. Should an exact measure ever come out wider than its estimate
// allowed, the estimates are distrusted and every remaining text is measured.
// The result is the exact maximum of the MeasureTextItem widths for fonts
// that shape such texts with pair kerning, as user-interface fonts do.
class TextItemWidthBatch {
public:
    explicit TextItemWidthBatch(const QFont& font);

    // Queues a text and returns a width to report for it now: the estimate
    // for a text it can estimate (at most a pixel over the exact width), the
    // exact width for any other.
    int Add(int index, const QString& text);
    // The width finally reported for an index (after any handler changed
    // it). A width other than the one Add returned is taken as it is.
    void Report(int index, int width);
    // The widest reported width, with queued texts measured exactly where it
    // matters; 0 when nothing was added or reported.
    int MaxWidth();
    // Room for `count` texts, when their number is known ahead.
    void Reserve(int count);
    // Where the batch finds the text of an index again when it needs it.
    // With a source, only the texts that can still be the widest are kept
    // (as indexes), so that a long list costs no copy of every text.
    void SetTextSource(std::function<QString(int)> textOf);

    // How many texts were measured exactly (for tests and benchmarks).
    int ExactMeasures() const { return exactMeasures_; }
    // How many reported widths were not the ones Add returned (a handler's
    // or a subclass's own).
    int ForeignReports() const { return foreignReports_; }
    const QFont& Font() const { return font_; }

    // Whether a text is of the characters an estimate can vouch for (in a
    // font without letter spacing or case change).
    static bool CanEstimate(const QString& text);

private:
    // Han, kana, Latin, Greek, Cyrillic and the common characters.
    static constexpr int kRunScriptCount = 7;
    struct Entry {
        int index;
        double estimate;
        int bound; // upperBound(estimate)
        QString text;
    };
    // Advance and ink overhang of a character in a run of a script.
    struct RunMetrics {
        float advance = 0.0f;
        float overhang = 0.0f;
        enum : quint8 { Unknown, Valid, Invalid } state = Unknown;
    };
    struct PairSlot {
        quint64 key = 0;
        float adjustment = 0.0f;
    };
    static quint8 classify(char16_t c);
    quint8 characterClass(char16_t c)
    {
        quint8& cls = classes_[c];
        if (cls == 0xFF)
            cls = classify(c);
        return cls;
    }
    // Runs are numbered by their index in the run scripts.
    const RunMetrics& runMetrics(int run, char16_t c)
    {
        const RunMetrics* page = metrics_->pages[run * 256 + (c >> 8)].get();
        if (page && page[c & 0xFF].state != RunMetrics::Unknown)
            return page[c & 0xFF];
        return probeRunMetrics(run, c);
    }
    const RunMetrics& probeRunMetrics(int run, char16_t c);
    // The adjustment between two characters in a run (NaN: not one glyph each).
    float runPairAdjustment(int run, char16_t a, char16_t b);
    float probePair(int run, char16_t a, char16_t b);
    // The width of a text as a line lays it out; false when the text cannot
    // be estimated or a piece of it did not lay out glyph for character.
    bool runEstimate(const QString& text, double& width);
    int upperBound(double estimate);
    int exact(const QString& text);
    // index -> width Add returned for a queued text; rows in a vector
    int* returnedWidth(int index);
    void setReturnedWidth(int index, int width);
    // The text added last is kept once its width is reported as its own.
    void commitPending();

    // What a font's layouts told: run metrics in pages of 256 characters,
    // pair adjustments (NaN: not one glyph each) in a table for ASCII and a
    // hash with a direct-mapped cache in front for the rest, and the item
    // measure's padding. Shared by the batches of one font: a font lays out
    // the same way every time.
    static constexpr int kPairSlotBits = 12;
    static constexpr int kAsciiPairs = 128;
    static constexpr float kUnknownPair = std::numeric_limits<float>::infinity();
    struct FontMetrics {
        std::array<std::unique_ptr<RunMetrics[]>, kRunScriptCount * 256> pages;
        std::array<std::unique_ptr<float[]>, kRunScriptCount> asciiPairs;
        std::vector<PairSlot> pairSlots = std::vector<PairSlot>(size_t(1) << kPairSlotBits);
        QHash<quint64, float> pairs;
        int padding = -1;
    };
    // The metrics of a font; the few fonts used last are kept.
    static std::shared_ptr<FontMetrics> metricsFor(const QFont& font);

    QFont font_;
    bool estimates_;
    quint8* classes_; // character classes of every font; 0xFF: not classified yet
    std::shared_ptr<FontMetrics> metrics_;
    // The width after each character of the text estimated last, as far as
    // it went, and where its first run was decided.
    struct Step {
        double width;
        quint8 run;
    };
    std::vector<Step> steps_;
    qsizetype stepCount_ = 0; // steps of lastText_ that are valid
    std::u16string lastText_;
    qsizetype lastFirstScripted_ = -1;
    std::vector<Entry> queued_;
    std::optional<Entry> pending_;
    std::function<QString(int)> textOf_;
    int surelyReached_ = INT_MIN; // a width some text has at least
    static constexpr int kNoWidth = INT_MIN;
    static constexpr int kIndexedRows = 1 << 22;
    std::vector<int> returnedByIndex_;
    QHash<int, int> returned_;
    int widestReported_ = 0;
    int exactMeasures_ = 0;
    int foreignReports_ = 0;
    std::pair<int, int> lastExact_ { -1, kNoWidth }; // index and width of the last exact Add
};

} // namespace Orvane::Forms::Controls
