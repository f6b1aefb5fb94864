#include "cli/KeySetFile.h"

#include <array>
#include <cerrno>
#include <cstdio>
#include <sstream>

#include "cli/DecimalText.h"
#include "cli/Messages.h"
#include "engine/CurveArithmetic.h"
#include "engine/KeyGeneration.h"
#include "engine/MpInt.h"

namespace {

struct Field {
  const char* name;
  mp_int EccKeySet::*member;
};

constexpr std::size_t FieldCount = 8;
constexpr std::array<Field, FieldCount> Fields = {{
    {"Gx", &EccKeySet::Gx},
    {"Gy", &EccKeySet::Gy},
    {"k", &EccKeySet::k},
    {"a", &EccKeySet::a},
    {"b", &EccKeySet::b},
    {"Kx", &EccKeySet::Kx},
    {"Ky", &EccKeySet::Ky},
    {"p", &EccKeySet::p},
}};
enum FieldIndex { GxIndex, GyIndex, KIndex, AIndex, BIndex, KxIndex, KyIndex, PIndex };

constexpr long MaxFileBytes = 1L << 20;

std::string LineOf(int number, const char* name) { return "line " + std::to_string(number) + " (" + name + ")"; }

// Each value once; returns the line numbers by field.
bool ReadLines(const std::string& text, EccKeySet* keys, std::array<int, FieldCount>* lineOf, std::string* error) {
  std::istringstream lines(text);
  std::string line;
  lineOf->fill(0);
  for (int number = 1; std::getline(lines, line); ++number) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty()) continue;
    const std::size_t equals = line.find('=');
    const std::string name = line.substr(0, equals);
    std::size_t index = 0;
    while (index < FieldCount && name != Fields[index].name) ++index;
    if (equals == std::string::npos || index == FieldCount) {
      *error = "line " + std::to_string(number) + ": expected name=decimal, the name one of Gx, Gy, k, a, b, Kx, Ky, p";
      return false;
    }
    const Field& field = Fields[index];
    if ((*lineOf)[index] != 0) {
      *error = LineOf(number, field.name) + ": " + field.name + " is given twice, first on line " +
               std::to_string((*lineOf)[index]);
      return false;
    }
    (*lineOf)[index] = number;
    if (auto bad = ReadDecimal(field.name, line.substr(equals + 1), &(keys->*field.member))) {
      *error = LineOf(number, field.name) + ": " + *bad;
      return false;
    }
  }
  for (std::size_t i = 0; i < FieldCount; ++i) {
    if ((*lineOf)[i] == 0) {
      *error = "no line " + std::string(Fields[i].name) + "=decimal";
      return false;
    }
  }
  return true;
}

bool CheckValues(const EccKeySet& keys, const std::array<int, FieldCount>& lineOf, int minPrimeBits,
                 std::string* error) {
  const auto fail = [&](FieldIndex index, const std::string& message) {
    *error = LineOf(lineOf[index], Fields[index].name) + ": " + message;
    return false;
  };
  const int primeBits = mp_count_bits(&keys.p);
  if (primeBits < minPrimeBits) {
    return fail(PIndex, "p has " + std::to_string(primeBits) + " bits; at least " + std::to_string(minPrimeBits) +
                            " (a 20-byte piece of the message with its marker has 168 bits and must stay below p)");
  }
  if (primeBits > MaxPrimeBits) {
    return fail(PIndex, "p has " + std::to_string(primeBits) + " bits; at most " + std::to_string(MaxPrimeBits));
  }
  mp_bool prime = MP_NO;
  if (mp_prime_is_prime(&keys.p, PrimeTrials, &prime) != MP_OKAY || prime != MP_YES) {
    return fail(PIndex, "p is not a prime");
  }
  for (FieldIndex index : {GxIndex, GyIndex, AIndex, BIndex, KxIndex, KyIndex}) {
    if (mp_cmp(&(keys.*Fields[index].member), &keys.p) != MP_LT) {
      return fail(index, std::string(Fields[index].name) + " must be below p");
    }
  }
  const int keyBits = mp_count_bits(&keys.k);
  if (keyBits > MaxPrivateKeyBits) {
    return fail(KIndex, "k has " + std::to_string(keyBits) + " bits; at most " + std::to_string(MaxPrivateKeyBits));
  }
  MpInt x;
  MpInt y;
  ScalarMultiply(x.get(), y.get(), &keys.Gx, &keys.Gy, &keys.k, &keys.a, &keys.p);
  if (mp_cmp(x.get(), &keys.Kx) != MP_EQ || mp_cmp(y.get(), &keys.Ky) != MP_EQ) {
    *error = "lines " + std::to_string(lineOf[KxIndex]) + " and " + std::to_string(lineOf[KyIndex]) +
             " (Kx, Ky): the public key is not k*G under the program's scalar multiplication";
    return false;
  }
  return true;
}

}  // namespace

std::string FormatKeySet(const EccKeySet& keys) {
  std::string text;
  for (const Field& field : Fields) {
    text += std::string(field.name) + "=" + DecimalText(&(keys.*field.member)) + "\n";
  }
  return text;
}

bool ParseKeySet(const std::string& text, EccKeySet* keys, std::string* error, int minPrimeBits) {
  std::array<int, FieldCount> lineOf{};
  if (!ReadLines(text, keys, &lineOf, error) || !CheckValues(*keys, lineOf, minPrimeBits, error)) return false;
  keys->SetHasValues(true);
  return true;
}

bool ReadKeySetFile(const std::string& path, EccKeySet* keys, std::string* error, int minPrimeBits) {
  const bool standardInput = path == "-";
  FILE* file = standardInput ? stdin : std::fopen(path.c_str(), "rb");
  if (file == nullptr) {
    *error = "cannot open key set file " + QuotedPath(path) + ": " + FileReason(errno);
    return false;
  }
  std::string text;
  char buffer[4096];
  std::size_t got = 0;
  while ((got = std::fread(buffer, 1, sizeof buffer, file)) > 0 && static_cast<long>(text.size()) <= MaxFileBytes) {
    text.append(buffer, got);
  }
  const int readError = std::ferror(file) != 0 ? errno : 0;
  if (!standardInput) std::fclose(file);
  if (readError != 0) {
    *error = "cannot read key set file " + QuotedPath(path) + ": " + FileReason(readError);
    return false;
  }
  if (static_cast<long>(text.size()) > MaxFileBytes) {
    *error = "key set file " + QuotedPath(path) + " is larger than 1 MiB";
    return false;
  }
  std::string detail;
  if (!ParseKeySet(text, keys, &detail, minPrimeBits)) {
    *error = "key set file " + QuotedPath(path) + ", " + detail;
    return false;
  }
  return true;
}
