/*
 * Makes text fit for a message: names are quoted, escaped and capped in length, and errno values
 * become short phrases. Both quoting functions share one scan that moves by whole UTF-8 sequences,
 * so a cut does not split a character and the total is counted in characters.
 */
#include "cli/Messages.h"

#include <cctype>
#include <cerrno>
#include <cstring>

namespace {

// The length of the UTF-8 sequence at text[at], 0 when it is not one.
std::size_t SequenceLength(const std::string& text, std::size_t at) {
  const auto byte = [&text](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char lead = byte(at);
  std::size_t length = 0;
  unsigned min = 0;
  unsigned value = 0;
  // 0xc0 and 0xc1 could only begin overlong forms, and 0xf5 upwards would pass 0x10ffff, so none
  // of them counts as a lead byte.
  if (lead >= 0xc2 && lead <= 0xdf) {
    length = 2, min = 0x80, value = lead & 0x1fu;
  } else if (lead >= 0xe0 && lead <= 0xef) {
    length = 3, min = 0x800, value = lead & 0x0fu;
  } else if (lead >= 0xf0 && lead <= 0xf4) {
    length = 4, min = 0x10000, value = lead & 0x07u;
  } else {
    return 0;
  }
  // Must come before the loop, which would otherwise index past a sequence cut off by the end of
  // the text.
  if (at + length > text.size()) return 0;
  for (std::size_t i = 1; i < length; ++i) {
    if ((byte(at + i) & 0xc0u) != 0x80u) return 0;
    // Each following byte adds six bits: c3 a9 starts with 3 and becomes 3 * 64 + 0x29 = 0xe9.
    value = (value << 6) | (byte(at + i) & 0x3fu);
  }
  // min refuses a value written in more bytes than it needs, such as e0 80 80; the range from
  // 0xd800 holds surrogates, which UTF-8 does not allow.
  if (value < min || value > 0x10ffff || (value >= 0xd800 && value <= 0xdfff)) return 0;
  return length;
}

// At most shown characters of text, escaped, in single quotes.
std::string QuotedShort(const std::string& text, std::size_t shown) {
  std::string out = "'";
  std::size_t characters = 0;
  std::size_t total = 0;
  bool cut = false;
  // The scan goes on after the cut so that total covers the whole text. A byte outside a valid
  // sequence counts as one character.
  for (std::size_t at = 0; at < text.size(); ++total) {
    const unsigned char c = static_cast<unsigned char>(text[at]);
    const std::size_t length = c >= 0x80 ? SequenceLength(text, at) : 1;
    if (characters < shown) {
      if (length == 0 || c < 0x20 || c == 0x7f) {
        static const char Digits[] = "0123456789abcdef";
        out += "\\x";
        out += Digits[c >> 4];
        out += Digits[c & 0xf];
      } else {
        out.append(text, at, length);
      }
      ++characters;
    } else {
      cut = true;
    }
    at += length == 0 ? 1 : length;
  }
  if (!cut) return out + "'";
  return out + "...' (" + std::to_string(total) + " characters)";
}

}  // namespace

std::string Quoted(const std::string& text) { return QuotedShort(text, 40); }

std::string QuotedPath(const std::string& path) { return QuotedShort(path, 200); }

std::string FileReason(int error) {
  switch (error) {
    case 0: return "unknown error";
    case ENOENT: return "no such file";
    case EISDIR: return "is a directory";
    case ENOTDIR: return "a part of the path is not a directory";
    case EACCES:
    case EPERM: return "permission denied";
    case ENOSPC: return "disk full";
    case EDQUOT: return "disk quota exceeded";
    case EROFS: return "read-only file system";
    case EEXIST: return "the file exists";
    case EFBIG: return "file too large";
    case EIO: return "input/output error";
    default: break;
  }
  std::string text = std::strerror(error);
  if (!text.empty()) text[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(text[0])));
  return text;
}
