#include "Forms/Controls/dropdown/TextItemWidthBatch.h"

#include "Forms/ControlPaint.h"

#include <QChar>
#include <QGlyphRun>
#include <QTextLayout>

#include <algorithm>
#include <cmath>
#include <limits>

namespace Orvane::Forms::Controls {

namespace {

// Shaping positions are 1/64 pixel; an estimate may miss a text's width by
// less than this without the bound failing.
constexpr double kSlack = 1.0 / 32.0;
// Not a pair adjustment yet (adjustments are multiples of 1/64 pixel).
constexpr float kUnknown = 1.0e9f;

// Scripts shaped glyph by glyph with pair kerning only. CJK stays out: next
// to it digits and punctuation take the CJK font and its own fallback rules,
// so their widths depend on the neighbours.
bool isPlainScript(QChar::Script script)
{
    switch (script) {
    case QChar::Script_Common:
    case QChar::Script_Latin:
    case QChar::Script_Greek:
    case QChar::Script_Cyrillic:
        return true;
    default:
        return false;
    }
}

// Where the CJK blocks (and their punctuation and full-width forms) begin.
constexpr char16_t kFirstCjk = 0x2E80;

// Scripts of the runs a CJK text is estimated in: each shapes character by
// character with pair kerning at most.
bool isCjkRunScript(QChar::Script script)
{
    switch (script) {
    case QChar::Script_Common:
    case QChar::Script_Latin:
    case QChar::Script_Greek:
    case QChar::Script_Cyrillic:
    case QChar::Script_Han:
    case QChar::Script_Hiragana:
    case QChar::Script_Katakana:
        return true;
    default:
        return false;
    }
}

bool isHanOrKana(QChar::Script script)
{
    return script == QChar::Script_Han || script == QChar::Script_Hiragana || script == QChar::Script_Katakana;
}

// A letter that puts a layout run in a script: digits, spaces and
// punctuation after it join that run.
char16_t runOpener(QChar::Script script)
{
    switch (script) {
    case QChar::Script_Latin:
        return u'x';
    case QChar::Script_Greek:
        return u'\u03B1';
    case QChar::Script_Cyrillic:
        return u'\u0436';
    case QChar::Script_Han:
        return u'\u4E00';
    case QChar::Script_Hiragana:
        return u'\u3042';
    case QChar::Script_Katakana:
        return u'\u30A2';
    default:
        return 0;
    }
}

// The characters the estimate cannot vouch for in any script.
bool isUnsafeCharacter(QChar c)
{
    if (c.unicode() < 0x20 || c.isSurrogate() || c.isMark() || c.isNonCharacter())
        return true;
    // Variation selectors, joiners, bidirectional controls and the like.
    if (c.category() == QChar::Other_Format || c.category() == QChar::Other_Control)
        return true;
    const QChar::Direction d = c.direction();
    return d == QChar::DirR || d == QChar::DirAL || d == QChar::DirRLE || d == QChar::DirRLO || d == QChar::DirRLI
        || d == QChar::DirAN;
}

// Standard ligatures (ff, fi, fl, ffi...) join more than a pair.
bool startsLigature(QChar previous, QChar c)
{
    return (previous == QLatin1Char('f') || previous == QChar(0x017F)) && c.isLetter();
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
    : font_(font), metrics_(font), fastAdvances_(kFastAdvances, -1.0f)
{
}

bool TextItemWidthBatch::IsPlainText(const QString& text)
{
    if (text.isEmpty() || text.front().isSpace() || text.back().isSpace())
        return false;
    QChar previous;
    for (QChar c : text) {
        // Printable ASCII is plain; only ligatures need a look.
        if (c.unicode() >= 0x20 && c.unicode() < 0x7f) {
            if (previous == QLatin1Char('f') && c.isLetter())
                return false;
            previous = c;
            continue;
        }
        if (startsLigature(previous, c))
            return false;
        previous = c;
        if (isUnsafeCharacter(c))
            return false;
        if (c.unicode() >= kFirstCjk || !isPlainScript(c.script()))
            return false;
    }
    return true;
}

bool TextItemWidthBatch::IsCjkText(const QString& text)
{
    if (text.isEmpty() || text.front().isSpace() || text.back().isSpace())
        return false;
    bool cjk = false;
    QChar previous;
    for (QChar c : text) {
        if (startsLigature(previous, c) || isUnsafeCharacter(c))
            return false;
        previous = c;
        const QChar::Script script = c.script();
        if (!isCjkRunScript(script))
            return false;
        cjk = cjk || isHanOrKana(script) || c.unicode() >= kFirstCjk;
    }
    return cjk;
}

const TextItemWidthBatch::RunMetrics& TextItemWidthBatch::runMetrics(QChar::Script script, char16_t c)
{
    const quint32 key = (quint32(script) << 16) | c;
    auto it = runMetrics_.constFind(key);
    if (it != runMetrics_.constEnd())
        return *it;
    // The character after a letter of the run's script, unless it opens the
    // run itself; the advance is the cursor step over it, the overhang what
    // the line's width keeps beyond its last cursor.
    QString probe;
    if (QChar(c).script() != script && script != QChar::Script_Common)
        probe += QChar(runOpener(script));
    probe += QChar(c);
    const ProbeLayout layout(probe, font_);
    const int at = probe.size() - 1;
    const double end = layout.x(at + 1);
    RunMetrics m;
    m.advance = static_cast<float>(end - layout.x(at));
    m.overhang = static_cast<float>(std::max(0.0, layout.line.naturalTextWidth() - end));
    m.valid = layout.glyphPerCharacter();
    return *runMetrics_.insert(key, m);
}

float TextItemWidthBatch::runPairAdjustment(QChar::Script script, char16_t a, char16_t b)
{
    const quint64 key = (quint64(script) << 32) | (quint64(a) << 16) | b;
    auto it = runPairs_.constFind(key);
    if (it != runPairs_.constEnd())
        return *it;
    QString probe;
    if (QChar(a).script() != script && script != QChar::Script_Common)
        probe += QChar(runOpener(script));
    probe += QChar(a);
    probe += QChar(b);
    const ProbeLayout layout(probe, font_);
    const int at = probe.size() - 2;
    float k = std::numeric_limits<float>::quiet_NaN();
    if (layout.glyphPerCharacter()) {
        k = static_cast<float>(layout.x(at + 2) - layout.x(at) - runMetrics(script, a).advance
            - runMetrics(script, b).advance);
    }
    runPairs_.insert(key, k);
    return k;
}

bool TextItemWidthBatch::cjkEstimate(const QString& text, double& width)
{
    // Digits, spaces and punctuation join the run before them; those before
    // the first letter join its run.
    QChar::Script run = QChar::Script_Common;
    for (QChar c : text) {
        if (c.script() > QChar::Script_Common) {
            run = c.script();
            break;
        }
    }
    width = 0.0;
    QChar::Script previousRun = QChar::Script_Common;
    char16_t previous = 0;
    for (QChar c : text) {
        const QChar::Script script = c.script();
        if (script > QChar::Script_Common)
            run = script;
        const char16_t u = c.unicode();
        const RunMetrics& m = runMetrics(run, u);
        if (!m.valid)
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

double TextItemWidthBatch::advance(char16_t c)
{
    if (c < kFastAdvances) {
        float& a = fastAdvances_[c];
        if (a < 0.0f)
            a = static_cast<float>(metrics_.horizontalAdvance(QChar(c)));
        return a;
    }
    auto it = advances_.constFind(c);
    if (it != advances_.constEnd())
        return *it;
    const double a = metrics_.horizontalAdvance(QChar(c));
    advances_.insert(c, a);
    return a;
}

double TextItemWidthBatch::pairAdjustment(char16_t a, char16_t b)
{
    if (a < kFastPairs && b < kFastPairs) {
        if (fastPairs_.empty())
            fastPairs_.assign(kFastPairs * kFastPairs, kUnknown);
        float& k = fastPairs_[a * kFastPairs + b];
        if (k == kUnknown) {
            const QChar pair[2] = { QChar(a), QChar(b) };
            k = static_cast<float>(metrics_.horizontalAdvance(QString(pair, 2)) - advance(a) - advance(b));
        }
        return k;
    }
    const quint32 key = (quint32(a) << 16) | b;
    auto it = pairs_.constFind(key);
    if (it != pairs_.constEnd())
        return *it;
    const QChar pair[2] = { QChar(a), QChar(b) };
    const double k = metrics_.horizontalAdvance(QString(pair, 2)) - advance(a) - advance(b);
    pairs_.insert(key, k);
    return k;
}

double TextItemWidthBatch::rightOverhang(char16_t c)
{
    auto it = overhangs_.constFind(c);
    if (it != overhangs_.constEnd())
        return *it;
    const double o = std::max(0.0, -metrics_.rightBearing(QChar(c)));
    overhangs_.insert(c, o);
    return o;
}

double TextItemWidthBatch::estimate(const QString& text)
{
    double width = 0.0;
    char16_t previous = 0;
    for (QChar c : text) {
        const char16_t u = c.unicode();
        width += advance(u);
        if (previous)
            width += pairAdjustment(previous, u);
        previous = u;
    }
    // A line keeps the ink of a last glyph that reaches past its advance.
    if (previous)
        width += rightOverhang(previous);
    return width;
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
        padding_ = std::max(0, exact(probe) - static_cast<int>(std::ceil(this->estimate(probe))));
    }
    return static_cast<int>(std::ceil(estimate + kSlack)) + padding_;
}

int TextItemWidthBatch::Add(int index, const QString& text)
{
    double e = 0.0;
    if (IsPlainText(text)) {
        e = estimate(text);
    } else if (!IsCjkText(text) || !cjkEstimate(text, e)) {
        returned_.remove(index);
        return exact(text);
    }
    queued_.push_back(Entry { index, e, text });
    const int width = upperBound(e);
    returned_.insert(index, width);
    return width;
}

void TextItemWidthBatch::Report(int index, int width)
{
    auto it = returned_.find(index);
    if (it != returned_.end()) {
        if (*it == width)
            return; // still the queued text's own width
        returned_.erase(it);
    }
    widestReported_ = std::max(widestReported_, width);
}

int TextItemWidthBatch::MaxWidth()
{
    int best = widestReported_;
    std::vector<const Entry*> order;
    order.reserve(queued_.size());
    for (const Entry& e : queued_)
        if (returned_.contains(e.index))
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
