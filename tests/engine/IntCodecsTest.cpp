/*
 * Holds the conversions between big integers and raw bytes, hex text and display digits to exact
 * results. Bytes run from the least significant up, and a 0xFF byte above the data marks its end,
 * which keeps the length of pieces that end in zero bytes. Most output buffers are filled with
 * 0xAB first, so that a byte left alone can be told from a written one.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/IntCodecs.h"
#include "tests/support/MpValue.h"

namespace {

using Bytes = std::vector<unsigned char>;

MpValue FromBytes(const Bytes& bytes) {
  MpValue v;
  EXPECT_EQ(BytesToInt(v.get(), bytes.data(), static_cast<int>(bytes.size())), 0);
  return v;
}

TEST(BytesToInt, FirstByteIsLeastSignificant) {
  EXPECT_EQ(FromBytes({0x01, 0x02, 0x03, 0x04, 0xFF}), MpValue("1095283966465"));  // ff04030201
  EXPECT_EQ(FromBytes({}), MpValue(0u));
  EXPECT_EQ(FromBytes({0x00, 0x00, 0x01}), MpValue(65536u));
}

// Every message piece of 0 to 20 bytes, with the marker after it, comes back
// with its length, also with 0xFF and zero bytes inside and at its end.
TEST(IntToBytes, ReversesBytesToIntForEveryPieceLength) {
  for (int n = 0; n <= 20; ++n) {
    Bytes piece;
    for (int i = 0; i < n; ++i) {
      // Mixes 0xFF, zero and other bytes. Length 2 gives FF 00, whose last byte would be lost
      // without the marker above it.
      piece.push_back(i % 3 == 0 ? 0xFF : static_cast<unsigned char>(i % 5 == 1 ? 0 : i * 37));
    }
    for (const Bytes& data :
         {piece, Bytes(static_cast<std::size_t>(n), 0xFF), Bytes(static_cast<std::size_t>(n), 0x00)}) {
      Bytes withMarker = data;
      withMarker.push_back(0xFF);
      const MpValue v = FromBytes(withMarker);
      Bytes out(RecordBufferSize, 0xAB);
      const int count = IntToBytes(v.get(), out.data());
      ASSERT_EQ(count, n) << "length " << n;
      EXPECT_TRUE(std::equal(data.begin(), data.end(), out.begin())) << "length " << n;
      // The n + 1 bytes take 8 * (n + 1) bits in limbs of 28, rounded up. A pair of limbs is
      // written as 7 bytes and an odd top limb as 3: n = 4 gives 2 limbs and 7 bytes, n = 7 gives
      // 3 limbs and 10 bytes.
      const int limbs = (2 * (n + 1) + 6) / 7;
      const int written = 7 * (limbs / 2) + 3 * (limbs % 2);
      EXPECT_EQ(out[static_cast<std::size_t>(n)], 0xFF);
      for (int i = n + 1; i < written; ++i) EXPECT_EQ(out[static_cast<std::size_t>(i)], 0);
      EXPECT_EQ(out[static_cast<std::size_t>(written)], 0xAB) << "wrote past " << written;
    }
  }
}

TEST(IntToBytes, WritesWholeLimbPairsAndThreeBytesOfAnOddTopLimb) {
  Bytes out(16, 0xAB);
  EXPECT_EQ(IntToBytes(FromBytes({0x01, 0x02, 0x03, 0x04, 0xFF}).get(), out.data()), 4);
  EXPECT_EQ(Bytes(out.begin(), out.begin() + 8), (Bytes{1, 2, 3, 4, 0xFF, 0, 0, 0xAB}));

  out.assign(16, 0xAB);
  EXPECT_EQ(IntToBytes(FromBytes({0x5A, 0xFF}).get(), out.data()), 1);
  EXPECT_EQ(Bytes(out.begin(), out.begin() + 4), (Bytes{0x5A, 0xFF, 0x00, 0xAB}));

  out.assign(16, 0xAB);
  EXPECT_EQ(IntToBytes(MpValue(0u).get(), out.data()), 0);
  // Zero has no limbs, so not even the first byte is written.
  EXPECT_EQ(out[0], 0xAB);

  // Bits 24-27 of an odd top limb are not written: 2^24 has one limb.
  out.assign(16, 0xAB);
  EXPECT_EQ(IntToBytes(MpValue::PowerOfTwo(24).get(), out.data()), 0);
  EXPECT_EQ(Bytes(out.begin(), out.begin() + 4), (Bytes{0, 0, 0, 0xAB}));
}

TEST(IntToBytes, StaysInsideTheCallersBuffer) {
  const MpValue large = MpValue::PowerOfTwo(8000) + MpValue("-1");  // all bytes 0xFF
  Bytes out(40, 0xAB);
  const int count = IntToBytes(large.get(), out.data(), 16);
  // The limit cuts the value to 16 bytes of 0xFF; the top one counts as the marker, which leaves
  // 15.
  EXPECT_EQ(count, 15);
  for (std::size_t i = 16; i < out.size(); ++i) EXPECT_EQ(out[i], 0xAB);
  EXPECT_EQ(IntToBytes(large.get(), out.data(), 0), 0);
}

TEST(HexToBytes, MapsBothCasesAndKeepsOtherCharacterCodes) {
  unsigned char out[6] = {};
  // The last argument counts output bytes, so 5 uses all ten digits in pairs.
  HexToBytes("1fA0g11g00", out, 5);
  EXPECT_EQ(out[0], 0x1F);
  EXPECT_EQ(out[1], 0xA0);
  EXPECT_EQ(out[2], 0x71);  // 'g' is 0x67: high nibble 7 after the shift
  EXPECT_EQ(out[3], 0x77);  // a low 'g' ORs its whole code
  EXPECT_EQ(out[4], 0x00);
  unsigned char untouched = 0xAB;
  HexToBytes("12", &untouched, 0);
  EXPECT_EQ(untouched, 0xAB);
}

TEST(BytesToHex, GivesTwoLowercaseDigitsPerByte) {
  // Bytes from 0x80 up would show extra f digits if they were sign-extended.
  const unsigned char bytes[] = {0x00, 0x7F, 0x80, 0xFF, 0x0A, 0xC2};
  EXPECT_EQ(BytesToHex(bytes, 6), "007f80ff0ac2");
  EXPECT_EQ(BytesToHex(bytes, 0), "");
}

struct DisplayCase {
  std::string decimal;
  std::string shown;
};

// An odd count loses its last digit, so 321 shows as 32 and a single digit as nothing.
TEST(DisplayDigits, CutsTheDecimalTextToAnEvenCount) {
  const std::string digits49 = "1234567890123456789012345678901234567890123456789";
  const std::string digits2001 = "9" + std::string(2000, '1');
  const DisplayCase cases[] = {
      {"321", "32"},
      {"54", "54"},
      {"7", ""},
      {"0", ""},
      {digits49, digits49.substr(0, 48)},
      {digits2001, digits2001.substr(0, 2000)},
  };
  for (const DisplayCase& c : cases) {
    EXPECT_EQ(DisplayDigits(MpValue(c.decimal).get()), c.shown) << c.decimal;
  }
}

}  // namespace
