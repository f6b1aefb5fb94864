// The observers of the multiplication and the standard test: what they are
// told is what the program computes, in the order it computes it.

#include <ctime>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/CurveArithmetic.h"
#include "engine/EccKeySet.h"
#include "engine/KeyGeneration.h"
#include "engine/MultiplyObserver.h"
#include "engine/StandardTestObserver.h"
#include "tests/support/MpValue.h"

namespace {

// One step as StepLog keeps it, with the coordinates held by value so that the steps can be
// compared after the multiplication has returned.
struct Step {
  int position;
  bool bit;
  bool doubling;
  bool hadValue;
  MpValue x, y;
};

class StepLog : public MultiplyObserver {
 public:
  void OnStep(const MultiplyStep& step) override {
    // The step hands over its coordinates as pointers; copying them here keeps the log right even
    // if those numbers change in later steps.
    steps.push_back({step.position, step.bit, step.doubling, step.hadValue, Copy(step.x), Copy(step.y)});
  }
  std::vector<Step> steps;
};

// The curve and point fit 32 bits, but k is decimal text because one case needs a far longer
// number.
struct MultiplyCase {
  const char* what;
  std::uint32_t p, a, x, y;
  const char* k;
};

TEST(MultiplyObserver, IsToldEveryStepOfTheSameProduct) {
  const std::vector<MultiplyCase> cases = {
      {"y^2 = x^3 + x + 1 over GF(23), k = 3", 23, 1, 3, 10, "3"},
      {"a point of order 2: no doubling has a value", 23, 1, 4, 0, "1"},
      {"GF(97), an addition meets the point at infinity", 97, 2, 3, 6, "5"},
      {"160 digits", 97, 2, 3, 6, "1461501637330902918203684832716283019655932542983"},
      {"k = 0", 97, 2, 17, 10, "0"},
  };
  for (const MultiplyCase& c : cases) {
    SCOPED_TRACE(c.what);
    const MpValue p(c.p), a(c.a), x(c.x), y(c.y), k{std::string(c.k)};
    MpValue plainX, plainY, x2, y2;
    // The plain run is the yardstick: the observed run must give the same coordinates and the same
    // report, so listening changes nothing.
    const MultiplyReport plain =
        ScalarMultiplyReporting(plainX.get(), plainY.get(), x.get(), y.get(), k.get(), a.get(), p.get());
    StepLog log;
    const MultiplyReport observed =
        ScalarMultiplyObserved(x2.get(), y2.get(), x.get(), y.get(), k.get(), a.get(), p.get(), log);
    EXPECT_EQ(x2, plainX);
    EXPECT_EQ(y2, plainY);
    EXPECT_EQ(observed.position, plain.position);
    EXPECT_EQ(observed.doubling, plain.doubling);

    // 159 doublings, each followed by an addition exactly when its bit is 1;
    // the first step without a value is the one the report names.
    int doublings = 0;
    for (std::size_t i = 0; i < log.steps.size(); ++i) {
      const Step& step = log.steps[i];
      if (step.doubling) {
        // Doublings are numbered from 1 without gaps; position 0 has none, which is why
        // ScalarPositions - 1 are expected below.
        EXPECT_EQ(step.position, ++doublings);
        // A step after a doubling that is not itself a doubling is the addition for that position.
        // For k = 3 only the last two positions have a 1, so 159 doublings and 2 additions make
        // 161 steps; for k = 0 there are the doublings alone.
        const bool added = i + 1 < log.steps.size() && !log.steps[i + 1].doubling;
        EXPECT_EQ(added, step.bit);
      }
    }
    EXPECT_EQ(doublings, ScalarPositions - 1);
    for (const Step& step : log.steps) {
      // Only the first step without a value is compared, hence the break; later ones are not what
      // the report names.
      if (!step.hadValue) {
        EXPECT_EQ(step.position, plain.position);
        EXPECT_EQ(step.doubling, plain.doubling);
        break;
      }
    }
    // The last step already holds the product, whether it was a doubling or an addition.
    EXPECT_EQ(log.steps.back().x, plainX);
    EXPECT_EQ(log.steps.back().y, plainY);
  }
}

class DrawLog : public StandardTestObserver {
 public:
  void OnSeed(std::time_t s) override { seed = s; }
  void OnValue(StandardTestValue which, const mp_int* value) override { values.push_back({which, Copy(value)}); }
  // Starts at -1, so a run that did not report its seed cannot be mistaken for one seeded with
  // 1234.
  std::time_t seed = -1;
  std::vector<std::pair<StandardTestValue, MpValue>> values;
};

TEST(StandardTestObserver, IsToldTheDrawsOfTheKeySet) {
  // Both runs below need the same second, since the values of the first serve as the expected
  // draws of the second. The clock is released only after both.
  SetStandardTestClock([] { return std::time_t{1234}; });
  EccKeySet plain;
  RunStandardTest(&plain);
  EccKeySet observed;
  DrawLog log;
  RunStandardTest(&observed, &log);
  SetStandardTestClock({});

  EXPECT_EQ(log.seed, 1234);
  using V = StandardTestValue;
  // A null pointer marks the discriminant and the radicand, which are not compared with a member
  // of the key set here; they are recomputed further down.
  const std::vector<std::pair<V, const mp_int*>> expected = {
      {V::P, &plain.p},       {V::A, &plain.a},   {V::B, &plain.b}, {V::Discriminant, nullptr}, {V::Gx, &plain.Gx},
      {V::Radicand, nullptr}, {V::Gy, &plain.Gy}, {V::K, &plain.k}, {V::Kx, &plain.Kx},         {V::Ky, &plain.Ky}};
  // Stops the test on a wrong count, because the loop and the fixed indexes after it would
  // otherwise read past the end.
  ASSERT_EQ(log.values.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(log.values[i].first, expected[i].first) << i;
    if (expected[i].second != nullptr) {
      EXPECT_EQ(log.values[i].second, Copy(expected[i].second)) << i;
    }
  }
  // The discriminant is (4a^3 + 27b^2) mod p, the radicand Gx^3 + a*Gx + b.
  const MpValue& a = log.values[1].second;
  // The indexes follow the order of expected: 1 is a, 2 is b, 3 the discriminant, 4 Gx and 5 the
  // radicand.
  const MpValue& b = log.values[2].second;
  const MpValue& gx = log.values[4].second;
  MpValue discriminant = MpValue(4u) * a * a * a + MpValue(27u) * b * b;
  ASSERT_EQ(mp_mod(discriminant.get(), &plain.p, discriminant.get()), MP_OKAY);
  EXPECT_EQ(log.values[3].second, discriminant);
  // The radicand is compared as a plain integer, without reduction modulo p, unlike the
  // discriminant.
  EXPECT_EQ(log.values[5].second, gx * gx * gx + a * gx + b);
  EXPECT_EQ(mp_cmp(&observed.Kx, &plain.Kx), MP_EQ);
}

}  // namespace
