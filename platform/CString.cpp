/*
 * Slices, searches, formats and loads the byte string. Positions and counts are in bytes, so a cut
 * can fall inside a double-byte character. Slices clamp what lies out of range, and searches give
 * -1 when nothing is found.
 */
#include "platform/CString.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "platform/Resources.h"

CString CString::Left(int count) const {
  if (count <= 0) return CString();
  return CString(m_bytes.substr(0, static_cast<std::size_t>(count)));
}

CString CString::Right(int count) const {
  if (count <= 0) return CString();
  // Right(5) of a 3-byte text gives all 3 bytes; without the minimum the subtraction below would
  // wrap around.
  const std::size_t n = std::min(m_bytes.size(), static_cast<std::size_t>(count));
  return CString(m_bytes.substr(m_bytes.size() - n));
}

CString CString::Mid(int first, int count) const {
  if (first < 0) first = 0;
  // Tested here because substr throws when the start lies past the end.
  if (static_cast<std::size_t>(first) >= m_bytes.size()) return CString();
  if (count < 0) return CString(m_bytes.substr(static_cast<std::size_t>(first)));
  return CString(m_bytes.substr(static_cast<std::size_t>(first), static_cast<std::size_t>(count)));
}

int CString::Find(const char* text, int start) const {
  if (!text || start < 0) return -1;
  const std::size_t at = m_bytes.find(text, static_cast<std::size_t>(start));
  return at == std::string::npos ? -1 : static_cast<int>(at);
}

int CString::Find(char ch, int start) const {
  if (start < 0) return -1;
  const std::size_t at = m_bytes.find(ch, static_cast<std::size_t>(start));
  return at == std::string::npos ? -1 : static_cast<int>(at);
}

char* CString::GetBuffer(int minLength) {
  // Only grows the text, and GetLength reports the larger size until ReleaseBuffer cuts it back.
  if (minLength > GetLength()) m_bytes.resize(static_cast<std::size_t>(minLength));
  return m_bytes.data();
}

void CString::ReleaseBuffer(int newLength) {
  if (newLength < 0) newLength = static_cast<int>(std::strlen(m_bytes.c_str()));
  m_bytes.resize(static_cast<std::size_t>(newLength));
}

void CString::FormatRaw(const char* format, ...) {
  va_list args;
  va_start(args, format);
  va_list copy;
  // The measuring pass uses up its argument list, so it gets a copy and the real pass keeps args.
  va_copy(copy, args);
  const int n = std::vsnprintf(nullptr, 0, format, copy);
  va_end(copy);
  if (n < 0) {
    m_bytes.clear();
  } else {
    // The count leaves out the terminator: for "abc" n is 3, the buffer 4 bytes, and the text is
    // then cut back to 3.
    std::string out(static_cast<std::size_t>(n) + 1, '\0');
    std::vsnprintf(out.data(), out.size(), format, args);
    out.resize(static_cast<std::size_t>(n));
    // Replaced only now, so an argument may point into this string's own text.
    m_bytes = std::move(out);
  }
  va_end(args);
}

BOOL CString::LoadString(UINT id) {
  const char* text = FindString(id);
  m_bytes = text ? text : "";
  return text ? TRUE : FALSE;
}
