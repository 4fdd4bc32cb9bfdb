// The sample host's tables for the attribute pickers: the named true
// colours (five categories of 84 colours each, one palette page apiece: 14
// columns of six, a category's colours running down the columns) and the
// labels of the edge marks.
#include "host/sample/SampleTables.h"

#include <QColor>
#include <QSet>

namespace Orvane::SampleHost::Detail {

namespace {

using Member = QPair<std::uint32_t, QString>;
// Fourteen columns of six. category() stops at this size, whereas basicMembers() is not measured
// against it and reaches 84 through its own loops: 6 light greys, 6 dark greys and 12 x 6 hue
// tones.
constexpr int kPerCategory = 84;

// QColor::rgb() carries the alpha in its top byte, so opaque orange comes as 0xFFFF7F00. The mask
// leaves 0xFF7F00, the same form as the literals in MakeRGBColorNames(), and the taken set can
// compare both kinds directly.
std::uint32_t rgbOf(const QColor& c)
{
    return static_cast<std::uint32_t>(c.rgb()) & 0xFFFFFFu;
}

// The basic page: greys and twelve hues in six tones, with the usual names
// of the pure colours.
QList<Member> basicMembers()
{
    static const char* hues[12] = { "Red", "Orange", "Yellow", "Chartreuse", "Green", "Spring green", "Cyan", "Azure",
        "Blue", "Violet", "Magenta", "Rose" };
    static const int hueRgb[12][3]
        = { { 255, 0, 0 }, { 255, 127, 0 }, { 255, 255, 0 }, { 127, 255, 0 }, { 0, 255, 0 }, { 0, 255, 127 },
              { 0, 255, 255 }, { 0, 127, 255 }, { 0, 0, 255 }, { 127, 0, 255 }, { 255, 0, 255 }, { 255, 0, 127 } };
    // One row per tone, one column per level a component of the pure hue can have: 255, 127 or 0,
    // in that order. Orange (255, 127, 0) in row 4 becomes (191, 95, 0), and rose (255, 0, 127) in
    // row 2 becomes (255, 127, 191).
    static const int tone[6][3]
        = { { 255, 127, 0 }, { 255, 223, 191 }, { 255, 191, 127 }, { 255, 159, 63 }, { 191, 95, 0 }, { 127, 63, 0 } };
    static const char* toneNames[6] = { "", "Pale ", "Light ", "Soft ", "Dark ", "Deep " };
    // A component other than 255 or 127 falls into the last column, so hueRgb has to keep to the
    // three levels.
    auto map = [](int component, int row) { return tone[row][component == 255 ? 0 : component == 127 ? 1 : 2]; };

    QList<Member> members;
    // Each array fills one column of six, ahead of the twelve hue columns. Index 0 is pure white
    // or black; the rest are numbered by index, so 229 is "Light gray 1" and 12 is "Dark gray 5".
    const int light[6] = { 255, 229, 205, 178, 153, 127 };
    const int dark[6] = { 0, 114, 89, 63, 38, 12 };
    for (int r = 0; r < 6; ++r)
        members.append({ rgbOf(QColor(light[r], light[r], light[r])),
            r == 0 ? QStringLiteral("White") : QStringLiteral("Light gray %1").arg(r) });
    for (int r = 0; r < 6; ++r)
        members.append({ rgbOf(QColor(dark[r], dark[r], dark[r])),
            r == 0 ? QStringLiteral("Black") : QStringLiteral("Dark gray %1").arg(r) });
    // Hue outside, tone inside: the page fills down its columns, so swapping the loops would
    // scatter each hue over the page.
    for (int h = 0; h < 12; ++h) {
        for (int r = 0; r < 6; ++r) {
            const QColor c(map(hueRgb[h][0], r), map(hueRgb[h][1], r), map(hueRgb[h][2], r));
            QString name = QString::fromLatin1(toneNames[r]) + QString::fromLatin1(hues[h]).toLower();
            // The pure tone takes the hue's name as it is, except that (0, 255, 0) at h == 4 is
            // called Lime; its other tones still build on the hue name, as in "Dark green".
            if (r == 0)
                name = h == 4 ? QStringLiteral("Lime") : QString::fromLatin1(hues[h]);
            members.append({ rgbOf(c), name.left(1).toUpper() + name.mid(1) });
        }
    }
    return members;
}

// A category: its well-known colours first, then tones of its hue range
// (14 hue steps, six tones each) until it holds 84 colours none of which
// another category has.
Tools::RGBColorName category(const QString& name, const QString& memberPrefix, const QList<Member>& known,
    double hueFrom, double hueTo, double saturation, QSet<std::uint32_t>& taken)
{
    QList<Member> members;
    // Known colours go in without a look at taken, so the caller must pass ones that no earlier
    // category holds.
    for (const Member& m : known) {
        members.append(m);
        taken.insert(m.first);
    }
    // Saturation and value pairs, giving 8 x 14 = 112 candidates. After six known colours 78 are
    // needed, which without skips means five full tones and 8 steps of the sixth; the other 34 are
    // the reserve for skipped duplicates. Should they run out, the category stays short of 84.
    static const double tones[8][2] = { { 0.25, 1.0 }, { 0.45, 0.95 }, { 0.7, 0.9 }, { 0.9, 0.8 }, { 1.0, 0.6 },
        { 1.0, 0.4 }, { 0.55, 0.7 }, { 0.35, 0.5 } };
    for (int t = 0; t < 8 && members.size() < kPerCategory; ++t) {
        for (int step = 0; step < 14 && members.size() < kPerCategory; ++step) {
            // Dividing by 13 makes steps 0 and 13 hit both ends of the range: blues run 185, 190
            // and so on to 250. A range may start below zero; for reds step 0 gives -20, which is
            // wrapped to 340 because fromHsvF() takes a hue from 0 to 1.
            double hue = hueFrom + (hueTo - hueFrom) * step / 13.0;
            while (hue < 0)
                hue += 360.0;
            while (hue >= 360.0)
                hue -= 360.0;
            const QColor c = QColor::fromHsvF(hue / 360.0, tones[t][0] * saturation, tones[t][1]);
            const std::uint32_t rgb = rgbOf(c);
            // Compared as 8-bit RGB, where two different hues can coincide. A skipped step leaves
            // a gap in the names, since they give the position and not a running count: "Blue
            // 03-2" is the third step of the second tone.
            if (taken.contains(rgb))
                continue;
            taken.insert(rgb);
            members.append({ rgb,
                QStringLiteral("%1 %2-%3").arg(memberPrefix).arg(step + 1, 2, 10, QLatin1Char('0')).arg(t + 1) });
        }
    }
    return Tools::RGBColorName(name, members);
}

} // namespace

Tools::RGBColorNames MakeRGBColorNames()
{
    Tools::RGBColorNames names;
    // Shared by the category() calls below and growing with each. The basic page claims its
    // colours first, and reordering the families can change which generated tones a later one
    // skips.
    QSet<std::uint32_t> taken;
    const QList<Member> basic = basicMembers();
    for (const Member& m : basic)
        taken.insert(m.first);
    names.AddFamily(Tools::RGBColorName(QStringLiteral("Basic"), basic));
    names.AddFamily(category(QStringLiteral("Blues"), QStringLiteral("Blue"),
        { Member { 0x000080, QStringLiteral("Navy") }, Member { 0x4169E1, QStringLiteral("Royal blue") },
            Member { 0x87CEEB, QStringLiteral("Sky blue") }, Member { 0x4682B4, QStringLiteral("Steel blue") },
            Member { 0xB0E0E6, QStringLiteral("Powder blue") }, Member { 0x1E90FF, QStringLiteral("Dodger blue") } },
        185.0, 250.0, 1.0, taken));
    names.AddFamily(category(QStringLiteral("Greens"), QStringLiteral("Green"),
        { Member { 0x006400, QStringLiteral("Dark green") }, Member { 0x228B22, QStringLiteral("Forest green") },
            Member { 0x90EE90, QStringLiteral("Light green") }, Member { 0x808000, QStringLiteral("Olive") },
            Member { 0x2E8B57, QStringLiteral("Sea green") }, Member { 0x98FB98, QStringLiteral("Pale green") } },
        75.0, 165.0, 1.0, taken));
    names.AddFamily(category(QStringLiteral("Reds"), QStringLiteral("Red"),
        { Member { 0x8B0000, QStringLiteral("Dark red") }, Member { 0xDC143C, QStringLiteral("Crimson") },
            Member { 0xFF6347, QStringLiteral("Tomato") }, Member { 0xFA8072, QStringLiteral("Salmon") },
            Member { 0xFFA500, QStringLiteral("Orange") }, Member { 0xA52A2A, QStringLiteral("Brown") } },
        -20.0, 40.0, 1.0, taken));
    // The factor 0.12 keeps tones from almost the whole hue circle close to grey: the first has a
    // saturation of 0.25 x 0.12 = 0.03. The range ends at 330 because 360 would repeat hue 0.
    names.AddFamily(category(QStringLiteral("Grays"), QStringLiteral("Gray"),
        { Member { 0x2F4F4F, QStringLiteral("Dark slate") }, Member { 0x696969, QStringLiteral("Dim gray") },
            Member { 0x808080, QStringLiteral("Gray") }, Member { 0xA9A9A9, QStringLiteral("Dark gray") },
            Member { 0xC0C0C0, QStringLiteral("Silver") }, Member { 0xDCDCDC, QStringLiteral("Gainsboro") } },
        0.0, 330.0, 0.12, taken));
    return names;
}

// Each pair holds the displayed label first and the value second, so 矢印 stands for "Arrow".
// Rewording a label changes the display alone; changing the second string changes the value
// itself.
void AddPickerValueLists(Tools::ValueLists& lists)
{
    // Shown beside each edge mark; the values are the marks' names.
    lists.Add(QStringLiteral("EdgeMark"),
        Tools::ValueList(
            { { QStringLiteral("なし"), QStringLiteral("None") }, { QStringLiteral("矢印"), QStringLiteral("Arrow") },
                { QStringLiteral("外矢印"), QStringLiteral("OutsideArrow") },
                { QStringLiteral("白丸"), QStringLiteral("Circle") },
                { QStringLiteral("黒丸"), QStringLiteral("FillCircle") },
                { QStringLiteral("白三角"), QStringLiteral("Triangle") },
                { QStringLiteral("黒三角"), QStringLiteral("FillTriangle") },
                { QStringLiteral("斜線"), QStringLiteral("Slash") },
                { QStringLiteral("逆斜線"), QStringLiteral("ReverseSlash") },
                { QStringLiteral("交差"), QStringLiteral("Cross") },
                { QStringLiteral("片矢印"), QStringLiteral("HalfArrow") },
                { QStringLiteral("片三角"), QStringLiteral("HalfTriangle") } }));
}

} // namespace Orvane::SampleHost::Detail
