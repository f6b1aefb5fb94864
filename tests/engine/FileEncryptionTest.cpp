#include <sys/stat.h>

#include <cstdio>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/DriveC.h"
#include "engine/CurveArithmetic.h"
#include "engine/FileEncryption.h"
#include "engine/IntCodecs.h"
#include "support/FixedKeySet.h"
#include "support/MpValue.h"
#include "support/RecordBytes.h"
#include "support/TempDriveC.h"

namespace {

using Bytes = std::vector<unsigned char>;

// A message with 0xFF at both ends of every 20-byte half and elsewhere.
Bytes Message(std::size_t length) {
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
    if (ReadIntRecordLength(file, v.get()) == 0) break;
    records.push_back(v);
  }
  std::fclose(file);
  return records;
}

class FileEncryptionTest : public TempDriveC {
 protected:
  const EccKeySet& keys = FixedKeySet();

  FileOutcome Encrypt(const std::string& suffix) {
    return EccEncryptFile(&keys.Kx, &keys.Ky, &keys.Gx, &keys.Gy, &keys.a, &keys.p, suffix);
  }
  FileOutcome Decrypt(const std::string& suffix) { return EccDecryptFile(&keys.k, &keys.a, &keys.p, suffix); }
  void WriteKeyFile(const Bytes& bytes) {
    DriveCRoot();
    WriteFile(PathOf("des.dat"), bytes);
  }
};

TEST_F(FileEncryptionTest, RoundTripsEveryGroupShape) {
  for (std::size_t length : {0, 1, 8, 20, 21, 39, 40, 41, 100}) {
    const Bytes message = Message(length);
    WriteKeyFile(message);
    ASSERT_EQ(Encrypt("").status, FileStatus::Ok);

    const std::vector<MpValue> records = Records(PathOf("jiamides.dat"));
    const std::size_t groups = (length + 39) / 40;
    ASSERT_EQ(records.size(), 4 * groups) << length << " bytes";
    for (std::size_t g = 1; g < groups; ++g) {  // one C1 for the whole file
      EXPECT_EQ(records[4 * g + 2], records[2]);
      EXPECT_EQ(records[4 * g + 3], records[3]);
    }
    const MpValue p = Copy(&keys.p);
    for (const MpValue& record : records) EXPECT_LT(record, p);

    ASSERT_EQ(Decrypt("").status, FileStatus::Ok);
    EXPECT_EQ(ReadFile(PathOf("jiemijiamides.dat")), message) << length << " bytes";
  }
}

TEST_F(FileEncryptionTest, EightByteKeyGivesOneGroupOfFourRecords) {
  WriteKeyFile(Message(8));
  ASSERT_EQ(Encrypt("").status, FileStatus::Ok);
  EXPECT_EQ(Records(PathOf("jiamides.dat")).size(), 4u);
  EXPECT_LE(ReadFile(PathOf("jiamides.dat")).size(), 4u * 33u);
}

TEST_F(FileEncryptionTest, TwoEncryptionsDifferAndBothDecrypt) {
  const Bytes message = Message(8);
  WriteKeyFile(message);
  ASSERT_EQ(Encrypt("").status, FileStatus::Ok);
  ASSERT_EQ(Encrypt("1").status, FileStatus::Ok);
  EXPECT_NE(ReadFile(PathOf("jiamides.dat")), ReadFile(PathOf("jiami1des.dat")));
  ASSERT_EQ(Decrypt("").status, FileStatus::Ok);
  ASSERT_EQ(Decrypt("1").status, FileStatus::Ok);
  EXPECT_EQ(ReadFile(PathOf("jiemijiamides.dat")), message);
  EXPECT_EQ(ReadFile(PathOf("jiemi1jiami1des.dat")), message);
}

TEST_F(FileEncryptionTest, OtherSuffixesDecryptTheFirstKeysFile) {
  WriteKeyFile(Message(8));
  ASSERT_EQ(Encrypt("").status, FileStatus::Ok);
  WriteKeyFile(Message(16));
  ASSERT_EQ(Encrypt("2").status, FileStatus::Ok);
  EXPECT_TRUE(Exists(PathOf("jiami2des.dat")));
  ASSERT_EQ(Decrypt("2").status, FileStatus::Ok);
  EXPECT_EQ(ReadFile(PathOf("jiemi2jiamides.dat")), Message(8));
}

TEST_F(FileEncryptionTest, LongSuffixesNeverOverflow) {
  WriteKeyFile(Message(8));
  const std::string longSuffix(100, 'x');
  ASSERT_EQ(Encrypt(longSuffix).status, FileStatus::Ok);
  EXPECT_TRUE(Exists(PathOf("jiami" + longSuffix + "des.dat")));

  // Longer than a file name may be: reported, not overflowed.
  const std::string tooLong(300, 'y');
  const FileOutcome outcome = Encrypt(tooLong);
  EXPECT_EQ(outcome.status, FileStatus::OutputNotCreated);
  EXPECT_EQ(outcome.path, PathOf("jiami" + tooLong + "des.dat"));
  EXPECT_EQ(Decrypt(tooLong).status, FileStatus::InputNotOpened);
}

// ---------------------------------------------------------------------------
// Outcomes instead of ending the process

TEST_F(FileEncryptionTest, MissingKeyFileIsReportedWithItsRealPath) {
  const FileOutcome outcome = Encrypt("");
  EXPECT_EQ(outcome.status, FileStatus::InputNotOpened);
  EXPECT_EQ(outcome.path, PathOf("des.dat"));
  EXPECT_FALSE(Exists(PathOf("jiamides.dat")));
}

TEST_F(FileEncryptionTest, MissingEncryptedFileIsReportedWithItsRealPath) {
  const FileOutcome outcome = Decrypt("1");
  EXPECT_EQ(outcome.status, FileStatus::InputNotOpened);
  EXPECT_EQ(outcome.path, PathOf("jiami1des.dat"));
  EXPECT_FALSE(Exists(PathOf("jiemi1jiami1des.dat")));
}

TEST_F(FileEncryptionTest, OutputsThatCannotBeCreatedAreReported) {
  WriteKeyFile(Message(8));
  ASSERT_EQ(mkdir(PathOf("jiamides.dat").c_str(), 0700), 0);
  FileOutcome outcome = Encrypt("");
  EXPECT_EQ(outcome.status, FileStatus::OutputNotCreated);
  EXPECT_EQ(outcome.path, PathOf("jiamides.dat"));

  ASSERT_EQ(Encrypt("1").status, FileStatus::Ok);
  ASSERT_EQ(mkdir(PathOf("jiemi1jiami1des.dat").c_str(), 0700), 0);
  outcome = Decrypt("1");
  EXPECT_EQ(outcome.status, FileStatus::OutputNotCreated);
  EXPECT_EQ(outcome.path, PathOf("jiemi1jiami1des.dat"));
}

TEST_F(FileEncryptionTest, FilesAndDriveAreOwnerOnly) {
  const mode_t saved = umask(0);
  WriteKeyFile(Message(8));
  const bool encrypted = Encrypt("").status == FileStatus::Ok;
  const bool decrypted = Decrypt("").status == FileStatus::Ok;
  umask(saved);
  ASSERT_TRUE(encrypted && decrypted);
  EXPECT_EQ(Mode(Root()), 0700u);
  EXPECT_EQ(Mode(PathOf("jiamides.dat")), 0600u);
  EXPECT_EQ(Mode(PathOf("jiemijiamides.dat")), 0600u);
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

TEST_F(FileEncryptionTest, PathCoreWorksBetweenAnyTwoFiles) {
  const std::string plain = Scratch() + "/plain.bin";
  const std::string cipher = Scratch() + "/cipher.bin";
  const std::string back = Scratch() + "/back.bin";
  WriteFile(plain, Message(57));
  ASSERT_EQ(EccEncryptFileAt(&keys.Kx, &keys.Ky, &keys.Gx, &keys.Gy, &keys.a, &keys.p, plain, cipher).status,
            FileStatus::Ok);
  ASSERT_EQ(EccDecryptFileAt(&keys.k, &keys.a, &keys.p, cipher, back).status, FileStatus::Ok);
  EXPECT_EQ(ReadFile(back), Message(57));
  EXPECT_FALSE(Exists(Root())) << "the path core does not touch drive C:";
}

// C2x + p stands for the same field element as C2x. Some groups have C2x
// above Tx, where the x difference stays negative after one addition of p.
TEST_F(FileEncryptionTest, UnreducedC2xDecryptsToTheSameBytes) {
  const std::string plain = Scratch() + "/plain.bin";
  const std::string cipher = Scratch() + "/cipher.bin";
  const std::string back = Scratch() + "/back.bin";
  const Bytes message = Message(800);
  WriteFile(plain, message);
  ASSERT_EQ(EccEncryptFileAt(&keys.Kx, &keys.Ky, &keys.Gx, &keys.Gy, &keys.a, &keys.p, plain, cipher).status,
            FileStatus::Ok);
  std::vector<MpValue> records = RecordValues(ReadFile(cipher));
  ASSERT_EQ(records.size(), 4u * 20);
  MpValue tx, ty;
  ScalarMultiply(tx.get(), ty.get(), records[2].get(), records[3].get(), &keys.k, &keys.a, &keys.p);
  const MpValue p = Copy(&keys.p);
  int aboveTx = 0;
  for (std::size_t g = 0; g < records.size(); g += 4) {
    if (tx < records[g]) ++aboveTx;
    records[g] = records[g] + p;
  }
  ASSERT_GT(aboveTx, 0);
  WriteFile(cipher, RecordsOf(records));
  ASSERT_EQ(EccDecryptFileAt(&keys.k, &keys.a, &keys.p, cipher, back).status, FileStatus::Ok);
  EXPECT_EQ(ReadFile(back), message);
}

}  // namespace
