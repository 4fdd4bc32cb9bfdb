// The sample host's text formats ("size sets"), dimension styles and the
// value lists the text format controls offer.
#include "host/sample/SampleTables.h"

namespace Orvane::SampleHost::Detail {
namespace {

// Takes pairs of label and stored value. Both are decoded as UTF-8 because the labels are
// Japanese; fromLatin1 would turn each byte into a character of its own.
Tools::ValueList listOf(const QList<QPair<const char*, const char*>>& items)
{
    Tools::ValueList list;
    for (const auto& item : items)
        list.Add({ QString::fromUtf8(item.first), QString::fromUtf8(item.second) });
    return list;
}

// A list whose names are its values.
Tools::ValueList plainList(const QStringList& values)
{
    Tools::ValueList list;
    for (const QString& value : values)
        list.Add({ value, value });
    return list;
}

} // namespace

// Adds to the caller's lists without clearing them, so the keys used here should not clash with
// ones already present.
void AddTextFormatValueLists(Tools::ValueLists& lists)
{
    // The values are text, not numbers: "2" has no decimals while "2.5" has one, so code matching
    // a numeric size has to format it the same way. The sizes of the paper-size formats below
    // (2.5, 3.5, 5 and 7) are in this list.
    lists.Add(QStringLiteral("TextSizePaper"),
        plainList({ QStringLiteral("1.8"), QStringLiteral("2"), QStringLiteral("2.5"), QStringLiteral("3"),
            QStringLiteral("3.5"), QStringLiteral("4"), QStringLiteral("5"), QStringLiteral("7"), QStringLiteral("10"),
            QStringLiteral("14"), QStringLiteral("20") }));
    lists.Add(QStringLiteral("Percent"),
        plainList({ QStringLiteral("50"), QStringLiteral("60"), QStringLiteral("70"), QStringLiteral("80"),
            QStringLiteral("90"), QStringLiteral("100"), QStringLiteral("110"), QStringLiteral("120"),
            QStringLiteral("150"), QStringLiteral("200") }));
    lists.Add(QStringLiteral("DigitNumber"),
        plainList({ QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"),
            QStringLiteral("4") }));
    // The Japanese label is what is shown and the English word is what is stored, so 下線 is saved
    // as "UnderLine".
    lists.Add(QStringLiteral("TextDecoration"),
        listOf({ { "なし", "None" }, { "丸", "Circle" }, { "丸（直径指定）", "SizedCircle" }, { "四角", "Square" },
            { "角丸四角", "RoundSquare" }, { "下線", "UnderLine" } }));
    lists.Add(QStringLiteral("RouteInfomationTextViewType"),
        listOf({ { "常に表示", "Always" }, { "平面図のみ", "PlanOnly" }, { "断面図のみ", "SectionOnly" } }));
    // Holds the second half of a scale, so "50" stands for 1:50.
    lists.Add(QStringLiteral("ScaleDenominator"),
        plainList({ QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("5"), QStringLiteral("10"),
            QStringLiteral("20"), QStringLiteral("30"), QStringLiteral("50"), QStringLiteral("100"),
            QStringLiteral("200"), QStringLiteral("300"), QStringLiteral("500"), QStringLiteral("1000") }));
}

Tools::TextFormatSettings MakeTextFormatSettings()
{
    // Paper-size formats (Scaling) are offered everywhere; the real-size ones
    // (signs, room names on site plans) only where a standard scale is.
    const struct {
        // The size in millimetres is repeated in the format name, so the two have to be changed
        // together. Magnification is a factor, with 1.0 leaving the letters as they are; the
        // condensed (長体) format uses 0.8.
        const char* name;
        bool scaling;
        const char* family;
        double size;
        double magnification;
        bool bold;
        double space;
        double lineSpace;
    } formats[] = {
        { "注記 2.5mm", true, "Noto Sans CJK JP", 2.5, 1.0, false, 0.0, 1.0 },
        { "標準 3.5mm", true, "Noto Sans CJK JP", 3.5, 1.0, false, 0.0, 1.5 },
        { "表題 5mm", true, "Noto Sans CJK JP", 5.0, 1.0, true, 0.5, 2.0 },
        { "見出し 7mm 長体", true, "DejaVu Sans", 7.0, 0.8, true, 0.0, 2.5 },
        { "室名 10mm", false, "Noto Sans CJK JP", 10.0, 1.0, false, 1.0, 3.0 },
        { "看板 50mm", false, "Noto Sans CJK JP", 50.0, 1.0, true, 5.0, 10.0 },
        { "外壁サイン 100mm", false, "DejaVu Sans", 100.0, 0.9, true, 10.0, 20.0 },
    };
    Tools::TextFormatSettings list;
    for (const auto& f : formats) {
        // A new object for each row, so a field not set below keeps its default and nothing
        // carries over from the row before.
        Tools::TextFormatSetting format;
        // The dimension styles refer to formats by this exact text, so renaming "標準 3.5mm" or "注記
        // 2.5mm" means changing the styles as well.
        format.FormatName = QString::fromUtf8(f.name);
        format.Scaling = f.scaling;
        format.FamilyName = QString::fromUtf8(f.family);
        format.TextSize = f.size;
        format.Magnification = f.magnification;
        format.Bold = f.bold;
        format.Space = f.space;
        format.LineSpace = f.lineSpace;
        list.Add(format);
    }
    return list;
}

Tools::MeasureStyleSettings MakeMeasureStyleSettings()
{
    using Alignment = Tools::MeasureStyleSetting::Alignment;
    // The second column must name a format from MakeTextFormatSettings(); the two used here are
    // both paper-size formats. The one style that shows a decimal is also the one with showZero
    // set, and its digit count of 1 is within the 0 to 4 offered by the "DigitNumber" list.
    const struct {
        const char* name;
        const char* format;
        const char* arrow1;
        const char* arrow2;
        double gap;
        double offset;
        int digits;
        bool showZero;
        bool comma;
        Alignment position;
    } styles[] = {
        { "設備標準", "標準 3.5mm", "FillCircle", "FillCircle", 1.6, 1.6, 0, false, true, Alignment::Top },
        { "建築 矢印", "標準 3.5mm", "Arrow", "Arrow", 2.0, 2.0, 0, false, true, Alignment::Top },
        { "詳細図 小数1桁", "注記 2.5mm", "FillTriangle", "FillTriangle", 1.0, 1.0, 1, true, false, Alignment::Center },
        { "配管 斜線", "注記 2.5mm", "Slash", "Slash", 1.6, 1.6, 0, false, false, Alignment::Bottom },
    };
    Tools::MeasureStyleSettings list;
    for (const auto& s : styles) {
        Tools::MeasureStyleSetting style;
        style.StyleName = QString::fromUtf8(s.name);
        style.FormatName = QString::fromUtf8(s.format);
        // The arrow names are plain ASCII identifiers, so Latin-1 is enough, while the style and
        // format names need UTF-8. The two ends are separate fields, though each style here uses
        // the same arrow for both.
        style.ArrowType1 = QString::fromLatin1(s.arrow1);
        style.ArrowType2 = QString::fromLatin1(s.arrow2);
        style.Gap = s.gap;
        style.Offset = s.offset;
        style.DigitNumber = s.digits;
        style.ShowZero = s.showZero;
        style.ShowComma = s.comma;
        style.BasePosition = s.position;
        list.Add(style);
    }
    return list;
}

} // namespace Orvane::SampleHost::Detail
