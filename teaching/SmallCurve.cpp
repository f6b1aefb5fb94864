/*
 * Works on a curve small enough for plain long arithmetic, but sends each sum of two affine points
 * through the engine's PointAddWorkspace, converting to mp_int and back. Multiples come from
 * repeated sums, and a point's order from the number of multiples. WrappedLine is separate
 * geometry in doubles, for drawing a sum's line on the grid.
 */
#include "teaching/SmallCurve.h"

#include <algorithm>
#include <cmath>

#include "engine/MpInt.h"
#include "engine/PointAddWorkspace.h"

namespace {

// The % of C++ keeps the sign of v, hence the second step: Mod(-3, 7) goes from -3 to 4.
long Mod(long v, long p) { return ((v % p) + p) % p; }

void Set(mp_int* target, long v) { mp_set_l(target, v); }

long Get(const mp_int* v) { return mp_get_l(v); }

}  // namespace

// Reducing x*x first keeps the numbers small: with x, a and b below a p of 997 the sum stays under
// two million.
long SmallCurve::Right(long x) const { return Mod(Mod(x * x, p) * x + a * x + b, p); }

long SmallCurve::Left(long y) const { return Mod(y * y, p); }

long SmallCurve::Discriminant() const { return Mod(4 * Mod(a * a, p) * a + 27 * Mod(b * b, p), p); }

std::vector<SmallPoint> SmallCurve::Points() const {
  std::vector<SmallPoint> points;
  for (long x = 0; x < p; ++x) {
    const long right = Right(x);
    // The search goes on after a match, since y and p - y both fit.
    for (long y = 0; y < p; ++y) {
      if (Left(y) == right) points.push_back({x, y});
    }
  }
  return points;
}

SmallSum AddSmallPoints(const SmallCurve& curve, SmallPoint first, SmallPoint second) {
  MpInt x1, y1, x2, y2, x3, y3, a, p;
  Set(x1.get(), first.x);
  Set(y1.get(), first.y);
  Set(x2.get(), second.x);
  Set(y2.get(), second.y);
  Set(a.get(), curve.a);
  Set(p.get(), curve.p);
  PointAddWorkspace workspace;
  SmallSum sum;
  // When Add reports no value the result stays empty and lambda 0, which callers read as the point
  // at infinity.
  if (workspace.Add(x1.get(), y1.get(), x2.get(), y2.get(), x3.get(), y3.get(), a.get(), p.get())) {
    sum.result = SmallPoint{Get(x3.get()), Get(y3.get())};
    sum.lambda = Get(workspace.Lambda());
  }
  return sum;
}

SmallSum AddSmallPoints(const SmallCurve& curve, SmallPointOrO first, SmallPointOrO second) {
  // O + O comes out as O here, since second is then empty too.
  if (!first) return {second, 0};
  if (!second) return {first, 0};
  return AddSmallPoints(curve, *first, *second);
}

std::optional<SmallPoint> SumPicture::Third(long p) const {
  if (!HasLine() || !sum.result) return std::nullopt;
  // The outer remainder keeps y = 0 at 0 instead of p; with p = 7, y = 3 becomes 4.
  return SmallPoint{sum.result->x, (p - sum.result->y) % p};
}

long SmallPointOrder(const SmallCurve& curve, SmallPoint point) {
  const std::vector<SmallPoint> multiples = SmallMultiples(curve, point);
  // The list ends at (n - 1)*P, so a point of order 2 has one multiple and gives 1 + 1. 0 means no
  // order was found.
  return multiples.empty() ? 0 : static_cast<long>(multiples.size()) + 1;
}

std::vector<SmallPoint> SmallMultiples(const SmallCurve& curve, SmallPoint point) {
  // Hasse: no group over GF(p) has more than p + 1 + 2*sqrt(p) elements.
  const long most = 2 * curve.p + 3;
  std::vector<SmallPoint> multiples = {point};
  // The limit lies above Hasse's bound because 2*sqrt(p) is at most p + 1. It ends the loop for a
  // point whose sums never reach O.
  for (long n = 1; n <= most; ++n) {
    const SmallSum next = AddSmallPoints(curve, point, multiples.back());
    if (!next.result) return multiples;
    multiples.push_back(*next.result);
  }
  return {};
}

std::vector<GridSegment> WrappedLine(long p, SmallPoint through, long lambda) {
  std::vector<GridSegment> segments;
  const auto size = static_cast<double>(p);
  // The representative of lambda nearest zero wraps least often.
  const double slope = static_cast<double>(lambda > p / 2 ? lambda - p : lambda);
  // Whole coordinates sit in the middle of unit cells, and high - low is exactly p, so a wrap from
  // one edge to the other is a shift by p.
  const double low = -0.5;
  const double high = size - 0.5;
  double x = low;
  double y = static_cast<double>(through.y) + slope * (x - static_cast<double>(through.x));
  // Moves the start by whole multiples of p into the range from low up to high: with p = 7, -3.5
  // becomes 3.5.
  y -= size * std::floor((y - low) / size);
  while (x < high) {
    double nextX = high;
    // Each piece ends where the line meets the edge it is heading for. A slope of 0 skips both
    // divisions and gives one piece across the grid.
    if (slope > 0) nextX = std::min(high, x + (high - y) / slope);
    if (slope < 0) nextX = std::min(high, x + (low - y) / slope);
    const double nextY = y + slope * (nextX - x);
    segments.push_back({x, y, nextX, nextY});
    if (nextX >= high) break;
    x = nextX;
    y = slope > 0 ? low : high;
  }
  return segments;
}
