/*
 * Checks CDesCipher against itself and against reference runs assembled from its own inner
 * operations, so no published vectors are needed here. Pattern supplies repeatable data and keys,
 * and Encrypt pushes them through a fresh cipher into a buffer of whole blocks. The first tests
 * fix how lengths, null pointers and key lengths are treated. The later ones fix the three-pass
 * mode by comparing Process with ThreePasses and OnePass, which drive the block and key-schedule
 * steps through CDesCipherProbe. Data lengths are rounded up to blocks of eight bytes throughout,
 * so buffers must be sized with Rounded.
 */
#include <climits>
#include <cstdint>
#include <cstring>
#include <vector>

#include <gtest/gtest.h>

#include "tests/support/DesCipherProbe.h"

namespace {

using Bytes = std::vector<unsigned char>;

// The bytes depend on the seed alone, so a test can call this again with the same arguments to get
// an untouched copy. Unsigned arithmetic wraps by definition, which the generator relies on.
Bytes Pattern(std::size_t count, unsigned seed) {
  Bytes bytes(count);
  unsigned state = seed * 2654435761U + 1U;
  for (unsigned char& b : bytes) {
    state = state * 1103515245U + 12345U;
    // Bits 16 to 23 are taken because the low bits of such a generator repeat after very short
    // periods. With seed 0 the first state is 0x41C67EA6, which yields the byte 0xC6.
    b = static_cast<unsigned char>(state >> 16);
  }
  return bytes;
}

// Rounds up to whole blocks of eight: 1 gives 8, 8 stays 8, 9 gives 16 and 255 gives 256. Meant
// for positive lengths.
std::size_t Rounded(std::int32_t length) { return static_cast<std::size_t>((length + 7) & ~7); }

// The input must hold the rounded length, not just length bytes. A new cipher per call keeps
// results independent of earlier calls. Success is checked with EXPECT_TRUE because the ASSERT
// macros cannot be used in a function that returns a value.
Bytes Encrypt(const Bytes& in, std::int32_t length, const Bytes& key, std::int32_t keyLength, bool decrypt = false) {
  CDesCipher cipher;
  Bytes out(Rounded(length), 0);
  EXPECT_TRUE(cipher.Process(out.data(), in.data(), length, key.data(), keyLength, decrypt));
  return out;
}

const Bytes SampleKey = Pattern(16, 1);

// ---------------------------------------------------------------------------
// Arguments
// ---------------------------------------------------------------------------
TEST(DesCipher, RejectedArgumentsTouchNothing) {
  const Bytes in = Pattern(16, 2);
  const Bytes before(16, 0x5A);
  Bytes out = before;
  // A single byte of key: loading a key here would read past it (seen by ASan).
  const Bytes shortKey(1, 0x33);
  CDesCipher cipher;

  // Rounding up to eight turns -1 and -7 into 0, but -8 and -9 into -8, so both sides of that step
  // are tried along with zero and the lowest value.
  for (const std::int32_t length : {0, -1, -7, -8, -9, INT32_MIN}) {
    SCOPED_TRACE(length);
    EXPECT_FALSE(cipher.Process(out.data(), in.data(), length, shortKey.data(), 16, false));
    EXPECT_EQ(out, before);
  }
  // One pointer is null at a time while the other arguments are valid, so a refusal can come only
  // from that pointer.
  EXPECT_FALSE(cipher.Process(nullptr, in.data(), 8, SampleKey.data(), 16, false));
  EXPECT_FALSE(cipher.Process(out.data(), nullptr, 8, SampleKey.data(), 16, false));
  EXPECT_FALSE(cipher.Process(out.data(), in.data(), 8, nullptr, 16, false));
  EXPECT_EQ(out, before);
  // The input is compared with a regenerated copy, since the cipher was handed a pointer to the
  // original.
  EXPECT_EQ(in, Pattern(16, 2));
}

TEST(DesCipher, ReadsAndWritesExactlyTheRoundedLength) {
  for (const std::int32_t length : {1, 8, 9, 255}) {
    SCOPED_TRACE(length);
    const std::size_t rounded = Rounded(length);
    // The input is exactly the rounded length long, so an over-read shows under ASan.
    const Bytes in = Pattern(rounded, 3);
    // Sixteen filler bytes follow the expected output, so a write of up to two blocks too many is
    // seen.
    Bytes out(rounded + 16, 0xEE);
    CDesCipher cipher;
    ASSERT_TRUE(cipher.Process(out.data(), in.data(), length, SampleKey.data(), 16, false));

    for (std::size_t i = rounded; i < out.size(); ++i) EXPECT_EQ(out[i], 0xEE) << "byte " << i;
    const Bytes written(out.begin(), out.begin() + static_cast<std::ptrdiff_t>(rounded));
    // The last block must differ from the filler; otherwise a cipher that stopped one block early
    // would pass.
    EXPECT_NE(Bytes(written.end() - 8, written.end()), Bytes(8, 0xEE));

    // The bytes between length and the rounded length are data as they stand.
    Bytes tailChanged = in;
    // For lengths 1, 9 and 255 this byte lies behind length, and the output must still change. For
    // length 8 it is byte 7, ordinary data.
    tailChanged[rounded - 1] ^= 0x01;
    EXPECT_NE(Encrypt(tailChanged, length, SampleKey, 16), written);
  }
}

TEST(DesCipher, KeyLengthIsClampedToZeroAndSixteen) {
  const Bytes in = Pattern(32, 4);
  const Bytes zeros(16, 0);
  Bytes longKey = Pattern(255, 5);
  const Bytes first16(longKey.begin(), longKey.begin() + 16);

  // Zero and negative key lengths must all act like sixteen zero bytes, whatever the key buffer
  // holds.
  EXPECT_EQ(Encrypt(in, 32, SampleKey, 0), Encrypt(in, 32, zeros, 16));
  EXPECT_EQ(Encrypt(in, 32, SampleKey, -1), Encrypt(in, 32, zeros, 16));
  EXPECT_EQ(Encrypt(in, 32, SampleKey, INT32_MIN), Encrypt(in, 32, zeros, 16));
  EXPECT_EQ(Encrypt(in, 32, longKey, 255), Encrypt(in, 32, first16, 16));
  EXPECT_EQ(Encrypt(in, 32, longKey, 17), Encrypt(in, 32, first16, 16));
  // Bytes behind keyLength are not key.
  Bytes padded = first16;
  // Clears bytes 5 to 15, so the padded key equals what a key length of 5 should produce: five key
  // bytes, then zeros.
  std::memset(padded.data() + 5, 0, 11);
  EXPECT_EQ(Encrypt(in, 32, first16, 5), Encrypt(in, 32, padded, 16));
}

// ---------------------------------------------------------------------------
// The triple buffer mode
// ---------------------------------------------------------------------------
TEST(DesCipher, DecryptionRestoresEveryByte) {
  // Keys and lengths pair up by index. Each buffer is exactly as long as its stated length,
  // including the 3-byte one, so reading beyond a short key would leave the buffer.
  const Bytes keys[] = {SampleKey, Pattern(8, 6), Pattern(3, 7), Pattern(255, 8)};
  const std::int32_t keyLengths[] = {16, 8, 3, 255};
  for (std::size_t k = 0; k < 4; ++k) {
    for (const std::int32_t length : {1, 7, 8, 13, 64, 255}) {
      SCOPED_TRACE(testing::Message() << "key " << k << ", length " << length);
      const Bytes in = Pattern(Rounded(length), static_cast<unsigned>(length));
      const Bytes cipherText = Encrypt(in, length, keys[k], keyLengths[k]);
      // Without this check a cipher that merely copied its input would pass the round trip.
      EXPECT_NE(cipherText, in);
      // The same unrounded length is passed back, and the comparison covers the whole rounded
      // buffer, including the bytes behind length.
      EXPECT_EQ(Encrypt(cipherText, length, keys[k], keyLengths[k], true), in);
    }
  }
}

// With one buffer for both sides, a block's output overwrites its own input, so the cipher must
// have finished reading a block before it stores the result.
TEST(DesCipher, InPlaceEqualsSeparateBuffers) {
  for (const bool decrypt : {false, true}) {
    const Bytes in = Pattern(256, 9);
    Bytes buffer = in;
    CDesCipher cipher;
    ASSERT_TRUE(cipher.Process(buffer.data(), buffer.data(), 255, SampleKey.data(), 16, decrypt));
    EXPECT_EQ(buffer, Encrypt(in, 255, SampleKey, 16, decrypt)) << "decrypt " << decrypt;
  }
}

TEST(DesCipher, EqualBlocksGiveEqualOutput) {
  Bytes in = Pattern(24, 10);
  // The third block becomes a copy of the first. Equal output for both shows that neither the
  // position nor the preceding block enters the result.
  std::memcpy(in.data() + 16, in.data(), 8);
  const Bytes out = Encrypt(in, 24, SampleKey, 16);
  EXPECT_EQ(Bytes(out.begin(), out.begin() + 8), Bytes(out.begin() + 16, out.end()));
  EXPECT_NE(Bytes(out.begin(), out.begin() + 8), Bytes(out.begin() + 8, out.begin() + 16));
}

// E1 D2 E1 (or D1 E2 D1) block by block through the inner operations.
Bytes ThreePasses(const Bytes& in, const Bytes& key16, bool decrypt) {
  CDesCipherProbe probe;
  CDesCipher::RoundKeySet set1;
  CDesCipher::RoundKeySet set2;
  // Bytes 0 to 7 of the key schedule the outer passes and bytes 8 to 15 the middle one, so key16
  // must hold sixteen bytes.
  probe.ScheduleRoundKeys(set1, key16.data());
  probe.ScheduleRoundKeys(set2, key16.data() + 8);
  Bytes out(in.size());
  for (std::size_t offset = 0; offset < in.size(); offset += 8) {
    probe.CryptBlock(out.data() + offset, in.data() + offset, set1, decrypt);
    // The middle pass runs in the opposite direction. It and the third pass read the block that
    // the pass before left in out.
    probe.CryptBlock(out.data() + offset, out.data() + offset, set2, !decrypt);
    probe.CryptBlock(out.data() + offset, out.data() + offset, set1, decrypt);
  }
  return out;
}

// Reads just the first eight bytes of the key, so callers may hand it a longer one.
Bytes OnePass(const Bytes& in, const Bytes& key8, bool decrypt) {
  CDesCipherProbe probe;
  CDesCipher::RoundKeySet set;
  probe.ScheduleRoundKeys(set, key8.data());
  Bytes out(in.size());
  for (std::size_t offset = 0; offset < in.size(); offset += 8)
    probe.CryptBlock(out.data() + offset, in.data() + offset, set, decrypt);
  return out;
}

TEST(DesCipher, ShortKeyStillRunsTheMiddlePassWithTheZeroSchedule) {
  const Bytes in = Pattern(32, 11);
  for (const std::int32_t keyLength : {8, 5}) {
    Bytes key16(16, 0);
    std::memcpy(key16.data(), SampleKey.data(), static_cast<std::size_t>(keyLength));
    for (const bool decrypt : {false, true}) {
      SCOPED_TRACE(testing::Message() << "keyLength " << keyLength << ", decrypt " << decrypt);
      const Bytes out = Encrypt(in, 32, SampleKey, keyLength, decrypt);
      EXPECT_EQ(out, ThreePasses(in, key16, decrypt));
      // Rules out a shortcut that would treat a key of eight bytes or fewer as single DES.
      EXPECT_NE(out, OnePass(in, key16, decrypt));
    }
  }
}

// With equal halves the second pass undoes the first, E1 D1 E1 = E1, so the triple mode must match
// a single pass in both directions.
TEST(DesCipher, EqualKeyHalvesReduceToOnePass) {
  Bytes key = Pattern(8, 12);
  key.insert(key.end(), key.begin(), key.end());
  const Bytes in = Pattern(40, 13);
  for (const bool decrypt : {false, true}) {
    EXPECT_EQ(Encrypt(in, 40, key, 16, decrypt), OnePass(in, key, decrypt)) << "decrypt " << decrypt;
  }
}

// Bit 7 of each key byte has no effect while bit 0 does. This is the reverse of the standard,
// where the least significant bit is the parity bit the key schedule drops.
TEST(DesCipher, MostSignificantKeyBitsAreIgnoredAndLeastSignificantCount) {
  CDesCipherProbe probe;
  CDesCipher::RoundKeySet base;
  CDesCipher::RoundKeySet changed;
  probe.ScheduleRoundKeys(base, SampleKey.data());

  const Bytes in = Pattern(16, 14);
  const Bytes reference = Encrypt(in, 16, SampleKey, 16);
  for (std::size_t byte = 0; byte < 16; ++byte) {
    SCOPED_TRACE(testing::Message() << "key byte " << byte);
    Bytes high = SampleKey;
    high[byte] ^= 0x80;
    Bytes low = SampleKey;
    low[byte] ^= 0x01;
    EXPECT_EQ(Encrypt(in, 16, high, 16), reference);
    EXPECT_NE(Encrypt(in, 16, low, 16), reference);
    // Only the first eight bytes feed the schedule held in base, so the round keys can be compared
    // directly just for those.
    if (byte < 8) {
      probe.ScheduleRoundKeys(changed, high.data());
      EXPECT_EQ(std::memcmp(base, changed, sizeof base), 0);
      probe.ScheduleRoundKeys(changed, low.data());
      EXPECT_NE(std::memcmp(base, changed, sizeof base), 0);
    }
  }
}

}  // namespace
