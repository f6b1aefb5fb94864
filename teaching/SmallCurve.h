#pragma once
// A curve y^2 = x^3 + a*x + b over a small prime field, P below 1000: its
// points listed by trying every x and y, the way a student does on paper.

#include <optional>
#include <string>
#include <vector>

// Largest prime the curve command takes: below 1000, so that every point can
// be listed and drawn.
constexpr long MaxSmallPrime = 997;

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
  // (4a^3 + 27b^2) mod p: the curve is singular when it is 0.
  long Discriminant() const;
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

// A sum with its two points: on the tangent when they are one point, else on
// their chord; the line is vertical when the sum is the point at infinity.
struct SumPicture {
  SmallPoint first;
  SmallPoint second;
  SmallSum sum;

  bool Tangent() const { return first == second; }
  // -R, the line's third point on the curve, whose reflection is the sum.
  std::optional<SmallPoint> Third(long p) const;
};

// The order of a point of the curve: the least n with n*P the point at
// infinity, by adding P again and again with the program's PointAdd.
long SmallPointOrder(const SmallCurve& curve, SmallPoint point);
