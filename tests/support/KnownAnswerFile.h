#pragma once
// Reads known-answer files: cases of `Name = value` lines, one case per block
// of lines, blocks separated by blank lines, `#` starting a comment line.
// Names and values are trimmed; a value runs to the end of its line. Every
// error names the file and the line it is about.

#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <map>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

// "file:line: what".
class KnownAnswerError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class KnownAnswerCase {
 public:
  KnownAnswerCase(std::string file, int line) : m_file(std::move(file)), m_line(line) {}

  // "file:line" of the case's first line.
  std::string Where() const;
  const std::map<std::string, std::string>& Values() const { return m_values; }

  // The value as written; throws KnownAnswerError when the case has no such name.
  const std::string& Text(const std::string& name) const;
  // Hex digits of either case, two per byte; none is an empty vector.
  std::vector<unsigned char> Bytes(const std::string& name) const;
  // Decimal, with an optional '-', within the range of the result.
  long long Integer(const std::string& name) const;
  std::int32_t Int32(const std::string& name) const;
  // 0 or 1.
  bool Flag(const std::string& name) const;

 private:
  friend std::vector<KnownAnswerCase> ParseKnownAnswers(std::istream&, const std::string&,
                                                        const std::vector<std::string>&);
  // False when the case already has the name.
  bool Add(const std::string& name, std::string value, int line);
  [[noreturn]] void Fail(const std::string& name, const std::string& what) const;

  std::string m_file;
  int m_line;
  std::map<std::string, std::string> m_values;
  std::map<std::string, int> m_lines;
};

// Each case must hold every one of names and nothing else. `file` names the
// text in errors. Throws KnownAnswerError on a malformed line, a name that is
// not one of names or given twice, or a case without one of them.
std::vector<KnownAnswerCase> ParseKnownAnswers(std::istream& text, const std::string& file,
                                               const std::vector<std::string>& names);
// As ParseKnownAnswers; also throws KnownAnswerError when the file does not open.
std::vector<KnownAnswerCase> ReadKnownAnswerFile(const std::string& path, const std::vector<std::string>& names);

// Throws std::invalid_argument on an odd count or a character that is not a hex digit.
std::vector<unsigned char> HexToBytes(const std::string& hex);
std::string BytesToLowerHex(const unsigned char* bytes, std::size_t count);
