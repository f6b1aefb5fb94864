/*
 * Checks the file form of big integers: 28-bit limbs from the lowest up, each a 4-byte big-endian
 * word, closed by one 0xFF byte. The word of a limb starts with at most 0x0F, so 0xFF in that
 * place can only be the marker. The tests put records into temporary files, rewind them and read
 * them back, with well-formed, damaged and overlong input.
 */
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/IntCodecs.h"
#include "tests/support/MpValue.h"

namespace {

using Bytes = std::vector<unsigned char>;

struct FileDeleter {
  void operator()(FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<FILE, FileDeleter>;

File FileHolding(const Bytes& bytes) {
  File file(std::tmpfile());
  // data() of an empty vector may be null, so it is not passed to fwrite.
  if (!bytes.empty()) std::fwrite(bytes.data(), 1, bytes.size(), file.get());
  std::rewind(file.get());
  return file;
}

Bytes RecordOf(const MpValue& v) {
  File file(std::tmpfile());
  EXPECT_EQ(WriteIntRecord(v.get(), file.get()), 0);
  // The position after the write is the length of the record, marker included.
  Bytes bytes(static_cast<std::size_t>(std::ftell(file.get())));
  std::rewind(file.get());
  EXPECT_EQ(std::fread(bytes.data(), 1, bytes.size(), file.get()), bytes.size());
  return bytes;
}

struct RecordCase {
  const char* value;
  Bytes record;
};

TEST(IntRecord, WritesLimbsAsBigEndianWordsThenTheMarker) {
  const RecordCase cases[] = {
      {"0", {0xFF}},
      {"255", {0x00, 0x00, 0x00, 0xFF, 0xFF}},
      {"268435456", {0, 0, 0, 0, 0, 0, 0, 1, 0xFF}},  // 2^28
      {"268435455", {0x0F, 0xFF, 0xFF, 0xFF, 0xFF}},  // 2^28 - 1
      {"4294967295", {0x0F, 0xFF, 0xFF, 0xFF, 0x00, 0x00, 0x00, 0x0F, 0xFF}},
  };
  for (const RecordCase& c : cases) {
    const MpValue v(c.value);
    EXPECT_EQ(RecordOf(v), c.record) << c.value;
    File file = FileHolding(c.record);
    // Starts away from zero, so that the record of 0 has to overwrite it.
    MpValue back(99u);
    EXPECT_EQ(ReadIntRecordLength(file.get(), back.get()), static_cast<int>(c.record.size()) - 1);
    EXPECT_EQ(back, v);
    EXPECT_EQ(std::getc(file.get()), EOF) << "the marker ends the record";
  }
}

TEST(IntRecord, RoundTripsValuesOfEveryLimbCount) {
  File file(std::tmpfile());
  std::vector<MpValue> values;
  // Runs from 1 to 217 bits in steps smaller than a limb, so values of 1 to 8 limbs all occur.
  for (int bits = 1; bits <= 224; bits += 9) {
    values.push_back(MpValue::PowerOfTwo(bits) + MpValue("-1"));
  }
  for (const MpValue& v : values) WriteIntRecord(v.get(), file.get());
  std::rewind(file.get());
  for (const MpValue& v : values) {
    MpValue back;
    ReadIntRecord(file.get(), back.get());
    EXPECT_EQ(back, v);
  }
}

struct DamagedCase {
  const char* name;
  Bytes input;
  const char* value;
  int length;
};

// The end of the file counts as 0xFF bytes; a word of 2^28 or more overlaps
// the one above it in the sum.
TEST(IntRecord, ReadsDamagedRecordsWithinBounds) {
  // cutInsideAWord reads 00 00 FF FF = 65535, and the next 0xFF ends the record. wideWordsOverlap
  // adds 2^28 + 1 and 1 * 2^28, which gives 2^29 + 1 = 536870913. In widestWord, 0xFE is the
  // largest first byte that is not the marker.
  const DamagedCase cases[] = {
      {"endOfFile", {}, "0", 0},
      {"cutInsideAWord", {0x00, 0x00}, "65535", 4},
      {"cutAfterAWord", {0x00, 0x00, 0x00, 0x05}, "5", 4},
      {"wideWord", {0x10, 0x00, 0x00, 0x00, 0xFF}, "268435456", 4},
      {"wideWordsOverlap", {0x10, 0, 0, 1, 0, 0, 0, 1, 0xFF}, "536870913", 8},
      {"widestWord", {0xFE, 0xFF, 0xFF, 0xFF, 0xFF}, "4278190079", 4},
      {"markerInsideAWordIsData", {0x00, 0xFF, 0xFF, 0xFF, 0xFF}, "16777215", 4},
  };
  for (const DamagedCase& c : cases) {
    File file = FileHolding(c.input);
    MpValue v(99u);
    EXPECT_EQ(ReadIntRecordLength(file.get(), v.get()), c.length) << c.name;
    EXPECT_EQ(v, MpValue(c.value)) << c.name;
  }
}

TEST(IntRecord, OverlongRecordKeepsItsFirst174WordsAndStaysInStep) {
  Bytes input;
  for (int i = 0; i < 300; ++i) input.insert(input.end(), {0x00, 0x00, 0x00, 0x01});
  input.push_back(0xFF);
  input.insert(input.end(), {0x00, 0x00, 0x00, 0x05, 0xFF});
  File file = FileHolding(input);

  MpValue v;
  EXPECT_EQ(ReadIntRecordLength(file.get(), v.get()), 4 * RecordMaxWords);
  MpValue expected(0u);
  for (int j = 0; j < RecordMaxWords; ++j) expected = expected + MpValue::PowerOfTwo(28 * j);
  EXPECT_EQ(v, expected);
  // The 126 words past the limit were read up to their marker and dropped, so this call starts at
  // the next record.
  ReadIntRecord(file.get(), v.get());
  EXPECT_EQ(v, MpValue(5u));
}

TEST(WordsToInt, ShortCountsGiveZero) {
  const unsigned char record[] = {0x00, 0x00, 0x01, 0x02, 0x03};
  MpValue v(7u);
  EXPECT_EQ(WordsToInt(v.get(), record, 3), 0);
  EXPECT_EQ(v, MpValue(0u));
  // One whole word, 0x00000102 = 258; the fifth byte does not fill a word and is ignored.
  EXPECT_EQ(WordsToInt(v.get(), record, 5), 0);
  EXPECT_EQ(v, MpValue(258u));
  EXPECT_EQ(WordsToInt(v.get(), record, -4), 0);
  EXPECT_EQ(v, MpValue(0u));
}

}  // namespace
