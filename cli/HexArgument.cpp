/*
 * Turns a hex argument into bytes, two digits to a byte, and stops at the first character that is
 * not a digit, which leaves bytes partly filled.
 */
#include "cli/HexArgument.h"

#include "cli/Messages.h"

namespace {

int HexDigitValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

std::optional<std::string> ParseHexArgument(const std::string& name, const std::string& hex,
                                            std::vector<unsigned char>& bytes) {
  // Tested before bytes is touched. An empty argument passes and gives no bytes.
  if (hex.size() % 2 != 0) return name + " has an odd number of hex digits";
  bytes.assign(hex.size() / 2, 0);
  for (std::size_t i = 0; i < hex.size(); ++i) {
    const int value = HexDigitValue(hex[i]);
    if (value < 0) {
      // The whole character, so that no lone byte of a UTF-8 sequence is printed.
      std::size_t end = i + 1;
      while (end < hex.size() && end < i + 4 && (static_cast<unsigned char>(hex[end]) & 0xc0u) == 0x80u) ++end;
      return name + " holds " + Quoted(hex.substr(i, end - i)) + ", which is not a hex digit";
    }
    // The digit at an even index is the high half: for "a7", i = 0 stores 0xa0 and i = 1 adds 7,
    // giving 0xa7.
    bytes[i / 2] = static_cast<unsigned char>(bytes[i / 2] | (value << (i % 2 == 0 ? 4 : 0)));
  }
  return std::nullopt;
}
