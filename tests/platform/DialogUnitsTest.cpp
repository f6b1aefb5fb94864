/*
 * Checks the arithmetic that turns dialog units into pixels, with no dialog involved. MulDiv's
 * rounding underlies the expected rectangles, so its cases come first.
 */
#include <gtest/gtest.h>

#include "platform/DialogUnits.h"

namespace {

struct MulDivCase {
  int number, numerator, denominator, expected;
};

TEST(DialogUnits, MulDivRoundsHalfAwayFromZero) {
  const MulDivCase cases[] = {
      {334, 6, 4, 501}, {1, 6, 4, 2}, {3, 7, 8, 3}, {5, 7, 8, 4}, {-1, 6, 4, -2}, {0, 6, 4, 0}, {7, 1, 0, -1},
  };
  for (const MulDivCase& c : cases)
    EXPECT_EQ(MulDiv(c.number, c.numerator, c.denominator), c.expected)
        << c.number << "*" << c.numerator << "/" << c.denominator;
}

TEST(DialogUnits, AverageWidthAsWindowsComputesIt) {
  EXPECT_EQ(AverageCharWidth(312), 6);  // 52 glyphs of 6 pixels
  EXPECT_EQ(AverageCharWidth(338), 7);  // 6.5 rounds up
  EXPECT_EQ(AverageCharWidth(337), 6);
}

TEST(DialogUnits, EachValueIsMappedOnItsOwn) {
  const BaseUnits units{6, 13};
  const PixelRect r = MapDialogRect(77, 64, 241, 15, units);
  EXPECT_EQ(r.x, 116);  // 115.5
  EXPECT_EQ(r.y, 104);
  // The width is rounded by itself, not as a difference of edges: 116 + 362 = 478, whereas mapping
  // the right edge, 318 units, would give 477.
  EXPECT_EQ(r.width, 362);  // 361.5
  EXPECT_EQ(r.height, 24);  // 24.375
}

}  // namespace
