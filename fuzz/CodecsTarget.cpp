// The record, word, hex and display codecs against formulas written out here,
// and their round trips.

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "engine/IntCodecs.h"
#include "engine/MpInt.h"
#include "fuzz/FuzzCheck.h"

namespace {

using Bytes = std::vector<unsigned char>;

// Sum of bytes[i] * 256^i, built from the top.
void ReferenceFromBytes(mp_int* v, const unsigned char* bytes, std::size_t n) {
  mp_zero(v);
  for (std::size_t i = n; i-- > 0;) {
    // Shifting before adding makes the byte taken last, bytes[0], the least significant: {1, 2}
    // gives 2, then 2 * 256 + 1 = 513. No bytes give zero.
    FUZZ_CHECK(mp_mul_2d(v, 8, v) == MP_OKAY);
    FUZZ_CHECK(mp_add_d(v, bytes[i], v) == MP_OKAY);
  }
}

// Sum of word(j) * 2^(28 j) over the first `words` big-endian words.
void ReferenceFromWords(mp_int* v, const unsigned char* record, std::size_t words) {
  mp_zero(v);
  MpInt term;
  for (std::size_t j = 0; j < words; ++j) {
    const unsigned char* w = record + 4 * j;
    const std::uint32_t word =
        (std::uint32_t{w[0]} << 24) | (std::uint32_t{w[1]} << 16) | (std::uint32_t{w[2]} << 8) | std::uint32_t{w[3]};
    mp_set_u32(term.get(), word);
    // A word may use all 32 bits, so neighbouring terms can overlap and have to be added with
    // carry: 0x10000000 at j = 0 counts the same as 1 at j = 1.
    FUZZ_CHECK(mp_mul_2d(term.get(), static_cast<int>(28 * j), term.get()) == MP_OKAY);
    FUZZ_CHECK(mp_add(v, term.get(), v) == MP_OKAY);
  }
}

// Number of 28-bit limbs, rounded up and independent of the library's own digit size: 28 bits give
// 1, 29 give 2, and zero has none.
int Limbs(const mp_int* v) {
  const int bits = mp_count_bits(v);
  return (bits + 27) / 28;
}

Bytes RecordOf(const mp_int* v) {
  char* buffer = nullptr;
  std::size_t length = 0;
  FILE* file = open_memstream(&buffer, &length);
  FUZZ_CHECK(WriteIntRecord(v, file) == 0);
  // Closing the stream is what makes buffer and length final, so the copy has to come after it.
  // The buffer then belongs to the caller and is freed here.
  std::fclose(file);
  Bytes bytes(buffer, buffer + length);
  std::free(buffer);
  return bytes;
}

int ReadRecord(const Bytes& bytes, mp_int* v) {
  std::size_t next = 0;
  // Once the bytes run out every further call yields EOF, however often the reader asks.
  return ReadIntRecordLengthFrom([&] { return next < bytes.size() ? bytes[next++] : EOF; }, v);
}

// A character that is not a hex digit stands for its own byte value, which can be above 15 and
// then spills into the other half of the byte in CheckHex.
unsigned HexValue(char c) {
  if (c >= '0' && c <= '9') return static_cast<unsigned>(c - '0');
  if (c >= 'a' && c <= 'f') return static_cast<unsigned>(c - 'a' + 10);
  if (c >= 'A' && c <= 'F') return static_cast<unsigned>(c - 'A' + 10);
  return static_cast<unsigned char>(c);
}

void CheckBytesToInt(const unsigned char* data, std::size_t size) {
  const std::size_t n = std::min<std::size_t>(size, 64);
  MpInt v, reference;
  FUZZ_CHECK(BytesToInt(v.get(), data, static_cast<int>(n)) == MP_OKAY);
  ReferenceFromBytes(reference.get(), data, n);
  FUZZ_CHECK(mp_cmp(v.get(), reference.get()) == MP_EQ);
}

// A piece of 0 to 20 bytes and its marker come back whole, with their length.
void CheckPieceReversal(const unsigned char* data, std::size_t size) {
  Bytes piece(data, data + std::min<std::size_t>(size, 20));
  // The marker becomes the most significant byte. Without it, zero bytes at the end of the piece
  // would be leading zeros of the integer and their number would be lost.
  piece.push_back(RecordMarker);
  MpInt v;
  BytesToInt(v.get(), piece.data(), static_cast<int>(piece.size()));
  std::array<unsigned char, RecordBufferSize> out{};
  const int count = IntToBytes(v.get(), out.data(), RecordBufferSize);
  const int limbs = Limbs(v.get());
  // Two limbs hold 56 bits, so 7 bytes; a single one left over gives 3 whole bytes. A 7-byte piece
  // and its marker need 3 limbs, so 7 + 3 = 10 bytes come out, the last 2 of them zero.
  const int length = 7 * (limbs / 2) + 3 * (limbs % 2);
  FUZZ_CHECK(count == static_cast<int>(piece.size()) - 1);
  FUZZ_CHECK(std::equal(piece.begin(), piece.end(), out.begin()));
  FUZZ_CHECK(std::all_of(out.begin() + static_cast<long>(piece.size()), out.begin() + length,
                         [](unsigned char b) { return b == 0; }));
  FUZZ_CHECK(std::all_of(out.begin() + length, out.end(), [](unsigned char b) { return b == 0; }));
}

// A value's record: 4 bytes per limb, each word below 2^28, the marker last;
// read back, the same value.
void CheckRecordRoundTrip(const unsigned char* data, std::size_t size) {
  MpInt v, back;
  // 128 bytes make at most 37 limbs, well below RecordMaxWords, so the reader's limit cannot cut
  // the value short.
  BytesToInt(v.get(), data, static_cast<int>(std::min<std::size_t>(size, 128)));
  const Bytes record = RecordOf(v.get());
  const int limbs = Limbs(v.get());
  FUZZ_CHECK(record.size() == 4 * static_cast<std::size_t>(limbs) + 1);
  // The top byte of a big-endian word below 2^28 is at most 0x0F, so no word can be taken for the
  // marker when the record is read back. Zero has no words, only the marker.
  for (int i = 0; i < limbs; ++i) FUZZ_CHECK(record[4 * static_cast<std::size_t>(i)] <= 0x0F);
  FUZZ_CHECK(record.back() == RecordMarker);
  FUZZ_CHECK(ReadRecord(record, back.get()) == 4 * limbs);
  FUZZ_CHECK(mp_cmp(v.get(), back.get()) == MP_EQ);
}

// Arbitrary bytes as a record: it ends at the first 0xFF at a multiple of 4,
// or where the bytes end (completed with 0xFF); at most 174 words are kept.
void CheckArbitraryRecord(const unsigned char* data, std::size_t size) {
  std::size_t end = 0;
  while (end < size && !(end % 4 == 0 && data[end] == RecordMarker)) ++end;
  // An unfinished word still counts: 5 bytes without a marker round up to 8, which is two words,
  // the second being byte 4 followed by three fill bytes.
  if (end == size) end = (size + 3) / 4 * 4;
  const std::size_t words = std::min<std::size_t>(end / 4, RecordMaxWords);
  Bytes padded(data, data + size);
  // The max keeps this from ever shortening the data; it only adds the fill that completes the
  // last word.
  padded.resize(std::max(padded.size(), 4 * words), RecordMarker);
  MpInt v, reference;
  const int length = ReadRecord(Bytes(data, data + size), v.get());
  ReferenceFromWords(reference.get(), padded.data(), words);
  FUZZ_CHECK(length == static_cast<int>(4 * words));
  FUZZ_CHECK(mp_cmp(v.get(), reference.get()) == MP_EQ);

  // WordsToInt gets the same words without a marker, their length given in bytes, and must agree
  // with the record reader.
  MpInt fromWords;
  FUZZ_CHECK(WordsToInt(fromWords.get(), padded.data(), static_cast<int>(4 * words)) == MP_OKAY);
  FUZZ_CHECK(mp_cmp(fromWords.get(), reference.get()) == MP_EQ);
}

void CheckHex(const unsigned char* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  const int pairs = static_cast<int>(size / 2);
  // The extra byte is a guard: it must still be 0xAB after the conversion, which shows that
  // exactly pairs bytes were written. With an odd size the last character is left out.
  Bytes out(static_cast<std::size_t>(pairs) + 1, 0xAB);
  HexToBytes(text.c_str(), out.data(), pairs);
  for (int i = 0; i < pairs; ++i) {
    const unsigned high = HexValue(text[2 * static_cast<std::size_t>(i)]);
    const unsigned low = HexValue(text[2 * static_cast<std::size_t>(i) + 1]);
    // The high value loses what does not fit in a byte, while the low one is combined whole: "g1"
    // gives 0x70 | 0x01 = 0x71, and "1g" gives 0x10 | 0x67 = 0x77. A NUL inside the text counts as
    // 0 and does not end it.
    FUZZ_CHECK(out[static_cast<std::size_t>(i)] == static_cast<unsigned char>(((high << 4) & 0xFF) | low));
  }
  FUZZ_CHECK(out.back() == 0xAB);

  const std::string hex = BytesToHex(data, static_cast<int>(size));
  FUZZ_CHECK(hex.size() == 2 * size);
  for (std::size_t i = 0; i < size; ++i) {
    char two[3];
    std::snprintf(two, sizeof two, "%02x", data[i]);
    FUZZ_CHECK(hex.compare(2 * i, 2, two) == 0);
  }
  // Lowercase hex goes back to the bytes it came from.
  Bytes back(size);
  HexToBytes(hex.c_str(), back.data(), static_cast<int>(size));
  FUZZ_CHECK(std::equal(back.begin(), back.end(), data));
}

void CheckDisplay(const unsigned char* data, std::size_t size) {
  MpInt v;
  BytesToInt(v.get(), data, static_cast<int>(std::min<std::size_t>(size, 40)));
  int digits = 0;
  FUZZ_CHECK(mp_radix_size(v.get(), 10, &digits) == MP_OKAY);
  std::string decimal(static_cast<std::size_t>(digits) + 1, '\0');
  FUZZ_CHECK(mp_to_radix(v.get(), decimal.data(), decimal.size(), nullptr, 10) == MP_OKAY);
  // The buffer was sized for the terminator as well, so the text is cut at its NUL before its
  // digits are counted.
  decimal.resize(std::strlen(decimal.c_str()));
  // The display keeps an even number of digits and drops an odd last one: 12345 shows as 1234, and
  // a single digit, zero included, as an empty string.
  FUZZ_CHECK(DisplayDigits(v.get()) == decimal.substr(0, decimal.size() / 2 * 2));
}

}  // namespace

// The checks share no state and each starts at the first input byte, so one input exercises every
// codec and their order does not matter.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  CheckBytesToInt(data, size);
  CheckPieceReversal(data, size);
  CheckRecordRoundTrip(data, size);
  CheckArbitraryRecord(data, size);
  CheckHex(data, size);
  CheckDisplay(data, size);
  return 0;
}
