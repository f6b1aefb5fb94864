/*
 * Wraps a POSIX file descriptor. Each file name goes through FileSystemPath first, and errno
 * values are turned into CFileException causes. Open reports a failure by its return value and the
 * optional error object, while Remove throws. A descriptor of -1 means no file is open; Read and
 * GetLength then give 0.
 */
#include "platform/CFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "base/Cp936.h"
#include "base/DriveC.h"

namespace {

int CauseOf(int osError) {
  switch (osError) {
    case ENOENT: return CFileException::fileNotFound;
    case EACCES:
    case EPERM: return CFileException::accessDenied;
    case ENAMETOOLONG:
    case ENOTDIR: return CFileException::badPath;
    case EMFILE:
    case ENFILE: return CFileException::tooManyOpenFiles;
    case EISDIR: return CFileException::removeCurrentDir;
    case ENOSPC: return CFileException::diskFull;
    default: return CFileException::genericException;
  }
}

std::string FileSystemPath(LPCTSTR fileName) {
  const std::string_view name = fileName ? fileName : "";
  // The length is tested first so that the three indexed bytes exist. Names without this prefix
  // are only converted to UTF-8.
  if (name.size() >= 3 && (name[0] == 'C' || name[0] == 'c') && name[1] == ':' && name[2] == '\\')
    return DriveCPath(name);
  return cp936::ToUtf8(name);
}

}  // namespace

CFile::~CFile() { Close(); }

CString CFile::RealPath(LPCTSTR fileName) {
  const std::string path = FileSystemPath(fileName);
  if (auto bytes = cp936::FromUtf8(path)) return CString(std::move(*bytes));
  // If the conversion back yields nothing, the UTF-8 bytes are returned as they are.
  return CString(path);
}

BOOL CFile::Open(LPCTSTR fileName, UINT openFlags, CFileException* error) {
  // The earlier file is closed even if the new one then fails to open.
  Close();
  const std::string path = FileSystemPath(fileName);
  int flags = O_CLOEXEC;
  // The low two bits hold the access mode: 0x1001 (modeCreate with modeWrite) gives 1, hence
  // O_WRONLY, and below also O_CREAT and O_TRUNC.
  switch (openFlags & 0x3) {
    case modeWrite: flags |= O_WRONLY; break;
    case modeReadWrite: flags |= O_RDWR; break;
    default: flags |= O_RDONLY; break;
  }
  if (openFlags & modeCreate) {
    flags |= O_CREAT;
    if (!(openFlags & modeNoTruncate)) flags |= O_TRUNC;
  }
  m_fd = ::open(path.c_str(), flags, S_IRUSR | S_IWUSR);
  if (m_fd < 0) {
    // Saved at once, as later calls may overwrite errno.
    const int err = errno;
    if (error) *error = CFileException(CauseOf(err), err, RealPath(fileName));
    return FALSE;
  }
  return TRUE;
}

void CFile::Write(const void* buffer, UINT count) {
  if (m_fd < 0) return;
  const char* p = static_cast<const char*>(buffer);
  std::size_t left = count;
  while (left > 0) {
    const ssize_t n = ::write(m_fd, p, left);
    if (n < 0) {
      if (errno == EINTR) continue;
      return;
    }
    // A write may take only part: if 60 of 100 bytes go out, the next round sends the 40 that are
    // left.
    p += n;
    left -= static_cast<std::size_t>(n);
  }
}

UINT CFile::Read(void* buffer, UINT count) {
  if (m_fd < 0) return 0;
  char* p = static_cast<char*>(buffer);
  std::size_t done = 0;
  while (done < count) {
    const ssize_t n = ::read(m_fd, p + done, count - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      break;
    }
    // Zero means end of file, so the returned count can be smaller than the one asked for.
    if (n == 0) break;
    done += static_cast<std::size_t>(n);
  }
  return static_cast<UINT>(done);
}

ULONGLONG CFile::GetLength() const {
  struct stat st {};
  if (m_fd < 0 || ::fstat(m_fd, &st) != 0) return 0;
  return static_cast<ULONGLONG>(st.st_size);
}

void CFile::Close() {
  if (m_fd >= 0) ::close(m_fd);
  // Makes a second Close, such as the destructor's, do nothing.
  m_fd = -1;
}

void CFile::Remove(LPCTSTR fileName) {
  const std::string path = FileSystemPath(fileName);
  if (::unlink(path.c_str()) != 0) {
    const int err = errno;
    throw CFileException(CauseOf(err), err, RealPath(fileName));
  }
}
