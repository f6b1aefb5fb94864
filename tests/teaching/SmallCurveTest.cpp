// A small curve's points and the chord or tangent of a sum, on the curve of
// many textbooks: y^2 = x^3 + x + 1 over GF(23), 27 points and infinity.

#include <optional>
#include <vector>

#include <gtest/gtest.h>

#include "teaching/SmallCurve.h"

namespace {

// Checks the curve's point list, sums, orders and multiples against a direct count over the field,
// sums worked by hand and the laws of a group. The tests share this one constant (p, a, b) and
// only read it. The expected points, slopes and orders below hold for these values alone, so
// changing them means working those out again.
const SmallCurve Curve{23, 1, 1};

TEST(SmallCurve, ListsEveryPointOnceAndOnlyPoints) {
  const std::vector<SmallPoint> points = Curve.Points();
  EXPECT_EQ(points.size(), 27u);
  long on = 0;
  for (long x = 0; x < Curve.p; ++x) {
    for (long y = 0; y < Curve.p; ++y) on += Curve.Left(y) == Curve.Right(x) ? 1 : 0;
  }
  EXPECT_EQ(on, 27);
  for (std::size_t i = 0; i < points.size(); ++i) {
    EXPECT_EQ(Curve.Left(points[i].y), Curve.Right(points[i].x));
    if (i > 0) {
      EXPECT_TRUE(points[i - 1].x < points[i].x || points[i - 1].y < points[i].y);
    }
  }
  // 4a^3 + 27b^2 is 4 + 27 = 31 here, which is 8 mod 23 and so not 0; with a = b = 0 both terms
  // vanish.
  EXPECT_NE(Curve.Discriminant(), 0);
  EXPECT_EQ((SmallCurve{23, 0, 0}).Discriminant(), 0);
}

// An empty point stands for infinity. Where no slope is defined, lambda is 0 and third is empty;
// otherwise third is the result mirrored, (17, 3) for (17, 20), since 23 - 20 = 3.
struct SumCase {
  const char* what;
  SmallPointOrO first, second;
  bool tangent;
  std::optional<SmallPoint> result;
  long lambda;
  std::optional<SmallPoint> third;
};

// The chord's slope is (7 - 10) / (9 - 3) = -1/2 = 11 mod 23, and x = 121 - 3 - 9 = 109 = 17. The
// tangent's is (3 * 9 + 1) / 20 = 1/4 = 6.
TEST(SmallCurve, SumsOnTheChordOrTheTangent) {
  const std::vector<SumCase> cases = {
      {"chord", SmallPoint{3, 10}, SmallPoint{9, 7}, false, SmallPoint{17, 20}, 11, SmallPoint{17, 3}},
      {"tangent", SmallPoint{3, 10}, SmallPoint{3, 10}, true, SmallPoint{7, 12}, 6, SmallPoint{7, 11}},
      {"vertical: infinity", SmallPoint{3, 10}, SmallPoint{3, 13}, false, std::nullopt, 0, std::nullopt},
      {"O first: no line, the other point", std::nullopt, SmallPoint{3, 10}, false, SmallPoint{3, 10}, 0, std::nullopt},
      {"O second", SmallPoint{9, 7}, std::nullopt, false, SmallPoint{9, 7}, 0, std::nullopt},
      {"O + O", std::nullopt, std::nullopt, false, std::nullopt, 0, std::nullopt},
  };
  for (const SumCase& c : cases) {
    SCOPED_TRACE(c.what);
    const SumPicture sum{c.first, c.second, AddSmallPoints(Curve, c.first, c.second)};
    EXPECT_EQ(sum.Tangent(), c.tangent);
    EXPECT_EQ(sum.sum.result, c.result);
    EXPECT_EQ(sum.sum.lambda, c.lambda);
    EXPECT_EQ(sum.Third(Curve.p), c.third);
    if (c.third) {
      EXPECT_EQ(Curve.Left(c.third->y), Curve.Right(c.third->x));
    }
  }
}

TEST(SmallCurve, PointOrderDividesTheGroupOrder) {
  for (const SmallPoint point : Curve.Points()) {
    const long order = SmallPointOrder(Curve, point);
    // A zero order must stop the test here, because the next line divides by it.
    ASSERT_GT(order, 0);
    EXPECT_EQ(28 % order, 0) << point.x << "," << point.y;
  }
  EXPECT_EQ(SmallPointOrder(Curve, {3, 10}), 28);
}

// The list leaves out infinity, so it is one shorter than the order. The outer remainder in the
// expected negative matters for (4, 0), where 23 - 0 has to come back to 0.
TEST(SmallCurve, MultiplesRunFromThePointToItsNegative) {
  for (const SmallPoint point : {SmallPoint{3, 10}, SmallPoint{4, 0}, SmallPoint{0, 1}}) {
    const std::vector<SmallPoint> multiples = SmallMultiples(Curve, point);
    ASSERT_FALSE(multiples.empty());
    EXPECT_EQ(multiples.front(), point);
    // (n - 1)P = -P, so that nP is the point at infinity.
    EXPECT_EQ(multiples.back(), (SmallPoint{point.x, (Curve.p - point.y) % Curve.p}));
    for (const SmallPoint multiple : multiples) EXPECT_TRUE(Curve.Contains(multiple));
    EXPECT_EQ(static_cast<long>(multiples.size()) + 1, SmallPointOrder(Curve, point));
  }
  EXPECT_EQ(SmallMultiples(Curve, {4, 0}).size(), 1u);  // y = 0: order 2
}

TEST(SmallCurve, SingularCurvesAreNotGroups) {
  // The last curve is singular with neither coefficient 0: 4 * 64 + 27 * 25 = 931 = 7 * 133.
  for (const SmallCurve singular : {SmallCurve{5, 0, 0}, SmallCurve{23, 0, 0}, SmallCurve{7, 4, 5}}) {
    EXPECT_TRUE(singular.Singular()) << singular.p << " " << singular.a << " " << singular.b;
  }
  EXPECT_FALSE(Curve.Singular());
}

}  // namespace
