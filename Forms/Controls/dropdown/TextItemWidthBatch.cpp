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

bool isPlainScript(QChar::Script script)
{
    switch (script) {
    case QChar::Script_Common:
    case QChar::Script_Latin:
    case QChar::Script_Greek:
    case QChar::Script_Cyrillic:
    case QChar::Script_Han:
    case QChar::Script_Hiragana:
    case QChar::Script_Katakana:
    case QChar::Script_Hangul:
    case QChar::Script_Bopomofo:
        return true;
    default:
        return false;
    }
}

} // namespace

TextItemWidthBatch::TextItemWidthBatch(const QFont& font) : font_(font), metrics_(font) {}

bool TextItemWidthBatch::IsPlainText(const QString& text)
{
    if (text.isEmpty() || text.front().isSpace() || text.back().isSpace())
        return false;
    for (QChar c : text) {
        if (c.unicode() < 0x20 || c.isSurrogate() || c.isMark() || c.isNonCharacter())
            return false;
        // Variation selectors, joiners, bidirectional controls and the like.
        if (c.category() == QChar::Other_Format || c.category() == QChar::Other_Control)
            return false;
        const QChar::Direction d = c.direction();
        if (d == QChar::DirR || d == QChar::DirAL || d == QChar::DirRLE || d == QChar::DirRLO ||
            d == QChar::DirRLI || d == QChar::DirAN)
            return false;
        if (!isPlainScript(c.script()))
            return false;
    }
    return true;
}

double TextItemWidthBatch::advance(char16_t c)
{
    auto it = advances_.constFind(c);
    if (it != advances_.constEnd())
        return *it;
    const double a = metrics_.horizontalAdvance(QChar(c));
    advances_.insert(c, a);
    return a;
}

double TextItemWidthBatch::pairAdjustment(char16_t a, char16_t b)
{
    const quint32 key = (quint32(a) << 16) | b;
    auto it = pairs_.constFind(key);
    if (it != pairs_.constEnd())
        return *it;
    const QChar pair[2] = {QChar(a), QChar(b)};
    const double k = metrics_.horizontalAdvance(QString(pair, 2)) - advance(a) - advance(b);
    pairs_.insert(key, k);
    return k;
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
    queued_.push_back(Entry{index, e, text});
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
    std::stable_sort(order.begin(), order.end(),
                     [](const Entry* a, const Entry* b) { return a->estimate > b->estimate; });
    // Widest estimate first; stop once no remaining text can be wider.
    for (const Entry* e : order) {
        if (upperBound(e->estimate) <= best)
            break;
        best = std::max(best, exact(e->text));
    }
    return best;
}

} // namespace Orvane::Forms::Controls
