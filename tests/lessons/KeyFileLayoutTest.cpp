/*
 * Runs key files through EccEncryptFile and EccDecryptFile on a temporary C: drive and checks
 * names, contents, permissions and reported outcomes. The fixture feeds both directions from one
 * fixed key set, so what Encrypt writes Decrypt can read back. The suffix is what ties a pair of
 * calls together: it picks the output name, and for decryption also the input. A round trip
 * therefore goes des.dat, then a jiami file, then a jiemi file, and the plain key has to be
 * written before the first encryption.
 */
#include <sys/stat.h>

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/DriveC.h"
#include "lessons/KeyFileLayout.h"
#include "tests/support/FixedKeySet.h"
#include "tests/support/TempDriveC.h"

namespace {

using Bytes = std::vector<unsigned char>;

// Eight bytes, with 0xFF both inside and at the end: a reader that confuses that byte with EOF
// would cut the key short and fail the round trip. The first byte tells one key from another.
Bytes Key(unsigned char first) { return {first, 2, 0xFF, 4, 5, 6, 7, 0xFF}; }

class KeyFileLayoutTest : public TempDriveC {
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

TEST(KeyFileNames, FollowTheSuffix) {
  struct Case {
    const char* suffix;
    const char* encrypted;
    const char* source;
    const char* decrypted;
  };
  for (const Case& c : {
           // The decrypted name is "jiemi", the suffix, then the name of the file that was read.
           // Suffix "2" reads jiamides.dat, not its own jiami2des.dat, which gives
           // jiemi2jiamides.dat.
           Case{"", "C:\\jiamides.dat", "C:\\jiamides.dat", "C:\\jiemijiamides.dat"},
           Case{"1", "C:\\jiami1des.dat", "C:\\jiami1des.dat", "C:\\jiemi1jiami1des.dat"},
           Case{"2", "C:\\jiami2des.dat", "C:\\jiamides.dat", "C:\\jiemi2jiamides.dat"},
       }) {
    EXPECT_EQ(EncryptedKeyFileName(c.suffix), c.encrypted) << c.suffix;
    EXPECT_EQ(DecryptionSourceName(c.suffix), c.source) << c.suffix;
    EXPECT_EQ(DecryptedKeyFileName(c.suffix), c.decrypted) << c.suffix;
  }
  EXPECT_STREQ(DesKeyFileName, "C:\\des.dat");
}

TEST_F(KeyFileLayoutTest, TwoEncryptionsDifferAndBothDecrypt) {
  WriteKeyFile(Key(1));
  ASSERT_EQ(Encrypt("").status, FileStatus::Ok);
  ASSERT_EQ(Encrypt("1").status, FileStatus::Ok);
  // Encrypting the same key twice must give different bytes, so the ciphertext cannot be compared
  // with a fixed value; only the round trip below proves it right.
  EXPECT_NE(ReadFile(PathOf("jiamides.dat")), ReadFile(PathOf("jiami1des.dat")));
  ASSERT_EQ(Decrypt("").status, FileStatus::Ok);
  ASSERT_EQ(Decrypt("1").status, FileStatus::Ok);
  EXPECT_EQ(ReadFile(PathOf("jiemijiamides.dat")), Key(1));
  EXPECT_EQ(ReadFile(PathOf("jiemi1jiami1des.dat")), Key(1));
}

TEST_F(KeyFileLayoutTest, OtherSuffixesDecryptTheFirstKeysFile) {
  WriteKeyFile(Key(1));
  ASSERT_EQ(Encrypt("").status, FileStatus::Ok);
  // The second key replaces the first in des.dat, so the result at the end shows which encrypted
  // file was read: Key(1) can only have come from jiamides.dat.
  WriteKeyFile(Key(2));
  ASSERT_EQ(Encrypt("2").status, FileStatus::Ok);
  EXPECT_TRUE(Exists(PathOf("jiami2des.dat")));
  ASSERT_EQ(Decrypt("2").status, FileStatus::Ok);
  EXPECT_EQ(ReadFile(PathOf("jiemi2jiamides.dat")), Key(1));
}

TEST_F(KeyFileLayoutTest, LongSuffixesNeverOverflow) {
  WriteKeyFile(Key(1));
  // The name comes to 5 + 100 + 7 = 112 characters, which common file systems accept; with 300 it
  // is 312, above the usual limit of 255.
  const std::string longSuffix(100, 'x');
  ASSERT_EQ(Encrypt(longSuffix).status, FileStatus::Ok);
  EXPECT_TRUE(Exists(PathOf("jiami" + longSuffix + "des.dat")));

  // Longer than a file name may be: reported, not overflowed.
  const std::string tooLong(300, 'y');
  const FileOutcome outcome = Encrypt(tooLong);
  EXPECT_EQ(outcome.status, FileStatus::OutputNotCreated);
  EXPECT_EQ(outcome.path, PathOf("jiami" + tooLong + "des.dat"));
  // No encryption with an empty suffix ran here, so there is no jiamides.dat for this suffix to
  // fall back on.
  EXPECT_EQ(Decrypt(tooLong).status, FileStatus::InputNotOpened);
}

// ---------------------------------------------------------------------------
// Outcomes instead of ending the process, with the real paths

TEST_F(KeyFileLayoutTest, MissingKeyFileIsReportedWithItsRealPath) {
  const FileOutcome outcome = Encrypt("");
  EXPECT_EQ(outcome.status, FileStatus::InputNotOpened);
  EXPECT_EQ(outcome.path, PathOf("des.dat"));
  // A failed run must not leave an output behind that could pass for an encrypted key.
  EXPECT_FALSE(Exists(PathOf("jiamides.dat")));
}

TEST_F(KeyFileLayoutTest, MissingEncryptedFileIsReportedWithItsRealPath) {
  const FileOutcome outcome = Decrypt("1");
  EXPECT_EQ(outcome.status, FileStatus::InputNotOpened);
  EXPECT_EQ(outcome.path, PathOf("jiami1des.dat"));
  EXPECT_FALSE(Exists(PathOf("jiemi1jiami1des.dat")));
}

TEST_F(KeyFileLayoutTest, OutputsThatCannotBeCreatedAreReported) {
  WriteKeyFile(Key(1));
  // A directory already standing at the output path makes opening it for writing fail, whatever
  // rights the user running the test has.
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

TEST_F(KeyFileLayoutTest, FilesAndDriveAreOwnerOnly) {
  // With the mask cleared, the modes checked below come from the code that creates the files and
  // not from the user's own settings.
  const mode_t saved = umask(0);
  WriteKeyFile(Key(1));
  const bool encrypted = Encrypt("").status == FileStatus::Ok;
  const bool decrypted = Decrypt("").status == FileStatus::Ok;
  // Restored before the first ASSERT, which returns from the test on failure and would leave the
  // whole process with an empty mask. That is why the two outcomes are kept in variables.
  umask(saved);
  ASSERT_TRUE(encrypted && decrypted);
  EXPECT_EQ(Mode(Root()), 0700u);
  EXPECT_EQ(Mode(PathOf("jiamides.dat")), 0600u);
  EXPECT_EQ(Mode(PathOf("jiemijiamides.dat")), 0600u);
}

}  // namespace
