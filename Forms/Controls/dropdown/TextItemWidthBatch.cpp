#include "Forms/Controls/dropdown/TextItemWidthBatch.h"

#include "Forms/ControlPaint.h"

#include <QChar>
#include <QGlyphRun>
#include <QTextLayout>
#include <QVarLengthArray>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>

namespace Orvane::Forms::Controls {

namespace {

// An estimate adds up the layout's own cursor steps, so it lands on the 1/64
// pixel grid with the width itself; this only absorbs rounding.
constexpr double kSlack = 1.0 / 128.0;

// Scripts of the runs a text is estimated in: each shapes character by
// character with pair kerning at most.
constexpr QChar::Script kRunScripts[] = { QChar::Script_Common, QChar::Script_Latin, QChar::Script_Greek,
    QChar::Script_Cyrillic, QChar::Script_Han, QChar::Script_Hiragana, QChar::Script_Katakana };
// A letter that puts a layout run in a script: digits, spaces and
// punctuation after it join that run.
constexpr char16_t kRunOpeners[] = { 0, u'x', u'\u03B1', u'\u0436', u'\u4E00', u'\u3042', u'\u30A2' };

// A character's class for the estimate: its run script and flags.
enum : quint8 {
    kRunScriptMask = 0x07,
    kLetter = 0x10,
    kRejected = 0x80, // not estimated
    kUnclassified = 0xFF,
};

// The characters the estimate cannot vouch for in any script.
bool isUnsafeCharacter(QChar c)
{
    if (c.unicode() < 0x20 || c.isSurrogate() || c.isMark() || c.isNonCharacter())
        return true;
    // Variation selectors, joiners, bidirectional controls and the like.
    if (c.category() == QChar::Other_Format || c.category() == QChar::Other_Control)
        return true;
    // Half-width voiced sound marks combine with the kana before them.
    if (c.unicode() == 0xFF9E || c.unicode() == 0xFF9F)
        return true;
    const QChar::Direction d = c.direction();
    return d == QChar::DirR || d == QChar::DirAL || d == QChar::DirRLE || d == QChar::DirRLO || d == QChar::DirRLI
        || d == QChar::DirAN;
}

// Standard ligatures (ff, fi, fl, ffi...) join more than a pair.
bool startsLigature(char16_t previous, quint8 cls)
{
    return (previous == u'f' || previous == 0x017F) && (cls & kLetter);
}

// Spacing and case changes the per-character steps do not follow.
bool hasTextTransforms(const QFont& font)
{
    return font.letterSpacing() != 0.0 || font.wordSpacing() != 0.0 || font.capitalization() != QFont::MixedCase;
}

// A one-line layout of a probe text, as the item measure lays out a text.
struct ProbeLayout {
    ProbeLayout(const QString& text, const QFont& font) : layout(text, font)
    {
        QTextOption option;
        option.setWrapMode(QTextOption::NoWrap);
        layout.setTextOption(option);
        layout.beginLayout();
        line = layout.createLine();
        line.setLineWidth(1.0e6);
        layout.endLayout();
    }
    // Whether every character got a glyph of its own (no ligature, no
    // decomposition).
    bool glyphPerCharacter() const
    {
        qsizetype glyphs = 0;
        for (const QGlyphRun& run : layout.glyphRuns())
            glyphs += run.glyphIndexes().size();
        return glyphs == layout.text().size();
    }
    double x(int cursor) const { return line.cursorToX(cursor); }

    QTextLayout layout;
    QTextLine line;
};

} // namespace

TextItemWidthBatch::TextItemWidthBatch(const QFont& font) : font_(font), estimates_(!hasTextTransforms(font))
{
}

quint8 TextItemWidthBatch::classify(char16_t u)
{
    static_assert(std::size(kRunScripts) == kRunScriptCount && std::size(kRunOpeners) == kRunScriptCount);
    const QChar c(u);
    if (isUnsafeCharacter(c))
        return kRejected;
    const QChar::Script script = c.script();
    for (int k = 0; k < kRunScriptCount; ++k) {
        if (kRunScripts[k] == script) {
            quint8 cls = quint8(k);
            if (c.isLetter())
                cls |= kLetter;
            return cls;
        }
    }
    return kRejected;
}

bool TextItemWidthBatch::CanEstimate(const QString& text)
{
    if (text.isEmpty() || text.front().isSpace() || text.back().isSpace())
        return false;
    char16_t previous = 0;
    for (QChar c : text) {
        const quint8 cls = classify(c.unicode());
        if (cls == kRejected || startsLigature(previous, cls))
            return false;
        previous = c.unicode();
    }
    return true;
}

const TextItemWidthBatch::RunMetrics& TextItemWidthBatch::probeRunMetrics(int run, char16_t c)
{
    std::unique_ptr<RunMetrics[]>& page = metricPages_[run * 256 + (c >> 8)];
    if (!page)
        page = std::make_unique<RunMetrics[]>(256);
    RunMetrics& m = page[c & 0xFF];
    if (m.state != RunMetrics::Unknown)
        return m;
    // The character after a letter of the run's script, unless it opens the
    // run itself; the advance is the cursor step over it, the overhang what
    // the line's width keeps beyond its last cursor.
    QString probe;
    if ((characterClass(c) & kRunScriptMask) != run && run != 0)
        probe += QChar(kRunOpeners[run]);
    probe += QChar(c);
    const ProbeLayout layout(probe, font_);
    const int at = probe.size() - 1;
    const double end = layout.x(at + 1);
    m.advance = static_cast<float>(end - layout.x(at));
    m.overhang = static_cast<float>(std::max(0.0, layout.line.naturalTextWidth() - end));
    m.state = layout.glyphPerCharacter() ? RunMetrics::Valid : RunMetrics::Invalid;
    return m;
}

float TextItemWidthBatch::runPairAdjustment(int run, char16_t a, char16_t b)
{
    // Never 0: the run is stored one up.
    const quint64 key = (quint64(run + 1) << 32) | (quint64(a) << 16) | b;
    PairSlot& slot = pairSlots_[(key * 0x9E3779B97F4A7C15ull) >> (64 - kPairSlotBits)];
    if (slot.key == key)
        return slot.adjustment;
    auto it = runPairs_.constFind(key);
    float k = 0.0f;
    if (it != runPairs_.constEnd()) {
        k = *it;
    } else {
        QString probe;
        if ((characterClass(a) & kRunScriptMask) != run && run != 0)
            probe += QChar(kRunOpeners[run]);
        probe += QChar(a);
        probe += QChar(b);
        const ProbeLayout layout(probe, font_);
        const int at = probe.size() - 2;
        k = std::numeric_limits<float>::quiet_NaN();
        if (layout.glyphPerCharacter()) {
            k = static_cast<float>(
                layout.x(at + 2) - layout.x(at) - runMetrics(run, a).advance - runMetrics(run, b).advance);
        }
        runPairs_.insert(key, k);
    }
    slot.key = key;
    slot.adjustment = k;
    return k;
}

bool TextItemWidthBatch::runEstimate(const QString& text, double& width)
{
    if (!estimates_ || text.isEmpty() || text.front().isSpace() || text.back().isSpace())
        return false;
    if (!classes_) {
        classes_ = std::make_unique<quint8[]>(0x10000);
        std::fill_n(classes_.get(), 0x10000, quint8(kUnclassified));
        pairSlots_.resize(size_t(1) << kPairSlotBits);
    }
    QVarLengthArray<quint8, 64> classes(text.size());
    // Digits, spaces and punctuation join the run before them; those before
    // the first letter join its run.
    int run = -1;
    char16_t previous = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t u = text.at(i).unicode();
        const quint8 cls = characterClass(u);
        if (cls == kRejected || startsLigature(previous, cls))
            return false;
        classes[i] = cls;
        if (run < 0 && (cls & kRunScriptMask))
            run = cls & kRunScriptMask;
        previous = u;
    }
    run = std::max(run, 0);
    width = 0.0;
    int previousRun = 0;
    previous = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t u = text.at(i).unicode();
        if (const int script = classes[i] & kRunScriptMask)
            run = script;
        const RunMetrics& m = runMetrics(run, u);
        if (m.state != RunMetrics::Valid)
            return false;
        width += m.advance;
        // Runs are shaped apart: no adjustment across a run boundary.
        if (previous && run == previousRun) {
            const float k = runPairAdjustment(run, previous, u);
            if (std::isnan(k))
                return false;
            width += k;
        }
        previous = u;
        previousRun = run;
    }
    width += runMetrics(run, previous).overhang;
    return true;
}

int* TextItemWidthBatch::returnedWidth(int index)
{
    if (index >= 0 && index < kIndexedRows) {
        if (size_t(index) >= returnedByIndex_.size())
            return nullptr;
        int& w = returnedByIndex_[size_t(index)];
        return w == kNoWidth ? nullptr : &w;
    }
    auto it = returned_.find(index);
    return it == returned_.end() ? nullptr : &*it;
}

void TextItemWidthBatch::setReturnedWidth(int index, int width)
{
    if (index >= 0 && index < kIndexedRows) {
        if (size_t(index) >= returnedByIndex_.size())
            returnedByIndex_.resize(std::max(size_t(index) + 1, 2 * returnedByIndex_.size()), kNoWidth);
        returnedByIndex_[size_t(index)] = width;
    } else if (width == kNoWidth) {
        returned_.remove(index);
    } else {
        setReturnedWidth(index, width);
    }
}

int TextItemWidthBatch::exact(const QString& text)
{
    ++exactMeasures_;
    return ControlPaint::MeasureTextItem(text, font_).width();
}

int TextItemWidthBatch::upperBound(double estimate)
{
    if (padding_ < 0) {
        // What the item measure adds round the text itself.
        const QString probe = QStringLiteral("x");
        double width = 0.0;
        runEstimate(probe, width);
        padding_ = std::max(0, exact(probe) - static_cast<int>(std::ceil(width)));
    }
    // Widths are multiples of 1/64 pixel: the widest one within the slack.
    return static_cast<int>(std::ceil(std::floor((estimate + kSlack) * 64.0) / 64.0)) + padding_;
}

int TextItemWidthBatch::Add(int index, const QString& text)
{
    double e = 0.0;
    if (!runEstimate(text, e)) {
        setReturnedWidth(index, kNoWidth);
        lastExact_ = { index, exact(text) };
        return lastExact_.second;
    }
    queued_.push_back(Entry { index, e, text });
    const int width = upperBound(e);
    setReturnedWidth(index, width);
    return width;
}

void TextItemWidthBatch::Report(int index, int width)
{
    if (const int* returned = returnedWidth(index)) {
        if (*returned == width)
            return; // still the queued text's own width
        setReturnedWidth(index, kNoWidth);
    }
    if (lastExact_ != std::pair { index, width })
        ++foreignReports_;
    widestReported_ = std::max(widestReported_, width);
}

int TextItemWidthBatch::MaxWidth()
{
    int best = widestReported_;
    std::vector<const Entry*> order;
    order.reserve(queued_.size());
    for (const Entry& e : queued_)
        if (returnedWidth(e.index))
            order.push_back(&e);
    std::stable_sort(
        order.begin(), order.end(), [](const Entry* a, const Entry* b) { return a->estimate > b->estimate; });
    // Widest estimate first; stop once no remaining text can be wider. A
    // text wider than its bound means the estimates do not hold for this
    // font: then every remaining text is measured.
    bool trusted = true;
    for (const Entry* e : order) {
        const int bound = upperBound(e->estimate);
        if (trusted && bound <= best)
            break;
        const int width = exact(e->text);
        trusted = trusted && width <= bound;
        best = std::max(best, width);
    }
    return best;
}

} // namespace Orvane::Forms::Controls
