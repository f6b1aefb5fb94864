/*
 * Computes k*G with OpenSSL from the engine's libtommath numbers. The constructor converts the
 * parameters through hexadecimal text, derives the missing curve coefficient and builds the group
 * and the point. Multiply and ProductIs need that setup, so Ready() must be checked first, and
 * ProductIs compares the result of the last Multiply.
 */
#include "bench/engine/OpenSslMultiply.h"

#include <vector>

BIGNUM* OpenSslMultiply::FromMp(const mp_int* v) {
  std::vector<char> text(2048);
  if (mp_to_radix(v, text.data(), text.size(), nullptr, 16) != MP_OKAY) return nullptr;
  BIGNUM* n = nullptr;
  // With a null n, BN_hex2bn allocates the number itself, and the caller then has to free it.
  if (BN_hex2bn(&n, text.data()) == 0) return nullptr;
  return n;
}

OpenSslMultiply::OpenSslMultiply(const mp_int* gx, const mp_int* gy, const mp_int* a, const mp_int* p) {
  mp_int b, t;
  if (mp_init_multi(&b, &t, nullptr) != MP_OKAY) return;
  // b' = gy^2 - gx^3 - a*gx mod p.
  const bool made = mp_sqr(gy, &b) == MP_OKAY && mp_expt_u32(gx, 3u, &t) == MP_OKAY && mp_sub(&b, &t, &b) == MP_OKAY &&
                    mp_mul(a, gx, &t) == MP_OKAY && mp_sub(&b, &t, &b) == MP_OKAY && mp_mod(&b, p, &b) == MP_OKAY;
  // The conversions run whatever the outcome so far; null results are caught together below and
  // released by the common loop at the end.
  BIGNUM* bp = FromMp(p);
  BIGNUM* ba = FromMp(a);
  BIGNUM* bb = made ? FromMp(&b) : nullptr;
  BIGNUM* bx = FromMp(gx);
  BIGNUM* by = FromMp(gy);
  mp_clear_multi(&b, &t, nullptr);
  m_ctx = BN_CTX_new();
  if (m_ctx != nullptr && bp != nullptr && ba != nullptr && bb != nullptr && bx != nullptr && by != nullptr) {
    m_group = EC_GROUP_new_curve_GFp(bp, ba, bb, m_ctx);
  }
  if (m_group != nullptr) {
    m_g = EC_POINT_new(m_group);
    m_product = EC_POINT_new(m_group);
  }
  // Short-circuiting keeps the OpenSSL calls from seeing null points. The curve check confirms
  // that the derived coefficient fits G.
  m_ready = m_g != nullptr && m_product != nullptr &&
            EC_POINT_set_affine_coordinates(m_group, m_g, bx, by, m_ctx) == 1 &&
            EC_POINT_is_on_curve(m_group, m_g, m_ctx) == 1;
  // The group and the point hold their own copies, so the converted numbers can go; BN_free
  // ignores null.
  for (BIGNUM* n : {bp, ba, bb, bx, by}) BN_free(n);
}

// The free functions accept null, so a constructor that stopped early needs no special case.
OpenSslMultiply::~OpenSslMultiply() {
  EC_POINT_free(m_product);
  EC_POINT_free(m_g);
  EC_GROUP_free(m_group);
  BN_CTX_free(m_ctx);
}

bool OpenSslMultiply::Multiply(const BIGNUM* k) {
  // The null argument is the scalar for the group's generator, which is never set here; k
  // multiplies the explicit point m_g instead.
  return EC_POINT_mul(m_group, m_product, nullptr, m_g, k, m_ctx) == 1;
}

bool OpenSslMultiply::ProductIs(const mp_int* x, const mp_int* y) {
  BIGNUM* px = BN_new();
  BIGNUM* py = BN_new();
  BIGNUM* ex = FromMp(x);
  BIGNUM* ey = FromMp(y);
  // A product at infinity has no affine coordinates, so the call fails and the answer is false.
  const bool same = px != nullptr && py != nullptr && ex != nullptr && ey != nullptr &&
                    EC_POINT_get_affine_coordinates(m_group, m_product, px, py, m_ctx) == 1 && BN_cmp(px, ex) == 0 &&
                    BN_cmp(py, ey) == 0;
  for (BIGNUM* n : {px, py, ex, ey}) BN_free(n);
  return same;
}
