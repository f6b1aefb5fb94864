/*
 * Converts template units to pixels with integer arithmetic, every conversion passing through
 * MulDiv.
 */
#include "platform/DialogUnits.h"

int MulDiv(int number, int numerator, int denominator) {
  if (denominator == 0) return -1;
  const long long product = static_cast<long long>(number) * numerator;
  // Adding half the divisor rounds halves away from zero: MulDiv(-5, 1, 2) gives (5 + 1) / 2 = 3,
  // then -3.
  const long long half = (denominator > 0 ? denominator : -denominator) / 2;
  const bool negative = (product < 0) != (denominator < 0);
  const long long magnitude = (product < 0 ? -product : product) + half;
  const long long quotient = magnitude / (denominator > 0 ? denominator : -denominator);
  return static_cast<int>(negative ? -quotient : quotient);
}

// Averages 52 letters, rounding up halves: 338 / 26 = 13, and (13 + 1) / 2 = 7.
int AverageCharWidth(int alphabetWidth) { return (alphabetWidth / 26 + 1) / 2; }

int DluToPixelsX(int dlu, BaseUnits units) { return MulDiv(dlu, units.x, 4); }
int DluToPixelsY(int dlu, BaseUnits units) { return MulDiv(dlu, units.y, 8); }

PixelRect MapDialogRect(int x, int y, int cx, int cy, BaseUnits units) {
  return {DluToPixelsX(x, units), DluToPixelsY(y, units), DluToPixelsX(cx, units), DluToPixelsY(cy, units)};
}
