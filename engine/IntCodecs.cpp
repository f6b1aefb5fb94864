#include "engine/IntCodecs.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <vector>

#include "engine/LimbBytes.h"

// ---------------------------------------------------------------- bytes

int BytesToInt(mp_int* target, const unsigned char* bytes, int n) {
  return SetFromBytes(target, bytes, n > 0 ? static_cast<std::size_t>(n) : 0);
}

// An odd limb count ends with three bytes of the top limb: its bits 24-27 are
// dropped, which loses nothing for values whose top byte is the marker.
int IntToBytes(const mp_int* v, unsigned char* out, int capacity) {
  const int limbs = LimbCount(v);
  const int length = 7 * (limbs / 2) + 3 * (limbs % 2);
  const int written = std::min(length, std::max(capacity, 0));
  const std::vector<unsigned char> bytes = MagnitudeBytes(v);
  for (int i = 0; i < written; ++i) {
    out[i] = static_cast<std::size_t>(i) < bytes.size() ? bytes[i] : 0;
  }
  for (int position = written - 1; position > 0; --position) {
    if (out[position] == RecordMarker) return position;
  }
  return 0;
}

// ---------------------------------------------------------------- records

int WriteIntRecord(const mp_int* v, FILE* file) {
  const std::vector<unsigned char> bytes = MagnitudeBytes(v);
  const int limbs = LimbCount(v);
  std::vector<unsigned char> record;
  record.reserve(4 * static_cast<std::size_t>(limbs) + 1);
  for (int i = 0; i < limbs; ++i) {
    const std::uint32_t limb = LimbAt(bytes, i);
    for (int shift = 24; shift >= 0; shift -= 8) {
      record.push_back(static_cast<unsigned char>(limb >> shift));
    }
  }
  record.push_back(RecordMarker);
  return std::fwrite(record.data(), 1, record.size(), file) == record.size() ? 0 : EOF;
}

int ReadIntRecordLength(FILE* file, mp_int* target) {
  return ReadIntRecordLengthFrom([file] { return std::getc(file); }, target);
}

void ReadIntRecord(FILE* file, mp_int* target) { ReadIntRecordLength(file, target); }

int WordsToInt(mp_int* target, const unsigned char* record, int m) {
  const int words = m > 0 ? m / 4 : 0;
  // Each word is added at bit 28*j with carries, so an over-wide word simply
  // overlaps the one above it.
  std::vector<unsigned char> bytes(static_cast<std::size_t>(words) * LimbBits / 8 + 6, 0);
  for (int j = 0; j < words; ++j) {
    const unsigned char* w = record + 4 * j;
    const std::uint64_t word =
        (std::uint64_t{w[0]} << 24) | (std::uint64_t{w[1]} << 16) | (std::uint64_t{w[2]} << 8) | std::uint64_t{w[3]};
    const std::size_t first = static_cast<std::size_t>(j) * LimbBits / 8;
    std::uint64_t carry = word << (static_cast<unsigned>(j) * LimbBits % 8);
    for (std::size_t i = first; carry != 0 && i < bytes.size(); ++i) {
      carry += bytes[i];
      bytes[i] = static_cast<unsigned char>(carry & 0xFF);
      carry >>= 8;
    }
  }
  return SetFromBytes(target, bytes.data(), bytes.size());
}

// ---------------------------------------------------------------- text

namespace {

unsigned HexValue(char c) {
  if (c >= '0' && c <= '9') return static_cast<unsigned>(c - '0');
  if (c >= 'a' && c <= 'f') return static_cast<unsigned>(c - 'a' + 10);
  if (c >= 'A' && c <= 'F') return static_cast<unsigned>(c - 'A' + 10);
  return static_cast<unsigned char>(c);
}

}  // namespace

void HexToBytes(const char* text, unsigned char* out, int n) {
  for (int i = 0; i < n; ++i) {
    const unsigned high = HexValue(text[2 * i]);
    const unsigned low = HexValue(text[2 * i + 1]);
    out[i] = static_cast<unsigned char>(((high << 4) & 0xFFu) | low);
  }
}

std::string BytesToHex(const unsigned char* bytes, int n) {
  static constexpr char HexDigits[] = "0123456789abcdef";
  std::string text;
  if (n <= 0) return text;
  text.reserve(2 * static_cast<std::size_t>(n));
  for (int i = 0; i < n; ++i) {
    text.push_back(HexDigits[bytes[i] >> 4]);
    text.push_back(HexDigits[bytes[i] & 0x0F]);
  }
  return text;
}

std::string DisplayDigits(const mp_int* v) {
  int size = 0;
  if (mp_radix_size(v, 10, &size) != MP_OKAY || size <= 0) return {};
  std::vector<char> decimal(static_cast<std::size_t>(size) + 1, '\0');
  if (mp_to_radix(v, decimal.data(), decimal.size(), nullptr, 10) != MP_OKAY) return {};
  const int pairs = static_cast<int>(std::strlen(decimal.data()) / 2);
  std::vector<unsigned char> packed(static_cast<std::size_t>(pairs) + 1, 0);
  HexToBytes(decimal.data(), packed.data(), pairs);
  return BytesToHex(packed.data(), pairs);
}
