#include "engine/ChordBatch.h"

#include <initializer_list>

#include "engine/PointAddWorkspace.h"

ChordBatch::ChordBatch() : m_sums(new Sum[Capacity]), m_dx(new MpInt[Capacity]), m_prefix(new MpInt[Capacity]) {}

ChordBatch::Sum& ChordBatch::Next() {
  Sum& sum = m_sums[m_size++];
  sum.chord = false;
  return sum;
}

void ChordBatch::Solve(const mp_int* p) {
  for (std::size_t i = 0; i < m_size; ++i) m_sums[i].chord = false;
  if (mp_cmp_d(p, 2u) != MP_GT || !m_field.Setup(p) || !Invert(p)) return;
  for (std::size_t i = 0; i < m_size; ++i) {
    if (!mp_iszero(m_dx[i].get())) m_sums[i].chord = Chord(m_sums[i], m_dx[i].get(), p);
  }
}

// m_dx[i] becomes the inverse of each non-zero x difference, in Montgomery
// form; the operands become their residues.
bool ChordBatch::Invert(const mp_int* p) {
  MontgomeryField& f = m_field;
  const mp_int* before = f.One();
  for (std::size_t i = 0; i < m_size; ++i) {
    Sum& sum = m_sums[i];
    for (MpInt* v : {&sum.x1, &sum.y1, &sum.x2, &sum.y2}) {
      if (!ReduceModulo(v->get(), p)) return false;
    }
    mp_int* dx = m_dx[i].get();
    if (!f.Sub(sum.x2.get(), sum.x1.get(), dx)) return false;
    if (!mp_iszero(dx) && (!f.EnterReduced(dx, dx) || !f.Mul(before, dx, m_prefix[i].get()))) return false;
    if (mp_iszero(dx) && mp_copy(before, m_prefix[i].get()) != MP_OKAY) return false;
    before = m_prefix[i].get();
  }
  // The product of them all, inverted once.
  mp_int* const inverse = m_inverse.get();
  if (!f.Leave(before, m_scratch.get()) || mp_invmod(m_scratch.get(), p, inverse) != MP_OKAY ||
      !f.EnterReduced(inverse, inverse)) {
    return false;
  }
  // Backwards: the inverse of dx(i) is inverse(prefix(i)) * prefix(i - 1).
  for (std::size_t i = m_size; i-- > 0;) {
    mp_int* dx = m_dx[i].get();
    if (mp_iszero(dx)) continue;
    const mp_int* previous = i == 0 ? f.One() : m_prefix[i - 1].get();
    if (!f.Mul(inverse, previous, m_scratch.get()) || !f.Mul(inverse, dx, inverse)) return false;
    mp_exch(m_scratch.get(), dx);
  }
  return true;
}

// The slope dy * dx^-1, then x3 = lambda^2 - x1 - x2 and y3 = (x1 - x3) *
// lambda - y1, all modulo p: the residues of PointAdd's chord. A product of a
// plain residue and one in Montgomery form is a plain residue.
bool ChordBatch::Chord(Sum& sum, const mp_int* inverse, const mp_int*) {
  MontgomeryField& f = m_field;
  mp_int* const lambda = m_lambda.get();
  mp_int* const lambdaR = m_lambdaR.get();
  mp_int* const t = m_scratch.get();
  return f.Sub(sum.y2.get(), sum.y1.get(), t) && f.Mul(t, inverse, lambda) && f.EnterReduced(lambda, lambdaR) &&
         f.Mul(lambda, lambdaR, t) && f.Sub(t, sum.x1.get(), t) && f.Sub(t, sum.x2.get(), sum.x3.get()) &&
         f.Sub(sum.x1.get(), sum.x3.get(), t) && f.Mul(t, lambdaR, t) && f.Sub(t, sum.y1.get(), sum.y3.get());
}
