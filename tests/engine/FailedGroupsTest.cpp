/*
 * Checks how decryption counts groups whose plaintext does not have the marked form. The fixture
 * encrypts and decrypts through files in the scratch folder with one fixed key set. The first test
 * uses real ciphertext, whole, joined, damaged or under another scalar; the second builds single
 * groups from chosen plaintext points; the last checks the marker on pieces without any
 * encryption.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/CurveArithmetic.h"
#include "engine/FileEncryption.h"
#include "engine/IntCodecs.h"
#include "engine/MessagePieces.h"
#include "tests/support/FixedKeySet.h"
#include "tests/support/MpValue.h"
#include "tests/support/RecordBytes.h"
#include "tests/support/TempDriveC.h"

namespace {

using Bytes = std::vector<unsigned char>;

// The first byte is the least significant, so the last byte of the vector becomes the top byte,
// which is where the marker has to be. An empty vector gives zero.
MpValue FromBytes(const Bytes& bytes) {
  MpValue v;
  BytesToInt(v.get(), bytes.data(), static_cast<int>(bytes.size()));
  return v;
}

Bytes Marked(Bytes piece) {
  piece.push_back(0xFF);
  return piece;
}

class FailedGroupsTest : public TempDriveC {
 protected:
  const EccKeySet& keys = FixedKeySet();

  // Each call overwrites the same two scratch files. The ciphertext is returned by value, so an
  // earlier result survives the next call.
  Bytes Encrypted(std::size_t length) {
    const std::string plain = Scratch() + "/plain.bin";
    const std::string cipher = Scratch() + "/cipher.bin";
    WriteFile(plain, Bytes(length, 0xA5));
    EccEncryptFileAt(&keys.Kx, &keys.Ky, &keys.Gx, &keys.Gy, &keys.a, &keys.p, plain, cipher);
    return ReadFile(cipher);
  }

  FileOutcome Decrypt(const Bytes& encrypted, const mp_int* k, Bytes* decrypted = nullptr) {
    const std::string in = Scratch() + "/in.bin";
    const std::string out = Scratch() + "/out.bin";
    WriteFile(in, encrypted);
    const FileOutcome outcome = EccDecryptFileAt(k, &keys.a, &keys.p, in, out);
    if (decrypted != nullptr) *decrypted = ReadFile(out);
    return outcome;
  }

  // One group that decrypts to (m1, m2): with C1 = G the shared point is K.
  Bytes GroupOf(const MpValue& m1, const MpValue& m2) {
    MpValue c2x, c2y;
    // C2 = (m1, m2) + K, and decryption takes k * C1 = k * G = K away again, which leaves (m1,
    // m2).
    PointAddFinite(m1.get(), m2.get(), &keys.Kx, &keys.Ky, c2x.get(), c2y.get(), &keys.a, &keys.p);
    return RecordsOf({c2x, c2y, Copy(&keys.Gx), Copy(&keys.Gy)});
  }
};

TEST_F(FailedGroupsTest, GroupsThatDoNotCarryTheirPiecesAreCounted) {
  const Bytes good = Encrypted(100);
  Bytes joined = good;
  const Bytes second = Encrypted(57);
  // Records follow each other with no file header, so ciphertexts can be joined: 100 bytes make 3
  // groups and 57 make 2, with the short third group now in the middle.
  joined.insert(joined.end(), second.begin(), second.end());
  std::vector<MpValue> records = RecordValues(good);
  records[4] = records[4] + MpValue(1u);  // the second group's C2x
  // The table keeps only a pointer to this value, so it has to outlive the loop.
  const MpValue otherKey = Copy(&keys.k) + MpValue(2u);

  struct Case {
    const char* name;
    Bytes encrypted;
    const mp_int* k;
    std::uint64_t groups, failed;
  };
  const Case cases[] = {
      {"wellFormed", good, &keys.k, 3, 0},
      {"empty", {}, &keys.k, 0, 0},
      {"joined", joined, &keys.k, 5, 0},
      {"otherKey", good, otherKey.get(), 3, 3},
      {"oneGroupDamaged", RecordsOf(records), &keys.k, 3, 1},
  };
  for (const Case& c : cases) {
    const FileOutcome outcome = Decrypt(c.encrypted, c.k);
    // Failed groups show in the count alone; the status stays Ok even when all 3 fail.
    EXPECT_EQ(outcome.status, FileStatus::Ok) << c.name;
    EXPECT_EQ(outcome.groups, c.groups) << c.name;
    EXPECT_EQ(outcome.failedGroups, c.failed) << c.name;
  }
}

// M1 must be a piece of 1 to 20 bytes closed by the marker as its top byte;
// M2 too unless it is zero.
TEST_F(FailedGroupsTest, EachPieceMustEndInItsMarker) {
  const Bytes twenty(20, 0x33);
  struct Case {
    const char* name;
    Bytes m1, m2;
    bool fails;
  };
  const Case cases[] = {
      {"oneShortPiece", Marked({1, 2, 3}), {}, false},
      {"twoPieces", Marked({1, 2, 3}), Marked({4, 5}), false},
      {"twoFullPieces", Marked(twenty), Marked(twenty), false},
      {"markerInsideThePiece", Marked({0xFF, 0x01}), Marked({0xFF}), false},
      {"zeroBytesInThePiece", Marked({0, 0, 0}), {}, false},
      {"markerAlone", {0xFF}, {}, true},
      {"pieceTooLong", Marked(Bytes(21, 0x33)), {}, true},
      {"noMarker", {1, 2, 3}, {}, true},
      {"markerNotOnTop", {1, 0xFF, 3}, {}, true},
      {"secondWithoutMarker", Marked({1}), {4, 5}, true},
      {"secondMarkerAlone", Marked({1}), {0xFF}, true},
      {"m1Zero", {}, Marked({4}), true},
  };
  for (const Case& c : cases) {
    const MpValue m1 = FromBytes(c.m1), m2 = FromBytes(c.m2);
    // Holds the predicate itself to the table first; the full decryption below must then give the
    // same answer.
    EXPECT_EQ(CarriesMarkedPiece(m1.get()) && (mp_iszero(m2.get()) || CarriesMarkedPiece(m2.get())), !c.fails)
        << c.name;
    Bytes decrypted;
    const FileOutcome outcome = Decrypt(GroupOf(m1, m2), &keys.k, &decrypted);
    EXPECT_EQ(outcome.groups, 1u) << c.name;
    EXPECT_EQ(outcome.failedGroups, c.fails ? 1u : 0u) << c.name;
    if (!c.fails) {
      // Leaves out the marker. Only passing groups get here, as m1Zero has an empty m1, for which
      // end() - 1 would be invalid.
      Bytes pieces(c.m1.begin(), c.m1.end() - 1);
      if (!c.m2.empty()) pieces.insert(pieces.end(), c.m2.begin(), c.m2.end() - 1);
      EXPECT_EQ(decrypted, pieces) << c.name;
    }
  }
}

// Every piece encryption makes carries its marker, and decryption writes it back.
TEST(MessagePieces, EveryPieceLengthCarriesItsMarker) {
  Bytes piece(PieceBytes);
  // Alternates 0xFF and 0xFE, so each piece holds data equal to the marker, and odd lengths end in
  // it.
  for (std::size_t i = 0; i < piece.size(); ++i) piece[i] = static_cast<unsigned char>(0xFF - i % 2);
  for (std::size_t length = 1; length <= PieceBytes; ++length) {
    MpValue v;
    ASSERT_EQ(PieceToInt(v.get(), piece.data(), length), 0);
    EXPECT_TRUE(CarriesMarkedPiece(v.get())) << length;
    // IntToBytes also writes the marker and the rest of the top limbs, so the buffer must be
    // longer than the piece.
    Bytes written(RecordBufferSize);
    EXPECT_EQ(IntToBytes(v.get(), written.data()), static_cast<int>(length));
    EXPECT_TRUE(std::equal(piece.begin(), piece.begin() + static_cast<long>(length), written.begin())) << length;
  }
  EXPECT_FALSE(CarriesMarkedPiece(MpValue(0u).get()));
}

}  // namespace
