#include "engine/LimbBytes.h"

std::vector<unsigned char> MagnitudeBytes(const mp_int* v) {
  if (mp_iszero(v)) return {};
  std::vector<unsigned char> bytes(mp_pack_count(v, 0, 1));
  size_t written = 0;
  if (mp_pack(bytes.data(), bytes.size(), &written, MP_LSB_FIRST, 1, MP_LITTLE_ENDIAN, 0, v) != MP_OKAY) {
    return {};
  }
  bytes.resize(written);
  return bytes;
}

mp_err SetFromBytes(mp_int* target, const unsigned char* bytes, std::size_t count) {
  if (count == 0) {
    mp_zero(target);
    return MP_OKAY;
  }
  mp_int value;
  mp_err err = mp_init(&value);
  if (err != MP_OKAY) return err;
  err = mp_unpack(&value, count, MP_LSB_FIRST, 1, MP_LITTLE_ENDIAN, 0, bytes);
  if (err == MP_OKAY) mp_exch(&value, target);
  mp_clear(&value);
  return err;
}

int LimbCount(const mp_int* v) { return (mp_count_bits(v) + LimbBits - 1) / LimbBits; }

std::uint32_t LimbAt(const std::vector<unsigned char>& bytes, int i) {
  const std::size_t first = static_cast<std::size_t>(i) * LimbBits / 8;
  const unsigned shift = static_cast<unsigned>(i) * LimbBits % 8;
  std::uint64_t window = 0;
  for (std::size_t j = 0; j < 5 && first + j < bytes.size(); ++j) {
    window |= static_cast<std::uint64_t>(bytes[first + j]) << (8 * j);
  }
  return static_cast<std::uint32_t>(window >> shift) & LimbMask;
}
