#pragma once
// The standard test's working: the second rand() was seeded with, then every
// value in the order it was drawn, and the key set they make.

#include <optional>
#include <string>
#include <vector>

#include "engine/EccKeySet.h"
#include "engine/StandardTestObserver.h"

struct StandardTestDraw {
  StandardTestValue which;
  std::string value;  // decimal
};

// One point against two curves: y^2 mod p beside x^3 + a*x + b mod p for the
// printed b and for b'.
struct CurvePointCheck {
  std::string left;     // y^2 mod p
  std::string printed;  // x^3 + a*x + b mod p
  std::string actual;   // x^3 + a*x + b' mod p
  bool OnPrinted() const { return left == printed; }
  bool OnActual() const { return left == actual; }
};

// Gy is the integer square root of Gx^3 + a*Gx + b, not a square root modulo
// p, so G lies on y^2 = x^3 + a*x + b' with b' = Gy^2 - Gx^3 - a*Gx mod p.
// K = k*G lies on the same curve, since the multiplication never reads b.
struct StandardTestCurve {
  std::string bPrime;
  bool radicandSquare = false;  // Gx^3 + a*Gx + b is a perfect square: b' = b
  CurvePointCheck g;
  CurvePointCheck k;
};

struct StandardTestWorking {
  std::string seed;  // decimal
  // b and its discriminant repeat while the discriminant is 0; Kx and Ky end it.
  std::vector<StandardTestDraw> draws;
  EccKeySet keys;
  StandardTestCurve curve;
};

// b' = (Gy^2 - Gx^3 - a*Gx) mod p: the b of the curve (Gx, Gy) lies on; "0"
// when p is not positive.
std::string CurveCoefficientOfG(const mp_int* gx, const mp_int* gy, const mp_int* a, const mp_int* p);

// Runs the standard test, the seed standing in for the clock when given.
StandardTestWorking WorkStandardTest(std::optional<unsigned> seed);
