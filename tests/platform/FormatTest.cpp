/*
 * Pins the text that FormatNumber and FormatComposite produce, comparing each result with a
 * literal string. The first test runs a table through one loop, and the second checks
 * placeholders, alignment, escaped braces and malformed input.
 */
#include <gtest/gtest.h>

#include "platform/Format.h"

using namespace Orvane::Platform;

TEST(FormatNumber, StandardAndCustomFormats)
{
    // Ties round away from zero: 2.5 gives 3 and 0.5 gives 1. 2.675 gives 2.68 although the
    // nearest double lies slightly below it. A negative value that rounds to zero loses its sign.
    const struct {
        double value;
        const char* format;
        const char* expected;
    } cases[] = {
        {1234.5, "N2", "1,234.50"},   {-1234.567, "N1", "-1,234.6"}, {2.5, "F0", "3"},
        {-0.004, "F2", "0.00"},       {7, "D3", "007"},              {0.125, "P1", "12.5 %"},
        {255, "X4", "00FF"},          {3, "0.00", "3.00"},           {3.14159, "0.##", "3.14"},
        {3, "0.##", "3"},             {1234567, "#,##0", "1,234,567"}, {0.4, "#", ""},
        {0.5, "0", "1"},              {-2, "0.0;(0.0)", "(2.0)"},    {0, "0;-0;'zero'", "zero"},
        {12.345, "0.0 'mm'", "12.3 mm"}, {0.25, "0%", "25%"},       {2.675, "0.00", "2.68"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormatNumber(c.value, QString::fromUtf8(c.format)), QString::fromUtf8(c.expected))
            << c.value << " " << c.format;
}

TEST(FormatComposite, PlaceholdersWithNumericFormats)
{
    EXPECT_EQ(FormatComposite("{0} mm", QVariant(12.5)), "12.5 mm");
    EXPECT_EQ(FormatComposite("1/{0}", QVariant(100)), "1/100");
    EXPECT_EQ(FormatComposite("{0:0.##} ％", QVariant(12.345)), "12.35 ％");
    EXPECT_EQ(FormatComposite("{1}({0})", QVariantList{"A", "B"}), "B(A)");
    // A positive width pads on the left: 42 gets three spaces to fill five columns.
    EXPECT_EQ(FormatComposite("{0,5}|", QVariant(42)), "   42|");
    EXPECT_EQ(FormatComposite("{{0}} {0}", QVariant("x")), "{0} x");
    // Malformed or missing arguments stay literal instead of failing.
    EXPECT_EQ(FormatComposite("{1} {x} {0", QVariant(1)), "{1} {x} {0");
    EXPECT_EQ(FormatComposite("{0}", QVariant("text")), "text");
}
