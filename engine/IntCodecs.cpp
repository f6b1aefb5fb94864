/*
 * Converts mp_int values to and from plain bytes and marker-ended file records, and to text for
 * display. A record holds the limbs lowest first, each as four big-endian bytes, then
 * RecordMarker. WordsToInt turns such words back into an integer by laying them 28 bits apart in a
 * little-endian buffer, which goes to SetFromBytes just as the input of BytesToInt does.
 * DisplayDigits passes through decimal digits and packed bytes on its way to text.
 */
#include "engine/IntCodecs.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <vector>

#include "engine/LimbBytes.h"

// ---------------------------------------------------------------- bytes

int BytesToInt(mp_int* target, const unsigned char* bytes, int n) {
  // A negative n counts as 0; cast directly, it would become a huge size.
  return SetFromBytes(target, bytes, n > 0 ? static_cast<std::size_t>(n) : 0);
}

// An odd limb count ends with three bytes of the top limb: its bits 24-27 are
// dropped, which loses nothing for values whose top byte is the marker.
int IntToBytes(const mp_int* v, unsigned char* out, int capacity) {
  const int limbs = LimbCount(v);
  // Two 28-bit limbs make seven whole bytes and a single one gives three, so 3 limbs give 7 + 3 =
  // 10 bytes.
  const int length = 7 * (limbs / 2) + 3 * (limbs % 2);
  const int written = std::min(length, std::max(capacity, 0));
  for (int i = 0; i < written; ++i) out[i] = ByteAt(v, i);
  // The search runs down from the top, and the index of the marker is also the number of bytes
  // below it: a marker found at out[2] returns 2. A marker at index 0 and no marker at all both
  // return 0, although out has been filled.
  for (int position = written - 1; position > 0; --position) {
    if (out[position] == RecordMarker) return position;
  }
  return 0;
}

// ---------------------------------------------------------------- records

// Written through a buffer on the stack, in runs of RecordMaxWords words.
int WriteIntRecord(const mp_int* v, FILE* file) {
  std::array<unsigned char, 4 * RecordMaxWords + 1> record;
  const int limbs = LimbCount(v);
  std::size_t filled = 0;
  for (int i = 0; i < limbs; ++i) {
    // Flushed only when another limb follows, so the array's one extra byte has room for the
    // marker even after a full run.
    if (filled == 4 * RecordMaxWords) {
      if (std::fwrite(record.data(), 1, filled, file) != filled) return EOF;
      filled = 0;
    }
    const std::uint32_t limb = LimbAt(v, i);
    for (int shift = 24; shift >= 0; shift -= 8) record[filled++] = static_cast<unsigned char>(limb >> shift);
  }
  record[filled++] = RecordMarker;
  return std::fwrite(record.data(), 1, filled, file) == filled ? 0 : EOF;
}

int ReadIntRecordLength(FILE* file, mp_int* target) {
  return ReadIntRecordLengthFrom([file] { return std::getc(file); }, target);
}

void ReadIntRecord(FILE* file, mp_int* target) { ReadIntRecordLength(file, target); }

namespace {

// word(0) + word(1)*2^28 + ... as little-endian bytes.
void WordsToBytes(const unsigned char* record, int words, unsigned char* bytes, std::size_t size) {
  // The words are added to what the buffer holds, and WordsToInt passes its stack array
  // uninitialised.
  std::fill_n(bytes, size, 0);
  // Each word is added at bit 28*j with carries, so an over-wide word simply
  // overlaps the one above it.
  for (int j = 0; j < words; ++j) {
    const unsigned char* w = record + 4 * j;
    const std::uint64_t word =
        (std::uint64_t{w[0]} << 24) | (std::uint64_t{w[1]} << 16) | (std::uint64_t{w[2]} << 8) | std::uint64_t{w[3]};
    // Word 1 starts at bit 28, which is byte 3 with a shift of 4; word 2 starts at bit 56, byte 7
    // with no shift. If word 0 is 0x10000000 and word 1 is 1, each adds 0x10 to byte 3, giving
    // 0x20 there, which is 2 * 2^28.
    const std::size_t first = static_cast<std::size_t>(j) * LimbBits / 8;
    std::uint64_t carry = word << (static_cast<unsigned>(j) * LimbBits % 8);
    for (std::size_t i = first; carry != 0 && i < size; ++i) {
      carry += bytes[i];
      bytes[i] = static_cast<unsigned char>(carry & 0xFF);
      carry >>= 8;
    }
  }
}

}  // namespace

// On the stack for every record that ReadIntRecord keeps; longer ones are
// only ever passed in directly.
int WordsToInt(mp_int* target, const unsigned char* record, int m) {
  // Trailing bytes that do not fill a word are ignored: m = 10 gives 2 words.
  const int words = m > 0 ? m / 4 : 0;
  // The six spare bytes take the high bits of an over-wide top word and its carries, which would
  // otherwise be cut off at size.
  const std::size_t size = static_cast<std::size_t>(words) * LimbBits / 8 + 6;
  std::array<unsigned char, RecordMaxWords * LimbBits / 8 + 6> stack;
  if (size <= stack.size()) {
    WordsToBytes(record, words, stack.data(), size);
    return SetFromBytes(target, stack.data(), size);
  }
  std::vector<unsigned char> bytes(size);
  WordsToBytes(record, words, bytes.data(), size);
  return SetFromBytes(target, bytes.data(), size);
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
    // Only the high digit is cut to four bits. A low character outside hex can change the upper
    // half too: "1G" gives 0x10 | 0x47 = 0x57.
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
  // The extra byte keeps the buffer non-empty when there are no pairs, as for a one-digit value.
  std::vector<unsigned char> packed(static_cast<std::size_t>(pairs) + 1, 0);
  HexToBytes(decimal.data(), packed.data(), pairs);
  return BytesToHex(packed.data(), pairs);
}
