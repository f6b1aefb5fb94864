/*
 * Turns a text of named values into cases and converts the values when asked. The parser checks
 * names and layout but stores values as plain text along with their line numbers, so a badly
 * formed number or hex string is reported only once a test reads it, at the line where it stands.
 * The typed accessors all start from Text, and their errors go through Fail.
 */
#include "tests/support/KnownAnswerFile.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <istream>
#include <limits>

namespace {

// Counting '\r' as a space lets files with CRLF line ends read the same, as getline leaves it on
// the line.
bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r'; }

std::string Trimmed(const std::string& text) {
  std::size_t begin = 0;
  std::size_t end = text.size();
  while (begin < end && IsSpace(text[begin])) ++begin;
  while (end > begin && IsSpace(text[end - 1])) --end;
  return text.substr(begin, end - begin);
}

bool IsNameChar(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

[[noreturn]] void FailAt(const std::string& file, int line, const std::string& what) {
  throw KnownAnswerError(file + ":" + std::to_string(line) + ": " + what);
}

}  // namespace

std::string KnownAnswerCase::Where() const { return m_file + ":" + std::to_string(m_line); }

// A repeated name leaves the first value in place. Both maps gain the name together, so Fail can
// find the line of any stored value.
bool KnownAnswerCase::Add(const std::string& name, std::string value, int line) {
  if (m_values.count(name) != 0) return false;
  m_values.emplace(name, std::move(value));
  m_lines.emplace(name, line);
  return true;
}

// A name the case lacks has no line of its own, so the error points to the case's first line.
void KnownAnswerCase::Fail(const std::string& name, const std::string& what) const {
  const auto it = m_lines.find(name);
  FailAt(m_file, it != m_lines.end() ? it->second : m_line, name + ": " + what);
}

const std::string& KnownAnswerCase::Text(const std::string& name) const {
  const auto it = m_values.find(name);
  if (it == m_values.end()) Fail(name, "not in this case");
  return it->second;
}

std::vector<unsigned char> KnownAnswerCase::Bytes(const std::string& name) const {
  const std::string& text = Text(name);
  // HexToBytes knows nothing of files; its error is caught here and rethrown with the file, line
  // and name.
  try {
    return HexToBytes(text);
  } catch (const std::invalid_argument& e) {
    Fail(name, e.what());
  }
}

long long KnownAnswerCase::Integer(const std::string& name) const {
  const std::string& text = Text(name);
  // Empty text and a lone '-' both give first == size and are refused; all_of alone would accept
  // their empty range. The digit check also stops a leading '+' or space, which strtoll would
  // take.
  const std::size_t first = !text.empty() && text[0] == '-' ? 1 : 0;
  if (first == text.size() || !std::all_of(text.begin() + static_cast<std::ptrdiff_t>(first), text.end(),
                                           [](char c) { return c >= '0' && c <= '9'; }))
    Fail(name, "not a decimal integer: '" + text + "'");
  // strtoll leaves errno alone on success, so an old ERANGE would otherwise look like a failure
  // here.
  errno = 0;
  const long long value = std::strtoll(text.c_str(), nullptr, 10);
  if (errno == ERANGE) Fail(name, "out of range: " + text);
  return value;
}

std::int32_t KnownAnswerCase::Int32(const std::string& name) const {
  // The wider type holds 2147483648 exactly, so it can be refused before the cast would change it.
  const long long value = Integer(name);
  if (value < std::numeric_limits<std::int32_t>::min() || value > std::numeric_limits<std::int32_t>::max())
    Fail(name, "out of range: " + Text(name));
  return static_cast<std::int32_t>(value);
}

bool KnownAnswerCase::Flag(const std::string& name) const {
  const std::string& text = Text(name);
  if (text != "0" && text != "1") Fail(name, "not 0 or 1: '" + text + "'");
  return text == "1";
}

std::vector<KnownAnswerCase> ParseKnownAnswers(std::istream& text, const std::string& file,
                                               const std::vector<std::string>& names) {
  std::vector<KnownAnswerCase> cases;
  bool open = false;
  // Runs at each blank line and once at the end. With no case open it does nothing, so a run of
  // blank lines makes no empty cases.
  const auto closeCase = [&] {
    if (!open) return;
    open = false;
    const KnownAnswerCase& done = cases.back();
    for (const std::string& name : names)
      if (done.Values().count(name) == 0) throw KnownAnswerError(done.Where() + ": the case has no " + name);
  };

  std::string raw;
  int lineNumber = 0;
  while (std::getline(text, raw)) {
    ++lineNumber;
    const std::string line = Trimmed(raw);
    if (line.empty()) {
      closeCase();
      continue;
    }
    // A comment doesn't close the open case, so it may stand inside a block.
    if (line[0] == '#') continue;

    // Only the first '=' separates; later ones belong to the value, as in "Label = first, with =
    // inside".
    const std::size_t equals = line.find('=');
    if (equals == std::string::npos) FailAt(file, lineNumber, "expected 'Name = value': " + line);
    const std::string name = Trimmed(line.substr(0, equals));
    if (name.empty() || !std::all_of(name.begin(), name.end(), IsNameChar))
      FailAt(file, lineNumber, "expected 'Name = value': " + line);
    if (std::find(names.begin(), names.end(), name) == names.end()) FailAt(file, lineNumber, "unknown name " + name);

    if (!open) {
      // The case begins at its first accepted line, so comments above it don't affect Where.
      cases.emplace_back(file, lineNumber);
      open = true;
    }
    if (!cases.back().Add(name, Trimmed(line.substr(equals + 1)), lineNumber))
      FailAt(file, lineNumber, name + " given twice in one case");
  }
  // getline ends the loop on a read error as well as at the end of the text; without this test a
  // partly read file could pass as complete.
  if (text.bad()) FailAt(file, lineNumber, "read error");
  // The last block may end with the text and no blank line.
  closeCase();
  return cases;
}

std::vector<KnownAnswerCase> ReadKnownAnswerFile(const std::string& path, const std::vector<std::string>& names) {
  std::ifstream file(path, std::ios::binary);
  if (!file) throw KnownAnswerError(path + ": cannot open");
  return ParseKnownAnswers(file, path, names);
}

std::vector<unsigned char> HexToBytes(const std::string& hex) {
  // An even length also keeps hex[i + 1] within the string in the loop.
  if (hex.size() % 2 != 0) throw std::invalid_argument("odd number of hex digits");
  std::vector<unsigned char> bytes;
  bytes.reserve(hex.size() / 2);
  for (std::size_t i = 0; i < hex.size(); i += 2) {
    const int high = HexDigit(hex[i]);
    const int low = HexDigit(hex[i + 1]);
    if (high < 0 || low < 0) throw std::invalid_argument("not a hex digit in '" + hex.substr(i, 2) + "'");
    // "7A" gives 7 << 4 | 10, which is 0x7A.
    bytes.push_back(static_cast<unsigned char>(high << 4 | low));
  }
  return bytes;
}

std::string BytesToLowerHex(const unsigned char* bytes, std::size_t count) {
  static constexpr char HexDigits[] = "0123456789abcdef";
  std::string hex;
  hex.reserve(count * 2);
  for (std::size_t i = 0; i < count; ++i) {
    // The high half comes first: 0xA0 gives 'a' and then '0'.
    hex += HexDigits[bytes[i] >> 4];
    hex += HexDigits[bytes[i] & 0x0F];
  }
  return hex;
}
