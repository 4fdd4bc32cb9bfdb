/*
 * Checks rectangle arithmetic with exclusive right and bottom edges, rounding to int, and the
 * working area lookup with and without an override.
 */
#include "support/OrvaneTest.h"

#include "platform/Geometry.h"
#include "platform/Screens.h"

using namespace Orvane::Platform;

TEST(Geometry, ExclusiveRightAndBottom)
{
    const QRect r(10, 20, 30, 40);
    EXPECT_EQ(Right(r), 40);
    EXPECT_EQ(Bottom(r), 60);
    EXPECT_EQ(FromLTRB(10, 20, 40, 60), r);
    // Negative amounts shrink both sides: x is 10 + 2 and width is 30 - 4.
    EXPECT_EQ(Inflate(r, -2, -3), QRect(12, 23, 26, 34));
    EXPECT_TRUE(Contains(r, QPoint(39, 59)));
    EXPECT_FALSE(Contains(r, QPoint(40, 59)));
    EXPECT_EQ(Intersect(r, QRect(40, 20, 5, 5)), QRect()); // touching edges share nothing
    EXPECT_EQ(Intersect(r, QRect(35, 55, 10, 10)), QRect(35, 55, 5, 5));
}

TEST(Geometry, RoundHalfEven)
{
    // Ties go to the even neighbour, and values beyond the int range saturate.
    const struct {
        double in;
        int out;
    } cases[] = {{0.5, 0}, {1.5, 2}, {2.5, 2}, {-0.5, 0}, {-1.5, -2}, {2.4999, 2}, {1e300, INT_MAX}, {-1e300, INT_MIN}};
    for (const auto& c : cases)
        EXPECT_EQ(RoundHalfEvenToInt(c.in), c.out) << c.in;
}

TEST(Screens, OverrideAnswersForEveryRectangle)
{
    SetWorkingAreaOverride(QRect(0, 0, 800, 600));
    EXPECT_EQ(WorkingArea(QRect(5000, 5000, 10, 10)), QRect(0, 0, 800, 600));
    // An empty rectangle removes the override, which would otherwise outlive this test.
    SetWorkingAreaOverride(QRect());
    EXPECT_FALSE(WorkingArea(QRect(0, 0, 10, 10)).isEmpty()); // the offscreen screen
}
