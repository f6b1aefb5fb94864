#pragma once
// Binary file with the original flag values. Paths are code page 936 text;
// a path that starts with "C:\" names a file in the root of drive C:.
// Files are created owner-only (0600).

#include <cstdio>

#include "platform/CFileException.h"
#include "platform/CString.h"
#include "platform/WinTypes.h"

class CFile {
 public:
  enum OpenFlags : UINT {
    modeRead = 0x0000,
    modeWrite = 0x0001,
    modeReadWrite = 0x0002,
    shareCompat = 0x0000,
    shareExclusive = 0x0010,
    shareDenyWrite = 0x0020,
    shareDenyRead = 0x0030,
    shareDenyNone = 0x0040,
    modeNoInherit = 0x0080,
    modeCreate = 0x1000,
    modeNoTruncate = 0x2000,
    typeText = 0x4000,
    typeBinary = 0x8000,
  };

  CFile() = default;
  ~CFile();
  CFile(const CFile&) = delete;
  CFile& operator=(const CFile&) = delete;

  // Non-zero on success; a failure returns 0, fills error when given, raises nothing.
  BOOL Open(LPCTSTR fileName, UINT openFlags, CFileException* error = nullptr);
  // Writes at the current position (the start, after Open).
  void Write(const void* buffer, UINT count);
  UINT Read(void* buffer, UINT count);
  ULONGLONG GetLength() const;
  void Close();
  // Deletes the file; a failure throws CFileException.
  static void Remove(LPCTSTR fileName);

  // The real path a program path maps to.
  static CString RealPath(LPCTSTR fileName);

 private:
  int m_fd = -1;
};
