/*
 * Adds affine points and multiplies a point by a scalar, leaving the arithmetic to
 * PointAddWorkspace, JacobianMultiply and multiply_chain::Run. A multiplication tries the Jacobian
 * path first and runs the literal chain only when that path returns false. PointAdd and
 * ScalarMultiply return constants, so a caller who must know whether a sum had a value needs
 * PointAddFinite or ScalarMultiplyReporting.
 */
#include "engine/CurveArithmetic.h"

#include "engine/JacobianMultiply.h"
#include "engine/MultiplyChain.h"
#include "engine/PointAddWorkspace.h"

bool PointAddFinite(const mp_int* x1, const mp_int* y1, const mp_int* x2, const mp_int* y2, mp_int* x3, mp_int* y3,
                    const mp_int* a, const mp_int* p) {
  // Built anew on each call; a loop over many sums can keep one workspace and call its Add, as the
  // file encryption does.
  PointAddWorkspace workspace;
  return workspace.Add(x1, y1, x2, y2, x3, y3, a, p);
}

int PointAdd(const mp_int* x1, const mp_int* y1, const mp_int* x2, const mp_int* y2, mp_int* x3, mp_int* y3,
             const mp_int* a, bool secondIsInfinity, const mp_int* p) {
  if (secondIsInfinity) {
    [[maybe_unused]] const bool copied = mp_copy(x1, x3) == MP_OKAY && mp_copy(y1, y3) == MP_OKAY;
    return 1;
  }
  PointAddFinite(x1, y1, x2, y2, x3, y3, a, p);
  return 1;
}

MultiplyReport ScalarMultiplyLiteral(mp_int* xOut, mp_int* yOut, const mp_int* gx, const mp_int* gy, const mp_int* k,
                                     const mp_int* a, const mp_int* p) {
  // The empty callback discards what the chain tells of each step, so only the report remains.
  return multiply_chain::Run(xOut, yOut, gx, gy, k, a, p, [](int, bool, bool, bool, const auto&, const auto&) {});
}

// Every step of a chain that the Jacobian path stands for has a value.
MultiplyReport ScalarMultiplyReporting(mp_int* xOut, mp_int* yOut, const mp_int* gx, const mp_int* gy, const mp_int* k,
                                       const mp_int* a, const mp_int* p) {
  if (JacobianMultiply(xOut, yOut, gx, gy, k, a, p)) return {};
  return ScalarMultiplyLiteral(xOut, yOut, gx, gy, k, a, p);
}

bool ScalarMultiply(mp_int* xOut, mp_int* yOut, const mp_int* gx, const mp_int* gy, const mp_int* k, const mp_int* a,
                    const mp_int* p) {
  ScalarMultiplyReporting(xOut, yOut, gx, gy, k, a, p);
  return true;
}
