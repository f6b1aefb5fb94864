#pragma once
// ScalarMultiply with every step of its chain told to an observer: what a
// trace of the multiplication shows.

#include <tommath.h>

#include "engine/CurveArithmetic.h"

// One sum of the chain: the doubling of a position, or the addition of G that
// follows it when the position's character is '1'.
struct MultiplyStep {
  int position = 0;  // text position, 1 to ScalarPositions - 1
  bool bit = false;  // whether the character there is '1'
  bool doubling = false;
  // False when the sum had no value (the point at infinity, a slope without
  // inverse): the running point was kept.
  bool hadValue = false;
  const mp_int* lambda = nullptr;  // the sum's slope; only when hadValue
  const mp_int* x = nullptr;       // the running point after the step
  const mp_int* y = nullptr;
};

class MultiplyObserver {
 public:
  virtual ~MultiplyObserver() = default;
  virtual void OnStep(const MultiplyStep& step) = 0;
};

// The base-2 digits of k that the chain reads from (1 for zero): positions
// from this count on are the text's terminator and zero fill.
int ScalarTextDigits(const mp_int* k);

// ScalarMultiplyReporting, telling each step to the observer as it is made.
MultiplyReport ScalarMultiplyObserved(mp_int* xOut, mp_int* yOut, const mp_int* gx, const mp_int* gy, const mp_int* k,
                                      const mp_int* a, const mp_int* p, MultiplyObserver& observer);
