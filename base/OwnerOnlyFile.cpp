#include "base/OwnerOnlyFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace {

constexpr int WriteFlags = O_WRONLY | O_CREAT | O_NOFOLLOW | O_CLOEXEC;
constexpr mode_t OwnerOnly = S_IRUSR | S_IWUSR;

// O_NOFOLLOW fails with ELOOP on a link: the link goes, and a new file is made
// where it was. O_EXCL keeps a link made in between from being followed.
int OpenNotFollowing(const std::string& path) {
  const int fd = ::open(path.c_str(), WriteFlags, OwnerOnly);
  if (fd >= 0 || errno != ELOOP) return fd;
  struct stat link {};
  if (::lstat(path.c_str(), &link) != 0 || !S_ISLNK(link.st_mode)) {
    errno = ELOOP;
    return -1;
  }
  if (::unlink(path.c_str()) != 0) return -1;
  return ::open(path.c_str(), WriteFlags | O_EXCL, OwnerOnly);
}

void CloseKeepingErrno(int fd) {
  const int saved = errno;
  ::close(fd);
  errno = saved;
}

}  // namespace

int OpenOwnerOnly(const std::string& path, bool truncate) {
  const int fd = OpenNotFollowing(path);
  if (fd < 0) return -1;
  struct stat info {};
  if (::fstat(fd, &info) != 0) {
    CloseKeepingErrno(fd);
    return -1;
  }
  if (!S_ISREG(info.st_mode)) return fd;
  if ((info.st_mode & 07777) != OwnerOnly && ::fchmod(fd, OwnerOnly) != 0) {
    CloseKeepingErrno(fd);
    return -1;
  }
  if (truncate && info.st_size != 0 && ::ftruncate(fd, 0) != 0) {
    CloseKeepingErrno(fd);
    return -1;
  }
  return fd;
}

FILE* OpenOwnerOnlyForWriting(const std::string& path) {
  const int fd = OpenOwnerOnly(path, true);
  if (fd < 0) return nullptr;
  FILE* file = fdopen(fd, "wb");
  if (file == nullptr) CloseKeepingErrno(fd);
  return file;
}
