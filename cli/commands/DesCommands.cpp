// des-encrypt and des-decrypt: the two-key triple cipher over a buffer given in hex.

#include "cli/commands/DesCommands.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "cipher/DesCipher.h"
#include "cli/HexArgument.h"
#include "cli/Messages.h"
#include "engine/IntCodecs.h"

namespace {

// Bounds the buffer a --length can ask for.
constexpr std::int64_t MaxLength = 16 * 1024 * 1024;

using Bytes = std::vector<unsigned char>;

// Reads a count in 0..max; returns an error message on failure.
std::optional<std::string> ParseCount(const std::string& name, const std::string& text, std::int64_t max,
                                      std::int64_t& value) {
  // Tested first because from_chars accepts a minus sign for a signed type; a value such as -3
  // would otherwise pass the upper bound below.
  if (!text.empty() && text[0] == '-') return name + " must not be negative";
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  // from_chars stops at the first character that is not a digit, so "12a" leaves stop short of end
  // and is refused. For a number too large, stop still moves past all the digits, so a long run of
  // digits falls through to the range message.
  if (text.empty() || error == std::errc::invalid_argument || stop != end)
    return name + " must be a whole number, not " + Quoted(text);
  // On overflow from_chars leaves value unchanged, so the error code has to be looked at as well
  // as the value.
  if (error == std::errc::result_out_of_range || value > max) return name + " must be at most " + std::to_string(max);
  return std::nullopt;
}

// 16777216 is MaxLength written out, here and in the help of --length; the three have to change
// together.
constexpr char Footer[] =
    "The two-key triple cipher, block by block: encrypt with key bytes 1-8, decrypt\n"
    "with bytes 9-16, encrypt with bytes 1-8 (des-decrypt runs the inverse).\n"
    "KEYHEX and DATAHEX must each hold at least one byte: an empty key is refused\n"
    "as an empty text is. The cipher reads --key-length bytes of the key (default:\n"
    "the bytes of KEYHEX), at most 16; bytes past those of KEYHEX are zeros, so a\n"
    "--key-length above the key given reads it as zero-filled, and any key length of\n"
    "16 or more reads all 16. The data is zero-filled to --length (default: the bytes\n"
    "of DATAHEX, 1 to 16777216) rounded up to a multiple of 8 bytes, and that many\n"
    "bytes are printed in lowercase hex.\n"
    "\n"
    "Example (key \"abcdefgh\" and \"12345678\", text \"hello\"):\n"
    "  velantrix-cli des-encrypt 61626364656667683132333435363738 68656c6c6f\n"
    "  velantrix-cli des-decrypt 61626364656667683132333435363738 CIPHERHEX --length 5";

// The parser fills the strings; they stay text so that RunDes can word its own errors.
struct Options {
  std::string key;
  std::string data;
  std::string keyLength;
  std::string length;
  // Tells whether the option was given at all, which an empty string could not: an empty
  // --key-length is an error, a missing one means the default.
  const CLI::Option* keyLengthOption = nullptr;
  const CLI::Option* lengthOption = nullptr;
};

int RunDes(const std::string& command, const Options& options, bool decrypt) {
  const auto fail = [&command](const std::string& message) { return UsageError(command, message); };
  std::optional<std::int64_t> keyLength;
  std::optional<std::int64_t> length;
  if (options.keyLengthOption->count() > 0) {
    std::int64_t value = 0;
    // The bound makes the later cast to a 32-bit integer lossless.
    if (auto error = ParseCount("--key-length", options.keyLength, INT32_MAX, value)) return fail(*error);
    keyLength = value;
  }
  if (options.lengthOption->count() > 0) {
    std::int64_t value = 0;
    if (auto error = ParseCount("--length", options.length, MaxLength, value)) return fail(*error);
    length = value;
  }

  Bytes key;
  Bytes data;
  if (auto error = ParseHexArgument("KEYHEX", options.key, key)) return fail(*error);
  if (auto error = ParseHexArgument("DATAHEX", options.data, data)) return fail(*error);
  if (key.empty()) return fail("KEYHEX is empty");
  if (data.empty()) return fail("DATAHEX is empty");

  // Without --length the count is that of the data bytes, which are known to be nonempty here, so
  // a count of 0 can come from an explicit --length 0 alone.
  const std::int64_t count = length.value_or(static_cast<std::int64_t>(data.size()));
  if (count == 0) return fail("--length must be at least 1");
  // ParseCount has already bounded a given --length, so this catches long data with no --length.
  if (count > MaxLength) return fail("DATAHEX is longer than " + std::to_string(MaxLength) + " bytes");
  // Rounds up to whole 8-byte blocks by adding 7 and clearing the low three bits: 5 gives 12, then
  // 8; 8 gives 15, then 8; 9 gives 16.
  const std::size_t rounded = static_cast<std::size_t>((count + 7) & ~std::int64_t{7});

  // The cipher reads up to 16 key bytes and the whole rounded length of data.
  data.resize(std::max(data.size(), rounded), 0);
  // Taken before the key is padded: a 10-byte key without --key-length must give 10, not the 16
  // bytes of the padded buffer.
  const auto keyCount = static_cast<std::int32_t>(keyLength.value_or(static_cast<std::int64_t>(key.size())));
  key.resize(std::max<std::size_t>(key.size(), 16), 0);

  // Sized by the rounded length, not by count, because the cipher works in whole blocks.
  Bytes out(rounded, 0);
  CDesCipher cipher;
  if (!cipher.Process(out.data(), data.data(), static_cast<std::int32_t>(count), key.data(), keyCount, decrypt))
    return fail("the cipher rejected the arguments");
  // Prints whole blocks, so --length 5 still gives 8 bytes, or 16 hex digits. MaxLength keeps the
  // size within an int.
  std::printf("%s\n", BytesToHex(out.data(), static_cast<int>(out.size())).c_str());
  return ExitOk;
}

// Registers one direction of the cipher; both commands share the options, the footer and RunDes,
// and differ in the decrypt flag.
void AddDes(CLI::App& root, Commands& commands, const std::string& name, const std::string& description, bool decrypt) {
  CLI::App* command = AddCommand(root, name, description, Footer);
  // The parser writes into these fields after this function returns, so they live on the heap and
  // the lambda's copy of the pointer keeps them there.
  auto options = std::make_shared<Options>();
  command->add_option("KEYHEX", options->key, "the key bytes in hex: key 1, then key 2")->required();
  command->add_option("DATAHEX", options->data, "the data bytes in hex")->required();
  options->keyLengthOption =
      command->add_option("--key-length", options->keyLength, "key length given to the cipher")->type_name("N");
  options->lengthOption =
      command->add_option("--length", options->length, "length of data, 1 to 16777216")->type_name("N");
  commands.push_back({command, [name, options, decrypt] { return RunDes(name, *options, decrypt); }});
}

}  // namespace

void AddDesCommands(CLI::App& root, Commands& commands) {
  AddDes(root, commands, "des-encrypt", "two-key triple cipher over a buffer, encrypting", false);
  AddDes(root, commands, "des-decrypt", "two-key triple cipher over a buffer, decrypting", true);
}
