/*
 * Passes each sum of the shared multiplication chain on to an observer: the chain's step callback
 * packs position, bit, kind and results into a MultiplyStep and hands it over before the next sum
 * starts.
 */
#include "engine/MultiplyObserver.h"

#include "engine/MultiplyChain.h"

int ScalarTextDigits(const mp_int* k) { return multiply_chain::TextDigits(k); }

MultiplyReport ScalarMultiplyObserved(mp_int* xOut, mp_int* yOut, const mp_int* gx, const mp_int* gy, const mp_int* k,
                                      const mp_int* a, const mp_int* p, MultiplyObserver& observer) {
  return multiply_chain::Run(xOut, yOut, gx, gy, k, a, p,
                             [&observer](int position, bool bit, bool doubling, bool hadValue,
                                         const PointAddWorkspace& workspace, const multiply_chain::PointPair& q) {
                               MultiplyStep step;
                               step.position = position;
                               step.bit = bit;
                               step.doubling = doubling;
                               step.hadValue = hadValue;
                               // A sum without a value may leave an older slope in the workspace,
                               // hence null. Lambda, x and y point into integers that later steps
                               // overwrite.
                               step.lambda = hadValue ? workspace.Lambda() : nullptr;
                               step.x = q.x.get();
                               step.y = q.y.get();
                               observer.OnStep(step);
                             });
}
