#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/CurveArithmetic.h"
#include "engine/FileEncryption.h"
#include "engine/IntCodecs.h"
#include "tests/support/FixedKeySet.h"
#include "tests/support/MpValue.h"
#include "tests/support/PerGroupDecryption.h"
#include "tests/support/RecordBytes.h"
#include "tests/support/TempDriveC.h"

namespace {

using Bytes = std::vector<unsigned char>;

class DamagedFileTest : public TempDriveC {
 protected:
  const EccKeySet& keys = FixedKeySet();

  Bytes EncryptedMessage(std::size_t length) {
    const std::string plain = Scratch() + "/plain.bin";
    const std::string cipher = Scratch() + "/cipher.bin";
    WriteFile(plain, Bytes(length, 0x5A));
    EccEncryptFileAt(&keys.Kx, &keys.Ky, &keys.Gx, &keys.Gy, &keys.a, &keys.p, plain, cipher);
    return ReadFile(cipher);
  }

  // Decrypts the bytes; the call must come back Ok with a bounded output.
  Bytes Decrypt(const Bytes& encrypted) {
    const std::string in = Scratch() + "/damaged.bin";
    const std::string out = Scratch() + "/out.bin";
    WriteFile(in, encrypted);
    EXPECT_EQ(EccDecryptFileAt(&keys.k, &keys.a, &keys.p, in, out).status, FileStatus::Ok);
    return ReadFile(out);
  }

  // Decrypts the bytes as the engine does and group by group: the same output
  // and the same count of groups.
  void ExpectAsGroupByGroup(const std::string& name, const Bytes& encrypted) {
    const std::string in = Scratch() + "/damaged.bin";
    const std::string out = Scratch() + "/out.bin";
    WriteFile(in, encrypted);
    const FileOutcome outcome = EccDecryptFileAt(&keys.k, &keys.a, &keys.p, in, out);
    const PerGroupResult expected = DecryptPerGroup(&keys.k, &keys.a, &keys.p, in);
    EXPECT_EQ(outcome.status, FileStatus::Ok) << name;
    EXPECT_EQ(ReadFile(out), expected.bytes) << name;
    EXPECT_EQ(outcome.groups, expected.groups) << name;
  }
};

struct Damage {
  const char* name;
  std::function<void(Bytes&)> apply;
};

// Damages of an encryption of 100 bytes, whose groups are groupSize bytes.
std::vector<Damage> Damages(std::size_t groupSize) {
  return {
      {"cutInsideARecord", [](Bytes& b) { b.resize(10); }},
      {"cutInsideAGroup", [=](Bytes& b) { b.resize(groupSize + 40); }},
      {"garbageAppended",
       [](Bytes& b) {
         for (int i = 0; i < 500; ++i) b.push_back(static_cast<unsigned char>(i * 97 % 256));
       }},
      {"overlongRecord",
       [](Bytes& b) {
         Bytes longRecord;
         for (int i = 0; i < 400; ++i) longRecord.insert(longRecord.end(), {0x01, 0x02, 0x03, 0x04});
         longRecord.push_back(0xFF);
         b.insert(b.begin(), longRecord.begin(), longRecord.end());
       }},
      {"wideWords",
       [](Bytes& b) {
         b[0] = 0xF0;
         b[4] = 0xE0;
       }},
      {"allBytesFF", [](Bytes& b) { b.assign(b.size(), 0xFF); }},
      {"noMarkers", [](Bytes& b) { b.assign(3000, 0x7E); }},
  };
}

TEST_F(DamagedFileTest, DamagedFilesDecryptToBoundedBytes) {
  const Bytes good = EncryptedMessage(100);
  for (const Damage& damage : Damages(good.size() / 3)) {
    Bytes encrypted = good;
    damage.apply(encrypted);
    const Bytes decrypted = Decrypt(encrypted);
    // Each group gives at most two record buffers' worth of bytes.
    const std::size_t groupsRead = encrypted.size() + 1;
    EXPECT_LE(decrypted.size(), 2 * RecordBufferSize * groupsRead) << damage.name;
  }
  EXPECT_EQ(Decrypt(good), Bytes(100, 0x5A));
}

// C1 = G makes the shared point k*G = K; a C2 above it on the same x, or with
// a difference that is a multiple of p, has no sum: nothing is written.
TEST_F(DamagedFileTest, DifferenceWithoutInverseWritesNothing) {
  const MpValue kx = Copy(&keys.Kx), p = Copy(&keys.p);
  const MpValue gx = Copy(&keys.Gx), gy = Copy(&keys.Gy);
  const MpValue two(2u);
  EXPECT_TRUE(Decrypt(RecordsOf({kx + two * p, MpValue(1u), gx, gy})).empty());
  EXPECT_TRUE(Decrypt(RecordsOf({kx, MpValue(1u), gx, gy})).empty());
  EXPECT_TRUE(Decrypt(RecordsOf({kx + p, MpValue(1u), gx, gy})).empty());
}

TEST_F(DamagedFileTest, DamagedFilesDecryptAsGroupByGroup) {
  const Bytes good = EncryptedMessage(100);
  for (const Damage& damage : Damages(good.size() / 3)) {
    Bytes encrypted = good;
    damage.apply(encrypted);
    ExpectAsGroupByGroup(damage.name, encrypted);
  }
  const MpValue kx = Copy(&keys.Kx), p = Copy(&keys.p);
  const MpValue gx = Copy(&keys.Gx), gy = Copy(&keys.Gy);
  ExpectAsGroupByGroup("noInverse", RecordsOf({kx + p, MpValue(1u), gx, gy, kx, MpValue(1u), gx, gy}));
}

TEST_F(DamagedFileTest, EmptyFileGivesEmptyOutput) {
  EXPECT_TRUE(EncryptedMessage(0).empty());
  EXPECT_TRUE(Decrypt({}).empty());
}

}  // namespace
