/*
 * Turns a key set into name=decimal lines and back, with one member table driving both directions.
 * Reading first collects the values as text, then checks that all are there, and only then
 * converts them to numbers.
 */
#include "lessons/KeySetLines.h"

#include <array>
#include <sstream>

namespace {

using Field = EccKeySetMember;
constexpr const auto& Fields = EccKeySetMembers;

// The size from mp_radix_size counts the terminating zero, so the text is cut at the first zero
// byte. A failure gives "0".
std::string DecimalOf(const mp_int* v) {
  int size = 0;
  if (mp_radix_size(v, 10, &size) != MP_OKAY || size <= 0) return "0";
  std::string text(static_cast<std::size_t>(size), '\0');
  if (mp_to_radix(v, text.data(), static_cast<size_t>(size), nullptr, 10) != MP_OKAY) return "0";
  text.resize(text.find('\0'));
  return text;
}

bool Digits(const std::string& text) {
  if (text.empty() || text.size() > 4000) return false;
  for (char c : text)
    if (c < '0' || c > '9') return false;
  return true;
}

}  // namespace

std::string KeySetLines(const EccKeySet& keys) {
  std::string text;
  for (const Field& field : Fields) text += std::string(field.name) + "=" + DecimalOf(&(keys.*field.member)) + "\n";
  return text;
}

bool ReadKeySetLines(const std::string& text, EccKeySet* keys) {
  std::array<std::string, Fields.size()> values;
  std::istringstream lines(text);
  std::string line;
  while (std::getline(lines, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty()) continue;
    const std::size_t equals = line.find('=');
    if (equals == std::string::npos) return false;
    std::size_t i = 0;
    while (i < Fields.size() && line.compare(0, equals, Fields[i].name) != 0) ++i;
    // Digits refuses an empty value, so a non-empty slot means the name was already seen.
    if (i == Fields.size() || !values[i].empty() || !Digits(line.substr(equals + 1))) return false;
    values[i] = line.substr(equals + 1);
  }
  for (const std::string& value : values)
    if (value.empty()) return false;
  // Parsed into a separate set, so a failed conversion leaves the caller's keys as they were.
  EccKeySet read;
  for (std::size_t i = 0; i < Fields.size(); ++i) {
    if (mp_read_radix(&(read.*Fields[i].member), values[i].c_str(), 10) != MP_OKAY) return false;
  }
  read.SetHasValues(true);
  *keys = read;
  return true;
}
