#pragma once
// Decimal text of the command line and of key set files.

#include <string>

#include <tommath.h>

// Longest decimal accepted, far above any value the engine works with.
constexpr std::size_t MaxDecimalDigits = 4096;

// Parses a non-negative decimal integer (digits only). False when the text is
// empty, holds anything else or is longer than MaxDecimalDigits.
bool ParseDecimal(const std::string& text, mp_int* target);

std::string DecimalText(const mp_int* v);
