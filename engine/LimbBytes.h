#pragma once
// Little-endian byte images of integers and the 28-bit limbs read from them,
// independent of the library's own digit size.

#include <cstddef>
#include <cstdint>
#include <vector>

#include <tommath.h>

constexpr int LimbBits = 28;
constexpr std::uint32_t LimbMask = (1u << LimbBits) - 1u;

// |v| as bytes, least significant first, without leading zero bytes.
std::vector<unsigned char> MagnitudeBytes(const mp_int* v);

// The target becomes the little-endian value of the bytes; unchanged on error.
mp_err SetFromBytes(mp_int* target, const unsigned char* bytes, std::size_t count);

// Number of 28-bit limbs of |v|: 0 for zero.
int LimbCount(const mp_int* v);

// Limb i of the little-endian byte image.
std::uint32_t LimbAt(const std::vector<unsigned char>& bytes, int i);
