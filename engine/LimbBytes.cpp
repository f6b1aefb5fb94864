/*
 * Regroups bits between the library's digits, whose size varies by platform, and bytes or limbs.
 */
#include "engine/LimbBytes.h"

std::uint32_t BitsAt(const mp_int* v, long first, int count) {
  std::uint64_t window = 0;
  int filled = 0;
  long digit = first / MP_DIGIT_BIT;
  int shift = static_cast<int>(first % MP_DIGIT_BIT);
  while (filled < count && digit < v->used) {
    // With 60-bit digits, 28 bits from bit 56 take 4 from digit 0 and 24 from digit 1. Bits pushed
    // out of the window lie beyond count.
    window |= static_cast<std::uint64_t>(v->dp[digit] >> shift) << filled;
    filled += MP_DIGIT_BIT - shift;
    shift = 0;
    ++digit;
  }
  return static_cast<std::uint32_t>(window & ((std::uint64_t{1} << count) - 1u));
}

mp_err SetFromBytes(mp_int* target, const unsigned char* bytes, std::size_t count) {
  const std::size_t digits = (count * 8 + MP_DIGIT_BIT - 1) / MP_DIGIT_BIT;
  if (digits > static_cast<std::size_t>(target->alloc)) {
    // Growing comes before zeroing, so a failure leaves the old value intact.
    const mp_err err = mp_grow(target, static_cast<int>(digits));
    if (err != MP_OKAY) return err;
  }
  mp_zero(target);
  std::size_t digit = 0;
  int shift = 0;
  for (std::size_t i = 0; i < count; ++i) {
    const mp_digit byte = bytes[i];
    target->dp[digit] |= (byte << shift) & MP_MASK;
    if (shift + 8 >= MP_DIGIT_BIT) {
      ++digit;
      // With 60-bit digits, byte 7 lands at shift 56: its high 4 bits open digit 1 and shift
      // becomes 4.
      if (digit < digits) target->dp[digit] = byte >> (MP_DIGIT_BIT - shift);
      shift += 8 - MP_DIGIT_BIT;
    } else {
      shift += 8;
    }
  }
  target->used = static_cast<int>(digits);
  mp_clamp(target);
  return MP_OKAY;
}

int LimbCount(const mp_int* v) { return (mp_count_bits(v) + LimbBits - 1) / LimbBits; }
