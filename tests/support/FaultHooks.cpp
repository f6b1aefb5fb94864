/*
 * Replaces fclose and fread at link time and makes chosen calls report EIO. The path to strike is
 * kept in shared variables, where an empty one means disarmed; calls on other files go to the real
 * functions.
 */
#include "tests/support/FaultHooks.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>

#include "base/OpenFiles.h"

extern "C" int __real_fclose(FILE* file);
extern "C" std::size_t __real_fread(void* buffer, std::size_t size, std::size_t count, FILE* file);

namespace {

std::string closePath;
std::string readPath;
std::uint64_t readRoom = 0;

// Asks the kernel which file the descriptor refers to, so an armed path must be absolute with its
// links resolved. A stream without a descriptor gives an empty path.
std::string PathOf(FILE* file) {
  const int fd = fileno(file);
  if (fd < 0) return {};
  char target[4096];
  const ssize_t length = readlink(("/proc/self/fd/" + std::to_string(fd)).c_str(), target, sizeof target);
  return length > 0 ? std::string(target, static_cast<std::size_t>(length)) : std::string();
}

// The path itself, or a temporary file written to be renamed over it.
bool IsFileOf(FILE* file, const std::string& path) {
  const std::string actual = PathOf(file);
  return actual == path || actual.rfind(TemporaryPrefix(path), 0) == 0;
}

}  // namespace

void FailCloseOf(const std::string& path) { closePath = path; }

void FailReadOf(const std::string& path, std::uint64_t room) {
  readPath = path;
  readRoom = room;
}

void DisarmFaults() {
  closePath.clear();
  readPath.clear();
}

extern "C" int __wrap_fclose(FILE* file) {
  if (closePath.empty() || !IsFileOf(file, closePath)) return __real_fclose(file);
  closePath.clear();
  // The real close still flushes and frees the stream; errno is set afterwards so that this call
  // can't overwrite it.
  __real_fclose(file);
  errno = EIO;
  return EOF;
}

extern "C" std::size_t __wrap_fread(void* buffer, std::size_t size, std::size_t count, FILE* file) {
  if (readPath.empty() || size != 1 || PathOf(file) != readPath) return __real_fread(buffer, size, count, file);
  // With room 10, reads of 8 give 8 and then 2 with the error. A read of exactly 10 succeeds, and
  // the next one fails.
  const std::size_t allowed = static_cast<std::size_t>(std::min<std::uint64_t>(count, readRoom));
  const std::size_t got = __real_fread(buffer, 1, allowed, file);
  readRoom -= got;
  if (got < count && readRoom == 0) {
    readPath.clear();
    file->_flags |= _IO_ERR_SEEN;
    errno = EIO;
  }
  return got;
}
