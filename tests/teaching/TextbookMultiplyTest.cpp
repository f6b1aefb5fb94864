// Plain double-and-add of k against the textbook's k*G, with the point at
// infinity a value on the way.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/support/FixedKeySet.h"
#include "tests/support/MpValue.h"
#include "tests/support/ReferenceCurve.h"
#include "teaching/MultiplyWorking.h"
#include "teaching/TextbookMultiply.h"

namespace {

struct TextbookCase {
  const char* what;
  MpValue p, a, gx, gy, k;
};

TEST(TextbookMultiply, IsKTimesGWhereTheWindowIsNot) {
  const EccKeySet& keys = FixedKeySet();
  // (3, 10) has order 28 on y^2 = x^3 + x + 1 over GF(23); (4, 0) has order 2.
  const std::vector<TextbookCase> cases = {
      {"K = 1", MpValue(23), MpValue(1), MpValue(3), MpValue(10), MpValue(1)},
      {"K = 3: 3G = (19, 5)", MpValue(23), MpValue(1), MpValue(3), MpValue(10), MpValue(3)},
      {"K = 28, the order: O", MpValue(23), MpValue(1), MpValue(3), MpValue(10), MpValue(28)},
      {"K = 29: O on the way, then G", MpValue(23), MpValue(1), MpValue(3), MpValue(10), MpValue(29)},
      {"K = 57: O at 28, then on to 57G = G", MpValue(23), MpValue(1), MpValue(3), MpValue(10), MpValue(57)},
      {"a point of order 2, K = 5", MpValue(23), MpValue(1), MpValue(4), MpValue(0), MpValue(5)},
      {"K = 0", MpValue(23), MpValue(1), MpValue(3), MpValue(10), MpValue(0)},
      {"the key set's k", Copy(&keys.p), Copy(&keys.a), Copy(&keys.Gx), Copy(&keys.Gy), Copy(&keys.k)},
      {"a long K", Copy(&keys.p), Copy(&keys.a), Copy(&keys.Gx), Copy(&keys.Gy), MpValue::PowerOfTwo(170) + MpValue(5)},
  };
  for (const TextbookCase& c : cases) {
    SCOPED_TRACE(c.what);
    const TextbookMultiply textbook = WorkTextbookMultiply(c.gx.get(), c.gy.get(), c.k.get(), c.a.get(), c.p.get());
    const ReferencePoint g{c.gx, c.gy, false};
    const ReferencePoint expected = ReferenceMultiply(g, c.k, c.a, c.p);
    ASSERT_EQ(textbook.result.has_value(), !expected.infinity);
    if (textbook.result) {
      EXPECT_EQ(textbook.result->x, expected.x.Decimal());
      EXPECT_EQ(textbook.result->y, expected.y.Decimal());
    }
    // One step per digit after the leading one; Q after each is (its prefix)*G.
    EXPECT_EQ(textbook.digits, c.k.Bits());
    ASSERT_EQ(textbook.steps.size(), static_cast<std::size_t>(c.k.Bits() > 0 ? c.k.Bits() - 1 : 0));
    for (const TextbookStep& step : textbook.steps) {
      const ReferencePoint prefix = ReferenceMultiply(g, c.k.ShiftedRight(c.k.Bits() - 1 - step.digit), c.a, c.p);
      ASSERT_EQ(step.q.has_value(), !prefix.infinity) << step.digit;
      if (step.q) {
        EXPECT_EQ(step.q->x, prefix.x.Decimal()) << step.digit;
      }
      EXPECT_EQ(step.addition.has_value(), step.bit) << step.digit;
    }
  }
  // Where the program's window reads K = 3 as 3 * 2^158, the textbook's 3G differs from mul's.
  const MpValue p(23), a(1), gx(3), gy(10), k(3);
  const TextbookMultiply textbook = WorkTextbookMultiply(gx.get(), gy.get(), k.get(), a.get(), p.get());
  EXPECT_EQ(textbook.result, (PointValue{"19", "5"}));
  EXPECT_EQ(WorkMultiply(gx.get(), gy.get(), k.get(), a.get(), p.get()).result, (PointValue{"5", "4"}));
}

}  // namespace
