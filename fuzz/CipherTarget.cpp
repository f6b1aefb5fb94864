// CDesCipher::Process with buffers of exactly the sizes its contract gives:
// in and out of the rounded length, a key of min(keyLength, 16) bytes. In place
// equals separate buffers, and decryption inverts encryption.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "cipher/DesCipher.h"
#include "fuzz/FuzzCheck.h"

namespace {

// Exactly count bytes on the heap, so that a read or write past them is caught.
std::unique_ptr<unsigned char[]> Exactly(const unsigned char* bytes, std::size_t count) {
  auto buffer = std::make_unique<unsigned char[]>(count);
  std::copy_n(bytes, count, buffer.get());
  return buffer;
}

}  // namespace

// Input: a byte that gives the direction (bit 7) and the key length (0 to 20,
// or 127 for a negative one), the key, then the data: 1 to 64 bytes.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 1) return 0;
  const bool decrypt = (data[0] & 0x80) != 0;
  const std::int32_t keyLength = (data[0] & 0x7F) == 0x7F ? -5 : (data[0] & 0x7F) % 21;
  const std::size_t keyBytes = static_cast<std::size_t>(std::clamp(keyLength, 0, 16));
  if (size < 1 + keyBytes) return 0;
  const auto key = Exactly(data + 1, keyBytes);
  const unsigned char* text = data + 1 + keyBytes;
  const auto length = static_cast<std::int32_t>(std::min<std::size_t>(size - 1 - keyBytes, 64));
  const std::size_t rounded = (static_cast<std::size_t>(length) + 7) & ~std::size_t{7};

  CDesCipher cipher;
  if (length == 0) {
    unsigned char untouched[8] = {1, 2, 3, 4, 5, 6, 7, 8};
    FUZZ_CHECK(!cipher.Process(untouched, untouched, 0, key.get(), keyLength, decrypt));
    FUZZ_CHECK(untouched[0] == 1 && untouched[7] == 8);
    return 0;
  }
  // The bytes past length, up to the rounded length, are taken as they stand.
  std::vector<unsigned char> padded(text, text + length);
  padded.resize(rounded, 0x5A);
  const auto in = Exactly(padded.data(), rounded);
  const auto out = std::make_unique<unsigned char[]>(rounded);
  const auto inPlace = Exactly(padded.data(), rounded);
  FUZZ_CHECK(cipher.Process(out.get(), in.get(), length, key.get(), keyLength, decrypt));
  FUZZ_CHECK(cipher.Process(inPlace.get(), inPlace.get(), length, key.get(), keyLength, decrypt));
  FUZZ_CHECK(std::equal(out.get(), out.get() + rounded, inPlace.get()));
  FUZZ_CHECK(std::equal(in.get(), in.get() + rounded, padded.begin()));

  const auto back = std::make_unique<unsigned char[]>(rounded);
  FUZZ_CHECK(cipher.Process(back.get(), out.get(), static_cast<std::int32_t>(rounded), key.get(), keyLength, !decrypt));
  FUZZ_CHECK(std::equal(back.get(), back.get() + rounded, padded.begin()));
  return 0;
}
