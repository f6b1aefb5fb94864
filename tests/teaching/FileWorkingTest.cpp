// The groups of a file encryption and decryption: the bytes they show are the
// bytes the file functions write.

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/FileEncryption.h"
#include "tests/support/FixedKeySet.h"
#include "teaching/FileWorking.h"

namespace {

// A stream that reads bytes; closed when it goes.
class Input {
 public:
  // The rewind puts the position back at the start, and is also what C requires between writing
  // and reading the same stream.
  explicit Input(const Bytes& bytes) : m_file(std::tmpfile()) {
    std::fwrite(bytes.data(), 1, bytes.size(), m_file);
    std::rewind(m_file);
  }
  ~Input() { std::fclose(m_file); }
  // A copy would close the same stream a second time.
  Input(const Input&) = delete;
  Input& operator=(const Input&) = delete;
  FILE* get() const { return m_file; }

 private:
  FILE* m_file;
};

// Repeats the lowercase alphabet, so no message byte equals the 0xff marker.
Bytes Message(std::size_t length) {
  Bytes bytes;
  for (std::size_t i = 0; i < length; ++i) bytes.push_back(static_cast<unsigned char>('a' + i % 26));
  return bytes;
}

Bytes Concatenated(const std::vector<Bytes>& parts) {
  Bytes all;
  for (const Bytes& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

TEST(FileWorking, EncryptionGroupsAreTheRecordsEncryptFileWrites) {
  const EccKeySet& keys = FixedKeySet();
  // A group holds up to 40 bytes in two pieces of 20, and 85 = 2*40 + 5.
  const Bytes message = Message(85);  // two full groups and five bytes
  Input in(message);
  const EncryptionWorking working = WorkFileEncryption(keys, in.get(), 5);

  // The same seed through the stream function gives the same bytes.
  Input again(message);
  FILE* out = std::tmpfile();
  // Seeded right before the call with the 5 given to WorkFileEncryption; a rand() call in between
  // would change the random numbers drawn and with them the bytes.
  std::srand(5);
  EccEncryptStream(&keys.Kx, &keys.Ky, &keys.Gx, &keys.Gy, &keys.a, &keys.p, again.get(), out);
  Bytes written(static_cast<std::size_t>(std::ftell(out)));
  std::rewind(out);
  // Also guards the comparison below: a short read would leave zeros at the end of written.
  ASSERT_EQ(std::fread(written.data(), 1, written.size(), out), written.size());
  std::fclose(out);
  EXPECT_EQ(working.output, written);

  EXPECT_EQ(working.outcome.status, FileStatus::Ok);
  EXPECT_EQ(working.field.pBits, mp_count_bits(&keys.p));
  ASSERT_TRUE(working.secret.has_value());
  ASSERT_EQ(working.groups.size(), 3u);
  std::vector<Bytes> bytes, records;
  for (std::size_t i = 0; i < working.groups.size(); ++i) {
    const EncryptionGroupWorking& group = working.groups[i];
    SCOPED_TRACE(i);
    EXPECT_EQ(group.index, i + 1);
    bytes.push_back(group.bytes);
    EXPECT_EQ(Concatenated({group.piece1, group.piece2}), group.bytes);
    // In the last group min(20, 5) = 5, so the first piece takes everything and the second is
    // empty.
    EXPECT_EQ(group.piece1.size(), std::min<std::size_t>(20, group.bytes.size()));
    // Each piece with its marker on top.
    EXPECT_EQ(group.m1Bytes, Concatenated({group.piece1, {0xff}}));
    // An empty piece gets no marker, so its bytes stay empty and its number is 0, as the last
    // check of this test confirms for group 3.
    EXPECT_EQ(group.m2Bytes, group.piece2.empty() ? Bytes{} : Concatenated({group.piece2, {0xff}}));
    EXPECT_TRUE(group.hasValue);
    EXPECT_FALSE(group.lambda.empty());
    ASSERT_EQ(group.records.size(), 4u);
    // Each of the four records ends in its own 0xff; joined in group order they make up the whole
    // output.
    for (const Bytes& record : group.records) EXPECT_EQ(record.back(), 0xff);
    records.push_back(Concatenated(group.records));
  }
  EXPECT_EQ(Concatenated(bytes), message);
  EXPECT_EQ(Concatenated(records), working.output);
  EXPECT_EQ(working.groups[2].m2, "0");
}

// Encrypts first and keeps that working, so each number found in decryption can be compared with
// the one it came from.
TEST(FileWorking, DecryptionGroupsComputeTOnceAndGiveTheMessageBack) {
  const EccKeySet& keys = FixedKeySet();
  const Bytes message = Message(50);
  Input plain(message);
  const EncryptionWorking encryption = WorkFileEncryption(keys, plain.get(), 11);

  Input encrypted(encryption.output);
  const DecryptionWorking working = WorkFileDecryption(keys, encrypted.get());
  EXPECT_EQ(working.outcome.status, FileStatus::Ok);
  EXPECT_EQ(working.outcome.failedGroups, 0u);
  EXPECT_EQ(working.output, message);
  // 50 bytes make one full group of 40 and one of 10.
  ASSERT_EQ(working.groups.size(), 2u);
  std::vector<Bytes> bytes;
  for (std::size_t i = 0; i < working.groups.size(); ++i) {
    const DecryptionGroupWorking& group = working.groups[i];
    SCOPED_TRACE(i);
    EXPECT_EQ(group.index, i + 1);
    // One C1 for the file: T = k*C1 = S, computed for the first group only.
    EXPECT_EQ(group.c1, encryption.secret->c1);
    EXPECT_EQ(group.t, encryption.secret->s);
    // The second group still shows T, but taken over from the first.
    EXPECT_EQ(group.tComputed, i == 0);
    EXPECT_EQ(group.c2, encryption.groups[i].c2);
    EXPECT_EQ(group.m1, encryption.groups[i].m1);
    EXPECT_EQ(group.m2, encryption.groups[i].m2);
    EXPECT_TRUE(group.carriesPieces);
    bytes.push_back(group.bytes);
  }
  EXPECT_EQ(Concatenated(bytes), message);
}

TEST(FileWorking, DecryptionUnderAnotherKeyShowsTheFailedGroups) {
  const EccKeySet& keys = FixedKeySet();
  // 30 bytes fit into a single group, so exactly one failure is expected.
  Input plain(Message(30));
  const EncryptionWorking encryption = WorkFileEncryption(keys, plain.get(), 2);
  EccKeySet other = keys;
  // Only k changes. T is then worked out with k + 1 and misses the S that hid the message, so the
  // pieces do not come back.
  ASSERT_EQ(mp_add_d(&other.k, 1, &other.k), MP_OKAY);
  Input encrypted(encryption.output);
  const DecryptionWorking working = WorkFileDecryption(other, encrypted.get());
  ASSERT_EQ(working.groups.size(), 1u);
  EXPECT_EQ(working.outcome.failedGroups, 1u);
  EXPECT_FALSE(working.groups[0].carriesPieces);
  EXPECT_NE(working.groups[0].t, encryption.secret->s);
  // A failed group is counted but not dropped: whatever bytes it gives still go into the output.
  EXPECT_EQ(working.output, working.groups[0].bytes);
}

}  // namespace
