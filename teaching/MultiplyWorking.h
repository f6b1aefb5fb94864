#pragma once
// The working of the program's scalar multiplication: K's digits, the
// multiplier that takes effect, and positions 1 to 159 of the chain, each a
// doubling of the running point Q, then G + Q where the digit is 1.

#include <optional>
#include <string>
#include <vector>

#include <tommath.h>

#include "engine/CurveArithmetic.h"
#include "teaching/Values.h"

// One sum of the chain. Without a value (the point at infinity) Q takes the
// result pair's previous value: Q itself, except at the first sum, where the
// pair still holds its start (0, 0).
struct MultiplySum {
  bool hasValue = false;
  bool startPair = false;  // without a value at the first sum: Q became (0, 0)
  std::string lambda;      // the slope; empty without a value
  PointValue point;        // Q after the sum
};

struct MultiplyPosition {
  int position = 0;
  bool bit = false;
  MultiplySum doubling;
  std::optional<MultiplySum> addition;  // where the digit is 1
  PointValue q;                         // Q after the position
};

struct MultiplyWorking {
  std::string p;
  std::string a;
  PointValue g;
  std::string k;
  std::string kBinary;  // K in base 2, "0" for zero
  int kDigits = 0;      // the digits the chain reads from (1 for zero)
  // K shifted to 160 digits: the result is multiplier*G when every sum had a value.
  std::string multiplier;
  std::vector<MultiplyPosition> positions;
  // The first sum without a value; position 0 when there is none.
  MultiplyReport firstWithoutValue;
  PointValue result;  // what mul prints
};

MultiplyWorking WorkMultiply(const mp_int* gx, const mp_int* gy, const mp_int* k, const mp_int* a, const mp_int* p);
