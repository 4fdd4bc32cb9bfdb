#include "Forms/Controls/dropdown/TextItemWidthBatch.h"
#include "Forms/ControlPaint.h"
#include "support/OrvaneTest.h"

#include <QApplication>
#include <QFont>
#include <QRandomGenerator>
#include <QStringList>

#include <algorithm>

using Orvane::Forms::ControlPaint;
using Orvane::Forms::Controls::TextItemWidthBatch;
using Orvane::Test::OrvaneTest;

namespace {

int BruteForceMax(const QStringList& texts, const QFont& font)
{
    int widest = 0;
    for (const QString& text : texts)
        widest = std::max(widest, ControlPaint::MeasureTextItem(text, font).width());
    return widest;
}

int BatchMax(const QStringList& texts, const QFont& font, int* exactMeasures = nullptr)
{
    TextItemWidthBatch batch(font);
    for (int i = 0; i < texts.size(); ++i)
        batch.Report(i, batch.Add(i, texts.at(i)));
    const int widest = batch.MaxWidth();
    if (exactMeasures)
        *exactMeasures = batch.ExactMeasures();
    return widest;
}

// Random texts over an alphabet, up to 24 characters long.
QStringList RandomTexts(int count, quint32 seed, const QString& alphabet)
{
    QRandomGenerator random(seed);
    QStringList texts;
    for (int i = 0; i < count; ++i) {
        QString text;
        const int length = 1 + random.bounded(24);
        for (int k = 0; k < length; ++k)
            text += alphabet.at(random.bounded(alphabet.size()));
        texts << text;
    }
    return texts;
}

} // namespace

TEST_F(OrvaneTest, TextItemWidthBatchFindsTheExactWidestText)
{
    const QStringList alphabets = {
        // Latin letters that kern against each other, with ligature candidates.
        QStringLiteral("AVTWYLPFaeoyrvfil.,-'() 0123456789"),
        // Japanese with digits, punctuation and Latin in between: next to
        // Japanese, digits and punctuation take the CJK font, so texts with
        // Japanese must be measured exactly.
        QString::fromUtf8("AVTWae.,-( 0189配管系統ダクトルートあいう（）・ー、。　"),
    };
    for (const QFont& font : { QApplication::font(), QFont(QStringLiteral("DejaVu Serif"), 12),
             QFont(QStringLiteral("Noto Sans CJK JP"), 9) }) {
        for (const QString& alphabet : alphabets) {
            for (quint32 seed = 1; seed <= 40; ++seed) {
                const QStringList texts = RandomTexts(60, seed, alphabet);
                EXPECT_EQ(BatchMax(texts, font), BruteForceMax(texts, font)) << font.family().toStdString() << seed;
                // Each estimate is a bound, and a tight one.
                TextItemWidthBatch batch(font);
                for (const QString& text : texts) {
                    if (!TextItemWidthBatch::IsPlainText(text))
                        continue;
                    const int exact = ControlPaint::MeasureTextItem(text, font).width();
                    const int estimate = batch.Add(0, text);
                    EXPECT_TRUE(estimate >= exact && estimate <= exact + 1)
                        << font.family().toStdString() << " " << text.toStdString() << " " << estimate << " " << exact;
                }
            }
        }
    }
}

TEST_F(OrvaneTest, TextItemWidthBatchMeasuresTextsItCannotEstimateExactly)
{
    // Each list's widest entry is one the estimate must not be trusted with.
    const QFont font = QApplication::font();
    const QList<QStringList> cases = {
        { QStringLiteral("ab"), QString::fromUtf8("e\u0301e\u0301e\u0301e\u0301e\u0301e\u0301") }, // combining marks
        { QStringLiteral("ab"), QString::fromUtf8("مرحبا بالعالم") }, // right to left
        { QStringLiteral("ab"), QStringLiteral("          x") }, // leading spaces
        { QStringLiteral("ab"), QStringLiteral("a\tb\tc\td") }, // control characters
        { QStringLiteral("ab"), QString::fromUtf8("😀😀😀😀") }, // surrogates
        { QStringLiteral("x"), QString() }, // empty text
    };
    for (const QStringList& texts : cases) {
        EXPECT_FALSE(TextItemWidthBatch::IsPlainText(texts.at(1)));
        EXPECT_EQ(BatchMax(texts, font), BruteForceMax(texts, font)) << texts.at(1).toStdString();
    }
}

TEST_F(OrvaneTest, TextItemWidthBatchMeasuresFewTextsOfALongList)
{
    QStringList texts;
    for (int i = 0; i < 10000; ++i)
        texts << QStringLiteral("Pipe run %1 - level %2%3")
                     .arg(i + 1, 5, 10, QLatin1Char('0'))
                     .arg(i % 12)
                     .arg(i % 7 == 0 ? QStringLiteral(" (riser)") : QString());
    const QFont font = QApplication::font();
    int exactMeasures = 0;
    EXPECT_EQ(BatchMax(texts, font, &exactMeasures), BruteForceMax(texts, font));
    EXPECT_LT(exactMeasures, 100);
}

TEST_F(OrvaneTest, TextItemWidthBatchTakesAHandlersWidthAsItIs)
{
    TextItemWidthBatch batch(QApplication::font());
    const int a = batch.Add(0, QStringLiteral("short"));
    batch.Report(0, a);
    // A handler that widened its row (an icon beside the text).
    const int b = batch.Add(1, QStringLiteral("tiny"));
    batch.Report(1, b + 300);
    // A row measured by other means altogether.
    batch.Report(2, 40);
    EXPECT_EQ(batch.MaxWidth(), b + 300);

    TextItemWidthBatch empty(QApplication::font());
    EXPECT_EQ(empty.MaxWidth(), 0);
}
