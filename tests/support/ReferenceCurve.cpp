/*
 * Adds and multiplies curve points by the schoolbook formulas, with a modular inverse for each
 * slope. Every libtommath failure in the helpers becomes an exception through Check, so a broken
 * reference cannot pass for a result.
 */
#include "tests/support/ReferenceCurve.h"

#include <stdexcept>

namespace {

void Check(mp_err err) {
  if (err != MP_OKAY) throw std::runtime_error(mp_error_to_string(err));
}

MpValue Mod(const MpValue& v, const MpValue& p) {
  MpValue r;
  Check(mp_mod(v.get(), p.get(), r.get()));
  return r;
}

MpValue Sub(const MpValue& x, const MpValue& y) {
  MpValue r;
  Check(mp_sub(x.get(), y.get(), r.get()));
  return r;
}

MpValue Inverse(const MpValue& v, const MpValue& p) {
  MpValue r;
  Check(mp_invmod(v.get(), p.get(), r.get()));
  return r;
}

}  // namespace

ReferencePoint ReferenceAdd(const ReferencePoint& p1, const ReferencePoint& p2, const MpValue& a, const MpValue& p) {
  if (p1.infinity) return p2;
  if (p2.infinity) return p1;
  MpValue lambda;
  if (Mod(p1.x, p) == Mod(p2.x, p)) {
    // Equal x leaves the same point or its opposite. Opposite points, and a point with y = 0, add
    // up to infinity, and their slope would have no inverse.
    if (!(Mod(p1.y + p2.y, p) == MpValue(0u)) && Mod(p1.y, p) == Mod(p2.y, p)) {
      MpValue three(3u);
      MpValue two(2u);
      lambda = Mod((three * p1.x * p1.x + a) * Inverse(Mod(two * p1.y, p), p), p);
    } else {
      return ReferencePoint{MpValue(), MpValue(), true};
    }
  } else {
    lambda = Mod(Sub(p2.y, p1.y) * Inverse(Mod(Sub(p2.x, p1.x), p), p), p);
  }
  ReferencePoint sum;
  // On a = 1, p = 23, doubling (3, 10) has slope 6: x = 36 - 6 = 7, y = 6*(3 - 7) - 10 = 12.
  sum.x = Mod(Sub(Sub(lambda * lambda, p1.x), p2.x), p);
  sum.y = Mod(Sub(lambda * Sub(p1.x, sum.x), p1.y), p);
  return sum;
}

ReferencePoint ReferenceMultiply(const ReferencePoint& g, const MpValue& m, const MpValue& a, const MpValue& p) {
  ReferencePoint result{MpValue(), MpValue(), true};
  ReferencePoint addend = g;
  for (int bit = 0; bit < m.Bits(); ++bit) {
    // Shifting down and back up clears the lowest bit, so a difference means the bit is 1.
    if (!(m.ShiftedRight(bit) == m.ShiftedRight(bit + 1).ShiftedLeft(1))) {
      result = ReferenceAdd(result, addend, a, p);
    }
    addend = ReferenceAdd(addend, addend, a, p);
  }
  return result;
}
