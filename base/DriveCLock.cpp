/*
 * Holds an exclusive flock on the drive C: root for the object's lifetime, trying again every 10
 * ms until the deadline; callers must check Held, since the constructor reports failure only
 * through it and Error.
 */
#include "base/DriveCLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <thread>

#include "base/DriveC.h"

DriveCLock::DriveCLock(int waitMs) : m_root(DriveCRoot()) {
  const int fd = ::open(m_root.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) {
    m_error = errno;
    return;
  }
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(waitMs);
  for (;;) {
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
      m_fd = fd;
      return;
    }
    if (errno != EWOULDBLOCK && errno != EINTR) break;
    if (std::chrono::steady_clock::now() >= deadline) {
      // An EINTR at the deadline is reported as a timeout too.
      errno = EWOULDBLOCK;
      break;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  m_error = errno;
  ::close(fd);
}

DriveCLock::~DriveCLock() {
  if (m_fd >= 0) ::close(m_fd);  // closing releases the lock
}
