#pragma once
// k*G on the same curve with OpenSSL's EC_POINT_mul: a yardstick for the
// engine's multiplication, linked by the benchmarks only.

#include <openssl/bn.h>
#include <openssl/ec.h>
#include <tommath.h>

class OpenSslMultiply {
 public:
  // The curve y^2 = x^3 + a*x + b' through G over GF(p); the engine's
  // formulas never read b, so b' is taken from G.
  OpenSslMultiply(const mp_int* gx, const mp_int* gy, const mp_int* a, const mp_int* p);
  ~OpenSslMultiply();
  OpenSslMultiply(const OpenSslMultiply&) = delete;
  OpenSslMultiply& operator=(const OpenSslMultiply&) = delete;

  bool Ready() const { return m_ready; }
  // k*G; false on an OpenSSL error.
  bool Multiply(const BIGNUM* k);
  // Whether the last product is (x, y).
  bool ProductIs(const mp_int* x, const mp_int* y);

  // A BIGNUM of the same value, owned by the caller.
  static BIGNUM* FromMp(const mp_int* v);

 private:
  BN_CTX* m_ctx = nullptr;
  EC_GROUP* m_group = nullptr;
  EC_POINT* m_g = nullptr;
  EC_POINT* m_product = nullptr;
  bool m_ready = false;
};
