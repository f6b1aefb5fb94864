#pragma once
// The double-and-add chain of ScalarMultiply, written once for the plain
// multiplication and the observed one: the step callback is a template
// argument, so the plain one compiles to the chain alone.

#include <tommath.h>

#include "engine/CurveArithmetic.h"
#include "engine/MpInt.h"
#include "engine/PointAddWorkspace.h"

namespace multiply_chain {

// Bit j of |v|, counted from the least significant bit.
inline bool BitAt(const mp_int* v, int j) {
  const int digit = j / MP_DIGIT_BIT;
  if (digit >= v->used) return false;
  return ((v->dp[digit] >> (j % MP_DIGIT_BIT)) & 1u) != 0;
}

// Whether the character at position i of k's base-2 text is '1'. The text is
// the sign (for negative k), then the digits, most significant first; every
// position past its end is not '1'.
inline bool TextDigitIsOne(const mp_int* k, int digits, int i) {
  const int index = mp_isneg(k) ? i - 1 : i;
  if (index < 0 || index >= digits) return false;
  return BitAt(k, digits - 1 - index);
}

struct PointPair {
  bool CopyFrom(const mp_int* fromX, const mp_int* fromY) {
    return mp_copy(fromX, x.get()) == MP_OKAY && mp_copy(fromY, y.get()) == MP_OKAY;
  }
  MpInt x, y;
};

// The digits of k's base-2 text that the chain reads from: 1 for zero.
inline int TextDigits(const mp_int* k) { return mp_iszero(k) ? 1 : mp_count_bits(k); }

// The accumulator Q starts at G, standing for the never-read leading digit.
// After every step Q takes the value of the result pair R, which keeps its
// previous value when a sum is the point at infinity. onStep(position, bit,
// doubling, hadValue, workspace, q) follows every sum.
template <class OnStep>
MultiplyReport Run(mp_int* xOut, mp_int* yOut, const mp_int* gx, const mp_int* gy, const mp_int* k, const mp_int* a,
                   const mp_int* p, OnStep&& onStep) {
  MultiplyReport report;
  const auto note = [&report](bool added, int position, bool doubling) {
    if (!added && report.position == 0) report = {position, doubling};
  };
  PointAddWorkspace workspace;
  PointPair q;
  PointPair r;
  if (!q.CopyFrom(gx, gy)) return report;
  const int digits = TextDigits(k);
  for (int i = 1; i < ScalarPositions; ++i) {
    const bool bit = TextDigitIsOne(k, digits, i);
    bool added = workspace.Add(q.x.get(), q.y.get(), q.x.get(), q.y.get(), r.x.get(), r.y.get(), a, p);
    note(added, i, true);
    if (!q.CopyFrom(r.x.get(), r.y.get())) break;
    onStep(i, bit, true, added, workspace, q);
    if (!bit) continue;
    added = workspace.Add(gx, gy, q.x.get(), q.y.get(), r.x.get(), r.y.get(), a, p);
    note(added, i, false);
    if (!q.CopyFrom(r.x.get(), r.y.get())) break;
    onStep(i, bit, false, added, workspace, q);
  }
  [[maybe_unused]] const bool copied = mp_copy(r.x.get(), xOut) == MP_OKAY && mp_copy(r.y.get(), yOut) == MP_OKAY;
  return report;
}

}  // namespace multiply_chain
