/*
 * Opens the input and output of a run and returns failures as errno values. An output goes through
 * Create, then Write or the stream, then Commit; without a Commit, the destructor discards the
 * temporary file. m_temporary drives the clean-up: while it holds a name, a file beside the target
 * still has to be renamed or removed. Write keeps its first error for Commit, so callers need to
 * check only there.
 */
#include "base/OpenFiles.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include <stdio.h>
#include <stdlib.h>

#include "base/OwnerOnlyFile.h"

namespace {

// A stdio call can fail without setting errno. Callers clear errno first, so that such a failure
// becomes EIO and not 0, which would mean success.
int LastError() { return errno != 0 ? errno : EIO; }

bool IsStandard(const std::string& path) { return path == StandardStreamName; }

}  // namespace

std::optional<std::uint64_t> BytesLeft(FILE* file) {
  struct stat info {};
  if (fstat(fileno(file), &info) != 0 || !S_ISREG(info.st_mode)) return std::nullopt;
  // At position 30 of a 100-byte file the result is 70. A position past the end, or -1 from a
  // failed ftello, gives 0.
  const off_t at = ftello(file);
  return info.st_size > at && at >= 0 ? static_cast<std::uint64_t>(info.st_size - at) : 0;
}

InputFile::~InputFile() {
  if (m_file != nullptr && m_file != stdin) std::fclose(m_file);
}

int InputFile::Open(const std::string& path, bool* opened) {
  if (opened != nullptr) *opened = false;
  errno = 0;
  m_file = IsStandard(path) ? stdin : std::fopen(path.c_str(), "rb");
  if (m_file == nullptr) return LastError();
  if (opened != nullptr) *opened = true;
  const int first = std::fgetc(m_file);
  if (std::ferror(m_file) != 0) return LastError();
  if (first != EOF) std::ungetc(first, m_file);
  return 0;
}

OutputFile::~OutputFile() { Discard(); }

// out/a.txt gives out/.a.txt. and a.txt gives ./.a.txt. while /a gives /.a. without a doubled
// slash. Staying in the same directory keeps the later rename within one file system.
std::string TemporaryPrefix(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  const std::string directory = slash == std::string::npos ? "." : path.substr(0, slash == 0 ? 1 : slash);
  const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
  return (directory == "/" ? "" : directory) + "/." + name + ".";
}

int OutputFile::Create(const std::string& path, ExistingFile existing) {
  m_path = path;
  m_existing = existing;
  m_writeError = 0;
  errno = 0;
  if (IsStandard(path)) {
    m_file = stdout;
    return 0;
  }
  struct stat info {};
  // lstat looks at a link itself, so even a link to nothing counts as an existing file for Refuse.
  if (::lstat(path.c_str(), &info) == 0) {
    if (existing == ExistingFile::Refuse) return EEXIST;
    if (S_ISDIR(info.st_mode)) return EISDIR;
    if (!S_ISREG(info.st_mode) && !S_ISLNK(info.st_mode)) {
      m_file = OpenOwnerOnlyForWriting(path);
      return m_file == nullptr ? LastError() : 0;
    }
  } else if (errno != ENOENT) {
    return LastError();
  }
  // Reached for a new path too: an empty name or one ending in a slash leaves no file name to
  // create.
  if (path.empty() || path.back() == '/') return EISDIR;
  std::string temporary = TemporaryPrefix(path) + "XXXXXX";
  const int fd = ::mkostemp(temporary.data(), O_CLOEXEC);  // mode 0600
  if (fd < 0) return LastError();
  m_file = ::fdopen(fd, "wb");
  if (m_file == nullptr) {
    const int error = LastError();
    ::close(fd);
    ::unlink(temporary.c_str());
    return error;
  }
  m_temporary = temporary;
  return 0;
}

namespace {

// rename without replacing: EEXIST when path is there. A file system without
// RENAME_NOREPLACE gets a link and an unlink, which refuse the same.
int PutInPlace(const std::string& temporary, const std::string& path, ExistingFile existing) {
  if (existing == ExistingFile::Replace) return ::rename(temporary.c_str(), path.c_str()) == 0 ? 0 : LastError();
  if (::renameat2(AT_FDCWD, temporary.c_str(), AT_FDCWD, path.c_str(), RENAME_NOREPLACE) == 0) return 0;
  if (errno != EINVAL && errno != ENOSYS) return LastError();
  if (::link(temporary.c_str(), path.c_str()) != 0) return LastError();
  ::unlink(temporary.c_str());
  return 0;
}

}  // namespace

void OutputFile::Write(const void* bytes, std::size_t count) {
  errno = 0;
  if (m_writeError == 0 && std::fwrite(bytes, 1, count, m_file) != count) m_writeError = LastError();
}

int OutputFile::Commit() {
  if (m_file == nullptr) return EBADF;
  int error = m_writeError;
  errno = 0;
  if (std::fflush(m_file) != 0 && error == 0) error = LastError();
  if (error == 0 && std::ferror(m_file) != 0) error = LastError();
  // The data is synced before the rename, so that the final name does not come to stand for
  // contents not yet on disk. Outputs written in place skip this, as pipes and many devices do not
  // support fsync.
  if (error == 0 && !m_temporary.empty() && ::fsync(fileno(m_file)) != 0) error = LastError();
  if (m_file != stdout) {
    errno = 0;
    // fclose can report a late write error, so its result counts as well, unless an earlier error
    // is already kept.
    if (std::fclose(m_file) != 0 && error == 0) error = LastError();
  }
  m_file = nullptr;
  if (!m_temporary.empty()) {
    if (error == 0) error = PutInPlace(m_temporary, m_path, m_existing);
    // Covers a failed write and a failed rename alike. Clearing the name afterwards keeps the
    // destructor's Discard from unlinking it again.
    if (error != 0) ::unlink(m_temporary.c_str());
    m_temporary.clear();
  }
  return error;
}

void OutputFile::Discard() {
  if (m_file != nullptr && m_file != stdout) std::fclose(m_file);
  m_file = nullptr;
  if (!m_temporary.empty()) ::unlink(m_temporary.c_str());
  m_temporary.clear();
}
