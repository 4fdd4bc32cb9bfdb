#include "Forms/Controls/dropdown/TextItemWidthBatch.h"

#include "Forms/ControlPaint.h"

#include <QChar>

#include <algorithm>
#include <cmath>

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
        // Standard ligatures (ff, fi, fl, ffi...) join more than a pair.
        if ((previous == QLatin1Char('f') || previous == QChar(0x017F)) && c.isLetter())
            return false;
        previous = c;
        if (c.unicode() < 0x20 || c.isSurrogate() || c.isMark() || c.isNonCharacter())
            return false;
        // Variation selectors, joiners, bidirectional controls and the like.
        if (c.category() == QChar::Other_Format || c.category() == QChar::Other_Control)
            return false;
        const QChar::Direction d = c.direction();
        if (d == QChar::DirR || d == QChar::DirAL || d == QChar::DirRLE || d == QChar::DirRLO || d == QChar::DirRLI
            || d == QChar::DirAN)
            return false;
        if (c.unicode() >= kFirstCjk || !isPlainScript(c.script()))
            return false;
    }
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
    if (!IsPlainText(text)) {
        returned_.remove(index);
        return exact(text);
    }
    const double e = estimate(text);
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
    // Widest estimate first; stop once no remaining text can be wider.
    for (const Entry* e : order) {
        if (upperBound(e->estimate) <= best)
            break;
        best = std::max(best, exact(e->text));
    }
    return best;
}

} // namespace Orvane::Forms::Controls
