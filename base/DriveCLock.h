#pragma once
// Two programs on one drive C: (two windows, or a window and velantrix-cli
// demo) take turns at each step that writes the key files and reads them back:
// an advisory lock (flock) held on the drive C: directory itself, which adds
// no file to it.

#include <string>

// How long a step waits for another to finish before it gives up, in
// milliseconds. (No <chrono> here: the dialogs' code page 936 build cannot
// compile it.)
inline constexpr int DriveCLockWaitMs = 5000;

class DriveCLock {
 public:
  // Takes the lock on DriveCRoot(), waiting at most waitMs milliseconds.
  explicit DriveCLock(int waitMs = DriveCLockWaitMs);
  ~DriveCLock();
  DriveCLock(const DriveCLock&) = delete;
  DriveCLock& operator=(const DriveCLock&) = delete;

  bool Held() const { return m_fd >= 0; }
  // Why the lock is not held: EWOULDBLOCK when another held it all the wait,
  // else the errno of opening the directory.
  int Error() const { return m_error; }
  const std::string& Root() const { return m_root; }

 private:
  std::string m_root;
  int m_fd = -1;
  int m_error = 0;
};
