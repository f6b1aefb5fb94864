/*
 * Reads and writes libtommath integers as decimal text, checking the text before the library sees
 * it.
 */
#include "cli/DecimalText.h"

#include <algorithm>

#include "cli/Messages.h"
#include "teaching/Values.h"

std::optional<std::string> ReadDecimal(const std::string& name, const std::string& text, mp_int* target) {
  // The empty test is needed because all_of holds for no characters; the digit test also keeps out
  // the minus sign mp_read_radix would accept.
  const bool digits =
      !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
  if (!digits) return name + " is not a non-negative decimal integer: " + Quoted(text);
  if (text.size() > MaxDecimalDigits) {
    return name + " has " + std::to_string(text.size()) + " digits; at most " + std::to_string(MaxDecimalDigits);
  }
  if (mp_read_radix(target, text.c_str(), 10) != MP_OKAY) return name + " could not be read";
  return std::nullopt;
}

std::string DecimalText(const mp_int* v) { return Decimal(v); }
