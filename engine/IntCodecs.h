#pragma once
// Conversions of non-negative integers to and from byte strings (first byte
// least significant), integer records (28-bit limbs as 4-byte big-endian
// words, least significant first, closed by the marker byte 0xFF) and
// display text.

#include <algorithm>
#include <array>
#include <cstdio>
#include <string>

#include <tommath.h>

constexpr unsigned char RecordMarker = 0xFF;
// Bytes of a record buffer: at most 174 words, the marker, and spare room.
constexpr int RecordBufferSize = 700;
constexpr int RecordMaxWords = 174;
// Words a record may have before its marker must come: far more than any value
// of the program needs (8). A record still open after them is damaged, and
// reading stops there, so that an endless input ends.
constexpr long RecordLimitWords = 1L << 20;
// What the record readers return for such a record.
constexpr int RecordUnended = -1;

// The target becomes bytes[0] + bytes[1]*256 + ... + bytes[n-1]*256^(n-1).
// Returns 0, or the library's error code with the target unchanged.
int BytesToInt(mp_int* target, const unsigned char* bytes, int n);

// Writes the L = 7*(d/2) + 3*(d%2) low bytes of v (d its 28-bit limb count),
// at most capacity of them, and returns the position of the last 0xFF byte
// among those written (0 when there is none, or only at position 0).
int IntToBytes(const mp_int* v, unsigned char* out, int capacity = RecordBufferSize);

// Appends v's record to the file. Returns 0, or EOF when the write failed.
int WriteIntRecord(const mp_int* v, FILE* file);

// Consumes one record: bytes up to a 0xFF at a multiple of 4, the end of the
// file counting as 0xFF. Words past the first 174 are consumed and dropped;
// after RecordLimitWords words without the marker, reading stops.
void ReadIntRecord(FILE* file, mp_int* target);

// As ReadIntRecord; returns the number of kept bytes in front of the marker,
// 0 for an empty record, or RecordUnended when the marker did not come within
// RecordLimitWords words (the target then holds the kept words).
int ReadIntRecordLength(FILE* file, mp_int* target);

// The target becomes word(0) + word(1)*2^28 + ... from the m/4 big-endian
// words of the record (words of 2^28 or more overlap the next). Returns 0, or
// the library's error code with the target unchanged.
int WordsToInt(mp_int* target, const unsigned char* record, int m);

// As ReadIntRecordLength, from any source: next() gives the next byte, or EOF
// at the end.
template <class NextByte>
int ReadIntRecordLengthFrom(NextByte&& next, mp_int* target) {
  constexpr long KeptBytes = 4L * RecordMaxWords;
  std::array<unsigned char, RecordBufferSize> buffer;  // only the kept bytes are read
  long position = 0;
  bool ended = true;
  for (;;) {
    const int c = next();
    const unsigned char byte = c == EOF ? RecordMarker : static_cast<unsigned char>(c);
    if (position % 4 == 0 && byte == RecordMarker) break;
    if (position == 4 * RecordLimitWords) {
      ended = false;
      break;
    }
    if (position < KeptBytes) buffer[static_cast<std::size_t>(position)] = byte;
    ++position;
  }
  const int length = static_cast<int>(std::min(position, KeptBytes));
  WordsToInt(target, buffer.data(), length);
  return ended ? length : RecordUnended;
}

// n bytes from 2n hex characters; an unmapped character keeps its own code.
void HexToBytes(const char* text, unsigned char* out, int n);

// Two lowercase hex digits per byte.
std::string BytesToHex(const unsigned char* bytes, int n);

// The decimal digits of v cut to an even count: 321 shows "32", 7 shows "".
std::string DisplayDigits(const mp_int* v);
