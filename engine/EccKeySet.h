#pragma once
// The eight integers of one elliptic-curve key set: base point, private key,
// curve coefficients, public key and field prime.

#include <tommath.h>

struct EccKeySet {
  mp_int Gx, Gy, k, a, b, Kx, Ky, p;

  EccKeySet();
  ~EccKeySet();
  EccKeySet(const EccKeySet& other);
  EccKeySet& operator=(const EccKeySet& other);

  // False until the set has been filled by RunStandardTest or a loader.
  bool HasValues() const { return m_hasValues; }
  void SetHasValues(bool hasValues) { m_hasValues = hasValues; }

 private:
  bool m_hasValues = false;
};
