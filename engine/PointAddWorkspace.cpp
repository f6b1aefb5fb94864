#include "engine/PointAddWorkspace.h"

bool ReduceModulo(mp_int* v, const mp_int* p) {
  if (mp_isneg(v) && mp_add(v, p, v) != MP_OKAY) return false;
  if (!mp_isneg(v) && mp_cmp(v, p) == MP_LT) return true;
  return mp_mod(v, p, v) == MP_OKAY;
}

PointAddWorkspace::PointAddWorkspace() { mp_set_u32(m_two.get(), 2u); }

// Both differences are reduced modulo p before the case is chosen and dx is
// inverted, so any representative of a field element gives the same sum.
bool PointAddWorkspace::Add(const mp_int* x1, const mp_int* y1, const mp_int* x2, const mp_int* y2, mp_int* x3,
                            mp_int* y3, const mp_int* a, const mp_int* p) {
  if (mp_sub(x2, x1, m_dx.get()) != MP_OKAY || !ReduceModulo(m_dx.get(), p)) return false;
  if (mp_sub(y2, y1, m_dy.get()) != MP_OKAY || !ReduceModulo(m_dy.get(), p)) return false;

  if (mp_iszero(m_dx.get()) && !mp_iszero(m_dy.get())) return false;
  if (!Slope(x1, y1, a, p)) return false;

  if (mp_sqr(m_lambda.get(), m_scratch.get()) != MP_OKAY || mp_sub(m_scratch.get(), x1, m_scratch.get()) != MP_OKAY ||
      mp_submod(m_scratch.get(), x2, p, m_x3.get()) != MP_OKAY || mp_sub(x1, m_x3.get(), m_scratch.get()) != MP_OKAY ||
      mp_mul(m_scratch.get(), m_lambda.get(), m_scratch.get()) != MP_OKAY ||
      mp_submod(m_scratch.get(), y1, p, m_y3.get()) != MP_OKAY) {
    return false;
  }
  mp_exch(m_x3.get(), x3);
  mp_exch(m_y3.get(), y3);
  return true;
}

// Chord slope when dx is non-zero, tangent slope otherwise. Fails, leaving the
// result untouched, when the denominator has no inverse modulo p.
bool PointAddWorkspace::Slope(const mp_int* x1, const mp_int* y1, const mp_int* a, const mp_int* p) {
  if (!mp_iszero(m_dx.get())) {
    return mp_invmod(m_dx.get(), p, m_inverse.get()) == MP_OKAY &&
           mp_mulmod(m_dy.get(), m_inverse.get(), p, m_lambda.get()) == MP_OKAY;
  }
  return mp_mulmod(m_two.get(), y1, p, m_scratch.get()) == MP_OKAY &&
         mp_invmod(m_scratch.get(), p, m_inverse.get()) == MP_OKAY && mp_sqr(x1, m_scratch.get()) == MP_OKAY &&
         mp_mul_d(m_scratch.get(), 3u, m_scratch.get()) == MP_OKAY &&
         mp_add(m_scratch.get(), a, m_scratch.get()) == MP_OKAY &&
         mp_mulmod(m_scratch.get(), m_inverse.get(), p, m_lambda.get()) == MP_OKAY;
}
