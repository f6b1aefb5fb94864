/*
 * Gives the dialog tests a drive of their own, controlled timers and recorded message boxes. SetUp
 * makes a temporary directory and points the drive's environment variable at it before a test
 * opens a window, and TearDown undoes this and deletes the directory. The file helpers all work on
 * names inside that drive, so a test can prepare and inspect what a dialog reads and writes.
 */
#include "DialogTestSupport.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

#include "engine/KeyGeneration.h"

namespace fs = std::filesystem;

const EccKeySet& StandardKeys() {
  // The standard test runs once per process, at the first call, under a fixed clock that is reset
  // afterwards; later calls share the result.
  static const EccKeySet keys = [] {
    EccKeySet made;
    SetStandardTestClock([] { return std::time_t{1766400000}; });
    RunStandardTest(&made);
    SetStandardTestClock({});
    return made;
  }();
  return keys;
}

void RunDialog(CDialog& dialog, const std::function<void(TestHooks::DialogDriver&)>& body) {
  TestHooks::SetModalHandler([&body](CDialog& running) {
    TestHooks::DialogDriver driver(running);
    body(driver);
  });
  dialog.DoModal();
  // The handler refers to body, which belongs to the caller, so it must not outlast this call.
  TestHooks::SetModalHandler({});
}

std::vector<CString> MessageTexts() {
  std::vector<CString> texts;
  for (const TestHooks::MessageBoxCall& call : TestHooks::RecordedMessageBoxes()) {
    EXPECT_EQ(call.type, MB_OK);
    texts.push_back(call.text);
  }
  return texts;
}

void DialogTest::SetUp() {
  char pattern[] = "/tmp/velantrix-dialogs-XXXXXX";
  ASSERT_NE(mkdtemp(pattern), nullptr);
  m_root = pattern;
  m_drive = m_root + "/" + reinterpret_cast<const char*>(u8"驱动器C");
  ASSERT_TRUE(fs::create_directory(m_drive));
  setenv("VELANTRIX_DRIVE_C", m_drive.c_str(), 1);
  TestHooks::UseManualTimers(true);
  TestHooks::RecordMessageBoxes();
}

void DialogTest::TearDown() {
  TestHooks::SetMessageBoxHandler({});
  TestHooks::UseManualTimers(false);
  unsetenv("VELANTRIX_DRIVE_C");
  std::error_code ignored;
  fs::remove_all(m_root, ignored);
}

bool DialogTest::Exists(const std::string& name) const {
  std::error_code ignored;
  // Looks at the name itself without following a link, so a dangling link still counts as
  // existing.
  return fs::exists(fs::symlink_status(DrivePath(name), ignored));
}

std::string DialogTest::ReadFile(const std::string& name) const {
  std::ifstream in(DrivePath(name), std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void DialogTest::WriteFile(const std::string& name, const std::string& bytes) const {
  std::ofstream(DrivePath(name), std::ios::binary) << bytes;
}

std::vector<std::string> DialogTest::DriveFiles() const {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(m_drive)) names.push_back(entry.path().filename());
  std::sort(names.begin(), names.end());
  return names;
}
