/*
 * Encrypts and decrypts files by path with one fixed key set and checks the bytes, the record
 * layout, the file modes and the reports on unreadable input. Plain text goes from the plain file
 * to the cipher file and on to the back file, so Encrypt has to run before Decrypt. Some tests
 * parse the cipher file into numbers, four to a group, to look at or change single coordinates.
 */
#include <sys/stat.h>

#include <cstdio>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/CurveArithmetic.h"
#include "engine/FileEncryption.h"
#include "engine/IntCodecs.h"
#include "tests/support/FixedKeySet.h"
#include "tests/support/MpValue.h"
#include "tests/support/RecordBytes.h"
#include "tests/support/TempDriveC.h"

namespace {

using Bytes = std::vector<unsigned char>;

// A message with 0xFF at both ends of every 20-byte half and elsewhere.
Bytes Message(std::size_t length) {
  // Bytes off the edges stay below 251, so 0xFF stands only where edge is true: for 21 bytes at 0,
  // 3, 10, 17, 19 and 20.
  Bytes message(length);
  for (std::size_t i = 0; i < length; ++i) {
    const bool edge = i % 20 == 0 || i % 20 == 19 || i + 1 == length || i % 7 == 3;
    message[i] = edge ? 0xFF : static_cast<unsigned char>(i * 29 % 251);
  }
  return message;
}

std::vector<MpValue> Records(const std::string& path) {
  std::vector<MpValue> records;
  FILE* file = std::fopen(path.c_str(), "rb");
  if (file == nullptr) return records;
  for (;;) {
    MpValue v;
    // Length 0 means the end of the file, which reads like a bare marker. A record holding zero
    // also has length 0 and would end the list early.
    if (ReadIntRecordLength(file, v.get()) == 0) break;
    records.push_back(v);
  }
  std::fclose(file);
  return records;
}

class FileEncryptionTest : public TempDriveC {
 protected:
  const EccKeySet& keys = FixedKeySet();
  std::string plain, cipher, back;

  void SetUp() override {
    TempDriveC::SetUp();
    plain = Scratch() + "/plain.bin";
    cipher = Scratch() + "/cipher.bin";
    back = Scratch() + "/back.bin";
  }
  FileOutcome Encrypt() {
    return EccEncryptFileAt(&keys.Kx, &keys.Ky, &keys.Gx, &keys.Gy, &keys.a, &keys.p, plain, cipher);
  }
  FileOutcome Decrypt() { return EccDecryptFileAt(&keys.k, &keys.a, &keys.p, cipher, back); }
};

TEST_F(FileEncryptionTest, RoundTripsEveryGroupShape) {
  for (std::size_t length : {0, 1, 8, 20, 21, 39, 40, 41, 100}) {
    const Bytes message = Message(length);
    WriteFile(plain, message);
    ASSERT_EQ(Encrypt().status, FileStatus::Ok);

    const std::vector<MpValue> records = Records(cipher);
    // Rounds up to groups of 40 bytes: 0 gives 0, 40 gives 1, 41 gives 2 and 100 gives 3.
    const std::size_t groups = (length + 39) / 40;
    ASSERT_EQ(records.size(), 4 * groups) << length << " bytes";
    for (std::size_t g = 1; g < groups; ++g) {  // one C1 for the whole file
      EXPECT_EQ(records[4 * g + 2], records[2]);
      EXPECT_EQ(records[4 * g + 3], records[3]);
    }
    const MpValue p = Copy(&keys.p);
    for (const MpValue& record : records) EXPECT_LT(record, p);

    ASSERT_EQ(Decrypt().status, FileStatus::Ok);
    EXPECT_EQ(ReadFile(back), message) << length << " bytes";
  }
  EXPECT_FALSE(Exists(Root())) << "the path core does not touch drive C:";
}

TEST_F(FileEncryptionTest, EightByteKeyGivesOneGroupOfFourRecords) {
  WriteFile(plain, Message(8));
  ASSERT_EQ(Encrypt().status, FileStatus::Ok);
  EXPECT_EQ(Records(cipher).size(), 4u);
  // A record takes 4 bytes per 28-bit limb plus the marker byte, so 33 bytes hold 8 limbs, or up
  // to 224 bits.
  EXPECT_LE(ReadFile(cipher).size(), 4u * 33u);
}

TEST_F(FileEncryptionTest, OutputsAreOwnerOnly) {
  // A umask such as 077 would turn a requested 0666 into 0600 and hide the difference, so it is
  // cleared while the files are made.
  const mode_t saved = umask(0);
  WriteFile(plain, Message(8));
  const bool encrypted = Encrypt().status == FileStatus::Ok;
  const bool decrypted = Decrypt().status == FileStatus::Ok;
  // Restored before the assertion, since a failing ASSERT_TRUE returns from the test.
  umask(saved);
  ASSERT_TRUE(encrypted && decrypted);
  EXPECT_EQ(Mode(cipher), 0600u);
  EXPECT_EQ(Mode(back), 0600u);
}

// A directory opens for reading on Linux but every read of it fails.
TEST_F(FileEncryptionTest, InputThatCannotBeReadIsReportedAndMakesNoOutput) {
  const std::string directory = Scratch() + "/directory";
  const std::string out = Scratch() + "/out.bin";
  ASSERT_EQ(mkdir(directory.c_str(), 0700), 0);
  FileOutcome outcome = EccEncryptFileAt(&keys.Kx, &keys.Ky, &keys.Gx, &keys.Gy, &keys.a, &keys.p, directory, out);
  EXPECT_EQ(outcome.status, FileStatus::InputNotOpened);
  EXPECT_EQ(outcome.path, directory);
  EXPECT_FALSE(Exists(out));

  outcome = EccDecryptFileAt(&keys.k, &keys.a, &keys.p, directory, out);
  EXPECT_EQ(outcome.status, FileStatus::InputNotOpened);
  EXPECT_EQ(outcome.path, directory);
  EXPECT_FALSE(Exists(out));
}

// C2x + p stands for the same field element as C2x. Some groups have C2x
// above Tx, where the x difference stays negative after one addition of p.
TEST_F(FileEncryptionTest, UnreducedC2xDecryptsToTheSameBytes) {
  const Bytes message = Message(800);
  WriteFile(plain, message);
  ASSERT_EQ(Encrypt().status, FileStatus::Ok);
  std::vector<MpValue> records = Records(cipher);
  ASSERT_EQ(records.size(), 4u * 20);
  MpValue tx, ty;
  // T = k * C1. All groups share one C1, so one T serves the whole file.
  ScalarMultiply(tx.get(), ty.get(), records[2].get(), records[3].get(), &keys.k, &keys.a, &keys.p);
  const MpValue p = Copy(&keys.p);
  int aboveTx = 0;
  for (std::size_t g = 0; g < records.size(); g += 4) {
    // Compared before p is added. With p = 97, Tx = 10 and C2x = 30 the raised value is 127; 10 -
    // 127 = -117, and one addition of 97 gives -20, still negative.
    if (tx < records[g]) ++aboveTx;
    records[g] = records[g] + p;
  }
  // Without such a group the test would not reach the case it is for.
  ASSERT_GT(aboveTx, 0);
  WriteFile(cipher, RecordsOf(records));
  ASSERT_EQ(Decrypt().status, FileStatus::Ok);
  EXPECT_EQ(ReadFile(back), message);
}

}  // namespace
