// The key set file reader on arbitrary text: it accepts or refuses with a
// message naming the problem, and what it accepts formats back to itself.

#include <cstddef>
#include <cstdint>
#include <string>

#include "cli/KeySetFile.h"
#include "engine/EccKeySet.h"
#include "fuzz/FuzzCheck.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  EccKeySet keys;
  std::string error;
  if (!ParseKeySet(text, &keys, &error)) {
    FUZZ_CHECK(!error.empty());
    return 0;
  }
  FUZZ_CHECK(error.empty());
  FUZZ_CHECK(mp_count_bits(&keys.p) >= MinPrimeBits);
  EccKeySet again;
  FUZZ_CHECK(ParseKeySet(FormatKeySet(keys), &again, &error));
  FUZZ_CHECK(FormatKeySet(again) == FormatKeySet(keys));
  return 0;
}
