/*
 * Checks that files opened through OpenOwnerOnly and OpenOwnerOnlyForWriting end up readable and
 * writable by their owner alone. Each test prepares a path in the scratch directory, opens it and
 * then examines mode, contents and kind of file. Links, devices and failed opens have tests of
 * their own, since there a plain open followed by chmod would touch something else or lose the
 * error.
 */
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/OwnerOnlyFile.h"
#include "tests/support/TempDriveC.h"

namespace {

class OwnerOnlyFileTest : public TempDriveC {
 protected:
  std::string Path(const char* name) const { return Scratch() + "/" + name; }
};

// New or old, whatever its mode and the umask: 0600 afterwards, emptied only
// when asked.
TEST_F(OwnerOnlyFileTest, FileIsOwnerOnlyAfterwards) {
  struct Case {
    const char* name;
    bool exists;
    mode_t mode;
    bool truncate;
    std::size_t size;
  };
  // The last column is the size expected afterwards: the three bytes written survive only where
  // truncate is false. The 0400 case must open too, although an ordinary owner can't open such a
  // file for writing directly.
  const Case cases[] = {
      {"new", false, 0, true, 0},
      {"new, kept", false, 0, false, 0},
      {"world-readable", true, 0644, true, 0},
      {"world-writable, kept", true, 0666, false, 3},
      {"read-only", true, 0400, true, 0},
  };
  // Without a umask, a new file gets exactly the mode asked for, so one created too wide would
  // show.
  const mode_t saved = umask(0);
  for (const Case& c : cases) {
    const std::string path = Path(c.name);
    if (c.exists) {
      WriteFile(path, {1, 2, 3});
      ASSERT_EQ(chmod(path.c_str(), c.mode), 0);
    }
    const int fd = OpenOwnerOnly(path, c.truncate);
    ASSERT_GE(fd, 0) << c.name;
    close(fd);
    EXPECT_EQ(Mode(path), 0600u) << c.name;
    EXPECT_EQ(ReadFile(path).size(), c.size) << c.name;
  }
  umask(saved);
}

// A link is replaced by a regular file; what it pointed at is left untouched,
// also when it pointed nowhere.
TEST_F(OwnerOnlyFileTest, SymbolicLinkIsReplacedNotFollowed) {
  const std::string target = Path("elsewhere");
  WriteFile(target, {'k', 'e', 'p', 't'});
  ASSERT_EQ(chmod(target.c_str(), 0644), 0);
  const std::string links[] = {Path("link"), Path("dangling")};
  ASSERT_EQ(symlink(target.c_str(), links[0].c_str()), 0);
  ASSERT_EQ(symlink(Path("nowhere").c_str(), links[1].c_str()), 0);
  for (const std::string& link : links) {
    FILE* file = OpenOwnerOnlyForWriting(link);
    ASSERT_NE(file, nullptr) << link;
    std::fputs("new", file);
    std::fclose(file);
    struct stat info {};
    // lstat, because stat would follow a link left in place and report a regular file.
    ASSERT_EQ(lstat(link.c_str(), &info), 0);
    EXPECT_TRUE(S_ISREG(info.st_mode)) << link;
    EXPECT_EQ(Mode(link), 0600u) << link;
    EXPECT_EQ(ReadFile(link), (std::vector<unsigned char>{'n', 'e', 'w'}));
  }
  EXPECT_EQ(ReadFile(target), (std::vector<unsigned char>{'k', 'e', 'p', 't'}));
  EXPECT_EQ(Mode(target), 0644u);
  // An open with O_CREAT that followed the dangling link would have created this file.
  EXPECT_FALSE(Exists(Path("nowhere")));
}

// A device keeps its mode: the program must not change /dev/null for everyone.
TEST_F(OwnerOnlyFileTest, DeviceKeepsItsMode) {
  struct stat before {};
  ASSERT_EQ(stat("/dev/null", &before), 0);
  const int fd = OpenOwnerOnly("/dev/null", true);
  ASSERT_GE(fd, 0);
  close(fd);
  struct stat after {};
  ASSERT_EQ(stat("/dev/null", &after), 0);
  // Matters most when the tests run as root, for whom a chmod of the device would succeed.
  EXPECT_EQ(after.st_mode, before.st_mode);
}

TEST_F(OwnerOnlyFileTest, FailureKeepsErrno) {
  CreateRoot();
  // Cleared first, so that EISDIR below must come from this call. Any cleanup on the failure path
  // has to leave errno alone, as the caller reads the reason from it.
  errno = 0;
  EXPECT_EQ(OpenOwnerOnly(Root(), true), -1);
  EXPECT_EQ(errno, EISDIR);
  EXPECT_EQ(OpenOwnerOnlyForWriting(Path("missing/file")), nullptr);
  EXPECT_EQ(errno, ENOENT);
}

}  // namespace
