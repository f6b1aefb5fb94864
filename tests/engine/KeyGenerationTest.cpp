/*
 * Checks the path from random bytes through random primes to the whole key set that
 * RunStandardTest fills. The draws come from std::rand, so a test repeats a sequence by calling
 * std::srand again with the same seed. RunStandardTest takes its seed from a clock that
 * SetStandardTestClock replaces, and ClockGuard holds that clock at a chosen second for the length
 * of a test. The key set is then checked for bit widths, primality and agreement with a separate
 * reference multiplication.
 */
#include <cstdlib>

#include <gtest/gtest.h>

#include "engine/CurveArithmetic.h"
#include "engine/KeyGeneration.h"
#include "tests/support/FixedKeySet.h"
#include "tests/support/MpValue.h"
#include "tests/support/ReferenceCurve.h"

namespace {

bool IsPrime(const mp_int* v) {
  mp_bool result = MP_NO;
  // An error from mp_prime_is_prime counts as not prime, so a failed call fails the test instead
  // of passing unnoticed.
  return mp_prime_is_prime(v, 20, &result) == MP_OKAY && result == MP_YES;
}

bool SameKeySet(const EccKeySet& x, const EccKeySet& y) {
  for (auto member : {&EccKeySet::Gx, &EccKeySet::Gy, &EccKeySet::k, &EccKeySet::a, &EccKeySet::b, &EccKeySet::Kx,
                      &EccKeySet::Ky, &EccKeySet::p}) {
    if (mp_cmp(&(x.*member), &(y.*member)) != MP_EQ) return false;
  }
  return true;
}

class ClockGuard {
 public:
  explicit ClockGuard(std::time_t second) {
    // The lambda reads m_second at each call, so Set moves the clock without installing it again.
    SetStandardTestClock([this] { return m_second; });
    m_second = second;
  }
  // The installed lambda points at this object, so it has to be taken out before m_second is gone.
  ~ClockGuard() { SetStandardTestClock({}); }
  void Set(std::time_t second) { m_second = second; }

 private:
  std::time_t m_second = 0;
};

TEST(RandomByteSource, TakesTheLowByteOfOneRandPerByte) {
  std::srand(77);
  const int first = std::rand(), second = std::rand(), third = std::rand();
  std::srand(77);
  unsigned char buffer[4] = {0xAA, 0xAA, 0xAA, 0xAA};
  // A request for 0 bytes must draw nothing: one stray rand here would shift the next three bytes,
  // and buffer[0] would no longer match first.
  EXPECT_EQ(RandomByteSource(buffer, 0, nullptr), 0);
  EXPECT_EQ(buffer[0], 0xAA);
  EXPECT_EQ(RandomByteSource(buffer, 3, nullptr), 3);
  EXPECT_EQ(buffer[0], first & 0xFF);
  EXPECT_EQ(buffer[1], second & 0xFF);
  EXPECT_EQ(buffer[2], third & 0xFF);
  EXPECT_EQ(buffer[3], 0xAA);
}

TEST(RandomPrime, HasExactlyTheAskedBitsAndIsPrime) {
  std::srand(5);
  for (int bits : {30, 40, 100, 160, 200}) {
    MpValue n;
    EXPECT_EQ(RandomPrime(n.get(), bits), 0);
    EXPECT_EQ(n.Bits(), bits);
    EXPECT_TRUE(IsPrime(n.get())) << n;
  }
}

// An even flag draw asks for the second-highest bit as well.
TEST(RandomPrime, EvenFlagDrawSetsTheSecondHighestBit) {
  int seeds = 0;
  for (unsigned seed = 1; seeds < 8; ++seed) {
    std::srand(seed);
    if ((std::rand() & 1) != 0) continue;
    ++seeds;
    // Looking at the first draw used it up; seeding again lets RandomPrime meet the same even
    // draw.
    std::srand(seed);
    MpValue n;
    RandomPrime(n.get(), 64);
    // Shifting 62 of the 64 bits out leaves the top two, and 3 is binary 11.
    EXPECT_EQ(n.ShiftedRight(62), MpValue(3u)) << "seed " << seed;
  }
}

TEST(RandomPrime, OneSeedGivesOnePrime) {
  MpValue first, second;
  std::srand(99);
  RandomPrime(first.get(), 160);
  std::srand(99);
  RandomPrime(second.get(), 160);
  EXPECT_EQ(first, second);
}

TEST(GenerateCurve, BaseYIsTheIntegerSquareRoot) {
  const EccKeySet& keys = FixedKeySet();
  const MpValue gx = Copy(&keys.Gx);
  const MpValue gy = Copy(&keys.Gy);
  const MpValue r = gx * gx * gx + Copy(&keys.a) * gx + Copy(&keys.b);
  // Together the two checks say gy^2 <= r < (gy + 1)^2, which makes gy the root rounded down.
  EXPECT_FALSE(r < gy * gy);
  EXPECT_LT(r, (gy + MpValue(1u)) * (gy + MpValue(1u)));
  // A 30-bit Gx lies in [2^29, 2^30), so r is at least 2^87 and below 2^90, and its root runs from
  // about 2^43.5 to below 2^45.
  EXPECT_TRUE(gy.Bits() == 44 || gy.Bits() == 45) << gy.Bits();
}

TEST(RunStandardTest, KeySetHoldsEveryInvariant) {
  const EccKeySet& keys = FixedKeySet();
  EXPECT_TRUE(keys.HasValues());
  struct Sized {
    const mp_int* value;
    int bits;
  };
  for (const Sized& s :
       {Sized{&keys.Gx, 30}, Sized{&keys.k, 160}, Sized{&keys.a, 30}, Sized{&keys.b, 40}, Sized{&keys.p, 200}}) {
    EXPECT_EQ(mp_count_bits(s.value), s.bits);
    EXPECT_TRUE(IsPrime(s.value));
  }
  const MpValue a = Copy(&keys.a), b = Copy(&keys.b), p = Copy(&keys.p);
  // With a below 2^30 and b below 2^40 the sum stays below 2^93, while a 200-bit p is at least
  // 2^199, so no reduction is needed.
  const MpValue discriminant = MpValue(4u) * a * a * a + MpValue(27u) * b * b;
  EXPECT_LT(discriminant, p);  // so it is non-zero modulo p

  const ReferencePoint g{Copy(&keys.Gx), Copy(&keys.Gy), false};
  const ReferencePoint expected = ReferenceMultiply(g, Copy(&keys.k), a, p);
  EXPECT_EQ(Copy(&keys.Kx), expected.x);
  EXPECT_EQ(Copy(&keys.Ky), expected.y);
}

TEST(RunStandardTest, SameClockSecondGivesTheSameKeySet) {
  ClockGuard clock(FixedSecond + 5);
  EccKeySet first, second, third;
  RunStandardTest(&first);
  std::rand();  // whatever ran in between does not matter
  RunStandardTest(&second);
  EXPECT_TRUE(SameKeySet(first, second));
  clock.Set(FixedSecond + 6);
  RunStandardTest(&third);
  EXPECT_FALSE(SameKeySet(first, third));
}

TEST(RunStandardTest, ReplacesEveryValueOfTheKeySet) {
  ClockGuard clock(FixedSecond);
  EccKeySet keys;
  for (auto member : {&EccKeySet::Gx, &EccKeySet::Gy, &EccKeySet::k, &EccKeySet::a, &EccKeySet::b, &EccKeySet::Kx,
                      &EccKeySet::Ky, &EccKeySet::p}) {
    // The same filler goes into all eight numbers, so one that RunStandardTest left alone would
    // show up in the comparison.
    mp_set_u32(&(keys.*member), 12345u);
  }
  RunStandardTest(&keys);
  EXPECT_TRUE(SameKeySet(keys, FixedKeySet()));
}

TEST(EccKeySet, StartsEmptyAndCopiesAreIndependent) {
  EccKeySet empty;
  EXPECT_FALSE(empty.HasValues());
  EXPECT_TRUE(mp_iszero(&empty.p));

  EccKeySet copy(FixedKeySet());
  EXPECT_TRUE(copy.HasValues());
  EXPECT_TRUE(SameKeySet(copy, FixedKeySet()));
  // mp_int reaches its digits through a pointer, so a copy needs digits of its own before it can
  // be changed apart from the shared key set.
  mp_set_u32(&copy.k, 1u);
  EXPECT_FALSE(SameKeySet(copy, FixedKeySet()));

  copy = empty;
  EXPECT_FALSE(copy.HasValues());
  EXPECT_TRUE(SameKeySet(copy, empty));
  copy = FixedKeySet();
  EXPECT_TRUE(SameKeySet(copy, FixedKeySet()));
  copy.SetHasValues(false);
  EXPECT_FALSE(copy.HasValues());
}

}  // namespace
