#include "engine/CurveArithmetic.h"

#include "engine/MpInt.h"
#include "engine/PointAddWorkspace.h"

namespace {

// Bit j of |v|, counted from the least significant bit.
bool BitAt(const mp_int* v, int j) {
  const int digit = j / MP_DIGIT_BIT;
  if (digit >= v->used) return false;
  return ((v->dp[digit] >> (j % MP_DIGIT_BIT)) & 1u) != 0;
}

// Whether the character at position i of k's base-2 text is '1'. The text is
// the sign (for negative k), then the digits, most significant first; every
// position past its end is not '1'.
bool TextDigitIsOne(const mp_int* k, int digits, int i) {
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

}  // namespace

bool PointAddFinite(const mp_int* x1, const mp_int* y1, const mp_int* x2, const mp_int* y2, mp_int* x3, mp_int* y3,
                    const mp_int* a, const mp_int* p) {
  PointAddWorkspace workspace;
  return workspace.Add(x1, y1, x2, y2, x3, y3, a, p);
}

int PointAdd(const mp_int* x1, const mp_int* y1, const mp_int* x2, const mp_int* y2, mp_int* x3, mp_int* y3,
             const mp_int* a, bool secondIsInfinity, const mp_int* p) {
  if (secondIsInfinity) {
    [[maybe_unused]] const bool copied = mp_copy(x1, x3) == MP_OKAY && mp_copy(y1, y3) == MP_OKAY;
    return 1;
  }
  PointAddFinite(x1, y1, x2, y2, x3, y3, a, p);
  return 1;
}

// The accumulator Q starts at G, standing for the never-read leading digit.
// After every step Q takes the value of the result pair R, which keeps its
// previous value when a sum is the point at infinity.
MultiplyReport ScalarMultiplyReporting(mp_int* xOut, mp_int* yOut, const mp_int* gx, const mp_int* gy, const mp_int* k,
                                       const mp_int* a, const mp_int* p) {
  MultiplyReport report;
  const auto note = [&report](bool added, int position, bool doubling) {
    if (!added && report.position == 0) report = {position, doubling};
  };
  PointAddWorkspace workspace;
  PointPair q;
  PointPair r;
  if (!q.CopyFrom(gx, gy)) return report;
  const int digits = mp_iszero(k) ? 1 : mp_count_bits(k);
  for (int i = 1; i < ScalarPositions; ++i) {
    note(workspace.Add(q.x.get(), q.y.get(), q.x.get(), q.y.get(), r.x.get(), r.y.get(), a, p), i, true);
    if (!q.CopyFrom(r.x.get(), r.y.get())) break;
    if (!TextDigitIsOne(k, digits, i)) continue;
    note(workspace.Add(gx, gy, q.x.get(), q.y.get(), r.x.get(), r.y.get(), a, p), i, false);
    if (!q.CopyFrom(r.x.get(), r.y.get())) break;
  }
  [[maybe_unused]] const bool copied = mp_copy(r.x.get(), xOut) == MP_OKAY && mp_copy(r.y.get(), yOut) == MP_OKAY;
  return report;
}

bool ScalarMultiply(mp_int* xOut, mp_int* yOut, const mp_int* gx, const mp_int* gy, const mp_int* k, const mp_int* a,
                    const mp_int* p) {
  ScalarMultiplyReporting(xOut, yOut, gx, gy, k, a, p);
  return true;
}
