/*
 * Does arithmetic modulo an odd p on residues scaled by R, which is 2 to the bits of p's digits.
 * Setup must succeed first; Enter scales a value, the operations keep it scaled and Leave removes
 * the factor. Products go through a shared scratch integer, so an output may also be an input.
 */
#include "engine/MontgomeryField.h"

bool MontgomeryField::Setup(const mp_int* p) {
  m_p = nullptr;
  if (mp_isneg(p) || mp_cmp_d(p, 1u) != MP_GT || !mp_isodd(p)) return false;
  if (mp_montgomery_setup(p, &m_rho) != MP_OKAY || mp_montgomery_calc_normalization(m_rModP.get(), p) != MP_OKAY ||
      mp_mulmod(m_rModP.get(), m_rModP.get(), p, m_rSquared.get()) != MP_OKAY ||
      mp_sqr(p, m_pSquared.get()) != MP_OKAY || mp_grow(m_product.get(), 2 * p->used + 2) != MP_OKAY) {
    return false;
  }
  // Only the pointer is kept, so p must outlive the field and stay unchanged.
  m_p = p;
  return true;
}

bool MontgomeryField::Enter(const mp_int* v, mp_int* out) { return mp_mulmod(v, m_rModP.get(), m_p, out) == MP_OKAY; }

bool MontgomeryField::Leave(const mp_int* v, mp_int* out) {
  return mp_copy(v, out) == MP_OKAY && mp_montgomery_reduce(out, m_p, m_rho) == MP_OKAY;
}

bool MontgomeryField::Reduce(mp_int* out) {
  if (mp_montgomery_reduce(m_product.get(), m_p, m_rho) != MP_OKAY) return false;
  mp_exch(m_product.get(), out);
  return true;
}

bool MontgomeryField::Mul(const mp_int* x, const mp_int* y, mp_int* out) {
  // With p = 13 and R = 16, 3 and 5 enter as 9 and 2; 18/16 gives 6, the form of 15.
  return mp_mul(x, y, m_product.get()) == MP_OKAY && Reduce(out);
}

bool MontgomeryField::Sqr(const mp_int* x, mp_int* out) { return mp_sqr(x, m_product.get()) == MP_OKAY && Reduce(out); }

bool MontgomeryField::Add(const mp_int* x, const mp_int* y, mp_int* out) {
  if (mp_add(x, y, out) != MP_OKAY) return false;
  // Reduced inputs sum to less than 2p, so one subtraction is enough.
  return mp_cmp_mag(out, m_p) == MP_LT || mp_sub(out, m_p, out) == MP_OKAY;
}

bool MontgomeryField::Sub(const mp_int* x, const mp_int* y, mp_int* out) {
  if (mp_sub(x, y, out) != MP_OKAY) return false;
  return !mp_isneg(out) || mp_add(out, m_p, out) == MP_OKAY;
}

bool MontgomeryField::ReduceWide(mp_int* t, mp_int* out) {
  if (mp_montgomery_reduce(t, m_p, m_rho) != MP_OKAY) return false;
  // t must be below p*R, and afterwards holds out's former value.
  mp_exch(t, out);
  return true;
}

bool MontgomeryField::Fits(mp_digit v) {
  if (mp_mul_d(m_p, v, m_product.get()) != MP_OKAY) return false;
  // True means v*p < R, so v products of reduced values sum to less than p*R.
  return mp_count_bits(m_product.get()) <= MP_DIGIT_BIT * m_p->used;
}
