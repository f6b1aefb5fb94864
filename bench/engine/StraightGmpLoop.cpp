/*
 * Multiplies a curve point by k on GMP integers with affine double-and-add. Multiply starts Q at G
 * and, for each position, has Add double Q and then add G when the bit of k is set. The
 * temporaries are members made once, so the loop measures arithmetic rather than setup.
 */
#include "bench/engine/StraightLoops.h"

StraightGmpLoop::StraightGmpLoop() { mpz_inits(m_qx, m_qy, m_rx, m_ry, m_dx, m_dy, m_inv, m_lambda, m_t, nullptr); }

StraightGmpLoop::~StraightGmpLoop() { mpz_clears(m_qx, m_qy, m_rx, m_ry, m_dx, m_dy, m_inv, m_lambda, m_t, nullptr); }

// (x1, y1) + Q into R, then R becomes Q; (x1, y1) may be Q itself.
bool StraightGmpLoop::Add(const mpz_t x1, const mpz_t y1, const mpz_t a, const mpz_t p) {
  mpz_sub(m_dx, m_qx, x1);
  // With coordinates in [0, p), a difference lies above -p, so one addition of p reduces it.
  if (mpz_sgn(m_dx) < 0) mpz_add(m_dx, m_dx, p);
  mpz_sub(m_dy, m_qy, y1);
  if (mpz_sgn(m_dy) < 0) mpz_add(m_dy, m_dy, p);
  // Different x gives the chord slope dy / dx. Equal points give the tangent slope (3*x1^2 + a) /
  // (2*y1). Equal x with different y has an infinite sum, and Q is left as it was.
  if (mpz_sgn(m_dx) != 0) {
    if (mpz_invert(m_inv, m_dx, p) == 0) return false;
    mpz_mul(m_lambda, m_dy, m_inv);
    mpz_mod(m_lambda, m_lambda, p);
  } else if (mpz_sgn(m_dy) == 0) {
    mpz_mul_2exp(m_t, y1, 1);
    mpz_mod(m_t, m_t, p);
    if (mpz_invert(m_inv, m_t, p) == 0) return false;
    mpz_mul(m_t, x1, x1);
    mpz_mul_ui(m_t, m_t, 3);
    mpz_add(m_t, m_t, a);
    mpz_mul(m_lambda, m_t, m_inv);
    mpz_mod(m_lambda, m_lambda, p);
  } else {
    return false;
  }
  mpz_mul(m_t, m_lambda, m_lambda);
  mpz_sub(m_t, m_t, x1);
  mpz_sub(m_t, m_t, m_qx);
  mpz_mod(m_rx, m_t, p);
  mpz_sub(m_t, x1, m_rx);
  mpz_mul(m_t, m_t, m_lambda);
  mpz_sub(m_t, m_t, y1);
  mpz_mod(m_ry, m_t, p);
  // Only now is Q replaced: x1 and y1 may be Q itself and are read until the last formula.
  mpz_swap(m_qx, m_rx);
  mpz_swap(m_qy, m_ry);
  return true;
}

void StraightGmpLoop::Multiply(const mpz_t gx, const mpz_t gy, const mpz_t k, const mpz_t a, const mpz_t p) {
  mpz_set(m_qx, gx);
  mpz_set(m_qy, gy);
  const int digits = mpz_sgn(k) == 0 ? 1 : static_cast<int>(mpz_sizeinbase(k, 2));
  // Q = G already accounts for the top bit, so i = 1 reads the next one. The window is fixed: with
  // 160 digits, i = 159 reads bit 0.
  for (int i = 1; i < 160; ++i) {
    Add(m_qx, m_qy, a, p);
    if (i < digits && mpz_tstbit(k, static_cast<mp_bitcnt_t>(digits - 1 - i)) != 0) {
      Add(gx, gy, a, p);
    }
  }
}
