// The Jacobian multiplication held to the literal affine chain: the same point
// and the same report of the first step without a value, on a table of edge
// cases and on seeded random cases over primes of 3 to 200 bits.

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/CurveArithmetic.h"
#include "engine/JacobianMultiply.h"
#include "tests/support/FixedKeySet.h"
#include "tests/support/MpValue.h"

namespace {

struct Outcome {
  MpValue x{1234u}, y{5678u};  // what the outputs held before
  MultiplyReport report;
};

Outcome Fast(const MpValue& gx, const MpValue& gy, const MpValue& k, const MpValue& a, const MpValue& p) {
  Outcome out;
  out.report = ScalarMultiplyReporting(out.x.get(), out.y.get(), gx.get(), gy.get(), k.get(), a.get(), p.get());
  MpValue plainX(1234u), plainY(5678u);
  ScalarMultiply(plainX.get(), plainY.get(), gx.get(), gy.get(), k.get(), a.get(), p.get());
  EXPECT_EQ(plainX, out.x);
  EXPECT_EQ(plainY, out.y);
  return out;
}

Outcome Literal(const MpValue& gx, const MpValue& gy, const MpValue& k, const MpValue& a, const MpValue& p) {
  Outcome out;
  out.report = ScalarMultiplyLiteral(out.x.get(), out.y.get(), gx.get(), gy.get(), k.get(), a.get(), p.get());
  return out;
}

// Both ways agree; returns whether the Jacobian path stood for the chain.
bool ExpectSame(const MpValue& gx, const MpValue& gy, const MpValue& k, const MpValue& a, const MpValue& p,
                const std::string& label) {
  const Outcome fast = Fast(gx, gy, k, a, p);
  const Outcome literal = Literal(gx, gy, k, a, p);
  EXPECT_EQ(fast.x, literal.x) << label;
  EXPECT_EQ(fast.y, literal.y) << label;
  EXPECT_EQ(fast.report.position, literal.report.position) << label;
  EXPECT_EQ(fast.report.doubling, literal.report.doubling) << label;
  MpValue jx, jy;
  const bool jacobian = JacobianMultiply(jx.get(), jy.get(), gx.get(), gy.get(), k.get(), a.get(), p.get());
  if (jacobian) {
    EXPECT_EQ(literal.report.position, 0) << label << ": the Jacobian path stood for a chain without every value";
    EXPECT_EQ(jx, literal.x) << label;
    EXPECT_EQ(jy, literal.y) << label;
  }
  return jacobian;
}

struct TableCase {
  const char* name;
  const char *p, *a, *gx, *gy, *k;
};

// On y^2 = x^3 + 2x + 3 over GF(97) (3, 6) has order 5 and (30, 0) order 2,
// as (1, 0) has on every curve through it over GF(23).
const TableCase TableCases[] = {
    {"everyValueOver97", "97", "2", "3", "6", "4"},
    {"infinityAtAnAddition", "97", "2", "3", "6", "5"},
    {"infinityLater", "97", "2", "3", "6", "15"},
    {"tangentAtYZero", "97", "2", "30", "0", "1"},
    {"yZeroOver23", "23", "1", "1", "0", "1048575"},
    {"zeroScalar", "97", "2", "17", "10", "0"},
    {"oneScalar", "97", "2", "17", "10", "1"},
    {"negativeScalar", "97", "2", "17", "10", "-11"},
    {"aAboveP", "97", "99", "17", "10", "123456789"},
    {"aIsP", "97", "97", "17", "10", "123456789"},
    {"negativeA", "97", "-95", "17", "10", "123456789"},
    {"gxNotReduced", "97", "2", "114", "10", "123456789"},
    {"gyNegative", "97", "2", "17", "-87", "123456789"},
    {"gyNotReduced", "97", "2", "17", "107", "123456789"},
    {"primeThree", "3", "1", "1", "1", "77"},
    {"primeFive", "5", "1", "0", "1", "77"},
    {"prime65537", "65537", "3", "12345", "54321", "987654321987654321"},
    {"evenModulus", "98", "2", "3", "6", "77"},
    {"compositeModulus", "91", "2", "3", "6", "77"},
    {"compositeModulusLarge", "1000000016000000063", "5", "123456789", "987654321", "31415926535897932384626"},
    {"modulusOne", "1", "0", "0", "0", "5"},
    {"longScalar", "65537", "3", "12345", "54321", "1606938044258990275541962092341162602522202993782792835301375"},
};

void PrintTo(const TableCase& c, std::ostream* out) { *out << c.name; }

class FastMultiplyTable : public ::testing::TestWithParam<TableCase> {};

TEST_P(FastMultiplyTable, EqualsTheLiteralChain) {
  const TableCase& c = GetParam();
  ExpectSame(MpValue(c.gx), MpValue(c.gy), MpValue(c.k), MpValue(c.a), MpValue(c.p), c.name);
}

INSTANTIATE_TEST_SUITE_P(EdgeCases, FastMultiplyTable, ::testing::ValuesIn(TableCases),
                         [](const auto& row) { return std::string(row.param.name); });

TEST(FastMultiply, KeySetMultiplesEqualTheLiteralChain) {
  const EccKeySet& keys = FixedKeySet();
  const MpValue gx = Copy(&keys.Gx), gy = Copy(&keys.Gy), a = Copy(&keys.a), p = Copy(&keys.p);
  const MpValue k = Copy(&keys.k);
  for (const MpValue& scalar : {k, k.ShiftedRight(60), MpValue(0u), MpValue(1u), MpValue(3u)}) {
    EXPECT_TRUE(ExpectSame(gx, gy, scalar, a, p, "k = " + scalar.Decimal()));
  }
  const Outcome product = Fast(gx, gy, k, a, p);
  EXPECT_EQ(product.x, Copy(&keys.Kx));
  EXPECT_EQ(product.y, Copy(&keys.Ky));
}

// ---------------------------------------------------------------- random

class Draw {
 public:
  explicit Draw(std::uint64_t seed) : m_rng(seed) {}

  int Between(int low, int high) { return std::uniform_int_distribution<int>(low, high)(m_rng); }

  // A value of exactly `bits` bits (zero for 0).
  MpValue Bits(int bits) {
    MpValue v;
    for (int i = bits - 1; i >= 0; --i) {
      const bool one = i == bits - 1 || (m_rng() & 1u) != 0;
      v = v.ShiftedLeft(1) + MpValue(one ? 1u : 0u);
    }
    return v;
  }
  MpValue Below(const MpValue& bound) {
    MpValue v = Bits(bound.Bits() + 8);
    EXPECT_EQ(mp_mod(v.get(), bound.get(), v.get()), MP_OKAY);
    return v;
  }
  MpValue Prime(int bits) {
    MpValue p = Bits(bits);
    if (bits <= 2) return MpValue(3u);
    EXPECT_EQ(mp_prime_next_prime(p.get(), 8, 0), MP_OKAY);
    return p;
  }

 private:
  std::mt19937_64 m_rng;
};

MpValue Negated(const MpValue& v) {
  MpValue n;
  EXPECT_EQ(mp_neg(v.get(), n.get()), MP_OKAY);
  return n;
}

// Four seeds of a thousand cases each, run side by side.
class FastMultiplyRandom : public ::testing::TestWithParam<std::uint64_t> {};

TEST_P(FastMultiplyRandom, EqualsTheLiteralChain) {
  const std::uint64_t Seed = GetParam();
  constexpr int Cases = 1000;
  Draw draw(Seed);
  int jacobian = 0;
  int literal = 0;
  for (int i = 0; i < Cases; ++i) {
    const int shape = draw.Between(0, 9);
    // Small primes meet the point at infinity and y = 0 often.
    const int primeBits = shape < 4 ? draw.Between(2, 8) : draw.Between(2, 200);
    const MpValue p = draw.Prime(primeBits);
    MpValue gx = draw.Below(p), gy = draw.Below(p);
    MpValue a = draw.Below(p);
    if (shape == 4) gy = MpValue();                             // y = 0
    if (shape == 5) a = a + p.ShiftedLeft(draw.Between(0, 3));  // A >= P
    if (shape == 6) gx = gx + p;                                // not reduced
    if (shape == 7) gy = Negated(gy);                           // negative
    if (shape >= 8) a = draw.Bits(draw.Between(0, 30));         // a small a, as key sets have
    const MpValue k = draw.Bits(draw.Between(0, 200));
    const std::string label = "case " + std::to_string(i) + " of seed " + std::to_string(Seed) +
                              ": p = " + p.Decimal() + ", a = " + a.Decimal() + ", G = (" + gx.Decimal() + ", " +
                              gy.Decimal() + "), k = " + k.Decimal();
    const bool fast = ExpectSame(gx, gy, k, a, p, label);
    (fast ? jacobian : literal) += 1;
    // Over a large prime with G reduced, a chain that meets the point at
    // infinity, y = 0 or Q = G is out of reach: the Jacobian path takes it.
    const bool ordinary = shape != 4 && shape != 6 && shape != 7;
    if (ordinary && p.Bits() > 64) {
      EXPECT_TRUE(fast) << label;
    }
    if (::testing::Test::HasFailure()) break;
  }
  EXPECT_GT(jacobian, Cases / 4);
  EXPECT_GT(literal, Cases / 20);
}

INSTANTIATE_TEST_SUITE_P(Seeds, FastMultiplyRandom, ::testing::Values(20240607u, 1u, 2u, 3u));

}  // namespace
