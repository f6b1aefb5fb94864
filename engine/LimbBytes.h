#pragma once
// Bytes and 28-bit limbs of integers, read from and written to the library's
// digits directly, whatever their size: no allocation but the target's own.

#include <cstddef>
#include <cstdint>

#include <tommath.h>

constexpr int LimbBits = 28;
constexpr std::uint32_t LimbMask = (1u << LimbBits) - 1u;

// count (at most 32) bits of |v| from bit `first` on; bits past its top are 0.
std::uint32_t BitsAt(const mp_int* v, long first, int count);

// Byte i of |v|, least significant first.
inline unsigned char ByteAt(const mp_int* v, long i) { return static_cast<unsigned char>(BitsAt(v, 8 * i, 8)); }

// Bytes of |v| without leading zero bytes: 0 for zero.
inline long ByteCount(const mp_int* v) { return (mp_count_bits(v) + 7) / 8; }

// The target becomes the little-endian value of the bytes; unchanged on error.
mp_err SetFromBytes(mp_int* target, const unsigned char* bytes, std::size_t count);

// Number of 28-bit limbs of |v|: 0 for zero.
int LimbCount(const mp_int* v);

// Limb i of |v|.
inline std::uint32_t LimbAt(const mp_int* v, int i) { return BitsAt(v, static_cast<long>(i) * LimbBits, LimbBits); }
