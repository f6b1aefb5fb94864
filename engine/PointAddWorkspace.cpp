#include "engine/PointAddWorkspace.h"

#include <new>

PointAddWorkspace::PointAddWorkspace() {
  if (mp_init_multi(&m_dx, &m_dy, &m_inverse, &m_lambda, &m_scratch, &m_x3, &m_y3, nullptr) !=
          MP_OKAY ||
      mp_init_u32(&m_two, 2) != MP_OKAY) {
    throw std::bad_alloc();
  }
}

PointAddWorkspace::~PointAddWorkspace() {
  mp_clear_multi(&m_dx, &m_dy, &m_inverse, &m_lambda, &m_scratch, &m_x3, &m_y3, &m_two, nullptr);
}

// Differences made non-negative by one addition of p; with an unreduced y2
// the y difference may stay negative, and the slope's reduction takes care of it.
bool PointAddWorkspace::Add(const mp_int* x1, const mp_int* y1, const mp_int* x2,
                            const mp_int* y2, mp_int* x3, mp_int* y3, const mp_int* a,
                            const mp_int* p) {
  if (mp_sub(x2, x1, &m_dx) != MP_OKAY) return false;
  if (mp_isneg(&m_dx) && mp_add(&m_dx, p, &m_dx) != MP_OKAY) return false;
  if (mp_sub(y2, y1, &m_dy) != MP_OKAY) return false;
  if (mp_isneg(&m_dy) && mp_add(&m_dy, p, &m_dy) != MP_OKAY) return false;

  if (mp_iszero(&m_dx) && !mp_iszero(&m_dy)) return false;
  if (!Slope(x1, y1, a, p)) return false;

  if (mp_sqr(&m_lambda, &m_scratch) != MP_OKAY ||
      mp_sub(&m_scratch, x1, &m_scratch) != MP_OKAY ||
      mp_submod(&m_scratch, x2, p, &m_x3) != MP_OKAY ||
      mp_sub(x1, &m_x3, &m_scratch) != MP_OKAY ||
      mp_mul(&m_scratch, &m_lambda, &m_scratch) != MP_OKAY ||
      mp_submod(&m_scratch, y1, p, &m_y3) != MP_OKAY) {
    return false;
  }
  mp_exch(&m_x3, x3);
  mp_exch(&m_y3, y3);
  return true;
}

// Chord slope when dx is non-zero, tangent slope otherwise. Fails, leaving the
// result untouched, when the denominator has no inverse modulo p.
bool PointAddWorkspace::Slope(const mp_int* x1, const mp_int* y1, const mp_int* a,
                              const mp_int* p) {
  if (!mp_iszero(&m_dx)) {
    return mp_invmod(&m_dx, p, &m_inverse) == MP_OKAY &&
           mp_mulmod(&m_dy, &m_inverse, p, &m_lambda) == MP_OKAY;
  }
  return mp_mulmod(&m_two, y1, p, &m_scratch) == MP_OKAY &&
         mp_invmod(&m_scratch, p, &m_inverse) == MP_OKAY &&
         mp_sqr(x1, &m_scratch) == MP_OKAY &&
         mp_mul_d(&m_scratch, 3u, &m_scratch) == MP_OKAY &&
         mp_add(&m_scratch, a, &m_scratch) == MP_OKAY &&
         mp_mulmod(&m_scratch, &m_inverse, p, &m_lambda) == MP_OKAY;
}
