#pragma once
// The affine double-and-add of ScalarMultiply written as one straight loop,
// on integers made once: on libtommath (the floor for the engine) and on GMP
// (the yardstick).

#include <gmp.h>
#include <tommath.h>

class StraightTommathLoop {
 public:
  StraightTommathLoop();
  ~StraightTommathLoop();
  StraightTommathLoop(const StraightTommathLoop&) = delete;
  StraightTommathLoop& operator=(const StraightTommathLoop&) = delete;

  // The same window of 159 positions as ScalarMultiply.
  void Multiply(const mp_int* gx, const mp_int* gy, const mp_int* k, const mp_int* a, const mp_int* p);
  const mp_int* X() const { return &m_qx; }
  const mp_int* Y() const { return &m_qy; }

 private:
  bool Add(const mp_int* x1, const mp_int* y1, const mp_int* a, const mp_int* p);

  mp_int m_qx, m_qy, m_rx, m_ry, m_dx, m_dy, m_inv, m_lambda, m_t, m_two;
};

class StraightGmpLoop {
 public:
  StraightGmpLoop();
  ~StraightGmpLoop();
  StraightGmpLoop(const StraightGmpLoop&) = delete;
  StraightGmpLoop& operator=(const StraightGmpLoop&) = delete;

  void Multiply(const mpz_t gx, const mpz_t gy, const mpz_t k, const mpz_t a, const mpz_t p);
  const mpz_t& X() const { return m_qx; }
  const mpz_t& Y() const { return m_qy; }

 private:
  bool Add(const mpz_t x1, const mpz_t y1, const mpz_t a, const mpz_t p);

  mpz_t m_qx, m_qy, m_rx, m_ry, m_dx, m_dy, m_inv, m_lambda, m_t;
};
