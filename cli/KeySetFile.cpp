#include "cli/KeySetFile.h"

#include <cstdio>
#include <sstream>

#include "cli/DecimalText.h"

namespace {

struct Field {
  const char* name;
  mp_int EccKeySet::*member;
};

constexpr Field Fields[] = {
    {"Gx", &EccKeySet::Gx}, {"Gy", &EccKeySet::Gy}, {"k", &EccKeySet::k},   {"a", &EccKeySet::a},
    {"b", &EccKeySet::b},   {"Kx", &EccKeySet::Kx}, {"Ky", &EccKeySet::Ky}, {"p", &EccKeySet::p},
};

constexpr long MaxFileBytes = 1L << 20;

}  // namespace

std::string FormatKeySet(const EccKeySet& keys) {
  std::string text;
  for (const Field& field : Fields) {
    text += std::string(field.name) + "=" + DecimalText(&(keys.*field.member)) + "\n";
  }
  return text;
}

bool ParseKeySet(const std::string& text, EccKeySet* keys, std::string* error) {
  std::istringstream lines(text);
  std::string line;
  int number = 0;
  for (const Field& field : Fields) {
    ++number;
    if (!std::getline(lines, line)) {
      *error = "line " + std::to_string(number) + ": missing, expected " + field.name + "=decimal";
      return false;
    }
    if (!line.empty() && line.back() == '\r') line.pop_back();
    const std::string prefix = std::string(field.name) + "=";
    if (line.compare(0, prefix.size(), prefix) != 0 ||
        !ParseDecimal(line.substr(prefix.size()), &(keys->*field.member))) {
      *error = "line " + std::to_string(number) + ": expected " + field.name + "=decimal";
      return false;
    }
  }
  while (std::getline(lines, line)) {
    if (!line.empty() && line != "\r") {
      *error = "line " + std::to_string(number + 1) + ": unexpected text after p";
      return false;
    }
  }
  if (mp_cmp_d(&keys->p, 2u) == MP_LT) {
    *error = "p must be greater than 1";
    return false;
  }
  keys->SetHasValues(true);
  return true;
}

bool ReadKeySetFile(const std::string& path, EccKeySet* keys, std::string* error) {
  FILE* file = std::fopen(path.c_str(), "rb");
  if (file == nullptr) {
    *error = "cannot open key set file '" + path + "'";
    return false;
  }
  std::string text;
  char buffer[4096];
  std::size_t got = 0;
  while ((got = std::fread(buffer, 1, sizeof buffer, file)) > 0 && static_cast<long>(text.size()) <= MaxFileBytes) {
    text.append(buffer, got);
  }
  const bool readError = std::ferror(file) != 0;
  std::fclose(file);
  if (readError) {
    *error = "cannot read key set file '" + path + "'";
    return false;
  }
  if (static_cast<long>(text.size()) > MaxFileBytes) {
    *error = "key set file '" + path + "' is too large";
    return false;
  }
  std::string detail;
  if (!ParseKeySet(text, keys, &detail)) {
    *error = "malformed key set file '" + path + "': " + detail;
    return false;
  }
  return true;
}
