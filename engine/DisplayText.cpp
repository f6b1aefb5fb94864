/*
 * Turns an integer into display text by way of its decimal digits: DisplayDigits packs them two to
 * a byte with HexToBytes, and BytesToHex spells the bytes out again. A last unpaired digit is
 * lost, so 12345 shows as 1234 and a single digit as an empty string. A library failure also gives
 * an empty string.
 */
#include <cstring>
#include <vector>

#include "engine/IntCodecs.h"

namespace {

unsigned HexValue(char c) {
  if (c >= '0' && c <= '9') return static_cast<unsigned>(c - '0');
  if (c >= 'a' && c <= 'f') return static_cast<unsigned>(c - 'a' + 10);
  if (c >= 'A' && c <= 'F') return static_cast<unsigned>(c - 'A' + 10);
  // Other characters yield their own code rather than an error, so the minus sign (0x2D) of -12
  // packs with the 1 to 0xD1 and shows as d1.
  return static_cast<unsigned char>(c);
}

}  // namespace

void HexToBytes(const char* text, unsigned char* out, int n) {
  for (int i = 0; i < n; ++i) {
    const unsigned high = HexValue(text[2 * i]);
    const unsigned low = HexValue(text[2 * i + 1]);
    out[i] = static_cast<unsigned char>(((high << 4) & 0xFFu) | low);
  }
}

std::string BytesToHex(const unsigned char* bytes, int n) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string text;
  if (n <= 0) return text;
  text.reserve(2 * static_cast<std::size_t>(n));
  for (int i = 0; i < n; ++i) {
    text.push_back(kDigits[bytes[i] >> 4]);
    text.push_back(kDigits[bytes[i] & 0x0F]);
  }
  return text;
}

std::string DisplayDigits(const mp_int* v) {
  int size = 0;
  if (mp_radix_size(v, 10, &size) != MP_OKAY || size <= 0) return {};
  std::vector<char> decimal(static_cast<std::size_t>(size) + 1, '\0');
  if (mp_to_radix(v, decimal.data(), decimal.size(), nullptr, 10) != MP_OKAY) return {};
  const int pairs = static_cast<int>(std::strlen(decimal.data()) / 2);
  std::vector<unsigned char> packed(static_cast<std::size_t>(pairs) + 1, 0);
  HexToBytes(decimal.data(), packed.data(), pairs);
  return BytesToHex(packed.data(), pairs);
}
