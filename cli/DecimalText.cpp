#include "cli/DecimalText.h"

#include <vector>

bool ParseDecimal(const std::string& text, mp_int* target) {
  if (text.empty() || text.size() > MaxDecimalDigits) return false;
  for (char c : text) {
    if (c < '0' || c > '9') return false;
  }
  return mp_read_radix(target, text.c_str(), 10) == MP_OKAY;
}

std::string DecimalText(const mp_int* v) {
  int size = 0;
  if (mp_radix_size(v, 10, &size) != MP_OKAY || size <= 0) return "0";
  std::vector<char> text(static_cast<std::size_t>(size) + 1, '\0');
  if (mp_to_radix(v, text.data(), text.size(), nullptr, 10) != MP_OKAY) return "0";
  return text.data();
}
