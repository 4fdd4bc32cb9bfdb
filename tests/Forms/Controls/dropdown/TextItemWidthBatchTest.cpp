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

// With a text source the batch keeps only the texts that can still be the
// widest; without one it keeps them all.
int BatchMax(const QStringList& texts, const QFont& font, int* exactMeasures = nullptr, bool withSource = false)
{
    TextItemWidthBatch batch(font);
    if (withSource)
        batch.SetTextSource([&texts](int i) { return texts.at(i); });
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

// Whether the width Add returns for an estimated text is a tight bound: at
// least the exact width and at most a pixel more.
void ExpectTightBounds(const QStringList& texts, const QFont& font)
{
    TextItemWidthBatch batch(font);
    for (const QString& text : texts) {
        if (!TextItemWidthBatch::CanEstimate(text))
            continue;
        const int exact = ControlPaint::MeasureTextItem(text, font).width();
        const int estimate = batch.Add(0, text);
        EXPECT_TRUE(estimate >= exact && estimate <= exact + 1)
            << font.family().toStdString() << " " << text.toStdString() << " " << estimate << " " << exact;
    }
}

// The application font, a serif, CJK fonts as the primary font (where a
// digit's font depends on its run), and letter spacing.
const QList<QFont> Fonts()
{
    QFont spaced = QApplication::font();
    spaced.setLetterSpacing(QFont::AbsoluteSpacing, 0.7);
    return { QApplication::font(), QFont(QStringLiteral("DejaVu Serif"), 12),
        QFont(QStringLiteral("Noto Sans CJK JP"), 9), QFont(QStringLiteral("Noto Serif CJK JP"), 11), spaced };
}

} // namespace

TEST_F(OrvaneTest, TextItemWidthBatchFindsTheExactWidestText)
{
    const QStringList alphabets = {
        // Latin letters that kern against each other, with ligature candidates.
        QStringLiteral("AVTWYLPFaeoyrvfil.,-'() 0123456789"),
        // Japanese with digits, punctuation and Latin in between: next to
        // kana, digits and punctuation may take the CJK font.
        QString::fromUtf8("AVTWae.,-( 0189配管系統ダクトルートあいう（）・ー、。　"),
        // Full-width letters, digits and punctuation, half-width kana, Greek
        // and symbols.
        QString::fromUtf8("DNSGPx-/ 05配管ダクトＡＤ０５：（）［］「」〜ｱｲｳﾀﾞ゛％Ωφж№×"),
    };
    for (const QFont& font : Fonts()) {
        for (const QString& alphabet : alphabets) {
            for (quint32 seed = 1; seed <= 40; ++seed) {
                QStringList texts = RandomTexts(60, seed, alphabet);
                const int widest = BruteForceMax(texts, font);
                EXPECT_EQ(BatchMax(texts, font), widest) << font.family().toStdString() << seed;
                ExpectTightBounds(texts, font);
                // Sorted, neighbours share their beginnings (which the
                // estimate takes over from the text before).
                texts.sort();
                EXPECT_EQ(BatchMax(texts, font, nullptr, true), widest) << font.family().toStdString() << seed;
                ExpectTightBounds(texts, font);
            }
        }
    }
}

TEST_F(OrvaneTest, TextItemWidthBatchFindsTheExactWidestJapaneseName)
{
    // Names that differ where the font of digits and punctuation depends on
    // their neighbours, and texts of punctuation and full-width forms only.
    const QList<QStringList> cases = {
        { QString::fromUtf8("配管 DN40（SGP）"), QString::fromUtf8("配管 DN50（SGP）") },
        { QString::fromUtf8("配管ルート 00001 系統9"), QString::fromUtf8("配管ルート 00001 系統10") },
        { QString::fromUtf8("ダクト 1000x500"), QString::fromUtf8("ダクト1000x500。") },
        { QString::fromUtf8("（株）オルヴェイン"), QString::fromUtf8("ＤＮ５０　配管 No.12") },
        { QString::fromUtf8("12配管"), QString::fromUtf8("12ダクト") },
        { QString::fromUtf8("〜。、"), QString::fromUtf8("（１２３）") },
    };
    for (const QFont& font : Fonts()) {
        for (const QStringList& texts : cases) {
            EXPECT_TRUE(TextItemWidthBatch::CanEstimate(texts.back())) << texts.back().toStdString();
            EXPECT_EQ(BatchMax(texts, font), BruteForceMax(texts, font))
                << font.family().toStdString() << " " << texts.back().toStdString();
            ExpectTightBounds(texts, font);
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
        { QString::fromUtf8("配管"),
            QString::fromUtf8("か\u3099き\u3099く\u3099け\u3099こ\u3099") }, // combining voiced marks
        { QString::fromUtf8("配管"), QString::fromUtf8("ｶﾞｷﾞｸﾞｹﾞｺﾞｻﾞｼﾞ") }, // half-width voiced marks
        { QString::fromUtf8("配管"), QString::fromUtf8("　　　　　　配管") }, // leading ideographic spaces
        { QString::fromUtf8("配管"), QString::fromUtf8("葛\uFE00葛\uFE00葛\uFE00葛\uFE00") }, // variation selectors
        { QString::fromUtf8("配管"), QString::fromUtf8("配管\u200D配管\u200D配管") }, // joiners
        { QString::fromUtf8("配管"), QString::fromUtf8("配管 😀😀😀") }, // surrogates
        { QString::fromUtf8("配管"), QString::fromUtf8("배관 경로 배관") }, // another script
    };
    for (const QStringList& texts : cases) {
        EXPECT_FALSE(TextItemWidthBatch::CanEstimate(texts.at(1))) << texts.at(1).toStdString();
        EXPECT_EQ(BatchMax(texts, font), BruteForceMax(texts, font)) << texts.at(1).toStdString();
    }
}

TEST_F(OrvaneTest, TextItemWidthBatchMeasuresFewTextsOfALongList)
{
    QStringList latin;
    QStringList japanese;
    for (int i = 0; i < 10000; ++i) {
        latin << QStringLiteral("Pipe run %1 - level %2%3")
                     .arg(i + 1, 5, 10, QLatin1Char('0'))
                     .arg(i % 12)
                     .arg(i % 7 == 0 ? QStringLiteral(" (riser)") : QString());
        japanese << QString::fromUtf8("配管ルート %1 系統%2%3")
                        .arg(i + 1, 5, 10, QLatin1Char('0'))
                        .arg(i % 12)
                        .arg(i % 7 == 0 ? QString::fromUtf8("（立管）") : QString());
    }
    const QFont font = QApplication::font();
    for (const QStringList& texts : { latin, japanese }) {
        const int widest = BruteForceMax(texts, font);
        for (bool withSource : { false, true }) {
            int exactMeasures = 0;
            EXPECT_EQ(BatchMax(texts, font, &exactMeasures, withSource), widest) << texts.front().toStdString();
            EXPECT_LT(exactMeasures, 100) << texts.front().toStdString();
        }
    }
}

TEST_F(OrvaneTest, TextItemWidthBatchTakesAHandlersWidthAsItIs)
{
    const QStringList texts { QStringLiteral("short"), QStringLiteral("A much longer text"), QStringLiteral("tiny") };
    for (bool withSource : { false, true }) {
        TextItemWidthBatch batch(QApplication::font());
        if (withSource)
            batch.SetTextSource([&texts](int i) { return texts.at(i); });
        const int a = batch.Add(0, texts.at(0));
        batch.Report(0, a);
        // A handler that measured its row otherwise: the long text is not
        // its own width any more.
        batch.Add(1, texts.at(1));
        batch.Report(1, a + 1);
        // One that widened its row (an icon beside the text).
        const int c = batch.Add(2, texts.at(2));
        batch.Report(2, c + 300);
        // A row measured by other means altogether.
        batch.Report(3, 40);
        EXPECT_EQ(batch.MaxWidth(), c + 300) << withSource;
        EXPECT_EQ(batch.ForeignReports(), 3) << withSource;
    }

    TextItemWidthBatch empty(QApplication::font());
    EXPECT_EQ(empty.MaxWidth(), 0);
}
