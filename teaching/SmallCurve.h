#pragma once
// A curve y^2 = x^3 + a*x + b over a small prime field, P below 1000: its
// points listed by trying every x and y, the way a student does on paper.

#include <optional>
#include <string>
#include <vector>

// Largest prime the curve command takes: below 1000, so that every point can
// be listed and drawn.
constexpr long MaxSmallPrime = 997;
// Smallest: over GF(2) and GF(3), 4a^3 + 27b^2 is 0 or not whatever the curve,
// and does not tell whether it is singular (every curve over GF(2) is).
constexpr long MinSmallPrime = 5;

struct SmallPoint {
  long x = 0;
  long y = 0;
  bool operator==(const SmallPoint&) const = default;
};

struct SmallCurve {
  long p = 0;
  long a = 0;
  long b = 0;

  // (x^3 + a*x + b) mod p and y^2 mod p.
  long Right(long x) const;
  long Left(long y) const;
  // (4a^3 + 27b^2) mod p: the curve is singular when it is 0 (p from 5 on).
  long Discriminant() const;
  // A singular curve's points are not a group: it has no group order.
  bool Singular() const { return Discriminant() == 0; }
  bool Contains(SmallPoint point) const { return Left(point.y) == Right(point.x); }
  // Every affine point, by x, then y.
  std::vector<SmallPoint> Points() const;
};

// The sum of two points through the program's PointAdd, with the slope it
// used; nothing for the point at infinity.
struct SmallSum {
  std::optional<SmallPoint> result;
  long lambda = 0;
};
SmallSum AddSmallPoints(const SmallCurve& curve, SmallPoint first, SmallPoint second);

// A point of the curve, or nothing for the point at infinity O.
using SmallPointOrO = std::optional<SmallPoint>;

// The sum with O allowed: O + Q = Q, without a line; otherwise PointAdd's.
SmallSum AddSmallPoints(const SmallCurve& curve, SmallPointOrO first, SmallPointOrO second);

// A sum with its two points: on the tangent when they are one point, else on
// their chord; the line is vertical when the sum is the point at infinity.
// With O as a point there is no line: the sum is the other point.
struct SumPicture {
  SmallPointOrO first;
  SmallPointOrO second;
  SmallSum sum;

  bool HasLine() const { return first && second; }
  bool Tangent() const { return HasLine() && *first == *second; }
  // -R, the line's third point on the curve, whose reflection is the sum.
  std::optional<SmallPoint> Third(long p) const;
};

// A piece of a line in grid coordinates, x and y from -0.5 to p - 0.5.
struct GridSegment {
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};

// The line y = y0 + lambda*(x - x0) through a point, across the P x P grid and
// wrapped modulo p: a new piece starts where it leaves the top or the bottom.
std::vector<GridSegment> WrappedLine(long p, SmallPoint through, long lambda);

// The order of a point of the curve: the least n with n*P the point at
// infinity, by adding P again and again with the program's PointAdd.
long SmallPointOrder(const SmallCurve& curve, SmallPoint point);

// P, 2P, 3P, ... up to the last before the point at infinity, by the same
// additions; its length plus one is the order. Empty when O is not met within
// the most a group over GF(p) can hold (a point off the curve).
std::vector<SmallPoint> SmallMultiples(const SmallCurve& curve, SmallPoint point);
