/*
 * Gives each dialog test its own drive and test hooks, with helpers that reach files on that drive
 * by name. SetUp creates the drive before it switches the hooks on, and TearDown undoes this in
 * reverse.
 */
#include "tests/support/DialogTest.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

namespace fs = std::filesystem;

std::vector<CString> MessageTexts() {
  std::vector<CString> texts;
  for (const TestHooks::MessageBoxCall& call : TestHooks::RecordedMessageBoxes()) {
    // A box of another type fails the test, but its text is still returned.
    EXPECT_EQ(call.type, MB_OK);
    texts.push_back(call.text);
  }
  return texts;
}

void DialogTest::SetUp() {
  TempDriveC::SetUp();
  CreateRoot();
  TestHooks::UseManualTimers(true);
  TestHooks::RecordMessageBoxes();
}

void DialogTest::TearDown() {
  TestHooks::SetMessageBoxHandler({});
  TestHooks::UseManualTimers(false);
  TempDriveC::TearDown();
}

bool DialogTest::Exists(const std::string& name) const {
  std::error_code ignored;
  // The link itself is looked at and not its target, so a dangling link exists too.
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
  for (const auto& entry : fs::directory_iterator(Root())) names.push_back(entry.path().filename());
  // Directory iteration has no fixed order; sorting lets tests compare whole lists.
  std::sort(names.begin(), names.end());
  return names;
}
