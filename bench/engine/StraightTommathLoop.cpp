/*
 * Multiplies a curve point by k in affine coordinates with libtommath, one modular inversion per
 * point addition or doubling. Multiply starts Q at G and calls Add to double it and, for set bits
 * of k, to add G. The working integers are members initialised once and reused, so an object must
 * not be used by two calls at the same time.
 */
#include <stdexcept>

#include "bench/engine/StraightLoops.h"

StraightTommathLoop::StraightTommathLoop() {
  if (mp_init_multi(&m_qx, &m_qy, &m_rx, &m_ry, &m_dx, &m_dy, &m_inv, &m_lambda, &m_t, nullptr) != MP_OKAY ||
      mp_init_u32(&m_two, 2) != MP_OKAY) {
    throw std::runtime_error("mp_init");
  }
}

StraightTommathLoop::~StraightTommathLoop() {
  mp_clear_multi(&m_qx, &m_qy, &m_rx, &m_ry, &m_dx, &m_dy, &m_inv, &m_lambda, &m_t, &m_two, nullptr);
}

// (x1, y1) + Q into R, then R becomes Q; Q stays when the sum is infinite.
// (x1, y1) may be Q itself.
bool StraightTommathLoop::Add(const mp_int* x1, const mp_int* y1, const mp_int* a, const mp_int* p) {
  // Brings both coordinate differences into [0, p), which the zero tests below rely on to tell
  // doubling, chord and infinity apart.
  bool ok = mp_sub(&m_qx, x1, &m_dx) == MP_OKAY && (!mp_isneg(&m_dx) || mp_add(&m_dx, p, &m_dx) == MP_OKAY) &&
            mp_sub(&m_qy, y1, &m_dy) == MP_OKAY && (!mp_isneg(&m_dy) || mp_add(&m_dy, p, &m_dy) == MP_OKAY);
  if (!ok) return false;
  if (!mp_iszero(&m_dx)) {
    ok = mp_invmod(&m_dx, p, &m_inv) == MP_OKAY && mp_mulmod(&m_dy, &m_inv, p, &m_lambda) == MP_OKAY;
  } else if (mp_iszero(&m_dy)) {
    // m_t serves twice: it holds 2*y1 until the inverse is in m_inv, and then 3*x1^2 + a. The
    // order matters, because the second use overwrites the first.
    ok = mp_mulmod(&m_two, y1, p, &m_t) == MP_OKAY && mp_invmod(&m_t, p, &m_inv) == MP_OKAY &&
         mp_sqr(x1, &m_t) == MP_OKAY && mp_mul_d(&m_t, 3u, &m_t) == MP_OKAY && mp_add(&m_t, a, &m_t) == MP_OKAY &&
         mp_mulmod(&m_t, &m_inv, p, &m_lambda) == MP_OKAY;
  } else {
    return false;
  }
  // The new x is lambda^2 - x1 - Qx and the new y is (x1 - new x)*lambda - y1, so x has to be
  // finished first.
  ok = ok && mp_sqr(&m_lambda, &m_t) == MP_OKAY && mp_sub(&m_t, x1, &m_t) == MP_OKAY &&
       mp_submod(&m_t, &m_qx, p, &m_rx) == MP_OKAY && mp_sub(x1, &m_rx, &m_t) == MP_OKAY &&
       mp_mul(&m_t, &m_lambda, &m_t) == MP_OKAY && mp_submod(&m_t, y1, p, &m_ry) == MP_OKAY;
  if (!ok) return false;
  // Exchanging swaps the digit pointers instead of copying digits, and the old Q becomes scratch
  // for the next sum.
  mp_exch(&m_qx, &m_rx);
  mp_exch(&m_qy, &m_ry);
  return true;
}

void StraightTommathLoop::Multiply(const mp_int* gx, const mp_int* gy, const mp_int* k, const mp_int* a,
                                   const mp_int* p) {
  if (mp_copy(gx, &m_qx) != MP_OKAY || mp_copy(gy, &m_qy) != MP_OKAY) return;
  const int digits = mp_count_bits(k);
  for (int i = 1; i < 160; ++i) {
    // Q is only read until the sum is swapped in, so it may be the first operand.
    Add(&m_qx, &m_qy, a, p);
    // Positions past the last bit of k still double Q. For k = 5, digits is 3: i = 1 reads bit 1,
    // i = 2 reads bit 0, and later positions only double.
    if (i >= digits) continue;
    const int bit = digits - 1 - i;
    // Picks one bit straight from the digit array. With 60-bit digits, bit 130 is bit 10 of dp[2].
    if ((k->dp[bit / MP_DIGIT_BIT] >> (bit % MP_DIGIT_BIT) & 1u) != 0) Add(gx, gy, a, p);
  }
}
