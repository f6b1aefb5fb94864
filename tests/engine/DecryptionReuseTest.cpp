/*
 * Checks decryption of files in which C1 stays the same, changes between groups or changes back,
 * where a shared point kept too long would give wrong bytes. Messages are encrypted, their records
 * joined or exchanged, and the result is decrypted by the engine and by a separate group-by-group
 * helper. Both must agree in bytes and in the count of groups.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/FileEncryption.h"
#include "tests/support/FixedKeySet.h"
#include "tests/support/MpValue.h"
#include "tests/support/PerGroupDecryption.h"
#include "tests/support/RecordBytes.h"
#include "tests/support/TempDriveC.h"

namespace {

using Bytes = std::vector<unsigned char>;

// The seed shifts the whole pattern, so messages with different seeds differ from their first byte
// on: seed 7 starts 7, 38, 69.
Bytes Message(std::size_t length, unsigned seed) {
  Bytes message(length);
  for (std::size_t i = 0; i < length; ++i) message[i] = static_cast<unsigned char>((i * 31 + seed) % 256);
  return message;
}

Bytes Joined(std::initializer_list<Bytes> parts) {
  Bytes joined;
  for (const Bytes& part : parts) joined.insert(joined.end(), part.begin(), part.end());
  return joined;
}

class DecryptionReuseTest : public TempDriveC {
 protected:
  const EccKeySet& keys = FixedKeySet();

  Bytes Encrypted(const Bytes& message) {
    const std::string plain = Scratch() + "/plain.bin";
    const std::string cipher = Scratch() + "/cipher.bin";
    WriteFile(plain, message);
    EXPECT_EQ(EccEncryptFileAt(&keys.Kx, &keys.Ky, &keys.Gx, &keys.Gy, &keys.a, &keys.p, plain, cipher).status,
              FileStatus::Ok);
    return ReadFile(cipher);
  }

  // The engine's decryption of the bytes, held against the group-by-group one.
  Bytes DecryptAsGroupByGroup(const Bytes& encrypted) {
    const std::string in = Scratch() + "/in.bin";
    const std::string out = Scratch() + "/out.bin";
    WriteFile(in, encrypted);
    const FileOutcome outcome = EccDecryptFileAt(&keys.k, &keys.a, &keys.p, in, out);
    const PerGroupResult expected = DecryptPerGroup(&keys.k, &keys.a, &keys.p, in);
    EXPECT_EQ(outcome.status, FileStatus::Ok);
    EXPECT_EQ(outcome.groups, expected.groups);
    const Bytes decrypted = ReadFile(out);
    EXPECT_EQ(decrypted, expected.bytes);
    return decrypted;
  }
};

TEST_F(DecryptionReuseTest, WellFormedFilesDecryptAsGroupByGroup) {
  // No group, part of one, exactly one of 40 bytes, one byte more, and 25 full groups.
  for (std::size_t length : {0, 8, 40, 41, 1000}) {
    SCOPED_TRACE(length);
    const Bytes message = Message(length, 7);
    EXPECT_EQ(DecryptAsGroupByGroup(Encrypted(message)), message);
  }
}

// Two encryptions have two values of r, so their groups carry two C1s; the
// shared point follows C1 when it changes and when it changes back.
TEST_F(DecryptionReuseTest, JoinedFilesDecryptAsGroupByGroup) {
  // 57 bytes are one full group and 17 more, so the joined files have a short group in their
  // middle that must not be padded.
  const Bytes first = Message(100, 1), second = Message(57, 2), third = Message(80, 3);
  const Bytes a = Encrypted(first), b = Encrypted(second), c = Encrypted(third);
  // A group is four records, C2 and then C1, so index 2 is the x of the first C1. Equal values
  // would leave no change to test.
  ASSERT_NE(RecordValues(a)[2], RecordValues(b)[2]);
  EXPECT_EQ(DecryptAsGroupByGroup(Joined({a, b})), Joined({first, second}));
  EXPECT_EQ(DecryptAsGroupByGroup(Joined({a, b, c, a})), Joined({first, second, third, first}));
}

// One group in the middle of a file with the C1 of another encryption.
TEST_F(DecryptionReuseTest, OneGroupWithAnotherC1DecryptsAsGroupByGroup) {
  std::vector<MpValue> records = RecordValues(Encrypted(Message(120, 4)));
  const std::vector<MpValue> other = RecordValues(Encrypted(Message(8, 5)));
  ASSERT_EQ(records.size(), 12u);
  // Records 6 and 7 are the C1 of the second of three groups; its C2 stays, so it no longer fits.
  records[6] = other[2];
  records[7] = other[3];
  const Bytes decrypted = DecryptAsGroupByGroup(RecordsOf(records));
  const Bytes message = Message(120, 4);
  // The first 40 bytes come before the exchange and must be intact.
  EXPECT_EQ(Bytes(decrypted.begin(), decrypted.begin() + 40), Bytes(message.begin(), message.begin() + 40));
  EXPECT_NE(decrypted, message);
}

}  // namespace
