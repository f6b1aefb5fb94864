/*
 * Pairs a cause code with the errno value and the path it came from, so a caller can branch on the
 * cause and still report the system's detail.
 */
#pragma once
// Failure of a file operation: thrown by CFile::Remove, filled by CFile::Open.

#include "platform/CException.h"
#include "platform/CString.h"

class CFileException : public CException {
 public:
  // Values count up from 0, so endOfFile is 14; an insertion shifts those after it.
  enum Cause {
    none = 0,
    genericException,
    fileNotFound,
    badPath,
    tooManyOpenFiles,
    accessDenied,
    invalidFile,
    removeCurrentDir,
    directoryFull,
    badSeek,
    hardIO,
    sharingViolation,
    lockViolation,
    diskFull,
    endOfFile
  };

  CFileException() = default;
  CFileException(int cause, int osError, CString fileName)
      : m_cause(cause), m_lOsError(osError), m_strFileName(std::move(fileName)) {}

  const char* what() const noexcept override { return "CFileException"; }

  int m_cause = none;
  int m_lOsError = 0;
  CString m_strFileName;  // the real path
};
