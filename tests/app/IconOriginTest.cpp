/*
 * Checks one table of window sizes against the origin returned for a 32 by 32 icon.
 */
#include <gtest/gtest.h>

#include "app/IconOrigin.h"

namespace {

struct OriginCase {
  int width, height;
  LONG x, y;
};

TEST(IconOrigin, CentresAThirtyTwoPixelIconTruncatingTowardZero) {
  // The values follow (size - 32 + 1) / 2: 29 gives -1, while 30 gives -1 / 2, which truncates to
  // 0.
  const OriginCase cases[] = {
      {36, 36, 2, 2}, {37, 37, 3, 3},   {30, 30, 0, 0},       {32, 32, 0, 0},   {33, 33, 1, 1},
      {31, 31, 0, 0}, {29, 29, -1, -1}, {501, 351, 235, 160}, {0, 0, -15, -15},
  };
  for (const OriginCase& c : cases) {
    const CPoint origin = IconOrigin(c.width, c.height, 32, 32);
    EXPECT_EQ(origin.x, c.x) << c.width << " x " << c.height;
    EXPECT_EQ(origin.y, c.y) << c.width << " x " << c.height;
  }
}

}  // namespace
