#pragma once
// What RunStandardTest tells of its draws, in the order it makes them.

#include <ctime>

#include <tommath.h>

enum class StandardTestValue {
  P,             // the 200-bit field prime
  A,             // the 30-bit coefficient a
  B,             // a 40-bit draw of b, followed by its discriminant
  Discriminant,  // (4a^3 + 27b^2) mod p of the last b; b is drawn again while it is 0
  Gx,            // the 30-bit x of the base point
  Radicand,      // Gx^3 + a*Gx + b, not reduced
  Gy,            // its integer square root
  K,             // the 160-bit private key
  Kx,            // the public key k*G
  Ky,
};

class StandardTestObserver {
 public:
  virtual ~StandardTestObserver() = default;
  virtual void OnSeed(std::time_t seed) = 0;
  virtual void OnValue(StandardTestValue which, const mp_int* value) = 0;
};
