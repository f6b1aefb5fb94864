#include "engine/JacobianMultiply.h"

#include <initializer_list>

#include "engine/MontgomeryField.h"
#include "engine/MpInt.h"
#include "engine/MultiplyChain.h"

namespace {

bool Reduced(const mp_int* v, const mp_int* p) { return !mp_isneg(v) && mp_cmp(v, p) == MP_LT; }

// The running point Q and the working integers of its steps, all in
// Montgomery form.
class JacobianChain {
 public:
  explicit JacobianChain(MontgomeryField& field) : f(field) {}

  bool Start(const mp_int* gx, const mp_int* gy, const mp_int* a) {
    const int digits = 2 * f.Modulus()->used + 2;
    for (MpInt* v : {&m_gx, &m_gy, &m_a, &m_x, &m_y, &m_z, &m_t1, &m_t2, &m_t3, &m_t4, &m_t5, &m_w1, &m_w2}) {
      if (mp_grow(v->get(), digits) != MP_OKAY) return false;
    }
    m_aIsZero = mp_iszero(a);
    // A coefficient of one digit, with room below R for (a + 9) products:
    // the sums of products in the steps are reduced once.
    m_smallA = 0;
    if (!mp_isneg(a) && mp_cmp(a, f.Modulus()) == MP_LT && a->used <= 1) {
      const mp_digit value = a->used == 0 ? 0 : a->dp[0];
      if (value <= MP_MASK - 9 && f.Fits(value + 9)) {
        m_smallA = value;
        m_roomy = true;
      }
    }
    mp_set_u32(m_t1.get(), 1u);
    return f.Enter(gx, m_gx.get()) && f.Enter(gy, m_gy.get()) && f.Enter(a, m_a.get()) &&
           mp_copy(m_gx.get(), m_x.get()) == MP_OKAY && mp_copy(m_gy.get(), m_y.get()) == MP_OKAY &&
           f.Enter(m_t1.get(), m_z.get());
  }

  bool Double() { return m_roomy ? DoubleReducingSums() : DoubleReducingProducts(); }

  // The tangent: lambda = (3x^2 + a)/(2y) with M = 3X^2 + a*Z^4 and Z3 = 2*Y*Z.
  bool DoubleReducingProducts() {
    mp_int* const xx = m_t1.get();
    mp_int* const yy = m_t2.get();
    mp_int* const s = m_t3.get();
    mp_int* const m = m_t4.get();
    mp_int* const t = m_t5.get();
    if (!f.Sqr(m_x.get(), xx) || !f.Sqr(m_y.get(), yy) || !f.Mul(m_x.get(), yy, s) || !f.Add(s, s, s) ||
        !f.Add(s, s, s)) {
      return false;  // s = 4*X*Y^2
    }
    if (!f.Add(xx, xx, m) || !f.Add(m, xx, m)) return false;  // m = 3*X^2
    if (!m_aIsZero) {
      if (!f.Sqr(m_z.get(), t) || !f.Sqr(t, t) || !f.Mul(t, m_a.get(), t) || !f.Add(m, t, m)) return false;
    }
    if (!f.Mul(m_y.get(), m_z.get(), m_z.get()) || !f.Add(m_z.get(), m_z.get(), m_z.get())) return false;
    // X3 = M^2 - 2S; Y3 = M*(S - X3) - 8*Y^4.
    if (!f.Sqr(m, m_x.get()) || !f.Sub(m_x.get(), s, m_x.get()) || !f.Sub(m_x.get(), s, m_x.get())) return false;
    if (!f.Sqr(yy, yy) || !f.Add(yy, yy, yy) || !f.Add(yy, yy, yy) || !f.Add(yy, yy, yy)) return false;
    return f.Sub(s, m_x.get(), t) && f.Mul(m, t, t) && f.Sub(t, yy, m_y.get());
  }

  // The same, each sum of products reduced once: M = (3X^2 + a*Z^4)/R, S =
  // 4*X*Y^2/R, Z3 = 2*Y*Z/R and Y3 = (M*(S - X3) + 8*(p^2 - Y^4))/R.
  bool DoubleReducingSums() {
    mp_int* const zz = m_t1.get();
    mp_int* const yy = m_t2.get();
    mp_int* const s = m_t3.get();
    mp_int* const m = m_t4.get();
    mp_int* const t = m_t5.get();
    mp_int* const w1 = m_w1.get();
    mp_int* const w2 = m_w2.get();
    if (mp_sqr(m_x.get(), w1) != MP_OKAY || mp_mul_d(w1, 3u, w1) != MP_OKAY || !f.Sqr(m_z.get(), zz) ||
        mp_sqr(zz, w2) != MP_OKAY || mp_mul_d(w2, m_smallA, w2) != MP_OKAY || mp_add(w1, w2, w1) != MP_OKAY ||
        !f.ReduceWide(w1, m)) {
      return false;
    }
    if (!f.Sqr(m_y.get(), yy) || mp_mul(m_x.get(), yy, w1) != MP_OKAY || mp_mul_2d(w1, 2, w1) != MP_OKAY ||
        !f.ReduceWide(w1, s)) {
      return false;
    }
    if (mp_mul(m_y.get(), m_z.get(), w1) != MP_OKAY || mp_mul_2d(w1, 1, w1) != MP_OKAY ||
        !f.ReduceWide(w1, m_z.get())) {
      return false;
    }
    if (!f.Sqr(m, m_x.get()) || !f.Sub(m_x.get(), s, m_x.get()) || !f.Sub(m_x.get(), s, m_x.get())) return false;
    return f.Sub(s, m_x.get(), t) && mp_mul(m, t, w1) == MP_OKAY && mp_sqr(yy, w2) == MP_OKAY &&
           mp_sub(f.PSquared(), w2, w2) == MP_OKAY && mp_mul_2d(w2, 3, w2) == MP_OKAY &&
           mp_add(w1, w2, w1) == MP_OKAY && f.ReduceWide(w1, m_y.get());
  }

  // The chord through G and Q: lambda = (gy - y)/(gx - x) with H = gx*Z^2 - X,
  // r = gy*Z^3 - Y and Z3 = Z*H. With room for sums of products, Y3 is
  // (r*(V - X3) + p^2 - Y*H^3)/R reduced once.
  bool AddG() {
    mp_int* const zz = m_t1.get();
    mp_int* const h = m_t2.get();
    mp_int* const r = m_t3.get();
    mp_int* const hh = m_t4.get();
    mp_int* const t = m_t5.get();
    if (!f.Sqr(m_z.get(), zz) || !f.Mul(m_gx.get(), zz, h) || !f.Sub(h, m_x.get(), h)) return false;
    if (!f.Mul(zz, m_z.get(), r) || !f.Mul(r, m_gy.get(), r) || !f.Sub(r, m_y.get(), r)) return false;
    if (!f.Mul(m_z.get(), h, m_z.get())) return false;
    // hh = H^2, h becomes H^3, zz becomes V = X*H^2.
    if (!f.Sqr(h, hh) || !f.Mul(h, hh, h) || !f.Mul(m_x.get(), hh, zz)) return false;
    // X3 = r^2 - H^3 - 2V; Y3 = r*(V - X3) - Y*H^3.
    if (!f.Sqr(r, m_x.get()) || !f.Sub(m_x.get(), h, m_x.get()) || !f.Sub(m_x.get(), zz, m_x.get()) ||
        !f.Sub(m_x.get(), zz, m_x.get())) {
      return false;
    }
    if (!f.Sub(zz, m_x.get(), t)) return false;
    if (!m_roomy) return f.Mul(r, t, t) && f.Mul(m_y.get(), h, hh) && f.Sub(t, hh, m_y.get());
    mp_int* const w1 = m_w1.get();
    mp_int* const w2 = m_w2.get();
    return mp_mul(r, t, w1) == MP_OKAY && mp_mul(m_y.get(), h, w2) == MP_OKAY &&
           mp_sub(f.PSquared(), w2, w2) == MP_OKAY && mp_add(w1, w2, w1) == MP_OKAY && f.ReduceWide(w1, m_y.get());
  }

  bool ZIsZero() const { return mp_iszero(m_z.get()); }

  // The affine point, when Z has an inverse modulo p.
  bool Affine(mp_int* xOut, mp_int* yOut) {
    const mp_int* p = f.Modulus();
    mp_int* const z = m_t1.get();
    mp_int* const inverse = m_t2.get();
    mp_int* const check = m_t3.get();
    if (!f.Leave(m_z.get(), z) || mp_iszero(z)) return false;
    if (mp_invmod(z, p, inverse) != MP_OKAY || mp_mulmod(z, inverse, p, check) != MP_OKAY ||
        mp_cmp_d(check, 1u) != MP_EQ) {
      return false;
    }
    mp_int* const x = m_t4.get();
    mp_int* const y = m_t5.get();
    // inverse^2 and inverse^3 scale X and Y.
    if (!f.Leave(m_x.get(), x) || !f.Leave(m_y.get(), y) || mp_mulmod(inverse, inverse, p, z) != MP_OKAY ||
        mp_mulmod(x, z, p, x) != MP_OKAY || mp_mulmod(z, inverse, p, z) != MP_OKAY ||
        mp_mulmod(y, z, p, y) != MP_OKAY) {
      return false;
    }
    return mp_copy(x, xOut) == MP_OKAY && mp_copy(y, yOut) == MP_OKAY;
  }

 private:
  MontgomeryField& f;
  MpInt m_gx, m_gy, m_a, m_x, m_y, m_z, m_t1, m_t2, m_t3, m_t4, m_t5, m_w1, m_w2;
  bool m_aIsZero = false;
  bool m_roomy = false;  // room for the sums of products of ReducingSums
  mp_digit m_smallA = 0;
};

}  // namespace

bool JacobianMultiply(mp_int* xOut, mp_int* yOut, const mp_int* gx, const mp_int* gy, const mp_int* k, const mp_int* a,
                      const mp_int* p) {
  if (mp_cmp_d(p, 3u) != MP_GT || !Reduced(gx, p) || !Reduced(gy, p)) return false;
  MontgomeryField field;
  if (!field.Setup(p)) return false;
  JacobianChain chain(field);
  if (!chain.Start(gx, gy, a)) return false;
  const int digits = multiply_chain::TextDigits(k);
  for (int i = 1; i < ScalarPositions; ++i) {
    if (!chain.Double()) return false;
    if (multiply_chain::TextDigitIsOne(k, digits, i) && !chain.AddG()) return false;
    if (chain.ZIsZero()) return false;
  }
  return chain.Affine(xOut, yOut);
}
