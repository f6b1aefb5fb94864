/*
 * Feeds key sets to CheckKeySet and compares the verdict, which names the failed check and points
 * to the member at fault. The failing sets are copies of the fixed key set, which passes, with one
 * or two values changed. The last test leaves CheckKeySet aside and measures MinPrimeBits and
 * MaxPrimeBits against PieceToInt and the integer record functions, so the limits cannot drift
 * away from the code they protect.
 */
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/IntCodecs.h"
#include "engine/KeySetChecks.h"
#include "engine/MessagePieces.h"
#include "tests/support/FixedKeySet.h"
#include "tests/support/MpValue.h"

namespace {

using Member = mp_int EccKeySet::*;

void Set(EccKeySet& keys, Member member, const MpValue& value) {
  // ASSERT_EQ returns from this helper only, not from the test that called it; a failed copy is
  // still recorded as a failure.
  ASSERT_EQ(mp_copy(value.get(), &(keys.*member)), MP_OKAY);
}

MpValue Of(const EccKeySet& keys, Member member) { return Copy(&(keys.*member)); }

TEST(KeySetChecks, StandardTestSetPasses) {
  const KeySetVerdict verdict = CheckKeySet(FixedKeySet());
  EXPECT_EQ(verdict.check, KeySetCheck::Passed);
  // A null member pointer stands for no value at fault.
  EXPECT_EQ(verdict.value, nullptr);
}

// Each set fails one check, at its limit where it has one.
TEST(KeySetChecks, ReportTheCheckThatFailedAndItsValue) {
  struct Case {
    const char* name;
    std::function<void(EccKeySet&)> change;
    KeySetCheck check;
    Member value;
  };
  // PowerOfTwo(n) has n + 1 bits, so the exponents MinPrimeBits - 2 and MaxPrimeBits each miss
  // their limit by one bit. Such powers are not prime either, so these two cases also fix that
  // width is checked before primality. A public key that is not k*G is reported under Kx, even
  // when only Ky was changed.
  const std::vector<Case> cases = {
      {"p one bit narrower than a marked piece needs",
       [](EccKeySet& k) { Set(k, &EccKeySet::p, MpValue::PowerOfTwo(MinPrimeBits - 2)); }, KeySetCheck::PrimeTooNarrow,
       &EccKeySet::p},
      {"p one bit wider than a record holds",
       [](EccKeySet& k) { Set(k, &EccKeySet::p, MpValue::PowerOfTwo(MaxPrimeBits)); }, KeySetCheck::PrimeTooWide,
       &EccKeySet::p},
      {"p as wide as a record holds, a multiple of 3",
       [](EccKeySet& k) {
         // 2^n - 1 has exactly n bits, all ones, so the width check lets it through. For even n it
         // is divisible by 3, as 2^4 - 1 = 15 is, and the primality check has to stop it.
         MpValue p = MpValue::PowerOfTwo(MaxPrimeBits);
         ASSERT_EQ(mp_sub_d(p.get(), 1, p.get()), MP_OKAY);
         Set(k, &EccKeySet::p, p);
       },
       KeySetCheck::NotPrime, &EccKeySet::p},
      {"p + 1", [](EccKeySet& k) { Set(k, &EccKeySet::p, Of(k, &EccKeySet::p) + MpValue(1)); }, KeySetCheck::NotPrime,
       &EccKeySet::p},
      {"Gx = p", [](EccKeySet& k) { Set(k, &EccKeySet::Gx, Of(k, &EccKeySet::p)); }, KeySetCheck::NotBelowPrime,
       &EccKeySet::Gx},
      {"Gy = p", [](EccKeySet& k) { Set(k, &EccKeySet::Gy, Of(k, &EccKeySet::p)); }, KeySetCheck::NotBelowPrime,
       &EccKeySet::Gy},
      {"a = p", [](EccKeySet& k) { Set(k, &EccKeySet::a, Of(k, &EccKeySet::p)); }, KeySetCheck::NotBelowPrime,
       &EccKeySet::a},
      {"b above p", [](EccKeySet& k) { Set(k, &EccKeySet::b, Of(k, &EccKeySet::p) + MpValue(7)); },
       KeySetCheck::NotBelowPrime, &EccKeySet::b},
      {"Kx = p", [](EccKeySet& k) { Set(k, &EccKeySet::Kx, Of(k, &EccKeySet::p)); }, KeySetCheck::NotBelowPrime,
       &EccKeySet::Kx},
      {"Ky = p", [](EccKeySet& k) { Set(k, &EccKeySet::Ky, Of(k, &EccKeySet::p)); }, KeySetCheck::NotBelowPrime,
       &EccKeySet::Ky},
      {"k one digit longer than the multiplication reads",
       [](EccKeySet& k) { Set(k, &EccKeySet::k, MpValue::PowerOfTwo(MaxPrivateKeyBits)); },
       KeySetCheck::PrivateKeyTooWide, &EccKeySet::k},
      {"Kx + 1", [](EccKeySet& k) { Set(k, &EccKeySet::Kx, Of(k, &EccKeySet::Kx) + MpValue(1)); },
       KeySetCheck::PublicKeyNotKG, &EccKeySet::Kx},
      {"Ky + 1", [](EccKeySet& k) { Set(k, &EccKeySet::Ky, Of(k, &EccKeySet::Ky) + MpValue(1)); },
       KeySetCheck::PublicKeyNotKG, &EccKeySet::Kx},
      {"k changed, K not", [](EccKeySet& k) { Set(k, &EccKeySet::k, Of(k, &EccKeySet::k) + MpValue(0xFFFFFFFFu)); },
       KeySetCheck::PublicKeyNotKG, &EccKeySet::Kx},
      {"a value not below p before a k too long: the first check reports",
       [](EccKeySet& k) {
         // Two faults at once: the verdict must name Ky, which fixes that the comparison with p
         // comes before the length of k.
         Set(k, &EccKeySet::Ky, Of(k, &EccKeySet::p));
         Set(k, &EccKeySet::k, MpValue::PowerOfTwo(MaxPrivateKeyBits));
       },
       KeySetCheck::NotBelowPrime, &EccKeySet::Ky},
  };
  for (const Case& c : cases) {
    // A fresh copy for each case keeps the changes from adding up and leaves the shared key set as
    // it was.
    EccKeySet keys = FixedKeySet();
    c.change(keys);
    const KeySetVerdict verdict = CheckKeySet(keys);
    EXPECT_EQ(verdict.check, c.check) << c.name;
    EXPECT_TRUE(verdict.value == c.value) << c.name;
  }
}

TEST(KeySetChecks, NarrowestPrimeIsTheCallersChoice) {
  const EccKeySet& keys = FixedKeySet();
  const int bits = mp_count_bits(&keys.p);
  // The limit is inclusive: a p of exactly the asked width passes, and asking for one bit more
  // refuses it.
  EXPECT_EQ(CheckKeySet(keys, bits).check, KeySetCheck::Passed);
  EXPECT_EQ(CheckKeySet(keys, bits + 1).check, KeySetCheck::PrimeTooNarrow);
}

// The limits are those of the engine: a whole marked piece is just below
// 2^(MinPrimeBits - 1), and a value of MaxPrimeBits bits is the widest that
// an integer record carries whole.
TEST(KeySetChecks, LimitsAreThoseOfPiecesAndRecords) {
  // Bytes of 0xFF give the largest piece. Its value has MinPrimeBits - 1 bits, while a p of
  // MinPrimeBits bits is at least 2^(MinPrimeBits - 1), so a piece stays below p and reduction
  // modulo p does not change it.
  const std::vector<unsigned char> piece(PieceBytes, 0xFF);
  MpValue widest;
  ASSERT_EQ(PieceToInt(widest.get(), piece.data(), piece.size()), 0);
  EXPECT_EQ(widest.Bits(), MinPrimeBits - 1);

  for (int bits : {MaxPrimeBits, MaxPrimeBits + 1}) {
    // 2^bits - 1 fills exactly the asked number of bits, so the second round is one bit over the
    // limit.
    MpValue value = MpValue::PowerOfTwo(bits);
    ASSERT_EQ(mp_sub_d(value.get(), 1, value.get()), MP_OKAY);
    FILE* file = std::tmpfile();
    ASSERT_NE(file, nullptr);
    ASSERT_EQ(WriteIntRecord(value.get(), file), 0);
    // Writing and reading share one stream, so it has to go back to the start in between.
    std::rewind(file);
    MpValue back;
    ReadIntRecord(file, back.get());
    std::fclose(file);
    // One check covers both rounds: the value must come back equal at the limit and must differ
    // one bit above it.
    EXPECT_EQ(back == value, bits == MaxPrimeBits) << bits << " bits";
  }
}

}  // namespace
