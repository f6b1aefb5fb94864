/*
 * Moves integers between the library's form and records in a file. Writing builds the whole record
 * in memory and emits it with one call. Reading first gathers the raw words, then WordsToInt adds
 * them up into the target. Both readers share one loop, so they consume the same bytes.
 */
#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

#include "engine/IntCodecs.h"
#include "engine/LimbBytes.h"

int WriteIntRecord(const mp_int* v, FILE* file) {
  const std::vector<unsigned char> bytes = MagnitudeBytes(v);
  const int limbs = LimbCount(v);
  std::vector<unsigned char> record;
  record.reserve(4 * static_cast<std::size_t>(limbs) + 1);
  // A limb is below 2^28, so a word's first byte is at most 0x0F and cannot pass for the marker.
  // 2^28 + 5 gives 00 00 00 05 00 00 00 01 FF; zero gives the marker alone.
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
  constexpr long kKept = 4L * RecordMaxWords;
  std::array<unsigned char, RecordBufferSize> buffer{};
  long position = 0;
  for (;;) {
    const int c = std::getc(file);
    const unsigned char byte = c == EOF ? RecordMarker : static_cast<unsigned char>(c);
    // Elsewhere in a word 0xFF is data. If the file ends after 5 bytes, positions 5 to 7 become
    // 0xFF and the loop stops at 8.
    if (position % 4 == 0 && byte == RecordMarker) break;
    if (position < kKept) buffer[static_cast<std::size_t>(position)] = byte;
    ++position;
  }
  const int length = static_cast<int>(std::min(position, kKept));
  WordsToInt(target, buffer.data(), length);
  return length;
}

void ReadIntRecord(FILE* file, mp_int* target) { ReadIntRecordLength(file, target); }

int WordsToInt(mp_int* target, const unsigned char* record, int m) {
  const int words = m > 0 ? m / 4 : 0;
  // Each word is added at bit 28*j with carries, so an over-wide word simply
  // overlaps the one above it.
  std::vector<unsigned char> bytes(static_cast<std::size_t>(words) * LimbBits / 8 + 6, 0);
  for (int j = 0; j < words; ++j) {
    const unsigned char* w = record + 4 * j;
    const std::uint64_t word = (std::uint64_t{w[0]} << 24) | (std::uint64_t{w[1]} << 16) |
                               (std::uint64_t{w[2]} << 8) | std::uint64_t{w[3]};
    const std::size_t first = static_cast<std::size_t>(j) * LimbBits / 8;
    // Word 1 belongs at bit 28: byte 3, shifted by 4. A shifted word has at most 36 bits, so the
    // 64-bit carry cannot overflow.
    std::uint64_t carry = word << (static_cast<unsigned>(j) * LimbBits % 8);
    for (std::size_t i = first; carry != 0 && i < bytes.size(); ++i) {
      carry += bytes[i];
      bytes[i] = static_cast<unsigned char>(carry & 0xFF);
      carry >>= 8;
    }
  }
  return SetFromBytes(target, bytes.data(), bytes.size());
}
