// The positions of a multiplication: the chain the program runs, position by
// position, ending in ScalarMultiply's result.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/CurveArithmetic.h"
#include "tests/support/FixedKeySet.h"
#include "tests/support/MpValue.h"
#include "tests/support/ReferenceCurve.h"
#include "teaching/MultiplyWorking.h"

namespace {

// One multiplication: curve, start point and multiplier, held as owned copies.
struct MulCase {
  const char* what;
  MpValue p, a, gx, gy, k;
};

// Turns the decimal coordinates back into numbers. The result is always marked finite, so it is
// meant for sums that have a value.
ReferencePoint Point(const PointValue& point) { return {MpValue(point.x), MpValue(point.y), false}; }

TEST(MultiplyWorking, PositionsAreTheChainThatEndsInScalarMultiply) {
  const EccKeySet& keys = FixedKeySet();
  // The three lengths of k matter because the chain has a fixed number of positions. A k of 3 is
  // used up at position 1 and the rest only double, giving 3*2^158. The long k has 171 digits, of
  // which the first 160 are used, so its final 5 has no effect.
  const std::vector<MulCase> cases = {
      {"a 160-digit k of the standard test", Copy(&keys.p), Copy(&keys.a), Copy(&keys.Gx), Copy(&keys.Gy),
       Copy(&keys.k)},
      {"a short k over GF(23)", MpValue(23), MpValue(1), MpValue(3), MpValue(10), MpValue(3)},
      {"a long k", Copy(&keys.p), Copy(&keys.a), Copy(&keys.Gx), Copy(&keys.Gy), MpValue::PowerOfTwo(170) + MpValue(5)},
  };
  for (const MulCase& c : cases) {
    SCOPED_TRACE(c.what);
    const MultiplyWorking working = WorkMultiply(c.gx.get(), c.gy.get(), c.k.get(), c.a.get(), c.p.get());
    MpValue x, y;
    ScalarMultiply(x.get(), y.get(), c.gx.get(), c.gy.get(), c.k.get(), c.a.get(), c.p.get());
    EXPECT_EQ(working.result, (PointValue{x.Decimal(), y.Decimal()}));

    // Positions 1 to 159, each 2Q, then G + Q where K's digit is 1.
    ASSERT_EQ(working.positions.size(), 159u);
    const ReferencePoint g{c.gx, c.gy, false};
    // Q starts as G, which accounts for K's leading digit; position 1 therefore looks at the
    // second one.
    ReferencePoint q = g;
    for (std::size_t i = 0; i < working.positions.size(); ++i) {
      const MultiplyPosition& position = working.positions[i];
      ASSERT_EQ(position.position, static_cast<int>(i) + 1);
      // Past the end of a short K the digit counts as 0, so those positions only double.
      const bool digit = i + 1 < working.kBinary.size() && working.kBinary[i + 1] == '1';
      EXPECT_EQ(position.bit, digit) << position.position;
      EXPECT_EQ(position.addition.has_value(), position.bit) << position.position;
      ASSERT_TRUE(position.doubling.hasValue) << position.position;
      // The reference walks the same chain beside the program, so an error shows at the position
      // where it first occurs and not just in the result.
      q = ReferenceAdd(q, q, c.a, c.p);
      EXPECT_EQ(Point(position.doubling.point).x, q.x) << position.position;
      if (position.addition) {
        q = ReferenceAdd(g, q, c.a, c.p);
        EXPECT_EQ(Point(position.addition->point).y, q.y) << position.position;
      }
      EXPECT_EQ(Point(position.q).x, q.x) << position.position;
      EXPECT_EQ(Point(position.q).y, q.y) << position.position;
    }
    EXPECT_EQ(working.positions.back().q, working.result);

    // The result is the multiplier's multiple.
    EXPECT_EQ(working.firstWithoutValue.position, 0);
    // Uses the multiplier the working reports, not K, since the two differ unless K has 160
    // digits.
    const ReferencePoint multiple = ReferenceMultiply(g, MpValue(working.multiplier), c.a, c.p);
    EXPECT_EQ(multiple.x.Decimal(), working.result.x);
    EXPECT_EQ(multiple.y.Decimal(), working.result.y);
  }
}

TEST(MultiplyWorking, MarksTheFirstSumWithoutValueAndKeepsQ) {
  // (3, 10) has order 28 on y^2 = x^3 + x + 1 over GF(23): with K = 7 the
  // multiplier 7*2^157 reaches 28 | 4*7 along the way.
  const MpValue p(23), a(1), gx(3), gy(10), k(7);
  const MultiplyWorking working = WorkMultiply(gx.get(), gy.get(), k.get(), a.get(), p.get());
  // Fatal when nothing was marked, because position 0 would make the index below wrap around.
  ASSERT_NE(working.firstWithoutValue.position, 0);
  const MultiplyPosition& marked = working.positions[static_cast<std::size_t>(working.firstWithoutValue.position) - 1];
  const MultiplySum& sum = working.firstWithoutValue.doubling ? marked.doubling : *marked.addition;
  EXPECT_FALSE(sum.hasValue);
  EXPECT_TRUE(sum.lambda.empty());
  // Q is kept: the point before the sum.
  const PointValue before = working.firstWithoutValue.doubling
                                ? working.positions[static_cast<std::size_t>(marked.position) - 2].q
                                : marked.doubling.point;
  EXPECT_EQ(sum.point, before);
  EXPECT_FALSE(sum.startPair);
  EXPECT_EQ(working.kBinary, "111");
  EXPECT_EQ(working.kDigits, 3);
  // Three digits take up positions 1 and 2, and the remaining 157 positions each double once.
  EXPECT_EQ(working.multiplier, (MpValue(7) * MpValue::PowerOfTwo(157)).Decimal());
}

TEST(MultiplyWorking, AtTheFirstSumWithoutValueQBecomesTheStartPair) {
  // (4, 0) has y = 0: its doubling, the first sum, has no value. The result
  // pair still holds its start (0, 0), which Q takes; later sums keep it.
  const MpValue p(23), a(1), gx(4), gy(0), k(1);
  const MultiplyWorking working = WorkMultiply(gx.get(), gy.get(), k.get(), a.get(), p.get());
  const MultiplySum& first = working.positions[0].doubling;
  EXPECT_FALSE(first.hasValue);
  EXPECT_TRUE(first.startPair);
  EXPECT_EQ(first.point, (PointValue{"0", "0"}));
  // The flag marks only the sum where Q switches to the start pair, not the later ones that leave
  // it there.
  for (std::size_t i = 1; i < working.positions.size(); ++i) {
    EXPECT_FALSE(working.positions[i].doubling.startPair) << i;
  }
}

}  // namespace
