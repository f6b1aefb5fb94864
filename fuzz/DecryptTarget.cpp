// Decryption of arbitrary bytes with one fixed key set: it ends, reports what
// it read, and writes at most two pieces of 20 bytes for every group.

#include <cstddef>
#include <cstdint>
#include <cstdio>

#include "engine/EccKeySet.h"
#include "engine/FileEncryption.h"
#include "engine/KeyGeneration.h"
#include "fuzz/FuzzCheck.h"

namespace {

const EccKeySet& Keys() {
  static const EccKeySet keys = [] {
    EccKeySet made;
    SetStandardTestClock([] { return std::time_t{1700000000}; });
    RunStandardTest(&made);
    SetStandardTestClock({});
    return made;
  }();
  return keys;
}

ssize_t Count(void* cookie, const char*, std::size_t size) {
  *static_cast<std::uint64_t*>(cookie) += size;
  return static_cast<ssize_t>(size);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const EccKeySet& keys = Keys();
  FILE* in = fmemopen(const_cast<std::uint8_t*>(data), size, "rb");
  std::uint64_t written = 0;
  FILE* out = fopencookie(&written, "wb", {nullptr, Count, nullptr, nullptr});
  FUZZ_CHECK(in != nullptr && out != nullptr);
  const FileOutcome outcome = EccDecryptStream(&keys.k, &keys.a, &keys.p, in, out);
  std::fclose(out);
  std::fclose(in);
  FUZZ_CHECK(outcome.status == FileStatus::Ok);
  FUZZ_CHECK(outcome.failedGroups <= outcome.groups);
  FUZZ_CHECK(outcome.groups <= size / 4 + 1);
  FUZZ_CHECK(!outcome.unendedRecordAt);  // no input this short holds a record too long
  // Each decrypted integer is below p (200 bits): at most 28 bytes of output.
  FUZZ_CHECK(written <= 2 * 28 * outcome.groups);
  return 0;
}
