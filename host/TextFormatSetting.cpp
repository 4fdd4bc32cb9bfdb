/*
 * Decides whether two text formats, dimension styles or decorations hold the same data.
 * Measurements are compared with a small tolerance through same(), while names, flags and table
 * numbers must match exactly. A field added to one of these classes has to be added to its
 * comparison too, or changes to it go unnoticed.
 */
#include "host/TextFormatSetting.h"

#include <cmath>

namespace Orvane::Tools {
namespace {

// Lengths and ratios that went through a box's text come back rounded; a
// hundredth of a micrometre is far below anything drawn.
bool same(double a, double b)
{
    // NaN is unequal even to itself, so two NaN values are matched explicitly.
    if (std::isnan(a) || std::isnan(b))
        return std::isnan(a) && std::isnan(b);
    // The exact test comes first for equal infinities, whose difference is NaN. Otherwise 3.0
    // equals 3.000004 but not 3.00002.
    return a == b || std::fabs(a - b) < 1e-5;
}

} // namespace

bool TextFormatSetting::EqualsData(const TextFormatSetting& other) const
{
    return FamilyName == other.FamilyName && Bold == other.Bold && Italic == other.Italic && same(Space, other.Space)
        && same(LineSpace, other.LineSpace) && same(TextSize, other.TextSize)
        && same(Magnification, other.Magnification) && same(LeftRightMargin, other.LeftRightMargin)
        && same(TopBottomMargin, other.TopBottomMargin);
}

bool MeasureStyleSetting::EqualsData(const MeasureStyleSetting& other) const
{
    return same(Gap, other.Gap) && same(Offset, other.Offset) && ArrowType1 == other.ArrowType1
        && ArrowType2 == other.ArrowType2 && same(ArrowWidth, other.ArrowWidth) && same(ArrowLength, other.ArrowLength)
        && same(ArrowDiameter, other.ArrowDiameter) && DigitNumber == other.DigitNumber && ShowZero == other.ShowZero
        && ShowComma == other.ShowComma && BasePosition == other.BasePosition;
}

bool TextDecorationSetting::EqualsData(const TextDecorationSetting& other) const
{
    // Color, Width and PenPattern are whole table numbers, so they need no tolerance.
    return DecorationType == other.DecorationType && same(DecorationSize, other.DecorationSize)
        && IsTentative == other.IsTentative && IsFixPos == other.IsFixPos && Color == other.Color
        && Width == other.Width && PenPattern == other.PenPattern && ViewType == other.ViewType;
}

} // namespace Orvane::Tools
