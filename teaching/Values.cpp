/*
 * Turns integers, bytes and points into text, with Decimal supplying both coordinates of a point.
 */
#include "teaching/Values.h"

#include "engine/IntCodecs.h"

std::string Decimal(const mp_int* v) {
  int size = 0;
  if (mp_radix_size(v, 10, &size) != MP_OKAY || size <= 0) return "0";
  std::vector<char> text(static_cast<std::size_t>(size) + 1, '\0');
  if (mp_to_radix(v, text.data(), text.size(), nullptr, 10) != MP_OKAY) return "0";
  // The string ends at the first zero byte, so the spare zeros of the buffer stay out of it.
  return text.data();
}

std::string Hex(const unsigned char* bytes, std::size_t count) { return BytesToHex(bytes, static_cast<int>(count)); }

std::string Hex(const std::vector<unsigned char>& bytes) { return Hex(bytes.data(), bytes.size()); }

PointValue PointOf(const mp_int* x, const mp_int* y) { return {Decimal(x), Decimal(y)}; }
