/*
 * Keeps its text in one std::string and converts implicitly to and from C strings, so it can be
 * passed where an LPCTSTR is wanted. A null C string counts as empty when assigned, appended or
 * compared. Format sends each argument through Pass before the C variadic FormatRaw sees it.
 */
#pragma once
// Text of the dialogs: bytes of code page 936. GetLength counts bytes, so a
// double-byte character counts two.

#include <string>
#include <string_view>
#include <type_traits>

#include "platform/WinTypes.h"

class CString {
 public:
  CString() = default;
  CString(const char* text) : m_bytes(text ? text : "") {}
  // Takes exactly length bytes, zero bytes included, so the source needs no terminator.
  CString(const char* bytes, int length) : m_bytes(bytes, static_cast<std::size_t>(length)) {}
  // CString('-', 3) gives "---".
  CString(char ch, int repeat = 1) : m_bytes(static_cast<std::size_t>(repeat), ch) {}
  explicit CString(std::string bytes) : m_bytes(std::move(bytes)) {}
  explicit CString(std::string_view bytes) : m_bytes(bytes) {}

  int GetLength() const { return static_cast<int>(m_bytes.size()); }
  bool IsEmpty() const { return m_bytes.empty(); }
  void Empty() { m_bytes.clear(); }

  // The pointer belongs to this object and goes stale when the text changes or the object ends.
  operator LPCTSTR() const { return m_bytes.c_str(); }
  LPCTSTR GetString() const { return m_bytes.c_str(); }
  const std::string& Bytes() const { return m_bytes; }
  std::string_view View() const { return m_bytes; }

  // An index outside the text throws std::out_of_range; a negative one does too, as it turns into
  // a huge unsigned value. The terminator's position also counts as outside.
  char GetAt(int index) const { return m_bytes.at(static_cast<std::size_t>(index)); }
  char operator[](int index) const { return GetAt(index); }

  CString& operator=(const char* text) {
    m_bytes = text ? text : "";
    return *this;
  }
  CString& operator+=(const CString& other) {
    m_bytes += other.m_bytes;
    return *this;
  }
  CString& operator+=(const char* text) {
    if (text) m_bytes += text;
    return *this;
  }
  CString& operator+=(char ch) {
    m_bytes += ch;
    return *this;
  }

  CString Left(int count) const;
  CString Right(int count) const;
  CString Mid(int first, int count = -1) const;
  int Find(const char* text, int start = 0) const;
  int Find(char ch, int start = 0) const;

  // Room for at least minLength bytes plus a terminator; ReleaseBuffer(-1)
  // then takes the text up to its first zero byte.
  char* GetBuffer(int minLength);
  // A length of zero or more is taken as given, and zero bytes fill what goes beyond the present
  // size.
  void ReleaseBuffer(int newLength = -1);

  // printf-style; CString arguments may be passed directly for %s.
  template <class... Args>
  void Format(const char* format, const Args&... args) {
    FormatRaw(format, Pass(args)...);
  }

  // Loads string resource id; an absent string loads empty and returns FALSE.
  BOOL LoadString(UINT id);

 private:
  // For a CString this overload is preferred to the template, so %s receives a pointer to the text
  // and not an object. The pointer stays valid during Format because the argument is held by
  // reference.
  static const char* Pass(const CString& s) { return s.GetString(); }
  template <class T>
  static const T& Pass(const T& v) {
    // Passing a std::string, for example, stops the build here instead of reaching the variadic
    // call.
    static_assert(!std::is_class_v<T>, "only CString, pointers and numbers can be formatted");
    return v;
  }
  void FormatRaw(const char* format, ...);

  std::string m_bytes;
};

inline CString operator+(const CString& a, const CString& b) {
  CString r(a);
  r += b;
  return r;
}
inline CString operator+(const CString& a, const char* b) {
  CString r(a);
  r += b;
  return r;
}
inline CString operator+(const char* a, const CString& b) {
  CString r(a);
  r += b;
  return r;
}
inline CString operator+(const CString& a, char b) {
  CString r(a);
  r += b;
  return r;
}
inline bool operator==(const CString& a, const CString& b) { return a.Bytes() == b.Bytes(); }
// A null pointer equals an empty string.
inline bool operator==(const CString& a, const char* b) { return a.Bytes() == (b ? b : ""); }
inline bool operator==(const char* a, const CString& b) { return b == a; }
inline bool operator!=(const CString& a, const CString& b) { return !(a == b); }
inline bool operator!=(const CString& a, const char* b) { return !(a == b); }
inline bool operator!=(const char* a, const CString& b) { return !(b == a); }
// Orders by byte value, not by language, and a text sorts before any longer one that begins with
// it.
inline bool operator<(const CString& a, const CString& b) { return a.Bytes() < b.Bytes(); }
