#include "Forms/Controls/dropdown/TextItemWidthBatch.h"

#include "Forms/ControlPaint.h"

#include <QChar>
#include <QFontInfo>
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

TextItemWidthBatch::TextItemWidthBatch(const QFont& font)
    : font_(font), estimates_(!hasTextTransforms(font)), metrics_(metricsFor(font))
{
    static const std::unique_ptr<quint8[]> classes = [] {
        auto table = std::make_unique<quint8[]>(0x10000);
        std::fill_n(table.get(), 0x10000, quint8(kUnclassified));
        return table;
    }();
    classes_ = classes.get();
}

std::shared_ptr<TextItemWidthBatch::FontMetrics> TextItemWidthBatch::metricsFor(const QFont& font)
{
    // The font as it resolves: family, size and style.
    const QFontInfo info(font);
    const QString key = font.key() + QLatin1Char('|') + info.family() + QLatin1Char('|')
        + QString::number(info.pixelSize()) + QLatin1Char('|') + QString::number(info.pointSizeF());
    static QList<std::pair<QString, std::shared_ptr<FontMetrics>>> recent;
    for (qsizetype i = 0; i < recent.size(); ++i) {
        if (recent.at(i).first == key) {
            recent.move(i, 0);
            return recent.first().second;
        }
    }
    constexpr qsizetype kKept = 4;
    if (recent.size() >= kKept)
        recent.removeLast();
    recent.prepend({ key, std::make_shared<FontMetrics>() });
    return recent.first().second;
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
    std::unique_ptr<RunMetrics[]>& page = metrics_->pages[run * 256 + (c >> 8)];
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

float TextItemWidthBatch::probePair(int run, char16_t a, char16_t b)
{
    QString probe;
    if ((characterClass(a) & kRunScriptMask) != run && run != 0)
        probe += QChar(kRunOpeners[run]);
    probe += QChar(a);
    probe += QChar(b);
    const ProbeLayout layout(probe, font_);
    const int at = probe.size() - 2;
    if (!layout.glyphPerCharacter())
        return std::numeric_limits<float>::quiet_NaN();
    return static_cast<float>(
        layout.x(at + 2) - layout.x(at) - runMetrics(run, a).advance - runMetrics(run, b).advance);
}

float TextItemWidthBatch::runPairAdjustment(int run, char16_t a, char16_t b)
{
    // ASCII pairs, the most common by far, from a table per run.
    if (a < kAsciiPairs && b < kAsciiPairs) {
        std::unique_ptr<float[]>& table = metrics_->asciiPairs[size_t(run)];
        if (!table) {
            table = std::make_unique<float[]>(kAsciiPairs * kAsciiPairs);
            std::fill_n(table.get(), kAsciiPairs * kAsciiPairs, kUnknownPair);
        }
        float& k = table[a * kAsciiPairs + b];
        if (k == kUnknownPair)
            k = probePair(run, a, b);
        return k;
    }
    // Never 0: the run is stored one up.
    const quint64 key = (quint64(run + 1) << 32) | (quint64(a) << 16) | b;
    PairSlot& slot = metrics_->pairSlots[(key * 0x9E3779B97F4A7C15ull) >> (64 - kPairSlotBits)];
    if (slot.key == key)
        return slot.adjustment;
    auto it = metrics_->pairs.constFind(key);
    float k = 0.0f;
    if (it != metrics_->pairs.constEnd()) {
        k = *it;
    } else {
        k = probePair(run, a, b);
        metrics_->pairs.insert(key, k);
    }
    slot.key = key;
    slot.adjustment = k;
    return k;
}

bool TextItemWidthBatch::runEstimate(const QString& text, double& width)
{
    const qsizetype n = text.size();
    if (!estimates_ || n == 0)
        return false;
    const char16_t* s = reinterpret_cast<const char16_t*>(text.utf16());
    if (QChar::isSpace(s[0]) || QChar::isSpace(s[n - 1]))
        return false;

    // Rows of a list often begin alike (numbered or sorted names): the
    // steps over the beginning this text shares with the last one are taken
    // over, when they decided the first run already.
    qsizetype from = 0;
    const qsizetype shared = std::min<qsizetype>(n, stepCount_);
    while (from < shared && s[from] == lastText_[size_t(from)])
        ++from;
    if (lastFirstScripted_ < 0 || from <= lastFirstScripted_)
        from = 0;
    if (steps_.size() < size_t(n))
        steps_.resize(size_t(n));
    stepCount_ = from;
    lastText_.assign(s, size_t(n));

    int run = 0;
    double w = 0.0;
    int previousRun = -1;
    char16_t previous = 0;
    if (from > 0) {
        run = steps_[size_t(from - 1)].run;
        w = steps_[size_t(from - 1)].width;
        previous = s[from - 1];
        previousRun = run;
    } else {
        // Digits, spaces and punctuation join the run before them; those
        // before the first letter join its run.
        lastFirstScripted_ = -1;
        for (qsizetype i = 0; i < n; ++i) {
            const quint8 cls = characterClass(s[i]);
            if (cls == kRejected)
                return false;
            if (cls & kRunScriptMask) {
                run = cls & kRunScriptMask;
                lastFirstScripted_ = i;
                break;
            }
        }
    }
    // The loop every text of a long list goes through: tables only, the
    // layouts happen once per character or pair and font.
    FontMetrics& fm = *metrics_;
    for (qsizetype i = from; i < n; ++i) {
        const char16_t u = s[i];
        const quint8 cls = characterClass(u);
        if (cls == kRejected || startsLigature(previous, cls))
            return false;
        if (const int script = cls & kRunScriptMask)
            run = script;
        const RunMetrics* page = fm.pages[size_t(run * 256 + (u >> 8))].get();
        const RunMetrics* m = page ? &page[u & 0xFF] : nullptr;
        if (!m || m->state == RunMetrics::Unknown)
            m = &probeRunMetrics(run, u);
        if (m->state != RunMetrics::Valid)
            return false;
        w += m->advance;
        // Runs are shaped apart: no adjustment across a run boundary.
        if (run == previousRun) {
            float k = kUnknownPair;
            if ((u | previous) < kAsciiPairs) {
                if (const float* table = fm.asciiPairs[size_t(run)].get())
                    k = table[previous * kAsciiPairs + u];
            }
            if (k == kUnknownPair)
                k = runPairAdjustment(run, previous, u);
            if (std::isnan(k))
                return false;
            w += k;
        }
        steps_[size_t(i)] = Step { w, quint8(run) };
        stepCount_ = i + 1;
        previous = u;
        previousRun = run;
    }
    width = w + runMetrics(run, previous).overhang;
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
    int& padding = metrics_->padding;
    if (padding < 0) {
        // What the item measure adds round the text itself.
        const QString probe = QStringLiteral("x");
        double width = 0.0;
        runEstimate(probe, width);
        padding = std::max(0, exact(probe) - static_cast<int>(std::ceil(width)));
    }
    // Widths are multiples of 1/64 pixel: the widest one within the slack,
    // rounded up to a whole pixel (in integers: this runs for every row).
    const double units = (estimate + kSlack) * 64.0;
    const qint64 q = units >= 0.0 ? static_cast<qint64>(units) : static_cast<qint64>(std::floor(units));
    const qint64 pixels = q >= 0 ? (q + 63) / 64 : -((-q) / 64);
    return static_cast<int>(pixels) + padding;
}

int TextItemWidthBatch::Add(int index, const QString& text)
{
    commitPending();
    double e = 0.0;
    if (!runEstimate(text, e)) {
        setReturnedWidth(index, kNoWidth);
        lastExact_ = { index, exact(text) };
        return lastExact_.second;
    }
    const int width = upperBound(e);
    setReturnedWidth(index, width);
    if (textOf_)
        pending_ = Entry { index, e, width, QString() };
    else
        queued_.push_back(Entry { index, e, width, text });
    return width;
}

void TextItemWidthBatch::commitPending()
{
    if (!pending_)
        return;
    // A text whose bound is below what another text surely reaches can
    // never be the widest: it is not kept.
    const int bound = pending_->bound;
    if (bound >= surelyReached_)
        queued_.push_back(*pending_);
    surelyReached_ = std::max(surelyReached_, bound - 1);
    pending_.reset();
}

void TextItemWidthBatch::Report(int index, int width)
{
    if (const int* returned = returnedWidth(index)) {
        if (*returned == width) {
            if (pending_ && pending_->index == index)
                commitPending();
            return; // still the queued text's own width
        }
        setReturnedWidth(index, kNoWidth);
    }
    if (pending_ && pending_->index == index)
        pending_.reset();
    if (lastExact_ != std::pair { index, width })
        ++foreignReports_;
    widestReported_ = std::max(widestReported_, width);
}

void TextItemWidthBatch::SetTextSource(std::function<QString(int)> textOf)
{
    textOf_ = std::move(textOf);
}

int TextItemWidthBatch::MaxWidth()
{
    commitPending();
    int best = widestReported_;
    auto textOf = [this](const Entry& e) { return textOf_ ? textOf_(e.index) : e.text; };
    // Widest estimate first (a heap: only the few widest are ever taken);
    // stop once no remaining text can be wider.
    std::vector<std::pair<double, qsizetype>> order;
    order.reserve(queued_.size());
    for (qsizetype i = 0; i < qsizetype(queued_.size()); ++i)
        if (returnedWidth(queued_[size_t(i)].index))
            order.emplace_back(queued_[size_t(i)].estimate, -i);
    std::make_heap(order.begin(), order.end());
    bool trusted = true;
    while (!order.empty()) {
        std::pop_heap(order.begin(), order.end());
        const Entry& e = queued_[size_t(-order.back().second)];
        order.pop_back();
        const int bound = e.bound;
        if (trusted && bound <= best)
            break;
        const int width = exact(textOf(e));
        trusted = trusted && width <= bound;
        best = std::max(best, width);
    }
    // A text wider than its bound means the estimates do not hold for this
    // font: then every text is measured, also those not kept.
    if (!trusted && textOf_) {
        for (size_t i = 0; i < returnedByIndex_.size(); ++i)
            if (returnedByIndex_[i] != kNoWidth)
                best = std::max(best, exact(textOf_(int(i))));
        for (auto it = returned_.cbegin(); it != returned_.cend(); ++it)
            best = std::max(best, exact(textOf_(it.key())));
    }
    return best;
}

void TextItemWidthBatch::Reserve(int count)
{
    if (count > 0)
        queued_.reserve(size_t(count));
}

} // namespace Orvane::Forms::Controls
