#pragma once
// The chain of ScalarMultiply in Jacobian coordinates (x = X/Z^2, y = Y/Z^3)
// on Montgomery residues, with one inversion at the end.

#include <tommath.h>

// Sets (xOut, yOut) to what the literal affine chain gives and returns true
// when it can stand for it: p odd and above 3, gx and gy reduced, and a final
// Z invertible modulo p. The formulas are those of the affine chord and
// tangent with the denominators carried in Z, so an invertible final Z means
// that every step of the affine chain had an invertible denominator (a sum
// with a value) and gives the same point. Returns false, leaving the outputs
// untouched, otherwise: a doubling at y = 0, an addition of G to G or -G, a
// denominator sharing a factor with p.
bool JacobianMultiply(mp_int* xOut, mp_int* yOut, const mp_int* gx, const mp_int* gy, const mp_int* k, const mp_int* a,
                      const mp_int* p);
