/*
 * Checks point addition and scalar multiplication against fixed sums on a tiny curve and against a
 * plain reference implementation. Results are often preset to 11 and 22, so a call that writes
 * nothing can be told from one that writes a wrong value. The scalar tests run on the fixed key
 * set's curve and compare with the multiple that the engine's window of 160 binary digits really
 * yields, which is k*G just for scalars of that length. The reporting variant must give the same
 * point as the plain one and also name the first step that had no value.
 */
#include <string>

#include <gtest/gtest.h>

#include "engine/CurveArithmetic.h"
#include "tests/support/FixedKeySet.h"
#include "tests/support/MpValue.h"
#include "tests/support/ReferenceCurve.h"

namespace {

// y^2 = x^3 + 2x + 3 over GF(97).
const MpValue SmallP(97u);
// Shared by the tables below, so no call may change them. The constant 3 is not passed anywhere:
// the sums need just a and p.
const MpValue SmallA(2u);

// Operands are text because some are negative; the expected sum is reduced and fits an unsigned
// number.
struct AddCase {
  const char* name;
  const char *x1, *y1, *x2, *y2;
  std::uint32_t x3, y3;
};

// Tangent at (3, 6): slope 29 / 12 = 59 modulo 97, x = 59^2 - 6 = 80, y = 59 * (3 - 80) - 6 = 10.
// Chord to (17, 10): slope 4 / 14 = 28, x = 28^2 - 20 = 85, y = 28 * (3 - 85) - 6 = 26. The
// negated rows use -87 = 10 - 97 and -91 = 6 - 97, so they must give the same sums.
const AddCase AddCases[] = {
    {"tangent", "3", "6", "3", "6", 80, 10},          {"tangent2", "17", "10", "17", "10", 32, 90},
    {"chord", "3", "6", "17", "10", 85, 26},          {"chordSecondXSmaller", "17", "10", "3", "6", 85, 26},
    {"chordNegatedY", "3", "6", "17", "-87", 85, 26}, {"tangentNegatedY", "3", "6", "3", "-91", 80, 10},
};

// GoogleTest finds this by argument-dependent lookup and prints the row's name in failures instead
// of its raw bytes.
void PrintTo(const AddCase& c, std::ostream* out) { *out << c.name; }

class PointAddTable : public ::testing::TestWithParam<AddCase> {};

TEST_P(PointAddTable, GivesTheReducedSum) {
  const AddCase& c = GetParam();
  const MpValue x1(c.x1), y1(c.y1), x2(c.x2), y2(c.y2);
  MpValue x3(11u), y3(22u);
  PointAdd(x1.get(), y1.get(), x2.get(), y2.get(), x3.get(), y3.get(), SmallA.get(), false, SmallP.get());
  EXPECT_EQ(x3, MpValue(c.x3));
  EXPECT_EQ(y3, MpValue(c.y3));

  MpValue fx(11u), fy(22u);
  EXPECT_TRUE(PointAddFinite(x1.get(), y1.get(), x2.get(), y2.get(), fx.get(), fy.get(), SmallA.get(), SmallP.get()));
  EXPECT_EQ(fx, MpValue(c.x3));
  EXPECT_EQ(fy, MpValue(c.y3));

  // The operands must keep their exact values, not just their residues: reducing y2 in place would
  // turn -87 into 10 and fail here.
  EXPECT_EQ(x1, MpValue(c.x1));
  EXPECT_EQ(y1, MpValue(c.y1));
  EXPECT_EQ(x2, MpValue(c.x2));
  EXPECT_EQ(y2, MpValue(c.y2));
  EXPECT_EQ(SmallA, MpValue(2u));
  EXPECT_EQ(SmallP, MpValue(97u));
}

// The row name becomes part of the test name, so it must be unique in its table and made of
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(SmallCurve, PointAddTable, ::testing::ValuesIn(AddCases),
                         [](const auto& row) { return std::string(row.param.name); });

// Each row brings its own modulus. For 91 = 7 * 13 the chord has dx = 8 - 1 = 7, which shares the
// factor 7 and so has no inverse; the opposite points have 6 + 91 = 97, which is zero modulo p.
struct UntouchedCase {
  const char* name;
  std::uint32_t p;
  std::uint32_t x1, y1, x2, y2;
};

// Opposite points, a chord whose dx shares a factor with a composite modulus,
// a tangent at y = 0, and a modulus without any inverses.
const UntouchedCase UntouchedCases[] = {
    {"oppositePoints", 97, 3, 6, 3, 91}, {"chordWithoutInverse", 91, 1, 5, 8, 9}, {"tangentAtYZero", 97, 5, 0, 5, 0},
    {"modulusOne", 1, 3, 6, 17, 10},     {"modulusZero", 0, 3, 6, 17, 10},
};

void PrintTo(const UntouchedCase& c, std::ostream* out) { *out << c.name; }

class PointAddUntouched : public ::testing::TestWithParam<UntouchedCase> {};

// PointAddFinite tells of the missing sum by returning false, while PointAdd shows it just by
// leaving the result alone. Callers that keep a previous value in the result depend on that.
TEST_P(PointAddUntouched, LeavesTheResultAsItWas) {
  const UntouchedCase& c = GetParam();
  const MpValue p(c.p), x1(c.x1), y1(c.y1), x2(c.x2), y2(c.y2);
  MpValue fx(11u), fy(22u);
  EXPECT_FALSE(PointAddFinite(x1.get(), y1.get(), x2.get(), y2.get(), fx.get(), fy.get(), SmallA.get(), p.get()));
  EXPECT_EQ(fx, MpValue(11u));
  EXPECT_EQ(fy, MpValue(22u));

  MpValue x3(11u), y3(22u);
  PointAdd(x1.get(), y1.get(), x2.get(), y2.get(), x3.get(), y3.get(), SmallA.get(), false, p.get());
  EXPECT_EQ(x3, MpValue(11u));
  EXPECT_EQ(y3, MpValue(22u));
}

INSTANTIATE_TEST_SUITE_P(SmallCurve, PointAddUntouched, ::testing::ValuesIn(UntouchedCases),
                         [](const auto& row) { return std::string(row.param.name); });

// Other representatives of the same field elements: first operands of p and
// more (a damaged record, a message integer over a small p), a second y
// negated without reduction. The sum is the textbook sum of the residues.
struct RepresentativeCase {
  const char* name;
  const char *x1, *y1, *x2, *y2;
};

// 114 and 211 are 17 plus one and two times 97, and 100 and 197 are 3 likewise. With 211 the
// difference 3 - 211 = -208 is still negative after adding p once. 100 and 3 differ as integers
// but are the same x, so the tangent or the missing sum has to be found by residue.
const RepresentativeCase RepresentativeCases[] = {
    {"firstXPlusPBelowSecond", "114", "10", "3", "6"},   // dx = 3 - 114 + 97 < 0
    {"firstXPlusPAboveSecond", "100", "6", "17", "10"},  // dx = 17 - 100 + 97 > 0
    {"firstXPlusTwoP", "211", "10", "3", "6"},
    {"firstXAndYPlusP", "114", "107", "3", "6"},
    {"firstYPlusTwoP", "3", "200", "17", "10"},
    {"firstXPlusPNegatedSecondY", "114", "10", "3", "-91"},
    {"firstXPlusTwoPNegatedSecondY", "211", "10", "3", "-91"},
    {"tangentThroughFirstXPlusP", "100", "6", "3", "6"},
    {"tangentThroughFirstXPlusTwoP", "197", "6", "3", "-91"},
    {"secondXPlusP", "3", "6", "114", "10"},
    {"oppositeThroughFirstXPlusP", "100", "6", "3", "-6"},
};

void PrintTo(const RepresentativeCase& c, std::ostream* out) { *out << c.name; }

class PointAddRepresentatives : public ::testing::TestWithParam<RepresentativeCase> {};

TEST_P(PointAddRepresentatives, GiveTheSumOfTheResidues) {
  const RepresentativeCase& c = GetParam();
  const MpValue x1(c.x1), y1(c.y1), x2(c.x2), y2(c.y2);
  const ReferencePoint expected = ReferenceAdd({x1, y1, false}, {x2, y2, false}, SmallA, SmallP);
  MpValue x3(11u), y3(22u);
  const bool added =
      PointAddFinite(x1.get(), y1.get(), x2.get(), y2.get(), x3.get(), y3.get(), SmallA.get(), SmallP.get());
  // Only the opposite points have no sum; there the call must return false and leave 11 and 22 in
  // place.
  EXPECT_EQ(added, !expected.infinity);
  EXPECT_EQ(x3, expected.infinity ? MpValue(11u) : expected.x);
  EXPECT_EQ(y3, expected.infinity ? MpValue(22u) : expected.y);
}

INSTANTIATE_TEST_SUITE_P(SmallCurve, PointAddRepresentatives, ::testing::ValuesIn(RepresentativeCases),
                         [](const auto& row) { return std::string(row.param.name); });

// The flag alone decides: (17, 10) is an ordinary point here, and using it would give (85, 26).
TEST(PointAdd, SecondIsInfinityCopiesTheFirstPoint) {
  const MpValue x1(3u), y1(6u), x2(17u), y2(10u);
  MpValue x3, y3;
  PointAdd(x1.get(), y1.get(), x2.get(), y2.get(), x3.get(), y3.get(), SmallA.get(), true, SmallP.get());
  EXPECT_EQ(x3, x1);
  EXPECT_EQ(y3, y1);
}

// The operands must be read before the result is stored, or the second coordinate would be
// computed from an x2 already overwritten.
TEST(PointAdd, ResultMayShareObjectsWithTheSecondPoint) {
  const MpValue x1(3u), y1(6u);
  MpValue x2(17u), y2(10u);
  PointAdd(x1.get(), y1.get(), x2.get(), y2.get(), x2.get(), y2.get(), SmallA.get(), false, SmallP.get());
  EXPECT_EQ(x2, MpValue(85u));
  EXPECT_EQ(y2, MpValue(26u));
}

// ---------------------------------------------------------------------------
// ScalarMultiply against textbook double-and-add on a standard-test curve

class ScalarMultiplyTest : public ::testing::Test {
 protected:
  // Must stay the first member, since the ones below are initialised from it in order of
  // declaration.
  const EccKeySet& keys = FixedKeySet();
  const MpValue a = Copy(&keys.a);
  const MpValue p = Copy(&keys.p);
  const ReferencePoint g{Copy(&keys.Gx), Copy(&keys.Gy), false};

  // k*G as the engine computes it, checked to be a reduced point of the curve through G.
  ReferencePoint Multiply(const MpValue& k) const {
    ReferencePoint result{MpValue(7u), MpValue(7u), false};
    ScalarMultiply(result.x.get(), result.y.get(), g.x.get(), g.y.get(), k.get(), a.get(), p.get());
    EXPECT_LT(result.x, p);
    EXPECT_LT(result.y, p);
    EXPECT_TRUE(OnCurve(result)) << "(" << result.x << ", " << result.y << ") for k = " << k;
    return result;
  }

  // On the curve through G: y^2 - x^3 - a*x is the same modulo p as for G (G
  // need not be on the curve of the key set's b, which is never read).
  bool OnCurve(const ReferencePoint& point) const {
    // Solves the curve equation for its constant; on the small curve (3, 6) gives 36 - 27 - 6 = 3.
    // A failed library call makes OnCurve false, so it cannot pass as a match.
    const auto constantOf = [this](const ReferencePoint& q, MpValue& out) {
      const MpValue square = q.y * q.y;
      const MpValue rest = q.x * q.x * q.x + a * q.x;
      MpValue difference;
      return mp_sub(square.get(), rest.get(), difference.get()) == MP_OKAY &&
             mp_mod(difference.get(), p.get(), out.get()) == MP_OKAY;  // in [0, p)
    };
    MpValue mine, ofG;
    return constantOf(point, mine) && constantOf(g, ofG) && mine == ofG;
  }

  // k goes to the engine and multiplier to the reference. They differ where the engine scales or
  // cuts the scalar to its window.
  void ExpectMultiple(const MpValue& k, const MpValue& multiplier) const {
    const ReferencePoint expected = ReferenceMultiply(g, multiplier, a, p);
    ASSERT_FALSE(expected.infinity);
    const ReferencePoint actual = Multiply(k);
    EXPECT_EQ(actual.x, expected.x) << "k = " << k;
    EXPECT_EQ(actual.y, expected.y) << "k = " << k;
  }
};

TEST_F(ScalarMultiplyTest, FullLengthScalarIsExact) {
  const MpValue k = Copy(&keys.k);
  ASSERT_EQ(k.Bits(), 160);
  ExpectMultiple(k, k);
  // 2^160 - 1 has a one in each digit, so no addition is skipped.
  const MpValue ones = MpValue::PowerOfTwo(160) + MpValue("-1");
  ExpectMultiple(ones, ones);
}

TEST_F(ScalarMultiplyTest, ShorterScalarIsScaledToTheWindow) {
  const MpValue three(3u);
  // 3 has two binary digits, so 158 zeros fill it up to 160 and the result is 3 * 2^158 * G.
  ExpectMultiple(three, three.ShiftedLeft(158));
  const MpValue r = Copy(&keys.k).ShiftedRight(60);  // 100 binary digits
  ASSERT_EQ(r.Bits(), 100);
  ExpectMultiple(r, r.ShiftedLeft(60));
}

// A single one at the top of the window is 2^159. Zero has no one to place there, yet it gives
// that same point and not the point at infinity.
TEST_F(ScalarMultiplyTest, ZeroAndOneBothGiveTheTopPowerOfTwo) {
  const MpValue top = MpValue::PowerOfTwo(159);
  ExpectMultiple(MpValue(0u), top);
  ExpectMultiple(MpValue(1u), top);
}

TEST_F(ScalarMultiplyTest, LongerScalarReadsOnlyItsFirst160Digits) {
  const MpValue k = Copy(&keys.k);
  // The ten ones added lie past digit 160 and must not count. In the 2000-digit scalar the added
  // power sets the very first digit after the window, which would show any rounding.
  const MpValue k170 = k.ShiftedLeft(10) + MpValue(1023u);
  ExpectMultiple(k170, k);
  // Far beyond the 799 digits a text buffer of the scalar would hold.
  const MpValue k2000 = k.ShiftedLeft(1840) + MpValue::PowerOfTwo(1839);
  ASSERT_EQ(k2000.Bits(), 2000);
  ExpectMultiple(k2000, k);
}

TEST_F(ScalarMultiplyTest, InputsAreNotModifiedAndOutputMayAliasThem) {
  const MpValue k = Copy(&keys.k);
  const ReferencePoint expected = Multiply(k);
  MpValue x = g.x, y = g.y;
  // The outputs are the very objects that hold G, so G must be read before they are written.
  ScalarMultiply(x.get(), y.get(), x.get(), y.get(), k.get(), a.get(), p.get());
  EXPECT_EQ(x, expected.x);
  EXPECT_EQ(y, expected.y);
  EXPECT_EQ(g.x, Copy(&keys.Gx));
  EXPECT_EQ(g.y, Copy(&keys.Gy));
  EXPECT_EQ(k, Copy(&keys.k));
  EXPECT_EQ(a, Copy(&keys.a));
  EXPECT_EQ(p, Copy(&keys.p));
}

// ---------------------------------------------------------------------------
// ScalarMultiplyReporting: the same point, and the first step without a value

struct ReportCase {
  // Position 0 means that each step had a value; otherwise it counts the digits after the leading
  // one. For 5, doubling twice gives 4G, the addition of G fails and 4G stays. The 157 zeros that
  // fill the window then double it to 3G = (80, 87). For 15 the sum first fails at the third
  // digit, and 156 doublings bring 4G = (3, 91) back to itself.
  const char* name;
  std::uint32_t gx, gy, k;
  std::uint32_t x, y;  // what the program computes
  int position;
  bool doubling;
};

// On y^2 = x^3 + 2x + 3 over GF(97) (3, 6) has order 5: for k = 5 (text 101)
// the addition at position 2 is 4G + G, the point at infinity. (30, 0) has
// order 2: its first doubling has a tangent without inverse.
const ReportCase ReportCases[] = {
    {"fiveMeetsInfinityAtAnAddition", 3, 6, 5, 80, 87, 2, false},
    {"fifteenMeetsItLater", 3, 6, 15, 3, 91, 3, false},
    {"orderTwoPointFailsItsFirstDoubling", 30, 0, 1, 0, 0, 1, true},
    {"fourHasAValueEverywhere", 3, 6, 4, 80, 87, 0, false},
};

void PrintTo(const ReportCase& c, std::ostream* out) { *out << c.name; }

class ScalarMultiplyReportTable : public ::testing::TestWithParam<ReportCase> {};

TEST_P(ScalarMultiplyReportTable, NamesTheFirstStepWithoutAValue) {
  const ReportCase& c = GetParam();
  const MpValue gx(c.gx), gy(c.gy), k(c.k);
  MpValue x, y, plainX, plainY;
  const MultiplyReport report =
      ScalarMultiplyReporting(x.get(), y.get(), gx.get(), gy.get(), k.get(), SmallA.get(), SmallP.get());
  ScalarMultiply(plainX.get(), plainY.get(), gx.get(), gy.get(), k.get(), SmallA.get(), SmallP.get());
  EXPECT_EQ(x, MpValue(c.x));
  EXPECT_EQ(y, MpValue(c.y));
  EXPECT_EQ(plainX, x);
  EXPECT_EQ(plainY, y);
  EXPECT_EQ(report.position, c.position);
  EXPECT_EQ(report.doubling, c.doubling);
}

INSTANTIATE_TEST_SUITE_P(SmallCurve, ScalarMultiplyReportTable, ::testing::ValuesIn(ReportCases),
                         [](const auto& row) { return std::string(row.param.name); });

// The short scalars are included because their filled-up digits are steps too, and none of these
// may lack a value.
TEST_F(ScalarMultiplyTest, ReportingOnTheKeyCurveHasEveryValueAndTheSamePoint) {
  const MpValue k = Copy(&keys.k);
  for (const MpValue& scalar : {k, MpValue(0u), MpValue(1u), MpValue(3u), k.ShiftedRight(60)}) {
    MpValue x, y;
    const MultiplyReport report =
        ScalarMultiplyReporting(x.get(), y.get(), g.x.get(), g.y.get(), scalar.get(), a.get(), p.get());
    const ReferencePoint plain = Multiply(scalar);
    EXPECT_EQ(report.position, 0) << "k = " << scalar;
    EXPECT_EQ(x, plain.x) << "k = " << scalar;
    EXPECT_EQ(y, plain.y) << "k = " << scalar;
  }
  MpValue kx, ky;
  EXPECT_EQ(ScalarMultiplyReporting(kx.get(), ky.get(), g.x.get(), g.y.get(), k.get(), a.get(), p.get()).position, 0);
  // Ties the stored public point to k and G, which the other tests in this file take from the key
  // set without comparing K.
  EXPECT_EQ(kx, Copy(&keys.Kx));
  EXPECT_EQ(ky, Copy(&keys.Ky));
}

}  // namespace
