/*
 * Supplies the fixed data for the sample lists: tags, group names and parts, built anew on each
 * call. The last value of each part, 0 to 2, matches the position of its group in
 * SamplePartGroups, so reordering the groups means renumbering the parts.
 */
#include "OrvaneSampleHost.h"

namespace Orvane::SampleHost {

// The names in the last field, such as "Valve", are keys of the glyph table in SampleIcons.cpp and
// must stay in step with it. The tags that name an icon have 0 as their colour.
QList<SampleTag> SampleTags()
{
    return {
        { QStringLiteral("給水"), 0x2B6CC4, false, {} },
        { QStringLiteral("排水"), 0x8B5A2B, false, {} },
        { QStringLiteral("空調"), 0x2E9D4B, false, {} },
        { QStringLiteral("要確認"), 0xE8B42C, true, {} },
        { QStringLiteral("承認済"), 0, true, {} },
        { QStringLiteral("バルブ"), 0, false, QStringLiteral("Valve") },
        { QStringLiteral("配線"), 0, false, QStringLiteral("Wire") },
        { QStringLiteral("Level 3"), 0, false, QStringLiteral("Layer") },
    };
}

QStringList SamplePartGroups()
{
    return { QStringLiteral("配管 Piping"), QStringLiteral("ダクト Ducting"), QStringLiteral("電気 Electrical") };
}

// The inner braces hold four texts in a fixed order: name, size, material and a remark. The remark
// may carry link markup, with or without an arg attribute.
QList<SamplePart> SampleParts()
{
    // One call of arg replaces both places of %1, so "JIS G 3452" becomes the link's argument and
    // its visible text. The code goes in unescaped and must not contain quotes or angle brackets.
    auto jis = [](const QString& code) { return QStringLiteral("<link arg=\"%1\">%1</link>").arg(code); };
    return {
        { { QStringLiteral("配管用炭素鋼鋼管"), QStringLiteral("25A"), QStringLiteral("SGP"),
              QStringLiteral("Standard ") + jis(QStringLiteral("JIS G 3452")) },
            QStringLiteral("Pipe"), 0 },
        { { QStringLiteral("硬質塩化ビニル管"), QStringLiteral("50A"), QStringLiteral("VP"),
              QStringLiteral("Standard ") + jis(QStringLiteral("JIS K 6741")) },
            QStringLiteral("Pipe"), 0 },
        { { QStringLiteral("仕切弁"), QStringLiteral("40A"), QStringLiteral("FC"),
              QStringLiteral("<link>Catalogue</link>, 10K flange") },
            QStringLiteral("Valve"), 0 },
        { { QStringLiteral("ステンレス鋼管"), QStringLiteral("20Su"), QStringLiteral("SUS304"),
              QStringLiteral("Standard ") + jis(QStringLiteral("JIS G 3448")) },
            QStringLiteral("Pipe"), 0 },
        { { QStringLiteral("スパイラルダクト"), QStringLiteral("φ200"), QStringLiteral("GI"),
              QStringLiteral("Supply air") },
            QStringLiteral("Duct"), 1 },
        { { QStringLiteral("角ダクト"), QStringLiteral("400x300"), QStringLiteral("GI"),
              QStringLiteral("Return air, <link arg=\"SHASE-S010\">SHASE-S010</link>") },
            QStringLiteral("Duct"), 1 },
        { { QStringLiteral("フレキシブルダクト"), QStringLiteral("φ150"), QStringLiteral("AL"),
              QStringLiteral("Exhaust") },
            QStringLiteral("Duct"), 1 },
        { { QStringLiteral("ケーブルラック"), QStringLiteral("W300"), QStringLiteral("HDZ"),
              QStringLiteral("Trunk route") },
            QStringLiteral("Wire"), 2 },
        { { QStringLiteral("CV ケーブル"), QStringLiteral("38sq-3C"), QStringLiteral("Cu"),
              QStringLiteral("<link arg=\"JIS C 3605\">JIS C 3605</link>") },
            QStringLiteral("Wire"), 2 },
        { { QStringLiteral("分電盤"), QStringLiteral("L-1"), QStringLiteral("-"),
              QStringLiteral("Level 3, east core") },
            QStringLiteral("Grid"), 2 },
    };
}

} // namespace Orvane::SampleHost
