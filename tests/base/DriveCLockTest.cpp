#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <chrono>

#include <gtest/gtest.h>

#include "base/DriveCLock.h"
#include "tests/support/TempDriveC.h"

namespace {

using std::chrono::milliseconds;

class DriveCLockTest : public TempDriveC {};

// One holder at a time; a second waits out its time and says why, and takes
// the lock once the first lets go. The directory gains no file.
TEST_F(DriveCLockTest, OneHolderAtATime) {
  {
    const DriveCLock first(0);
    ASSERT_TRUE(first.Held());
    EXPECT_EQ(first.Root(), Root());
    const auto start = std::chrono::steady_clock::now();
    const DriveCLock second(200);
    EXPECT_FALSE(second.Held());
    EXPECT_EQ(second.Error(), EWOULDBLOCK);
    EXPECT_GE(std::chrono::steady_clock::now() - start, milliseconds(200));
  }
  const DriveCLock again(0);
  EXPECT_TRUE(again.Held());
  EXPECT_EQ(::rmdir(Root().c_str()), 0) << "the lock left a file in the directory";
}

// The lock is the directory's flock, which another process (flock(1)) sees.
TEST_F(DriveCLockTest, IsTheDirectorysFlock) {
  const DriveCLock held(0);
  ASSERT_TRUE(held.Held());
  const int fd = ::open(Root().c_str(), O_RDONLY | O_DIRECTORY);
  ASSERT_GE(fd, 0);
  EXPECT_NE(::flock(fd, LOCK_EX | LOCK_NB), 0);
  ::close(fd);
}

}  // namespace
