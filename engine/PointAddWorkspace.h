#pragma once
// The working integers of one point addition, made once so that a scalar
// multiplication does not allocate them again for every step.

#include <tommath.h>

#include "engine/MpInt.h"

// v becomes its residue modulo p (p above 0). One addition of p when
// negative, which is all that reduced operands ever need; a full reduction
// for anything else.
bool ReduceModulo(mp_int* v, const mp_int* p);

class PointAddWorkspace {
 public:
  PointAddWorkspace();
  PointAddWorkspace(const PointAddWorkspace&) = delete;
  PointAddWorkspace& operator=(const PointAddWorkspace&) = delete;

  // The chord-and-tangent sum; see PointAddFinite.
  bool Add(const mp_int* x1, const mp_int* y1, const mp_int* x2, const mp_int* y2, mp_int* x3, mp_int* y3,
           const mp_int* a, const mp_int* p);

  // The slope of the last sum that had a value: the chord's or the tangent's.
  const mp_int* Lambda() const { return m_lambda.get(); }

 private:
  bool Slope(const mp_int* x1, const mp_int* y1, const mp_int* a, const mp_int* p);

  MpInt m_dx, m_dy, m_inverse, m_lambda, m_scratch, m_x3, m_y3, m_two;
};
