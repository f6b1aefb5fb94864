#pragma once
// The plain values a working holds: integers as decimal text, bytes in
// lowercase hex, points as their two coordinates.

#include <cstddef>
#include <string>
#include <vector>

#include <tommath.h>

// An integer's decimal digits.
std::string Decimal(const mp_int* v);

// Bytes in lowercase hex.
std::string Hex(const unsigned char* bytes, std::size_t count);
std::string Hex(const std::vector<unsigned char>& bytes);

// A point of the computation, decimal.
struct PointValue {
  std::string x;
  std::string y;
  bool operator==(const PointValue&) const = default;
};
PointValue PointOf(const mp_int* x, const mp_int* y);
