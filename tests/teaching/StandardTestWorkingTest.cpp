// The standard test's draws: in the order the test makes them, ending in the
// key set it makes.

#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "engine/KeyGeneration.h"
#include "tests/support/MpValue.h"
#include "teaching/StandardTestWorking.h"

namespace {

using V = StandardTestValue;

// The recorded draws are held against a second run: RunSeededStandardTest fills its own key set
// from the same seed, and both the working's keys and its list of draws have to agree with that
// set.
TEST(StandardTestWorking, DrawsEndInTheKeySetOfTheSeed) {
  // The last seed is the largest 32-bit unsigned value, which has to appear in the working as
  // 4294967295 and not as a negative number.
  for (const unsigned seed : {0u, 7u, 4294967295u}) {
    SCOPED_TRACE(seed);
    const StandardTestWorking working = WorkStandardTest(seed);
    EXPECT_EQ(working.seed, std::to_string(seed));
    EccKeySet keys;
    RunSeededStandardTest(seed, &keys);
    ASSERT_TRUE(working.keys.HasValues());
    for (const auto& [made, expected] :
         {std::pair{&working.keys.p, &keys.p}, std::pair{&working.keys.k, &keys.k},
          std::pair{&working.keys.Kx, &keys.Kx}, std::pair{&working.keys.Gy, &keys.Gy}}) {
      EXPECT_EQ(Copy(made), Copy(expected));
    }

    // P, A, then B and its discriminant until it is not 0, Gx, Radicand, Gy,
    // K, Kx, Ky; each the value the key set holds.
    const std::vector<StandardTestDraw>& draws = working.draws;
    // Ten is the shortest possible list: P and A, one pair of B and Discriminant, and the six
    // draws after them. It also makes the fixed indexes below valid.
    ASSERT_GE(draws.size(), 10u);
    EXPECT_EQ(draws[0].which, V::P);
    EXPECT_EQ(draws[1].which, V::A);
    // Steps over the pairs of B and Discriminant. Afterwards i is the index of Gx, i - 1 that of
    // the last discriminant and i - 2 that of the B that was kept; with a single pair, i is 4.
    std::size_t i = 2;
    while (i + 1 < draws.size() && draws[i].which == V::B) {
      ASSERT_EQ(draws[i + 1].which, V::Discriminant);
      i += 2;
    }
    EXPECT_NE(draws[i - 1].value, "0");
    ASSERT_EQ(draws.size(), i + 6);
    // Radicand has no counterpart in the key set, so its null pointer means that only its place in
    // the order is checked.
    const std::vector<std::pair<V, const mp_int*>> rest = {{V::Gx, &keys.Gx}, {V::Radicand, nullptr},
                                                           {V::Gy, &keys.Gy}, {V::K, &keys.k},
                                                           {V::Kx, &keys.Kx}, {V::Ky, &keys.Ky}};
    for (std::size_t j = 0; j < rest.size(); ++j) {
      EXPECT_EQ(draws[i + j].which, rest[j].first);
      if (rest[j].second != nullptr) {
        EXPECT_EQ(draws[i + j].value, Copy(rest[j].second).Decimal());
      }
    }
    EXPECT_EQ(draws[0].value, Copy(&keys.p).Decimal());
    EXPECT_EQ(draws[1].value, Copy(&keys.a).Decimal());
    EXPECT_EQ(draws[i - 2].value, Copy(&keys.b).Decimal());
  }
}

// (x^3 + a*x + b) mod p, computed here on its own.
MpValue Right(const mp_int* x, const mp_int* a, const mp_int* b, const mp_int* p) {
  MpValue out;
  MpValue ax;
  // The cube is left unreduced and the sum is reduced once at the end. The checks are EXPECT
  // because ASSERT returns without a value, which a function returning MpValue cannot do.
  EXPECT_EQ(mp_expt_u32(x, 3, out.get()), MP_OKAY);
  EXPECT_EQ(mp_mul(a, x, ax.get()), MP_OKAY);
  EXPECT_EQ(mp_add(out.get(), ax.get(), out.get()), MP_OKAY);
  EXPECT_EQ(mp_add(out.get(), b, out.get()), MP_OKAY);
  EXPECT_EQ(mp_mod(out.get(), p, out.get()), MP_OKAY);
  return out;
}

TEST(StandardTestWorking, GAndKLieOnTheCurveOfBPrimeNotOnThePrintedOne) {
  for (const unsigned seed : {0u, 7u, 4294967295u}) {
    SCOPED_TRACE(seed);
    const StandardTestWorking working = WorkStandardTest(seed);
    const EccKeySet& keys = working.keys;
    const MpValue bPrime(working.curve.bPrime);
    ASSERT_TRUE(bPrime < Copy(&keys.p));
    for (const auto& [x, y, check] : {std::tuple{&keys.Gx, &keys.Gy, working.curve.g},
                                      std::tuple{&keys.Kx, &keys.Ky, working.curve.k}}) {
      MpValue left;
      ASSERT_EQ(mp_sqrmod(y, &keys.p, left.get()), MP_OKAY);
      EXPECT_EQ(check.left, left.Decimal());
      // The same y^2 is reached with bPrime, while the next line puts the key set's b in its
      // place. For one x the two right sides differ by bPrime - b mod p, so a point cannot satisfy
      // both equations unless the two are equal mod p.
      EXPECT_EQ(Right(x, &keys.a, bPrime.get(), &keys.p), left);
      EXPECT_EQ(check.printed, Right(x, &keys.a, &keys.b, &keys.p).Decimal());
      EXPECT_TRUE(check.OnActual());
      EXPECT_FALSE(check.OnPrinted());
    }
    // Expected of these three seeds; a seed added to the list has to meet it as well.
    EXPECT_FALSE(working.curve.radicandSquare);
  }
}

}  // namespace
