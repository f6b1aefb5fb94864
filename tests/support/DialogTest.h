#pragma once
// Shared by the dialog tests: a fresh drive C: per test, recorded message
// boxes and timers advanced by hand.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/Afx.h"
#include "platform/testing/TestHooks.h"
#include "tests/support/TempDriveC.h"

// The texts of all message boxes shown so far.
std::vector<CString> MessageTexts();

// Drive C: is a directory with a Chinese name, so paths in messages are
// checked in code page 936.
class DialogTest : public TempDriveC {
 protected:
  DialogTest() : TempDriveC(reinterpret_cast<const char*>(u8"驱动器C")) {}
  void SetUp() override;
  void TearDown() override;

 public:
  std::string DrivePath(const std::string& name) const { return PathOf(name); }
  bool Exists(const std::string& name) const;
  std::string ReadFile(const std::string& name) const;
  void WriteFile(const std::string& name, const std::string& bytes) const;
  std::vector<std::string> DriveFiles() const;
};
