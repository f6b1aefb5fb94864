// des-encrypt and des-decrypt: the two-key triple cipher over a buffer given in hex.

#include "cli/DesCommands.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "cipher/DesCipher.h"
#include "engine/IntCodecs.h"

namespace {

// Bounds the buffer a --length can ask for.
constexpr std::int64_t MaxLength = 16 * 1024 * 1024;

using Bytes = std::vector<unsigned char>;

// Takes either case, so 'b' and 'B' both give 11. The result -1 marks a character that is no hex
// digit.
int HexDigitValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Returns an error message, or nothing when the hex was read into bytes.
std::optional<std::string> ParseHex(const std::string& name, const std::string& hex, Bytes& bytes) {
  if (hex.size() % 2 != 0) return name + " has an odd number of hex digits";
  // The bytes must start at zero because each digit is merged in with an or. The even position is
  // the high half: "4f" first makes 0x40, then 0x4f.
  bytes.assign(hex.size() / 2, 0);
  for (std::size_t i = 0; i < hex.size(); ++i) {
    const int value = HexDigitValue(hex[i]);
    if (value < 0) return name + " holds '" + std::string(1, hex[i]) + "', which is not a hex digit";
    bytes[i / 2] = static_cast<unsigned char>(bytes[i / 2] | (value << (i % 2 == 0 ? 4 : 0)));
  }
  return std::nullopt;
}

// Reads a count in 0..max; returns an error message on failure.
std::optional<std::string> ParseCount(const std::string& name, const std::string& text, std::int64_t max,
                                      std::int64_t& value) {
  // Checked by hand because from_chars accepts a minus sign for a signed type, and "-5" deserves a
  // clearer message than a range error.
  if (!text.empty() && text[0] == '-') return name + " must not be negative";
  const char* end = text.data() + text.size();
  // On overflow from_chars still moves stop past all the digits, so a number of thirty digits
  // passes the next test and is told the maximum, while "12x" leaves stop at the x and is refused
  // as no number.
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  if (text.empty() || error == std::errc::invalid_argument || stop != end)
    return name + " must be a whole number, not '" + text + "'";
  if (error == std::errc::result_out_of_range || value > max) return name + " must be at most " + std::to_string(max);
  return std::nullopt;
}

int RunDes(const std::string& command, const CliArgs& args, bool decrypt) {
  const auto fail = [&command](const std::string& message) { return UsageError(command + ": " + message); };
  std::vector<std::string> positional;
  // Optionals keep an absent option apart from a 0: --key-length 0 is passed on to the cipher, and
  // --length 0 gets its own message below. If an option is repeated, the last value counts.
  std::optional<std::int64_t> keyLength;
  std::optional<std::int64_t> length;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (arg == "--key-length" || arg == "--length") {
      if (i + 1 == args.size()) return fail(arg + " needs a value");
      const bool isKey = arg == "--key-length";
      std::int64_t value = 0;
      // The INT32_MAX bound lets the key length be narrowed to 32 bits later without loss. The
      // value is consumed here, so a following "-5" is judged as a count and not as an unknown
      // option.
      if (auto error = ParseCount(arg, args[++i], isKey ? INT32_MAX : MaxLength, value)) return fail(*error);
      (isKey ? keyLength : length) = value;
    } else if (!arg.empty() && arg[0] == '-') {
      return fail("unknown option '" + arg + "'");
    } else {
      positional.push_back(arg);
    }
  }
  if (positional.size() != 2) return fail("takes two arguments, KEYHEX and DATAHEX");

  Bytes key;
  Bytes data;
  if (auto error = ParseHex("KEYHEX", positional[0], key)) return fail(*error);
  if (auto error = ParseHex("DATAHEX", positional[1], data)) return fail(*error);

  // --length may differ from the data given: a shorter one processes just the beginning, a longer
  // one continues into zero padding.
  const std::int64_t count = length.value_or(static_cast<std::int64_t>(data.size()));
  if (count == 0) return fail(length ? "--length must be at least 1" : "DATAHEX is empty");
  if (count > MaxLength) return fail("DATAHEX is longer than " + std::to_string(MaxLength) + " bytes");
  // Rounds up to whole blocks of 8: 9 becomes 16, and 16 stays 16.
  const std::size_t rounded = static_cast<std::size_t>((count + 7) & ~std::int64_t{7});

  // The cipher reads up to 16 key bytes and the whole rounded length of data.
  data.resize(std::max(data.size(), rounded), 0);
  // Must be taken before the key is padded, or an 8-byte key would count as 16. With --key-length
  // 16 the same key is read with eight zero bytes after it. A larger length is harmless to the
  // buffer, as the cipher stops at 16.
  const auto keyCount = static_cast<std::int32_t>(keyLength.value_or(static_cast<std::int64_t>(key.size())));
  key.resize(std::max<std::size_t>(key.size(), 16), 0);

  Bytes out(rounded, 0);
  CDesCipher cipher;
  // Not expected to fail: count is at least 1 here, so the buffers are not empty and their
  // pointers not null.
  if (!cipher.Process(out.data(), data.data(), static_cast<std::int32_t>(count), key.data(), keyCount, decrypt))
    return fail("the cipher rejected the arguments");
  std::printf("%s\n", BytesToHex(out.data(), static_cast<int>(out.size())).c_str());
  return 0;
}

}  // namespace

int RunDesEncrypt(const CliArgs& args) { return RunDes("des-encrypt", args, false); }
int RunDesDecrypt(const CliArgs& args) { return RunDes("des-decrypt", args, true); }
