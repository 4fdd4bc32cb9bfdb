/*
 * Checks the value semantics of the text format, measure style and decoration records, and the
 * lists and icons that the sample host offers for them. The first tests build records directly,
 * change one copy at a time and compare with EqualsData, which looks at what affects the drawing
 * and skips names and flags. The last test needs an installed host and also reads the accessors
 * while none is there, so it has to restart the host before it ends.
 */
#include "OrvaneSampleHost.h"
#include "host/Application.h"
#include "support/OrvaneTest.h"

#include <functional>
#include <limits>

using namespace Orvane;
using Orvane::Test::OrvaneTest;
using Orvane::Tools::MeasureStyleSetting;
using Orvane::Tools::TextDecorationSetting;
using Orvane::Tools::TextFormatSetting;

TEST(TextFormatRecords, EqualsDataComparesWhatIsDrawnNotTheName)
{
    TextFormatSetting base;
    base.FormatName = QStringLiteral("標準 3.5mm");
    base.FamilyName = QStringLiteral("DejaVu Sans");
    base.TextSize = 3.5;
    base.Magnification = 0.8;

    // The change is both the label in a failure message and a description of what apply does to a
    // fresh clone of the base.
    struct Case {
        const char* change;
        std::function<void(TextFormatSetting&)> apply;
        bool equal;
    };
    // The expected answers fix the tolerance from both sides: a ratio multiplied by 100 and by
    // 0.01 again may carry a rounding error and stays equal, while a step of 0.01, such as 3.5 to
    // 3.51, has to count as a change.
    const Case cases[] = {
        { "nothing", [](TextFormatSetting&) {}, true },
        { "the name", [](TextFormatSetting& f) { f.FormatName = QStringLiteral("other"); }, true },
        { "the flags", [](TextFormatSetting& f) { f.Scaling = f.Custom = true; }, true },
        // A ratio that went through a box's percent text and back.
        { "the ratio, through a box", [](TextFormatSetting& f) { f.Magnification = (0.8 * 100.0) * 0.01; }, true },
        { "the family", [](TextFormatSetting& f) { f.FamilyName = QStringLiteral("Noto Sans CJK JP"); }, false },
        { "bold", [](TextFormatSetting& f) { f.Bold = true; }, false },
        { "italic", [](TextFormatSetting& f) { f.Italic = true; }, false },
        { "the size by 0.01", [](TextFormatSetting& f) { f.TextSize = 3.51; }, false },
        { "the ratio", [](TextFormatSetting& f) { f.Magnification = 0.81; }, false },
        { "character spacing", [](TextFormatSetting& f) { f.Space = 0.5; }, false },
        { "line spacing", [](TextFormatSetting& f) { f.LineSpace = 0.5; }, false },
        { "a margin", [](TextFormatSetting& f) { f.TopBottomMargin = 1.0; }, false },
        { "the other margin", [](TextFormatSetting& f) { f.LeftRightMargin = 1.0; }, false },
        { "a size that is no number",
            [](TextFormatSetting& f) { f.TextSize = std::numeric_limits<double>::quiet_NaN(); }, false },
    };
    for (const Case& c : cases) {
        TextFormatSetting changed = base.Clone();
        c.apply(changed);
        // Asking in both directions demands symmetry. It matters most for NaN, where a test such
        // as "difference greater than tolerance" is false and would call the records equal.
        EXPECT_EQ(changed.EqualsData(base), c.equal) << c.change;
        EXPECT_EQ(base.EqualsData(changed), c.equal) << c.change;
    }
    // NaN is unequal to itself under ==, so a plain comparison would report a record as changed
    // against its own clone.
    TextFormatSetting nan;
    nan.TextSize = std::numeric_limits<double>::quiet_NaN();
    EXPECT_TRUE(nan.EqualsData(nan.Clone()));
}

TEST(TextFormatRecords, StylesAndDecorationsCompareTheirData)
{
    MeasureStyleSetting style;
    MeasureStyleSetting renamed = style.Clone();
    // The two names and the Custom flag do not count as data, so changing all three leaves the
    // styles equal.
    renamed.StyleName = QStringLiteral("other");
    renamed.FormatName = QStringLiteral("other");
    renamed.Custom = true;
    EXPECT_TRUE(style.EqualsData(renamed));
    // Each function alters one member of a fresh clone, so a member left out of the comparison
    // fails by itself. ShowZero is inverted and not set, which makes it differ whatever its
    // default is.
    const std::function<void(MeasureStyleSetting&)> changes[] = {
        [](MeasureStyleSetting& s) { s.Gap = 2.0; },
        [](MeasureStyleSetting& s) { s.ArrowType2 = QStringLiteral("Arrow"); },
        [](MeasureStyleSetting& s) { s.DigitNumber = 3; },
        [](MeasureStyleSetting& s) { s.ShowZero = !s.ShowZero; },
        [](MeasureStyleSetting& s) { s.BasePosition = MeasureStyleSetting::Alignment::Top; },
    };
    for (const auto& change : changes) {
        MeasureStyleSetting changed = style.Clone();
        change(changed);
        EXPECT_FALSE(style.EqualsData(changed));
    }

    TextDecorationSetting decoration;
    decoration.DecorationType = QStringLiteral("SizedCircle");
    TextDecorationSetting copy;
    // Copy fills an existing record, where Clone returns a new one; both have to carry over the
    // data that EqualsData compares.
    copy.Copy(decoration);
    EXPECT_TRUE(copy.EqualsData(decoration));
    copy.PenPattern = 2;
    EXPECT_FALSE(copy.EqualsData(decoration));
}

TEST(TextFormatRecords, ListsCopyAndAnswerOutsideThemWithEmptyRecords)
{
    Tools::TextFormatSettings list;
    TextFormatSetting format;
    format.FormatName = QStringLiteral("a");
    list.Add(format);
    Tools::TextFormatSettings copy;
    // The target starts with an entry of its own, so the count of 1 after Copy shows that the old
    // content is replaced and not added to.
    copy.Add(TextFormatSetting());
    copy.Copy(list);
    ASSERT_EQ(copy.Count(), 1);
    EXPECT_EQ(copy.Item(0).FormatName, QStringLiteral("a"));
    // Covers a negative index, the first one past the end and one far outside. Each gives a record
    // with an empty name, so callers need no range check first.
    for (int outside : { -1, 1, 1000 })
        EXPECT_TRUE(copy.Item(outside).FormatName.isEmpty()) << outside;
    list.Clear();
    EXPECT_EQ(copy.Count(), 1); // a copy, not a view
}

TEST_F(OrvaneTest, SampleHostOffersTextFormatsStylesAndTheirLists)
{
    const Tools::TextFormatSettings& formats = Application::TextFormatSettings();
    ASSERT_GE(formats.Count(), 4);
    // The flags collect over the whole list, so the test depends neither on the order nor on the
    // names of the formats, just on each kind occurring at least once.
    bool paperSize = false, realSize = false, large = false;
    for (const TextFormatSetting& f : formats.Items()) {
        EXPECT_FALSE(f.FormatName.isEmpty());
        paperSize |= f.Scaling;
        realSize |= !f.Scaling;
        large |= f.TextSize >= 50.0;
    }
    EXPECT_TRUE(paperSize && realSize && large);
    EXPECT_GE(Application::MeasureStyleSettings().Count(), 2);

    const Tools::ValueLists& lists = Application::ValueLists();
    for (const char* name : { "TextSizePaper", "Percent", "DigitNumber", "TextDecoration",
             "RouteInfomationTextViewType", "ScaleDenominator" })
        EXPECT_GT(lists.Item(QString::fromLatin1(name)).Count(), 0) << name;
    // The value has to be in the list, since a decoration record stores this text as its type;
    // index 0 is a valid hit.
    EXPECT_GE(lists.Item(QStringLiteral("TextDecoration")).IndexOfValue(QStringLiteral("SizedCircle")), 0);

    // Every icon the text format controls ask for.
    for (const char* key : { "TextFormatDetail", "MeasureStyleDetail", "MeasureStyleWxH", "DecorationDetail",
             "EtceteraStyleDetail", "TextBold", "TextItalic", "Dropper", "ArchiBalloonPlane", "ArchiXBalloonLean",
             "ArchiYBalloonVerticalLean", "SteelAlignVAuto", "SteelAlignVLeftTop", "SteelAlignVRightBottom" })
        EXPECT_TRUE(Application::SmallImages().Item(QString::fromLatin1(key))) << key;

    // A host without the lists: empty ones, never a crash.
    SampleHost::Uninstall();
    // The accessors are called anew here, because the references taken above belong to the host
    // that has just been removed.
    EXPECT_EQ(Application::TextFormatSettings().Count(), 0);
    EXPECT_EQ(Application::MeasureStyleSettings().Count(), 0);
    // Puts a host back, so the test ends with one installed as it began.
    RestartHost();
}
