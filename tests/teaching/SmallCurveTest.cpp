// A small curve's points and the chord or tangent of a sum, on the curve of
// many textbooks: y^2 = x^3 + x + 1 over GF(23), 27 points and infinity.

#include <optional>
#include <vector>

#include <gtest/gtest.h>

#include "teaching/SmallCurve.h"

namespace {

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
  EXPECT_NE(Curve.Discriminant(), 0);
  EXPECT_EQ((SmallCurve{23, 0, 0}).Discriminant(), 0);
}

struct SumCase {
  const char* what;
  SmallPoint first, second;
  bool tangent;
  std::optional<SmallPoint> result;
  long lambda;
  std::optional<SmallPoint> third;
};

TEST(SmallCurve, SumsOnTheChordOrTheTangent) {
  const std::vector<SumCase> cases = {
      {"chord", {3, 10}, {9, 7}, false, SmallPoint{17, 20}, 11, SmallPoint{17, 3}},
      {"tangent", {3, 10}, {3, 10}, true, SmallPoint{7, 12}, 6, SmallPoint{7, 11}},
      {"vertical: infinity", {3, 10}, {3, 13}, false, std::nullopt, 0, std::nullopt},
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
    ASSERT_GT(order, 0);
    EXPECT_EQ(28 % order, 0) << point.x << "," << point.y;
  }
  EXPECT_EQ(SmallPointOrder(Curve, {3, 10}), 28);
}

}  // namespace
