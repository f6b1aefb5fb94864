/*
 * Checks that reading an integer record stops at a fixed length when the closing marker does not
 * come, first on a counted byte source and then through EccDecryptStream. A record past the limit
 * counts as unended, and decryption ends there and reports the offset where that record began.
 * Groups decrypted before that point stay in the output, and the file status is still Ok.
 */
#include <cstdint>
#include <cstdio>
#include <vector>

#include <gtest/gtest.h>

#include "engine/FileEncryption.h"
#include "engine/IntCodecs.h"
#include "tests/support/FaultyStreams.h"
#include "tests/support/FixedKeySet.h"
#include "tests/support/MpValue.h"

namespace {

using Bytes = std::vector<unsigned char>;

// A record of words of zeros, closed after `words` of them or never.
struct ZeroWords {
  long words;  // -1: no marker ever
  // Counts the bytes handed out, so a test can tell how far the reader went.
  std::uint64_t consumed = 0;
  int operator()() {
    // The comparison uses the count before this byte: with words = 2, eight calls give zeros and
    // the ninth gives the marker.
    const bool marker = words >= 0 && consumed == 4 * static_cast<std::uint64_t>(words);
    ++consumed;
    return marker ? RecordMarker : 0;
  }
};

TEST(RecordLimit, RecordEndsWithinTheLimitOrIsUnended) {
  struct Case {
    long words;
    int length;
    std::uint64_t consumed;
  };
  // A record of exactly RecordLimitWords words is read with its marker, 4 * RecordLimitWords + 1
  // bytes in all. One word more, or no marker, costs the same number of bytes, because the reader
  // gives up when that last byte is not the marker.
  const Case cases[] = {
      {RecordLimitWords, 4 * RecordMaxWords, 4 * RecordLimitWords + 1},
      {RecordLimitWords + 1, RecordUnended, 4 * RecordLimitWords + 1},
      {-1, RecordUnended, 4 * RecordLimitWords + 1},
  };
  for (const Case& c : cases) {
    ZeroWords source{c.words};
    // Starts at 7, so the 0 expected afterwards shows that v was overwritten, for an unended
    // record too.
    MpValue v(7u);
    EXPECT_EQ(ReadIntRecordLengthFrom(source, v.get()), c.length) << c.words;
    EXPECT_EQ(source.consumed, c.consumed) << c.words;
    EXPECT_EQ(v, MpValue(0u)) << c.words;
  }
}

Bytes Contents(FILE* file) {
  // The position serves as the size, so the stream must stand at its end, as it does right after
  // writing.
  Bytes bytes(static_cast<std::size_t>(std::ftell(file)));
  std::rewind(file);
  bytes.resize(std::fread(bytes.data(), 1, bytes.size(), file));
  return bytes;
}

class DecryptionOfEndlessInput : public ::testing::Test {
 protected:
  const EccKeySet& keys = FixedKeySet();

  Bytes Encrypted(const Bytes& message) {
    FILE* in = std::tmpfile();
    std::fwrite(message.data(), 1, message.size(), in);
    std::rewind(in);
    FILE* out = std::tmpfile();
    EXPECT_EQ(EccEncryptStream(&keys.Kx, &keys.Ky, &keys.Gx, &keys.Gy, &keys.a, &keys.p, in, out).status,
              FileStatus::Ok);
    Bytes bytes = Contents(out);
    std::fclose(in);
    std::fclose(out);
    return bytes;
  }
};

// /dev/zero: no 0xFF ever comes, so the first record never ends.
TEST_F(DecryptionOfEndlessInput, EndsAtTheFirstUnendedRecord) {
  FILE* zeros = EndlessStream(0);
  FILE* out = std::tmpfile();
  const FileOutcome outcome = EccDecryptStream(&keys.k, &keys.a, &keys.p, zeros, out);
  EXPECT_EQ(outcome.status, FileStatus::Ok);
  EXPECT_EQ(outcome.unendedRecordAt, std::optional<std::uint64_t>(0));
  EXPECT_EQ(outcome.groups, 0u);
  EXPECT_EQ(std::ftell(out), 0);
  std::fclose(out);
  std::fclose(zeros);
}

// Whole groups, then three records of a group and a fourth that does not end:
// the groups before it decrypt, and the offset names the fourth record.
TEST_F(DecryptionOfEndlessInput, GroupsBeforeTheDamageDecrypt) {
  const Bytes message(90, 'm');
  Bytes input = Encrypted(message);
  // The three short records added next take 5 bytes each, a word and its marker, so the fourth
  // starts 15 bytes after the whole groups.
  const std::uint64_t damagedAt = input.size() + 15;
  for (int i = 0; i < 3; ++i) input.insert(input.end(), {0x00, 0x00, 0x00, 0x01, 0xFF});
  // Seven bytes more than the reader takes before giving up, so the markers that follow come too
  // late to close the record.
  input.insert(input.end(), 4 * RecordLimitWords + 8, 0x00);
  input.insert(input.end(), {0xFF, 0xFF, 0xFF, 0xFF});
  FILE* in = std::tmpfile();
  std::fwrite(input.data(), 1, input.size(), in);
  std::rewind(in);
  FILE* out = std::tmpfile();
  const FileOutcome outcome = EccDecryptStream(&keys.k, &keys.a, &keys.p, in, out);
  EXPECT_EQ(outcome.status, FileStatus::Ok);
  EXPECT_EQ(outcome.unendedRecordAt, std::optional<std::uint64_t>(damagedAt));
  // The 90 bytes make three groups; the records of the broken fourth count neither as a group nor
  // as a failed one.
  EXPECT_EQ(outcome.groups, 3u);
  EXPECT_EQ(outcome.failedGroups, 0u);
  EXPECT_EQ(Contents(out), message);
  std::fclose(out);
  std::fclose(in);
}

}  // namespace
