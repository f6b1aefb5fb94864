/*
 * Turns a key set into name=decimal text and back. Reading has three stages: the input is gathered
 * under a size cap, its lines are parsed into the fields while their line numbers are recorded,
 * and the complete set is checked. The recorded numbers let a failed check, which knows only a
 * member pointer, point at a line of the text. Each stage ends at its first error, and the set is
 * marked as holding values only when all have passed.
 */
#include "cli/KeySetFile.h"

#include <array>
#include <cerrno>
#include <cstdio>
#include <sstream>

#include "cli/DecimalText.h"
#include "cli/Messages.h"
#include "engine/MessagePieces.h"

namespace {

using Field = EccKeySetMember;
constexpr const auto& Fields = EccKeySetMembers;
constexpr std::size_t FieldCount = EccKeySetMembers.size();

constexpr long MaxFileBytes = 1L << 20;

std::string LineOf(int number, const char* name) { return "line " + std::to_string(number) + " (" + name + ")"; }

// Each value once; returns the line numbers by field.
bool ReadLines(const std::string& text, EccKeySet* keys, std::array<int, FieldCount>* lineOf, std::string* error) {
  std::istringstream lines(text);
  std::string line;
  lineOf->fill(0);
  for (int number = 1; std::getline(lines, line); ++number) {
    // Takes off the carriage return of a CR LF line end. Blank lines are then skipped but still
    // counted, so number stays the line an editor shows.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty()) continue;
    const std::size_t equals = line.find('=');
    // Without '=', equals is npos and substr takes the whole line; the test of equals below
    // refuses it even when it spells a field name.
    const std::string name = line.substr(0, equals);
    std::size_t index = 0;
    while (index < FieldCount && name != Fields[index].name) ++index;
    if (equals == std::string::npos || index == FieldCount) {
      *error = "line " + std::to_string(number) + ": expected name=decimal, the name one of Gx, Gy, k, a, b, Kx, Ky, p";
      return false;
    }
    const Field& field = Fields[index];
    // Line numbers start at 1, so 0 can stand for a field not seen yet.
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

// Finds a field by comparing member pointers. The search has no bound, so member must be one of
// those in Fields.
std::size_t IndexOf(mp_int EccKeySet::*member) {
  std::size_t index = 0;
  while (Fields[index].member != member) ++index;
  return index;
}

// Why the value failed its check, after the line that names it.
std::string Reason(KeySetCheck check, const EccKeySet& keys, const char* name, int minPrimeBits) {
  // Used only by the two checks on the width of p; the other cases ignore it.
  const std::string primeBits = "p has " + std::to_string(mp_count_bits(&keys.p)) + " bits; ";
  switch (check) {
    case KeySetCheck::PrimeTooNarrow:
      return primeBits + "at least " + std::to_string(minPrimeBits) + " (a " + std::to_string(PieceBytes) +
             "-byte piece of the message with its marker has " + std::to_string(MarkedPieceBits) +
             " bits and must stay below p)";
    case KeySetCheck::PrimeTooWide: return primeBits + "at most " + std::to_string(MaxPrimeBits);
    case KeySetCheck::NotPrime: return "p is not a prime";
    case KeySetCheck::NotBelowPrime: return std::string(name) + " must be below p";
    case KeySetCheck::PrivateKeyTooWide:
      return "k has " + std::to_string(mp_count_bits(&keys.k)) + " bits; at most " + std::to_string(MaxPrivateKeyBits);
    case KeySetCheck::PublicKeyNotKG: return "the public key is not k*G under the program's scalar multiplication";
    case KeySetCheck::Passed: break;
  }
  return {};
}

bool CheckValues(const EccKeySet& keys, const std::array<int, FieldCount>& lineOf, int minPrimeBits,
                 std::string* error) {
  const KeySetVerdict verdict = CheckKeySet(keys, minPrimeBits);
  if (verdict.check == KeySetCheck::Passed) return true;
  const std::size_t index = IndexOf(verdict.value);
  // A mismatch with k*G concerns both coordinates of the point, so that message gives two lines;
  // the other checks blame a single value.
  const std::string where = verdict.check == KeySetCheck::PublicKeyNotKG
                                ? "lines " + std::to_string(lineOf[index]) + " and " +
                                      std::to_string(lineOf[IndexOf(&EccKeySet::Ky)]) + " (Kx, Ky)"
                                : LineOf(lineOf[index], Fields[index].name);
  *error = where + ": " + Reason(verdict.check, keys, Fields[index].name, minPrimeBits);
  return false;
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
  // The value checks run only on a completely read set. After a failure keys may hold some of the
  // new values, so a caller must not use it.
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
  // The size is tested before each append, so the text can pass 1 MiB by at most one buffer. That
  // is enough for the test below to tell a file that is too large from one of exactly 1 MiB.
  while ((got = std::fread(buffer, 1, sizeof buffer, file)) > 0 && static_cast<long>(text.size()) <= MaxFileBytes) {
    text.append(buffer, got);
  }
  // Saved before fclose, which may change errno. Standard input stays open, as it was not opened
  // here.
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
