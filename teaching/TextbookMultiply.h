#pragma once
// Plain double-and-add of k itself, as a textbook writes it, to set beside the
// program's 159-position window: Q starts at G at k's leading digit, then for
// each further digit Q = 2Q, and Q = Q + G where the digit is 1. The point at
// infinity O is a value here (2O = O, O + G = G), so the result is k*G.

#include <optional>
#include <string>
#include <vector>

#include <tommath.h>

#include "teaching/Values.h"

// A point or O (nothing), with the slope of the sum that made it; the slope is
// empty for O and where no line was drawn (a sum with O).
struct TextbookSum {
  std::optional<PointValue> point;
  std::string lambda;
};

struct TextbookStep {
  int digit = 0;  // 1 for the digit after the leading one
  bool bit = false;
  TextbookSum doubling;
  std::optional<TextbookSum> addition;  // where the digit is 1
  std::optional<PointValue> q;          // Q after the step; nothing for O
};

struct TextbookMultiply {
  int digits = 0;  // of k in base 2; 0 for zero
  std::vector<TextbookStep> steps;
  std::optional<PointValue> result;  // k*G; nothing for O
};

TextbookMultiply WorkTextbookMultiply(const mp_int* gx, const mp_int* gy, const mp_int* k, const mp_int* a,
                                      const mp_int* p);
