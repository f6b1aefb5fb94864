/*
 * Turns a JSON file of known answers into DesVector records. The text is read whole, JsonReader
 * parses it by recursive descent into a tree of JsonValue, and LoadDesVectors then picks typed
 * members out of each case. The reader accepts just the part of JSON this format needs and stops
 * with an exception at the first thing it does not know, so a bad file yields no partial list.
 * Byte strings travel as hex, with HexToBytes and BytesToLowerHex converting each way.
 */
#include "DesVectorFile.h"

#include <cctype>
#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>
#include <utility>

namespace {

// The values this format uses: strings, integers, booleans, arrays, objects.
struct JsonValue {
  // Tells which of the fields below carries the value; the others keep their defaults. String is
  // the default, so the string branch of ReadValue leaves it alone.
  enum class Kind { String, Integer, Boolean, Array, Object } kind = Kind::String;
  std::string text;
  long long integer = 0;
  bool boolean = false;
  std::vector<JsonValue> items;
  std::map<std::string, JsonValue> members;
};

// Holds the text and one position that all read methods advance. Each method starts at the current
// position and leaves it just behind what it consumed.
class JsonReader {
public:
  explicit JsonReader(std::string text) : m_text(std::move(text)) {}

  JsonValue ReadDocument() {
    JsonValue value = ReadValue();
    SkipSpace();
    // Trailing white space is accepted, but a second value or stray text is an error.
    if (m_pos != m_text.size()) Fail("text after the document");
    return value;
  }

private:
  // Marked noreturn because callers carry on as if the check had passed, for example reading
  // m_text[m_pos] right after the end test.
  [[noreturn]] void Fail(const std::string& what) const {
    throw std::runtime_error("JSON: " + what + " at offset " + std::to_string(m_pos));
  }

  void SkipSpace() {
    while (m_pos < m_text.size() && std::isspace(static_cast<unsigned char>(m_text[m_pos]))) ++m_pos;
  }

  // Skips white space but does not consume the character, so m_pos stands on the returned one
  // afterwards.
  char Peek() {
    SkipSpace();
    if (m_pos == m_text.size()) Fail("unexpected end");
    return m_text[m_pos];
  }

  void Expect(char c) {
    if (Peek() != c) Fail(std::string("expected '") + c + "'");
    ++m_pos;
  }

  // Compares at m_pos without skipping space and moves on just on a match. ReadValue calls Peek
  // first, which puts m_pos on a character of the text.
  bool ReadWord(const char* word) {
    const std::string w(word);
    if (m_text.compare(m_pos, w.size(), w) != 0) return false;
    m_pos += w.size();
    return true;
  }

  std::string ReadString() {
    Expect('"');
    std::string s;
    // Reads the characters directly rather than through Peek, because spaces inside a string
    // belong to it.
    while (m_pos < m_text.size() && m_text[m_pos] != '"') {
      char c = m_text[m_pos++];
      if (c == '\\') {
        if (m_pos == m_text.size()) Fail("unfinished escape");
        c = m_text[m_pos++];
        if (c == 'n') c = '\n';
        else if (c == 't') c = '\t';
        else if (c != '"' && c != '\\' && c != '/') Fail("unsupported escape");
      }
      s += c;
    }
    // The loop ends at a closing quote or at the end of the text; only the quote may be stepped
    // over.
    if (m_pos == m_text.size()) Fail("unfinished string");
    ++m_pos;
    return s;
  }

  JsonValue ReadValue() {
    JsonValue value;
    const char c = Peek();
    if (c == '"') {
      value.text = ReadString();
    } else if (c == '{') {
      value.kind = JsonValue::Kind::Object;
      ++m_pos;
      // An empty object is handled apart because the loop below demands a name first. For the same
      // reason a comma before the closing brace is refused.
      if (Peek() == '}') {
        ++m_pos;
        return value;
      }
      for (;;) {
        std::string name = ReadString();
        Expect(':');
        // If a name occurs twice, the later value replaces the earlier one.
        value.members[name] = ReadValue();
        if (Peek() != ',') break;
        ++m_pos;
      }
      Expect('}');
    } else if (c == '[') {
      value.kind = JsonValue::Kind::Array;
      ++m_pos;
      if (Peek() == ']') {
        ++m_pos;
        return value;
      }
      for (;;) {
        value.items.push_back(ReadValue());
        if (Peek() != ',') break;
        ++m_pos;
      }
      Expect(']');
    } else if (ReadWord("true")) {
      value.kind = JsonValue::Kind::Boolean;
      value.boolean = true;
    } else if (ReadWord("false")) {
      value.kind = JsonValue::Kind::Boolean;
    } else if (c == '-' || std::isdigit(static_cast<unsigned char>(c))) {
      value.kind = JsonValue::Kind::Integer;
      std::size_t used = 0;
      // The window of 24 characters is wider than any 64-bit integer with its sign, which takes at
      // most 20. In "12," two characters are used and m_pos stops at the comma; in "1.5" it stops
      // at the point, which the caller then refuses.
      value.integer = std::stoll(m_text.substr(m_pos, 24), &used);
      m_pos += used;
    } else {
      Fail("unexpected character");
    }
    return value;
  }

  std::string m_text;
  std::size_t m_pos = 0;
};

// Returns a reference into object, so the object must outlive its use. A member of the wrong kind
// is treated like a missing one, which spares callers from reading a default field.
const JsonValue& Member(const JsonValue& object, const std::string& name, JsonValue::Kind kind) {
  const auto it = object.members.find(name);
  if (it == object.members.end() || it->second.kind != kind)
    throw std::runtime_error("JSON: missing or mistyped member \"" + name + "\"");
  return it->second;
}

std::int32_t Int32Member(const JsonValue& object, const std::string& name) {
  const long long value = Member(object, name, JsonValue::Kind::Integer).integer;
  // Checked while still 64 bits wide, since the cast would otherwise change the value silently.
  if (value < INT32_MIN || value > INT32_MAX) throw std::runtime_error("JSON: \"" + name + "\" out of range");
  return static_cast<std::int32_t>(value);
}

}  // namespace

std::vector<DesVector> LoadDesVectors(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) throw std::runtime_error("cannot open " + path);
  std::ostringstream text;
  text << file.rdbuf();

  const JsonValue document = JsonReader(text.str()).ReadDocument();
  // The kind is tested before Member looks anything up, so a top-level array is reported as such
  // and not as a missing "cases".
  if (document.kind != JsonValue::Kind::Object) throw std::runtime_error("JSON: the document is not an object");
  std::vector<DesVector> vectors;
  for (const JsonValue& item : Member(document, "cases", JsonValue::Kind::Array).items) {
    if (item.kind != JsonValue::Kind::Object) throw std::runtime_error("JSON: a case is not an object");
    DesVector v;
    v.label = Member(item, "label", JsonValue::Kind::String).text;
    v.key = HexToBytes(Member(item, "key", JsonValue::Kind::String).text);
    v.keyLength = Int32Member(item, "keyLength");
    v.length = Int32Member(item, "length");
    v.decrypt = Member(item, "decrypt", JsonValue::Kind::Boolean).boolean;
    v.input = HexToBytes(Member(item, "input", JsonValue::Kind::String).text);
    v.output = HexToBytes(Member(item, "output", JsonValue::Kind::String).text);
    vectors.push_back(std::move(v));
  }
  return vectors;
}

std::vector<unsigned char> HexToBytes(const std::string& hex) {
  // An even count guarantees that each pair below has two characters. An empty string passes and
  // gives no bytes.
  if (hex.size() % 2 != 0) throw std::runtime_error("odd hex: " + hex);
  std::vector<unsigned char> bytes;
  for (std::size_t i = 0; i < hex.size(); i += 2) {
    const std::string pair = hex.substr(i, 2);
    // Both digits are checked first because std::stoul is more lenient: it would take "+5" or " 5"
    // as 5 and stop at the g of "4g".
    if (!std::isxdigit(static_cast<unsigned char>(pair[0])) || !std::isxdigit(static_cast<unsigned char>(pair[1])))
      throw std::runtime_error("bad hex: " + pair);
    bytes.push_back(static_cast<unsigned char>(std::stoul(pair, nullptr, 16)));
  }
  return bytes;
}

std::string BytesToLowerHex(const unsigned char* bytes, std::size_t count) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string hex;
  for (std::size_t i = 0; i < count; ++i) {
    // High half first, so 0x4F becomes "4f". With a count of 0 the pointer is never read.
    hex += kDigits[bytes[i] >> 4];
    hex += kDigits[bytes[i] & 0x0F];
  }
  return hex;
}
