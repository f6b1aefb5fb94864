/*
 * Computes k*G digit by digit and records each intermediate sum as decimal text.
 * WorkTextbookMultiply walks k from its leading digit and passes both doublings and additions to
 * AddInto, which settles the cases with O itself and leaves the rest to the engine's workspace.
 * AddInto overwrites its first operand, so Q carries the running sum from step to step.
 */
#include "teaching/TextbookMultiply.h"

#include "engine/MpInt.h"
#include "engine/PointAddWorkspace.h"

namespace {

// A point of the textbook chain: O or (x, y).
struct ChainPoint {
  bool infinity = true;
  MpInt x, y;
};

bool Set(ChainPoint& target, const mp_int* x, const mp_int* y) {
  target.infinity = false;
  return mp_copy(x, target.x.get()) == MP_OKAY && mp_copy(y, target.y.get()) == MP_OKAY;
}

// Bit j of k, the least significant first.
bool BitAt(const mp_int* k, int j) {
  // Shifting right by j brings bit j to the lowest place: for k = 5 and j = 2 the quotient is 1,
  // which is odd.
  MpInt shifted;
  return mp_div_2d(k, j, shifted.get(), nullptr) == MP_OKAY && mp_isodd(shifted.get());
}

std::optional<PointValue> ValueOf(const ChainPoint& point) {
  if (point.infinity) return std::nullopt;
  return PointOf(point.x.get(), point.y.get());
}

// first + second into first, with O handled as the textbook does.
TextbookSum AddInto(ChainPoint& first, const ChainPoint& second, const mp_int* a, const mp_int* p,
                    PointAddWorkspace& workspace) {
  TextbookSum sum;
  if (second.infinity) return {ValueOf(first), {}};
  if (first.infinity) {
    Set(first, second.x.get(), second.y.get());
    return {ValueOf(first), {}};
  }
  MpInt x3, y3;
  if (workspace.Add(first.x.get(), first.y.get(), second.x.get(), second.y.get(), x3.get(), y3.get(), a, p)) {
    Set(first, x3.get(), y3.get());
    sum.lambda = Decimal(workspace.Lambda());
  } else {
    first.infinity = true;  // a vertical line: P + (-P), or the tangent where y = 0
  }
  sum.point = ValueOf(first);
  return sum;
}

}  // namespace

TextbookMultiply WorkTextbookMultiply(const mp_int* gx, const mp_int* gy, const mp_int* k, const mp_int* a,
                                      const mp_int* p) {
  TextbookMultiply working;
  // Without this return the loop would not run and the result would be the starting Q = G, not O.
  if (mp_iszero(k)) return working;
  working.digits = mp_count_bits(k);
  PointAddWorkspace workspace;
  ChainPoint g, q, copy;
  Set(g, gx, gy);
  Set(q, gx, gy);
  for (int digit = 1; digit < working.digits; ++digit) {
    TextbookStep step;
    step.digit = digit;
    // For k = 5 (101) there are 3 digits; digits 1 and 2 read bits 1 and 0, so Q goes G, 2G, 4G,
    // 5G.
    step.bit = BitAt(k, working.digits - 1 - digit);
    copy.infinity = q.infinity;
    if (!q.infinity) Set(copy, q.x.get(), q.y.get());
    step.doubling = AddInto(q, copy, a, p, workspace);
    if (step.bit) step.addition = AddInto(q, g, a, p, workspace);
    step.q = ValueOf(q);
    working.steps.push_back(step);
  }
  working.result = ValueOf(q);
  return working;
}
