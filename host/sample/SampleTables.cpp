/*
 * Builds the sample host's fixed reference tables, from colours and line widths to value lists and
 * command descriptions, out of literals in the code. Each function fills a fresh local table and
 * returns it by value, so the functions share no mutable state and can be called repeatedly and in
 * any order. The literal arrays are walked front to back, so reordering one reorders the Add
 * calls. Names held as plain char strings pass through QString::fromLatin1 and have to stay within
 * Latin-1; text beyond that is written as QStringLiteral.
 */
#include "host/sample/SampleTables.h"

#include <cmath>

namespace Orvane::SampleHost::Detail {

// An indexed colour table laid out like the usual CAD colour index: nine
// standard colours, 24 hues in ten shades each, six greys and black.
Tools::Colors MakeColors()
{
    Tools::Colors colors;
    const struct {
        QColor color;
        const char* name;
    } standard[] = {
        {QColor(255, 0, 0), "Red"},        {QColor(255, 255, 0), "Yellow"},    {QColor(0, 255, 0), "Green"},
        {QColor(0, 255, 255), "Cyan"},     {QColor(0, 0, 255), "Blue"},        {QColor(255, 0, 255), "Magenta"},
        {QColor(255, 255, 255), "White"},  {QColor(128, 128, 128), "Gray"},    {QColor(192, 192, 192), "Light gray"},
    };
    // These nine go in first so that the counter of the hue loop, which starts at 10, equals the
    // ordinal of the entry it adds.
    for (const auto& s : standard)
        colors.Add({s.color, QString::fromLatin1(s.name)});
    static const char* hueNames[24] = {"Red",     "Vermilion", "Orange",     "Amber",  "Yellow",    "Lime",
                                       "Chartreuse", "Leaf",   "Green",      "Jade",   "Emerald",   "Teal",
                                       "Cyan",    "Sky",       "Azure",      "Cobalt", "Blue",      "Indigo",
                                       "Violet",  "Purple",    "Magenta",    "Fuchsia", "Rose",     "Crimson"};
    // Brightness steps, one for each pair of shades: shades 0 and 1 use 1.0, shades 8 and 9 use
    // 0.3.
    static const double values[5] = {1.0, 0.8, 0.6, 0.5, 0.3};
    // The tens of n choose the hue and the last digit the shade. For n = 137 the hue index is 12
    // (Cyan, 180 degrees) and the shade is 7, so the brightness is values[3] = 0.5 and the
    // saturation 0.5, and the entry is named "Cyan 7".
    for (int n = 10; n <= 249; ++n) {
        const int hueIndex = n / 10 - 1;
        const int shade = n % 10;
        const double v = values[shade / 2];
        const double s = (shade % 2 == 0) ? 1.0 : 0.5;
        // fromHsvF takes the hue as a fraction of a full turn. The last index, 23, gives 345 /
        // 360, about 0.958, which stays inside its range of 0 to 1.
        const QColor c = QColor::fromHsvF(hueIndex * 15.0 / 360.0, s, v);
        // QColor comparison also looks at the colour model, so the HSV colour is turned into RGB
        // to compare equal to colours made from red, green and blue. RGB values still repeat: "Red
        // 0" is the same colour as the standard "Red", and the name tells them apart.
        colors.Add({c.toRgb(), QStringLiteral("%1 %2").arg(QString::fromLatin1(hueNames[hueIndex])).arg(shade)});
    }
    const int greys[6] = {51, 91, 132, 173, 214, 255};
    // With 9 standard colours and 240 shades before them, the greys are entries 250 to 255 and
    // black is entry 256.
    for (int i = 0; i < 6; ++i)
        colors.Add({QColor(greys[i], greys[i], greys[i]), QStringLiteral("Gray %1").arg(i + 1)});
    colors.Add({QColor(0, 0, 0), QStringLiteral("Black")});
    return colors; // 256 entries
}

Tools::Widths MakeWidths()
{
    Tools::Widths widths;
    const double mm[] = {0.00, 0.05, 0.09, 0.13, 0.15, 0.18, 0.20, 0.25, 0.30, 0.35, 0.40, 0.50,
                         0.53, 0.60, 0.70, 0.80, 0.90, 1.00, 1.06, 1.20, 1.40, 1.58, 2.00, 2.11};
    // The label has two decimals and the stored value is the unrounded number, so 0.5 becomes
    // "0.50 mm" with 0.5. A width with a third decimal could end up with the same label as its
    // neighbour.
    for (double w : mm)
        widths.Add({QString::number(w, 'f', 2) + QStringLiteral(" mm"), w});
    return widths;
}

Tools::PatternsEx MakePatterns()
{
    Tools::PatternsEx patterns;
    // The ids are 16 bits wide. Apart from the continuous line, whose list is empty, each pattern
    // has an even number of lengths, so they stay in whole pairs when the pattern repeats.
    const struct {
        std::int16_t id;
        const char* name;
        QVector<double> lengths;
    } standard[] = {
        {1, "Continuous", {}},
        {2, "Dashed", {5.0, 2.5}},
        {3, "Hidden", {3.0, 1.5}},
        {4, "Center", {12.0, 2.0, 3.0, 2.0}},
        {5, "Phantom", {12.0, 2.0, 2.0, 2.0, 2.0, 2.0}},
        {6, "Dot", {0.3, 1.5}},
        {7, "Dash dot", {6.0, 2.0, 0.3, 2.0}},
        {8, "Divide", {6.0, 2.0, 0.3, 2.0, 0.3, 2.0}},
        {9, "Border", {6.0, 2.0, 6.0, 2.0, 0.3, 2.0}},
        {10, "Long dash", {10.0, 2.0}},
        {11, "Fine dashed", {2.5, 1.25}},
        {12, "Double dash", {8.0, 1.5, 8.0, 4.0}},
    };
    for (const auto& s : standard)
        patterns.Patterns().Add({s.id, QString::fromLatin1(s.name), s.lengths});
    // Custom patterns go into their own collection, with ids from 101 up that stay clear of the
    // standard 1 to 12.
    patterns.CustomPatterns().Add({101, QStringLiteral("Gas line"), {10.0, 2.0, 2.0, 2.0}});
    patterns.CustomPatterns().Add({102, QStringLiteral("Fire main"), {20.0, 3.0, 3.0, 3.0, 3.0, 3.0}});
    patterns.CustomPatterns().Add({103, QStringLiteral("Long chain"), {40.0, 2.0, 2.0, 2.0}});
    patterns.CustomPatterns().Add({104, QStringLiteral("Drain (給排水)"), {15.0, 2.0, 1.0, 2.0, 1.0, 2.0}});
    return patterns;
}

Tools::HatchStyles MakeHatchStyles()
{
    Tools::HatchStyles hatches;
    // The third value is the angle in degrees, as "Diagonal 45°" shows. Solid fill has 0.0 for the
    // fourth value too, so code that divides or steps by that number has to handle zero.
    const Tools::HatchStyle styles[] = {
        {1, QStringLiteral("Diagonal 45°"), 45.0, 3.0, false},
        {2, QStringLiteral("Diagonal 135°"), 135.0, 3.0, false},
        {3, QStringLiteral("Cross"), 0.0, 3.0, true},
        {4, QStringLiteral("Diagonal cross"), 45.0, 3.0, true},
        {5, QStringLiteral("Horizontal"), 0.0, 2.0, false},
        {6, QStringLiteral("Vertical"), 90.0, 2.0, false},
        {7, QStringLiteral("Brick"), 0.0, 4.0, true},
        {8, QStringLiteral("Concrete"), 30.0, 5.0, false},
        {9, QStringLiteral("Earth"), 0.0, 6.0, false},
        {10, QStringLiteral("Insulation"), 60.0, 2.5, false},
        {11, QStringLiteral("Steel"), 45.0, 1.5, false},
        {12, QStringLiteral("Solid fill"), 0.0, 0.0, false},
    };
    for (const auto& s : styles)
        hatches.Add(s);
    return hatches;
}

Tools::ValueLists MakeValueLists()
{
    Tools::ValueLists lists;
    // In each pair the displayed text comes first and the stored value second, so a label can be
    // reworded without touching the value.
    lists.Add(QStringLiteral("PipeMaterial"),
              Tools::ValueList({{QStringLiteral("Carbon steel pipe (SGP)"), QStringLiteral("SGP")},
                                {QStringLiteral("Pressure pipe (STPG)"), QStringLiteral("STPG")},
                                {QStringLiteral("Stainless pipe (SUS)"), QStringLiteral("SUS")},
                                {QStringLiteral("PVC pipe (VP)"), QStringLiteral("VP")},
                                {QStringLiteral("Copper tube"), QStringLiteral("CU")},
                                {QStringLiteral("Cast iron"), QStringLiteral("FC")}}));
    // The values must differ within a list: Rectangular takes "R", so Round is stored as "C".
    lists.Add(QStringLiteral("DuctShape"), Tools::ValueList({{QStringLiteral("Rectangular"), QStringLiteral("R")},
                                                             {QStringLiteral("Round"), QStringLiteral("C")},
                                                             {QStringLiteral("Oval"), QStringLiteral("O")}}));
    lists.Add(QStringLiteral("Insulation"), Tools::ValueList({{QStringLiteral("None"), QStringLiteral("0")},
                                                              {QStringLiteral("Glass wool 25"), QStringLiteral("GW25")},
                                                              {QStringLiteral("Glass wool 50"), QStringLiteral("GW50")},
                                                              {QStringLiteral("Rock wool 40"), QStringLiteral("RW40")}}));
    lists.Add(QStringLiteral("Unit"), Tools::ValueList({{QStringLiteral("mm"), QStringLiteral("mm")},
                                                        {QStringLiteral("m"), QStringLiteral("m")},
                                                        {QStringLiteral("inch"), QStringLiteral("in")}}));
    return lists;
}

Tools::CommandInfos MakeCommandInfos()
{
    Tools::CommandInfos infos;
    const struct {
        const char* command;
        const char* name;
        const char* help;
        const char* image;
    } commands[] = {
        {"File.Open", "Open", "file_open", "Folder"},
        {"File.Save", "Save", "file_save", "File"},
        {"Edit.Cut", "Cut", "edit_cut", "Cut"},
        {"Edit.Copy", "Copy", "edit_copy", "Copy"},
        {"Edit.Paste", "Paste", "edit_paste", "Paste"},
        {"View.Grid", "Grid", "view_grid", "Grid"},
        {"View.Layer", "Layers", "view_layer", "Layer"},
        {"Draw.Pipe", "Pipe", "draw_pipe", "Pipe"},
        {"Draw.Duct", "Duct", "draw_duct", "Duct"},
        {"Draw.Wire", "Wire", "draw_wire", "Wire"},
        {"Help.Contents", "Help", "help_contents", "Help"},
    };
    // The command string is the key. The other three columns are passed by position as name, help
    // and image, so their order here has to follow that of the entry type.
    for (const auto& c : commands)
        infos.Add(QString::fromLatin1(c.command), {QString::fromLatin1(c.name), QString::fromLatin1(c.help),
                                                   QString::fromLatin1(c.image)});
    return infos;
}

} // namespace Orvane::SampleHost::Detail
