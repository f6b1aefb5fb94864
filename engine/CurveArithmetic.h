#pragma once
// Affine point arithmetic on y^2 = x^3 + a*x + b over GF(p). Neither operation
// reads b. There is no encoding of the point at infinity.

#include <tommath.h>

// Base-2 text positions covered by ScalarMultiply (position 0 is never read).
constexpr int ScalarPositions = 160;

// Sum of (x1, y1) and (x2, y2) into (x3, y3), which must be distinct from
// (x1, y1). When secondIsInfinity is set the result is a copy of the first
// point. A sum that is the point at infinity, or whose slope has no inverse
// modulo p, leaves (x3, y3) as they were. Returns 1.
int PointAdd(const mp_int* x1, const mp_int* y1, const mp_int* x2, const mp_int* y2, mp_int* x3, mp_int* y3,
             const mp_int* a, bool secondIsInfinity, const mp_int* p);

// As PointAdd without the infinity flag; returns false when (x3, y3) were left
// unchanged (the point at infinity, a slope without inverse, or a library error).
bool PointAddFinite(const mp_int* x1, const mp_int* y1, const mp_int* x2, const mp_int* y2, mp_int* x3, mp_int* y3,
                    const mp_int* a, const mp_int* p);

// Left-to-right double-and-add over text positions 1 to 159 of k in base 2:
// exactly k*G for a k of 160 binary digits, (k * 2^(160 - n))*G for n < 160
// digits, (k div 2^(n - 160))*G for n > 160. Returns true.
bool ScalarMultiply(mp_int* xOut, mp_int* yOut, const mp_int* gx, const mp_int* gy, const mp_int* k, const mp_int* a,
                    const mp_int* p);

// The first step of a multiplication whose sum had no value (the point at
// infinity, a slope without inverse or a library error): its text position,
// 1 to 159, and whether it was the doubling or the addition there. Position 0
// when every step had a value, and the result is then the multiple described
// above; otherwise it is not.
struct MultiplyReport {
  int position = 0;
  bool doubling = false;
};

// ScalarMultiply, with the same result, and the report of its steps.
// Computed in Jacobian coordinates where that gives the same point and report
// (see JacobianMultiply.h), by the literal chain otherwise.
MultiplyReport ScalarMultiplyReporting(mp_int* xOut, mp_int* yOut, const mp_int* gx, const mp_int* gy, const mp_int* k,
                                       const mp_int* a, const mp_int* p);

// The definition of the two above: the chain of 159 positions, one affine
// PointAdd per sum, as the traces show it.
MultiplyReport ScalarMultiplyLiteral(mp_int* xOut, mp_int* yOut, const mp_int* gx, const mp_int* gy, const mp_int* k,
                                     const mp_int* a, const mp_int* p);
