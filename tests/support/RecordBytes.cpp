/*
 * Converts between integers and record bytes with the engine's own codecs, writing through a
 * temporary stream and reading back from memory.
 */
#include "tests/support/RecordBytes.h"

#include <cstdio>

#include "engine/IntCodecs.h"

std::vector<unsigned char> RecordsOf(const std::vector<MpValue>& values) {
  FILE* file = std::tmpfile();
  if (file == nullptr) return {};
  for (const MpValue& v : values) WriteIntRecord(v.get(), file);
  // After the last write the stream position is the total size.
  std::vector<unsigned char> bytes(static_cast<std::size_t>(std::ftell(file)));
  std::rewind(file);
  if (std::fread(bytes.data(), 1, bytes.size(), file) != bytes.size()) bytes.clear();
  std::fclose(file);
  return bytes;
}

std::vector<MpValue> RecordValues(const std::vector<unsigned char>& bytes) {
  std::size_t next = 0;
  // Gives EOF past the end, as getc does, so the reader stops there.
  const auto source = [&] { return next < bytes.size() ? bytes[next++] : EOF; };
  std::vector<MpValue> values;
  for (;;) {
    MpValue v;
    if (ReadIntRecordLengthFrom(source, v.get()) == 0) break;
    values.push_back(v);
  }
  return values;
}
