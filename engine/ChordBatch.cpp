#include "engine/ChordBatch.h"

namespace {

// v becomes its residue modulo p (p above 0).
bool Reduce(mp_int* v, const mp_int* p) {
  if (mp_isneg(v) && mp_add(v, p, v) != MP_OKAY) return false;
  if (!mp_isneg(v) && mp_cmp(v, p) == MP_LT) return true;
  return mp_mod(v, p, v) == MP_OKAY;
}

}  // namespace

ChordBatch::ChordBatch()
    : m_sums(new Sum[Capacity]), m_dx(new MpInt[Capacity]), m_prefix(new MpInt[Capacity]) {}

ChordBatch::Sum& ChordBatch::Next() {
  Sum& sum = m_sums[m_size++];
  sum.chord = false;
  return sum;
}

void ChordBatch::Solve(const mp_int* p) {
  for (std::size_t i = 0; i < m_size; ++i) m_sums[i].chord = false;
  if (mp_cmp_d(p, 2u) != MP_GT || !Invert(p)) return;
  for (std::size_t i = 0; i < m_size; ++i) {
    Sum& sum = m_sums[i];
    if (!mp_iszero(m_dx[i].get())) sum.chord = Chord(sum, p);
  }
}

// m_dx[i] becomes the inverse of each non-zero x difference.
bool ChordBatch::Invert(const mp_int* p) {
  mp_set_u32(m_scratch.get(), 1u);
  for (std::size_t i = 0; i < m_size; ++i) {
    mp_int* dx = m_dx[i].get();
    if (mp_sub(m_sums[i].x2.get(), m_sums[i].x1.get(), dx) != MP_OKAY || !Reduce(dx, p)) return false;
    if (!mp_iszero(dx) && mp_mulmod(m_scratch.get(), dx, p, m_scratch.get()) != MP_OKAY) return false;
    if (mp_copy(m_scratch.get(), m_prefix[i].get()) != MP_OKAY) return false;
  }
  if (mp_invmod(m_scratch.get(), p, m_inverse.get()) != MP_OKAY) return false;
  // Backwards: the inverse of dx(i) is inverse(prefix(i)) * prefix(i - 1).
  for (std::size_t i = m_size; i-- > 0;) {
    mp_int* dx = m_dx[i].get();
    if (mp_iszero(dx)) continue;
    if (i == 0) {
      mp_exch(m_inverse.get(), dx);
      break;
    }
    if (mp_mulmod(m_inverse.get(), m_prefix[i - 1].get(), p, m_scratch.get()) != MP_OKAY ||
        mp_mulmod(m_inverse.get(), dx, p, m_inverse.get()) != MP_OKAY) {
      return false;
    }
    mp_exch(m_scratch.get(), dx);
  }
  return true;
}

// The slope dy * dx^-1, then x3 = lambda^2 - x1 - x2 and y3 = (x1 - x3) *
// lambda - y1, all modulo p: the residues of PointAdd's chord.
bool ChordBatch::Chord(Sum& sum, const mp_int* p) {
  const std::size_t i = static_cast<std::size_t>(&sum - m_sums.get());
  mp_int* const t = m_scratch.get();
  return mp_sub(sum.y2.get(), sum.y1.get(), t) == MP_OKAY && mp_mulmod(t, m_dx[i].get(), p, m_lambda.get()) == MP_OKAY &&
         mp_sqr(m_lambda.get(), t) == MP_OKAY && mp_sub(t, sum.x1.get(), t) == MP_OKAY &&
         mp_submod(t, sum.x2.get(), p, sum.x3.get()) == MP_OKAY && mp_sub(sum.x1.get(), sum.x3.get(), t) == MP_OKAY &&
         mp_mul(t, m_lambda.get(), t) == MP_OKAY && mp_submod(t, sum.y1.get(), p, sum.y3.get()) == MP_OKAY;
}
