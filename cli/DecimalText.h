#pragma once
// Decimal text of the command line and of key set files.

#include <optional>
#include <string>

#include <tommath.h>

// Longest decimal accepted, far above any value the engine works with.
constexpr std::size_t MaxDecimalDigits = 4096;

// Parses a non-negative decimal integer (digits only, at most
// MaxDecimalDigits) into target. On failure returns the message, which names
// the value by name and does not echo a long text: "K has 5000 digits; at
// most 4096".
std::optional<std::string> ReadDecimal(const std::string& name, const std::string& text, mp_int* target);

std::string DecimalText(const mp_int* v);
