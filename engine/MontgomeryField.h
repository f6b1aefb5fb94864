#pragma once
// Arithmetic modulo an odd p on residues in Montgomery form (v*R mod p, R a
// power of the library's digit base): a product is one multiplication and one
// Montgomery reduction, without a division.

#include <tommath.h>

#include "engine/MpInt.h"

class MontgomeryField {
 public:
  MontgomeryField() = default;
  MontgomeryField(const MontgomeryField&) = delete;
  MontgomeryField& operator=(const MontgomeryField&) = delete;

  // False when p is not odd and above 1, or on a library error.
  bool Setup(const mp_int* p);
  const mp_int* Modulus() const { return m_p; }

  // out = v*R mod p for any integer v.
  bool Enter(const mp_int* v, mp_int* out);
  // The same for 0 <= v < p, without a division.
  bool EnterReduced(const mp_int* v, mp_int* out) { return Mul(v, m_rSquared.get(), out); }
  // R mod p: 1 in Montgomery form.
  const mp_int* One() const { return m_rModP.get(); }
  // out = v/R mod p: the plain residue of a value in Montgomery form.
  bool Leave(const mp_int* v, mp_int* out);

  // Operands below p; results below p. out may be an operand.
  bool Mul(const mp_int* x, const mp_int* y, mp_int* out);
  bool Sqr(const mp_int* x, mp_int* out);
  bool Add(const mp_int* x, const mp_int* y, mp_int* out);

  // out = t/R mod p for 0 <= t < p*R, such as a sum of a few products of
  // residues; t is used up.
  bool ReduceWide(mp_int* t, mp_int* out);
  // p^2: added to a sum so that a product may be taken off it.
  const mp_int* PSquared() const { return m_pSquared.get(); }
  // Whether v < R/p, so that v products of residues can be reduced at once.
  bool Fits(mp_digit v);
  bool Sub(const mp_int* x, const mp_int* y, mp_int* out);

 private:
  bool Reduce(mp_int* out);

  const mp_int* m_p = nullptr;
  mp_digit m_rho = 0;
  MpInt m_rModP;     // R mod p: Enter multiplies by it
  MpInt m_rSquared;  // R^2 mod p
  MpInt m_pSquared;
  MpInt m_product;
};
