/*
 * Checks where the program's drive C: directory lies and which mode it has. The tests steer
 * DriveCRoot and DriveCPath through environment variables and compare the results with paths under
 * the fixture's scratch directory. EnvironmentGuard puts back the variables a test changes, so it
 * must be created before the first setenv or unsetenv of its variable.
 */
#include <sys/stat.h>

#include <cstdlib>
#include <string>

#include <gtest/gtest.h>

#include "base/DriveC.h"
#include "tests/support/TempDriveC.h"

namespace {

class EnvironmentGuard {
 public:
  explicit EnvironmentGuard(const char* name) : m_name(name) {
    // The value is copied because a later setenv may invalidate the pointer from getenv. m_had
    // keeps a variable set to empty apart from one not set.
    if (const char* value = std::getenv(name)) {
      m_had = true;
      m_value = value;
    }
  }
  ~EnvironmentGuard() {
    if (m_had) {
      setenv(m_name, m_value.c_str(), 1);
    } else {
      unsetenv(m_name);
    }
  }
  EnvironmentGuard(const EnvironmentGuard&) = delete;
  EnvironmentGuard& operator=(const EnvironmentGuard&) = delete;

 private:
  // Kept as a pointer, so the name must outlive the guard; the tests pass string literals.
  const char* m_name;
  bool m_had = false;
  std::string m_value;
};

class DriveCTest : public TempDriveC {};

TEST_F(DriveCTest, FixedNamesMapIntoTheRoot) {
  EXPECT_EQ(DriveCPath("C:\\des.dat"), PathOf("des.dat"));
  EXPECT_EQ(DriveCPath("C:\\jiemi1jiami1des.dat"), PathOf("jiemi1jiami1des.dat"));
  EXPECT_EQ(DriveCPath("des.dat"), PathOf("des.dat"));
  EXPECT_EQ(DriveCRoot(), Root());
}

TEST_F(DriveCTest, RootIsCreatedOwnerOnly) {
  // With no umask to remove bits, 0700 can only come from the mode the program asks for.
  const mode_t saved = umask(0);
  const std::string root = DriveCRoot();
  umask(saved);
  EXPECT_EQ(root, Root());
  EXPECT_EQ(Mode(Root()), 0700u);
}

TEST_F(DriveCTest, FallsBackToTheDataHome) {
  EnvironmentGuard dataHome("XDG_DATA_HOME");
  EnvironmentGuard home("HOME");
  unsetenv("VELANTRIX_DRIVE_C");

  setenv("XDG_DATA_HOME", (Scratch() + "/data").c_str(), 1);
  EXPECT_EQ(DriveCPath("C:\\des.dat"), Scratch() + "/data/velantrix/drive_c/des.dat");
  EXPECT_TRUE(Exists(Scratch() + "/data/velantrix/drive_c"));

  unsetenv("XDG_DATA_HOME");
  setenv("HOME", (Scratch() + "/home").c_str(), 1);
  EXPECT_EQ(DriveCRoot(), Scratch() + "/home/.local/share/velantrix/drive_c");
  EXPECT_TRUE(Exists(Scratch() + "/home/.local/share/velantrix/drive_c"));

  // A relative data home is ignored.
  for (const char* relative : {"data", "./data", "../data"}) {
    // HOME is still set from the step above, so the fallback has a known place to land.
    setenv("XDG_DATA_HOME", relative, 1);
    EXPECT_EQ(DriveCRoot(), Scratch() + "/home/.local/share/velantrix/drive_c") << relative;
  }
}

// The default directory is the program's own: made 0700 whatever it was. A
// named one is the user's: left as it is, and told when open to others.
TEST_F(DriveCTest, DefaultRootIsMadeOwnerOnlyNamedOneIsLeft) {
  EnvironmentGuard dataHome("XDG_DATA_HOME");
  const std::string named = Root();
  CreateRoot();
  ASSERT_EQ(chmod(named.c_str(), 0755), 0);
  EXPECT_EQ(NamedRootOpenToOthers(), 0755u);
  DriveCRoot();
  EXPECT_EQ(Mode(named), 0755u);
  ASSERT_EQ(chmod(named.c_str(), 0700), 0);
  EXPECT_EQ(NamedRootOpenToOthers(), std::nullopt);

  unsetenv("VELANTRIX_DRIVE_C");
  setenv("XDG_DATA_HOME", Scratch().c_str(), 1);
  const std::string defaultRoot = DriveCRoot();
  // Loosens the directory that the first call created, so that the second call has something to
  // narrow.
  ASSERT_EQ(chmod(defaultRoot.c_str(), 0755), 0);
  EXPECT_EQ(NamedRootOpenToOthers(), std::nullopt);
  EXPECT_EQ(DriveCRoot(), defaultRoot);
  EXPECT_EQ(Mode(defaultRoot), 0700u);
}

}  // namespace
